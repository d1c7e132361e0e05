// The amendment and fiscal-annex generators on small fixtures: the month's plan, LDO and budget
// amendments, the LDO annexes read from the annex module's files, the bimonthly revenue targets
// and the disbursement schedule.
#include "Datapacket.h"
#include "GeradorFixture.h"
#include "LogErros.h"
#include "SqlsEnviados.h"

using namespace qorb;

namespace {

const TipoRemessa Orcamento = TipoRemessa::Orcamento;
const TipoRemessa Mensal = TipoRemessa::Mensal;

const QString kLeiNaoCadastrada = "Módulo   TCE - MT > Lançamento Manual > Lei ";

// The plan 2010-2013 (law 250), the LDO of March 2012 (law 280, its own initial law) and the
// plan amendment law 410 of March; action 6 included by law 410, altered (its first year lowered
// by 10) and excluded in part; action 7 included by the LDO. Law 280 is missing from the law
// table.
const QString kPlano = R"(
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA) VALUES (1, 250, '3-Municipal', '7-PPA', '2009-12-15', 'N');
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA) VALUES (1, 410, '3-Municipal', '7-PPA', '2012-03-20', 'N');
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI, DTINIALT) VALUES (1, 'PPA', 'NV', '250', '2009-12-15', '2010', NULL);
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI, DTINIALT) VALUES (3, 'LDO', 'NV', '280', '2012-03-05', '2012', '2012-03-05');
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI, DTINIALT) VALUES (6, 'PPA', 'IN', '410', '2012-03-20', '2010', '2012-03-20');
INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PROGRAMA, PPA, LDO, TIPO_LANC) VALUES (1, 1, '0001', 'S', 'S', 'NV');
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  VALUES (6, 1, 6, 1, '04', '122', '1004', 'IN', 0, 0, 50, 60, 0, 0, 1, 1);
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  VALUES (7, 1, 3, 1, '12', '361', '2005', 'IN', 70, 0, 0, 0, 2, 0, 0, 0);
INSERT INTO PPA_ACAOALT (CODIGO, CODACAO, CODPROG, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  VALUES (1, 6, 1, 6, 'AL', -10, 0, 0, 0, -1, 0, 0, 0);
INSERT INTO PPA_ACAOALT (CODIGO, CODACAO, CODPROG, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4)
  VALUES (2, 6, 1, 6, 'EX', 5, 5, 5, 5, 1, 1, 1, 1);
)";

// Budget amendments of March: a special credit (ficha 50, created in the year), a reduction and
// a supplementary credit of an ordinary appropriation (51), a reallocation out of 51 into 52
// (kind 8), an extraordinary credit (53); decree 15 under the budget law 300.
const QString kOrcamento = R"(
INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, LEI_ALTERA) VALUES (1, 300, '3-Municipal', '5-LOA', '2011-12-20', 'N');
INSERT INTO PARAMORC (LEI, DTLEI, PERCE) VALUES ('300', '2011-12-20', 25);
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (15, '2012-03-12', '300', '2011-12-20');
INSERT INTO CADDECRETO (DECRETO, DTLAN, LEI, DTLEI) VALUES (16, '2012-03-20', NULL, NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CREDITO, EXTRA, DOTAC)
  VALUES (50, 1, '02', '01', '12', '361', '0002', '1001', '4', '4', '90', '51', '00', 'ES', 'N', 0);
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CREDITO, EXTRA, DOTAC)
  VALUES (51, 1, '01', '01', '04', '122', '0001', '2001', '3', '3', '90', '39', '00', 'OR', 'N', 1000);
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CREDITO, EXTRA, DOTAC)
  VALUES (52, 1, '01', '01', '04', '122', '0001', '2001', '3', '3', '90', '30', '00', 'OR', 'N', 500);
INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CREDITO, EXTRA, DOTAC)
  VALUES (53, 1, '03', '01', '06', '181', '0003', '2010', '3', '3', '90', '30', '00', 'EX', 'N', 100);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (1, 50, '2012-03-12', 15, 3, 1000.00);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (2, 51, '2012-03-12', 15, 1, -200.00);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (3, 51, '2012-03-12', 15, 4, 50.00);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (4, 51, '2012-03-20', 16, 8, -300.00);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (5, 52, '2012-03-20', 16, 8, 300.00);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (6, 53, '2012-03-12', 15, 2, 75.00);
