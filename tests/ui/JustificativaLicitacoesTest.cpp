// The generator window with the windows of the documents set: "Licitações" opens the tempestive
// bidding dates for Tempestivos only, and a Mensal run takes what was typed in the windows (a
// justification of a document not sent, an official) into its court files.
#include "UiFixture.h"

#include "Datapacket.h"
#include "Manuais.h"
#include "RegistroJanelas.h"
#include "TFrmAplic.h"
#include "TabelaJanelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace qorb;

namespace {

// Looks up a descendant of w of type T by its object name; when none matches, the expectation
// reports the name and the null pointer is still returned to the caller.
template <class T> T *filho(QWidget &w, const char *nome) {
    T *x = w.findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(x, nullptr) << nome;
    return x;
}

// Clicks 8 pixels from the left edge at half the height, where the box itself is drawn, instead of
// the widget's centre, which on a wide check box is empty label space.
void clicar(QCheckBox *c) {
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
}

// Empties the field as a person would (focus, select all, Backspace, cursor home), then types the
// text as key events, so the widget's own key handling runs. A failed ASSERT here returns only
// from this helper, not from the calling test.
void digitar(QLineEdit *e, const QString &texto) {
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isEnabled());
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    e->home(false);
    QTest::keyClicks(e, texto);
}

// Runs acao on the modal window of that name once it is shown; gives up after a while (closing
// whatever is modal) so that a window that never opens fails instead of hanging.
void quandoModal(const QString &nome, std::function<void(QWidget *)> acao, int tentativas = 12000) {
    // Each attempt is a fresh 10 ms single-shot timer, so the default 12000 attempts wait about
    // 120 s. The timer fires from inside the modal window's own event loop, which is why it must
    // be armed before the click that opens the window.
    QTimer::singleShot(10, [nome, acao, tentativas] {
        QWidget *w = QApplication::activeModalWidget();
        // Any other modal window that is active at this moment is not acted on; polling simply
        // goes on until one with this name appears.
        if (w && w->objectName() == nome) {
            acao(w);
            return;
        }
        if (tentativas > 0) {
            quandoModal(nome, acao, tentativas - 1);
            return;
        }
        // The failure is non-fatal; rejecting whatever modal dialog is still open lets the blocked
        // click return so the test can finish.
        ADD_FAILURE() << "no window " << nome.toStdString();
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->reject();
    });
}

// Fixture whose window runs only the two generators registered below, while the documents' windows
// are registered as the program does.
class JanelasDoGerador : public UiTest {
protected:
    RegistroGeradores registro;

    void SetUp() override {
        UiTest::SetUp();
        // As the program registers them.
        registrarTabelaJanelas();
        // With the limit on, a run lists only these two files, the ones the Mensal test reads
        // back.
        registro.limitarAosRegistrados(true);
        registro.registrar("RESPONSAVEL", RESPONSAVEL);
        registro.registrar("JUSTIFICATIVA_NAO_ENVIO_DOC", JUSTIFICATIVA_NAO_ENVIO_DOC);
        // Both official tables are emptied so that RESPONSAVEL.XML holds exactly the one official
        // the Mensal test creates. The activity rows go before the officials they name.
        DM().executar("DELETE FROM TCEMT_RESPATIV");
        DM().executar("DELETE FROM TCEMT_RESP");
    }
    void TearDown() override {
        // Every window registered in SetUp is removed again, so the next test starts from a window
        // registry without them.
        for (const JanelaTabela &j : tabelaJanelas())
            removerJanela(QString::fromLatin1(j.classe));
        UiTest::TearDown();
    }

    // The folder chooser is replaced, so BtnLocal returns the temporary output folder with no
    // native dialog. The wait for exposure makes sure the later clicks land on widgets that are on
    // screen.
    std::unique_ptr<TFrmAplic> abrir() {
        auto w = std::make_unique<TFrmAplic>(registro);
        w->seletorPasta = [this](const QString &) { return saida.path(); };
        w->resize(1100, 750);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
};

} // namespace

