// The lookup dialogs, driven as a person would: typing a search, choosing a row, confirming.
#include "TFrmLocaliza.h"
#include "EntryFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <memory>

using namespace qorb;

namespace {

struct TFrmLocalizaTest : EntryFixture {};

QStringList coluna(const TFrmLocaliza &dlg, const QString &campo) {
    QStringList out;
    for (int r = 0; r < dlg.dataset().recordCount(); ++r)
        out << dlg.dataset().text(r, campo);
    return out;
}

QStringList titulos(const TFrmLocaliza &dlg) {
    QStringList out;
    const auto *m = dlg.modelo();
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Runs acao on the modal dialog that the next exec() shows.
void quandoModal(std::function<void(QWidget *)> acao) {
    QTimer::singleShot(0, [acao] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        acao(w);
    });
}

struct Dialogo {
    std::function<TFrmLocaliza *()> criar;
    QString legenda, titulo;
    QStringList colunas; // titles of the first columns
};

TEST_F(TFrmLocalizaTest, EveryDialogHasItsCaptionHeadingColumnsAndOpensOnTheSchema) {
    const std::vector<Dialogo> dialogos{
        {[] { return new TFrmLocEmpresa; }, "TCE - MT", "Pesquisa Entidades", {"Entidade", "Nome"}},
        {[] { return new TFrmLocReceita; },
         "TCE -MT",
         "Pesquisa Código da Receita",
         {"Receita", "Descrição"}},
        {[] { return new TFrmLocDesfor; },
         "TCE - MT",
         "Pesquisa Credor/Fornecedor",
         {"Código", "Nome", "Documento"}},
        {[] { return new TFrmLocContrato; }, "TCE - MT", "Pesquisa Contratos", {"CODIGO"}},
        {[] { return new TFrmLocDivida; },
         "TCE - MT",
         "Pesquisa Dívida Pública",
         {"Dívida", "Lei", "Dt.Lei", "Tipo", "Docum.", "Moeda", "Vlr. Autorizado",
          "Vlr. Contratado", "Qtd.Parcela", "Vlr.Parcela", "Dt.1ª Parc.", "Banco"}},
        {[] { return new TFrmLocOrgao; }, "TCE - MT", "Pesquisa Orgão", {"Orgão", "Descrição"}},
        {[] { return new TFrmLocResp; },
         "TCE - MT",
         "Pesquisa Responsáveis",
         {"Matricula", "Nome", "RG"}},
        {[] { return new TFrmLocAtiv; },
         "TCE - MT",
         "Pesquisa Responsável Período Atividade",
         {"CODIGO", "PESS_MATRICULA", "TIPO_RESP", "TIPO_ATIV", "DATA_REF", "ORG_CODIGO",
          "ORDENADOR"}},
        {[] { return new TFrmLocDivAtNTrib; },
         "TCE - MT",
         "Pesquisa Dívida Ativa não Tributária",
         {"Código", "Entidade", "Dt. Inscrição", "Ano Ref.", "Receita", "Vlr. Inscr.", "Proc. TCE",
          "Descrição"}},
        {[] { return new TFrmLocLicit; },
         "TCE - MT",
         "Listagem de Licitações",
         {"Num.Licit.", "Modalidade", "Data", "Objeto"}},
    };
    for (const Dialogo &d : dialogos) {
        std::unique_ptr<TFrmLocaliza> dlg(d.criar());
        SCOPED_TRACE(d.titulo.toStdString());
        EXPECT_EQ(dlg->windowTitle(), d.legenda);
        EXPECT_EQ(dlg->lblTitulo()->text(), d.titulo);
        EXPECT_EQ(dlg->btnConfirma()->text(), "Confirmar");
        EXPECT_EQ(dlg->btnCancela()->text(), "Cancelar");
        ASSERT_NO_THROW(dlg->abrir());
        EXPECT_EQ(titulos(*dlg).mid(0, d.colunas.size()), d.colunas);
    }
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(TFrmLocalizaTest, ASupplierIsFoundByANameWithAnApostrophe) {
    TFrmLocDesfor dlg;
    dlg.setSql(TFrmLocDesfor::kSqlPorCodigo);
    dlg.abrir();
    EXPECT_EQ(dlg.dataset().recordCount(), 3);
    dlg.show();
    QTest::mouseClick(dlg.opcoes()[1], Qt::LeftButton);
    ASSERT_TRUE(dlg.opcoes()[1]->isChecked());
    dlg.edtPesquisa()->setFocus();
    QTest::keyClicks(dlg.edtPesquisa(), "d'avila");
    EXPECT_EQ(dlg.edtPesquisa()->text(), "D'AVILA"); // typing turns into capitals
    QTest::keyClick(dlg.edtPesquisa(), Qt::Key_Return);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.texts().join('|').toStdString();
    EXPECT_EQ(coluna(dlg, "NOME"), QStringList{"JOAO D'AVILA"});
    EXPECT_TRUE(dlg.isVisible()); // Enter searched, it did not confirm
    QTest::mouseClick(dlg.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.resultado("CODIF"), "2");
}

TEST_F(TFrmLocalizaTest, SupplierSearchByCodeTakesOnlyDigitsAndAnEmptyTextChangesNothing) {
    TFrmLocDesfor dlg;
    dlg.setSql(TFrmLocDesfor::kSqlPorNome);
    dlg.abrir();
    dlg.show();
    ASSERT_EQ(dlg.opcao(), 0);
    QTest::keyClicks(dlg.edtPesquisa(), "   ");
    QTest::keyClick(dlg.edtPesquisa(), Qt::Key_Return);
    EXPECT_EQ(dlg.dataset().recordCount(), 3);
    dlg.edtPesquisa()->clear();
    QTest::keyClicks(dlg.edtPesquisa(), "a3b");
    EXPECT_EQ(dlg.edtPesquisa()->text(), "3");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    EXPECT_EQ(coluna(dlg, "NOME"), QStringList{"MARIA DAVILA"});
    // By document: part of a CPF.
    QTest::mouseClick(dlg.opcoes()[2], Qt::LeftButton);
    dlg.edtPesquisa()->clear();
    QTest::keyClicks(dlg.edtPesquisa(), "444.777");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    EXPECT_EQ(coluna(dlg, "CODIF"), QStringList{"2"});
    // A code no supplier can have finds nothing and fails nothing.
    QTest::mouseClick(dlg.opcoes()[0], Qt::LeftButton);
    dlg.edtPesquisa()->setText("99999999999999");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    EXPECT_EQ(dlg.dataset().recordCount(), 0);
    EXPECT_EQ(dlg.resultado("CODIF"), "");
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(TFrmLocalizaTest, RevenueSearchByCodeOrDescriptionAndBackToTheFullList) {
    TFrmLocReceita dlg;
    dlg.abrir();
    dlg.show();
    EXPECT_EQ(coluna(dlg, "CODRE").size(), 3); // the code without a court account is left out
    QTest::keyClicks(dlg.edtPesquisa(), "1.1.1.2");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    EXPECT_EQ(coluna(dlg, "CODRE"), (QStringList{"1.1.1.2.02.00", "1.1.1.2.04.00"}));
    QTest::mouseClick(dlg.opcoes()[1], Qt::LeftButton);
    dlg.edtPesquisa()->setText("RENDA");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    EXPECT_EQ(coluna(dlg, "NOMRE"), QStringList{"IMPOSTO SOBRE A RENDA"});
    dlg.edtPesquisa()->setText("O'");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    EXPECT_EQ(dlg.dataset().recordCount(), 0);
    dlg.edtPesquisa()->setText("  ");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    EXPECT_EQ(dlg.dataset().recordCount(), 3);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(TFrmLocalizaTest, ContractSearchAndNoConfirmationByDoubleClick) {
    TFrmLocContrato dlg;
    dlg.setSql(TFrmLocContrato::kSqlChamador);
    dlg.abrir();
    dlg.show();
    QTest::mouseClick(dlg.opcoes()[1], Qt::LeftButton);
    QTest::keyClicks(dlg.edtPesquisa(), "escola d'oeste");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    EXPECT_EQ(coluna(dlg, "CODIGO"), QStringList{"0002/12"});
    QTest::mouseClick(dlg.opcoes()[0], Qt::LeftButton);
    dlg.edtPesquisa()->setText("0001/12");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    EXPECT_EQ(coluna(dlg, "CODIGO"), QStringList{"0001/12"});
    // Longer than the column: nothing found, no failure.
    dlg.edtPesquisa()->setText("0001/12-COM-UM-TEXTO-LONGO");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    EXPECT_EQ(dlg.dataset().recordCount(), 0);
    dlg.edtPesquisa()->setText("0001/12");
    QTest::mouseClick(dlg.btnPesquisa(), Qt::LeftButton);
    const QRect celula = dlg.grade()->visualRect(dlg.modelo()->index(0, 0));
    QTest::mouseDClick(dlg.grade()->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(TFrmLocalizaTest, EntityLookupConfirmsByDoubleClickOnTheChosenRow) {
    TFrmLocEmpresa dlg;
    dlg.setSql(TFrmLocEmpresa::kSqlChamador);
    dlg.abrir();
    quandoModal([](QWidget *w) {
        auto *d = qobject_cast<TFrmLocEmpresa *>(w);
        ASSERT_NE(d, nullptr);
        const QRect celula = d->grade()->visualRect(d->modelo()->index(1, 1));
        QTest::mouseClick(d->grade()->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(d->grade()->viewport(), Qt::LeftButton, {}, celula.center());
    });
    EXPECT_EQ(dlg.escolher("empresa"), std::optional<QString>("2"));
}

TEST_F(TFrmLocalizaTest, CancelOrEscapeGivesNothing) {
    TFrmLocOrgao dlg;
    dlg.abrir();
    quandoModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(dlg.escolher("ORGAO"), std::nullopt);
    quandoModal([](QWidget *w) {
        QTest::mouseClick(static_cast<TFrmLocOrgao *>(w)->btnCancela(), Qt::LeftButton);
    });
    EXPECT_EQ(dlg.escolher("ORGAO"), std::nullopt);
}

TEST_F(TFrmLocalizaTest, ReferenceTableLookupListsTheCourtFileAndGivesItsCode) {
    instalarTabelaTce("TIPO_MOEDA");
    const TabelaInterna *moeda = tabelaInterna("T.I. TIPO DA MOEDA");
    ASSERT_NE(moeda, nullptr);
    EXPECT_EQ(moeda->arquivo, "TIPO_MOEDA.XML");
    EXPECT_EQ(moeda->colunaCodigo, "TMO_CODIGO");
    quandoModal([](QWidget *w) {
        auto *d = qobject_cast<TFrmLocInterno *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lblTitulo()->text(), "T.I. TIPO DA MOEDA");
        EXPECT_EQ(titulos(*d), (QStringList{"TMO_CODIGO", "TMO_DESCRICAO"}));
        d->grade()->setCurrentIndex(d->modelo()->index(1, 0));
        QTest::mouseClick(d->btnConfirma(), Qt::LeftButton);
    });
    EXPECT_EQ(pesquisarTabelaInterna(*moeda, pastaTce), std::optional<QString>("2"));

    // A table the court folder lacks: the load error is shown, nothing is chosen.
    const TabelaInterna *bem = tabelaInterna("T.I. TIPO DE BEM");
    ASSERT_NE(bem, nullptr);
    EXPECT_EQ(pesquisarTabelaInterna(*bem, pastaTce), std::nullopt);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_TRUE(msgs.shown[0].text.contains("TIPO_BEM.XML"));
}

TEST_F(TFrmLocalizaTest, TheCourtTablesAndTheirCodeColumns) {
    const QStringList esperado{
        "T.I. SISTEMA ADMINISTRATIVO|SISTEMA_ADMINISTRATIVO.XML|SADMIN_CODIGO",
        "T.I. TIPO RESPONSÁVEL|TIPO_RESPONSAVEL.XML|TRESP_CODIGO",
        "T.I. TIPO DE RESPONSÁVEL|TIPO_RESPONSAVEL.XML|TRESP_CODIGO",
        "T.I. BANCO|BANCO.XML|BCO_CODIGO",
        "T.I. TIPO DA DÍVIDA PÚBLICA|TIPO_DIVIDA_PUBLICA.XML|TDVPB_CODIGO",
        "T.I. TIPO DA MOEDA|TIPO_MOEDA.XML|TMO_CODIGO",
        "T.I. TIPO DE BEM|TIPO_BEM.XML|BEM_CODIGO",
        "T.I. MODALIDADE BAIXA|MODALIDADE_BAIXA_DIVIDA_ATIVA.XML|MBDA_CODIGO",
        "T.I. TIPO DA CERTIDÃO|TIPO_CERTIDAO.XML|TCERT_CODIGO",
    };
    QStringList tem;
    for (const TabelaInterna &t : tabelasInternas())
        tem << t.titulo + '|' + t.arquivo + '|' + t.colunaCodigo;
    EXPECT_EQ(tem, esperado);
}

} // namespace
