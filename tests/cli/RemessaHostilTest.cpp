// conferir and comparar on hostile remittances: manifests that point out of their folder, at
// links, FIFOs and devices; ZIPs that inflate to a gigabyte; folders holding links; names with
// control characters. Each ends quickly with exit 2 and a clear message, reads nothing outside
// the folder and stays within its memory bound.
#include "Cli.h"
#include "Datapacket.h"
#include "TempDir.h"
#include "ExecutarCli.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

extern char **environ;

using namespace qorb;

namespace {

QByteArray sha256(const QByteArray &dados) {
    return QCryptographicHash::hash(dados, QCryptographicHash::Sha256).toHex();
}

void orgaos(const QString &arquivo, const QString &nome) {
    RecordDataset ds;
    ds.setFields({{"ORG_Codigo", FieldKind::String, 2}, {"ORG_Nome", FieldKind::String, 120}});
    ds.setValue(ds.appendRow(), 0, "01");
    ds.setValue(0, 1, nome);
    saveDatapacket(ds, arquivo);
}

// --- ZIP archives written byte by byte, so that one can lie about its sizes -----------------

void le16(QByteArray &b, quint32 v) {
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
void le32(QByteArray &b, quint32 v) {
    le16(b, v & 0xFFFF);
    le16(b, v >> 16);
}

struct EntradaZip {
    QByteArray nome;
    QByteArray dados; // deflated
    quint32 crc = 0;
    quint32 tamanho = 0; // inflated size declared
};

QByteArray zip(const std::vector<EntradaZip> &entradas) {
    QByteArray arquivo, central;
    for (const EntradaZip &e : entradas) {
        const quint32 local = quint32(arquivo.size());
        le32(arquivo, 0x04034b50);
        le16(arquivo, 20);
        le16(arquivo, 0);
        le16(arquivo, 8); // deflate
        le32(arquivo, 0);
        le32(arquivo, e.crc);
        le32(arquivo, quint32(e.dados.size()));
        le32(arquivo, e.tamanho);
        le16(arquivo, quint32(e.nome.size()));
        le16(arquivo, 0);
        arquivo += e.nome + e.dados;
        le32(central, 0x02014b50);
        le16(central, 20);
        le16(central, 20);
        le16(central, 0);
        le16(central, 8);
        le32(central, 0);
        le32(central, e.crc);
        le32(central, quint32(e.dados.size()));
        le32(central, e.tamanho);
        le16(central, quint32(e.nome.size()));
        le16(central, 0);
        le16(central, 0);
        le16(central, 0);
        le16(central, 0);
        le32(central, 0);
        le32(central, local);
        central += e.nome;
    }
    const quint32 inicio = quint32(arquivo.size());
    arquivo += central;
    le32(arquivo, 0x06054b50);
    le16(arquivo, 0);
    le16(arquivo, 0);
    le16(arquivo, quint32(entradas.size()));
    le16(arquivo, quint32(entradas.size()));
    le32(arquivo, quint32(central.size()));
    le32(arquivo, inicio);
    le16(arquivo, 0);
    return arquivo;
}

// A raw deflate stream of mebibytes MiB of zeros, about 1 KB per MiB: one MiB compressed with a
// full flush (self-contained), repeated, then a final empty block.
QByteArray zerosDeflate(int mebibytes, quint32 &crc) {
    const QByteArray mib(1 << 20, '\0');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    QByteArray bloco(1 << 16, '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(mib.constData()));
    z.avail_in = uInt(mib.size());
    z.next_out = reinterpret_cast<Bytef *>(bloco.data());
    z.avail_out = uInt(bloco.size());
    deflate(&z, Z_FULL_FLUSH);
    bloco.truncate(bloco.size() - int(z.avail_out));
    deflateEnd(&z);
    QByteArray r;
    const uLong crcMib =
        crc32(0, reinterpret_cast<const Bytef *>(mib.constData()), uInt(mib.size()));
    crc = 0;
    for (int i = 0; i < mebibytes; ++i) {
        r += bloco;
        crc = quint32(crc32_combine(crc, crcMib, 1 << 20));
    }
    r += QByteArray("\x03\x00", 2);
    return r;
}

EntradaZip zeros(const QByteArray &nome, int mebibytes) {
    EntradaZip e;
    e.nome = nome;
    e.dados = zerosDeflate(mebibytes, e.crc);
    e.tamanho = quint32(mebibytes) << 20;
    return e;
}

struct Filho {
    int code = -1;
    long picoKb = 0;
    QString err;
};

// Runs the program in a child process (with its address space limited to limiteAs bytes when
// given) and measures its peak resident memory.
Filho rodar(const QStringList &args, const TempDir &d, rlim_t limiteAs = 0) {
    std::vector<QByteArray> argv8{QByteArrayLiteral(QORB_TCEMT_EXE)};
    for (const QString &a : args)
        argv8.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &a : argv8)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray erro = QFile::encodeName(d.path() + "stderr.txt");
    Filho f;
    const pid_t pid = ::fork();
    if (pid < 0)
        return f;
    if (pid == 0) {
        const int nulo = ::open("/dev/null", O_WRONLY);
        const int fd = ::open(erro.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (nulo < 0 || fd < 0 || ::dup2(nulo, 1) < 0 || ::dup2(fd, 2) < 0)
            ::_exit(126);
        if (limiteAs) {
            const rlimit r{limiteAs, limiteAs};
            if (::setrlimit(RLIMIT_AS, &r) != 0)
                ::_exit(126);
        }
        ::execve(argv[0], argv.data(), environ);
        ::_exit(127);
    }
    int status = 0;
    rusage uso{};
    if (wait4(pid, &status, 0, &uso) == pid && WIFEXITED(status))
        f.code = WEXITSTATUS(status);
    f.picoKb = uso.ru_maxrss;
    f.err = QString::fromUtf8(d.read("stderr.txt"));
    return f;
}

} // namespace

// Every manifest entry that leaves the folder, goes through a link or names something that is
// not a regular file makes the manifest invalid; nothing is opened (a FIFO would block for
// ever, the zero device would never end) and nothing is hashed.
TEST(ConferirHostil, EntradaForaDaPastaLinkFifoOuDispositivoInvalidaOManifesto) {
    TempDir d;
    QDir().mkpath(d.path() + "saida/MENSAL");
    orgaos(d.path() + "saida/MENSAL/ORGAO.XML", "GABINETE");
    const QByteArray bom = sha256(d.read("saida/MENSAL/ORGAO.XML"));
    d.write("segredo.txt", "fora da pasta");
    ASSERT_EQ(::symlink(QFile::encodeName(d.path() + "segredo.txt").constData(),
                        QFile::encodeName(d.path() + "saida/MENSAL/LINK.XML").constData()),
              0);
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(d.path() + "saida/ZERO.XML").constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(d.path()).constData(),
                        QFile::encodeName(d.path() + "saida/ACIMA").constData()),
              0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.path() + "saida/MENSAL/FIFO.XML").constData(), 0600), 0);
    const QByteArray hash = "\"" + sha256("fora da pasta") + "\"";
    struct Caso {
        const char *que;
        QByteArray entrada; // JSON of the entry
    };
    const Caso casos[] = {
        {"climbs out with ..", "{\"arquivo\": \"../segredo.txt\", \"sha256\": " + hash + "}"},
        {"climbs out in the middle",
         "{\"arquivo\": \"MENSAL/../../segredo.txt\", \"sha256\": " + hash + "}"},
        {"absolute path", "{\"arquivo\": \"" + QFile::encodeName(d.path()) +
                              "segredo.txt\", \"sha256\": " + hash + "}"},
        {"the zero device", "{\"arquivo\": \"/dev/zero\", \"sha256\": " + hash + "}"},
        {"a link out", "{\"arquivo\": \"MENSAL/LINK.XML\", \"sha256\": " + hash + "}"},
        {"a link to the zero device", "{\"arquivo\": \"ZERO.XML\", \"sha256\": " + hash + "}"},
        {"a folder link on the way",
         "{\"arquivo\": \"ACIMA/segredo.txt\", \"sha256\": " + hash + "}"},
        {"a FIFO", "{\"arquivo\": \"MENSAL/FIFO.XML\", \"sha256\": " + hash + "}"},
        {"a folder", "{\"arquivo\": \"MENSAL\", \"sha256\": " + hash + "}"},
        {"a name that is not text", "{\"arquivo\": 5, \"sha256\": " + hash + "}"},
        {"a name with a NUL, which would end the name early",
         "{\"arquivo\": \"MENSAL/ORGAO.XML\\u0000.antigo\", \"sha256\": " + hash +
             "}"},
        {"no SHA-256", "{\"arquivo\": \"MENSAL/ORGAO.XML\"}"},
        {"the ZIP out of the folder",
         "{\"arquivo\": \"MENSAL/ORGAO.XML\", \"sha256\": \"" + bom +
             "\"}], \"zip\": {\"arquivo\": \"../x.zip\", \"sha256\": " + hash + "}, \"x\": [0"},
    };
    for (const Caso &c : casos) {
        // A good entry first: an invalid one after it still makes the whole manifest invalid.
        d.write("saida/MANIFESTO.JSON", "{\"arquivos\": [{\"arquivo\": \"MENSAL/ORGAO.XML\", "
                                        "\"sha256\": \"" +
                                            bom + "\"}, " + c.entrada + "]}");
        const Saida s = cli({"conferir", d.path() + "saida"});
        EXPECT_EQ(s.code, 2) << c.que << ": " << s.out.toStdString();
        EXPECT_TRUE(s.err.startsWith("Manifesto inválido: "))
            << c.que << ": " << s.err.toStdString();
        EXPECT_FALSE(s.err.contains(QChar(0x1b))) << c.que;
    }
    // The manifest itself a FIFO or a link: refused without opening it.
    QFile::remove(d.path() + "saida/MANIFESTO.JSON");
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.path() + "saida/MANIFESTO.JSON").constData(), 0600), 0);
    Saida s = cli({"conferir", d.path() + "saida"});
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.err.startsWith("Manifesto inválido: ")) << s.err.toStdString();
    QFile::remove(d.path() + "saida/MANIFESTO.JSON");
    d.write("outro.json", "{\"arquivos\": []}");
    ASSERT_EQ(::symlink(QFile::encodeName(d.path() + "outro.json").constData(),
                        QFile::encodeName(d.path() + "saida/MANIFESTO.JSON").constData()),
              0);
    s = cli({"conferir", d.path() + "saida"});
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.err.startsWith("Manifesto inválido: ")) << s.err.toStdString();

    // What stays inside is still checked: a file of another size is changed without being read
    // past the size the manifest gives; a missing one is missing.
    QFile::remove(d.path() + "saida/MANIFESTO.JSON");
    d.write("saida/MANIFESTO.JSON",
            "{\"arquivos\": [{\"arquivo\": \"MENSAL/ORGAO.XML\", \"bytes\": 3, \"sha256\": \"" +
                bom + "\"}, {\"arquivo\": \"MENSAL/NADA.XML\", \"sha256\": \"" + bom + "\"}]}");
    s = cli({"conferir", d.path() + "saida"});
    EXPECT_EQ(s.code, 1) << s.err.toStdString();
    EXPECT_TRUE(s.out.contains("alterado  MENSAL/ORGAO.XML")) << s.out.toStdString();
    EXPECT_TRUE(s.out.contains("ausente   MENSAL/NADA.XML")) << s.out.toStdString();
}

