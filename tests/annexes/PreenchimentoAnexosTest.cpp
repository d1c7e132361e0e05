// The automatic filling of annexes VII and VIII on a small fixture: liquidations and payments of
// February and March 2012 by area, the figures computed here independently, a second filling
// that rewrites the same row, and January reading December of the previous year. Its statements
// are the suite's, character for character.
#include "PreenchimentoAnexos.h"
#include "AnnexesFixture.h"
#include "MarcasSql.h"

#include <QDir>
#include <QFile>

using namespace qorb;

namespace {

// Budget lines: 10 education (EF), 11 health (SD), 12 Fundeb (FM), 13 administration, 14 the
// extra-budgetary line of the employees' contributions of the other areas.
const QString kLiquidacoes = R"(
INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, TIPO, EXTRA) VALUES (10, 1, '12', 'EF', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, TIPO, EXTRA) VALUES (11, 1, '10', 'SD', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, TIPO, EXTRA) VALUES (12, 1, '12', 'FM', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, TIPO, EXTRA) VALUES (13, 1, '04', 'OR', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, TIPO, EXTRA, BALCO_TCE) VALUES (14, 1, '04', 'EX', 'S', '21111019900');
INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, TIPO, EXTRA) VALUES (15, 1, '12', 'EF', 'S');
INSERT INTO DESPES (PKEMP, FICHA, CATEC) VALUES (1, 10, '3.1.91.13.01');
INSERT INTO DESPES (PKEMP, FICHA, CATEC) VALUES (2, 11, '3.1.91.13.01');
INSERT INTO DESPES (PKEMP, FICHA, CATEC) VALUES (3, 12, '3.1.91.13.02');
INSERT INTO DESPES (PKEMP, FICHA, CATEC) VALUES (4, 13, '3.1.91.13.01');
INSERT INTO DESPES (PKEMP, FICHA, CATEC) VALUES (5, 14, '2.1.8.8.01');
INSERT INTO DESPES (PKEMP, FICHA, CATEC) VALUES (6, 15, '3.1.91.13.01');
INSERT INTO DESPES (PKEMP, FICHA, CATEC) VALUES (7, 13, '3.1.90.13.01');
INSERT INTO DESPES (PKEMP, FICHA, CATEC_ANT) VALUES (8, 10, '3.1.91.13.01');
)";

struct Liq {
    int pkemp, numsub;
    const char *data;
    double liquidado, pago;
};
// Liquidations of the month and their payments (each payment a sub-entry P of its liquidation).
const Liq kLiqs[] = {
    {1, 1, "2012-02-10", 1000.00, 600.00}, // education, February: 400 left unpaid
    {1, 3, "2012-03-10", 1200.50, 1200.50}, {1, 5, "2012-03-25", 300.00, 0},
    {2, 1, "2012-03-12", 800.00, 750.00},   // health
    {3, 1, "2012-03-12", 2000.00, 2000.00}, // Fundeb
    {4, 1, "2012-03-15", 500.00, 100.00},   // administration: others
    {5, 1, "2012-03-15", 120.00, 120.00},   // employees of the other areas
    {6, 1, "2012-03-16", 90.00, 45.00},     // employees of education (extra line)
    {7, 1, "2012-03-16", 999.00, 999.00},   // general scheme: not in annex VII
    {8, 1, "2012-03-20", 50.00, 0},         // a remainder by its former element
};

struct PreenchimentoFixture : AnnexesFixture {
    void SetUp() override {
        AnnexesFixture::SetUp();
        for (const QString &s : kLiquidacoes.split(';', Qt::SkipEmptyParts))
            if (!s.trimmed().isEmpty())
                DM().executar(s.trimmed());
        for (const Liq &l : kLiqs) {
            DM().executar("INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG) VALUES "
                          "(?, ?, 'L', ?, ?, 0)",
                          {l.pkemp, l.numsub, QDate::fromString(l.data, Qt::ISODate),
                           QString::number(l.liquidado, 'f', 2)});
            if (l.pago > 0)
                DM().executar("INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, "
                              "NUMLIQ) VALUES (?, ?, 'P', ?, 0, ?, ?)",
                              {l.pkemp, l.numsub + 1, QDate::fromString(l.data, Qt::ISODate),
                               QString::number(l.pago, 'f', 2), l.numsub});
        }
    }

