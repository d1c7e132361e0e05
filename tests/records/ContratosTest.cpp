// The contract generators on small fixtures, case by case as in RegistroTest.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

const TipoRemessa Carga = TipoRemessa::CargaInicial;
const TipoRemessa Mensal = TipoRemessa::Mensal;

const QString kContratos = "Módulo Contas > Cadastros Auxiliares > 12 - Contratos";

// Suppliers (10 a company with a certificate, 11 the legal representative, 12 without tax
// number); bidding 5 with its legal opinion signed by a lawyer; contracts of entity 1: 0012/12
// of March with an amendment that only adds value (nature 2) and a covenant with an amendment,
// 0013/12 of March with nothing filled in, 0005/11 of 2011 still in force, 0007/10 ended in
// 2011; 0020/12 of entity 2.
const QString kContratosDados = R"(
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (10, 'CONSTRUTORA ALFA LTDA', '11222333000181');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (11, 'JOAO DA SILVA', '52998224725');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (12, 'SEM DOCUMENTO', NULL);
INSERT INTO DESFORCRC (CODIGO, CODIF, DOCNUMCRC, TIPOCERT_TCE, DATAEMICRC, DATAFIM) VALUES (1, 10, 'CRC-123/2012', '01', '2012-01-10', '2012-12-31');
INSERT INTO DESFORCRC (CODIGO, CODIF, DOCNUMCRC, TIPOCERT_TCE, DATAEMICRC, DATAFIM) VALUES (2, 12, NULL, NULL, NULL, NULL);
INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, DATAE, LICIT, PARECERRESP, PARECERRESPTPDOC, PARECERRESPDOC)
  VALUES (5, '000012/12', 1, '2012-02-01', 'OBRA TOMADA', 'MARIA ADVOGADA', ' o ', 'OAB/MT 1234');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, TIPOCO, DTASSI, VIGENF, OBJETI, VALCON, RESPON, CPFLEG, NUMLIC, PROCLIC, MODALI, DTPUBL, VEICPUB)
  VALUES ('0012/12', 1, 10, '1', '2012-03-05', '2012-12-31', 'REFORMA DA ESCOLA', 15000.5, 'PEDRO', '52998224725', 5, '000012/12', 'OBRA TOMADA', '2012-03-07', 'DIARIO OFICIAL');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, TIPOCO, DTASSI, VIGENF, OBJETI, VALCON, DTPUBL)
  VALUES ('0013/12', 1, 12, NULL, '2012-03-10', NULL, NULL, NULL, '2012-03-20');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, TIPOCO, DTASSI, VIGENF, OBJETI, VALCON, RESPON, FLEGAL)
  VALUES ('0005/11', 1, 10, '2', '2011-06-01', '2012-06-30', 'LIMPEZA URBANA', 1200, 'PEDRO', 'DISPENSA DE LICITACAO');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, TIPOCO, DTASSI, VIGENF, OBJETI, VALCON, RESPON)
  VALUES ('0007/10', 1, 10, '1', '2010-02-01', '2011-12-31', 'ANTIGO', 10, 'PEDRO');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, TIPOCO, DTASSI, VIGENF, OBJETI, VALCON, RESPON)
  VALUES ('0020/12', 2, 10, '1', '2012-03-05', '2012-12-31', 'DA CAMARA', 10, 'PEDRO');
INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, DATAINSC, DATAENCERRAMENTO, VALOR)
  VALUES (1, '0012/12', '00001/12', '2012-03-20', '2012-03-20', '2012-12-31', 1000);
INSERT INTO CADCONV (CONVENIO, NUMCONV, ANO, NUMERO, EMPRESA) VALUES (1, 7, '2012', '0012/12', 1);
INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, TERMO, DTLAN) VALUES (1, 1, '00002/12', '2012-03-01');
INSERT INTO CONTRATOSAPOSTILAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, VALOR) VALUES (1, '0012/12', '00003/12', '2012-03-25', 250.75);
INSERT INTO CONTRATOSAPOSTILAMENTO (CODIGO, CONTRATO, TERMO, DTLAN, VALOR) VALUES (2, '0005/11', '00001/11', '2011-12-01', 10);
INSERT INTO CONTRATOS_DOTACAO (CODIGO, CONTRATO, CODLO, CFPRO, CATEC, VALOR)
  VALUES (1, '0012/12', '010201', '12.361.0002.1001', '4.4.90.51.00', 15000.5);
