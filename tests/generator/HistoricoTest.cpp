// The run history: entries made whole or not at all, never changed, retention that spares the
// entry marked as sent, and the listing read back.
#include "Historico.h"
#include "TempDir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// An output folder as a run leaves it: MENSAL/ORGAO.XML, a ZIP and the manifest naming both.
struct Saida {
    TempDir d;
    QString pasta() const { return d.path() + "saida/"; }

    void escrever(const QByteArray &orgao) {
        QDir().mkpath(pasta() + "MENSAL");
        d.write("saida/MENSAL/ORGAO.XML", orgao);
        d.write("saida/MENSAL/REMESSA.ZIP", "PK-zip-" + orgao);
        d.write("LOG_ERROS.XML", "<log/>");
        const auto sha = [](const QByteArray &b) {
            return QString::fromLatin1(
                QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
        };
        const QJsonObject m{{"parametros", QJsonObject{{"entidade", "1"}, {"mes", "03"}}},
                            {"arquivos", QJsonArray{QJsonObject{{"arquivo", "MENSAL/ORGAO.XML"},
                                                                {"bytes", orgao.size()},
                                                                {"sha256", sha(orgao)}}}},
                            {"zip", QJsonObject{{"arquivo", "MENSAL/REMESSA.ZIP"},
                                                {"sha256", sha("PK-zip-" + orgao)}}}};
        d.write("saida/MANIFESTO.JSON", QJsonDocument(m).toJson());
    }

    DadosExecucao dados(const QDateTime &quando) const {
        DadosExecucao e;
        e.pastaSaida = pasta();
        e.logErros = d.path() + "LOG_ERROS.XML";
        e.entidade = 1;
        e.tipos = {"MENSAL"};
        e.mes = 3;
        e.resultado = "advertencias";
        e.erros = 0;
        e.advertencias = 2;
        e.momento = quando;
        return e;
    }
};

const QDateTime kInicio(QDate(2012, 4, 10), QTime(15, 30, 12));

QStringList nomes(const std::vector<EntradaHistorico> &v) {
    QStringList r;
    for (const EntradaHistorico &e : v)
        r << e.nome;
    return r;
}

QByteArray ler(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Historico, EntradaGuardaArquivosZipManifestoELogENaoMudaDepois) {
    Saida s;
    TempDir h;
    s.escrever("<ORGAO v='1'/>");
    const EntradaHistorico a = registrarNoHistorico(h.path(), s.dados(kInicio));
    EXPECT_EQ(a.nome, "0001_MENSAL_03_20120410-153012");
    EXPECT_EQ(ler(a.pasta + "ARQUIVOS/MENSAL/ORGAO.XML"), "<ORGAO v='1'/>");
    EXPECT_EQ(ler(a.pasta + "ZIP/REMESSA.ZIP"), "PK-zip-<ORGAO v='1'/>");
    EXPECT_EQ(ler(a.pasta + "LOG_ERROS.XML"), "<log/>");
    EXPECT_EQ(ler(a.pasta + "MANIFESTO.JSON"), s.d.read("saida/MANIFESTO.JSON"));
    EXPECT_EQ(
        a.zipSha256,
        QString::fromLatin1(
            QCryptographicHash::hash("PK-zip-<ORGAO v='1'/>", QCryptographicHash::Sha256).toHex()));

    // A second run in the same second: a new entry beside it; the first one keeps its bytes.
    s.escrever("<ORGAO v='2'/>");
    const EntradaHistorico b = registrarNoHistorico(h.path(), s.dados(kInicio));
    EXPECT_EQ(b.nome, "0001_MENSAL_03_20120410-153012-2");
    EXPECT_EQ(ler(a.pasta + "ARQUIVOS/MENSAL/ORGAO.XML"), "<ORGAO v='1'/>");
    EXPECT_EQ(ler(b.pasta + "ARQUIVOS/MENSAL/ORGAO.XML"), "<ORGAO v='2'/>");

    const std::vector<EntradaHistorico> l = listarHistorico(h.path());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].resultado, "advertencias");
    EXPECT_EQ(l[0].advertencias, 2);
    EXPECT_EQ(l[0].arquivos, 1);
    EXPECT_EQ(l[0].zip, "REMESSA.ZIP");
    EXPECT_EQ(l[0].referencia(), "03");
    EXPECT_FALSE(l[0].enviada);
    // Its JSON form is what `historico --json` lists.
    const QJsonObject j = l[0].paraJson();
    EXPECT_EQ(j["entrada"].toString(), a.nome);
    EXPECT_EQ(j["mes"].toString(), "03");
    EXPECT_EQ(j["zipSha256"].toString(), a.zipSha256);
}