    // The stored row of an entity and month, by column.
    static QMap<QString, double> linha(const QString &anexo, const QString &mes) {
        const Tabela t = DM().abrir("SELECT * FROM TCEMT_ANX_" + anexo +
                                        " WHERE ENTIDADE = 1 AND MES = ? AND ANO = '2012'",
                                    {mes});
        QMap<QString, double> m;
        if (t.vazia())
            return m;
        for (const QString &c : t.campos())
            m[c.toUpper()] = t.texto(0, c).replace(',', '.').toDouble();
        return m;
    }
};

} // namespace

TEST_F(PreenchimentoFixture, MarcoDoRppsConfereComAsLiquidacoes) {
    const ResultadoPreenchimento r = MontaDadosAnexos("VII", "1", "3");
    EXPECT_EQ(r.mes, "03");
    EXPECT_EQ(r.inseridas, 1);
    const auto v = linha("VII", "03");
    ASSERT_FALSE(v.isEmpty());
    // Education, employer: element 3.1.91.13 on function 12 with EF/EI (PKEMP 1, 6 and 8).
    // February left 1000 - 600 = 400 unpaid; March liquidated 1200.50 + 300 + 90 + 50.
    EXPECT_DOUBLE_EQ(v["ED_VALOR1"], 400.00);
    EXPECT_DOUBLE_EQ(v["ED_VALOR2"], 1640.50);
    EXPECT_DOUBLE_EQ(v["ED_VALOR3"], 1245.50);
    EXPECT_DOUBLE_EQ(v["ED_VALOR4"], 400.00 + 1640.50 - 1245.50);
    // Education, employees: the same on extra-budgetary lines only (PKEMP 6).
    EXPECT_DOUBLE_EQ(v["ED_VALOR5"], 0);
    EXPECT_DOUBLE_EQ(v["ED_VALOR6"], 90.00);
    EXPECT_DOUBLE_EQ(v["ED_VALOR7"], 45.00);
    EXPECT_DOUBLE_EQ(v["ED_VALOR8"], 45.00);
    // Health and Fundeb.
    EXPECT_DOUBLE_EQ(v["SA_VALOR2"], 800.00);
    EXPECT_DOUBLE_EQ(v["SA_VALOR3"], 750.00);
    EXPECT_DOUBLE_EQ(v["SA_VALOR4"], 50.00);
    EXPECT_DOUBLE_EQ(v["FU_VALOR2"], 2000.00);
    EXPECT_DOUBLE_EQ(v["FU_VALOR4"], 0);
    // Others: employer by element outside functions 10 and 12; employees by the court account.
    EXPECT_DOUBLE_EQ(v["DE_VALOR2"], 500.00);
    EXPECT_DOUBLE_EQ(v["DE_VALOR3"], 100.00);
    EXPECT_DOUBLE_EQ(v["DE_VALOR4"], 400.00);
    EXPECT_DOUBLE_EQ(v["DE_VALOR6"], 120.00);
    EXPECT_DOUBLE_EQ(v["DE_VALOR7"], 120.00);
    EXPECT_DOUBLE_EQ(v["DE_VALOR8"], 0);
    EXPECT_EQ(msgs.shown.size(), 0u);
    EXPECT_EQ(mensagemPreenchimento("1", "3"),
              "Preenchimento Automático da Entidade/Periodo: 1/3 Efetuado com Sucesso!");
}

TEST_F(PreenchimentoFixture, SegundoPreenchimentoReescreveAMesmaLinha) {
    MontaDadosAnexos("VIII", "1", "03");
    DM().executar("UPDATE TCEMT_ANX_VIII SET DE_VALOR2 = 1 WHERE ENTIDADE = 1");
    const ResultadoPreenchimento r = MontaDadosAnexos("VIII", "1", "03");
    EXPECT_EQ(r.inseridas, 0);
    EXPECT_EQ(r.alteradas, 1);
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TCEMT_ANX_VIII"), "1");
    const auto v = linha("VIII", "03");
    EXPECT_DOUBLE_EQ(v["DE_VALOR2"], 999.00); // the general scheme's element, typed value replaced
    EXPECT_DOUBLE_EQ(v["DE_VALOR3"], 999.00);
    EXPECT_DOUBLE_EQ(v["ED_VALOR2"], 0);
}

