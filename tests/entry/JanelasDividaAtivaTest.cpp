// The active-debt windows driven offscreen: the revenue code kept as the accounting's revenue
// table writes it, the court-process rule of the non-tax inscription, the law and reason rules
// of the write-offs, and the code lookups.
#include "EntryFixture.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"
#include "TabelaJanelas.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace qorb;

namespace {

// Fixture for the four active-debt windows; each test builds its window from the registered
// descriptor through janela and drives it with the EntryFixture helpers (ativar, clicar, digitar,
// ultima, lerBanco).
struct JanelasDividaAtivaTest : EntryFixture {
    void SetUp() override {
        // The base setup runs before the inserts, so the two rows are added on top of whatever it
        // leaves in place and every test in this file sees them.
        EntryFixture::SetUp();
        // A revenue of the court's own fines, written as the accounting usually writes codes.
        DM().executar("INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1921.06.51.00', "
                      "'MULTAS DO TCE', '1921065100')");
        // Its BALCO ends with the CODRENUMERO of the revenue inserted above, '1921065100', which
        // ties the accounting plan row to that revenue.
        DM().executar(
            "INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO) VALUES ('41921065100', 'MULTAS', 'A')");
    }

    // Looks up the descriptor registered under the class name and builds a TFrmManual from it;
    // EXPECT_TRUE reports the class name when no descriptor is registered under it.
    static std::unique_ptr<TFrmManual> janela(const char *classe) {
        auto d = descritorJanela(QString::fromLatin1(classe));
        EXPECT_TRUE(d) << classe;
        return std::make_unique<TFrmManual>(std::move(*d));
    }

    // Return in the field stands for leaving it; the tests rely on this to make the window check
    // the typed code and open the lookup when the code is not found.
    static void sair(QLineEdit *e) { QTest::keyClick(e, Qt::Key_Return); }

    // Runs acao on the lookup dialog once it is the active modal window (a wait window may
    // come first); gives up after a while so that a missing dialog fails instead of hanging.
    static void quandoModal(std::function<void(QWidget *)> acao, int tentativas = 12000) {
        // Polls every 10 ms instead of blocking, because the lookup runs its own modal loop
        // started by the key press in sair; the timer must therefore be armed before that call.
        // With the default 12000 tries the wait is about 12000 × 10 ms = 120 s at most.
        QTimer::singleShot(10, [acao, tentativas] {
            QWidget *w = QApplication::activeModalWidget();
            // Only a TFrmLocaliza counts; any other modal window is passed over and the check is
            // rescheduled.
            if (qobject_cast<TFrmLocaliza *>(w)) {
                // acao runs while the dialog's modal loop is active; the tests close the dialog
                // from it with accept, which ends that loop and lets sair return.
                acao(w);
                return;
            }
            // Each retry arms a new single-shot timer with one try fewer; acao is captured by
            // value, so it outlives the caller's frame.
            if (tentativas > 0)
                quandoModal(acao, tentativas - 1);
            else {
                ADD_FAILURE() << "no lookup dialog";
                // Whatever is modal is closed, so the test fails instead of hanging.
                if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    d->reject();
            }
        });
    }
};

} // namespace

// Checks that each class is among the built manual windows and that its heading, the object name
// of its alter button and its CODRE field match.
TEST_F(JanelasDividaAtivaTest, TheFourWindowsAreRegisteredWithTheirHeadings) {
    const struct {
        const char *classe, *cabecalho;
    } casos[] = {
        {"TFrmInscDivTrib", "Lançamento de Inscrição de Dívida Ativa Tributária"},
        {"TFrmInscDivNTrib", "Lançamento de Inscrição de Dívida Ativa não Tributária"},
        {"TFrmBxDivTrib", "Lançamento de Baixa de Dívida Ativa Tributária"},
        {"TFrmBxDivNTrib", "Lançamento de Baixa de Dívida Ativa não Tributária"},
    };
    for (const auto &c : casos) {
        EXPECT_TRUE(janelasManuaisConstruidas().contains(QString::fromLatin1(c.classe)));
        auto w = janela(c.classe);
        EXPECT_EQ(w->lblCabecalho()->text(), QString::fromUtf8(c.cabecalho));
        EXPECT_EQ(w->btnAltera()->objectName(), "BTNALTERA");
        // The revenue code has no fixed layout: it is the revenue table's own.
        ASSERT_NE(w->edit("CODRE"), nullptr);
        // An empty input mask lets any layout through, so both '1921.06.51.00' and '1.1.1.2.02.00'
        // used below are kept exactly as typed.
        EXPECT_TRUE(w->edit("CODRE")->inputMask().isEmpty());
        EXPECT_NE(w->botaoPesquisa("CODRE"), nullptr);
    }
}

