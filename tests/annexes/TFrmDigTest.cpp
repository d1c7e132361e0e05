// The annex value-entry windows driven offscreen as a person would: per window a row typed and
// saved, each check refusing its missing field in order, the month stored with two digits and
// the year from CADCLI; the balances of annexes VII and VIII, their automatic filling, the CPF
// of annex XXX, the entity's name, the messages of an empty table; the demo's typed values.
#include "AnnexesFixture.h"
#include "DemoInstall.h"
#include "JanelasDigitacao.h"
#include "PreenchimentoAnexos.h"
#include "TFrmManual.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace qorb;

namespace {

struct Digitado {
    const char *coluna;
    const char *texto;    // as typed
    const char *esperado; // as read back from the database (empty: as typed)
};

struct CasoJanela {
    const char *classe;
    const char *tabela;
    const char *cabecalho;
    std::vector<Digitado> campos;                              // in the window's order
    std::vector<std::pair<const char *, const char *>> checks; // column, message, in order
};

const std::vector<CasoJanela> &casos() {
    static const std::vector<CasoJanela> c{
        {"TFrmDigVII",
         "TCEMT_ANX_VII",
         "Digitação do Anexo VII - RPPS",
         {{"MES", "3", "03"}, {"ENTIDADE", "1", ""}, {"ED_VALOR1", "100", ""}},
         {{"MES", "Campo Mês Obrigatório!"}, {"ENTIDADE", "Campo Entidade Obrigatório!"}}},
        {"TFrmDigVIII",
         "TCEMT_ANX_VIII",
         "Digitação do Anexo VIII - RGPS INSS",
         {{"MES", "12", ""}, {"ENTIDADE", "1", ""}, {"ED_VALOR6", "7,5", ""}},
         {{"MES", "Campo Mês Obrigatório!"}, {"ENTIDADE", "Campo Entidade Obrigatório!"}}},
        {"TFrmDigXXIII",
         "TCEMT_ANX_XXIII",
         "Digitação do Anexo XXIII",
         {{"MES", "3", "03"},
          {"ENTIDADE", "1", ""},
          {"PROCESSO", "0001/2012", ""},
          {"EXCECUTADO", "JOSE DA SILVA", ""},
          {"VALOR", "1234,5", ""},
          {"SITUACAO", "JUDICIAL", ""}},
         {{"MES", "Campo Mês Obrigatório!"},
          {"ENTIDADE", "Campo Entidade Obrigatório!"},
          {"PROCESSO", "Campo Processo Obrigatório!"},
          {"EXCECUTADO", "Campo Nome do Executado Obrigatório!"},
          {"VALOR", "Campo Valor Obrigatório!"},
          {"SITUACAO", "Campo Situação Obrigatório!"}}},
        {"TFrmDigXXIV",
         "TCEMT_ANX_XXIV",
         "Digitação do Anexo XXIV",
         {{"ENTIDADE", "1", ""},
          {"LEI", "1112", ""},
          {"DATA", "12032012", "12/03/2012"},
          {"VIGENCIA", "31122016", "31/12/2016"},
          {"SEGMENTO", "INDUSTRIA", ""},
          {"VALOR", "42000", ""},
          {"TIPOBENEFICIO", "ISENCAO", ""},
          {"FINALIDADE", "ATRAIR INDUSTRIAS", ""}},
         {{"ENTIDADE", "Campo Entidade Obrigatório!"},
          {"LEI", "Campo Lei Obrigatório!"},
          {"DATA", "Campo Data da Lei Obrigatório!"},
          {"VIGENCIA", "Campo Vigência Obrigatório!"},
          {"SEGMENTO", "Campo Segmento Obrigatório!"},
          {"VALOR", "Campo Valor Obrigatório!"},
          {"TIPOBENEFICIO", "Campo Tipo Benefício Obrigatório!"},
          {"FINALIDADE", "Campo Finalidade Obrigatório!"}}},
        {"TFrmDigXXV",
         "TCEMT_ANX_XXV",
         "Digitação do Anexo XXV",
         {{"ENTIDADE", "1", ""},
          {"EMPRESA", "CEREAIS NORTE LTDA", ""},
          {"LEI", "1112", ""},
          {"DATA", "12032012", "12/03/2012"},
          {"VIGENCIA", "31122016", "31/12/2016"}},
         {{"ENTIDADE", "Campo Entidade Obrigatório!"},
          {"LEI", "Campo Lei Obrigatório!"},
          {"DATA", "Campo Data da Lei Obrigatório!"},
          {"VIGENCIA", "Campo Vigência Obrigatório!"},
          {"EMPRESA", "Campo Entidade Obrigatório!"}}},
        {"TFrmDigXXIX",
         "TCEMT_ANX_XXIX",
         "Digitação do Anexo XXIX",
         {{"ENTIDADE", "1", ""},
          {"DATA", "19032012", "19/03/2012"},
          {"PROCESSO", "TCE 003/2012", ""},
          {"RESPONSAVEL", "MARCOS FERREIRA", ""},
          {"MOTIVO", "OMISSAO", ""}},
         {{"ENTIDADE", "Campo Entidade Obrigatório!"},
          {"DATA", "Campo Data Obrigatório!"},
          {"PROCESSO", "Campo Processo Obrigatório!"},
          {"RESPONSAVEL", "Campo Responsável Obrigatório!"},
          {"MOTIVO", "Campo Motivo Obrigatório!"}}},
        {"TFrmDigXXX",
         "TCEMT_ANX_XXX",
         "Digitação do Anexo XXX",
         {{"MES", "3", "03"},
          {"ENTIDADE", "1", ""},
          {"PERIODO", "2011", ""},
          {"PROCESSO", "TCE 007/2011", ""},
          {"MOTIVO", "DANO", ""},
          {"RESPONSAVEL", "PAULO SIQUEIRA", ""},
          {"CPF", "11144477735", "111.444.777-35"},
          {"ENDRESP", "RUA A, 1", ""},
          {"VALOR", "5870,45", ""},
          {"PROCESSO_TCE", "12.345-6/2012", ""},
          {"CONCLUSAO", "DEBITO IMPUTADO", ""}},
         {{"MES", "Campo Mês Obrigatório!"},
          {"ENTIDADE", "Campo Entidade Obrigatório!"},
          {"PROCESSO", "Campo Processo Obrigatório!"},
          {"PERIODO", "Campo Período das Contas Obrigatório!"},
          {"RESPONSAVEL", "Campo Responsável Obrigatório!"},
          {"CPF", "Campo CPF do Responsável Obrigatório!"}}},
        {"TFrmDigXXXII",
         "TCEMT_ANX_XXXII",
         "Digitação do Anexo XXXII",
         {{"MES", "3", "03"},
          {"ENTIDADE", "1", ""},
          {"VL_PROV", "184360,75", ""},
          {"VL_DAPL", "1150", ""}},
         {{"MES", "Campo Mês Obrigatório!"}, {"ENTIDADE", "Campo Entidade Obrigatório!"}}},
        {"TFrmDigXXXIII",
         "TCEMT_ANX_XXXIII",
         "Digitação do Anexo XXXIII",
         {{"MES", "03", ""}, {"ENTIDADE", "1", ""}, {"VL_CAMA", "86400", ""}},
         {{"MES", "Campo Mês Obrigatório!"}, {"ENTIDADE", "Campo Entidade Obrigatório!"}}},
        {"TFrmDigXXXIV",
         "TCEMT_ANX_XXXIV",
         "Digitação do Anexo XXXIV",
         {{"MES", "3", "03"},
          {"ENTIDADE", "1", ""},
          {"AL_PATRONAL", "13,5", ""},
          {"FU_PATRONAL", "LEI 985/2009", ""}},
         {{"MES", "Campo Mês Obrigatório!"}, {"ENTIDADE", "Campo Entidade Obrigatório!"}}},
        {"TFrmDigXLI",
         "TCEMT_ANX_XLI",
         "Digitação do Anexo XLI",
         {{"MES", "3", "03"},
          {"ENTIDADE", "1", ""},
          {"DESCRICAO", "PESSOAL DA UNIDADE GESTORA", ""},
          {"VALOR", "7420,5", ""}},
         {{"MES", "Campo Mês Obrigatório!"},
          {"ENTIDADE", "Campo Entidade Obrigatório!"},
          {"DESCRICAO", "Campo Identificação da Despesa Obrigatório!"},
          {"VALOR", "Campo Valor Obrigatório!"}}},
        {"TFrmDigXLII",
         "TCEMT_ANX_XLII",
         "Digitação do Anexo XLII",
         {{"MES", "3", "03"},
          {"ENTIDADE", "1", ""},
          {"N_ITEM", "12", ""},
          {"DOCUMENTO", "EXTRATO BANCARIO", ""},
          {"MOTIVO", "O banco nao entregou", ""}},
         {{"MES", "Campo Mês Obrigatório!"},
          {"ENTIDADE", "Campo Entidade Obrigatório!"},
          {"N_ITEM", "Campo Item Obrigatório!"},
          {"DOCUMENTO", "Campo Documento Obrigatório!"},
          {"MOTIVO", "Campo Motivo Obrigatório!"}}},
    };
    return c;
}

struct TFrmDigTest : AnnexesFixture {
    static std::unique_ptr<TFrmManual> janela(const QString &classe) {
        std::unique_ptr<TFrmManual> w(
            static_cast<TFrmManual *>(criarJanelaDigitacao(classe, nullptr)));
        EXPECT_TRUE(w) << classe.toStdString();
        if (w) {
            w->show();
            w->activateWindow();
            QApplication::setActiveWindow(w.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        }
        return w;
    }

    // Types into a box as a person would: focus, clear, type.
    static void digitar(TFrmManual &w, const QString &coluna, const QString &texto) {
        QWidget *c = w.controle(coluna);
        ASSERT_NE(c, nullptr) << coluna.toStdString();
        ASSERT_TRUE(c->isEnabled()) << coluna.toStdString();
        c->setFocus(Qt::OtherFocusReason);
        if (auto *e = qobject_cast<QLineEdit *>(c)) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
            e->home(false);
            QTest::keyClicks(e, texto);
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(c)) {
            m->selectAll();
            QTest::keyClick(m, Qt::Key_Backspace);
            QTest::keyClicks(m, texto);
        }
    }

