// The commitment and liquidation generators on small fixtures, case by case as in RegistroTest.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

// Short alias so each case entry below names the remittance type without the enum scope; every
// entry in kCasos uses it.
const TipoRemessa Mensal = TipoRemessa::Mensal;

// Suppliers (a company and a person), appropriations of entity 1 (02/01 education, 09/01 of
// the social-security sub-functions 366 and 367, the last without court resource group) and of
// entity 2, a contract without amendments, a contract without type, a covenant with two
// amendments, and the officer who certifies liquidations.
const QString kCadastros = R"(
UPDATE TABEMPRESA SET RESP_LIQUIDA = '123-4' WHERE EMPRESA = 1;
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'PAPELARIA CENTRAL LTDA', '11222333000181');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'JOSE DA SILVA', '12345678909');
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, TIPO, EXTRA, GRUPO_TCE)
  VALUES (1, 1, '02', '01', '08', '244', '0010', '2015', 'EI', 'N', '100');
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, TIPO, EXTRA, GRUPO_TCE)
  VALUES (3, 1, '09', '01', '09', '366', '0020', '2030', 'EF', 'N', '103');
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, TIPO, EXTRA, GRUPO_TCE)
  VALUES (4, 1, '09', '01', '09', '367', '0020', '2031', 'EI', 'N', NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, TIPO, EXTRA, GRUPO_TCE)
  VALUES (5, 2, '01', '01', '01', '031', '0001', '2001', 'EI', 'N', '100');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, TIPOCO, DTASSI, VIGENF) VALUES ('0012/12', 1, 1, '1', '2012-02-01', '2012-12-31');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, TIPOCO, DTASSI, VIGENF) VALUES ('0015/12', 1, 1, NULL, '2012-02-01', '2012-12-31');
INSERT INTO CADCONV (CONVENIO, NUMCONV, ANO, EMPRESA) VALUES (7, 7, '2012', 1);
INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, TERMO) VALUES (1, 7, '0000212');
INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, TERMO) VALUES (2, 7, '0000312');
)";

// Commitments of March 2012: 10 by invitation under a contract and a covenant, 11 a direct
// purchase without history (element 39/21, engineering type 02), 12 a works commitment whose
// contract has no type and whose tender has no number, 19 of element 30/09; 16 and 18 in the
// social-security sub-functions, 17 an annulment of 16. 13 annuls part of 10; 14 annuls, without
// history, commitment 9 of 2011. 15 is of February, 20 of entity 2.
const QString kEmpenhos = R"(
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, BALCO_TCE, LICIT, PROCLIC, NUMLICMOD, CONTRATO, CONVENIO, TCEMT_TIPOENG, TCEMT_CODGOBRAS, TIPO_FUNDMT)
  VALUES (10, 10, 1, '2012-03-05', 'OR', 1500.50, 1, 'MATERIAL ESCOLAR', '3.3.90.30.01', '3', '3', '90', '30', '01', '33390300107', 'MAT / SERV - CONVITE', '000005/12', '0000512', '0012/12', 7, NULL, NULL, NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, BALCO_TCE, LICIT, PROCLIC, NUMLICMOD, CONTRATO, CONVENIO, TCEMT_TIPOENG, TCEMT_CODGOBRAS, TIPO_FUNDMT)
  VALUES (11, 11, 1, '2012-03-06', 'GL', 700, 2, '', '3.3.90.39.21', '3', '3', '90', '39', '21', '33390392100', 'DISPENSA DE LICITAÇÃO', NULL, NULL, NULL, NULL, '02', 'OBRA-11', '2');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, BALCO_TCE, LICIT, PROCLIC, NUMLICMOD, CONTRATO, CONVENIO, TCEMT_TIPOENG, TCEMT_CODGOBRAS, TIPO_FUNDMT)
  VALUES (12, 12, 1, '2012-03-07', 'ES', 5000, 1, 'REFORMA DA ESCOLA', '4.4.90.51.00', '4', '4', '90', '51', '00', '44490510000', 'OBRA TOMADA', NULL, NULL, '0015/12', NULL, '03', 'OBRA-77', NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, BALCO_TCE, LICIT)
  VALUES (19, 19, 1, '2012-03-08', 'OR', 50, 1, 'MEDICAMENTOS', '3.3.90.30.09', '3', '3', '90', '30', '09', '33390300900', 'DISPENSA DE LICITAÇÃO');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, BALCO_TCE, LICIT)
  VALUES (16, 16, 3, '2012-03-09', 'OR', 300, 1, 'SERVIÇOS DO INSTITUTO', '3.3.90.39.00', '3', '3', '90', '39', '00', '33390390000', 'DISPENSA DE LICITAÇÃO');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, BALCO_TCE, PKEMPA)
  VALUES (17, 17, 3, '2012-03-19', 'AN', -100, 1, 'ANULAÇÃO', '3.3.90.39.00', '3', '3', '90', '39', '00', '33390390000', 16);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, BALCO_TCE)
  VALUES (18, 18, 4, '2012-03-10', 'ES', 400, 2, 'APOSENTADORIAS', '3.1.90.01.00', '3', '1', '90', '01', '00', '33190010000');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, PKEMPA) VALUES (13, 13, 1, '2012-03-20', 'AN', -200, 1, 'ANULAÇÃO PARCIAL', 10);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU) VALUES (9, 90, 1, '2011-11-10', 'OR', 800, 1, 'SERVIÇOS DE 2011');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, PKEMPA) VALUES (14, 14, 1, '2012-03-21', 'DA', -50, 1, NULL, 9);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU) VALUES (15, 15, 1, '2012-02-10', 'OR', 99, 1, 'FEVEREIRO');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, TCEMT_TIPOENG) VALUES (20, 1, 5, '2012-03-05', 'OR', 77, 1, 'CÂMARA', '01');
)";

