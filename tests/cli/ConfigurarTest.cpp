// "qorb-tcemt configurar": the first settings written without a window, and the message of a
// command that needs the database when there are none.
#include "BaseDados.h"
#include "Cli.h"
#include "DemoInstall.h"
#include "IniFile.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Exit code and the two captured streams of one in-process run.
struct Outcome {
    int code;
    QString out;
    QString err;
};

// Runs the command in this process with string-backed streams; the flushes move buffered text into
// o and e before they are copied out.
Outcome cli(const QStringList &args) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const int code = runCli(args, out, err);
    out.flush();
    err.flush();
    return {code, o, e};
}

// One demo install shared by the tests of this file: its database and court folder.
struct Demo {
    TempDir d;
    QString pasta;
    // Building the install can take time, so it is done once; the trailing slash on pasta lets
    // banco() and aplic() append plain relative parts.
    Demo() {
        OpcoesDemo o;
        o.pasta = d.path() + "demo";
        o.pastaCache = pastaCacheTestes();
        criarInstalacaoDemo(o);
        pasta = o.pasta + "/";
    }
    QString banco() const { return pasta + "dados/ARQ2012/QORB2012.FDB"; }
    QString aplic() const { return pasta + "aplic/"; }
};

// A function-local static: the install is built on the first call and shared by every later test
// of this file.
Demo &demo() {
    static Demo d;
    return d;
}

} // namespace

