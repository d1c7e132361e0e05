/*
 * The XML generator window: the user picks an entity, remittance types, a reference month or date,
 * an output folder and options, and starts a run that generates the files. montar builds four
 * tabs: generation, XML choice, error log and SQL. The options live in m_opcoes; coletar copies
 * the controls into it before a run, a history view or a save, and mostrarConfiguracao writes it
 * back. BtnConfirmaClick starts an ExecucaoAplic on its own thread and waits in aguardar.
 * Meanwhile the run reports through the observer callbacks at the end of the file. Closing during
 * a run only asks it to stop.
 */
#include "TFrmAplic.h"

#include "TratarExcecoes.h"

#include "CursorMascara.h"
#include "Funcoes.h"
#include "Geradores.h"
#include "Grade.h"
#include "IconesAplic.h"
#include "LogErros.h"
#include "Manuais.h"
#include "Messages.h"
#include "Paths.h"
#include "RecordDatasetModel.h"
#include "RegistroJanelas.h"
#include "TFrmHistorico.h"
#include "TfrmAguardeVista.h"
#include "VisualizarLogErros.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qorb {

// The program's generator registry; the one-argument constructor and the history window both take
// it from here.
const RegistroGeradores &registroGeradoresPrograma() {
    return registroGeradores();
}

namespace {

const QString kFechar = QStringLiteral("Fechar");
const QString kCancelar = QStringLiteral("Cancela&r");
const QString kFecharDepois = QStringLiteral("Fecha&r");
const QString kMesReferencia = QStringLiteral("Mês de Referência");
const QString kDataReferencia = QStringLiteral("Data de Referência");

// The log grid's STATUS column: an error or a warning icon, 22 pixels from the cell's left
// edge, instead of the text.
class DelegateStatusLog : public DelegateGrade {
public:
    using DelegateGrade::DelegateGrade;
    // Paints the cell's background and selection with its text removed, then paints the status
    // icon on top; an empty status leaves only the background.
    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const QString status = o.text;
        o.text.clear();
        QStyle *s = o.widget ? o.widget->style() : QApplication::style();
        s->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        if (status.trimmed().isEmpty())
            return;
        // The icon is at most 16 pixels and two less than the cell's height; with the grid's
        // 22-pixel rows it is 16, centred vertically and one pixel lower.
        const int lado = std::min(16, o.rect.height() - 2);
        iconeStatusLog(status).paint(
            p, QRect(o.rect.left() + 22, o.rect.center().y() - lado / 2 + 1, lado, lado));
    }
};

// The log's rule code (its last field, after the court's eight) shown beside the status.
void regraAoLadoDoStatus(QTableView *grade) {
    QHeaderView *h = grade->horizontalHeader();
    // Moves model column 8 to visual position 1, right after STATUS. Nothing moves when the header
    // has fewer than nine sections or the column is already there, so calling this again after a
    // model reset changes nothing.
    if (h->count() > 8 && h->visualIndex(8) != 1)
        h->moveSection(h->visualIndex(8), 1);
}

// The justification window (registered as TFrmJustificaDoc) on the run's output folder and
// remittance type, shown modally by the window's thread while the run waits for it to close.
void abrirJustificativa(QWidget *janela, const QString &pasta, int tipo) {
    const auto abrir = [janela, pasta, tipo] {
        QVariantMap args;
        args.insert(QStringLiteral("Caminho"), pasta);
        args.insert(QStringLiteral("Modo"), tipo);
        if (QWidget *w = criarJanela(QStringLiteral("TFrmJustificaDoc"), janela, args))
            mostrarModal(w);
    };
    // On the window's own thread the justification window opens at once. From the run's thread the
    // call is queued to the window's thread and blocks until the modal window closes, so the run
    // resumes only afterwards. A blocking queued call made from the window's own thread would
    // deadlock, which is why the thread is checked.
    if (QThread::currentThread() == janela->thread())
        abrir();
    else
        QMetaObject::invokeMethod(janela, abrir, Qt::BlockingQueuedConnection);
}