INSERT INTO DESALD (CODIGO, FICHA, DTLAN, DECRETO, IE, VALOR) VALUES (7, 51, '2012-02-12', 15, 4, 10.00);
)";

// The forecast of entity 1's code 1112.02.00.00 month by month, and the chart converting it.
const QString kPrevisao = R"(
INSERT INTO RECORC (EMPRESA, CODRE) VALUES (1, '1112.02.00.00');
INSERT INTO RECORC (EMPRESA, CODRE) VALUES (2, '1722.01.01.00');
INSERT INTO PREREC (CODRE, TOTAL, VJANEIRO, VFEVEREIRO, VMARCO, VABRIL, VMAIO, VJUNHO, VJULHO, VAGOSTO, VSETEMBRO, VOUTUBRO, VNOVEMBRO, VDEZEMBRO)
  VALUES ('1112.02.00.00', 780, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120);
INSERT INTO PREREC (CODRE, TOTAL, VJANEIRO) VALUES ('1722.01.01.00', 300, 300);
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41000000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41100000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41110000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112020000', 'A');
)";

// One appropriation of 100.00 in the initial budget.
const QString kDotacao = R"(
INSERT INTO DESORC (FICHA, EMPRESA, CODLO, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, DOTAC)
  VALUES (1, 1, '010101', '01', '01', '01', '04', '122', '0001', '2001', '3', '3', '90', '39', '00', 100);
)";

// The targets of code 1112.02.00.00 of entity 1: levels 1 to 4 of the first statement, then
// level 7 of the second (levels 10 and 13 are zeros), six bimesters each.
QString metas() {
    const char *valores[] = {"30.00", "70.00", "110.00", "150.00", "190.00", "230.00"};
    QString out;
    for (const char *codigo : {"1.0.0.0.00.00.00", "1.1.0.0.00.00.00", "1.1.1.0.00.00.00",
                               "1.1.1.2.00.00.00", "1.1.1.2.02.00.00"})
        for (int b = 0; b < 6; ++b)
            out += QStringLiteral("<ROW ESPRC_Codigo=\"%1\" PVRC_MesReferencia=\"00\" "
                                  "LRFMA_BimestreReferencia=\"%2\" LRFMA_Valor=\"%3\"/>")
                       .arg(QLatin1String(codigo))
                       .arg(b + 1)
                       .arg(QLatin1String(valores[b]));
    return out;
}

