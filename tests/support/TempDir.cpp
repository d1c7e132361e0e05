/*
 * Wraps a QTemporaryDir that is deleted with the object, and builds paths, writes and reads files
 * inside it. It also counts the process's threads and sets an environment variable for one scope,
 * restoring it afterwards.
 */
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

// Counts the entries of /proc/self/task, one per thread, so this works only on Linux.
int threadsDoProcesso() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

TempDir::TempDir() {
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempDir::path() const {
    // The trailing slash lets file() add a bare name directly.
    return m_dir.path() + '/';
}
QString TempDir::file(const QString &name) const {
    return path() + name;
}

void TempDir::write(const QString &name, const QByteArray &bytes) const {
    const QString p = file(name);
    // Creates the parent folders first, so a name such as "sub/a.txt" works.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

QByteArray TempDir::read(const QString &name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

ScopedEnv::ScopedEnv(const char *name, const QString &value)
    : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value.toUtf8());
}

ScopedEnv::~ScopedEnv() {
    if (m_had)
        qputenv(m_name.constData(), m_old);
    else
        qunsetenv(m_name.constData());
}
