#pragma once
// The table of windows of this layer: every manual-entry and settings window the main window
// opens, one row each, with its class name, its place in the "Lanç. Manual" menu (the entry
// it is under and its own text) and how that entry opens it, and what makes it: the descriptor
// of a window of the family (TFrmManual) or the window class itself. The menu's entries without
// a window ("08 - Diária ...", "16 - Receitas Inexistêntes") are rows too, so the table holds
// the whole menu in its order. The program's start-up registers the table:
//   registrarTabelaJanelas();   // each window under its class, each menu entry in order
// Every window made is owned by the caller: TFrmEntidade is a child window for the frame; the
// others are dialogs or windows shown modally.

#include "DescritorJanela.h"
#include "RegistroJanelas.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <vector>

class QWidget;

namespace qorb {

// What makes a window of the table: the descriptor of a window of the manual-entry family (the
// window is a TFrmManual on it, named by the row's class), or a function that makes a window
// of its own from its opener's arguments.
struct FabricaJanelaTabela {
    DescritorJanela (*descritor)() = nullptr;
    QWidget *(*criar)(QWidget *parent, const QVariantMap &args) = nullptr;
};
inline FabricaJanelaTabela manual(DescritorJanela (*descritor)()) {
    return {descritor, nullptr};
}
inline FabricaJanelaTabela propria(QWidget *(*criar)(QWidget *parent, const QVariantMap &args)) {
    return {nullptr, criar};
}
// A window class of its own, made with its parent only.
template <class Janela> FabricaJanelaTabela nova() {
    return propria(
        [](QWidget *parent, const QVariantMap &) -> QWidget * { return new Janela(parent); });
}

// A place in the "Lanç. Manual" menu: the entry the window is a sub-entry of (empty: a top-level
// entry), its own text and how it opens. Without a text the window is not in the menu (a
// command button or another window opens it).
struct LugarMenu {
    const char *grupo = "";
    const char *legenda = nullptr;
    Abertura abertura = Abertura::Dialogo;
};

struct JanelaTabela {
    const char *classe; // "TFrmAudiencia"; empty for a menu entry without a window
    LugarMenu menu;
    FabricaJanelaTabela fabrica; // none for a menu entry without a window
};

// Every row, in the order of the menu (the windows outside the menu last).
const std::vector<JanelaTabela> &tabelaJanelas();

// Registers every row in the window registry (RegistroJanelas.h): its window under its class
// name, and its menu entry. Called again, it registers the same rows in the same places.
void registrarTabelaJanelas();

// A new window of the row of that class (case ignored); null when the table has none.
QWidget *criarJanelaTabela(const QString &classe, QWidget *parent, const QVariantMap &args = {});

// The classes of the manual-entry family's windows, in the order of the table.
QStringList janelasManuaisConstruidas();
// The descriptor of a window of the family (class name compared without regard to case).
std::optional<DescritorJanela> descritorJanela(const QString &classe);
// A new window of the family of that class; null when the table has none. args: "PathAplic".
QWidget *criarJanelaManual(const QString &classe, QWidget *parent, const QVariantMap &args = {});

} // namespace qorb