const std::
    vector<CasoGerador>
        kCasos =
            {
                {"ALTERACAO_PPA_InclusaoPorLeiDeAlteracaoEReducao",
                 "ALTERACAO_PPA",
                 Mensal,
                 kPlano,
                 R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2010" PRAT_Numero="01004" ALTPPA_Data="20/03/2012" ALTPPA_TipoMetaFinanceira="2" ALTPPA_TipoMetaFisica="2" ALTPPA_ValorMetaFinanceira="10.00" ALTPPA_ValorMetaFisica="1.00" LEI_Numero="00410/2012"/>)"
                 R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2010" PRAT_Numero="01004" ALTPPA_Data="20/03/2012" ALTPPA_TipoMetaFinanceira="4" ALTPPA_TipoMetaFisica="4" ALTPPA_ValorMetaFinanceira="0.00" ALTPPA_ValorMetaFisica="0.00" LEI_Numero="00410/2012"/>)"
                 R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2011" PRAT_Numero="01004" ALTPPA_Data="20/03/2012" ALTPPA_TipoMetaFinanceira="0" ALTPPA_TipoMetaFisica="0" ALTPPA_ValorMetaFinanceira="0.00" ALTPPA_ValorMetaFisica="0.00" LEI_Numero="00410/2012"/>)"
                 R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2011" PRAT_Numero="01004" ALTPPA_Data="20/03/2012" ALTPPA_TipoMetaFinanceira="4" ALTPPA_TipoMetaFisica="4" ALTPPA_ValorMetaFinanceira="0.00" ALTPPA_ValorMetaFisica="0.00" LEI_Numero="00410/2012"/>)"
                 R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2012" PRAT_Numero="01004" ALTPPA_Data="20/03/2012" ALTPPA_TipoMetaFinanceira="0" ALTPPA_TipoMetaFisica="0" ALTPPA_ValorMetaFinanceira="0.00" ALTPPA_ValorMetaFisica="0.00" LEI_Numero="00410/2012"/>)"
                 R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2012" PRAT_Numero="01004" ALTPPA_Data="20/03/2012" ALTPPA_TipoMetaFinanceira="4" ALTPPA_TipoMetaFisica="4" ALTPPA_ValorMetaFinanceira="50.00" ALTPPA_ValorMetaFisica="1.00" LEI_Numero="00410/2012"/>)"
                 R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2013" PRAT_Numero="01004" ALTPPA_Data="20/03/2012" ALTPPA_TipoMetaFinanceira="0" ALTPPA_TipoMetaFisica="0" ALTPPA_ValorMetaFinanceira="0.00" ALTPPA_ValorMetaFisica="0.00" LEI_Numero="00410/2012"/>)"
                 R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PPA_Exercicio="2013" PRAT_Numero="01004" ALTPPA_Data="20/03/2012" ALTPPA_TipoMetaFinanceira="4" ALTPPA_TipoMetaFisica="4" ALTPPA_ValorMetaFinanceira="60.00" ALTPPA_ValorMetaFisica="1.00" LEI_Numero="00410/2012"/>)",
                 {},
                 1,
                 true},
                {"ALTERACAO_LDO_InclusaoPelaLeiInicial",
                 "ALTERACAO_LDO",
                 Mensal,
                 kPlano,
                 R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0001" PRAT_Numero="02005" ALTLDO_Data="05/03/2012" ALTLDO_TipoMetaFinanceira="0" ALTLDO_TipoMetaFisica="0" ALTLDO_ValorMetaFinanceira="0.00" ALTLDO_ValorMetaFisica="0.00"/>)"
                 R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0001" PRAT_Numero="02005" ALTLDO_Data="05/03/2012" ALTLDO_TipoMetaFinanceira="0" ALTLDO_TipoMetaFisica="0" ALTLDO_ValorMetaFinanceira="0.00" ALTLDO_ValorMetaFisica="0.00"/>)"
                 R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0001" PRAT_Numero="02005" ALTLDO_Data="05/03/2012" ALTLDO_TipoMetaFinanceira="0" ALTLDO_TipoMetaFisica="0" ALTLDO_ValorMetaFinanceira="0.00" ALTLDO_ValorMetaFisica="0.00"/>)"
                 R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0001" PRAT_Numero="02005" ALTLDO_Data="05/03/2012" ALTLDO_TipoMetaFinanceira="1" ALTLDO_TipoMetaFisica="1" ALTLDO_ValorMetaFinanceira="70.00" ALTLDO_ValorMetaFisica="2.00"/>)",
                 {"ERRO|1|Lei não esta cadastrada na tabela de Leis (Lei:280)|Módulo   TCE - MT > "
                  "Lançamento Manual > Lei ",
                  "ERRO|2|Lei não esta cadastrada na tabela de Leis (Lei:280)|Módulo   TCE - MT > "
                  "Lançamento Manual > Lei ",
                  "ERRO|3|Lei não esta cadastrada na tabela de Leis (Lei:280)|Módulo   TCE - MT > "
                  "Lançamento Manual > Lei ",
                  "ERRO|4|Lei não esta cadastrada na tabela de Leis (Lei:280)|Módulo   TCE - MT > "
                  "Lançamento Manual > Lei "},
                 1,
                 true},
                {"ALTERACAO_LOA_Elemento",
                 "ALTERACAO_LOA",
                 Mensal,
                 kOrcamento,
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="01" UNOR_Codigo="001" PRAT_Numero="02001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="30" SELDE_Codigo="00" FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" AORC_Data="20/03/2012" ALTLOA_TipoAlteracao="5" ALTLOA_TipoRecursos="1" ALTLOA_Valor="300.00"/>)"
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="01" UNOR_Codigo="001" PRAT_Numero="02001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="39" SELDE_Codigo="00" FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" AORC_Data="12/03/2012" LEI_Numero="00300/2011" DECR_Numero="00015/2012" ALTLOA_TipoAlteracao="1" ALTLOA_TipoRecursos="1" ALTLOA_Valor="200.00"/>)"
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="01" UNOR_Codigo="001" PRAT_Numero="02001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="39" SELDE_Codigo="00" FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" AORC_Data="12/03/2012" LEI_Numero="00300/2011" DECR_Numero="00015/2012" ALTLOA_TipoAlteracao="4" ALTLOA_TipoRecursos="3" ALTLOA_Valor="50.00"/>)"
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="01" UNOR_Codigo="001" PRAT_Numero="02001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="39" SELDE_Codigo="00" FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" AORC_Data="20/03/2012" ALTLOA_TipoAlteracao="6" ALTLOA_TipoRecursos="1" ALTLOA_Valor="300.00"/>)"
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="02" UNOR_Codigo="001" PRAT_Numero="01001" CTEC_Codigo="4" NDESP_Codigo="4" MDAP_Codigo="90" ELDE_Codigo="51" SELDE_Codigo="00" FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0002" AORC_Data="12/03/2012" LEI_Numero="00300/2011" DECR_Numero="00015/2012" ALTLOA_TipoAlteracao="2" ALTLOA_TipoRecursos="4" ALTLOA_Valor="1000.00"/>)"
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="03" UNOR_Codigo="001" PRAT_Numero="02010" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="30" SELDE_Codigo="00" FN_Codigo="06" SFN_Codigo="181" PRG_Codigo="0003" AORC_Data="12/03/2012" LEI_Numero="00300/2011" DECR_Numero="00015/2012" ALTLOA_TipoAlteracao="3" ALTLOA_TipoRecursos="2" ALTLOA_Valor="75.00"/>)",
                 {},
                 1,
                 true},
                {"ALTERACAO_LOA_Modalidade",
                 "ALTERACAO_LOA",
                 Mensal,
                 kOrcamento + "UPDATE CADCLI SET TCEMT_NIVELDETALHA = 'M';",
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="01" UNOR_Codigo="001" PRAT_Numero="02001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="30" SELDE_Codigo="00" FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" AORC_Data="20/03/2012" ALTLOA_TipoAlteracao="5" ALTLOA_TipoRecursos="1" ALTLOA_Valor="300.00"/>)"
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="01" UNOR_Codigo="001" PRAT_Numero="02001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="39" SELDE_Codigo="00" FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" AORC_Data="12/03/2012" LEI_Numero="00300/2011" DECR_Numero="00015/2012" ALTLOA_TipoAlteracao="1" ALTLOA_TipoRecursos="1" ALTLOA_Valor="200.00"/>)"
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="01" UNOR_Codigo="001" PRAT_Numero="02001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="39" SELDE_Codigo="00" FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" AORC_Data="12/03/2012" LEI_Numero="00300/2011" DECR_Numero="00015/2012" ALTLOA_TipoAlteracao="4" ALTLOA_TipoRecursos="3" ALTLOA_Valor="50.00"/>)"
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="01" UNOR_Codigo="001" PRAT_Numero="02001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="39" SELDE_Codigo="00" FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" AORC_Data="20/03/2012" ALTLOA_TipoAlteracao="6" ALTLOA_TipoRecursos="1" ALTLOA_Valor="300.00"/>)"
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="02" UNOR_Codigo="001" PRAT_Numero="01001" CTEC_Codigo="4" NDESP_Codigo="4" MDAP_Codigo="90" ELDE_Codigo="51" SELDE_Codigo="00" FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0002" AORC_Data="12/03/2012" LEI_Numero="00300/2011" DECR_Numero="00015/2012" ALTLOA_TipoAlteracao="2" ALTLOA_TipoRecursos="4" ALTLOA_Valor="1000.00"/>)"
                 R"(<ROW LOA_AnoExercicio="2012" ORG_Codigo="03" UNOR_Codigo="001" PRAT_Numero="02010" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="30" SELDE_Codigo="00" FN_Codigo="06" SFN_Codigo="181" PRG_Codigo="0003" AORC_Data="12/03/2012" LEI_Numero="00300/2011" DECR_Numero="00015/2012" ALTLOA_TipoAlteracao="3" ALTLOA_TipoRecursos="2" ALTLOA_Valor="75.00"/>)",
                 {},
                 1,
                 true},
                {"LRF_META_ARRECADACAO_Bimestres",
                 "LRF_META_ARRECADACAO",
                 Mensal,
                 kPrevisao,
                 metas(),
                 {}},
                {"LRF_CRONOGRAMA_DESEMBOLSO_ForaDeJaneiroVazio",
                 "LRF_CRONOGRAMA_DESEMBOLSO",
                 Mensal,
                 kDotacao,
                 "",
                 {}},
};

