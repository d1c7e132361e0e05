// Two remittances compared: files added and removed, and records matched on the layout's key
// fields (or on the whole record when the file has none) added, removed and changed.
#include "Comparacao.h"
#include "Datapacket.h"
#include "TempDir.h"
#include "Zipar.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

void orgaos(const QString &arquivo, const std::vector<QStringList> &linhas) {
    RecordDataset ds;
    ds.setFields({{"ORG_Codigo", FieldKind::String, 2}, {"ORG_Nome", FieldKind::String, 120}});
    for (const QStringList &l : linhas) {
        const int r = ds.appendRow();
        ds.setValue(r, 0, l[0]);
        ds.setValue(r, 1, l[1]);
    }
    saveDatapacket(ds, arquivo);
}

void semChave(const QString &arquivo, const QStringList &valores) {
    RecordDataset ds;
    ds.setFields({{"LOA_PercARO", FieldKind::String, 10}, {"LOA_Valor", FieldKind::String, 10}});
    for (const QString &v : valores) {
        const int r = ds.appendRow();
        ds.setValue(r, 0, v);
        ds.setValue(r, 1, "1.00");
    }
    saveDatapacket(ds, arquivo);
}

} // namespace

TEST(Comparacao, ArquivosERegistrosAdicionadosRemovidosEAlterados) {
    TempDir d;
    for (const char *p : {"a/MENSAL", "b/MENSAL"})
        QDir().mkpath(d.path() + p);
    orgaos(d.path() + "a/MENSAL/ORGAO.XML",
           {{"01", "GABINETE"}, {"02", "EDUCACAO"}, {"03", "SAUDE"}});
    orgaos(d.path() + "b/MENSAL/ORGAO.XML",
           {{"01", "GABINETE"}, {"03", "SAUDE PUBLICA"}, {"04", "OBRAS"}});
    orgaos(d.path() + "a/MENSAL/IGUAL.XML", {{"01", "X"}});
    orgaos(d.path() + "b/MENSAL/IGUAL.XML", {{"01", "X"}});
    semChave(d.path() + "a/MENSAL/LOA.XML", {"1", "2", "2"});
    semChave(d.path() + "b/MENSAL/LOA.XML", {"2", "1", "3"});
    orgaos(d.path() + "a/MENSAL/SO_A.XML", {});
    orgaos(d.path() + "b/MENSAL/SO_B.XML", {});
    d.write("b/MANIFESTO.JSON", "{}"); // not part of what is sent

    const Comparacao c = compararRemessas(lerRemessa(d.path() + "a"), lerRemessa(d.path() + "b"));
    EXPECT_EQ(c.iguais, 1);
    ASSERT_EQ(c.arquivos.size(), 4u);
    const ArquivoDiferente &loa = c.arquivos[0];
    EXPECT_EQ(loa.arquivo, "MENSAL/LOA.XML");
    EXPECT_TRUE(loa.chave.isEmpty());
    ASSERT_EQ(loa.registros.size(), 2u);
    EXPECT_EQ(loa.registros[0].tipo, TipoDiferenca::Removido);
    EXPECT_EQ(loa.registros[0].registro, 3); // one "2" of the two is gone
    EXPECT_EQ(loa.registros[1].tipo, TipoDiferenca::Adicionado);
    EXPECT_EQ(loa.registros[1].chave, "LOA_PercARO=3, LOA_Valor=1.00");

    const ArquivoDiferente &org = c.arquivos[1];
    EXPECT_EQ(org.arquivo, "MENSAL/ORGAO.XML");
    EXPECT_EQ(org.chave, QStringList{"ORG_Codigo"});
    ASSERT_EQ(org.registros.size(), 3u);
    EXPECT_EQ(org.registros[0].tipo, TipoDiferenca::Removido);
    EXPECT_EQ(org.registros[0].chave, "ORG_Codigo=02");
    EXPECT_EQ(org.registros[1].tipo, TipoDiferenca::Alterado);
    EXPECT_EQ(org.registros[1].chave, "ORG_Codigo=03");
    EXPECT_EQ(org.registros[1].registro, 2);
    ASSERT_EQ(org.registros[1].campos.size(), 1u);
    EXPECT_EQ(org.registros[1].campos[0].campo, "ORG_Nome");
    EXPECT_EQ(org.registros[1].campos[0].antes, "SAUDE");
    EXPECT_EQ(org.registros[1].campos[0].depois, "SAUDE PUBLICA");
    EXPECT_EQ(org.registros[2].tipo, TipoDiferenca::Adicionado);
    EXPECT_EQ(org.registros[2].chave, "ORG_Codigo=04");

    EXPECT_EQ(c.arquivos[2].arquivo, "MENSAL/SO_A.XML");
    EXPECT_EQ(c.arquivos[2].tipo, TipoDiferenca::Removido);
    EXPECT_EQ(c.arquivos[3].arquivo, "MENSAL/SO_B.XML");
    EXPECT_EQ(c.arquivos[3].tipo, TipoDiferenca::Adicionado);

    // A ZIP of a type folder against the folder itself: the same.
    Zipar(d.path() + "a/MENSAL", d.path() + "a.zip");
    const Comparacao z =
        compararRemessas(lerRemessa(d.path() + "a.zip"), lerRemessa(d.path() + "a/MENSAL"));
    EXPECT_TRUE(z.igual());
    EXPECT_EQ(z.iguais, 4);
}

TEST(Comparacao, ChaveRepetidaCompararRegistrosInteirosEArquivoIlegivel) {
    TempDir d;
    QDir().mkpath(d.path() + "a");
    QDir().mkpath(d.path() + "b");
    orgaos(d.path() + "a/ORGAO.XML", {{"01", "A"}, {"01", "B"}});
    orgaos(d.path() + "b/ORGAO.XML", {{"01", "A"}, {"01", "C"}});
    d.write("a/X.XML", "<nada/>");
    d.write("b/X.XML", "<outro/>");
    const Comparacao c = compararRemessas(lerRemessa(d.path() + "a"), lerRemessa(d.path() + "b"));
    ASSERT_EQ(c.arquivos.size(), 2u);
    EXPECT_TRUE(c.arquivos[0].chave.isEmpty()); // the key repeats: whole records
    ASSERT_EQ(c.arquivos[0].registros.size(), 2u);
    EXPECT_EQ(c.arquivos[0].registros[0].chave, "ORG_Codigo=01, ORG_Nome=B");
    EXPECT_FALSE(c.arquivos[1].observacao.isEmpty());
    EXPECT_THROW(lerRemessa(d.path() + "nao-existe"), std::runtime_error);
}