// Liquidations of March: of 10 (an invoice), 11 (a receipt), 12 (a measurement), 18 and 19;
// an annulment of part of 10's liquidation, and one of 11 that names none and has no history.
const QString kLiquidacoes = R"(
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, NUMSUBA, DOC, PRODU) VALUES (10, 1, 'L', '2012-03-15', 1000, NULL, 'NOTA FISCAL 123', 'ENTREGA');
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, NUMSUBA, DOC, PRODU) VALUES (11, 1, 'L', '2012-03-16', 700, NULL, 'RECIBO 5', 'SERVIÇO');
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, NUMSUBA, DOC, PRODU) VALUES (12, 1, 'L', '2012-03-17', 500, NULL, 'MEDICAO', 'MEDIÇÃO');
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, NUMSUBA, DOC, PRODU) VALUES (18, 1, 'L', '2012-03-18', 400, NULL, 'FOLHA', 'FOLHA');
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, NUMSUBA, DOC, PRODU) VALUES (19, 1, 'L', '2012-03-19', 50, NULL, 'NOTA FISCAL 9', 'ENTREGA');
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, NUMSUBA, DOC, PRODU) VALUES (10, 2, 'L', '2012-03-25', -300, 1, NULL, 'DEVOLUÇÃO PARCIAL');
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, NUMSUBA, DOC, PRODU) VALUES (11, 2, 'L', '2012-03-26', -100, NULL, NULL, NULL);
INSERT INTO NOTA (CODIGO, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR) VALUES (1, 10, 1, '001234567890', NULL, '2012-03-15', 1000);
INSERT INTO NOTA (CODIGO, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR) VALUES (2, 11, 1, '000000000000', '1', '2012-03-16', 700);
INSERT INTO NOTA (CODIGO, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR) VALUES (3, 19, 1, '000000004521', 'A', '2012-03-19', 50);
INSERT INTO NOTA (CODIGO, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR) VALUES (4, 12, 1, '000000000077', '1', '2012-02-17', 500);
)";

// Most cases run the full script: registries, then commitments, then liquidations. The expected
// rows show which rows each file takes. Commitment 15 (February) and 20 (entity 2) appear in none
// of them. Annulments 13, 14 and 17 appear under ANULACAO_EMPENHO and not under EMPENHO. The
// empty-month case and the amended-contract case use kCadastros alone, so they carry only the
// registries and whatever rows they add themselves.
const QString kDados = kCadastros + kEmpenhos + kLiquidacoes;

