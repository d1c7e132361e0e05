// `qorb-tcemt regras`: the listing of the rule codes, and the code of every finding of a run in
// `gerar --json` and in the plain log of `gerar`.
#include "Cli.h"
#include "DemoInstall.h"
#include "RegrasLog.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Exit code and both captured streams of one in-process run.
struct Saida {
    int codigo;
    QString out;
    QString err;
};

// Puts "regras" in front of args and runs the CLI in this process. Both QTextStreams are flushed
// before the strings are copied, so buffered text is not lost.
Saida regras(const QStringList &args) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const int codigo = runCli(QStringList{"regras"} + args, out, err);
    out.flush();
    err.flush();
    return {codigo, o, e};
}

// Runs the program's `gerar` on a fresh demo install (Mensal of March 2012, entity 1) with the
// extra options; returns its standard output.
QByteArray gerarNaDemo(const QStringList &opcoes) {
    // The TempDir lives only for this call, so the demo install and the output folder go away when
    // it returns. Callers get only the bytes of standard output.
    TempDir d;
    OpcoesDemo o;
    o.pasta = d.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    const QString saida = d.path() + "saida";
    QDir().mkpath(saida);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QORB_DIR", o.pasta);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QORB_TCEMT_EXE),
            QStringList{"gerar", "--entidade", "1", "--tipo", "mensal", "--mes", "03",
                        "--conciliacao", "1", "--saida", saida} +
                opcoes);
    // EXPECT is used rather than ASSERT because the function returns a value. A timeout or a
    // failed run is recorded, and whatever output exists is still returned.
    EXPECT_TRUE(p.waitForFinished(600000));
    EXPECT_LE(p.exitCode(), 2) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

} // namespace

// Each plain line has the form "CODE text": the first space-separated section must be a valid rule
// code, and the rest must be non-blank text.
TEST(RegrasCli, ListsEveryCodeSortedWithItsText) {
    const Saida s = regras({});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QStringList linhas = s.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(linhas.isEmpty());
    QStringList codigos;
    for (const QString &l : linhas) {
        codigos << l.section(' ', 0, 0);
        EXPECT_TRUE(codigoRegraValido(codigos.last())) << l.toStdString();
        EXPECT_FALSE(l.section(' ', 1).trimmed().isEmpty()) << l.toStdString();
    }
    // Sorting a copy and comparing it with the original shows that the listing already comes in
    // ascending order.
    QStringList ordenados = codigos;
    ordenados.sort();
    EXPECT_EQ(codigos, ordenados);
    EXPECT_TRUE(s.out.contains(QStringLiteral("Histórico do Empenho não Informado")));
    EXPECT_TRUE(codigos.contains("EMPENHO.01"));
    EXPECT_TRUE(codigos.contains("GERAL.01"));

    const Saida j = regras({"--json"});
    ASSERT_EQ(j.codigo, 0);
    // The JSON form must list the same rules in the same order. Entry i carries the code and the
    // trimmed text of plain line i.
    const QJsonArray lista = QJsonDocument::fromJson(j.out.toUtf8()).array();
    ASSERT_EQ(lista.size(), linhas.size());
    for (int i = 0; i < lista.size(); ++i) {
        EXPECT_EQ(lista[i].toObject()["regra"].toString(), codigos[i]);
        EXPECT_EQ(lista[i].toObject()["texto"].toString(), linhas[i].section(' ', 1).trimmed());
    }
}

TEST(RegrasCli, BadOptionAndUsage) {
    const Saida s = regras({"--csv"});
    EXPECT_EQ(s.codigo, 64);
    EXPECT_TRUE(s.err.contains("--csv"));
    // An unknown option is code 64 and is named on standard error. The usage text must show the
    // command with its --json option.
    EXPECT_TRUE(cliUsage().contains("regras [--json]"));
}

// Every finding of a run on the demo install names a listed rule, of its own file or GERAL.
TEST(RegrasCli, EveryFindingOfARunCarriesAListedCode) {
    QSet<QString> listadas;
    for (const QJsonValue &v : QJsonDocument::fromJson(regras({"--json"}).out.toUtf8()).array())
        listadas.insert(v.toObject()["regra"].toString());

    // With --json and --verificar, the run's findings come back in the "log" array of the output
    // object.
    const QByteArray out = gerarNaDemo({"--json", "--verificar"});
    const QJsonArray log = QJsonDocument::fromJson(out).object()["log"].toArray();
    ASSERT_FALSE(log.isEmpty());
    for (const QJsonValue &v : log) {
        const QJsonObject e = v.toObject();
        const QString regra = e["regra"].toString();
        EXPECT_TRUE(listadas.contains(regra)) << regra.toStdString();
        // The part before the first dot names the file the rule belongs to. For example,
        // CONTRATO.04 must come from CONTRATO.XML, while GERAL codes may come from any file.
        const QString arquivo = regra.section('.', 0, 0);
        EXPECT_TRUE(arquivo == "GERAL" || e["arquivo"].toString() == arquivo + ".XML")
            << regra.toStdString() << " " << e["arquivo"].toString().toStdString();
    }
}

// The plain log of `gerar` puts each finding's code in brackets ahead of its text.
TEST(RegrasCli, ThePlainLogOfARunShowsEachFindingsCode) {
    // Limiting the run to one file keeps the log short and makes that file's rule the one looked
    // for at the end.
    const QString out =
        QString::fromUtf8(gerarNaDemo({"--arquivos", "ANULACAO_LIQUIDACAO_EMPENHO"}));
    // "Log de Erros (N):" and its N lines.
    static const QRegularExpression titulo(QStringLiteral("\nLog de Erros \\((\\d+)\\):\n"));
    const QRegularExpressionMatch t = titulo.match(out);
    ASSERT_TRUE(t.hasMatch()) << out.toStdString();
    const int n = t.captured(1).toInt();
    ASSERT_GT(n, 0);
    // Takes exactly n lines after the heading; if fewer lines follow, the size check below fails.
    const QStringList linhas = out.mid(t.capturedEnd()).split('\n').mid(0, n);
    ASSERT_EQ(linhas.size(), n) << out.toStdString();
    // Each line must be a level (ERRO or a word starting with ADVERT), two spaces, a file, two
    // spaces, "Registro" and a number, a colon, and then a bracketed code. The code is an
    // upper-case name, a dot and two digits, followed by text.
    static const QRegularExpression forma(
        QStringLiteral("^(ERRO|ADVERT\\S*)  \\S+  Registro \\d+: \\[([A-Z0-9_]+\\.\\d\\d)\\] \\S"));
    for (const QString &l : linhas) {
        const QRegularExpressionMatch m = forma.match(l);
        ASSERT_TRUE(m.hasMatch()) << l.toStdString();
        EXPECT_TRUE(codigoRegraValido(m.captured(2))) << l.toStdString();
    }
    EXPECT_TRUE(
        out.contains(QStringLiteral(": [ANULACAO_LIQUIDACAO_EMPENHO.01] Histórico da "
                                    "Anulação de Liquidação do Empenho não pode ser vazio")))
        << out.toStdString();
}
