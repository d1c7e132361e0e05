// The command-line generation run: option checking, and a whole run on the demo install.
#include "Cli.h"
#include "DemoInstall.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Result of one in-process CLI run: the exit code, and the whole text written to standard output
// and to standard error.
struct Outcome {
    int code;
    QString out;
    QString err;
};

// Runs the CLI inside this test process with "gerar" put in front of args, and captures both
// streams into strings. The flushes come before the strings are copied because QTextStream buffers
// its text, so without them the returned output could be short.
Outcome gerar(const QStringList &args) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const int code = runCli(QStringList{"gerar"} + args, out, err);
    out.flush();
    err.flush();
    return {code, o, e};
}

} // namespace

// Every case must end with code 64 and its message on standard error, with nothing on standard
// output. The QORB_DIR folder must also stay empty, which shows that options are checked before
// any settings or files are read or written.
TEST(GerarCli, BadOptionsStopBeforeAnythingRuns) {
    TempDir d;
    ScopedEnv qorbDir("QORB_DIR", d.path()); // no settings at all: nothing may be touched
    const struct {
        QStringList args;
        const char *message;
    } cases[] = {
        {{"--tipo", "mensal", "--mes", "03", "--saida", "x"}, "Informe a entidade"},
        {{"--entidade", "0", "--tipo", "mensal"}, "Entidade inválida: 0"},
        {{"--entidade", "1", "--saida", "x"}, "Informe pelo menos um tipo"},
        {{"--entidade", "1", "--tipo", "anual", "--saida", "x"}, "Tipo de arquivo inválido: anual"},
        {{"--entidade", "1", "--tipo", "mensal", "--saida", "x"}, "Informe o mês de referência"},
        {{"--entidade", "1", "--tipo", "mensal", "--mes", "13", "--saida", "x"},
         "Mês inválido: 13"},
        {{"--entidade", "1", "--tipo", "tempestivos", "--tipo", "mensal", "--mes", "01", "--saida",
          "x"},
         "Tempestivos não pode ser gerado junto com outros tipos."},
        {{"--entidade", "1", "--tipo", "tempestivos", "--data", "31/02/2012", "--saida", "x"},
         "Data inválida: 31/02/2012"},
        {{"--entidade", "1", "--tipo", "orcamento"}, "Informe a pasta de saída"},
        {{"--entidade", "1", "--tipo", "orcamento", "--saida", "x", "--arquivos", "NAO_EXISTE"},
         "Arquivo que não está na lista de escolha: NAO_EXISTE"},
        {{"--entidade", "1", "--tipo", "orcamento", "--saida", "x", "--arquivos", "OBRA"},
         "Arquivo que não está na lista de escolha: OBRA"},
        {{"--entidade", "1", "--tipo", "orcamento", "--saida", "x", "--zip", ""},
         "Nome do arquivo ZIP inválido"},
        {{"--entidade", "1", "--tipo", "orcamento", "--saida", "x", "--turbo"},
         "Opção desconhecida: --turbo"},
        {{"--entidade"}, "A opção --entidade precisa de um valor."},
    };
    // Each case is checked on its own, so a failure reports its own argument list next to the
    // captured error text.
    for (const auto &c : cases) {
        const Outcome r = gerar(c.args);
        EXPECT_EQ(r.code, 64) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message)))
            << c.args.join(' ').toStdString() << "\n"
            << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // After all cases, the temporary program folder must still have no entries, apart from the dot
    // entries.
    EXPECT_TRUE(QDir(d.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Unlike the option cases, this runs the built executable as a child process, so the real entry
// point and its exit code are tested against a freshly created demo install.
TEST(GerarCli, MensalRunOnTheDemoInstall) {
    TempDir d;
    OpcoesDemo o;
    o.pasta = d.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    const QString saida = d.path() + "saida";
    QDir().mkpath(saida);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QORB_DIR points the child at the demo install; the rest of the environment is inherited
    // unchanged.
    env.insert("QORB_DIR", o.pasta);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QORB_TCEMT_EXE),
            {"gerar", "--entidade", "1", "--tipo", "mensal", "--mes", "03", "--conciliacao", "1",
             "--saida", saida, "--zip", "REMESSA", "--json"});
    // Allows up to ten minutes (600000 ms) for a whole Mensal run. A timeout fails the test at
    // once instead of reading half-written output.
    ASSERT_TRUE(p.waitForFinished(600000));
    const int code = p.exitCode();
    const QByteArray out = p.readAllStandardOutput();
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // A code above 2 means the run itself failed, so the JSON checks below would mean nothing; the
    // standard error is printed instead.
    ASSERT_LE(code, 2) << err.toStdString();
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(out, &pe);
    // Standard output must be exactly one JSON document; on failure, its first 400 bytes are
    // shown.
    ASSERT_EQ(pe.error, QJsonParseError::NoError) << out.left(400).toStdString();
    const QJsonObject root = doc.object();
    EXPECT_EQ(root["parametros"].toObject()["entidade"].toInt(), 1);
    EXPECT_EQ(root["parametros"].toObject()["mes"].toString(), "03");
    const QJsonArray files = root["arquivos"].toArray();
    // Every listed file must be of the MENSAL type. Its "gravado" flag must match whether the file
    // really exists in the MENSAL subfolder of the output folder.
    for (const QJsonValue &v : files) {
        const QJsonObject f = v.toObject();
        EXPECT_EQ(f["tipo"].toString(), "MENSAL");
        EXPECT_EQ(QFile::exists(saida + "/MENSAL/" + f["arquivo"].toString()),
                  f["gravado"].toBool())
            << f["arquivo"].toString().toStdString();
    }
    // A produced file the module has no generator for yet is named, never skipped silently.
    QStringList semGerador;
    for (const QJsonValue &v : root["semGerador"].toArray())
        semGerador << v.toString();
    // A file that was not produced must be named in semGerador and must not be marked as written.
    for (const QJsonValue &v : files)
        if (!v.toObject()["produzido"].toBool()) {
            EXPECT_TRUE(semGerador.contains(v.toObject()["arquivo"].toString()));
            EXPECT_FALSE(v.toObject()["gravado"].toBool());
        }
    // Only the first name without a generator is looked for in the run's message.
    if (!semGerador.isEmpty())
        EXPECT_TRUE(root["mensagem"].toString().contains(semGerador.first()));
    // The expected exit code is derived from the JSON. It is 2 when erros is above zero. Otherwise
    // it is 0 only when the log is empty and no file lacks a generator, and 1 in any other case.
    // For example, erros 0 with three log entries gives 1.
    const int expected = root["erros"].toInt() > 0                                 ? 2
                         : root["log"].toArray().isEmpty() && semGerador.isEmpty() ? 0
                                                                                   : 1;
    EXPECT_EQ(code, expected);
    // "--zip REMESSA" must give REMESSA.ZIP in the MENSAL subfolder, and the run must leave
    // LOG_ERROS.XML in the program folder.
    EXPECT_TRUE(QFile::exists(saida + "/MENSAL/REMESSA.ZIP"));
    EXPECT_TRUE(QFile::exists(o.pasta + "/LOG_ERROS.XML"));
    // Progress lines on standard error carry the type in brackets; this is waived only when no
    // file was listed.
    EXPECT_TRUE(err.contains("[MENSAL]") || files.isEmpty());
    // The question the run asked, with the answer it went on with.
    EXPECT_TRUE(err.contains("Deseja fazer a Justificativa dos Documentos não Enviados?\n"
                             "  Resposta: Sim"))
        << err.toStdString();
}