// Each case lists its name, the file generated, the remittance type, the SQL run before
// generation, the expected XML rows as adjacent raw strings joined into one text, and the expected
// log lines; some cases add two more arguments. The number after ERRO is the position of the
// offending row in the expected XML. For example, commitment 11 is the second EMPENHO row, so its
// missing history is reported as ERRO|2. Likewise the third ANULACAO_EMPENHO row, for 000090/2011,
// is reported as ERRO|3.
const std::vector<CasoGerador> kCasos = {
    {"EMPENHO_Mensal",
     "EMPENHO",
     Mensal,
     kDados,
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" FN_Codigo="08" SFN_Codigo="244" PRG_Codigo="0010" PRAT_Numero="02015" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="30" SELDE_Codigo="01" FREC_Codigo="100" EMP_BenefAssistenciaSocial="2" EMP_Data="05/03/2012" EMP_Tipo="3" EMP_Valor="1500.50" EMP_Descricao="MATERIAL ESCOLAR" CG_Identificacao="11.222.333/0001-81" PLIC_Numero="00000000005/2012" MLIC_Codigo="01" EMP_InstrumentoContrato="1" CONT_Numero="00000000012/2012" CONT_NumAditivo="00000000000/2012" CONT_Tipo="1" CONV_Numero="00000000007/2012" CONV_NumAditivo="00000000003/2012" EMP_FundamentoCompraDireta="1"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000011/2012" FN_Codigo="08" SFN_Codigo="244" PRG_Codigo="0010" PRAT_Numero="02015" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="39" SELDE_Codigo="21" FREC_Codigo="100" EMP_BenefAssistenciaSocial="2" EMP_Data="06/03/2012" EMP_Tipo="2" EMP_Valor="700.00" CG_Identificacao="123.456.789-09" EMP_InstrumentoContrato="3" EMP_TipoServicoEngenharia="2" EMP_FundamentoCompraDireta="2"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000012/2012" FN_Codigo="08" SFN_Codigo="244" PRG_Codigo="0010" PRAT_Numero="02015" CTEC_Codigo="4" NDESP_Codigo="4" MDAP_Codigo="90" ELDE_Codigo="51" SELDE_Codigo="00" FREC_Codigo="100" EMP_BenefAssistenciaSocial="2" EMP_Data="07/03/2012" EMP_Tipo="1" EMP_Valor="5000.00" EMP_Descricao="REFORMA DA ESCOLA" CG_Identificacao="11.222.333/0001-81" MLIC_Codigo="04" EMP_InstrumentoContrato="1" CONT_Numero="00000000015/2012" CONT_NumAditivo="00000000000/2012" CONT_Tipo="0" EMP_TipoServicoEngenharia="3" EMP_FundamentoCompraDireta="1"/>)"
     R"(<ROW ORG_Codigo="09" UNOR_Codigo="001" EMP_Numero="000016/2012" FN_Codigo="09" SFN_Codigo="366" PRG_Codigo="0020" PRAT_Numero="02030" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="39" SELDE_Codigo="00" FREC_Codigo="103" EMP_Data="09/03/2012" EMP_Tipo="3" EMP_Valor="300.00" EMP_Descricao="SERVIÇOS DO INSTITUTO" CG_Identificacao="11.222.333/0001-81" EMP_InstrumentoContrato="3" EMP_FundamentoCompraDireta="2"/>)"
     R"(<ROW ORG_Codigo="09" UNOR_Codigo="001" EMP_Numero="000018/2012" FN_Codigo="09" SFN_Codigo="367" PRG_Codigo="0020" PRAT_Numero="02031" CTEC_Codigo="3" NDESP_Codigo="1" MDAP_Codigo="90" ELDE_Codigo="01" SELDE_Codigo="00" FREC_Codigo="999" EMP_Data="10/03/2012" EMP_Tipo="1" EMP_Valor="400.00" EMP_Descricao="APOSENTADORIAS" CG_Identificacao="123.456.789-09" EMP_InstrumentoContrato="3" EMP_FundamentoCompraDireta="2"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000019/2012" FN_Codigo="08" SFN_Codigo="244" PRG_Codigo="0010" PRAT_Numero="02015" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="30" SELDE_Codigo="09" FREC_Codigo="100" EMP_BenefAssistenciaSocial="2" EMP_Data="08/03/2012" EMP_Tipo="3" EMP_Valor="50.00" EMP_Descricao="MEDICAMENTOS" CG_Identificacao="11.222.333/0001-81" EMP_InstrumentoContrato="3" EMP_FundamentoCompraDireta="2"/>)",
     {"ERRO|2|Histórico do Empenho não Informado (Empenho: 11)|Módulo Contas > Despesa > 1 - "
      "Empenho",
      "ERRO|3|Número da Licitação do Empenho não Informado (Empenho: 12)|Módulo Contas > Despesa > "
      "1 - Empenho",
      "ERRO|3|Tipo do Contrato do Empenho não Informado (Empenho: 12)|Módulo Contas > Despesa > 1 "
      "- Empenho"}},
    {"EMPENHO_SUBFUNCAO_Mensal",
     "EMPENHO_SUBFUNCAO",
     Mensal,
     kDados,
     R"(<ROW ORG_Codigo="09" UNOR_Codigo="001" EMP_Numero="000016/2012" EMPS_Tipo="1" EMPS_Valor="300.00"/>)"
     R"(<ROW ORG_Codigo="09" UNOR_Codigo="001" EMP_Numero="000017/2012" EMPS_Tipo="1" EMPS_Valor="-100.00"/>)"
     R"(<ROW ORG_Codigo="09" UNOR_Codigo="001" EMP_Numero="000018/2012" EMPS_Tipo="3" EMPS_Valor="400.00"/>)",
     {},
     1,
     true},
    {"EMPENHO_OBRA_PROJETO_Mensal",
     "EMPENHO_OBRA_PROJETO",
     Mensal,
     kDados,
     R"(<ROW EMPOP_Tipo="1" ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000011/2012" EMPOP_Codigo="OBRA-11"/>)"
     R"(<ROW EMPOP_Tipo="2" ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000012/2012" EMPOP_Codigo="OBRA-77"/>)",
     {},
     1,
     true},
    {"ANULACAO_EMPENHO_Mensal",
     "ANULACAO_EMPENHO",
     Mensal,
     kDados,
     R"(<ROW ORG_Codigo="09" UNOR_Codigo="001" EMP_Numero="000016/2012" ANUL_NumNotaAnulacao="000017/2012" ANUL_Data="19/03/2012" ANUL_Valor="100.00" ANUL_Motivo="ANULAÇÃO" ANUL_CodigoMotivo="5"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" ANUL_NumNotaAnulacao="000013/2012" ANUL_Data="20/03/2012" ANUL_Valor="200.00" ANUL_Motivo="ANULAÇÃO PARCIAL" ANUL_CodigoMotivo="5"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000090/2011" ANUL_NumNotaAnulacao="000014/2011" ANUL_Data="21/03/2012" ANUL_Valor="50.00" ANUL_CodigoMotivo="5"/>)",
     {"ERRO|3|Histórico do Empenho de Anulação não pode ser vazio (Empenho: 000090/2011)|Módulo "
      "Contas > Despesa > 1 - Empenho"}},
    {"LIQUIDACAO_EMPENHO_Mensal",
     "LIQUIDACAO_EMPENHO",
     Mensal,
     kDados,
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" LIQ_Numero="000001/2012" LIQ_Data="15/03/2012" LIQ_Valor="1000.00" PESS_Matricula="0000001234" LIQ_TipoDocumentoHabil="1" CONV_Numero="00000000007/2012" CONV_NumAditivo="00000000002/2012"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" LIQ_Numero="000001/2012" LIQ_Data="15/03/2012" LIQ_Valor="1000.00" PESS_Matricula="0000001234" LIQ_TipoDocumentoHabil="1" CONV_Numero="00000000007/2012" CONV_NumAditivo="00000000003/2012"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000011/2012" LIQ_Numero="000001/2012" LIQ_Data="16/03/2012" LIQ_Valor="700.00" PESS_Matricula="0000001234" LIQ_TipoDocumentoHabil="2"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000012/2012" LIQ_Numero="000001/2012" LIQ_Data="17/03/2012" LIQ_Valor="500.00" PESS_Matricula="0000001234" LIQ_TipoDocumentoHabil="4"/>)"
     R"(<ROW ORG_Codigo="09" UNOR_Codigo="001" EMP_Numero="000018/2012" LIQ_Numero="000001/2012" LIQ_Data="18/03/2012" LIQ_Valor="400.00" PESS_Matricula="0000001234"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000019/2012" LIQ_Numero="000001/2012" LIQ_Data="19/03/2012" LIQ_Valor="50.00" PESS_Matricula="0000001234" LIQ_TipoDocumentoHabil="1"/>)",
     {}},
    {"LIQUIDACAO_EMPENHO_SemResponsavel",
     "LIQUIDACAO_EMPENHO",
     Mensal,
     kDados + "UPDATE TABEMPRESA SET RESP_LIQUIDA = NULL;",
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" LIQ_Numero="000001/2012" LIQ_Data="15/03/2012" LIQ_Valor="1000.00" PESS_Matricula="0000000000" LIQ_TipoDocumentoHabil="1" CONV_Numero="00000000007/2012" CONV_NumAditivo="00000000002/2012"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" LIQ_Numero="000001/2012" LIQ_Data="15/03/2012" LIQ_Valor="1000.00" PESS_Matricula="0000000000" LIQ_TipoDocumentoHabil="1" CONV_Numero="00000000007/2012" CONV_NumAditivo="00000000003/2012"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000011/2012" LIQ_Numero="000001/2012" LIQ_Data="16/03/2012" LIQ_Valor="700.00" PESS_Matricula="0000000000" LIQ_TipoDocumentoHabil="2"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000012/2012" LIQ_Numero="000001/2012" LIQ_Data="17/03/2012" LIQ_Valor="500.00" PESS_Matricula="0000000000" LIQ_TipoDocumentoHabil="4"/>)"
     R"(<ROW ORG_Codigo="09" UNOR_Codigo="001" EMP_Numero="000018/2012" LIQ_Numero="000001/2012" LIQ_Data="18/03/2012" LIQ_Valor="400.00" PESS_Matricula="0000000000"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000019/2012" LIQ_Numero="000001/2012" LIQ_Data="19/03/2012" LIQ_Valor="50.00" PESS_Matricula="0000000000" LIQ_TipoDocumentoHabil="1"/>)",
     {"ERRO|1|Matricula do Responsável pela Liquidação não Informado|Módulo TCE/MT > Configurações "
      "> Entidades",
      "ERRO|2|Matricula do Responsável pela Liquidação não Informado|Módulo TCE/MT > Configurações "
      "> Entidades",
      "ERRO|3|Matricula do Responsável pela Liquidação não Informado|Módulo TCE/MT > Configurações "
      "> Entidades",
      "ERRO|4|Matricula do Responsável pela Liquidação não Informado|Módulo TCE/MT > Configurações "
      "> Entidades",
      "ERRO|5|Matricula do Responsável pela Liquidação não Informado|Módulo TCE/MT > Configurações "
      "> Entidades",
      "ERRO|6|Matricula do Responsável pela Liquidação não Informado|Módulo TCE/MT > Configurações "
      "> Entidades"}},
    {"LIQUIDACAO_EMPENHO_FONTE_REC_Mensal",
     "LIQUIDACAO_EMPENHO_FONTE_REC",
     Mensal,
     kDados,
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" LIQ_Numero="000001/2012" FREC_Codigo="100" LEFR_Valor="1000.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000011/2012" LIQ_Numero="000001/2012" FREC_Codigo="100" LEFR_Valor="700.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000012/2012" LIQ_Numero="000001/2012" FREC_Codigo="100" LEFR_Valor="500.00"/>)"
     R"(<ROW ORG_Codigo="09" UNOR_Codigo="001" EMP_Numero="000018/2012" LIQ_Numero="000001/2012" FREC_Codigo="999" LEFR_Valor="400.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000019/2012" LIQ_Numero="000001/2012" FREC_Codigo="100" LEFR_Valor="50.00"/>)",
     {}},
    {"ITEM_LIQUIDACAO_EMPENHO_Mensal",
     "ITEM_LIQUIDACAO_EMPENHO",
     Mensal,
     kDados,
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" LIQ_Numero="000001/2012" ELDE_Codigo="30" SELDE_Codigo="01" DELDE_Codigo="07" ILIQ_TipoLancamento="1" ILIQ_Data="25/03/2012" ILIQ_Quantidade="1.00" ILIQ_UnidadeMedida="09" ILIQ_Valor="300.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" LIQ_Numero="000001/2012" ELDE_Codigo="30" SELDE_Codigo="01" DELDE_Codigo="07" ILIQ_TipoLancamento="2" ILIQ_Data="15/03/2012" ILIQ_Quantidade="1.00" ILIQ_UnidadeMedida="09" ILIQ_Valor="1000.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000011/2012" LIQ_Numero="000000/2012" ELDE_Codigo="39" SELDE_Codigo="21" DELDE_Codigo="00" ILIQ_TipoLancamento="1" ILIQ_Data="26/03/2012" ILIQ_UnidadeMedida="99" ILIQ_Valor="100.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000011/2012" LIQ_Numero="000001/2012" ELDE_Codigo="39" SELDE_Codigo="21" DELDE_Codigo="00" ILIQ_TipoLancamento="2" ILIQ_Data="16/03/2012" ILIQ_UnidadeMedida="99" ILIQ_Valor="700.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000012/2012" LIQ_Numero="000001/2012" ELDE_Codigo="51" SELDE_Codigo="00" DELDE_Codigo="00" ILIQ_TipoLancamento="2" ILIQ_Data="17/03/2012" ILIQ_UnidadeMedida="99" ILIQ_Valor="500.00" ILIQ_TipoServicoEngenharia="3"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000019/2012" LIQ_Numero="000001/2012" ELDE_Codigo="30" SELDE_Codigo="99" DELDE_Codigo="00" ILIQ_TipoLancamento="2" ILIQ_Data="19/03/2012" ILIQ_UnidadeMedida="99" ILIQ_Valor="50.00"/>)"
     R"(<ROW ORG_Codigo="09" UNOR_Codigo="001" EMP_Numero="000018/2012" LIQ_Numero="000001/2012" ELDE_Codigo="01" SELDE_Codigo="00" DELDE_Codigo="00" ILIQ_TipoLancamento="2" ILIQ_Data="18/03/2012" ILIQ_UnidadeMedida="99" ILIQ_Valor="400.00"/>)",
     {},
     1,
     true},
    {"NOTA_FISCAL_Mensal",
     "NOTA_FISCAL",
     Mensal,
     kDados,
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" LIQ_Numero="000001/2012" CG_Identificacao="11.222.333/0001-81" NTFSC_Serie="NC" NTFSC_Numero="1234567890" NTFSC_Modelo="1" NTFSC_DataNota="15/03/2012" NTFSC_ValorNota="1000.00" NTFSC_ValorLiquido="1000.00" NTFSC_ValorDesconto="0.00" NTFSC_Objeto="MATERIAL ESCOLAR"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000019/2012" LIQ_Numero="000001/2012" CG_Identificacao="11.222.333/0001-81" NTFSC_Serie="A" NTFSC_Numero="0000004521" NTFSC_Modelo="1" NTFSC_DataNota="19/03/2012" NTFSC_ValorNota="50.00" NTFSC_ValorLiquido="50.00" NTFSC_ValorDesconto="0.00" NTFSC_Objeto="MEDICAMENTOS"/>)",
     {},
     1,
     true},
    {"ANULACAO_LIQUIDACAO_EMPENHO_Mensal",
     "ANULACAO_LIQUIDACAO_EMPENHO",
     Mensal,
     kDados,
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000010/2012" LIQ_Numero="000001/2012" ANUL_NumNotaAnulacao="000002/2012" ANUL_Data="25/03/2012" ANUL_Valor="300.00" ANUL_Motivo="DEVOLUÇÃO PARCIAL"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000011/2012" LIQ_Numero="000001/2012" ANUL_NumNotaAnulacao="000002/2012" ANUL_Data="26/03/2012" ANUL_Valor="100.00"/>)",
     {"ERRO|2|Histórico da Anulação de Liquidação do Empenho não pode ser vazio (Empenho: "
      "000011/2012, Liquidação de Anulação: 000002/2012)|Módulo Contas > Despesa > 2 - Liquidação"},
     1,
     true},
    {"EMPENHO_ContratoAditadoSemNumeroDeTermo",
     "EMPENHO",
     Mensal,
     kCadastros +
         "INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, TIPOCO, DTASSI, VIGENF) VALUES "
         "('0020/12', 1, 1, '2', '2012-01-10', '2012-06-30');\n"
         "INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DATAENCERRAMENTO, VALOR) "
         "VALUES (1, '0020/12', NULL, '2012-09-30', 0);\n"
         "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, ELEMENTO, "
         "LICIT, CONTRATO, TIPO_FUNDMT) VALUES (30, 30, 1, '2012-03-12', 'OR', 90, 1, "
         "'LOCAÇÃO', '39', 'DISPENSA DE LICITAÇÃO', '0020/12', '2');",
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" EMP_Numero="000030/2012" FN_Codigo="08" SFN_Codigo="244" PRG_Codigo="0010" PRAT_Numero="02015" ELDE_Codigo="39" FREC_Codigo="100" EMP_BenefAssistenciaSocial="2" EMP_Data="12/03/2012" EMP_Tipo="3" EMP_Valor="90.00" EMP_Descricao="LOCAÇÃO" CG_Identificacao="11.222.333/0001-81" EMP_InstrumentoContrato="1" CONT_Numero="00000000020/2012" CONT_Tipo="2" EMP_FundamentoCompraDireta="2"/>)",
     {"ERRO|1|Para Natureza de Contrato diferente de 1, o Numero do Aditivo do Contratado "
      "(Contrato: 0020/12) não pode ser vazio|Módulo Contas > Cadastros Auxiliares > 12 - "
      "Contratos"}},
    {"EMPENHO_MesVazio", "EMPENHO", Mensal, kCadastros, "", {}},
};

