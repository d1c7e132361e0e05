#pragma once
// Every message box of the module goes through this interface: the windows show a dialog, the
// command line prints, tests record and answer. Nothing below the windows includes a widget.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qorb {

inline const QString kTituloAplicacao = QStringLiteral("QORB 8.0 - MÓDULO TCE/MT");

enum class MsgKind { Warning, Error, Information, Confirmation, Custom };
enum class MsgButton { None, Ok, Cancel, Yes, No, Abort, Retry, Ignore, All, YesToAll, NoToAll };

struct MessageRequest {
    QString text;
    MsgKind kind = MsgKind::Information;
    std::vector<MsgButton> buttons{MsgButton::Ok};
    QString title;        // resolved title (never empty once sent)
    QStringList captions; // optional captions for the buttons, in order
    MsgButton defaultButton = MsgButton::None;
};

class IMessages {
public:
    virtual ~IMessages() = default;
    // Shows the message and returns the chosen button.
    virtual MsgButton show(const MessageRequest &request) = 0;
};

// The default title of a kind: "Atenção", "Erro", "Informação", "Confirmação" or the
// application title.
QString defaultTitle(MsgKind kind);

// The sink used by ShowMessageEspecial and the helpers below. The default one prints to the
// standard error and answers with the default button (or the first one).
IMessages &messages();
// Installs a sink (nullptr restores the default); returns the previous one.
IMessages *setMessages(IMessages *sink);
// Installs a sink for the calling thread only, ahead of the process's one (a worker thread's
// messages go to the window that waits on them); nullptr removes it. Returns the previous one.
IMessages *setThreadMessages(IMessages *sink);

MsgButton ShowMessageEspecial(const QString &message, MsgKind kind,
                              const std::vector<MsgButton> &buttons, const QString &title = {},
                              const QStringList &captions = {},
                              MsgButton defaultButton = MsgButton::None);

// Shorthands: a warning, an error, an information, and a Yes/No question (true for Yes).
void avisar(const QString &text);
void informar(const QString &text);
void mostrarErro(const QString &text);
bool confirmar(const QString &text, MsgButton defaultButton = MsgButton::Yes);

// Prints to the standard error; answers the default button or the first one.
class ConsoleMessages : public IMessages {
public:
    MsgButton show(const MessageRequest &request) override;
};

// Records every request and answers from a queue (then the default or first button).
class RecordingMessages : public IMessages {
public:
    MsgButton show(const MessageRequest &request) override;
    std::vector<MessageRequest> shown;
    std::vector<MsgButton> answers;
    QStringList texts() const;
};

// Asking the application to end, as the suite does after a fatal message. The default handler
// records the request and asks Qt's event loop to quit; tests install their own to observe it.
using EndHandler = std::function<void(int)>;
void solicitarEncerramento(int codigo = 1);
// Installs a handler (an empty one restores the default); returns the previous one.
EndHandler setEncerramento(EndHandler handler);
bool encerramentoSolicitado();
void limparEncerramento();

// Installs a sink for the lifetime of the object.
class ScopedMessages {
public:
    explicit ScopedMessages(IMessages *sink) : m_previous(setMessages(sink)) {}
    ~ScopedMessages() { setMessages(m_previous); }
    ScopedMessages(const ScopedMessages &) = delete;
    ScopedMessages &operator=(const ScopedMessages &) = delete;

private:
    IMessages *m_previous;
};

} // namespace qorb