class Alteracoes : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(Alteracoes, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casos, Alteracoes, testing::ValuesIn(kCasos), nomeDoCaso);

// In January the schedule spreads each appropriation over the twelve months: eleven twelfths
// rounded to cents and December with the remainder.
TEST(AlteracoesCronograma, JaneiroDozeMeses) {
    GeradorFixture f;
    f.registrar({"LRF_CRONOGRAMA_DESEMBOLSO"});
    f.sql(kDotacao);
    UAplic a = f.run(Mensal);
    a.preparar().indiceMes = 0;
    ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    QString esperado;
    for (int mes = 1; mes <= 12; ++mes)
        esperado +=
            QStringLiteral(
                "<ROW ORG_Codigo=\"01\" UNOR_Codigo=\"001\" FN_Codigo=\"04\" "
                "SFN_Codigo=\"122\" PRG_Codigo=\"0001\" PRAT_Numero=\"02001\" "
                "CTEC_Codigo=\"3\" NDESP_Codigo=\"3\" MDAP_Codigo=\"90\" ELDE_Codigo=\"39\" "
                "SELDE_Codigo=\"00\" LRFCD_MesReferencia=\"%1\" LRFCD_Valor=\"%2\"/>")
                .arg(mes, 2, 10, QLatin1Char('0'))
                .arg(mes < 12 ? "8.33" : "8.37");
    EXPECT_EQ(f.linhas(Mensal, "LRF_CRONOGRAMA_DESEMBOLSO").toStdString(), esperado.toStdString());
}