INSERT INTO CONTRATOS_DOTACAO (CODIGO, CONTRATO, CODLO, CFPRO, CATEC, VALOR)
  VALUES (2, '0005/11', '010201', '15.452.0004.2010', '3.3.90.39.00', NULL);
)";

const std::
    vector<CasoGerador>
        kCasos =
            {
                {"CONTRATO_MensalContratosEAditivosDoMes",
                 "CONTRATO",
                 Mensal,
                 kContratosDados,
                 R"(<ROW CONT_Numero="00000000012/2012" CONT_NumAditivo="00000000001/2012" CONT_Tipo="1" CONT_Natureza="2" CONT_DataAssinatura="05/03/2012" CONT_DataVencimento="00/00/0000" CONT_Objetivo="REFORMA DA ESCOLA" CONT_NomeRespJuridico="MARIA ADVOGADA" CONT_NumOAB="0000001234" CONT_PercCaucao="0.00" TMO_Codigo="1" CONT_Valor="15000.50" CONV_Numero="00000000007/2012" CONV_NumAditivo="00000000002/2012" PLIC_Numero="00000000012/2012" MLIC_Codigo="04" CONT_NomeArqPDF="CONT_201203_00012.PDF" CONT_NomeArqPDFFundamento="FDMT_201203_00012.PDF" CG_Identificacao="529.982.247-25"/>)"
                 R"(<ROW CONT_Numero="00000000013/2012" CONT_NumAditivo="00000000000/2012" CONT_Tipo="0" CONT_Natureza="1" CONT_DataAssinatura="10/03/2012" CONT_DataVencimento="00/00/0000" CONT_PercCaucao="0.00" TMO_Codigo="1" CONT_Valor="0.00" MLIC_Codigo="08" CONT_NomeArqPDF="CONT_201203_00013.PDF"/>)",
                 {"ADVERTENCIA|1|Indicativo: Crie ou altere Arquivo FDMT_201203_00012.PDF confome "
                  "solicitado pelo Aplic|Contrato n.º 00000000012/2012",
                  "ERRO|2|Data de Vencimento do Contrato não pode ser vazia (Contrato: "
                  "00000000013/2012)|" +
                      kContratos,
                  "ERRO|2|Nome do Responsável Juridico do Contrato não pode ser vazio (Contrato: "
                  "00000000013/2012)|" +
                      kContratos,
                  "ERRO|2|Objetivo do Contrato não pode ser vazio (Contrato: 00000000013/2012)|" +
                      kContratos,
                  "ADVERTENCIA|2|Indicativo: Crie ou altere Arquivo CONT_201203_00013.PDF confome "
                  "solicitado pelo Aplic|Contrato n.º 00000000013/2012"},
                 1,
                 false,
                 {"cont_201203_00012.pdf"}},
                {"CONTRATO_CargaInicialContratosEmVigor",
                 "CONTRATO",
                 Carga,
                 kContratosDados,
                 R"(<ROW CONT_Numero="00000000012/2012" CONT_NumAditivo="00000000001/2012" CONT_Tipo="1" CONT_Natureza="2" CONT_DataAssinatura="05/03/2012" CONT_DataVencimento="00/00/0000" CONT_Objetivo="REFORMA DA ESCOLA" CONT_NomeRespJuridico="MARIA ADVOGADA" CONT_NumOAB="0000001234" CONT_PercCaucao="0.00" TMO_Codigo="1" CONT_Valor="15000.50" CONV_Numero="00000000007/2012" CONV_NumAditivo="00000000002/2012" PLIC_Numero="00000000012/2012" MLIC_Codigo="04" CONT_NomeArqPDF="CONT_201299_00012.PDF" CONT_NomeArqPDFFundamento="FDMT_201299_00012.PDF" CG_Identificacao="529.982.247-25"/>)"
                 R"(<ROW CONT_Numero="00000000005/2011" CONT_NumAditivo="00000000000/2011" CONT_Tipo="2" CONT_Natureza="1" CONT_DataAssinatura="01/06/2011" CONT_DataVencimento="30/06/2012" CONT_Objetivo="LIMPEZA URBANA" CONT_NomeRespJuridico="PEDRO" CONT_PercCaucao="0.00" TMO_Codigo="1" CONT_Valor="1200.00" MLIC_Codigo="08" CONT_NomeArqPDF="CONT_201299_00005.PDF"/>)",
                 {},
                 1,
                 true,
                 {"CONT_201299_00012.PDF", "FDMT_201299_00012.PDF", "CONT_201299_00005.PDF"}},
                {"CONTRATADO_Mensal",
                 "CONTRATADO",
                 Mensal,
                 kContratosDados,
                 R"(<ROW CONT_Numero="00000000012/2012" CONT_NumAditivo="00000000001/2012" CONT_Tipo="1" CG_Identificacao="11.222.333/0001-81"/>)"
                 R"(<ROW CONT_Numero="00000000013/2012" CONT_NumAditivo="00000000000/2012"/>)",
                 {"ERRO|2|Tipo do Contrato n.º 00000000013/2012 não pode ser vazio|" + kContratos,
                  "ERRO|2|CPF/CNPJ do Contratado (Código: 12) não pode ser vazio|" + kContratos}},
                {"CONTRATADO_CargaInicialAssinadosAntesDoExercicio",
                 "CONTRATADO",
                 Carga,
                 kContratosDados,
                 R"(<ROW CONT_Numero="00000000005/2011" CONT_NumAditivo="00000000000/2011" CONT_Tipo="2" CG_Identificacao="11.222.333/0001-81"/>)",
                 {}},
                {"CONTRATADO_CERTIDAO_Mensal",
                 "CONTRATADO_CERTIDAO",
                 Mensal,
                 kContratosDados,
                 R"(<ROW CONT_Numero="00000000012/2012" CONT_NumAditivo="00000000001/2012" CONT_Tipo="1" CG_Identificacao="11.222.333/0001-81" CCERT_Numero="0000000000000000001232012" TCERT_Codigo="01" CCERT_DataEmissao="10/01/2012" CCERT_DataValidade="31/12/2012"/>)"
                 R"(<ROW CONT_Numero="00000000013/2012" CONT_NumAditivo="00000000000/2012" CONT_Tipo="0" CCERT_DataEmissao="00/00/0000" CCERT_DataValidade="00/00/0000"/>)",
                 {"ERRO|2|O Código da Certidão do Contratado (Código: 12) não pode ser vazio|" +
                      kContratos,
                  "ERRO|2|CPF/CNPJ do Contratado (Código: 12) não pode ser vazio|" + kContratos,
                  "ERRO|2|Tipo de Certidão do Contratado (Código: 12) não pode ser vazio|Módulo "
                  "Contas > "
                  "Cadastros Auxiliares > 3 - Fornecedores > Certidão de Regsitro Cadastral do "
                  "Fornecedor",
                  "ERRO|2|Tipo do Contrato n.º 00000000013/2012 não pode ser vazio|" + kContratos}},
                {"CONTRATADO_CERTIDAO_CargaInicialAssinadosAntesDoExercicio",
                 "CONTRATADO_CERTIDAO",
                 Carga,
                 kContratosDados,
                 R"(<ROW CONT_Numero="00000000005/2011" CONT_NumAditivo="00000000000/2011" CONT_Tipo="2" CG_Identificacao="11.222.333/0001-81" CCERT_Numero="0000000000000000001232012" TCERT_Codigo="01" CCERT_DataEmissao="10/01/2012" CCERT_DataValidade="31/12/2012"/>)"
                 R"(<ROW CONT_Numero="00000000007/2010" CONT_NumAditivo="00000000000/2010" CONT_Tipo="1" CG_Identificacao="11.222.333/0001-81" CCERT_Numero="0000000000000000001232012" TCERT_Codigo="01" CCERT_DataEmissao="10/01/2012" CCERT_DataValidade="31/12/2012"/>)",
                 {},
                 1,
                 true},
                {"PUBLICACAO_CONTRATO_MensalPublicadosNoMes",
                 "PUBLICACAO_CONTRATO",
                 Mensal,
                 kContratosDados,
                 R"(<ROW CONT_Numero="00000000012/2012" CONT_NumAditivo="00000000001/2012" CONT_Tipo="1" PCONT_Data="07/03/2012" PCONT_Tipo="1" PCONT_VeicComunicacao="DIARIO OFICIAL" PCONT_NomeArqPDF="PUBLCONT_201203_01212."/>)"
                 R"(<ROW CONT_Numero="00000000013/2012" CONT_NumAditivo="00000000000/2012" PCONT_Data="20/03/2012" PCONT_Tipo="1" PCONT_NomeArqPDF="PUBLCONT_201203_01312."/>)",
                 {"ADVERTENCIA|2|Indicativo: Crie ou altere Arquivo PUBLCONT_201203_01312.PDF "
                  "confome "
                  "solicitado pelo Aplic|Contrato n.º 0013/12",
                  "ERRO|2|Veículo de Publicação do Contrato não pode informado (Contrato n.º "
                  "0013/12)|"
                  "Módulo Contas > Prestação de Contas > 1 - Adiantamentos"},
                 1,
                 false,
                 {"PUBLCONT_201203_01212.PDF"}},
                {"CONTRATO_APOSTILAMENTO_Mensal",
                 "CONTRATO_APOSTILAMENTO",
                 Mensal,
                 kContratosDados,
                 R"(<ROW CONT_Numero="00000000012/2012" CONT_NumAditivo="00000000001/2012" CONT_Tipo="1" CONTA_Numero="00000000003/2012" CONTA_Data="25/03/2012" CONTA_NomeArqPDF="CONTA_201203_00003.PDF" CONTA_Valor="250.75"/>)",
                 {"ADVERTENCIA|1|Indicativo: Crie ou altere Arquivo CONTA_201203_00003.PDF confome "
                  "solicitado pelo Aplic|Contrato n.º 0012/12"}},
                {"CONTRATO_APOSTILAMENTO_CargaInicial",
                 "CONTRATO_APOSTILAMENTO",
                 Carga,
                 kContratosDados,
                 R"(<ROW CONT_Numero="00000000005/2011" CONT_NumAditivo="00000000000/2011" CONT_Tipo="2" CONTA_Numero="00000000001/2011" CONTA_Data="01/12/2011" CONTA_NomeArqPDF="CONTA_201299_00001.PDF" CONTA_Valor="10.00"/>)",
                 {},
                 1,
                 false,
                 {"CONTA_201299_00001.PDF"}},
                {"CONTRATO_DOTACAO_Mensal", "CONTRATO_DOTACAO", Mensal, kContratosDados, R"(<ROW CONT_Numero="00000000012/2012" CONT_NumAditivo="00000000001/2012" CONT_Tipo="1" ORG_Codigo="02" UNOR_Codigo="001" FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0002" PRAT_Numero="01001" CTEC_Codigo="4" NDESP_Codigo="4" MDAP_Codigo="90" ELDE_Codigo="51" SELDE_Codigo="00" CONTD_NaturezaValor="1" CONTD_Valor="15000.50"/>)", {}},
                {"CONTRATO_DOTACAO_CargaInicial",
                 "CONTRATO_DOTACAO",
                 Carga,
                 kContratosDados,
                 R"(<ROW CONT_Numero="00000000005/2011" CONT_NumAditivo="00000000000/2011" CONT_Tipo="2" ORG_Codigo="02" UNOR_Codigo="001" FN_Codigo="15" SFN_Codigo="452" PRG_Codigo="0004" PRAT_Numero="02010" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="39" SELDE_Codigo="00" CONTD_NaturezaValor="1" CONTD_Valor="0.00"/>)",
                 {}},
};

