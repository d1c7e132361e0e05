// The bidding-process generators (Tempestivos, reference date 05/03/2012) on small fixtures,
// case by case as in RegistroTest.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

// Short name for the one shipment type every case and test in this file runs.
const TipoRemessa Tempestivos = TipoRemessa::Tempestivos;

// Process 1 (000123/12, a goods tender of entity 1's cost centre, homologated, with a lawyer's
// opinion, committee act 0012 of 2013, two documents and a publication, lot 1 with two items);
// process 2 (000124/12, a dispensation without cost centre, closed, lot "A1" without
// description, one item whose unit has no court code); process 3 of entity 2 and process 4
// sent on another date.
const QString kLicitacoes = R"(
INSERT INTO CENTROCUSTO (CODCCUSTO, NOME, EMPRESA) VALUES (1, 'EDUCACAO', 1);
INSERT INTO CENTROCUSTO (CODCCUSTO, NOME, EMPRESA) VALUES (2, 'CAMARA', 2);
INSERT INTO CADLIC (NUMLIC, PROCLIC, NUMPRO, CODCCUSTO, DATAE, LICIT, COMP, DISCR, DISCR7, DTENC, DTENV, DTADJ, DTHOM, DTENVIO_TCE, REGISTROPRECO, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC)
  VALUES (1, '000123/12', 1, 1, '2012-02-10', 'MAT / SERV - TOMADA', 3, 'AQUISICAO DE MERENDA', 'menor preco', '2012-02-28', '2012-02-27', '2012-03-01', '2012-03-02', '2012-03-05', 'N', 'MARIA ADVOGADA', 'o', 'OAB 4567');
INSERT INTO CADLIC (NUMLIC, PROCLIC, NUMPRO, CODCCUSTO, DATAE, LICIT, COMP, DISCR, DTENC, DTHOM, DTENVIO_TCE)
  VALUES (2, '000124/12', 2, NULL, '2012-02-15', 'DISPENSA DE LICITACAO', 4, 'CONSERTO', '2012-02-20', '2012-03-03', '2012-03-05');
INSERT INTO CADLIC (NUMLIC, PROCLIC, NUMPRO, EMPRESA, CODCCUSTO, DATAE, LICIT, COMP, DTENVIO_TCE)
  VALUES (3, '000009/12', 3, 2, 2, '2012-02-15', 'OBRA CONVITE', 3, '2012-03-05');
INSERT INTO CADLIC (NUMLIC, PROCLIC, NUMPRO, CODCCUSTO, DATAE, LICIT, COMP, DTENVIO_TCE)
  VALUES (4, '000130/12', 4, 1, '2012-03-01', 'OBRA CONVITE', 3, '2012-04-01');
INSERT INTO CADLOTELIC (NUMLIC, LOTELIC, DESCR) VALUES (1, '1', 'LOTE UNICO MERENDA');
INSERT INTO CADLOTELIC (NUMLIC, LOTELIC, DESCR) VALUES (2, 'A1', NULL);
INSERT INTO CADEST (CADPRO, DISC1, UNID1, TIPOPRO) VALUES ('P1', 'ARROZ TIPO 1', 'KG', 'C');
INSERT INTO CADEST (CADPRO, DISC1, UNID1, TIPOPRO) VALUES ('P2', 'FEIJAO', 'XX', 'C');
INSERT INTO CADEST (CADPRO, DISC1, UNID1, TIPOPRO) VALUES ('P3', 'SERVICO DE CONSERTO', 'UN', 'S');
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('KG', 'QUILO', '05');
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('UN', 'UNIDADE', '');
INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, LOTELIC, FICHA, ELEMENTO, DESDOBRO, BALCO_TCE, QUAN1, VATOMED1) VALUES (1, 1, 'P1', '1', 50, '30', '07', '33903007001', 10, 10.25);
INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, LOTELIC, FICHA, ELEMENTO, DESDOBRO, BALCO_TCE, QUAN1, VATOMED1) VALUES (1, 2, 'P2', '1', 50, '30', '07', NULL, 2, 0.25);
INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, LOTELIC, FICHA, ELEMENTO, DESDOBRO, BALCO_TCE, QUAN1, VATOMED1) VALUES (2, 1, 'P3', 'A1', NULL, '39', '00', '33903999005', 1, 11.5);
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC)
  VALUES (50, 1, '01', '02', '01', '12', '306', '0002', '2001', '3', '3', '90', '30', '07', 1000);
