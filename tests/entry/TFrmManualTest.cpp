// The manual-entry window family driven offscreen as a person would: a table numbered by the
// database (internal control), tables identified by all their columns (consortia, bank), a
// table keyed by two columns with a lookup (debt balances), masks and the entity lookup; the
// database refusing a key; another workstation changing or removing a row meanwhile.
#include "TFrmManual.h"
#include "EntryFixture.h"
#include "TFrmLocaliza.h"
#include "TabelaJanelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace qorb;

namespace {

struct TFrmManualTest : EntryFixture {
    void SetUp() override {
        EntryFixture::SetUp();
        for (const char *sql : {
                 "INSERT INTO TCEMT_SCI (CODIGO, IMPLANTADO, MES, ANO, ORGAO, LEI, DTLEI, EMPRESA) "
                 "VALUES (0, 'SIM', '99', '2012', '1', '123/2011', '2011-05-10', 1)",
                 "INSERT INTO TCEMT_DIVIDAPUBLICA (CODIGO, LEI, TIPO, EMPRESA) "
                 "VALUES (0, '10/2010', '01', 1)",
                 "INSERT INTO TCEMT_DIVIDAPUBLICA (CODIGO, LEI, TIPO, EMPRESA) "
                 "VALUES (0, '11/2010', '02', 1)",
                 "INSERT INTO TCEMT_DIVIDASALDO (CODDIVIDA, DATAREF, VALOR, QTDPARCELA) "
                 "VALUES (1, '2012-01-31', 1000.50, 10)",
             })
            DM().executar(QString::fromLatin1(sql));
    }

    static std::unique_ptr<TFrmManual> janela(const char *classe) {
        auto d = descritorJanela(QString::fromLatin1(classe));
        EXPECT_TRUE(d);
        return std::make_unique<TFrmManual>(std::move(*d));
    }

    // Runs acao on the modal dialog the next exec() shows.
    static void quandoModal(std::function<void(QWidget *)> acao) {
        QTimer::singleShot(0, [acao] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            acao(w);
        });
    }

    static void esperarNavegacao(TFrmManual &w) {
        EXPECT_FALSE(w.emEdicao());
        EXPECT_FALSE(w.btnConfirma()->isEnabled());
        EXPECT_TRUE(w.btnFechar()->isEnabled());
        EXPECT_EQ(w.btnFechar()->text(), "Fecha&r");
        EXPECT_TRUE(w.grade()->isEnabled());
        for (QPushButton *b : {w.btnIncluir(), w.btnAltera(), w.btnExcluir()})
            if (b)
                EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    }

    static void esperarEdicao(TFrmManual &w) {
        EXPECT_TRUE(w.emEdicao());
        EXPECT_TRUE(w.btnConfirma()->isEnabled());
        EXPECT_EQ(w.btnFechar()->text(), "Cancela&r");
        EXPECT_FALSE(w.grade()->isEnabled());
        for (QPushButton *b : {w.btnIncluir(), w.btnAltera(), w.btnExcluir()})
            if (b)
                EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    }

    MsgKind ultimoTipo() const { return msgs.shown.back().kind; }

    static int contar(const QString &tabela) {
        return lerBanco("SELECT COUNT(*) FROM " + tabela).toInt();
    }
};

// A second workstation on the same database.
struct OutraEstacao {
    TDM dm;
    OutraEstacao() { dm.conectar(DM().banco()); }
    void executar(const QString &sql) { dm.executar(sql); }
};

} // namespace

