/*
 * Switches the controls of a window between browse and edit state. Desabilita and Abilita both run
 * aplicar, which walks the window's descendants once and handles each by its widget class. Tags
 * and the data-bound mark are dynamic properties, read back through tagDe and dataAware. A widget
 * without them reads as tag 0 and not data-bound. Widgets of any other class, such as labels and
 * frames, are left untouched.
 */
#include "EstadoJanela.h"

#include "Grade.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace qorb {

int tagDe(const QWidget *w) {
    // A null widget, or one without the property, reads as tag 0, as does a value that does not
    // convert to int.
    return w ? w->property(kPropTag).toInt() : 0;
}
void definirTag(QWidget *w, int tag) {
    if (w)
        w->setProperty(kPropTag, tag);
}
void marcarDataAware(QWidget *w, bool sim) {
    if (w)
        w->setProperty(kPropDataAware, sim);
}

namespace {

bool dataAware(const QWidget *w) {
    return w->property(kPropDataAware).toBool();
}

// A widget that belongs to a composite control (the line edit of a combo or spin box, the
// viewport of a view) is switched through its owner.
bool parteDeOutro(const QWidget *w) {
    // Walks every ancestor, not only the direct parent, so a widget nested at any depth inside a
    // combo box, spin box or view is skipped.
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

void pintarBase(QWidget *w, const QColor &cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    p.setColor(QPalette::Disabled, QPalette::Base, cor);
    w->setPalette(p);
}

QColor corNormal(const QWidget *w) {
    return QApplication::palette(w).color(QPalette::Base);
}
QColor corFace(const QWidget *w) {
    return QApplication::palette(w).color(QPalette::Window);
}

bool botaoConfirmaCancela(const QWidget *w) {
    const QString n = w->objectName().toUpper();
    return n == QLatin1String("BTNOK") || n == QLatin1String("BTNCANCEL");
}

void aplicar(QWidget *janela, bool edicao) {
    if (!janela)
        return;
    // Every descendant at any depth, so controls inside group boxes and tab pages are switched as
    // well.
    const auto filhos = janela->findChildren<QWidget *>();
    for (QWidget *w : filhos) {
        if (parteDeOutro(w))
            continue;
        const int tag = tagDe(w);
        // Editing always enables a memo and repaints it. Browsing disables a data-bound memo
        // without repainting it, so it keeps whatever base colour it had.
        if (qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
            if (edicao) {
                w->setEnabled(true);
                pintarBase(w, corNormal(w));
            } else if (dataAware(w)) {
                w->setEnabled(false);
            } else if (tag != 99) {
                w->setEnabled(false);
                pintarBase(w, kCorMemoDesabilitado);
            }
            continue;
        }
        // Only a plain combo is emptied while browsing. Index -1 clears the selection, and an
        // editable combo also has its edit text cleared, since that text is not tied to the index.
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (!edicao && !dataAware(w)) {
                combo->setCurrentIndex(-1);
                if (combo->isEditable())
                    combo->clearEditText();
            }
            w->setEnabled(edicao);
            if (edicao)
                pintarBase(w, corNormal(w));
            continue;
        }
        // Check boxes are enabled or disabled but never repainted. The others get the normal base
        // colour back only when editing.
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
            qobject_cast<QCheckBox *>(w)) {
            w->setEnabled(edicao);
            if (edicao && !qobject_cast<QCheckBox *>(w))
                pintarBase(w, corNormal(w));
            continue;
        }
        if (auto *grade = qobject_cast<QAbstractItemView *>(w)) {
            // Browsing: tag 2 disabled; editing: the other way round.
            const bool habilitada = edicao ? tag == 2 : tag != 2;
            grade->setEnabled(habilitada);
            // A disabled grid and a tag-55 grid get the window face colour. For example, a tag-55
            // grid while editing is disabled and face-coloured, and a tag-0 grid while browsing is
            // enabled and painted kCorLinhaImpar.
            if (!habilitada || tag == 55)
                pintarBase(grade, corFace(grade));
            else
                pintarBase(grade, kCorLinhaImpar);
            continue;
        }
        if (qobject_cast<QToolButton *>(w)) {
            const bool habilitado = edicao ? tag == 2 : tag != 2;
            w->setEnabled(habilitado);
            continue;
        }
        if (qobject_cast<QPushButton *>(w)) {
            // First the browse state is worked out, then editing flips it. An untagged BTNOK is
            // disabled while browsing and enabled while editing; an untagged other button is the
            // reverse.
            bool habilitado = botaoConfirmaCancela(w) ? tag == 2 : tag != 2;
            if (edicao)
                habilitado = !habilitado;
            w->setEnabled(habilitado);
            continue;
        }
    }
}

} // namespace

void Desabilita(QWidget *janela) {
    aplicar(janela, false);
}
void Abilita(QWidget *janela) {
    aplicar(janela, true);
}

} // namespace qorb
