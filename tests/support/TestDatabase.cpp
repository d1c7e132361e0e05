#include "TestDatabase.h"

#include "FirebirdClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <unistd.h>

#ifndef QORB_SOURCE_DIR_DEFAULT
#define QORB_SOURCE_DIR_DEFAULT ""
#endif

QString sourceDir() {
    const QString env = qEnvironmentVariable("QORB_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(QORB_SOURCE_DIR_DEFAULT) : env;
}

QStringList schemaScripts() {
    QDir dir(sourceDir() + "/db/schema");
    QStringList out;
    for (const QString &f : dir.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(f));
        if (file.open(QIODevice::ReadOnly))
            out << QString::fromUtf8(file.readAll());
    }
    if (out.isEmpty())
        throw std::runtime_error("no schema scripts under db/schema");
    return out;
}

void criarBancoDeTeste(const QString &fdbPath, const QStringList &scripts) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString &s : scripts)
        h.addData(s.toUtf8());
    const QString tmpl =
        QDir::tempPath() + QStringLiteral("/qorb-test-%1-%2.fdb")
                               .arg(getuid())
                               .arg(QString::fromLatin1(h.result().toHex().left(16)));
    if (!QFileInfo::exists(tmpl)) {
        const QString building = tmpl + QStringLiteral(".%1.tmp").arg(getpid());
        QFile::remove(building);
        qorb::createDatabase(building, "QRVQORB8", "vqto");
        for (const QString &s : scripts)
            qorb::runSqlScript(building, s, "QRVQORB8", "vqto");
        // Whoever finishes first publishes the template; the others use it.
        if (::rename(QFile::encodeName(building).constData(), QFile::encodeName(tmpl).constData()))
            QFile::remove(building);
    }
    QDir().mkpath(QFileInfo(fdbPath).absolutePath());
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
    QByteArray text =
        "[QORB]\r\nAno=" + ano.toUtf8() + "\r\nCaminho_Base_Dados=" + dataFolder.toUtf8() + "\r\n";
    for (const QString &l : extra)
        text += l.toUtf8() + "\r\n";
    f.write(text);
}
