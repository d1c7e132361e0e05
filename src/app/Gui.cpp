#include "Gui.h"

#include "AbrirJanela.h"
#include "JanelasDigitacao.h"
#include "JanelasManuais.h"
#include "JanelasManuais2.h"

#include "GuiMessages.h"
#include "IconesAplic.h"
#include "Messages.h"
#include "RegistroJanelas.h"
#include "TFrmPrincipalMT8.h"
#include "TratarExcecoes.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "TFrmAnexoRelatorio.h"
#include "TFrmAnexos.h"
#include "TFrmClassificacao.h"
#include "TFrmEntidade.h"
#include "TFrmGeral.h"
#include "TFrmVisualiza.h"

namespace qorb {
namespace {

int g_sinal[2] = {-1, -1};

extern "C" void aoTerminar(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_sinal[1], &c, 1);
}

// The embedded database engine takes over SIGTERM when it starts; the program must still end
// when the session logs out or the system shuts down, so the signal becomes a normal quit.
void encerrarComSinais(QApplication &app) {
    if (::pipe(g_sinal) != 0)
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
    struct sigaction sa {};
    sa.sa_handler = aoTerminar;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}

} // namespace

void registrarJanelasPrograma() {
    // Each window under its class name; a command whose window is not registered stays
    // disabled in the main window.
    registrarJanela(QStringLiteral("TFrmEntidade"), [](QWidget *p) { return new TFrmEntidade(p); });
    registrarJanela(QStringLiteral("TFrmGeral"), [](QWidget *p) { return new TFrmGeral(p); });
    registrarJanela(QStringLiteral("TFrmDespesa"), [](QWidget *p) { return new TFrmDespesa(p); });
    registrarJanela(QStringLiteral("TFrmReceita"), [](QWidget *p) { return new TFrmReceita(p); });
    registrarJanela(QStringLiteral("TFrmResto"), [](QWidget *p) { return new TFrmResto(p); });
    registrarJanela(QStringLiteral("TFrmTipoOrgao"),
                    [](QWidget *p) { return new TFrmTipoOrgao(p); });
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
    // The manual-entry windows built on the window family.
    for (const QString &classe : janelasManuaisConstruidas())
        registrarJanelaComArgs(classe, [classe](QWidget *p, const QVariantMap &args) {
            return criarJanelaManual(classe, p, args);
        });
    // The justification of documents not sent and the tempestive bidding dates: no table of
    // their own, so no descriptor.
    for (const auto &[classe, fabrica] : janelasProprias2())
        registrarJanelaComArgs(QString::fromLatin1(classe), fabrica);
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
    AplicacaoProtegida app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorb-tcemt"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("qorb-tcemt"), iconePrograma()));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); // dates dd/mm/yyyy
    ScopedMessages mensagens(&guiMessages());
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
    guiMessages().setOwner(&janela);
    janela.showMaximized();
    // The database is connected right after the window is first shown.
    if (!janela.FormShow() || encerramentoSolicitado())
        return 1;
    encerrarComSinais(app);
    if (abrirJanela)
        QTimer::singleShot(0, &janela, abrirJanela);
    return app.exec();
}

} // namespace qorb