QLabel *rotulo(const QString &texto, QWidget *parent, bool negrito = false) {
    auto *l = new QLabel(texto, parent);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The total is at least 1 and the position is clamped into 0..total. For example {posicao 7, total
// 5} shows 5 of 5, and a total of 0 shows an empty bar. Unchanged values return without touching
// the bar.
void barra(QProgressBar *b, const Barra &v) {
    const int total = std::max(1, v.total);
    const int posicao = std::clamp(v.posicao, 0, total);
    if (b->maximum() == total && b->value() == posicao)
        return;
    // QProgressBar repaints at once on a new value, and a repaint flushes every pending update
    // of the window: three bars moving meant three whole-window paints per progress step. With
    // updates held the new value is painted with the rest at the loop's next paint.
    b->setUpdatesEnabled(false);
    if (b->maximum() != total)
        b->setRange(0, total);
    b->setValue(posicao);
    b->setUpdatesEnabled(true);
}

} // namespace

// Items 01 - JANEIRO to 12 - DEZEMBRO; the combo's index 0..11 is the value kept in indiceMes.
QStringList TFrmAplic::itensMes() {
    static const char *const nomes[] = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                                        "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                        "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
    QStringList l;
    for (int i = 0; i < 12; ++i)
        l << IntZero(2, i + 1) + QStringLiteral(" - ") + QString::fromUtf8(nomes[i]);
    return l;
}

// Delegates to the other constructor with the program's registry; the two-argument form takes any
// registry.
TFrmAplic::TFrmAplic(QWidget *parent) : TFrmAplic(registroGeradoresPrograma(), parent) {}

TFrmAplic::TFrmAplic(const RegistroGeradores &geradores, QWidget *parent)
    : QWidget(parent), m_aplic(std::make_unique<UAplic>(geradores)) {
    setObjectName(QStringLiteral("FrmAplic"));
    setWindowTitle(QStringLiteral("Gerador XML (Aplic)"));
    setWindowIcon(iconePrograma());
    // The window observes the UAplic so its progress callbacks reach this widget; the destructor
    // detaches it.
    m_aplic->observar(this);
    montar();
    // The run's justification step opens the justification window over this one.
    definirJanelaJustificativa(
        [this](const QString &pasta, int tipo) { abrirJustificativa(this, pasta, tipo); });
}

// The justification hook is cleared before the run is released, so no run can open a window over
// this one while it is destroyed. The observer is detached last, once the run can no longer call
// back.
TFrmAplic::~TFrmAplic() {
    definirJanelaJustificativa({});
    m_execucao.reset(); // a run still going is stopped and waited for
    // A wait cursor pushed by ocupado(true) is popped, so the application is not left with it.
    if (m_cursorOcupado)
        QApplication::restoreOverrideCursor();
    m_aplic->observar(nullptr);
}

// ---------------------------------------------------------------- building the window

void TFrmAplic::montar() {
    // The tabs are added in the Pagina enum's order, because paginaVisivel, mostrarPagina and
    // setCurrentIndex use that enum value as the tab index.
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("Paginas"));
    m_pag[PaginaGeracao] = montarGeracao();
    m_pag[PaginaEscolha] = montarEscolha();
    m_pag[PaginaLog] = montarLog();
    m_pag[PaginaSql] = new QWidget(this);
    auto *ls = new QVBoxLayout(m_pag[PaginaSql]);
    MemoSql = new QPlainTextEdit(m_pag[PaginaSql]);
    MemoSql->setObjectName(QStringLiteral("MemoSql"));
    MemoSql->setReadOnly(true);
    MemoSql->setLineWrapMode(QPlainTextEdit::NoWrap);
    ls->addWidget(MemoSql);
    m_paginas->addTab(m_pag[PaginaGeracao], QStringLiteral("Geração de Arquivos"));
    m_paginas->addTab(m_pag[PaginaEscolha], QStringLiteral("Escolha os XMLs"));
    m_paginas->addTab(m_pag[PaginaLog], QStringLiteral("Log de Erros"));
    m_paginas->addTab(m_pag[PaginaSql], QStringLiteral("SQL dos Arquivos"));
    // The log and SQL tabs start hidden; the log tab appears after a run that ends other than
    // interrupted or failed.
    m_paginas->setTabVisible(PaginaLog, false);
    m_paginas->setTabVisible(PaginaSql, false);
    l->addWidget(m_paginas);
}