    static void clicar(QPushButton *b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }

    QString ultima() const { return msgs.shown.empty() ? QString() : msgs.shown.back().text; }

    static int contar(const QString &tabela, const QString &where = QStringLiteral("1 = 1")) {
        return lerBanco("SELECT COUNT(*) FROM " + tabela + " WHERE " + where).toInt();
    }
};

} // namespace

TEST_F(TFrmDigTest, EveryWindowOfTheCatalogueWithItsTable) {
    QStringList classes;
    for (const CasoJanela &c : casos())
        classes << c.classe;
    EXPECT_EQ(janelasDigitacao(), classes);
    EXPECT_EQ(criarJanelaDigitacao("TFrmDigX"), nullptr);
    for (const CasoJanela &c : casos()) {
        SCOPED_TRACE(c.classe);
        const DescritorTabela *t = tabelaAnexo(c.tabela);
        ASSERT_NE(t, nullptr);
        // Every column the window reads and writes is in the table.
        QStringList colunas;
        for (const ColunaTabela &col : t->colunas)
            colunas << col.nome;
        EXPECT_NO_THROW(
            DM().abrir("SELECT " + colunas.join(',') + " FROM " + t->tabela + " WHERE 1 = 0"));
        auto w = janela(c.classe);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->objectName(), c.classe);
        EXPECT_EQ(w->lblCabecalho()->text(), QString::fromUtf8(c.cabecalho));
        EXPECT_EQ(w->btnAltera()->objectName(), "BTNALTERA");
        EXPECT_EQ(w->grade()->selectionBehavior(), QAbstractItemView::SelectItems);
        auto *nome = w->findChild<QLabel *>("LblNomeEntidade");
        ASSERT_NE(nome, nullptr);
        EXPECT_EQ(nome->text(), "???");
        EXPECT_EQ(w->botao("BtnPreencher") != nullptr, QString(c.classe).contains("VII"));
        if (auto *preencher = w->botao("BtnPreencher")) {
            EXPECT_EQ(preencher->text(), "Preencher Valores Automaticamente");
            EXPECT_FALSE(preencher->isEnabled());
        }
    }
}