// Empty parameterized fixture; each instance receives one CasoGerador through GetParam.
class Empenhos : public testing::TestWithParam<CasoGerador> {};

} // namespace

// The expected values trace back to the fixtures. For example, supplier '11222333000181' is
// written as "11.222.333/0001-81", NEMPG 10 of 2012 as "000010/2012", unit '01' as "001", action
// '2015' as "02015", and appropriation 4, which has no GRUPO_TCE, gives FREC_Codigo "999".
TEST_P(Empenhos, GravaOsRegistrosEOLog) {
    // Worked cases for the liquidation file. Commitment 10 yields two LIQUIDACAO_EMPENHO rows, one
    // per amendment of covenant 7: TERMO '0000212' becomes "00000000002/2012" and '0000312'
    // becomes "00000000003/2012". The officer '123-4' becomes PESS_Matricula "0000001234". When
    // RESP_LIQUIDA is NULL, the matricula becomes "0000000000" and one error is logged per row,
    // numbered 1 to 6.
    verificarCaso(GetParam());
}

// nomeDoCaso names each instance, and gtest rejects duplicate names or names with characters other
// than letters, digits and underscores, so a new case's name should follow the pattern of those
// above.
INSTANTIATE_TEST_SUITE_P(Casos, Empenhos, testing::ValuesIn(kCasos), nomeDoCaso);

