/*
 * The program's main window: a coloured top strip with the title and "Sair", a bar of grouped
 * command buttons on the left, an MDI area that holds one maximized child window at a time, and a
 * status bar with a scrolling text, date, clock, exercise, client and build panes. Buttons and the
 * "Lanç. Manual" menu open either a child (abrirFilha) or a modal dialog (abrirDialogo) by class
 * name through the window registry. While the generator window reports an active run through
 * execucaoMudou, the window-opening commands are disabled and both openers refuse. The database is
 * connected once, after the first show, and a failure ends the module; closing the program first
 * closes the child, and a child that refuses keeps the program open.
 */
#include "TFrmPrincipalMT8.h"

#include "BarraGrupos.h"
#include "BaseDados.h"
#include "ConsultasCliente.h"
#include "Funcoes.h"
#include "IconesAplic.h"
#include "Messages.h"
#include "PastaAplic.h"
#include "Paths.h"
#include "RegistroJanelas.h"
#include "Settings.h"
#include "TFrmAplic.h"
#include "TfrmAguardeVista.h"
#include "TratarExcecoes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qorb {

namespace {

// Command buttons that open a window: button -> window. The generator window is built in; the
// others come from the registry.
struct ComandoJanela {
    // Object name the button gets in criarBarra; it is found again with findChild, so a name that
    // matches no button leaves that button out of m_botoesJanelas and atualizarComandos never
    // enables or disables it.
    const char *botao;
    // Registry class name stored on the button; atualizarComandos enables the button only when
    // this class is registered, except TFrmAplic, which abrirFilha builds itself when the registry
    // has none.
    const char *janela;
};
// "Lanç. Manual", "Site PUG" and "LRF Cidadão" are absent: they open no registered window, and
// m_btnLanc is handled on its own in atualizarComandos.
const ComandoJanela kComandos[] = {
    {"BtnGeraXML", "TFrmAplic"},        {"BtnVisualizar", "TFrmVisualiza"},
    {"BtnAnexos", "TFrmAnexos"},        {"BtnEntidade", "TFrmEntidade"},
    {"BtnGerais", "TFrmGeral"},         {"BtnFonteDespesa", "TFrmDespesa"},
    {"BtnFonteReceita", "TFrmReceita"}, {"BtnFonteRestos", "TFrmResto"},
    {"BtnTipoOrgao", "TFrmTipoOrgao"},
};

// Dynamic property that holds the window class, shared by the buttons and the menu actions;
// atualizarComandos reads it on both, and an action whose property is empty keeps its state.
const char *const kPropJanela = "qorbJanela";

// A sunken label used as a status-bar pane; the object name is how painel() finds it later, and
// largura 0 leaves the minimum width to the layout.
QLabel *novoPainel(QWidget *parent, const char *nome, int largura = 0) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setContentsMargins(4, 0, 4, 0);
    if (largura)
        l->setMinimumWidth(largura);
    return l;
}

} // namespace

// When the release executable is found in the program folder (searched without regard to case),
// its modification time and the build info are appended to the title; otherwise the caption is the
// bare title.
QString TFrmPrincipalMT8::legendaJanela() {
    const QString exe = findInFolderNoCase(ProgramFolder(), kExecutavelRelease);
    const QFileInfo fi(exe);
    if (!fi.isFile())
        return kTituloAplicacao;
    return kTituloAplicacao + QStringLiteral(" - Atualizado dia ") +
           fi.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
           QStringLiteral(" - Versão: ") + GetBuildInfo();
}

