#pragma once
// "qorb-tcemt ver ARQUIVO.XML [--csv|--json]": shows a datapacket XML file.

#include <QStringList>

class QTextStream;

namespace qorb {

class RecordDataset;

// arguments: what follows "ver". Exit codes as in Cli.h: bad file 2 (also for a file that needs
// more memory than there is, and for a table or CSV form that would be out of all proportion to
// the file: more than 16 times its size and more than 64 MB), usage 64. No control character
// from the file (C0, DEL, C1) reaches the terminal, in the output or in the messages.
int runVer(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The three forms, for a loaded dataset.
// Text table: field names, a rule, then one line per row; columns aligned (numbers to the
// right), at most 40 characters wide (a longer value is cut and ends with "…"), control
// characters (line breaks and tabs included) shown as blanks, nothing after a row's last value.
void writeTable(const RecordDataset &dataset, QTextStream &out);
// RFC 4180: a header line with the field names, CRLF line ends, fields quoted when they hold a
// comma, a double quote or a line break; a missing value is an empty field; control characters
// other than tabs and line breaks become blanks.
void writeCsv(const RecordDataset &dataset, QTextStream &out);
// {"fields": [{"name", "type", "width"[, "subtype"]}], "rows": [{name: value}]}: a field without
// a value is left out of its row; integers and doubles as numbers, dates as "yyyy-mm-dd", times
// as "hh:mm:ss.zzz", texts as strings with every control character escaped.
void writeJson(const RecordDataset &dataset, QTextStream &out);

} // namespace qorb
