#pragma once
// Reports the command line can write to PDF without a window ("qorb-tcemt relatorio NOME ...").
// Each report registers, by name, a function that prints it into a file:
//
//   registrarRelatorioCli("ANEXO_IX", [](const ParametrosRelatorio &p, const QString &pdf) {
//       ... the window's print steps, then renderReportToPdf(...) ...
//   });
//
// The function runs with the database session connected when the connection could be made
// (DM().conectado()), inside a QGuiApplication. It throws OpcaoRelatorioInvalida for a value it
// does not take, EntradaRelatorioInvalida for missing or unreadable input, and anything else
// (ReportError, DatabaseError, ...) for a failure.

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace qorb {

// What the command line passes to a report.
struct ParametrosRelatorio {
    int entidade = 0;                  // 0: consolidated (no --entidade)
    QString data;                      // dd/mm/yyyy, or empty
    QMap<QString, QString> parametros; // --parametro CHAVE=VALOR, keys upper-cased
};

using GeradorRelatorioPdf =
    std::function<void(const ParametrosRelatorio &parametros, const QString &pdf)>;

struct RelatorioCli {
    QString nome;
    GeradorRelatorioPdf gerar;
    QString descricao;      // one line for --lista
    bool exigeBanco = true; // false: printed without the session when it cannot connect
};

// A bad option value for the report (exit code 64).
class OpcaoRelatorioInvalida : public std::runtime_error {
public:
    explicit OpcaoRelatorioInvalida(const QString &texto)
        : std::runtime_error(texto.toStdString()) {}
};
// Missing or unreadable input (exit code 2).
class EntradaRelatorioInvalida : public std::runtime_error {
public:
    explicit EntradaRelatorioInvalida(const QString &texto)
        : std::runtime_error(texto.toStdString()) {}
};

// Registers (or replaces) a report; names are compared without regard to case.
void registrarRelatorioCli(const QString &nome, GeradorRelatorioPdf funcao,
                           const QString &descricao = QString(), bool exigeBanco = true);
// The registered report; nullptr when there is none of that name.
const RelatorioCli *relatorioCli(const QString &nome);
// Every registered report, in the order first registered: the annexes in the catalogue's order
// (I, II, III, IV, V, VI, ..., XLII), then the term.
std::vector<RelatorioCli> relatoriosCli();

} // namespace qorb
