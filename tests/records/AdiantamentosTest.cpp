// The advance, per-diem, request and occasional-receipt generators on small fixtures, case by
// case as in RegistroTest.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

const TipoRemessa Mensal = TipoRemessa::Mensal;

// The budget law (300 of 2011, in the law table), an appropriation with two decrees in March,
// suppliers, the client's city and the category of occasional services.
const QString kCadastros = R"(
UPDATE CADCLI SET CID = 'AURORA DO NORTE';
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA) VALUES (1, 300, '3-Municipal', '5-LOA', '2011-12-20', 'N');
INSERT INTO PARAMORC (LEI, DTLEI) VALUES ('300', '2011-12-20');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'JOSE DA SILVA', '12345678909');
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, EXTRA) VALUES (1, 1, '02', '01', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, EXTRA) VALUES (2, 1, '03', '02', 'N');
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (1, 2, '2012-03-12', 15, 3, 1000);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (2, 2, '2012-03-20', 16, 3, 500);
INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.36.00', 'OUTROS SERVIÇOS DE TERCEIROS - PESSOA FÍSICA');
)";

// Advances of March: 345 (registration 12-34, accounted on 25 March with one document, paid on
// 6 March, 100.00 returned on 28 March) and 346 (no history, no registration, in the
// appropriation with two decrees).
const QString kAdiantamentos = R"(
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU) VALUES (50, 345, 1, '2012-03-05', 'AD', 600, 1, 'ADIANTAMENTO PARA DESPESAS DE VIAGEM');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU) VALUES (51, 346, 2, '2012-03-06', 'AD', 400, 1, '');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, PKEMPA) VALUES (52, 350, 1, '2012-03-28', 'DA', -100, 1, 'DEVOLUÇÃO', 50);
INSERT INTO DESPESAD (PKEMP, NUMSUB, MATRICULA, TIPO, DTPRESTACAO) VALUES (50, 1, '12-34', 'M', '2012-03-25');
INSERT INTO DESPESAD (PKEMP, NUMSUB, MATRICULA, TIPO, DTPRESTACAO) VALUES (51, 1, NULL, 'O', '2012-03-26');
INSERT INTO DESPESADDOC (CODIGO, PKEMP, NUMSUB, DOCUM, NOME, PRODU, TOTAL) VALUES (1, 50, 1, 'NF 77', 'POSTO CENTRAL', 'COMBUSTÍVEL', 250);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, DTPAG, NUMLIQ) VALUES (50, 2, 'L', '2012-03-05', 600, 0, NULL, NULL);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, DTPAG, NUMLIQ) VALUES (50, 3, 'P', '2012-03-06', 0, 600, '2012-03-06', 2);
)";

// Per diem (category 3.3.90.14) paid in March: by registration (400), by CPF without motive
// (401, with 30.00 annulled) and without identification type (402).
const QString kDiarias = R"(
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, ANULA, CODIF, PRODU, CATEC, DTPAG) VALUES (60, 400, 1, '2012-03-02', 'OR', 450, 0, 1, 'DIÁRIAS', '3.3.90.14.00', '2012-03-10');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, ANULA, CODIF, PRODU, CATEC, DTPAG) VALUES (61, 401, 1, '2012-03-03', 'OR', 300, 30, 1, 'DIÁRIAS', '3.3.90.14.00', '2012-03-12');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, ANULA, CODIF, PRODU, CATEC, DTPAG) VALUES (62, 402, 1, '2012-02-03', 'OR', 200, 0, 1, 'DIÁRIAS', '3.3.90.14.00', '2012-03-15');
INSERT INTO TCMCE_DIARIA (CODIGO, PKEMP, NOME, CPF, MATRICULA, TIPO_IDENTIF, CARGO_CODIGO, CARGOLEICRIACAO, DT_SAIDA, DT_CHEGADA, VLR_TOTAL, QTD, TIPODIARIA, NATUREZADIARIA, DATADOCUMENTODIARIA, CIDADE, MOTIVO)
  VALUES (1, 60, 'MARIA SOUZA', '123.456.789-09', '12-34', '1', '252105', '45/2010', '2012-03-05', '2012-03-07', 450, 2.5, '1-Estadual', '02-Curso', '2012-03-04', 'CUIABÁ', 'CURSO DE CAPACITAÇÃO');
