// A disk that fails while a run writes (a small library loaded into the program makes one kind of
// file operation fail with "no space left" from a chosen call on a chosen file): the run ends as
// a failure (exit 4) naming the file and the reason, leaves no empty, partial or temporary file,
// no manifest or ZIP claiming what was not written, and TCEMTPARAM.INI as it was.
#include "AtomicFile.h"
#include "Datapacket.h"
#include "DemoInstall.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

struct Execucao {
    int codigo = -1;
    QString saida; // standard output and error
    QJsonObject json;
};

class FalhaGravacao : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new TempDir;
        OpcoesDemo o;
        o.pasta = dir->path() + "demo";
        o.pastaCache = pastaCacheTestes();
        criarInstalacaoDemo(o);
        demo = o.pasta;
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }

    // gerar for two registry files of March into saida, with a ZIP; fault: pattern, operation.
    static Execucao gerar(const QString &saida, const QString &padrao = {},
                          const QString &operacao = {}) {
        QDir().mkpath(saida);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QORB_DIR", demo);
        if (!padrao.isEmpty()) {
            env.insert("LD_PRELOAD", QStringLiteral(QORB_FALHA_DISCO));
            env.insert("QORB_FALHA_PADRAO", padrao);
            env.insert("QORB_FALHA_OPERACAO", operacao);
            env.insert("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0");
        }
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QORB_TCEMT_EXE),
                {"gerar", "--entidade", "1", "--tipo", "mensal", "--mes", "03", "--conciliacao",
                 "1", "--saida", saida, "--arquivos", "ORGAO,ORGAO_TIPO", "--sem-registros",
                 "--com-erros", "--zip", "REMESSA", "--json"});
        Execucao r;
        if (!p.waitForFinished(600000))
            return r;
        r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        const QByteArray out = p.readAllStandardOutput();
        r.saida = QString::fromUtf8(out) + QString::fromUtf8(p.readAllStandardError());
        r.json = QJsonDocument::fromJson(out).object();
        return r;
    }

    static QString arquivoIni() {
        QDirIterator it(demo, {"TCEMTPARAM.INI"}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }

    static QByteArray ler(const QString &caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Empty files and temporary files left in a folder tree.
    static QStringList restos(const QString &pasta) {
        QStringList r;
        QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo fi(it.next());
            if (fi.size() == 0 || ehTemporario(fi.fileName()))
                r << fi.filePath();
        }
        return r;
    }

    static QStringList temporarios(const QString &pasta) {
        QStringList r;
        QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo fi(it.next());
            if (ehTemporario(fi.fileName()))
                r << fi.filePath();
        }
        return r;
    }

    static TempDir *dir;
    static QString demo;
};

TempDir *FalhaGravacao::dir = nullptr;
QString FalhaGravacao::demo;

