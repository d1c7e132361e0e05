#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qorb {

QString motivoDoSistema(int errnum) {
    switch (errnum) {
    case ENOSPC:
        return QStringLiteral("Não há espaço disponível no disco");
    case EDQUOT:
        return QStringLiteral("Cota de disco excedida");
    case EFBIG:
        return QStringLiteral("Arquivo maior que o permitido");
    case EIO:
        return QStringLiteral("Erro de entrada/saída no disco");
    case EACCES:
        return QStringLiteral("Permissão negada");
    case EPERM:
        return QStringLiteral("Operação não permitida");
    case EROFS:
        return QStringLiteral("Sistema de arquivos somente para leitura");
    case ENOENT:
        return QStringLiteral("Arquivo ou pasta não encontrado");
    case ENOTDIR:
        return QStringLiteral("Um componente do caminho não é uma pasta");
    case EISDIR:
        return QStringLiteral("O destino é uma pasta");
    case ENAMETOOLONG:
        return QStringLiteral("Nome de arquivo longo demais");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Arquivos abertos demais");
    case ELOOP:
        return QStringLiteral("Link simbólico não permitido");
    case EBUSY:
        return QStringLiteral("Arquivo ou dispositivo ocupado");
    case ETXTBSY:
        return QStringLiteral("Arquivo em uso");
    case EXDEV:
        return QStringLiteral("Origem e destino em sistemas de arquivos diferentes");
    case ENOMEM:
        return QStringLiteral("Memória insuficiente");
    case EEXIST:
        return QStringLiteral("O arquivo já existe");
    case ESTALE:
        return QStringLiteral("Arquivo de rede não está mais disponível");
    case EINVAL:
        return QStringLiteral("Operação inválida para este arquivo");
    default:
        return QStringLiteral("Erro do sistema %1 (%2)")
            .arg(errnum)
            .arg(QString::fromLocal8Bit(std::strerror(errnum)));
    }
}

FileWriteError::FileWriteError(const QString &path, int errnum, const QString &reason)
    : std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                             .arg(path, reason)
                             .toStdString()),
      m_path(path), m_errnum(errnum), m_reason(reason) {}

namespace {

constexpr qint64 kBuffer = 64 * 1024;
const char kMarca[] = ".qorbtmp-";

QByteArray enc(const QString &p) {
    return QFile::encodeName(p);
}

[[noreturn]] void lancar(const QString &path, int errnum) {
    throw FileWriteError(path, errnum, motivoDoSistema(errnum));
}

// The process's file-creation mask, read without changing it (umask() would, for all threads).
mode_t mascara() {
    static const mode_t m = [] {
        QFile f(QStringLiteral("/proc/self/status"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &l : f.readAll().split('\n'))
                if (l.startsWith("Umask:")) {
                    bool ok = false;
                    const uint v = l.mid(6).trimmed().toUInt(&ok, 8);
                    if (ok)
                        return mode_t(v);
                }
        return mode_t(022);
    }();
    return m;
}

// The mode of the new file: the replaced file's, else what a plain creation would give.
mode_t modoNovo(const QByteArray &target) {
    struct stat st;
    if (::lstat(target.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    return 0666 & ~mascara();
}

// Creates "." + name + ".qorbtmp-PID-XXXXXX" exclusively beside target; returns its fd.
int criarTemporario(const QString &target, QString &temp) {
    const QFileInfo fi(target);
    const QString pasta = fi.absolutePath();
    static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        QString sufixo;
        for (int i = 0; i < 6; ++i)
            sufixo += QLatin1Char(letras[QRandomGenerator::global()->bounded(62)]);
        temp = pasta + QLatin1Char('/') + QLatin1Char('.') + fi.fileName() + QLatin1String(kMarca) +
               QString::number(::getpid()) + QLatin1Char('-') + sufixo;
        const int fd = ::open(enc(temp).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            lancar(target, errno);
    }
    lancar(target, EEXIST);
}

// fsync, tolerating file systems that cannot sync (the data is then as safe as they make it).
int sincronizar(int fd) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EINVAL || errno == ENOTSUP)
            return 0;
        return errno;
    }
    return 0;
}

void sincronizarPasta(const QString &target) {
    const int fd = ::open(enc(QFileInfo(target).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return; // a folder we cannot open for reading: its entries are as safe as it makes them
    const int e = sincronizar(fd);
    ::close(fd);
    if (e)
        lancar(target, e);
}

} // namespace

AtomicFile::AtomicFile(QString target) : m_target(std::move(target)) {}

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::begin() {
    discard();
    m_errno = 0;
    m_fd = criarTemporario(m_target, m_temp);
    if (::fchmod(m_fd, modoNovo(enc(m_target))) != 0) {
        const int e = errno;
        discard();
        lancar(m_target, e);
    }
}

void AtomicFile::fail(int errnum) {
    if (!m_errno)
        m_errno = errnum;
    setErrorString(motivoDoSistema(m_errno));
}

void AtomicFile::throwFailure() {
    const int e = m_errno ? m_errno : EIO;
    discard();
    lancar(m_target, e);
}

void AtomicFile::writeAll(const char *data, qint64 size) {
    if (m_fd < 0 && !m_errno)
        m_errno = EBADF;
    if (m_errno)
        throwFailure();
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, std::size_t(std::min<qint64>(size, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
            throwFailure();
        }
        if (n == 0) { // a write that takes nothing and says nothing: the disk is full
            fail(ENOSPC);
            throwFailure();
        }
        data += n;
        size -= n;
    }
}

void AtomicFile::flushBuffer() {
    if (m_buffer.isEmpty() || m_errno)
        return;
    const QByteArray b = std::exchange(m_buffer, QByteArray());
    try {
        writeAll(b.constData(), b.size());
    } catch (const FileWriteError &e) {
        // Kept for commit(); the device only answers -1 from now on.
        m_errno = e.errnum() ? e.errnum() : EIO;
    }
}

qint64 AtomicFile::writeData(const char *data, qint64 len) {
    if (m_errno || m_fd < 0)
        return -1;
    if (m_buffer.size() + len > kBuffer) {
        flushBuffer();
        if (m_errno)
            return -1;
    }
    if (len >= kBuffer) {
        try {
            writeAll(data, len);
        } catch (const FileWriteError &e) {
            m_errno = e.errnum() ? e.errnum() : EIO;
            return -1;
        }
        return len;
    }
    m_buffer.append(data, len);
    return len;
}

bool AtomicFile::open(OpenMode mode) {
    if ((mode & ReadOnly) || !(mode & WriteOnly))
        return false;
    try {
        begin();
    } catch (const FileWriteError &e) {
        setErrorString(e.reason());
        return false;
    }
    return QIODevice::open(mode | Unbuffered);
}

void AtomicFile::close() {
    discard();
}

void AtomicFile::commit() {
    if (m_fd >= 0 && !m_errno)
        flushBuffer();
    if (m_fd < 0 || m_errno)
        throwFailure();
    if (const int e = sincronizar(m_fd)) {
        fail(e);
        throwFailure();
    }
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0 && errno != EINTR) {
        fail(errno);
        throwFailure();
    }
    if (::rename(enc(m_temp).constData(), enc(m_target).constData()) != 0) {
        fail(errno);
        throwFailure();
    }
    m_temp.clear();
    if (QIODevice::isOpen())
        QIODevice::close();
    sincronizarPasta(m_target);
}

void AtomicFile::discard() {
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temp.isEmpty())
        ::unlink(enc(std::exchange(m_temp, QString())).constData());
    m_buffer.clear();
    if (QIODevice::isOpen())
        QIODevice::close();
}

