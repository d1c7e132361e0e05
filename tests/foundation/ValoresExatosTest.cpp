// Exact amounts: NUMERIC and DECIMAL values read by the session while a generation run reads
// (valoresExatos) come as the database keeps them, whatever their digits, in every statement
// shape the generators use; the amounts typed as text follow the Brazilian form.
#include "BaseDados.h"
#include "Decimal.h"
#include "Funcoes.h"
#include "Messages.h"
#include "SessaoDeTeste.h"

#include <gtest/gtest.h>
#include <limits>

using namespace qorb;

namespace {

const QString kValores = R"(
CREATE TABLE CADCLI (MEXER CHAR(4));
CREATE TABLE VALORES (ID INTEGER NOT NULL PRIMARY KEY, A NUMERIC(18,2), B NUMERIC(15,2),
  C NUMERIC(15,3), D NUMERIC(9,2), E NUMERIC(4,1), F DECIMAL(18,4), G DOUBLE PRECISION,
  H INTEGER, T VARCHAR(10));
INSERT INTO CADCLI VALUES ('2012');
INSERT INTO VALORES VALUES (1, 99999999999999.99, 12345678901234.56, 1234567890123.456, 1234567.89,
  123.4, 12345678901234.5678, 1.5, 7, 'X');
INSERT INTO VALORES VALUES (2, -99999999999999.99, -0.01, 0.001, -0.05, -0.1, -0.0001, NULL, NULL,
  NULL);
INSERT INTO VALORES VALUES (3, 0, 9999999999999.99, 0, 0, 0, 0, 0, 0, 'Y');
INSERT INTO VALORES VALUES (4, 92233720368547758.07, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  NULL);
)";

struct Ambiente : SessaoDeTeste {
    Ambiente() : SessaoDeTeste(kValores) {}
};

// Every statement shape, and what each row's amounts read as (the session's text).
struct Forma {
    const char *nome;
    const char *sql;
    std::vector<QStringList> linhas; // texts of every column, row by row
};

const std::vector<Forma> kFormas = {
    {"ColunasDeCadaTipo",
     "SELECT A, B, C, D, E, F, G, H, T FROM VALORES WHERE ID < 4 ORDER BY ID",
     {{"99999999999999,99", "12345678901234,56", "1234567890123,456", "1234567,89", "123,4",
       "12345678901234,5678", "1,5", "7", "X"},
      {"-99999999999999,99", "-0,01", "0,001", "-0,05", "-0,1", "-0,0001", "", "", ""},
      {"0", "9999999999999,99", "0", "0", "0", "0", "0", "0", "Y"}}},
    {"MaiorValorDe64Bits", "SELECT A FROM VALORES WHERE ID = 4", {{"92233720368547758,07"}}},
    {"SomaEExpressao",
     "SELECT SUM(B) AS S, MAX(A) - 0.01, CAST(B AS NUMERIC(18,2)) * 1 AS P FROM VALORES "
     "WHERE ID = 1 GROUP BY B",
     {{"12345678901234,56", "99999999999999,98", "12345678901234,56"}}},
    {"NomesRepetidosEUniao",
     "SELECT ID, B AS V, B AS V FROM VALORES WHERE ID = 1 UNION ALL SELECT ID, A, A FROM "
     "VALORES WHERE ID = 2 ORDER BY 1 DESC",
     {{"2", "-99999999999999,99", "-99999999999999,99"},
      {"1", "12345678901234,56", "12345678901234,56"}}},
    {"TabelaComumEParametros",
     "WITH X AS (SELECT ID, A FROM VALORES) SELECT A FROM X WHERE ID = ? -- fim",
     {{"99999999999999,99"}}},
};

class Formas : public testing::TestWithParam<Forma> {};

