// From the manual-entry windows to the court files: a law, a council with a member, a
// social-security payroll figure and a tax active-debt inscription typed through their windows
// as a person would, then a Mensal run of March writes them in the court's layout.
#include "../records/GeradorFixture.h"
#include "LancarJanela.h"

using namespace qorb;

namespace {

struct ManuaisPontaAPontaTest : ::testing::Test {
    GeradorFixture f;

    // A revenue of the court's chart as the accounting writes it, for the inscription's check,
    // and the synthetic accounts above it.
    void SetUp() override {
        f.sql("INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1112.02.00.00', 'IPTU', "
              "'1112020000');\n"
              "INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41000000000', 'S');\n"
              "INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41100000000', 'S');\n"
              "INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41110000000', 'S');\n"
              "INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112000000', 'S');\n"
              "INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO) VALUES ('41112020000', 'IPTU', 'A');");
    }

    void lancar(const char *classe, const std::vector<std::pair<const char *, const char *>> &v) {
        SCOPED_TRACE(classe);
        f.msgs.shown.clear();
        lancarNaJanela(classe, v);
        EXPECT_EQ(f.msgs.texts(), QStringList{"Registro Gravado com Sucesso!!!"});
    }
};

} // namespace

TEST_F(ManuaisPontaAPontaTest, RowsTypedInTheWindowsReachTheCourtFilesOfTheMonth) {
    lancar("TFrmLeiManual", {{"EMPRESA", "1"},
                             {"LEI_NUMERO", "120"},
                             {"ESFERA", "3-Municipal"},
                             {"NATUREZA", "22-Conselhos"},
                             {"DATAAPROVACAO", "10052011"},
                             {"LEI_ALTERA", "N"}});
    lancar("TFrmConselho", {{"EMPRESA", "1"},
                            {"TIPO_CONSELHO", "04-Saúde"},
                            {"NATUREZA", "01-Fiscal"},
                            {"DATAINICIO", "05032012"},
                            {"LEI_NUMERO", "120"},
                            {"ANOLEI", "2011"}});
    lancar("TFrmConselhomembro", {{"EMPRESA", "1"},
                                  {"TIPO_CONSELHO", "04-Saúde"},
                                  {"NATUREZA", "01-Fiscal"},
                                  {"DATAINICIO", "05032012"},
                                  {"NUMDOCUMENTO", "15"},
                                  {"CPF", "11144477735"},
                                  {"NOME", "ANA MARIA D'ÁVILA"},
                                  {"TIPO_MEMBRO", "3-Presidente"},
                                  {"DATAVIGENCIA", "04032014"},
                                  {"REPRESENTATIVIDADE", "SECRETARIA DE SAÚDE & CIA"},
                                  {"TIPODOCUMENTO", "1-Decreto"},
                                  {"DATADOCUMENTO", "01032012"}});
    lancar("TFrmPrevFolha", {{"EMPRESA", "1"},
                             {"TIPOENTIDADE", "3-Previdência Social"},
                             {"TIPORFOLHA", "2-Inativo"},
                             {"MES", "03-Março"},
                             {"UGCODIGO", "3333333"},
                             {"VALOR", "12345,67"}});
    lancar("TFrmInscDivTrib", {{"EMPRESA", "1"},
                               {"DATAINSCRICAO", "10032012"},
                               {"ANOREF", "2011"},
                               {"CODRE", "1112.02.00.00"},
                               {"VALOR", "1250"},
                               {"TIPO", "2"}});

    f.registrar({"CONSELHO_MUNICIPAL", "MEMBRO_CONSELHO_MUNICIPAL", "PREVIDENCIA_FOLHA_SEGURADO",
                 "INSCRICAO_DIV_ATIVA_TRIBUT"});
    UAplic a = f.run(TipoRemessa::Mensal);
    const ResultadoGeracao r = a.executar();
    ASSERT_NE(r, ResultadoGeracao::Falha) << f.msgs.texts().join('|').toStdString();
    ASSERT_NE(r, ResultadoGeracao::Interrompida);
    ASSERT_EQ(a.relatorio().arquivos.size(), 4u);

    const TipoRemessa m = TipoRemessa::Mensal;
    EXPECT_EQ(
        f.linhas(m, "CONSELHO_MUNICIPAL"),
        R"(<ROW TCMUNIC_Codigo="04" CMUNIC_NaturezaCodigo="01" CMUNIC_DataInicio="05/03/2012" LEI_Numero="00120/2011"/>)");
    EXPECT_EQ(
        f.linhas(m, "MEMBRO_CONSELHO_MUNICIPAL"),
        R"(<ROW TCMUNIC_Codigo="04" CMUNIC_NaturezaCodigo="01" CMUNIC_DataInicio="05/03/2012" MCMUNIC_NumDocumento="00000000015/2012" MCMUNIC_CPF="111.444.777-35" MCMUNIC_Nome="ANA MARIA D&apos;ÁVILA" MCMUNIC_Tipo="3" MCMUNIC_DataVigencia="04/03/2014" MCMUNIC_Representatividade="SECRETARIA DE SAÚDE &amp; CIA" MCMUNIC_TipoDocumento="1" MCMUNIC_DataDocumento="01/03/2012" MCMUNIC_NomeArqPDF="MCMUNIC_201203_00003.PDF"/>)");
    EXPECT_EQ(
        f.linhas(m, "PREVIDENCIA_FOLHA_SEGURADO"),
        R"(<ROW UG_Codigo="3333333" PFS_TipoEntidade="3" PFS_TipoFolha="2" PFS_MesReferencia="03" PFS_Valor="12345.67"/>)");
    QStringList inscricoes;
    for (const char *codigo : {"1.0.0.0.00.00.00", "1.1.0.0.00.00.00", "1.1.1.0.00.00.00",
                               "1.1.1.2.00.00.00", "1.1.1.2.02.00.00"})
        inscricoes << QStringLiteral(R"(<ROW IDVAT_AnoInscricao="2012" IDVAT_MesInscricao="3" )"
                                     R"(IDVAT_AnoReferencia="2011" ESPRC_Codigo="%1" )"
                                     R"(IDVAT_TipoInscricao="2" IDVAT_Valor="1250.00"/>)")
                          .arg(QLatin1String(codigo));
    EXPECT_EQ(f.linhas(m, "INSCRICAO_DIV_ATIVA_TRIBUT").toStdString(),
              inscricoes.join(QString()).toStdString());
    // The law typed in its window is found; the only finding is the member's missing act.
    EXPECT_EQ(GeradorFixture::log(a).join('\n').toStdString(),
              std::string("ADVERTENCIA|1|Indicativo: Crie ou altere Arquivo "
                          "MCMUNIC_201203_00003.PDF confome solicitado pelo Aplic|Tipo Conselho "
                          "n.º: 04Natureza Conselho n.º: 01Data Inicio Conselho n.º: 05/03/2012"));
}
