// The revaluation, depreciation and committee generators on small fixtures: each case adds a
// few rows to the base, runs the generator alone through a whole run and checks the file's
// records and the log lines (the missing attachments).
#include "GeradorFixture.h"

using namespace qorb;

namespace {

const TipoRemessa Carga = TipoRemessa::CargaInicial;
const TipoRemessa Mensal = TipoRemessa::Mensal;

// Committees: one appointed in 2011 with two members, one in March 2012 with a member without
// registration. Movements of act 2/2012 in March: a movable asset revalued upwards, a movable
// asset and an immovable one depreciated (the immovable one twice); an asset of entity 2
// depreciated under the same act. The authoriser of entity 1 has registration 123.
const QString kReavaliacao = R"(
UPDATE TABEMPRESA SET MATR_ORDENA = '123' WHERE EMPRESA = 1;
INSERT INTO PT_CADPATD (CODIGO_DES, NOME_DES, EMPRESA_DES, ORGAO_DES, UNIDADE_DES) VALUES (1, 'ADMINISTRACAO', 1, '02', '01');
INSERT INTO PT_CADPATS (CODIGO_SET, CODIGO_DES_SET, NOSET_SET) VALUES (1, 1, 'SECRETARIA DE ADMINISTRACAO');
INSERT INTO PT_COMISSAO_REAV (CODIGO_COM, PORTARIA_COM, DTPORTARIA_COM) VALUES (1, '15/2011', '2011-08-01');
INSERT INTO PT_COMISSAO_REAV (CODIGO_COM, PORTARIA_COM, DTPORTARIA_COM) VALUES (2, '2/2012', '2012-03-02');
INSERT INTO PT_MEMBRO_COM_REAV (CODIGO_MEM, CODIGO_COM_MEM, MATRIC_MEM) VALUES (1, 1, '77');
INSERT INTO PT_MEMBRO_COM_REAV (CODIGO_MEM, CODIGO_COM_MEM, MATRIC_MEM) VALUES (2, 2, '123');
INSERT INTO PT_MEMBRO_COM_REAV (CODIGO_MEM, CODIGO_COM_MEM, MATRIC_MEM) VALUES (3, 2, NULL);
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT) VALUES (1, 1, '001', '10', 'MESA', '2010-01-10', 'C', '331100001', 1);
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT) VALUES (2, 1, '001', '11', 'CADEIRA', '2010-01-10', 'C', '331100001', 1);
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT) VALUES (3, 1, '010', '1', 'PREDIO', '2009-01-10', 'C', '331200001', 1);
INSERT INTO PT_CADPAT (CODIGO_PAT, EMPRESA_PAT, CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, DATAE_PAT, ORIG_PAT, BALCO_PAT, CODIGO_SET_PAT) VALUES (4, 2, '001', '90', 'MESA DA CAMARA', '2010-01-10', 'C', '331100001', 1);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_COM_MOV) VALUES (1, 1, 'R', '2012-03-10', 150, 2);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_COM_MOV) VALUES (2, 2, 'R', '2012-03-10', -40.5, 2);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_COM_MOV) VALUES (3, 3, 'R', '2012-03-11', -1000, 2);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_COM_MOV) VALUES (4, 3, 'R', '2012-03-12', -250, 2);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_COM_MOV) VALUES (5, 4, 'R', '2012-03-10', -10, 2);
INSERT INTO PT_MOVBEM (CODIGO_MOV, CODIGO_PAT_MOV, TIPO_MOV, DATA_MOV, VALOR_MOV, CODIGO_COM_MOV) VALUES (6, 1, 'R', '2012-02-10', 99, 2);
)";

