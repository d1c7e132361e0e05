#pragma once
// Windows the main window opens but other parts of the program build: each is registered under
// its window class name ("TFrmEntidade", "TFrmVisualiza", "TFrmLeiManual", ...) by the
// program's start-up. A command whose window is not registered is shown disabled.
//
// A factory gets the parent (the frame for child windows, the main window for dialogs) and
// returns a new window; the caller owns it. A QDialog is shown with exec(); any other widget
// as a modal window (dialog commands) or a maximised child window (child commands).
//
// Arguments passed by the main window:
//   "PathAplic"  the court program's table folder, for commands that need it;
//   "Caminho"    the generator's output folder (TFrmJustificaDoc);
//   "Modo"       the window's mode value (TFrmJustificaDoc: 2).

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QWidget;

namespace qorb {

using FabricaJanela = std::function<QWidget *(QWidget *parent)>;
using FabricaJanelaArgs = std::function<QWidget *(QWidget *parent, const QVariantMap &args)>;

// Registers (or replaces) the window of a command.
void registrarJanela(const QString &janela, FabricaJanela fabrica);
void registrarJanelaComArgs(const QString &janela, FabricaJanelaArgs fabrica);
void removerJanela(const QString &janela);
bool janelaRegistrada(const QString &janela);
// The registered names, in upper case.
QStringList janelasRegistradas();

// A new window of the command, or null when none is registered.
QWidget *criarJanela(const QString &janela, QWidget *parent, const QVariantMap &args = {});

// Shows a window modally and destroys it when it closes: a QDialog with exec(), any other
// widget as an application-modal window with a local event loop.
void mostrarModal(QWidget *janela);

} // namespace qorb
