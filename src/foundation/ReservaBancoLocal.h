#pragma once
// A local database file is opened by the embedded engine of each process, which coordinates
// with the other processes only through the lock files in its lock folder (FIREBIRD_LOCK).
// Every user has a private lock folder, so two users' engines could write the same file without
// knowing of each other and damage it. Before a local database is opened, the process marks the
// file with two shared locks it holds until it ends: one for its lock folder and one for its
// user (open file description locks on bytes far past the file's end, which the engine never
// uses). A process whose lock folder differs from one already marked is refused, naming the
// other user and the server mode as the way to share a database.

#include <QString>

namespace qorb {

// True when the connection text names a file of this machine (not "server:path",
// "server/port:path" or "inet://...").
bool bancoLocal(const QString &banco);

// The lock folder the embedded engine of this process uses.
QString pastaBloqueioFirebird();

// Marks the local database file for this process (once per file; kept until the process
// ends). Throws DatabaseError with the message for the user when a process with another lock
// folder (another user, as a rule) has it open. A file that cannot be opened for reading is left
// to the engine to report.
void reservarBancoLocal(const QString &arquivo);

// The user id of a process, other than this one's lock folder, that holds the file marked; -1
// when there is none. For messages and tests.
long long usuarioComBancoAberto(const QString &arquivo);

} // namespace qorb
