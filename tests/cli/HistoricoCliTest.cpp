// The history of remittances and the year at a glance on the demo install: two runs of a month
// with a row changed between them, their entries compared; the sent mark; a history that cannot
// be written; the check of every month, which writes nothing.
#include "BaseDados.h"
#include "Cli.h"
#include "DemoInstall.h"
#include "ExecutarCli.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QCryptographicHash>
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

struct Demo {
    TempDir d;
    OpcoesDemo o;
    Demo() {
        o.pasta = d.path() + "demo";
        o.pastaCache = pastaCacheTestes();
        criarInstalacaoDemo(o);
        QDir().mkpath(saida());
    }
    QString saida() const { return d.path() + "saida"; }
};

QJsonObject jsonDe(const Saida &s) {
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(s.out.toUtf8(), &pe);
    EXPECT_EQ(pe.error, QJsonParseError::NoError) << s.out.left(400).toStdString();
    return doc.object();
}

QString sha256(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(
        QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
}

// Every file under a folder with its bytes' hash, for "nothing was written" (the database file,
// which the engine writes to, left out).
std::map<QString, QString> conteudo(const QString &pasta) {
    std::map<QString, QString> r;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (!f.endsWith(".FDB", Qt::CaseInsensitive))
            r[f] = sha256(f);
    }
    return r;
}

QStringList diferentes(const std::map<QString, QString> &a, const std::map<QString, QString> &b) {
    QStringList r;
    for (const auto &[f, h] : a)
        if (!b.count(f) || b.at(f) != h)
            r << f;
    for (const auto &[f, h] : b)
        if (!a.count(f))
            r << f;
    return r;
}

} // namespace

TEST(HistoricoCli, DuasGeracoesDoMesComUmaLinhaAlteradaSaoComparadas) {
    Demo demo;
    ScopedEnv qorbDir("QORB_DIR", demo.o.pasta + "/");
    const QStringList gerar = {
        "gerar",      "--entidade",    "1",     "--tipo",      "mensal",  "--mes",
        "03",         "--conciliacao", "1",     "--com-erros", "--saida", demo.saida(),
        "--arquivos", "CONTRATO",      "--zip", "REMESSA",     "--json"};
    Saida r = cli(gerar);
    ASSERT_EQ(r.code, 2) << r.err.toStdString();
    const QJsonObject h1 = jsonDe(r)["historico"].toObject();
    EXPECT_TRUE(h1["guardado"].toBool()) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Histórico: remessa guardada em ")) << r.err.toStdString();

    DM().conectar();
    DM().executar("UPDATE CONTRATOS SET VALCON = 250000 WHERE CODIGO = '0005/12'");
    DM().desconectar();
    r = cli(gerar);
    ASSERT_EQ(r.code, 2) << r.err.toStdString();
    const QJsonObject h2 = jsonDe(r)["historico"].toObject();
    ASSERT_TRUE(h2["guardado"].toBool());
    EXPECT_NE(h1["entrada"].toString(), h2["entrada"].toString());

    // The list: both entries, with what each run was and its ZIP's hash.
    Saida lista = cli({"historico", "--json"});
    ASSERT_EQ(lista.code, 0) << lista.err.toStdString();
    QJsonArray entradas = jsonDe(lista)["entradas"].toArray();
    ASSERT_EQ(entradas.size(), 2);
    for (const QJsonValue &v : entradas) {
        const QJsonObject e = v.toObject();
        EXPECT_TRUE(e["entrada"].toString().startsWith("0001_MENSAL_03_"));
        EXPECT_EQ(e["mes"].toString(), "03");
        EXPECT_EQ(e["resultado"].toString(), "erros");
        EXPECT_GT(e["erros"].toInt(), 0);
        EXPECT_GT(e["arquivos"].toInt(), 0);
        EXPECT_FALSE(e["enviada"].toBool());
        EXPECT_EQ(e["zipSha256"].toString(),
                  sha256(e["pasta"].toString() + "ZIP/" + e["zip"].toString()));
    }
    // The second entry's ZIP is the one in the output folder now.
    EXPECT_EQ(entradas[1].toObject()["zipSha256"].toString(),
              sha256(demo.saida() + "/MENSAL/REMESSA.ZIP"));

    // The comparison names the file, the record and the field changed.
    const QString a = h1["entrada"].toString(), b = h2["entrada"].toString();
    Saida c = cli({"historico", "comparar", a, b});
    EXPECT_EQ(c.code, 1) << c.err.toStdString();
    EXPECT_TRUE(c.out.contains("MENSAL/CONTRATO.XML: alterado")) << c.out.toStdString();
    EXPECT_TRUE(c.out.contains("240000")) << c.out.toStdString();
    EXPECT_TRUE(c.out.contains("250000")) << c.out.toStdString();
    c = cli({"historico", "comparar", a, b, "--json"});
    EXPECT_EQ(c.code, 1);
    const QJsonArray difere = jsonDe(c)["arquivos"].toArray();
    ASSERT_EQ(difere.size(), 1);
    EXPECT_EQ(difere[0].toObject()["arquivo"].toString(), "MENSAL/CONTRATO.XML");
    const QJsonObject registro = difere[0].toObject()["registros"].toArray()[0].toObject();
    EXPECT_EQ(registro["situacao"].toString(), "alterado");
    EXPECT_EQ(registro["registro"].toInt(), 1) << c.out.toStdString();

    // The first entry against the books as they are now: the same change; the second: none.
    c = cli({"historico", "comparar", a, "--atual"});
    EXPECT_EQ(c.code, 1) << c.err.toStdString();
    EXPECT_TRUE(c.out.contains("MENSAL/CONTRATO.XML: alterado")) << c.out.toStdString();
    c = cli({"historico", "comparar", b, "--atual"});
    EXPECT_EQ(c.code, 0) << c.out.toStdString() << c.err.toStdString();

    // Marked as sent, and listed so.
    Saida m = cli({"historico", "enviada", a});
    EXPECT_EQ(m.code, 0) << m.err.toStdString();
    entradas = jsonDe(cli({"historico", "--json"}))["entradas"].toArray();
    EXPECT_TRUE(entradas[0].toObject()["enviada"].toBool());
    EXPECT_FALSE(entradas[1].toObject()["enviada"].toBool());

    // Names that are no entry.
    EXPECT_EQ(cli({"historico", "comparar", a, "../../etc"}).code, 2);
    EXPECT_EQ(cli({"historico", "enviada", "0001_MENSAL_03_20000101-000000"}).code, 2);
    EXPECT_EQ(cli({"historico", "comparar", a}).code, 64);
    EXPECT_EQ(cli({"historico", "apagar"}).code, 64);
}