TEST_F(FalhaGravacao, ADiskThatFailsEndsTheRunAsAFailureAndLeavesNothingHalfWritten) {
    // A run on a sound disk first: it writes both files, the ZIP, the manifest and the settings.
    const QString boa = dir->path() + "boa/";
    const Execucao ok = gerar(boa);
    ASSERT_LE(ok.codigo, 2) << ok.saida.toStdString();
    ASSERT_TRUE(QFile::exists(boa + "MENSAL/ORGAO.XML")) << ok.saida.toStdString();
    ASSERT_TRUE(QFile::exists(boa + "MENSAL/ORGAO_TIPO.XML"));
    ASSERT_TRUE(QFile::exists(boa + "MENSAL/REMESSA.ZIP"));
    ASSERT_TRUE(QFile::exists(boa + "MANIFESTO.JSON"));
    const QString ini = arquivoIni();
    ASSERT_FALSE(ini.isEmpty());
    ASSERT_FALSE(ler(ini).isEmpty());

    const struct Caso {
        const char *nome;
        const char *padrao;    // in the failing file's path
        const char *operacao;  // write, fsync, close, rename
        const char *arquivo;   // named in the message
        bool arquivoDaRemessa; // a court file: listed as failed, never as written
        bool zipFica;          // the ZIP was complete before the failure
    } casos[] = {
        {"o primeiro arquivo", "ORGAO.XML", "write", "ORGAO.XML", true, false},
        {"o primeiro arquivo (sync)", "ORGAO.XML", "fsync", "ORGAO.XML", true, false},
        {"o primeiro arquivo (rename)", "ORGAO.XML", "rename", "ORGAO.XML", true, false},
        {"um arquivo do meio", "ORGAO_TIPO.XML", "write", "ORGAO_TIPO.XML", true, false},
        {"um arquivo do meio (close)", "ORGAO_TIPO.XML", "close", "ORGAO_TIPO.XML", true, false},
        {"o ZIP", "REMESSA.ZIP", "write", "REMESSA.ZIP", false, false},
        {"o ZIP (rename)", "REMESSA.ZIP", "rename", "REMESSA.ZIP", false, false},
        {"o manifesto", "MANIFESTO.JSON", "write", "MANIFESTO.JSON", false, true},
        {"o manifesto (rename)", "MANIFESTO.JSON", "rename", "MANIFESTO.JSON", false, true},
        {"TCEMTPARAM.INI", "TCEMTPARAM.INI", "write", "TCEMTPARAM.INI", false, false},
        {"TCEMTPARAM.INI (close)", "TCEMTPARAM.INI", "close", "TCEMTPARAM.INI", false, false},
        {"LOG_ERROS.XML", "LOG_ERROS.XML", "write", "LOG_ERROS.XML", false, false},
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString saida = dir->path() + QStringLiteral("falha%1/").arg(++n);
        const QByteArray iniAntesDoCaso = ler(ini);
        // What an earlier run left there: a failure before the run touches the folder keeps
        // them (they still describe it); after, they are gone (never claiming changed files).
        QDir().mkpath(saida + "MENSAL");
        ASSERT_TRUE(QFile::copy(boa + "MANIFESTO.JSON", saida + "MANIFESTO.JSON"));
        ASSERT_TRUE(QFile::copy(boa + "MENSAL/REMESSA.ZIP", saida + "MENSAL/REMESSA.ZIP"));
        const bool antesDaPasta = QString::fromUtf8(c.arquivo) == "TCEMTPARAM.INI" ||
                                  QString::fromUtf8(c.arquivo) == "LOG_ERROS.XML";
        const Execucao r = gerar(saida, QString::fromUtf8(c.padrao), QString::fromUtf8(c.operacao));
        EXPECT_EQ(r.codigo, 4) << r.saida.toStdString();
        EXPECT_TRUE(r.saida.contains(QString::fromUtf8(c.arquivo)) &&
                    r.saida.contains(QStringLiteral("Não há espaço disponível no disco")))
            << r.saida.toStdString();
        // Nothing empty, partial or temporary anywhere the run writes.
        EXPECT_EQ(restos(saida), QStringList());
        EXPECT_EQ(temporarios(demo), QStringList());
        QDirIterator xmls(saida, {"*.XML"}, QDir::Files, QDirIterator::Subdirectories);
        while (xmls.hasNext()) {
            RecordDataset ds;
            const QString x = xmls.next();
            EXPECT_NO_THROW(loadDatapacket(ds, x)) << x.toStdString();
        }
        // Never a manifest that was not written whole; the ZIP only when it was complete.
        EXPECT_EQ(QFile::exists(saida + "MANIFESTO.JSON"), antesDaPasta);
        EXPECT_EQ(QFile::exists(saida + "MENSAL/REMESSA.ZIP"), c.zipFica || antesDaPasta);
        // The settings: kept as they were when their own write fails (this run's output folder
        // is not saved), else saved whole.
        if (QString::fromUtf8(c.arquivo) == "TCEMTPARAM.INI")
            EXPECT_EQ(ler(ini), iniAntesDoCaso);
        else
            EXPECT_TRUE(ler(ini).contains(("CAMINHO=" + saida).toUtf8()));
        if (c.arquivoDaRemessa) {
            EXPECT_FALSE(QFile::exists(saida + "MENSAL/" + c.arquivo));
            bool listado = false;
            for (const QJsonValue &v : r.json["arquivos"].toArray())
                if (v.toObject()["arquivo"].toString() == QString::fromUtf8(c.arquivo)) {
                    listado = true;
                    EXPECT_FALSE(v.toObject()["gravado"].toBool());
                    EXPECT_EQ(v.toObject()["status"].toString(), "FALHA NA GRAVAÇÃO");
                    // The size of a file that is not there, not of what was to be written.
                    EXPECT_EQ(v.toObject()["tamanho"].toString(),
                              v.toObject()["registros"].toInt() > 0 ? "1,000 Kb" : "0,000 Kb");
                }
            EXPECT_TRUE(listado) << r.saida.toStdString();
        }
        if (QString::fromUtf8(c.arquivo) == "ORGAO_TIPO.XML")
            EXPECT_TRUE(QFile::exists(saida + "MENSAL/ORGAO.XML")); // the earlier file, whole
        // A file is written while the next one is made: whichever failed, every file listed
        // as written is on the disk with the size listed, and none other is.
        for (const QJsonValue &v : r.json["arquivos"].toArray()) {
            const QJsonObject o = v.toObject();
            const QFileInfo fi(saida + "MENSAL/" + o["arquivo"].toString());
            EXPECT_EQ(fi.exists(), o["gravado"].toBool()) << fi.filePath().toStdString();
            if (o["gravado"].toBool())
                EXPECT_EQ(double(fi.size()), o["bytes"].toDouble()) << fi.filePath().toStdString();
        }
    }
}

