#pragma once
// The program started without a command: the windows.

#include <QString>

namespace qorb {

// Creates the application, installs the message boxes, sets the date format, registers the
// windows built by the other parts of the program and shows the main window, which connects
// the database (on failure: the message, then the program ends with 1). Returns the exit code.
// With abrir, the named window (AbrirJanela.h) opens on top once the database is connected;
// an unknown name ends the program with 64 after listing the names.
// Without a display (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, or a display that cannot be
// opened) a Portuguese message goes to the standard error and the exit code is kSaidaSemTela.
// With no QORB.INI in the program folder, the first-start window comes first; closing it
// without saving ends the program with 0. SIGTERM, SIGINT and SIGHUP end it (0) at any moment.
int runGui(int argc, char **argv, const QString &abrir = {});

// The exit code of the window command when there is no display (EX_UNAVAILABLE).
inline constexpr int kSaidaSemTela = 69;

// Registers, in the window registry (RegistroJanelas.h), every window the main window opens
// that the windows layer itself does not build (settings, viewer, manual entries, annexes) and
// the entries of the "Lanç. Manual" menu; called before the main window is created.
void registrarJanelasPrograma();

} // namespace qorb
