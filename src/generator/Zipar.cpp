#include "Zipar.h"

#include "Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <zip.h>

namespace qorb {

QString caminhoArquivoZip(const QString &pasta, const QString &nome) {
    QString path = withSlash(pasta) + nome + QStringLiteral(".ZIP");
    const int dot = path.lastIndexOf('.');
    if (dot < 0 || path.mid(dot).compare(QLatin1String(".zip"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".zip");
    return path;
}

namespace {

QString zipErrorText(zip_t *z) {
    return QString::fromLocal8Bit(zip_strerror(z));
}

} // namespace

int Zipar(const QString &pasta, const QString &arquivo) {
    const QString target = QFileInfo(arquivo).absoluteFilePath();
    QTemporaryFile tmp(QFileInfo(target).absolutePath() + QStringLiteral("/.zip-XXXXXX"));
    if (!tmp.open())
        throw ZipError(QStringLiteral("Não foi possível criar o arquivo ZIP %1: %2")
                           .arg(target, tmp.errorString())
                           .toStdString());
    const QString tmpPath = QFileInfo(tmp.fileName()).absoluteFilePath();
    tmp.close();

    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(tmpPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        const QString msg = QString::fromLocal8Bit(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        throw ZipError(QStringLiteral("Não foi possível criar o arquivo ZIP %1: %2")
                           .arg(target, msg)
                           .toStdString());
    }
    const QDir base(pasta);
    QStringList files;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = QFileInfo(it.next()).absoluteFilePath();
        // Never the archive itself, nor the one being built.
        if (f == target || f == tmpPath || QFileInfo(f).fileName().startsWith(".zip-"))
            continue;
        files << f;
    }
    files.sort();
    for (const QString &f : files) {
        const QByteArray name = base.relativeFilePath(f).toUtf8();
        zip_source_t *src = zip_source_file(z, QFile::encodeName(f).constData(), 0, -1);
        if (!src ||
            zip_file_add(z, name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (src)
                zip_source_free(src);
            const QString msg = zipErrorText(z);
            zip_discard(z);
            QFile::remove(tmpPath);
            throw ZipError(
                QStringLiteral("Não foi possível incluir %1 no ZIP: %2").arg(f, msg).toStdString());
        }
    }
    if (zip_close(z) != 0) {
        const QString msg = zipErrorText(z);
        zip_discard(z);
        QFile::remove(tmpPath);
        throw ZipError(QStringLiteral("Não foi possível gravar o arquivo ZIP %1: %2")
                           .arg(target, msg)
                           .toStdString());
    }
    // libzip writes nothing for an empty archive; the court still gets a valid (empty) one.
    if (!QFileInfo::exists(tmpPath)) {
        QFile f(tmpPath);
        const char empty[22] = {'P', 'K', 5, 6};
        if (!f.open(QIODevice::WriteOnly) || f.write(empty, sizeof empty) != sizeof empty)
            throw ZipError(QStringLiteral("Não foi possível gravar o arquivo ZIP %1")
                               .arg(target)
                               .toStdString());
    }
    QFile::setPermissions(tmpPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                       QFile::ReadOther);
    if (::rename(QFile::encodeName(tmpPath).constData(), QFile::encodeName(target).constData())) {
        QFile::remove(tmpPath);
        throw ZipError(
            QStringLiteral("Não foi possível gravar o arquivo ZIP %1").arg(target).toStdString());
    }
    return int(files.size());
}

} // namespace qorb