// ---- Every statement of the expenditure files, as a run sends it, is the corpus entry.

#include "CorpusSql.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// One run of one file whose single sent statement is compared against the corpus. arquivo is the
// file registered and generated, and corpus is the label used to look up the expected statement
// and to print the case. Entries may share a file and differ in label, remittance type, month and
// exercise.
struct CasoCorpus {
    // File name passed to the fixture's registration.
    const char *arquivo;
    // Label passed to corpusSql; each label in kCorpus is distinct.
    const char *corpus;
    // For any type other than Mensal, the month is ignored and the run gets indiceMes -1.
    TipoRemessa tipo = TipoRemessa::Mensal;
    // Month index counted from zero, so 2 is March and 11, used by the December entries, is
    // December; only read for monthly runs.
    int mes = 2;              // March
    // Written to CADCLI before the run and used for the output folder. Any value other than "2012"
    // also rewrites the quoted year in the expected statement.
    const char *ano = "2012"; // the exercise
};

// gtest prints a parameter through PrintTo when it reports a failure. Printing the label keeps
// entries that share a file, such as the two INSCRICAO_RESTO_PAGAR runs, apart in the output.
void PrintTo(const CasoCorpus &c, std::ostream *os) {
    *os << c.corpus;
}

// 30 entries cover 28 files. DESCONTO_LIQUIDADO_PAGO runs a second time for December 2011, and
// INSCRICAO_RESTO_PAGAR runs once as an initial load and once for December 2012. The file set
// matches the one the demo test below checks.
const CasoCorpus kCorpus[] = {
    {"EMPENHO", "EMPENHO"},
    {"EMPENHO_SUBFUNCAO", "EMPENHO_SUBFUNCAO"},
    {"EMPENHO_OBRA_PROJETO", "EMPENHO_OBRA_PROJETO"},
    {"ANULACAO_EMPENHO", "ANULACAO_EMPENHO"},
    {"LIQUIDACAO_EMPENHO", "LIQUIDACAO_EMPENHO"},
    {"LIQUIDACAO_EMPENHO_FONTE_REC", "LIQUIDACAO_EMPENHO_FONTE_REC"},
    {"ITEM_LIQUIDACAO_EMPENHO", "ITEM_LIQUIDACAO_EMPENHO"},
    {"NOTA_FISCAL", "NOTA_FISCAL"},
    {"ANULACAO_LIQUIDACAO_EMPENHO", "ANULACAO_LIQUIDACAO_EMPENHO"},
    {"ADIANTAMENTO", "ADIANTAMENTO"},
    {"PRESTACAO_CONTAS_ADIANTAMENTO", "PRESTACAO_CONTAS_ADIANTAMENTO"},
    {"PRESTACAO_CONTAS_ADIANT_DOC", "PRESTACAO_CONTAS_ADIANT_DOC"},
    {"DEVOLUCAO_ADIANTAMENTO", "DEVOLUCAO_ADIANTAMENTO"},
    {"DIARIA", "DIARIA"},
    {"ANULACAO_ESTORNO_DIARIA", "ANULACAO_ESTORNO_DIARIA"},
    {"SOLICITACAO", "SOLICITACAO"},
    {"RECIBO_PAGTO_EVENTUAL", "RECIBO_PAGTO_EVENTUAL"},
    {"PAGAMENTO_EMPENHO", "PAGAMENTO_EMPENHO"},
    {"PAGAMENTO_EMPENHO_DOCUMENTO", "PAGAMENTO_EMPENHO_DOCUMENTO"},
    {"PAGAMENTO_EMPENHO_LIQUIDACAO", "PAGAMENTO_EMPENHO_LIQUIDACAO"},
    {"ANULACAO_PAGAMENTO_EMPENHO", "ANULACAO_PAGAMENTO_EMPENHO"},
    {"DESCONTO_LIQUIDADO", "DESCONTO_LIQUIDADO"},
    {"DESCONTO_LIQUIDADO_PAGO", "DESCONTO_LIQUIDADO_PAGO"},
    {"DESCONTO_LIQUIDADO_PAGO", "DESCONTO_LIQUIDADO_PAGO dezembro 2011", TipoRemessa::Mensal, 11,
     "2011"},
    {"ANULACAO_ESTORNO_DESC_LIQUIDAD", "ANULACAO_ESTORNO_DESC_LIQUIDAD"},
    {"ANULACAO_ESTORNO_DESC_LIQ_PAGO", "ANULACAO_ESTORNO_DESC_LIQ_PAGO"},
    {"INSCRICAO_RESTO_PAGAR", "INSCRICAO_RESTO_PAGAR carga inicial", TipoRemessa::CargaInicial},
    {"INSCRICAO_RESTO_PAGAR", "INSCRICAO_RESTO_PAGAR mensal", TipoRemessa::Mensal, 11},
    {"MOVIMENTO_RESTO_PAGAR", "MOVIMENTO_RESTO_PAGAR"},
    {"ITEM_RESTO_PAGAR_NAO_PROCESSADO", "ITEM_RESTO_PAGAR_NAO_PROCESSADO"},
};