const std::vector<CasoGerador> kCasos = {
    {"COMISSAO_REAVALIACAO_BENS_CargaInicial",
     "COMISSAO_REAVALIACAO_BENS",
     Carga,
     kReavaliacao,
     R"(<ROW CMRVBENS_NumPortaria="15/2011" CMRVBENS_DataPortaria="01/08/2011" CMRVBENS_NomeArqPDF="CRBENS_201299_00001.PDF"/>)",
     {"ADVERTENCIA|1|Indicativo: Arquivo CRBENS_201299_00001.PDF não encontrado|Portaria n.º "
      "15/2011"}},
    {"COMISSAO_REAVALIACAO_BENS_Mensal",
     "COMISSAO_REAVALIACAO_BENS",
     Mensal,
     kReavaliacao,
     R"(<ROW CMRVBENS_NumPortaria="2/2012" CMRVBENS_DataPortaria="02/03/2012" CMRVBENS_NomeArqPDF="CRBENS_201203_00001.PDF"/>)",
     {"ADVERTENCIA|1|Indicativo: Arquivo CRBENS_201203_00001.PDF não encontrado|Portaria n.º "
      "2/2012"}},
    {"MEMBRO_COMISSAO_REAVALIAC_BENS_Mensal",
     "MEMBRO_COMISSAO_REAVALIAC_BENS",
     Mensal,
     kReavaliacao,
     R"(<ROW CMRVBENS_NumPortaria="2/2012" PESS_Matricula="0000000123"/>)"
     R"(<ROW CMRVBENS_NumPortaria="2/2012"/>)",
     {},
     1,
     true},
    {"REAVALIACAO_BENS_Mensal",
     "REAVALIACAO_BENS",
     Mensal,
     kReavaliacao,
     R"(<ROW CMRVBENS_NumPortaria="2/2012" RVBENS_Data="02/03/2012" RVBENS_Tipo="1" RVBENS_NomeArqPDF="RBENS_201203_00001.PDF"/>)"
     R"(<ROW CMRVBENS_NumPortaria="2/2012" RVBENS_Data="02/03/2012" RVBENS_Tipo="2" RVBENS_NomeArqPDF="RBENS_201203_00002.PDF"/>)",
     {"ADVERTENCIA|1|Indicativo: Arquivo RBENS_201203_00001.PDF não encontrado|Portaria n.º 2/2012",
      "ADVERTENCIA|2|Indicativo: Arquivo RBENS_201203_00002.PDF não encontrado|Portaria n.º "
      "2/2012"},
     1,
     true},
    {"ITEM_REAVALIACAO_BENS_MOVEIS_Mensal",
     "ITEM_REAVALIACAO_BENS_MOVEIS",
     Mensal,
     kReavaliacao,
     R"(<ROW RVBENS_NumPortaria="2/2012" IMOV_Matricula="00000000000000000110" IRVMOV_Valor="150.00" IRVMOV_ResultadoAvaliacao="1"/>)"
     R"(<ROW RVBENS_NumPortaria="2/2012" IMOV_Matricula="00000000000000000111" IRVMOV_Valor="40.50" IRVMOV_ResultadoAvaliacao="2"/>)",
     {},
     1,
     true},
    {"ITEM_REAVALIACAO_BENS_IMOVEIS_Mensal",
     "ITEM_REAVALIACAO_BENS_IMOVEIS",
     Mensal,
     kReavaliacao,
     R"(<ROW RVBENS_NumPortaria="2/2012" IMOV_Matricula="00000000000000000101" IRVIMOV_Valor="1000.00" IRVIMOV_ResultadoAvaliacao="2"/>)"
     R"(<ROW RVBENS_NumPortaria="2/2012" IMOV_Matricula="00000000000000000101" IRVIMOV_Valor="250.00" IRVIMOV_ResultadoAvaliacao="2"/>)",
     {},
     1,
     true},
    {"DEPRECIACAO_BENS_MOVEIS_Mensal",
     "DEPRECIACAO_BENS_MOVEIS",
     Mensal,
     kReavaliacao,
     R"(<ROW DPMOV_NumPortaria="2/2012" DPMOV_DataPortaria="02/03/2012" DPMOV_Data="02/03/2012" PESS_Matricula="0000000123" DPMOV_DataAutorizacao="02/03/2012" DPMOV_NomeArqPDF="DBMOV_201203_00001.PDF"/>)",
     {"ADVERTENCIA|1|Indicativo: Arquivo DBMOV_201203_00001.PDF não encontrado|Portaria n.º "
      "2/2012"}},
    {"DEPRECIACAO_BENS_IMOVEIS_Mensal",
     "DEPRECIACAO_BENS_IMOVEIS",
     Mensal,
     kReavaliacao,
     R"(<ROW DPIMOV_NumPortaria="2/2012" DPIMOV_DataPortaria="02/03/2012" DPIMOV_Data="02/03/2012" PESS_Matricula="0000000123" DPIMOV_DataAutorizacao="02/03/2012" DPIMOV_NomeArqPDF="DBIMOV_201203_00001.PDF"/>)",
     {"ADVERTENCIA|1|Indicativo: Arquivo DBIMOV_201203_00001.PDF não encontrado|Portaria n.º "
      "2/2012"}},
    {"ITEM_DEPRECIACAO_BENS_MOVEIS_Mensal",
     "ITEM_DEPRECIACAO_BENS_MOVEIS",
     Mensal,
     kReavaliacao,
     R"(<ROW DPMOV_NumPortaria="2/2012" MOV_NumRP="00000000000000000111" IDPMOV_Valor="40.50"/>)",
     {}},
    {"ITEM_DEPRECIACAO_BENS_IMOVEIS_Mensal",
     "ITEM_DEPRECIACAO_BENS_IMOVEIS",
     Mensal,
     kReavaliacao,
     R"(<ROW DPIMOV_NumPortaria="2/2012" IMOV_Matricula="00000000000000000101" IDPIMOV_Valor="1250.00"/>)",
     {}},
    {"COMISSAO_INV_BENS_MOVEIS_SempreVazio",
     "COMISSAO_INV_BENS_MOVEIS",
     Mensal,
     kReavaliacao,
     "",
     {}},
};

