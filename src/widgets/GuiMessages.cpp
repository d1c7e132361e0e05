/*
 * Turns a MessageRequest into a modal QMessageBox, and the clicked button back into a MsgButton.
 * show() takes its parent from owner(), builds the box with criarCaixa, beeps, runs the box
 * modally and looks up the clicked button in the answer map that criarCaixa filled. criarCaixa
 * gives each request button a QMessageBox role and a caption, choosing the default and Esc buttons
 * along the way. guiMessages() holds the one instance.
 */
#include "GuiMessages.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>

namespace qorb {

QWidget *GuiMessages::owner() const {
    // A modal dialog that is up owns the box, so the box never hides behind it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *ativa = QApplication::activeWindow())
        return ativa;
    // m_owner is a QPointer, so an owner that has been destroyed yields null and the box then has
    // no parent.
    return m_owner;
}

// The & marks the mnemonic letter that Qt underlines. None, and any value not listed, gives an
// empty caption.
QString GuiMessages::legenda(MsgButton button) {
    switch (button) {
    case MsgButton::Ok:
        return QStringLiteral("OK");
    case MsgButton::Cancel:
        return QStringLiteral("Cancelar");
    case MsgButton::Yes:
        return QStringLiteral("&Sim");
    case MsgButton::No:
        return QStringLiteral("&Não");
    case MsgButton::Abort:
        return QStringLiteral("&Abortar");
    case MsgButton::Retry:
        return QStringLiteral("&Repetir");
    case MsgButton::Ignore:
        return QStringLiteral("&Ignorar");
    case MsgButton::All:
        return QStringLiteral("&Todos");
    case MsgButton::YesToAll:
        return QStringLiteral("Sim p/ &Todos");
    case MsgButton::NoToAll:
        return QStringLiteral("N&ão p/ Todos");
    case MsgButton::None:
        break;
    }
    return {};
}

namespace {

QMessageBox::Icon iconeDe(MsgKind kind) {
    switch (kind) {
    case MsgKind::Warning:
        return QMessageBox::Warning;
    case MsgKind::Error:
        return QMessageBox::Critical;
    case MsgKind::Information:
        return QMessageBox::Information;
    case MsgKind::Confirmation:
        return QMessageBox::Question;
    case MsgKind::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

// Retry, Ignore and None fall to ActionRole, which neither accepts nor rejects the box.
QMessageBox::ButtonRole papelDe(MsgButton b) {
    switch (b) {
    case MsgButton::Ok:
        return QMessageBox::AcceptRole;
    case MsgButton::Cancel:
    case MsgButton::Abort:
        return QMessageBox::RejectRole;
    case MsgButton::Yes:
    case MsgButton::YesToAll:
    case MsgButton::All:
        return QMessageBox::YesRole;
    case MsgButton::No:
    case MsgButton::NoToAll:
        return QMessageBox::NoRole;
    case MsgButton::Retry:
    case MsgButton::Ignore:
    case MsgButton::None:
        break;
    }
    return QMessageBox::ActionRole;
}

} // namespace

GuiMessages::Caixa GuiMessages::criarCaixa(const MessageRequest &request, QWidget *parent) {
    Caixa c;
    c.box = std::make_unique<QMessageBox>(parent);
    QMessageBox &box = *c.box;
    box.setIcon(iconeDe(request.kind));
    box.setWindowTitle(request.title.isEmpty() ? defaultTitle(request.kind) : request.title);
    box.setText(request.text);
    // Plain text, so a message containing markup characters shows them literally instead of as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    const std::vector<MsgButton> buttons =
        request.buttons.empty() ? std::vector<MsgButton>{MsgButton::Ok} : request.buttons;
    QPushButton *padrao = nullptr;
    QPushButton *escape = nullptr;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const MsgButton b = buttons[i];
        // Captions apply by position: captions[i] replaces button i's standard caption unless it
        // is empty or missing.
        const QString caption =
            qsizetype(i) < request.captions.size() && !request.captions[qsizetype(i)].isEmpty()
                ? request.captions[qsizetype(i)]
                : legenda(b);
        QPushButton *p = box.addButton(caption, papelDe(b));
        c.answers[p] = b;
        // If the default button is listed more than once, the last of them becomes the default.
        if (b == request.defaultButton)
            padrao = p;
        // Any Cancel takes Esc, with the last Cancel winning; a No takes it only when nothing has
        // yet. Example: Yes, No, Cancel gives Esc to Cancel, while Yes, Retry leaves Esc without a
        // button.
        if (b == MsgButton::Cancel || (b == MsgButton::No && !escape))
            escape = p;
    }
    if (!padrao && !c.answers.empty()) {
        // The first button, as the platform's dialog does when no default is named.
        for (auto *b : box.buttons())
            if (c.answers.count(b) && c.answers[b] == buttons.front())
                padrao = qobject_cast<QPushButton *>(b);
    }
    if (padrao) {
        box.setDefaultButton(padrao);
        padrao->setFocus();
    }
    if (escape)
        box.setEscapeButton(escape);
    else if (buttons.size() == 1)
        box.setEscapeButton(box.buttons().front());
    return c;
}

MsgButton GuiMessages::show(const MessageRequest &request) {
    Caixa c = criarCaixa(request, owner());
    QApplication::beep();
    // A busy cursor of a long operation must not hide that the box waits for the user.
    const bool ocupado = QApplication::overrideCursor() != nullptr;
    // The arrow is pushed onto the override-cursor stack and popped afterwards, so the busy cursor
    // comes back when the box closes.
    if (ocupado)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    c.box->exec();
    if (ocupado)
        QApplication::restoreOverrideCursor();
    // A close with no mapped button, where clickedButton is null or unknown, answers None.
    auto it = c.answers.find(c.box->clickedButton());
    if (it != c.answers.end())
        return it->second;
    return MsgButton::None;
}

GuiMessages &guiMessages() {
    // Built on the first call and kept until the program ends.
    static GuiMessages sink;
    return sink;
}

} // namespace qorb