INSERT INTO CADPRO (CODIGO, NUMLIC, CODIF, CADPRO, ITEM, FICHA, QUAN1, VATO1, SUBEM) VALUES (1, 1, 30, 'P1', 1, 50, 10, 10, '1');
INSERT INTO CADPRO (CODIGO, NUMLIC, CODIF, CADPRO, ITEM, FICHA, QUAN1, VATO1, SUBEM) VALUES (2, 1, 31, 'P1', 1, 50, 10, 12, '0');
INSERT INTO CADPRO (CODIGO, NUMLIC, CODIF, CADPRO, ITEM, FICHA, QUAN1, VATO1, SUBEM) VALUES (3, 2, 30, 'P3', 1, NULL, 1, 11.5, '1');
INSERT INTO MODELO_RTF (CODIGO, TITULO, CODIGO_TCE) VALUES (10, 'EDITAL', 3);
INSERT INTO MODELO_RTF (CODIGO, TITULO, CODIGO_TCE) VALUES (11, 'ATA', NULL);
INSERT INTO DOCUMENTOS_RTF (CODIGO, NUMLIC, TIPO, NUMERO, DATADOC) VALUES (1, 1, 10, 55, '2012-02-10');
INSERT INTO DOCUMENTOS_RTF (CODIGO, NUMLIC, TIPO, NUMERO, DATADOC) VALUES (2, 1, 11, 56, '2012-03-01');
INSERT INTO PUBLICLIC (CODIGO, NUMLIC, NOMPUBL, DTPUBL) VALUES (1, 1, 'DIARIO OFICIAL DO ESTADO', '2012-02-11');
INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA) VALUES (1, '0012', '2013-01-10');
INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS) VALUES (1, 1);
)";

// The number of process 1 as the rows carry it: PROCLIC '000123/12' becomes "00000000123/2012",
// with the number padded to eleven digits and the year written in full.
const QString kP1 = R"(PLIC_Numero="00000000123/2012")";
// The same for process 2: '000124/12' becomes "00000000124/2012".
const QString kP2 = R"(PLIC_Numero="00000000124/2012")";
// The ERRO line for process 2's lot "A1", which holds letters. "{n}" marks the record number and
// is filled by naLinha, because the same text falls on record 2 in PROC_LICIT_LOTE and on record 3
// in ITEM_PROC_LICIT.
const QString kLoteInvalido = "ERRO|{n}|Numero do Lote da Licitação Nº.: 000124/12 com caracteres "
                              "inválidos.|Informar somente Números no Lote nos itens em Compras > "
                              "04-Licitações > 04.03-Itens do Lote > Coluna Lote (Caso não tenha "
                              "lote cadastrado, será necessário cadastrar um antes)";
// The remedy column shared by the errors for a lot that is absent or has no description, appended
// after the rule text.
const QString kResolverLote =
    "Inclua o Lote nos itens em Compras > 04-Licitações > 04.03-Itens do Lote > Coluna Lote (Caso "
    "não tenha lote cadastrado, será necessário cadastrar um antes)";

// Takes the line by value, so the shared constant stays unchanged. QString::replace swaps every
// "{n}" for the number; for example naLinha(kLoteInvalido, 2) starts "ERRO|2|Numero do Lote".
QString naLinha(QString linha, int n) {
    return linha.replace("{n}", QString::number(n));
}

