#pragma once
// Faults of the data that keep a court file from being built: a value its statement converts or
// computes with that the database cannot convert or compute with, a value a file field cannot
// hold, data a generator needs and does not find. The run names the file, the row, the column,
// the value and where the user keeps it, ends only that file (an ERRO; the file is not written)
// and goes on with the others.

#include <QString>
#include <optional>
#include <stdexcept>

namespace qorb {

// Thrown by a generator when the data make its file impossible to build (the plan row the file
// is read by is missing, an act number without digits). The run logs it as an ERRO on the
// current row and ends only that file.
class DadoInvalido : public std::runtime_error {
public:
    DadoInvalido(const QString &descricao, const QString &resolver)
        : std::runtime_error(descricao.toStdString()), m_descricao(descricao),
          m_resolver(resolver) {}
    const QString &descricao() const { return m_descricao; }
    const QString &resolver() const { return m_resolver; }

private:
    QString m_descricao;
    QString m_resolver;
};

// Whether a database error was caused by a value (a conversion, an overflow, a truncation, a
// division by zero) rather than by the program or the connection.
bool erroDeValor(const QString &textoDoBanco);

// The row and column of the books behind a statement's failure, as the log tells them.
struct DiagnosticoDados {
    QString tabela;   // "CONTRATOS"
    QString coluna;   // "TIPOCO"
    QString valor;    // the value found, as text
    QString registro; // the row by its key fields: "Contrato n.º 0005/12"
    QString esperado; // what the column must hold: "um número inteiro"
    QString onde;     // where the user keeps it: "Módulo Contas > ... > 12 - Contratos"
};

// Looks, in the tables a statement reads, for the row whose value of a column the statement
// converts (CAST ... AS INTEGER, NUMERIC, DATE, VARCHAR(n)) the engine cannot convert, or, for
// an overflow, the largest amount among the columns it computes with. Every candidate value is
// tried by the engine itself with the statement's own conversion. Nothing when none is found.
// `erro` is the database's message of the failure.
std::optional<DiagnosticoDados> diagnosticarConsulta(const QString &sql, const QString &erro);

// Where the rows of a court file are kept in the suite, for a message about a value of that
// file that is not the statement's (a field the value rules refuse); empty when not known.
QString ondeSeMantemArquivo(const QString &arquivoXml);

} // namespace qorb