namespace {

// Writes an annex source file of the annex module into the year's data folder.
void anexo(GeradorFixture &f, const QString &nome, const QStringList &campos,
           const std::vector<QStringList> &linhas) {
    RecordDataset ds;
    std::vector<FieldDef> defs;
    for (const QString &c : campos)
        defs.push_back(FieldDef{c, FieldKind::String, 60});
    ds.setFields(std::move(defs));
    for (const QStringList &l : linhas) {
        const int r = ds.appendRow();
        for (int i = 0; i < l.size(); ++i)
            ds.setValue(r, i, l[i]);
    }
    saveDatapacket(ds, f.dir.path() + "ARQ2012/" + nome);
}

const QString kLdo = R"(
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI) VALUES (3, 'LDO', 'NV', '280', '2011-06-30', '2012');
)";

struct Anexos {
    QStringList metas, renuncias, compensacoes;
};

Anexos gerarAnexos(GeradorFixture &f) {
    f.registrar({"LDO_AMF_META_FISCAL", "LDO_AMF_RENUNCIA_REC_AUMEN_DES", "LDO_AMF_COMPENSACAO"});
    UAplic a = f.run(Orcamento);
    EXPECT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    return {elementosRow(f.linhas(Orcamento, "LDO_AMF_META_FISCAL")),
            elementosRow(f.linhas(Orcamento, "LDO_AMF_RENUNCIA_REC_AUMEN_DES")),
            elementosRow(f.linhas(Orcamento, "LDO_AMF_COMPENSACAO"))};
}

QString meta(int tmf, int tvmf, const QString &valor) {
    return QStringLiteral("<ROW LEI_Numero=\"00280/2011\" TMF_Codigo=\"%1\" TVMF_Codigo=\"%2\" "
                          "LAMF_Valor=\"%3\"/>")
        .arg(tmf)
        .arg(tvmf)
        .arg(valor);
}

} // namespace