TEST_F(TFrmManualTest, IncludingARowNumberedByTheDatabase) {
    auto w = janela("TFrmSci");
    ASSERT_TRUE(ativar(*w));
    EXPECT_EQ(w->windowTitle(), "TCE - MT");
    EXPECT_EQ(w->lblCabecalho()->text(), "Controle Interno SCI");
    EXPECT_EQ(w->btnAltera()->objectName(), "BTNALTERA");
    ASSERT_EQ(w->dataset().recordCount(), 1);
    esperarNavegacao(*w);
    EXPECT_FALSE(w->edit("MES")->isEnabled());
    EXPECT_FALSE(w->grupo("ORGAO")->isEnabled());
    EXPECT_FALSE(w->botaoPesquisa("EMPRESA")->isEnabled());
    EXPECT_EQ(w->edit("LEI")->text(), "123/2011");
    EXPECT_EQ(w->edit("DTLEI")->text(), "10/05/2011");

    clicar(w->btnIncluir());
    esperarEdicao(*w);
    EXPECT_EQ(w->modo(), "I");
    EXPECT_EQ(w->dataset().value("CODIGO").toInt(), 0);
    EXPECT_EQ(w->texto("ORGAO"), "1");
    EXPECT_TRUE(w->grupo("ORGAO")->isEnabled());
    EXPECT_TRUE(w->botaoPesquisa("EMPRESA")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->edit("EMPRESA"));

    // A required field left empty: the message, the focus on it, nothing written.
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Entidade Obrigatório!!!");
    EXPECT_EQ(ultimoTipo(), MsgKind::Warning);
    EXPECT_EQ(msgs.shown.back().title, "Atenção");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("EMPRESA"));
    esperarEdicao(*w);

    digitar(w->edit("EMPRESA"), "1");
    QTest::keyClick(w->edit("EMPRESA"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->edit("MES")); // entity found: no lookup
    digitar(w->edit("MES"), "05");
    digitar(w->edit("ANO"), "2012");
    w->lista("IMPLANTADO")->setCurrentIndex(0);
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Lei Obrigatório!!!");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("LEI"));
    digitar(w->edit("LEI"), "45/2011");
    digitar(w->edit("DTLEI"), "01022011");
    EXPECT_EQ(w->edit("DTLEI")->text(), "01/02/2011");
    // A date missing its year is not saved as it stands.
    digitar(w->edit("DTLEI"), "0102");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Data Lei incompleto!!!");
    digitar(w->edit("DTLEI"), "01022011");
    QTest::mouseClick(w->grupo("ORGAO")->findChildren<QRadioButton *>().at(2), Qt::LeftButton);
    EXPECT_EQ(w->texto("ORGAO"), "3");
    EXPECT_EQ(contar("TCEMT_SCI"), 1);

    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(ultimoTipo(), MsgKind::Information);
    esperarNavegacao(*w);
    EXPECT_EQ(contar("TCEMT_SCI"), 2);
    EXPECT_EQ(lerBanco("SELECT MES || ANO || IMPLANTADO || ORGAO || LEI || EMPRESA FROM "
                       "TCEMT_SCI WHERE CODIGO = 2"),
              "052012SIM345/20111");
    EXPECT_EQ(lerBanco("SELECT DTLEI FROM TCEMT_SCI WHERE CODIGO = 2"), "01/02/2011");
    // Read again: the code the database gave shows at once.
    ASSERT_EQ(w->dataset().recordCount(), 2);
    EXPECT_EQ(w->dataset().value(0, "CODIGO").toInt(), 2);
    EXPECT_FALSE(w->grupo("ORGAO")->isEnabled());
    EXPECT_FALSE(DM().emTransacao());
}

