#include "ReportTemplate.h"
#include "ReportTestSupport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Parameterised cases are named by their index ("Cases/NumberFormat.X/3").
const auto caseName = [](const auto &info) { return std::to_string(info.index); };

TEST(ReportTemplateText, RoundTripKeepsEveryProperty) {
    const ReportTemplate original = reporttest::richTemplate();
    const QString text = original.toText();
    const ReportTemplate loaded = ReportTemplate::fromText(text);
    EXPECT_TRUE(loaded == original) << text.toStdString() << "\n---\n"
                                    << loaded.toText().toStdString();
    EXPECT_EQ(loaded.toText(), text); // byte-identical when saved again
    EXPECT_EQ(loaded.toBytes(), original.toBytes());
}

TEST(ReportTemplateText, DefaultTemplateRoundTrips) {
    const ReportTemplate empty;
    EXPECT_TRUE(ReportTemplate::fromText(empty.toText()) == empty);
}

TEST(ReportTemplateText, FilesAndBytesRoundTrip) {
    TempDir dir;
    const ReportTemplate t = reporttest::richTemplate();
    t.saveToFile(dir.file("Anexo IX 2008.RTM"));
    const QByteArray bytes = dir.read("Anexo IX 2008.RTM");
    EXPECT_EQ(bytes, t.toBytes());
    EXPECT_TRUE(ReportTemplate::loadFromFile(dir.file("Anexo IX 2008.RTM")) == t);
    EXPECT_TRUE(ReportTemplate::fromBytes(bytes) == t);
    EXPECT_THROW(ReportTemplate::loadFromFile(dir.file("nao-existe.RTM")), ReportError);
}

// The canonical form of a small template, byte for byte: this is what files and blobs hold.
TEST(ReportTemplateText, WritesTheCanonicalForm) {
    ReportTemplate t;
    t.setName(QStringLiteral("FrmTermo"));
    t.setMainPipeline(QStringLiteral("Termo"));
    ReportBand &h = t.addBand(BandKind::PageHeader, 20);
    ReportElement &title =
        h.add(ReportElement::label("Titulo", {0, 5, 197.3, 7}, "Termo de Verificação de Saldo"));
    title.font = FontSpec{"DejaVu Sans", 14, true, false, false};
    title.hAlign = HAlign::Center;
    h.add(ReportElement::label("MesAno", {0, 13, 197.3, 5}, {}));
    t.detail().height = 12;
    ReportElement &memo = t.detail().add(
        ReportElement::memo("Texto", {0, 2, 197.3, 8}, "\tNesta data, \"<saldocaixa>\"."));
    memo.hAlign = HAlign::Justify;
    ReportBand &f = t.addBand(BandKind::PageFooter, 6);
    f.add(ReportElement::system("Pagina", {150, 0, 47.3, 5}, SystemValueKind::PageNOfM)).hAlign =
        HAlign::Right;
    ReportGroup &g = t.addGroup("ARQUIVO");
    g.header.height = 6;
    g.header.add(ReportElement::dataField("Arquivo", {0, 0, 100, 6}, "", "ARQUIVO", "@"));

    const QString expected = QStringLiteral("QORB-REPORT 1\n"
                                            "name \"FrmTermo\"\n"
                                            "page A4 portrait\n"
                                            "margins 6.35 6.35 6.35 6.35\n"
                                            "pipeline \"Termo\"\n"
                                            "band page-header\n"
                                            "  height 20\n"
                                            "  element label \"Titulo\"\n"
                                            "    rect 0 5 197.3 7\n"
                                            "    text \"Termo de Verificação de Saldo\"\n"
                                            "    font \"DejaVu Sans\" 14 bold\n"
                                            "    align center top\n"
                                            "  element label \"MesAno\"\n"
                                            "    rect 0 13 197.3 5\n"
                                            "group \"ARQUIVO\"\n"
                                            "  header\n"
                                            "    height 6\n"
                                            "    element field \"Arquivo\"\n"
                                            "      rect 0 0 100 6\n"
                                            "      data \"\" \"ARQUIVO\"\n"
                                            "      format \"@\"\n"
                                            "  footer\n"
                                            "    height 0\n"
                                            "band detail\n"
                                            "  height 12\n"
                                            "  element memo \"Texto\"\n"
                                            "    rect 0 2 197.3 8\n"
                                            "    text \"\\tNesta data, \\\"<saldocaixa>\\\".\"\n"
                                            "    align justify top\n"
                                            "band page-footer\n"
                                            "  height 6\n"
                                            "  element system \"Pagina\"\n"
                                            "    rect 150 0 47.3 5\n"
                                            "    value page-n-of-m\n"
                                            "    align right top\n");
    EXPECT_EQ(t.toText().toStdString(), expected.toStdString());
    EXPECT_TRUE(ReportTemplate::fromText(expected) == t);
}

