// The planning and budget-law generators on small fixtures, case by case as in RegistroTest,
// plus the guideline-law file without a plan, which ends the run.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

// Carga cases expect names with period 201299 and files under CARGA_INICIAL. The initial-load law
// file lists entity 1's laws 100, 150, 200, 250 and 280, but not the budget-nature laws 300, 310
// or 400. It pads each number to five digits with the approval year, as in 00100/2010, and writes
// 00/00/0000 for a missing publication date. State law 200 gets only its number, sphere and
// alteration flag.
const TipoRemessa Carga = TipoRemessa::CargaInicial;
// Orcamento cases expect period 201200 and the ORCAMENTO folder. Slots 1 and 2 share one
// classification and sum to 1000 + 500 = 1500.00, entity 2's slot 4 is absent, unit 01 becomes 001
// and project 2001 becomes 02001. For 2012, the third year of a plan starting in 2010, the LDO
// value is 120 + 10 = 130.00 with goal 3 + 1 = 4.00, while the PPA file keeps 120.00 for that
// year. LOA still lists law 300 after it is moved to entity 2, and turns PERCE 25.5 into 25.50.
const TipoRemessa Orcamento = TipoRemessa::Orcamento;
// Mensal cases expect period 201203 and the MENSAL folder, so they cover March 2012. Decree 9 of
// December and the February posting of 77 stay out, while law 600 of entity 2 still appears in the
// alteration file. The April inclusion by law 420 is absent from the LDO, and the March one by law
// 410 gives action 01004 its third-year 50.00 with goal 1.00.
const TipoRemessa Mensal = TipoRemessa::Mensal;

// Last field of each ERRO line for a law missing from TCEMT_LEI, which here means 315 and 410; the
// runs of spaces are part of the expected text and must be kept as they are. The PPA March case
// expects law 410's inclusion with 0.00 values and no LEI_Numero alongside this ERRO.
const QString kLeiNaoCadastrada = "Módulo   TCE - MT > Lançamento Manual > Lei ";

// Laws of entity 1: municipal (100, 150 altering 100, 300 the budget law, 310 altering it, 400
// of March altering 300), state (200), the plan (250) and guideline (280) laws; laws of entity 2
// (500, and 600 of March altering 500).
const QString kLeis = R"(
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_NUMEROALT, LEI_TIPOALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO)
  VALUES (1, 100, '3-Municipal', '2-Criação', '2010-04-05', 'N', NULL, NULL, '2010-04-06', 'DIARIO OFICIAL DO MUNICIPIO');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_NUMEROALT, LEI_TIPOALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO)
  VALUES (1, 150, '3-Municipal', '16-Alter.Estrutura Administ.', '2011-06-01', 'S', 100, '1-Revogada', NULL, NULL);
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO)
  VALUES (1, 200, '2-Estadual', '19-Dívida Pública', '2011-02-03', 'N', '2011-02-04', 'DIARIO OFICIAL DO ESTADO');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA)
  VALUES (1, 250, '3-Municipal', '7-PPA', '2009-12-15', 'N');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA)
  VALUES (1, 280, '3-Municipal', '6-LDO', '2011-06-30', 'N');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO)
  VALUES (1, 300, '3-Municipal', '5-LOA', '2011-12-20', 'N', '2011-12-21', 'DIARIO OFICIAL DO MUNICIPIO');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_NUMEROALT, LEI_TIPOALTERA)
  VALUES (1, 310, '3-Municipal', '5-LOA', '2011-12-28', 'S', 300, '2-Alterada');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_NUMEROALT, LEI_TIPOALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO)
  VALUES (1, 400, '3-Municipal', '12-Alteração LOA', '2012-03-10', 'S', 300, '2-Alterada', '2012-03-12', 'JORNAL A GAZETA');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA)
  VALUES (2, 500, '3-Municipal', '2-Criação', '2011-05-05', 'N');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA, LEI_NUMEROALT, LEI_TIPOALTERA)
  VALUES (2, 600, '3-Municipal', '2-Criação', '2012-03-15', 'S', 500, '1-Revogada');
)";