TEST_F(TFrmManualTest, AlteringDeletingAndCancelling) {
    auto w = janela("TFrmSci");
    ASSERT_TRUE(ativar(*w));
    // A double-click on the grid alters (the button is BTNALTERA).
    emit w->grade()->doubleClicked(w->modelo()->index(0, 0));
    esperarEdicao(*w);
    EXPECT_EQ(w->modo(), "A");
    EXPECT_EQ(w->valorOriginal("MES").toString(), "99");
    // "NÃO" clears the central body and disables it.
    w->lista("IMPLANTADO")->setCurrentIndex(1);
    EXPECT_TRUE(w->dataset().isNull("ORGAO"));
    EXPECT_FALSE(w->grupo("ORGAO")->isEnabled());
    digitar(w->edit("MES"), "03");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT MES || IMPLANTADO || COALESCE(ORGAO, 'nulo') FROM TCEMT_SCI"),
              "03NÃOnulo");

    // Cancelling an alteration writes nothing and shows the row as it was.
    clicar(w->btnAltera());
    digitar(w->edit("MES"), "07");
    clicar(w->btnFechar());
    esperarNavegacao(*w);
    EXPECT_EQ(w->edit("MES")->text(), "03");
    EXPECT_EQ(lerBanco("SELECT MES FROM TCEMT_SCI"), "03");
    // Cancelling an inclusion leaves no row.
    clicar(w->btnIncluir());
    digitar(w->edit("ANO"), "2013");
    QTest::keyClick(w.get(), Qt::Key_Escape);
    esperarNavegacao(*w);
    EXPECT_EQ(w->dataset().recordCount(), 1);
    EXPECT_TRUE(w->isVisible());

    // "Excluir" asks first; No keeps the row.
    msgs.answers = {MsgButton::No};
    clicar(w->btnExcluir());
    EXPECT_EQ(ultima(), "Deseja realmente Excluir o Registro?");
    EXPECT_EQ(msgs.shown.back().defaultButton, MsgButton::No);
    EXPECT_EQ(contar("TCEMT_SCI"), 1);
    msgs.answers = {MsgButton::Yes};
    clicar(w->btnExcluir());
    EXPECT_EQ(ultima(), "Registro Excluído com Sucesso!!!");
    EXPECT_EQ(contar("TCEMT_SCI"), 0);

    // On an empty table.
    clicar(w->btnAltera());
    EXPECT_EQ(ultima(), "Não existem registros para alterar!!!");
    clicar(w->btnExcluir());
    EXPECT_EQ(ultima(), "Não existem registros para excluir!!!");
    esperarNavegacao(*w);
    // "Fechar" while browsing closes.
    clicar(w->btnFechar());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TFrmManualTest, RowsWithoutAKeyAreFoundByAllTheirValues) {
    DM().executar("INSERT INTO TCEMT_CONSORCIO (EMPRESA, CODIGOMUNICIPIO, DATAINICIO) "
                  "VALUES (1, '510340', '2011-01-01')");
    auto w = janela("TFrmConsorcio");
    ASSERT_TRUE(ativar(*w));
    EXPECT_FALSE(w->btnAltera()->objectName() == "BTNALTERA");
    // Two identical rows are allowed.
    clicar(w->btnIncluir());
    digitar(w->edit("EMPRESA"), "1");
    digitar(w->edit("DATAINICIO"), "01012011");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Data Fim Obrigatório!!!");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("DATAFIM"));
    digitar(w->edit("DATAFIM"), "31122012");
    digitar(w->edit("CODIGOMUNICIPIO"), "510340");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    ASSERT_EQ(contar("TCEMT_CONSORCIO"), 2);

    // Altering one of two rows that differ in nothing but the end date finds exactly one.
    w->grade()->setCurrentIndex(w->modelo()->index(1, 0));
    clicar(w->btnAltera());
    digitar(w->edit("CODIGOMUNICIPIO"), "510350");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT CODIGOMUNICIPIO FROM TCEMT_CONSORCIO WHERE DATAFIM IS NOT NULL"),
              "510350");

    // Two rows the same in every column: the alteration writes one of them, the other stays.
    DM().executar("UPDATE TCEMT_CONSORCIO SET CODIGOMUNICIPIO = '510340', DATAFIM = NULL");
    clicar(w->btnFechar());
    w = janela("TFrmConsorcio");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnAltera());
    digitar(w->edit("CODIGOMUNICIPIO"), "999999");
    digitar(w->edit("DATAFIM"), "31122012");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    esperarNavegacao(*w);
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TCEMT_CONSORCIO WHERE CODIGOMUNICIPIO = '510340' "
                       "AND DATAFIM IS NULL"),
              "1");
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TCEMT_CONSORCIO WHERE CODIGOMUNICIPIO = '999999' "
                       "AND DATAFIM = '2012-12-31'"),
              "1");
    EXPECT_FALSE(DM().emTransacao());
    EXPECT_FALSE(w->dataset().hasChanges());
}