// Each case gives a test name, the file it registers, the shipment type, the fixture SQL, the rows
// expected in the file and the log lines expected, followed by further CasoGerador fields. Worked
// numbers from the expected rows: with CADCLI.TCEMT_NUMLIC = 'M' the number comes from
// CADLICITACAO '5/2012' as "00000052012/2012", and process 2, which has no such row, gets
// "00000000000/2012". Ficha 50 is written as the dotation "01.002.12.306.0002.02001.3.3.90.30.07".
// Processes 3 and 4 appear in no case's expected rows.
const std::vector<CasoGerador> kCasos = {
    {"PROCESSO_LICITATORIO_UmRegistroPorNumero",
     "PROCESSO_LICITATORIO",
     Tempestivos,
     kLicitacoes + R"(
INSERT INTO CADLIC (NUMLIC, PROCLIC, NUMPRO, CODCCUSTO, DATAE, LICIT, ESPECIETCE, COMP, DTENVIO_TCE)
  VALUES (5, '000123/12', 5, 1, '2012-02-20', 'OBRA TOMADA', '13', 0, '2012-03-05');
)",
     "<ROW " + kP1 + R"( MLIC_Codigo="03"/>)" + "<ROW " + kP2 + R"( MLIC_Codigo="08"/>)",
     {}},
    {"PROCESSO_LICITATORIO_NumeroOficialDaLicitacao",
     "PROCESSO_LICITATORIO",
     Tempestivos,
     kLicitacoes + R"(
UPDATE CADCLI SET TCEMT_NUMLIC = 'M';
INSERT INTO CADLICITACAO (NUMLIC, NLICITACAO, LICITACAO) VALUES (1, 5, '5/2012');
)",
     R"(<ROW PLIC_Numero="00000052012/2012" MLIC_Codigo="03"/>)"
     R"(<ROW PLIC_Numero="00000000000/2012" MLIC_Codigo="08"/>)",
     {}},
    {"PROCESSO_LICITATORIO_DOCUMENTO_UmPorDocumento",
     "PROCESSO_LICITATORIO_DOCUMENTO",
     Tempestivos,
     kLicitacoes,
     "<ROW " + kP1 +
         R"( MLIC_Codigo="03" PLIC_Situacao="5" PLIC_DataSituacao="02/03/2012" PLICDOC_TipoDocumento="0" PLICDOC_NumeroDocumento="56" PLICDOC_NomeArqPDF="PLICDOC_201203_00001.PDF" PLICDOC_VeicComunicacao="DIARIO OFICIAL DO ESTADO"/>)"
         "<ROW " +
         kP1 +
         R"( MLIC_Codigo="03" PLIC_Situacao="5" PLIC_DataSituacao="02/03/2012" PLICDOC_TipoDocumento="3" PLICDOC_NumeroDocumento="55" PLICDOC_NomeArqPDF="PLICDOC_201203_00002.PDF" PLICDOC_VeicComunicacao="DIARIO OFICIAL DO ESTADO"/>)"
         "<ROW " +
         kP2 +
         R"( MLIC_Codigo="08" PLIC_Situacao="9" PLIC_DataSituacao="03/03/2012" PLICDOC_TipoDocumento="0" PLICDOC_NomeArqPDF="PLICDOC_201203_00003.PDF"/>)",
     {"ERRO|1|Tipo de Documento do TCE não informado no código do Documento do QORB Nº.: 11 e é "
      "necessário.|Inclua o Código do TCE nos Lançamentos Manuais deste Sistema. Lanç. Manual > "
      "15-Documentos > Parametrização dos Documentos",
      "ADVERTENCIA|3|Arquivo {saida}TEMPESTIVO/PLICDOC_201203_00003.PDF referente ao texto de "
      "Processo Licitatório não encontrado (Licitação n.º 00000000124/2012)|Módulo Compras > "
      "04-Licitações > 04.10-Documentos Personalizados > 04.10.01-Imprimir Documentos para "
      "Licitação",
      "ERRO|3|Tipo de Documento do TCE não informado no código do Documento do QORB Nº.:  e é "
      "necessário.|Inclua o Código do TCE nos Lançamentos Manuais deste Sistema. Lanç. Manual > "
      "15-Documentos > Parametrização dos Documentos"},
     1,
     false,
     {"PLICDOC_201203_00001.PDF", "plicdoc_201203_00002.pdf"}},
    {"PROCESSO_LICITATORIO_DOTACAO_DotacoesDosLances",
     "PROCESSO_LICITATORIO_DOTACAO",
     Tempestivos,
     kLicitacoes,
     "<ROW " + kP1 +
         R"( MLIC_Codigo="03" DOT_CodigoResumido="01.002.12.306.0002.02001.3.3.90.30.07"/>)"
         "<ROW " +
         kP2 + R"( MLIC_Codigo="08"/>)",
     {},
     1,
     true},
    {"PROCESSO_LICITATORIO_SITUACAO_HomologadasEEncerradas",
     "PROCESSO_LICITATORIO_SITUACAO",
     Tempestivos,
     kLicitacoes,
     "<ROW " + kP1 +
         R"( MLIC_Codigo="03" PLIC_Situacao="5" PLIC_DataSituacao="02/03/2012" PLIC_DataAdjudicacao="01/03/2012"/>)"
         "<ROW " +
         kP2 +
         R"( MLIC_Codigo="08" PLIC_Situacao="9" PLIC_DataSituacao="03/03/2012" PLIC_DataJulgamentoProposta="20/02/2012"/>)",
     {}},
    {"PROC_LICIT_LOTE_LotesComValorArredondado",
     "PROC_LICIT_LOTE",
     Tempestivos,
     kLicitacoes,
     "<ROW " + kP1 +
         R"( MLIC_Codigo="03" PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="1" PLICLOTE_DescricaoLote="LOTE UNICO MERENDA" PLICLOTE_QuantidadeItem="12.00" PLICLOTE_ValEstimado="10.00"/>)"
         "<ROW " +
         kP2 +
         R"( MLIC_Codigo="08" PLIC_Data="15/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="0" PLICLOTE_QuantidadeItem="1.00" PLICLOTE_ValEstimado="12.00"/>)",
     {naLinha(kLoteInvalido, 2),
      "ERRO|2|Descrição do Lote da Licitação Nº.: 000124/12 não Informado e é necessário.|" +
          kResolverLote}},
    {"PROC_LICIT_ABERTURA_RETIFIC_DadosDeAbertura",
     "PROC_LICIT_ABERTURA_RETIFIC",
     Tempestivos,
     kLicitacoes,
     "<ROW " + kP1 +
         R"( MLIC_Codigo="03" PLIC_Data="10/02/2012" PLIC_Situacao="5" PLIC_Tipo="1" PLIC_DataLimEntrProposta="28/02/2012" PLIC_RegistroPreco="N" PLIC_NomeRespJuridico="MARIA ADVOGADA" PLIC_NumOAB="0000004567" PLIC_ValorEstimado="10.50" PLIC_ValorCustoCopia="0.00" PLIC_Objeto="AQUISICAO DE MERENDA" CMPLIC_NumPortaria="00000000012/2013" PLIC_LoteItem="2"/>)"
         "<ROW " +
         kP2 +
         R"( MLIC_Codigo="08" PLIC_Data="15/02/2012" PLIC_Situacao="9" PLIC_ValorEstimado="11.50" PLIC_ValorCustoCopia="0.00" PLIC_Objeto="CONSERTO" PLIC_Motivo="CONSERTO" CMPLIC_NumPortaria="00000000000/" PLIC_LoteItem="2"/>)",
     {}},
    {"ITEM_PROC_LICIT_ItensComUnidadeEElemento",
     "ITEM_PROC_LICIT",
     Tempestivos,
     kLicitacoes,
     "<ROW " + kP1 +
         R"( MLIC_Codigo="03" PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="1" IPLIC_NumeroItem="1" IPLIC_DescricaoItem="ARROZ TIPO 1" ELDE_Codigo="30" SELDE_Codigo="07" DELDE_Codigo="01" IPLIC_Quantidade="10.00" IPLIC_UnidadeMedida="05" IPLIC_ValEstimado="10.25"/>)"
         "<ROW " +
         kP1 +
         R"( MLIC_Codigo="03" PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="1" IPLIC_NumeroItem="2" IPLIC_DescricaoItem="FEIJAO" ELDE_Codigo="30" SELDE_Codigo="07" DELDE_Codigo="00" IPLIC_Quantidade="2.00" IPLIC_UnidadeMedida="99" IPLIC_ValEstimado="0.25"/>)"
         "<ROW " +
         kP2 +
         R"( MLIC_Codigo="08" PLIC_Data="15/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="1" IPLIC_DescricaoItem="SERVICO DE CONSERTO" ELDE_Codigo="39" SELDE_Codigo="00" DELDE_Codigo="05" IPLIC_Quantidade="1.00" IPLIC_UnidadeMedida="00" IPLIC_ValEstimado="11.50"/>)",
     {naLinha(kLoteInvalido, 3),
      "ERRO|3|Unidade de Medida ou Código do TCE da Unidade de Medida não informado para o item "
      "1 - SERVICO DE CONSERTO da Licitação n.º 00000000124/2012|Entre no Módulo Compras e "
      "clique no Menu “Cadastros Auxiliares > Produtos > Cadastro de Unidades de Medida” e "
      "verifique!!!"}},
    {"ITEM_PROC_LICIT_LeilaoSemElementoELoteVazio",
     "ITEM_PROC_LICIT",
     Tempestivos,
     kLicitacoes + R"(
UPDATE CADLIC SET ESPECIETCE = '07' WHERE NUMLIC = 1;
UPDATE CADPROLIC SET LOTELIC = ' ' WHERE NUMLIC = 1 AND ITEM = 2;
DELETE FROM CADPROLIC WHERE NUMLIC = 2;
)",
     "<ROW " + kP1 +
         R"( MLIC_Codigo="07" PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="1" IPLIC_NumeroItem="1" IPLIC_DescricaoItem="ARROZ TIPO 1" IPLIC_Quantidade="10.00" IPLIC_UnidadeMedida="99" IPLIC_ValEstimado="10.25"/>)"
         "<ROW " +
         kP1 +
         R"( MLIC_Codigo="07" PLIC_Data="10/02/2012" PLIC_Situacao="1" PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="2" IPLIC_DescricaoItem="FEIJAO" IPLIC_Quantidade="2.00" IPLIC_UnidadeMedida="99" IPLIC_ValEstimado="0.25"/>)",
     {"ERRO|2|Numero do Lote da Licitação Nº.: 000123/12 não Informado e é necessário.|" +
      kResolverLote}},
};