TEST_P(Formas, LidasExatamente) {
    Ambiente a;
    const Forma &f = GetParam();
    const QVariantList parametros =
        QString::fromLatin1(f.sql).contains('?') ? QVariantList{1} : QVariantList{};
    const Tabela t = a.dm.abrir(QString::fromLatin1(f.sql), parametros);
    ASSERT_EQ(t.linhas(), int(f.linhas.size()));
    for (int r = 0; r < t.linhas(); ++r) {
        QStringList lido;
        for (int c = 0; c < t.colunas(); ++c)
            lido << t.texto(r, c);
        EXPECT_EQ(lido.join('|').toStdString(), f.linhas[r].join('|').toStdString()) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(ValoresExatos, Formas, testing::ValuesIn(kFormas),
                         [](const auto &i) { return std::string(i.param.nome); });

// The columns keep their names (the repeated one too), and the values still answer as numbers
// for sums and comparisons; the rule V writes them digit for digit.
TEST(ValoresExatos, NomesNumerosEValorV) {
    Ambiente a;
    const Tabela t = a.dm.abrir("SELECT ID, B AS V, A AS V FROM VALORES WHERE ID = 1");
    EXPECT_EQ(t.campos().join(',').toStdString(), "ID,V,V");
    EXPECT_DOUBLE_EQ(t.valor(0, 1).toDouble(), 12345678901234.56);
    EXPECT_EQ(Ret("V", t.texto(0, 1), 2), "12345678901234.56");
    EXPECT_EQ(Ret("V", t.texto(0, 2), 2), "99999999999999.99");
    EXPECT_EQ(centavosDoTexto(t.texto(0, 2)), 9999999999999999LL);
    // Outside a run the session reads as it always did.
    a.dm.valoresExatos = false;
    EXPECT_EQ(a.dm.abrir("SELECT B FROM VALORES WHERE ID = 1").valor(0, 0).typeId(),
              QMetaType::Double);
}

TEST(ValoresExatos, CentavosDoTextoEDeVolta) {
    const std::pair<const char *, qint64> casos[] = {{"1234,56", 123456},
                                                     {"-0,5", -50},
                                                     {"1234.56", 123456},
                                                     {"1.234,56", 123456},
                                                     {"", 0},
                                                     {"0,005", 1},
                                                     {"-0,005", -1},
                                                     {"99999999999999,99", 9999999999999999LL},
                                                     {"12", 1200},
                                                     {"1,2345", 123}};
    for (const auto &[texto, c] : casos)
        EXPECT_EQ(centavosDoTexto(texto), c) << texto;
    EXPECT_THROW(centavosDoTexto("abc"), ConversionError);
    EXPECT_EQ(textoDeCentavos(-5), "-0,05");
    EXPECT_EQ(textoDeCentavos(9999999999999999LL), "99999999999999,99");
}

TEST(ValoresExatos, ValoresDigitadosNaFormaBrasileira) {
    const std::pair<const char *, std::optional<qint64>> casos[] = {{"1.500", 150000},
                                                                    {"1.500,75", 150075},
                                                                    {"R$ 1.500,75", 150075},
                                                                    {"r$1.500,75", 150075},
                                                                    {"1500", 150000},
                                                                    {"1500,75", 150075},
                                                                    {" 1.234.567,8 ", 123456780},
                                                                    {"1500.75", 150075},
                                                                    {"-1.500", -150000},
                                                                    {"- R$ 10,00", -1000},
                                                                    {"abc", std::nullopt},
                                                                    {"1,2,3", std::nullopt},
                                                                    {"12.34.5", std::nullopt},
                                                                    {"1.50", 150},
                                                                    {"R$", std::nullopt},
                                                                    {"1.5000", std::nullopt}};
    for (const auto &[texto, c] : casos)
        EXPECT_EQ(centavosDigitados(texto), c) << texto;
}

} // namespace

// The texts the database gives for exact numbers, and others: each read as its digits and
// decimals, or refused.
TEST(ValoresExatos, TextoDeUmDecimal) {
    struct Caso {
        const char *texto;
        std::optional<Decimal> esperado;
    };
    const Caso casos[] = {
        {"12", Decimal{12, 0}},
        {"-0", Decimal{0, 0}},
        {"-0.00", Decimal{0, 2}},
        {"0,5", Decimal{5, 1}},
        {"-99999999999999.99", Decimal{-9999999999999999, 2}},
        {"007.10", Decimal{710, 2}},
        {"1234567890123456789", Decimal{1234567890123456789, 0}},
        {"92233720368547758.07", Decimal{9223372036854775807, 2}},
        {" 1,5 ", Decimal{15, 1}},
        {"99999999999999999999", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1e5", std::nullopt},
        {"+1", std::nullopt},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        const std::optional<Decimal> d = Decimal::deTexto(QString::fromUtf8(c.texto));
        ASSERT_EQ(d.has_value(), c.esperado.has_value());
        if (d) {
            EXPECT_EQ(d->inteiro, c.esperado->inteiro);
            EXPECT_EQ(d->escala, c.esperado->escala);
        }
    }
}

// A decimal as the session hands it to the generators, and as texto writes every digit.
TEST(ValoresExatos, TextoDaSessaoDeUmDecimal) {
    struct Caso {
        Decimal d;
        const char *sessao;
        const char *completo;
    };
    const Caso casos[] = {
        {{0, 0}, "0", "0"},
        {{0, 2}, "0", "0.00"},
        {{7, 0}, "7", "7"},
        {{-7, 0}, "-7", "-7"},
        {{120, 0}, "120", "120"}, // no decimals: the zeros are digits
        {{12345, 1}, "1234,5", "1234.5"},
        {{123450, 2}, "1234,5", "1234.50"},
        {{-100, 2}, "-1", "-1.00"},
        {{-5, 2}, "-0,05", "-0.05"},
        {{5, 4}, "0,0005", "0.0005"},
        {{1, 18}, "0,000000000000000001", "0.000000000000000001"},
        {{-9999999999999999, 2}, "-99999999999999,99", "-99999999999999.99"},
        {{std::numeric_limits<qint64>::max(), 2}, "92233720368547758,07", "92233720368547758.07"},
        {{std::numeric_limits<qint64>::min(), 3}, "-9223372036854775,808", "-9223372036854775.808"},
        {{std::numeric_limits<qint64>::min(), 0}, "-9223372036854775808", "-9223372036854775808"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(c.d.textoSessao(), QString(c.sessao)) << c.completo;
        EXPECT_EQ(c.d.texto(), QString(c.completo)) << c.completo;
    }
}