TFrmPrincipalMT8::TFrmPrincipalMT8(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FrmPrincipalMT8"));
    // FormCreate: the process-wide date format, the caption and the version pane.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    setWindowTitle(legendaJanela());
    setWindowIcon(iconePrograma());

    auto *centro = new QWidget(this);
    auto *geral = new QVBoxLayout(centro);
    geral->setContentsMargins(0, 0, 0, 0);
    geral->setSpacing(0);

    // Top strip: the title on the left, "Sair" on the right.
    auto *topo = new QWidget(centro);
    topo->setObjectName(QStringLiteral("PainelTopo"));
    // Without auto-fill the Window colour set in the palette below is never painted and the strip
    // keeps the parent's background.
    topo->setAutoFillBackground(true);
    QPalette pt = topo->palette();
    pt.setColor(QPalette::Window, QColor(31, 78, 140));
    pt.setColor(QPalette::WindowText, Qt::white);
    topo->setPalette(pt);
    auto *lt = new QHBoxLayout(topo);
    lt->setContentsMargins(8, 4, 8, 4);
    auto *titulo = new QLabel(kTituloAplicacao, topo);
    titulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont ft = titulo->font();
    ft.setBold(true);
    // 30% larger than the inherited font.
    ft.setPointSizeF(ft.pointSizeF() * 1.3);
    titulo->setFont(ft);
    lt->addWidget(titulo);
    lt->addStretch(1);
    auto *sair = new QToolButton(topo);
    sair->setObjectName(QStringLiteral("BtnSair"));
    sair->setText(QStringLiteral("Sair"));
    sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    sair->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sair->setAutoRaise(true);
    ligarProtegido(sair, &QToolButton::clicked, this, &TFrmPrincipalMT8::BtnSairClick);
    lt->addWidget(sair);
    geral->addWidget(topo);

    auto *corpo = new QHBoxLayout;
    corpo->setSpacing(0);
    m_barra = new BarraGrupos(centro);
    // Fixed width, so all extra width goes to the MDI area, which has stretch 1 below.
    m_barra->setFixedWidth(190);
    corpo->addWidget(m_barra);
    m_mdi = new QMdiArea(centro);
    m_mdi->setObjectName(QStringLiteral("AreaFilhas"));
    m_mdi->setBackground(QColor(120, 135, 160));
    // A child larger than a small screen can still be reached.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    corpo->addWidget(m_mdi, 1);
    geral->addLayout(corpo, 1);
    setCentralWidget(centro);

    // atualizarComandos dereferences m_btnLanc and m_menuLanc, so it must run after criarBarra and
    // criarMenu have created them.
    criarBarra();
    criarMenu();
    criarStatus();
    atualizarComandos();
    m_barra->fecharTodos();
}

TFrmPrincipalMT8::~TFrmPrincipalMT8() = default;

