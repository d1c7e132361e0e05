#pragma once
// The message sink of the windows: every ShowMessageEspecial of the program becomes a modal
// QMessageBox owned by the active modal dialog, else the active window, else the application
// window given with setOwner().
//
// Use: the program installs one at start (setMessages(&guiMessages())); windows never build
// message boxes of their own, they call ShowMessageEspecial / avisar / confirmar (Messages.h).
//
//   - icon by kind: Warning -> warning, Error -> critical, Information -> information,
//     Confirmation -> question, Custom -> none;
//   - title: the request's title, or defaultTitle(kind) when it is empty;
//   - buttons in the order given; the request's captions replace the standard ones in order
//     (standard captions are Portuguese: "OK", "Cancelar", "&Sim", "&Não", ...);
//   - the default button has the focus; Esc answers Cancel, else No, else the only button;
//   - a system beep is played; a busy cursor shows the normal arrow while the box is up.

#include "Messages.h"

#include <QPointer>
#include <map>
#include <memory>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace qorb {

class GuiMessages : public IMessages {
public:
    MsgButton show(const MessageRequest &request) override;

    // The application window: owner of the boxes when no window of the program is active.
    void setOwner(QWidget *owner) { m_owner = owner; }
    QWidget *owner() const;

    // The box of a request, not shown yet, with the answer of each of its buttons. Used by
    // show(); open for tests and for callers that need a non-modal box.
    struct Caixa {
        std::unique_ptr<QMessageBox> box;
        std::map<QAbstractButton *, MsgButton> answers;
    };
    static Caixa criarCaixa(const MessageRequest &request, QWidget *parent = nullptr);

    // The standard Portuguese caption of a button.
    static QString legenda(MsgButton button);

private:
    QPointer<QWidget> m_owner;
};

// The program's one GUI sink.
GuiMessages &guiMessages();

} // namespace qorb
