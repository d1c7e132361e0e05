// The printed validation log: grouping and a real rendering to PDF.
#include "RelatorioLog.h"
#include "LogErros.h"
#include "RecordDataset.h"
#include "TempDir.h"

#include <QFile>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

RecordDataset logDeTeste(int repeticoes = 1) {
    RecordDataset ds;
    ds.setFields(camposLogErros());
    struct E {
        const char *status, *arquivo;
        int registro;
        const char *descricao, *resolver;
    };
    const E es[] = {
        {"ERRO", "A.XML", 1, "Nome vazio", "Cadastre o nome"},
        {"ADVERTENCIA", "A.XML", 1, "Data futura", "Corrija a data"},
        {"ERRO", "A.XML", 2, "Nome vazio", "Cadastre o nome"},
        {"ERRO", "B.XML", 1, "CPF inválido <x>", "Corrija o CPF & salve"},
    };
    for (int k = 0; k < repeticoes; ++k)
        for (const E &e : es) {
            const int r = ds.appendRow();
            ds.setValue(r, u"STATUS", QString::fromLatin1(e.status));
            ds.setValue(r, u"TIPOARQUIVO", "MENSAL");
            ds.setValue(r, u"ARQUIVO", QString::fromLatin1(e.arquivo));
            // Shifting the row by 10 per repetition keeps repetitions from merging into one group:
            // for k = 2 the rows are 21, 21, 22 and 21.
            ds.setInt(r, u"REGISTRO", e.registro + 10 * k);
            ds.setValue(r, u"DESCRICAO", QString::fromUtf8(e.descricao));
            ds.setValue(r, u"RESOLVER", QString::fromUtf8(e.resolver));
            ds.setDate(r, u"DATA", QDate(2012, 4, 2));
            ds.setTime(r, u"HORA", QTime(9, 7, 3));
        }
    return ds;
}

} // namespace

// Two files give two "Arquivo:" headers. A/1, A/2 and B/1 give three "Registro:" headers. Each of
// the four entries gets its own problem and solution line.
TEST(RelatorioLog, GroupsByFileRowAndDescription) {
    const RecordDataset log = logDeTeste();
    const QString h = htmlRelatorioLog(log);
    EXPECT_EQ(h.count("Arquivo: "), 2);
    EXPECT_EQ(h.count("Registro:"), 3);
    EXPECT_EQ(h.count("Problema:"), 4);
    EXPECT_EQ(h.count("Solução:"), 4);
    EXPECT_TRUE(h.contains("CPF inválido &lt;x&gt;"));
    EXPECT_TRUE(h.contains("Corrija o CPF &amp; salve"));
    // Another order regroups: B first, then A.
    const QString o = htmlRelatorioLog(log, {3, 0, 2, 1});
    // Order {3, 0, 2, 1} reads B/1, A/1, A/2, A/1. A.XML's entries stay adjacent, so there are
    // still two file headers, but row 1 comes back after row 2.
    EXPECT_LT(o.indexOf("Arquivo: B.XML"), o.indexOf("Arquivo: A.XML"));
    EXPECT_EQ(o.count("Arquivo: "), 2);
    EXPECT_EQ(o.count("Registro:"), 4); // rows 1, 2, then 1 again
}

TEST(RelatorioLog, RendersPagesToPdf) {
    TempDir dir;
    // 60 repetitions give 240 entries, enough to need more than one page.
    const RecordDataset log = logDeTeste(60);
    QPrinter printer(QPrinter::HighResolution);
    // The layout is checked after PDF output is chosen, so switching the format must keep the A4
    // portrait page and the 6.35 mm margin.
    configurarImpressora(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file("log.pdf"));
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_NEAR(printer.pageLayout().margins(QPageLayout::Millimeter).left(), 6.35, 0.01);
    CabecalhoLog cab;
    cab.cliente = "MUNICIPIO DE TESTE";
    cab.endereco = "RUA A, 1";
    cab.cnpj = "01.234.567/0001-89";
    // The empty order keeps the log's own order, and the fixed print time keeps the header the
    // same on every run.
    const int paginas =
        imprimirRelatorioLog(&printer, log, {}, cab, QDateTime(QDate(2012, 4, 3), QTime(10, 0)));
    EXPECT_GT(paginas, 1);
    const QByteArray pdf = dir.read("log.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Each page object is counted by the byte after "/Type /Page", so "/Type /Pages" is left out;
    // the total must equal the page count returned.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              paginas);
}
