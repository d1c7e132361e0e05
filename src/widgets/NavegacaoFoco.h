#pragma once
// Focus moves of the data-entry windows: Enter (Return or keypad Enter) and Down move the focus
// to the next box of the window's tab order, Up to the previous one.
//
//   NavegacaoFoco::instalar(janela);   // after the window's controls are built
//
// The filter watches the window's line edits, spin and date boxes, check boxes, radio buttons
// and combo boxes. On a combo box only Enter moves on (Up and Down keep choosing items) and an
// open list is left alone; multi-line memos and grids keep their own keys. Widgets created
// later are picked up by calling instalar() again (a widget is never filtered twice), or with
// the widget-level overload.

#include <QObject>

class QWidget;

namespace qorb {

class NavegacaoFoco : public QObject {
    Q_OBJECT
public:
    // Installs (or refreshes) the window's filter and returns it; it is a child of the window.
    static NavegacaoFoco *instalar(QWidget *janela);
    // Watches one more widget.
    void observar(QWidget *w);

    // The next (or previous) widget of the window's tab order that can take the focus; null
    // when there is none.
    static QWidget *proximo(QWidget *atual, bool avancar);
    // Moves the focus from atual; false when there is nowhere to go.
    static bool mover(QWidget *atual, bool avancar);

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    explicit NavegacaoFoco(QWidget *janela);
    QWidget *m_janela;
};

} // namespace qorb
