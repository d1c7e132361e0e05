#include "Gui.h"

#include "AbrirJanela.h"
#include "JanelasDigitacao.h"
#include "TabelaJanelas.h"

#include "BaseDados.h"
#include "Escalonamento.h"
#include "GuiMessages.h"
#include "IconesAplic.h"
#include "Messages.h"
#include "Paths.h"
#include "PinturaEmLadrilhos.h"
#include "RegistroJanelas.h"
#include "TFrmPrincipalMT8.h"
#include "TratarExcecoes.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "TFrmAnexoRelatorio.h"
#include "TFrmAnexos.h"
#include "TFrmConfiguracaoInicial.h"
#include "TFrmVisualiza.h"

namespace qorb {
namespace {

int g_sinal[2] = {-1, -1};

extern "C" void aoTerminar(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_sinal[1], &c, 1);
}

void instalarTratadores() {
    struct sigaction sa {};
    sa.sa_handler = aoTerminar;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

// SIGTERM, SIGINT and SIGHUP end the program from its first moment: the handler only writes to
// a pipe, which the event loop (also the loop of a message box or of the first-start window)
// watches once the application exists. Installed before anything can block.
void capturarSinais() {
    if (g_sinal[0] >= 0 || ::pipe2(g_sinal, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    instalarTratadores();
}

// The embedded database engine takes over SIGTERM when it starts; the program must still end
// when the session logs out or the system shuts down, so the signal becomes a normal quit.
void encerrarComSinais(QApplication &app) {
    if (g_sinal[0] < 0)
        return;
    auto *n = new QSocketNotifier(g_sinal[0], QSocketNotifier::Read, &app);
    QObject::connect(n, &QSocketNotifier::activated, &app, [] {
        char c;
        [[maybe_unused]] const auto r = ::read(g_sinal[0], &c, 1);
        // The windows close as on "Sair" (a run in progress is cancelled, edits are not
        // saved). The attachment is left to the process end: nothing uncommitted survives it,
        // and a detach made after such a signal was seen to wait inside the engine for good.
        QApplication::closeAllWindows();
        ::_exit(0);
    });
}

// Without a display Qt would abort with its own English message: say it plainly instead.
const char *const kSemTela =
    "qorb-tcemt: não há tela gráfica para abrir a janela do programa (DISPLAY e "
    "WAYLAND_DISPLAY não estão definidas).\n"
    "Abra o programa numa sessão gráfica, ou use um dos comandos sem janela "
    "(qorb-tcemt --help).\n";

bool semTela() {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QtMessageHandler g_tratadorAnterior = nullptr;

// While the application is created: a fatal message is the display that cannot be opened.
void tratadorAoAbrirTela(QtMsgType tipo, const QMessageLogContext &contexto, const QString &m) {
    if (tipo != QtFatalMsg) {
        if (g_tratadorAnterior)
            g_tratadorAnterior(tipo, contexto, m);
        return;
    }
    std::fprintf(stderr,
                 "qorb-tcemt: não foi possível abrir a tela gráfica \"%s\".\n"
                 "Abra o programa numa sessão gráfica, ou use um dos comandos sem janela "
                 "(qorb-tcemt --help).\n(Qt: %s)\n",
                 qgetenv("DISPLAY").constData(), qUtf8Printable(m.section('\n', 0, 0)));
    std::fflush(stderr);
    ::_exit(kSaidaSemTela);
}

// Qt's own texts (file and folder choosers, standard buttons, context menus) in Portuguese.
void carregarTraducoes(QApplication &app) {
    auto *t = new QTranslator(&app);
    if (t->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(t);
    else
        std::fputs("qorb-tcemt: tradução do Qt para o português (qtbase_pt_BR.qm) não "
                   "encontrada; instale o pacote qt6-translations-l10n.\n",
                   stderr);
}

// The message boxes of the windows; an error box is also written to the standard error, so
// the session's log tells why the program stopped.
class MensagensPrograma : public IMessages {
public:
    MsgButton show(const MessageRequest &r) override {
        // A box shown after the database engine started (the start-up error box among them)
        // must still give way to SIGTERM.
        instalarTratadores();
        if (r.kind == MsgKind::Error) {
            std::fprintf(stderr, "qorb-tcemt: %s: %s\n", qUtf8Printable(r.title),
                         qUtf8Printable(QString(r.text).replace('\n', ' ')));
            std::fflush(stderr);
        }
        return guiMessages().show(r);
    }
};

} // namespace

void registrarJanelasPrograma() {
    // Each window under its class name; a command whose window is not registered stays
    // disabled in the main window. The manual-entry and settings windows, and the entries of
    // the "Lanç. Manual" menu, come from their table.
    registrarTabelaJanelas();
    registrarJanela(QStringLiteral("TFrmVisualiza"),
                    [](QWidget *p) { return new TFrmVisualiza(p); });
    // The annex report windows and the term; their "Digitação" opens a registered window.
    for (const QString &classe : TFrmAnexoRelatorio::classes())
        registrarJanela(classe,
                        [classe](QWidget *p) { return TFrmAnexoRelatorio::criar(classe, p); });
    TFrmAnexoRelatorio::setAbridorDigitacao(
        [](const QString &janela, QWidget *p) { mostrarModal(criarJanela(janela, p)); });
    // The annex catalogue and the annex value-entry windows.
    registrarJanela(QStringLiteral("TFrmAnexos"), [](QWidget *p) { return new TFrmAnexos(p); });
    for (const QString &classe : janelasDigitacao())
        registrarJanela(classe, [classe](QWidget *p) { return criarJanelaDigitacao(classe, p); });
    TFrmAnexos::setAbridor(
        [](const QString &janela, QWidget *p) { mostrarModal(criarJanela(janela, p)); });
}

namespace {

// The last edge: an exception that escapes any event handler not guarded by its window is shown
// (through Tratar_Erro) instead of ending the program.
class AplicacaoProtegida : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receptor, QEvent *evento) override {
        bool tratado = false;
        tratarExcecoes([&] { tratado = QApplication::notify(receptor, evento); });
        return tratado;
    }
};

} // namespace

int runGui(int argc, char **argv, const QString &abrir) {
    // The window answers at once while a run keeps the cores busy.
    fatiaCurtaNestaThread();
    capturarSinais();
    if (semTela()) {
        std::fputs(kSemTela, stderr);
        return kSaidaSemTela;
    }
    g_tratadorAnterior = qInstallMessageHandler(tratadorAoAbrirTela);
    AplicacaoProtegida app(argc, argv);
    qInstallMessageHandler(g_tratadorAnterior);
    encerrarComSinais(app);
    // The desktop's style, painting the elements a run repaints often without Qt's thread pool.
    QApplication::setStyle(estiloEmLadrilhos());
    QApplication::setApplicationName(QStringLiteral("qorb-tcemt"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("qorb-tcemt"), iconePrograma()));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); // dates dd/mm/yyyy
    carregarTraducoes(app);
    MensagensPrograma caixas;
    ScopedMessages mensagens(&caixas);
    registrarJanelasPrograma();

    TFrmPrincipalMT8 janela;
    std::function<void()> abrirJanela;
    if (!abrir.isEmpty()) {
        abrirJanela = localizarJanela(janela, abrir);
        if (!abrirJanela) {
            std::fputs(erroNomeDesconhecido(janela, abrir).toLocal8Bit().constData(), stderr);
            return 64;
        }
    }
    // First start: no settings in the program folder yet.
    if (!temConfiguracao()) {
        std::fprintf(stderr,
                     "qorb-tcemt: QORB.INI não encontrado em %s; abrindo a configuração "
                     "inicial.\n",
                     qUtf8Printable(ProgramFolder()));
        std::fflush(stderr);
        // Closing the only window so far must not end the program before the main window.
        QApplication::setQuitOnLastWindowClosed(false);
        TFrmConfiguracaoInicial primeira;
        if (primeira.exec() != QDialog::Accepted)
            return 0;
        QApplication::setQuitOnLastWindowClosed(true);
    }
    guiMessages().setOwner(&janela);
    janela.showMaximized();
    // The database is connected right after the window is first shown.
    const bool conectado = janela.FormShow();
    // The engine may have taken the signals over while it started.
    instalarTratadores();
    if (!conectado || encerramentoSolicitado())
        return 1;
    if (abrirJanela)
        QTimer::singleShot(0, &janela, abrirJanela);
    return app.exec();
}

} // namespace qorb