INSERT INTO TCMCE_DIARIA (CODIGO, PKEMP, NOME, CPF, MATRICULA, TIPO_IDENTIF, CARGO_CODIGO, CARGOLEICRIACAO, DT_SAIDA, DT_CHEGADA, VLR_TOTAL, QTD, TIPODIARIA, NATUREZADIARIA, DATADOCUMENTODIARIA, CIDADE, MOTIVO)
  VALUES (2, 61, 'JOAO LIMA', '987.654.321-00', NULL, '2', '25210', NULL, '2012-03-08', '2012-03-10', 300, 3, '1-Estadual', '01-Reunião', '2012-03-07', 'RONDONÓPOLIS', NULL);
INSERT INTO TCMCE_DIARIA (CODIGO, PKEMP, NOME, CPF, MATRICULA, TIPO_IDENTIF, CARGO_CODIGO, CARGOLEICRIACAO, DT_SAIDA, DT_CHEGADA, VLR_TOTAL, QTD, TIPODIARIA, NATUREZADIARIA, DATADOCUMENTODIARIA, CIDADE, MOTIVO)
  VALUES (3, 62, 'ANA PAZ', '111.222.333-96', '777', NULL, NULL, NULL, '2012-02-20', '2012-02-21', 200, 1, NULL, NULL, NULL, 'SINOP', 'REUNIÃO');
)";

// An occasional service of a person (court account 3339036), liquidated and paid in March.
const QString kRecibo = R"(
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC, BALCO_TCE) VALUES (70, 500, 1, '2012-03-01', 'OR', 800, 1, 'SERVIÇO DE PEDREIRO', '3.3.90.36.00', '33390360000');
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, DTPAG, NUMLIQ) VALUES (70, 1, 'L', '2012-03-08', 800, 0, NULL, NULL);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, DTPAG, NUMLIQ) VALUES (70, 2, 'P', '2012-03-09', 0, 800, '2012-03-09', 1);
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, VALOR, COMP) VALUES (7002, 15, '2012-03-09', 800, 'S');
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (7002, 70, 2);
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, EMPRESA, DTLAN, CONTA, VALOR) VALUES (1, 7002, 70, 2, 500, 1, '2012-03-09', 1, 800);
)";

const QString kDados = kCadastros + kAdiantamentos + kDiarias + kRecibo;

