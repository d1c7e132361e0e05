#pragma once
// The command-line front end: "qorb-tcemt COMANDO ...". Each command (verb) lives in its own
// source; runCli picks it by name from the table in Cli.cpp.

#include <QString>
#include <QStringList>

class QTextStream;

namespace qorb {

// Exit codes of the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // the command ran and failed
inline constexpr int kExitBadFile = 2; // an input file is missing or not what it should be
inline constexpr int kExitUsage = 64;  // missing argument, unknown command or option

// Runs the command given on the command line (argv[1] is the verb); creates the
// QCoreApplication when there is none. Writes UTF-8 to the standard output and error.
int runCli(int argc, char **argv);

// The same with the arguments after the program name and explicit streams (tests).
int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The usage text of the program.
QString cliUsage();

// After running out of memory: writes what the stream still holds if it can, and otherwise drops
// it for good. The text pending may be the very one that could not be encoded, and a stream
// tries again whenever it is flushed, its destruction included, where a second failure would
// end the program.
void escoarOuDescartar(QTextStream &out) noexcept;

} // namespace qorb
