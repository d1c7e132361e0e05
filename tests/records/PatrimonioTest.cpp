// The asset generators on small fixtures: movable and immovable assets, their write-offs and
// commitments, and loan terms. Each case adds a few rows to the base, runs the generator alone
// through a whole run and checks the file's records and the log lines.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

const TipoRemessa Carga = TipoRemessa::CargaInicial;
const TipoRemessa Mensal = TipoRemessa::Mensal;

const QString kCadastroBens = "Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens";
const QString kAltere = "Entre no Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens e altere "
                        "o patrimônio ";

// One department and sector of entity 1 (organ 02, unit 01) and one of entity 2; two suppliers;
// a law of entity 1.
const QString kBase = R"(
INSERT INTO PT_CADPATD (CODIGO_DES, NOME_DES, EMPRESA_DES, ORGAO_DES, UNIDADE_DES) VALUES (1, 'ADMINISTRACAO', 1, '02', '01');
INSERT INTO PT_CADPATD (CODIGO_DES, NOME_DES, EMPRESA_DES, ORGAO_DES, UNIDADE_DES) VALUES (2, 'CAMARA', 2, '01', '01');
INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET, NOSET_SET) VALUES (1, 1, 'SECRETARIA DE ADMINISTRACAO');
INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET, NOSET_SET) VALUES (2, 2, 'PLENARIO');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'PAPELARIA AURORA LTDA', '11.222.333/0001-81');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'JOAO DOADOR', '529.982.247-25');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO) VALUES (1, 10, '3-Municipal', '1-Orçamentária', '2011-05-10');
)";

// Movable assets of entity 1: bought in March (with and without invoice and description),
// donated in March (donor found by tax number, donor missing), incorporated in March, received
// on loan in March, one of entity 2, and two bought before the exercise (in 2011, and on
// 31/12/2005 without invoice).
const QString kMoveis = R"(
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT, CODIGO_FOR_PAT, NOTA_PAT) VALUES (1, 1, '001', '0000123', 'MESA DE ESCRITORIO', '2012-03-05', 'C', '331100001', 1, 1, 'NF-1001');
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT) VALUES (2, 1, '001', '124', NULL, '2012-03-06', 'C', '331100001', 1);
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT, CPFCNPJ_DOACAO_PAT) VALUES (3, 1, '002', '7', 'CADEIRA DOADA', '2012-03-07', 'D', '331100002', 1, '52998224725');
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT) VALUES (4, 1, '002', '8', 'ARMARIO DOADO', '2012-03-08', 'D', '331100002', 1);
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT) VALUES (5, 1, '003', '1', 'ESTANTE INCORPORADA', '2012-03-09', 'P', '331100003', 1);
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, ORIGTIPO_PAT, BALCO_PAT, CODIGO_SET_PAT, LEI_PAT, DATA_LEI_PAT, DTPRAZOCOM_PAT) VALUES (6, 1, '004', '1', 'COMPUTADOR DO ESTADO', '2012-03-10', 'O', 'RECEBIDO', '331100004', 1, '00007/2012', '2012-03-01', '2014-02-28');
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT, NOTA_PAT) VALUES (7, 2, '001', '900', 'MESA DA CAMARA', '2012-03-05', 'C', '331100001', 2, '77');
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT, CODIGO_FOR_PAT, NOTA_PAT) VALUES (8, 1, '001', '50', 'VEICULO UTILITARIO', '2011-06-10', 'C', '331100005', 1, 1, '55');
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT) VALUES (9, 1, '001', '51', 'MAQUINA DE ESCREVER', '2005-12-31', 'C', '331100001', 1);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (1, 1, 'A', '2012-03-05', 1500);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (2, 2, 'A', '2012-03-06', 200.5);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (3, 3, 'A', '2012-03-07', 300);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (4, 5, 'A', '2012-03-09', 50);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (5, 6, 'A', '2012-03-10', 80);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (6, 8, 'A', '2011-06-10', 1000);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (7, 8, 'R', '2011-12-31', -100);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (8, 9, 'A', '2005-12-31', 10);
)";

