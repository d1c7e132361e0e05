// The next files' statements opened ahead while the current file is read: a run that does it
// tells the user, the log, the file list, the statements page and the session's listener exactly
// what a run that does not tells them, in the same order; it only saves the wait.
#include "RunFixture.h"

#include "Catalogo.h"
#include "RegrasLog.h"

#include <QDir>
#include <QScopeGuard>
#include <atomic>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

const Regra kTeste{"ORGAO", 93, "Linha lida"};

// 3,000 rows numbered in order, entities 1 and 2 alternating.
const QString kMuitas =
    "SELECT FIRST 3000 MOD(ROW_NUMBER() OVER (ORDER BY A.RDB$TYPE_NAME, A.RDB$FIELD_NAME, "
    "B.RDB$TYPE_NAME, B.RDB$FIELD_NAME), 2) + 1 AS EMPRESA, ROW_NUMBER() OVER (ORDER BY "
    "A.RDB$TYPE_NAME, A.RDB$FIELD_NAME, B.RDB$TYPE_NAME, B.RDB$FIELD_NAME) AS N FROM RDB$TYPES A "
    "CROSS JOIN RDB$TYPES B ORDER BY 2";
// Rows with a bound value.
const QString kComValor =
    "SELECT FIRST 40 1 AS EMPRESA, RDB$TYPE AS N FROM RDB$TYPES WHERE RDB$TYPE >= ? "
    "ORDER BY RDB$FIELD_NAME, RDB$TYPE_NAME";
// Fails when it runs (the sort converts every row first), not when it is prepared.
const QString kFalhaAoRodar =
    "SELECT 1 AS EMPRESA, CAST(TRIM(RDB$TYPE_NAME) AS INTEGER) AS N FROM RDB$TYPES ORDER BY 2";

// What a run told everyone, in order.
struct Relato {
    ResultadoGeracao resultado{};
    QStringList log, sqls, consultas, mensagens, arquivos;
    int adiantadas = 0;
};

// Every row's N, and a finding for every 500th row.
void lerLinhas(UAplic &a) {
    while (!a.eof()) {
        if (a.campo("N").toInt() % 500 == 0)
            a.Log(kTeste, Severidade::Advertencia, "Linha " + a.campo("N"), "", a.RecNo());
        a.Incrementar();
    }
}

// A generator of the course every court file takes: its file, its statement, its rows.
Gerador comum(const QString &arquivo, std::function<void(UAplic &)> sql) {
    return [arquivo, sql](UAplic &a) {
        a.setArqXML(arquivo + ".XML");
        if (!a.CRIAR_ARQ())
            return;
        RecordDataset ds;
        ds.setFields({{"N", FieldKind::String, 10}});
        sql(a);
        lerLinhas(a);
        a.Fecha_arq(0, ds);
    };
}

// The statements a run sent, as its "SQL dos Arquivos" page holds them.
QStringList sqlsEnviados(const UAplic &a) {
    return a.relatorio().sqls;
}

// The log as "STATUS|REGISTRO|DESCRICAO|RESOLVER" lines.
QStringList logDe(const UAplic &a) {
    QStringList out;
    const RecordDataset &d = a.log().dados();
    for (int r = 0; r < d.rowCount(); ++r)
        out << d.value(r, u"STATUS") + '|' + d.value(r, u"REGISTRO") + '|' +
                   d.value(r, u"DESCRICAO") + '|' + d.value(r, u"RESOLVER");
    return out;
}

// The first produced files of a Mensal run.
QStringList primeirosArquivos(int n) {
    QStringList arquivos;
    for (const ArquivoCatalogo *c : arquivosDoTipo(TipoRemessa::Mensal))
        if (c->produzido && arquivos.size() < n)
            arquivos << QString::fromLatin1(c->nome);
    return arquivos;
}

struct Caso {
    const char *nome;
    // The generators of the first three files of a Mensal run, given their names.
    std::function<std::vector<Gerador>(const QStringList &)> geradores;
    int adiantadas; // statements the run with look-ahead takes as they were opened ahead
};

std::atomic<int> g_variante{1};

