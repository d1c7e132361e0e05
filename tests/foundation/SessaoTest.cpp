// The database session on real embedded databases: connection, value texts, transactions,
// the error translation from the server's own texts, and the maintenance lock.
#include "BaseDados.h"
#include "Messages.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "TrataErros.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

const QString kScratch = R"(
CREATE TABLE CADCLI (MEXER CHAR(4), CLNT1 VARCHAR(60), BLOQBANCO CHAR(1), BLOQNOME VARCHAR(30),
  BLOQMSG VARCHAR(200));
CREATE TABLE PAI (ID INTEGER NOT NULL, NOME CHAR(10), VALOR NUMERIC(15,2), DT DATE,
  MOMENTO TIMESTAMP, CONSTRAINT PK_PAI PRIMARY KEY (ID));
CREATE TABLE FILHO (ID INTEGER NOT NULL PRIMARY KEY, PAI INTEGER NOT NULL,
  CONSTRAINT FK_FILHO_PAI FOREIGN KEY (PAI) REFERENCES PAI (ID));
INSERT INTO CADCLI VALUES ('2012', 'PREFEITURA DE TESTE', 'N', NULL, NULL);
INSERT INTO PAI VALUES (1, 'ação', 1234.5, '2012-03-05', '2012-03-05 14:05:09');
INSERT INTO PAI VALUES (2, NULL, -0.25, NULL, '2012-03-05 00:00:00');
INSERT INTO FILHO VALUES (1, 1);
)";

// A program folder whose QORB.INI points at a fresh scratch database for 2012.
struct Ambiente {
    TempDir dir;
    ScopedEnv qorbDir{"QORB_DIR", dir.path()};
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};
    std::vector<int> fins;
    Ambiente() {
        escreverQorbIni(dir.path(), dir.path());
        criarBancoDeTeste(dir.path() + "ARQ2012/QORB2012.FDB", {kScratch});
        setEncerramento([this](int c) { fins.push_back(c); });
        limparEncerramento();
    }
    ~Ambiente() {
        setEncerramento({});
        setLeitorBloqueio({});
    }
};

QString serverError(TDM &dm, const QString &sql) {
    try {
        dm.executar(sql);
    } catch (const DatabaseError &e) {
        return e.text();
    }
    return QString();
}

} // namespace

TEST(Sessao, ConnectsToTheYearDatabaseAndReadsValuesAsText) {
    Ambiente a;
    TDM dm;
    dm.conectar();
    EXPECT_TRUE(dm.conectado());
    EXPECT_EQ(dm.banco(), a.dir.path() + "ARQ2012/QORB2012.FDB");
    EXPECT_EQ(dm.exercicio(), "2012");
    const Tabela t = dm.abrir("SELECT * FROM PAI ORDER BY ID");
    ASSERT_EQ(t.linhas(), 2);
    EXPECT_EQ(t.texto(0, "NOME"), QString::fromUtf8("ação      ")); // CHAR(10), not padded further
    EXPECT_EQ(t.texto(0, "valor"), "1234,5");
    EXPECT_EQ(t.texto(0, "DT"), "05/03/2012");
    EXPECT_EQ(t.texto(0, "MOMENTO"), "05/03/2012 14:05:09");
    EXPECT_EQ(t.texto(1, "MOMENTO"), "05/03/2012");
    EXPECT_EQ(t.texto(1, "NOME"), "");
    EXPECT_TRUE(t.nulo(1, "DT"));
    EXPECT_EQ(t.texto(1, "VALOR"), "-0,25");
}

// Dates and times as the generators read them, written digit by digit for years of four digits
// and by Qt's own formatting for any other.
TEST(Sessao, DateTextsOfEveryYear) {
    struct Caso {
        QVariant valor;
        const char *texto;
    };
    const Caso casos[] = {
        {QDate(2012, 3, 5), "05/03/2012"},
        {QDate(1000, 1, 1), "01/01/1000"},
        {QDate(9999, 12, 31), "31/12/9999"},
        {QDate(999, 12, 31), "31/12/0999"},
        {QDate(), ""},
        {QDateTime(QDate(2012, 3, 5), QTime(0, 0)), "05/03/2012"},
        {QDateTime(QDate(2012, 3, 5), QTime(0, 0, 0, 1)), "05/03/2012 00:00:00"},
        {QDateTime(QDate(2012, 12, 31), QTime(23, 59, 59, 999)), "31/12/2012 23:59:59"},
        {QDateTime(QDate(2012, 3, 5), QTime(9, 5, 7)), "05/03/2012 09:05:07"},
        {QDateTime(QDate(999, 3, 5), QTime(9, 5, 7)), "05/03/0999 09:05:07"},
        {QVariant(QMetaType::fromType<QDate>()), ""}, // a null date
    };
    for (const Caso &c : casos)
        EXPECT_EQ(textoDoValor(c.valor), QString(c.texto)) << c.texto;
}