// QORB_DIR points at a fresh, empty folder, so QORB.INI and PARAM_TCEMT.XML can only come from
// this configurar. No --ano is given and Ano must still be 2012, which matches the ARQ2012 folder
// and the file name. Caminho_Base_Dados is the folder above ARQ2012, and Servidor stays empty in
// local mode.
TEST(Configurar, WritesTheSettingsAfterTryingTheConnection) {
    TempDir prog;
    ScopedEnv qorbDir("QORB_DIR", prog.path());
    const Outcome r = cli({"configurar", "--banco", demo().banco(), "--aplic", demo().aplic()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("conexão testada")) << r.out.toStdString();
    const IniFile ini(prog.file("QORB.INI"));
    EXPECT_EQ(ini.readString("QORB", "Ano"), "2012");
    EXPECT_EQ(ini.readString("QORB", "Caminho_Base_Dados"), demo().pasta + "dados/");
    EXPECT_EQ(ini.readString("QORB", "Servidor"), "");
    ASSERT_TRUE(QFileInfo::exists(prog.file("PARAM_TCEMT.XML")));
    EXPECT_TRUE(prog.read("PARAM_TCEMT.XML").contains(demo().aplic().toUtf8()));
    // The settings written are the ones the program then opens.
    TDM sessao;
    // TDM reads the settings through the QORB_DIR still set by qorbDir; canonical paths are
    // compared because the stored path may be written differently.
    ASSERT_NO_THROW(sessao.conectar());
    EXPECT_EQ(QFileInfo(sessao.banco()).canonicalFilePath(),
              QFileInfo(demo().banco()).canonicalFilePath());
    EXPECT_EQ(sessao.exercicio().trimmed(), "2012");
}

// Both the database and the Aplic folder lie under the program folder, so the settings hold
// "base/" and "aplic/"; the lower-case copy name still has to be accepted and opened.
TEST(Configurar, PathsInsideTheProgramFolderAreWrittenRelative) {
    TempDir prog;
    ScopedEnv qorbDir("QORB_DIR", prog.path());
    QDir().mkpath(prog.file("base/ARQ2012"));
    ASSERT_TRUE(QFile::copy(demo().banco(), prog.file("base/ARQ2012/qorb2012.fdb")));
    QDir().mkpath(prog.file("aplic/XML TCE/2012"));
    const Outcome r = cli({"configurar", "--banco", prog.file("base/ARQ2012/qorb2012.fdb"),
                           "--aplic", prog.file("aplic"), "--ano", "2012"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(IniFile(prog.file("QORB.INI")).readString("QORB", "Caminho_Base_Dados"), "base/");
    EXPECT_TRUE(prog.read("PARAM_TCEMT.XML").contains("LOCAL_APLIC=\"aplic/\""))
        << prog.read("PARAM_TCEMT.XML").constData();
    TDM sessao;
    ASSERT_NO_THROW(sessao.conectar());
}

TEST(Configurar, ARefusedOrFailedSettingWritesNothing) {
    TempDir prog;
    ScopedEnv qorbDir("QORB_DIR", prog.path());
    // Three planted files: one in a well-formed ARQ2012 folder that is not a database (it fails
    // only when opened, exit 4), one outside any ARQ folder, and one whose folder year 2013
    // disagrees with its name.
    prog.write("outro/ARQ2012/QORB2012.FDB", "this is not a database");
    prog.write("fora/QORB2012.FDB", "x");
    prog.write("arq/ARQ2013/QORB2012.FDB", "x");
    const struct {
        QStringList args;
        int code;
        const char *message;
    } cases[] = {
        {{}, 64, "Informe o banco local (--banco) ou o servidor"},
        {{"--banco"}, 64, "Falta o valor de --banco"},
        {{"--banco", "x", "--servidor", "srv"}, 64, "um dos dois"},
        {{"--servidor", "srv"}, 64, "Informe o caminho do banco no servidor"},
        {{"--banco", "x", "--porta", "3050"}, 64, "são do modo servidor"},
        {{"--banco", "x", "--nada"}, 64, "Opção inválida: --nada"},
        {{"--servidor", "srv", "--caminho", "/srv/x/QORB2012.FDB"},
         64,
         "não segue a organização das pastas"},
        {{"--servidor", "srv;rm", "--caminho", "/srv/ARQ2012/QORB2012.FDB"},
         64,
         "Nome de servidor inválido"},
        {{"--banco", prog.file("fora/QORB2012.FDB")}, 64, "numa pasta ARQ<ano>"},
        {{"--banco", prog.file("arq/ARQ2013/QORB2012.FDB")}, 64, "não segue a organização"},
        {{"--banco", prog.file("nada/ARQ2012/QORB2012.FDB")}, 64, "não existe"},
        {{"--banco", demo().banco(), "--ano", "2013"}, 64, "não confere"},
        {{"--banco", demo().banco(), "--ano", "12"}, 64, "Ano inválido"},
        {{"--banco", demo().banco(), "--aplic", prog.file("sem-aplic")}, 64, "A pasta do Aplic"},
        {{"--banco", demo().banco(), "--usuario", "SYSDBA"}, 64, "vão juntos"},
        {{"--banco", prog.file("outro/ARQ2012/QORB2012.FDB")},
         4,
         "Não foi possível abrir o banco de dados"},
    };
    // Every case is checked for both files afterwards, so a case that wrongly wrote settings would
    // fail here and in every later case.
    for (const auto &c : cases) {
        const Outcome r = cli(QStringList{"configurar"} + c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.message << "\n"
                                                                  << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(prog.file("QORB.INI"))) << c.args.join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(prog.file("PARAM_TCEMT.XML")));
    }
    // Told not to try the connection, the same file is written.
    const Outcome r =
        cli({"configurar", "--banco", prog.file("outro/ARQ2012/QORB2012.FDB"), "--sem-testar"});
    // With --sem-testar the file that failed to open above is accepted and the settings are
    // written.
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("sem teste"));
    EXPECT_TRUE(QFileInfo::exists(prog.file("QORB.INI")));
    // --help is not an error: exit 0.
    EXPECT_EQ(cli({"configurar", "--help"}).code, 0);
}

// No configurar has run in this folder, so gerar stops with exit 4 before any work. Its message
// names the missing file and folder, the variable that moves it, and the command that creates it;
// a direct connection throws ConfiguracaoAusente.
TEST(Configurar, ACommandWithoutSettingsNamesTheFileTheFolderAndTheWayToCreateIt) {
    TempDir prog;
    ScopedEnv qorbDir("QORB_DIR", prog.path());
    const Outcome r = cli({"gerar", "--entidade", "1", "--tipo", "mensal", "--mes", "03", "--saida",
                           prog.file("saida")});
    EXPECT_EQ(r.code, 4);
    for (const QString &parte :
         {QStringLiteral("o arquivo QORB.INI não existe em ") + prog.path(),
          QStringLiteral("QORB_DIR"), QStringLiteral("qorb-tcemt configurar --banco")})
        EXPECT_TRUE(r.err.contains(parte)) << parte.toStdString() << "\n" << r.err.toStdString();
    TDM sessao;
    EXPECT_THROW(sessao.conectar(), ConfiguracaoAusente);
}

#ifdef QORB_TCEMT_EXE
// Runs only when the executable is built in and QORB_TEST_SERVIDOR names a server as "host/port".
// A child process is used so that the password can come through standard input.
TEST(Configurar, ServerModeWithALoginReadFromStandardInput) {
    const QString servidor = qEnvironmentVariable("QORB_TEST_SERVIDOR");
    if (servidor.isEmpty())
        GTEST_SKIP() << "QORB_TEST_SERVIDOR is not set: no Firebird server to run against "
                        "(scripts/test starts one)";
    TempDir prog;
    // The demo's database, reached only through the server.
    QDir().mkpath(prog.file("base/ARQ2012"));
    ASSERT_TRUE(QFile::copy(demo().banco(), prog.file("base/ARQ2012/QORB2012.FDB")));
    // "host/port" is split at the first slash: section 0 is the host and section 1 the port.
    const QString host = servidor.section('/', 0, 0);
    const QString porta = servidor.section('/', 1, 1);
    auto configurar = [&](const QString &senha) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QORB_DIR", prog.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QORB_TCEMT_EXE),
                {"configurar", "--servidor", host, "--porta", porta, "--caminho",
                 prog.file("base/ARQ2012/QORB2012.FDB"), "--usuario", "SYSDBA", "--senha-stdin"});
        p.write((senha + "\n").toUtf8());
        // Closing the write channel ends the input after the one line holding the password.
        p.closeWriteChannel();
        // Waits up to 60 seconds.
        p.waitForFinished(60000);
        return Outcome{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                       QString::fromUtf8(p.readAllStandardError())};
    };
    // A wrong password: refused, nothing written, the password never shown.
    const QString senha = qEnvironmentVariable("QORB_TEST_SENHA");
    Outcome r = configurar(senha + "x");
    EXPECT_EQ(r.code, 4) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(senha + "x"));
    EXPECT_FALSE(QFileInfo::exists(prog.file("QORB.INI")));

    r = configurar(senha);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const IniFile ini(prog.file("QORB.INI"));
    EXPECT_EQ(ini.readString("QORB", "Servidor"), servidor);
    EXPECT_EQ(ini.readString("QORB", "SO_Servidor"), "LINUX");
    // In server mode the stored base path is absolute, and Diretorio_Servidor is "./".
    EXPECT_EQ(ini.readString("QORB", "Caminho_Base_Dados"), prog.path() + "base/");
    EXPECT_EQ(ini.readString("QORB", "Diretorio_Servidor"), "./");
    // The login is kept for its owner's eyes only.
    EXPECT_EQ(QFileInfo(prog.file("QORB.INI")).permissions() & 0x0077, 0);
    // Set only now for this process; the child processes got QORB_DIR through their own
    // environment.
    ScopedEnv qorbDir("QORB_DIR", prog.path());
    TDM sessao;
    ASSERT_NO_THROW(sessao.conectar());
    // A server connection names the database as "server:path".
    EXPECT_EQ(sessao.banco(), servidor + ":" + prog.path() + "base/ARQ2012/QORB2012.FDB");
    EXPECT_TRUE(QFileInfo(prog.path() + "ARQ2012").isDir());
}
#endif