TEST(ReportTemplateText, AcceptsCommentsBlankLinesAndCrLf) {
    const QString text = QStringLiteral("QORB-REPORT 1\r\n"
                                        "# a comment\r\n"
                                        "\r\n"
                                        "page custom 100 50 landscape\r\n"
                                        "margins 1 2 3 4\r\n"
                                        "band detail\r\n"
                                        "  height 5\r\n"
                                        "  # another one\r\n"
                                        "  element memo Texto\r\n"
                                        "    rect 0 0 10 5\r\n"
                                        "    no-wrap\r\n");
    const ReportTemplate t = ReportTemplate::fromText(text);
    EXPECT_EQ(t.paperSize(), PaperSize::Custom);
    EXPECT_EQ(t.pageSizeMm(), QSizeF(50, 100));
    EXPECT_EQ(t.margins(), QMarginsF(1, 2, 3, 4));
    const ReportElement *memo = t.element("texto");
    ASSERT_NE(memo, nullptr);
    EXPECT_FALSE(memo->wordWrap);
    EXPECT_TRUE(memo->stretch); // a memo's default
}

struct BadCase {
    const char *text;
    const char *message; // part of the error
};

class BadTemplateText : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadTemplateText, IsRefusedWithAClearError) {
    try {
        ReportTemplate::fromText(QString::fromUtf8(GetParam().text));
        FAIL() << "accepted: " << GetParam().text;
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().message)))
            << e.what() << "\n expected: " << GetParam().message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateText,
    ::testing::Values(
        BadCase{"", "o texto está vazio"},
        BadCase{"<xml/>\n", "linha 1: o texto não é um modelo de relatório"},
        BadCase{"object Relatorio\n", "a primeira linha deve ser \"QORB-REPORT 1\""},
        BadCase{"QORB-REPORT 2\n", "linha 1: o modelo é da versão 2 do formato"},
        BadCase{"QORB-REPORT x\n", "linha 1: versão \"x\" inválida"},
        BadCase{"QORB-REPORT 1\npage A4 portrait\nheigth 5\n",
                "linha 3: palavra-chave desconhecida \"heigth\""},
        BadCase{"QORB-REPORT 1\npage A9 portrait\n", "linha 2: papel \"A9\" desconhecido"},
        BadCase{"QORB-REPORT 1\nmargins 1 2 3\n", "linha 2: \"margins\" espera 4 números"},
        BadCase{"QORB-REPORT 1\nmargins 1 2 3 x\n", "linha 2: \"x\" não é um número"},
        BadCase{"QORB-REPORT 1\nband detail\n height 5\n", "linha 3: recuo de 1 espaços"},
        BadCase{"QORB-REPORT 1\nband detail\n    height 5\n", "linha 3: recuo maior"},
        BadCase{"QORB-REPORT 1\nband detail\n\theight 5\n", "linha 3: use espaços"},
        BadCase{"QORB-REPORT 1\nband detail\n  element label \"A\n", "linha 3: texto sem aspas"},
        BadCase{"QORB-REPORT 1\nband detail\n  height 5\n  element label A\n",
                "linha 4: falta a posição (\"rect\") do elemento \"A\""},
        BadCase{"QORB-REPORT 1\nband detail\n  element label A\n    rect 0 0 1 1\n",
                "linha 2: falta a altura"},
        BadCase{"QORB-REPORT 1\nband detail\n  height 5\nband detail\n  height 5\n",
                "linha 4: a faixa \"detail\" aparece mais de uma vez"},
        BadCase{"QORB-REPORT 1\nband footer\n  height 5\n", "linha 2: tipo de faixa \"footer\""},
        BadCase{"QORB-REPORT 1\nband detail\n  height 5\n  element label A\n    rect 0 0 1 1\n"
                "  element field a\n    rect 0 0 1 1\n",
                "linha 6: já existe um elemento chamado \"a\""},
        BadCase{"QORB-REPORT 1\nband detail\n  height 5\n  element button A\n",
                "linha 4: tipo de elemento \"button\" desconhecido"},
        BadCase{"QORB-REPORT 1\nband detail\n  height 5\n  element label A\n    rect 0 0 1 1\n"
                "    color red\n",
                "linha 6: cor \"red\" inválida"},
        BadCase{"QORB-REPORT 1\nband detail\n  height 5\n  element label A\n    rect 0 0 1 1\n"
                "    text \"a\\q\"\n",
                "linha 6: sequência de escape desconhecida"},
        BadCase{"QORB-REPORT 1\nband detail\n  height -5\n", "linha 3: \"-5\" não pode ser"},
        BadCase{"QORB-REPORT 1\nband detail\n  height 5\n  element label A\n    rect 0 0 1 1\n"
                "    font \"DejaVu Sans\" 10 heavy\n",
                "linha 6: estilo de fonte \"heavy\" desconhecido"},
        BadCase{"QORB-REPORT 1\nband detail\n  height 5\n  element image A\n    rect 0 0 1 1\n"
                "    image-data ***\n",
                "linha 6: image-data não é base64"},
        BadCase{"QORB-REPORT 1\ngroup \"G\"\n  sideways\n",
                "linha 3: palavra-chave desconhecida \"sideways\" em group"},
        BadCase{"QORB-REPORT 1\nname \"a\"\nname \"b\"\n", "linha 3: \"name\" aparece mais"}),
    caseName);