// Immovable assets of entity 1 in March: bought under law 10, donated by a supplier without
// donor name, and one lent under a term whose number is zero; one bought in 2010.
const QString kImoveis = R"(
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT, PROPRI_PAT, LEI_PAT, NEMPG_PAT) VALUES (10, 1, '010', '1', 'TERRENO DA ESCOLA', '2012-03-12', 'C', '331200001', 1, 'RUA DAS PALMEIRAS, S/N', '00010/2011', 16);
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT, PROPRI_PAT, LEI_PAT, CPFCNPJ_DOACAO_PAT) VALUES (11, 1, '010', '2', 'CASA DOADA', '2012-03-13', 'D', '331200001', 1, 'RUA B, 10', '00099/2011', '11222333000181');
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, ORIGTIPO_PAT, BALCO_PAT, CODIGO_SET_PAT, LEI_PAT, DATA_LEI_PAT, DTPRAZOCOM_PAT) VALUES (12, 1, '010', '3', 'GALPAO CEDIDO', '2012-03-14', 'O', 'CEDIDO', '331200001', 1, '00000/2012', '2012-03-02', '2013-03-01');
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT, PROPRI_PAT) VALUES (13, 1, '010', '4', 'PRACA CENTRAL', '2010-01-20', 'C', '331200001', 1, 'CENTRO');
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (20, 10, 'A', '2012-03-12', 50000);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (21, 11, 'A', '2012-03-13', 20000);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (22, 12, 'A', '2012-03-14', 10000.75);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV) VALUES (23, 13, 'A', '2010-01-20', 300000);
)";

// Write-offs in March: a movable asset sold at auction under process 000012/12 (law 10), one
// stolen, one returned, one transferred, one donated whose supplier is unknown; an immovable
// asset sold without procurement and without law, one exchanged and one sold at the auction.
const QString kBaixas = R"(
INSERT INTO PT_CADBAI (CODIGO_BAI, DESCRICAO_BAI) VALUES (1, 'VENDA EM LEILAO');
INSERT INTO PT_CADBAI (CODIGO_BAI, DESCRICAO_BAI) VALUES (2, 'FURTO');
INSERT INTO PT_CADBAI (CODIGO_BAI, DESCRICAO_BAI) VALUES (3, 'DEVOLUCAO AO FORNECEDOR');
INSERT INTO PT_CADBAI (CODIGO_BAI, DESCRICAO_BAI) VALUES (4, 'TRANSFERENCIA');
INSERT INTO PT_CADBAI (CODIGO_BAI, DESCRICAO_BAI) VALUES (5, 'DOACAO A ENTIDADE');
INSERT INTO PT_CADBAI (CODIGO_BAI, DESCRICAO_BAI) VALUES (6, 'PERMUTA');
INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, DATAE, LICIT) VALUES (1, '000012/12', 1, '2012-02-01', 'LEILAO');
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_BAI_MOV, DOCUMENTO_MOV, NUMLIC_MOV, PROCLIC_MOV) VALUES (30, 8, 'B', '2012-03-20', -900, 1, '10', '000012', '000012/12');
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_BAI_MOV, BOLETIM_OCORRENCIA_MOV, PROC_ADM_MOV) VALUES (31, 9, 'B', '2012-03-21', -10, 2, 'BO 123/2012', 'PA 45/2012');
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_BAI_MOV) VALUES (32, 5, 'B', '2012-03-22', -50, 3);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_BAI_MOV) VALUES (33, 3, 'B', '2012-03-23', -300, 4);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_BAI_MOV) VALUES (34, 2, 'B', '2012-03-24', -200.5, 5);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_BAI_MOV) VALUES (35, 13, 'B', '2012-03-25', -300000, 1);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_BAI_MOV, DOCUMENTO_MOV) VALUES (36, 11, 'B', '2012-03-26', -20000, 6, '10');
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_BAI_MOV, DOCUMENTO_MOV, NUMLIC_MOV, PROCLIC_MOV) VALUES (37, 10, 'B', '2012-03-27', -50000, 1, '10', '000012', '000012/12');
)";

