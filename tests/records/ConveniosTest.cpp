// The covenant generators on small fixtures, case by case as in RegistroTest.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

const TipoRemessa Carga = TipoRemessa::CargaInicial;
const TipoRemessa Mensal = TipoRemessa::Mensal;

const QString kContratos = "Módulo Contas > Cadastros Auxiliares > 12 - Contratos";
const QString kConvenios = "Módulo Contas > Cadastros Auxiliares > 8 - Convênios";

// The state (20, grantor, with a certificate) and an association (21, beneficiary, with a
// certificate of a type the court does not know); the covenant account 5 and law 300 of 2011.
// Covenant 1 (7/2012) of March with an amendment of March that extends it and adds value;
// covenant 2 (8/2012) of March, modality 2, both parts municipal, nothing else filled in;
// covenant 3 (3/2011) of 2011 in force in 2012; covenant 4 of entity 2. Payments under covenant
// 1 were accounted for by two documents, one without resource origin.
const QString kConveniosDados = R"(
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (20, 'ESTADO DE MATO GROSSO', '03507415000144');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (21, 'ASSOCIACAO AMIGOS DA CRECHE', '11444777000161');
INSERT INTO DESFORCRC (CODIGO, CODIF, DOCNUMCRC, TIPOCERT_TCE, DATAEMICRC, DATAFIM) VALUES (1, 20, '555', '03', '2012-01-02', '2012-07-01');
INSERT INTO DESFORCRC (CODIGO, CODIF, DOCNUMCRC, TIPOCERT_TCE, DATAEMICRC, DATAFIM) VALUES (2, 21, '777', '13', NULL, NULL);
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA) VALUES (5, '12345-6', 1, '001', '1234');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA) VALUES (1, 300, '3-Municipal', '2-Criação', '2011-05-05', 'N');
INSERT INTO CADCONV (CONVENIO, NUMCONV, ANO, EMPRESA, TIPO, MODALIDADE, CODIF, CODIF_CONC, TIPOFAVOREC, TIPOCONC, PARTICFAVOR, PARTICCONC, DATA, DTVENC, DTPUB, ESPECIF, VALOR, NUMPARCELA, TIPOPRES, CONTA, LEGISLACAONUM, NUMOBRA, FUNCAO)
  VALUES (1, 7, '2012', 1, '4-SUBVENCAO', '1-REPASSE', 21, 20, '4-ONG', '2-ESTADUAL', 10, 90, '2012-03-02', '2012-12-31', '2012-03-05', 'APOIO A CRECHE', 100000, 10, '01-MENSAL', 5, 'LEI 00300/11', NULL, '08');
INSERT INTO CADCONVADITAMENTO (CODIGO, CONVENIO, TERMO, DTLAN, DATAENCERRAMENTO, VALOR, DESCRICAO)
  VALUES (1, 1, '00001/12', '2012-03-20', '2013-06-30', 5000, 'PRORROGACAO COM ACRESCIMO');
INSERT INTO CADCONV (CONVENIO, NUMCONV, ANO, EMPRESA, TIPO, MODALIDADE, CODIF, CODIF_CONC, TIPOFAVOREC, TIPOCONC, PARTICFAVOR, PARTICCONC, DATA, VALOR, NUMPARCELA, TIPOPRES, CONTA, NUMOBRA)
  VALUES (2, 8, '2012', 1, '1-AUXILIO', '2', 21, 20, '3', '3', 40, 60, '2012-03-15', 2000, 4, '02', 5, 12);
INSERT INTO CADCONV (CONVENIO, NUMCONV, ANO, EMPRESA, TIPO, MODALIDADE, CODIF, CODIF_CONC, TIPOFAVOREC, TIPOCONC, PARTICFAVOR, PARTICCONC, DATA, DTVENC, DTPUB, ESPECIF, VALOR, NUMPARCELA, TIPOPRES, CONTA, LEGISLACAONUM, FUNCAO)
  VALUES (3, 3, '2011', 1, '5-CONTRIBUICAO', '1', 21, 20, '4', '1', 100, 0, '2011-05-02', '2012-12-31', '2011-05-05', 'REFORMA', 500, 1, '01', 5, 'LEI 00300/11', '12');