void TFrmPrincipalMT8::criarBarra() {
    QStyle *s = style();
    const int aplic = m_barra->adicionarGrupo(QStringLiteral("Aplic"));
    // Connects a bar button to a member slot; used for every button of the bar.
    auto liga = [this](QToolButton *b, void (TFrmPrincipalMT8::*slot)()) {
        ligarProtegido(b, &QToolButton::clicked, this, slot);
    };
    m_btnLanc = m_barra->adicionarBotao(aplic, QStringLiteral("BtnLancManual"),
                                        QStringLiteral("Lanç. Manual"),
                                        s->standardIcon(QStyle::SP_FileDialogDetailedView));
    liga(m_btnLanc, &TFrmPrincipalMT8::BtnLancManualClick);
    liga(m_barra->adicionarBotao(aplic, QStringLiteral("BtnVisualizar"),
                                 QStringLiteral("Visualizar XML"),
                                 s->standardIcon(QStyle::SP_FileDialogContentsView)),
         &TFrmPrincipalMT8::BtnVisualizarClick);
    liga(m_barra->adicionarBotao(aplic, QStringLiteral("BtnSitePUG"), QStringLiteral("Site PUG"),
                                 s->standardIcon(QStyle::SP_DriveNetIcon)),
         &TFrmPrincipalMT8::BtnSitePUGClick);
    liga(m_barra->adicionarBotao(aplic, QStringLiteral("BtnLRF"), QStringLiteral("LRF Cidadão"),
                                 s->standardIcon(QStyle::SP_ComputerIcon)),
         &TFrmPrincipalMT8::BtnLRFClick);
    liga(m_barra->adicionarBotao(aplic, QStringLiteral("BtnGeraXML"),
                                 QStringLiteral("Gera XML 2012"), iconePrograma()),
         &TFrmPrincipalMT8::BtnGeraXMLClick);

    const int anexos = m_barra->adicionarGrupo(QStringLiteral("Anexos"));
    liga(m_barra->adicionarBotao(anexos, QStringLiteral("BtnAnexos"),
                                 QStringLiteral("Anexos TCE/MT"),
                                 s->standardIcon(QStyle::SP_DirOpenIcon)),
         &TFrmPrincipalMT8::BtnAnexosClick);

    const int conf = m_barra->adicionarGrupo(QStringLiteral("Configurações"));
    liga(m_barra->adicionarBotao(conf, QStringLiteral("BtnEntidade"), QStringLiteral("Entidade"),
                                 s->standardIcon(QStyle::SP_DirHomeIcon)),
         &TFrmPrincipalMT8::BtnEntidadeClick);
    liga(m_barra->adicionarBotao(conf, QStringLiteral("BtnGerais"), QStringLiteral("Gerais"),
                                 s->standardIcon(QStyle::SP_FileDialogInfoView)),
         &TFrmPrincipalMT8::BtnGeraisClick);
    liga(m_barra->adicionarBotao(conf, QStringLiteral("BtnFonteDespesa"),
                                 QStringLiteral("Fonte Despesa"),
                                 s->standardIcon(QStyle::SP_ArrowUp)),
         &TFrmPrincipalMT8::BtnFonteDespesaClick);
    liga(m_barra->adicionarBotao(conf, QStringLiteral("BtnFonteReceita"),
                                 QStringLiteral("Fonte Receita"),
                                 s->standardIcon(QStyle::SP_ArrowDown)),
         &TFrmPrincipalMT8::BtnFonteReceitaClick);
    liga(m_barra->adicionarBotao(conf, QStringLiteral("BtnFonteRestos"),
                                 QStringLiteral("Fonte Restos"),
                                 s->standardIcon(QStyle::SP_BrowserReload)),
         &TFrmPrincipalMT8::BtnFonteRestosClick);
    liga(m_barra->adicionarBotao(conf, QStringLiteral("BtnTipoOrgao"),
                                 QStringLiteral("Tipo de Orgão"),
                                 s->standardIcon(QStyle::SP_FileDialogListView)),
         &TFrmPrincipalMT8::BtnTipoOrgaoClick);

    // Each button that opens a window names its class, as the menu entries do.
    for (const ComandoJanela &c : kComandos)
        if (auto *b = findChild<QToolButton *>(QString::fromLatin1(c.botao))) {
            b->setProperty(kPropJanela, QString::fromLatin1(c.janela));
            // Only buttons actually found are collected, and these are the only buttons
            // atualizarComandos toggles.
            m_botoesJanelas << b;
        }
}

void TFrmPrincipalMT8::criarMenu() {
    // The entries as the program's start-up registered them (RegistroJanelas.h).
    m_menuLanc = new QMenu(this);
    // Parented to the window and shown as a popup under the button by BtnLancManualClick, not
    // placed in a menu bar.
    m_menuLanc->setObjectName(QStringLiteral("MenuLancManual"));
    QMenu *sub = nullptr;
    QString grupo;
    // Consecutive entries with the same group share one submenu; an ungrouped entry ends the run,
    // so A, A, (none), A gives submenu A with two entries, a top-level entry, then a second
    // submenu A, and A, B, A likewise gives three submenus.
    for (const EntradaMenu &e : entradasMenu()) {
        QAction *a = nullptr;
        if (e.grupo.isEmpty()) {
            sub = nullptr;
            a = m_menuLanc->addAction(e.legenda);
        } else {
            if (!sub || grupo != e.grupo) {
                sub = m_menuLanc->addMenu(e.grupo);
                grupo = e.grupo;
            }
            a = sub->addAction(e.legenda);
        }
        // The class is stored on every action, whatever its opening, so atualizarComandos can find
        // it.
        a->setProperty(kPropJanela, e.classe);
        switch (e.abertura) {
        case Abertura::Desabilitada:
            a->setEnabled(false);
            break;
        case Abertura::Nada:
            break; // exists and does nothing
        case Abertura::Justificativa:
            ligarProtegido(a, &QAction::triggered, this, &TFrmPrincipalMT8::JustificativaDocClick);
            break;
        case Abertura::Dialogo:
        case Abertura::DialogoComPasta: {
            // Copied out of e because the lambda outlives this loop iteration and the menu list.
            const QString janela = e.classe;
            const bool pasta = e.abertura == Abertura::DialogoComPasta;
            connect(a, &QAction::triggered, this, [this, janela, pasta] {
                tratarExcecoes([&] { abrirDialogo(janela, pasta); });
            });
            break;
        }
        }
    }
}

