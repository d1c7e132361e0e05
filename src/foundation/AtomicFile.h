#pragma once
// The one way the program writes a file: into a temporary file beside the target, every write,
// sync and close checked, then renamed over the target and the folder synced. Until the rename
// the target stays as it was; after a failure the temporary file is gone and the caller gets the
// operating system's reason in Portuguese. A target that is a symbolic link is replaced by the
// new file: the file the link points to is never written through it.
//
// The temporary file is named "." + target name + ".qorbtmp-" + process id + "-" + six letters,
// so that a later run can tell the leftovers of a killed process from a file being written
// (removerTemporariosOrfaos).

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace qorb {

// The operating system's reason for an error number, in Portuguese
// (ENOSPC: "Não há espaço disponível no disco").
QString motivoDoSistema(int errnum);

// What tells a written file on the disk from a later one in its place or a change to it: its
// size, its last change (st_ctim: a write, a rename, a change of mode), its inode and device.
struct IdentidadeArquivo {
    qint64 bytes = -1;
    qint64 alteradoNs = 0;
    std::uint64_t inode = 0;
    std::uint64_t dispositivo = 0;
    bool operator==(const IdentidadeArquivo &) const = default;
    // The regular file's identity now; bytes stays -1 when there is none to read.
    static IdentidadeArquivo de(const QString &caminho);
};

// A file that could not be written. what() is "Não foi possível gravar o arquivo "PATH": REASON".
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(const QString &path, int errnum, const QString &reason);
    const QString &path() const { return m_path; }
    int errnum() const { return m_errnum; }
    const QString &reason() const { return m_reason; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString m_path;
    int m_errnum;
    QString m_reason;
};

// Usable as a QIODevice (for writers that take one, like QPdfWriter): a failed write is kept and
// reported by commit(). Only for writing.
class AtomicFile : public QIODevice {
public:
    explicit AtomicFile(QString target);
    ~AtomicFile() override; // an uncommitted file is discarded
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Creates the temporary file; throws FileWriteError.
    void begin();
    // Writes all of data; throws FileWriteError on the first failure.
    void writeAll(const char *data, qint64 size);
    void writeAll(const QByteArray &data) { writeAll(data.constData(), data.size()); }
    // Syncs, closes and renames over the target, then syncs the folder. Throws FileWriteError
    // (the target then stays as it was, unless the failure was the folder's sync after the
    // rename).
    void commit();
    // Drops the temporary file; the target stays as it was.
    void discard();

    const QString &target() const { return m_target; }
    const QString &tempPath() const { return m_temp; }

    // QIODevice: open(WriteOnly) calls begin() and answers false on failure.
    bool open(OpenMode mode) override;
    void close() override; // discards; commit() is the only way to the target

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    void fail(int errnum);
    void flushBuffer();
    [[noreturn]] void throwFailure();

    QString m_target;
    QString m_temp;
    int m_fd = -1;
    int m_errno = 0;
    QByteArray m_buffer;
};

// Writes data whole to path through AtomicFile. Throws FileWriteError.
void gravarArquivo(const QString &path, const QByteArray &data);

// A temporary path beside target, named as AtomicFile names its own, created empty and
// exclusively (for a library that writes a file by name). Throws FileWriteError.
QString reservarTemporario(const QString &target);

// Puts a complete file written by name in the same folder (reservarTemporario) in place of
// target: syncs it, renames it over target and syncs the folder. On failure the file is removed
// and FileWriteError names target.
void publicarArquivo(const QString &pronto, const QString &target);

// Whether a file name is one of the program's temporary files (AtomicFile's, a library's file
// beside one, or the ".zip-" files of earlier versions of the packer).
bool ehTemporario(const QString &nome);

// Removes, from folder (not its sub-folders), the temporary files that a killed process left:
// those of a process that no longer runs and the ".zip-" files of earlier versions. Files of a
// live process are kept. Returns how many were removed.
int removerTemporariosOrfaos(const QString &folder);

} // namespace qorb
