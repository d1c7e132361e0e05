/*
 * Routes every message box of the module to one sink and keeps the process's request to end.
 * messages() picks the sink: the calling thread's own one, set by setThreadMessages, wins over the
 * process-wide one from setMessages, and the console sink serves when neither is set.
 * ShowMessageEspecial fills in a request's missing buttons and title before passing it to that
 * sink. ConsoleMessages and RecordingMessages answer without asking anyone, each through
 * fallbackAnswer.
 */
#include "Messages.h"

#include <QCoreApplication>
#include <cstdio>

namespace qorb {
namespace {
ConsoleMessages g_console;
IMessages *g_sink = nullptr;
EndHandler g_end;
bool g_endRequested = false;
// Each thread has its own copy, starting null, so installing one here affects only the thread that
// did it.
thread_local IMessages *t_sink = nullptr;
} // namespace

void solicitarEncerramento(int codigo) {
    // The flag is set before the handler runs, so encerramentoSolicitado reports the request
    // whichever handler is installed. With no handler and no QCoreApplication, recording the flag
    // is all that happens.
    g_endRequested = true;
    if (g_end) {
        g_end(codigo);
        return;
    }
    if (QCoreApplication::instance())
        QCoreApplication::exit(codigo);
}

EndHandler setEncerramento(EndHandler handler) {
    // The handler being replaced is handed back, so a caller can put it back later; an empty
    // handler in g_end means the default path below.
    EndHandler previous = std::move(g_end);
    g_end = std::move(handler);
    return previous;
}

bool encerramentoSolicitado() {
    return g_endRequested;
}
void limparEncerramento() {
    g_endRequested = false;
}

QString defaultTitle(MsgKind kind) {
    switch (kind) {
    case MsgKind::Warning:
        return QStringLiteral("Atenção");
    case MsgKind::Error:
        return QStringLiteral("Erro");
    case MsgKind::Information:
        return QStringLiteral("Informação");
    case MsgKind::Confirmation:
        return QStringLiteral("Confirmação");
    case MsgKind::Custom:
        break;
    }
    return kTituloAplicacao;
}

IMessages &messages() {
    if (t_sink)
        return *t_sink;
    return g_sink ? *g_sink : g_console;
}

IMessages *setThreadMessages(IMessages *sink) {
    IMessages *previous = t_sink;
    t_sink = sink;
    return previous;
}

IMessages *setMessages(IMessages *sink) {
    IMessages *previous = g_sink;
    g_sink = sink;
    return previous;
}

MsgButton ShowMessageEspecial(const QString &message, MsgKind kind,
                              const std::vector<MsgButton> &buttons, const QString &title,
                              const QStringList &captions, MsgButton defaultButton) {
    MessageRequest r;
    r.text = message;
    r.kind = kind;
    // A request with no buttons gets a single Ok, so a sink never sees an empty list from here.
    r.buttons = buttons.empty() ? std::vector<MsgButton>{MsgButton::Ok} : buttons;
    // The title is resolved here, so a sink never has to pick one; Custom falls through to the
    // application title.
    r.title = title.isEmpty() ? defaultTitle(kind) : title;
    r.captions = captions;
    r.defaultButton = defaultButton;
    return messages().show(r);
}

void avisar(const QString &text) {
    ShowMessageEspecial(text, MsgKind::Warning, {MsgButton::Ok});
}
void informar(const QString &text) {
    ShowMessageEspecial(text, MsgKind::Information, {MsgButton::Ok});
}
void mostrarErro(const QString &text) {
    ShowMessageEspecial(text, MsgKind::Error, {MsgButton::Ok});
}
bool confirmar(const QString &text, MsgButton defaultButton) {
    // Only Yes gives true; No, or any other button a sink returns, counts as no.
    return ShowMessageEspecial(text, MsgKind::Confirmation, {MsgButton::Yes, MsgButton::No}, {}, {},
                               defaultButton) == MsgButton::Yes;
}

// The answer when no one chooses: the default button if one is set, else the first button, else
// Ok. For buttons {Yes, No} with no default, this gives Yes.
static MsgButton fallbackAnswer(const MessageRequest &r) {
    if (r.defaultButton != MsgButton::None)
        return r.defaultButton;
    return r.buttons.empty() ? MsgButton::Ok : r.buttons.front();
}

namespace {

// The caption of a button as a message box shows it.
QString legendaBotao(const MessageRequest &r, MsgButton b) {
    // A caption is matched to its button by index. An empty or missing caption falls back to the
    // standard text, and the '&' marks are removed, so "&Salvar" prints as "Salvar".
    // MsgButton::None gives an empty text.
    for (std::size_t i = 0; i < r.buttons.size(); ++i)
        if (r.buttons[i] == b && int(i) < r.captions.size() && !r.captions[int(i)].isEmpty())
            return QString(r.captions[int(i)]).remove(QLatin1Char('&'));
    switch (b) {
    case MsgButton::Ok:
        return QStringLiteral("OK");
    case MsgButton::Cancel:
        return QStringLiteral("Cancelar");
    case MsgButton::Yes:
        return QStringLiteral("Sim");
    case MsgButton::No:
        return QStringLiteral("Não");
    case MsgButton::Abort:
        return QStringLiteral("Anular");
    case MsgButton::Retry:
        return QStringLiteral("Repetir");
    case MsgButton::Ignore:
        return QStringLiteral("Ignorar");
    case MsgButton::All:
        return QStringLiteral("Todos");
    case MsgButton::YesToAll:
        return QStringLiteral("Sim para Todos");
    case MsgButton::NoToAll:
        return QStringLiteral("Não para Todos");
    case MsgButton::None:
        break;
    }
    return QString();
}

} // namespace

// A question (more than one button) is answered with its default button, and the answer is
// printed after it, so the output tells what the run went on with.
MsgButton ConsoleMessages::show(const MessageRequest &request) {
    const MsgButton resposta = fallbackAnswer(request);
    QString linha = request.title + QStringLiteral(": ") + request.text;
    // Only a question gets an answer line; a plain notice with one button prints just the title
    // and the text.
    if (request.buttons.size() > 1)
        linha += QStringLiteral("\n  Resposta: ") + legendaBotao(request, resposta);
    // The text is converted to the local 8-bit encoding for the terminal.
    std::fprintf(stderr, "%s\n", linha.toLocal8Bit().constData());
    return resposta;
}

MsgButton RecordingMessages::show(const MessageRequest &request) {
    shown.push_back(request);
    // Queued answers are used front first, one for each request. Once the queue is empty, every
    // request gets the fallback answer.
    if (!answers.empty()) {
        const MsgButton a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    return fallbackAnswer(request);
}

QStringList RecordingMessages::texts() const {
    QStringList out;
    for (const auto &r : shown)
        out << r.text;
    return out;
}

} // namespace qorb