// A PDF whose write fails: exit 4 naming it with the reason, and the earlier PDF as it was.
TEST_F(FalhaGravacao, APdfThatCannotBeWrittenKeepsTheEarlierOne) {
    const Execucao ok = gerar(dir->path() + "pdf/");
    ASSERT_LE(ok.codigo, 2) << ok.saida.toStdString();
    const QString pdf = dir->path() + "pdf/LOG.PDF";
    dir->write("pdf/LOG.PDF", "PDF anterior");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QORB_DIR", demo);
    env.insert("LD_PRELOAD", QStringLiteral(QORB_FALHA_DISCO));
    env.insert("QORB_FALHA_PADRAO", "LOG.PDF");
    env.insert("QORB_FALHA_OPERACAO", "write");
    env.insert("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QORB_TCEMT_EXE), {"relatorio", "LOG_ERROS", "--pdf", pdf});
    ASSERT_TRUE(p.waitForFinished(300000));
    const QString saida = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 4) << saida.toStdString();
    EXPECT_TRUE(saida.contains("LOG.PDF") && saida.contains("Não há espaço disponível no disco"))
        << saida.toStdString();
    EXPECT_EQ(ler(pdf), "PDF anterior");
    EXPECT_EQ(temporarios(dir->path() + "pdf/"), QStringList());
}

// A run killed while it wrote leaves temporary files; the next run in that folder removes them
// (and the ".zip-" files of earlier versions), and keeps the user's own files.
TEST_F(FalhaGravacao, TheNextRunRemovesWhatAKilledRunLeft) {
    const QString saida = dir->path() + "restos/";
    QDir().mkpath(saida + "MENSAL");
    // Left by process 999999, which does not run (above the usual limit of process ids).
    const QStringList deixados = {"MENSAL/.zip-Ab12Cd", "MENSAL/.zip-Ab12Cd.Xy34Zw",
                                  QStringLiteral("MENSAL/.ORGAO.XML.qorbtmp-%1-AbCdEf").arg(999999),
                                  QStringLiteral(".MANIFESTO.JSON.qorbtmp-%1-AbCdEf").arg(999999)};
    for (const QString &d : deixados)
        dir->write("restos/" + d, "parcial");
    dir->write("restos/MENSAL/.zip-notas.txt", "do usuário");
    const Execucao r = gerar(saida);
    ASSERT_LE(r.codigo, 2) << r.saida.toStdString();
    for (const QString &d : deixados)
        EXPECT_FALSE(QFile::exists(saida + d)) << d.toStdString();
    EXPECT_TRUE(QFile::exists(saida + "MENSAL/.zip-notas.txt"));
    EXPECT_EQ(restos(saida), QStringList());
}

} // namespace