const Caso kCasos[] = {
    {"LinhasFiltroEValores",
     [](const QStringList &f) {
         return std::vector<Gerador>{
             comum(f[0], [](UAplic &a) { a.SQL(kMuitas, true); }),
             comum(f[1], [](UAplic &a) { a.SQL(kMuitas, false); }),
             comum(f[2], [](UAplic &a) { a.SQL(kComValor, true, {7}); })};
     },
     2},
    // The next statement fails when the engine runs it: the file ends as it would have (the
    // third file's, opened two files ahead, is still taken).
    {"FalhaAoRodar",
     [](const QStringList &f) {
         return std::vector<Gerador>{comum(f[0], [](UAplic &a) { a.SQL(kMuitas, true); }),
                                     comum(f[1], [](UAplic &a) { a.SQL(kFalhaAoRodar, true); }),
                                     comum(f[2], [](UAplic &a) { a.SQL(kMuitas, true); })};
     },
     2},
    // The second file sends its statement when looked at, and none in its turn: the one
    // opened for it is dropped when the third file starts, and the third file's is taken.
    {"ArquivoSemConsultaNaVez",
     [](const QStringList &f) {
         return std::vector<Gerador>{
             comum(f[0],
                   [](UAplic &a) {
                       g_variante = 1;
                       a.SQL(kMuitas, true);
                       g_variante = 2;
                   }),
             [arquivo = f[1]](UAplic &a) {
                 a.setArqXML(arquivo + ".XML");
                 if (g_variante == 2)
                     return;
                 a.SQL(kComValor, true, {3});
             },
             comum(f[2], [](UAplic &a) { a.SQL(kComValor, true, {5}); })};
     },
     1},
    // Before its statement the next generator asks the user, logs, or reads the books itself:
    // all of it happens once, in its turn.
    {"PerguntaAchadoEConsultaAntes",
     [](const QStringList &f) {
         return std::vector<Gerador>{
             comum(f[0], [](UAplic &a) { a.SQL(kMuitas, true); }),
             comum(f[1],
                   [](UAplic &a) {
                       if (ShowMessageEspecial("Continuar?", MsgKind::Confirmation,
                                               {MsgButton::Yes, MsgButton::No}) ==
                           MsgButton::Yes)
                           a.Log(kTeste, Severidade::Advertencia, "Respondeu", "", 0);
                       a.SQL(kMuitas, true);
                   }),
             comum(f[2], [](UAplic &a) {
                 const QString n =
                     DM().abrir("SELECT COUNT(*) AS N FROM RDB$TYPES").primeiro("N");
                 a.SQL(kComValor, true, {n.toInt() / 100});
             })};
     },
     0},
    // The file before sends a second statement after the look ahead: the next file's stays
    // opened for it.
    {"DuasConsultasNoArquivoAnterior",
     [](const QStringList &f) {
         return std::vector<Gerador>{comum(f[0],
                                           [](UAplic &a) {
                                               a.SQL(kMuitas, true);
                                               lerLinhas(a);
                                               a.SQL(kComValor, true, {3});
                                           }),
                                     comum(f[1], [](UAplic &a) { a.SQL(kMuitas, false); }),
                                     comum(f[2], [](UAplic &a) { a.SQL(kComValor, true, {5}); })};
     },
     2},
    // The next statement depends on what the file before did with its rows: the one opened
    // ahead is not the one sent, and is dropped (the third file's is taken).
    {"ConsultaMudouDepois",
     [](const QStringList &f) {
         return std::vector<Gerador>{
             comum(f[0],
                   [](UAplic &a) {
                       g_variante = 1;
                       a.SQL(kMuitas, true);
                       // The rest of the rows are read by lerLinhas; the variant changes now,
                       // after the look ahead.
                       g_variante = 2;
                   }),
             comum(f[1], [](UAplic &a) { a.SQL(kComValor, true, {int(g_variante)}); }),
             comum(f[2], [](UAplic &a) { a.SQL(kMuitas, false); })};
     },
     1},
};

void PrintTo(const Caso &c, std::ostream *os) {
    *os << c.nome;
}

class Adiantada : public testing::TestWithParam<Caso> {};


} // namespace

