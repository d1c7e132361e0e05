// The program against a real Firebird server: QORB.INI names the server ("Servidor"), the session
// opens "server:path", and two workstations saving the same row through the manual-entry window
// lose no update. scripts/test starts a private server and names it in QORB_TEST_SERVIDOR
// ("host/port") and QORB_TEST_SENHA (SYSDBA's password); without them these tests are skipped.
#include "EntryFixture.h"
#include "TFrmManual.h"
#include "TabelaJanelas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace qorb;

namespace {

struct ServidorTest : ::testing::Test {
    TempDir dir;
    ScopedEnv qorbDir{"QORB_DIR", dir.path()};
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};
    QString servidor = qEnvironmentVariable("QORB_TEST_SERVIDOR");
    QString senha = qEnvironmentVariable("QORB_TEST_SENHA");

    void SetUp() override {
        if (servidor.isEmpty())
            GTEST_SKIP() << "QORB_TEST_SERVIDOR is not set: no Firebird server to run against "
                            "(scripts/test starts one)";
        escreverQorbIni(dir.path(), dir.path(), "2012",
                        {"Servidor=" + servidor, "SO_Servidor=LINUX", "Usuario_BD=SYSDBA",
                         "Senha_BD=" + senha});
        // The database is built locally, then only ever opened through the server.
        criarBancoDeTeste(dir.path() + "ARQ2012/QORB2012.FDB", schemaScripts() << kDadosEntrada);
        DM().conectar();
        DM().executar("INSERT INTO TCEMT_SCI (CODIGO, IMPLANTADO, MES, ANO, ORGAO, LEI, DTLEI, "
                      "EMPRESA) VALUES (0, 'SIM', '99', '2012', '1', '123/2011', '2011-05-10', 1)");
        setLeitorBloqueio([](BloqueioBanco &) { return false; });
    }
    void TearDown() override {
        setLeitorBloqueio({});
        DM().rollback();
        DM().desconectar();
    }
    static QString lerBanco(const QString &sql) {
        const Tabela t = DM().abrir(sql);
        return t.vazia() ? QString() : t.texto(0, 0);
    }
    static void clicar(QPushButton *b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void digitar(QLineEdit *e, const QString &texto) {
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        e->home(false);
        QTest::keyClicks(e, texto);
    }
    QString ultima() const { return msgs.shown.empty() ? QString() : msgs.shown.back().text; }
};

TEST_F(ServidorTest, TheSessionOpensTheDatabaseThroughTheServer) {
    EXPECT_EQ(DM().banco(), servidor + ":" + dir.path() + "ARQ2012/QORB2012.FDB");
    // The attachment is a remote one: the server reports a network protocol for it.
    EXPECT_EQ(lerBanco("SELECT TRIM(MON$REMOTE_PROTOCOL) FROM MON$ATTACHMENTS "
                       "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
              "TCPv4");
    EXPECT_EQ(lerBanco("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"),
              "PREFEITURA MUNICIPAL DE TESTE");
}

TEST_F(ServidorTest, AWrongPasswordIsRefusedWithoutShowingIt) {
    TDM outro;
    const QString errada = senha + "x";
    try {
        outro.conectar(DM().banco(), "SYSDBA", errada);
        ADD_FAILURE() << "a wrong password was accepted";
    } catch (const DatabaseError &e) {
        EXPECT_FALSE(e.text().contains(errada)) << e.text().toStdString();
    }
}

TEST_F(ServidorTest, TwoWorkstationsSavingTheSameRowLoseNoUpdate) {
    auto d = descritorJanela("TFrmSci");
    ASSERT_TRUE(d);
    TFrmManual w(std::move(*d));
    w.show();
    ASSERT_EQ(w.dataset().recordCount(), 1);
    // The other workstation: its own attachment to the same server database.
    TDM outra;
    outra.conectar(DM().banco(), "SYSDBA", senha);

    clicar(w.btnAltera());
    digitar(w.edit("MES"), "04");
    outra.executar("UPDATE TCEMT_SCI SET LEI = '999/2012'");
    clicar(w.btnConfirma());
    EXPECT_EQ(ultima(), "Erro ao Gravar o Regitro!!!");
    EXPECT_TRUE(w.emEdicao());
    EXPECT_FALSE(DM().emTransacao());
    // The other's change stands; this user's edit is still in the window.
    EXPECT_EQ(lerBanco("SELECT MES || ' ' || LEI FROM TCEMT_SCI"), "99 999/2012");
    EXPECT_EQ(w.edit("MES")->text(), "04");

    // Cancelling reads the row again with the other's change; the edit then saves over it.
    clicar(w.btnFechar());
    EXPECT_FALSE(w.emEdicao());
    EXPECT_EQ(w.edit("LEI")->text(), "999/2012");
    clicar(w.btnAltera());
    digitar(w.edit("MES"), "04");
    clicar(w.btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT MES || ' ' || LEI FROM TCEMT_SCI"), "04 999/2012");
    // And the other workstation sees the saved row.
    const Tabela visto = outra.abrir("SELECT MES FROM TCEMT_SCI");
    ASSERT_FALSE(visto.vazia());
    EXPECT_EQ(visto.texto(0, 0), "04");
}

} // namespace