TEST(Sessao, BoundParametersKeepQuotesAndWindowsCharacters) {
    Ambiente a;
    TDM dm;
    dm.conectar();
    const QString nasty = QString::fromUtf8("O'Brien – 1'; DELETE FROM PAI; --");
    dm.executar("UPDATE CADCLI SET BLOQMSG = ?", {nasty});
    EXPECT_EQ(dm.abrir("SELECT BLOQMSG FROM CADCLI").primeiro("BLOQMSG"), nasty);
    EXPECT_EQ(
        dm.abrir("SELECT * FROM CADCLI WHERE BLOQMSG = ?", {QString("x' OR '1'='1")}).linhas(), 0);
    EXPECT_EQ(dm.abrir("SELECT COUNT(*) AS N FROM PAI").primeiro("N"), "2");
}

TEST(Sessao, TransactionsCommitAndRollBack) {
    Ambiente a;
    TDM dm;
    dm.conectar();
    dm.iniciarTransacao();
    dm.executar("INSERT INTO PAI (ID) VALUES (10)");
    dm.rollback();
    EXPECT_EQ(dm.abrir("SELECT * FROM PAI WHERE ID = 10").linhas(), 0);
    dm.iniciarTransacao();
    dm.executar("INSERT INTO PAI (ID) VALUES (11)");
    dm.commit();
    EXPECT_EQ(dm.abrir("SELECT * FROM PAI WHERE ID = 11").linhas(), 1);
}

TEST(Sessao, MissingDatabaseAndMissingClientLibrary) {
    Ambiente a;
    TDM dm;
    EXPECT_THROW(dm.conectar(a.dir.path() + "nada.fdb"), DatabaseError);
    EXPECT_FALSE(dm.conectado());

    escreverQorbIni(a.dir.path(), a.dir.path(), "2012", {"DLL=libnaoexiste.so"});
    TDM dm2;
    EXPECT_FALSE(dm2.ConexaoBeforeConnect());
    ASSERT_EQ(a.msgs.shown.size(), 1u);
    EXPECT_EQ(a.msgs.shown[0].title, "Erro na Base de Dados");
    EXPECT_TRUE(a.msgs.shown[0].text.startsWith(
        QString::fromUtf8("Um arquivo DLL necessário para o correto funcionamento do sistema não "
                          "foi encontrado (libnaoexiste.so) !!! \n\nSOLUÇÃO:\n")));
    EXPECT_TRUE(a.msgs.shown[0].text.endsWith(QString::fromUtf8("\n\nO Sistema será finalizado.")));
    EXPECT_EQ(a.fins.size(), 1u);
}

