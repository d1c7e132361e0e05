// The store and fleet generators on small fixtures: each case adds a few rows to the base, runs
// the generator alone through a whole run and checks the file's records and the log lines.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

const TipoRemessa Carga = TipoRemessa::CargaInicial;
const TipoRemessa Mensal = TipoRemessa::Mensal;

// Store: the opening stock (requisition 00000, one item on an order of organ 02, one without
// order whose cost centre gives organ 03), March requisitions on orders with and without a
// detailed element, one with items issued to a vehicle, one of entity 2, one of February; the
// store account's postings of 1 January (entities 1 and 2), of March and of February.
const QString kAlmoxarifado = R"(
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, ELEMENTO, DESDOBRO) VALUES (50, 1, '02', '01', '30', '07');
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, ELEMENTO, DESDOBRO) VALUES (51, 2, '01', '01', '30', '01');
INSERT INTO CENTROCUSTO (CODCCUSTO, NOME, EMPRESA, ORGAO, UNIDADE) VALUES (1, 'ALMOXARIFADO CENTRAL', 1, '03', '02');
INSERT INTO FCADPED (NUMPED, FICHA, ELEMENTO, DESDOBRO, BALCO_TCE) VALUES (1, 50, '30', '07', '33903007001');
INSERT INTO FCADPED (NUMPED, FICHA, ELEMENTO, DESDOBRO, BALCO_TCE) VALUES (2, 50, '30', '16', NULL);
INSERT INTO FCADPED (NUMPED, FICHA, ELEMENTO, DESDOBRO, BALCO_TCE) VALUES (3, 51, '30', '01', NULL);
INSERT INTO CADEST (CADPRO, DISC1, UNID1, TIPOPRO) VALUES ('001', 'PAPEL A4', 'RESMA', 'M');
INSERT INTO CADEST (CADPRO, DISC1, UNID1, TIPOPRO) VALUES ('002', 'GASOLINA', 'L', 'C');
INSERT INTO REQUI (REQUI, NUM, DATAE, NUMPED, SAID) VALUES (1, '00000', '2012-01-01', 1, 'N');
INSERT INTO REQUI (REQUI, NUM, DATAE, NUMPED, SAID) VALUES (2, '00000', '2012-01-01', NULL, 'N');
INSERT INTO REQUI (REQUI, NUM, DATAE, NUMPED, SAID) VALUES (3, '00001', '2012-03-05', 1, 'S');
INSERT INTO REQUI (REQUI, NUM, DATAE, NUMPED, SAID) VALUES (4, '00002', '2012-03-06', 2, 'S');
INSERT INTO REQUI (REQUI, NUM, DATAE, NUMPED, SAID) VALUES (5, '00003', '2012-03-07', 3, 'S');
INSERT INTO REQUI (REQUI, NUM, DATAE, NUMPED, SAID) VALUES (6, '00004', '2012-02-07', 1, 'S');
INSERT INTO ICADREQ (CODIGO, REQUI, CADPRO, CODCCUSTO, QUAN2, VATO1, VATO2, PLACA) VALUES (1, 1, '001', 1, 0, 500, 0, NULL);
INSERT INTO ICADREQ (CODIGO, REQUI, CADPRO, CODCCUSTO, QUAN2, VATO1, VATO2, PLACA) VALUES (2, 2, '001', 1, 0, 250.25, 0, NULL);
INSERT INTO ICADREQ (CODIGO, REQUI, CADPRO, CODCCUSTO, QUAN2, VATO1, VATO2, PLACA) VALUES (3, 3, '001', 1, 10, 100, 80, NULL);
INSERT INTO ICADREQ (CODIGO, REQUI, CADPRO, CODCCUSTO, QUAN2, VATO1, VATO2, PLACA) VALUES (4, 4, '002', 1, 40, 0, 200, 'QBX1234');
INSERT INTO ICADREQ (CODIGO, REQUI, CADPRO, CODCCUSTO, QUAN2, VATO1, VATO2, PLACA) VALUES (5, 4, '002', 1, 10, 0, 50, 'QBX1234');
INSERT INTO ICADREQ (CODIGO, REQUI, CADPRO, CODCCUSTO, QUAN2, VATO1, VATO2, PLACA) VALUES (6, 5, '001', 1, 1, 10, 10, NULL);
INSERT INTO ICADREQ (CODIGO, REQUI, CADPRO, CODCCUSTO, QUAN2, VATO1, VATO2, PLACA) VALUES (7, 6, '001', 1, 1, 10, 10, NULL);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (1, 1, '12121010000', '2012-01-01', 1, 750.25, 0);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (2, 1, '24110000000', '2012-01-01', 1, 0, 750.25);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (3, 2, '12121010000', '2012-01-01', 1, 100, 0);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (4, 2, '24110000000', '2012-01-01', 1, 0, 100);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (5, 1, '12121010000', '2012-03-05', 4, 100, 0);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (6, 1, '12121010000', '2012-03-06', 4, 0, 330.5);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (7, 1, '12121010000', '2012-02-06', 4, 0, 10);
)";

