// The renderer, checked where it matters: on the PDF it writes, read back with poppler's tools.

#include "ReportRenderer.h"
#include "DisplayFormat.h"
#include "ReportTestSupport.h"
#include "TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace qorb;
using reporttest::inOrder;
using reporttest::pageLines;
using reporttest::pdfPageCount;
using reporttest::pdfPages;
using reporttest::table;

namespace {

const QDateTime kWhen(QDate(2008, 3, 5), QTime(14, 7, 9));

QList<QStringList> numberedRows(int n) {
    QList<QStringList> rows;
    for (int i = 1; i <= n; ++i)
        rows << QStringList{QStringLiteral("Linha %1").arg(i, 3, 10, QChar('0'))};
    return rows;
}

// A list: page header, one row per line, page footer with "page n of m".
ReportTemplate listTemplate() {
    ReportTemplate t;
    t.setName("Lista");
    t.setMainPipeline("Dados");
    ReportBand &h = t.addBand(BandKind::PageHeader, 15);
    h.add(ReportElement::label("Cabecalho", {0, 2, 100, 6}, "CABEÇALHO DA LISTA"));
    h.add(ReportElement::dataField("Entidade", {0, 8, 150, 5}, "Dados_Cabecalho", "NOME_ENTIDADE"));
    t.detail().height = 6;
    t.detail().add(ReportElement::dataField("Texto", {0, 0, 100, 5}, "Dados", "TEXTO"));
    ReportBand &f = t.addBand(BandKind::PageFooter, 8);
    f.add(ReportElement::system("Data", {0, 1, 40, 5}, SystemValueKind::PrintDate));
    f.add(ReportElement::system("Hora", {45, 1, 30, 5}, SystemValueKind::PrintTime));
    f.add(ReportElement::system("Pagina", {150, 1, 47.3, 5}, SystemValueKind::PageNOfM)).hAlign =
        HAlign::Right;
    return t;
}

PipelineSet listData(int rows) {
    PipelineSet set;
    set.add(table("Dados", {"TEXTO"}, numberedRows(rows)));
    set.add(table("Dados_Cabecalho", {"NOME_ENTIDADE"},
                  {{"PREFEITURA MUNICIPAL DE EXEMPLO"}, {"SEGUNDA LINHA IGNORADA"}}));
    return set;
}

QString renderPdf(const ReportTemplate &t, const PipelineSet &data, const TempDir &dir,
                  int *pages = nullptr, ReportRenderer::TextFilter filter = {}) {
    const QString path = dir.file("relatorio.pdf");
    ReportRenderer r(t, data);
    r.setPrintDateTime(kWhen);
    if (filter)
        r.setTextFilter(filter);
    r.renderToPdf(path);
    if (pages)
        *pages = r.pageCount();
    return path;
}

TEST(ReportRenderer, PrintsHeaderAndPageNOfMOnEveryPage) {
    TempDir dir;
    int pages = 0;
    const QString pdf = renderPdf(listTemplate(), listData(120), dir, &pages);
    ASSERT_GT(pages, 2);
    EXPECT_EQ(pdfPageCount(pdf), pages);
    const QStringList texts = pdfPages(pdf);
    ASSERT_EQ(texts.size(), pages);
    for (int i = 0; i < pages; ++i) {
        const QString page = texts[i].simplified();
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(page.startsWith("CABEÇALHO DA LISTA PREFEITURA MUNICIPAL DE EXEMPLO"));
        EXPECT_TRUE(page.endsWith(
            QStringLiteral("05/03/2008 14:07:09 Página %1 de %2").arg(i + 1).arg(pages)))
            << page.right(80).toStdString();
        EXPECT_FALSE(page.contains("SEGUNDA LINHA")); // other pipelines: first row only
    }
}

TEST(ReportRenderer, DetailRowsBreakAcrossPagesInOrder) {
    TempDir dir;
    int pages = 0;
    const QString pdf = renderPdf(listTemplate(), listData(120), dir, &pages);
    const QStringList texts = pdfPages(pdf);
    QStringList seen;
    for (const QString &page : texts)
        for (const QString &line : pageLines(page))
            if (line.startsWith("Linha "))
                seen << line;
    QStringList expected;
    for (const QStringList &r : numberedRows(120))
        expected << r[0];
    EXPECT_EQ(seen, expected);
    // 297 mm - margins - header 15 - footer 8 = 261 mm, 6 mm a row: 43 rows a page.
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(texts[0].contains("Linha 043"));
    EXPECT_FALSE(texts[0].contains("Linha 044"));
    EXPECT_TRUE(texts[1].contains("Linha 044"));
}

TEST(ReportRenderer, TitleOnceSummaryAtTheEnd) {
    ReportTemplate t = listTemplate();
    t.addBand(BandKind::Title, 10).add(ReportElement::label("T", {0, 0, 100, 8}, "TÍTULO ÚNICO"));
    ReportBand &s = t.addBand(BandKind::Summary, 20);
    s.add(ReportElement::system("Extenso", {0, 2, 150, 5}, SystemValueKind::PrintDate,
                                "dd \"de\" mmmm \"de\" yyyy."));
    s.add(ReportElement::dataField("Quantos", {0, 8, 50, 5}, "Dados", "TEXTO")).aggregate =
        Aggregate::Count;
    TempDir dir;
    int pages = 0;
    const QStringList texts = pdfPages(renderPdf(t, listData(100), dir, &pages));
    ASSERT_EQ(texts.size(), pages);
    EXPECT_TRUE(
        inOrder(texts[0].simplified(), {"CABEÇALHO DA LISTA", "TÍTULO ÚNICO", "Linha 001"}));
    for (int i = 1; i < pages; ++i)
        EXPECT_FALSE(texts[i].contains("TÍTULO ÚNICO"));
    EXPECT_TRUE(
        inOrder(texts.last().simplified(), {"Linha 100", "05 de março de 2008.", "100", "Página"}));
}

TEST(ReportRenderer, PageBandsCanSkipTheFirstAndLastPage) {
    ReportTemplate t = listTemplate();
    t.band(BandKind::PageHeader)->printOnFirstPage = false;
    t.band(BandKind::PageFooter)->printOnLastPage = false;
    TempDir dir;
    int pages = 0;
    const QStringList texts = pdfPages(renderPdf(t, listData(120), dir, &pages));
    ASSERT_EQ(pages, 3);
    EXPECT_FALSE(texts[0].contains("CABEÇALHO"));
    EXPECT_TRUE(texts[1].contains("CABEÇALHO"));
    EXPECT_TRUE(texts[0].contains("Página 1 de 3"));
    EXPECT_FALSE(texts[2].contains("Página"));
}

// Groups: entity (outer) and element (inner), with totals.
ReportTemplate groupTemplate() {
    ReportTemplate t;
    t.setMainPipeline("Lanc");
    ReportGroup &ent = t.addGroup("ENTIDADE");
    ent.header.height = 7;
    ent.header.add(ReportElement::label("LEnt", {0, 1, 30, 5}, "Entidade"));
    ent.header.add(ReportElement::dataField("Ent", {32, 1, 40, 5}, "Lanc", "ENTIDADE"));
    ent.footer.height = 7;
    ent.footer.add(ReportElement::label("LTotEnt", {0, 1, 40, 5}, "Total entidade"));
    ent.footer.add(ReportElement::dataField("TotEntNome", {42, 1, 20, 5}, "Lanc", "ENTIDADE"));
    ent.footer
        .add(ReportElement::dataField("TotEnt", {100, 1, 40, 5}, "Lanc", "VALOR", "#,0.00;-#,0.00"))
        .aggregate = Aggregate::Sum;
    ReportGroup &el = t.addGroup("ELEMENTO");
    el.header.height = 6;
    el.header.add(ReportElement::label("LEl", {5, 0, 30, 5}, "Elemento"));
    el.header.add(ReportElement::dataField("El", {37, 0, 40, 5}, "Lanc", "ELEMENTO"));
    el.footer.height = 6;
    el.footer.add(ReportElement::label("LTotEl", {5, 0, 40, 5}, "Total elemento"));
    el.footer.add(ReportElement::dataField("TotElNome", {47, 0, 20, 5}, "Lanc", "ELEMENTO"));
    el.footer
        .add(ReportElement::dataField("TotEl", {100, 0, 40, 5}, "Lanc", "VALOR", "#,0.00;-#,0.00"))
        .aggregate = Aggregate::Sum;
    t.detail().height = 5;
    t.detail().add(ReportElement::dataField("Hist", {10, 0, 60, 5}, "Lanc", "HISTORICO"));
    t.detail().add(
        ReportElement::dataField("Valor", {100, 0, 40, 5}, "Lanc", "VALOR", "#,0.00;-#,0.00"));
    ReportBand &s = t.addBand(BandKind::Summary, 8);
    s.add(ReportElement::label("LGeral", {0, 1, 40, 5}, "Total geral"));
    s.add(ReportElement::dataField("Geral", {100, 1, 40, 5}, "Lanc", "VALOR", "#,0.00;-#,0.00"))
        .aggregate = Aggregate::Sum;
    return t;
}

TEST(ReportRenderer, NestedGroupsBreakTogetherWithTheirTotals) {
    PipelineSet data;
    data.add(table("Lanc", {"ENTIDADE", "ELEMENTO", "HISTORICO", "VALOR"},
                   {{"A", "x", "h1", "10"},
                    {"A", "x", "h2", "20,5"},
                    {"A", "y", "h3", "-5"},
                    {"B", "y", "h4", "1234.5"},
                    {"B", "z", "h5", "2"}}));
    TempDir dir;
    int pages = 0;
    const QStringList texts = pdfPages(renderPdf(groupTemplate(), data, dir, &pages));
    ASSERT_EQ(pages, 1);
    const QStringList lines = pageLines(texts[0]);
    const QStringList expected{"Entidade A",
                               "Elemento x",
                               "h1 10,00",
                               "h2 20,50",
                               "Total elemento x 30,50",
                               "Elemento y",
                               "h3 -5,00",
                               "Total elemento y -5,00",
                               "Total entidade A 25,50",
                               "Entidade B",
                               "Elemento y", // the outer break breaks the inner group too
                               "h4 1.234,50",
                               "Total elemento y 1.234,50",
                               "Elemento z",
                               "h5 2,00",
                               "Total elemento z 2,00",
                               "Total entidade B 1.236,50",
                               "Total geral 1.262,00"};
    EXPECT_EQ(lines, expected);
}

TEST(ReportRenderer, GroupsStartNewPagesAndRepeatTheirHeader) {
    ReportTemplate t = groupTemplate();
    t.groups()[0].newPage = true;
    t.groups()[0].repeatHeader = true;
    t.addBand(BandKind::PageFooter, 6)
        .add(ReportElement::system("Pg", {0, 0, 50, 5}, SystemValueKind::PageNOfM));
    QList<QStringList> rows;
    for (int i = 1; i <= 80; ++i)
        rows << QStringList{"A", "x", QStringLiteral("a%1").arg(i), "1"};
    rows << QStringList{"B", "x", "b1", "1"};
    PipelineSet data;
    data.add(table("Lanc", {"ENTIDADE", "ELEMENTO", "HISTORICO", "VALOR"}, rows));
    TempDir dir;
    int pages = 0;
    const QStringList texts = pdfPages(renderPdf(t, data, dir, &pages));
    ASSERT_EQ(pages, 3);
    EXPECT_TRUE(pageLines(texts[0]).startsWith("Entidade A"));
    EXPECT_EQ(pageLines(texts[1]).first(), "Entidade A"); // repeated
    EXPECT_TRUE(texts[1].simplified().contains("Total entidade A 80,00")) << texts[1].toStdString();
    EXPECT_FALSE(texts[1].contains("Entidade B"));
    EXPECT_EQ(pageLines(texts[2]).first(), "Entidade B"); // new page per entity
    EXPECT_TRUE(inOrder(texts[2].simplified(),
                        {"b1", "Total entidade B 1,00", "Total geral 81,00", "Página 3 de 3"}));
}

QString sentences(int n) {
    QStringList s;
    for (int i = 1; i <= n; ++i)
        s << QStringLiteral("Frase número %1 do memo.").arg(i, 3, 10, QChar('0'));
    return s.join(' ');
}

ReportTemplate memoTemplate(const QString &text) {
    ReportTemplate t;
    t.setMainPipeline("Dados");
    ReportBand &h = t.addBand(BandKind::PageHeader, 10);
    h.add(ReportElement::label("Cab", {0, 0, 100, 6}, "CABEÇALHO"));
    t.detail().height = 14;
    ReportElement &memo = t.detail().add(ReportElement::memo("Memo", {0, 0, 80, 5}, text));
    memo.hAlign = HAlign::Justify;
    t.detail().add(ReportElement::dataField("Depois", {0, 7, 80, 5}, "Dados", "TEXTO"));
    t.detail().add(ReportElement::label("Lado", {120, 7, 60, 5}, "AO LADO"));
    ReportBand &f = t.addBand(BandKind::PageFooter, 8);
    f.add(ReportElement::system("Pagina", {0, 1, 50, 5}, SystemValueKind::PageNOfM));
    return t;
}

TEST(ReportRenderer, GrowingMemoPushesWhatFollows) {
    PipelineSet data;
    data.add(table("Dados", {"TEXTO"}, {{"DEPOIS DO MEMO 1"}, {"DEPOIS DO MEMO 2"}}));
    TempDir dir;
    int pages = 0;
    const QStringList texts = pdfPages(renderPdf(memoTemplate(sentences(12)), data, dir, &pages));
    ASSERT_EQ(pages, 1);
    const QStringList lines = pageLines(texts[0]);
    const int last = lines.indexOf(QRegularExpression(".*Frase número 012 do memo\\..*"));
    const int after = lines.indexOf(QRegularExpression("DEPOIS DO MEMO 1.*"));
    const int second = lines.indexOf(QRegularExpression(".*Frase número 001.*"), after);
    ASSERT_GE(last, 0);
    EXPECT_GT(last, 3); // the memo took several lines
    EXPECT_EQ(after, last + 1);
    EXPECT_TRUE(lines[after].contains("AO LADO")); // pushed together, side by side
    EXPECT_GT(second, after);                      // the next row comes after the grown band
    EXPECT_TRUE(texts[0].simplified().contains(sentences(12)));
}

TEST(ReportRenderer, GrowingMemoSplitsOntoTheNextPage) {
    PipelineSet data;
    data.add(table("Dados", {"TEXTO"}, {{"DEPOIS DO MEMO 1"}}));
    TempDir dir;
    int pages = 0;
    const QString text = sentences(300);
    const QString pdf = renderPdf(memoTemplate(text), data, dir, &pages);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(pdfPageCount(pdf), pages);
    const QStringList texts = pdfPages(pdf);
    QString all;
    for (int i = 0; i < pages; ++i) {
        EXPECT_EQ(pageLines(texts[i]).first(), "CABEÇALHO") << i;
        EXPECT_TRUE(texts[i].contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(pages)));
        QString body = texts[i].simplified();
        body.remove("CABEÇALHO ");
        body.remove(QRegularExpression(" ?Página \\d+ de \\d+"));
        all += (all.isEmpty() ? "" : " ") + body;
    }
    // Every sentence once and in order, split between lines, never lost or repeated.
    EXPECT_TRUE(all.startsWith(text)) << all.left(200).toStdString();
    EXPECT_TRUE(texts.last().contains("DEPOIS DO MEMO 1"));
    EXPECT_FALSE(texts.first().contains("DEPOIS DO MEMO 1"));
}

