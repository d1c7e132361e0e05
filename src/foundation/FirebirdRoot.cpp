#include "FirebirdRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qorb {
namespace {

const char *const kSystemRoots[] = {"/usr/lib/x86_64-linux-gnu/firebird/3.0",
                                    "/usr/lib/aarch64-linux-gnu/firebird/3.0",
                                    "/usr/lib/firebird/3.0", "/opt/firebird"};

// TempCacheLimit: the embedded engine runs as SuperClassic, whose sorts get 8 MB in memory by
// default; a run keeps the next file's statement open while it reads the current one, and a
// sort past that limit goes to temporary files, read back at the engine's pace.
const QByteArray kConf = "# Written by qorb-tcemt: embedded databases shared between processes.\n"
                         "ServerMode = SuperClassic\n"
                         "UdfAccess = None\n"
                         "TempCacheLimit = 64M\n";

// The entries of the system root the private root links to.
const char *const kLinked[] = {"plugins", "UDF", "firebird.msg", "plugins.conf", "lib"};

QByteArray enc(const QString &path) {
    return QFile::encodeName(path);
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Owned by the user and writable by nobody else.
bool isPrivate(const struct stat &st) {
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The entry itself (a link is not followed) is a private real folder or file.
bool isPrivateEntry(const QString &path, bool folder) {
    struct stat st;
    return ::lstat(enc(path).constData(), &st) == 0 &&
           (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) && isPrivate(st);
}

QString linkTarget(const QString &path) {
    char buf[4096];
    const ssize_t n = ::readlink(enc(path).constData(), buf, sizeof buf);
    return n > 0 && size_t(n) < sizeof buf ? QFile::decodeName(QByteArray(buf, int(n))) : QString();
}

// The root holds exactly what buildRoot puts there, pointing at this system root.
bool rootIsReady(const QString &root, const QString &sistema) {
    if (!isPrivateEntry(root + "/firebird.conf", false) || !isPrivateEntry(root + "/intl", true) ||
        !isPrivateEntry(root + "/intl/fbintl.conf", false) ||
        !isPrivateEntry(root + "/intl/libfbintl.so", false))
        return false;
    QFile f(root + "/firebird.conf");
    if (!f.open(QIODevice::ReadOnly) || f.readAll() != kConf)
        return false;
    for (const char *name : kLinked)
        if (linkTarget(root + '/' + name) != sistema + '/' + name)
            return false;
    return true;
}

// Removes `name` inside the folder `parentFd`. Every folder is opened relative to its parent
// with O_NOFOLLOW, so an entry swapped for a link while we walk is never followed: only the
// link itself is removed.
bool removeAt(int parentFd, const char *name, int depth) {
    if (::unlinkat(parentFd, name, 0) == 0 || errno == ENOENT)
        return true;
    if (errno != EISDIR || depth > 64)
        return false;
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::vector<QByteArray> names;
    if (DIR *d = ::fdopendir(::dup(fd))) {
        while (const dirent *e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        ::closedir(d);
    }
    bool ok = true;
    for (const QByteArray &n : names)
        ok = removeAt(fd, n.constData(), depth + 1) && ok;
    ::close(fd);
    return ::unlinkat(parentFd, name, AT_REMOVEDIR) == 0 && ok;
}

bool removeTree(const QString &path) {
    const QFileInfo fi(path);
    const int parentFd =
        ::open(enc(fi.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return false;
    const bool ok = removeAt(parentFd, enc(fi.fileName()).constData(), 0);
    ::close(parentFd);
    return ok;
}

bool fail(QString *motivo, const QString &text) {
    if (motivo)
        *motivo = text;
    return false;
}

// Builds the root beside its final place and renames it in, so that processes starting
// together never see half of it.
bool buildRoot(const QString &root, const QString &sistema, QString *motivo) {
    QByteArray tmpl = enc(root + ".XXXXXX");
    if (!::mkdtemp(tmpl.data())) // mode 0700
        return fail(motivo,
                    QStringLiteral("não foi possível criar %1: %2").arg(root, systemError()));
    const QString t = QFile::decodeName(tmpl);
    auto abandon = [&](const QString &why) {
        removeTree(t);
        return fail(motivo, why);
    };
    QFile conf(t + "/firebird.conf");
    if (!conf.open(QIODevice::WriteOnly) || conf.write(kConf) != kConf.size() || !conf.flush())
        return abandon(QStringLiteral("não foi possível gravar %1").arg(conf.fileName()));
    conf.close();
    for (const char *name : kLinked)
        if (::symlink(enc(sistema + '/' + name).constData(), enc(t + '/' + name).constData()) != 0)
            return abandon(QStringLiteral("não foi possível criar o link %1: %2")
                               .arg(t + '/' + name, systemError()));
    // The character-set module is found relative to the root only when the folder and the
    // module are real files, not links into the system's root.
    if (::mkdir(enc(t + "/intl").constData(), 0700) != 0 ||
        !QFile::copy(QFileInfo(sistema + "/intl/fbintl.conf").canonicalFilePath(),
                     t + "/intl/fbintl.conf") ||
        !QFile::copy(sistema + "/intl/libfbintl.so", t + "/intl/libfbintl.so"))
        return abandon(QStringLiteral("não foi possível copiar %1/intl").arg(sistema));
    if (::rename(tmpl.constData(), enc(root).constData()) != 0) {
        const QString why = systemError();
        removeTree(t);
        // Another process may have put a ready root there first.
        if (isPrivateEntry(root, true) && rootIsReady(root, sistema))
            return true;
        return fail(motivo, QStringLiteral("não foi possível criar %1: %2").arg(root, why));
    }
    return true;
}

} // namespace

QString raizFirebirdSistema() {
    for (const char *r : kSystemRoots)
        if (QFileInfo::exists(QString::fromLatin1(r) + "/plugins"))
            return QString::fromLatin1(r);
    return QString();
}

QStringList locaisRaizFirebird() {
    QStringList out;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        out << QDir::cleanPath(runtime) + "/qorb-firebird";
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + "/.cache";
    out << QDir::cleanPath(cache) + "/qorb-tcemt/firebird";
    return out;
}

QString pastaBloqueioPrivada(const QString &root, QString *motivo) {
    const QString lock = root + QStringLiteral("/lock");
    if (::mkdir(enc(lock).constData(), 0700) != 0 && errno != EEXIST) {
        fail(motivo, QStringLiteral("não foi possível criar %1: %2").arg(lock, systemError()));
        return QString();
    }
    if (!isPrivateEntry(lock, true)) {
        fail(motivo, QStringLiteral("%1 não é uma pasta só do usuário").arg(lock));
        return QString();
    }
    return lock;
}

bool prepararRaizFirebird(const QString &root, const QString &sistema, QString *motivo) {
    const QString parent = QFileInfo(root).absolutePath();
    // The parent is made private when it is ours to make (the folder under the cache).
    if (!QFileInfo::exists(parent)) {
        QDir().mkpath(QFileInfo(parent).absolutePath());
        ::mkdir(enc(parent).constData(), 0700);
    }
    struct stat st;
    if (::stat(enc(parent).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return fail(motivo, QStringLiteral("a pasta %1 não existe").arg(parent));
    if (!isPrivate(st))
        return fail(motivo, QStringLiteral("a pasta %1 pertence a outro usuário ou pode ser "
                                           "alterada por outros usuários")
                                .arg(parent));

    if (::lstat(enc(root).constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            // Only the link goes; what it points at is left alone.
            if (::unlink(enc(root).constData()) != 0)
                return fail(motivo, QStringLiteral("não foi possível remover o link %1: %2")
                                        .arg(root, systemError()));
        } else if (st.st_uid != ::geteuid()) {
            return fail(motivo, QStringLiteral("%1 pertence a outro usuário").arg(root));
        } else if (S_ISDIR(st.st_mode) && isPrivate(st) && rootIsReady(root, sistema)) {
            ::chmod(enc(root).constData(), 0700);
            return true;
        } else {
            // Ours but not to be trusted (writable by others, incomplete, not a folder): its
            // content is dropped and the root made again.
            ::chmod(enc(root).constData(), S_ISDIR(st.st_mode) ? 0700 : 0600);
            if (!removeTree(root))
                return fail(motivo, QStringLiteral("não foi possível remover %1").arg(root));
        }
    } else if (errno != ENOENT) {
        return fail(motivo, QStringLiteral("%1: %2").arg(root, systemError()));
    }
    return buildRoot(root, sistema, motivo);
}

} // namespace qorb
