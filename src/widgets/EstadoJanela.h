#pragma once
// Browse and edit states of a data-entry window: Desabilita switches every data-entry control
// of the window to the browse state, Abilita to the edit state.
//
// Design-time tags are the dynamic property "tag" (an int) on a widget; definirTag() sets it.
//   2   the control works the other way round (a button enabled while browsing is disabled
//       while editing, and so on);
//   55  a grid painted in the window face colour instead of the grid colour while browsing;
//   99  a plain memo that Desabilita leaves alone (neither disabled nor repainted).
// A control bound to a dataset field carries the dynamic property "dataAware" = true; plain
// combo boxes (without it) are also emptied by Desabilita.
//
// Desabilita (browse state), over every descendant widget of the window:
//   - line edits, spin and date boxes, combo boxes, check boxes, data-bound memos: disabled;
//     plain combo boxes are emptied; plain memos (QTextEdit/QPlainTextEdit) whose tag is not 99
//     are disabled and painted RGB 232,232,232 (tagged 99 they are left as they are);
//   - tool buttons (speed buttons): disabled when tagged 2, otherwise enabled;
//   - grids (QAbstractItemView): tagged 2: disabled and painted the window face colour;
//     otherwise enabled and painted RGB 239,239,230 (tag 55: the window face colour);
//   - push buttons named "BTNOK" or "BTNCANCEL" (objectName, any case): enabled when tagged 2,
//     otherwise disabled; all other push buttons: disabled when tagged 2, otherwise enabled.
// Abilita (edit state): the data-entry controls are enabled and painted in the normal base
// colour; buttons, tool buttons and grids take the opposite of their browse state (a grid
// enabled while browsing is disabled while editing, so the current row cannot move).
// Widgets inside a spin box or combo box are handled through their owner.

class QWidget;

namespace qorb {

inline constexpr const char *kPropTag = "tag";
inline constexpr const char *kPropDataAware = "dataAware";

int tagDe(const QWidget *w);
void definirTag(QWidget *w, int tag);
void marcarDataAware(QWidget *w, bool sim = true);

void Desabilita(QWidget *janela);
void Abilita(QWidget *janela);

} // namespace qorb