// ZIPs that inflate to about a gigabyte, honest about it or not, with too many entries: exit 2
// with a message naming the archive and the bound, the program's peak memory far below the
// inflated size.
TEST(ZipHostil, BombaRecusadaComMensagemClaraEPoucaMemoria) {
    TempDir d;
    QDir().mkpath(d.path() + "saida/MENSAL");
    QDir().mkpath(d.path() + "outra/MENSAL");
    orgaos(d.path() + "outra/MENSAL/ORGAO.XML", "GABINETE");
    EntradaZip mentirosa = zeros("MENSAL/ORGAO.XML", 1025);
    mentirosa.tamanho = 1000;
    std::vector<EntradaZip> oito;
    for (int i = 0; i < 8; ++i)
        oito.push_back(zeros("MENSAL/ARQ" + QByteArray::number(i) + ".XML", 128));
    std::vector<EntradaZip> muitas;
    for (int i = 0; i < 5000; ++i)
        muitas.push_back({"MENSAL/" + QByteArray::number(i) + ".XML", "\x03\x00", 0, 0});
    struct Caso {
        const char *que;
        QByteArray zip;
        const char *motivo;
    };
    const Caso casos[] = {
        {"one entry of 1 GiB", zip({zeros("MENSAL/ORGAO.XML", 1025)}), "o limite é 256 MB"},
        {"eight entries of 128 MiB", zip(oito), "mais de 768 MB"},
        {"an entry that lies about its size", zip({mentirosa}), "MENSAL/ORGAO.XML"},
        {"too many entries", zip(muitas), "entradas demais"},
    };
    for (const Caso &c : casos) {
        d.write("saida/MENSAL/REMESSA.ZIP", c.zip);
        d.write("saida/MANIFESTO.JSON",
                "{\"arquivos\": [], \"zip\": {\"arquivo\": \"MENSAL/REMESSA.ZIP\", \"sha256\": \"" +
                    sha256(c.zip) +
                    "\", \"entradas\": [{\"nome\": \"MENSAL/ORGAO.XML\", "
                    "\"sha256\": \"" +
                    sha256("") + "\"}]}}");
        for (const QStringList &args :
             {QStringList{"conferir", d.path() + "saida/MENSAL/REMESSA.ZIP"},
              QStringList{"comparar", d.path() + "saida/MENSAL/REMESSA.ZIP", d.path() + "outra"}}) {
            const Filho f = rodar(args, d);
            EXPECT_EQ(f.code, 2) << c.que << " " << args[0].toStdString() << ": "
                                 << f.err.toStdString();
            EXPECT_TRUE(f.err.contains("REMESSA.ZIP") && f.err.contains(c.motivo))
                << c.que << " " << args[0].toStdString() << ": " << f.err.toStdString();
            EXPECT_FALSE(f.err.contains("bad_alloc")) << c.que;
            EXPECT_LT(f.picoKb, 300 * 1024) << c.que << " " << args[0].toStdString();
        }
    }
}