// Budget parameters, decrees of 2011 and of March 2012 (315: a law absent from the law table),
// and the appropriations they moved (50 a special credit of entity 1, 51 an ordinary one, 52 of
// entity 2).
const QString kDecretos = R"(
INSERT INTO PARAMORC (LEI, DTLEI, PERCE, LOCAL_PUBLICACAO) VALUES ('300', '2011-12-20', 25.5, 'DIARIO OFICIAL DO MUNICIPIO');
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (9, '2011-12-28', NULL, NULL);
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (15, '2012-03-12', NULL, NULL);
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (16, '2012-03-20', '315', '2012-03-01');
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (17, '2012-03-25', '500', '2011-05-05');
INSERT INTO DESDIS (FICHA, EMPRESA, CREDITO, EXTRA, DOTAC) VALUES (50, 1, 'ES', 'N', 0);
INSERT INTO DESDIS (FICHA, EMPRESA, CREDITO, EXTRA, DOTAC) VALUES (51, 1, 'OR', 'N', 100);
INSERT INTO DESDIS (FICHA, EMPRESA, CREDITO, EXTRA, DOTAC) VALUES (52, 2, 'ES', 'N', 0);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (1, 50, '2012-03-12', 15, 3, 1000);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (2, 50, '2012-03-13', 15, 3, 500.40);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (3, 50, '2012-03-20', 16, 3, 200);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (4, 51, '2012-03-12', 15, 2, 999);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (5, 50, '2012-02-10', 15, 3, 77);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (6, 51, '2012-01-02', 9, 2, 10);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (7, 52, '2012-03-25', 17, 3, 300);
)";

// The plan 2010-2013 (law 250) and its amendments, the guideline law for 2012 (law 280): action
// 1 of programme 0001 (an alteration in force adds 10 and 1 to its third year), action 2 of a
// programme outside the LDO, action 4 with nothing in 2012, action 5 of entity 2, and action 6
// included in March by law 410 (absent from the law table); an inclusion of April is not in
// force at the end of March.
const QString kPlano = R"(
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI, DTINIALT) VALUES (1, 'PPA', 'NV', '250', '2009-12-15', '2010', NULL);
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI, DTINIALT) VALUES (3, 'LDO', 'NV', '280', '2011-06-30', '2012', NULL);
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI, DTINIALT) VALUES (5, 'PPA', 'AL', '290', '2011-11-30', NULL, '2011-12-01');
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI, DTINIALT) VALUES (6, 'PPA', 'IN', '410', '2012-03-20', NULL, '2012-03-20');
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI, DTINIALT) VALUES (7, 'PPA', 'IN', '420', '2012-04-10', NULL, '2012-04-10');
INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PROGRAMA, PPA, LDO, TIPO_LANC) VALUES (1, 1, '0001', 'S', 'S', 'NV');
INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PROGRAMA, PPA, LDO, TIPO_LANC) VALUES (2, 1, '0002', 'S', 'N', 'NV');
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  VALUES (1, 1, 1, 1, '04', '122', '2001', 'NV', 100, 110, 120, 130, 1, 2, 3, 4);
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  VALUES (2, 2, 1, 1, '12', '361', '1001', 'NV', 10, 10, 10, 10, 1, 1, 1, 1);
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  VALUES (4, 1, 1, 1, '04', '122', '2003', 'NV', 5, 5, 0, 0, 1, 1, 0, 0);
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  VALUES (5, 1, 1, 2, '01', '031', '2005', 'NV', 7, 7, 7, 7, 1, 1, 1, 1);
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  VALUES (6, 1, 6, 1, '04', '122', '1004', 'IN', 0, 0, 50, 60, 0, 0, 1, 1);
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, ANO1, ANO2, ANO3, ANO4)
  VALUES (7, 1, 7, 1, '04', '122', '1005', 'IN', 0, 0, 80, 80);
