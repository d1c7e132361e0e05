// The program as a desktop installs it: the first-start window when there are no settings, a
// demo folder that works wherever it is copied, the message without a display, and signals
// that end the program at any moment.
#include "BaseDados.h"
#include "DemoInstall.h"
#include "IniFile.h"
#include "Messages.h"
#include "TFrmConfiguracaoInicial.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

QString demoNova(const TempDir &d, const QString &nome) {
    OpcoesDemo o;
    o.pasta = d.path() + nome;
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    return o.pasta + "/";
}

} // namespace

TEST(ConfiguracaoInicial, TheFirstStartWindowTriesTheConnectionBeforeWriting) {
    TempDir d;
    const QString demo = demoNova(d, "demo");
    ScopedEnv qorbDir("QORB_DIR", d.path() + "prog");
    RecordingMessages msgs;
    ScopedMessages scope(&msgs);
    d.write("prog/ARQ2012/QORB2012.FDB", "not a database");

    TFrmConfiguracaoInicial w;
    TFrmConfiguracaoInicial::escolherArquivo = [&](QWidget *, const QString &) {
        return demo + "dados/ARQ2012/QORB2012.FDB";
    };
    TFrmConfiguracaoInicial::escolherPasta = [&](QWidget *, const QString &) {
        return demo + "aplic";
    };
    // Server fields only in server mode.
    EXPECT_TRUE(w.rbLocal()->isChecked());
    EXPECT_FALSE(w.edtServidor()->isEnabled());
    w.rbServidor()->setChecked(true);
    EXPECT_TRUE(w.edtServidor()->isEnabled());
    EXPECT_FALSE(w.edtBanco()->isEnabled());
    w.rbLocal()->setChecked(true);

    // Each problem is said plainly, and nothing is written.
    const struct {
        QString banco;
        QString aplic;
        const char *mensagem;
        MsgKind tipo;
    } casos[] = {
        {demo + "dados/ARQ2012/QORB2012.FDB", "", "Informe a pasta onde está instalado",
         MsgKind::Warning},
        {demo + "dados/QORB2012.FDB", demo + "aplic/", "dentro de uma pasta ARQ<ano>",
         MsgKind::Warning},
        {d.path() + "prog/ARQ2012/QORB2012.FDB", demo + "aplic/",
         "Não foi possível abrir o banco de dados", MsgKind::Error},
    };
    for (const auto &c : casos) {
        msgs.shown.clear();
        w.edtBanco()->setText(c.banco);
        w.edtAplic()->setText(c.aplic);
        w.btnConfirma()->click();
        ASSERT_EQ(msgs.shown.size(), 1u) << c.mensagem;
        EXPECT_TRUE(msgs.shown[0].text.contains(QString::fromUtf8(c.mensagem)))
            << msgs.shown[0].text.toStdString();
        EXPECT_EQ(msgs.shown[0].kind, c.tipo);
        EXPECT_FALSE(QFileInfo::exists(d.path() + "prog/QORB.INI"));
        EXPECT_FALSE(QFileInfo::exists(d.path() + "prog/PARAM_TCEMT.XML"));
        EXPECT_NE(w.result(), QDialog::Accepted);
    }

    // The choosers fill the boxes (the year from the file name); then it is written.
    msgs.shown.clear();
    w.edtAno()->clear();
    QTest::mouseClick(w.findChild<QWidget *>("SbBanco"), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QWidget *>("SbAplic"), Qt::LeftButton);
    EXPECT_EQ(w.edtAno()->text(), "2012");
    EXPECT_EQ(w.edtAplic()->text(), demo + "aplic/");
    w.btnConfirma()->click();
    EXPECT_TRUE(msgs.shown.empty()) << msgs.texts().join('\n').toStdString();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(IniFile(d.path() + "prog/QORB.INI").readString("QORB", "Caminho_Base_Dados"),
              demo + "dados/");
    TDM sessao;
    EXPECT_NO_THROW(sessao.conectar());
}

