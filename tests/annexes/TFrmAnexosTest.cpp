// The annex catalogue offscreen: its 31 items with what each opens, the red of a visited item,
// the value-entry window of every annex that has one opened from the catalogue, and the
// automatic filling with its messages.
#include "TFrmAnexos.h"
#include "AnexosRelatorio.h"
#include "AnnexesFixture.h"
#include "JanelasDigitacao.h"
#include "TFrmManual.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace qorb;

namespace {

struct Catalogo : AnnexesFixture {
    QStringList abertas;
    TFrmAnexos::Abridor anterior;

    void SetUp() override {
        AnnexesFixture::SetUp();
        anterior = TFrmAnexos::setAbridor([this](const QString &j, QWidget *) { abertas << j; });
    }
    void TearDown() override {
        TFrmAnexos::setAbridor(anterior);
        AnnexesFixture::TearDown();
    }

    static QRect retangulo(TFrmAnexos &w, int i) {
        return w.lista()->visualItemRect(w.lista()->topLevelItem(i));
    }
};

// The value-entry column of the catalogue: item, window, table.
struct ComDigitacao {
    int item;
    const char *janela;
    const char *tabela;
};
const ComDigitacao kDigitacao[] = {
    {7, "TFrmDigVII", "TCEMT_ANX_VII"},        {8, "TFrmDigVIII", "TCEMT_ANX_VIII"},
    {18, "TFrmDigXXIII", "TCEMT_ANX_XXIII"},   {19, "TFrmDigXXIV", "TCEMT_ANX_XXIV"},
    {20, "TFrmDigXXV", "TCEMT_ANX_XXV"},       {24, "TFrmDigXXIX", "TCEMT_ANX_XXIX"},
    {25, "TFrmDigXXX", "TCEMT_ANX_XXX"},       {26, "TFrmDigXXXII", "TCEMT_ANX_XXXII"},
    {27, "TFrmDigXXXIII", "TCEMT_ANX_XXXIII"}, {28, "TFrmDigXXXIV", "TCEMT_ANX_XXXIV"},
    {29, "TFrmDigXLI", "TCEMT_ANX_XLI"},       {30, "TFrmDigXLII", "TCEMT_ANX_XLII"},
};

} // namespace

TEST_F(Catalogo, ItemsAndWhatEachOpens) {
    const auto &itens = TFrmAnexos::itens();
    ASSERT_EQ(itens.size(), 31u);
    EXPECT_EQ(itens[0].legenda, "Anexo I - Cadastro dos Responsáveis");
    EXPECT_EQ(itens[10].legenda, "Anexo XVI - Demonstrativo Analítico das Ocorrências Mensais "
                                 "relativas aos Procedimentos Licitatórios Abertos");
    EXPECT_EQ(itens[28].legenda, "Anexo XLI - Demosntrativo das Despesas com Manutenção do RPPS "
                                 "no Exercício");
    EXPECT_EQ(itens[30].legenda, "Termo de Verificação de Saldo");
    EXPECT_EQ(itens[30].janela, "TFrmTermo");
    for (std::size_t i = 0; i + 1 < itens.size(); ++i)
        EXPECT_EQ(itens[i].janela, "TFrmAnexo" + descritoresAnexos()[i].numeral);
    int comDigitacao = 0;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const auto achado =
            std::find_if(std::begin(kDigitacao), std::end(kDigitacao),
                         [&](const ComDigitacao &d) { return d.item == int(i) + 1; });
        if (achado == std::end(kDigitacao)) {
            EXPECT_TRUE(itens[i].digitacao.isEmpty()) << itens[i].janela.toStdString();
            continue;
        }
        ++comDigitacao;
        EXPECT_EQ(itens[i].digitacao, achado->janela);
        EXPECT_EQ(itens[i].tabela, achado->tabela);
    }
    EXPECT_EQ(comDigitacao, 12);

    TFrmAnexos w;
    EXPECT_EQ(w.windowTitle(), "Anexos do TCE - MT");
    EXPECT_EQ(w.findChild<QGroupBox *>("GrupoAnexos")->title(), "Anexos TCE/MT");
    ASSERT_EQ(w.lista()->topLevelItemCount(), 31);
    EXPECT_EQ(w.lista()->topLevelItem(6)->text(1), "Relatório e Digitação");
    EXPECT_EQ(w.lista()->topLevelItem(9)->text(1), "Relatório");
}