TEST_F(TFrmManualTest, MasksTheEntityLookupAndTheBankWindowsResults) {
    auto w = janela("TFrmBcoNOficial");
    ASSERT_TRUE(ativar(*w));
    EXPECT_EQ(w->btnAltera(), nullptr);
    EXPECT_EQ(w->findChildren<QLabel *>("LblLegenda").size(), 3);
    clicar(w->btnIncluir());
    EXPECT_EQ(QApplication::focusWidget(), w->edit("MESANO"));
    digitar(w->edit("MESANO"), "052012");
    EXPECT_EQ(w->edit("MESANO")->text(), "05/2012");
    EXPECT_EQ(w->texto("MESANO"), "05/2012");
    // Letters do not go into a pattern of digits.
    digitar(w->edit("CODIGO_BANCO"), "a0b01");
    EXPECT_EQ(w->edit("CODIGO_BANCO")->text(), "001");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Informe o número da Lei!!!");
    digitar(w->edit("LEI_NUMERO"), "77");
    digitar(w->edit("ANOLEI"), "2010");
    // An unknown entity opens the entity lookup when the field is left.
    digitar(w->edit("EMPRESA"), "9");
    quandoModal([](QWidget *m) {
        auto *d = qobject_cast<TFrmLocaliza *>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lblTitulo()->text(), "Pesquisa Entidades");
        ASSERT_EQ(d->dataset().recordCount(), 2);
        d->grade()->setCurrentIndex(d->modelo()->index(1, 0));
        d->accept();
    });
    QTest::keyClick(w->edit("EMPRESA"), Qt::Key_Return);
    EXPECT_EQ(w->edit("EMPRESA")->text(), "2");
    EXPECT_EQ(w->valor("EMPRESA").toInt(), 2);
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(ultimoTipo(), MsgKind::Information);
    EXPECT_EQ(lerBanco("SELECT MESANO || CODIGO_BANCO || LEI_NUMERO || ANOLEI || EMPRESA FROM "
                       "TCEMT_BCONOF"),
              "05/20120017720102");
    msgs.answers = {MsgButton::Yes};
    clicar(w->btnExcluir());
    EXPECT_EQ(ultima(), "Registro Excluído com Sucesso!!!");
    EXPECT_EQ(ultimoTipo(), MsgKind::Information);
    EXPECT_EQ(contar("TCEMT_BCONOF"), 0);
}

TEST_F(TFrmManualTest, ABalanceKeyedByDebtAndDate) {
    auto w = janela("TFrmDividaSaldo");
    ASSERT_TRUE(ativar(*w));
    ASSERT_EQ(w->dataset().recordCount(), 1);
    clicar(w->btnIncluir());
    // A debt that does not exist: the public-debt lookup picks one.
    digitar(w->edit("CODDIVIDA"), "99");
    quandoModal([](QWidget *m) {
        auto *d = qobject_cast<TFrmLocDivida *>(m);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->dataset().recordCount(), 2);
        d->grade()->setCurrentIndex(d->modelo()->index(0, 0));
        d->accept();
    });
    QTest::keyClick(w->edit("CODDIVIDA"), Qt::Key_Return);
    EXPECT_EQ(w->edit("CODDIVIDA")->text(), "1");
    // The offscreen platform does not give the window back its activation after a dialog.
    ASSERT_TRUE(ativar(*w));
    digitar(w->edit("DATAREF"), "31012012");
    digitar(w->edit("VALOR"), "250,75");
    digitar(w->edit("QTDPARCELA"), "5");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Dívida já Cadatrada na data de 31/01/2012!!!");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("CODDIVIDA"));
    digitar(w->edit("DATAREF"), "29022012");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT VALOR FROM TCEMT_DIVIDASALDO WHERE DATAREF = '2012-02-29'"),
              "250,75");

    // Altering the value alone does not ask the database about the key.
    w->grade()->setCurrentIndex(w->modelo()->index(0, 0));
    clicar(w->btnAltera());
    digitar(w->edit("VALOR"), "1100");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT VALOR FROM TCEMT_DIVIDASALDO WHERE DATAREF = '2012-01-31'"), "1100");
}

