#pragma once
// "qorb-tcemt ver ARQUIVO.XML [--csv|--json]": shows a datapacket XML file.

#include <QStringList>

class QTextStream;

namespace qorb {

class RecordDataset;

// arguments: what follows "ver". Exit codes as in Cli.h: bad file 2, usage 64.
int runVer(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The three forms, for a loaded dataset.
// Text table: field names, a rule, then one line per row; columns aligned (numbers to the
// right), line breaks and tabs inside values shown as blanks.
void writeTable(const RecordDataset &dataset, QTextStream &out);
// RFC 4180: a header line with the field names, CRLF line ends, fields quoted when they hold a
// comma, a double quote or a line break; a missing value is an empty field.
void writeCsv(const RecordDataset &dataset, QTextStream &out);
// {"fields": [{"name", "type", "width"[, "subtype"]}], "rows": [{name: value|null}]}: integers
// and doubles as numbers, dates as "yyyy-mm-dd", times as "hh:mm:ss.zzz", texts as strings.
void writeJson(const RecordDataset &dataset, QTextStream &out);

} // namespace qorb
