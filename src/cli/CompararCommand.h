#pragma once
// `qorb-tcemt comparar A B [--json] [--pdf ARQUIVO]`: two remittances compared file by file.

#include <QStringList>
#include <QTextStream>

namespace qorb {

// Exit codes: 0 the same, 1 they differ, 2 one cannot be read, 4 the PDF cannot be written,
// 64 bad options.
int runComparar(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace qorb
