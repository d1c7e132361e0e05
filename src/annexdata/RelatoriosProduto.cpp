/*
 * Registers the product's reports once per process and prints the validation log to a PDF file.
 * registrarRelatoriosProduto, guarded by std::call_once, adds the log's built-in layout, the annex
 * reports and the LOG_ERROS command-line entry. That entry runs relatorioLogErros, which checks
 * its parameters and file and then hands the loaded dataset to imprimirLogErrosPdf.
 * imprimirLogErrosPdf registers again (a no-op after the first call), uses a stored default layout
 * when the session is connected, and writes the PDF.
 */
#include "RelatoriosProduto.h"

#include "AnexosRelatorio.h"
#include "BaseDados.h"
#include "Datapacket.h"
#include "LogErros.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "RelatorioLogErros.h"
#include "RelatoriosCli.h"
#include "TdmRelatorios.h"

#include <QFileInfo>
#include <mutex>

namespace qorb {

namespace {

// "relatorio LOG_ERROS": the program folder's LOG_ERROS.XML, or the file of the parameter
// ARQUIVO.
void relatorioLogErros(const ParametrosRelatorio &p, const QString &pdf) {
    // Any key other than ARQUIVO rejects the whole call, so a misspelt key fails rather than being
    // ignored.
    for (auto it = p.parametros.begin(); it != p.parametros.end(); ++it)
        if (it.key() != QLatin1String("ARQUIVO"))
            throw OpcaoRelatorioInvalida(
                QStringLiteral("Parâmetro desconhecido para LOG_ERROS: %1 (use ARQUIVO=caminho)")
                    .arg(it.key()));
    const QString arquivo = p.parametros.contains(QStringLiteral("ARQUIVO"))
                                ? p.parametros.value(QStringLiteral("ARQUIVO"))
                                : caminhoLogErros();
    if (!QFileInfo(arquivo).isFile())
        throw EntradaRelatorioInvalida(
            QStringLiteral("Arquivo de log não encontrado: %1").arg(arquivo));
    RecordDataset log;
    try {
        // A file that does not parse is reported with the same exception as a missing file.
        loadDatapacket(log, arquivo);
    } catch (const DatapacketError &e) {
        throw EntradaRelatorioInvalida(e.message());
    }
    // All six columns the log report reads must exist; the error names the first one missing, in
    // this order.
    for (const char *campo : {"ARQUIVO", "REGISTRO", "DESCRICAO", "RESOLVER", "DATA", "HORA"})
        if (log.fieldIndex(QString::fromLatin1(campo)) < 0)
            throw EntradaRelatorioInvalida(
                QStringLiteral("O arquivo \"%1\" não é um log de erros: falta o campo %2")
                    .arg(arquivo, QString::fromLatin1(campo)));
    imprimirLogErrosPdf(log, pdf);
}

} // namespace

void registrarRelatoriosProduto() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        registrarLayoutPadrao(kLayoutLogErros, [] { return modeloLogErros(); });
        // Listed in this order: the annexes, the term, then the log.
        registrarRelatoriosAnexos();
        registrarRelatorioCli(kRelatorioCliLogErros, relatorioLogErros,
                              QStringLiteral("log de erros da última geração (LOG_ERROS.XML da "
                                             "pasta do programa; ARQUIVO=caminho para outro)"),
                              false);
    });
}

void imprimirLogErrosPdf(const RecordDataset &cdsLog, const QString &pdf) {
    // Ensures kLayoutLogErros is registered before componentePadrao looks it up, even when no
    // command line ran.
    registrarRelatoriosProduto();
    ReportComponent rel = componentePadrao(kLayoutLogErros);
    rel.name = kComponenteLog;
    // Without a session only the built-in layout is used, so printing works offline.
    if (DM().conectado())
        dmRelatorios().CarregarLayoutPadrao(kFormularioLog, rel);
    logErrosParaPdf(rel.tmpl, cdsLog, pdf);
}

} // namespace qorb