namespace {

// A control shown only with an option keeps its place in the layout while hidden.
void reservarLugar(QWidget *w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

} // namespace

QWidget *TFrmAplic::montarGeracao() {
    auto *pag = new QWidget(this);
    auto *v = new QVBoxLayout(pag);
    auto *topo = new QHBoxLayout;
    v->addLayout(topo, 1);

    // Left: what to generate. It scrolls when the screen is too short for it, so the bars and
    // the commands below stay on the screen.
    auto *painelEsq = new QWidget;
    painelEsq->setObjectName(QStringLiteral("PainelOpcoes"));
    auto *esq = new QVBoxLayout(painelEsq);
    esq->setContentsMargins(0, 0, 0, 0);
    auto *rolagem = new QScrollArea(pag);
    rolagem->setObjectName(QStringLiteral("RolagemOpcoes"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    topo->addWidget(rolagem);
    auto *gEnt = new QGroupBox(QStringLiteral("Entidade"), pag);
    auto *lEnt = new QVBoxLayout(gEnt);
    Cbent = new QComboBox(gEnt);
    Cbent->setObjectName(QStringLiteral("Cbent"));
    Cbent->setMinimumWidth(300);
    lEnt->addWidget(Cbent);
    esq->addWidget(gEnt);

    Box = new QGroupBox(QStringLiteral("  Tipo de Arquivos a serem Gerados  "), pag);
    Box->setObjectName(QStringLiteral("Box"));
    auto *lBox = new QGridLayout(Box);
    static const char *const nomes[] = {"TipoCargaInicial", "TipoOrcamento", "TipoMensal",
                                        "TipoTempestivos"};
    // The four boxes are indexed by TipoRemessa, and index 3 is the one BoxChange treats as
    // exclusive. Each toggle reruns BoxChange, which keeps that rule and m_opcoes.tipos in step.
    for (int i = 0; i < kTiposRemessa; ++i) {
        m_tipos[i] = new QCheckBox(QString::fromUtf8(dadosTipo(TipoRemessa(i)).caption), Box);
        m_tipos[i]->setObjectName(QString::fromLatin1(nomes[i]));
        lBox->addWidget(m_tipos[i], i / 2, i % 2);
        connect(m_tipos[i], &QCheckBox::toggled, this, [this] { BoxChange(); });
    }
    esq->addWidget(Box);

    auto *gRef = new QGroupBox(pag);
    auto *lRef = new QGridLayout(gRef);
    LblMes = rotulo(kMesReferencia, gRef);
    LblMes->setObjectName(QStringLiteral("LblMes"));
    CbMes = new QComboBox(gRef);
    CbMes->setObjectName(QStringLiteral("CbMes"));
    CbMes->addItems(itensMes());
    // No month is selected until the monthly type is checked; BoxChange then picks the first
    // month.
    CbMes->setCurrentIndex(-1);
    EdDtTemp = new QLineEdit(gRef);
    EdDtTemp->setObjectName(QStringLiteral("EdDtTemp"));
    // Day, month and year digits, with underscores for blanks; coletar stores a mask holding no
    // digits as an empty date.
    EdDtTemp->setInputMask(QStringLiteral("99/99/9999;_"));
    CursorMascara::instalar(EdDtTemp);
    EdDtTemp->setMaximumWidth(110);
    EdDtTemp->setVisible(false);
    BtnLicitacoes = new QPushButton(QStringLiteral("Licitações"), gRef);
    BtnLicitacoes->setObjectName(QStringLiteral("BtnLicitacoes"));
    BtnLicitacoes->setEnabled(false);
    ligarProtegido(BtnLicitacoes, &QPushButton::clicked, this, &TFrmAplic::BtnLicitacoesClick);
    auto *campoRef = new QHBoxLayout;
    campoRef->addWidget(CbMes, 1);
    campoRef->addWidget(EdDtTemp);
    campoRef->addWidget(BtnLicitacoes);
    lRef->addWidget(LblMes, 0, 0);
    lRef->addLayout(campoRef, 0, 1);
    lRef->addWidget(rotulo(QStringLiteral("Seq.Conciliação"), gRef), 1, 0);
    EdtNum = new QLineEdit(gRef);
    EdtNum->setObjectName(QStringLiteral("EdtNum"));
    // Only whole numbers from 0 to 999999999 can be typed, which stays within a 32-bit int.
    EdtNum->setValidator(new QIntValidator(0, 999999999, EdtNum));
    EdtNum->setMaximumWidth(110);
    lRef->addWidget(EdtNum, 1, 1, Qt::AlignLeft);
    lRef->addWidget(rotulo(QStringLiteral("Local de Gravação"), gRef), 2, 0);
    auto *campoLocal = new QHBoxLayout;
    EdtLocal = new QLineEdit(gRef);
    EdtLocal->setObjectName(QStringLiteral("EdtLocal"));
    // Chosen with the folder button only: the box looks read-only.
    EdtLocal->setReadOnly(true);
    {
        QPalette p = EdtLocal->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        EdtLocal->setPalette(p);
    }
    BtnLocal = new QToolButton(gRef);
    BtnLocal->setObjectName(QStringLiteral("BtnLocal"));
    BtnLocal->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    BtnLocal->setToolTip(QStringLiteral("Selecione onde o Arquivo será Gerado"));
    ligarProtegido(BtnLocal, &QToolButton::clicked, this, &TFrmAplic::BtnLocalClick);
    campoLocal->addWidget(EdtLocal, 1);
    campoLocal->addWidget(BtnLocal);
    lRef->addLayout(campoLocal, 2, 1);
    lRef->setColumnStretch(1, 1);
    esq->addWidget(gRef);

    auto *gOpc = new QGroupBox(QStringLiteral("Opções"), pag);
    auto *lOpc = new QVBoxLayout(gOpc);
    CheckErros = new QCheckBox(QStringLiteral("Fazer XMLs mesmo com Erros?"), gOpc);
    CheckErros->setObjectName(QStringLiteral("CheckErros"));
    LblAvisoErros = new QLabel(
        QStringLiteral("ATENÇÃO: Não recomendamos marcar esta opção.   Caso seja marcada, a "
                       "alimentação manual dos XMLs é de total responsabilidade do Usuário que "
                       "estiver gerando os arquivos."),
        gOpc);
    LblAvisoErros->setObjectName(QStringLiteral("LblAvisoErros"));
    LblAvisoErros->setWordWrap(true);
    LblAvisoErros->setStyleSheet(QStringLiteral("color: rgb(190, 0, 0); font-weight: bold;"));
    LblAvisoErros->setVisible(false);
    // Its place is kept while hidden, so ticking the option moves nothing under the pointer.
    reservarLugar(LblAvisoErros);
    CheckZipar = new QCheckBox(QStringLiteral("Zipar Arquivos Gerados?"), gOpc);
    CheckZipar->setObjectName(QStringLiteral("CheckZipar"));
    LblZip =
        new QLabel(QStringLiteral("Informe o Nome do Arquivo ZIP (Sem a extensão .ZIP)"), gOpc);
    LblZip->setObjectName(QStringLiteral("LblZip"));
    LblZip->setVisible(false);
    NomeArqZIP = new QLineEdit(gOpc);
    NomeArqZIP->setObjectName(QStringLiteral("NomeArqZIP"));
    NomeArqZIP->setVisible(false);
    reservarLugar(LblZip);
    reservarLugar(NomeArqZIP);
    CheckSemRegistros = new QCheckBox(QStringLiteral("Gerar Arquivos sem Registros"), gOpc);
    CheckSemRegistros->setObjectName(QStringLiteral("CheckSemRegistros"));
    lOpc->addWidget(CheckErros);
    lOpc->addWidget(LblAvisoErros);
    lOpc->addWidget(CheckZipar);
    lOpc->addWidget(LblZip);
    lOpc->addWidget(NomeArqZIP);
    lOpc->addWidget(CheckSemRegistros);
    // A check only: everything runs and the log fills, nothing is written.
    CheckVerificar = new QCheckBox(QStringLiteral("Só verificar (não grava os arquivos)"), gOpc);
    CheckVerificar->setObjectName(QStringLiteral("CheckVerificar"));
    lOpc->addWidget(CheckVerificar);
    connect(CheckErros, &QCheckBox::toggled, this, [this] { atualizarOpcoes(); });
    connect(CheckZipar, &QCheckBox::toggled, this, [this] { atualizarOpcoes(); });
    esq->addWidget(gOpc);
    esq->addStretch(1);
    rolagem->setWidget(painelEsq);
    // The scroll area's width is fixed to the panel's natural width plus a vertical scroll bar's
    // width, so that bar never forces a horizontal one, and the file list on the right takes all
    // spare width.
    rolagem->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    rolagem->setFixedWidth(painelEsq->sizeHint().width() +
                           rolagem->verticalScrollBar()->sizeHint().width());

    // Right: the file list, its legend and the progress bars.
    auto *dir = new QVBoxLayout;
    topo->addLayout(dir, 1);
    LstArqs = new QTreeWidget(pag);
    LstArqs->setObjectName(QStringLiteral("LstArqs"));
    LstArqs->setRootIsDecorated(false);
    LstArqs->setUniformRowHeights(true);
    LstArqs->setSelectionMode(QAbstractItemView::SingleSelection);
    LstArqs->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tipo"),
                              QStringLiteral("Registros"), QStringLiteral("Data"),
                              QStringLiteral("Tamanho"), QStringLiteral("Status")});
    LstArqs->setColumnWidth(0, 260);
    LstArqs->setColumnWidth(1, 110);
    LstArqs->setColumnWidth(2, 75);
    LstArqs->setColumnWidth(3, 85);
    LstArqs->setColumnWidth(4, 90);
    dir->addWidget(LstArqs, 1);
    // The legend, in rows of three so the window fits a small screen.
    auto *legenda = new QGridLayout;
    legenda->setHorizontalSpacing(6);
    legenda->setVerticalSpacing(2);
    struct Item {
        int icone;
        const char *texto;
    };
    const Item itens[] = {{1, "Gerado com Sucesso"},
                          {0, "Criado com Erros"},
                          {3, "Sendo Preenchido"},
                          {2, "Sem Registros"},
                          {4, "Com Advertências"}};
    // Five entries in rows of three: k / 3 picks the row and 2 * (k % 3) the icon's column, with
    // the caption beside it; column 6 stretches to push them left.
    for (int k = 0; k < 5; ++k) {
        auto *ic = new QLabel(pag);
        ic->setPixmap(iconeEstadoArquivo(itens[k].icone).pixmap(16, 16));
        legenda->addWidget(ic, k / 3, 2 * (k % 3));
        legenda->addWidget(rotulo(QString::fromUtf8(itens[k].texto), pag), k / 3, 2 * (k % 3) + 1);
    }
    legenda->setColumnStretch(6, 1);
    dir->addLayout(legenda);

    // The bars under the list; at the bottom, the counter and the buttons.
    auto *gBar = new QGroupBox(pag);
    auto *lBar = new QGridLayout(gBar);
    LblTipoPasta = rotulo(QString(), gBar, true);
    LblTipoPasta->setObjectName(QStringLiteral("LblTipoPasta"));
    LblArqXML = rotulo(QString(), gBar, true);
    LblArqXML->setObjectName(QStringLiteral("LblArqXML"));
    P1 = new QProgressBar(gBar);
    P1->setObjectName(QStringLiteral("P1"));
    P2 = new QProgressBar(gBar);
    P2->setObjectName(QStringLiteral("P2"));
    P3 = new QProgressBar(gBar);
    P3->setObjectName(QStringLiteral("P3"));
    // A 0..1 range at value 0 shows empty bars before the first run.
    for (QProgressBar *b : {P1, P2, P3}) {
        b->setRange(0, 1);
        b->setValue(0);
    }
    lBar->addWidget(rotulo(QStringLiteral("Tipo de Arquivo"), gBar), 0, 0);
    lBar->addWidget(LblTipoPasta, 0, 1);
    lBar->addWidget(P1, 1, 0, 1, 2);
    lBar->addWidget(rotulo(QStringLiteral("Arquivo Atual"), gBar), 2, 0);
    lBar->addWidget(LblArqXML, 2, 1);
    lBar->addWidget(P2, 3, 0, 1, 2);
    lBar->addWidget(
        rotulo(QStringLiteral(
                   "Progresso Geral de Criação dos Arquivos de Envio ao Tribunal de Contas"),
               gBar),
        4, 0, 1, 2);
    lBar->addWidget(P3, 5, 0, 1, 2);
    lBar->setColumnStretch(1, 1);
    dir->addWidget(gBar);

    auto *botoes = new QHBoxLayout;
    LblErros = new QLabel(pag);
    LblErros->setObjectName(QStringLiteral("LblErros"));
    LblErros->setStyleSheet(QStringLiteral("color: rgb(190, 0, 0); font-weight: bold;"));
    botoes->addWidget(LblErros, 1);
    BtnConfirma = new QPushButton(QStringLiteral("Iniciar Geração"), pag);
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    BtnConfirma->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    BtnConfirma->setMinimumWidth(140);
    BtnFechar = new QPushButton(kFechar, pag);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    BtnFechar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    BtnFechar->setMinimumWidth(110);
    ligarProtegido(BtnConfirma, &QPushButton::clicked, this, &TFrmAplic::BtnConfirmaClick);
    ligarProtegido(BtnFechar, &QPushButton::clicked, this, &TFrmAplic::BtnFecharClick);
    // The run history and the year at a glance (TFrmHistorico), on this window's inputs.
    auto *btnHistorico = new QPushButton(QStringLiteral("Histórico"), pag);
    btnHistorico->setObjectName(QStringLiteral("BtnHistorico"));
    // The options are collected first, so the history window opens on what is on screen now rather
    // than on the last saved settings; it deletes itself when closed.
    connect(btnHistorico, &QPushButton::clicked, this, [this] {
        tratarExcecoes([this] {
            coletar();
            auto *w = new TFrmHistorico(registroGeradoresPrograma(), opcoes(), this);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
        });
    });
    botoes->addWidget(btnHistorico);
    botoes->addWidget(BtnConfirma);
    botoes->addWidget(BtnFechar);
    v->addLayout(botoes);
    return pag;
}

QWidget *TFrmAplic::montarEscolha() {
    auto *pag = new QWidget(this);
    auto *v = new QVBoxLayout(pag);
    CheckTodos = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos."), pag);
    CheckTodos->setObjectName(QStringLiteral("CheckTodos"));
    // Starts checked, and FormShow calls CheckTodosClick, so every entry begins marked.
    CheckTodos->setChecked(true);
    ligarProtegido(CheckTodos, &QCheckBox::clicked, this, &TFrmAplic::CheckTodosClick);
    v->addWidget(CheckTodos);
    CheckXML = new QTableWidget(pag);
    CheckXML->setObjectName(QStringLiteral("CheckXML"));
    CheckXML->setColumnCount(4);
    CheckXML->horizontalHeader()->setVisible(false);
    CheckXML->verticalHeader()->setVisible(false);
    CheckXML->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    CheckXML->verticalHeader()->setDefaultSectionSize(20);
    CheckXML->setShowGrid(false);
    CheckXML->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CheckXML->setSelectionMode(QAbstractItemView::NoSelection);
    // A tick writes through to m_opcoes at once; the flag stops preencherEscolha's own setItem and
    // setCheckState calls from being written back.
    connect(CheckXML, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_preenchendoEscolha)
            m_opcoes.marcar(item->text(), item->checkState() == Qt::Checked);
    });
    v->addWidget(CheckXML, 1);
    auto *nota = new QLabel(QStringLiteral("  Mesmo marcando todos os XMLs o sistema só irá gerar "
                                           "os que forem referentes ao Tipo de Arquivo escolhido."),
                            pag);
    nota->setObjectName(QStringLiteral("LblNotaEscolha"));
    QFont f = nota->font();
    f.setBold(true);
    nota->setFont(f);
    v->addWidget(nota);
    preencherEscolha();
    return pag;
}