TEST(ReportRenderer, ColumnsGrowWithTheBandAndPrintTheirTextOnce) {
    ReportTemplate t = memoTemplate({});
    t.detail().elements[0].field = "MEMO";
    t.detail().elements[0].pipeline = "Dados";
    t.detail().elements[0].rect = QRectF(60, 0, 100, 5);
    ReportElement &key =
        t.detail().add(ReportElement::dataField("Chave", {0, 0, 50, 5}, "Dados", "CHAVE"));
    key.borders = BorderAll;
    key.growWithBand = true;
    PipelineSet data;
    data.add(table("Dados", {"MEMO", "CHAVE", "TEXTO"}, {{sentences(250), "CHAVE-UNICA", "fim"}}));
    TempDir dir;
    int pages = 0;
    const QStringList texts = pdfPages(renderPdf(t, data, dir, &pages));
    ASSERT_GE(pages, 2);
    EXPECT_EQ(texts.join(' ').count("CHAVE-UNICA"), 1);
    EXPECT_TRUE(texts.first().contains("CHAVE-UNICA"));
}

TEST(ReportRenderer, KeepTogetherMovesABandWhole) {
    ReportTemplate t = memoTemplate({});
    t.detail().keepTogether = true;
    t.detail().elements[0].field = "MEMO";
    t.detail().elements[0].pipeline = "Dados";
    QList<QStringList> rows;
    for (int i = 0; i < 14; ++i)
        rows << QStringList{QStringLiteral("bloco %1 ").arg(i, 2, 10, QChar('0')) + sentences(10),
                            QStringLiteral("FIM DO BLOCO %1").arg(i, 2, 10, QChar('0'))};
    PipelineSet data;
    data.add(table("Dados", {"MEMO", "TEXTO"}, rows));
    TempDir dir;
    int pages = 0;
    const QStringList texts = pdfPages(renderPdf(t, data, dir, &pages));
    ASSERT_GE(pages, 2);
    for (int i = 0; i < 14; ++i) {
        // Each block's memo and its closing line on the same page.
        int memoPage = -1, endPage = -1;
        for (int p = 0; p < pages; ++p) {
            if (texts[p].contains(QStringLiteral("bloco %1 ").arg(i, 2, 10, QChar('0'))))
                memoPage = p;
            if (texts[p].contains(QStringLiteral("FIM DO BLOCO %1").arg(i, 2, 10, QChar('0'))))
                endPage = p;
        }
        EXPECT_GE(memoPage, 0);
        EXPECT_EQ(memoPage, endPage) << i << texts[memoPage].toStdString();
    }
}