class Reavaliacao : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(Reavaliacao, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casos, Reavaliacao, testing::ValuesIn(kCasos), nomeDoCaso);

// The attachments of the acts are found only where the ZIP takes them, the output folder of the
// type, whatever the case of their names, and are checked as PDF there: one left in the output
// folder itself is named with where it must go, one that is not a PDF is reported, a missing one
// is logged.
TEST(ReavaliacaoAnexos, ProcuradosSoNaPastaDoTipoEConferidosComoPdf) {
    GeradorFixture f;
    f.registrar({"REAVALIACAO_BENS"});
    f.sql(kReavaliacao);
    const QByteArray pdf = "%PDF-1.4\n1 0 obj\n<<>>\nendobj\n%%EOF\n";
    QDir().mkpath(f.saida + "MENSAL");
    f.dir.write("saida/MENSAL/rbens_201203_00001.pdf", pdf);
    f.dir.write("saida/RBENS_201203_00002.PDF", pdf);
    UAplic a = f.run(Mensal);
    ASSERT_NE(a.executar(), ResultadoGeracao::Falha);
    EXPECT_EQ(GeradorFixture::log(a).join('\n').toStdString(),
              ("ADVERTENCIA|2|Indicativo: Arquivo RBENS_201203_00002.PDF não encontrado na pasta " +
               f.saida + "MENSAL/ (está em " + f.saida +
               ", que não vai para o arquivo ZIP: mova-o para a pasta do tipo de arquivo)|Portaria "
               "n.º 2/2012")
                  .toStdString());
    QFile::remove(f.saida + "RBENS_201203_00002.PDF");
    f.dir.write("saida/MENSAL/RBENS_201203_00002.PDF", "texto que não é um PDF");
    UAplic b = f.run(Mensal);
    ASSERT_NE(b.executar(), ResultadoGeracao::Falha);
    const QStringList log = GeradorFixture::log(b);
    ASSERT_EQ(log.size(), 1) << log.join('\n').toStdString();
    EXPECT_TRUE(log[0].startsWith("ADVERTENCIA|2|Arquivo " + f.saida +
                                  "MENSAL/RBENS_201203_00002.PDF não é um PDF válido"))
        << log[0].toStdString();
    QFile::remove(f.saida + "MENSAL/RBENS_201203_00002.PDF");
    UAplic c = f.run(Mensal);
    ASSERT_NE(c.executar(), ResultadoGeracao::Falha);
    EXPECT_EQ(
        GeradorFixture::log(c).join('\n').toStdString(),
        "ADVERTENCIA|2|Indicativo: Arquivo RBENS_201203_00002.PDF não encontrado|Portaria n.º "
        "2/2012");
}