// Empty parameterized fixture over CasoCorpus.
class CorpusDespesa : public testing::TestWithParam<CasoCorpus> {};

} // namespace

// Registers one file, fixes the exercise, runs the generation for the entry's period and requires
// that the run sent exactly one SQL statement, equal to the corpus text for the entry's label.
TEST_P(CorpusDespesa, ComandoEnviadoEOdoCorpus) {
    const CasoCorpus &c = GetParam();
    // A new fixture object per instance, so the registration and data of one entry do not carry
    // into the next.
    GeradorFixture f;
    // Only c.arquivo is registered; the size check below expects exactly one statement from this
    // run.
    f.registrar({c.arquivo});
    // ano is a C string, hence QLatin1String. For the December 2011 entry the statement becomes
    // UPDATE CADCLI SET MEXER = '2011'; the other entries write '2012'.
    f.sql(QStringLiteral("UPDATE CADCLI SET MEXER = '%1';").arg(QLatin1String(c.ano)));
    // Created for whatever year the entry names, 2011 included. mkpath builds any missing parent
    // folders and also succeeds when the folder already exists.
    QDir().mkpath(f.dir.path() + "aplic/XML TCE/" +
                  QLatin1String(c.ano)); // the year's court folder
    // The period is set on the returned object after run() and before executar(), so the order of
    // these three calls matters.
    UAplic a = f.run(c.tipo);
    // Mensal entries pass their zero-based month, for example 2 for March. Every other type, here
    // CargaInicial, passes -1.
    a.preparar().indiceMes = c.tipo == TipoRemessa::Mensal ? c.mes : -1;
    // The run may end with errors and still pass; only Falha stops the test. In that case the text
    // of the last shown message is printed with it.
    ASSERT_NE(a.executar(), ResultadoGeracao::Falha) << f.msgs.shown.back().text.toStdString();
    // Statements captured from this run, in the order they were sent.
    const QStringList sqls = sqlsEnviados(a);
    // A second statement, or none at all, fails here before any comparison, so sqls[0] below
    // always exists.
    ASSERT_EQ(sqls.size(), 1);
    // The label is Latin-1, like the string literals in kCorpus.
    QString esperado = corpusSql(QString::fromLatin1(c.corpus));
    // The corpus holds each statement written for 2012. For another exercise, every quoted '2012'
    // becomes, for example, '2011'. An unquoted 2012, or one inside a longer literal, is left as
    // stored.
    if (QLatin1String(c.ano) != QLatin1String("2012"))
        esperado.replace(QLatin1String("'2012'"), "'" + QLatin1String(c.ano) + "'");
    // Leading and trailing whitespace is trimmed on both sides, so a trailing newline in the
    // corpus does not fail. Comparing std::string values lets gtest print both statements in full.
    EXPECT_EQ(sqls[0].trimmed().toStdString(), esperado.trimmed().toStdString());
}