TEST(HistoricoCli, HistoricoQueNaoPodeSerGravadoEFalhaMasAGeracaoFica) {
    Demo demo;
    ScopedEnv qorbDir("QORB_DIR", demo.o.pasta + "/");
    // A file where the history folder goes.
    demo.d.write("demo/HISTORICO", "não é uma pasta");
    const Saida r =
        cli({"gerar", "--entidade", "1", "--tipo", "mensal", "--mes", "03", "--conciliacao", "1",
             "--com-erros", "--saida", demo.saida(), "--arquivos", "CONTRATO", "--json"});
    EXPECT_EQ(r.code, 4) << r.err.toStdString();
    const QJsonObject root = jsonDe(r);
    EXPECT_EQ(root["resultado"].toString(), "erros"); // the run itself
    EXPECT_FALSE(root["historico"].toObject()["guardado"].toBool());
    EXPECT_TRUE(r.err.contains("NÃO foram guardados no histórico")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(demo.o.pasta + "/HISTORICO")) << r.err.toStdString();
    // The run's files stand, and agree with their manifest.
    EXPECT_TRUE(QFile::exists(demo.saida() + "/MENSAL/CONTRATO.XML"));
    EXPECT_EQ(cli({"conferir", demo.saida()}).code, 0);
}

// A full disk while the entry is written: the run's files stand, the entry is not left half
// made, and the command ends as a failure naming the history folder and the reason.
TEST(HistoricoCli, DiscoCheioNoHistoricoNaoDeixaEntradaPelaMetade) {
    Demo demo;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QORB_DIR", demo.o.pasta + "/");
    env.insert("LD_PRELOAD", QStringLiteral(QORB_FALHA_DISCO));
    env.insert("QORB_FALHA_PADRAO", "/HISTORICO/");
    env.insert("QORB_FALHA_OPERACAO", "write");
    env.insert("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QORB_TCEMT_EXE),
            {"gerar", "--entidade", "1", "--tipo", "mensal", "--mes", "03", "--conciliacao", "1",
             "--com-erros", "--saida", demo.saida(), "--arquivos", "CONTRATO", "--zip", "REMESSA"});
    ASSERT_TRUE(p.waitForFinished(300000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 4) << err.toStdString();
    EXPECT_TRUE(err.contains("NÃO foram guardados no histórico")) << err.toStdString();
    EXPECT_TRUE(err.contains(demo.o.pasta + "/HISTORICO")) << err.toStdString();
    EXPECT_TRUE(err.contains("Não há espaço disponível no disco")) << err.toStdString();
    EXPECT_TRUE(QDir(demo.o.pasta + "/HISTORICO")
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .filter("MENSAL")
                    .isEmpty());
    ScopedEnv qorbDir("QORB_DIR", demo.o.pasta + "/");
    EXPECT_EQ(cli({"conferir", demo.saida()}).code, 0);
}

TEST(HistoricoCli, OAnoNumRelanceMostraOsMesesEOsErrosDeMarcoSemGravarNada) {
    Demo demo;
    ScopedEnv qorbDir("QORB_DIR", demo.o.pasta + "/");
    const auto antes = conteudo(demo.d.path());
    const Saida r = cli({"gerar", "--entidade", "1", "--tipo", "mensal", "--verificar", "--meses",
                         "01-12", "--conciliacao", "1", "--saida", demo.saida(), "--json"});
    EXPECT_EQ(r.code, 2) << r.err.right(2000).toStdString();
    const QJsonObject root = jsonDe(r);
    EXPECT_EQ(root["resultado"].toString(), "erros");
    const QJsonArray meses = root["meses"].toArray();
    ASSERT_EQ(meses.size(), 12);
    std::map<QString, QJsonObject> porMes;
    for (const QJsonValue &v : meses)
        porMes[v.toObject()["mes"].toString()] = v.toObject();
    ASSERT_EQ(porMes.size(), 12u);
    for (const auto &[mes, m] : porMes) {
        EXPECT_FALSE(m["resultado"].toString().isEmpty()) << mes.toStdString();
        EXPECT_GT(m["arquivos"].toInt(), 0) << mes.toStdString();
        EXPECT_TRUE(m["erros"].isDouble() && m["advertencias"].isDouble());
    }
    // March: the faults planted in the demo's books, each by its rule.
    const QJsonObject marco = porMes["03"];
    EXPECT_EQ(marco["resultado"].toString(), "erros");
    QStringList regrasMarco;
    for (const QJsonValue &v : marco["regras"].toArray())
        regrasMarco << v.toObject()["regra"].toString();
    for (const char *regra : {"ANULACAO_LIQUIDACAO_EMPENHO.01", "CONTRATO.04", "BENS_MOVEIS.02",
                              "PUBLICACAO_CONTRATO.01", "PRESTACAO_CONTAS_CONVENIO.01"})
        EXPECT_TRUE(regrasMarco.contains(regra)) << regra;
    // The other months have their own outcomes: none repeats March's findings.
    for (const auto &[mes, m] : porMes)
        if (mes != "03")
            EXPECT_LT(m["erros"].toInt() + m["advertencias"].toInt(),
                      marco["erros"].toInt() + marco["advertencias"].toInt())
                << mes.toStdString();
    EXPECT_FALSE(root["regrasFrequentes"].toArray().isEmpty());
    // Progress went to the standard error, month by month.
    EXPECT_TRUE(r.err.contains("Verificando o mês 12...")) << r.err.right(500).toStdString();

    // Nothing written: no court file, no manifest, no history, LOG_ERROS.XML and
    // TCEMTPARAM.INI as they were.
    EXPECT_EQ(diferentes(conteudo(demo.d.path()), antes), QStringList{});

    // The table form.
    const Saida t = cli({"gerar", "--entidade", "1", "--tipo", "mensal", "--verificar", "--meses",
                         "03", "--conciliacao", "1", "--saida", demo.saida()});
    EXPECT_EQ(t.code, 2);
    EXPECT_TRUE(t.out.contains("Regras que mais falham:")) << t.out.toStdString();
    EXPECT_TRUE(t.out.contains("03   Com erros")) << t.out.toStdString();

    // Options that do not go with it.
    for (const QStringList &ruim :
         {QStringList{"--meses", "01-12"}, QStringList{"--meses", "12-01", "--verificar"},
          QStringList{"--meses", "00-03", "--verificar"},
          QStringList{"--meses", "01-12", "--verificar", "--mes", "03"}})
        EXPECT_EQ(cli(QStringList{"gerar", "--entidade", "1", "--tipo", "mensal", "--saida",
                                  demo.saida()} +
                      ruim)
                      .code,
                  64)
            << ruim.join(' ').toStdString();
}