TEST(Sessao, TwoProcessesShareTheEmbeddedDatabase) {
    Ambiente a;
    TDM dm;
    dm.conectar();
    // isql from the Firebird utilities, through the same private root, while we hold ours open.
    const QString isql = "isql-fb";
    QProcess p;
    p.start(isql, {"-q", "-user", "QRVQORB8", "-password", "vqto", dm.banco()});
    if (!p.waitForStarted())
        GTEST_SKIP() << "isql-fb is not installed";
    p.write("SELECT MEXER FROM CADCLI;\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString out =
        QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    EXPECT_TRUE(out.contains("2012")) << out.toStdString();
}

TEST(TratarErro, MessagesFromRealServerErrors) {
    Ambiente a;
    TDM dm;
    dm.conectar();
    const QString pk = serverError(dm, "INSERT INTO PAI (ID) VALUES (1)");
    const QString fk = serverError(dm, "DELETE FROM PAI WHERE ID = 1");
    const QString nul = serverError(dm, "INSERT INTO FILHO (ID, PAI) VALUES (5, NULL)");
    const QString col = serverError(dm, "SELECT NAO_EXISTE FROM PAI");
    ASSERT_FALSE(pk.isEmpty());

    struct Case {
        QString error;
        QString start; // how the one message starts
        bool carriesUpper;
    } cases[] = {
        {pk, QString::fromUtf8("Atenção!!! \n\nViolação de Chave Primária! Registro já Existe..."),
         true},
        {fk, QString::fromUtf8("Atenção!!! \n\nExistem Registros que dependem do Registro"), false},
        // The server's own text for a null in a required column matches no pattern; the
        // windows check required fields first and report them with the client's wording.
        {nul, QString::fromUtf8("Ocorreram Problemas...\n"), false},
        {"Field 'NOME' must have a value",
         QString::fromUtf8("Atenção!!! \n\nCampo de Preencimento Obrigatório!!!"), false},
        {col, QString::fromUtf8("Atenção!!! \n\nCampo não encontrado na Tabela do Banco"), true},
    };
    for (const Case &c : cases) {
        a.msgs.shown.clear();
        EXPECT_TRUE(Tratar_Erro(c.error));
        ASSERT_EQ(a.msgs.shown.size(), 1u) << c.error.toStdString();
        EXPECT_TRUE(a.msgs.shown[0].text.startsWith(c.start)) << a.msgs.shown[0].text.toStdString();
        EXPECT_EQ(a.msgs.shown[0].title, "Erro");
        if (c.start.startsWith("Ocorreram"))
            EXPECT_TRUE(a.msgs.shown[0].text.endsWith(c.error));
        if (c.carriesUpper)
            EXPECT_TRUE(a.msgs.shown[0].text.endsWith(upperAscii(c.error)));
    }
    // The foreign-key detail runs from the pattern to the closing quote of the constraint name.
    a.msgs.shown.clear();
    Tratar_Erro(fk);
    EXPECT_TRUE(a.msgs.shown[0].text.endsWith("Erro de chave estrangeira:\nFK_FILHO_PAI\""))
        << a.msgs.shown[0].text.toStdString();
    EXPECT_TRUE(a.fins.empty());
}

TEST(TratarErro, DeadlockFromAConcurrentUpdateEndsTheProgram) {
    Ambiente a;
    TDM dm;
    dm.conectar();
    const QString banco = dm.banco();
    // Another connection holds the row until it commits; ours waits, then conflicts. The other
    // side commits only once the engine shows our update waiting on the row, so the order does
    // not depend on how fast either thread runs.
    QSemaphore travada;
    QThread *other = QThread::create([banco, &travada] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "other");
            QSqlDatabase monitor = QSqlDatabase::addDatabase("QIBASE", "monitor");
            for (QSqlDatabase *c : {&db, &monitor}) {
                c->setDatabaseName(banco);
                c->setUserName("QRVQORB8");
                c->setPassword("vqto");
            }
            const bool abriu = db.open() && monitor.open();
            if (abriu) {
                db.transaction();
                QSqlQuery(db).exec("UPDATE PAI SET VALOR = 1 WHERE ID = 1");
            }
            travada.release();
            // Each look at the monitoring tables is a transaction of its own: a new snapshot.
            // The look itself is an active statement too: it is left out (its connection, and
            // the text looked for goes as a parameter), else it would find itself and commit
            // before our update had even begun. Two minutes at most, so a broken build fails
            // instead of hanging.
            QElapsedTimer espera;
            espera.start();
            while (abriu && espera.elapsed() < 120000) {
                monitor.transaction();
                QSqlQuery q(monitor);
                q.prepare("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                          "MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT CONTAINING ?");
                q.addBindValue(QStringLiteral("VALOR = 2"));
                const bool esperando = q.exec() && q.next() && q.value(0).toInt() > 0;
                q.finish();
                monitor.commit();
                if (esperando)
                    break;
                QThread::msleep(1);
            }
            if (abriu)
                db.commit();
            db.close();
            monitor.close();
        }
        QSqlDatabase::removeDatabase("other");
        QSqlDatabase::removeDatabase("monitor");
    });
    other->start();
    travada.acquire();
    dm.iniciarTransacao();
    const QString err = serverError(dm, "UPDATE PAI SET VALOR = 2 WHERE ID = 1");
    dm.rollback();
    other->wait();
    delete other;
    ASSERT_TRUE(upperAscii(err).contains("DEADLOCK")) << err.toStdString();
    a.msgs.shown.clear();
    EXPECT_TRUE(Tratar_Erro(err));
    ASSERT_EQ(a.msgs.shown.size(), 1u);
    EXPECT_EQ(a.msgs.shown[0].title, QString::fromUtf8("Atenção"));
    EXPECT_TRUE(
        a.msgs.shown[0].text.endsWith(QString::fromUtf8("Descrição do problema: \n") + err));
    EXPECT_EQ(a.fins, std::vector<int>{1});
}

