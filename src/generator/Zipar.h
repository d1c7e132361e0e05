#pragma once
// Packs a remittance sub-folder into one ZIP archive for delivery to the court.

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace qorb {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The archive path of a run: folder + name + ".ZIP", with ".zip" appended when the result
// does not end in ".zip" (without regard to case).
QString caminhoArquivoZip(const QString &pasta, const QString &nome);

// Packs every file under pasta (sub-folders included, entry names relative to pasta) into
// arquivo, except the archive itself. The archive is built beside its final place and renamed
// over it, so an earlier archive is only ever replaced by a complete one. Throws ZipError.
// Returns the number of files packed.
int Zipar(const QString &pasta, const QString &arquivo);

} // namespace qorb
