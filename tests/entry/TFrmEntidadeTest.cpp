// The entity settings window driven offscreen: the entity shown follows the grid, CPF boxes are
// checked on leaving them, and "Confirmar" writes the row in a transaction.
#include "TFrmEntidade.h"
#include "EntryFixture.h"
#include "TabelaJanelas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <memory>

using namespace qorb;

namespace {

struct TFrmEntidadeTest : EntryFixture {
    // Types into a box as a person would: focus, select all, type.
    static void digitar(QLineEdit *e, const QString &texto) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        e->home(false);
        QTest::keyClicks(e, texto);
    }
};

TEST_F(TFrmEntidadeTest, TheEntityShownFollowsTheGrid) {
    TFrmEntidade w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Configurações da Entidade");
    ASSERT_EQ(w.dataset().recordCount(), 2);
    QStringList paginas;
    for (int i = 0; i < w.paginas()->count(); ++i)
        paginas << w.paginas()->tabText(i);
    EXPECT_EQ(paginas, (QStringList{"Dados Entidade", "Dados Autoridade", "Dados Contador",
                                    "Dados Tesoureiro", "Autorizador de Despesa",
                                    "Secretário de Finanças"}));
    EXPECT_EQ(w.edit("NOME")->text(), "PREFEITURA MUNICIPAL DE TESTE");
    EXPECT_EQ(w.edit("CGC")->text(), "12.345.678/0001-95");
    EXPECT_EQ(w.edit("CPF_AUTORID")->text(), "111.444.777-35");
    EXPECT_EQ(qobject_cast<QComboBox *>(w.caixa("UF_CRC_CONT"))->currentText(), "MT");
    // Browse state.
    EXPECT_TRUE(w.btnAltera()->isEnabled());
    EXPECT_FALSE(w.btnConfirma()->isEnabled());
    EXPECT_EQ(w.btnFechar()->text(), "Fechar");
    EXPECT_FALSE(w.edit("CGC")->isEnabled());
    w.grade()->setCurrentIndex(w.grade()->model()->index(1, 0));
    EXPECT_EQ(w.edit("NOME")->text(), "CAMARA MUNICIPAL DE TESTE");
    EXPECT_EQ(w.edit("CPF_AUTORID")->text(), "..-");
    EXPECT_EQ(qobject_cast<QComboBox *>(w.caixa("UF_CRC_CONT"))->currentIndex(), -1);
    EXPECT_EQ(qobject_cast<QComboBox *>(w.caixa("UF_CRC_CONT"))->count(), 27);
}