class Contratos : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(Contratos, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casos, Contratos, testing::ValuesIn(kCasos), nomeDoCaso);

// A contract whose nature is not 1 needs its amendment number, and a number at all.
TEST(ContratosNumeros, NaturezaDiferenteDeUmSemAditivoOuSemNumero) {
    CasoGerador c{
        "",
        "CONTRATADO",
        Mensal,
        kContratosDados + R"(
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, TIPOCO, DTASSI, VIGENF) VALUES ('0030/12', 1, 10, '1', '2012-03-02', '2012-05-31');
INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DATAENCERRAMENTO, VALOR) VALUES (2, '0030/12', NULL, '2012-08-31', 0);
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, TIPOCO, DTASSI, VIGENF) VALUES ('0000/12', 1, 10, '1', '2012-03-03', '2012-05-31');
INSERT INTO CONTRATOSADITAMENTO (CODIGO, CONTRATO, TERMO, DATAENCERRAMENTO, VALOR) VALUES (3, '0000/12', '00001/12', '2012-08-31', 5);
DELETE FROM CONTRATOS WHERE CODIGO IN ('0012/12', '0013/12');
)",
        R"(<ROW CONT_Numero="00000000030/2012" CONT_Tipo="1" CG_Identificacao="11.222.333/0001-81"/>)"
        R"(<ROW CONT_Tipo="1" CG_Identificacao="11.222.333/0001-81"/>)",
        {"ERRO|1|Para Natureza de Contrato diferente de 1, o Numero do Aditivo do "
         "Contratado (Contrato: 0030/12) não pode ser vazio|" +
             kContratos,
         "ERRO|2|Para Natureza de Contrato diferente de 1, o Numero do Contrato "
         "precisa ser informado.|" +
             kContratos}};
    verificarCaso(c);
}
