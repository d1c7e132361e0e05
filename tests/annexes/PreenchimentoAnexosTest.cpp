// The automatic filling of annexes VII and VIII on a small fixture: liquidations and payments of
// February and March 2012 by area, the figures computed here independently, a second filling
// that rewrites the same row, and January reading December of the previous year.
#include "PreenchimentoAnexos.h"
#include "AnnexesFixture.h"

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