TEST_F(TFrmManualTest, AKeyTheDatabaseRefusesIsShownAndCanBeCorrected) {
    // The table alone, without the window's own check: the database refuses the key.
    TFrmManual w(descritorGenerico(*descritorTabela("TCEMT_DIVIDASALDO")));
    ASSERT_TRUE(ativar(w));
    clicar(w.btnIncluir());
    digitar(w.edit("CODDIVIDA"), "1");
    digitar(w.edit("DATAREF"), "31012012");
    digitar(w.edit("VALOR"), "5");
    clicar(w.btnConfirma());
    ASSERT_GE(msgs.shown.size(), 2u);
    const QString violacao = msgs.shown[msgs.shown.size() - 2].text;
    EXPECT_TRUE(violacao.contains("Violação de Chave Primária! Registro já Existe..."))
        << violacao.toStdString();
    EXPECT_EQ(ultima(), "Erro ao Gravar o Regitro!!!");
    esperarEdicao(w);
    EXPECT_FALSE(DM().emTransacao());
    EXPECT_EQ(contar("TCEMT_DIVIDASALDO"), 1);
    // What was typed is still there; another date saves.
    EXPECT_EQ(w.edit("VALOR")->text(), "5");
    digitar(w.edit("DATAREF"), "15012012");
    clicar(w.btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    esperarNavegacao(w);
    EXPECT_EQ(contar("TCEMT_DIVIDASALDO"), 2);
    EXPECT_FALSE(w.dataset().hasChanges());
}

TEST_F(TFrmManualTest, AChangeFromAnotherWorkstationIsNeverOverwritten) {
    auto w = janela("TFrmSci");
    ASSERT_TRUE(ativar(*w));
    OutraEstacao outra;
    clicar(w->btnAltera());
    digitar(w->edit("MES"), "04");
    // Meanwhile another workstation changes the same row.
    outra.executar("UPDATE TCEMT_SCI SET LEI = '999/2012'");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Erro ao Gravar o Regitro!!!");
    esperarEdicao(*w);
    EXPECT_FALSE(DM().emTransacao());
    // Nothing lost: the other's change stands, this user's edit is still in the window.
    EXPECT_EQ(lerBanco("SELECT MES || ' ' || LEI FROM TCEMT_SCI"), "99 999/2012");
    EXPECT_EQ(w->edit("MES")->text(), "04");
    EXPECT_EQ(w->dataset().value("MES").toString(), "04");
    // A retry is refused the same way; typing goes on into the row.
    digitar(w->edit("ANO"), "2013");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Erro ao Gravar o Regitro!!!");
    EXPECT_EQ(w->dataset().value("ANO").toString(), "2013");
    EXPECT_EQ(lerBanco("SELECT MES || ANO FROM TCEMT_SCI"), "992012");
    // "Cancelar" reads the row again, with the other's change; a new alteration saves.
    clicar(w->btnFechar());
    esperarNavegacao(*w);
    EXPECT_EQ(w->edit("LEI")->text(), "999/2012");
    clicar(w->btnAltera());
    digitar(w->edit("MES"), "04");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT MES || ' ' || LEI FROM TCEMT_SCI"), "04 999/2012");

    // A row another workstation removed cannot be deleted again, and nothing else goes.
    outra.executar("INSERT INTO TCEMT_SCI (CODIGO, MES, ANO, EMPRESA) VALUES (0, '01', '2012', 2)");
    clicar(w->btnFechar()); // closes
    w = janela("TFrmSci");
    ASSERT_TRUE(ativar(*w));
    ASSERT_EQ(w->dataset().recordCount(), 2);
    outra.executar("DELETE FROM TCEMT_SCI WHERE EMPRESA = 2");
    w->grade()->setCurrentIndex(w->modelo()->index(0, 0));
    ASSERT_EQ(w->valor("EMPRESA").toInt(), 2);
    msgs.answers = {MsgButton::Yes};
    clicar(w->btnExcluir());
    EXPECT_EQ(ultima(), "Erro ao Excluir o Regitro!!!");
    EXPECT_FALSE(DM().emTransacao());
    EXPECT_EQ(contar("TCEMT_SCI"), 1);
}

TEST_F(TFrmManualTest, ASaveRefusedByTheMaintenanceLockNamesWhoLockedIt) {
    // The suite's lock: every write raises its exception while BLOQBANCO is "S".
    DM().executar("CREATE EXCEPTION E_BLOQUEIO 'Operação não permitida, banco de dados "
                  "bloqueado!'");
    DM().executar("CREATE TRIGGER TCEMT_CONSORCIO_BLOQ FOR TCEMT_CONSORCIO BEFORE INSERT AS "
                  "BEGIN EXCEPTION E_BLOQUEIO; END");
    setLeitorBloqueio([](BloqueioBanco &b) {
        b = {"S", "SUPORTE", "Fechamento do exercício"};
        return true;
    });
    auto w = janela("TFrmConsorcio");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    digitar(w->edit("EMPRESA"), "1");
    digitar(w->edit("DATAINICIO"), "01012012");
    digitar(w->edit("DATAFIM"), "31122012");
    digitar(w->edit("CODIGOMUNICIPIO"), "510340");
    clicar(w->btnConfirma());
    ASSERT_GE(msgs.shown.size(), 2u);
    const QString bloqueio = msgs.shown[msgs.shown.size() - 2].text;
    EXPECT_TRUE(bloqueio.contains("Usuário responsável pelo bloqueio: SUPORTE\nMensagem do "
                                  "usuário: Fechamento do exercício"))
        << bloqueio.toStdString();
    EXPECT_EQ(ultima(), "Erro ao Gravar o Regitro!!!");
    esperarEdicao(*w);
    EXPECT_EQ(contar("TCEMT_CONSORCIO"), 0);
}

TEST_F(TFrmManualTest, LawsAreUniqueAcrossEntitiesAndImportedOnce) {
    DM().executar("INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, "
                  "LEI_ALTERA) VALUES (2, 100, '3-Municipal', '5-LOA', '2011-12-20', 'N')");
    DM().executar("INSERT INTO PARAMORC (LEI, DTLEI) VALUES ('100', '2011-12-20')");
    DM().executar("INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTAPROV) "
                  "VALUES (1, 'PPA', 'NV', '200', '2009-12-01', '2009-12-15')");
    DM().executar("INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (1, '200', '2009-12-01')");
    auto w = janela("TFrmLeiManual");
    ASSERT_TRUE(ativar(*w));
    ASSERT_NE(w->botao("BtnImportar"), nullptr);
    EXPECT_TRUE(w->botao("BtnImportar")->isEnabled());
    clicar(w->btnIncluir());
    EXPECT_FALSE(w->botao("BtnImportar")->isEnabled());
    digitar(w->edit("EMPRESA"), "1");
    digitar(w->edit("LEI_NUMERO"), "100");
    w->lista("ESFERA")->setCurrentIndex(2);
    w->lista("NATUREZA")->setCurrentIndex(37);
    EXPECT_EQ(w->texto("NATUREZA"), QString("38-Regulamento de Registro de Preços, conforme art. "
                                            "15 da Lei nº 8.666/93")
                                        .left(30));
    digitar(w->edit("DATAAPROVACAO"), "01022012");
    w->lista("LEI_ALTERA")->setCurrentIndex(1);
    // The same number under another entity is still the same law.
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Lei já Cadastrada!!!");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("LEI_NUMERO"));
    digitar(w->edit("LEI_NUMERO"), "101");
    w->lista("LEI_ALTERA")->setCurrentIndex(0);
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Lei Alterada Obrigatório!!!");
    // The altered law must exist and be another one.
    digitar(w->edit("LEI_NUMEROALT"), "101");
    QTest::keyClick(w->edit("LEI_NUMEROALT"), Qt::Key_Return);
    EXPECT_EQ(ultima(), "Lei a ser alterada não Cadastrada!!!");
    ASSERT_TRUE(ativar(*w));
    digitar(w->edit("LEI_NUMEROALT"), "100");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Tipo de Alteração Obrigatório!!!");
    w->lista("LEI_TIPOALTERA")->setCurrentIndex(1);
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT LEI_ALTERA || LEI_NUMEROALT || LEI_TIPOALTERA FROM TCEMT_LEI "
                       "WHERE LEI_NUMERO = 101"),
              "S1002-Alterada");

    // Altering keeps the entity and never asks about the number.
    w->grade()->setCurrentIndex(w->modelo()->index(0, 0));
    clicar(w->btnAltera());
    EXPECT_FALSE(w->edit("EMPRESA")->isEnabled());
    EXPECT_FALSE(w->botaoPesquisa("EMPRESA")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->lista("ESFERA"));
    clicar(w->btnFechar());

    // The import adds the laws the suite knows that are not there yet, once.
    clicar(w->botao("BtnImportar"));
    EXPECT_EQ(ultima(), "Importação Efetuada com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT EMPRESA || ESFERA || NATUREZA || LEI_ALTERA || DATAAPROVACAO FROM "
                       "TCEMT_LEI WHERE LEI_NUMERO = 200"),
              "13-Municipal5-OutrosN2009-12-15");
    EXPECT_EQ(contar("TCEMT_LEI"), 3);
    clicar(w->botao("BtnImportar"));
    EXPECT_EQ(ultima(), "Importação Efetuada com Sucesso!!!");
    EXPECT_EQ(contar("TCEMT_LEI"), 3);
}

