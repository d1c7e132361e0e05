// The remainders-to-pay generators on small fixtures, case by case as in RegistroTest.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

// Short names for the two remittance types used in kCasos.
const TipoRemessa Carga = TipoRemessa::CargaInicial;
const TipoRemessa Mensal = TipoRemessa::Mensal;

// Remainder appropriations (processed 90, non-processed 91), accounts (cash 1, bank 2), two
// remainders of 2011: 245 (processed, former unit 05/01, under a covenant) and 345 (whose former
// location code is empty). A cancellation of 80.00 of 245 in March.
const QString kRestos = R"(
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'CONSTRUTORA PIONEIRA LTDA', '11222333000181');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'JOSE DA SILVA', '12345678909');
INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES (1, 1, '3111001');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (2, '12345-6', 1, '001', '1234-5', '3112001');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, RPROC, BALCO) VALUES (90, 1, 'S', 'S', '32110000');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, RPROC, BALCO) VALUES (91, 1, 'S', 'N', '32110000');
INSERT INTO CADCONV (CONVENIO, NUMCONV, ANO, EMPRESA) VALUES (7, 7, '2011', 1);
INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, TERMO) VALUES (1, 7, '0000212');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC_ANT, CFPRO_ANT, CODLO_ANT, GRUPO_TCE, CONVENIO)
  VALUES (900, 245, 90, '2011-05-10', 'RD', 4500, 1, 'RECAPEAMENTO DA AVENIDA', '4.4.90.51.00', '15.451.0004.1010', '010501', '200', 7);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC_ANT, CFPRO_ANT, CODLO_ANT, GRUPO_TCE)
  VALUES (901, 345, 91, '2011-06-01', 'RD', 3000, 2, 'MATERIAL DE CONSUMO', '3.3.90.30.01', '04.122.0001.2001', '', NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, PRODU, CATEC_ANT, CFPRO_ANT, CODLO_ANT)
  VALUES (902, 245, 90, '2012-03-05', 'RD', -80, 1, 'CANCELAMENTO PARCIAL', '4.4.90.51.00', '15.451.0004.1010', '010501');
)";

// Their movements of March: 245 liquidated (1000), a liquidation annulment of 50, paid twice in
// cash on 15 March, from the bank on 20 March, and a payment annulled; 345 liquidated (700).
const QString kMovimentos = R"(
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, DTPAG, NUMLIQ, NUMSUBA) VALUES (900, 1, 'L', '2012-03-10', 1000, 0, NULL, NULL, NULL);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, DTPAG, NUMLIQ, NUMSUBA) VALUES (900, 2, 'L', '2012-03-12', -50, 0, NULL, NULL, 1);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, DTPAG, NUMLIQ, NUMSUBA) VALUES (900, 3, 'P', '2012-03-15', 0, 500, '2012-03-15', 1, NULL);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, DTPAG, NUMLIQ, NUMSUBA) VALUES (900, 4, 'P', '2012-03-20', 0, 300, '2012-03-20', 1, NULL);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, DTPAG, NUMLIQ, NUMSUBA) VALUES (900, 5, 'P', '2012-03-22', 0, -100, '2012-03-22', 1, 4);
INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, DTPAG, NUMLIQ, NUMSUBA) VALUES (901, 1, 'L', '2012-03-18', 700, 0, NULL, NULL, NULL);
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, VALOR, COMP) VALUES (9003, 1, '2012-03-15', 500, 'S');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, VALOR, COMP) VALUES (9004, 2, '2012-03-20', 300, 'S');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, VALOR, COMP) VALUES (9005, 3, '2012-03-22', -100, 'S');
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, EMPRESA, DTLAN, CONTA, VALOR) VALUES (1, 9003, 900, 3, 245, 1, '2012-03-15', 1, 250);
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, EMPRESA, DTLAN, CONTA, VALOR) VALUES (2, 9003, 900, 3, 245, 1, '2012-03-15', 1, 250);
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, EMPRESA, DTLAN, CONTA, VALOR) VALUES (3, 9004, 900, 4, 245, 1, '2012-03-20', 2, 300);
INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, EMPRESA, DTLAN, CONTA, VALOR) VALUES (4, 9005, 900, 5, 245, 1, '2012-03-22', 2, -100);
)";