QWidget *TFrmAplic::montarLog() {
    auto *pag = new QWidget(this);
    auto *v = new QVBoxLayout(pag);
    GridLog = new QTableView(pag);
    GridLog->setObjectName(QStringLiteral("GridLog"));
    // The model reads the run's log dataset directly; BtnConfirmaClick detaches it while a run
    // rebuilds that dataset and attaches it again at the end.
    m_logModel = new RecordDatasetModel(logExibido(), this);
    m_logModel->setHeaderTitles({QStringLiteral("STATUS"), QStringLiteral("Tipo de Arquivo"),
                                 QStringLiteral("Arquivo"), QStringLiteral("N.º Registros"),
                                 QStringLiteral("Descrição do Erro"),
                                 QStringLiteral("Como Resolver"), QStringLiteral("Data de Geração"),
                                 QStringLiteral("Hora"), QStringLiteral("Regra")});
    GridLog->setModel(m_logModel);
    regraAoLadoDoStatus(GridLog);
    prepararGrade(GridLog);
    GridLog->setItemDelegateForColumn(0, new DelegateStatusLog(GridLog));
    GridLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLog->setSelectionMode(QAbstractItemView::SingleSelection);
    GridLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLog->verticalHeader()->setDefaultSectionSize(22);
    // Disabled until the first run has finished.
    GridLog->setEnabled(false);
    v->addWidget(GridLog, 1);
    auto *baixo = new QHBoxLayout;
    LblObsX = new QLabel(
        QStringLiteral("Os Registros cujo status contiver (X) não seram gerados os XMLs. Faça a "
                       "correção destes registros através dos nossos Sistemas e volte a executar "
                       "a rotina de geração."),
        pag);
    LblObsX->setObjectName(QStringLiteral("LblObsX"));
    LblObsX->setWordWrap(true);
    LblObsX->setStyleSheet(QStringLiteral("color: rgb(190, 0, 0); font-weight: bold;"));
    baixo->addWidget(LblObsX, 1);
    BtnImprimir = new QPushButton(QStringLiteral("Imprimir"), pag);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnImprimir->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ligarProtegido(BtnImprimir, &QPushButton::clicked, this, &TFrmAplic::BtnImprimirClick);
    baixo->addWidget(BtnImprimir);
    v->addLayout(baixo);
    return pag;
}