TEST_P(Adiantada, ARunTellsTheSameWithAndWithoutLookingAhead) {
    const Caso &caso = GetParam();
    const QStringList arquivos = primeirosArquivos(3);
    ASSERT_EQ(arquivos.size(), 3);

    std::map<bool, Relato> relatos;
    for (const bool adiantar : {false, true}) {
        SCOPED_TRACE(adiantar ? "with look-ahead" : "without");
        RunFixture f;
        const std::vector<Gerador> g = caso.geradores(arquivos);
        for (int i = 0; i < 3; ++i)
            f.registro.registrar(arquivos[i], g[std::size_t(i)]);
        f.registro.adiantarConsultas(adiantar);
        f.msgs.answers = {MsgButton::Yes};
        Relato &r = relatos[adiantar];
        DM().aoConsultar = [&r](const QString &sql, const QVariantList &p) {
            QStringList v;
            for (const QVariant &x : p)
                v << x.toString();
            r.consultas << sql + " [" + v.join(',') + ']';
        };
        const auto semOuvinte = qScopeGuard([] { DM().aoConsultar = nullptr; });
        const int threadsAntes = threadsDoProcesso();
        UAplic a = f.run();
        a.preparar().fazerComErros = true;
        a.preparar().gerarSemRegistros = true;
        r.resultado = a.executar();
        r.adiantadas = a.consultasAdiantadas();
        r.log = logDe(a);
        r.sqls = sqlsEnviados(a);
        for (const MessageRequest &m : f.msgs.shown)
            r.mensagens << m.text;
        for (const LinhaArquivo &l : a.relatorio().arquivos)
            r.arquivos << l.arquivo + '|' + l.registros + '|' + l.status;
        EXPECT_EQ(threadsDoProcesso(), threadsAntes); // no reader left behind
    }
    const Relato &sem = relatos[false], &com = relatos[true];
    EXPECT_EQ(sem.adiantadas, 0);
    EXPECT_EQ(com.adiantadas, caso.adiantadas);
    EXPECT_EQ(com.resultado, sem.resultado);
    EXPECT_EQ(com.log.join('\n').toStdString(), sem.log.join('\n').toStdString());
    EXPECT_EQ(com.sqls.join('\n').toStdString(), sem.sqls.join('\n').toStdString());
    EXPECT_EQ(com.consultas.join('\n').toStdString(), sem.consultas.join('\n').toStdString());
    EXPECT_EQ(com.mensagens.join('\n').toStdString(), sem.mensagens.join('\n').toStdString());
    EXPECT_EQ(com.arquivos.join('\n').toStdString(), sem.arquivos.join('\n').toStdString());
    // The case shows what it is meant to: rows read, findings made.
    EXPECT_GT(sem.log.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Casos, Adiantada, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso> &i) { return i.param.nome; });

// A stop asked while the next statement waits to run: the run ends as stopped, the next file
// is not begun, and neither reader is left behind.
TEST(AdiantadaParada, AStopWhileTheNextStatementWaitsEndsTheRun) {
    const QStringList arquivos = primeirosArquivos(2);
    ASSERT_EQ(arquivos.size(), 2);
    RunFixture f;
    UAplic *run = nullptr;
    int sqlsDoSegundo = 0;
    f.registro.registrar(arquivos[0], comum(arquivos[0], [&](UAplic &a) {
                             a.SQL(kMuitas, true);
                             run->cancelar();
                         }));
    f.registro.registrar(arquivos[1], comum(arquivos[1], [&](UAplic &a) {
                             ++sqlsDoSegundo; // reached in the look ahead only
                             a.SQL(kMuitas, true);
                         }));
    f.registro.adiantarConsultas(true);
    const int threadsAntes = threadsDoProcesso();
    UAplic a = f.run();
    run = &a;
    EXPECT_EQ(a.executar(), ResultadoGeracao::Cancelada)
        << (f.msgs.shown.empty() ? std::string() : f.msgs.shown.back().text.toStdString());
    EXPECT_EQ(sqlsDoSegundo, 1);
    EXPECT_EQ(a.consultasAdiantadas(), 0);
    EXPECT_EQ(sqlsEnviados(a).size(), 1);
    EXPECT_EQ(threadsDoProcesso(), threadsAntes);
}