TEST(ReportTemplate, FindsElementsByNameAndSetsTheirText) {
    ReportTemplate t = reporttest::richTemplate();
    ASSERT_NE(t.element("MesAno"), nullptr);
    t.element("MesAno")->setText(QStringLiteral("Mês/Ano: 01/2008"));
    EXPECT_EQ(t.element("mesano")->text, QStringLiteral("Mês/Ano: 01/2008"));
    EXPECT_EQ(t.element("NaoExiste"), nullptr);
    EXPECT_EQ(t.uniqueName("Titulo"), QStringLiteral("Titulo1"));
    EXPECT_EQ(t.uniqueName("Label"), QStringLiteral("Label1"));
    EXPECT_EQ(t.elementNames().size(), 17);
}

TEST(ReportTemplate, ListsBandsInPrintOrder) {
    ReportTemplate t = reporttest::richTemplate();
    QStringList kinds;
    for (const ReportBand *b : t.bandsInOrder())
        kinds << bandKindName(b->kind);
    EXPECT_EQ(kinds.join(' ').toStdString(),
              "title page-header header header detail footer footer summary page-footer");
    t.removeBand(BandKind::Title);
    t.removeBand(BandKind::Detail); // the detail band stays
    EXPECT_EQ(t.band(BandKind::Title), nullptr);
    EXPECT_NE(t.band(BandKind::Detail), nullptr);
}

} // namespace
