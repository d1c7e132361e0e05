// The active-debt and public-debt generators on small fixtures: each case adds a few rows to the
// base (the manual-entry tables and, for the movements, commitments on debt elements), runs the
// generator alone through a whole run and checks the file's records and the log lines.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

const TipoRemessa Carga = TipoRemessa::CargaInicial;
const TipoRemessa Mensal = TipoRemessa::Mensal;

// The court chart that converts the revenue codes of the levels written, and a debtor.
const QString kBase = R"(
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41000000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41100000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41110000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112020000', 'A');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'CONTRIBUINTE DEVEDOR LTDA', '11222333000181');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO) VALUES (1, 10, '3-Municipal', '1-Orçamentária', '2011-05-10');
)";

// Inscriptions of March (a non-tax one with debtor, process and description on a level-6 code,
// one without debtor on a level-4 code; two tax ones summed), of 2011 and of entity 2.
const QString kInscricoes = R"(
INSERT INTO TCEMT_INSCDIVNTRIB (CODIGO, DATAINSCRICAO, ANOREF, CODRE, VALOR, EMPRESA, PROCESSOTCE, DESCRICAO, CODIF) VALUES (1, '2012-03-10', '2011', '1112.02.00.00', 500, 1, '123456/2011', 'MULTA DE POSTURAS', 1);
INSERT INTO TCEMT_INSCDIVNTRIB (CODIGO, DATAINSCRICAO, ANOREF, CODRE, VALOR, EMPRESA) VALUES (2, '2012-03-15', '2010', '1112.00.00.00', 80.5, 1);
INSERT INTO TCEMT_INSCDIVNTRIB (CODIGO, DATAINSCRICAO, ANOREF, CODRE, VALOR, EMPRESA, CODIF) VALUES (3, '2011-05-05', '2010', '1112.02.00.00', 300, 1, 1);
INSERT INTO TCEMT_INSCDIVNTRIB (CODIGO, DATAINSCRICAO, ANOREF, CODRE, VALOR, EMPRESA, CODIF) VALUES (4, '2012-03-10', '2011', '1112.02.00.00', 999, 2, 1);
INSERT INTO TCEMT_INSCDIVTRIB (CODIGO, DATAINSCRICAO, ANOREF, CODRE, TIPO, VALOR, EMPRESA) VALUES (1, '2012-03-10', '2011', '1112.02.00.00', '1', 1000, 1);
INSERT INTO TCEMT_INSCDIVTRIB (CODIGO, DATAINSCRICAO, ANOREF, CODRE, TIPO, VALOR, EMPRESA) VALUES (2, '2012-03-10', '2011', '1112.02.00.00', '1', 250, 1);
INSERT INTO TCEMT_INSCDIVTRIB (CODIGO, DATAINSCRICAO, ANOREF, CODRE, TIPO, VALOR, EMPRESA) VALUES (3, '2011-12-10', '2011', '1112.00.00.00', '2', 70, 1);
)";

// Write-offs of March: a non-tax one paid (modality 4, charges), one prescribed under law 10
// (modality 1) without inscription; a tax one remitted (modality 7, motive only).
const QString kBaixas = R"(
INSERT INTO TCEMT_BXDIVNTRIB (CODIGO, DTINSC, ANOREF, CODRE, MODALIDADE, DTBAIXA, VLRPRINCIPAL, VLRENCARGOS, MOTIVO, EMPRESA, LEI_NUMERO, CODINSC, ANOLEI) VALUES (1, '2012-03-10', '2011', '1112.02.00.00', '4', '2012-03-20', 100, 10.5, 'PAGAMENTO', 1, NULL, 1, NULL);
INSERT INTO TCEMT_BXDIVNTRIB (CODIGO, DTINSC, ANOREF, CODRE, MODALIDADE, DTBAIXA, VLRPRINCIPAL, VLRENCARGOS, MOTIVO, EMPRESA, LEI_NUMERO, CODINSC, ANOLEI) VALUES (2, '2012-03-15', '2010', '1112.00.00.00', '1', '2012-03-22', 50, 5, 'PRESCRICAO', 1, 10, NULL, '2011');
INSERT INTO TCEMT_BXDIVTRIB (CODIGO, DTINSC, ANOREF, CODRE, TIPO, MODALIDADE, DTBAIXA, VLRPRINCIPAL, VLRENCARGOS, MOTIVO, EMPRESA, LEI_NUMERO, ANOLEI) VALUES (1, '2011-03-10', '2010', '1112.00.00.00', '1', '7', '2012-03-21', 200, 3, 'REMISSAO', 1, 10, '2011');
)";