void TFrmAplic::preencherEscolha() {
    m_preenchendoEscolha = true;
    const auto &escolha = m_opcoes.escolha;
    const int n = int(escolha.size());
    // Entries fill four columns top to bottom. With 10 entries there are 3 rows, and entry 4 lands
    // at row 4 % 3 = 1, column 4 / 3 = 1.
    const int linhas = (n + 3) / 4;
    CheckXML->clearContents();
    CheckXML->setRowCount(linhas);
    for (int i = 0; i < n; ++i) {
        const auto &[entrada, marcado] = escolha[std::size_t(i)];
        auto *item = new QTableWidgetItem(entrada);
        // An entry ending in (VETADO), in any case, is shown but not enabled, so it cannot be
        // toggled and coletar skips it.
        const bool vetado = entrada.right(8).toUpper() == QLatin1String("(VETADO)");
        item->setFlags(vetado ? Qt::ItemIsUserCheckable
                              : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
        CheckXML->setItem(i % linhas, i / linhas, item);
    }
    m_preenchendoEscolha = false;
}

void TFrmAplic::atualizarOpcoes() {
    // The warning under the errors option and the log's (X) note alternate: the warning is shown
    // when errors are allowed, the note when they are not.
    LblAvisoErros->setVisible(CheckErros->isChecked());
    LblObsX->setVisible(!CheckErros->isChecked());
    LblZip->setVisible(CheckZipar->isChecked());
    NomeArqZIP->setVisible(CheckZipar->isChecked());
}

bool TFrmAplic::paginaVisivel(Pagina p) const {
    return m_paginas->isTabVisible(p);
}

void TFrmAplic::mostrarPagina(Pagina p, bool visivel) {
    m_paginas->setTabVisible(p, visivel);
}

// ---------------------------------------------------------------- settings and rules

void TFrmAplic::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_mostrada)
        FormShow();
}

// Guarded by m_mostrada, so entities and settings load once; a later show keeps what the user has
// changed.
void TFrmAplic::FormShow() {
    if (m_mostrada)
        return;
    m_mostrada = true;
    mostrarPagina(PaginaSql, false);
    mostrarPagina(PaginaLog, false);
    m_paginas->setCurrentIndex(PaginaGeracao);
    Cbent->clear();
    try {
        // If the entities cannot be read, the error is shown and the window opens with an empty
        // entity list.
        const Tabela t = DM().CdsEntidade();
        for (int r = 0; r < t.linhas(); ++r)
            Cbent->addItem(
                OpcoesGeracao::itemDeEntidade(t.valor(r, QStringLiteral("EMPRESA")).toInt(),
                                              t.texto(r, QStringLiteral("NOME")).trimmed()));
    } catch (const std::exception &e) {
        mostrarErro(QString::fromUtf8(e.what()));
    }
    Cbent->setCurrentIndex(Cbent->count() > 0 ? 0 : -1);
    apagarLogErros();
    try {
        m_opcoes.lerConfiguracao();
    } catch (const std::exception &e) {
        mostrarErro(QString::fromUtf8(e.what()));
    }
    mostrarConfiguracao();
    CheckTodosClick();
    atualizarOpcoes();
}

