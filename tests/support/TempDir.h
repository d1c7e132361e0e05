#pragma once
// A temporary folder for one test, and small file helpers.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempDir {
public:
    TempDir();
    QString path() const;                    // ends with "/"
    QString file(const QString &name) const; // path() + name
    void write(const QString &name, const QByteArray &bytes) const;
    QByteArray read(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// The threads the process has now (Linux): a test checks that none is left behind.
int threadsDoProcesso();

// Sets an environment variable for the lifetime of the object (restores the old value).
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QString &value);
    ~ScopedEnv();

private:
    QByteArray m_name;
    QByteArray m_old;
    bool m_had;
};