TEST(Historico, UmaEntradaIncompletaNaoFica) {
    Saida s;
    TempDir h;
    s.escrever("<ORGAO/>");
    // The file changed after the run wrote it: its SHA-256 is not the manifest's.
    s.d.write("saida/MENSAL/ORGAO.XML", "<ORGAO mudou='1'/>");
    try {
        registrarNoHistorico(h.path(), s.dados(kInicio));
        FAIL() << "a file other than the run's was kept";
    } catch (const ErroHistorico &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("MENSAL/ORGAO.XML")) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(h.path())) << e.what();
    }
    // No manifest: nothing to keep.
    QFile::remove(s.pasta() + "MANIFESTO.JSON");
    EXPECT_THROW(registrarNoHistorico(h.path(), s.dados(kInicio)), ErroHistorico);
    // A file where the history folder goes (it cannot be made).
    s.escrever("<ORGAO/>");
    h.write("bloqueio", "x");
    EXPECT_THROW(registrarNoHistorico(h.path() + "bloqueio/HISTORICO", s.dados(kInicio)),
                 ErroHistorico);
    // Nothing left behind: no entry, no work folder.
    EXPECT_TRUE(QDir(h.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .filter(QStringLiteral("MENSAL"))
                    .isEmpty());
    EXPECT_TRUE(listarHistorico(h.path()).empty());
}

TEST(Historico, RetencaoRemoveAsMaisAntigasMasNuncaAEnviada) {
    Saida s;
    TempDir h;
    s.escrever("<ORGAO/>");
    QStringList criadas;
    for (int i = 0; i < 5; ++i) // one run a day, 10/04 to 14/04
        criadas << registrarNoHistorico(h.path(), s.dados(kInicio.addDays(i))).nome;
    // The oldest one was sent to the court.
    marcarEnviada(h.path(), criadas[0], true, kInicio);
    EXPECT_TRUE(listarHistorico(h.path())[0].enviada);

    // At most three entries: the sixth run removes the oldest ones but the sent one.
    gravarRetencao(h.path(), {3, 0});
    EXPECT_EQ(lerRetencao(h.path()).entradas, 3);
    QStringList removidas;
    const EntradaHistorico nova =
        registrarNoHistorico(h.path(), s.dados(kInicio.addDays(5)), &removidas);
    EXPECT_EQ(removidas, (QStringList{criadas[1], criadas[2], criadas[3]}));
    EXPECT_EQ(nomes(listarHistorico(h.path())), (QStringList{criadas[0], criadas[4], nova.nome}));

    // By age: two days before 15/04 15:30:12 keeps 14/04; one day (a second later) does not.
    EXPECT_EQ(aplicarRetencao(h.path(), {0, 2}, kInicio.addDays(5)), QStringList{});
    EXPECT_EQ(aplicarRetencao(h.path(), {0, 1}, kInicio.addDays(5).addSecs(1)),
              QStringList{criadas[4]});
    EXPECT_EQ(aplicarRetencao(h.path(), {0, 0}, kInicio.addDays(100)), QStringList{});
    // One entry at most: the sent one stays, even beyond the count.
    EXPECT_EQ(aplicarRetencao(h.path(), {1, 0}, kInicio.addDays(100)), QStringList{nova.nome});
    EXPECT_EQ(nomes(listarHistorico(h.path())), QStringList{criadas[0]});
    EXPECT_TRUE(QDir(h.path() + criadas[0] + "/ARQUIVOS/MENSAL").exists());

    // Unmarked, it goes like any other.
    marcarEnviada(h.path(), criadas[0], false);
    EXPECT_EQ(aplicarRetencao(h.path(), {0, 1}, kInicio.addDays(100)), QStringList{criadas[0]});
    EXPECT_TRUE(listarHistorico(h.path()).empty());
}

TEST(Historico, SoNomesDeEntradaSaoAbertos) {
    TempDir h;
    for (const char *nome : {"..", "../x", "0001_MENSAL_03_20120410-153012/../..", "/etc", "",
                             "0001_MENSAL_03_20120410-153012/ARQUIVOS"})
        EXPECT_THROW(lerEntradaHistorico(h.path(), QString::fromUtf8(nome)), ErroHistorico) << nome;
    EXPECT_THROW(lerEntradaHistorico(h.path(), "0001_MENSAL_03_20120410-153012"), ErroHistorico);
    EXPECT_THROW(marcarEnviada(h.path(), "0001_MENSAL_03_20120410-153012", true), ErroHistorico);
    // A link in the history folder is never followed as an entry.
    Saida s;
    s.escrever("<ORGAO/>");
    const EntradaHistorico e = registrarNoHistorico(s.d.path() + "outro", s.dados(kInicio));
    ASSERT_TRUE(QFile::link(e.pasta.chopped(1), h.path() + e.nome));
    EXPECT_THROW(lerEntradaHistorico(h.path(), e.nome), ErroHistorico);
    QStringList ilegiveis;
    EXPECT_TRUE(listarHistorico(h.path(), &ilegiveis).empty());
    EXPECT_EQ(ilegiveis, QStringList{e.nome});
}