// Mensal is ticked by default, and Tempestivos can only be ticked once no other type is, hence the
// order of the two clicks.
TEST_F(JanelasDoGerador, LicitacoesOpensTheBiddingDatesForTempestivosOnly) {
    auto w = abrir();
    auto *lic = filho<QPushButton>(*w, "BtnLicitacoes");
    auto *mensal = filho<QCheckBox>(*w, "TipoMensal");
    auto *temp = filho<QCheckBox>(*w, "TipoTempestivos");
    ASSERT_TRUE(mensal->isChecked());
    EXPECT_FALSE(lic->isEnabled());
    clicar(mensal);
    clicar(temp);
    ASSERT_TRUE(temp->isChecked());
    ASSERT_TRUE(lic->isEnabled());
    QString aberta;
    // Armed before the click because the click blocks inside the window's modal loop until it is
    // rejected; aberta stays empty if a window of that name never shows.
    quandoModal("TFrmLicitTemp", [&aberta](QWidget *m) {
        aberta = m->objectName();
        static_cast<QDialog *>(m)->reject();
    });
    QTest::mouseClick(lic, Qt::LeftButton);
    EXPECT_EQ(aberta, "TFrmLicitTemp");
    // Unticking Tempestivos disables Licitações again.
    clicar(temp);
    EXPECT_FALSE(lic->isEnabled());
}