// TEST_P needs a fixture class derived from TestWithParam; this one adds nothing, and the unnamed
// namespace keeps it local to this file.
class Licitacoes : public testing::TestWithParam<CasoGerador> {};

} // namespace

// Each instance hands its CasoGerador to verificarCaso, which runs the case and compares its file
// and log with the expected ones.
TEST_P(Licitacoes, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

// nomeDoCaso names each instance; gtest requires these names to be unique and made only of
// letters, digits and underscores, which the case names in kCasos keep.
INSTANTIATE_TEST_SUITE_P(Casos, Licitacoes, testing::ValuesIn(kCasos), nomeDoCaso);

// A lot with signs but no letter passes the lot check; it is not a whole number, so the integer
// field cannot take it: the file ends there with an ERRO naming the row, the field and the
// value, and is not written (not even with errors allowed); the run goes on.
TEST(LicitacoesLote, SinaisSemLetraNaoSaoNumeroEEncerramOArquivo) {
    // A fixture run by hand, so the test can read the result, the log and the report itself.
    GeradorFixture f;
    // Only PROC_LICIT_LOTE is registered, so the report's first entry below is that file.
    f.registrar({"PROC_LICIT_LOTE"});
    // The lot of process 1 is set to '1-2' both in the lot table and in its items, so lot and
    // items still match; it holds no letter yet is no whole number.
    f.sql(kLicitacoes + "UPDATE CADLOTELIC SET LOTELIC = '1-2' WHERE NUMLIC = 1;\n"
                        "UPDATE CADPROLIC SET LOTELIC = '1-2' WHERE NUMLIC = 1;");
    // Returns the application prepared but not yet run; executar starts the run.
    UAplic a = f.run(Tempestivos);
    // The run ends with errors rather than failing, because the bad value stops only this file.
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);
    const QStringList log = GeradorFixture::log(a);
    // Checked before last() is called, since last() needs a non-empty list.
    ASSERT_FALSE(log.isEmpty());
    // The value error must be the final log line, because the file stops at that point.
    EXPECT_TRUE(log.last().startsWith("ERRO|")) << log.last().toStdString();
    // The message names the file and, after "registro ", the row where the integer field failed.
    EXPECT_TRUE(log.last().contains("PROC_LICIT_LOTE.XML, registro ")) << log.last().toStdString();
    // The offending value appears quoted, exactly as stored.
    EXPECT_TRUE(log.last().contains("\"1-2\"")) << log.last().toStdString();
    // No line names process 000123/12, so the lot check passed '1-2' and the only complaint is the
    // integer conversion.
    for (const QString &linha : log)
        EXPECT_FALSE(linha.contains("000123/12")) << linha.toStdString();
    // The single registered file is reported as not written; at(0) throws if the report is empty,
    // which fails the test.
    EXPECT_FALSE(a.relatorio().arquivos.at(0).gravado);
}