TEST_F(PreenchimentoFixture, JaneiroLeDezembroGuardadoQuandoNaoHaLiquidacao) {
    DM().executar("INSERT INTO TCEMT_ANX_VII (CODIGO, ENTIDADE, MES, ANO, SA_VALOR1, SA_VALOR5) "
                  "VALUES (0, 1, '12', '2011', 321.09, 12.34)");
    MontaDadosAnexos("VII", "", "1"); // every entity
    const auto v = linha("VII", "01");
    ASSERT_FALSE(v.isEmpty());
    EXPECT_DOUBLE_EQ(v["SA_VALOR1"], 321.09);
    EXPECT_DOUBLE_EQ(v["SA_VALOR4"], 321.09);
    EXPECT_DOUBLE_EQ(v["SA_VALOR5"], 12.34);
    EXPECT_DOUBLE_EQ(v["SA_VALOR8"], 12.34);
    EXPECT_DOUBLE_EQ(v["ED_VALOR1"], 0);
}

TEST_F(PreenchimentoFixture, ArgumentosInvalidosNaoEscrevemNada) {
    EXPECT_THROW(MontaDadosAnexos("IX", "1", "3"), ErroPreenchimento);
    EXPECT_THROW(MontaDadosAnexos("VII", "1", "13"), ErroPreenchimento);
    EXPECT_THROW(MontaDadosAnexos("VII", "1'--", "3"), ErroPreenchimento);
    EXPECT_THROW(MontaDadosAnexos("VII", "99", "3"), ErroPreenchimento);
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TCEMT_ANX_VII"), "0");
}

namespace {

// The corpus entries of the program's statements (tests/db/statements), by name.
QMap<QString, QString> corpusDeConsultas() {
    QMap<QString, QString> corpus;
    const QDir dir(sourceDir() + "/tests/db/statements");
    for (const QString &f : dir.entryList({"*.sql"}, QDir::Files)) {
        QFile arquivo(dir.filePath(f));
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        QString nome;
        QStringList corpo;
        auto fechar = [&] {
            while (!corpo.isEmpty() && corpo.last().trimmed().isEmpty())
                corpo.removeLast();
            if (!nome.isEmpty())
                corpus.insert(nome, corpo.join('\n'));
            corpo.clear();
        };
        for (const QString &linha : QString::fromUtf8(arquivo.readAll()).split('\n')) {
            if (linha.startsWith("-- @ ")) {
                fechar();
                nome = linha.mid(5).trimmed();
            } else if (!nome.isEmpty()) {
                corpo << linha;
            }
        }
        fechar();
    }
    return corpus;
}

ConsultaPrevidencia consulta(AnexoPrevidencia anexo, int area, ParteContribuicao parte,
                             int entidade, const QDate &mes) {
    ConsultaPrevidencia c;
    c.anexo = anexo;
    c.area = &areasPrevidencia()[std::size_t(area)];
    c.parte = parte;
    c.entidade = entidade;
    c.mes = mes;
    return c;
}

} // namespace

// The sixteen statements of March 2012 for entity 1 (two annexes, four areas, two parts) are
// the ones the corpus holds for the filling, as the suite sends them.
TEST(PreenchimentoConsultas, MarcoIgualAoCorpusDoPrograma) {
    const QMap<QString, QString> corpus = corpusDeConsultas();
    int comparadas = 0;
    for (AnexoPrevidencia anexo : {AnexoPrevidencia::VII, AnexoPrevidencia::VIII})
        for (int a = 0; a < 4; ++a)
            for (ParteContribuicao parte :
                 {ParteContribuicao::Patronal, ParteContribuicao::Servidores}) {
                const QString nome =
                    QStringLiteral("MontaDadosAnexos %1 %2 %3")
                        .arg(anexo == AnexoPrevidencia::VII ? "VII" : "VIII",
                             areasPrevidencia()[std::size_t(a)].palavra,
                             parte == ParteContribuicao::Patronal ? "patronal" : "servidores");
                ASSERT_TRUE(corpus.contains(nome)) << nome.toStdString();
                EXPECT_EQ(sqlPrevidencia(consulta(anexo, a, parte, 1, QDate(2012, 3, 15))),
                          corpus.value(nome))
                    << nome.toStdString();
                ++comparadas;
            }
    EXPECT_EQ(comparadas, 16);
}