// Without the annex module's files: the 45 targets with zeros, the two placeholders of the
// waivers and no compensation.
TEST(AlteracoesAnexosLdo, SemArquivosDoModuloDeAnexos) {
    GeradorFixture f;
    f.sql(kLdo);
    const Anexos r = gerarAnexos(f);
    ASSERT_EQ(r.metas.size(), 45);
    EXPECT_EQ(r.metas[0].toStdString(), meta(1, 1, "0.00").toStdString());
    EXPECT_EQ(r.metas[1].toStdString(), meta(1, 2, "0.00").toStdString());
    EXPECT_EQ(r.metas[10].toStdString(), meta(1, 3, "0.00").toStdString());
    EXPECT_EQ(r.metas[30].toStdString(), meta(1, 7, "0.00").toStdString());
    EXPECT_EQ(r.metas[44].toStdString(), meta(5, 9, "0.00").toStdString());
    EXPECT_EQ(r.renuncias.join('\n').toStdString(),
              "<ROW LEI_Numero=\"00280/2011\" LAMFRRAD_Tipo=\"1\" LAMFRRAD_NumSequencial=\"1\" "
              "LAMFRRAD_Valor=\"0.00\" LAMFRRAD_Descricao=\"SEM INFORMAÇÃO\"/>\n"
              "<ROW LEI_Numero=\"00280/2011\" LAMFRRAD_Tipo=\"2\" LAMFRRAD_NumSequencial=\"1\" "
              "LAMFRRAD_Valor=\"0.00\" LAMFRRAD_Descricao=\"SEM INFORMAÇÃO\"/>");
    EXPECT_TRUE(r.compensacoes.isEmpty());
}

// With the files: each target from its line and column, the waivers in file order, and their
// compensations.
TEST(AlteracoesAnexosLdo, ComArquivosDoModuloDeAnexos) {
    GeradorFixture f;
    f.sql(kLdo);
    anexo(f, "LDOMETAS.XML", {"COD", "VCRRA", "VCSTA", "VCRRB", "VCSTB", "VCRRC", "VCSTC"},
          {{"1", "100.5", "90", "0", "1", "2", "3"}, {"3", "300", "0", "4", "5", "6", "7"}});
    anexo(f, "LDOCOMPARA.XML", {"COD", "VANO1", "VANO2", "VANO3"}, {{"8", "11", "22", "33"}});
    anexo(f, "LDORENUNCIA.XML", {"TRIBUTO", "vano1", "COMPE"},
          {{"IPTU - ISENÇÃO DE APOSENTADOS", "1500.75", "R$ 1.500,75"}, {"ISSQN", "200", ""}});
    const Anexos r = gerarAnexos(f);
    ASSERT_EQ(r.metas.size(), 45);
    EXPECT_EQ(r.metas[0].toStdString(), meta(1, 1, "100.50").toStdString());
    EXPECT_EQ(r.metas[1].toStdString(), meta(1, 2, "90.00").toStdString());
    EXPECT_EQ(r.metas[2].toStdString(), meta(2, 1, "300.00").toStdString());
    EXPECT_EQ(r.metas[3].toStdString(), meta(2, 2, "0.00").toStdString());
    EXPECT_EQ(r.metas[12].toStdString(), meta(2, 3, "4.00").toStdString());
    EXPECT_EQ(r.metas[34].toStdString(), meta(5, 7, "33.00").toStdString());
    EXPECT_EQ(r.metas[39].toStdString(), meta(5, 8, "22.00").toStdString());
    EXPECT_EQ(r.metas[44].toStdString(), meta(5, 9, "11.00").toStdString());
    EXPECT_EQ(r.metas[40].toStdString(), meta(1, 9, "0.00").toStdString());
    EXPECT_EQ(r.renuncias.join('\n').toStdString(),
              "<ROW LEI_Numero=\"00280/2011\" LAMFRRAD_Tipo=\"1\" LAMFRRAD_NumSequencial=\"1\" "
              "LAMFRRAD_Valor=\"1500.75\" LAMFRRAD_Descricao=\"IPTU - ISENÇÃO DE APOSENTADOS\"/>\n"
              "<ROW LEI_Numero=\"00280/2011\" LAMFRRAD_Tipo=\"1\" LAMFRRAD_NumSequencial=\"2\" "
              "LAMFRRAD_Valor=\"200.00\" LAMFRRAD_Descricao=\"ISSQN\"/>\n"
              "<ROW LEI_Numero=\"00280/2011\" LAMFRRAD_Tipo=\"2\" LAMFRRAD_NumSequencial=\"1\" "
              "LAMFRRAD_Valor=\"0.00\" LAMFRRAD_Descricao=\"SEM INFORMAÇÃO\"/>");
    EXPECT_EQ(r.compensacoes.join('\n').toStdString(),
              "<ROW LEI_Numero=\"00280/2011\" LAMFRRAD_Tipo=\"1\" LAMFRRAD_NumSequencial=\"1\" "
              "LAMFC_Valor=\"1500.75\" LAMFC_Descricao=\"IPTU - ISENÇÃO DE APOSENTADOS\"/>\n"
              "<ROW LEI_Numero=\"00280/2011\" LAMFRRAD_Tipo=\"1\" LAMFRRAD_NumSequencial=\"2\" "
              "LAMFC_Valor=\"0.00\" LAMFC_Descricao=\"ISSQN\"/>");
}