void TFrmPrincipalMT8::criarStatus() {
    QStatusBar *sb = statusBar();
    // Kept in a member so the scrolling timer always reads the current text.
    m_textoRolante = QStringLiteral("Tribunal de Contas do Estado do Mato Grosso");
    auto *texto = novoPainel(sb, "PainelTexto", 160);
    texto->setText(m_textoRolante);
    sb->addWidget(texto, 3);
    // Extra width is shared among the text, date and client panes in the ratio 3:2:3; the others
    // keep their minimum widths.
    sb->addWidget(novoPainel(sb, "PainelData", 180), 2);
    sb->addWidget(novoPainel(sb, "PainelHora", 70));
    auto *exerc = novoPainel(sb, "Exerc", 70);
    exerc->setText(QStringLiteral("Ex: "));
    sb->addWidget(exerc);
    sb->addWidget(novoPainel(sb, "SCliente", 160), 3);
    auto *vrs = novoPainel(sb, "Vrs", 100);
    vrs->setText(QStringLiteral("Vrs: ") + GetBuildInfo());
    sb->addWidget(vrs);
    // The stretching panes clip their text (the scrolling one, a long client name), so it never
    // spills over the neighbouring panes on a narrow window. The date is never cut: its pane is
    // at least as wide as its text (atualizarRelogio).
    for (const char *nome : {"PainelTexto", "SCliente"})
        painel(QString::fromLatin1(nome))
            ->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Fills date and hour at once, instead of leaving them empty until the first tick a second
    // later.
    atualizarRelogio();
    auto *relogio = new QTimer(this);
    connect(relogio, &QTimer::timeout, this, &TFrmPrincipalMT8::atualizarRelogio);
    relogio->start(1000);
    auto *rolar = new QTimer(this);
    connect(rolar, &QTimer::timeout, this, [this, texto] {
        // The text runs from right to left, with a gap between the turns.
        const QString volta = m_textoRolante + QStringLiteral("          ");
        // The text is rotated one character per 250 ms tick; for "ABC" the turn is 13 characters,
        // m_rolagem runs 0..12, and at 1 the pane shows "BC" followed by the ten spaces and then
        // "A".
        m_rolagem = (m_rolagem + 1) % int(volta.size());
        texto->setText(volta.mid(m_rolagem) + volta.left(m_rolagem));
    });
    rolar->start(250);
}

void TFrmPrincipalMT8::atualizarRelogio() {
    const QDateTime agora = QDateTime::currentDateTime();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    if (QLabel *d = painel(QStringLiteral("PainelData"))) {
        d->setText(br.toString(agora.date(), QStringLiteral("dddd, d 'de' MMMM 'de' yyyy")));
        const QMargins m = d->contentsMargins();
        // Text width plus both contents margins, the label margin and the frame on each side, plus
        // 8 pixels of slack; recomputed each second because the weekday and month names change
        // length from day to day.
        const int largura = d->fontMetrics().horizontalAdvance(d->text()) + m.left() + m.right() +
                            2 * d->margin() + 2 * d->frameWidth() + 8;
        // Set only on change, so the status bar is not laid out again every second.
        if (d->minimumWidth() != largura)
            d->setMinimumWidth(largura);
    }
    if (QLabel *h = painel(QStringLiteral("PainelHora")))
        h->setText(agora.time().toString(QStringLiteral("H:mm:ss")));
}