TEST_F(TFrmManualTest, CourtCodesArePickedFromTheCourtTables) {
    instalarTabelaTce("SISTEMA_ADMINISTRATIVO");
    instalarTabelaTce("TIPO_IMPACTO_LRF");
    auto w = janela("TFrmCiNormas");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    digitar(w->edit("EMPRESA"), "1");
    digitar(w->edit("DATA_CADASTRO"), "01012012");
    // A code the court's table has: nothing opens.
    digitar(w->edit("SADM"), "2");
    QTest::keyClick(w->edit("SADM"), Qt::Key_Return);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // One it does not have: the reference-table lookup picks another.
    digitar(w->edit("SADM"), "77");
    quandoModal([](QWidget *m) {
        auto *d = qobject_cast<TFrmLocInterno *>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lblTitulo()->text(), "T.I. SISTEMA ADMINISTRATIVO");
        ASSERT_GE(d->dataset().recordCount(), 3);
        d->grade()->setCurrentIndex(d->modelo()->index(2, 0));
        d->accept();
    });
    QTest::keyClick(w->edit("SADM"), Qt::Key_Return);
    EXPECT_EQ(w->edit("SADM")->text(), "3");
    ASSERT_TRUE(ativar(*w));
    digitar(w->edit("ASSUNTO"), "NORMA DE CONTROLE");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT SADM || ASSUNTO FROM TCEMT_CINORMAS"), "3NORMA DE CONTROLE");

    // A list over a court table shows the description and stores the code.
    auto e = janela("TFrmEstimativa");
    ASSERT_TRUE(ativar(*e));
    ASSERT_GE(e->lista("TIPO")->count(), 3);
    clicar(e->btnIncluir());
    EXPECT_EQ(e->texto("DECLARACAO"), "N");
    EXPECT_FALSE(e->marca("DECLARACAO")->isChecked());
    digitar(e->edit("ENTIDADE"), "1");
    digitar(e->edit("DATA"), "10032012");
    e->lista("TIPO")->setCurrentIndex(1);
    EXPECT_EQ(e->lista("TIPO")->currentText(), "DESPESA OBRIGATÓRIA DE CARÁTER CONTINUADO");
    e->marca("DECLARACAO")->setChecked(true);
    clicar(e->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Ato Administrativo Obrigatório!!!");
    digitar(e->edit("ATO"), "DECRETO 10/2012");
    clicar(e->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT TIPO || DECLARACAO || ATO FROM TCEMT_LRF_ESTIMATIVA"),
              "2SDECRETO 10/2012");
    EXPECT_EQ(e->lista("TIPO")->currentText(), "DESPESA OBRIGATÓRIA DE CARÁTER CONTINUADO");
}

