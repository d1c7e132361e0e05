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
// made, three numbers separated by blanks: the position of its ROW in ROWDATA (counting every ROW
// written, from 1), the position of the ROW it replaces (the original of a modified row, the
// row itself for a deletion, 0 for an insertion) and its RowState ("1 0 4 2 0 4" for two inserted
// rows). That is the form other datapacket readers (Free Pascal's TBufDataset) read and write.
// Loading also takes the older form of pairs (position from 0, RowState), restores the rows as
// they stood after the edits and keeps the log, so saving again gives the same bytes.
//
// The writer only writes what the reader reads back: it refuses, with a clear error, more than
// kDatapacketMaxFields fields, a value of more than kDatapacketMaxValueChars characters, and
// characters XML cannot hold (control characters other than tab, line feed and carriage
// return; U+FFFE, U+FFFF; unpaired surrogates).
//
// The reader is strict: it refuses, with the reason, the line and the column, anything that is
// not this form, among others a missing, repeated or malformed XML declaration, an element other
// than ROW inside ROWDATA, text or CDATA inside the document's elements, control characters in
// values, a repeated attribute, a value its field's type does not take (numbers that are not
// finite included). Memory and time grow with the size of the file, whatever its field count.

#include "RecordDataset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <stdexcept>

namespace qorb {

// Limits of the form, the same for the writer and the reader.
constexpr std::size_t kDatapacketMaxFields = 4096;
// One value holds at most kDatapacketMaxValueChars characters. Written, a character takes up to
// eight bytes (a character reference), so the reader scans up to kDatapacketMaxValueBytes of one
// attribute and then counts the characters: whatever loads saves, and whatever saves loads.
constexpr std::size_t kDatapacketMaxValueChars = std::size_t(8) << 20;
constexpr std::size_t kDatapacketMaxValueBytes = 8 * kDatapacketMaxValueChars;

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

// The document of a dataset. Throws DatapacketError (with an empty file) when the dataset holds
// what the form cannot.
QByteArray toDatapacket(const RecordDataset &dataset);

// Writes the document through a temporary file in the same folder, renamed over path only once
// it is complete. Throws DatapacketError.
void saveDatapacket(const RecordDataset &dataset, const QString &path);
// The same with only the first `campos` fields of the dataset: the file a dataset of those fields
// alone, with the same rows, values and changes, would give.
void saveDatapacket(const RecordDataset &dataset, const QString &path, int campos);

// saveDatapacket in two steps, for a writer that hands the second to another thread: the
// document for path (a value the form cannot hold throws the DatapacketError saveDatapacket
// would), then its writing, with saveDatapacket's checks and errors. The two give the same file.
QByteArray encodeDatapacket(const RecordDataset &dataset, const QString &path);
void writeDatapacket(const QByteArray &document, const QString &path);

// Replaces the fields and rows of dataset with those of the document (its logChanges setting is
// kept). sourceName names the document in error messages. On error dataset is left as it was.
// Throws DatapacketError.
void fromDatapacket(RecordDataset &dataset, QByteArrayView bytes, const QString &sourceName);

// The same from a file. Throws DatapacketError.
void loadDatapacket(RecordDataset &dataset, const QString &path);

// Text from a file made safe to show on a terminal or in a message: control characters (C0,
// DEL, C1) written as \xNN.
QString visibleText(const QString &text);

} // namespace qorb