void TFrmAplic::mostrarConfiguracao() {
    const OpcoesGeracao &a = m_opcoes;
    EdtLocal->setText(a.pastaSaida);
    EdtNum->setText(a.sequenciaConciliacao);
    EdDtTemp->setText(a.dataTempestivo);
    {
        // The boxes' signals are blocked while they are set. An unblocked toggle would run
        // BoxChange, which copies every box into m_opcoes.tipos, the array being read here, and
        // would overwrite saved entries not yet applied. BoxChange then runs once, on the full
        // state.
        std::vector<std::unique_ptr<QSignalBlocker>> bloqueios;
        for (QCheckBox *c : m_tipos)
            bloqueios.push_back(std::make_unique<QSignalBlocker>(c));
        for (int i = 0; i < kTiposRemessa; ++i)
            m_tipos[i]->setChecked(a.tipos[std::size_t(i)]);
    }
    // A stored index outside 0..11 leaves no month selected.
    CbMes->setCurrentIndex(a.indiceMes >= 0 && a.indiceMes < 12 ? a.indiceMes : -1);
    BoxChange();
}

// Keeps the type rules: tempestivos and the other three exclude each other. Checking any other
// type silently unticks tempestivos and disables it; checking tempestivos disables the others. It
// then copies the boxes into m_opcoes.tipos and switches the reference field between the month
// combo and the date edit.
void TFrmAplic::BoxChange() {
    const bool outros =
        m_tipos[0]->isChecked() || m_tipos[1]->isChecked() || m_tipos[2]->isChecked();
    if (outros && m_tipos[3]->isChecked()) {
        // Tempestivos excludes the other three.
        const QSignalBlocker b(m_tipos[3]);
        m_tipos[3]->setChecked(false);
    }
    const bool tempestivo = m_tipos[3]->isChecked();
    for (int i = 0; i < 3; ++i)
        m_tipos[i]->setEnabled(!tempestivo);
    m_tipos[3]->setEnabled(!outros);
    for (int i = 0; i < kTiposRemessa; ++i)
        m_opcoes.tipos[std::size_t(i)] = m_tipos[i]->isChecked();

    if (m_tipos[int(TipoRemessa::Mensal)]->isChecked()) {
        CbMes->setEnabled(true);
        // A monthly run always has a month; the first one is chosen when none is selected.
        if (CbMes->currentIndex() < 0)
            CbMes->setCurrentIndex(0);
    } else {
        CbMes->setCurrentIndex(-1);
        CbMes->setEnabled(false);
    }
    CbMes->setVisible(!tempestivo);
    EdDtTemp->setVisible(tempestivo);
    LblMes->setText(tempestivo ? kDataReferencia : kMesReferencia);
    // The bids button works only for tempestivos, and only when the TFrmLicitTemp window is
    // registered.
    BtnLicitacoes->setEnabled(tempestivo && janelaRegistrada(QStringLiteral("TFrmLicitTemp")));
}

void TFrmAplic::CheckTodosClick() {
    m_opcoes.marcarTodos(CheckTodos->isChecked());
    preencherEscolha();
}

// Copies every control into m_opcoes before a run, before the history view and on close, so
// m_opcoes is what UAplic receives and what GravaINI saves.
void TFrmAplic::coletar() {
    OpcoesGeracao &a = m_opcoes;
    a.pastaSaida = EdtLocal->text();
    a.itemEntidade = Cbent->currentText();
    for (int i = 0; i < kTiposRemessa; ++i)
        a.tipos[std::size_t(i)] = m_tipos[i]->isChecked();
    a.indiceMes = CbMes->currentIndex();
    // A mask holding no digits, such as __/__/____, is stored as an empty date.
    a.dataTempestivo = OnlyDigit(EdDtTemp->text()).isEmpty() ? QString() : EdDtTemp->text();
    a.sequenciaConciliacao = EdtNum->text();
    a.fazerComErros = CheckErros->isChecked();
    a.gerarSemRegistros = CheckSemRegistros->isChecked();
    a.somenteVerificar = CheckVerificar->isChecked();
    a.zipar = CheckZipar->isChecked();
    a.nomeZip = NomeArqZIP->text();
    // Disabled cells, which are the vetoed entries, are skipped, so their stored mark stays as it
    // was.
    for (int r = 0; r < CheckXML->rowCount(); ++r)
        for (int c = 0; c < CheckXML->columnCount(); ++c)
            if (QTableWidgetItem *item = CheckXML->item(r, c))
                if (item->flags() & Qt::ItemIsEnabled)
                    a.marcar(item->text(), item->checkState() == Qt::Checked);
}

void TFrmAplic::BtnLocalClick() {
    const QString atual = EdtLocal->text();
    // When seletorPasta is set it replaces the folder dialog; otherwise the directory dialog opens
    // on the current folder.
    const QString escolhida =
        seletorPasta ? seletorPasta(atual)
                     : QFileDialog::getExistingDirectory(
                           this, QStringLiteral("Selecione onde o Arquivo será Gerado"), atual);
    // A cancelled choice comes back empty and leaves the folder unchanged; a chosen folder passes
    // through withSlash first.
    if (!escolhida.isEmpty())
        EdtLocal->setText(withSlash(escolhida));
}

void TFrmAplic::BtnLicitacoesClick() {
    if (QWidget *w = criarJanela(QStringLiteral("TFrmLicitTemp"), this))
        mostrarModal(w);
}

// ---------------------------------------------------------------- the run