TEST_F(TFrmDigTest, ARowTypedAndSavedIsInTheTable) {
    for (const CasoJanela &c : casos()) {
        SCOPED_TRACE(c.classe);
        msgs.shown.clear();
        auto w = janela(c.classe);
        ASSERT_TRUE(w);
        clicar(w->btnIncluir());
        ASSERT_TRUE(w->emEdicao());
        EXPECT_EQ(QApplication::focusWidget(), w->controle(c.campos.front().coluna));
        if (auto *preencher = w->botao("BtnPreencher"))
            EXPECT_TRUE(preencher->isEnabled());
        for (const Digitado &d : c.campos)
            digitar(*w, d.coluna, QString::fromUtf8(d.texto));
        clicar(w->btnConfirma());
        // Saved silently, back to browsing.
        EXPECT_TRUE(msgs.shown.empty()) << ultima().toStdString();
        EXPECT_FALSE(w->emEdicao());
        EXPECT_EQ(w->btnFechar()->text(), "Fecha&r");
        ASSERT_EQ(contar(c.tabela), 1);
        for (const Digitado &d : c.campos) {
            const QString esperado = QString::fromUtf8(*d.esperado ? d.esperado : d.texto);
            EXPECT_EQ(lerBanco(QStringLiteral("SELECT %1 FROM %2").arg(d.coluna, c.tabela)),
                      esperado)
                << d.coluna;
        }
        // The year is never typed: the exercise year of CADCLI.
        if (tabelaAnexo(c.tabela)->coluna("ANO"))
            EXPECT_EQ(lerBanco(QStringLiteral("SELECT ANO FROM ") + c.tabela), "2012");
        EXPECT_EQ(w->findChild<QLabel *>("LblNomeEntidade")->text(),
                  "PREFEITURA MUNICIPAL DE TESTE");
    }
}

