// The commands that look at finished remittances: comparar (two remittances) and conferir (a
// remittance against its manifest), with their outputs and exit codes.
#include "Cli.h"
#include "Datapacket.h"
#include "TempDir.h"
#include "ExecutarCli.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Builds a two-row table keyed by ORG_Codigo: row 0 is "01"/"GABINETE" and row 1 is "02" with the
// given name. appendRow's return value fills the first column, and the fixed indices 0 and 1 then
// fill the second, so only nome2 differs between two calls.
void orgaos(const QString &arquivo, const QString &nome2) {
    RecordDataset ds;
    ds.setFields({{"ORG_Codigo", FieldKind::String, 2}, {"ORG_Nome", FieldKind::String, 120}});
    ds.setValue(ds.appendRow(), 0, "01");
    ds.setValue(0, 1, "GABINETE");
    ds.setValue(ds.appendRow(), 0, "02");
    ds.setValue(1, 1, nome2);
    saveDatapacket(ds, arquivo);
}

} // namespace

// The two folders must hold the same relative path (MENSAL/ORGAO.XML) for the files to be paired;
// identical contents give exit 0, and any difference gives exit 1.
TEST(CompararCli, NomeiaORegistroEOCampoAlterado) {
    TempDir d;
    QDir().mkpath(d.path() + "a/MENSAL");
    QDir().mkpath(d.path() + "b/MENSAL");
    orgaos(d.path() + "a/MENSAL/ORGAO.XML", "EDUCACAO");
    orgaos(d.path() + "b/MENSAL/ORGAO.XML", "EDUCACAO");
    Saida s = cli({"comparar", d.path() + "a", d.path() + "b"});
    EXPECT_EQ(s.code, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains("Arquivos: 1 iguais, 0 alterados, 0 adicionados, 0 removidos."));

    // Only ORG_Nome of the second row changes, so the report holds one file, one record and one
    // field.
    orgaos(d.path() + "b/MENSAL/ORGAO.XML", "EDUCAÇÃO E CULTURA");
    s = cli({"comparar", d.path() + "a", d.path() + "b"});
    EXPECT_EQ(s.code, 1);
    EXPECT_TRUE(s.out.contains("MENSAL/ORGAO.XML: alterado (chave: ORG_Codigo)"))
        << s.out.toStdString();
    // Row index 1 is reported as "registro 2": records are counted from 1 and also named by their
    // key.
    EXPECT_TRUE(s.out.contains("alterado   registro 2: ORG_Codigo=02"));
    EXPECT_TRUE(s.out.contains("ORG_Nome: \"EDUCACAO\" -> \"EDUCAÇÃO E CULTURA\""));

    s = cli({"comparar", d.path() + "a", d.path() + "b", "--json"});
    EXPECT_EQ(s.code, 1);
    const QJsonObject j = QJsonDocument::fromJson(s.out.toUtf8()).object();
    // Goes from the first file to its first changed record; with one change, both are at index 0.
    const QJsonObject r =
        j["arquivos"].toArray()[0].toObject()["registros"].toArray()[0].toObject();
    EXPECT_EQ(r["registro"].toInt(), 2);
    EXPECT_EQ(r["campos"].toArray()[0].toObject()["depois"].toString(), "EDUCAÇÃO E CULTURA");

    // A single folder is a usage error (64); a second folder that does not exist gives 2.
    EXPECT_EQ(cli({"comparar", d.path() + "a"}).code, 64);
    EXPECT_EQ(cli({"comparar", d.path() + "a", d.path() + "nada"}).code, 2);
}

// Without MANIFESTO.JSON at the remittance root, conferir cannot check anything and exits 2 with
// the message on the error stream.
TEST(ConferirCli, SemManifestoEComManifesto) {
    TempDir d;
    QDir().mkpath(d.path() + "saida/MENSAL");
    orgaos(d.path() + "saida/MENSAL/ORGAO.XML", "EDUCACAO");
    Saida s = cli({"conferir", d.path() + "saida"});
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.err.startsWith("Manifesto não encontrado: ")) << s.err.toStdString();
    // A manifest as a run writes it, then a change.
    QFile f(d.path() + "saida/MENSAL/ORGAO.XML");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The hash comes from the file's bytes as written, in lowercase hex SHA-256, so the manifest
    // agrees with the file until it is rewritten.
    const QByteArray hash =
        QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
    f.close();
    d.write("saida/MANIFESTO.JSON",
            "{\"arquivos\": [{\"arquivo\": \"MENSAL/ORGAO.XML\", \"sha256\": \"" + hash + "\"}]}");
    s = cli({"conferir", d.path() + "saida"});
    EXPECT_EQ(s.code, 0) << s.out.toStdString();
    EXPECT_TRUE(s.out.contains("Confere: 1 arquivo(s) iguais ao manifesto."));
    // A one-character change to the name alters the bytes, so the stored hash no longer matches:
    // exit 1 and problem "alterado".
    orgaos(d.path() + "saida/MENSAL/ORGAO.XML", "EDUCACAO!");
    s = cli({"conferir", d.path() + "saida", "--json"});
    EXPECT_EQ(s.code, 1);
    const QJsonObject j = QJsonDocument::fromJson(s.out.toUtf8()).object();
    EXPECT_FALSE(j["confere"].toBool());
    EXPECT_EQ(j["diferencas"].toArray()[0].toObject()["arquivo"].toString(), "MENSAL/ORGAO.XML");
    EXPECT_EQ(j["diferencas"].toArray()[0].toObject()["problema"].toString(), "alterado");
}
