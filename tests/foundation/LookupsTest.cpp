// The shared lookups of the database session on a database built from the real schema.
#include "BaseDados.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Fixture shared by every test here: a fresh database built from the real schema in its own
// temporary folder, connected, then seeded with one client row, two entities, an authorising
// period, a budget-unit authoriser and four court accounts.
struct Banco {
    TempDir dir;
    // Declared after dir, so the session is destroyed before the folder that holds its database
    // file.
    TDM dm;
    Banco() {
        const QString fdb = dir.file("QORB2012.FDB");
        criarBancoDeTeste(fdb);
        // The path is passed explicitly, so no QORB.INI is needed to find the database.
        dm.conectar(fdb);
        // Entity 2 uses MNOME 'T' and fills its own officers, while entity 1 uses 'N' and leaves
        // them out. Account 41112000000 is the only synthetic ('S') account; the other three are
        // 'A'.
        for (const char *s : {
                 "INSERT INTO CADCLI (CLNT1, MEXER, CGC, ENDERE, EMPRESA, AUTORIZN, AUTORIZC, "
                 "PREN, PRE, CPFPRE, CONN, CON, CPFCON, TESN, TES, DFIN, DFI) VALUES ('MUNICIPIO "
                 "DE AURORA', '2012', '11.222.333/0001-81', 'RUA A, 1', 1, 'ORDENADOR CLIENTE', "
                 "'PREFEITO', 'PREFEITO NOME', 'PREFEITO', '52998224725', 'CONTADOR CLIENTE', "
                 "'CONTADOR', '11144477735', 'TESOUREIRO CLIENTE', 'TESOUREIRO', 'FINANCAS "
                 "CLIENTE', 'SECRETARIO')",
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, ENDERECO, CGC, MNOME, COD_TCE) VALUES "
                 "(1, 'PREFEITURA MUNICIPAL', 'PRACA 1', '11.222.333/0001-81', 'N', '1111')",
                 "INSERT INTO TABEMPRESA (EMPRESA, NOME, ENDERECO, CGC, MNOME, COD_TCE, "
                 "NOME_ORDENA, CARGO_ORDENA, NOME_CONT, CRC_CONT, UF_CRC_CONT, CPF_CONT, "
                 "NOME_TESOU, CARGO_TESOU) VALUES (2, 'CAMARA MUNICIPAL', 'RUA DA CAMARA', "
                 "'22.333.444/0001-05', 'T', '2222', 'PRESIDENTE CAMARA', 'PRESIDENTE', "
                 "'CONTADORA CAMARA', 'MT-1234', 'MT', '11144477735', 'TESOUREIRO CAMARA', "
                 "'TESOUREIRO')",
                 "INSERT INTO ORDENPER (CODIGO, EMPRESA, PERINICI, PERFINAL, AUTORIZADOR_NOME, "
                 "AUTORIZADOR_CARGO) VALUES (1, 2, '2012-03-01', '2012-03-31', 'VICE "
                 "PRESIDENTE', 'PRESIDENTE EM EXERCICIO')",
                 "INSERT INTO TABAUTORIZADOR (CODLO, NOME, CARGO) VALUES ('0101', 'SECRETARIO "
                 "OBRAS', 'ORDENADOR')",
                 "INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112041000', 'A')",
                 "INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112040000', 'A')",
                 "INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112000000', 'S')",
                 "INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('31112000000', 'A')",
             })
            dm.executar(QString::fromUtf8(s));
    }
};

} // namespace

// The entity code chooses whose name, address and CNPJ go into the report header. The court code
// is appended after two spaces, as in "CAMARA MUNICIPAL  (Cód. TCE - 2222)".
TEST(Lookups, ReportHeaderByEntityNameRule) {
    Banco b;
    b.dm.Retorna_Entidade(2); // MNOME 'T': the entity's own name and CNPJ
    EXPECT_EQ(b.dm.cabecalho.NOME_ENTIDADE,
              QString::fromUtf8("CAMARA MUNICIPAL  (Cód. TCE - 2222)"));
    EXPECT_EQ(b.dm.cabecalho.ENDERECO_ENTIDADE, "RUA DA CAMARA");
    EXPECT_EQ(b.dm.cabecalho.CNPJ_ENTIDADE, "22.333.444/0001-05");
    b.dm.Retorna_Entidade(1); // any other: the client's name with its own entity's court code
    EXPECT_EQ(b.dm.cabecalho.NOME_ENTIDADE,
              QString::fromUtf8("MUNICIPIO DE AURORA  (Cód. TCE - 1111)"));
    EXPECT_EQ(b.dm.cabecalho.ENDERECO_ENTIDADE, "RUA A, 1");
    b.dm.Retorna_Entidade(99); // unknown entity: the client's row, no court code
    EXPECT_EQ(b.dm.cabecalho.NOME_ENTIDADE,
              QString::fromUtf8("MUNICIPIO DE AURORA  (Cód. TCE - 1111)"));
}

