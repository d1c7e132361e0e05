// The committee and bid generators (Tempestivos, reference date 05/03/2012) on small fixtures,
// case by case as in RegistroTest.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

// Shorthand for the only remittance type these tests use, so the case table and the single test
// can name it without the enum's scope.
const TipoRemessa Tempestivos = TipoRemessa::Tempestivos;

// Process 1 (000123/12, an invitation, homologated) with one lot and one item, two committees
// (act 0012 of 2012 with three members, act "PORT-7" of 2011), two suppliers invited and
// participating: 30 qualified, winner of the item, with a certificate; 31 not qualified, losing,
// without certificate.
const QString kBase = R"(
INSERT INTO CENTROCUSTO (CODCCUSTO, NOME, EMPRESA) VALUES (1, 'EDUCACAO', 1);
INSERT INTO CADLIC (NUMLIC, PROCLIC, NUMPRO, EMPRESA, CODCCUSTO, DATAE, LICIT, COMP, DTENV, DTHOM, DTENVIO_TCE)
  VALUES (1, '000123/12', 1, 1, 1, '2012-02-10', 'MAT / SERV - CONVITE', 3, '2012-02-27', '2012-03-02', '2012-03-05');
INSERT INTO CADLOTELIC (NUMLIC, LOTELIC, DESCR) VALUES (1, '1', 'LOTE 1');
INSERT INTO CADEST (CADPRO, DISC1, UNID1, TIPOPRO) VALUES ('P1', 'MANUTENCAO', 'UN', 'S');
INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, LOTELIC, QUAN1, VATOMED1) VALUES (1, 1, 'P1', '1', 10, 110);
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (30, 'FORNECEDOR A', '11222333000181');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (31, 'FORNECEDOR B', '52998224725');
INSERT INTO PROLIC (NUMLIC, CODIF, STATUS) VALUES (1, 30, 'A');
INSERT INTO PROLIC (NUMLIC, CODIF, STATUS) VALUES (1, 31, 'I');
INSERT INTO CADPRO (CODIGO, NUMLIC, CODIF, CADPRO, ITEM, ITEM_MASK, CODCCUSTO, QUAN1, VATO1, SUBEM) VALUES (1, 1, 30, 'P1', 1, '7', 1, 10, 100, '1');
INSERT INTO CADPRO (CODIGO, NUMLIC, CODIF, CADPRO, ITEM, ITEM_MASK, CODCCUSTO, QUAN1, VATO1, SUBEM) VALUES (2, 1, 31, 'P1', 1, '7', 1, 10, 120, '0');
INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA) VALUES (1, '0012', '2012-01-10');
INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA) VALUES (2, 'PORT-7', '2011-05-05');
INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (1, 1);
INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (1, 2);
INSERT INTO MEMBROS (CODIGO, CODCOMISS, NOME, CPF, CARGO) VALUES (1, 1, 'ANA', '529.982.247-25', 'PRESIDENTE');
INSERT INTO MEMBROS (CODIGO, CODCOMISS, NOME, CPF, CARGO) VALUES (2, 1, 'BETO', '11144477735', 'SECRETARIO');
INSERT INTO MEMBROS (CODIGO, CODCOMISS, NOME, CPF, CARGO) VALUES (3, 1, 'CARLA', NULL, 'MEMBRO');
INSERT INTO MEMBROS (CODIGO, CODCOMISS, NOME, CPF, CARGO) VALUES (4, 2, 'DAVI', '52998224725', 'PREGOEIRO');
INSERT INTO DOCUMENTOS_RTF (CODIGO, NUMLIC, TIPO, NUMERO, DATADOC) VALUES (1, 1, 6, 30, '2012-02-12');
INSERT INTO DOCUMENTOS_RTF (CODIGO, NUMLIC, TIPO, NUMERO, DATADOC) VALUES (2, 1, 7, 31, '2012-02-13');
INSERT INTO DOCUMENTOS_RTF (CODIGO, NUMLIC, TIPO, NUMERO, DATADOC) VALUES (3, 1, 10, 30, '2012-02-10');
INSERT INTO TCEMT_LICPARTCERT (CODIGO, CADLIC, CODIF, NUMCERT, TIPOCERT, DATAEMISSAO, DATAVALIDADE) VALUES (1, '0123/12', 30, '123', '02', '2012-01-05', '2012-07-05');
)";

