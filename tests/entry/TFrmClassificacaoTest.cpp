// The resource-source and organ-type windows driven offscreen: browse and edit states, F1 and
// the court's picker, saving in one transaction, refused writes.
#include "TFrmClassificacao.h"
#include "EntryFixture.h"
#include "TFrmFonteTce.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <memory>

using namespace qorb;

namespace {

struct TFrmClassificacaoTest : EntryFixture {
    // Runs acao on the modal dialog the next exec() shows.
    static void quandoModal(std::function<void(QWidget *)> acao) {
        QTimer::singleShot(0, [acao] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            acao(w);
        });
    }

    static void irPara(TFrmClassificacao &w, int linha, const QString &campo) {
        const int coluna = w.modelo()->colunaDoCampo(campo);
        ASSERT_GE(coluna, 0);
        w.grade()->setCurrentIndex(w.modelo()->index(linha, coluna));
    }

    static QString celula(TFrmClassificacao &w, int linha, const QString &campo) {
        return w.modelo()->index(linha, w.modelo()->colunaDoCampo(campo)).data().toString();
    }

    static void esperarNavegacao(TFrmClassificacao &w) {
        EXPECT_TRUE(w.btnAltera()->isEnabled());
        EXPECT_FALSE(w.btnConfirma()->isEnabled());
        EXPECT_TRUE(w.btnFechar()->isEnabled());
        EXPECT_EQ(w.btnFechar()->text(), "Fecha&r");
        EXPECT_TRUE(w.grade()->isEnabled());
        EXPECT_FALSE(w.modelo()->editavel());
    }

    // Picks a row of the court's table in the picker by its code.
    static void escolherNoPicker(const QString &codigo) {
        quandoModal([codigo](QWidget *w) {
            auto *p = qobject_cast<TFrmFonteTce *>(w);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->windowTitle(), "TCE - MT");
            EXPECT_EQ(p->lblTitulo()->text(), "Fontes de Recurso - TCE/MT ");
            ASSERT_TRUE(p->dataset().locate("FREC_CODIGO", codigo));
            QTest::mouseClick(p->btnConfirma(), Qt::LeftButton);
        });
    }
};

TEST_F(TFrmClassificacaoTest, ExpenditureSourcesShowInTheBrowseState) {
    TFrmDespesa w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "TCE - MT");
    EXPECT_EQ(w.lblCabecalho()->text(),
              "Classificação das Fontes de Recurso das Fichas de Despesa");
    ASSERT_EQ(w.dataset().recordCount(), 2);
    esperarNavegacao(w);
    QStringList titulos;
    for (int c = 0; c < w.modelo()->columnCount(); ++c)
        titulos << w.modelo()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos,
              (QStringList{"Ficha", "Fonte TCE (F1)", "Tipo", "Unid.Orç.", "Funcional",
                           "Categ. Econ.", "FonGrupo", "FonCodigo", "FonInduso", "Dotação"}));
    // F1 while browsing does nothing.
    instalarTabelaTce("FONTE_RECURSO");
    QTest::keyClick(w.grade(), Qt::Key_F1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(TFrmClassificacaoTest, ASourceIsSetThroughF1AndSaved) {
    instalarTabelaTce("FONTE_RECURSO");
    TFrmDespesa w;
    w.show();
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    EXPECT_FALSE(w.btnAltera()->isEnabled());
    EXPECT_TRUE(w.btnConfirma()->isEnabled());
    EXPECT_TRUE(w.btnFechar()->isEnabled());
    EXPECT_EQ(w.btnFechar()->text(), "Cancela&r");
    EXPECT_TRUE(w.grade()->isEnabled());
    irPara(w, 0, "GRUPO_TCE");
    escolherNoPicker("101");
    QTest::keyClick(w.grade(), Qt::Key_F1);
    EXPECT_EQ(celula(w, 0, "GRUPO_TCE"), "101");
    EXPECT_EQ(lerBanco("SELECT GRUPO_TCE FROM DESDIS WHERE FICHA = 1"), "");
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Alteração efetuada com Sucesso!!!"});
    EXPECT_EQ(msgs.shown[0].title, "Informação");
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Information);
    EXPECT_EQ(lerBanco("SELECT GRUPO_TCE FROM DESDIS WHERE FICHA = 1"), "101");
    EXPECT_FALSE(DM().emTransacao());
    esperarNavegacao(w);
}

