// The files made from the manual-entry tables on small fixtures, case by case as in RegistroTest;
// the January-only social-security files and the justification of documents not sent.
#include "Manuais.h"
#include "ArquivoJustificativa.h"
#include "DemoInstall.h"
#include "GeradorFixture.h"

#include <QFile>
#include <algorithm>
#include <functional>
#include <map>

using namespace qorb;

namespace {

// Short names for the three shipment types the cases use.
const TipoRemessa Carga = TipoRemessa::CargaInicial;
const TipoRemessa Orcamento = TipoRemessa::Orcamento;
const TipoRemessa Mensal = TipoRemessa::Mensal;

// The remedy column of the missing-law error, with its spacing exactly as the expected lines must
// match it.
const QString kLeiNaoCadastrada = "Módulo   TCE - MT > Lançamento Manual > Lei ";

// Builds the expected ERRO line for a law missing from TCEMT_LEI. For example leiAusente(2, "777")
// gives "ERRO|2|Lei não esta cadastrada na tabela de Leis (Lei:777)|" followed by
// kLeiNaoCadastrada.
QString leiAusente(int registro, const QString &lei) {
    return "ERRO|" + QString::number(registro) +
           "|Lei não esta cadastrada na tabela de Leis (Lei:" + lei + ")|" + kLeiNaoCadastrada;
}

// Laws of entity 1 the manual entries name (777, 135 and 141 are not registered).
const QString kLeis = R"(
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA) VALUES (1, 120, '3-Municipal', '2-Criação', '2011-05-10', 'N');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA) VALUES (1, 130, '3-Municipal', '2-Criação', '2011-08-01', 'N');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA) VALUES (1, 140, '3-Municipal', '2-Criação', '2010-12-01', 'N');
)";

// Councils of entity 1 started in March (the second names an unregistered law), one of entity
// 2 and one of February; their members and meetings.
const QString kConselhos = kLeis + R"(
INSERT INTO TCEMT_CONSMUNIC (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, LEI_NUMERO, ANOLEI) VALUES (1, '03-Saúde', '01-Deliberativo', '2012-03-05', 120, '2011');
INSERT INTO TCEMT_CONSMUNIC (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, LEI_NUMERO, ANOLEI) VALUES (1, '05-Educação', '02-Consultivo', '2012-03-20', 777, '2012');
INSERT INTO TCEMT_CONSMUNIC (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, LEI_NUMERO, ANOLEI) VALUES (2, '03-Saúde', '01-Deliberativo', '2012-03-05', 120, '2011');
INSERT INTO TCEMT_CONSMUNIC (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, LEI_NUMERO, ANOLEI) VALUES (1, '04-Assistência', '01-Deliberativo', '2012-02-10', 120, '2011');
INSERT INTO TCEMT_CONSMEMBRO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, NUMDOCUMENTO, CPF, NOME, TIPO_MEMBRO, DATAVIGENCIA, REPRESENTATIVIDADE, TIPODOCUMENTO, DATADOCUMENTO)
  VALUES (1, '03-Saúde', '01-Deliberativo', '2012-03-05', '15', '201.304.050-43', 'ANA MARIA SOUZA', '1-Titular', '2014-03-04', 'SECRETARIA DE SAÚDE', '1-Decreto', '2012-03-01');
INSERT INTO TCEMT_CONSMEMBRO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, NUMDOCUMENTO, CPF, NOME, TIPO_MEMBRO, REPRESENTATIVIDADE, TIPODOCUMENTO)
  VALUES (1, '03-Saúde', '01-Deliberativo', '2012-03-05', '16', '302.405.060-49', 'JOSÉ D''ÁVILA', '2-Suplente', 'USUÁRIOS & PRESTADORES', '2-Portaria');
INSERT INTO TCEMT_CONSMEMBRO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, NUMDOCUMENTO, CPF, NOME, TIPO_MEMBRO, TIPODOCUMENTO)
  VALUES (1, '04-Assistência', '01-Deliberativo', '2012-02-10', '9', '403.506.070-44', 'FORA DO MÊS', '1-Titular', '1-Decreto');
INSERT INTO TCEMT_CONSREUNIAO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, DATAREUNIAO, TIPOREUNIAO) VALUES (1, '03-Saúde', '01-Deliberativo', '2012-03-05', '2012-03-12', '1-Ordinária');
INSERT INTO TCEMT_CONSREUNIAO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, DATAREUNIAO, TIPOREUNIAO) VALUES (1, '04-Assistência', '01-Deliberativo', '2012-02-10', '2012-03-26', '2-Extraordinária');
INSERT INTO TCEMT_CONSREUNIAO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, DATAREUNIAO, TIPOREUNIAO) VALUES (1, '03-Saúde', '01-Deliberativo', '2012-03-05', '2012-04-09', '1-Ordinária');
)";

// The remedy column of the health council's warnings: type, nature and start date run together
// with no separator between the labels, as the expected lines write them.
const QString kConselhoSaude =
    "Tipo Conselho n.º: 03Natureza Conselho n.º: 01Data Inicio Conselho n.º: 05/03/2012";

// Social security: payroll and resources of March (any year) and of April, of entities 1 and 2.
const QString kPrevidencia = R"(
INSERT INTO TCEMT_PREVFOLHA (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORFOLHA, MES, VALOR) VALUES (1, '1111111', '1-Prefeitura', '2-Inativos', '03-Março', 12345.67);
INSERT INTO TCEMT_PREVFOLHA (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORFOLHA, MES, VALOR) VALUES (1, '1111111', '1-Prefeitura', '1-Ativos', '04-Abril', 1);
INSERT INTO TCEMT_PREVFOLHA (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORFOLHA, MES, VALOR) VALUES (2, '2222222', '2-Câmara', '1-Ativos', '03-Março', 2);
INSERT INTO TCEMT_PREVRECURSO (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORECURSO, DATA, MES, VALOR) VALUES (1, '1111111', '1-Prefeitura', '3-Aporte', '2011-03-15', '03-Março', 800);
INSERT INTO TCEMT_PREVRECURSO (EMPRESA, UGCODIGO, TIPOENTIDADE, TIPORECURSO, DATA, MES, VALOR) VALUES (1, '1111111', '1-Prefeitura', '1-Contribuição', '2012-04-15', '04-Abril', 9);
INSERT INTO TCEMT_PREVBENEFICIO (EMPRESA, TIPOBENEFICIO, LEI_NUMERO, ANOLEI) VALUES (1, '01-Aposentadoria', 120, '2011');
INSERT INTO TCEMT_PREVCONTRIBUICAO (EMPRESA, TIPOCONTRIBUICAO, LEI_NUMERO, ANOLEI, ALIQUOTA) VALUES (1, '1-Servidor', 120, '2011', 11);
)";