// The year's enrolment (read by a December run).
const QString kFrespa = R"(
INSERT INTO FRESPA (PKEMP, EMPRESA, NEMPG, DATAE, CODIF, CODLO_ANT, CFPRO_ANT, CFPRO, PROCESSADO, NPROCESSADO)
  VALUES (900, 1, 245, '2012-05-10', 1, '010501', NULL, '15.451.0004.1010', 1200, 300);
)";

// The first case enrols both 2011 remainders. 245, on the processed appropriation, gets IRP_Tipo
// 2, unit 05/001 from its former location, and its covenant and amendment. 345, with an empty
// former location, gets UNOR 000 and no ORG, and FREC 999 for its null group. A monthly run
// outside December writes nothing. In the movements, the two cash splits of 250 on 15 March come
// out as one record of 500. The 80 cancellation becomes a record carrying the expense text as
// motive. 345's invalid unit is logged twice.
const std::vector<CasoGerador> kCasos = {
    {"INSCRICAO_RESTO_PAGAR_CargaInicial",
     "INSCRICAO_RESTO_PAGAR",
     Carga,
     kRestos,
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/2011" IRP_Tipo="2" IRP_Data="10/05/2011" IRP_Valor="4500.00" CG_Identificacao="11.222.333/0001-81" FN_Codigo="15" SFN_Codigo="451" FREC_Codigo="200" CONV_Numero="00000000007/2011" CONV_NumAditivo="00000000002/2012"/>)"
     R"(<ROW UNOR_Codigo="000" EMP_Numero="000345/2011" IRP_Tipo="1" IRP_Data="01/06/2011" IRP_Valor="3000.00" CG_Identificacao="123.456.789-09" FN_Codigo="04" SFN_Codigo="122" FREC_Codigo="999"/>)",
     {},
     1,
     true},
    {"INSCRICAO_RESTO_PAGAR_MensalForaDeDezembroSemRegistros",
     "INSCRICAO_RESTO_PAGAR",
     Mensal,
     kRestos + kMovimentos + kFrespa,
     "",
     {}},
    {"MOVIMENTO_RESTO_PAGAR_Mensal",
     "MOVIMENTO_RESTO_PAGAR",
     Mensal,
     kRestos + kMovimentos,
     R"(<ROW EMP_Numero="000345/2011" IRP_Tipo="1" MOVRP_Data="18/03/2012" TMOVRP_ModalidadeMovimento="4" MOVRP_Valor="700.00"/>)"
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/" IRP_Tipo="2" MOVRP_Data="05/03/2012" TMOVRP_ModalidadeMovimento="1" MOVRP_Valor="80.00" MOVRP_MotivoCancelamento="CANCELAMENTO PARCIAL"/>)"
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/2011" IRP_Tipo="2" MOVRP_Data="10/03/2012" TMOVRP_ModalidadeMovimento="4" MOVRP_Valor="1000.00"/>)"
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/2011" IRP_Tipo="2" MOVRP_Data="12/03/2012" TMOVRP_ModalidadeMovimento="9" MOVRP_Valor="50.00"/>)"
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/2011" IRP_Tipo="2" MOVRP_Data="15/03/2012" TMOVRP_ModalidadeMovimento="3" MOVRP_Valor="500.00" MOVRP_JustificativaForaOrdem="RECAPEAMENTO DA AVENIDA"/>)"
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/2011" IRP_Tipo="2" MOVRP_Data="20/03/2012" TMOVRP_ModalidadeMovimento="2" MOVRP_Valor="300.00" MOVRP_JustificativaForaOrdem="RECAPEAMENTO DA AVENIDA"/>)"
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/2011" IRP_Tipo="2" MOVRP_Data="22/03/2012" TMOVRP_ModalidadeMovimento="5" MOVRP_Valor="-100.00"/>)",
     {"ERRO|2|Unidade Orçamentária Inválido (Empenho n.º 00345/2011)|Módulo Contas > Despesa > "
      "Empenho",
      "ERRO|2|Unidade Orçamentária Inválido (Empenho n.º 00345/2011)|Módulo Contas > Despesa > "
      "Empenho"},
     1,
     true},
    {"ITEM_RESTO_PAGAR_NAO_PROCESSADO_Mensal",
     "ITEM_RESTO_PAGAR_NAO_PROCESSADO",
     Mensal,
     kRestos + kMovimentos,
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/2011" IRP_Tipo="2" MOVRP_Data="10/03/2012" TMOVRP_ModalidadeMovimento="4" ELDE_Codigo="51" SELDE_Codigo="00" DELDE_Codigo="00" IRP_UnidadeMedida="99" IRP_Valor="1000.00"/>)"
     R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/2011" IRP_Tipo="2" MOVRP_Data="12/03/2012" TMOVRP_ModalidadeMovimento="4" ELDE_Codigo="51" SELDE_Codigo="00" DELDE_Codigo="00" IRP_UnidadeMedida="99" IRP_Valor="-50.00"/>)"
     R"(<ROW UNOR_Codigo="000" EMP_Numero="000345/2011" IRP_Tipo="1" MOVRP_Data="18/03/2012" TMOVRP_ModalidadeMovimento="4" ELDE_Codigo="30" SELDE_Codigo="01" DELDE_Codigo="00" IRP_UnidadeMedida="99" IRP_Valor="700.00"/>)",
     {"ERRO|1|Unidade Orçamentária Inválido (Empenho n.º 00345/2011)|Módulo Contas > Despesa > "
      "Empenho",
      "ERRO|1|Unidade Orçamentária Inválido (Empenho n.º 00345/2011)|Módulo Contas > Despesa > "
      "Empenho"},
     1,
     true},
};