IdentidadeArquivo IdentidadeArquivo::de(const QString &caminho) {
    IdentidadeArquivo id;
    struct stat st {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return id;
    id.bytes = qint64(st.st_size);
    id.alteradoNs = qint64(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    id.inode = std::uint64_t(st.st_ino);
    id.dispositivo = std::uint64_t(st.st_dev);
    return id;
}

void gravarArquivo(const QString &path, const QByteArray &data) {
    AtomicFile f(path);
    f.begin();
    f.writeAll(data);
    f.commit();
}

QString reservarTemporario(const QString &target) {
    QString temp;
    const int fd = criarTemporario(target, temp);
    ::close(fd);
    return temp;
}

void publicarArquivo(const QString &pronto, const QString &target) {
    const auto falhar = [&](int e) {
        ::unlink(enc(pronto).constData());
        lancar(target, e);
    };
    const int fd = ::open(enc(pronto).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        falhar(errno);
    int e = ::fchmod(fd, modoNovo(enc(target))) != 0 ? errno : 0;
    if (!e)
        e = sincronizar(fd);
    if (::close(fd) != 0 && !e && errno != EINTR)
        e = errno;
    if (e)
        falhar(e);
    if (::rename(enc(pronto).constData(), enc(target).constData()) != 0)
        falhar(errno);
    sincronizarPasta(target);
}

namespace {

// "." name ".qorbtmp-" pid "-" six letters, maybe followed by a library's own "." six letters.
const QRegularExpression &padraoTemporario() {
    static const QRegularExpression re(
        QStringLiteral("^\\..+\\.qorbtmp-([0-9]+)-[A-Za-z0-9]{6}(\\.[A-Za-z0-9]{6})?$"));
    return re;
}

// The packer of earlier versions: ".zip-" six letters, and libzip's file beside it.
const QRegularExpression &padraoZipAntigo() {
    static const QRegularExpression re(
        QStringLiteral("^\\.zip-[A-Za-z0-9]{6}(\\.[A-Za-z0-9]{6})?$"));
    return re;
}

} // namespace

bool ehTemporario(const QString &nome) {
    return padraoTemporario().match(nome).hasMatch() || padraoZipAntigo().match(nome).hasMatch();
}

int removerTemporariosOrfaos(const QString &folder) {
    int removidos = 0;
    const QDir dir(folder);
    for (const QString &nome : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        bool orfao = padraoZipAntigo().match(nome).hasMatch();
        const QRegularExpressionMatch m = padraoTemporario().match(nome);
        if (m.hasMatch()) {
            bool ok = false;
            const qint64 pid = m.captured(1).toLongLong(&ok);
            // A process that no longer runs (kill answers ESRCH): nobody will rename its file.
            orfao =
                ok && pid > 0 && pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        }
        if (orfao && ::unlink(enc(dir.filePath(nome)).constData()) == 0)
            ++removidos;
    }
    return removidos;
}

} // namespace qorb
