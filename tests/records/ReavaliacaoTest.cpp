// The revaluation, depreciation and committee generators: their golden cases are data
// (casos/reavaliacao/*.caso, run by CasosGeradoresTest); here, how the attachments of the acts
// are found and checked.
#include "GeradorFixture.h"

using namespace qorb;

namespace {

const TipoRemessa Mensal = TipoRemessa::Mensal;

// The rows of the revaluation cases (casos/reavaliacao): committees, members, movements.
const QString kReavaliacao = dadosDosCasos("reavaliacao/reavaliacao.sql");

} // namespace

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
