#pragma once
// Windows the main window opens but other parts of the program build: each is registered under
// its window class name ("TFrmEntidade", "TFrmVisualiza", "TFrmLeiManual", ...) by the
// program's start-up, from the table of windows of its layer (TabelaJanelas.h for the
// manual-entry and settings windows). A command whose window is not registered is shown
// disabled. The same start-up registers the entries of the main window's "Lanç. Manual" menu,
// in their order, before the main window is created.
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
#include <vector>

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

// How an entry of the "Lanç. Manual" menu opens its window.
enum class Abertura {
    Dialogo,         // a modal dialog
    DialogoComPasta, // a modal dialog once the court folder is found; it gets "PathAplic"
    Justificativa,   // a modal dialog once the output folder is known ("Caminho", "Modo" 2)
    Desabilitada,    // an entry without a window, always disabled
    Nada,            // an entry without a window that exists and does nothing
};

// An entry of the "Lanç. Manual" menu: the entry it is a sub-entry of ("02 - LRF"; empty: a
// top-level entry), its own text ("Audiência Pública"), the class of the window it opens and
// how it opens it.
struct EntradaMenu {
    QString grupo;
    QString legenda;
    QString classe;
    Abertura abertura = Abertura::Dialogo;
};
// Adds an entry at the end of the menu; an entry at the same place (group and text) is
// replaced where it stands.
void registrarEntradaMenu(const EntradaMenu &entrada);
// The entries, in the order of the menu.
const std::vector<EntradaMenu> &entradasMenu();

// Shows a window modally and destroys it when it closes: a QDialog with exec(), any other
// widget as an application-modal window with a local event loop.
void mostrarModal(QWidget *janela);

} // namespace qorb