// Fleet: vehicles of assets bought before the exercise (a car with a seven-character plate and
// hour-meter, a truck whose plate has a hyphen and whose kind is unknown) and in March (a
// motorcycle without insurance); trips of March and February in the gate log.
const QString kFrota = R"(
INSERT INTO PT_CADPATD (CODIGO_DES, NOME_DES, EMPRESA_DES, ORGAO_DES, UNIDADE_DES) VALUES (1, 'ADMINISTRACAO', 1, '02', '01');
INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET, NOSET_SET) VALUES (1, 1, 'GARAGEM');
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT, LEI_PAT) VALUES (1, 1, '005', '1', 'AUTOMOVEL', '2010-05-10', 'C', '331100009', 1, '00010/2009');
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT) VALUES (2, 1, '005', '2', 'CAMINHAO', '2011-05-10', 'C', '331100009', 1);
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT) VALUES (3, 1, '005', '3', 'MOTOCICLETA', '2012-03-15', 'C', '331100009', 1);
INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR, CODIGO_TIPO_VEI, COMBUSTIVEL, MODELO, ANO, RENAVAM, HORIMETRO, CONSMAX, DTPAGODPVAT, VRPAGODPVAT) VALUES ('QBX1234', 1, '1', 'F', 'GOL 1.0', '2010', '00123456789', 'S', 12.5, '2012-03-20', 105.65);
INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR, CODIGO_TIPO_VEI, COMBUSTIVEL, MODELO, ANO, RENAVAM, HORIMETRO, CONSMAX) VALUES ('NJA-4321', 2, '9', 'D', 'CARGO 816', '2011', '98765432100', 'N', 4);
INSERT INTO VEICULO (PLACA, CODIGO_BEM_PAR, CODIGO_TIPO_VEI, COMBUSTIVEL, MODELO, ANO, RENAVAM, HORIMETRO, CONSMAX) VALUES ('OAB9876', 3, '5', 'G', 'CG 150', '2012', '55555555555', 'S', 30);
INSERT INTO CADEST (CADPRO, DISC1, UNID1, TIPOPRO) VALUES ('002', 'GASOLINA', 'L', 'C');
INSERT INTO REQUI (REQUI, NUM, DATAE, NUMPED, SAID) VALUES (4, '00002', '2012-03-06', NULL, 'S');
INSERT INTO ICADREQ (CODIGO, REQUI, CADPRO, QUAN2, VATO2, PLACA) VALUES (4, 4, '002', 40, 200, 'QBX1234');
INSERT INTO ICADREQ (CODIGO, REQUI, CADPRO, QUAN2, VATO2, PLACA) VALUES (5, 4, '002', 10, 50, 'NJA-4321');
INSERT INTO PORTARIA (CODIGO, PLACA, SAIDA, KMINI, KMFIM) VALUES (1, 'QBX1234', '2012-03-02 08:00:00', '10.500', '10.620');
INSERT INTO PORTARIA (CODIGO, PLACA, SAIDA, KMINI, KMFIM) VALUES (2, 'QBX1234', '2012-03-20 08:00:00', '10.620', '10.900');
INSERT INTO PORTARIA (CODIGO, PLACA, SAIDA, KMINI, KMFIM) VALUES (3, 'QBX1234', '2012-02-20 08:00:00', '10.000', '10.500');
INSERT INTO PORTARIA (CODIGO, PLACA, SAIDA, KMINI, KMFIM) VALUES (4, 'NJA-4321', '2012-03-03 08:00:00', '500', '700');
)";