// Commitments: asset 1 bought under commitment 15 of organ 02, unit 01; asset 10 under
// commitment 16 of 2012.
const QString kEmpenhos = R"(
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE) VALUES (50, 1, '02', '01');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (15, 15, 50, '2012-03-01', 'OR', 1500);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (16, 16, 50, '2012-03-02', 'OR', 50000);
INSERT INTO PT_CADPAT_EMPEN (CODIGO_PAT_PTE, NEMPG_PTE, ANOEMP_PTE) VALUES (1, 15, '2012');
INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR) VALUES ('QBX1234', 6);
)";

const std::vector<CasoGerador> kCasos = {
    {"BENS_MOVEIS_Mensal",
     "BENS_MOVEIS",
     Mensal,
     kBase + kMoveis,
     R"(<ROW MOV_NumRP="00000000000010000123" MOV_Descricao="MESA DE ESCRITORIO" MOV_DataAquisicao="05/03/2012" MOV_ValAquisicao="1500.00" MOV_TipoAquisicao="1" MOV_NumNF="NF-1001"/>)"
     R"(<ROW MOV_NumRP="00000000000000001124" MOV_DataAquisicao="06/03/2012" MOV_ValAquisicao="200.50" MOV_TipoAquisicao="1"/>)"
     R"(<ROW MOV_NumRP="00000000000000000027" MOV_Descricao="CADEIRA DOADA" MOV_DataAquisicao="07/03/2012" MOV_ValAquisicao="300.00" MOV_TipoAquisicao="2" MOV_CPF_CNPJPessoa="529.982.247-25" MOV_NomePessoa="JOAO DOADOR"/>)"
     R"(<ROW MOV_NumRP="00000000000000000028" MOV_Descricao="ARMARIO DOADO" MOV_DataAquisicao="08/03/2012" MOV_ValAquisicao="0.00" MOV_TipoAquisicao="2"/>)"
     R"(<ROW MOV_NumRP="00000000000000000031" MOV_Descricao="ESTANTE INCORPORADA" MOV_DataAquisicao="09/03/2012" MOV_ValAquisicao="50.00" MOV_TipoAquisicao="4" MOV_Motivo="Incorporação de Balanço"/>)",
     {"ERRO|2|Descrição do Bem não pode ser vazio (GRUPO: 001 - CHAPA: 124)|Módulo Patrimônio > "
      "Menu Patrimônio > Cadastro de Bens",
      "ERRO|2|Campo Nota Fiscal não pode ser vazio (GRUPO: 001 - CHAPA: 124)|Módulo Patrimônio > "
      "Menu Patrimônio > Cadastro de Bens",
      "ERRO|4|Número do CPF/CPNJ do Doador do Bem não pode ser vazio|Módulo Patrimônio > Menu "
      "Patrimônio > Cadastro de Bens (GRUPO: 002 - CHAPA: 8)",
      "ERRO|4|Nome do Doador do Bem não pode ser vazio|Módulo Patrimônio > Menu Patrimônio > "
      "Cadastro de Bens (GRUPO: 002 - CHAPA: 8)"}},
    {"BENS_MOVEIS_CargaInicial",
     "BENS_MOVEIS",
     Carga,
     kBase + kMoveis,
     R"(<ROW MOV_NumRP="00000000000000000150" MOV_Descricao="VEICULO UTILITARIO" MOV_DataAquisicao="10/06/2011" MOV_ValAquisicao="900.00" MOV_TipoAquisicao="1" MOV_NumNF="55"/>)"
     R"(<ROW MOV_NumRP="00000000000000000151" MOV_Descricao="MAQUINA DE ESCREVER" MOV_DataAquisicao="31/12/2005" MOV_ValAquisicao="10.00" MOV_TipoAquisicao="1"/>)",
     {}},
    {"BENS_IMOVEIS_Mensal",
     "BENS_IMOVEIS",
     Mensal,
     kBase + kImoveis,
     R"(<ROW IMOV_Matricula="00000000000000000101" IMOV_Descricao="TERRENO DA ESCOLA" IMOV_Localizacao="RUA DAS PALMEIRAS, S/N" IMOV_Valor="50000.00" IMOV_DataAquisicao="12/03/2012" IMOV_TipoAquisicao="1" LEI_Numero="00010/2011"/>)"
     R"(<ROW IMOV_Matricula="00000000000000000102" IMOV_Descricao="CASA DOADA" IMOV_Localizacao="RUA B, 10" IMOV_Valor="20000.00" IMOV_DataAquisicao="13/03/2012" IMOV_TipoAquisicao="2" IMOV_CPF_CNPJPessoa="11.222.333/0001-81" IMOV_NomePessoa="PAPELARIA AURORA LTDA"/>)"
     R"(<ROW IMOV_Matricula="00000000000000000103" IMOV_Descricao="GALPAO CEDIDO" IMOV_Valor="10000.75" IMOV_DataAquisicao="14/03/2012" IMOV_TipoAquisicao="1"/>)",
     {}},
    {"BENS_IMOVEIS_CargaInicial",
     "BENS_IMOVEIS",
     Carga,
     kBase + kImoveis,
     R"(<ROW IMOV_Matricula="00000000000000000104" IMOV_Descricao="PRACA CENTRAL" IMOV_Localizacao="CENTRO" IMOV_Valor="300000.00" IMOV_DataAquisicao="20/01/2010" IMOV_TipoAquisicao="1"/>)",
     {}},
    {"BAIXA_BENS_MOVEIS_Mensal",
     "BAIXA_BENS_MOVEIS",
     Mensal,
     kBase + kMoveis + kImoveis + kBaixas,
     // The statement has no ordering: the rows come in the engine's order, here the assets'
     // (the movements are reached through their index by asset).
     R"(<ROW MOV_NumRP="00000000000000001124" BXMOV_Data="24/03/2012" BXMOV_Valor="200.50" BXMOV_ModalidadeBaixa="2"/>)"
     R"(<ROW MOV_NumRP="00000000000000000027" BXMOV_Data="23/03/2012" BXMOV_Valor="300.00" BXMOV_ModalidadeBaixa="5"/>)"
     R"(<ROW MOV_NumRP="00000000000000000031" BXMOV_Data="22/03/2012" BXMOV_Valor="50.00" BXMOV_ModalidadeBaixa="11"/>)"
     R"(<ROW MOV_NumRP="00000000000000000150" BXMOV_Data="20/03/2012" BXMOV_Valor="900.00" BXMOV_ModalidadeBaixa="1" LEI_Numero="00010/2012" PLIC_Numero="00012/2012" MLIC_Codigo="07" CG_Identificacao="11.222.333/0001-81"/>)"
     R"(<ROW MOV_NumRP="00000000000000000151" BXMOV_Data="21/03/2012" BXMOV_Valor="10.00" BXMOV_ModalidadeBaixa="3" BXMOV_NumBoletimOcorrencia="BO 123/2012" BXMOV_NumProcAdministrativo="PA 45/2012"/>)",
     {"ERRO|1|Identificação do Fornecedor não Encontrado no Cadastro do Patrimônio (Patrimônio n.º "
      "001124)!!!|Entre no Módulo Patrimônio > Menu Patrimônio > Cadastro de Bens e informe o "
      "Fornecedor."}},
    {"BAIXA_BENS_IMOVEIS_Mensal",
     "BAIXA_BENS_IMOVEIS",
     Mensal,
     kBase + kMoveis + kImoveis + kBaixas,
     // In the assets' order too (see above).
     R"(<ROW IMOV_Matricula="00000000000000000101" BXIMOV_Data="27/03/2012" BXIMOV_Valor="50000.00" BXIMOV_ModalidadeBaixa="4" LEI_Numero="00010/2012" PLIC_Numero="00000000012/2012" MLIC_Codigo="07"/>)"
     R"(<ROW IMOV_Matricula="00000000000000000102" BXIMOV_Data="26/03/2012" BXIMOV_Valor="20000.00" BXIMOV_ModalidadeBaixa="1" LEI_Numero="00010/2012"/>)"
     R"(<ROW IMOV_Matricula="00000000000000000104" BXIMOV_Data="25/03/2012" BXIMOV_Valor="300000.00" BXIMOV_ModalidadeBaixa="4"/>)",
     {"ERRO|3|Lei do Orçamento não pode ser vazio|Módulo Orçamento > Parâmetros > Orçamentário",
      "ERRO|3|Número da Licitação não informado para o Imóvel n.º 00000000000000000104)|Módulo "
      "Patrimônio"}},
    {"BENS_MOVEIS_EMPENHO_Mensal",
     "BENS_MOVEIS_EMPENHO",
     Mensal,
     kBase + kMoveis + kEmpenhos,
     R"(<ROW MOV_NumRP="00000000000010000123" ORG_Codigo="02" UNOR_Codigo="001" Emp_Numero="000015/2012"/>)"
     R"(<ROW MOV_NumRP="00000000000000001124" UNOR_Codigo="0" Emp_Numero="000000/"/>)",
     {"ERRO|2|Número do Empenho não pode ser vazio|Entre no Módulo Patrimônio > Menu Patrimônio > "
      "Cadastro de Bens e altere o patrimônio Grupo/Chapa: 001124",
      "ERRO|2|Código do Orgão não pode ser vazio|Entre no Módulo Patrimônio > Menu Patrimônio > "
      "Cadastro de Bens e altere o patrimônio Grupo/Chapa: 001124",
      "ERRO|2|Código da Unidade não pode ser vazio|Entre no Módulo Patrimônio > Menu Patrimônio > "
      "Cadastro de Bens e altere o patrimônio Grupo/Chapa: 001124"}},
    {"BENS_IMOVEIS_EMPENHO_Mensal",
     "BENS_IMOVEIS_EMPENHO",
     Mensal,
     kBase + kImoveis + kEmpenhos,
     R"(<ROW IMOV_Matricula="0101" ORG_Codigo="02" UNOR_Codigo="001" Emp_Numero="000016/2012"/>)",
     {}},
    {"COMODATO_BENS_Mensal",
     "COMODATO_BENS",
     Mensal,
     kBase + kMoveis + kImoveis,
     R"(<ROW COMD_DataTermo="02/03/2012" COMD_DataPrazo="01/03/2013"/>)"
     R"(<ROW COMD_NumTermo="00000000007/2012" COMD_DataTermo="01/03/2012" COMD_DataPrazo="28/02/2014"/>)",
     {"ERRO|1|Número do Termo do Comodato não pode ser vazio| "}},
    {"ITEM_COMODATO_BENS_MOVEIS_Mensal",
     "ITEM_COMODATO_BENS_MOVEIS",
     Mensal,
     kBase + kMoveis + kEmpenhos,
     R"(<ROW COMD_NumTermo="00000000007/2012" ICOMD_Sequencial="6" ICOMD_Tipo="2" ICOMD_Descricao="COMPUTADOR DO ESTADO" ICOMD_Local="SECRETARIA DE ADMINISTRACAO" ICOMD_Valor="80.00" VEIC_Identificacao="QBX1234"/>)",
     {}},
    {"ITEM_COMODATO_BENS_IMOVEIS_Mensal",
     "ITEM_COMODATO_BENS_IMOVEIS",
     Mensal,
     kBase + kImoveis,
     R"(<ROW ICOMD_Sequencial="12" ICOMD_Tipo="1" IMOV_Matricula="00000000000000000103" ICOMD_Local="SECRETARIA DE ADMINISTRACAO" ICOMD_Valor="10000.75"/>)",
     {"ERRO|1|Número do Termo não pode ser vazio|Entre no Módulo Patrimônio > Menu Patrimônio > "
      "Cadastro de Bens e altere o patrimônio Grupo/Chapa: 010/3"}},
};