// For each office, the first source that has a name is used: the authorising period, then the
// entity, then the budget unit, then the client row.
TEST(Lookups, SignaturesPickTheFirstSourceWithAName) {
    Banco b;
    // 15/03/2012 falls inside entity 2's period, 2012-03-01 to 2012-03-31, so the authorising
    // officer comes from ORDENPER.
    b.dm.Retorna_Assinatura("15/03/2012", "", 2); // inside an ORDENPER period
    EXPECT_EQ(b.dm.assinatura.NOME_ORDENADOR, "VICE PRESIDENTE");
    EXPECT_EQ(b.dm.assinatura.CARGO_ORDENADOR, "PRESIDENTE EM EXERCICIO");
    EXPECT_EQ(b.dm.assinatura.NOME_CONTADOR, "CONTADORA CAMARA");
    // The accountant's title is built from the entity's CRC number and its state: "CONTADOR - " +
    // "MT-1234" + "/" + "MT".
    EXPECT_EQ(b.dm.assinatura.CARGO_CONTADOR, "CONTADOR - MT-1234/MT");
    EXPECT_EQ(b.dm.assinatura.NOME_TESOUREIRO, "TESOUREIRO CAMARA");
    // Offices the entity leaves blank come from the client.
    EXPECT_EQ(b.dm.assinatura.NOME_AUTORIDADE, "PREFEITO NOME");
    EXPECT_EQ(b.dm.assinatura.NOME_FINANCAS, "FINANCAS CLIENTE");

    // April lies outside the only period, so the officer falls back to entity 2's NOME_ORDENA.
    b.dm.Retorna_Assinatura("15/04/2012", "", 2); // outside: the entity's authorising officer
    EXPECT_EQ(b.dm.assinatura.NOME_ORDENADOR, "PRESIDENTE CAMARA");
    // Entity 0 matches no entity row, so the budget unit code '0101' picks the authoriser row.
    b.dm.Retorna_Assinatura("", "0101", 0); // by budget unit
    EXPECT_EQ(b.dm.assinatura.NOME_ORDENADOR, "SECRETARIO OBRAS");
    // A date holding only a space, with no unit and no entity, leaves just the client's ORDENADOR
    // fields.
    b.dm.Retorna_Assinatura(" ", "", 0); // nothing else: the client's
    EXPECT_EQ(b.dm.assinatura.NOME_ORDENADOR, "ORDENADOR CLIENTE");
    EXPECT_EQ(b.dm.assinatura.CARGO_ORDENADOR, "PREFEITO");
    // A code with an apostrophe is a value, never part of the statement.
    EXPECT_NO_THROW(b.dm.Retorna_Assinatura("", "01' OR '1'='1", 0));
    EXPECT_EQ(b.dm.assinatura.NOME_ORDENADOR, "ORDENADOR CLIENTE");
}

// Each case names an office, a column and an entity. When the entity row lacks the officer, the
// client's value is expected, as CPFCON for "CONTADOR" on entity 1.
TEST(Lookups, OfficersByOffice) {
    Banco b;
    const struct {
        const char *cargo, *campo;
        int entidade;
        const char *expected;
    } cases[] = {
        {"CONTADOR", "CPF", 2, "11144477735"},
        {"CONTADOR", "CPF", 1, "11144477735"},
        {"CONTADOR", "NOME", 1, "CONTADOR CLIENTE"},
        {"TESOUREIRO", "CPF", 1, ""},
        {"AUTORIDADE", "CPF", 1, "52998224725"},
        {"FINANCAS", "CARGO", 1, "SECRETARIO"},
        {"OUTRO", "COD_TCE", 2, "2222"}, // an unknown office reads the entity row itself
    };
    // On failure, the case's three inputs are streamed so the failing row can be identified.
    for (const auto &c : cases)
        EXPECT_EQ(b.dm.Retorna_Cargo(c.cargo, c.campo, c.entidade), QString(c.expected))
            << c.cargo << " " << c.campo << " " << c.entidade;
}

// TAM right-pads a code with zeros to 11 digits and leaves longer codes unchanged.
TEST(Lookups, RevenueCodeToTheNearestCourtAccount) {
    Banco b;
    EXPECT_EQ(TDM::TAM("4111"), "41110000000");
    EXPECT_EQ(TDM::TAM("411120410001"), "411120410001");
    const struct {
        const char *in;
        bool result;
        const char *out;
    } cases[] = {
        {"1112.04.10", true, "1.1.1.2.04.10.00"}, // exact account
        {"11120499", true, "1.1.1.2.04.00.00"},   // nearest parent of kind A
        {"11123", false, "1.1.2.3.00.00.00"},     // nearest parent synthetic: first digit dropped
        {"99", false, "9.0.0.0.00.00.00"},        // nothing at all
    };
    // DEVOLVE_CODRE rewrites the code in place into seven dotted groups of 1,1,1,1,2,2,2 digits.
    // It returns true only when a kind 'A' account is found. For example, "11120499" maps to
    // 41112049900, which is absent; its parent 41112040000 is 'A', giving "1.1.1.2.04.00.00".
    for (const auto &c : cases) {
        QString code = c.in;
        EXPECT_EQ(b.dm.DEVOLVE_CODRE(code), c.result) << c.in;
        EXPECT_EQ(code, QString(c.out)) << c.in;
    }
}