TEST_F(TFrmEntidadeTest, ACpfIsEditedAndSaved) {
    TFrmEntidade w;
    ASSERT_TRUE(ativar(w));
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    EXPECT_FALSE(w.btnAltera()->isEnabled());
    EXPECT_TRUE(w.btnConfirma()->isEnabled());
    EXPECT_TRUE(w.btnFechar()->isEnabled());
    EXPECT_EQ(w.btnFechar()->text(), "Cancelar");
    EXPECT_FALSE(w.grade()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.edit("CGC"));
    w.paginas()->setCurrentIndex(2);
    digitar(w.edit("CPF_CONT"), "52998224725");
    EXPECT_EQ(w.edit("CPF_CONT")->text(), "529.982.247-25");
    // Enter moves on to the next box; a valid CPF leaves without a word.
    QTest::keyClick(w.edit("CPF_CONT"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.edit("RG_CONT"));
    digitar(w.edit("NOME_CONT"), "CONTADORA D'ÁVILA");
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_TRUE(msgs.shown.empty()) << textos().join('|').toStdString();
    EXPECT_EQ(lerBanco("SELECT CPF_CONT FROM TABEMPRESA WHERE EMPRESA = 1"), "529.982.247-25");
    EXPECT_EQ(lerBanco("SELECT NOME_CONT FROM TABEMPRESA WHERE EMPRESA = 1"), "CONTADORA D'ÁVILA");
    EXPECT_EQ(lerBanco("SELECT NOME_CONT FROM TABEMPRESA WHERE EMPRESA = 2"), "");
    EXPECT_FALSE(DM().emTransacao());
    EXPECT_TRUE(w.btnAltera()->isEnabled());
    EXPECT_FALSE(w.btnConfirma()->isEnabled());
    EXPECT_EQ(w.btnFechar()->text(), "Fechar");
}

TEST_F(TFrmEntidadeTest, AnInvalidCpfIsRefusedOnLeavingItsBox) {
    TFrmEntidade w;
    ASSERT_TRUE(ativar(w));
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    w.paginas()->setCurrentIndex(3);
    QLineEdit *cpf = w.edit("CPF_TESOU");
    digitar(cpf, "11111111111");
    QTest::keyClick(cpf, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(textos(), QStringList{"Campo CPF DO TESOUREIRO Inválido!"});
    EXPECT_EQ(msgs.shown[0].title, "Atenção");
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Warning);
    EXPECT_EQ(QApplication::focusWidget(), cpf);
    EXPECT_EQ(cpf->text(), "111.111.111-11"); // left as typed
    msgs.shown.clear();
    // Another page cannot be reached while the box holds it.
    w.paginas()->setCurrentIndex(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.paginas()->currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), cpf);
    EXPECT_EQ(msgs.shown.size(), 1u);
    // A wrong check digit is refused the same way, on every officer's box.
    digitar(cpf, "");
    msgs.shown.clear();
    w.paginas()->setCurrentIndex(5);
    EXPECT_TRUE(msgs.shown.empty());
    digitar(w.edit("CPF_FINAN"), "52998224724");
    w.edit("NOME_FINAN")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(textos(), QStringList{"Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!"});
    EXPECT_EQ(QApplication::focusWidget(), w.edit("CPF_FINAN"));
    // A blank box is accepted without a check.
    msgs.shown.clear();
    digitar(w.edit("CPF_FINAN"), "");
    w.edit("NOME_FINAN")->setFocus();
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(TFrmEntidadeTest, CpfRule) {
    struct Caso {
        const char *cpf;
        bool valido;
    };
    const Caso casos[] = {
        {"529.982.247-25", true},
        {"52998224725", true},
        {"529 982 247/25", true},
        {"529_982_247-25", true},
        {"111.111.111-11", false},
        {"11111111111", false},
        {"529.982.247-24", false},
        {"529.982.247-2", false},
        {"529.982.247-25A", false},
        {"529,982,247-25", false},
        {"", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TFrmEntidade::cpfValido(c.cpf), c.valido) << c.cpf;
}

TEST_F(TFrmEntidadeTest, ARefusedSaveKeepsTheEditAndCancelDropsIt) {
    TFrmEntidade w;
    ASSERT_TRUE(ativar(w));
    QTest::mouseClick(w.btnAltera(), Qt::LeftButton);
    digitar(w.edit("COD_TCE"), "9999999");
    // Someone else changed the row meanwhile: it is not found by the values it was read with.
    DM().executar("UPDATE TABEMPRESA SET BAIRRO = 'CENTRO' WHERE EMPRESA = 1");
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(textos(), QStringList{"Erro ao Gravar o Registro!"});
    EXPECT_EQ(msgs.shown[0].title, "Erro");
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(lerBanco("SELECT COD_TCE FROM TABEMPRESA WHERE EMPRESA = 1"), "1111111");
    EXPECT_FALSE(DM().emTransacao());
    EXPECT_TRUE(w.btnConfirma()->isEnabled());
    EXPECT_EQ(w.edit("COD_TCE")->text(), "9999999");
    QTest::mouseClick(w.btnFechar(), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.btnConfirma()->isEnabled());
    EXPECT_EQ(w.btnFechar()->text(), "Fechar");
    EXPECT_EQ(w.edit("COD_TCE")->text(), "1111111");
    EXPECT_EQ(w.dataset().changeCount(), 0);
    QTest::mouseClick(w.btnFechar(), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(TFrmEntidadeTest, TheMainWindowOpensTheWindowsByNameAndTheEntityClosesItsSubWindow) {
    QMdiArea frame;
    QWidget *w = criarJanelaTabela("TFrmEntidade", &frame);
    auto *entidade = qobject_cast<TFrmEntidade *>(w);
    ASSERT_NE(entidade, nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *sub = frame.addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    frame.show();
    sub->showMaximized();
    QPointer<QMdiSubWindow> vigia(sub);
    QTest::mouseClick(entidade->btnFechar(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigia.isNull());
    EXPECT_TRUE(frame.subWindowList().isEmpty());
    for (const QString nome : {"TFrmEntidade", "TFrmGeral", "TFrmDespesa", "TFrmReceita",
                               "TFrmResto", "TFrmTipoOrgao"}) {
        std::unique_ptr<QWidget> janela(criarJanelaTabela(nome, nullptr));
        ASSERT_NE(janela, nullptr) << nome.toStdString();
        EXPECT_EQ(janela->metaObject()->className(), "qorb::" + nome);
    }
}

} // namespace