const std::vector<CasoGerador> kCasos = {
    {"ADIANTAMENTO_Mensal",
     "ADIANTAMENTO",
     Mensal,
     kDados,
     R"(<ROW SOLIC_NumProcesso="00000000345/2012" PESS_Matricula="0000001234" ADTO_Tipo="1" ADTO_Data="05/03/2012" ADTO_DataLimite="31/03/2012" ADTO_Valor="600.00" ADTO_Objetivo="ADIANTAMENTO PARA DESPESAS DE VIAGEM" LEI_Numero="00300/2011" ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000345/2012"/>)"
     R"(<ROW SOLIC_NumProcesso="00000000346/2012" PESS_Matricula="0000000000" ADTO_Tipo="2" ADTO_Data="06/03/2012" ADTO_DataLimite="31/03/2012" ADTO_Valor="400.00" LEI_Numero="00300/2011" DECR_Numero="00015/2011" ORG_Codigo="03" UNOR_Codigo="002" EMP_Numero="000346/2012"/>)"
     R"(<ROW SOLIC_NumProcesso="00000000346/2012" PESS_Matricula="0000000000" ADTO_Tipo="2" ADTO_Data="06/03/2012" ADTO_DataLimite="31/03/2012" ADTO_Valor="400.00" LEI_Numero="00300/2011" DECR_Numero="00016/2011" ORG_Codigo="03" UNOR_Codigo="002" EMP_Numero="000346/2012"/>)",
     {"ERRO|2|Histórico do Empenho não pode ser vazia (Empenho n.º 346)|Módulo Contas > Despesa > "
      "1 - Empenho",
      "ERRO|2|Matricula do Servidor não pode ser vazia (Empenho n.º 346)|Módulo Contas > Prestação "
      "de Contas > 1 - Adiantamentos",
      "ERRO|3|Histórico do Empenho não pode ser vazia (Empenho n.º 346)|Módulo Contas > Despesa > "
      "1 - Empenho",
      "ERRO|3|Matricula do Servidor não pode ser vazia (Empenho n.º 346)|Módulo Contas > Prestação "
      "de Contas > 1 - Adiantamentos"},
     1,
     true},
    {"PRESTACAO_CONTAS_ADIANTAMENTO_Mensal",
     "PRESTACAO_CONTAS_ADIANTAMENTO",
     Mensal,
     kDados,
     R"(<ROW SOLIC_NumProcesso="00000000345/2012" PESS_Matricula="0000001234" ADTO_Tipo="1" PCAD_Data="25/03/2012" PCAD_Aprovada="S"/>)"
     R"(<ROW SOLIC_NumProcesso="00000000346/2012" PESS_Matricula="0000000000" ADTO_Tipo="2" PCAD_Data="26/03/2012" PCAD_Aprovada="S"/>)",
     {"ERRO|2|Matricula do Servidor não pode ser vazia (Empenho n.º 346)|Módulo Contas > Prestação "
      "de Contas > 1 - Adiantamentos"},
     1,
     true},
    {"PRESTACAO_CONTAS_ADIANT_DOC_Mensal",
     "PRESTACAO_CONTAS_ADIANT_DOC",
     Mensal,
     kDados,
     R"(<ROW SOLIC_NumProcesso="00000000345/2012" PESS_Matricula="0000001234" PCADDOC_NumDocumento="NF 77" PCADDOC_TipoDocumento="9" ADTO_Tipo="1" PCAD_Data="25/03/2012" PCADDOC_Credor="POSTO CENTRAL" PCADDOC_ObjetoDespesa="COMBUSTÍVEL" PCADDOC_Valor="250.00"/>)"
     R"(<ROW SOLIC_NumProcesso="00000000346/2012" PESS_Matricula="0000000000" PCADDOC_TipoDocumento="9" ADTO_Tipo="2" PCAD_Data="26/03/2012" PCADDOC_Valor="0.00"/>)",
     {"ERRO|2|Matricula do Servidor não pode ser vazia (Empenho n.º 346)|Módulo Contas > Prestação "
      "de Contas > 1 - Adiantamentos"},
     1,
     true},
    {"DEVOLUCAO_ADIANTAMENTO_Mensal",
     "DEVOLUCAO_ADIANTAMENTO",
     Mensal,
     kDados,
     R"(<ROW SOLIC_NumProcesso="00000000345/2012" PESS_Matricula="0000001234" ADTO_Tipo="1" DVADTO_Data="28/03/2012" DVADTO_TipoDocumento="2" DVADTO_NumDocumento="350" DVADTO_Valor="-100.00"/>)",
     {}},
    {"DIARIA_Mensal",
     "DIARIA",
     Mensal,
     kDados,
     R"(<ROW SOLIC_NumProcesso="00000000400/2012" DIAR_IdentificBeneficiado="0000001234" DIAR_IdentificTipo="1" DIAR_DataSaida="05/03/2012" DIAR_DataRetorno="07/03/2012" DIAR_Valor="450.00" DIAR_QtdeDiaria="2.5" CFPESSD_TipoDiaria="1" CFPESSD_NaturezaDiaria="02" CFPESS_Codigo="2521.05" CFPESSD_DataDocumentoDiaria="04/03/2012" CFPESSUG_Codigo="0000452010" DIAR_CidadeOrigem="AURORA DO NORTE" DIAR_Destino="CUIABÁ" DIAR_Objetivo="CURSO DE CAPACITAÇÃO" ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000400/2012" DIAR_DataLiquidacao="10/03/2012"/>)"
     R"(<ROW SOLIC_NumProcesso="00000000401/2012" DIAR_IdentificBeneficiado="98765432100" DIAR_IdentificTipo="2" DIAR_DataSaida="08/03/2012" DIAR_DataRetorno="10/03/2012" DIAR_Valor="300.00" DIAR_QtdeDiaria="3.0" DIAR_CidadeOrigem="AURORA DO NORTE" DIAR_Destino="RONDONÓPOLIS" ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000401/2012" DIAR_DataLiquidacao="12/03/2012"/>)"
     R"(<ROW SOLIC_NumProcesso="00000000402/2012" DIAR_IdentificTipo="0" DIAR_DataSaida="20/02/2012" DIAR_DataRetorno="21/02/2012" DIAR_Valor="200.00" DIAR_QtdeDiaria="1.0" DIAR_CidadeOrigem="AURORA DO NORTE" DIAR_Destino="SINOP" DIAR_Objetivo="REUNIÃO" ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000402/2012" DIAR_DataLiquidacao="15/03/2012"/>)",
     {"ERRO|2|O conteúdo do campo \"DIAR_Objetivo\" (\"\") é obrigatório e deve estar preenchido "
      "com um valor válido|Módulo Contas > Liquidação > Diárias",
      "ERRO|3|Tipo de Identificação do Funcionário não pode ser vazio (Nº Empenho: 402 - CPF: "
      "111.222.333-96). Alguns campos deste xml necessitam desta informação para serem "
      "preenchidos.|Módulo Contas > Liquidação > Diárias"},
     1,
     true},
    {"ANULACAO_ESTORNO_DIARIA_Mensal",
     "ANULACAO_ESTORNO_DIARIA",
     Mensal,
     kDados,
     R"(<ROW SOLIC_NumProcesso="00000000401/2012" AEDIAR_Data="03/03/2012" AEDIAR_Valor="30.00"/>)",
     {}},
    {"SOLICITACAO_Mensal",
     "SOLICITACAO",
     Mensal,
     kDados,
     R"(<ROW SOLIC_NumProcesso="00000000345/2012" SOLIC_Tipo="2" SOLIC_DataProcesso="06/03/2012" PESS_Matricula="0000001234" SOLIC_Descricao="ADIANTAMENTO PARA DESPESAS DE VIAGEM" VEIC_Identificacao=" "/>)"
     R"(<ROW SOLIC_NumProcesso="00000000400/2012" SOLIC_Tipo="1" SOLIC_DataProcesso="10/03/2012" PESS_Matricula="0000001234" SOLIC_Descricao="CURSO DE CAPACITAÇÃO" VEIC_Identificacao=" "/>)"
     R"(<ROW SOLIC_NumProcesso="00000000401/2012" SOLIC_Tipo="1" SOLIC_DataProcesso="12/03/2012" VEIC_Identificacao=" "/>)"
     R"(<ROW SOLIC_NumProcesso="00000000402/2012" SOLIC_Tipo="1" SOLIC_DataProcesso="15/03/2012" PESS_Matricula="0000000777" SOLIC_Descricao="REUNIÃO" VEIC_Identificacao=" "/>)",
     {"ERRO|3|Matricula do Servidor não pode ser vazia (Empenho n.º 401)|Módulo Contas > Prestação "
      "de Contas > 1 - Adiantamentos",
      "ERRO|3|Descrição da Solicitação não pode ser vazia (Empenho n.º 401)|Módulo Contas > "
      "Prestação de Contas > 1 - Adiantamentos"},
     1,
     true},
    {"RECIBO_PAGTO_EVENTUAL_Mensal",
     "RECIBO_PAGTO_EVENTUAL",
     Mensal,
     kDados,
     R"(<ROW RPGPS_Numero="15" CG_Identificacao="123.456.789-09" ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000500/2012" LIQ_Numero="000001/2012" RCPGTOEV_DataEmissao="09/03/2012" RCPGTOEV_Descricao="OUTROS SERVIÇOS DE TERCEIROS - PESSOA FÍSICA" RCPGTOEV_ValorBruto="800.00" RCPGTOEV_ValorLiquido="800.00"/>)",
     {}},
};

class Adiantamentos : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(Adiantamentos, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casos, Adiantamentos, testing::ValuesIn(kCasos), nomeDoCaso);