// No name generator is given, so instances are numbered in kCorpus order. PrintTo supplies the
// readable label.
INSTANTIATE_TEST_SUITE_P(Casos, CorpusDespesa, testing::ValuesIn(kCorpus));

// ---- The demo install: every file of the expenditure cycle has records in a run that produces
// it, and the planted faults are its only errors.

TEST(DespesaDemo, CadaArquivoTemRegistrosEOsDefeitosPlantadosChegamAoLog) {
    // The same 28 files that kCorpus covers, each generated once in a single demo run.
    const QStringList todos = {"EMPENHO",
                               "EMPENHO_SUBFUNCAO",
                               "EMPENHO_OBRA_PROJETO",
                               "ANULACAO_EMPENHO",
                               "LIQUIDACAO_EMPENHO",
                               "LIQUIDACAO_EMPENHO_FONTE_REC",
                               "ITEM_LIQUIDACAO_EMPENHO",
                               "NOTA_FISCAL",
                               "ANULACAO_LIQUIDACAO_EMPENHO",
                               "PAGAMENTO_EMPENHO",
                               "PAGAMENTO_EMPENHO_DOCUMENTO",
                               "PAGAMENTO_EMPENHO_LIQUIDACAO",
                               "ANULACAO_PAGAMENTO_EMPENHO",
                               "DESCONTO_LIQUIDADO",
                               "DESCONTO_LIQUIDADO_PAGO",
                               "ANULACAO_ESTORNO_DESC_LIQUIDAD",
                               "ANULACAO_ESTORNO_DESC_LIQ_PAGO",
                               "INSCRICAO_RESTO_PAGAR",
                               "MOVIMENTO_RESTO_PAGAR",
                               "ITEM_RESTO_PAGAR_NAO_PROCESSADO",
                               "ADIANTAMENTO",
                               "PRESTACAO_CONTAS_ADIANTAMENTO",
                               "PRESTACAO_CONTAS_ADIANT_DOC",
                               "DEVOLUCAO_ADIANTAMENTO",
                               "DIARIA",
                               "ANULACAO_ESTORNO_DIARIA",
                               "SOLICITACAO",
                               "RECIBO_PAGTO_EVENTUAL"};
    // One generation over every file, run against the demo install.
    ExecucaoDemo d = executarNaDemo(todos);
    // The planted faults make ComErros the only acceptable result. Falha or a clean run stops
    // here, with the run's message.
    ASSERT_EQ(d.resultado, ResultadoGeracao::ComErros) << d.mensagem;
    // Each file must have produced at least one record, and the file name is printed when one is
    // empty.
    for (const QString &arquivo : todos)
        EXPECT_GT(d.registros[arquivo], 0) << arquivo.toStdString();
    // Each log row is flattened to "STATUS | TIPOARQUIVO | ARQUIVO | DESCRICAO", the layout of the
    // planted lines. For example, a DIARIA.XML finding begins with "ERRO | MENSAL | DIARIA.XML |
    // ".
    QStringList erros;
    for (int i = 0; i < d.log.rowCount(); ++i)
        erros << d.log.value(i, u"STATUS") + " | " + d.log.value(i, u"TIPOARQUIVO") + " | " +
                     d.log.value(i, u"ARQUIVO") + " | " + d.log.value(i, u"DESCRICAO");
    // Five expected lines, with the MOVIMENTO_RESTO_PAGAR line listed twice. removeOne takes out
    // one occurrence per call, so the log must carry that line at least twice.
    const QStringList plantados = {
        "ERRO | MENSAL | ANULACAO_LIQUIDACAO_EMPENHO.XML | Histórico da Anulação de Liquidação do "
        "Empenho não pode ser vazio (Empenho: 000008/2012, Liquidação de Anulação: 000002/2012)",
        "ERRO | MENSAL | DIARIA.XML | O conteúdo do campo \"DIAR_Objetivo\" (\"\") é obrigatório e "
        "deve estar preenchido com um valor válido",
        "ERRO | MENSAL | MOVIMENTO_RESTO_PAGAR.XML | Unidade Orçamentária Inválido (Empenho n.º "
        "00263/)",
        "ERRO | MENSAL | MOVIMENTO_RESTO_PAGAR.XML | Unidade Orçamentária Inválido (Empenho n.º "
        "00263/)",
        "ERRO | MENSAL | SOLICITACAO.XML | Descrição da Solicitação não pode ser vazia (Empenho "
        "n.º "
        "48)"};
    // The planted faults, and no other finding on the commitments of the expenditure demo rows
    // (other demo files may bring commitments of their own).
    QStringList outros = erros;
    // Each planted line must be found and removed once. A miss prints the planted line together
    // with the whole log, so a reworded message is easy to spot.
    for (const QString &p : plantados)
        EXPECT_TRUE(outros.removeOne(p)) << p.toStdString() << "\n"
                                         << erros.join('\n').toStdString();
    // Captures the commitment number without leading zeros from either message style. "Empenho:
    // 000008/2012" gives "8" and "Empenho n.º 00263/" gives "263".
    static const QRegularExpression numero(QStringLiteral("Empenho(?::| n\\.º) 0*(\\d+)"));
    // Commitment numbers of the expenditure demo rows, written as the regex captures them, without
    // leading zeros.
    const QSet<QString> nossos = {"1",  "2",  "3",  "4",  "5",  "6",   "7",   "8",  "40",
                                  "41", "45", "46", "47", "48", "198", "245", "263"};
    // Findings left after removing the planted lines may belong only to commitments brought by
    // other demo files.
    for (const QString &e : outros) {
        const QRegularExpressionMatch m = numero.match(e);
        // A leftover finding that names none of the numbers above passes. One that names a number
        // in the set fails, and so does one that names no commitment at all, because hasMatch is
        // required.
        EXPECT_TRUE(m.hasMatch() && !nossos.contains(m.captured(1))) << e.toStdString();
    }
}
