#pragma once
// The private Firebird root: a folder with its own firebird.conf (ServerMode = SuperClassic, so
// that the window and a command-line run can open the same embedded database at once), links
// to the system's plugins, messages and UDF folders, and a real copy of the intl folder. The
// embedded engine loads plugins from it into our process, so it must be ours alone: a real
// folder (never a symbolic link) owned by the user, writable by nobody else, in a parent that
// nobody else can write either.

#include <QString>
#include <QStringList>

namespace qorb {

// The installed Firebird 3 root (the one holding plugins/), or empty when none is found.
QString raizFirebirdSistema();

// Where the private root may live, best first: $XDG_RUNTIME_DIR/qorb-firebird, then
// qorb-tcemt/firebird under the user's cache folder ($XDG_CACHE_HOME, else ~/.cache).
QStringList locaisRaizFirebird();

// Makes the private root at `root` from the system root `sistema`, or checks the one already
// there. A folder that is not safe is rebuilt when it is ours (a symbolic link is removed, never
// followed; a folder writable by group or others is emptied without following links) and
// refused when it belongs to someone else, as is a parent folder that others may write. True
// when `root` is ready for use; otherwise false with the reason in *motivo.
bool prepararRaizFirebird(const QString &root, const QString &sistema, QString *motivo = nullptr);

// The engine's lock folder inside a ready private root ("lock", mode 0700, made when missing):
// its path, or empty with the reason in *motivo when it is not a private folder of the user.
QString pastaBloqueioPrivada(const QString &root, QString *motivo = nullptr);

} // namespace qorb