// A second lot with its own item, won by supplier 30.
const QString kSegundoLote = R"(
INSERT INTO CADLOTELIC (NUMLIC, LOTELIC, DESCR) VALUES (1, '2', 'LOTE 2');
INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, LOTELIC, QUAN1, VATOMED1) VALUES (1, 2, 'P1', '2', 5, 55);
INSERT INTO CADPRO (CODIGO, NUMLIC, CODIF, CADPRO, ITEM, ITEM_MASK, CODCCUSTO, QUAN1, VATO1, SUBEM) VALUES (3, 1, 30, 'P1', 2, '8', 1, 5, 50, '1');
)";

// The process number as the records render it: PROCLIC '000123/12' becomes "00000000123/2012",
// with the number padded to eleven digits and the two-digit year widened to four. Most expected
// rows start with this pair.
const QString kP1 = R"(PLIC_Numero="00000000123/2012" MLIC_Codigo="01")";

// Each entry fills CasoGerador in order: case name, court file, type, statements, expected rows,
// expected log, then entity, unordered flag and attachments. Entries that stop early leave the
// rest at their defaults. Where only the first PDF is placed, the second record logs an
// ADVERTENCIA for its missing attachment. Acts '0012' and 'PORT-7' become 00000000012/2012 and
// 00000000007/2011, keeping only the digits and taking the year from the act's date. Supplier 31
// has no certificate row, so its dates print as 00/00/0000 and the ERRO falls on record 2. With
// lots renamed 'B', the lot number prints as "0" and each record logs an ERRO.
const std::vector<CasoGerador>
    kCasos =
        {
            {"COMISSAO_PROC_LICIT_PortariasDasComissoes",
             "COMISSAO_PROC_LICIT",
             Tempestivos,
             kBase,
             R"(<ROW CMPLIC_NumPortaria="00000000012/2012" CMPLIC_DataPortaria="10/01/2012" CMPLIC_NomeArqPDF="CMPLIC_201203_00001.PDF"/>)"
             R"(<ROW CMPLIC_NumPortaria="00000000007/2011" CMPLIC_DataPortaria="05/05/2011" CMPLIC_NomeArqPDF="CMPLIC_201203_00002.PDF"/>)",
             {"ADVERTENCIA|2|Arquivo {saida}TEMPESTIVO/CMPLIC_201203_00002.PDF referente Portaria "
              "de "
              "Comissão de Licitação n.º 00000000007/2011 não encontrado|"},
             1,
             false,
             {"CMPLIC_201203_00001.PDF"}},
            {"MEMBRO_COMISSAO_PROC_LICIT_MembrosDoExercicio",
             "MEMBRO_COMISSAO_PROC_LICIT",
             Tempestivos,
             kBase,
             R"(<ROW CMPLIC_NumPortaria="00000000012/2012" MCMPLIC_Tipo="1" MCMPLIC_NumSequencial="1" MCMPLIC_Funcao="2" CG_Identificacao="529.982.247-25"/>)"
             R"(<ROW CMPLIC_NumPortaria="00000000012/2012" MCMPLIC_Tipo="1" MCMPLIC_NumSequencial="2" MCMPLIC_Funcao="3" CG_Identificacao="111.444.777-35"/>)"
             R"(<ROW CMPLIC_NumPortaria="00000000012/2012" MCMPLIC_Tipo="1" MCMPLIC_NumSequencial="3" MCMPLIC_Funcao="1"/>)",
             {}},
            {"CONVIDADO_PROC_LICIT_Convites",
             "CONVIDADO_PROC_LICIT",
             Tempestivos,
             kBase,
             "<ROW " + kP1 +
                 R"( CG_Identificacao="11.222.333/0001-81" CVLIC_DataRecConvite="12/02/2012" CVLIC_NomeArqPDF="CVLIC_201202_00001.PDF"/>)"
                 "<ROW " +
                 kP1 +
                 R"( CG_Identificacao="529.982.247-25" CVLIC_DataRecConvite="13/02/2012" CVLIC_NomeArqPDF="CVLIC_201202_00002.PDF"/>)",
             {"ADVERTENCIA|2|Arquivo {saida}TEMPESTIVO/CVLIC_201202_00002.PDF referente ao Convite "
              "da "
              "Licitação n.º 00000000123/2012 não encontrado|"},
             1,
             false,
             {"CVLIC_201202_00001.PDF"}},
            {"PARTICIPANTE_PROC_LICIT_Participantes",
             "PARTICIPANTE_PROC_LICIT",
             Tempestivos,
             kBase,
             "<ROW " + kP1 + R"( CG_Identificacao="11.222.333/0001-81" PTPLIC_Tipo="1"/>)" +
                 "<ROW " + kP1 + R"( CG_Identificacao="529.982.247-25" PTPLIC_Tipo="1"/>)",
             {},
             1,
             true},
            {"PARTICIPANTE_PROC_LICIT_CERTID_Certidoes",
             "PARTICIPANTE_PROC_LICIT_CERTID",
             Tempestivos,
             kBase,
             "<ROW " + kP1 +
                 R"( CG_Identificacao="11.222.333/0001-81" CERTP_Numero="0000000000000000000000123" TCERT_Codigo="02" CERTP_DataEmissao="05/01/2012" CERTP_DataValidade="05/07/2012" CERTP_NomeArqPDF="CERTP_201202_00123.PDF"/>)"
                 "<ROW " +
                 kP1 +
                 R"( CG_Identificacao="529.982.247-25" CERTP_DataEmissao="00/00/0000" CERTP_DataValidade="00/00/0000" CERTP_NomeArqPDF="CERTP_201202_00123.PDF"/>)",
             {"ERRO|2|Numero da Certidão da Licitação Nº.: 00000000123/2012 não Informado e é "
              "necessário.|Módulo Compras > 04-Licitações > 04.10-Documentos Personalizados > "
              "04.10.01-Imprimir Documentos (Certidão) para Licitação"},
             1,
             false,
             {"CERTP_201202_00123.PDF"}},
            {"PARTICIPACAO_PROC_LICIT_ITEM_LancesPorItem",
             "PARTICIPACAO_PROC_LICIT_ITEM",
             Tempestivos,
             kBase,
             "<ROW " + kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="1" IPLIC_NumeroItem="1" CG_Identificacao="11.222.333/0001-81" PCPLIC_Vencedor="S" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLIC_DataProposta="27/02/2012" PCPLIC_QuantidadeCotada="10.00" PCPLIC_ValorCotado="100.00" PCPLIC_TipoParticipacao="1" PCPLIC_Habilitado="S" PCPLIC_TipoValor="1" PCPLIC_ValorPropostaOriginal="100.00"/>)"
                 "<ROW " +
                 kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="1" IPLIC_NumeroItem="1" CG_Identificacao="529.982.247-25" PCPLIC_Vencedor="N" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLIC_DataProposta="27/02/2012" PCPLIC_QuantidadeCotada="0.00" PCPLIC_ValorCotado="0.00" PCPLIC_TipoParticipacao="1" PCPLIC_Habilitado="N" PCPLIC_TipoValor="1" PCPLIC_ValorPropostaOriginal="0.00"/>)",
             {},
             1,
             true},
            {"PARTICIPACAO_PROC_LICIT_ITEM_AgrupadoPelaMascara",
             "PARTICIPACAO_PROC_LICIT_ITEM",
             Tempestivos,
             kBase + "INSERT INTO PARAMCOPRAS (ID, AGRUPACAO) VALUES (1, '1');",
             "<ROW " + kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="1" IPLIC_NumeroItem="7" CG_Identificacao="11.222.333/0001-81" PCPLIC_Vencedor="S" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLIC_DataProposta="27/02/2012" PCPLIC_QuantidadeCotada="10.00" PCPLIC_ValorCotado="100.00" PCPLIC_TipoParticipacao="1" PCPLIC_Habilitado="S" PCPLIC_TipoValor="1" PCPLIC_ValorPropostaOriginal="100.00"/>)"
                 "<ROW " +
                 kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="1" IPLIC_NumeroItem="7" CG_Identificacao="529.982.247-25" PCPLIC_Vencedor="N" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLIC_DataProposta="27/02/2012" PCPLIC_QuantidadeCotada="0.00" PCPLIC_ValorCotado="0.00" PCPLIC_TipoParticipacao="1" PCPLIC_Habilitado="N" PCPLIC_TipoValor="1" PCPLIC_ValorPropostaOriginal="0.00"/>)",
             {},
             1,
             true},
            {"PARTICIPACAO_PROC_LICIT_LOTE_LancesPorLote",
             "PARTICIPACAO_PROC_LICIT_LOTE",
             Tempestivos,
             kBase + "UPDATE CADLOTELIC SET LOTELIC = 'B' WHERE NUMLIC = 1;\n"
                     "UPDATE CADPROLIC SET LOTELIC = 'B' WHERE NUMLIC = 1;",
             "<ROW " + kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" CG_Identificacao="529.982.247-25" PLICLOTE_NumeroLote="0" PCPLICLOTE_Vencedor="N" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLICLOTE_DataProposta="27/02/2012" PCPLICLOTE_TipoValor="1" PCPLICLOTE_TipoParticipacao="1" PCPLICLOTE_Habilitado="N"/>)"
                 "<ROW " +
                 kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" CG_Identificacao="11.222.333/0001-81" PLICLOTE_NumeroLote="0" PCPLICLOTE_Vencedor="S" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLICLOTE_DataProposta="27/02/2012" PCPLICLOTE_TipoValor="1" PCPLICLOTE_ValorCotado="100.00" PCPLICLOTE_TipoParticipacao="1" PCPLICLOTE_Habilitado="S" PCPLICLOTE_ValorPropostaOrig="100.00"/>)",
             {"ERRO|1|Numero do Lote da Licitação Nº.: 000123/12 com caracteres "
              "inválidos.|Informar "
              "somente Números no Lote nos itens em Compras > 04-Licitações > 04.03-Itens do Lote "
              "> "
              "Coluna Lote (Caso não tenha lote cadastrado, será necessário cadastrar um antes)",
              "ERRO|2|Numero do Lote da Licitação Nº.: 000123/12 com caracteres "
              "inválidos.|Informar "
              "somente Números no Lote nos itens em Compras > 04-Licitações > 04.03-Itens do Lote "
              "> "
              "Coluna Lote (Caso não tenha lote cadastrado, será necessário cadastrar um antes)"}},
            {"PARTICIPACAO_PROC_LICIT_ITEM_CadaLanceNoLoteDoSeuItem",
             "PARTICIPACAO_PROC_LICIT_ITEM",
             Tempestivos,
             kBase + kSegundoLote,
             "<ROW " + kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="1" IPLIC_NumeroItem="1" CG_Identificacao="11.222.333/0001-81" PCPLIC_Vencedor="S" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLIC_DataProposta="27/02/2012" PCPLIC_QuantidadeCotada="10.00" PCPLIC_ValorCotado="100.00" PCPLIC_TipoParticipacao="1" PCPLIC_Habilitado="S" PCPLIC_TipoValor="1" PCPLIC_ValorPropostaOriginal="100.00"/>)"
                 "<ROW " +
                 kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="1" IPLIC_NumeroItem="1" CG_Identificacao="529.982.247-25" PCPLIC_Vencedor="N" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLIC_DataProposta="27/02/2012" PCPLIC_QuantidadeCotada="0.00" PCPLIC_ValorCotado="0.00" PCPLIC_TipoParticipacao="1" PCPLIC_Habilitado="N" PCPLIC_TipoValor="1" PCPLIC_ValorPropostaOriginal="0.00"/>)"
                 "<ROW " +
                 kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="2" IPLIC_NumeroItem="2" CG_Identificacao="11.222.333/0001-81" PCPLIC_Vencedor="S" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLIC_DataProposta="27/02/2012" PCPLIC_QuantidadeCotada="5.00" PCPLIC_ValorCotado="50.00" PCPLIC_TipoParticipacao="1" PCPLIC_Habilitado="S" PCPLIC_TipoValor="1" PCPLIC_ValorPropostaOriginal="50.00"/>)",
             {},
             1,
             true},
            {"PARTICIPACAO_PROC_LICIT_LOTE_SomaSoOsLancesDoLote",
             "PARTICIPACAO_PROC_LICIT_LOTE",
             Tempestivos,
             kBase + kSegundoLote,
             "<ROW " + kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" CG_Identificacao="11.222.333/0001-81" PLICLOTE_NumeroLote="1" PCPLICLOTE_Vencedor="S" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLICLOTE_DataProposta="27/02/2012" PCPLICLOTE_TipoValor="1" PCPLICLOTE_ValorCotado="100.00" PCPLICLOTE_TipoParticipacao="1" PCPLICLOTE_Habilitado="S" PCPLICLOTE_ValorPropostaOrig="100.00"/>)"
                 "<ROW " +
                 kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" CG_Identificacao="529.982.247-25" PLICLOTE_NumeroLote="1" PCPLICLOTE_Vencedor="N" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLICLOTE_DataProposta="27/02/2012" PCPLICLOTE_TipoValor="1" PCPLICLOTE_TipoParticipacao="1" PCPLICLOTE_Habilitado="N"/>)"
                 "<ROW " +
                 kP1 +
                 R"( PLIC_Data="10/02/2012" PLIC_Situacao="1" CG_Identificacao="11.222.333/0001-81" PLICLOTE_NumeroLote="2" PCPLICLOTE_Vencedor="S" PLIC_DataSituacaoPLS="02/03/2012" PLIC_SituacaoPLS="6" PCPLICLOTE_DataProposta="27/02/2012" PCPLICLOTE_TipoValor="1" PCPLICLOTE_ValorCotado="50.00" PCPLICLOTE_TipoParticipacao="1" PCPLICLOTE_Habilitado="S" PCPLICLOTE_ValorPropostaOrig="50.00"/>)",
             {},
             1,
             true},
};