INSERT INTO PPA_ACAOALT (CODIGO, CODACAO, CODPROG, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  VALUES (1, 1, 1, 5, 'AL', 0, 0, 10, 0, 0, 0, 1, 0);
INSERT INTO PPA_PARAMETRO (LDO_ZERO) VALUES ('S');
)";

// Initial budget of entity 1 (two slots of one appropriation, one with a sub-element), of
// entity 2, and a credit-created appropriation with a posting in March.
const QString kOrcamento = R"(
INSERT INTO DESORC (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC)
  VALUES (1, 1, '010101', '01', '01', '01', '04', '122', '0001', '2001', '3', '3', '90', '39', '00', 1000);
INSERT INTO DESORC (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC)
  VALUES (2, 1, '010101', '01', '01', '01', '04', '122', '0001', '2001', '3', '3', '90', '39', '00', 500);
INSERT INTO DESORC (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC)
  VALUES (3, 1, '010201', '01', '02', '01', '10', '301', '0002', '2002', '3', '3', '90', '30', '01', 250.75);
INSERT INTO DESORC (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC)
  VALUES (4, 2, '020301', '02', '03', '01', '01', '031', '0003', '2003', '3', '1', '90', '11', '00', 800);
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, EXTRA, DOTAC)
  VALUES (20, 1, '01', '05', '01', '15', '451', '0004', '1002', '4', '4', '90', '51', '00', 'N', 0);
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, EXTRA, DOTAC)
  VALUES (21, 1, '01', '05', '01', '15', '451', '0004', '1002', '4', '4', '90', '52', '00', 'S', 0);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, IE, VALOR) VALUES (1, 20, '2012-03-12', 3, 5000);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, IE, VALOR) VALUES (2, 21, '2012-03-12', 3, 5000);
)";

// The revenue forecast of entity 1's budget (a deduction code and entity 2's code left out), and
// the court chart that converts the codes.
const QString kPrevisao = R"(
INSERT INTO RECORC (EMPRESA, CODRE) VALUES (1, '1112.02.00.00');
INSERT INTO RECORC (EMPRESA, CODRE) VALUES (1, '1112.04.31.05');
INSERT INTO RECORC (EMPRESA, CODRE) VALUES (1, '9999.99.99.99');
INSERT INTO RECORC (EMPRESA, CODRE) VALUES (2, '1722.01.01.00');
INSERT INTO PREREC (CODRE, TOTAL, VMARCO) VALUES ('1112.02.00.00', 1000, -300);
INSERT INTO PREREC (CODRE, TOTAL, VMARCO) VALUES ('1112.04.31.05', 500, 80);
INSERT INTO PREREC (CODRE, TOTAL, VMARCO) VALUES ('9999.99.99.99', 10, 1);
INSERT INTO PREREC (CODRE, TOTAL, VMARCO) VALUES ('1722.01.01.00', 300, 30);
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41000000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41100000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41110000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112020000', 'A');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112040000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112043100', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112043105', 'A');
)";

// Builds the expected warning for a revenue code in the log's pipe-separated form of kind, row and
// message. Both forecast cases expect it on rows 6, 7 and 8, the three codes under 1.1.1.2.04, and
// the two spaces before não must match.
QString avisoReceita(int registro, const QString &codigo) {
    return "ADVERTENCIA|" + QString::number(registro) + "|ADVERTÊNCIA: Cód. Receita \"" + codigo +
           "\"  não foi encontrado na tabela de ESPECIFICACAO_RECEITA do sistema APLIC.|"
           "Verifique a conta utilizada.";
}

// Builds one expected forecast ROW. In the budget run every level carries the summed TOTAL with
// type 1: 1000 from 1112.02.00.00 plus 500 from 1112.04.31.05 gives 1500.00 at levels one to four.
// Entity 2's 300 and the 10 of 9999.99.99.99 appear nowhere.
QString previsao(const QString &codigo, const QString &mes, const QString &valor,
                 const QString &tipo) {
    // In the March run only the first level takes the month's VMARCO, -300 + 80 = -220.00 with
    // type 3. That sum leaves out the 1 of 9999.99.99.99 and entity 2's 30, and the lower levels
    // repeat the totals with type 2.
    return "<ROW ESPRC_Codigo=\"" + codigo + "\" PVRC_MesReferencia=\"" + mes + "\" PVRC_Valor=\"" +
           valor + "\" PVRC_TipoPrevisao=\"" + tipo + "\"/>";
}

