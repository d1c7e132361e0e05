#include "CursorMascara.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace qorb {
namespace {
const char *const kPropInstalado = "qorbCursorMascara";

// The blank character of a pattern ("99/99/9999;_" has "_"; Qt's default is a space).
QChar brancoDaMascara(const QLineEdit *caixa) {
    const QString m = caixa->inputMask();
    const qsizetype i = m.lastIndexOf(QLatin1Char(';'));
    return i >= 0 && i + 1 < m.size() ? m.at(i + 1) : QLatin1Char(' ');
}
} // namespace

void CursorMascara::instalar(QLineEdit *caixa) {
    if (!caixa || caixa->property(kPropInstalado).toBool())
        return;
    caixa->setProperty(kPropInstalado, true);
    caixa->installEventFilter(new CursorMascara(caixa));
}

int CursorMascara::primeiraPosicaoLivre(const QLineEdit *caixa) {
    if (!caixa || caixa->inputMask().isEmpty())
        return -1;
    // The shown text has the pattern's blank wherever nothing was typed yet; the punctuation of
    // the pattern is never that blank.
    const QString mostrado = caixa->displayText();
    const QChar branco = brancoDaMascara(caixa);
    return int(mostrado.indexOf(branco));
}

void CursorMascara::levarAoInicio(QLineEdit *caixa, bool soSeAdiante) {
    const int livre = primeiraPosicaoLivre(caixa);
    if (livre < 0 || caixa->hasSelectedText())
        return;
    if (!soSeAdiante || caixa->cursorPosition() > livre)
        caixa->setCursorPosition(livre);
}

bool CursorMascara::eventFilter(QObject *obj, QEvent *event) {
    auto *caixa = qobject_cast<QLineEdit *>(obj);
    if (!caixa || caixa->inputMask().isEmpty())
        return QObject::eventFilter(obj, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const auto motivo = static_cast<QFocusEvent *>(event)->reason();
        // A click is dealt with when the button is released, where it put the cursor.
        if (motivo == Qt::MouseFocusReason || motivo == Qt::PopupFocusReason ||
            motivo == Qt::ActiveWindowFocusReason)
            break;
        // The box places its cursor after this event (at the pattern's start for a Tab):
        // the first free position is set once it has.
        QPointer<QLineEdit> alvo(caixa);
        QTimer::singleShot(0, caixa, [alvo] {
            if (alvo && alvo->hasFocus())
                levarAoInicio(alvo, false);
        });
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            levarAoInicio(caixa, true);
        break;
    default:
        break;
    }
    return QObject::eventFilter(obj, event);
}

} // namespace qorb
