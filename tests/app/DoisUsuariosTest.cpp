// Two users of one PC: each one's engine keeps its lock files in that user's own folder, both
// work at once on their own databases, and a local database that one has open is refused to the
// other (naming the server mode), never opened twice; the engine's validation finds it whole.
// Runs the real program as two throwaway accounts: needs root, useradd, runuser and gfix.
#include "DemoInstall.h"
#include "ReservaBancoLocal.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qorb;

#ifdef QORB_PROGRAMA
namespace {

int executar(const QString &programa, const QStringList &args, QString *saida = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, args);
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (saida)
        *saida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The program as other accounts run it: the built one when every folder above it lets them
// through, else a copy in `pasta` (a checkout in a private folder, such as one made by mktemp).
QString g_programa;
QString programaParaOutrasContas(const QString &pasta) {
    const QString programa = QStringLiteral(QORB_PROGRAMA);
    bool alcancavel = true;
    for (QFileInfo f(programa); alcancavel && f.filePath() != QLatin1String("/");
         f = QFileInfo(f.path())) {
        struct stat st {};
        alcancavel =
            ::stat(QFile::encodeName(f.filePath()).constData(), &st) == 0 && (st.st_mode & S_IXOTH);
    }
    if (alcancavel)
        return programa;
    const QString copia = pasta + QStringLiteral("qorb-tcemt");
    if (!QFile::copy(programa, copia))
        return programa;
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                     QFile::ExeGroup);
    return copia;
}