TEST_F(JanelasDividaAtivaTest, ATaxInscriptionPicksItsRevenueInTheLookup) {
    auto w = janela("TFrmInscDivTrib");
    ASSERT_TRUE(ativar(*w));
    // Column 0 of the grid is titled "Código" and column 4 "Receita".
    EXPECT_EQ(w->modelo()->headerData(0, Qt::Horizontal).toString(), "Código");
    EXPECT_EQ(w->modelo()->headerData(4, Qt::Horizontal).toString(), "Receita");
    // After Incluir the TIPO group starts on "1" and stays enabled, so this tax inscription may
    // change its type.
    clicar(w->btnIncluir());
    EXPECT_EQ(w->texto("TIPO"), "1");
    EXPECT_TRUE(w->grupo("TIPO")->isEnabled());
    digitar(w->edit("EMPRESA"), "1");
    digitar(w->edit("DATAINSCRICAO"), "10032012");
    digitar(w->edit("ANOREF"), "2011");
    // A revenue the table does not have: the lookup opens and its choice goes into the field.
    digitar(w->edit("CODRE"), "9.9.9");
    QString escolhido;
    // Armed before sair: the callback picks the first row of the lookup, keeps its trimmed CODRE
    // and accepts the dialog.
    quandoModal([&escolhido](QWidget *m) {
        auto *d = qobject_cast<TFrmLocReceita *>(m);
        ASSERT_NE(d, nullptr);
        ASSERT_GE(d->dataset().recordCount(), 1);
        d->grade()->setCurrentIndex(d->modelo()->index(0, 0));
        escolhido = d->dataset().value(0, "CODRE").toString().trimmed();
        d->accept();
    });
    sair(w->edit("CODRE"));
    // An ASSERT inside the lambda only leaves the lambda, so this check is what stops the test
    // when the callback never ran or failed.
    ASSERT_FALSE(escolhido.isEmpty());
    EXPECT_EQ(w->edit("CODRE")->text(), escolhido);
    // The window is activated again after the modal lookup closed, before its buttons are clicked.
    ASSERT_TRUE(ativar(*w));
    // With VALOR still empty the row is refused and the focus is put on VALOR.
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Valor Obrigatório!!!");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("VALOR"));
    // The value is typed with a comma as the decimal separator.
    digitar(w->edit("VALOR"), "1500,25");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT CODRE FROM TCEMT_INSCDIVTRIB"), escolhido);
    // TIPO '1', ANOREF '2011' and EMPRESA '1' concatenated give "120111".
    EXPECT_EQ(lerBanco("SELECT TIPO || ANOREF || EMPRESA FROM TCEMT_INSCDIVTRIB"), "120111");
    EXPECT_EQ(w->dataset().recordCount(), 1);
    // After saving, the dataset holds the single row and its CODIGO was filled with a positive
    // number.
    EXPECT_GT(w->dataset().value(0, "CODIGO").toInt(), 0);
}

