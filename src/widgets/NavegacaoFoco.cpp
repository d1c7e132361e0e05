#include "NavegacaoFoco.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace qorb {

namespace {
const char *const kPropObservado = "qorbNavegacaoFoco";

bool interessa(const QWidget *w) {
    if (qobject_cast<const QLineEdit *>(w)) {
        // The line edit of a combo or spin box: the owner is watched.
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p))
                return false;
        return true;
    }
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QCheckBox *>(w) ||
           qobject_cast<const QRadioButton *>(w) || qobject_cast<const QComboBox *>(w);
}
} // namespace

NavegacaoFoco::NavegacaoFoco(QWidget *janela) : QObject(janela), m_janela(janela) {
    setObjectName(QStringLiteral("NavegacaoFoco"));
}

NavegacaoFoco *NavegacaoFoco::instalar(QWidget *janela) {
    if (!janela)
        return nullptr;
    auto *nav = janela->findChild<NavegacaoFoco *>(QStringLiteral("NavegacaoFoco"),
                                                   Qt::FindDirectChildrenOnly);
    if (!nav)
        nav = new NavegacaoFoco(janela);
    const auto filhos = janela->findChildren<QWidget *>();
    for (QWidget *w : filhos)
        if (interessa(w))
            nav->observar(w);
    return nav;
}

void NavegacaoFoco::observar(QWidget *w) {
    if (!w || w->property(kPropObservado).toBool())
        return;
    w->setProperty(kPropObservado, true);
    w->installEventFilter(this);
    // An editable combo box or a spin box receives keys in its inner line edit first.
    if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
        if (auto *le = w->findChild<QLineEdit *>())
            le->installEventFilter(this);
}

QWidget *NavegacaoFoco::proximo(QWidget *atual, bool avancar) {
    if (!atual)
        return nullptr;
    QWidget *janela = atual->window();
    // A focus proxy's owner is where the chain position is.
    while (atual->parentWidget() && atual->parentWidget()->focusProxy() == atual)
        atual = atual->parentWidget();
    QWidget *w = atual;
    for (;;) {
        w = avancar ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == atual)
            return nullptr;
        if (w->window() != janela || w->focusProxy())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() &&
            w->isVisibleTo(janela) && w != janela)
            return w;
    }
}

bool NavegacaoFoco::mover(QWidget *atual, bool avancar) {
    QWidget *w = proximo(atual, avancar);
    if (!w)
        return false;
    w->setFocus(avancar ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool NavegacaoFoco::eventFilter(QObject *obj, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(obj, event);
    auto *w = qobject_cast<QWidget *>(obj);
    auto *k = static_cast<QKeyEvent *>(event);
    if (!w || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Keys of an inner line edit count as the owner's.
    QWidget *dono = w;
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p)) {
            dono = p;
            break;
        }
    const int key = k->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (auto *combo = qobject_cast<QComboBox *>(dono)) {
        if (!enter || combo->view()->isVisible())
            return false;
        return mover(dono, true);
    }
    if (enter || key == Qt::Key_Down)
        return mover(dono, true);
    if (key == Qt::Key_Up)
        return mover(dono, false);
    return false;
}

} // namespace qorb