const std::vector<CasoGerador> kCasos = {
    {"MOVIMENTO_MATERIAL_CargaInicialDeTodasAsEntidades",
     "MOVIMENTO_MATERIAL",
     Carga,
     kAlmoxarifado,
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" ELDE_Codigo="30" SELDE_Codigo="07" DELDE_Codigo="01" MVMAT_Data="01/01/2012" MVMAT_Tipo="05" MVMAT_Quantidade="0.00" MVMAT_UnidadeMedida="00" MVMAT_ValorTotal="0.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" ELDE_Codigo="30" SELDE_Codigo="07" DELDE_Codigo="01" MVMAT_Data="01/01/2012" MVMAT_Tipo="05" MVMAT_Quantidade="0.00" MVMAT_UnidadeMedida="00" MVMAT_ValorTotal="500.00"/>)"
     R"(<ROW ORG_Codigo="03" UNOR_Codigo="002" ELDE_Codigo="99" SELDE_Codigo="00" DELDE_Codigo="00" MVMAT_Data="01/01/2012" MVMAT_Tipo="05" MVMAT_UnidadeMedida="99" MVMAT_ValorTotal="0.00"/>)"
     R"(<ROW ORG_Codigo="03" UNOR_Codigo="002" ELDE_Codigo="99" SELDE_Codigo="00" DELDE_Codigo="00" MVMAT_Data="01/01/2012" MVMAT_Tipo="05" MVMAT_UnidadeMedida="99" MVMAT_ValorTotal="250.25"/>)",
     {},
     1,
     true},
    {"MOVIMENTO_MATERIAL_Mensal",
     "MOVIMENTO_MATERIAL",
     Mensal,
     kAlmoxarifado,
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" ELDE_Codigo="30" SELDE_Codigo="07" DELDE_Codigo="01" MVMAT_Data="05/03/2012" MVMAT_Tipo="03" MVMAT_Quantidade="0.00" MVMAT_UnidadeMedida="00" MVMAT_ValorTotal="100.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" ELDE_Codigo="30" SELDE_Codigo="07" DELDE_Codigo="01" MVMAT_Data="05/03/2012" MVMAT_Tipo="06" MVMAT_Quantidade="0.00" MVMAT_UnidadeMedida="00" MVMAT_ValorTotal="80.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" ELDE_Codigo="30" SELDE_Codigo="16" DELDE_Codigo="00" MVMAT_Data="06/03/2012" MVMAT_Tipo="03" MVMAT_UnidadeMedida="99" MVMAT_ValorTotal="0.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" ELDE_Codigo="30" SELDE_Codigo="16" DELDE_Codigo="00" MVMAT_Data="06/03/2012" MVMAT_Tipo="06" MVMAT_UnidadeMedida="99" MVMAT_ValorTotal="250.00"/>)",
     {},
     1,
     true},
    {"MOVIMENTO_MATERIAL_REQUISICAO_Mensal",
     "MOVIMENTO_MATERIAL_REQUISICAO",
     Mensal,
     kAlmoxarifado,
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" ELDE_Codigo="30" SELDE_Codigo="07" DELDE_Codigo="00" MVMAT_Data="05/03/2012" MVMAT_Tipo="06" MVMAT_NumRequisicao="3" MVMAT_Valor="80.00"/>)"
     R"(<ROW ORG_Codigo="02" UNOR_Codigo="001" ELDE_Codigo="30" SELDE_Codigo="07" DELDE_Codigo="00" MVMAT_Data="06/03/2012" MVMAT_Tipo="06" MVMAT_NumRequisicao="4" MVMAT_Valor="250.00" VEIC_Identificacao="QBX1234"/>)",
     {},
     1,
     true},
    {"ALMOXARIFADO_CargaInicial",
     "ALMOXARIFADO",
     Carga,
     kAlmoxarifado,
     R"(<ROW ALMO_Exercicio="2012" ALMO_MesReferencia="99" ALMO_Saldo="750.25"/>)",
     {}},
    {"ALMOXARIFADO_CargaInicialDaCamara",
     "ALMOXARIFADO",
     Carga,
     kAlmoxarifado,
     R"(<ROW ALMO_Exercicio="2012" ALMO_MesReferencia="99" ALMO_Saldo="100.00"/>)",
     {},
     2},
    {"ALMOXARIFADO_CargaInicialDeTodasAsEntidades",
     "ALMOXARIFADO",
     Carga,
     kAlmoxarifado,
     R"(<ROW ALMO_Exercicio="2012" ALMO_MesReferencia="99" ALMO_Saldo="850.25"/>)",
     {},
     0},
    {"ALMOXARIFADO_Mensal",
     "ALMOXARIFADO",
     Mensal,
     kAlmoxarifado,
     R"(<ROW ALMO_Exercicio="2012" ALMO_MesReferencia="03" ALMO_Saldo="-230.50"/>)",
     {}},
    {"ALMOXARIFADO_MensalSemLancamentos",
     "ALMOXARIFADO",
     Mensal,
     "",
     R"(<ROW ALMO_Exercicio="2012" ALMO_MesReferencia="03" ALMO_Saldo="0.00"/>)",
     {}},
    {"VEICULO_CargaInicial",
     "VEICULO",
     Carga,
     kFrota,
     R"(<ROW VEIC_Identificacao="NJA-4321" ORG_Codigo="02" UNOR_Codigo="001" VEIC_TipoCombustivel="2" VEIC_Caracteristica="CARGO 816" VEIC_AnoFabricacao="2011" VEIC_Renavam="9876543210" VEIC_PossuiOdometro="2" VEIC_ConsumoMedio="4.00" MOV_NumRP="00000000000000000052" VEIC_Propriedade="1"/>)"
     R"(<ROW VEIC_Identificacao="QBX1234" ORG_Codigo="02" UNOR_Codigo="001" VEIC_TipoCombustivel="4" VEIC_Caracteristica="GOL 1.0" VEIC_AnoFabricacao="2010" VEIC_Placa="QBX-1234" VEIC_Renavam="0012345678" VEIC_PossuiOdometro="1" VEIC_ConsumoMedio="12.50" MOV_NumRP="00000000000000000051" LEI_Numero="00010/2009" VEIC_Propriedade="1" TVEIC_Codigo="1"/>)",
     {"ERRO|2|Tipo do Veículo não Informado (Veiculo:NJA-4321)|Módulo Compras > Menu Frota > "
      "Cadastro de Veículos "},
     1,
     true},
    {"VEICULO_Mensal",
     "VEICULO",
     Mensal,
     kFrota,
     R"(<ROW VEIC_Identificacao="OAB9876" ORG_Codigo="02" UNOR_Codigo="001" VEIC_TipoCombustivel="3" VEIC_Caracteristica="CG 150" VEIC_AnoFabricacao="2012" VEIC_Placa="OAB-9876" VEIC_Renavam="5555555555" VEIC_PossuiOdometro="S" VEIC_ConsumoMedio="30.00" MOV_NumRP="00000000000000000053" VEIC_Propriedade="1" TVEIC_Codigo="2"/>)",
     {}},
    {"USO_MENSAL_VEICULO_Mensal",
     "USO_MENSAL_VEICULO",
     Mensal,
     kFrota,
     R"(<ROW VEIC_Identificacao="NJA-4321" UMVEIC_MesReferencia="3"/>)"
     R"(<ROW VEIC_Identificacao="QBX1234" UMVEIC_MesReferencia="3" UMVEIC_KmRodado="400" UMVEIC_OdomInicial="10500" UMVEIC_OdomFinal="10900" UMVEIC_HoraMaquina="0.00"/>)",
     {}},
    {"SEGURO_OBRIGATORIO_VEICULO_Mensal",
     "SEGURO_OBRIGATORIO_VEICULO",
     Mensal,
     kFrota,
     R"(<ROW VEIC_Identificacao="OAB9876" SGVEIC_Exercicio="2012" SGVEIC_Data="00/00/0000" SGVEIC_Valor="0.00"/>)",
     {"ERRO|1|Data de pagamento do Seguro Obrigatório não foi Informado (Veiculo Placa: "
      "OAB9876)|Módulo Compras > 06.Frota > 06.01 Cadastro de Veículos",
      "ERRO|1|Valor de pagamento do Seguro Obrigatório não foi Informado (Veiculo Placa: "
      "OAB9876)|Módulo Compras > 06.Frota > 06.01 Cadastro de Veículos"}},
};

class Materiais : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(Materiais, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casos, Materiais, testing::ValuesIn(kCasos), nomeDoCaso);

// An odometer reading beyond the integer range of the court field ends the run with its error
// message instead of writing a wrong distance.
TEST(MateriaisOdometro, LeituraForaDoLimiteEncerraAGeracao) {
    GeradorFixture f;
    f.registrar({"USO_MENSAL_VEICULO"});
    f.sql(kFrota + "UPDATE PORTARIA SET KMFIM = '99999999999' WHERE CODIGO = 2;");
    UAplic a = f.run(Mensal);
    EXPECT_EQ(a.executar(), ResultadoGeracao::Falha);
    ASSERT_FALSE(f.msgs.shown.empty());
    EXPECT_NE(f.msgs.shown.back().text.indexOf("99999999999"), -1)
        << f.msgs.shown.back().text.toStdString();
}