INSERT INTO CADCONV (CONVENIO, NUMCONV, ANO, EMPRESA, TIPO, MODALIDADE, CODIF, CODIF_CONC, DATA, DTPUB)
  VALUES (4, 9, '2012', 2, '4', '1', 21, 20, '2012-03-02', '2012-03-02');
INSERT INTO DESPES (PKEMP, CONVENIO) VALUES (100, 1);
INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG) VALUES (100, 1, '2012-03-22');
INSERT INTO DESPESPRESTACAO (PRESTACAO, PKEMP, NUMSUB) VALUES (1, 100, 1);
INSERT INTO DESPESPRESTACAODOC (CODIGO, PRESTACAO, DOCUM, ORIGEM, TOTAL) VALUES (1, 1, 'NF 1234', '1', 800.4);
INSERT INTO DESPESPRESTACAODOC (CODIGO, PRESTACAO, DOCUM, ORIGEM, TOTAL) VALUES (2, 1, 'REC-55', NULL, 200);
)";

const QString kConv1 = R"(CONV_Numero="00000000007/2012" CONV_NumAditivo="00000000001/2012")";
const QString kConv2 = R"(CONV_Numero="00000000008/2012")";

QString semAditivo(int registro, const QString &codigo) {
    return "ERRO|" + QString::number(registro) +
           "|O Numero do Aditivo do Convênio (Código: " + codigo + ") não pode ser vazio|" +
           kContratos;
}