// Internal control: norms (code 2 of 2011, 7 of March), the plan (systems 3 and 12 in March, 3 in
// the initial load) and the system (March: established by law 130, and a row not established;
// initial load: established by the unregistered law 135).
const QString kControleInterno = kLeis + R"(
INSERT INTO TCEMT_CINORMAS (CODIGO, SADM, ASSUNTO, DATA_CADASTRO, EMPRESA) VALUES (2, 1, 'NORMA DE PROCEDIMENTOS DE COMPRAS', '2011-11-10', 1);
INSERT INTO TCEMT_CINORMAS (CODIGO, SADM, ASSUNTO, DATA_CADASTRO, EMPRESA) VALUES (7, 3, 'NORMA DE CONTROLE DE ALMOXARIFADO', '2012-03-15', 1);
INSERT INTO TCEMT_CINORMAS (CODIGO, SADM, ASSUNTO, DATA_CADASTRO, EMPRESA) VALUES (8, 3, 'NORMA DA CÂMARA', '2012-03-15', 2);
INSERT INTO TCEMT_CIPLANO (CODIGO, SADM, MES, ANO, PERC, EMPRESA) VALUES (1, 3, '03', '2012', 45.5, 1);
INSERT INTO TCEMT_CIPLANO (CODIGO, SADM, MES, ANO, PERC, EMPRESA) VALUES (2, 12, '03', '2012', 100, 1);
INSERT INTO TCEMT_CIPLANO (CODIGO, SADM, MES, ANO, PERC, EMPRESA) VALUES (3, 3, '99', '2012', 10, 1);
INSERT INTO TCEMT_SCI (CODIGO, IMPLANTADO, MES, ANO, ORGAO, LEI, DTLEI, EMPRESA) VALUES (1, 'SIM', '03', '2012', 'S', '130', '2011-08-01', 1);
INSERT INTO TCEMT_SCI (CODIGO, IMPLANTADO, MES, ANO, ORGAO, LEI, DTLEI, EMPRESA) VALUES (2, 'NÃO', '03', '2012', 'N', '999', '2011-08-01', 1);
INSERT INTO TCEMT_SCI (CODIGO, IMPLANTADO, MES, ANO, ORGAO, LEI, DTLEI, EMPRESA) VALUES (3, 'SIM', '99', '2012', 'S', '135', '2011-09-01', 1);
)";

// Officials: 000123 an accountant (type 06) in March with an older period of type 03, 000200
// with a period in March, 000300 only in April; a debt balance and an asset declaration of
// March periods and one of April; pay of March (law 141 unregistered) and of the initial load.
const QString kResponsaveis = kLeis + R"(
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'CARTÓRIO DO 1º OFÍCIO', '11222333000181');
INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME, RG, CASADO, CONJUGUE, CPFCONJUGUE, NOMEPAI, NOMEMAE, ENDERECO, COMPLEMENTO, BAIRRO, CEP, FONE, CELULAR, EMAIL, CRC)
  VALUES ('000123', 'MARIANA LOPES', '2345678 SSP/MT', 'SIM', 'PEDRO LOPES', '403.506.070-44', 'JOÃO ALMEIDA', 'RITA ALMEIDA', 'RUA DOS IPÊS, 120', 'CASA', 'CENTRO', '78599-000', '(66)3591-1020', '(66)99901-0000', 'contabil@teste.mt.gov.br', '012345/O-6');
INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME, RG, CASADO) VALUES ('000200', 'CARLOS NUNES', '3456789 SSP/MT', 'NÃO');
INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME, RG, CASADO, CRC) VALUES ('000300', 'FORA DO MÊS', '1', 'NÃO', '999');
INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, ORDENADOR) VALUES (1, '000123', '06', '1', '2012-03-01', '02', 'SIM');
INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, ORDENADOR) VALUES (2, '000123', '03', '2', '2011-01-01', '01', 'NÃO');
INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, ORDENADOR) VALUES (3, '000200', '04', '1', '2012-03-10', '01', 'NÃO');
INSERT INTO TCEMT_RESPATIV (CODIGO, PESS_MATRICULA, TIPO_RESP, TIPO_ATIV, DATA_REF, ORG_CODIGO, ORDENADOR) VALUES (4, '000300', '03', '1', '2012-04-02', '01', 'SIM');
INSERT INTO TCEMT_RESPDIV (CODIGO, CODATIV, DATASALDO, ORIGEM_DIVIDA, VALOR) VALUES (1, 1, '2012-03-31', 'FINANCIAMENTO IMOBILIÁRIO', 85000.5);
INSERT INTO TCEMT_RESPDIV (CODIGO, CODATIV, DATASALDO, ORIGEM_DIVIDA, VALOR) VALUES (2, 3, '2012-02-28', 'FORA DO MÊS', 1);
INSERT INTO TCEMT_RESPBEM (CODIGO, CODATIV, DATA_DECL, TIPO_BEM, COMPL_BEM, REG_CARTORIO, CARTORIO, ENDERECO, DTAQUISICAO, CODIF, VALOR)
  VALUES (5, 1, '2012-03-01', 2, 'CASA RESIDENCIAL', 'M-4567', 'CARTÓRIO DO 1º OFÍCIO', 'RUA X, 10', '2005-06-10', 1, 150000);
INSERT INTO TCEMT_RESPBEM (CODIGO, CODATIV, DATA_DECL, TIPO_BEM, COMPL_BEM, CODIF, VALOR) VALUES (6, 4, '2012-04-02', 1, 'FORA DO MÊS', 1, 1);
INSERT INTO TCEMT_REMRESP (CODIGO, MES, ANO, LEI, DTLEI, EMPRESA, TIPO, DTVIG, VALOR) VALUES (1, '03', '2012', '140', '2010-12-01', 1, '01', '2012-03-01', 15000);
INSERT INTO TCEMT_REMRESP (CODIGO, MES, ANO, LEI, DTLEI, EMPRESA, TIPO, DTVIG, VALOR) VALUES (2, '03', '2012', '141', '2012-02-01', 1, '02', '2012-03-01', 7500.25);
INSERT INTO TCEMT_REMRESP (CODIGO, MES, ANO, LEI, DTLEI, EMPRESA, TIPO, DTVIG, VALOR) VALUES (3, '99', '2012', '140', '2010-12-01', 1, '01', '2011-01-01', 14000);
)";

// Fiscal responsibility: hearings, publications, impact estimates and fiscal risks; consortia.
const QString kLrf = R"(
INSERT INTO TCEMT_LRF_AUDIENCIA (EMPRESA, LRFAP_DATA, LRFAP_EXERCICIO, LRFAP_QUADRIMESTRE) VALUES (1, '2012-03-28', '2012', '1');
INSERT INTO TCEMT_LRF_AUDIENCIA (EMPRESA, LRFAP_DATA, LRFAP_EXERCICIO, LRFAP_QUADRIMESTRE) VALUES (1, '2012-02-28', '2011', '3');
INSERT INTO TCEMT_LRF_AUDIENCIA (EMPRESA, LRFAP_DATA, LRFAP_EXERCICIO, LRFAP_QUADRIMESTRE) VALUES (3, '2012-03-28', '2012', '1');
INSERT INTO TCEMT_LRF_ANEXOS (EMPRESA, LRFPA_EXERCICIO, LRFPA_TIPO, LRFPA_PERIODO, LRFPA_PERIODICIDADE, LRFPA_DATA, LRFPA_VEICCOMUNICACAO) VALUES (1, '2012', 'RREO', '1', 'Bimestral', '2012-03-30', 'DIÁRIO OFICIAL DE CONTAS');
INSERT INTO TCEMT_LRF_ANEXOS (EMPRESA, LRFPA_EXERCICIO, LRFPA_TIPO, LRFPA_PERIODO, LRFPA_PERIODICIDADE, LRFPA_DATA, LRFPA_VEICCOMUNICACAO) VALUES (1, '2011', 'RGF', '3', 'Quadrimestral', '2012-03-15', 'JORNAL A GAZETA');
INSERT INTO TCEMT_LRF_ANEXOS (EMPRESA, LRFPA_EXERCICIO, LRFPA_TIPO, LRFPA_PERIODO, LRFPA_PERIODICIDADE, LRFPA_DATA) VALUES (1, '2011', 'RGF', '2', 'Quadrimestral', '2012-01-15');
INSERT INTO TCEMT_LRF_ESTIMATIVA (CODIGO, ENTIDADE, DATA, TIPO, DECLARACAO, ATO) VALUES (4, 1, '2012-03-12', 2, 'S', 'DECRETO 15/2012');
INSERT INTO TCEMT_LRF_ESTIMATIVA (CODIGO, ENTIDADE, DATA, TIPO, DECLARACAO, ATO) VALUES (5, 1, '2011-10-10', 1, 'N', 'ATO 1/2011');
INSERT INTO TCEMT_LRF_ESTIMATIVA (CODIGO, ENTIDADE, DATA, TIPO, DECLARACAO, ATO) VALUES (6, 2, '2012-03-12', 1, 'N', 'DA CÂMARA');
INSERT INTO TCEMT_LDORISCO (CODIGO, LEI, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (1, '999', 1, 'DEMANDAS JUDICIAIS', 50000, 'RESERVA DE CONTINGÊNCIA');
INSERT INTO TCEMT_LDORISCO (CODIGO, LEI, TIPO, PASSIVO, VALOR, PROVIDENCIA) VALUES (2, NULL, NULL, 'AVAIS CONCEDIDOS', NULL, NULL);
INSERT INTO TCEMT_CONSORCIO (EMPRESA, CODIGOMUNICIPIO, DATAINICIO, DATAFIM) VALUES (1, '510340', '2012-03-01', '2012-12-31');
INSERT INTO TCEMT_CONSORCIO (EMPRESA, CODIGOMUNICIPIO, DATAINICIO, DATAFIM) VALUES (1, '510790', '2010-05-01', '2012-03-31');
INSERT INTO TCEMT_CONSORCIO (EMPRESA, CODIGOMUNICIPIO, DATAINICIO, DATAFIM) VALUES (1, '510100', '2011-01-01', NULL);
INSERT INTO TCEMT_CONSORCIO (EMPRESA, CODIGOMUNICIPIO, DATAINICIO, DATAFIM) VALUES (2, '510200', '2012-03-01', '2012-03-31');
)";

