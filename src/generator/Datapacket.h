#pragma once
// Saving a record dataset as datapacket XML and loading it back.
//
// The written document is a single line: the declaration and two blanks, DATAPACKET, the
// METADATA with one FIELD per field and PARAMS, then ROWDATA with one ROW per row, whose
// attributes are the fields that have a value. Texts are Windows-1252 bytes (no encoding is
// declared); a character that code page lacks is written as a numeric character reference so
// nothing is lost. Saving the same dataset twice gives the same bytes.
//
// A dataset holding unmerged edits (see RecordDataset.h) is written with them: every row that
// is not unchanged carries RowState as its first attribute (1 original values of the modified
// row that follows, 2 deleted, 4 inserted, 8 modified), deleted rows keep their place with the
// values they had, and PARAMS carries CHANGE_LOG: for each change, in the order the changes were
// made, the position of its ROW in ROWDATA (0 = first ROW, counting every ROW written) and its
// RowState, all separated by blanks ("0 4 1 4" for two inserted rows). Loading restores the rows
// as they stood after the edits and keeps the log, so saving again gives the same bytes.

#include "RecordDataset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <stdexcept>

namespace qorb {

// A file that cannot be read or written, or that is not a datapacket. The message names the
// file and the problem.
class DatapacketError : public std::runtime_error {
public:
    DatapacketError(QString file, QString reason, const QString &message);
    // "O arquivo "X" não é um arquivo XML de dados válido: <reason>"
    static DatapacketError invalid(const QString &file, const QString &reason);

    const QString &file() const { return m_file; }
    const QString &reason() const { return m_reason; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString m_file;
    QString m_reason;
};

// The document of a dataset.
QByteArray toDatapacket(const RecordDataset &dataset);

// Writes the document through a temporary file in the same folder, renamed over path only once
// it is complete. Throws DatapacketError.
void saveDatapacket(const RecordDataset &dataset, const QString &path);

// Replaces the fields and rows of dataset with those of the document (its logChanges setting is
// kept). sourceName names the document in error messages. On error dataset is left as it was.
// Throws DatapacketError.
void fromDatapacket(RecordDataset &dataset, QByteArrayView bytes, const QString &sourceName);

// The same from a file. Throws DatapacketError.
void loadDatapacket(RecordDataset &dataset, const QString &path);

} // namespace qorb