TEST_F(TFrmDigTest, EachCheckRefusesItsMissingFieldInOrder) {
    for (const CasoJanela &c : casos()) {
        auto w = janela(c.classe);
        ASSERT_TRUE(w);
        for (const auto &[coluna, mensagem] : c.checks) {
            SCOPED_TRACE(std::string(c.classe) + " " + coluna);
            msgs.shown.clear();
            clicar(w->btnIncluir());
            for (const Digitado &d : c.campos)
                if (QString::fromLatin1(d.coluna) != QLatin1String(coluna))
                    digitar(*w, d.coluna, QString::fromUtf8(d.texto));
            clicar(w->btnConfirma());
            ASSERT_FALSE(msgs.shown.empty());
            EXPECT_EQ(ultima(), QString::fromUtf8(mensagem));
            EXPECT_EQ(msgs.shown.back().kind, MsgKind::Warning);
            EXPECT_EQ(msgs.shown.back().title, "Atenção");
            EXPECT_EQ(QApplication::focusWidget(), w->controle(coluna));
            EXPECT_TRUE(w->emEdicao());
            clicar(w->btnFechar());
            EXPECT_FALSE(w->emEdicao());
            EXPECT_EQ(contar(c.tabela), 0);
        }
    }
}

TEST_F(TFrmDigTest, MonthOutsideTheYearIsRefused) {
    for (const char *classe : {"TFrmDigXXXII", "TFrmDigXLI"}) {
        SCOPED_TRACE(classe);
        auto w = janela(classe);
        ASSERT_TRUE(w);
        for (const char *mes : {"13", "00", "ab"}) {
            msgs.shown.clear();
            clicar(w->btnIncluir());
            digitar(*w, "MES", mes);
            digitar(*w, "ENTIDADE", "1");
            clicar(w->btnConfirma());
            // Annex XLI's month takes letters, the others' only digits.
            if (QByteArray(mes) == "ab" && QByteArray(classe) != "TFrmDigXLI")
                EXPECT_EQ(ultima(), "Campo Mês Obrigatório!");
            else
                EXPECT_EQ(ultima(), "Mês Inválido!") << mes;
            clicar(w->btnFechar());
        }
        EXPECT_EQ(contar(w->tabela().tabela), 0);
    }
}

