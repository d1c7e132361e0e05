// The demo at scale 3 ("qorb-demo --escala 3") against scale 1: the Mensal run of March passes
// its pre-checks and ledger checks, finds the same kinds of findings in the same files, and the
// transactional files have three times the records. The query step reads a large result in
// batches without losing or renumbering a row.
#include "BaseDados.h"
#include "DemoInstall.h"
#include "Geradores.h"
#include "Messages.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "UAplic.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>
#include <utility>

using namespace qorb;

namespace {

struct Resultado {
    ResultadoGeracao r = ResultadoGeracao::Falha;
    std::map<QString, int> registros;                   // file -> records
    std::map<std::pair<QString, QString>, int> achados; // (status, file) -> findings
    QString mensagem;
};

class Escala : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new TempDir;
        for (int escala : {1, 3}) {
            OpcoesDemo o;
            o.pasta = dir->path() + QStringLiteral("demo%1").arg(escala);
            o.escala = escala;
            o.pastaCache = pastaCacheTestes();
            criarInstalacaoDemo(o);
        }
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }

    static Resultado mensal(int escala) {
        const QString pasta = dir->path() + QStringLiteral("demo%1/").arg(escala);
        ScopedEnv qorbDir("QORB_DIR", pasta);
        RecordingMessages msgs;
        ScopedMessages scope(&msgs);
        DM().conectar();
        RegistroGeradores registro;
        registrarGeradores(registro);
        const QString saida = pasta + QStringLiteral("saida/");
        QDir().mkpath(saida);
        UAplic a(registro);
        a.preparar().pastaSaida = saida;
        a.preparar().itemEntidade =
            OpcoesGeracao::itemDeEntidade(1, "PREFEITURA MUNICIPAL DE SANTA AURORA DO NORTE");
        a.preparar().tipos = {false, false, true, false};
        a.preparar().indiceMes = 2;
        a.preparar().sequenciaConciliacao = "1";
        a.preparar().fazerComErros = true;
        Resultado res;
        res.r = a.executar();
        DM().desconectar();
        if (!msgs.shown.empty())
            res.mensagem = msgs.shown.back().text;
        for (const LinhaArquivo &l : a.relatorio().arquivos)
            res.registros[l.arquivo] = l.quantidade;
        for (int i = 0; i < a.log().dados().rowCount(); ++i)
            ++res.achados[{a.log().dados().value(i, u"STATUS"),
                           a.log().dados().value(i, u"ARQUIVO")}];
        return res;
    }

    static TempDir *dir;
};
TempDir *Escala::dir = nullptr;

} // namespace

TEST_F(Escala, MensalEmEscala3TemOsMesmosAchadosEOTriploDosRegistros) {
    const Resultado um = mensal(1);
    const Resultado tres = mensal(3);
    for (const Resultado *r : {&um, &tres})
        ASSERT_TRUE(r->r == ResultadoGeracao::ComErros ||
                    r->r == ResultadoGeracao::ComAdvertencias || r->r == ResultadoGeracao::Sucesso)
            << r->mensagem.toStdString();
    EXPECT_EQ(int(um.r), int(tres.r));

    // The same files, the same kinds of findings in the same files; each count the same (a
    // finding of the register or the plan) or three times it (one per copied row).
    ASSERT_EQ(um.registros.size(), tres.registros.size());
    for (const auto &[chave, n] : tres.achados)
        EXPECT_TRUE(um.achados.count(chave))
            << "only at scale 3: " << chave.first.toStdString() << " " << chave.second.toStdString()
            << " (" << n << ")";
    for (const auto &[chave, n] : um.achados) {
        ASSERT_TRUE(tres.achados.count(chave))
            << chave.first.toStdString() << " " << chave.second.toStdString();
        const int n3 = tres.achados.at(chave);
        EXPECT_TRUE(n3 == n || n3 == 3 * n)
            << chave.first.toStdString() << " " << chave.second.toStdString() << ": " << n << " -> "
            << n3;
    }

    // Commitments, liquidations, payments, revenue documents, the journal, the assets,
    // contracts and covenants of March: three times the records. (The revenue collected is
    // summed per day and account, so its copies add to the same records.)
    const char *const triplicados[] = {
        "EMPENHO.XML",           "LIQUIDACAO_EMPENHO.XML",
        "PAGAMENTO_EMPENHO.XML", "PAGAMENTO_EMPENHO_DOCUMENTO.XML",
        "BENS_MOVEIS.XML",       "LANCAMENTO_CONTABIL_DIARIO_TCE.XML",
        "CONTRATO.XML",          "CONVENIO.XML",
    };
    for (const char *nome : triplicados) {
        const QString arquivo = QString::fromLatin1(nome);
        ASSERT_TRUE(um.registros.count(arquivo)) << nome;
        EXPECT_GT(um.registros.at(arquivo), 0) << nome;
        EXPECT_EQ(tres.registros.at(arquivo), 3 * um.registros.at(arquivo)) << nome;
    }
    // No file has fewer records at the larger scale.
    for (const auto &[arquivo, n] : um.registros)
        EXPECT_GE(tres.registros.at(arquivo), n) << arquivo.toStdString();
}