void TFrmAplic::BtnConfirmaClick() {
    // Guards against a second run starting while this method is still waiting in aguardar for the
    // first.
    if (m_executando)
        return;
    coletar();
    // The log tab is hidden during the run; the result below decides whether it comes back.
    mostrarPagina(PaginaLog, false);
    m_paginas->setCurrentIndex(PaginaGeracao);
    // The wait window lasts for the whole run; it is released at the end of this method or on
    // close.
    m_aguarde = std::make_unique<TfrmAguardeVista>(this);
    m_aguarde->mostrar();
    LblErros->setText(QStringLiteral("..."));
    MemoSql->clear();
    LstArqs->clear();
    LblTipoPasta->clear();
    LblArqXML->clear();
    // The log model lets go of the dataset while the run rebuilds it.
    m_logModel->setDataset(nullptr);
    // The grid stays disabled while the log it showed is being rebuilt.
    GridLog->setEnabled(false);
    m_executando = true;
    m_botaoCancelar = false;
    BtnConfirma->setEnabled(false);
    BtnLicitacoes->setEnabled(false);
    emit execucaoMudou(true);
    {
        // The run's end is announced however it returns.
        struct FimExecucao {
            TFrmAplic *w;
            // Runs when the block exits, normally or through an exception, so the inputs come back
            // and m_executando is cleared in every case.
            ~FimExecucao() {
                w->bloquearEntradas(false);
                w->m_executando = false;
                emit w->execucaoMudou(false);
            }
        } fim{this};
        // Inputs are disabled before the thread starts, so the options cannot change under the
        // run.
        bloquearEntradas(true);
        // The run goes on its own thread; this loop keeps the window alive until it ends.
        m_execucao.reset();
        m_execucao =
            std::make_unique<ExecucaoAplic>(*m_aplic, static_cast<ObservadorGeracao &>(*this));
        // The collected options are handed to UAplic before the thread starts.
        m_aplic->preparar() = m_opcoes;
        m_execucao->iniciar();
        // Returns only when the run's thread has ended; the observer callbacks arrive while this
        // call waits.
        m_resultado = m_execucao->aguardar();
    }
    BtnConfirma->setEnabled(true);
    BtnLicitacoes->setEnabled(m_tipos[3]->isChecked() &&
                              janelaRegistrada(QStringLiteral("TFrmLicitTemp")));
    BtnFechar->setEnabled(true);
    m_logModel->setDataset(logExibido());
    regraAoLadoDoStatus(GridLog);
    limparOrdenacao(GridLog);
    // After an interrupted or failed run the button reads Fechar, so the next click closes the
    // window. After the other results it reads Fecha&r: the first click only renames it, and the
    // next click closes.
    switch (m_resultado) {
    case ResultadoGeracao::Interrompida:
    case ResultadoGeracao::Falha:
        BtnFechar->setText(kFechar);
        break;
    case ResultadoGeracao::Sucesso:
    case ResultadoGeracao::ComAdvertencias:
    case ResultadoGeracao::ComErros:
    case ResultadoGeracao::Cancelada:
        BtnFechar->setText(kFecharDepois);
        if (m_resultado == ResultadoGeracao::Cancelada) // nothing of it was kept
            for (QProgressBar *b : {P1, P2, P3})
                b->setValue(b->minimum());
        else
            P2->setValue(P2->maximum());
        mostrarPagina(PaginaLog, true);
        // Only when the report counts errors does the log tab come to the front, with its columns
        // sized and the first row selected; otherwise the tab is shown behind the generation tab.
        if (m_aplic->relatorio().erros > 0) {
            // The columns follow the log as it was saved, measured on the run's thread: a log of
            // tens of thousands of entries would otherwise hold the window up.
            AutoSizeDBGrid(GridLog, m_execucao->comprimentosLog());
            m_paginas->setCurrentIndex(PaginaLog);
            if (m_logModel->rowCount() > 0)
                GridLog->setCurrentIndex(m_logModel->index(0, 0));
        }
        break;
    }
    GridLog->setEnabled(true);
    m_aguarde.reset();
}

void TFrmAplic::BtnFecharClick() {
    // Each click asks for a stop. With the caption Fechar the window then closes, unless a run is
    // still going; with any other caption (Cancela&r or Fecha&r) the caption only changes to
    // Fechar, so a second click closes.
    pedirParada();
    BtnConfirma->setEnabled(!m_executando);
    BtnFechar->setEnabled(true);
    if (BtnFechar->text() == kFechar) {
        if (!m_executando)
            fecharJanela();
    } else {
        BtnFechar->setText(kFechar);
    }
}

// Outside a run the stop request goes to UAplic itself.
void TFrmAplic::pedirParada() {
    // Safe while the run's thread goes on; a run in progress also has its statement cancelled.
    if (m_executando && m_execucao)
        m_execucao->cancelar();
    else
        m_aplic->cancelar();
}

void TFrmAplic::fecharJanela() {
    // Inside an MDI area the subwindow frame is closed rather than this widget alone.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void TFrmAplic::closeEvent(QCloseEvent *event) {
    if (m_executando) {
        // The run is on the stack: stop it and stay until it has returned.
        pedirParada();
        event->ignore();
        return;
    }
    // Settings are saved only once the window has been shown, so a window closed before FormShow
    // does not save its unloaded controls.
    if (m_mostrada) {
        coletar();
        try {
            m_opcoes.GravaINI();
        } catch (const std::exception &e) {
            mostrarErro(QString::fromUtf8(e.what()));
        }
    }
    // Releases the wait window if a close arrives while it still exists.
    m_aguarde.reset();
    event->accept();
}

RecordDataset *TFrmAplic::logExibido() const {
    // The grid shows the run's log and never edits it (no edit triggers, no rows added or
    // deleted): the model only reads and sorts a view of it.
    return const_cast<RecordDataset *>(&m_aplic->log().dados());
}

