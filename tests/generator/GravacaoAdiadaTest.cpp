// Court files written behind the run: in the order handed over, each with the hash of the bytes
// it was given; a failure drops what came after it, nothing is reported twice, and no thread
// stays once all is written.
#include "GravacaoAdiada.h"

#include "Datapacket.h"
#include "Manifesto.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

QByteArray documento(int n, char c) {
    return QByteArray("<?xml?>") + QByteArray(n, c);
}

} // namespace

TEST(GravacaoAdiada, WritesInOrderWithTheHashOfWhatIsOnTheDisk) {
    TempDir d;
    const int threadsAntes = threadsDoProcesso();
    std::vector<GravacaoAdiada::Desfecho> todos;
    {
        // A limit below the first document: the next ones still go (one alone never waits).
        GravacaoAdiada g(1024);
        g.iniciar(documento(4 << 20, 'a'), d.file("A.XML"), 0);
        g.iniciar(documento(10, 'b'), d.file("B.XML"), 1);
        g.iniciar(documento(2000, 'c'), d.file("C.XML"), 2);
        todos = g.aguardar();
        EXPECT_FALSE(g.pendente());
        EXPECT_EQ(threadsDoProcesso(), threadsAntes); // the writer is gone with its work
        EXPECT_TRUE(g.aguardar().empty()); // each outcome once
        EXPECT_TRUE(g.concluidas().empty());
    }
    ASSERT_EQ(todos.size(), 3u);
    const char *nomes[] = {"A.XML", "B.XML", "C.XML"};
    for (int i = 0; i < 3; ++i) {
        const GravacaoAdiada::Desfecho &x = todos[std::size_t(i)];
        SCOPED_TRACE(nomes[i]);
        EXPECT_EQ(x.linha, i);
        EXPECT_EQ(x.caminho, d.file(nomes[i]));
        EXPECT_TRUE(x.gravado());
        EXPECT_EQ(x.sha256, sha256Arquivo(x.caminho));
        EXPECT_EQ(x.identidade, IdentidadeArquivo::de(x.caminho));
        EXPECT_EQ(x.identidade.bytes, QFileInfo(x.caminho).size());
    }
    // A change to the file changes its identity: the hash no longer vouches for it.
    const IdentidadeArquivo antes = todos[1].identidade;
    d.write("B.XML", "<?xml?>bbbbbbbbbb");
    EXPECT_NE(IdentidadeArquivo::de(d.file("B.XML")), antes);
    EXPECT_EQ(IdentidadeArquivo::de(d.file("NADA.XML")).bytes, -1);
}

TEST(GravacaoAdiada, AFailureDropsWhatCameAfterIt) {
    TempDir d;
    GravacaoAdiada g;
    g.iniciar(documento(100, 'a'), d.file("A.XML"), 0);
    g.iniciar(documento(100, 'b'), d.file("SEM_PASTA/B.XML"), 1); // cannot be written
    g.iniciar(documento(100, 'c'), d.file("C.XML"), 2);
    g.iniciar(documento(100, 'd'), d.file("D.XML"), 3);
    const std::vector<GravacaoAdiada::Desfecho> r = g.aguardar();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(r[0].gravado());
    ASSERT_TRUE(r[1].falha);
    try {
        std::rethrow_exception(r[1].falha);
    } catch (const DatapacketError &e) {
        EXPECT_TRUE(e.message().contains("B.XML")) << e.message().toStdString();
    }
    for (int i : {2, 3}) {
        EXPECT_TRUE(r[std::size_t(i)].descartado) << i;
        EXPECT_FALSE(r[std::size_t(i)].falha) << i;
        EXPECT_TRUE(r[std::size_t(i)].sha256.isEmpty()) << i;
    }
    EXPECT_TRUE(QFile::exists(d.file("A.XML")));
    EXPECT_FALSE(QFile::exists(d.file("C.XML")));
    EXPECT_FALSE(QFile::exists(d.file("D.XML")));
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"A.XML"});
}