TEST_F(TFrmClassificacaoTest, ACodeTypedByHandIsSavedAndAMissingCourtTableIsReportedOnEveryKey) {
    TFrmReceita w;
    ASSERT_TRUE(ativar(w));
    ASSERT_EQ(w.dataset().recordCount(), 2);
    EXPECT_EQ(celula(w, 0, "NOMRE"), "IPTU");
    EXPECT_EQ(celula(w, 1, "NOMRE"), "COTA-PARTE DO FPM");
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    irPara(w, 0, "GRUPO_TCE");
    w.grade()->setFocus();
    QTest::keyClicks(w.grade(), "1");
    const QString aviso = "Arquivo \"" + pastaTce +
                          "FONTE_RECURSO.XML\" não encontrado!!!\rEntre em Configurações > Gerais "
                          "e informe!!!";
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(msgs.shown[0].text, aviso);
    EXPECT_EQ(msgs.shown[0].title, "Atenção");
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Warning);
    // The editor opened on the first digit; the rest are typed into it.
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit *>(editor), nullptr);
    QTest::keyClicks(editor, "02");
    EXPECT_EQ(msgs.shown.size(), 3u);
    for (const MessageRequest &m : msgs.shown)
        EXPECT_EQ(m.text, aviso);
    msgs.shown.clear();
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Alteração efetuada com Sucesso!!!"});
    EXPECT_EQ(lerBanco("SELECT GRUPO_TCE FROM RECDIS WHERE FICHA = 10"), "102");
}

TEST_F(TFrmClassificacaoTest, AnIncompleteSourceCodeIsRefused) {
    struct Caso {
        const char *janela;
        std::function<std::unique_ptr<TFrmClassificacao>()> criar;
        const char *leitura; // the source code of the second row
    };
    const Caso casos[] = {
        {"TFrmDespesa", [] { return std::make_unique<TFrmDespesa>(); },
         "SELECT GRUPO_TCE FROM DESDIS WHERE FICHA = 2"},
        {"TFrmReceita", [] { return std::make_unique<TFrmReceita>(); },
         "SELECT GRUPO_TCE FROM RECDIS WHERE FICHA = 11"},
    };
    instalarTabelaTce("FONTE_RECURSO");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.janela);
        msgs.shown.clear();
        const auto w = c.criar();
        ASSERT_TRUE(ativar(*w));
        QTest::mouseClick(w->btnAltera(), Qt::LeftButton);
        irPara(*w, 1, "GRUPO_TCE");
        ASSERT_EQ(celula(*w, 1, "GRUPO_TCE"), "100");
        w->grade()->setFocus();
        QTest::keyClicks(w->grade(), "5");
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // Enter does not take "5": the cell stays open.
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        // Neither does "Confirmar": nothing saved, no message, still editing.
        QTest::mouseClick(w->btnConfirma(), Qt::LeftButton);
        EXPECT_TRUE(msgs.shown.empty()) << textos().join('|').toStdString();
        EXPECT_TRUE(w->emEdicao());
        EXPECT_EQ(lerBanco(c.leitura), "100");
        EXPECT_FALSE(DM().emTransacao());
        // Completed, it is saved.
        ASSERT_EQ(QApplication::focusWidget(), editor);
        QTest::keyClicks(editor, "07");
        QTest::mouseClick(w->btnConfirma(), Qt::LeftButton);
        EXPECT_EQ(textos(), QStringList{"Alteração efetuada com Sucesso!!!"});
        EXPECT_EQ(lerBanco(c.leitura), "507");
    }
}

TEST_F(TFrmClassificacaoTest, AKeyWithTheDatabaseGoneShowsTheErrorAndTheWindowGoesOn) {
    instalarTabelaTce("FONTE_RECURSO");
    TFrmDespesa w;
    ASSERT_TRUE(ativar(w));
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    irPara(w, 0, "GRUPO_TCE");
    DM().desconectar();
    // The court folder is looked up through the session on every key: it fails, and says so.
    QTest::keyClick(w.grade(), Qt::Key_F1);
    QTest::keyClick(w.grade(), Qt::Key_5);
    EXPECT_EQ(textos(), QStringList(2, "Ocorreram Problemas...\nNão há conexão com a base de "
                                       "dados."));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.emEdicao());
}

TEST_F(TFrmClassificacaoTest, SourceOneOfARemainderIsStoredAsThreeCharacters) {
    RecordDataset fontes;
    fontes.setFields({FieldDef{"FREC_CODIGO", FieldKind::String, 3},
                      FieldDef{"FREC_DESCRICAO", FieldKind::String, 200},
                      FieldDef{"FREC_NATUREZA", FieldKind::String, 1},
                      FieldDef{"EXERCICIO", FieldKind::String, 4}});
    for (const char *codigo : {"001", "002"}) {
        const int r = fontes.appendRow();
        fontes.setValue(r, 0, codigo);
        fontes.setValue(r, 1, "FONTE");
        fontes.setValue(r, 2, "O");
        fontes.setValue(r, 3, "2012");
    }
    saveDatapacket(fontes, pastaTce + "fonte_recurso.xml");
    TFrmResto w;
    w.show();
    ASSERT_EQ(w.dataset().recordCount(), 1); // the annulment and the slot outside 3211 are left out
    EXPECT_EQ(celula(w, 0, "NEMPG"), "15");
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    irPara(w, 0, "GRUPO_TCE");
    escolherNoPicker("001");
    QTest::keyClick(w.grade(), Qt::Key_F1);
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Alteração efetuada com Sucesso!!!"});
    EXPECT_EQ(lerBanco("SELECT '[' || GRUPO_TCE || ']' FROM DESPES WHERE PKEMP = 100"), "[001]");
}