TEST_F(TFrmManualTest, AnOfficialIsRegisteredOnceByNumber) {
    auto w = janela("TFrmCadResp");
    ASSERT_TRUE(ativar(*w));
    ASSERT_EQ(w->dataset().recordCount(), 2);
    clicar(w->btnIncluir());
    EXPECT_EQ(w->lista("CASADO")->currentText(), "SIM");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("PESS_MATRICULA"));
    digitar(w->edit("PESS_MATRICULA"), "0001");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Matrícula já Cadastrada!!!");
    digitar(w->edit("PESS_MATRICULA"), "0003");
    digitar(w->edit("NOME"), "CARLA DIAS");
    digitar(w->edit("RG"), "789");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo \"Nome do Conjugue\" Obrigatório!!!");
    w->lista("CASADO")->setCurrentIndex(1);
    digitar(w->edit("NOMEMAE"), "MARIA DIAS");
    digitar(w->edit("ENDERECO"), "RUA A, 1");
    digitar(w->edit("BAIRRO"), "CENTRO");
    digitar(w->edit("CEP"), "78000000");
    digitar(w->edit("FONE"), "6533221100");
    digitar(w->edit("CELULAR"), "6599887766");
    digitar(w->edit("EMAIL"), "carla@exemplo.mt.gov.br");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT CASADO || CEP || FONE FROM TCEMT_RESP WHERE PESS_MATRICULA = "
                       "'0003'")
                  .toStdString(),
              "NÃO78000-000(65)3322-1100");
    // Altering without changing the number asks nothing about it.
    clicar(w->btnAltera());
    EXPECT_EQ(w->modo(), "A");
    digitar(w->edit("RG"), "790");
    clicar(w->btnConfirma());
    EXPECT_NE(ultima(), "Matrícula já Cadastrada!!!");
}