// January looks back to December of the year before; December to November (30 days); the
// employees' part of the other areas takes the court account instead of the area's functions.
TEST(PreenchimentoConsultas, MesAnteriorAtravessaOAno) {
    EXPECT_EQ(
        sqlPrevidencia(consulta(AnexoPrevidencia::VIII, 3, ParteContribuicao::Servidores, 7,
                                QDate(2012, 1, 1))),
        QString(
            "SELECT   'DEMAIS' AS DESCRICAO,   COALESCE((    SELECT DE_VALOR5     FROM       "
            "TCEMT_ANX_VIII T     WHERE       ENTIDADE = 7      AND MES = '12'       AND ANO = "
            "'2011'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - "
            "SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON "
            "DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     "
            "WHERE "
            "      DESDIS.EMPRESA = 7      AND V.DATAE >= '01.12.2011'       AND V.DATAE <= "
            "'31.12.2011'     AND DESDIS.balco_tce = '21111019900'   AND DESDIS.Extra = 'S'   ),0) "
            "AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   Coalesce(Sum(V.VAPAG),0) "
            "AS "
            "VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS VALORPAGAR from   VIEWLIQ "
            "AS "
            "V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER JOIN DESDIS ON DESDIS.FICHA = "
            "DESPES.FICHA where   DESDIS.EMPRESA = 7   and V.DATAE >= '01.01.2012'   and V.DATAE "
            "<= "
            "'31.01.2012'     AND DESDIS.balco_tce = '21111019900'   AND DESDIS.Extra = 'S' "));
    EXPECT_EQ(
        sqlPrevidencia(consulta(AnexoPrevidencia::VII, 1, ParteContribuicao::Servidores, 12,
                                QDate(2012, 12, 31))),
        QString(
            "SELECT   'SAUDE' AS DESCRICAO,   COALESCE((    SELECT SA_VALOR5     FROM       "
            "TCEMT_ANX_VII T     WHERE       ENTIDADE = 12      AND MES = '11'       AND ANO = "
            "'2012'   ), 0) AS VALORMESANTES,   Coalesce((    SELECT       COALESCE(SUM(V.VADEM) - "
            "SUM(V.VAPAG), 0) AS VALORANTES     FROM       VIEWLIQ AS V       INNER JOIN DESPES ON "
            "DESPES.PKEMP = V.PKEMP       INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA     "
            "WHERE "
            "      DESDIS.EMPRESA = 12      AND V.DATAE >= '01.11.2012'       AND V.DATAE <= "
            "'30.11.2012'   and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) CONTAINING "
            "UPPER('SD'))   AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   "
            "AND "
            "DESDIS.Extra = 'S'   ),0) AS VALORANTES,   Coalesce(Sum(V.VADEM),0) AS VALORLIQUI,   "
            "Coalesce(Sum(V.VAPAG),0) AS VALORPAGOS,    Coalesce(SUM(V.VADEM) - SUM(V.VAPAG),0) AS "
            "VALORPAGAR from   VIEWLIQ AS V   INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP   INNER "
            "JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA where   DESDIS.EMPRESA = 12   and V.DATAE "
            ">= "
            "'01.12.2012'   and V.DATAE <= '31.12.2012'   and DESDIS.FUNCAO CONTAINING '10'   and "
            "(UPPER(DESDIS.TIPO) CONTAINING UPPER('SD'))   AND "
            "COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING '3.1.91.13'   AND DESDIS.Extra = "
            "'S' "));
}

TEST(PreenchimentoConsultas, ColunasNomeadasNaOrdemDaTabela) {
    LinhaPreenchida l;
    l.areas[1].servidores.pago = 7.5;     // SA_VALOR7
    l.areas[3].patronal.saldoDevedor = 2; // DE_VALOR4
    const auto colunas = colunasPreenchidas(l);
    ASSERT_EQ(colunas.size(), 32u);
    QStringList nomes;
    for (const auto &c : colunas)
        nomes << c.first;
    EXPECT_EQ(nomes.first(), "ED_VALOR1");
    EXPECT_EQ(nomes[8], "SA_VALOR1");
    EXPECT_EQ(nomes.last(), "DE_VALOR8");
    EXPECT_EQ(colunas[std::size_t(nomes.indexOf("SA_VALOR7"))].second, 7.5);
    EXPECT_EQ(colunas[std::size_t(nomes.indexOf("DE_VALOR4"))].second, 2);
    double soma = 0;
    for (const auto &c : colunas)
        soma += c.second;
    EXPECT_EQ(soma, 9.5);
}