TEST(ReportRenderer, FormatsNumbersWithBrazilianSeparators) {
    ReportTemplate t;
    t.setMainPipeline("Valores");
    t.detail().height = 6;
    t.detail().add(ReportElement::dataField("A", {0, 0, 40, 5}, "Valores", "V", "#,0.00;-#,0.00"));
    t.detail().add(ReportElement::dataField("B", {45, 0, 40, 5}, "Valores", "V", "R$,0.00"));
    t.detail().add(ReportElement::dataField("C", {90, 0, 30, 5}, "Valores", "N", "#000000"));
    t.detail().add(ReportElement::dataField("D", {125, 0, 30, 5}, "Valores", "D", "dd/mm/yyyy"));
    auto p = std::make_shared<MemoryPipeline>("Valores", QStringList{"V", "N", "D"});
    p->addRow({1234.5, 42, QDate(2008, 1, 31)});
    p->addRow({-987654.321, 7, QStringLiteral("2008-02-29")});
    p->addRow({QVariant(), QVariant(), QVariant()});
    PipelineSet data;
    data.add(p);
    TempDir dir;
    const QStringList lines = pageLines(pdfPages(renderPdf(t, data, dir))[0]);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "1.234,50 R$1.234,50 000042 31/01/2008");
    EXPECT_EQ(lines[1], "-987.654,32 -R$987.654,32 000007 29/02/2008");
}