TEST_F(JanelasDividaAtivaTest, ACourtFineNeedsItsProcessAndTheCodeIsKeptAsWritten) {
    auto w = janela("TFrmInscDivNTrib");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    digitar(w->edit("EMPRESA"), "1");
    digitar(w->edit("DATAINSCRICAO"), "15032012");
    digitar(w->edit("ANOREF"), "2011");
    // Typed as RECTAB holds it, dots included; the revenue is found, so leaving the field opens no
    // lookup.
    digitar(w->edit("CODRE"), "1921.06.51.00");
    sair(w->edit("CODRE"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // found: no lookup
    digitar(w->edit("VALOR"), "80");
    clicar(w->btnConfirma());
    // With both the process and the debtor missing, the process rule is reported first.
    EXPECT_EQ(ultima(), "Número do TCE Obrigatório para esta receita!!!");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("PROCESSOTCE"));
    digitar(w->edit("PROCESSOTCE"), "123456/2011");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Devedor Obrigatório!!!");
    // Debtor 2 is found, so leaving the field opens no lookup.
    digitar(w->edit("CODIF"), "2");
    sair(w->edit("CODIF"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT CODRE || '|' || PROCESSOTCE || '|' || CODIF FROM "
                       "TCEMT_INSCDIVNTRIB WHERE CODRE = '1921.06.51.00'"),
              "1921.06.51.00|123456/2011|2");

    // Another revenue, in the other layout the revenue table may use, needs no process.
    clicar(w->btnIncluir());
    digitar(w->edit("EMPRESA"), "1");
    digitar(w->edit("DATAINSCRICAO"), "16032012");
    digitar(w->edit("ANOREF"), "2011");
    // Not inserted by SetUp, yet leaving the field opens no lookup either, so the revenue table
    // already has it.
    digitar(w->edit("CODRE"), "1.1.1.2.02.00");
    sair(w->edit("CODRE"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    digitar(w->edit("VALOR"), "10");
    // CODIF is filled before the first Confirmar, so no rule is left to break and the row saves at
    // once.
    digitar(w->edit("CODIF"), "1");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TCEMT_INSCDIVNTRIB WHERE CODRE = '1.1.1.2.02.00'"),
              "1");
}

// Checks, by write-off modality, which of law, law year and reason are demanded or forbidden, with
// the first broken rule's message each time.
TEST_F(JanelasDividaAtivaTest, AWriteOffNamesItsLawAndReasonByModality) {
    // Installs the court's modality table so the modality codes typed below are found.
    instalarTabelaTce("MODALIDADE_BAIXA_DIVIDA_ATIVA");
    auto w = janela("TFrmBxDivTrib");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    EXPECT_EQ(w->texto("TIPO"), "1");
    digitar(w->edit("EMPRESA"), "1");
    digitar(w->edit("DTINSC"), "10032011");
    digitar(w->edit("ANOREF"), "2010");
    digitar(w->edit("CODRE"), "1.1.1.2.02.00");
    sair(w->edit("CODRE"));
    digitar(w->edit("MODALIDADE"), "04");
    sair(w->edit("MODALIDADE"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // a court code
    // Decimal values use the comma: "3,5".
    digitar(w->edit("VLRPRINCIPAL"), "200");
    digitar(w->edit("VLRENCARGOS"), "3,5");
    digitar(w->edit("DTBAIXA"), "21032012");

    // Modality, law, year, reason → the message of the first rule broken; empty: saved.
    const struct {
        // An empty mensagem means the case is expected to save; for example "04" with a law is
        // refused, while "01" asks for law, year and reason in that order.
        const char *modalidade, *lei, *anoLei, *motivo, *mensagem;
    } casos[] = {
        {"04", "10", "", "",
         "Campo Lei não deve ser preenchido quando as Modalidade da Baixa "
         "for diferente de 1, 2 e 3!!!"},
        {"04", "", "2011", "",
         "Campo Ano Lei não deve ser preenchido quando as Modalidade da "
         "Baixa for diferente de 1, 2 e 3!!!"},
        {"04", "", "", "PAGO",
         "Campo Motivo não deve ser preenchido quando a Modalidade da "
         "Baixar for diferente de 1, 2, 3 e 7!!!"},
        {"01", "", "", "", "Campo Lei Obrigatório!!!"},
        {"01", "10", "", "", "Campo Ano Lei Obrigatório!!!"},
        {"01", "10", "2011", "", "Campo Motivo Obrigatório!!!"},
        {"07", "", "", "", "Campo Motivo Obrigatório!!!"},
        {"07", "", "", "PRESCRICAO", ""},
    };
    // Each case overwrites all four fields of the same unsaved row, so nothing from the previous
    // case carries over; only the last case saves.
    for (const auto &c : casos) {
        // Labels failures with the four inputs, e.g. "04/10//" for the first case.
        SCOPED_TRACE(std::string(c.modalidade) + "/" + c.lei + "/" + c.anoLei + "/" + c.motivo);
        digitar(w->edit("MODALIDADE"), c.modalidade);
        digitar(w->edit("LEI_NUMERO"), c.lei);
        digitar(w->edit("ANOLEI"), c.anoLei);
        digitar(w->edit("MOTIVO"), c.motivo);
        clicar(w->btnConfirma());
        // *c.mensagem is false only for the empty string, which selects the saved message.
        EXPECT_EQ(ultima(),
                  *c.mensagem ? QString::fromUtf8(c.mensagem) : "Registro Gravado com Sucesso!!!");
    }
    // Only the last case saved, so the table holds one row with modality 07 and reason PRESCRICAO;
    // TIPO kept its initial "1".
    EXPECT_EQ(lerBanco("SELECT CODRE || '|' || MODALIDADE || '|' || MOTIVO || '|' || TIPO FROM "
                       "TCEMT_BXDIVTRIB"),
              "1.1.1.2.02.00|07|PRESCRICAO|1");
}

TEST_F(JanelasDividaAtivaTest, ANonTaxWriteOffNamesItsInscription) {
    instalarTabelaTce("MODALIDADE_BAIXA_DIVIDA_ATIVA");
    auto w = janela("TFrmBxDivNTrib");
    ASSERT_TRUE(ativar(*w));
    // Unlike the tax write-off, this window has no TIPO group at all.
    EXPECT_EQ(w->grupo("TIPO"), nullptr);
    clicar(w->btnIncluir());
    digitar(w->edit("EMPRESA"), "1");
    digitar(w->edit("DTINSC"), "01022012");
    digitar(w->edit("ANOREF"), "2011");
    digitar(w->edit("CODRE"), "1.1.1.2.02.00");
    // These fields are only typed, never left, so no lookup is triggered before Confirmar.
    digitar(w->edit("MODALIDADE"), "04");
    digitar(w->edit("VLRPRINCIPAL"), "350,75");
    digitar(w->edit("VLRENCARGOS"), "0");
    digitar(w->edit("DTBAIXA"), "20032012");
    clicar(w->btnConfirma());
    // Every other field is filled, so only the inscription code is reported.
    EXPECT_EQ(ultima(), "Código da Inscrição da Dívida Obrigatório!!!");
    // An inscription that does not exist: the lookup of the non-tax inscriptions opens.
    digitar(w->edit("CODINSC"), "99");
    // The callback takes the first row of the non-tax inscription lookup and accepts it.
    quandoModal([](QWidget *m) {
        auto *d = qobject_cast<TFrmLocDivAtNTrib *>(m);
        ASSERT_NE(d, nullptr);
        ASSERT_GE(d->dataset().recordCount(), 1);
        d->grade()->setCurrentIndex(d->modelo()->index(0, 0));
        d->accept();
    });
    sair(w->edit("CODINSC"));
    // The first row of that lookup holds inscription 7, which goes into the field.
    EXPECT_EQ(w->edit("CODINSC")->text(), "7");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    // The saved write-off carries the chosen inscription and the revenue code as typed.
    EXPECT_EQ(lerBanco("SELECT CODINSC || '|' || CODRE FROM TCEMT_BXDIVNTRIB"), "7|1.1.1.2.02.00");
}