TEST_F(TFrmDigTest, BalancesOfTheSocialSecurityAnnexesAreWorkedOut) {
    auto w = janela("TFrmDigVII");
    ASSERT_TRUE(w);
    auto *abas = w->findChild<QTabWidget *>("PageControl1");
    ASSERT_NE(abas, nullptr);
    ASSERT_EQ(abas->count(), 4);
    EXPECT_EQ(abas->tabText(0), "Educação");
    EXPECT_EQ(abas->tabText(1), "Saúde");
    EXPECT_EQ(abas->tabText(2), "Fundef 60%");
    EXPECT_EQ(abas->tabText(3), "Demais Segurados");
    clicar(w->btnIncluir());
    digitar(*w, "MES", "3");
    digitar(*w, "ENTIDADE", "1");
    digitar(*w, "ED_VALOR1", "100");
    digitar(*w, "ED_VALOR2", "10480,55");
    digitar(*w, "ED_VALOR3", "9800");
    digitar(*w, "ED_VALOR5", "0");
    EXPECT_EQ(w->edit("ED_VALOR4")->text(), "780,55");
    digitar(*w, "ED_VALOR6", "7485,1");
    digitar(*w, "ED_VALOR7", "7000");
    abas->setCurrentIndex(3);
    digitar(*w, "DE_VALOR1", "420");
    digitar(*w, "DE_VALOR2", "6340,2");
    digitar(*w, "DE_VALOR3", "6000");
    clicar(w->btnConfirma());
    EXPECT_TRUE(msgs.shown.empty()) << ultima().toStdString();
    EXPECT_EQ(lerBanco("SELECT ED_VALOR4 FROM TCEMT_ANX_VII"), "780,55");
    EXPECT_EQ(lerBanco("SELECT ED_VALOR8 FROM TCEMT_ANX_VII"), "485,1");
    EXPECT_EQ(lerBanco("SELECT DE_VALOR4 FROM TCEMT_ANX_VII"), "760,2");
    // The grid shows amounts in the pattern "#,0.00;-#,0.00".
    const int col = w->modelo()->colunaDoCampo("ED_VALOR2");
    ASSERT_GE(col, 0);
    EXPECT_EQ(w->modelo()->index(0, col).data().toString(), "10.480,55");
}

