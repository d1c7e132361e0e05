#include "Zipar.h"

#include "AtomicFile.h"
#include "Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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
    const auto falhaGravacao = [&](const QString &motivo) {
        return ZipError(QStringLiteral("Não foi possível gravar o arquivo ZIP \"%1\": %2")
                            .arg(target, motivo)
                            .toStdString());
    };
    const QDir base(pasta);
    QStringList files;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = QFileInfo(it.next()).absoluteFilePath();
        // Never the archive itself, nor a file being written (the archive's own included).
        if (f == target || ehTemporario(QFileInfo(f).fileName()))
            continue;
        files << f;
    }
    files.sort();
    // libzip writes nothing for an empty archive; the court still gets a valid (empty) one.
    if (files.isEmpty()) {
        const char empty[22] = {'P', 'K', 5, 6};
        try {
            gravarArquivo(target, QByteArray(empty, sizeof empty));
        } catch (const FileWriteError &e) {
            throw falhaGravacao(e.reason());
        }
        return 0;
    }

    // libzip writes the archive by name: into a temporary file beside the target (which it
    // replaces through a file of its own), put in place only once complete and synced.
    QString tmpPath;
    try {
        tmpPath = reservarTemporario(target);
    } catch (const FileWriteError &e) {
        throw falhaGravacao(e.reason());
    }
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(tmpPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        const QString msg = QString::fromLocal8Bit(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        QFile::remove(tmpPath);
        throw ZipError(QStringLiteral("Não foi possível criar o arquivo ZIP %1: %2")
                           .arg(target, msg)
                           .toStdString());
    }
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
        // The system's reason when the failure was the system's (a full disk), else libzip's.
        zip_error_t *ze = zip_get_error(z);
        const QString msg =
            zip_error_system_type(ze) == ZIP_ET_SYS && zip_error_code_system(ze) != 0
                ? motivoDoSistema(zip_error_code_system(ze))
                : zipErrorText(z);
        zip_discard(z);
        QFile::remove(tmpPath);
        throw falhaGravacao(msg);
    }
    try {
        publicarArquivo(tmpPath, target);
    } catch (const FileWriteError &e) {
        throw falhaGravacao(e.reason());
    }
    return int(files.size());
}

} // namespace qorb