// Public debts of entity 1: inscribed in March a contract loan (type 01) under law 10, a court
// order (type 11) with a creditor, a debt of another type (99) without description, amount or
// registered law; inscribed in 2011 an instalment debt (type 02) without creditor. Balances
// dated 31/12/2011 and one of February 2012.
const QString kDividaPublica = R"(
INSERT INTO TCEMT_DIVIDAPUBLICA (CODIGO, LEI, DTLEI, TIPO, NUMDOCUMENTO, TIPOMOEDA, VALORAUTORIZADO, VALORCONTRATADO, QTDPARCELA, VALORPARCELA, DTPRIMEIRAPARCELA, BANCO, CONTRATOTITULO, CONTRATO, EMPRESA, DATAINSC) VALUES (1, '10', '2011-05-10', '01', 'CT-2012/001', '1', 1000000, 800000, 120, 6666.67, '2012-04-10', '001', '1', '0012/11', 1, '2012-03-05');
INSERT INTO TCEMT_DIVIDAPUBLICA (CODIGO, LEI, TIPO, NUMDOCUMENTO, TIPOMOEDA, VALORCONTRATADO, QTDPARCELA, VALORPARCELA, DTPRIMEIRAPARCELA, CODIF, CONTRATOTITULO, NUMINICIAL, EMPRESA, DATAINSC, SEQPRECATORIO) VALUES (2, NULL, '11', 'PREC-9/2012', '1', 45000, 1, 45000, '2012-12-10', 1, '2', 100, 1, '2012-03-06', 7);
INSERT INTO TCEMT_DIVIDAPUBLICA (CODIGO, LEI, DTLEI, TIPO, TIPOMOEDA, VALORCONTRATADO, EMPRESA, DATAINSC) VALUES (3, '99', '2011-01-01', '99', '1', 100, 1, '2012-03-07');
INSERT INTO TCEMT_DIVIDAPUBLICA (CODIGO, LEI, DTLEI, TIPO, TIPOMOEDA, VALORAUTORIZADO, VALORCONTRATADO, QTDPARCELA, VALORPARCELA, EMPRESA, DATAINSC) VALUES (4, '10', '2011-05-10', '02', '1', 60000, 60000, 60, 1000, 1, '2011-12-01');
INSERT INTO TCEMT_DIVIDASALDO (CODDIVIDA, DATAREF, VALOR, QTDPARCELA) VALUES (4, '2011-12-31', 48000, 48);
INSERT INTO TCEMT_DIVIDASALDO (CODDIVIDA, DATAREF, VALOR, QTDPARCELA) VALUES (4, '2012-02-01', 47000, 47);
)";

// Commitment 60 (element 71) pays debt 1: liquidated in March, paid in March with instalment 3
// and again without instalment; commitment 61 (element 71) without debt link has a liquidation
// annulled in March.
const QString kMovimentos = R"(
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE) VALUES (60, 1, '03', '01');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, ELEMENTO, TCEMT_DIVIDA) VALUES (60, 60, 60, '2012-02-01', 'OR', 20000, '71', 1);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, ELEMENTO) VALUES (61, 61, 60, '2012-02-01', 'OR', 500, '71');
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VENCI) VALUES (60, 1, 'L', '2012-03-10', 6666.67, '2012-03-15');
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VAPAG, DTPAG, NUMLIQ, PARCELA_DIVIDA) VALUES (60, 2, 'P', '2012-03-20', 6666.67, '2012-03-20', 1, 3);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VAPAG, DTPAG, NUMLIQ) VALUES (60, 3, 'P', '2012-03-25', 100, '2012-03-25', 1);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM) VALUES (61, 1, 'L', '2012-03-12', -100);
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, EMPRESA, DTLAN, VALOR) VALUES (1, 1, 60, 2, 60, 1, '2012-03-20', 6666.67);
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, EMPRESA, DTLAN, VALOR) VALUES (2, 2, 60, 3, 60, 1, '2012-03-25', 100);
)";

