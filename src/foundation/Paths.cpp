/*
 * Finds the program folder and turns the paths in settings files into full paths and back.
 * ProgramFolder checks three places in turn: $QORB_DIR, then the executable's folder when it holds
 * a QORB.INI, then the user's data folder, which it creates when missing. resolverCaminho and
 * caminhoParaGravar are inverses around that folder, and both keep a final separator. The
 * case-insensitive lookups try the exact name first and list the folder only when that fails.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace qorb {
namespace {

QString executableFolder() {
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    // With no QCoreApplication, the executable is found through the Linux /proc/self/exe link.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return withSlash(QFileInfo(exe.symLinkTarget()).absolutePath());
}

bool holdsQorbIni(const QString &folder) {
    return QFileInfo(findInFolderNoCase(folder, QStringLiteral("QORB.INI"))).isFile();
}

// Whether the executable's folder is the program folder, decided once: an installed program's
// folder (/usr/bin) is long to list, and nothing the program does puts a QORB.INI there.
bool executableFolderHoldsQorbIni() {
    // A function-local static is set up once, safely across threads, so later calls never list the
    // folder again.
    static const bool holds = holdsQorbIni(executableFolder());
    return holds;
}

// A path of the suite's other platform: "C:\...", "C:/...", "\\server\..." or "\...".
bool windowsAbsolute(const QString &p) {
    if (p.startsWith('\\'))
        return true;
    // The size check comes first because p[2] must exist; "C:" alone is not absolute.
    return p.size() >= 3 && p[0].isLetter() && p[1] == ':' && (p[2] == '\\' || p[2] == '/');
}

} // namespace

QString withSlash(const QString &folder) {
    if (folder.isEmpty() || folder.endsWith('/'))
        return folder;
    return folder + '/';
}

QString pastaProgramaUsuario() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // The base directory rules: a relative value is to be ignored.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    // cleanPath removes a final slash, so withSlash puts it back before the folder name is added.
    return withSlash(QDir::cleanPath(base)) + QStringLiteral("qorb-tcemt/");
}

QString origemPastaPrograma() {
    if (!qEnvironmentVariable("QORB_DIR").trimmed().isEmpty())
        return QStringLiteral("QORB_DIR");
    return executableFolderHoldsQorbIni() ? QStringLiteral("executavel")
                                            : QStringLiteral("usuario");
}

QString ProgramFolder() {
    const QString env = qEnvironmentVariable("QORB_DIR");
    // Only the test uses the trimmed value; the path itself is taken from the variable as it is.
    if (!env.trimmed().isEmpty())
        return withSlash(QDir(env).absolutePath());
    if (executableFolderHoldsQorbIni())
        return executableFolder();
    const QString user = pastaProgramaUsuario();
    if (!QFileInfo(user).isDir()) {
        // mkpath creates only the parents. The last folder is created by mkdir with mode 0700,
        // which the umask can narrow further.
        QDir().mkpath(QFileInfo(QDir::cleanPath(user)).absolutePath());
        ::mkdir(QFile::encodeName(QDir::cleanPath(user)).constData(), 0700);
    }
    return user;
}

QString resolverCaminho(const QString &caminho) {
    // Absolute paths and Windows-style ones are returned untouched, with no folder added and no
    // slashes changed.
    if (caminho.isEmpty() || QDir::isAbsolutePath(caminho) || windowsAbsolute(caminho))
        return caminho;
    // cleanPath drops the final separator. For example, "dados/" under "/opt/q/" becomes
    // "/opt/q/dados", and withSlash gives back "/opt/q/dados/".
    const bool barra = caminho.endsWith('/') || caminho.endsWith('\\');
    QString r = QDir::cleanPath(ProgramFolder() + caminho);
    return barra ? withSlash(r) : r;
}

QString caminhoParaGravar(const QString &caminho) {
    if (caminho.isEmpty() || !QDir::isAbsolutePath(caminho))
        return caminho;
    const QString programa = QDir::cleanPath(ProgramFolder());
    const bool barra = caminho.endsWith('/');
    const QString limpo = QDir::cleanPath(caminho);
    // The program folder itself is written as "./".
    if (limpo == programa)
        return QStringLiteral("./");
    // The '/' added to the prefix stops "/opt/qx" from counting as inside "/opt/q". For example,
    // "/opt/q/dados/" becomes "dados/".
    if (!limpo.startsWith(programa + '/'))
        return caminho;
    const QString rel = limpo.mid(programa.size() + 1);
    return barra ? withSlash(rel) : rel;
}

QString joinPath(const QString &folder, const QString &name) {
    if (folder.isEmpty())
        return name;
    return withSlash(folder) + name;
}

QString findInFolderNoCase(const QString &folder, const QString &name) {
    const QString exact = joinPath(folder, name);
    // An exact match is taken without listing the folder.
    if (QFileInfo::exists(exact))
        return exact;
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const auto entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                       QDir::Hidden | QDir::System);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return joinPath(folder, e);
    // When no entry matches, the exact path is returned, even though it does not exist.
    return exact;
}

QString findFileNoCase(const QString &path) {
    const int slash = path.lastIndexOf('/');
    // A name with no '/' is looked up in the current directory.
    if (slash < 0)
        return findInFolderNoCase(QString(), path);
    return findInFolderNoCase(path.left(slash + 1), path.mid(slash + 1));
}

} // namespace qorb