TEST_F(TFrmDigTest, AutomaticFillingFromTheWindow) {
    auto w = janela("TFrmDigVIII");
    ASSERT_TRUE(w);
    // Without month: the message and a new insertion.
    clicar(w->btnIncluir());
    digitar(*w, "ENTIDADE", "1");
    clicar(w->botao("BtnPreencher"));
    EXPECT_EQ(ultima(), "É Necessário informar Empresa e Periodo antes de Prosseguir!");
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Custom);
    EXPECT_TRUE(w->emEdicao());
    EXPECT_EQ(w->modo(), "I");
    EXPECT_EQ(w->dataset().recordCount(), 1);
    EXPECT_EQ(contar("TCEMT_ANX_VIII"), 0);

    // With both: the month filled, the filled row put in edit.
    digitar(*w, "MES", "3");
    digitar(*w, "ENTIDADE", "1");
    clicar(w->botao("BtnPreencher"));
    EXPECT_EQ(ultima(), "Preenchimento Automático da Entidade/Periodo: 1/3 Efetuado com Sucesso!");
    EXPECT_EQ(contar("TCEMT_ANX_VIII", "ENTIDADE = 1 AND MES = '03' AND ANO = '2012'"), 1);
    EXPECT_TRUE(w->emEdicao());
    EXPECT_EQ(w->modo(), "A");
    EXPECT_EQ(w->texto("MES"), "03");
    EXPECT_EQ(w->texto("ENTIDADE"), "1");
    EXPECT_EQ(w->valor("ED_VALOR2").toDouble(), 0.0);
    EXPECT_FALSE(w->valor("ED_VALOR2").isNull());
    // A value typed over the filling is saved.
    digitar(*w, "SA_VALOR2", "50");
    clicar(w->btnConfirma());
    EXPECT_FALSE(w->emEdicao());
    EXPECT_EQ(lerBanco("SELECT SA_VALOR2 FROM TCEMT_ANX_VIII"), "50");
    EXPECT_EQ(contar("TCEMT_ANX_VIII"), 1);
}