// A throwaway account, removed (with whatever it still runs) when the test ends.
struct Conta {
    QString nome;
    QString casa;
    uid_t uid = 0;
    bool criada = false;
    Conta(const QString &n, const QString &c) : nome(n), casa(c) {
        criada = executar("useradd", {"-M", "-d", casa, "-s", "/bin/sh", nome}) == 0;
        if (const passwd *p = ::getpwnam(nome.toLocal8Bit().constData()))
            uid = p->pw_uid;
        QDir().mkpath(casa + "/tmp");
        executar("chown", {nome + ":", casa, casa + "/tmp"});
        QFile::setPermissions(casa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~Conta() {
        if (!criada)
            return;
        executar("pkill", {"-KILL", "-u", nome});
        executar("userdel", {nome});
    }
    // The program run as this account, with nothing of the test's environment but the
    // program folder and the offscreen platform.
    QStringList comando(const QString &qorbDir, const QStringList &args) const {
        QStringList c{"-u", nome, "--", "env", "-i"};
        // Its own temporary folder (Qt keeps its runtime folder there), gone with the account.
        c << "HOME=" + casa << "PATH=/usr/bin:/bin"
          << "TMPDIR=" + casa + "/tmp"
          << "QT_QPA_PLATFORM=offscreen"
          << "QORB_DIR=" + qorbDir << g_programa;
        return c + args;
    }
    int rodar(const QString &qorbDir, const QStringList &args, QString *saida = nullptr) const {
        return executar("runuser", comando(qorbDir, args), saida);
    }
};

// A check-only Mensal run (writes no court file) into the account's own folder.
QStringList verificar(const Conta &c) {
    QStringList args{"gerar", "--entidade", "1", "--tipo", "mensal", "--mes", "03"};
    return args << "--conciliacao"
                << "1"
                << "--saida" << c.casa << "--verificar";
}

QString motivoParaPular() {
    if (::geteuid() != 0)
        return "the tests do not run as root, so they cannot create accounts and switch to them";
    for (const char *p : {"useradd", "userdel", "runuser", "gfix", "pkill"})
        if (QStandardPaths::findExecutable(p).isEmpty() &&
            !QFileInfo::exists(QStringLiteral("/usr/sbin/") + p))
            return QStringLiteral("%1 is not installed").arg(p);
    return QString();
}

} // namespace

TEST(DoisUsuarios, EachWorksOnItsOwnAndASharedLocalDatabaseIsNeverOpenedTwice) {
    const QString pular = motivoParaPular();
    if (!pular.isEmpty())
        GTEST_SKIP() << pular.toStdString();
    TempDir d;
    // Other accounts must reach the folders below the temporary one.
    QFile::setPermissions(d.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                        QFile::ExeGroup);
    g_programa = programaParaOutrasContas(d.path());
    OpcoesDemo o;
    o.pasta = d.path() + "modelo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);

    const QString sufixo = QString::number(::getpid());
    Conta a("qorbta" + sufixo, d.path() + "casa-a");
    Conta b("qorbtb" + sufixo, d.path() + "casa-b");
    ASSERT_TRUE(a.criada && b.criada) << "useradd failed";

    // Each user's own copy of the demo, then both run at once.
    for (const Conta *c : {&a, &b}) {
        ASSERT_EQ(executar("cp", {"-a", d.path() + "modelo", c->casa + "/demo"}), 0);
        ASSERT_EQ(executar("chown", {"-R", c->nome + ":", c->casa + "/demo"}), 0);
    }
    {
        QProcess pa, pb;
        pa.setProcessChannelMode(QProcess::MergedChannels);
        pb.setProcessChannelMode(QProcess::MergedChannels);
        pa.start("runuser", a.comando(a.casa + "/demo", verificar(a)));
        pb.start("runuser", b.comando(b.casa + "/demo", verificar(b)));
        ASSERT_TRUE(pa.waitForFinished(240000) && pb.waitForFinished(240000));
        EXPECT_LE(pa.exitCode(), 2) << pa.readAll().toStdString();
        EXPECT_LE(pb.exitCode(), 2) << pb.readAll().toStdString();
    }
    // The engine's lock files are in each user's own folder.
    for (const Conta *c : {&a, &b}) {
        const QDir lock(c->casa + "/.cache/qorb-tcemt/firebird/lock");
        EXPECT_FALSE(lock.entryList(QDir::Files | QDir::Hidden).isEmpty())
            << lock.path().toStdString();
    }

    // One local database that both may write.
    const QString comum = d.path() + "comum/";
    ASSERT_EQ(executar("cp", {"-a", d.path() + "modelo", QDir::cleanPath(comum)}), 0);
    ASSERT_EQ(executar("chmod", {"-R", "a+rwX", comum}), 0);
    const QString banco = comum + "dados/ARQ2012/QORB2012.FDB";

    // A opens it in the window and keeps it open.
    QProcess janela;
    janela.setProcessChannelMode(QProcess::MergedChannels);
    janela.start("runuser", a.comando(comum, {}));
    ASSERT_TRUE(janela.waitForStarted(30000));
    QElapsedTimer t;
    t.start();
    while (usuarioComBancoAberto(banco) != a.uid && t.elapsed() < 120000 &&
           janela.state() == QProcess::Running)
        QTest::qWait(100);
    ASSERT_EQ(usuarioComBancoAberto(banco), (long long)a.uid) << janela.readAll().toStdString();

    // B is refused, told to use a server; A's own command line still shares it.
    QString saida;
    EXPECT_EQ(b.rodar(comum, verificar(b), &saida), 4);
    EXPECT_TRUE(saida.contains("já está aberto pelo usuário " + a.nome)) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Servidor= do QORB.INI (modo servidor)")) << saida.toStdString();
    EXPECT_LE(a.rodar(comum, verificar(a), &saida), 2) << saida.toStdString();

    // Once A's window ends, B may open it.
    janela.terminate();
    ASSERT_TRUE(janela.waitForFinished(30000));
    EXPECT_LE(b.rodar(comum, verificar(b), &saida), 2) << saida.toStdString();

    // The engine's full validation finds nothing wrong (its locks in a folder of its own).
    TempDir lock;
    QProcess gfix;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FIREBIRD_LOCK", lock.path());
    gfix.setProcessEnvironment(env);
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start("gfix", {"-v", "-full", "-user", "SYSDBA", banco});
    ASSERT_TRUE(gfix.waitForFinished(120000));
    const QString relato = QString::fromUtf8(gfix.readAll());
    EXPECT_EQ(gfix.exitCode(), 0) << relato.toStdString();
    EXPECT_FALSE(relato.contains("error", Qt::CaseInsensitive)) << relato.toStdString();
}
#endif