// Each case gives its name, the file to generate, the remittance type, the SQL loaded before the
// run, the expected XML rows joined into one string, and the expected log lines, where {saida}
// stands for the output folder. Some cases add trailing fields in CasoGerador's order. Fixture
// strings are combined per case, and an appended UPDATE adjusts just that case, such as PARAMORC
// without a law for LOA_MensalSemLei or LOCAL_PUBLICACAO emptied for the initial-load decree,
// which then logs the required-field ERRO.
const std::vector<CasoGerador> kCasos = {
    {"LEI_CargaInicialLeisNaoOrcamentarias",
     "LEI",
     Carga,
     kLeis,
     R"(<ROW LEI_Numero="00100/2010" LEI_EsferaOrigem="3" LEI_Natureza="2" LEI_DataAprovacao="05/04/2010" LEI_Altera="N" LEI_NomeArqPDF="LEI_201299_00001.PDF" LEI_DataPublicacao="06/04/2010" LEI_VeicComunicacao="DIARIO OFICIAL DO MUNICIPIO"/>)"
     R"(<ROW LEI_Numero="00150/2011" LEI_EsferaOrigem="3" LEI_Natureza="16" LEI_DataAprovacao="01/06/2011" LEI_Altera="S" LEI_NomeArqPDF="LEI_201299_00002.PDF" LEI_DataPublicacao="00/00/0000"/>)"
     R"(<ROW LEI_Numero="00200/2011" LEI_EsferaOrigem="2" LEI_Altera="N"/>)"
     R"(<ROW LEI_Numero="00250/2009" LEI_EsferaOrigem="3" LEI_Natureza="7" LEI_DataAprovacao="15/12/2009" LEI_Altera="N" LEI_NomeArqPDF="LEI_201299_00004.PDF" LEI_DataPublicacao="00/00/0000"/>)"
     R"(<ROW LEI_Numero="00280/2011" LEI_EsferaOrigem="3" LEI_Natureza="6" LEI_DataAprovacao="30/06/2011" LEI_Altera="N" LEI_NomeArqPDF="LEI_201299_00005.PDF" LEI_DataPublicacao="00/00/0000"/>)",
     {"ADVERTENCIA|2|Arquivo {saida}CARGA_INICIAL/LEI_201299_00002.PDF referente a Lei n.º   150 "
      "não encontrado|"},
     1,
     false,
     {"lei_201299_00001.pdf", "LEI_201299_00004.PDF", "LEI_201299_00005.PDF"}},
    {"LEI_OrcamentoLeisDeNaturezaCinco",
     "LEI",
     Orcamento,
     kLeis,
     R"(<ROW LEI_Numero="00300/2011" LEI_EsferaOrigem="3" LEI_Natureza="5" LEI_DataAprovacao="20/12/2011" LEI_Altera="N" LEI_NomeArqPDF="LEI_201200_00001.PDF" LEI_DataPublicacao="21/12/2011" LEI_VeicComunicacao="DIARIO OFICIAL DO MUNICIPIO"/>)"
     R"(<ROW LEI_Numero="00310/2011" LEI_EsferaOrigem="3" LEI_Natureza="5" LEI_DataAprovacao="28/12/2011" LEI_Altera="S" LEI_NomeArqPDF="LEI_201200_00002.PDF" LEI_DataPublicacao="00/00/0000"/>)",
     {"ADVERTENCIA|1|Arquivo {saida}ORCAMENTO/LEI_201200_00001.PDF referente a Lei n.º   300 não "
      "encontrado|",
      "ADVERTENCIA|2|Arquivo {saida}ORCAMENTO/LEI_201200_00002.PDF referente a Lei n.º   310 não "
      "encontrado|"}},
    {"LEI_MensalLeisDoMes",
     "LEI",
     Mensal,
     kLeis,
     R"(<ROW LEI_Numero="00400/2012" LEI_EsferaOrigem="3" LEI_Natureza="12" LEI_DataAprovacao="10/03/2012" LEI_Altera="S" LEI_NomeArqPDF="LEI_201203_00001.PDF" LEI_DataPublicacao="12/03/2012" LEI_VeicComunicacao="JORNAL A GAZETA"/>)",
     {},
     1,
     false,
     {"LEI_201203_00001.PDF"}},

    {"LEI_ALTERADA_CargaInicial",
     "LEI_ALTERADA",
     Carga,
     kLeis,
     R"(<ROW Lei_Numero="00150/2011" Lei_NumeroAltera="00100/2010" Lei_Tipo="1"/>)",
     {}},
    {"LEI_ALTERADA_OrcamentoSemFiltroDeEntidade",
     "LEI_ALTERADA",
     Orcamento,
     kLeis,
     R"(<ROW Lei_Numero="00310/2011" Lei_NumeroAltera="00300/2011" Lei_Tipo="2"/>)",
     {},
     2},
    {"LEI_ALTERADA_MensalSemFiltroDeEntidade",
     "LEI_ALTERADA",
     Mensal,
     kLeis,
     R"(<ROW Lei_Numero="00400/2012" Lei_NumeroAltera="00300/2011" Lei_Tipo="2"/>)"
     R"(<ROW Lei_Numero="00600/2012" Lei_NumeroAltera="00500/2011" Lei_Tipo="1"/>)",
     {},
     1,
     true},

    {"DECRETO_MensalComLeiDoOrcamentoELeiNaoCadastrada",
     "DECRETO",
     Mensal,
     kLeis + kDecretos,
     R"(<ROW DECR_Numero="00015/2012" LEI_Numero="00300/2011" DECR_Data="12/03/2012" DECR_NomeArqPDF="DECR_201203_00001.PDF" DECR_DataPublicacao="12/03/2012" DECR_VeicComunicacao="DIARIO OFICIAL DO MUNICIPIO"/>)"
     R"(<ROW DECR_Numero="00016/2012" DECR_Data="20/03/2012" DECR_NomeArqPDF="DECR_201203_00002.PDF" DECR_DataPublicacao="20/03/2012" DECR_VeicComunicacao="DIARIO OFICIAL DO MUNICIPIO"/>)",
     {"ERRO|2|Lei não esta cadastrada na tabela de Leis (Lei:315)|" + kLeiNaoCadastrada,
      "ADVERTENCIA|2|Arquivo {saida}MENSAL/DECR_201203_00002.PDF referente ao Decreto  00016/2012 "
      "não encontrado|"},
     1,
     false,
     {"DECR_201203_00001.PDF"}},
    {"DECRETO_CargaInicialSemVeiculoDePublicacao",
     "DECRETO",
     Carga,
     kLeis + kDecretos + "UPDATE PARAMORC SET LOCAL_PUBLICACAO = NULL;",
     R"(<ROW DECR_Numero="00009/2011" LEI_Numero="00300/2011" DECR_Data="28/12/2011" DECR_NomeArqPDF="DECR_201299_00001.PDF" DECR_DataPublicacao="28/12/2011"/>)",
     {"ERRO|1|O conteúdo do campo \"DECR_VeicComunicacao\" (\"\") é obrigatório e deve estar "
      "preenchido com um valor válido|"},
     1,
     false,
     {"DECR_201299_00001.PDF"}},

    {"PPA_OrcamentoQuatroAnosPorAcao",
     "PPA",
     Orcamento,
     kLeis + kPlano,
     R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2010" PRAT_NUMERO="02001" PPA_ValorMetaFinanceira="100.00" PPA_ValorMetaFisica="1.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2011" PRAT_NUMERO="02001" PPA_ValorMetaFinanceira="110.00" PPA_ValorMetaFisica="2.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2012" PRAT_NUMERO="02001" PPA_ValorMetaFinanceira="120.00" PPA_ValorMetaFisica="3.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2013" PRAT_NUMERO="02001" PPA_ValorMetaFinanceira="130.00" PPA_ValorMetaFisica="4.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2010" PRAT_NUMERO="02003" PPA_ValorMetaFinanceira="5.00" PPA_ValorMetaFisica="1.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2011" PRAT_NUMERO="02003" PPA_ValorMetaFinanceira="5.00" PPA_ValorMetaFisica="1.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2012" PRAT_NUMERO="02003" PPA_ValorMetaFinanceira="0.00" PPA_ValorMetaFisica="0.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2013" PRAT_NUMERO="02003" PPA_ValorMetaFinanceira="0.00" PPA_ValorMetaFisica="0.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0002" PPA_Exercicio="2010" PRAT_NUMERO="01001" PPA_ValorMetaFinanceira="10.00" PPA_ValorMetaFisica="1.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0002" PPA_Exercicio="2011" PRAT_NUMERO="01001" PPA_ValorMetaFinanceira="10.00" PPA_ValorMetaFisica="1.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0002" PPA_Exercicio="2012" PRAT_NUMERO="01001" PPA_ValorMetaFinanceira="10.00" PPA_ValorMetaFisica="1.00" LEI_Numero="00250/2009"/>)"
     R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0002" PPA_Exercicio="2013" PRAT_NUMERO="01001" PPA_ValorMetaFinanceira="10.00" PPA_ValorMetaFisica="1.00" LEI_Numero="00250/2009"/>)",
     {},
     1,
     true},
    {"PPA_MensalSoInclusoesEmVigorComValorZero",
     "PPA",
     Mensal,
     kLeis + kPlano,
     R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2012" PRAT_NUMERO="01004" PPA_ValorMetaFinanceira="0.00" PPA_ValorMetaFisica="0.00"/>)",
     {"ERRO|1|Lei não esta cadastrada na tabela de Leis (Lei:410)|" + kLeiNaoCadastrada}},

    {"LDO_OrcamentoAnoDaLdoNoPlano",
     "LDO",
     Orcamento,
     kLeis + kPlano,
     R"(<ROW PRG_Codigo="0001" FN_Codigo="04" SFN_Codigo="122" PRAT_Numero="02001" LDO_ValorMetaFinanceira="130.00" LDO_ValorMetaFisica="4.00" LEI_Numero="00280/2011"/>)",
     {}},
    {"LDO_MensalComInclusaoEmVigorESemDeixarZeros",
     "LDO",
     Mensal,
     kLeis + kPlano + "UPDATE PPA_PARAMETRO SET LDO_ZERO = 'N';",
     R"(<ROW PRG_Codigo="0001" FN_Codigo="04" SFN_Codigo="122" PRAT_Numero="01004" LDO_ValorMetaFinanceira="50.00" LDO_ValorMetaFisica="1.00" LEI_Numero="00280/2011"/>)"
     R"(<ROW PRG_Codigo="0001" FN_Codigo="04" SFN_Codigo="122" PRAT_Numero="02001" LDO_ValorMetaFinanceira="130.00" LDO_ValorMetaFisica="4.00" LEI_Numero="00280/2011"/>)"
     R"(<ROW PRG_Codigo="0001" FN_Codigo="04" SFN_Codigo="122" PRAT_Numero="02003" LDO_ValorMetaFinanceira="0.00" LDO_ValorMetaFisica="0.00" LEI_Numero="00280/2011"/>)",
     {}},

    {"LOA_OrcamentoLeiDeQualquerEntidade",
     "LOA",
     Orcamento,
     kLeis + kDecretos + "UPDATE TCEMT_LEI SET EMPRESA = 2 WHERE LEI_NUMERO = 300;",
     R"(<ROW LOA_AnoExercicio="2012" LOA_PercARO="0.00" LOA_PercCredSup="25.50" LEI_Numero="00300/2011"/>)",
     {}},
    {"LOA_MensalSemLei",
     "LOA",
     Mensal,
     kDecretos + "UPDATE PARAMORC SET LEI = NULL;",
     R"(<ROW LOA_AnoExercicio="2012" LOA_PercARO="0.00" LOA_PercCredSup="25.50"/>)",
     {"ERRO|1|Lei do Orçamento não pode ser vazio|Módulo Orçamento > Parâmetros > Orçamentário"}},

    {"DOTACAO_OrcamentoAgrupadoAoDesdobramento",
     "DOTACAO",
     Orcamento,
     kOrcamento,
     R"(<ROW ORG_Codigo="01" UNOR_Codigo="001" FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PRAT_Numero="02001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="39" SELDE_Codigo="00" DOT_MesCriacao="00" DOT_ValorOrcado="1500.00" DOT_CodigoResumido="01.001.04.122.0001.02001.3.3.90.39.00" DOT_NivelDetalhamento="2"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" FN_Codigo="10" SFN_Codigo="301" PRG_Codigo="0002" PRAT_Numero="02002" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="30" SELDE_Codigo="01" DOT_MesCriacao="00" DOT_ValorOrcado="250.75" DOT_CodigoResumido="02.001.10.301.0002.02002.3.3.90.30.01" DOT_NivelDetalhamento="3"/>)",
     {}},
    {"DOTACAO_MensalCriadasNoAnoComNivelModalidade", "DOTACAO", Mensal, kOrcamento + "UPDATE CADCLI SET TCEMT_NIVELDETALHA = 'M';", R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" FN_Codigo="15" SFN_Codigo="451" PRG_Codigo="0004" PRAT_Numero="01002" CTEC_Codigo="4" NDESP_Codigo="4" MDAP_Codigo="90" ELDE_Codigo="51" SELDE_Codigo="00" DOT_MesCriacao="03" DOT_ValorOrcado="0.00" DOT_CodigoResumido="05.001.15.451.0004.01002.4.4.90.51.00" DOT_NivelDetalhamento="1"/>)", {}},

    {"PREVISAO_RECEITA_OrcamentoSeteNiveis",
     "PREVISAO_RECEITA",
     Orcamento,
     kPrevisao,
     previsao("1.0.0.0.00.00.00", "00", "1500.00", "1") +
         previsao("1.1.0.0.00.00.00", "00", "1500.00", "1") +
         previsao("1.1.1.0.00.00.00", "00", "1500.00", "1") +
         previsao("1.1.1.2.00.00.00", "00", "1500.00", "1") +
         previsao("1.1.1.2.02.00.00", "00", "1000.00", "1") +
         previsao("1.1.1.2.04.00.00", "00", "500.00", "1") +
         previsao("1.1.1.2.04.31.00", "00", "500.00", "1") +
         previsao("1.1.1.2.04.31.05", "00", "500.00", "1"),
     {avisoReceita(6, "1.1.1.2.04.00.00"), avisoReceita(7, "1.1.1.2.04.31.00"),
      avisoReceita(8, "1.1.1.2.04.31.05")}},
    {"PREVISAO_RECEITA_MensalPrimeiroNivelDoMes",
     "PREVISAO_RECEITA",
     Mensal,
     kPrevisao,
     previsao("1.0.0.0.00.00.00", "03", "-220.00", "3") +
         previsao("1.1.0.0.00.00.00", "03", "1500.00", "2") +
         previsao("1.1.1.0.00.00.00", "03", "1500.00", "2") +
         previsao("1.1.1.2.00.00.00", "03", "1500.00", "2") +
         previsao("1.1.1.2.02.00.00", "03", "1000.00", "2") +
         previsao("1.1.1.2.04.00.00", "03", "500.00", "2") +
         previsao("1.1.1.2.04.31.00", "03", "500.00", "2") +
         previsao("1.1.1.2.04.31.05", "03", "500.00", "2"),
     {avisoReceita(6, "1.1.1.2.04.00.00"), avisoReceita(7, "1.1.1.2.04.31.00"),
      avisoReceita(8, "1.1.1.2.04.31.05")}},

    {"AUTORIZACAO_ABERTURA_CREDITO_MensalPorLei",
     "AUTORIZACAO_ABERTURA_CREDITO",
     Mensal,
     kLeis + kDecretos +
         "UPDATE CADDECRETO SET LEI = '300', DTLEI = '2011-12-20' WHERE DECRETO = 15;",
     R"(<ROW LEI_Numero="00300/2011" ABC_Tipo="1" ABC_ValorAutorizado="1500.40"/>)"
     R"(<ROW ABC_Tipo="2" ABC_ValorAutorizado="200.00"/>)",
     {"ERRO|2|Lei não esta cadastrada na tabela de Leis (Lei:315)|" + kLeiNaoCadastrada}},
};