// A balance the user typed is the user's: leaving value 1, 2 or 3 works the balance out only
// while it is empty or still the window's own figure.
TEST_F(TFrmDigTest, ATypedBalanceSurvivesLeavingTheOtherValues) {
    const QString colunas =
        "CODIGO, ENTIDADE, MES, ANO, ED_VALOR1, ED_VALOR2, ED_VALOR3, ED_VALOR4";
    const struct {
        const char *caso;
        const char *guardado;      // a stored row (empty: "Incluir")
        const char *saldoDigitado; // typed into value 4 before value 1 is changed (empty: none)
        const char *esperado;      // value 4 after value 1 became 200
    } casos[] = {
        {"new row, balance typed", "", "999", "999"},
        {"new row, balance worked out", "", "", "230"},
        {"stored row, typed balance", "0, 10, 5, 77", "", "77"},
        {"stored row, worked-out balance", "0, 10, 5, 5", "", "205"},
        {"stored row, balance emptied", "0, 10, 5, 5", " ", "205"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DM().executar("DELETE FROM TCEMT_ANX_VII");
        if (*c.guardado)
            DM().executar("INSERT INTO TCEMT_ANX_VII (" + colunas +
                          ") VALUES (0, 1, '03', '2012', " + c.guardado + ")");
        auto w = janela("TFrmDigVII");
        ASSERT_TRUE(w);
        msgs.shown.clear();
        if (*c.guardado) {
            clicar(w->btnAltera());
        } else {
            clicar(w->btnIncluir());
            digitar(*w, "MES", "3");
            digitar(*w, "ENTIDADE", "1");
            digitar(*w, "ED_VALOR1", "100");
            digitar(*w, "ED_VALOR2", "50");
            digitar(*w, "ED_VALOR3", "20");
            digitar(*w, "ED_VALOR5", "0"); // leaves value 3
            EXPECT_EQ(w->edit("ED_VALOR4")->text(), "130,00"); // amounts show as the grid shows them
        }
        if (*c.saldoDigitado)
            digitar(*w, "ED_VALOR4", QString::fromLatin1(c.saldoDigitado).trimmed());
        digitar(*w, "ED_VALOR1", "200");
        digitar(*w, "ED_VALOR5", "0"); // leaves value 1
        EXPECT_EQ(w->edit("ED_VALOR4")->text(), QString::fromLatin1(c.esperado) + ",00");
        clicar(w->btnConfirma());
        EXPECT_TRUE(msgs.shown.empty()) << ultima().toStdString();
        EXPECT_EQ(lerBanco("SELECT ED_VALOR4 FROM TCEMT_ANX_VII"), c.esperado);
    }
}

// The automatic filling replaces the month's figures only after the user says so.
TEST_F(TFrmDigTest, AutomaticFillingAsksBeforeReplacingTypedFigures) {
    DM().executar("INSERT INTO TCEMT_ANX_VII (CODIGO, ENTIDADE, MES, ANO, ED_VALOR2, ED_VALOR4) "
                  "VALUES (0, 1, '03', '2012', 123.45, 123.45)");
    auto w = janela("TFrmDigVII");
    ASSERT_TRUE(w);
    clicar(w->btnAltera());
    digitar(*w, "SA_VALOR2", "10");
    msgs.answers = {MsgButton::No};
    clicar(w->botao("BtnPreencher"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Confirmation);
    EXPECT_TRUE(ultima().contains("1/03")) << ultima().toStdString();
    // Refused: nothing replaced, the typing kept, still editing.
    EXPECT_TRUE(w->emEdicao());
    EXPECT_EQ(w->edit("SA_VALOR2")->text(), "10,00");
    EXPECT_EQ(lerBanco("SELECT ED_VALOR2 FROM TCEMT_ANX_VII"), "123,45");
    // Accepted: the month computed from the books (no liquidations here).
    msgs.shown.clear();
    msgs.answers = {MsgButton::Yes};
    clicar(w->botao("BtnPreencher"));
    EXPECT_EQ(ultima(), "Preenchimento Automático da Entidade/Periodo: 1/03 Efetuado com Sucesso!");
    EXPECT_EQ(lerBanco("SELECT ED_VALOR2 FROM TCEMT_ANX_VII"), "0");
    EXPECT_EQ(contar("TCEMT_ANX_VII"), 1);
}

TEST_F(TFrmDigTest, CpfWithWrongCheckDigits) {
    auto w = janela("TFrmDigXXX");
    ASSERT_TRUE(w);
    clicar(w->btnIncluir());
    for (const Digitado &d : casos()[6].campos)
        if (QByteArray(d.coluna) != "CPF")
            digitar(*w, d.coluna, QString::fromUtf8(d.texto));
    digitar(*w, "CPF", "11144477700");
    digitar(*w, "ENDRESP", "RUA B, 2");
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(ultima(), "CPF do responsável Inválido!");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("CPF"));
    // Nor is it saved by "Confirmar".
    msgs.shown.clear();
    clicar(w->btnConfirma());
    EXPECT_TRUE(msgs.texts().contains("CPF do responsável Inválido!"));
    EXPECT_EQ(contar("TCEMT_ANX_XXX"), 0);
    digitar(*w, "CPF", "11144477735");
    clicar(w->btnConfirma());
    EXPECT_EQ(contar("TCEMT_ANX_XXX"), 1);
}

TEST_F(TFrmDigTest, EmptyTableAlterAndDelete) {
    auto w = janela("TFrmDigXLI");
    ASSERT_TRUE(w);
    clicar(w->btnAltera());
    EXPECT_EQ(ultima(), "Não há Registros para Alterar!");
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Warning);
    EXPECT_EQ(msgs.shown.back().title, "Atenção");
    clicar(w->btnExcluir());
    EXPECT_EQ(ultima(), "Não há Registros para Excluir!");
    EXPECT_EQ(msgs.shown.back().title, "Atenção");

    DM().executar("INSERT INTO TCEMT_ANX_XLI (CODIGO, ENTIDADE, MES, ANO, DESCRICAO, VALOR) "
                  "VALUES (0, 1, '03', '2011', 'ANTIGA', 10)");
    w->FormShow();
    // Altered: the year becomes the exercise year.
    clicar(w->btnAltera());
    digitar(*w, "VALOR", "20");
    msgs.shown.clear();
    clicar(w->btnConfirma());
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(lerBanco("SELECT ANO FROM TCEMT_ANX_XLI"), "2012");
    EXPECT_EQ(lerBanco("SELECT VALOR FROM TCEMT_ANX_XLI"), "20");
    // Deleted after the question, silently.
    msgs.answers = {MsgButton::Yes};
    clicar(w->btnExcluir());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown.back().text, "Deseja realmente Excluir o Registro?");
    EXPECT_EQ(contar("TCEMT_ANX_XLI"), 0);
}