TEST(ConfiguracaoInicial, ACopiedDemoUsesItsOwnDatabaseCourtFolderAndSettings) {
    TempDir d;
    const QString demo = demoNova(d, "demo");
    const QString copia = d.path() + "copia/";
    ASSERT_EQ(QProcess::execute("cp", {"-a", QDir::cleanPath(demo), QDir::cleanPath(copia)}), 0);
    // The original's database and court folder go: a copy still pointing at them would fail.
    ASSERT_TRUE(QFile::remove(demo + "dados/ARQ2012/QORB2012.FDB"));
    ASSERT_TRUE(QDir(demo + "aplic").removeRecursively());

    ScopedEnv qorbDir("QORB_DIR", copia);
    {
        TDM sessao;
        ASSERT_NO_THROW(sessao.conectar());
        EXPECT_EQ(sessao.banco(), copia + "dados/ARQ2012/QORB2012.FDB");
    }
#ifdef QORB_PROGRAMA
    ASSERT_TRUE(QDir().mkpath(copia + "saida"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QORB_DIR", copia);
    p.setProcessEnvironment(env);
    QStringList args{"gerar", "--entidade", "1", "--tipo", "mensal", "--mes", "03"};
    args << "--conciliacao" << "1" << "--saida" << copia + "saida" << "--com-erros";
    p.start(QStringLiteral(QORB_PROGRAMA), args);
    ASSERT_TRUE(p.waitForFinished(240000));
    const QString erros = QString::fromUtf8(p.readAllStandardError());
    EXPECT_LE(p.exitCode(), 2) << erros.toStdString();
    EXPECT_TRUE(QFileInfo(copia + "saida/MENSAL").isDir());
    // The run's own settings went into the copy's data folder, with the output folder kept
    // relative to it.
    const QByteArray param = [&] {
        QFile f(copia + "dados/ARQ2012/TCEMTPARAM.INI");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_TRUE(param.contains("CAMINHO=saida/")) << param.constData();
    EXPECT_FALSE(QFileInfo::exists(demo + "dados/ARQ2012/TCEMTPARAM.INI"));
    // The original's output folder holds only the justification the demo typed for it.
    EXPECT_EQ(QDir(demo + "saida/MENSAL").entryList(QDir::Files),
              QStringList{"JUSTIFICATIVA_NAO_ENVIO_DOC.XML"});
#endif
}

#ifdef QORB_PROGRAMA
namespace {

// The program started as a desktop starts it: offscreen unless the case says otherwise.
struct Programa {
    QProcess p;
    QString erros;
    explicit Programa(const QProcessEnvironment &env, const QStringList &args = {}) {
        p.setProcessEnvironment(env);
        p.setReadChannel(QProcess::StandardError);
        p.start(QStringLiteral(QORB_PROGRAMA), args);
        p.waitForStarted(10000);
    }
    // Waits until the standard error holds the text, or the program ends, or a minute passes.
    bool esperar(const QString &texto) {
        QElapsedTimer t;
        t.start();
        while (!erros.contains(texto) && t.elapsed() < 60000) {
            if (!p.waitForReadyRead(200) && p.state() == QProcess::NotRunning)
                break;
            erros += QString::fromUtf8(p.readAllStandardError());
        }
        erros += QString::fromUtf8(p.readAllStandardError());
        return erros.contains(texto);
    }
    ~Programa() {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(10000);
        }
    }
};

QProcessEnvironment ambiente(const QString &qorbDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QORB_DIR", qorbDir);
    return env;
}

} // namespace

TEST(ProgramaDesktop, SigtermEndsTheProgramWhileAMessageBoxOrTheFirstStartIsOpen) {
    TempDir d;
    // Settings whose database is missing: the start-up error box stays open.
    d.write("erro/QORB.INI",
            ("[QORB]\r\nAno=2012\r\nCaminho_Base_Dados=" + d.path() + "nada/\r\n").toUtf8());
    QDir().mkpath(d.path() + "vazia");
    const struct {
        const char *pasta;
        const char *espera; // what the standard error shows once the box is up
    } casos[] = {
        {"erro", "Erro ao Conectar com a Base de Dados!"},
        {"vazia", "abrindo a configuração inicial"},
    };
    for (const auto &c : casos) {
        Programa prog(ambiente(d.path() + c.pasta));
        ASSERT_TRUE(prog.esperar(QString::fromUtf8(c.espera))) << prog.erros.toStdString();
        ASSERT_EQ(prog.p.state(), QProcess::Running) << c.pasta;
        prog.p.terminate(); // SIGTERM
        ASSERT_TRUE(prog.p.waitForFinished(30000)) << c.pasta << ": SIGTERM did not end it";
        EXPECT_EQ(prog.p.exitStatus(), QProcess::NormalExit) << c.pasta;
        EXPECT_EQ(prog.p.exitCode(), 0) << c.pasta;
    }
    // SIGINT right at the start, before anything is shown.
    Programa cedo(ambiente(d.path() + "vazia"));
    ::kill(pid_t(cedo.p.processId()), SIGINT);
    EXPECT_TRUE(cedo.p.waitForFinished(30000));
}

TEST(ProgramaDesktop, WithoutADisplayThePortugueseMessageAndItsExitCode) {
    TempDir d;
    QProcessEnvironment semTela = ambiente(d.path());
    for (const char *v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        semTela.remove(v);
    QProcessEnvironment telaAusente = semTela;
    telaAusente.insert("DISPLAY", ":4711"); // no X server there
    const struct {
        QProcessEnvironment env;
        const char *mensagem;
    } casos[] = {
        {semTela, "qorb-tcemt: não há tela gráfica para abrir a janela do programa"},
        {telaAusente, "qorb-tcemt: não foi possível abrir a tela gráfica \":4711\""},
    };
    for (const auto &c : casos) {
        Programa prog(c.env);
        ASSERT_TRUE(prog.p.waitForFinished(60000));
        prog.erros += QString::fromUtf8(prog.p.readAllStandardError());
        EXPECT_EQ(prog.p.exitStatus(), QProcess::NormalExit) << c.mensagem;
        EXPECT_EQ(prog.p.exitCode(), 69) << prog.erros.toStdString();
        EXPECT_TRUE(prog.erros.contains(QString::fromUtf8(c.mensagem))) << prog.erros.toStdString();
    }
}
#endif