// Compensation amounts typed as text follow the Brazilian form; a text that is not an amount is
// an ERRO naming the waiver, its tax and the text, never a guess.
TEST(AlteracoesAnexosLdo, CompensacaoDigitadaNaFormaBrasileira) {
    GeradorFixture f;
    f.sql(kLdo);
    const std::pair<const char *, const char *> casos[] = {
        {"1.500", "1500.00"}, {"1.500,75", "1500.75"}, {"R$ 1.500,75", "1500.75"}, {"abc", "0.00"}};
    std::vector<QStringList> linhas;
    for (const auto &[digitado, esperado] : casos)
        linhas.push_back({QStringLiteral("ISS ") + digitado, "1", digitado});
    anexo(f, "LDORENUNCIA.XML", {"TRIBUTO", "vano1", "COMPE"}, linhas);
    f.registrar({"LDO_AMF_COMPENSACAO"});
    UAplic a = f.run(Orcamento);
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);
    const QStringList rows = elementosRow(f.linhas(Orcamento, "LDO_AMF_COMPENSACAO"));
    ASSERT_EQ(rows.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(rows[i].contains(QStringLiteral("LAMFC_Valor=\"") + casos[i].second + "\""))
            << casos[i].first << ": " << rows[i].toStdString();
    ASSERT_EQ(a.log().dados().rowCount(), 1);
    EXPECT_EQ(a.log().dados().value(0, u"STATUS").trimmed().toStdString(), "ERRO");
    EXPECT_EQ(a.log().dados().value(0, u"REGISTRO").toStdString(), "4");
    EXPECT_EQ(a.log().dados().value(0, u"DESCRICAO").trimmed().toStdString(),
              "Valor da Compensação da Renúncia de Receita inválido (Renúncia n.º 4, Tributo: ISS "
              "abc, COMPE: \"abc\"): informe um valor como 1.500,75");
    EXPECT_EQ(a.log().dados().value(0, kCampoRegra).trimmed().toStdString(),
              "LDO_AMF_COMPENSACAO.01");
}

// The amendment statements run on the fixture for each detail level; the revenue targets send
// their two statements, of the four first and of the deeper levels.
TEST(AlteracoesConsultas, CorremEmCadaNivel) {
    const struct {
        const char *arquivo;
        const char *caso;
        const char *dados;
    } casos[] = {
        {"ALTERACAO_PPA", "ALTERACAO_PPA", ""},
        {"ALTERACAO_LDO", "ALTERACAO_LDO", ""},
        {"ALTERACAO_LOA", "ALTERACAO_LOA elemento", ""},
        {"ALTERACAO_LOA", "ALTERACAO_LOA modalidade",
         "UPDATE CADCLI SET TCEMT_NIVELDETALHA = 'M';"},
        {"LRF_CRONOGRAMA_DESEMBOLSO", "LRF_CRONOGRAMA_DESEMBOLSO outros meses", ""},
    };
    for (const auto &c : casos) {
        GeradorFixture f;
        f.registrar({c.arquivo});
        f.sql(c.dados);
        UAplic a = f.run(Mensal);
        ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso) << c.caso;
        EXPECT_FALSE(sqlsEnviados(a).isEmpty()) << c.caso;
    }
    GeradorFixture f;
    f.registrar({"LRF_META_ARRECADACAO"});
    UAplic a = f.run(Mensal);
    ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    const QStringList sqls = sqlsEnviados(a);
    ASSERT_EQ(sqls.size(), 2);
    EXPECT_EQ(sqls[0].count(" UNION ALL "), 23);
    EXPECT_EQ(sqls[1].count(" UNION ALL "), 17);
}
