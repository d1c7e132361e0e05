#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qorb {

QString withSlash(const QString &folder) {
    if (folder.isEmpty() || folder.endsWith('/'))
        return folder;
    return folder + '/';
}

QString ProgramFolder() {
    const QString env = qEnvironmentVariable("QORB_DIR");
    if (!env.trimmed().isEmpty())
        return withSlash(QDir(env).absolutePath());
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return withSlash(QFileInfo(exe.symLinkTarget()).absolutePath());
}

QString joinPath(const QString &folder, const QString &name) {
    if (folder.isEmpty())
        return name;
    return withSlash(folder) + name;
}

QString findInFolderNoCase(const QString &folder, const QString &name) {
    const QString exact = joinPath(folder, name);
    if (QFileInfo::exists(exact))
        return exact;
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const auto entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                       QDir::Hidden | QDir::System);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return joinPath(folder, e);
    return exact;
}

QString findFileNoCase(const QString &path) {
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return findInFolderNoCase(QString(), path);
    return findInFolderNoCase(path.left(slash + 1), path.mid(slash + 1));
}

} // namespace qorb