TEST_F(TFrmClassificacaoTest, ACourtTableWithOtherFieldsIsRefusedAndTheEditGoesOn) {
    instalarTabelaTce("TIPO_MOEDA");
    QFile::rename(pastaTce + "TIPO_MOEDA.XML", pastaTce + "FONTE_RECURSO.XML");
    TFrmDespesa w;
    w.show();
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    irPara(w, 1, "GRUPO_TCE");
    QTest::keyClick(w.grade(), Qt::Key_F1);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_TRUE(msgs.shown[0].text.contains("FONTE_RECURSO.XML"));
    EXPECT_TRUE(w.btnConfirma()->isEnabled());
}

TEST_F(TFrmClassificacaoTest, AnOrganUnderTwoPowersCannotChangeItsTypeAndCancelDropsTheEdit) {
    TFrmTipoOrgao w;
    ASSERT_TRUE(ativar(w));
    EXPECT_EQ(w.lblCabecalho()->text(), "Tipo de Orgão");
    ASSERT_EQ(w.dataset().recordCount(), 3);
    EXPECT_EQ(celula(w, 2, "ORGAO"), "03");
    EXPECT_EQ(celula(w, 2, "NOME_ORGAO"), "SECRETARIA DE FINANCAS");
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    irPara(w, 2, "CODAUDESP");
    QTest::keyClick(w.grade(), Qt::Key_F1); // no picker in this window
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    w.grade()->setFocus();
    QTest::keyClicks(w.grade(), "5");
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Erro ao Efetuar a Alteração!!!"});
    EXPECT_EQ(msgs.shown[0].title, "Informação");
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TABORGAO WHERE ORGAO = '03' AND CODAUDESP = 3"), "2");
    EXPECT_FALSE(DM().emTransacao());
    // Still editing, the edit kept.
    EXPECT_TRUE(w.btnConfirma()->isEnabled());
    EXPECT_EQ(celula(w, 2, "CODAUDESP"), "5");
    // "Cancelar" drops it and reads the rows again; a second click closes.
    QTest::mouseClick(w.btnFechar(), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    esperarNavegacao(w);
    EXPECT_EQ(celula(w, 2, "CODAUDESP"), "3");
    EXPECT_EQ(w.dataset().changeCount(), 0);
    QTest::mouseClick(w.btnFechar(), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(TFrmClassificacaoTest, AnOrganTypeIsSavedAndConfirmWithoutChangesSucceeds) {
    TFrmTipoOrgao w;
    ASSERT_TRUE(ativar(w));
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Alteração efetuada com Sucesso!!!"});
    msgs.shown.clear();
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    irPara(w, 1, "CODAUDESP");
    w.grade()->setFocus();
    QTest::keyClicks(w.grade(), "8");
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Alteração efetuada com Sucesso!!!"});
    EXPECT_EQ(lerBanco("SELECT CODAUDESP FROM TABORGAO WHERE ORGAO = '02'"), "8");
}

TEST_F(TFrmClassificacaoTest, ADatabaseRefusalGoesToTheErrorTranslatorThenTheWindowsMessage) {
    DM().executar("ALTER TABLE DESDIS ADD CONSTRAINT CK_FONTE CHECK (GRUPO_TCE <> '999')");
    instalarTabelaTce("FONTE_RECURSO");
    TFrmDespesa w;
    ASSERT_TRUE(ativar(w));
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    irPara(w, 1, "GRUPO_TCE");
    w.grade()->setFocus();
    QTest::keyClicks(w.grade(), "9");
    QTest::keyClicks(QApplication::focusWidget(), "99");
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    ASSERT_EQ(msgs.shown.size(), 2u) << textos().join('|').toStdString();
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Ocorreram Problemas...\n"));
    EXPECT_TRUE(msgs.shown[0].text.contains("CK_FONTE"));
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(msgs.shown[1].text, "Erro ao Efetuar a Alteração!!!");
    EXPECT_EQ(lerBanco("SELECT GRUPO_TCE FROM DESDIS WHERE FICHA = 2"), "100");
}

TEST_F(TFrmClassificacaoTest, AlterOnAnEmptyGridIsRefused) {
    DM().executar("UPDATE DESDIS SET EXTRA = 'S'");
    TFrmDespesa w;
    w.show();
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Não existem registros para alterar!!!"});
    EXPECT_EQ(msgs.shown[0].title, "Informação");
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Information);
    esperarNavegacao(w);
}

} // namespace