TEST(TratarErro, PatternOrderAndUpperCasing) {
    Ambiente a;
    EXPECT_EQ(upperAscii(QString::fromUtf8("operação ok")), QString::fromUtf8("OPERAçãO OK"));
    Tratar_Erro("violation of FOREIGN KEY constraint \"FK_A\" and PRIMARY \"PK_B\" on table");
    ASSERT_EQ(a.msgs.shown.size(), 2u);
    EXPECT_TRUE(a.msgs.shown[0].text.contains("chave estrangeira:\nFK_A\""));
    EXPECT_TRUE(a.msgs.shown[1].text.contains(QString::fromUtf8("Violação de Chave Primária")));
    a.msgs.shown.clear();
    Tratar_Erro("exception VALOR_MENOR_ANULADO at \"X\" rest");
    ASSERT_EQ(a.msgs.shown.size(), 1u);
    EXPECT_TRUE(a.msgs.shown[0].text.endsWith(" Checagem:\nVALOR_MENOR_ANULADO at \""));
    a.msgs.shown.clear();
    Tratar_Erro("something else");
    ASSERT_EQ(a.msgs.shown.size(), 1u);
    EXPECT_EQ(a.msgs.shown[0].text, "Ocorreram Problemas...\nsomething else");
}

TEST(TratarErro, MaintenanceLockReadOverASecondConnection) {
    Ambiente a;
    TDM dm;
    dm.conectar();
    const QString lockMsg = QString::fromUtf8("Operação não permitida, banco de dados bloqueado!");
    dm.executar("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = 'MARIA', BLOQMSG = 'Backup'");
    Tratar_Erro(lockMsg);
    ASSERT_EQ(a.msgs.shown.size(), 1u);
    EXPECT_TRUE(a.msgs.shown[0].text.contains(
        QString::fromUtf8("Usuário responsável pelo bloqueio: MARIA\nMensagem do usuário: Backup"
                          "\n\nErro:") +
        lockMsg));

    dm.executar("UPDATE CADCLI SET BLOQBANCO = 'N'");
    a.msgs.shown.clear();
    Tratar_Erro(lockMsg);
    ASSERT_EQ(a.msgs.shown.size(), 1u);
    EXPECT_EQ(a.msgs.shown[0].text, lockMsg);

    // Upper-case accented letters do not match; an unreadable lock falls to the last message.
    a.msgs.shown.clear();
    Tratar_Erro(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"));
    EXPECT_EQ(a.msgs.shown[0].text.left(22), "Ocorreram Problemas...");
    a.msgs.shown.clear();
    setLeitorBloqueio([](BloqueioBanco &) { return false; });
    Tratar_Erro("FALHA CATASTRóFICA");
    ASSERT_EQ(a.msgs.shown.size(), 1u);
    EXPECT_EQ(a.msgs.shown[0].text,
              QString::fromUtf8("Ocorreram Problemas...\nFALHA CATASTRóFICA"));
}

TEST(Sessao, ServerPathFormUsesAFirebirdServer) {
    // "Servidor" in QORB.INI makes the database path server:path, opened through a server.
    TempDir dir;
    ScopedEnv qorbDir("QORB_DIR", dir.path());
    // The private server of scripts/test when there is one, else a server of this machine.
    const QString servidor = qEnvironmentVariable("QORB_TEST_SERVIDOR", "localhost");
    QStringList ini{"Servidor=" + servidor};
    if (qEnvironmentVariableIsSet("QORB_TEST_SENHA"))
        ini << "Usuario_BD=SYSDBA"
            << "Senha_BD=" + qEnvironmentVariable("QORB_TEST_SENHA");
    escreverQorbIni(dir.path(), dir.path(), "2012", ini);
    TDM dm;
    ASSERT_TRUE(dm.ConexaoBeforeConnect());
    EXPECT_EQ(dm.banco(), servidor + ":" + dir.path() + "ARQ2012\\QORB2012.FDB");
    try {
        dm.conectar();
    } catch (const DatabaseError &e) {
        if (e.text().contains("network", Qt::CaseInsensitive) ||
            e.text().contains("connection", Qt::CaseInsensitive)) {
            if (qEnvironmentVariableIsSet("QORB_TEST_SERVIDOR"))
                FAIL() << "the test server did not answer: " << e.text().toStdString();
            GTEST_SKIP() << "no Firebird server listens on localhost: " << e.text().toStdString();
        }
        // A server answered: it can only complain about the file, which does not exist there.
        EXPECT_TRUE(e.text().contains("QORB2012.FDB", Qt::CaseInsensitive) ||
                    e.text().contains("I/O error", Qt::CaseInsensitive))
            << e.text().toStdString();
        return;
    }
    ADD_FAILURE() << "a database that does not exist was opened";
}