// The official and his March activity must exist before the window opens, so that the Mensal run
// of March writes him into RESPONSAVEL.XML.
TEST_F(JanelasDoGerador, AMensalRunCarriesTheTypedJustificationAndOfficial) {
    // An official typed in his register, with an activity period in March.
    {
        // The register window is built from the window registry with no parent; the unique_ptr
        // owns and destroys it.
        std::unique_ptr<QWidget> cad(criarJanelaManual("TFrmCadResp", nullptr, {}));
        ASSERT_NE(cad, nullptr);
        cad->show();
        // Activating the window and waiting for it gives it keyboard focus, so the typed keys
        // reach its fields.
        QApplication::setActiveWindow(cad.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(cad.get()));
        // Incluir puts the form into insert mode; until then digitar's enabled-check would fail.
        QTest::mouseClick(filho<QPushButton>(*cad, "BtnIncluir"), Qt::LeftButton);
        filho<QComboBox>(*cad, "CbCASADO")->setCurrentIndex(1); // NÃO
        const std::pair<const char *, const char *> campos[] = {
            {"EdtPESS_MATRICULA", "0042"},
            {"EdtNOME", "CARLA DIAS"},
            {"EdtRG", "789"},
            {"EdtNOMEMAE", "MARIA DIAS"},
            {"EdtENDERECO", "RUA A, 1"},
            {"EdtBAIRRO", "CENTRO"},
            {"EdtCEP", "78000000"},
            {"EdtFONE", "6533221100"},
            {"EdtCELULAR", "6599887766"},
            {"EdtEMAIL", "carla@exemplo.mt.gov.br"},
        };
        for (const auto &[nome, texto] : campos)
            digitar(filho<QLineEdit>(*cad, nome), QString::fromUtf8(texto));
        QTest::mouseClick(filho<QPushButton>(*cad, "BtnConfirma"), Qt::LeftButton);
        // The save is checked before closing, because everything after relies on the row having
        // been stored.
        ASSERT_EQ(ultimaMensagem(), "Registro Gravado com Sucesso!!!");
        cad->close();
    }
    // The matricula '0042' ties this activity to the official just typed, and DATA_REF falls in
    // March 2012, the month the run selects below.
    DM().executar("INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, "
                  "DATA_REF, ORG_CODIGO, ORDENADOR) "
                  "VALUES (0, '0042', '06', '1', '2012-03-12', '02', 'NÃO')");

    auto w = abrir();
    auto *mes = filho<QComboBox>(*w, "CbMes");
    // Index 2 is the third month, March, as the next line checks.
    mes->setCurrentIndex(2);
    ASSERT_EQ(mes->currentText(), "03 - MARÇO");
    QTest::mouseClick(filho<QToolButton>(*w, "BtnLocal"), Qt::LeftButton);
    auto *seq = filho<QLineEdit>(*w, "EdtNum");
    seq->clear();
    QTest::keyClicks(seq, "5");
    // "Deseja fazer a Justificativa dos Documentos não Enviados?" is answered Yes; the window
    // opens on the run's folder and type, and a justification is typed there.
    QString pastaDaJanela;
    // Armed before Iniciar. The handler records the folder label, checks the run's type, adds and
    // confirms one justification, then rejects the window so that the run can go on.
    quandoModal("TFrmJustificaDoc", [&pastaDaJanela](QWidget *j) {
        pastaDaJanela = filho<QLabel>(*j, "StatusBar1")->text();
        EXPECT_EQ(filho<QComboBox>(*j, "CbTipoEnvio")->currentText(), "Mensal");
        QTest::mouseClick(filho<QPushButton>(*j, "BtnIncluir"), Qt::LeftButton);
        digitar(filho<QLineEdit>(*j, "EdtNomeArqPDF"), "LAPUB_201203_00001.PDF");
        digitar(filho<QLineEdit>(*j, "EdtCPF"), "111.444.777-35");
        filho<QComboBox>(*j, "CbJustificativa")->setCurrentIndex(0);
        digitar(filho<QLineEdit>(*j, "EdtDescricao"), "PDF de 120 MB");
        QTest::mouseClick(filho<QPushButton>(*j, "BtnConfirma"), Qt::LeftButton);
        static_cast<QDialog *>(j)->reject();
    });
    QTest::mouseClick(filho<QPushButton>(*w, "BtnConfirma"), Qt::LeftButton);
    // With the run on a thread of its own the window's loop turns until it ends.
    QTRY_VERIFY_WITH_TIMEOUT(filho<QPushButton>(*w, "BtnConfirma")->isEnabled(), 60000);
    // The run has ended by now, so its result and the question shown along the way can be checked.
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::Sucesso) << ultimaMensagem().toStdString();
    EXPECT_TRUE(msgs.texts().contains("Deseja fazer a Justificativa dos Documentos não Enviados?"));
    // The folder label is the output folder with "MENSAL/" appended directly, so saida.path()
    // carries its trailing separator.
    EXPECT_EQ(pastaDaJanela, "  Caminho do XML: " + saida.path() + "MENSAL/");

    RecordDataset just;
    // The justification typed in the window comes out as one row of this file.
    loadDatapacket(just, saida.path() + "MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
    ASSERT_EQ(just.rowCount(), 1);
    EXPECT_EQ(just.value(0, u"JNEDOC_NomeArqPDF"), "LAPUB_201203_00001.PDF");
    // The first entry of CbJustificativa (index 0) is stored as code 1.
    EXPECT_EQ(just.intValue(0, u"JNEDOC_CodigoJustificativa"), 1);
    EXPECT_EQ(just.value(0, u"JNEDOC_DescJustificativa"), "PDF de 120 MB");
    // The CPF typed in EdtCPF is written to CG_Identificacao with its punctuation kept.
    EXPECT_EQ(just.value(0, u"CG_Identificacao"), "111.444.777-35");

    RecordDataset resp;
    loadDatapacket(resp, saida.path() + "MENSAL/RESPONSAVEL.XML");
    ASSERT_EQ(resp.rowCount(), 1);
    EXPECT_EQ(resp.value(0, u"RESP_IdentificResponsavel"), "0042");
    EXPECT_EQ(resp.value(0, u"RESP_RG"), "789");
    // The "NÃO" chosen in CbCASADO is written as "N".
    EXPECT_EQ(resp.value(0, u"RESP_Casado"), "N");
    // The eight CEP digits typed, 78000000, come out as "78000-000".
    EXPECT_EQ(resp.value(0, u"RESP_CEP"), "78000-000");
    EXPECT_EQ(resp.value(0, u"RESP_Email"), "carla@exemplo.mt.gov.br");
}
