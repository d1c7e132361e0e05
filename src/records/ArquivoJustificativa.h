#pragma once
// The justification of documents not sent (JUSTIFICATIVA_NAO_ENVIO_DOC.XML) is the user's own
// file in the type folder, kept by the justification window and carried into each run. Both
// read it here, the same careful way: a symbolic link is never followed (the file it points to
// is neither read nor written), only a regular file of bounded size is read, and the file must
// have this court file's fields, with their kinds, and no others. A file refused is set aside
// under another name, never deleted, so the justifications typed before can still be copied.

#include "RecordDataset.h"

#include <QString>

namespace qorb {

struct LeituraJustificativa {
    enum class Estado { Ausente, Lido, Recusado };
    Estado estado = Estado::Ausente;
    RecordDataset dados; // Lido: the rows, with the change log merged
    QString problema;    // Recusado: what is wrong, in words
};

LeituraJustificativa lerArquivoJustificativa(const QString &arquivo);

// Renames a refused file (or link) to arquivo + ".ilegivel", or ".ilegivel-2", ... when that
// name is taken: nothing set aside before is replaced. Returns the new path, empty when the
// file could not be renamed.
QString guardarArquivoIlegivel(const QString &arquivo);

} // namespace qorb