// Searches the status bar's children by object name and returns null when none matches; FormShow
// uses the Exerc and SCliente panes without a check, relying on criarStatus having made them.
QLabel *TFrmPrincipalMT8::painel(const QString &nome) const {
    return statusBar()->findChild<QLabel *>(nome);
}

// Matches top-level entries by text; with a sub-entry, it searches that entry's submenu and, if
// there is no match, moves on to later top-level entries of the same text, as the grouping in
// criarMenu can repeat a submenu name; null when nothing matches.
QAction *TFrmPrincipalMT8::acaoMenu(const QString &entrada, const QString &subEntrada) const {
    for (QAction *a : m_menuLanc->actions()) {
        if (a->text() != entrada)
            continue;
        if (subEntrada.isEmpty())
            return a;
        if (QMenu *m = a->menu())
            for (QAction *s : m->actions())
                if (s->text() == subEntrada)
                    return s;
    }
    return nullptr;
}

void TFrmPrincipalMT8::atualizarComandos() {
    const bool livre = !m_execucaoAtiva;
    for (QToolButton *b : std::as_const(m_botoesJanelas)) {
        const QString janela = b->property(kPropJanela).toString();
        // Opening another child would close the generator window, which stops its run.
        const bool embutida = janela == QLatin1String("TFrmAplic");
        // TFrmAplic stays available even when unregistered, because abrirFilha falls back to
        // building it directly.
        b->setEnabled(livre && (embutida || janelaRegistrada(janela)));
    }
    // The manual-entry button depends only on the run state; its menu entries are handled one by
    // one below.
    m_btnLanc->setEnabled(livre);
    // findChildren is recursive, so actions inside the submenus are reached too; a submenu's own
    // action has no class and keeps its state.
    const auto acoes = m_menuLanc->findChildren<QAction *>();
    for (QAction *a : acoes) {
        const QString janela = a->property(kPropJanela).toString();
        if (!janela.isEmpty())
            a->setEnabled(livre && janelaRegistrada(janela));
    }
}

void TFrmPrincipalMT8::definirExecucaoAtiva(bool ativa) {
    // Repeated reports of the same state do not recompute the commands.
    if (m_execucaoAtiva == ativa)
        return;
    m_execucaoAtiva = ativa;
    atualizarComandos();
}

void TFrmPrincipalMT8::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (!m_formShowFeito)
        QTimer::singleShot(0, this, [this] { FormShow(); });
}

bool TFrmPrincipalMT8::FormShow() {
    // On repeat calls only the connection state is reported; nothing is retried.
    if (m_formShowFeito)
        return DM().conectado();
    // Set before connecting, so a failed connection is not attempted again on a later show.
    m_formShowFeito = true;
    atualizarComandos();
    try {
        if (!DM().conectado())
            DM().conectar();
        const ClienteExercicio cliente = clienteEExercicio();
        painel(QStringLiteral("Exerc"))->setText(QStringLiteral("Ex: ") + cliente.exercicio);
        painel(QStringLiteral("SCliente"))->setText(cliente.cliente);
    } catch (const std::exception &e) {
        // The reason follows, so the box says what to fix (no settings, another user holding a
        // local database, the engine's own words).
        ShowMessageEspecial(QStringLiteral("Erro ao Conectar com a Base de Dados!\nO Módulo será "
                                           "Finalizado!!\n\n") +
                                QString::fromUtf8(e.what()),
                            MsgKind::Error, {MsgButton::Ok}, QStringLiteral("Erro"));
        m_encerrando = true;
        solicitarEncerramento(1);
        return false;
    }
    m_barra->fecharTodos();
    return true;
}

// ---------------------------------------------------------------- child windows and dialogs

QWidget *TFrmPrincipalMT8::filhaAtual() const {
    // The widget inside the MDI sub-window, or null when no child is open.
    return m_filha ? m_filha->widget() : nullptr;
}

// True when there is no child or it closed; false when the child refuses, for example while its
// generation run is going on.
bool TFrmPrincipalMT8::fecharFilha() {
    if (!m_filha)
        return true;
    QMdiSubWindow *sub = m_filha;
    if (!sub->close())
        return false;
    // Deleted here at once rather than later by the event loop through WA_DeleteOnClose, so the
    // area is empty before abrirFilha adds the next child.
    delete sub;
    return true;
}