// Every item: a click paints it red and opens its report window; "Digitação" opens the value
// entry of the annexes that have one and is disabled for the others.
TEST_F(Catalogo, EachItemOpensItsWindows) {
    TFrmAnexos w;
    w.resize(900, 1400);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto &itens = TFrmAnexos::itens();
    for (int i = 0; i < int(itens.size()); ++i) {
        SCOPED_TRACE(itens[std::size_t(i)].janela.toStdString());
        abertas.clear();
        EXPECT_FALSE(w.visitado(i));
        w.lista()->scrollToItem(w.lista()->topLevelItem(i));
        QTest::mouseClick(w.lista()->viewport(), Qt::LeftButton, {}, retangulo(w, i).center());
        EXPECT_EQ(abertas, QStringList{itens[std::size_t(i)].janela});
        EXPECT_TRUE(w.visitado(i));
        EXPECT_EQ(w.lista()->topLevelItem(i)->foreground(0).color(), QColor(255, 0, 0));
        const QString digitacao = itens[std::size_t(i)].digitacao;
        EXPECT_EQ(w.btnDigitacao()->isEnabled(), !digitacao.isEmpty());
        if (!digitacao.isEmpty()) {
            abertas.clear();
            QTest::mouseClick(w.btnDigitacao(), Qt::LeftButton);
            EXPECT_EQ(abertas, QStringList{digitacao});
        }
    }
    // Visited items stay red.
    for (int i = 0; i < int(itens.size()); ++i)
        EXPECT_TRUE(w.visitado(i));
}

// The catalogue opens every value-entry window as the program does, modally, and frees it.
TEST_F(Catalogo, OpensEveryValueEntryWindow) {
    TFrmAnexos::setAbridor({}); // the catalogue's own opener
    TFrmAnexos w;
    for (const ComDigitacao &d : kDigitacao) {
        SCOPED_TRACE(d.janela);
        QString aberta, cabecalho, tabela;
        QTimer::singleShot(0, [&] {
            auto *m = qobject_cast<TFrmManual *>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            aberta = m->objectName();
            cabecalho = m->lblCabecalho()->text();
            tabela = m->tabela().tabela;
            m->BtnFecharClick();
        });
        w.abrirDigitacao(d.item - 1);
        EXPECT_EQ(aberta, d.janela);
        EXPECT_TRUE(cabecalho.startsWith("Digitação do Anexo "));
        EXPECT_EQ(tabela, d.tabela);
        EXPECT_TRUE(w.visitado(d.item - 1));
    }
    // Each was freed when it closed.
    const QWidgetList restantes = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(restantes.begin(), restantes.end(),
                             [](QWidget *x) { return qobject_cast<TFrmManual *>(x) != nullptr; }));
}

TEST_F(Catalogo, AutomaticFillingWithItsMessages) {
    EXPECT_TRUE(TFrmAnexos::MontaDadosAnexos("VII", "1", "3"));
    EXPECT_EQ(msgs.shown.back().text,
              "Preenchimento Automático da Entidade/Periodo: 1/3 Efetuado com Sucesso!");
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Custom);
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TCEMT_ANX_VII WHERE ENTIDADE = 1 AND MES = '03' "
                       "AND ANO = '2012'"),
              "1");
    // A second filling rewrites the row.
    EXPECT_TRUE(TFrmAnexos::MontaDadosAnexos("VII", "1", "03"));
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TCEMT_ANX_VII"), "1");
    // An entity that does not exist: a warning, nothing written.
    msgs.shown.clear();
    EXPECT_FALSE(TFrmAnexos::MontaDadosAnexos("VIII", "9", "3"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Warning);
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TCEMT_ANX_VIII"), "0");
}
