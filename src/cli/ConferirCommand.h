#pragma once
// `qorb-tcemt conferir PASTA|ARQUIVO.ZIP`: checks a run's output against its manifest.

#include <QStringList>
#include <QTextStream>

namespace qorb {

// Exit codes: 0 everything matches, 1 something differs, 2 no manifest or unreadable input,
// 64 bad options.
int runConferir(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace qorb