TEST(ReportRenderer, TextFilterAndCodeSetTextsPrint) {
    ReportTemplate t = memoTemplate("Saldo de <saldocaixa>, <outra>fim.");
    t.element("Lado")->setText("Mês/Ano: 01/2008");
    PipelineSet data;
    data.add(table("Dados", {"TEXTO"}, {{"x"}}));
    TempDir dir;
    const auto filter = [](const ReportElement &e, const QString &text, int) {
        if (e.name != "Memo")
            return text;
        QString s = text;
        s.replace("<saldocaixa>",
                  "R$" + formatNumber(1234.5, "#,0.00") + " (" + valorPorExtenso(1234.5) + ")");
        s.remove("<outra>");
        return s;
    };
    const QString page = pdfPages(renderPdf(t, data, dir, nullptr, filter))[0].simplified();
    EXPECT_TRUE(page.contains("Saldo de R$1.234,50 (mil duzentos e trinta e quatro reais e "
                              "cinquenta centavos), fim."))
        << page.toStdString();
    EXPECT_TRUE(page.contains("Mês/Ano: 01/2008"));
}

TEST(ReportRenderer, ReportsUnknownPipelinesAndFields) {
    ReportTemplate t = listTemplate();
    t.detail().add(ReportElement::dataField("X", {110, 0, 30, 5}, "Dados", "NAO_HA"));
    t.detail().add(ReportElement::dataField("Y", {150, 0, 30, 5}, "Sumiu", "CAMPO"));
    ReportRenderer r(t, listData(2));
    EXPECT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.warnings(), QStringList({"Campo \"NAO_HA\" não encontrado no pipeline \"Dados\"",
                                         "Pipeline \"Sumiu\" não encontrado"}));
}

