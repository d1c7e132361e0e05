// "qorb-tcemt relatorio" and "gerar --log-pdf": options checked in the process, reports written
// by the program itself (it paints, so it runs with its own QGuiApplication) and read back with
// pdftotext.
#include "Cli.h"
#include "Datapacket.h"
#include "DemoInstall.h"
#include "LogErros.h"
#include "RecordDataset.h"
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

struct Saida {
    int code;
    QString out;
    QString err;
};

Saida relatorio(const QStringList &args) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const int code = runCli(QStringList{"relatorio"} + args, out, err);
    out.flush();
    err.flush();
    return {code, o, e};
}

// Runs the program with QORB_DIR set.
Saida programa(const QString &pastaPrograma, const QStringList &args) {
    // Runs the built executable instead of runCli, because painting a report needs the program's
    // own QGuiApplication, which this test binary lacks.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QORB_DIR", pastaPrograma);
    env.remove("QT_QPA_PLATFORM"); // the program chooses the offscreen platform by itself
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QORB_TCEMT_EXE), args);
    // A timeout returns code -1 with empty streams, which no test accepts.
    if (!p.waitForFinished(600000))
        return {-1, {}, {}};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Every page's text of a PDF, blanks simplified.
QString textoPdf(const QString &pdf) {
    // "-layout" keeps columns and "-" sends the text to standard output. simplified() folds line
    // and page breaks into single spaces, so phrases can be found across wrapped lines. A failure
    // gives an empty string, so every contains check on it fails.
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// pdftotext ends each page with a form feed, so counting '\f' gives the page count; a timeout
// gives -1.
int paginasPdf(const QString &pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000))
        return -1;
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    return int(t.count(QLatin1Char('\f')));
}

// Writes a three-entry error log as a data packet. Two entries share EMPENHO.XML record 3, so the
// report is expected to print that record's heading once with two problems.
void gravarLog(const QString &arquivo) {
    RecordDataset log;
    log.setFields(camposLogErros());
    const struct {
        const char *arquivo;
        int registro;
        const char *descricao, *resolver;
    } es[] = {
        {"EMPENHO.XML", 3, "Credor sem CPF/CNPJ", "Cadastre o documento do credor"},
        {"EMPENHO.XML", 3, "Data do empenho fora do mês", "Corrija a data"},
        {"LIQUIDACAO.XML", 1, "Liquidação sem empenho", "Estorne a liquidação"},
    };
    for (const auto &e : es) {
        // Each row is filled field by field; the fixed date and time let the report header be
        // checked word for word.
        const int r = log.appendRow();
        log.setValue(r, u"STATUS", "ERRO");
        log.setValue(r, u"TIPOARQUIVO", "MENSAL");
        log.setValue(r, u"ARQUIVO", e.arquivo);
        log.setInt(r, u"REGISTRO", e.registro);
        log.setValue(r, u"DESCRICAO", QString::fromUtf8(e.descricao));
        log.setValue(r, u"RESOLVER", QString::fromUtf8(e.resolver));
        log.setDate(r, u"DATA", QDate(2012, 4, 2));
        log.setTime(r, u"HORA", QTime(8, 15, 0));
    }
    saveDatapacket(log, arquivo);
}

} // namespace

