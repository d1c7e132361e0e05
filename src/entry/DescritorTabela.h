#pragma once
// The manual-entry tables: for each one the dataset its window works on (the exact statement it
// is read with), the table the saves write, its columns with their kinds, widths, required
// flags and entry patterns, and how a row is identified. The manual-entry windows
// (TFrmManual.h) are built on these; a test holds every one of them against the schema.
//
// Entry patterns are Qt input masks in which every position is required ("9"), with "_" as the
// blank: the stored text keeps the punctuation ("MM/YYYY" stores "05/2012").

#include <QString>
#include <QStringList>
#include <vector>

namespace qorb {

enum class TipoColuna { Inteiro, Texto, Data, Decimal };

struct ColunaTabela {
    QString nome;
    TipoColuna tipo = TipoColuna::Texto;
    int tamanho = 0; // text: characters; decimal: precision
    int casas = 0;   // decimal: decimals
    bool obrigatorio = false;
    QString mascara;     // entry pattern (input mask); empty: none
    bool gravada = true; // false: shown only, never written by the window
};

struct DescritorTabela {
    QString tabela;   // the table kept
    QString dataset;  // the dataset's name in the data module ("CdsLei")
    QString sql;      // the dataset's statement, exactly
    QString atualiza; // the table the saves write (the update target)
    std::vector<ColunaTabela> colunas;
    // The columns that identify a row ("CODIGO"); empty when the table has no uniqueness rule
    // (an update or a delete then finds its row by the old values of every column).
    QStringList identidade;
    // A new row gets CODIGO = 0 and the database gives the stored value on insert.
    bool codigoDoBanco = false;
    // Rows are only altered, never included or deleted (accounting tables).
    bool somenteAltera = false;

    // The column of that name (case ignored); null when absent.
    const ColunaTabela *coluna(const QString &nome) const;
};

// Every manual-entry table, in the order of the catalogue.
const std::vector<DescritorTabela> &descritoresTabelas();
// The table of that name (case ignored); null when unknown.
const DescritorTabela *descritorTabela(const QString &tabela);

// Entry patterns of the catalogue.
namespace mascara {
inline const QString kDigitos2 = QStringLiteral("99;_");
inline const QString kDigitos3 = QStringLiteral("999;_");
inline const QString kDigitos4 = QStringLiteral("9999;_");
inline const QString kMesAno = QStringLiteral("99/9999;_");
inline const QString kData = QStringLiteral("99/99/9999;_");
inline const QString kCpf = QStringLiteral("999.999.999-99;_");
inline const QString kCep = QStringLiteral("99999-999;_");
inline const QString kFone = QStringLiteral("(99)9999-9999;_");
inline const QString kReceita = QStringLiteral("9999.99.99.99;_");
inline const QString kContrato = QStringLiteral("9999/99;_"); // also the bidding process
} // namespace mascara

} // namespace qorb