// Returns null when a run is active, the current child will not close, or no window of that class
// can be built; with espera, the waiting window lives until this function returns, on every path.
QWidget *TFrmPrincipalMT8::abrirFilha(const QString &janela, bool espera) {
    if (m_execucaoAtiva || !fecharFilha())
        return nullptr;
    std::unique_ptr<TfrmAguardeVista> aguarde;
    if (espera) {
        aguarde = std::make_unique<TfrmAguardeVista>(this);
        aguarde->mostrar();
    }
    // Updates are held off while the child is built and maximized, and turned back on in both the
    // failure and the success path.
    m_mdi->setUpdatesEnabled(false);
    QWidget *w = criarJanela(janela, m_mdi);
    // The generator window is the only class built here when the registry has none; the class name
    // is compared without regard to case.
    if (!w && janela.compare(QLatin1String("TFrmAplic"), Qt::CaseInsensitive) == 0)
        w = new TFrmAplic(m_mdi);
    if (!w) {
        m_mdi->setUpdatesEnabled(true);
        return nullptr;
    }
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    // Only the generator window drives the run state that disables the other commands.
    if (auto *gerador = qobject_cast<TFrmAplic *>(w))
        connect(gerador, &TFrmAplic::execucaoMudou, this, &TFrmPrincipalMT8::definirExecucaoAtiva);
    QMdiSubWindow *sub = m_mdi->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose, true);
    sub->setWindowTitle(w->windowTitle());
    // A child without an icon takes the main window's.
    sub->setWindowIcon(w->windowIcon().isNull() ? windowIcon() : w->windowIcon());
    sub->showMaximized();
    m_filha = sub;
    m_mdi->setUpdatesEnabled(true);
    return w;
}

// args is taken by value, so adding PathAplic never changes the caller's map; returns false when a
// run is active, the class is unregistered, the Aplic folder is not found, or no window is built.
bool TFrmPrincipalMT8::abrirDialogo(const QString &janela, bool precisaPastaAplic,
                                    QVariantMap args) {
    if (m_execucaoAtiva || !janelaRegistrada(janela))
        return false;
    if (precisaPastaAplic) {
        const QString pasta = VerSeTemProgAplic();
        if (pasta.isEmpty())
            return false;
        args.insert(QStringLiteral("PathAplic"), pasta);
    }
    QWidget *w = criarJanela(janela, this, args);
    if (!w)
        return false;
    mostrarModal(w);
    return true;
}

// ---------------------------------------------------------------- commands

void TFrmPrincipalMT8::BtnSairClick() {
    // The first press closes a visible child; only with no child shown does "Sair" ask whether to
    // end the module. A child that refuses to close stays, and nothing else happens.
    if (m_filha && m_filha->isVisible()) {
        fecharFilha();
        return;
    }
    if (ShowMessageEspecial(QStringLiteral("Deseja Finalizar o Módulo TCE/MT?"), MsgKind::Warning,
                            {MsgButton::Yes, MsgButton::No}, QStringLiteral("Atenção"), {},
                            MsgButton::No) == MsgButton::Yes) {
        m_encerrando = true;
        close();
    }
}

