// "qorb-tcemt relatorio ANEXO_... / TERMO" and "qorb-tcemt preencher-anexos" on the demo
// install, run as the program itself.
#include "AnexosRelatorio.h"
#include "Cli.h"
#include "DemoInstall.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

struct Saida {
    int code;
    QString out;
    QString err;
};

// Runs the built executable as its own process with QORB_DIR set to the given install folder, and
// without QT_QPA_PLATFORM, so the child does not inherit the test's platform choice. It waits up
// to ten minutes. A run that has not finished by then returns code -1 with empty texts, so any
// later check on the code fails.
Saida programa(const QString &pastaPrograma, const QStringList &args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QORB_DIR", pastaPrograma);
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QORB_TCEMT_EXE), args);
    if (!p.waitForFinished(600000))
        return {-1, {}, {}};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Calls runCli inside the test process, collecting its two streams in strings. The flushes are
// needed because QTextStream buffers its output, and the strings could be incomplete when copied
// into the result.
Saida cli(const QStringList &args) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const int code = runCli(args, out, err);
    out.flush();
    err.flush();
    return {code, o, e};
}

// Extracts a PDF's text with pdftotext, keeping the layout and writing UTF-8 to standard output
// ("-"). simplified() collapses runs of whitespace, so checks can find a phrase such as "Mês/Ano:
// 03/2012" whatever the column spacing. Any failure, a missing pdftotext included, gives an empty
// string, and the later contains checks then fail.
QString textoPdf(const QString &pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

// Runs in-process with QORB_DIR pointing at an empty folder. Each invalid option set must end with
// exit code 64 and its own message on standard error.
TEST(AnexosCli, PreencherRecusaOpcoesInvalidas) {
    TempDir d;
    ScopedEnv qorbDir("QORB_DIR", d.path());
    const struct {
        QStringList args;
        const char *mensagem;
    } casos[] = {
        {{}, "Informe o anexo (--anexo VII ou VIII)."},
        {{"--anexo", "VII"}, "Informe o mês (--mes MM)."},
        {{"--anexo", "IX", "--mes", "3"}, "Anexo inválido: IX"},
        {{"--anexo", "VII", "--mes", "13"}, "Mês inválido: 13"},
        {{"--anexo", "VII", "--mes", "3", "--entidade", "1;"}, "Entidade inválida: 1;"},
        {{"--anexo", "VII", "--mes"}, "A opção --mes precisa de um valor."},
        {{"--anexo", "VII", "--mes", "3", "--turbo"}, "Opção desconhecida: --turbo"},
    };
    for (const auto &c : casos) {
        const Saida r = cli(QStringList{"preencher-anexos"} + c.args);
        EXPECT_EQ(r.code, 64) << c.args.join(' ').toStdString();
        // The match uses contains, so other text around the message is allowed.
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.mensagem))) << r.err.toStdString();
    }
    EXPECT_TRUE(cliUsage().contains("preencher-anexos --anexo VII|VIII"));
}

TEST(AnexosCli, RelatoriosEPreenchimentoNaDemo) {
    TempDir d;
    OpcoesDemo o;
    o.pasta = d.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);

    Saida r = programa(o.pasta, {"relatorio", "--lista"});
    ASSERT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains("ANEXO_XXVIII  Anexo XXVIII - Demonstrativo Analítico das Contas"));
    EXPECT_TRUE(r.out.contains("TERMO  Termo de Verificação de Saldo"));
    // Expects 30 "ANEXO_" occurrences in the listing. The TERMO line adds none.
    EXPECT_EQ(r.out.count("ANEXO_"), 30);
    // In the annexes' order (I, II, III, IV, V, ... XLII), not sorted as text (IV, IX, V).
    QStringList ordem;
    // Keeps the first space-separated word of each listed line. "TERMO " with its space matches
    // only the TERMO line. The expected order is the annex catalogue's own order, with TERMO last.
    for (const QString &linha : r.out.split('\n'))
        if (linha.startsWith("ANEXO_") || linha.startsWith("TERMO "))
            ordem << linha.section(' ', 0, 0);
    QStringList catalogo;
    for (const DescritorAnexo &a : descritoresAnexos())
        catalogo << nomeCliAnexo(a);
    catalogo << "TERMO";
    EXPECT_EQ(ordem, catalogo);

    const QString pdf = d.path() + "anexo7.pdf";
    r = programa(o.pasta, {"relatorio", "ANEXO_VII", "--entidade", "1", "--data", "31/03/2012",
                           "--pdf", pdf});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QString t = textoPdf(pdf);
    EXPECT_TRUE(t.contains("ANEXO VII")) << t.toStdString();
    EXPECT_TRUE(t.contains("10.480,55")) << t.toStdString();
    EXPECT_TRUE(t.contains("Mês/Ano: 03/2012"));

    // The month comes from the date, which must be of the database's exercise.
    r = programa(o.pasta, {"relatorio", "ANEXO_VII", "--data", "31/03/2011", "--pdf", pdf});
    // A date outside exercise 2012 is refused with 64, like an invalid option.
    EXPECT_EQ(r.code, 64);
    EXPECT_TRUE(r.err.contains("não é do exercício 2012")) << r.err.toStdString();
    r = programa(o.pasta, {"relatorio", "ANEXO_XXXIV", "--data", "31/03/2012", "--pdf", pdf});
    EXPECT_EQ(r.code, 64);
    EXPECT_TRUE(r.err.contains("Informe a Entidade!"));
    // ANEXO_IX with the parameter ANALITICAS=S must also be refused with 64. Its message is not
    // checked.
    r = programa(o.pasta, {"relatorio", "ANEXO_IX", "--data", "31/03/2012", "--parametro",
                           "ANALITICAS=S", "--pdf", pdf});
    EXPECT_EQ(r.code, 64);

    const QString termo = d.path() + "termo.pdf";
    r = programa(o.pasta,
                 {"relatorio", "TERMO", "--entidade", "1", "--data", "15/03/2012", "--pdf", termo});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    t = textoPdf(termo);
    EXPECT_TRUE(t.contains("Termo de Verificação de Saldo"));
    EXPECT_TRUE(t.contains(" reais")) << t.toStdString();

    // The filling replaces the typed row of March instead of adding one.
    r = programa(o.pasta, {"preencher-anexos", "--anexo", "VII", "--anexo", "VIII", "--mes", "03",
                           "--entidade", "1"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Anexo VII 03/2012: 1 entidade(s), 0 linha(s) incluída(s), 1 "
                               "alterada(s)"))
        << r.out.toStdString();
    EXPECT_TRUE(
        r.out.contains("Preenchimento Automático da Entidade/Periodo: 1/03 Efetuado com Sucesso!"));
    // Without --entidade, this run must also succeed.
    r = programa(o.pasta, {"preencher-anexos", "--anexo", "VII", "--mes", "3"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    r = programa(o.pasta, {"preencher-anexos", "--anexo", "VII", "--mes", "3", "--entidade", "77"});
    // An unregistered entity ends with code 4, distinct from the 64 given for invalid options.
    EXPECT_EQ(r.code, 4);
    EXPECT_TRUE(r.err.contains("Entidade não cadastrada: 77")) << r.err.toStdString();
}