class Patrimonio : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(Patrimonio, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casos, Patrimonio, testing::ValuesIn(kCasos), nomeDoCaso);

// ---- On the demo install every one of the asset, revaluation, store, fleet and debt files has
// records in a run that produces it, with the planted faults as its only errors.

TEST(PatrimonioDemo, CadaArquivoTemRegistrosEOsDefeitosPlantadosChegamAoLog) {
    const QStringList todos = {"BENS_MOVEIS",
                               "BENS_IMOVEIS",
                               "BENS_MOVEIS_EMPENHO",
                               "BENS_IMOVEIS_EMPENHO",
                               "BAIXA_BENS_MOVEIS",
                               "BAIXA_BENS_IMOVEIS",
                               "COMODATO_BENS",
                               "ITEM_COMODATO_BENS_MOVEIS",
                               "ITEM_COMODATO_BENS_IMOVEIS",
                               "REAVALIACAO_BENS",
                               "ITEM_REAVALIACAO_BENS_MOVEIS",
                               "ITEM_REAVALIACAO_BENS_IMOVEIS",
                               "DEPRECIACAO_BENS_MOVEIS",
                               "DEPRECIACAO_BENS_IMOVEIS",
                               "ITEM_DEPRECIACAO_BENS_MOVEIS",
                               "ITEM_DEPRECIACAO_BENS_IMOVEIS",
                               "COMISSAO_REAVALIACAO_BENS",
                               "MEMBRO_COMISSAO_REAVALIAC_BENS",
                               "COMISSAO_INV_BENS_MOVEIS",
                               "ALMOXARIFADO",
                               "MOVIMENTO_MATERIAL",
                               "MOVIMENTO_MATERIAL_REQUISICAO",
                               "VEICULO",
                               "USO_MENSAL_VEICULO",
                               "SEGURO_OBRIGATORIO_VEICULO",
                               "INSCRICAO_DIV_ATIVA_TRIBUT",
                               "INSCRICAO_DIV_ATIVA_NAO_TRIBUT",
                               "BAIXA_DIV_ATIVA_TRIBUT",
                               "BAIXA_DIV_ATIVA_NAO_TRIBUT",
                               "EXECUCAO_DIV_ATIVA_TRIBUTARIA",
                               "EXECUCAO_DIV_ATIVA_NAO_TRIBUT",
                               "DIVIDA_PUBLICA",
                               "DIVIDA_PUBLICA_SALDO",
                               "MOVIMENTO_DIVIDA_PUBLICA"};
    // The files the module keeps empty by design.
    const QStringList vazios = {"COMISSAO_INV_BENS_MOVEIS", "EXECUCAO_DIV_ATIVA_TRIBUTARIA",
                                "EXECUCAO_DIV_ATIVA_NAO_TRIBUT"};
    ExecucaoDemo d = executarNaDemo(todos, true);
    ASSERT_EQ(d.resultado, ResultadoGeracao::ComErros) << d.mensagem;
    for (const QString &arquivo : todos)
        if (!vazios.contains(arquivo))
            EXPECT_GT(d.registros[arquivo], 0) << arquivo.toStdString();
    QStringList erros;
    for (int i = 0; i < d.log.rowCount(); ++i)
        if (d.log.value(i, u"STATUS") == QLatin1String("ERRO"))
            erros << d.log.value(i, u"TIPOARQUIVO") + " | " + d.log.value(i, u"ARQUIVO") + " | " +
                         d.log.value(i, u"DESCRICAO");
    EXPECT_EQ(erros.join('\n').toStdString(),
              QStringList({"CARGA INICIAL | VEICULO.XML | Tipo do Veículo não Informado "
                           "(Veiculo:NJL7788)",
                           "MENSAL | BENS_MOVEIS.XML | Campo Nota Fiscal não pode ser vazio "
                           "(GRUPO: 002 - CHAPA: 0015)",
                           "MENSAL | DIVIDA_PUBLICA.XML | O Código do Banco não foi Informado"})
                  .join('\n')
                  .toStdString());
}
