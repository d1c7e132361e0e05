#pragma once
// The program started without a command: the windows.

namespace qorb {

// Creates the application, installs the message boxes, sets the date format, registers the
// windows built by the other parts of the program and shows the main window, which connects
// the database (on failure: the message, then the program ends with 1). Returns the exit code.
int runGui(int argc, char **argv);

// Registers, in the window registry (RegistroJanelas.h), every window the main window opens
// that the windows layer itself does not build (settings, viewer, manual entries, annexes).
void registrarJanelasPrograma();

} // namespace qorb