// A PPA_CADASTRO row of module LDO with law 280 of 2011-06-30 and start year 2012. It is added
// only to the risk case that expects LEI_Numero="00280/2011" on every row; the case without it
// expects no law at all.
const QString kLdo = R"(
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI) VALUES (3, 'LDO', 'NV', '280', '2011-06-30', '2012');
)";

// The tail shared by the "Crie ou altere Arquivo" warnings; the expected lines must match it
// character for character.
const QString kSemAnexo = " confome solicitado pelo Aplic";

// Each case gives a test name, the file registered, the shipment type, the fixture SQL, the
// expected rows and the expected log lines, then further CasoGerador fields. Worked numbers from
// the expected rows: law 120 of '2011' is written "00120/2011"; CNPJ '11222333000181' becomes
// "11.222.333/0001-81"; '03-Saúde' keeps only "03"; a null risk value is written "0.00" while a
// null risk type is left out; a missing member document date becomes "00/00/0000". PDF names carry
// month 99 in the initial load, as in "CIN_201299_00002.PDF", and month 00 in the budget run.
const std::
    vector<CasoGerador>
        kCasos =
            {
                // ---- councils
                {"CONSELHO_MUNICIPAL_MensalComLeiAusente",
                 "CONSELHO_MUNICIPAL",
                 Mensal,
                 kConselhos,
                 R"(<ROW TCMUNIC_Codigo="03" CMUNIC_NaturezaCodigo="01" CMUNIC_DataInicio="05/03/2012" LEI_Numero="00120/2011"/>)"
                 R"(<ROW TCMUNIC_Codigo="05" CMUNIC_NaturezaCodigo="02" CMUNIC_DataInicio="20/03/2012"/>)",
                 {leiAusente(2, "777")}},
                {"CONSELHO_MUNICIPAL_CargaInicialMes99SemConselhos",
                 "CONSELHO_MUNICIPAL",
                 Carga,
                 kConselhos,
                 "",
                 {}},
                {"MEMBRO_CONSELHO_MUNICIPAL_MensalUmAnexoParaTodos",
                 "MEMBRO_CONSELHO_MUNICIPAL",
                 Mensal,
                 kConselhos,
                 R"(<ROW TCMUNIC_Codigo="03" CMUNIC_NaturezaCodigo="01" CMUNIC_DataInicio="05/03/2012" MCMUNIC_NumDocumento="00000000015/2012" MCMUNIC_CPF="201.304.050-43" MCMUNIC_Nome="ANA MARIA SOUZA" MCMUNIC_Tipo="1" MCMUNIC_DataVigencia="04/03/2014" MCMUNIC_Representatividade="SECRETARIA DE SAÚDE" MCMUNIC_TipoDocumento="1" MCMUNIC_DataDocumento="01/03/2012" MCMUNIC_NomeArqPDF="MCMUNIC_201203_00003.PDF"/>)"
                 R"(<ROW TCMUNIC_Codigo="03" CMUNIC_NaturezaCodigo="01" CMUNIC_DataInicio="05/03/2012" MCMUNIC_NumDocumento="00000000016/2012" MCMUNIC_CPF="302.405.060-49" MCMUNIC_Nome="JOSÉ D&apos;ÁVILA" MCMUNIC_Tipo="2" MCMUNIC_Representatividade="USUÁRIOS &amp; PRESTADORES" MCMUNIC_TipoDocumento="2" MCMUNIC_DataDocumento="00/00/0000" MCMUNIC_NomeArqPDF="MCMUNIC_201203_00003.PDF"/>)",
                 {"ADVERTENCIA|1|Indicativo: Crie ou altere Arquivo MCMUNIC_201203_00003.PDF" +
                      kSemAnexo + "|" + kConselhoSaude,
                  "ADVERTENCIA|2|Indicativo: Crie ou altere Arquivo MCMUNIC_201203_00003.PDF" +
                      kSemAnexo + "|" + kConselhoSaude}},
                {"MEMBRO_CONSELHO_MUNICIPAL_MensalComAnexo",
                 "MEMBRO_CONSELHO_MUNICIPAL",
                 Mensal,
                 kConselhos + "DELETE FROM TCEMT_CONSMEMBRO WHERE NUMDOCUMENTO <> '15';",
                 R"(<ROW TCMUNIC_Codigo="03" CMUNIC_NaturezaCodigo="01" CMUNIC_DataInicio="05/03/2012" MCMUNIC_NumDocumento="00000000015/2012" MCMUNIC_CPF="201.304.050-43" MCMUNIC_Nome="ANA MARIA SOUZA" MCMUNIC_Tipo="1" MCMUNIC_DataVigencia="04/03/2014" MCMUNIC_Representatividade="SECRETARIA DE SAÚDE" MCMUNIC_TipoDocumento="1" MCMUNIC_DataDocumento="01/03/2012" MCMUNIC_NomeArqPDF="MCMUNIC_201203_00003.PDF"/>)",
                 {},
                 1,
                 false,
                 {"mcmunic_201203_00003.pdf"}},
                {"REUNIAO_CONSELHO_MUNICIPAL_MensalSequenciaZero",
                 "REUNIAO_CONSELHO_MUNICIPAL",
                 Mensal,
                 kConselhos,
                 R"(<ROW TCMUNIC_Codigo="03" CMUNIC_NaturezaCodigo="01" CMUNIC_DataInicio="05/03/2012" RCMUNIC_Data="12/03/2012" RCMUNIC_TipoReuniao="1" RCMUNIC_NomeArqPDF="RCMUNIC_201203_00001.PDF" RCMUNIC_NumSequencial="0"/>)"
                 R"(<ROW TCMUNIC_Codigo="04" CMUNIC_NaturezaCodigo="01" CMUNIC_DataInicio="10/02/2012" RCMUNIC_Data="26/03/2012" RCMUNIC_TipoReuniao="2" RCMUNIC_NomeArqPDF="RCMUNIC_201203_00002.PDF" RCMUNIC_NumSequencial="0"/>)",
                 {"ADVERTENCIA|2|Indicativo: Arquivo RCMUNIC_201203_00002.PDF não encontrado|"
                  "Tipo Conselho n.º: 04Natureza Conselho n.º: 01Data Inicio Conselho n.º: "
                  "10/02/2012"},
                 1,
                 false,
                 {"RCMUNIC_201203_00001.PDF"}},

                // ---- social security
                {"PREVIDENCIA_BENEFICIO_ForaDeJaneiroSemRegistros",
                 "PREVIDENCIA_BENEFICIO",
                 Mensal,
                 kPrevidencia,
                 "",
                 {}},
                {"PREVIDENCIA_CONTRIBUICAO_ForaDeJaneiroSemRegistros",
                 "PREVIDENCIA_CONTRIBUICAO",
                 Mensal,
                 kPrevidencia,
                 "",
                 {}},
                {"PREVIDENCIA_FOLHA_SEGURADO_MesDoTexto",
                 "PREVIDENCIA_FOLHA_SEGURADO",
                 Mensal,
                 kPrevidencia,
                 R"(<ROW UG_Codigo="1111111" PFS_TipoEntidade="1" PFS_TipoFolha="2" PFS_MesReferencia="03" PFS_Valor="12345.67"/>)",
                 {}},
                {"PREVIDENCIA_ORIGEM_RECURSO_MesDoTextoDeQualquerAno",
                 "PREVIDENCIA_ORIGEM_RECURSO",
                 Mensal,
                 kPrevidencia,
                 R"(<ROW UG_Codigo="1111111" POR_TipoEntidade="1" POR_TipoRecurso="3" POR_Data="15/03/2011" POR_MesReferencia="03" POR_ValorRecurso="800.00"/>)",
                 {}},

                // ---- internal control
                {"CONTROLE_INTERNO_NORMAS_Mensal",
                 "CONTROLE_INTERNO_NORMAS",
                 Mensal,
                 kControleInterno,
                 R"(<ROW CIN_Codigo="SCI-000007" CIN_SistemaAdministrativo="3" CIN_AssuntoNorma="NORMA DE CONTROLE DE ALMOXARIFADO" CIN_NomeArqPDF="CIN_201203_00007.PDF"/>)",
                 {"ADVERTENCIA|1|Arquivo {saida}MENSAL/CIN_201203_00007.PDF referente ao texto de "
                  "Controle "
                  "Interno Normas não encontrado (Controle Interno Normas n.º 7)|"}},
                {"CONTROLE_INTERNO_NORMAS_CargaInicialAteOPrimeiroDia",
                 "CONTROLE_INTERNO_NORMAS",
                 Carga,
                 kControleInterno,
                 R"(<ROW CIN_Codigo="SCI-000002" CIN_SistemaAdministrativo="1" CIN_AssuntoNorma="NORMA DE PROCEDIMENTOS DE COMPRAS" CIN_NomeArqPDF="CIN_201299_00002.PDF"/>)",
                 {},
                 1,
                 false,
                 {"CIN_201299_00002.PDF"}},
                {"CONTROLE_INTERNO_PLANO_Mensal",
                 "CONTROLE_INTERNO_PLANO",
                 Mensal,
                 kControleInterno,
                 R"(<ROW CIP_SistemaAdministrativo="3" CIP_MesReferencia="03" CIP_PercentualConclusao="45.50" CIP_NomeArqPDF="CIP_201203_003.PDF"/>)"
                 R"(<ROW CIP_SistemaAdministrativo="12" CIP_MesReferencia="03" CIP_PercentualConclusao="100.00" CIP_NomeArqPDF="CIP_201203_012.PDF"/>)",
                 {"ADVERTENCIA|2|Arquivo {saida}MENSAL/CIP_201203_012.PDF referente ao texto de "
                  "Controle "
                  "Interno Normas não encontrado (Controle Interno Plano n.º 12)|"},
                 1,
                 false,
                 {"CIP_201203_003.PDF"}},
                {"CONTROLE_INTERNO_PLANO_CargaInicialMes99",
                 "CONTROLE_INTERNO_PLANO",
                 Carga,
                 kControleInterno,
                 R"(<ROW CIP_SistemaAdministrativo="3" CIP_MesReferencia="99" CIP_PercentualConclusao="10.00" CIP_NomeArqPDF="CIP_201299_003.PDF"/>)",
                 {},
                 1,
                 false,
                 {"CIP_201299_003.PDF"}},
                {"CONTROLE_INTERNO_SCI_MensalLeiSoQuandoImplantado",
                 "CONTROLE_INTERNO_SCI",
                 Mensal,
                 kControleInterno,
                 R"(<ROW CIS_Mes="03" CIS_SCIImplantadoLei="S" CIS_UCIOrgaoCentral="S" LEI_Numero="00130/2011"/>)"
                 R"(<ROW CIS_Mes="03" CIS_SCIImplantadoLei="N" CIS_UCIOrgaoCentral="N"/>)",
                 {}},
                {"CONTROLE_INTERNO_SCI_CargaInicialLeiAusente",
                 "CONTROLE_INTERNO_SCI",
                 Carga,
                 kControleInterno,
                 R"(<ROW CIS_Mes="99" CIS_SCIImplantadoLei="S" CIS_UCIOrgaoCentral="S"/>)",
                 {leiAusente(1, "135")}},

                // ---- officials
                {"RESPONSAVEL_UmaLinhaPorPeriodoCrcSoDoContador",
                 "RESPONSAVEL",
                 Mensal,
                 kResponsaveis,
                 R"(<ROW RESP_IdentificResponsavel="000123" RESP_RG="2345678 SSP/MT" RESP_Casado="S" RESP_ConjugeNome="PEDRO LOPES" RESP_ConjugeCPF="403.506.070-44" RESP_NomePai="JOÃO ALMEIDA" RESP_NomeMae="RITA ALMEIDA" RESP_Endereco="RUA DOS IPÊS, 120" RESP_Complemento="CASA" RESP_Bairro="CENTRO" RESP_CEP="78599-000" RESP_Fone="(66)3591-1020" RESP_CelFone="(66)99901-0000" RESP_Email="contabil@teste.mt.gov.br" RESP_NumCRC="012345/O-6"/>)"
                 R"(<ROW RESP_IdentificResponsavel="000123" RESP_RG="2345678 SSP/MT" RESP_Casado="S" RESP_ConjugeNome="PEDRO LOPES" RESP_ConjugeCPF="403.506.070-44" RESP_NomePai="JOÃO ALMEIDA" RESP_NomeMae="RITA ALMEIDA" RESP_Endereco="RUA DOS IPÊS, 120" RESP_Complemento="CASA" RESP_Bairro="CENTRO" RESP_CEP="78599-000" RESP_Fone="(66)3591-1020" RESP_CelFone="(66)99901-0000" RESP_Email="contabil@teste.mt.gov.br"/>)"
                 R"(<ROW RESP_IdentificResponsavel="000200" RESP_RG="3456789 SSP/MT" RESP_Casado="N"/>)",
                 {},
                 2,
                 true},
                {"RESPONSAVEL_PERIODO_ATIVIDADE_AnexoSoDoOrdenador",
                 "RESPONSAVEL_PERIODO_ATIVIDADE",
                 Mensal,
                 kResponsaveis,
                 R"(<ROW RESP_IdentificResponsavel="000123" TRESP_Codigo="06" RESPPA_Tipo="1" RESPPA_Data="01/03/2012" ORG_Codigo="02" RESPPA_OrdenadorDespesa="S" RESPPA_NomeArqPDF="RESPATIV_201203_00001.P"/>)"
                 R"(<ROW RESP_IdentificResponsavel="000200" TRESP_Codigo="04" RESPPA_Tipo="1" RESPPA_Data="10/03/2012" ORG_Codigo="01" RESPPA_OrdenadorDespesa="N"/>)",
                 {"ADVERTENCIA|1|Arquivo {saida}MENSAL/RESPATIV_201203_00001.PDF referente a "
                  "Matricula n.º   "
                  "000123 não encontrado|"}},
                {"RESPONSAVEL_SALDO_DIVIDA_DoMes",
                 "RESPONSAVEL_SALDO_DIVIDA",
                 Mensal,
                 kResponsaveis,
                 R"(<ROW RESP_IdentificResponsavel="000123" TRESP_Codigo="06" RESPPA_Tipo="1" RESPPA_Data="01/03/2012" ORG_Codigo="02" RSD_NumSequencial="1" RSD_DataSaldo="31/03/2012" RSD_DescricaoOrigemDivida="FINANCIAMENTO IMOBILIÁRIO" RSD_Valor="85000.50"/>)",
                 {}},
                {"RESPONSAVEL_DECLARACAO_BEM_DoPeriodoDoMes", "RESPONSAVEL_DECLARACAO_BEM", Mensal, kResponsaveis, R"(<ROW RESP_IdentificResponsavel="000123" TRESP_Codigo="06" RESPPA_Tipo="1" RESPPA_Data="01/03/2012" ORG_Codigo="02" RDB_NumSequencial="5" RDB_DataDeclaracao="01/03/2012" BEM_Codigo="2" RDB_ComplementoBem="CASA RESIDENCIAL" RDB_NumRegistroCartorio="M-4567" RDB_Cartorio="CARTÓRIO DO 1º OFÍCIO" RDB_EnderecoCartorio="RUA X, 10" RDB_DataAquisicao="10/06/2005" CG_Identificacao="11.222.333/0001-81" RDB_Valor="150000.00"/>)", {}},
                {"REMUNERACAO_RESPONSAVEL_MensalComLeiAusente",
                 "REMUNERACAO_RESPONSAVEL",
                 Mensal,
                 kResponsaveis,
                 R"(<ROW LEI_Numero="00140/2010" TRESP_Codigo="01" RMRESP_Data="01/03/2012" RMRESP_ValSubsidio="15000.00"/>)"
                 R"(<ROW TRESP_Codigo="02" RMRESP_Data="01/03/2012" RMRESP_ValSubsidio="7500.25"/>)",
                 {leiAusente(2, "141")}},
                {"REMUNERACAO_RESPONSAVEL_CargaInicialMes99",
                 "REMUNERACAO_RESPONSAVEL",
                 Carga,
                 kResponsaveis,
                 R"(<ROW LEI_Numero="00140/2010" TRESP_Codigo="01" RMRESP_Data="01/01/2011" RMRESP_ValSubsidio="14000.00"/>)",
                 {}},

                // ---- fiscal responsibility and consortia
                {"LRF_AUDIENCIA_PUBLICA_Mensal",
                 "LRF_AUDIENCIA_PUBLICA",
                 Mensal,
                 kLrf,
                 R"(<ROW LRFAP_Data="28/03/2012" LRFAP_Exercicio="2012" LRFAP_Quadrimestre="1" LRFAP_NomeArqPDF="LAPUB_201203_00001.PDF"/>)",
                 {"ADVERTENCIA|1|Indicativo: Arquivo LAPUB_201203_00001.PDF não encontrado|Data: "
                  "28/03/2012 Exercicio: 2012 Quadrimestre: 1"}},
                {"LRF_PUBLICACAO_ANEXOS_Mensal",
                 "LRF_PUBLICACAO_ANEXOS",
                 Mensal,
                 kLrf,
                 R"(<ROW LRFPA_Exercicio="2012" LRFPA_Tipo="1" LRFPA_Periodo="1" LRFPA_Periodicidade="2" LRFPA_Data="30/03/2012" LRFPA_VeicComunicacao="DIÁRIO OFICIAL DE CONTAS"/>)"
                 R"(<ROW LRFPA_Exercicio="2011" LRFPA_Tipo="2" LRFPA_Periodo="3" LRFPA_Periodicidade="1" LRFPA_Data="15/03/2012" LRFPA_VeicComunicacao="JORNAL A GAZETA"/>)",
                 {}},
                {"LRF_ESTIMATIVA_IMPACTO_Mensal",
                 "LRF_ESTIMATIVA_IMPACTO",
                 Mensal,
                 kLrf,
                 R"(<ROW LRFEI_NumSequencial="4" LRFEI_Data="12/03/2012" TIMPLRF_Codigo="2" LRFEI_ExisteDeclaracao="S" LRFEI_NomeArqPDF="LRFEI_4_03_2012.PDF" LRFEI_Ato="DECRETO 15/2012"/>)",
                 {},
                 1,
                 false,
                 {"LRFEI_4_03_2012.PDF"}},
                {"LRF_ESTIMATIVA_IMPACTO_OrcamentoAnterioresAoExercicio",
                 "LRF_ESTIMATIVA_IMPACTO",
                 Orcamento,
                 kLrf,
                 R"(<ROW LRFEI_NumSequencial="5" LRFEI_Data="10/10/2011" TIMPLRF_Codigo="1" LRFEI_ExisteDeclaracao="N" LRFEI_NomeArqPDF="LRFEI_5_00_2012.PDF" LRFEI_Ato="ATO 1/2011"/>)",
                 {"ADVERTENCIA|1|Indicativo: Crie ou altere Arquivo LRFEI_5_00_2012.PDF" +
                  kSemAnexo + "|"}},
                {"LDO_ARF_PASSIVO_RISCOS_LeiDaLdoEmTodas",
                 "LDO_ARF_PASSIVO_RISCOS",
                 Orcamento,
                 kLrf + kLdo,
                 R"(<ROW LEI_Numero="00280/2011" TPC_Codigo="1" LARFPR_DescricaoPassivo="DEMANDAS JUDICIAIS" LARFPR_Valor="50000.00" LARFPR_DescricaoProvidencias="RESERVA DE CONTINGÊNCIA"/>)"
                 R"(<ROW LEI_Numero="00280/2011" LARFPR_DescricaoPassivo="AVAIS CONCEDIDOS" LARFPR_Valor="0.00"/>)",
                 {},
                 2},
                {"LDO_ARF_PASSIVO_RISCOS_SemLdoSemLei",
                 "LDO_ARF_PASSIVO_RISCOS",
                 Orcamento,
                 kLrf,
                 R"(<ROW TPC_Codigo="1" LARFPR_DescricaoPassivo="DEMANDAS JUDICIAIS" LARFPR_Valor="50000.00" LARFPR_DescricaoProvidencias="RESERVA DE CONTINGÊNCIA"/>)"
                 R"(<ROW LARFPR_DescricaoPassivo="AVAIS CONCEDIDOS" LARFPR_Valor="0.00"/>)",
                 {}},
                {"CONSORCIO_MUNICIPIOS_INICIO_Mensal",
                 "CONSORCIO_MUNICIPIOS_INICIO",
                 Mensal,
                 kLrf,
                 R"(<ROW CMI_CodigoMunicipio="510340" CMI_DataInicio="01/03/2012"/>)",
                 {}},
                {"CONSORCIO_MUNICIPIOS_INICIO_CargaInicialTerminandoNoExercicio",
                 "CONSORCIO_MUNICIPIOS_INICIO",
                 Carga,
                 kLrf,
                 R"(<ROW CMI_CodigoMunicipio="510340" CMI_DataInicio="01/03/2012"/>)"
                 R"(<ROW CMI_CodigoMunicipio="510790" CMI_DataInicio="01/05/2010"/>)",
                 {},
                 1,
                 true},
                {"CONSORCIO_MUNICIPIOS_FIM_Mensal",
                 "CONSORCIO_MUNICIPIOS_FIM",
                 Mensal,
                 kLrf,
                 R"(<ROW CMI_CodigoMunicipio="510790" CMI_DataInicio="01/05/2010" CMF_DataFim="31/03/2012"/>)",
                 {}},
                {"LEI_ALTERACAO_PCCS_SempreSemRegistros",
                 "LEI_ALTERACAO_PCCS",
                 Mensal,
                 kLeis,
                 "",
                 {}},
                {"LEI_ALTERACAO_PCCS_CargaInicialSemRegistros",
                 "LEI_ALTERACAO_PCCS",
                 Carga,
                 kLeis,
                 "",
                 {}},
};