// An empty fixture: each parameter is a whole case, and the test body hands it to verificarCaso.
class ComissoesLicitacao : public testing::TestWithParam<CasoGerador> {};

} // namespace

// One test per entry of kCasos. Each one checks both the file's records and the log lines.
TEST_P(ComissoesLicitacao, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

// nomeDoCaso names each instance. Google Test rejects duplicate names and names with characters
// other than letters, digits and underscores, so a new entry needs a distinct name of that form.
INSTANTIATE_TEST_SUITE_P(Casos, ComissoesLicitacao, testing::ValuesIn(kCasos), nomeDoCaso);

// A committee act without any digit is not a number: the file ends on it with an ERRO naming
// the committee and the act as typed, and is not written (not even with errors allowed).
TEST(ComissoesLicitacaoPortaria, SemAlgarismosEncerraOArquivo) {
    // Only the committee generator is registered, so the run produces this file alone.
    GeradorFixture f;
    f.registrar({"COMISSAO_PROC_LICIT"});
    // Committee 2's act becomes 'SEM NUMERO', which has no digit. Committee 1 keeps '0012' and
    // still renders normally.
    f.sql(kBase + "UPDATE COMISSAO SET PORTARIA = 'SEM NUMERO' WHERE CODCOMISS = 2;");
    UAplic a = f.run(Tempestivos);
    // The run as a whole reports errors rather than failing outright.
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);
    // The fixture reports the absent file with this marker text instead of rows. So the error
    // drops the whole file, not just the one record.
    EXPECT_EQ(f.linhas(Tempestivos, "COMISSAO_PROC_LICIT").toStdString(), "(file not written)");
    const QStringList log = GeradorFixture::log(a);
    // Asserted first because last() on an empty list would be undefined. An empty log would
    // otherwise crash the test instead of failing it.
    ASSERT_FALSE(log.isEmpty());
    // The ERRO is the final log line, which shows the file's generation stopped at that committee.
    // No later record or warning follows it.
    EXPECT_TRUE(log.last().startsWith("ERRO|")) << log.last().toStdString();
    // The message quotes the act exactly as stored, spaces and letters included, not a padded
    // number.
    EXPECT_TRUE(log.last().contains("número de Portaria \"SEM NUMERO\""))
        << log.last().toStdString();
}
