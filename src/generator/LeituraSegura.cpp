/*
 * Opens a file named relative to a folder one path component at a time. Each component is looked
 * up with fstatat against the descriptor of the folder before it, so no symbolic link is followed
 * and nothing but a regular file is opened. Each refusal to open becomes a LeituraRecusada whose
 * Motivo tells missing, outside, link, not regular and unreadable apart. The descriptor and the
 * size taken at opening then drive ler and lerTudo.
 */
#include "LeituraSegura.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qorb {

namespace {

using Motivo = LeituraRecusada::Motivo;

// The system's text for an errno value, used as the reason part of refusal messages.
QString motivoSistema(int erro) {
    return QString::fromLocal8Bit(std::strerror(erro));
}

// Closes a descriptor when it goes out of scope.
struct Descritor {
    int fd = -1;
    ~Descritor() {
        if (fd >= 0)
            ::close(fd);
    }
    // Hands the descriptor over and disarms the destructor, so it is closed once, by its new
    // owner.
    int soltar() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// Names the kind of a non-regular file for the refusal message; the last case covers any other
// kind.
QString descricaoTipo(mode_t modo) {
    if (S_ISDIR(modo))
        return QStringLiteral("é uma pasta");
    if (S_ISFIFO(modo))
        return QStringLiteral("é um FIFO (pipe)");
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return QStringLiteral("é um dispositivo");
    if (S_ISSOCK(modo))
        return QStringLiteral("é um socket");
    return QStringLiteral("não é um arquivo comum");
}

} // namespace

bool caminhoDentroDaPasta(const QString &relativo) {
    if (relativo.isEmpty() || relativo.startsWith(QLatin1Char('/')))
        return false;
    // A NUL would end the name the system sees before the name checked here.
    if (relativo.contains(QChar(0)))
        return false;
    // Splitting on "/" makes "a//b" or a trailing "a/" yield an empty component, refused like "."
    // and ".."; e.g. "dir/x.txt" passes, "../x.txt" does not.
    for (const QString &parte : relativo.split(QLatin1Char('/')))
        if (parte.isEmpty() || parte == QLatin1String(".") || parte == QLatin1String(".."))
            return false;
    return true;
}

ArquivoNaPasta::ArquivoNaPasta(const QString &pasta, const QString &relativo)
    : m_caminho(pasta.endsWith(QLatin1Char('/')) ? pasta + relativo
                                                 : pasta + QLatin1Char('/') + relativo) {
    auto recusar = [&](Motivo m, const QString &porque) {
        throw LeituraRecusada(m, QStringLiteral("%1: %2").arg(m_caminho, porque));
    };
    if (!caminhoDentroDaPasta(relativo))
        recusar(Motivo::ForaDaPasta, QStringLiteral("caminho fora da pasta"));
    // When a refusal throws, the Descritor still closes whichever folder is open at that moment.
    Descritor dir;
    dir.fd = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd < 0)
        recusar(errno == ENOENT || errno == ENOTDIR ? Motivo::Ausente : Motivo::Ilegivel,
                motivoSistema(errno));
    const QStringList partes = relativo.split(QLatin1Char('/'));
    // For "a/b/c.txt", "a" and "b" are each checked and opened as folders relative to the one
    // before, and only "c.txt" is opened as the file.
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QByteArray nome = QFile::encodeName(partes[i]);
        const bool ultimo = i + 1 == partes.size();
        // Looked at before it is opened: a link, a FIFO or a device is never opened.
        struct stat st {};
        if (::fstatat(dir.fd, nome.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            recusar(errno == ENOENT || errno == ENOTDIR ? Motivo::Ausente : Motivo::Ilegivel,
                    motivoSistema(errno));
        if (S_ISLNK(st.st_mode))
            recusar(Motivo::Link, QStringLiteral("link simbólico (não é seguido)"));
        if (!ultimo) {
            if (!S_ISDIR(st.st_mode))
                recusar(Motivo::Ausente, QStringLiteral("%1 não é uma pasta").arg(partes[i]));
            // The child folder is opened while the parent is still open; the parent is then closed
            // and replaced, so at most two folder descriptors are held at once.
            Descritor sub;
            sub.fd =
                ::openat(dir.fd, nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub.fd < 0)
                recusar(errno == ELOOP ? Motivo::Link : Motivo::Ilegivel, motivoSistema(errno));
            ::close(dir.fd);
            dir.fd = sub.soltar();
            continue;
        }
        if (!S_ISREG(st.st_mode))
            recusar(Motivo::NaoRegular, descricaoTipo(st.st_mode));
        // Swapped for something else since it was looked at: still never followed nor blocked.
        Descritor f;
        // O_NOFOLLOW makes a link put in place after fstatat fail with ELOOP, and O_NONBLOCK keeps
        // a FIFO put there from blocking the open; fstat below then refuses it.
        f.fd = ::openat(dir.fd, nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (f.fd < 0)
            recusar(errno == ELOOP ? Motivo::Link : Motivo::Ilegivel, motivoSistema(errno));
        if (::fstat(f.fd, &st) != 0)
            recusar(Motivo::Ilegivel, motivoSistema(errno));
        if (!S_ISREG(st.st_mode))
            recusar(Motivo::NaoRegular, descricaoTipo(st.st_mode));
        // The size fixed here is the amount lerTudo reads.
        m_tamanho = qint64(st.st_size);
        m_fd = f.soltar();
    }
}

ArquivoNaPasta::~ArquivoNaPasta() {
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 ArquivoNaPasta::ler(char *destino, qint64 n) {
    for (;;) {
        // A read interrupted by a signal (EINTR) is retried; any other error throws.
        const ssize_t lido = ::read(m_fd, destino, std::size_t(n));
        if (lido >= 0)
            return qint64(lido);
        if (errno != EINTR)
            throw LeituraRecusada(Motivo::Ilegivel,
                                  QStringLiteral("%1: %2").arg(m_caminho, motivoSistema(errno)));
    }
}

QByteArray ArquivoNaPasta::lerTudo(qint64 limite) {
    auto grandeDemais = [&] {
        throw std::length_error(QStringLiteral("%1: arquivo grande demais (mais de %2 MB)")
                                    .arg(m_caminho)
                                    .arg(limite >> 20)
                                    .toStdString());
    };
    // With limite = 64 << 20 the message reads "mais de 64 MB", the shift turning bytes into whole
    // megabytes.
    if (m_tamanho > limite)
        grandeDemais();
    // The size read at the opening bounds the reading: a file that grows meanwhile is refused.
    QByteArray dados(qsizetype(m_tamanho), Qt::Uninitialized);
    qint64 total = 0;
    while (total < dados.size()) {
        const qint64 n = ler(dados.data() + total, dados.size() - total);
        if (n == 0)
            break;
        total += n;
    }
    dados.truncate(qsizetype(total));
    // Only when the full size was read is one more byte asked for: a nonzero answer means the file
    // grew past the size seen at opening.
    char sonda;
    if (total == m_tamanho && ler(&sonda, 1) != 0)
        throw LeituraRecusada(
            Motivo::Ilegivel,
            QStringLiteral("%1: o arquivo mudou durante a leitura").arg(m_caminho));
    return dados;
}

} // namespace qorb
