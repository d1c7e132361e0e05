/*
 * Builds Firebird databases for tests. Each distinct list of scripts is built once into a template
 * file in a cache folder, and every test gets a fresh copy of it. The template's name joins a hash
 * of db/schema's scripts with a hash of the given scripts. Publishing a new template removes
 * templates with another schema hash. The source and cache folders come from environment
 * variables, with compile-time fallbacks.
 */
#include "TestDatabase.h"

#include "FirebirdClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <unistd.h>

#ifndef QORB_SOURCE_DIR_DEFAULT
// This default applies when the build does not define the macro, so then only the environment
// variable supplies the path.
#define QORB_SOURCE_DIR_DEFAULT ""
#endif
#ifndef QORB_TEST_CACHE_DEFAULT
#define QORB_TEST_CACHE_DEFAULT ""
#endif

QString sourceDir() {
    const QString env = qEnvironmentVariable("QORB_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(QORB_SOURCE_DIR_DEFAULT) : env;
}

QString pastaCacheTestes() {
    QString pasta = qEnvironmentVariable("QORB_TEST_CACHE");
    if (pasta.isEmpty())
        pasta = QStringLiteral(QORB_TEST_CACHE_DEFAULT);
    // With neither the variable nor the macro set, this throws rather than guessing a folder.
    if (pasta.isEmpty())
        throw std::runtime_error("no cache folder for the tests (QORB_TEST_CACHE)");
    if (!pasta.endsWith('/'))
        pasta += '/';
    if (!QDir().mkpath(pasta))
        throw std::runtime_error("cannot create the tests' cache folder " + pasta.toStdString());
    return pasta;
}

QStringList schemaScripts() {
    QDir dir(sourceDir() + "/db/schema");
    QStringList out;
    // QDir::Name sorts by file name, so the scripts come out in a stable order for both the hash
    // and the build.
    for (const QString &f : dir.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(f));
        if (file.open(QIODevice::ReadOnly))
            out << QString::fromUtf8(file.readAll());
    }
    if (out.isEmpty())
        throw std::runtime_error("no schema scripts under db/schema");
    return out;
}

namespace {

// Returns the first 16 hex digits of SHA-1 over the UTF-8 of every text, fed in list order.
QString hash16(const QStringList &textos) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString &s : textos)
        h.addData(s.toUtf8());
    return QString::fromLatin1(h.result().toHex().left(16));
}

// The version of db/schema the templates are built under: the hash of its scripts.
const QString &versaoDoEsquema() {
    // Computed once per process. The schema files are read and hashed only on the first call.
    static const QString versao = hash16(schemaScripts());
    return versao;
}

} // namespace

void criarBancoDeTeste(const QString &fdbPath, const QStringList &scripts) {
    // "qorb-test-<schema version>-<hash of the scripts>.fdb" in the cache folder.
    const QString cache = pastaCacheTestes();
    const QString prefixo = QStringLiteral("qorb-test-");
    const QString versao = prefixo + versaoDoEsquema() + '-';
    // Example: "<cache>qorb-test-<16 hex>-<16 hex>.fdb", where the first hash is the schema's and
    // the second is the given scripts'.
    const QString tmpl = cache + versao + hash16(scripts) + QStringLiteral(".fdb");
    if (!QFileInfo::exists(tmpl)) {
        // The process id in the name lets parallel test processes build without touching each
        // other's files.
        const QString building = tmpl + QStringLiteral(".%1.tmp").arg(getpid());
        QFile::remove(building);
        try {
            qorb::createDatabase(building, "QRVQORB8", "vqto");
            for (const QString &s : scripts)
                qorb::runSqlScript(building, s, "QRVQORB8", "vqto");
        } catch (...) {
            QFile::remove(building);
            throw;
        }
        // Whoever finishes first publishes the template; the others use it.
        ::rename(QFile::encodeName(building).constData(), QFile::encodeName(tmpl).constData());
        // Once the rename has succeeded this file is gone; if the rename failed, the temporary
        // file is removed here.
        QFile::remove(building);
        // Templates of another version of the schema are out of date.
        QDir d(cache);
        // Only files with the "qorb-test-" prefix but a different schema hash are deleted.
        for (const QString &f : d.entryList({prefixo + QStringLiteral("*")}, QDir::Files))
            if (!f.startsWith(versao))
                QFile::remove(d.filePath(f));
    }
    QDir().mkpath(QFileInfo(fdbPath).absolutePath());
    // QFile::copy refuses to overwrite an existing file, so any old database is removed first.
    QFile::remove(fdbPath);
    if (!QFile::copy(tmpl, fdbPath))
        throw std::runtime_error("cannot copy the test database template");
    QFile::setPermissions(fdbPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                       QFile::WriteGroup);
}

void escreverQorbIni(const QString &programFolder, const QString &dataFolder, const QString &ano,
                     const QStringList &extra) {
    QDir().mkpath(programFolder);
    QFile f(programFolder + "QORB.INI");
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write QORB.INI");
    // Writes a [QORB] section with CRLF line ends. Each extra line is appended as given, also
    // ending in CRLF.
    QByteArray text =
        "[QORB]\r\nAno=" + ano.toUtf8() + "\r\nCaminho_Base_Dados=" + dataFolder.toUtf8() + "\r\n";
    for (const QString &l : extra)
        text += l.toUtf8() + "\r\n";
    f.write(text);
}
