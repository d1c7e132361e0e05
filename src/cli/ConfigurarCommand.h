#pragma once
// `qorb-tcemt configurar ...`: writes the program's first settings (QORB.INI and
// PARAM_TCEMT.XML in the program folder) without a window, as the first-start window does.

#include <QStringList>
#include <QTextStream>

namespace qorb {

// Exit codes: 0 written; 4 the connection or the writing failed (nothing written); 64 bad
// options (also a database path that does not follow the suite's layout). The password, when
// one is needed, comes from the first line of standard input (--senha-stdin), never from the
// command line.
int runConfigurar(const QStringList &args, QTextStream &out, QTextStream &err);

// The usage text of the command.
QString usoConfigurar();

} // namespace qorb