// An empty fixture: TestWithParam only supplies GetParam for each entry of kCasos.
class RestosPagar : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(RestosPagar, GravaOsRegistrosEOLog) {
    // verificarCaso runs the case's generator on its fixture and checks the written rows and the
    // log.
    verificarCaso(GetParam());
}

// nomeDoCaso names each instance from its case, so a failure shows which case broke.
INSTANTIATE_TEST_SUITE_P(Casos, RestosPagar, testing::ValuesIn(kCasos), nomeDoCaso);

// The December run reports the year's enrolment from FRESPA: processed and non-processed
// amounts as two records.
TEST(RestosPagarDezembro, InscricaoDoAno) {
    GeradorFixture f;
    // Only the enrolment generator is registered, so only it runs.
    f.registrar({"INSCRICAO_RESTO_PAGAR"});
    f.sql(kRestos + kFrespa);
    UAplic a = f.run(TipoRemessa::Mensal);
    // Setting indiceMes to 11 makes this monthly run December's, the only month in which enrolment
    // reads FRESPA.
    a.preparar().indiceMes = 11;
    ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso)
        << GeradorFixture::log(a).join('\n').toStdString();
    // Only the ROW elements are compared. Sorting makes the check independent of the order in
    // which records are written.
    QStringList linhas = elementosRow(f.linhas(TipoRemessa::Mensal, "INSCRICAO_RESTO_PAGAR"));
    linhas.sort();
    // FRESPA's 1200 processed gives IRP_Tipo 2 with FREC 200 from the expense's group. Its 300
    // non-processed gives IRP_Tipo 1 with FREC 999. Both take the number's year and date from
    // FRESPA's DATAE (2012), not from the 2011 expense. FN 15 and SFN 451 come from FRESPA's
    // CFPRO.
    EXPECT_EQ(
        linhas.join('\n').toStdString(),
        R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/2012" IRP_Tipo="1" IRP_Data="10/05/2012" IRP_Valor="300.00" CG_Identificacao="11.222.333/0001-81" FN_Codigo="15" SFN_Codigo="451" FREC_Codigo="999" CONV_Numero="00000000007/2011" CONV_NumAditivo="00000000002/2012"/>)"
        "\n"
        R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" EMP_Numero="000245/2012" IRP_Tipo="2" IRP_Data="10/05/2012" IRP_Valor="1200.00" CG_Identificacao="11.222.333/0001-81" FN_Codigo="15" SFN_Codigo="451" FREC_Codigo="200" CONV_Numero="00000000007/2011" CONV_NumAditivo="00000000002/2012"/>)");
}
