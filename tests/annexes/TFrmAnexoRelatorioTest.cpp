// The annex report windows offscreen: their controls by annex, the entity rules, and a print of
// every annex and of the term on the test database (the statements run on the schema as it is).
#include "TFrmAnexoRelatorio.h"
#include "AnnexesFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace qorb;

namespace {

struct JanelaAnexo : AnnexesFixture {
    struct Impressao {
        ReportTemplate modelo;
        PipelineSet dados;
    };
    std::vector<Impressao> impressoes;
    TFrmAnexoRelatorio::Visualizador anterior;
    TFrmAnexoRelatorio::AbridorDigitacao abridorAnterior;
    QStringList digitacoes;

    void SetUp() override {
        AnnexesFixture::SetUp();
        anterior = TFrmAnexoRelatorio::setVisualizador(
            [this](const ReportTemplate &t, const PipelineSet &d, QWidget *) {
                impressoes.push_back({t, d});
            });
        abridorAnterior = TFrmAnexoRelatorio::setAbridorDigitacao(
            [this](const QString &j, QWidget *) { digitacoes << j; });
    }
    void TearDown() override {
        TFrmAnexoRelatorio::setVisualizador(anterior);
        TFrmAnexoRelatorio::setAbridorDigitacao(abridorAnterior);
        AnnexesFixture::TearDown();
    }
};

} // namespace

TEST_F(JanelaAnexo, ControlesDeCadaAnexo) {
    const QStringList classes = TFrmAnexoRelatorio::classes();
    ASSERT_EQ(classes.size(), 31);
    EXPECT_EQ(classes.last(), "TFrmTermo");
    for (const QString &c : classes) {
        std::unique_ptr<TFrmAnexoRelatorio> w(TFrmAnexoRelatorio::criar(c));
        ASSERT_TRUE(w) << c.toStdString();
        EXPECT_EQ(w->windowTitle(), "TCE - MT");
        EXPECT_EQ(w->cmbMes()->count(), 12);
        EXPECT_EQ(w->cmbMes()->currentText(), "01 - JANEIRO");
        EXPECT_EQ(w->cmbMes()->itemText(2), "03 - MARÇO");
        EXPECT_EQ(w->btnLayout()->text(), "Layout");
        EXPECT_EQ(w->btnImprimir()->text(), "Imprimir");
        EXPECT_EQ(w->btnFechar()->text(), "Fechar");
        EXPECT_EQ(w->btnDigitacao() != nullptr, !w->descritor().digitacao.isEmpty());
        EXPECT_EQ(w->chkAnaliticas() != nullptr, c == "TFrmAnexoII");
        if (c == "TFrmAnexoXVI") {
            EXPECT_EQ(w->rdEntidade(), nullptr);
            EXPECT_EQ(w->lblCabecalho()->text(), "Anexo XVI TESTE");
        } else if (c == "TFrmAnexoXXXIV") {
            EXPECT_EQ(w->rdConsolidado(), nullptr);
            EXPECT_TRUE(w->rdEntidade()->isChecked());
            EXPECT_TRUE(w->edtEntidade()->isEnabled());
        } else {
            ASSERT_NE(w->rdConsolidado(), nullptr) << c.toStdString();
            EXPECT_TRUE(w->rdConsolidado()->isChecked());
            EXPECT_FALSE(w->edtEntidade()->isEnabled());
            EXPECT_FALSE(w->btnLocaliza()->isEnabled());
        }
    }
    std::unique_ptr<TFrmAnexoRelatorio> vii(TFrmAnexoRelatorio::criar("TFrmAnexoVII"));
    EXPECT_EQ(vii->lblCabecalho()->text(), "Anexo VII - RPPS");
    EXPECT_EQ(vii->nomeFormulario(), "FrmAnexoVII");
    EXPECT_EQ(vii->relatorio().name, "RelAnexoVII");
    std::unique_ptr<TFrmAnexoRelatorio> termo(TFrmAnexoRelatorio::termo());
    EXPECT_EQ(termo->nomeFormulario(), "FrmTermo");
    EXPECT_EQ(termo->relatorio().name, "relatorio");
    EXPECT_EQ(termo->lblCabecalho()->text(), "Termo de Verificação de Saldo");
    EXPECT_EQ(TFrmAnexoRelatorio::criar("TFrmAnexoXCIX"), nullptr);
}