// TEST_P needs a fixture class derived from TestWithParam; it adds nothing and stays local to this
// file.
class Manuais : public testing::TestWithParam<CasoGerador> {};

} // namespace

// Each instance runs its case through verificarCaso, which compares the written rows and the log
// with the case's expectations.
TEST_P(Manuais, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

// nomeDoCaso names the instances; gtest requires those names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Manuais, testing::ValuesIn(kCasos), nomeDoCaso);

// ---- January: the benefit and contribution files of the social-security regime.

TEST(ManuaisPrevidencia, JaneiroEnviaBeneficiosEContribuicoesComAsLeis) {
    // Only the two January files are registered, so the log holds nothing from other files.
    GeradorFixture f;
    f.registrar({"PREVIDENCIA_BENEFICIO", "PREVIDENCIA_CONTRIBUICAO"});
    // A second benefit naming law 777, which kLeis does not register, so January's file shows a
    // benefit row with no law and the matching ERRO.
    f.sql(kLeis + kPrevidencia +
          "INSERT INTO TCEMT_PREVBENEFICIO (EMPRESA, TIPOBENEFICIO, LEI_NUMERO, ANOLEI) VALUES "
          "(1, '02-Pensão', 777, '2012');");
    // f.run returns the application before it runs, so options changed through preparar() still
    // take effect.
    UAplic a = f.run(Mensal);
    // Month index 0 is January; the demo test below runs March as index 2.
    a.preparar().indiceMes = 0;
    // A failed run reports its cause as the last message shown, printed here to tell why.
    ASSERT_NE(a.executar(), ResultadoGeracao::Falha) << f.msgs.shown.back().text.toStdString();
    // Benefit 01 names law 120 of 2011, written "00120/2011"; benefit 02 names the unregistered
    // law 777, so its row carries no LEI_Numero.
    EXPECT_EQ(
        f.linhas(Mensal, "PREVIDENCIA_BENEFICIO").toStdString(),
        R"(<ROW PB_TipoBeneficio="01" LEI_Numero="00120/2011"/><ROW PB_TipoBeneficio="02"/>)");
    // Aliquot 11 is written with two decimals as "11.00".
    EXPECT_EQ(f.linhas(Mensal, "PREVIDENCIA_CONTRIBUICAO").toStdString(),
              R"(<ROW PC_TipoContribuicao="1" LEI_Numero="00120/2011" PC_Aliquota="11.00"/>)");
    // The whole log is the one ERRO for the second benefit row.
    EXPECT_EQ(GeradorFixture::log(a).join('\n').toStdString(), leiAusente(2, "777").toStdString());
}

// ---- The justification of documents not sent.

namespace {

// The question the run asks before reading the justification file.
const char kPergunta[] = "Deseja fazer a Justificativa dos Documentos não Enviados?";

// A justification file with one row, as the window writes it.
void escreverJustificativa(const QString &arquivo, const QString &pdf) {
    // Starts from the court file's own layout, so the saved file has exactly its fields; the
    // expected row at the first test shows columns 0 to 3 as JNEDOC_NomeArqPDF,
    // JNEDOC_CodigoJustificativa, JNEDOC_DescJustificativa and CG_Identificacao.
    RecordDataset ds = criarDataset(u"JUSTIFICATIVA_NAO_ENVIO_DOC");
    const int r = ds.appendRow();
    ds.setValue(r, 0, pdf);
    ds.setValue(r, 1, QStringLiteral("1"));
    ds.setValue(r, 2, QStringLiteral("ARQUIVO MUITO GRANDE"));
    ds.setValue(r, 3, QStringLiteral("201.304.050-43"));
    // Saved as a datapacket at the given path, which is the form the run reads back.
    saveDatapacket(ds, arquivo);
}

// Installs a justification window for one test and puts the previous one back when the test ends,
// so a window set by one test never reaches another; passing nullptr leaves no window.
struct JanelaDeTeste {
    // The window that was installed before, returned by definirJanelaJustificativa and moved back
    // into place by the destructor.
    JanelaJustificativa anterior;
    explicit JanelaDeTeste(JanelaJustificativa j)
        : anterior(definirJanelaJustificativa(std::move(j))) {}
    ~JanelaDeTeste() { definirJanelaJustificativa(std::move(anterior)); }
};

} // namespace

// Answering No keeps the file already in the output folder: its row is written as it stands and
// the window is never opened.
TEST(ManuaisJustificativa, RespondendoNaoLevaOArquivoJaNaPasta) {
    GeradorFixture f;
    f.registrar({"JUSTIFICATIVA_NAO_ENVIO_DOC"});
    // The folder is created first so the file can be written there before the run reads it.
    QDir().mkpath(f.saida + "MENSAL");
    escreverJustificativa(f.saida + "MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML", "BALANCETE.PDF");
    bool aberta = false;
    // Records whether the run opens the window; this test expects it to stay closed.
    JanelaDeTeste janela([&](const QString &, int) { aberta = true; });
    // The recorded message queue answers the first question with No.
    f.msgs.answers = {MsgButton::No};
    UAplic a = f.run(Mensal);
    ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    EXPECT_FALSE(aberta);
    // The question is the first message the run shows.
    const auto &pergunta = f.msgs.shown.front();
    EXPECT_EQ(pergunta.text.toStdString(), kPergunta);
    EXPECT_EQ(pergunta.title.toStdString(), "Atenção");
    EXPECT_EQ(pergunta.buttons, (std::vector<MsgButton>{MsgButton::Yes, MsgButton::No}));
    // The row read from the file appears with the court file's four fields, in the order
    // escreverJustificativa set them.
    EXPECT_EQ(
        f.linhas(Mensal, "JUSTIFICATIVA_NAO_ENVIO_DOC").toStdString(),
        R"(<ROW JNEDOC_NomeArqPDF="BALANCETE.PDF" JNEDOC_CodigoJustificativa="1" JNEDOC_DescJustificativa="ARQUIVO MUITO GRANDE" CG_Identificacao="201.304.050-43"/>)");
    // One report entry for the one registered file, with the file's single row counted.
    ASSERT_EQ(a.relatorio().arquivos.size(), 1u);
    EXPECT_EQ(a.relatorio().arquivos[0].quantidade, 1);
}

// Answering Yes opens the window with the output folder and the run's type; the file the window
// writes there is what the run then reads.
TEST(ManuaisJustificativa, RespondendoSimAbreAJanelaNoTipoGerado) {
    GeradorFixture f;
    f.registrar({"JUSTIFICATIVA_NAO_ENVIO_DOC"});
    QString pasta;
    // Starts at -1 so that a window never opened fails the type check below.
    int tipo = -1;
    JanelaDeTeste janela([&](const QString &p, int t) {
        pasta = p;
        tipo = t;
        // The window writes into the type's own subfolder, here ORCAMENTO for a budget run.
        QDir().mkpath(p + "ORCAMENTO");
        escreverJustificativa(p + "ORCAMENTO/JUSTIFICATIVA_NAO_ENVIO_DOC.XML", "LOA.PDF");
    });
    f.msgs.answers = {MsgButton::Yes};
    UAplic a = f.run(Orcamento);
    ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    // The window receives the run's output folder.
    EXPECT_EQ(pasta.toStdString(), f.saida.toStdString());
    // The type is passed as the integer value of TipoRemessa.
    EXPECT_EQ(tipo, int(TipoRemessa::Orcamento));
    // The run read what the window wrote, so the row for LOA.PDF is in the file.
    EXPECT_TRUE(f.linhas(Orcamento, "JUSTIFICATIVA_NAO_ENVIO_DOC").contains("LOA.PDF"));
}

// With no file and no window there are no rows; with gerarSemRegistros off the empty file is not
// written, though the report still lists it with zero rows.
TEST(ManuaisJustificativa, SemArquivoNemJanelaFicaSemRegistros) {
    GeradorFixture f;
    f.registrar({"JUSTIFICATIVA_NAO_ENVIO_DOC"});
    JanelaDeTeste janela(nullptr);
    UAplic a = f.run(Carga);
    a.preparar().gerarSemRegistros = false;
    ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    ASSERT_EQ(a.relatorio().arquivos.size(), 1u);
    EXPECT_EQ(a.relatorio().arquivos[0].quantidade, 0);
    EXPECT_FALSE(QFile::exists(f.saida + "CARGA_INICIAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML"));
}

// A justification file the run cannot use as it is (a link, another court file's fields, a
// missing field, not a datapacket) is set aside under another name, never deleted nor followed,
// and reported as an error naming it; the run's other files go on.
TEST(ManuaisJustificativa, UmArquivoRecusadoEGuardadoComOutroNomeEApontado) {
    // Each case has a name for the trace, a step that writes the unusable file at `arquivo` (and,
    // for the link, the real file at `fora`), and the text the error must contain.
    const struct {
        const char *nome;
        std::function<void(const QString &arquivo, const QString &fora)> preparar;
        const char *problema;
    } casos[] = {
        {"link",
         [](const QString &arquivo, const QString &fora) {
             escreverJustificativa(fora, "FORA.PDF");
             QFile::link(fora, arquivo);
         },
         "link simbólico"},
        {"outro arquivo",
         [](const QString &arquivo, const QString &) {
             RecordDataset ds = criarDataset(u"ORGAO");
             ds.setValue(ds.appendRow(), 0, QStringLiteral("01"));
             saveDatapacket(ds, arquivo);
         },
         "falta o campo JNEDOC_NomeArqPDF"},
        {"campo a menos",
         [](const QString &arquivo, const QString &) {
             RecordDataset ds;
             std::vector<FieldDef> campos = criarDataset(u"JUSTIFICATIVA_NAO_ENVIO_DOC").fields();
             campos.pop_back();
             ds.setFields(campos);
             ds.setValue(ds.appendRow(), 0, QStringLiteral("A.PDF"));
             saveDatapacket(ds, arquivo);
         },
         "falta o campo JNEDOC_PaginaInternet"},
        {"campo a mais",
         [](const QString &arquivo, const QString &) {
             RecordDataset ds;
             std::vector<FieldDef> campos = criarDataset(u"JUSTIFICATIVA_NAO_ENVIO_DOC").fields();
             campos.push_back({"ORG_Codigo", FieldKind::String, 2});
             ds.setFields(campos);
             ds.setValue(ds.appendRow(), 0, QStringLiteral("A.PDF"));
             saveDatapacket(ds, arquivo);
         },
         "o campo ORG_Codigo não pertence a este arquivo"},
        {"ilegível",
         [](const QString &arquivo, const QString &) {
             QFile f(arquivo);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("isto n\xe3o \xe9 XML");
         },
         "não é um arquivo XML de dados válido"},
    };
    // Each case gets its own fixture and folders, so nothing set aside by one case remains for the
    // next.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        GeradorFixture f;
        // A second file is registered to show that the run goes on past the refused justification.
        f.registrar({"LEI_ALTERACAO_PCCS", "JUSTIFICATIVA_NAO_ENVIO_DOC"});
        QDir().mkpath(f.saida + "MENSAL");
        const QString arquivo = f.saida + "MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML";
        // The link's target, kept in the temporary folder outside the output folder.
        const QString fora = f.dir.path() + "fora.XML";
        c.preparar(arquivo, fora);
        // Contents taken before the run, to compare after it.
        const QByteArray foraAntes = f.dir.read("fora.XML");
        // A link's bytes are not read through the link; its target is checked through foraAntes
        // instead.
        const QByteArray antes = QFileInfo(arquivo).isSymLink()
                                     ? QByteArray()
                                     : f.dir.read("saida/MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
        JanelaDeTeste janela(nullptr);
        f.msgs.answers = {MsgButton::No};
        UAplic a = f.run(Mensal);
        // Even with fazerComErros off, the refused file must end the run as ComErros and not as a
        // failure.
        a.preparar().fazerComErros = false;
        EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);
        // Set aside, whole; a link's file untouched.
        const QString guardado = arquivo + ".ilegivel";
        // QFileInfo::exists follows links, so isSymLink is checked as well to ensure nothing at
        // all remains at the original path.
        EXPECT_FALSE(QFileInfo::exists(arquivo) || QFileInfo(arquivo).isSymLink());
        if (QString(c.nome) == "link") {
            // The link itself was renamed and is still a link, and its target's bytes are
            // unchanged.
            EXPECT_TRUE(QFileInfo(guardado).isSymLink());
            EXPECT_EQ(f.dir.read("fora.XML"), foraAntes);
        } else {
            // The file set aside holds exactly the bytes written before the run.
            EXPECT_EQ(f.dir.read("saida/MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML.ilegivel"), antes);
        }
        // Exactly one log row: an ERRO under rule .01 whose text names the original path, the new
        // path and the problem.
        ASSERT_EQ(a.log().dados().rowCount(), 1);
        EXPECT_EQ(a.log().dados().value(0, u"STATUS").trimmed(), "ERRO");
        EXPECT_EQ(a.log().dados().value(0, u"REGRA").trimmed(), "JUSTIFICATIVA_NAO_ENVIO_DOC.01");
        const QString d = a.log().dados().value(0, u"DESCRICAO");
        EXPECT_TRUE(d.contains(arquivo) && d.contains(guardado) &&
                    d.contains(QString::fromUtf8(c.problema)))
            << d.toStdString();
        // The run's other file was written.
        EXPECT_TRUE(QFile::exists(f.saida + "MENSAL/LEI_ALTERACAO_PCCS.XML"));
    }
}