TEST_F(TFrmDigTest, XliiRowsWithoutCodeAlteredAndDeleted) {
    DM().executar("INSERT INTO TCEMT_ANX_XLII (MES, ANO, N_ITEM, ENTIDADE, DOCUMENTO, MOTIVO) "
                  "VALUES ('03', '2012', 12, 1, 'EXTRATO', 'ATRASO DO BANCO')");
    auto w = janela("TFrmDigXLII");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->dataset().recordCount(), 1);
    clicar(w->btnAltera());
    digitar(*w, "DOCUMENTO", "EXTRATO DE MARCO");
    clicar(w->btnConfirma());
    EXPECT_TRUE(msgs.shown.empty()) << ultima().toStdString();
    EXPECT_EQ(lerBanco("SELECT DOCUMENTO FROM TCEMT_ANX_XLII"), "EXTRATO DE MARCO");
    msgs.answers = {MsgButton::Yes};
    clicar(w->btnExcluir());
    EXPECT_EQ(contar("TCEMT_ANX_XLII"), 0);
}

// The demo install has March 2012 values in every table the user types.
TEST(DigitacaoDemo, EveryTypedTableHasValuesForMarch) {
    TempDir dir;
    OpcoesDemo o;
    o.pasta = dir.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    ScopedEnv qorbDir{"QORB_DIR", dir.path() + "demo/"};
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};
    DM().conectar();
    for (const DescritorTabela &t : tabelasAnexos()) {
        SCOPED_TRACE(t.tabela.toStdString());
        const QString where = t.coluna("MES")
                                  ? QStringLiteral("MES = '03' AND ANO = '2012' AND ENTIDADE = 1")
                                  : QStringLiteral("DATA BETWEEN '2012-03-01' AND '2012-03-31' AND "
                                                   "ENTIDADE = 1");
        const Tabela n = DM().abrir("SELECT COUNT(*) FROM " + t.tabela + " WHERE " + where);
        EXPECT_GT(n.texto(0, 0).toInt(), 0);
    }
    DM().desconectar();
}

// On the demo the filling of March gives the figures the March liquidations and payments imply,
// which are the figures typed into the demo's annex rows (the employees of the other areas of
// annex VIII read the own scheme's account, as the filling's statement has it).
TEST(DigitacaoDemo, FillingOfMarchGivesTheTypedFigures) {
    TempDir dir;
    OpcoesDemo o;
    o.pasta = dir.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    ScopedEnv qorbDir{"QORB_DIR", dir.path() + "demo/"};
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};
    DM().conectar();
    QStringList colunas;
    for (const char *p : {"ED", "SA", "FU", "DE"})
        for (int n = 1; n <= 8; ++n)
            colunas << QStringLiteral("%1_VALOR%2").arg(p).arg(n);
    const auto linha = [&](const QString &anexo) {
        const Tabela t = DM().abrir("SELECT " + colunas.join(',') + " FROM TCEMT_ANX_" + anexo +
                                    " WHERE ENTIDADE = 1 AND MES = '03' AND ANO = '2012'");
        QStringList v;
        for (const QString &c : colunas)
            v << c + "=" + t.texto(0, c);
        return v;
    };
    for (const char *anexo : {"VII", "VIII"}) {
        SCOPED_TRACE(anexo);
        QStringList esperado = linha(anexo);
        ASSERT_EQ(esperado.size(), 32);
        if (QByteArray(anexo) == "VIII")
            for (int n = 6; n <= 7; ++n)
                esperado[24 + n - 1] = QStringLiteral("DE_VALOR%1=9164,95").arg(n);
        const ResultadoPreenchimento r = MontaDadosAnexos(anexo, "1", "3");
        EXPECT_EQ(r.alteradas, 1);
        EXPECT_EQ(linha(anexo).join('\n').toStdString(), esperado.join('\n').toStdString());
    }
    DM().desconectar();
}