const std::vector<CasoGerador> kCasos =
    {
        {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT_Mensal",
         "INSCRICAO_DIV_ATIVA_NAO_TRIBUT",
         Mensal,
         kBase + kInscricoes,
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.0.0.0.00.00.00" IDVATN_NumSequencial="2" IDVATN_Valor="80.50"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2011" ESPRC_Codigo="1.0.0.0.00.00.00" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="1" IDVATN_Valor="500.00" IDVATN_NumProcessoTCE="123456/2011" IDVATN_Descricao="MULTA DE POSTURAS"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.1.0.0.00.00.00" IDVATN_NumSequencial="2" IDVATN_Valor="80.50"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2011" ESPRC_Codigo="1.1.0.0.00.00.00" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="1" IDVATN_Valor="500.00" IDVATN_NumProcessoTCE="123456/2011" IDVATN_Descricao="MULTA DE POSTURAS"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.1.1.0.00.00.00" IDVATN_NumSequencial="2" IDVATN_Valor="80.50"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2011" ESPRC_Codigo="1.1.1.0.00.00.00" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="1" IDVATN_Valor="500.00" IDVATN_NumProcessoTCE="123456/2011" IDVATN_Descricao="MULTA DE POSTURAS"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.1.1.2.00.00.00" IDVATN_NumSequencial="2" IDVATN_Valor="80.50"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2011" ESPRC_Codigo="1.1.1.2.00.00.00" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="1" IDVATN_Valor="500.00" IDVATN_NumProcessoTCE="123456/2011" IDVATN_Descricao="MULTA DE POSTURAS"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2011" ESPRC_Codigo="1.1.1.2.02.00.00" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="1" IDVATN_Valor="500.00" IDVATN_NumProcessoTCE="123456/2011" IDVATN_Descricao="MULTA DE POSTURAS"/>)",
         {"ERRO|1|Código do Devedor não pode ser vazio (Código Cadastro:2)|Módulo TCE - MT > "
          "Lançamento Manual > Dívida Ativa > Inscrição Dívida não Tributária ",
          "ERRO|3|Código do Devedor não pode ser vazio (Código Cadastro:2)|Módulo TCE - MT > "
          "Lançamento Manual > Dívida Ativa > Inscrição Dívida não Tributária ",
          "ERRO|5|Código do Devedor não pode ser vazio (Código Cadastro:2)|Módulo TCE - MT > "
          "Lançamento Manual > Dívida Ativa > Inscrição Dívida não Tributária ",
          "ERRO|7|Código do Devedor não pode ser vazio (Código Cadastro:2)|Módulo TCE - MT > "
          "Lançamento Manual > Dívida Ativa > Inscrição Dívida não Tributária "}},
        {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT_CargaInicial",
         "INSCRICAO_DIV_ATIVA_NAO_TRIBUT",
         Carga,
         kBase + kInscricoes,
         R"(<ROW IDVATN_AnoInscricao="2011" IDVATN_MesInscricao="5" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.0.0.0.00.00.00" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="3" IDVATN_Valor="300.00"/>)"
         R"(<ROW IDVATN_AnoInscricao="2011" IDVATN_MesInscricao="5" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.1.0.0.00.00.00" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="3" IDVATN_Valor="300.00"/>)"
         R"(<ROW IDVATN_AnoInscricao="2011" IDVATN_MesInscricao="5" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.1.1.0.00.00.00" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="3" IDVATN_Valor="300.00"/>)"
         R"(<ROW IDVATN_AnoInscricao="2011" IDVATN_MesInscricao="5" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.1.1.2.00.00.00" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="3" IDVATN_Valor="300.00"/>)"
         R"(<ROW IDVATN_AnoInscricao="2011" IDVATN_MesInscricao="5" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.1.1.2.02.00.00" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="3" IDVATN_Valor="300.00"/>)",
         {}},
        {"INSCRICAO_DIV_ATIVA_TRIBUT_Mensal",
         "INSCRICAO_DIV_ATIVA_TRIBUT",
         Mensal,
         kBase + kInscricoes,
         R"(<ROW IDVAT_AnoInscricao="2012" IDVAT_MesInscricao="3" IDVAT_AnoReferencia="2011" ESPRC_Codigo="1.0.0.0.00.00.00" IDVAT_TipoInscricao="1" IDVAT_Valor="1250.00"/>)"
         R"(<ROW IDVAT_AnoInscricao="2012" IDVAT_MesInscricao="3" IDVAT_AnoReferencia="2011" ESPRC_Codigo="1.1.0.0.00.00.00" IDVAT_TipoInscricao="1" IDVAT_Valor="1250.00"/>)"
         R"(<ROW IDVAT_AnoInscricao="2012" IDVAT_MesInscricao="3" IDVAT_AnoReferencia="2011" ESPRC_Codigo="1.1.1.0.00.00.00" IDVAT_TipoInscricao="1" IDVAT_Valor="1250.00"/>)"
         R"(<ROW IDVAT_AnoInscricao="2012" IDVAT_MesInscricao="3" IDVAT_AnoReferencia="2011" ESPRC_Codigo="1.1.1.2.00.00.00" IDVAT_TipoInscricao="1" IDVAT_Valor="1250.00"/>)"
         R"(<ROW IDVAT_AnoInscricao="2012" IDVAT_MesInscricao="3" IDVAT_AnoReferencia="2011" ESPRC_Codigo="1.1.1.2.02.00.00" IDVAT_TipoInscricao="1" IDVAT_Valor="1250.00"/>)",
         {}},
        {"INSCRICAO_DIV_ATIVA_TRIBUT_CargaInicialSemCodigoNaTabela",
         "INSCRICAO_DIV_ATIVA_TRIBUT",
         Carga,
         kInscricoes,
         R"(<ROW IDVAT_AnoInscricao="2011" IDVAT_MesInscricao="12" IDVAT_AnoReferencia="2011" ESPRC_Codigo="0.0.0.0.00.00.00" IDVAT_TipoInscricao="2" IDVAT_Valor="70.00"/>)"
         R"(<ROW IDVAT_AnoInscricao="2011" IDVAT_MesInscricao="12" IDVAT_AnoReferencia="2011" ESPRC_Codigo="1.0.0.0.00.00.00" IDVAT_TipoInscricao="2" IDVAT_Valor="70.00"/>)"
         R"(<ROW IDVAT_AnoInscricao="2011" IDVAT_MesInscricao="12" IDVAT_AnoReferencia="2011" ESPRC_Codigo="1.1.0.0.00.00.00" IDVAT_TipoInscricao="2" IDVAT_Valor="70.00"/>)"
         R"(<ROW IDVAT_AnoInscricao="2011" IDVAT_MesInscricao="12" IDVAT_AnoReferencia="2011" ESPRC_Codigo="1.1.2.0.00.00.00" IDVAT_TipoInscricao="2" IDVAT_Valor="70.00"/>)",
         {"ADVERTENCIA|1|ADVERTÊNCIA: Cód. Receita \"0.0.0.0.00.00.00\"  não foi encontrado na "
          "tabela de ESPECIFICACAO_RECEITA do sistema APLIC.|Verifique a conta utilizada.",
          "ADVERTENCIA|2|ADVERTÊNCIA: Cód. Receita \"1.0.0.0.00.00.00\"  não foi encontrado na "
          "tabela de ESPECIFICACAO_RECEITA do sistema APLIC.|Verifique a conta utilizada.",
          "ADVERTENCIA|3|ADVERTÊNCIA: Cód. Receita \"1.1.0.0.00.00.00\"  não foi encontrado na "
          "tabela de ESPECIFICACAO_RECEITA do sistema APLIC.|Verifique a conta utilizada.",
          "ADVERTENCIA|4|ADVERTÊNCIA: Cód. Receita \"1.1.2.0.00.00.00\"  não foi encontrado na "
          "tabela de ESPECIFICACAO_RECEITA do sistema APLIC.|Verifique a conta utilizada."}},
        {"BAIXA_DIV_ATIVA_NAO_TRIBUT_Mensal",
         "BAIXA_DIV_ATIVA_NAO_TRIBUT",
         Mensal,
         kBase + kInscricoes + kBaixas,
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2011" ESPRC_Codigo="1.0.0.0.00.00.00" BXDVATN_Data="20/03/2012" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="1" BXDVATN_ModalidadeBaixa="4" BXDVATN_ValorPrincipal="100.00" BXDVATN_ValorEncargos="10.50"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.0.0.0.00.00.00" BXDVATN_Data="22/03/2012" IDVATN_NumSequencial="0" BXDVATN_ModalidadeBaixa="1" BXDVATN_ValorPrincipal="50.00" LEI_Numero="00010/2011" BXDVATN_Motivo="PRESCRICAO"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2011" ESPRC_Codigo="1.1.0.0.00.00.00" BXDVATN_Data="20/03/2012" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="1" BXDVATN_ModalidadeBaixa="4" BXDVATN_ValorPrincipal="100.00" BXDVATN_ValorEncargos="10.50"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.1.0.0.00.00.00" BXDVATN_Data="22/03/2012" IDVATN_NumSequencial="0" BXDVATN_ModalidadeBaixa="1" BXDVATN_ValorPrincipal="50.00" LEI_Numero="00010/2011" BXDVATN_Motivo="PRESCRICAO"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2011" ESPRC_Codigo="1.1.1.0.00.00.00" BXDVATN_Data="20/03/2012" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="1" BXDVATN_ModalidadeBaixa="4" BXDVATN_ValorPrincipal="100.00" BXDVATN_ValorEncargos="10.50"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.1.1.0.00.00.00" BXDVATN_Data="22/03/2012" IDVATN_NumSequencial="0" BXDVATN_ModalidadeBaixa="1" BXDVATN_ValorPrincipal="50.00" LEI_Numero="00010/2011" BXDVATN_Motivo="PRESCRICAO"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2011" ESPRC_Codigo="1.1.1.2.00.00.00" BXDVATN_Data="20/03/2012" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="1" BXDVATN_ModalidadeBaixa="4" BXDVATN_ValorPrincipal="100.00" BXDVATN_ValorEncargos="10.50"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2011" ESPRC_Codigo="1.1.1.2.02.00.00" BXDVATN_Data="20/03/2012" CG_Identificacao="11.222.333/0001-81" IDVATN_NumSequencial="1" BXDVATN_ModalidadeBaixa="4" BXDVATN_ValorPrincipal="100.00" BXDVATN_ValorEncargos="10.50"/>)"
         R"(<ROW IDVATN_AnoInscricao="2012" IDVATN_MesInscricao="3" IDVATN_AnoReferencia="2010" ESPRC_Codigo="1.1.1.2.00.00.00" BXDVATN_Data="22/03/2012" IDVATN_NumSequencial="0" BXDVATN_ModalidadeBaixa="1" BXDVATN_ValorPrincipal="50.00" LEI_Numero="00010/2011" BXDVATN_Motivo="PRESCRICAO"/>)",
         {"ERRO|2|Código do Devedpr não pode ser vazio|Módulo TCE - MT > Lançamento Manual > "
          "Dívida Ativa > Inscrição Dívida não Tributária ",
          "ERRO|2|Código do Inscrição não pode ser vazio|Módulo TCE - MT > Lançamento Manual > "
          "Dívida Ativa > Baixa Dívida não Tributária ",
          "ERRO|4|Código do Devedpr não pode ser vazio|Módulo TCE - MT > Lançamento Manual > "
          "Dívida Ativa > Inscrição Dívida não Tributária ",
          "ERRO|4|Código do Inscrição não pode ser vazio|Módulo TCE - MT > Lançamento Manual > "
          "Dívida Ativa > Baixa Dívida não Tributária ",
          "ERRO|6|Código do Devedpr não pode ser vazio|Módulo TCE - MT > Lançamento Manual > "
          "Dívida Ativa > Inscrição Dívida não Tributária ",
          "ERRO|6|Código do Inscrição não pode ser vazio|Módulo TCE - MT > Lançamento Manual > "
          "Dívida Ativa > Baixa Dívida não Tributária ",
          "ERRO|9|Código do Devedpr não pode ser vazio|Módulo TCE - MT > Lançamento Manual > "
          "Dívida Ativa > Inscrição Dívida não Tributária ",
          "ERRO|9|Código do Inscrição não pode ser vazio|Módulo TCE - MT > Lançamento Manual > "
          "Dívida Ativa > Baixa Dívida não Tributária "},
         1,
         true},
        {"BAIXA_DIV_ATIVA_TRIBUT_Mensal",
         "BAIXA_DIV_ATIVA_TRIBUT",
         Mensal,
         kBase + kBaixas,
         R"(<ROW IDVAT_AnoInscricao="2011" IDVAT_MesInscricao="03" IDVAT_AnoReferencia="2010" ESPRC_Codigo="1.0.0.0.00.00.00" IDVAT_TipoInscricao="1" BXDVAT_ModalidadeBaixa="7" BXDVAT_MesReferencia="03" BXDVAT_Data="21/03/2012" BXDVAT_NumSequencial="1" BXDVAT_ValorPrincipal="200.00" BXDVAT_Motivo="REMISSAO"/>)"
         R"(<ROW IDVAT_AnoInscricao="2011" IDVAT_MesInscricao="03" IDVAT_AnoReferencia="2010" ESPRC_Codigo="1.1.0.0.00.00.00" IDVAT_TipoInscricao="1" BXDVAT_ModalidadeBaixa="7" BXDVAT_MesReferencia="03" BXDVAT_Data="21/03/2012" BXDVAT_NumSequencial="1" BXDVAT_ValorPrincipal="200.00" BXDVAT_Motivo="REMISSAO"/>)"
         R"(<ROW IDVAT_AnoInscricao="2011" IDVAT_MesInscricao="03" IDVAT_AnoReferencia="2010" ESPRC_Codigo="1.1.1.0.00.00.00" IDVAT_TipoInscricao="1" BXDVAT_ModalidadeBaixa="7" BXDVAT_MesReferencia="03" BXDVAT_Data="21/03/2012" BXDVAT_NumSequencial="1" BXDVAT_ValorPrincipal="200.00" BXDVAT_Motivo="REMISSAO"/>)"
         R"(<ROW IDVAT_AnoInscricao="2011" IDVAT_MesInscricao="03" IDVAT_AnoReferencia="2010" ESPRC_Codigo="1.1.1.2.00.00.00" IDVAT_TipoInscricao="1" BXDVAT_ModalidadeBaixa="7" BXDVAT_MesReferencia="03" BXDVAT_Data="21/03/2012" BXDVAT_NumSequencial="1" BXDVAT_ValorPrincipal="200.00" BXDVAT_Motivo="REMISSAO"/>)",
         {},
         1,
         true},
        {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT_SempreVazio",
         "EXECUCAO_DIV_ATIVA_NAO_TRIBUT",
         Carga,
         kBase,
         "",
         {}},
        {"EXECUCAO_DIV_ATIVA_TRIBUTARIA_SempreVazio",
         "EXECUCAO_DIV_ATIVA_TRIBUTARIA",
         Mensal,
         kBase,
         "",
         {}},
        {"DIVIDA_PUBLICA_Mensal",
         "DIVIDA_PUBLICA",
         Mensal,
         kBase + kDividaPublica,
         R"(<ROW DVPB_NumSequencial="1" LEI_Numero="00010/2011" DVPB_Data="05/03/2012" TDVPB_Codigo="1" DVPB_NumDocumento="CT-2012/001" TMO_Codigo="1" DVPB_ValorAutorizadoLei="1000000.00" DVPB_ValorContratado="800000.00" DVPB_QtdeParcela="120" DVPB_ValorParcela="6666.67" DVPB_DataPrimeiraParcela="10/04/2012" BCO_Codigo="001" DVPB_ContratoTitulo="1" CONT_Numero="00000000012/2011" CONT_NumAditivo="00000000000/2011" CONT_Tipo="0"/>)"
         R"(<ROW DVPB_NumSequencial="2" DVPB_Data="06/03/2012" TDVPB_Codigo="11" DVPB_NumDocumento="PREC-9/2012" TMO_Codigo="1" DVPB_ValorAutorizadoLei="0.00" DVPB_ValorContratado="45000.00" DVPB_QtdeParcela="1" DVPB_ValorParcela="45000.00" DVPB_DataPrimeiraParcela="10/12/2012" CG_Identificacao="11.222.333/0001-81" DVPB_ContratoTitulo="2" TIT_NumInicial="100" DVPB_SeqInscricao="7"/>)"
         R"(<ROW DVPB_NumSequencial="3" DVPB_Data="07/03/2012" TDVPB_Codigo="99" TMO_Codigo="1" DVPB_ValorAutorizadoLei="0.00" DVPB_ValorContratado="100.00" DVPB_QtdeParcela="0" DVPB_ValorParcela="0.00" DVPB_DataPrimeiraParcela="00/00/0000"/>)",
         {"ERRO|3|Lei não esta cadastrada na tabela de Leis (Lei:99)|Módulo   TCE - MT > "
          "Lançamento Manual > Lei ",
          "ERRO|3|A Identificação do Tipo de Divida Pública não pode ser vazio|Menu Aplic > "
          "Lançamento Manual > 12-Divida Pública > Incrição",
          "ERRO|3|O Valor Autorizado por Lei não foi Informado|Menu Aplic > Lançamento Manual > "
          "12-Divida Pública > Incrição"}},
        {"DIVIDA_PUBLICA_CargaInicial",
         "DIVIDA_PUBLICA",
         Carga,
         kBase + kDividaPublica,
         R"(<ROW DVPB_NumSequencial="4" LEI_Numero="00010/2011" DVPB_Data="01/12/2011" TDVPB_Codigo="2" TMO_Codigo="1" DVPB_ValorAutorizadoLei="60000.00" DVPB_ValorContratado="60000.00" DVPB_QtdeParcela="60" DVPB_ValorParcela="1000.00" DVPB_DataPrimeiraParcela="00/00/0000"/>)",
         {"ERRO|1|A Identificação da Empresa (CNPJ/CPF) não foi Informado|Menu Aplic > Lançamento "
          "Manual > 12-Divida Pública > Incrição"}},
        {"DIVIDA_PUBLICA_SALDO_CargaInicial",
         "DIVIDA_PUBLICA_SALDO",
         Carga,
         kBase + kDividaPublica,
         R"(<ROW DVPB_NumSequencial="4" DVPBS_Saldo="48000.00" DVPBS_QtdeParcelasRestantes="48"/>)",
         {}},
        {"MOVIMENTO_DIVIDA_PUBLICA_Mensal",
         "MOVIMENTO_DIVIDA_PUBLICA",
         Mensal,
         kBase + kMovimentos,
         R"(<ROW DVPB_NumSequencial="1" MDVPB_Data="10/03/2012" MDVPB_Tipo="6" MDVPB_NumSequencial="1" MDVPB_Valor="6666.67"/>)"
         R"(<ROW DVPB_NumSequencial="0" MDVPB_Data="12/03/2012" MDVPB_Tipo="8" MDVPB_NumSequencial="2" MDVPB_Valor="100.00"/>)"
         R"(<ROW DVPB_NumSequencial="1" MDVPB_Data="20/03/2012" MDVPB_Tipo="4" MDVPB_NumSequencial="3" MDVPB_Valor="6666.67" MDVPB_NumParcela="3" MDVPB_DataVencimento="15/03/2012" ORG_Codigo="03" UNOR_Codigo="001" EMP_Numero="000060/2012"/>)"
         R"(<ROW DVPB_NumSequencial="1" MDVPB_Data="25/03/2012" MDVPB_Tipo="4" MDVPB_NumSequencial="4" MDVPB_Valor="100.00" MDVPB_NumParcela="0" MDVPB_DataVencimento="15/03/2012" ORG_Codigo="03" UNOR_Codigo="001" EMP_Numero="000060/2012"/>)",
         {"ERRO|2|Número da Divida não pode ser vazio|Entre no Módulo Contas > Empenho > e altere "
          "o Empenho: ",
          "ERRO|4|Número da Parcela da Divida não pode ser vazio|Entre no Módulo Contas > Parcela "
          "> e altere a Parcela do Empenho: 60"}},
};

class Dividas : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(Dividas, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casos, Dividas, testing::ValuesIn(kCasos), nomeDoCaso);