// A second file set aside never replaces the first.
TEST(ManuaisJustificativa, OArquivoGuardadoAntesNaoESubstituido) {
    // Calls guardarArquivoIlegivel directly, with a file already set aside under the plain
    // ".ilegivel" name.
    TempDir d;
    const QString arquivo = d.file("JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
    d.write("JUSTIFICATIVA_NAO_ENVIO_DOC.XML.ilegivel", "primeiro");
    d.write("JUSTIFICATIVA_NAO_ENVIO_DOC.XML", "segundo");
    // The first free name is taken, here with the suffix "-2", and returned.
    EXPECT_EQ(guardarArquivoIlegivel(arquivo), arquivo + ".ilegivel-2");
    // The earlier file keeps its contents and the new one moves intact.
    EXPECT_EQ(d.read("JUSTIFICATIVA_NAO_ENVIO_DOC.XML.ilegivel"), "primeiro");
    EXPECT_EQ(d.read("JUSTIFICATIVA_NAO_ENVIO_DOC.XML.ilegivel-2"), "segundo");
}

// Characters the court file cannot hold are reported, and the user's own file is left as it was
// typed, never rewritten with replacements.
TEST(ManuaisJustificativa, CaracteresQueOArquivoNaoComportaSaoApontadosSemRegravar) {
    // A justification holding a character the court file cannot store is reported as a warning,
    // while the user's file stays byte for byte as saved.
    GeradorFixture f;
    f.registrar({"JUSTIFICATIVA_NAO_ENVIO_DOC"});
    QDir().mkpath(f.saida + "MENSAL");
    RecordDataset ds = criarDataset(u"JUSTIFICATIVA_NAO_ENVIO_DOC");
    const int r = ds.appendRow();
    ds.setValue(r, 0, QStringLiteral("A.PDF"));
    ds.setValue(r, 1, QStringLiteral("1"));
    ds.setValue(r, 2, QStringLiteral("Conferido \u2713 pelo contador"));
    saveDatapacket(ds, f.saida + "MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
    // Bytes before the run, compared after it to show the file was not rewritten.
    const QByteArray antes = f.dir.read("saida/MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
    JanelaDeTeste janela(nullptr);
    f.msgs.answers = {MsgButton::No};
    UAplic a = f.run(Mensal);
    // The result is ComAdvertencias, so the character yields a warning and not an error.
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComAdvertencias);
    EXPECT_EQ(f.dir.read("saida/MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML"), antes);
    ASSERT_EQ(a.log().dados().rowCount(), 1);
    EXPECT_EQ(a.log().dados().value(0, u"STATUS").trimmed(), "ADVERTENCIA");
    // Rule .02 of the justification file, with a description naming the field that holds the
    // character.
    EXPECT_EQ(a.log().dados().value(0, u"REGRA").trimmed(), "JUSTIFICATIVA_NAO_ENVIO_DOC.02");
    EXPECT_TRUE(a.log().dados().value(0, u"DESCRICAO").contains("JNEDOC_DescJustificativa"));
    ASSERT_EQ(a.relatorio().arquivos.size(), 1u);
    // The court file itself is still written.
    EXPECT_TRUE(a.relatorio().arquivos[0].gravado);
}

// ---- The demo install: each file has records in a run that produces it, and the planted faults
// are the only errors.

namespace {

// The 23 files these generators make; the demo test registers only these.
const QStringList kTodos = {"LRF_AUDIENCIA_PUBLICA",
                            "LRF_PUBLICACAO_ANEXOS",
                            "LRF_ESTIMATIVA_IMPACTO",
                            "LDO_ARF_PASSIVO_RISCOS",
                            "CONSORCIO_MUNICIPIOS_INICIO",
                            "CONSORCIO_MUNICIPIOS_FIM",
                            "CONSELHO_MUNICIPAL",
                            "MEMBRO_CONSELHO_MUNICIPAL",
                            "REUNIAO_CONSELHO_MUNICIPAL",
                            "PREVIDENCIA_BENEFICIO",
                            "PREVIDENCIA_CONTRIBUICAO",
                            "PREVIDENCIA_FOLHA_SEGURADO",
                            "PREVIDENCIA_ORIGEM_RECURSO",
                            "CONTROLE_INTERNO_NORMAS",
                            "CONTROLE_INTERNO_PLANO",
                            "CONTROLE_INTERNO_SCI",
                            "RESPONSAVEL",
                            "RESPONSAVEL_PERIODO_ATIVIDADE",
                            "RESPONSAVEL_SALDO_DIVIDA",
                            "RESPONSAVEL_DECLARACAO_BEM",
                            "REMUNERACAO_RESPONSAVEL",
                            "JUSTIFICATIVA_NAO_ENVIO_DOC",
                            "LEI_ALTERACAO_PCCS"};

} // namespace

// Runs March (Carga Inicial, Orçamento and Mensal) and then January's Mensal on the demo install.
// It checks that every database-fed file had rows in some run and that the only ERRO rows are the
// four missing-law errors listed at the end.
TEST(ManuaisDemo, CadaArquivoTemRegistrosEOsDefeitosPlantadosChegamAoLog) {
    TempDir dir;
    OpcoesDemo o;
    o.pasta = dir.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    // Builds the demo install under dir/demo, using the tests' cache folder.
    criarInstalacaoDemo(o);
    // Points QORB_DIR at the install for the test's duration.
    ScopedEnv qorbDir{"QORB_DIR", dir.path() + "demo/"};
    RecordingMessages msgs;
    // Messages are recorded rather than shown, and the last one is printed if a run fails.
    ScopedMessages scope{&msgs};
    RegistroGeradores todos, registro;
    registrarGeradores(todos);
    for (const QString &arquivo : kTodos)
        registro.registrar(arquivo, *todos.buscar(arquivo));
    registro.limitarAosRegistrados(true);
    // One connection serves both runs and is closed after the loop.
    DM().conectar();

    std::map<QString, int> registros; // the most records a file had in any run
    QStringList erros;
    // Carga Inicial, Orçamento and Mensal of March; then the Mensal of January.
    for (int mes : {2, 0}) {
        // Each month writes to its own folder, saida2/ or saida0/, so the two runs' files never
        // mix.
        const QString saida = dir.path() + "saida" + QString::number(mes) + "/";
        QDir().mkpath(saida);
        UAplic a(registro);
        a.preparar().pastaSaida = saida;
        a.preparar().itemEntidade =
            OpcoesGeracao::itemDeEntidade(1, "PREFEITURA MUNICIPAL DE SANTA AURORA DO NORTE");
        a.preparar().tipos = {mes == 2, mes == 2, true, false};
        a.preparar().indiceMes = mes;
        a.preparar().sequenciaConciliacao = "1";
        const ResultadoGeracao r = a.executar();
        // The demo holds planted faults, so Sucesso fails the test as surely as Falha does.
        ASSERT_TRUE(r == ResultadoGeracao::ComErros || r == ResultadoGeracao::ComAdvertencias)
            << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());
        for (const LinhaArquivo &l : a.relatorio().arquivos) {
            // chopped(4) removes ".XML", turning "CONSELHO_MUNICIPAL.XML" into the kTodos name
            // "CONSELHO_MUNICIPAL". operator[] starts an unseen file at 0, and max keeps the
            // highest count over both runs and all types.
            int &n = registros[l.arquivo.chopped(4)];
            n = std::max(n, l.quantidade);
        }
        // Every ERRO row is collected as "TIPOARQUIVO Mes | ARQUIVO | DESCRICAO", so the final
        // check sees run type, month, file and text together.
        for (int i = 0; i < a.log().dados().rowCount(); ++i)
            if (a.log().dados().value(i, u"STATUS") == "ERRO")
                erros << a.log().dados().value(i, u"TIPOARQUIVO") + " " + a.Mes() + " | " +
                             a.log().dados().value(i, u"ARQUIVO") + " | " +
                             a.log().dados().value(i, u"DESCRICAO");
    }
    DM().desconectar();

    // Every other file must have had rows in at least one of the runs.
    for (const QString &arquivo : kTodos) {
        if (arquivo == "LEI_ALTERACAO_PCCS" || arquivo == "JUSTIFICATIVA_NAO_ENVIO_DOC")
            continue; // never from the database
        EXPECT_GT(registros[arquivo], 0) << arquivo.toStdString();
    }
    // The expected errors are exactly four missing-law errors, three from March's Mensal and one
    // from January's, in the order the runs logged them.
    const QString lei = "Lei não esta cadastrada na tabela de Leis (Lei:";
    EXPECT_EQ(erros.join('\n').toStdString(),
              QStringList({"MENSAL 03 | CONSELHO_MUNICIPAL.XML | " + lei + "1191)",
                           "MENSAL 03 | CONTROLE_INTERNO_SCI.XML | " + lei + "1193)",
                           "MENSAL 03 | REMUNERACAO_RESPONSAVEL.XML | " + lei + "1194)",
                           "MENSAL 01 | PREVIDENCIA_CONTRIBUICAO.XML | " + lei + "1192)"})
                  .join('\n')
                  .toStdString());
}