TEST_F(JanelaAnexo, EntidadeExigidaEFiltrada) {
    std::unique_ptr<TFrmAnexoRelatorio> w(TFrmAnexoRelatorio::criar("TFrmAnexoIX"));
    w->rdEntidade()->click();
    EXPECT_TRUE(w->edtEntidade()->isEnabled());
    w->BtnImprimirClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Informe a Entidade!");
    EXPECT_EQ(msgs.shown[0].title, "Atenção");
    EXPECT_TRUE(impressoes.empty());

    w->edtEntidade()->setText("1");
    w->EdtEntidadeExit();
    EXPECT_EQ(w->lblNomeEntidade()->text(), "PREFEITURA MUNICIPAL DE TESTE");
    w->cmbMes()->setCurrentIndex(1);
    w->BtnImprimirClick();
    ASSERT_EQ(impressoes.size(), 1u);
    EXPECT_EQ(impressoes[0].modelo.element("MesAno")->text, "Mês/Ano: 02/2012");
    EXPECT_NE(impressoes[0].dados.find("AnexoIX"), nullptr);
    EXPECT_TRUE(impressoes[0]
                    .dados.find("Dados_Cabecalho")
                    ->value(0, "NOME_ENTIDADE")
                    .toString()
                    .startsWith("PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_TRUE(w->relatorio().pipelinesActive);

    w->rdConsolidado()->click();
    EXPECT_TRUE(w->edtEntidade()->text().isEmpty());
    EXPECT_TRUE(w->lblNomeEntidade()->text().isEmpty());
}

TEST_F(JanelaAnexo, TodosImprimemNoBancoDeTeste) {
    for (const QString &c : TFrmAnexoRelatorio::classes()) {
        std::unique_ptr<TFrmAnexoRelatorio> w(TFrmAnexoRelatorio::criar(c));
        if (w->rdEntidade() && w->descritor().entidadeObrigatoria)
            w->edtEntidade()->setText("1");
        w->cmbMes()->setCurrentIndex(2);
        const size_t antes = impressoes.size();
        w->BtnImprimirClick();
        ASSERT_EQ(impressoes.size(), antes + 1)
            << c.toStdString() << ": "
            << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());
        const ReportElement *mesAno = impressoes.back().modelo.element("MesAno");
        ASSERT_NE(mesAno, nullptr) << c.toStdString();
        EXPECT_EQ(mesAno->text, "Mês/Ano: 03/2012");
    }
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(JanelaAnexo, DigitacaoAbreAJanelaDeValoresOuOAvisoDoAnexoX) {
    std::unique_ptr<TFrmAnexoRelatorio> vii(TFrmAnexoRelatorio::criar("TFrmAnexoVII"));
    vii->btnDigitacao()->click();
    EXPECT_EQ(digitacoes, QStringList{"TFrmDigVII"});
    std::unique_ptr<TFrmAnexoRelatorio> x(TFrmAnexoRelatorio::criar("TFrmAnexoX"));
    x->btnDigitacao()->click();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "A Inclusão de Diárias foi transferida para o Sistema de Contas "
                                  ">> Liquidação >> botão Diaria.");
    EXPECT_EQ(digitacoes.size(), 1);
}

TEST_F(JanelaAnexo, ParametrosDaImpressao) {
    ParametrosAnexo p = parametrosAnexo(*descritorAnexo("IX"), 2, 1);
    EXPECT_EQ(p.MM, "02");
    EXPECT_EQ(p.M, "2");
    EXPECT_EQ(p.D, "29/02/2012"); // 2012 is a leap year
    EXPECT_EQ(p.DP, "29.02.2012");
    EXPECT_EQ(p.F, "AND C.EMPRESA = '1' ");
    p = parametrosAnexo(*descritorAnexo("XVII"), 11, 3);
    EXPECT_EQ(p.D, "30/11/2012");
    EXPECT_EQ(p.F, "AND (DESDIS.EMPRESA = '3' OR DESDIS.EMPRESA IS NULL) ");
    p = parametrosAnexo(*descritorAnexo("XVI"), 3, 1);
    EXPECT_EQ(p.entidade, 0);
    EXPECT_TRUE(p.F.isEmpty());
    p = parametrosAnexo(*descritorAnexo("II"), 1, 0, true);
    EXPECT_TRUE(p.F.isEmpty());
    EXPECT_EQ(p.A, "  AND B.GRUPO = 'F' ");
    EXPECT_TRUE(parametrosAnexo(*descritorAnexo("III"), 1, 0, true).A.isEmpty());
}

TEST_F(JanelaAnexo, ImprimeComOLayoutPadraoGuardado) {
    ReportTemplate meu = modeloAnexo(*descritorAnexo("IX"));
    meu.element("Titulo")->text = "MEU ANEXO IX";
    inserirLayout("Meu", meu.toBytes(), "FRMANEXOIX", "RELANEXOIX", "S");
    std::unique_ptr<TFrmAnexoRelatorio> w(TFrmAnexoRelatorio::criar("TFrmAnexoIX"));
    w->BtnImprimirClick();
    ASSERT_EQ(impressoes.size(), 1u);
    EXPECT_EQ(impressoes[0].modelo.element("Titulo")->text, "MEU ANEXO IX");
    EXPECT_EQ(impressoes[0].modelo.element("MesAno")->text, "Mês/Ano: 01/2012");
}