// Each case must give code 64, its message and the usage line on standard error, nothing on
// standard output, and no file in the program folder.
TEST(RelatorioCli, BadOptionsStopBeforeAnythingRuns) {
    TempDir d;
    ScopedEnv qorbDir("QORB_DIR", d.path());
    const struct {
        QStringList args;
        const char *mensagem;
    } casos[] = {
        {{}, "Informe o relatório (NOME) ou --lista."},
        {{"LOG_ERROS"}, "Informe o arquivo PDF (--pdf ARQUIVO)."},
        {{"LOG_ERROS", "--pdf"}, "A opção --pdf precisa de um valor."},
        {{"LOG_ERROS", "--pdf", "a.pdf", "--entidade", "x"}, "Entidade inválida: x"},
        {{"LOG_ERROS", "--pdf", "a.pdf", "--entidade", "0"}, "Entidade inválida: 0"},
        {{"LOG_ERROS", "--pdf", "a.pdf", "--data", "30/02/2012"}, "Data inválida: 30/02/2012"},
        {{"LOG_ERROS", "--pdf", "a.pdf", "--parametro", "SEMIGUAL"},
         "Parâmetro inválido: SEMIGUAL"},
        {{"LOG_ERROS", "--pdf", "a.pdf", "--parametro", "=1"}, "Parâmetro inválido: =1"},
        {{"LOG_ERROS", "OUTRO", "--pdf", "a.pdf"}, "Argumento a mais: OUTRO"},
        {{"LOG_ERROS", "--pdf", "a.pdf", "--turbo"}, "Opção desconhecida: --turbo"},
    };
    for (const auto &c : casos) {
        const Saida r = relatorio(c.args);
        EXPECT_EQ(r.code, 64) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.mensagem)))
            << c.args.join(' ').toStdString() << "\n"
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("uso: qorb-tcemt relatorio NOME"));
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_TRUE(QDir(d.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(RelatorioCli, ListsAndRefusesUnknownReports) {
    const Saida lista = relatorio({"--lista"});
    EXPECT_EQ(lista.code, 0);
    // The LOG_ERROS line starts with the name and two spaces, either as the first line or after a
    // newline.
    EXPECT_TRUE(lista.out.contains("\nLOG_ERROS  ") || lista.out.startsWith("LOG_ERROS  "))
        << lista.out.toStdString();

    const Saida desconhecido = relatorio({"ANEXO_XCIX", "--pdf", "a.pdf"});
    // An unknown name is code 2, not 64. The error starts with that name and goes on to list the
    // known reports.
    EXPECT_EQ(desconhecido.code, 2);
    EXPECT_TRUE(desconhecido.err.startsWith("Relatório desconhecido: ANEXO_XCIX\n"));
    EXPECT_TRUE(desconhecido.err.contains("LOG_ERROS"));

    // This test binary has no QGuiApplication: a report cannot be painted here.
    const Saida semGui = relatorio({"log_erros", "--pdf", "a.pdf"});
    // The lower-case name gets past the unknown-report check and fails only at painting, with code
    // 4.
    EXPECT_EQ(semGui.code, 4);
    EXPECT_TRUE(semGui.err.contains("QGuiApplication"));
    EXPECT_TRUE(cliUsage().contains("relatorio NOME"));
    EXPECT_TRUE(cliUsage().contains("--log-pdf ARQUIVO"));
}

TEST(RelatorioCli, LogReportWithoutADatabase) {
    TempDir d;
    // The output subfolder is created first, so only the report's own outcome decides whether the
    // PDF appears.
    const QString pdf = d.file("saida/log.pdf");
    QDir().mkpath(d.path() + "saida");

    // No log in the program folder yet.
    Saida r = programa(d.path(), {"relatorio", "LOG_ERROS", "--pdf", pdf});
    // A missing LOG_ERROS.XML is code 2 and leaves no PDF behind.
    EXPECT_EQ(r.code, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Arquivo de log não encontrado")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    gravarLog(d.file("LOG_ERROS.XML"));
    r = programa(d.path(), {"relatorio", "LOG_ERROS", "--pdf", pdf});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Standard output carries only the one line naming the PDF; the missing database is just a
    // note on standard error.
    EXPECT_EQ(r.out, QStringLiteral("Relatório LOG_ERROS gravado em %1\n").arg(pdf));
    EXPECT_TRUE(r.err.contains("sem conexão com a base de dados")) << r.err.toStdString();
    const QString t = textoPdf(pdf);
    EXPECT_TRUE(t.contains("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS")) << t.toStdString();
    EXPECT_TRUE(t.contains("DATA/HORA DA GERAÇÃO: 02/04/2012 08:15:00")) << t.toStdString();
    // The positions must increase: the EMPENHO.XML heading, then its second problem, then the
    // LIQUIDACAO.XML heading, which matches the order the entries were written.
    const qsizetype a = t.indexOf("Arquivo: EMPENHO.XML");
    const qsizetype b = t.indexOf("Problema: Data do empenho fora do mês");
    const qsizetype c = t.indexOf("Arquivo: LIQUIDACAO.XML");
    EXPECT_TRUE(a >= 0 && b > a && c > b) << t.toStdString();
    // Both EMPENHO.XML entries are record 3, yet "Registro: 3" appears once, so entries of the
    // same record are printed under one heading.
    EXPECT_EQ(t.count("Registro: 3"), 1);

    // Another log file by parameter; a parameter the report does not take; a file that is
    // not a log; a PDF that cannot be written.
    gravarLog(d.file("outro.xml"));
    // The key is given in lower case here and in upper case further down; both must be accepted.
    r = programa(d.path(), {"relatorio", "LOG_ERROS", "--parametro",
                            "arquivo=" + d.file("outro.xml"), "--pdf", d.file("outro.pdf")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(textoPdf(d.file("outro.pdf")).contains("Arquivo: LIQUIDACAO.XML"));

    // A parameter this report does not take is code 64 and is named on standard error.
    r = programa(d.path(), {"relatorio", "LOG_ERROS", "--parametro", "ESCALA=2", "--pdf", pdf});
    EXPECT_EQ(r.code, 64);
    EXPECT_TRUE(r.err.contains("Parâmetro desconhecido para LOG_ERROS: ESCALA"));

    d.write("nao-log.xml", "<?xml version=\"1.0\"?><nada/>");
    r = programa(d.path(), {"relatorio", "LOG_ERROS", "--parametro",
                            "ARQUIVO=" + d.file("nao-log.xml"), "--pdf", pdf});
    // A well-formed XML file that is not a log is code 2.
    EXPECT_EQ(r.code, 2) << r.err.toStdString();

    // A PDF path whose folder does not exist is code 4, and the error mentions the PDF.
    r = programa(d.path(), {"relatorio", "LOG_ERROS", "--pdf", d.file("nao/existe/log.pdf")});
    EXPECT_EQ(r.code, 4) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("PDF")) << r.err.toStdString();
}

TEST(RelatorioCli, GerarWritesTheLogReportOfTheRun) {
    TempDir d;
    OpcoesDemo o;
    o.pasta = d.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    const QString saida = d.path() + "saida";
    QDir().mkpath(saida);
    const QString pdf = saida + "/log.pdf";

    // A bad value stops before the run.
    Saida r = programa(o.pasta, {"gerar", "--entidade", "1", "--tipo", "mensal", "--mes", "03",
                                 "--saida", saida, "--log-pdf", ""});
    // An empty --log-pdf value is refused with code 64 before any generation starts.
    EXPECT_EQ(r.code, 64);
    EXPECT_TRUE(r.err.contains("Nome do arquivo PDF do log inválido"));

    r = programa(o.pasta, {"gerar", "--entidade", "1", "--tipo", "mensal", "--mes", "03",
                           "--conciliacao", "1", "--saida", saida, "--json", "--log-pdf", pdf});
    ASSERT_LE(r.code, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Log de erros gravado em " + pdf)) << r.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray log = root["log"].toArray();
    ASSERT_FALSE(log.isEmpty()) << "the demo data gives a log with entries";

    const QString t = textoPdf(pdf);
    // The header carries the demo client; every entry is there, under its file, in log order.
    EXPECT_TRUE(t.contains("MUNICÍPIO DE SANTA AURORA DO NORTE")) << t.toStdString();
    EXPECT_TRUE(t.contains("CNPJ: 04.826.037/0001-24")) << t.toStdString();
    // de is where the next search starts. Each file heading and each problem must therefore be
    // found at or after the previous match, which proves that the PDF follows the log's order.
    qsizetype de = 0;
    QString arquivoAnterior;
    for (const QJsonValue &v : log) {
        const QJsonObject e = v.toObject();
        if (e["arquivo"].toString() != arquivoAnterior) {
            arquivoAnterior = e["arquivo"].toString();
            const qsizetype i = t.indexOf("Arquivo: " + arquivoAnterior, de);
            ASSERT_GE(i, 0) << arquivoAnterior.toStdString();
            de = i;
        }
        const QString problema = "Problema: " + e["descricao"].toString().simplified();
        // Only the first 60 characters of the simplified description are searched for, so a longer
        // text does not have to match in full.
        const qsizetype i = t.indexOf(problema.left(60), de);
        ASSERT_GE(i, 0) << problema.toStdString();
        de = i;
    }
    // The report header is repeated on every page, so its count must equal the PDF's page count.
    EXPECT_EQ(t.count("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS"), paginasPdf(pdf));

    // The same log printed later from the program folder's LOG_ERROS.XML.
    r = programa(o.pasta, {"relatorio", "LOG_ERROS", "--pdf", saida + "/depois.pdf"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString depois = textoPdf(saida + "/depois.pdf");
    EXPECT_EQ(depois.count("Problema:"), t.count("Problema:"));
    EXPECT_TRUE(depois.contains("MUNICÍPIO DE SANTA AURORA DO NORTE"));
}