TEST(ReportRenderer, EmptyMainPipelinePrintsOnePage) {
    ReportTemplate t = listTemplate();
    t.addBand(BandKind::Summary, 6).add(ReportElement::label("S", {0, 0, 50, 5}, "NADA A LISTAR"));
    TempDir dir;
    int pages = 0;
    const QStringList texts = pdfPages(renderPdf(t, listData(0), dir, &pages));
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(inOrder(texts[0].simplified(), {"CABEÇALHO", "NADA A LISTAR", "Página 1 de 1"}));
}

TEST(ReportRenderer, EmbedsARepeatedImageOnce) {
    QImage crest(30, 40, QImage::Format_RGB32);
    crest.fill(QColor(20, 120, 40));
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    crest.save(&buf, "PNG");
    auto logo = std::make_shared<MemoryPipeline>("ppLogo", QStringList{"LOGO"});
    logo->addRow({png});
    PipelineSet data = listData(120);
    data.add(logo);
    ReportTemplate t = listTemplate();
    t.band(BandKind::PageHeader)
        ->add(ReportElement::image("Brasao", {170, 0, 12, 14}, "ppLogo", "LOGO"));
    TempDir dir;
    int pages = 0;
    const QString pdf = renderPdf(t, data, dir, &pages);
    QProcess p;
    p.start("pdfimages", {"-list", pdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QSet<QString> objects;
    int placements = 0;
    for (const QString &l : lines.mid(2)) { // two heading lines
        const QStringList cols = l.simplified().split(' ');
        if (cols.size() > 11 && cols[2] == "image") {
            ++placements;
            objects.insert(cols[10]);
        }
    }
    EXPECT_EQ(placements, pages);
    EXPECT_EQ(objects.size(), 1);
}

TEST(ReportRenderer, RefusesAPdfPathItCannotWrite) {
    ReportRenderer r(listTemplate(), listData(1));
    EXPECT_THROW(r.renderToPdf("/nao/existe/pasta/relatorio.pdf"), ReportError);
}

TEST(ReportRenderer, APdfIsWrittenBesideAndRenamedIntoPlace) {
    TempDir dir;
    dir.write("relatorio.pdf", "anterior");
    // A reader holding the earlier file (here a second name for it) keeps it whole: the new PDF
    // is a new file renamed over the name, never the old one rewritten in place.
    ASSERT_EQ(::link(QFile::encodeName(dir.file("relatorio.pdf")).constData(),
                     QFile::encodeName(dir.file("leitor.pdf")).constData()),
              0);
    renderPdf(listTemplate(), listData(3), dir);
    EXPECT_EQ(dir.read("leitor.pdf"), "anterior");
    EXPECT_TRUE(dir.read("relatorio.pdf").startsWith("%PDF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"leitor.pdf", "relatorio.pdf"}))
        << "no temporary file is left behind";
}

TEST(ReportRenderer, RendersPageImagesForThePreview) {
    PipelineSet data = listData(3);
    ReportRenderer r(listTemplate(), data);
    const QImage img = r.pageImage(0, 50);
    EXPECT_EQ(img.size(), QSize(413, 585)); // A4 at 50 dpi
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ++dark;
    EXPECT_GT(dark, 50);
}

TEST(ReportRenderer, OneFunctionForTheCommandLine) {
    TempDir dir;
    renderReportToPdf(listTemplate(), listData(50), dir.file("cli.pdf"));
    EXPECT_EQ(pdfPageCount(dir.file("cli.pdf")), 2);
}

} // namespace
