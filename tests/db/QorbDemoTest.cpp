// qorb-demo, the demo installer, as a user runs it: its help, and the folder it reads the demo
// database's sources from (--fontes, QORB_DB_DIR, or share/qorb-tcemt/db beside its own bin
// folder), never a folder of the machine it was built on.
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Saida {
    int code;
    QString out;
    QString err;
};

Saida rodar(const QString &exe, const QStringList &args, const QString &dbDir = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QORB_DB_DIR");
    if (!dbDir.isEmpty())
        env.insert("QORB_DB_DIR", dbDir);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(exe, args);
    if (!p.waitForFinished(300000))
        return {-1, {}, p.errorString()};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A sources folder whose schema is one script named after `marca`, so a run's progress lines
// tell which folder it read.
void fontes(const TempDir &d, const QString &pasta, const QString &marca) {
    d.write(pasta + "/schema/01_" + marca + ".sql",
            "CREATE TABLE " + marca.toUpper().toUtf8() + " (A INTEGER);\n");
}

} // namespace

TEST(QorbDemo, HelpAndBadOptions) {
    const struct {
        QStringList args;
        int code;
        bool usoNaSaida; // the usage goes to standard output (asked for) or to standard error
        const char *erro;
    } casos[] = {
        {{"--help"}, 0, true, ""},
        {{"-h"}, 0, true, ""},
        {{"pasta", "--help"}, 0, true, ""},
        {{}, 64, false, "uso: qorb-demo PASTA"},
        {{"pasta", "--nada"}, 64, false, "uso: qorb-demo PASTA"},
        {{"pasta", "--escala", "0"}, 64, false, "Escala inválida: 0"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Saida s = rodar(QORB_DEMO_EXE, c.args);
        EXPECT_EQ(s.code, c.code) << s.err.toStdString();
        if (c.usoNaSaida) {
            EXPECT_TRUE(s.out.startsWith("uso: qorb-demo PASTA")) << s.out.toStdString();
            EXPECT_TRUE(s.out.contains("--escala N")) << s.out.toStdString();
            EXPECT_TRUE(s.err.isEmpty()) << s.err.toStdString();
        } else {
            EXPECT_TRUE(s.out.isEmpty()) << s.out.toStdString();
            EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.erro))) << s.err.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists("pasta"));
}

// The installer copied into a folder of its own, as a package installs it elsewhere: it reads
// only what that layout, QORB_DB_DIR or --fontes give it. The build tree it was built in holds
// sources too, and must never be found.
TEST(QorbDemo, ReadsItsSourcesOnlyWhereItIsTold) {
    const struct {
        const char *nome;
        bool aoLado;          // share/qorb-tcemt/db beside the copy's bin folder
        const char *variavel; // QORB_DB_DIR, a sources folder of the test
        const char *opcao;    // --fontes
        const char *lidoDe;   // the schema script the run reads, or "" when it must fail
    } casos[] = {
        {"nothing given", false, "", "", ""},
        {"the installed layout", true, "", "", "01_ao_lado.sql"},
        {"QORB_DB_DIR first", true, "variavel", "", "01_variavel.sql"},
        {"--fontes first", true, "variavel", "opcao", "01_opcao.sql"},
        {"QORB_DB_DIR alone", false, "variavel", "", "01_variavel.sql"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TempDir d;
        const QString exe = d.file("usr/bin/qorb-demo");
        ASSERT_TRUE(QDir().mkpath(d.file("usr/bin")));
        ASSERT_TRUE(QFile::copy(QORB_DEMO_EXE, exe));
        if (c.aoLado)
            fontes(d, "usr/share/qorb-tcemt/db", "ao_lado");
        fontes(d, "variavel", "variavel");
        fontes(d, "opcao", "opcao");
        QStringList args{d.file("demo")};
        if (*c.opcao)
            args << "--fontes" << d.file(c.opcao);
        const Saida s = rodar(exe, args, *c.variavel ? d.file(c.variavel) : QString());
        if (!*c.lidoDe) {
            EXPECT_EQ(s.code, 1) << s.err.toStdString();
            EXPECT_TRUE(s.err.contains("Pasta de fontes do banco não encontrada: " +
                                       d.file("usr/share/qorb-tcemt/db/")))
                << s.err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(d.file("demo/QORB.INI")));
            continue;
        }
        EXPECT_EQ(s.code, 0) << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(QStringLiteral("esquema: ") + c.lidoDe)) << s.err.toStdString();
        EXPECT_EQ(s.err.count("esquema: "), 1) << s.err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(d.file("demo/dados/ARQ2012/QORB2012.FDB")));
    }
}
