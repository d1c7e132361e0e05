#pragma once
// The text guard of the court files: before a file is written, every text value is checked for
// characters the file cannot hold as they are. Windows-1252 has no byte for most of Unicode
// (the writer would put "?" in their place without a word), and XML 1.0 forbids the C0 control
// characters other than tab, line feed and carriage return. Each such value is rewritten with
// the replacement the file will carry, and reported, so that the user knows what was sent and
// can fix it at the source.

#include "RecordDataset.h"

#include <QString>
#include <functional>

namespace qorb {

struct TextoSubstituido {
    int linha = 0;     // row of the dataset, from 0
    QString campo;     // field name
    QString original;  // the value before
    QString gravado;   // the value written
    QString descricao; // what was replaced, for the log
};

// Rewrites the text values of the dataset that hold characters Windows-1252 cannot encode
// (each becomes "?", a surrogate pair one "?") or C0 control characters XML 1.0 forbids (each
// becomes a blank), and reports each rewritten value. Returns how many values were rewritten.
int protegerTextos(RecordDataset &ds, const std::function<void(const TextoSubstituido &)> &achado);

// The text with the C0 control characters XML 1.0 forbids made blanks (tab, line feed and
// carriage return stay).
QString semControlesXml(QString texto);

} // namespace qorb