void TFrmPrincipalMT8::closeEvent(QCloseEvent *event) {
    // A child that refuses to close (a generation run going on) keeps the program open.
    if (!fecharFilha()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFrmPrincipalMT8::BtnLancManualClick() {
    // Pops the menu at the button's bottom-left corner, mapped to screen coordinates.
    m_menuLanc->popup(m_btnLanc->mapToGlobal(QPoint(0, m_btnLanc->height())));
}

void TFrmPrincipalMT8::BtnVisualizarClick() {
    abrirFilha(QStringLiteral("TFrmVisualiza"));
}

void TFrmPrincipalMT8::BtnSitePUGClick() {
    // When the desktop opens the address, nothing more is shown.
    if (QDesktopServices::openUrl(QUrl(kSitePUG)))
        return;
    // No browser to open it: the address, for the user to open elsewhere.
    ShowMessageEspecial(QStringLiteral("Não foi encontrado um navegador para abrir o Site PUG.\n"
                                       "Acesse o endereço: ") +
                            kSitePUG,
                        MsgKind::Information, {MsgButton::Ok}, QStringLiteral("Informação"));
}

void TFrmPrincipalMT8::BtnLRFClick() {
    const QString pasta = ProgramFolder();
    const QString exe = findInFolderNoCase(pasta, kLrfCidadao);
    if (!QFileInfo(exe).isFile()) {
        ShowMessageEspecial(QStringLiteral("Arquivo \"") + kLrfCidadao +
                                QStringLiteral("\" não encontrado na pasta \"") + pasta +
                                QStringLiteral("\" !!!"),
                            MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
        return;
    }
    // Started like the desktop's "open": directly when it runs here, else through the desktop.
    if (!QProcess::startDetached(exe, {}, pasta))
        QDesktopServices::openUrl(QUrl::fromLocalFile(exe));
}

void TFrmPrincipalMT8::BtnGeraXMLClick() {
    abrirFilha(QStringLiteral("TFrmAplic"));
}

void TFrmPrincipalMT8::BtnAnexosClick() {
    // True shows the waiting window while the child is built.
    abrirFilha(QStringLiteral("TFrmAnexos"), true);
}

void TFrmPrincipalMT8::BtnEntidadeClick() {
    abrirFilha(QStringLiteral("TFrmEntidade"), true);
}

void TFrmPrincipalMT8::BtnGeraisClick() {
    abrirDialogo(QStringLiteral("TFrmGeral"), false);
}

void TFrmPrincipalMT8::BtnFonteDespesaClick() {
    abrirDialogo(QStringLiteral("TFrmDespesa"), true);
}

void TFrmPrincipalMT8::BtnFonteReceitaClick() {
    abrirDialogo(QStringLiteral("TFrmReceita"), true);
}

void TFrmPrincipalMT8::BtnFonteRestosClick() {
    abrirDialogo(QStringLiteral("TFrmResto"), true);
}

// Makes the same checks as abrirDialogo, plus the existence of TIPO_ORGAO.XML in the Aplic folder,
// before the dialog opens.
void TFrmPrincipalMT8::BtnTipoOrgaoClick() {
    if (m_execucaoAtiva || !janelaRegistrada(QStringLiteral("TFrmTipoOrgao")))
        return;
    const QString pasta = VerSeTemProgAplic();
    if (pasta.isEmpty())
        return;
    if (!QFileInfo(findInFolderNoCase(pasta, QStringLiteral("TIPO_ORGAO.XML"))).isFile()) {
        ShowMessageEspecial(
            QStringLiteral("Tabela Interna \"TIPO_ORGAO\" pertencente ao Aplic não Econtrada!!!"),
            MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
        return;
    }
    QVariantMap args;
    args.insert(QStringLiteral("PathAplic"), pasta);
    if (QWidget *w = criarJanela(QStringLiteral("TFrmTipoOrgao"), this, args))
        mostrarModal(w);
}

void TFrmPrincipalMT8::JustificativaDocClick() {
    QString caminho;
    try {
        // A failure to read the parameters is treated like an undefined path, and the user gets
        // the same message.
        caminho = TcemtParam::read().caminho;
    } catch (const std::exception &) {
    }
    if (caminho.isEmpty()) {
        ShowMessageEspecial(
            QStringLiteral("Caminho de Gravação do XML não foi definido.\nEntre no Gerador de XML "
                           "e defina o Local onde será gravado os Arquivos XMLs gerados.\n\n"
                           "Processo Cancelado!"),
            MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
        return;
    }
    QVariantMap args;
    args.insert(QStringLiteral("Caminho"), caminho);
    // Modo is passed to the dialog as given.
    args.insert(QStringLiteral("Modo"), 2);
    abrirDialogo(QStringLiteral("TFrmJustificaDoc"), false, args);
}

} // namespace qorb