// A statement of more rows than a batch: every row once, in order, numbered from 1, the
// entity's rows only, and the progress total exact at the end.
TEST_F(Escala, ConsultaGrandeLidaEmLotes) {
    ScopedEnv qorbDir("QORB_DIR", dir->path() + QStringLiteral("demo1/"));
    RecordingMessages msgs;
    ScopedMessages scope(&msgs);
    DM().conectar();
    const int total = 2 * UAplic::kLoteConsulta + 123;
    const QString sql =
        QStringLiteral("SELECT FIRST %1 MOD(ROW_NUMBER() OVER (ORDER BY A.RDB$TYPE_NAME, "
                       "A.RDB$FIELD_NAME, B.RDB$TYPE_NAME, B.RDB$FIELD_NAME), 2) + 1 AS EMPRESA, "
                       "ROW_NUMBER() OVER (ORDER BY A.RDB$TYPE_NAME, A.RDB$FIELD_NAME, "
                       "B.RDB$TYPE_NAME, B.RDB$FIELD_NAME) AS N FROM RDB$TYPES A CROSS JOIN "
                       "RDB$TYPES B ORDER BY 2")
            .arg(2 * total);
    // The statement runs in a file's generator of a Tempestivos run (the run with the fewest
    // checks), once for all entities and once for entity 2.
    QString arquivo;
    for (const ArquivoCatalogo *c : arquivosDoTipo(TipoRemessa::Tempestivos))
        if (c->produzido && arquivo.isEmpty())
            arquivo = QString::fromLatin1(c->nome);
    const QString saida = dir->path() + QStringLiteral("saida-lotes/");
    QDir().mkpath(saida);
    for (const QString entidade : {QStringLiteral("0"), QStringLiteral("2")}) {
        int lidas = -1;
        RegistroGeradores registro;
        registro.limitarAosRegistrados(true);
        registro.registrar(arquivo, [&](UAplic &a) {
            ASSERT_EQ(a.Entidade(), entidade);
            a.SQL(sql, true);
            lidas = 0;
            long long anterior = 0;
            while (!a.eof()) {
                ++lidas;
                EXPECT_EQ(a.RecNo(), lidas);
                const long long n = a.campo("N").toLongLong();
                EXPECT_GT(n, anterior);
                anterior = n;
                if (entidade == QLatin1String("2"))
                    ASSERT_EQ(a.campo("EMPRESA"), "2") << n;
                a.Incrementar();
            }
            EXPECT_EQ(a.progresso().P2.total, lidas);
            EXPECT_THROW(a.campo("NAO_EXISTE"), ErroGerador);
        });
        UAplic a(registro);
        OpcoesGeracao &o = a.preparar();
        o.pastaSaida = saida;
        o.itemEntidade = OpcoesGeracao::itemDeEntidade(entidade.toInt(), QStringLiteral("X"));
        o.tipos = {false, false, false, true};
        o.dataTempestivo = QStringLiteral("15/03/2012");
        o.somenteVerificar = true;
        a.executar();
        EXPECT_EQ(lidas, entidade == QLatin1String("0") ? 2 * total : total)
            << msgs.shown.back().text.toStdString();
    }
    DM().desconectar();
}
