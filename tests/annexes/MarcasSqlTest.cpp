// Statements with marks: every mark filled in one pass (a value is never read again for marks),
// braces that are not marks left alone, a mark without a value refused, and the literals.
#include "MarcasSql.h"

#include <gtest/gtest.h>

using namespace qorb;

TEST(MarcasSql, PreencheCadaMarcaUmaVez) {
    struct Caso {
        const char *modelo;
        const char *esperado;
    } casos[] = {
        {"MES = {MM} AND DIA = {D}", "MES = '03' AND DIA = 31/03/2012"},
        {"{D}{DP}{D}", "31/03/201231.03.201231/03/2012"}, // a mark's name is its whole name
        {"A = {F}", "A = {MM}"},                          // a value is not read for marks
        {"{} { MM } {3D} {MM", "{} { MM } {3D} {MM"},     // not marks
        {"sem marcas", "sem marcas"},
        {"", ""},
    };
    const ValoresMarcas valores{
        {"MM", "'03'"}, {"D", "31/03/2012"}, {"DP", "31.03.2012"}, {"F", "{MM}"}};
    for (const Caso &c : casos)
        EXPECT_EQ(preencherMarcas(QString::fromUtf8(c.modelo), valores),
                  QString::fromUtf8(c.esperado))
            << c.modelo;
}

TEST(MarcasSql, MarcaSemValorERecusada) {
    EXPECT_THROW(preencherMarcas("SELECT * FROM T WHERE E = {Entidade}", {{"E", "1"}}),
                 MarcaSemValor);
    // Names are compared as written.
    EXPECT_THROW(preencherMarcas("{mm}", {{"MM", "1"}}), MarcaSemValor);
}

TEST(MarcasSql, Literais) {
    EXPECT_EQ(literalSql(QStringLiteral("D'AVILA")), "'D''AVILA'");
    EXPECT_EQ(literalSql(QStringLiteral("'; DROP TABLE X; --")), "'''; DROP TABLE X; --'");
    EXPECT_EQ(literalSql(QString()), "''");
    EXPECT_EQ(literalSql(QDate(2012, 2, 29)), "'29.02.2012'");
    EXPECT_EQ(literalSql(QDate(2011, 12, 1)), "'01.12.2011'");
}