const std::vector<CasoGerador> kCasos = {
    {"CONVENIO_MensalConveniosEAditivosDoMes",
     "CONVENIO",
     Mensal,
     kConveniosDados,
     "<ROW " + kConv1 +
         R"( CONV_Natureza="1" CONV_Tipo="1" CONV_Modalidade="1" CONV_ParticFederal="0.00" CONV_ParticEstadual="90.00" CONV_ParticMunicipal="0.00" CONV_ParticNaoGovernamental="10.00" TMO_Codigo="1" CONV_DataAssinatura="02/03/2012" CONV_DataVencimento="31/12/2012" CONV_Objetivo="APOIO A CRECHE" CONV_DataPublicacao="05/03/2012" CONV_Valor="100000.00" CONV_NumParcela="10" CONV_TipoPrestacaoContas="01" CONV_NomeArqPDF="CONV_201203_00001.PDF" BCO_Codigo="001" AGN_Codigo="1234" CCBCO_Numero="5" CCBCO_Tipo="3" LEI_Numero="00300/2011" CONV_Obra="N" CONV_AreaAplicacao="08"/>)"
         "<ROW " +
         kConv2 +
         R"( CONV_Natureza="1" CONV_Tipo="2" CONV_Modalidade="2" CONV_ParticFederal="0.00" CONV_ParticEstadual="0.00" CONV_ParticMunicipal="100.00" CONV_ParticNaoGovernamental="0.00" TMO_Codigo="1" CONV_DataAssinatura="15/03/2012" CONV_DataVencimento="00/00/0000" CONV_DataPublicacao="00/00/0000" CONV_Valor="2000.00" CONV_TipoPrestacaoContas="02" CONV_NomeArqPDF="CONV_201203_00002.PDF" BCO_Codigo="001" AGN_Codigo="1234" CCBCO_Numero="5" CCBCO_Tipo="3" CONV_Obra="S"/>)"
         "<ROW " +
         kConv1 +
         R"( CONV_Natureza="4" CONV_Tipo="1" CONV_Modalidade="1" CONV_ParticFederal="0.00" CONV_ParticEstadual="90.00" CONV_ParticMunicipal="0.00" CONV_ParticNaoGovernamental="10.00" TMO_Codigo="1" CONV_DataAssinatura="20/03/2012" CONV_DataVencimento="30/06/2013" CONV_Objetivo="PRORROGACAO COM ACRESCIMO" CONV_DataPublicacao="20/03/2012" CONV_TipoAditivoValor="1" CONV_Valor="5000.00" CONV_NumParcela="10" CONV_TipoPrestacaoContas="01" CONV_NomeArqPDF="CONV_201203_00003.PDF" BCO_Codigo="001" AGN_Codigo="1234" CCBCO_Numero="5" CCBCO_Tipo="3" LEI_Numero="00300/2011" CONV_Obra="N" CONV_AreaAplicacao="08"/>)",
     {"ERRO|2|Data de Encerramento não Informado (Convênio n.º 8)|" + kConvenios,
      "ERRO|2|Data de Publicação do Convênio não Informado (Convênio n.º 8)|" + kConvenios,
      "ERRO|2|Objetivo do Convênio não Informado (Convênio n.º 8)|" + kConvenios,
      "ADVERTENCIA|2|Arquivo {saida}MENSAL/CONV_201203_00002.PDF referente ao texto de "
      "Convênio não encontrado (Convênio n.º 8)|" +
          kConvenios,
      "ERRO|2|Área de Aplicação do Convênio não Informado (Convênio n.º 8)|" + kConvenios,
      semAditivo(2, "8")},
     1,
     false,
     {"CONV_201203_00001.PDF", "conv_201203_00003.pdf"}},
    {"CONVENIO_CargaInicialEmVigor",
     "CONVENIO",
     Carga,
     kConveniosDados,
     R"(<ROW CONV_Numero="00000000003/2011" CONV_Natureza="1" CONV_Tipo="1" CONV_Modalidade="1" CONV_ParticFederal="0.00" CONV_ParticEstadual="0.00" CONV_ParticMunicipal="0.00" CONV_ParticNaoGovernamental="100.00" TMO_Codigo="1" CONV_DataAssinatura="02/05/2011" CONV_DataVencimento="31/12/2012" CONV_Objetivo="REFORMA" CONV_DataPublicacao="05/05/2011" CONV_Valor="500.00" CONV_NumParcela="1" CONV_TipoPrestacaoContas="01" CONV_NomeArqPDF="CONV_201299_00001.PDF" BCO_Codigo="001" AGN_Codigo="1234" CCBCO_Numero="5" CCBCO_Tipo="3" LEI_Numero="00300/2011" CONV_Obra="N" CONV_AreaAplicacao="12"/>)",
     {semAditivo(1, "3")},
     1,
     false,
     {"CONV_201299_00001.PDF"}},
    {"PARTICIPANTE_CONVENIO_MensalConcedenteEFavorecido",
     "PARTICIPANTE_CONVENIO",
     Mensal,
     kConveniosDados,
     "<ROW " + kConv1 +
         R"( CG_Identificacao="03.507.415/0001-44" PCONV_PercParticip="90.00" PCONV_ValorParticip="90000.00"/>)"
         "<ROW " +
         kConv2 + R"( CG_Identificacao="03.507.415/0001-44"/>)" + "<ROW " + kConv1 +
         R"( CG_Identificacao="11.444.777/0001-61" PCONV_PercParticip="10.00" PCONV_ValorParticip="10000.00"/>)"
         "<ROW " +
         kConv2 + R"( CG_Identificacao="11.444.777/0001-61"/>)",
     {semAditivo(2, "8"), semAditivo(4, "8")}},
    {"PARTICIPANTE_CONVENIO_CERTIDAO_MensalConcedenteEFavorecido",
     "PARTICIPANTE_CONVENIO_CERTIDAO",
     Mensal,
     kConveniosDados,
     "<ROW " + kConv1 +
         R"( CG_Identificacao="03.507.415/0001-44" PCONVC_Numero="555" TCERT_Codigo="3" PCONVC_DataEmissao="02/01/2012" PCONVC_DataValidade="01/07/2012"/>)"
         "<ROW " +
         kConv2 +
         R"( CG_Identificacao="03.507.415/0001-44" PCONVC_Numero="555" TCERT_Codigo="3" PCONVC_DataEmissao="02/01/2012" PCONVC_DataValidade="01/07/2012"/>)"
         "<ROW " +
         kConv1 +
         R"( CG_Identificacao="11.444.777/0001-61" PCONVC_Numero="777" PCONVC_DataEmissao="00/00/0000" PCONVC_DataValidade="00/00/0000"/>)"
         "<ROW " +
         kConv2 +
         R"( CG_Identificacao="11.444.777/0001-61" PCONVC_Numero="777" PCONVC_DataEmissao="00/00/0000" PCONVC_DataValidade="00/00/0000"/>)",
     {semAditivo(2, "8"), semAditivo(4, "8")}},
    {"PARTICIPANTE_CONVENIO_CERTIDAO_CargaInicial",
     "PARTICIPANTE_CONVENIO_CERTIDAO",
     Carga,
     kConveniosDados,
     R"(<ROW CONV_Numero="00000000003/2011" CG_Identificacao="03.507.415/0001-44" PCONVC_Numero="555" TCERT_Codigo="3" PCONVC_DataEmissao="02/01/2012" PCONVC_DataValidade="01/07/2012"/>)"
     R"(<ROW CONV_Numero="00000000003/2011" CG_Identificacao="11.444.777/0001-61" PCONVC_Numero="777" PCONVC_DataEmissao="00/00/0000" PCONVC_DataValidade="00/00/0000"/>)",
     {semAditivo(1, "3"), semAditivo(2, "3")}},
    {"PRESTACAO_CONTAS_CONVENIO_MensalDocumentosDoConvenioDoMes",
     "PRESTACAO_CONTAS_CONVENIO",
     Mensal,
     kConveniosDados + "UPDATE CADCONV SET TIPO = '5' WHERE CONVENIO = 1;",
     "<ROW " + kConv1 +
         R"( PCCONV_NumParcela="1" PCCONV_Data="22/03/2012" PCCONV_OrigemRecurso="1" PCCONV_NumProtocolo="00000001234/2012" PCCONV_DataOficioEncamin="00/00/0000" PCCONV_Valor="800.40" PCCONV_Aprovada="S" PCCONV_RendimentoAplicacao="0.00"/>)"
         "<ROW " +
         kConv1 +
         R"( PCCONV_NumParcela="1" PCCONV_Data="22/03/2012" PCCONV_NumProtocolo="00000000055/2012" PCCONV_DataOficioEncamin="00/00/0000" PCCONV_Valor="200.00" PCCONV_Aprovada="S" PCCONV_RendimentoAplicacao="0.00"/>)"
         "<ROW " +
         kConv1 +
         R"( PCCONV_NumParcela="1" PCCONV_Data="22/03/2012" PCCONV_OrigemRecurso="1" PCCONV_NumProtocolo="00000001234/2012" PCCONV_DataOficioEncamin="00/00/0000" PCCONV_Valor="800.40" PCCONV_Aprovada="S" PCCONV_RendimentoAplicacao="0.00"/>)"
         "<ROW " +
         kConv1 +
         R"( PCCONV_NumParcela="1" PCCONV_Data="22/03/2012" PCCONV_NumProtocolo="00000000055/2012" PCCONV_DataOficioEncamin="00/00/0000" PCCONV_Valor="200.00" PCCONV_Aprovada="S" PCCONV_RendimentoAplicacao="0.00"/>)",
     {"ERRO|2|Origem do Recurso do da Prestação do Convênio não pode ser vazia (Convênio n.º "
      "7)|Módulo Contas > Prestação de Contas > AUX/SUBVENÇÃO/CONTRIBUIÇÕES - CONCEDIDOS > "
      "Prestação de Contas ",
      "ERRO|4|Origem do Recurso do da Prestação do Convênio não pode ser vazia (Convênio n.º "
      "7)|Módulo Contas > Prestação de Contas > AUX/SUBVENÇÃO/CONTRIBUIÇÕES - CONCEDIDOS > "
      "Prestação de Contas "},
     1,
     true},
    {"PUBLICACAO_CONVENIO_MensalPublicadosNoMes",
     "PUBLICACAO_CONVENIO",
     Mensal,
     kConveniosDados,
     "<ROW " + kConv1 +
         R"( PCONV_Data="05/03/2012" PCONV_Tipo="1" PCONV_VeicComunicacao="NÃO CONSTA"/>)",
     {}},
};

class Convenios : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(Convenios, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casos, Convenios, testing::ValuesIn(kCasos), nomeDoCaso);
