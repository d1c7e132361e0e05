/*
 * Reads the justification file with care and, when it is refused, moves it aside under a free
 * name. lerArquivoJustificativa checks the path with lstat and opens it without following links.
 * It reads at most kTamanhoMaximo bytes, parses them with fromDatapacket and compares the fields
 * with the layout from criarDataset. Any failure comes back as Recusado with a reason instead of
 * an exception. guardarArquivoIlegivel is the separate step a caller takes on a refused path,
 * trying numbered names until one is free.
 */
#include "ArquivoJustificativa.h"

#include "AtomicFile.h"
#include "Datapacket.h"
#include "Geradores.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qorb {

namespace {

// Far above any justification list a body types, far below what would strain memory.
constexpr qint64 kTamanhoMaximo = qint64(64) << 20;

// String and FixedChar count as one kind, so a text field written with either is accepted; every
// other kind must match exactly.
bool mesmoTipo(FieldKind esperado, FieldKind lido) {
    if (esperado == FieldKind::String || esperado == FieldKind::FixedChar)
        return lido == FieldKind::String || lido == FieldKind::FixedChar;
    return esperado == lido;
}

// What is wrong with the fields of a file read, empty when they are this court file's.
QString problemaDaForma(const RecordDataset &lido) {
    // Two passes are needed: the first finds layout fields that are missing or of another kind,
    // the second finds fields the layout lacks; the first problem found is the one reported.
    const RecordDataset layout = criarDataset(QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC"));
    for (const FieldDef &f : layout.fields()) {
        const int i = lido.fieldIndex(f.name);
        if (i < 0)
            return QStringLiteral("falta o campo ") + f.name;
        if (!mesmoTipo(f.kind, lido.field(i).kind))
            return QStringLiteral("o campo ") + f.name + QStringLiteral(" não é do tipo esperado");
    }
    for (const FieldDef &f : lido.fields())
        if (layout.fieldIndex(f.name) < 0)
            return QStringLiteral("o campo ") + visibleText(f.name) +
                   QStringLiteral(" não pertence a este arquivo (é de outro arquivo do Aplic?)");
    return QString();
}

} // namespace

LeituraJustificativa lerArquivoJustificativa(const QString &arquivo) {
    LeituraJustificativa r;
    const QByteArray nome = QFile::encodeName(arquivo);
    const auto recusar = [&](const QString &problema) {
        r.estado = LeituraJustificativa::Estado::Recusado;
        r.problema = problema;
        return std::move(r);
    };
    struct stat st;
    // lstat, not stat, so a link is seen as a link. A missing file (ENOENT) is not a refusal: r is
    // returned still Ausente.
    if (::lstat(nome.constData(), &st) != 0) {
        if (errno == ENOENT)
            return r;
        return recusar(motivoDoSistema(errno));
    }
    if (S_ISLNK(st.st_mode))
        return recusar(QStringLiteral("é um link simbólico; o arquivo para onde ele aponta não "
                                      "é lido nem alterado"));
    if (!S_ISREG(st.st_mode))
        return recusar(QStringLiteral("não é um arquivo comum"));
    // O_NOFOLLOW keeps a link put in place after the lstat from being followed, and O_NONBLOCK
    // keeps a FIFO from blocking the open; fstat below checks the opened file again.
    const int fd = ::open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return recusar(QStringLiteral("não pôde ser aberto: ") + motivoDoSistema(errno));
    QByteArray bytes;
    int erro = 0;
    if (::fstat(fd, &st) != 0) {
        erro = errno;
    } else if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return recusar(QStringLiteral("não é um arquivo comum"));
    } else if (st.st_size > kTamanhoMaximo) {
        ::close(fd);
        return recusar(QStringLiteral("é grande demais (%1 bytes)").arg(qint64(st.st_size)));
    } else {
        // One byte more than the reported size, so end of file is seen as a read returning 0. A
        // file that grew meanwhile doubles the buffer, capped at kTamanhoMaximo + 1, so going past
        // the limit is detected. Example: a 10-byte file gets 11 bytes, reads 10, then 0.
        bytes.resize(qsizetype(st.st_size) + 1);
        qsizetype lidos = 0;
        for (;;) {
            if (lidos == bytes.size()) {
                if (bytes.size() > kTamanhoMaximo)
                    break;
                bytes.resize(std::min<qsizetype>(bytes.size() * 2, kTamanhoMaximo + 1));
            }
            // EINTR retries the read; any other failure keeps errno in erro and leaves the loop.
            const ssize_t n = ::read(fd, bytes.data() + lidos, std::size_t(bytes.size() - lidos));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                erro = errno;
                break;
            }
            if (n == 0)
                break;
            lidos += n;
        }
        bytes.resize(lidos);
        if (!erro && lidos > kTamanhoMaximo) {
            ::close(fd);
            return recusar(QStringLiteral("é grande demais"));
        }
    }
    ::close(fd);
    if (erro)
        return recusar(QStringLiteral("não pôde ser lido: ") + motivoDoSistema(erro));
    RecordDataset lido;
    try {
        fromDatapacket(lido, bytes, arquivo);
    } catch (const DatapacketError &e) {
        return recusar(QStringLiteral("não é um arquivo XML de dados válido: ") + e.reason());
    }
    if (const QString p = problemaDaForma(lido); !p.isEmpty())
        return recusar(p);
    // Merged only after the shape check, so dados holds the current rows of a file known to have
    // this layout.
    lido.mergeChangeLog();
    r.estado = LeituraJustificativa::Estado::Lido;
    r.dados = std::move(lido);
    return r;
}

QString guardarArquivoIlegivel(const QString &arquivo) {
    const QByteArray origem = QFile::encodeName(arquivo);
    // Up to 999 names are tried, ".ilegivel", then ".ilegivel-2" and on; when all are taken the
    // result is empty.
    for (int n = 1; n < 1000; ++n) {
        const QString destino = arquivo + QStringLiteral(".ilegivel") +
                                (n > 1 ? QLatin1Char('-') + QString::number(n) : QString());
        const QByteArray d = QFile::encodeName(destino);
        // RENAME_NOREPLACE makes the check for a taken name and the rename one step. EEXIST moves
        // to the next number; any error other than EINVAL or ENOSYS gives up with an empty result.
        if (::renameat2(AT_FDCWD, origem.constData(), AT_FDCWD, d.constData(), RENAME_NOREPLACE) ==
            0)
            return destino;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return QString();
        // A file system without the no-replace rename: look first.
        struct stat st;
        // lstat, so a dangling link under that name also counts as taken.
        if (::lstat(d.constData(), &st) == 0)
            continue;
        return ::rename(origem.constData(), d.constData()) == 0 ? destino : QString();
    }
    return QString();
}

} // namespace qorb
