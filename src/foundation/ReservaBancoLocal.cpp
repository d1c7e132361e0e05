#include "ReservaBancoLocal.h"

#include "BaseDados.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qorb {
namespace {

// Two ranges of 2^32 bytes each, one byte per user id and one per lock folder, far past the
// end of any database file.
constexpr off_t kBaseUsuario = off_t(1) << 44;
constexpr off_t kBasePasta = off_t(1) << 45;
constexpr off_t kFaixa = off_t(1) << 32;

off_t bytePasta(const QString &pasta) {
    const QByteArray h =
        QCryptographicHash::hash(QFile::encodeName(pasta), QCryptographicHash::Sha256);
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(h[i]);
    return kBasePasta + off_t(v);
}

off_t byteUsuario(uid_t uid) {
    return kBaseUsuario + off_t(uid);
}

bool travar(int fd, short tipo, off_t inicio) {
    struct flock l {};
    l.l_type = tipo;
    l.l_whence = SEEK_SET;
    l.l_start = inicio;
    l.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

// The first lock another open file description holds in [inicio, fim), excluding the byte
// `menos`; -1 when there is none.
off_t outroNaFaixa(int fd, off_t inicio, off_t fim, off_t menos) {
    for (const auto &[de, ate] : {std::pair{inicio, menos}, std::pair{menos + 1, fim}}) {
        if (ate <= de)
            continue;
        struct flock l {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        l.l_start = de;
        l.l_len = ate - de;
        if (::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK)
            return l.l_start;
    }
    return -1;
}

QString nomeUsuario(long long uid) {
    if (const passwd *p = ::getpwuid(uid_t(uid)))
        return QString::fromLocal8Bit(p->pw_name);
    return QStringLiteral("uid %1").arg(uid);
}

// The files this process has marked, by device and inode, with their descriptors.
QMutex g_mutex;
QHash<QPair<quint64, quint64>, int> g_marcados;

} // namespace

bool bancoLocal(const QString &banco) {
    // "host:path", "host/port:path" and "inet://..." reach a server; a path of this machine
    // begins with "/" or holds no ":".
    if (banco.contains(QLatin1String("://")))
        return false;
    return banco.startsWith('/') || !banco.contains(':');
}

QString pastaBloqueioFirebird() {
    const QString env = qEnvironmentVariable("FIREBIRD_LOCK");
    return QDir::cleanPath(env.isEmpty() ? QStringLiteral("/tmp/firebird") : env);
}

long long usuarioComBancoAberto(const QString &arquivo) {
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const off_t minha = bytePasta(pastaBloqueioFirebird());
    long long uid = -1;
    if (outroNaFaixa(fd, kBasePasta, kBasePasta + kFaixa, minha) >= 0) {
        const off_t u =
            outroNaFaixa(fd, kBaseUsuario, kBaseUsuario + kFaixa, byteUsuario(::geteuid()));
        uid = u >= 0 ? (long long)(u - kBaseUsuario) : (long long)::geteuid();
    }
    ::close(fd);
    return uid;
}

void reservarBancoLocal(const QString &arquivo) {
    QMutexLocker trava(&g_mutex);
    const QByteArray nome = QFile::encodeName(arquivo);
    struct stat st;
    if (::stat(nome.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    const QPair<quint64, quint64> chave(quint64(st.st_dev), quint64(st.st_ino));
    if (g_marcados.contains(chave))
        return;
    const int fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    const off_t pasta = bytePasta(pastaBloqueioFirebird());
    const off_t usuario = byteUsuario(::geteuid());
    // Marked first, looked at after: of two processes starting together, at least the later one
    // sees the other.
    const bool marcado = travar(fd, F_RDLCK, pasta) && travar(fd, F_RDLCK, usuario);
    const off_t outro = outroNaFaixa(fd, kBasePasta, kBasePasta + kFaixa, pasta);
    if (!marcado || outro >= 0) {
        const off_t u = outroNaFaixa(fd, kBaseUsuario, kBaseUsuario + kFaixa, usuario);
        ::close(fd); // drops this process's marks
        QString quem;
        if (u >= 0)
            quem = QStringLiteral("pelo usuário %1").arg(nomeUsuario(u - kBaseUsuario));
        else if (marcado)
            quem = QStringLiteral("por outro programa seu que usa outra pasta de bloqueio do "
                                  "Firebird (FIREBIRD_LOCK)");
        else
            quem = QStringLiteral("por outro programa (um servidor Firebird?)");
        throw DatabaseError(
            QStringLiteral(
                "O banco de dados %1 já está aberto %2 neste computador.\n"
                "Um banco de dados local só pode ser usado por um usuário de cada vez. Para "
                "compartilhá-lo entre usuários, instale um servidor Firebird e informe-o na chave "
                "Servidor= do QORB.INI (modo servidor).")
                .arg(arquivo, quem));
    }
    g_marcados.insert(chave, fd);
}

} // namespace qorb