// Parametrised over kCasos, so each case runs and reports on its own. In DOTACAO's March case,
// with detail level M, slot 20 created by a March posting is listed with month 03, value 0.00 and
// level 1. Slot 21, with EXTRA set to S, is not listed.
class Planejamento : public testing::TestWithParam<CasoGerador> {};

} // namespace

// In the March decree case, decree 15 has no law of its own and is listed with budget law 300 from
// PARAMORC. Decree 16 names law 315, which TCEMT_LEI lacks, so its row drops LEI_Numero and logs
// an ERRO plus a missing-PDF warning. Decree 17, tied to entity 2's law 500, is not listed.
TEST_P(Planejamento, GravaOsRegistrosEOLog) {
    // In the authorization case decree 15 is tied to law 300, so slot 50's March postings of 1000
    // + 500.40 give 1500.40 of type 1. Slot 51's ordinary-credit 999 and entity 2's 300 stay out,
    // and decree 16's 200 under the absent law 315 becomes type 2 with no law number.
    verificarCaso(GetParam());
}

// nomeDoCaso supplies each instance's name from its case. With LDO_ZERO set to N, the March LDO
// run lists action 02003 with 0.00 values, whereas the budget run with the parameter at S does not
// list it.
INSTANTIATE_TEST_SUITE_P(Casos, Planejamento, testing::ValuesIn(kCasos), nomeDoCaso);