void TFrmAplic::BtnImprimirClick() {
    const RecordDataset &log = m_aplic->log().dados();
    if (log.rowCount() == 0 || log.fieldCount() == 0) {
        ShowMessageEspecial(QStringLiteral("Não há registros para Imprimir!!!"), MsgKind::Warning,
                            {MsgButton::Ok});
        return;
    }
    // The print order is the grid's current view: for each displayed row, the dataset row behind
    // it, so a sorted grid prints sorted.
    std::vector<int> ordem;
    for (int v = 0; v < m_logModel->rowCount(); ++v)
        ordem.push_back(m_logModel->datasetRow(v));
    visualizarLogErros(log, this, ordem);
}

// ---------------------------------------------------------------- watching the run

void TFrmAplic::bloquearEntradas(bool bloquear) {
    // Only the widgets this call disabled are enabled again; a control that was already disabled,
    // such as the month combo without the monthly type, stays disabled.
    if (!bloquear) {
        for (QWidget *w : m_entradasBloqueadas)
            w->setEnabled(true);
        m_entradasBloqueadas.clear();
        return;
    }
    for (QWidget *w : std::initializer_list<QWidget *>{
             Cbent, Box, CbMes, EdDtTemp, EdtNum, BtnLocal, CheckErros, CheckZipar, NomeArqZIP,
             CheckSemRegistros, CheckVerificar, CheckTodos, CheckXML}) {
        if (w && w->isEnabled()) {
            w->setEnabled(false);
            m_entradasBloqueadas.push_back(w);
        }
    }
}

const std::vector<LinhaArquivo> &TFrmAplic::linhasArquivos() const {
    // While an execution object exists, the rows come from its quadro copy; before the first run,
    // they come from the UAplic report.
    return m_execucao ? m_execucao->quadro().arquivos : m_aplic->relatorio().arquivos;
}

void TFrmAplic::atualizarLinha(int linha) {
    const std::vector<LinhaArquivo> &arquivos = linhasArquivos();
    if (linha < 0 || linha >= int(arquivos.size()))
        return;
    // A row can be reported past the list's end; blank items are appended up to linha so the item
    // index matches the row.
    while (LstArqs->topLevelItemCount() <= linha)
        LstArqs->addTopLevelItem(new QTreeWidgetItem);
    QTreeWidgetItem *item = LstArqs->topLevelItem(linha);
    const LinhaArquivo &l = arquivos[std::size_t(linha)];
    // The column order matches the header labels set in montarGeracao.
    const QString textos[] = {l.arquivo, l.tipo, l.registros, l.data, l.tamanho, l.status};
    for (int c = 0; c < 6; ++c)
        item->setText(c, textos[c]);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    item->setIcon(0, iconeEstadoArquivo(int(l.icone)));
    // The state index is also stored under UserRole in column 0.
    item->setData(0, Qt::UserRole, int(l.icone));
    QBrush fundo;
    // Rows ending in COM ERROS! get a light red background and COM ADVERTÊNCIA! the window colour;
    // any other status gets an empty brush, so a row whose status changes loses its old colour.
    if (l.status.endsWith(QLatin1String("COM ERROS!")))
        fundo = QColor(255, 230, 230);
    else if (l.status == QStringLiteral("COM ADVERTÊNCIA!"))
        fundo = palette().color(QPalette::Window);
    for (int c = 0; c < 6; ++c)
        item->setBackground(c, fundo);
}

void TFrmAplic::arquivoAdicionado(int linha) {
    atualizarLinha(linha);
    // New rows are scrolled into view, so the file being generated stays visible.
    if (QTreeWidgetItem *item = LstArqs->topLevelItem(linha))
        LstArqs->scrollToItem(item);
}

void TFrmAplic::arquivoAtualizado(int linha) {
    atualizarLinha(linha);
}

void TFrmAplic::barras() {
    // During a run the bars come from the copy the run's thread sends.
    const QuadroGeracao *q = m_execucao ? &m_execucao->quadro() : nullptr;
    const Progresso &p = m_aplic->progresso();
    const Barra &b3 = q ? q->P3 : p.P3;
    barra(P1, q ? q->P1 : p.P1);
    barra(P2, q ? q->P2 : p.P2);
    barra(P3, b3);
    // Once the overall bar has a total, Fechar becomes Cancela&r; m_botaoCancelar makes this
    // happen once per run.
    if (m_executando && !m_botaoCancelar && b3.total > 0) {
        // From here on one click stops the run.
        m_botaoCancelar = true;
        BtnFechar->setText(kCancelar);
        BtnFechar->setEnabled(true);
    }
}

void TFrmAplic::rotulos() {
    LblTipoPasta->setText(m_execucao ? m_execucao->quadro().TipoPasta : m_aplic->TipoPasta());
    LblArqXML->setText(m_execucao ? m_execucao->quadro().ArqXML : m_aplic->ArqXML());
}

void TFrmAplic::contadorErros(const QString &texto) {
    LblErros->setText(texto);
}

// The grid is bound to the log again only when the run ends, so new entries need nothing here.
void TFrmAplic::logAdicionado() {}

void TFrmAplic::processarEventos() {
    // The run goes on its own thread: the window's event loop never waits for it.
}

void TFrmAplic::escolherPasta() {
    BtnLocalClick();
}

void TFrmAplic::focar(CampoDaRemessa campo) {
    switch (campo) {
    case CampoDaRemessa::NomeZip:
        NomeArqZIP->setFocus();
        break;
    case CampoDaRemessa::Sequencia:
        EdtNum->setFocus();
        break;
    case CampoDaRemessa::DataTempestivo:
        EdDtTemp->setFocus();
        break;
    }
}

// The flag makes repeated calls harmless: the override cursor is pushed once and popped once,
// however many times ocupado(true) is called.
void TFrmAplic::ocupado(bool sim) {
    if (sim && !m_cursorOcupado) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorOcupado = true;
    } else if (!sim && m_cursorOcupado) {
        QApplication::restoreOverrideCursor();
        m_cursorOcupado = false;
    }
}

void TFrmAplic::sqlAdicionado(const QString &texto) {
    MemoSql->appendPlainText(texto);
}

} // namespace qorb
