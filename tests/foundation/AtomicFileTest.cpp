// The one way files are written: all or nothing, the system's reason in Portuguese on failure,
// a link replaced rather than written through, and the leftovers of killed processes removed.
#include "AtomicFile.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qorb;

namespace {

QStringList nomes(const QString &pasta) {
    QStringList n = QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System);
    n.sort();
    return n;
}

} // namespace

TEST(AtomicFile, AFileSizeLimitFailsTheWriteAndLeavesTheTargetAsItWas) {
    TempDir d;
    d.write("ORGAO.XML", "conteúdo anterior");
    const QByteArray antes = d.read("ORGAO.XML");
    // In a child: a file-size limit makes the system refuse the write (EFBIG), as a full disk
    // refuses it with ENOSPC. The child answers with the error number it was given.
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lim{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &lim);
        try {
            gravarArquivo(d.file("ORGAO.XML"), QByteArray(1 << 20, 'x'));
        } catch (const FileWriteError &e) {
            const bool mensagem = e.message().contains(d.file("ORGAO.XML")) &&
                                  e.message().contains(motivoDoSistema(EFBIG));
            _exit(mensagem ? e.errnum() : 1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(filho, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(d.read("ORGAO.XML"), antes);
    EXPECT_EQ(nomes(d.path()), QStringList{"ORGAO.XML"}); // no temporary file left
}

TEST(AtomicFile, ALinkInPlaceOfTheTargetIsReplacedNeverWrittenThrough) {
    TempDir d;
    d.write("fora.txt", "arquivo de outra pessoa");
    ASSERT_TRUE(QFile::link(d.file("fora.txt"), d.file("MANIFESTO.JSON")));
    gravarArquivo(d.file("MANIFESTO.JSON"), "{}");
    EXPECT_EQ(d.read("fora.txt"), "arquivo de outra pessoa");
    EXPECT_FALSE(QFileInfo(d.file("MANIFESTO.JSON")).isSymLink());
    EXPECT_EQ(d.read("MANIFESTO.JSON"), "{}");
}

TEST(AtomicFile, ReasonsAreInPortugueseAndNameTheFile) {
    EXPECT_EQ(motivoDoSistema(ENOSPC), QStringLiteral("Não há espaço disponível no disco"));
    EXPECT_EQ(motivoDoSistema(EACCES), QStringLiteral("Permissão negada"));
    EXPECT_TRUE(motivoDoSistema(12345).contains("12345"));
    TempDir d;
    // A target in a folder that does not exist: the temporary file cannot be made.
    try {
        gravarArquivo(d.file("nao/existe/X.XML"), "x");
        FAIL() << "gravou";
    } catch (const FileWriteError &e) {
        EXPECT_EQ(e.errnum(), ENOENT);
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                   .arg(d.file("nao/existe/X.XML"), motivoDoSistema(ENOENT)));
    }
    // A target that is a folder: the rename is refused, the folder and its content stay.
    QDir().mkpath(d.file("PASTA.XML"));
    d.write("PASTA.XML/dentro", "x");
    EXPECT_THROW(gravarArquivo(d.file("PASTA.XML"), "x"), FileWriteError);
    EXPECT_EQ(d.read("PASTA.XML/dentro"), "x");
    EXPECT_EQ(nomes(d.path()), QStringList());
}

TEST(AtomicFile, OnlyTheLeftoversOfProcessesThatEndedAreRemoved) {
    TempDir d;
    // pid 999999 is above the system's limit of process ids: no process has it. Process 1
    // always runs.
    const QStringList orfaos = {".ORGAO.XML.qorbtmp-999999-AbCdEf",
                                ".REMESSA.ZIP.qorbtmp-999999-AbCdEf.Gh12Ij", ".zip-Ab12Cd",
                                ".zip-Ab12Cd.Ef34Gh"};
    const QStringList ficam = {".ORGAO.XML.qorbtmp-1-AbCdEf",
                               QStringLiteral(".EMPENHO.XML.qorbtmp-%1-AbCdEf").arg(getpid()),
                               "ORGAO.XML", ".zip-notas.txt", "x.qorbtmp-999999-AbCdEf"};
    for (const QString &n : orfaos + ficam)
        d.write(n, "x");
    EXPECT_EQ(removerTemporariosOrfaos(d.path()), orfaos.size());
    QStringList esperado = ficam;
    esperado.sort();
    EXPECT_EQ(nomes(d.path()), esperado);
    for (const QString &n : orfaos)
        EXPECT_TRUE(ehTemporario(n)) << n.toStdString();
    EXPECT_FALSE(ehTemporario("ORGAO.XML"));
    EXPECT_FALSE(ehTemporario(".zip-notas.txt"));
}