// Without the plan's initial register there is no plan year for the LDO's values: the file
// ends with an ERRO naming the missing plan row, and writes nothing.
TEST(PlanejamentoLdo, SemPlanoEncerraOArquivo) {
    GeradorFixture f;
    f.registrar({"LDO"});
    // The DELETE removes all four PPA-module registers, codes 1, 5, 6 and 7. Only code 3 is left,
    // the LDO law with ANOINI 2012, so the generator has no plan start year from which to pick a
    // year column.
    f.sql(kLeis + kPlano + "DELETE FROM PPA_CADASTRO WHERE MODULO = 'PPA';");
    UAplic a = f.run(TipoRemessa::Orcamento);
    // The run ends with the ComErros result, and the missing plan is reported only through the log
    // checked below.
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);
    const QStringList log = GeradorFixture::log(a);
    // ASSERT rather than EXPECT, so a log of the wrong size stops the test before log[0] is
    // indexed.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].toStdString(),
              "ERRO|1|LDO.XML: Falta a Lei do PPA no cadastro do PPA/LDO (PPA_CADASTRO sem a "
              "linha de MODULO 'PPA' e TIPO_LANC 'NV'): sem ela não se sabe o ano do plano dos "
              "valores da LDO. O arquivo não foi gerado.|Módulo PPA/LDO: cadastre a Lei do PPA e "
              "a Lei da LDO com o ano inicial de cada uma");
    // The report marks the file with the error icon, in line with the single ERRO on row 1.
    EXPECT_EQ(a.relatorio().arquivos.at(0).icone, IconeArquivo::ComErros);
    // No LDO.XML exists under the ORCAMENTO folder, matching the message's statement that the file
    // was not generated.
    EXPECT_FALSE(QFile::exists(f.saida + "ORCAMENTO/LDO.XML"));
}
