// The general settings window: the court program's folder in PARAM_TCEMT.XML and the client's
// three choices in CADCLI.
#include "TFrmGeral.h"
#include "EntryFixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace qorb;

namespace {

struct TFrmGeralTest : EntryFixture {
    TFrmGeral::EscolhaPasta anterior = TFrmGeral::escolherPasta;
    QString tituloPedido;
    void TearDown() override {
        TFrmGeral::escolherPasta = anterior;
        EntryFixture::TearDown();
    }
    QString localGravado() const {
        RecordDataset ds;
        loadDatapacket(ds, dir.path() + "PARAM_TCEMT.XML");
        return ds.rowCount() ? ds.value(0, u"LOCAL_APLIC") : QStringLiteral("<sem linha>");
    }
};

TEST_F(TFrmGeralTest, ShowReadsTheFolderAndTheStoredChoices) {
    TFrmGeral w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Configurações");
    EXPECT_EQ(w.edtLocal()->text(), dir.path() + "aplic/");
    EXPECT_TRUE(w.edtLocal()->isReadOnly());
    EXPECT_EQ(w.grupo(0)->checkedId(), 1);  // "E": expenditure element
    EXPECT_EQ(w.grupo(1)->checkedId(), 0);  // "R": reduced account
    EXPECT_EQ(w.grupo(2)->checkedId(), -1); // "X" is none of the items
    EXPECT_EQ(w.grupo(0)->button(0)->text(), "01 - Modalidade de Aplicação");
    EXPECT_EQ(w.grupo(2)->button(0)->text(), "01 - Seqüêncial (Padrão)");
}

TEST_F(TFrmGeralTest, ConfirmRewritesTheFolderAndWritesTheChosenItemsOnly) {
    TFrmGeral::escolherPasta = [this](QWidget *, const QString &titulo) {
        tituloPedido = titulo;
        return dir.path() + "outro aplic";
    };
    TFrmGeral w;
    w.show();
    QTest::mouseClick(w.sbPasta(), Qt::LeftButton);
    EXPECT_EQ(tituloPedido, "Local do Sistema Aplic");
    EXPECT_EQ(w.edtLocal()->text(), dir.path() + "outro aplic/");
    w.grupo(0)->button(0)->click();
    w.grupo(1)->button(1)->click();
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    ASSERT_EQ(textos(), QStringList{"Alteração efetuada com Sucesso!!!"});
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Custom);
    EXPECT_EQ(msgs.shown[0].title, kTituloAplicacao);
    EXPECT_EQ(localGravado(), dir.path() + "outro aplic/");
    EXPECT_EQ(lerBanco("SELECT TCEMT_NIVELDETALHA || TCEMT_CONTA || TCEMT_NUMLIC FROM CADCLI"),
              "MCX");
    EXPECT_FALSE(DM().emTransacao());
}

TEST_F(TFrmGeralTest, AFailedWriteStopsWithoutSuccessAndKeepsTheChoices) {
    TFrmGeral::escolherPasta = [this](QWidget *, const QString &) {
        return dir.path() + "outro aplic";
    };
    // The settings file cannot be replaced: a folder holds its name.
    QFile::remove(dir.path() + "PARAM_TCEMT.XML");
    ASSERT_TRUE(QDir().mkdir(dir.path() + "PARAM_TCEMT.XML"));
    TFrmGeral w;
    w.show();
    QTest::mouseClick(w.sbPasta(), Qt::LeftButton);
    w.grupo(1)->button(1)->click();
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    ASSERT_EQ(msgs.shown.size(), 1u) << textos().join('|').toStdString();
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_TRUE(msgs.shown[0].text.contains("PARAM_TCEMT.XML")) << textos()[0].toStdString();
    // Nothing else was written; the window keeps what was chosen.
    EXPECT_EQ(lerBanco("SELECT TCEMT_CONTA FROM CADCLI"), "R");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.edtLocal()->text(), dir.path() + "outro aplic/");
    EXPECT_EQ(w.grupo(1)->checkedId(), 1);

    // Once the file can be written, a refused client write is shown, without success either.
    ASSERT_TRUE(QDir().rmdir(dir.path() + "PARAM_TCEMT.XML"));
    DM().executar("ALTER TABLE CADCLI ADD CONSTRAINT CK_CONTA CHECK (TCEMT_CONTA <> 'C')");
    msgs.shown.clear();
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(localGravado(), dir.path() + "outro aplic/");
    ASSERT_EQ(msgs.shown.size(), 1u) << textos().join('|').toStdString();
    EXPECT_TRUE(msgs.shown[0].text.contains("CK_CONTA")) << textos()[0].toStdString();
    EXPECT_EQ(lerBanco("SELECT TCEMT_CONTA FROM CADCLI"), "R");
    EXPECT_FALSE(DM().emTransacao());
}

TEST_F(TFrmGeralTest, AnEmptyFolderIsSavedAsARowWithoutValue) {
    TFrmGeral::escolherPasta = [](QWidget *, const QString &) { return QString(); };
    QFile::remove(dir.path() + "PARAM_TCEMT.XML");
    TFrmGeral w;
    w.show();
    EXPECT_EQ(w.edtLocal()->text(), "");
    QTest::mouseClick(w.sbPasta(), Qt::LeftButton); // cancelled: the box keeps its text
    EXPECT_EQ(w.edtLocal()->text(), "");
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    RecordDataset ds;
    loadDatapacket(ds, dir.path() + "PARAM_TCEMT.XML");
    ASSERT_EQ(ds.rowCount(), 1);
    EXPECT_TRUE(ds.isNull(0, 0));
    EXPECT_EQ(VerSeTemProgAplic("2012"), "");
    EXPECT_EQ(textos().last(), "Local de Instalação do Aplic Inválido!!!\nEntre em "
                               "Configurações > Gerais e informe!!!");
    QTest::mouseClick(w.btnFechar(), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