// A compared folder never leads out through a link, never opens a FIFO; names and values with
// control characters reach the terminal as visible escapes.
TEST(CompararHostil, LinksFifosENomesComControles) {
    TempDir d;
    QDir().mkpath(d.path() + "a/MENSAL");
    QDir().mkpath(d.path() + "b/MENSAL");
    orgaos(d.path() + "a/MENSAL/ORGAO.XML", "GABINETE");
    // A value may hold a C1 control (CSI, U+009B) as a character reference.
    orgaos(d.path() + "b/MENSAL/ORGAO.XML", QStringLiteral("GABINETE") + QChar(0x9B) + "2J");
    orgaos(d.path() + "a/MENSAL/NOVO\x1b[2J\nFALSO.XML", "Y");
    orgaos(d.path() + "b/MENSAL/NOVO\x1b[2J\nFALSO.XML", "X");
    Saida s = cli({"comparar", d.path() + "a", d.path() + "b"});
    EXPECT_EQ(s.code, 1) << s.err.toStdString();
    auto cru = [](const QString &t) {
        return t.contains(QChar(0x1b)) || t.contains(QChar(0x9B)) || t.contains("\nFALSO");
    };
    EXPECT_FALSE(cru(s.out)) << s.out.toStdString();
    EXPECT_TRUE(s.out.contains("NOVO\\x1B[2J\\x0AFALSO.XML: alterado")) << s.out.toStdString();
    EXPECT_TRUE(s.out.contains("-> \"GABINETE\\x9B2J\"")) << s.out.toStdString();
    s = cli({"comparar", d.path() + "a", d.path() + "b", "--json"});
    EXPECT_FALSE(cru(s.out)) << s.out.toStdString();
    EXPECT_TRUE(s.out.contains("GABINETE\\u009b2J")) << s.out.toStdString();

    d.write("segredo.XML", "fora");
    ASSERT_EQ(::symlink(QFile::encodeName(d.path() + "segredo.XML").constData(),
                        QFile::encodeName(d.path() + "b/MENSAL/LINK.XML").constData()),
              0);
    s = cli({"comparar", d.path() + "a", d.path() + "b"});
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.err.contains("link simbólico")) << s.err.toStdString();
    QFile::remove(d.path() + "b/MENSAL/LINK.XML");
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.path() + "b/MENSAL/FIFO.XML").constData(), 0600), 0);
    s = cli({"comparar", d.path() + "a", d.path() + "b"});
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.err.contains("não é um arquivo comum")) << s.err.toStdString();
}

// Lack of memory is said in words with the command's failure code, never "std::bad_alloc": two
// files of 250 MB compared with the address space limited to 350 MB.
TEST(CompararHostil, FaltaDeMemoriaDitaEmPalavras) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
    TempDir d;
    QDir().mkpath(d.path() + "a");
    QDir().mkpath(d.path() + "b");
    for (const char *lado : {"a/X.XML", "b/X.XML"}) {
        QFile f(d.path() + lado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(250) << 20)); // sparse: no disk taken
    }
    const Filho f = rodar({"comparar", d.path() + "a", d.path() + "b"}, d, rlim_t(350) << 20);
    EXPECT_EQ(f.code, 2) << f.err.toStdString();
    EXPECT_TRUE(f.err.startsWith("Memória insuficiente")) << f.err.toStdString();
    EXPECT_FALSE(f.err.contains("bad_alloc")) << f.err.toStdString();
}
