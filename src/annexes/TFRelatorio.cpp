/*
 * Implements the layout manager dialog. montar builds the widgets and wires each button and menu
 * entry to a command; the first show fills the list from m_cdsItem; selecting a row loads its
 * bytes into the managed report and previews them. Commands change rows in m_cdsItem, call salvar,
 * and mostly refill the list. The selected row is found by its displayed name through localizar,
 * not by its position in the list. The list filler raises m_preenchendo so the selection handler
 * ignores the signals the refill causes. Edit and browse modes pass the tool row and the footer to
 * Abilita or Desabilita and record m_edicao.
 */
#include "TFRelatorio.h"

#include "BaseDados.h"
#include "DialogosLayout.h"
#include "EstadoJanela.h"
#include "Messages.h"
#include "Paths.h"
#include "ReportPreview.h"
#include "Settings.h"
#include "TdmRelatorios.h"
#include "TratarExcecoes.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qorb {

// The value pedirNome returns on cancel. Callers compare against it rather than against an empty
// string, which the input loop never returns.
const QString TFRelatorio::kCancelado = QStringLiteral("####Cancelado$$$$");
const QString TFRelatorio::kArquivoAjuda = QStringLiteral("QORB8_2007.chm");
const QString TFRelatorio::kTopicoAjuda = QStringLiteral("::/ENSINO/ENSINO_MA_QUADRO_1.htm");
// Both filters are description and pattern pairs separated by '|', handed as they are to
// dialogosLayout.
const QString TFRelatorio::kFiltroSalvar = QStringLiteral("Tavorin Relatorio|*.RTM");
const QString TFRelatorio::kFiltroAbrir =
    QStringLiteral("Tavorin Relatórios (RTM)|*.RTM|Todos (*.*)|*.*");

namespace {

const QString kTituloNome = QStringLiteral("Gerador de Relatórios");
const QString kValidacao = QStringLiteral("Validação");
const QString kNomeInvalido = QStringLiteral("Nome de Relatório Inválido");
// Appended to the refusals for protected layouts; it starts with a line break so it sits on its
// own line.
const QString kCopiarDica =
    QStringLiteral("\r\nSe Desejar Altera-lo Clique em \"Opções\" >> \"Copiar\"");

void mensagem(const QString &texto, MsgKind tipo, const QString &titulo = QString()) {
    ShowMessageEspecial(texto, tipo, {MsgButton::Ok}, titulo);
}

// True only when Yes was chosen, so any other way of closing the box counts as No.
bool simOuNao(const QString &texto, const QString &titulo) {
    return ShowMessageEspecial(texto, MsgKind::Confirmation, {MsgButton::Yes, MsgButton::No},
                               titulo) == MsgButton::Yes;
}

// Every command button is made here with autoDefault off, so pressing Enter in the dialog does not
// press whichever button has focus.
QPushButton *novoBotao(const QString &legenda, const char *nome, QWidget *pai) {
    auto *b = new QPushButton(legenda, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The form name is upper-cased here so the rows this dialog writes and the dataset it opens use
// the same form key. The widgets are built at once, but the list is filled only on the first show.
TFRelatorio::TFRelatorio(const QString &formulario, ReportComponent &relatorioPadrao,
                         ReportComponent &relatorio, QWidget *parent)
    : QDialog(parent), m_formulario(formulario.toUpper()), m_padrao(relatorioPadrao),
      m_relatorio(relatorio) {
    montar();
}

TFRelatorio::~TFRelatorio() = default;

void TFRelatorio::montar() {
    setObjectName(QStringLiteral("FRelatorio"));
    setWindowTitle(QStringLiteral("Gerênciador de Relatórios - QORB 8.0"));
    resize(900, 600);
    auto *raiz = new QVBoxLayout(this);

    // Tool row: the help button, then the commands that browse and edit modes switch.
    auto *topo = new QHBoxLayout;
    m_btnAjuda = new QToolButton(this);
    m_btnAjuda->setObjectName(QStringLiteral("BtnAjuda"));
    m_btnAjuda->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    m_btnAjuda->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    topo->addWidget(m_btnAjuda);
    // The tool row and the footer live in their own widgets so the two modes can switch each of
    // them as a whole.
    m_barra = new QWidget(this);
    auto *barra = new QHBoxLayout(m_barra);
    barra->setContentsMargins(0, 0, 0, 0);
    m_btnIncluir = novoBotao(QStringLiteral("Incluir"), "BtnIncluir", m_barra);
    m_btnAlterar = novoBotao(QStringLiteral("Alterar"), "BtnAlterar", m_barra);
    m_btnExcluir = novoBotao(QStringLiteral("Excluir"), "BtnExcluir", m_barra);
    m_btnOpcoes = novoBotao(QStringLiteral("Opções"), "BtnOpcoes", m_barra);
    m_btnPadrao = novoBotao(QStringLiteral("Padrão"), "BtnPadrao", m_barra);
    m_btnOriginal = novoBotao(QStringLiteral("Original"), "BtnOriginal", m_barra);
    for (QPushButton *b :
         {m_btnIncluir, m_btnAlterar, m_btnExcluir, m_btnOpcoes, m_btnPadrao, m_btnOriginal})
        barra->addWidget(b);
    topo->addWidget(m_barra);
    topo->addStretch();
    raiz->addLayout(topo);

    // Opções has no clicked handler of its own; its menu carries the four file and name commands.
    m_menuOpcoes = new QMenu(this);
    m_menuOpcoes->addAction(QStringLiteral("Renomear"), this, &TFRelatorio::RenomearClick);
    m_menuOpcoes->addAction(QStringLiteral("Copiar"), this, &TFRelatorio::CopiarClick);
    m_menuOpcoes->addAction(QStringLiteral("Salvar em Arquivo"), this,
                            &TFRelatorio::SalvarArquivoClick);
    m_menuOpcoes->addAction(QStringLiteral("Carregar de Arquivo"), this,
                            &TFRelatorio::CarregarArquivoClick);
    m_btnOpcoes->setMenu(m_menuOpcoes); // opens under the button

    auto *titulo = new QLabel(QStringLiteral("Selecione o Relatório Abaixo"), this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    raiz->addWidget(titulo);

    auto *divisor = new QSplitter(this);
    m_lista = new QTreeWidget(divisor);
    m_lista->setObjectName(QStringLiteral("LstRelatorios"));
    m_lista->setHeaderLabels({QStringLiteral("Nome do Relatório"), QStringLiteral("Data/Hora"),
                              QStringLiteral("Padrão")});
    m_lista->setRootIsDecorated(false);
    // Names change only through Renomear, never by editing in place. Single selection keeps
    // selecionado and linhaSelecionada on one row.
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_lista->header()->setStretchLastSection(false);

    auto *lado = new QWidget(divisor);
    auto *ladoLayout = new QVBoxLayout(lado);
    ladoLayout->setContentsMargins(0, 0, 0, 0);
    m_preview = new ReportPreview(lado);
    m_preview->setZoomStep(5);
    ladoLayout->addWidget(m_preview, 1);
    auto *controles = new QHBoxLayout;
    m_btnZoomMais = novoBotao(QStringLiteral("+"), "BtnZoomMais", lado);
    m_btnZoomMais->setToolTip(QStringLiteral("Aumentar o zoom"));
    m_btnZoomMenos = novoBotao(QStringLiteral("-"), "BtnZoomMenos", lado);
    m_btnZoomMenos->setToolTip(QStringLiteral("Diminuir o zoom"));
    m_status = new QLabel(lado);
    m_status->setObjectName(QStringLiteral("LblStatus"));
    m_btnCancelar = novoBotao(QStringLiteral("Cancelar"), "BtnCancelar", lado);
    controles->addWidget(m_btnZoomMais);
    controles->addWidget(m_btnZoomMenos);
    controles->addWidget(m_status, 1);
    controles->addWidget(m_btnCancelar);
    ladoLayout->addLayout(controles);
    // The preview side gets twice the stretch of the list.
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 2);
    raiz->addWidget(divisor, 1);

    m_rodape = new QWidget(this);
    auto *rodape = new QHBoxLayout(m_rodape);
    rodape->setContentsMargins(0, 0, 0, 0);
    rodape->addStretch();
    m_btnSair = novoBotao(QStringLiteral("Sair"), "BtnSair", m_rodape);
    m_btnOk = novoBotao(QStringLiteral("Ok"), "BtnOk", m_rodape);
    rodape->addWidget(m_btnSair);
    rodape->addWidget(m_btnOk);
    raiz->addWidget(m_rodape);

    // Each button goes through ligarProtegido. The double-click below runs the same command as
    // Alterar, wrapped in tratarExcecoes.
    ligarProtegido(m_btnAjuda, &QToolButton::clicked, this, &TFRelatorio::BtnAjudaClick);
    ligarProtegido(m_btnIncluir, &QPushButton::clicked, this, &TFRelatorio::BtnIncluirClick);
    ligarProtegido(m_btnAlterar, &QPushButton::clicked, this, &TFRelatorio::BtnAlterarClick);
    ligarProtegido(m_btnExcluir, &QPushButton::clicked, this, &TFRelatorio::BtnExcluirClick);
    ligarProtegido(m_btnPadrao, &QPushButton::clicked, this, &TFRelatorio::BtnPadraoClick);
    ligarProtegido(m_btnOriginal, &QPushButton::clicked, this, &TFRelatorio::BtnOriginalClick);
    ligarProtegido(m_btnSair, &QPushButton::clicked, this, &TFRelatorio::BtnSairClick);
    ligarProtegido(m_btnOk, &QPushButton::clicked, this, &TFRelatorio::BtnOkClick);
    ligarProtegido(m_btnZoomMais, &QPushButton::clicked, this, &TFRelatorio::BtnZoomMaisClick);
    ligarProtegido(m_btnZoomMenos, &QPushButton::clicked, this, &TFRelatorio::BtnZoomMenosClick);
    ligarProtegido(m_btnCancelar, &QPushButton::clicked, this, &TFRelatorio::BtnCancelarClick);
    ligarProtegido(m_lista, &QTreeWidget::itemSelectionChanged, this, &TFRelatorio::aoSelecionar);
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this,
            [this] { tratarExcecoes([this] { BtnAlterarClick(); }); });
    // The preview's status text goes straight to the label, which BtnCancelarClick also
    // overwrites.
    connect(m_preview, &ReportPreview::statusChanged, m_status, &QLabel::setText);
}

// The help button is a QToolButton, which the QPushButton search would miss, so it is matched by
// "Ajuda" first. Otherwise the result is the first push button whose caption equals legenda, or
// null.
QWidget *TFRelatorio::botao(const QString &legenda) const {
    if (legenda == QLatin1String("Ajuda"))
        return m_btnAjuda;
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b->text() == legenda)
            return b;
    return nullptr;
}

// Each character found in tirar is dropped and the rest are kept in order. For example "Cópia:
// 1/2" loses ':' and '/' and gives "Cópia 12.RTM"; an empty name gives only ".RTM".
QString TFRelatorio::nomeArquivoLayout(const QString &nome) {
    static const QString tirar = QStringLiteral(",.:/\\*-´\"()[]{}|");
    QString s;
    for (const QChar c : nome)
        if (!tirar.contains(c))
            s += c;
    return s + QStringLiteral(".RTM");
}

// m_mostrado limits the list load to the first show; later shows keep the list as it is.
void TFRelatorio::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

// Sair's reject, Esc and closing the window all end here, so m_cdsItem is closed before exec
// returns.
void TFRelatorio::done(int result) {
    m_cdsItem.fechar();
    QDialog::done(result);
}

void TFRelatorio::FormShow() {
    // Set here as well, so a direct call also stops the first showEvent from loading the list a
    // second time.
    m_mostrado = true;
    preencherLista();
}

// ------------------------------------------------------------------------------ the list

void TFRelatorio::preencherLista() {
    // Clearing and refilling the tree emits itemSelectionChanged; this flag stops aoSelecionar
    // from loading layouts in the meantime.
    m_preenchendo = true;
    m_lista->clear();
    // An open dataset is reopened to pick up saved changes; on the first call it is opened for
    // this form and report name.
    try {
        if (m_cdsItem.aberto())
            m_cdsItem.reabrir();
        else
            m_cdsItem.abrir(m_formulario, m_relatorio.name);
    } catch (const DatabaseError &e) {
        // A database error is only shown; the loop below then lists whatever rows the dataset
        // holds.
        mostrarErro(e.text());
    }
    const QIcon icone = style()->standardIcon(QStyle::SP_FileIcon);
    for (int i = 0; i < m_cdsItem.count(); ++i) {
        const LayoutArmazenado &l = m_cdsItem.item(i);
        auto *item = new QTreeWidgetItem(
            m_lista, {l.nome, l.modificado.toString(QStringLiteral("dd/MM/yyyy HH:mm")), l.padrao});
        item->setIcon(0, icone);
    }
    // The data cursor goes to the first row, or -1 when there are none, while nothing is selected
    // in the tree. Commands that use linhaSelecionada therefore still need a click first.
    m_cdsItem.setAtual(m_cdsItem.vazio() ? -1 : 0);
    m_preenchendo = false;
}

// The selected item gets the arrow icon and every other item the file icon, so the marker follows
// the selection.
void TFRelatorio::marcarIcones() {
    const QIcon normal = style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon marcado = style()->standardIcon(QStyle::SP_ArrowRight);
    for (int i = 0; i < m_lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_lista->topLevelItem(i);
        item->setIcon(0, item->isSelected() ? marcado : normal);
    }
}

// Matches the exact text in column 0. Selecting fires itemSelectionChanged, so aoSelecionar loads
// and previews that layout.
bool TFRelatorio::selecionar(const QString &nome) {
    for (int i = 0; i < m_lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_lista->topLevelItem(i);
        if (item->text(0) == nome) {
            m_lista->setCurrentItem(item);
            item->setSelected(true);
            return true;
        }
    }
    return false;
}

QString TFRelatorio::selecionado() const {
    const QList<QTreeWidgetItem *> itens = m_lista->selectedItems();
    return itens.isEmpty() ? QString() : itens.constFirst()->text(0);
}

// localizar is asked for the row by name, so a name the dataset no longer holds gives -1 even with
// an item selected.
int TFRelatorio::linhaSelecionada() const {
    if (m_lista->selectedItems().isEmpty())
        return -1;
    return m_cdsItem.localizar(selecionado());
}

// Moves the data cursor to the selected row, loads its layout into the managed report and previews
// it. An unreadable layout stops before the preview, with its error already shown.
void TFRelatorio::aoSelecionar() {
    if (m_preenchendo)
        return;
    marcarIcones();
    const int i = linhaSelecionada();
    if (i < 0)
        return;
    m_cdsItem.setAtual(i);
    if (!carregarNoRelatorio(m_cdsItem.item(i).layout))
        return;
    mostrarPreview();
}

// The report's template is replaced only when fromBytes returns. A ReportError becomes a message
// and false.
bool TFRelatorio::carregarNoRelatorio(const QByteArray &layout) {
    try {
        m_relatorio.tmpl = ReportTemplate::fromBytes(layout);
        return true;
    } catch (const ReportError &e) {
        mostrarErro(e.message());
        return false;
    }
}

void TFRelatorio::mostrarPreview() {
    // Only a report whose window has printed has data to show.
    if (!m_relatorio.pipelinesActive)
        return;
    try {
        m_preview->setReport(m_relatorio.tmpl, m_relatorio.pipelines);
    } catch (const std::exception &e) {
        mostrarErro(QString::fromUtf8(e.what()));
    }
}

// ------------------------------------------------------------------------------ modes

void TFRelatorio::modoEdicao() {
    Abilita(m_barra);
    Abilita(m_rodape);
    m_edicao = true;
}

void TFRelatorio::modoNavegacao() {
    Desabilita(m_barra);
    Desabilita(m_rodape);
    m_edicao = false;
}

// ------------------------------------------------------------------------------ names

QString TFRelatorio::pedirNome() {
    // Loops until a non-blank name is typed or the box is cancelled; a blank or spaces-only answer
    // warns and asks again. The name is returned untrimmed.
    for (;;) {
        QString nome;
        if (!dialogosLayout().pedirTexto(this, kTituloNome, QStringLiteral("Nome do Relatório"),
                                         nome))
            return kCancelado;
        if (nome.trimmed().isEmpty()) {
            mensagem(kNomeInvalido, MsgKind::Warning, kValidacao);
            continue;
        }
        return nome;
    }
}

void TFRelatorio::avisarCancelado() {
    mensagem(QStringLiteral("Você clicou em \"Cancelar\". O Relatório não foi Salvo"),
             MsgKind::Information, QStringLiteral("Atenção"));
}

// When the database path cannot be had, the folder is empty and the file dialogs get no folder,
// only the file name.
QString TFRelatorio::pastaRtm() const {
    try {
        return CaminhoDB(QStringLiteral("RTM"));
    } catch (const std::exception &) {
        return QString();
    }
}

// ------------------------------------------------------------------------------ commands

void TFRelatorio::BtnIncluirClick() {
    // Edit mode comes first. The new row is built here but is appended only once a name is given.
    modoEdicao();
    LayoutArmazenado novo = m_cdsItem.novoRegistro();
    // The new layout starts as the built-in report's current one.
    try {
        // Serializing the built-in layout and reading it back puts it into the managed report. If
        // that fails, the dialog stays in edit mode and nothing is added.
        m_relatorio.tmpl = ReportTemplate::fromBytes(m_padrao.tmpl.toBytes());
    } catch (const ReportError &) {
        mostrarErro(QStringLiteral("Falha ao Restaurar Layout Laser"));
        return;
    }
    novo.layout = m_relatorio.tmpl.toBytes();
    const QString nome = pedirNome();
    // Cancel only warns; in both branches the list is refilled at the end.
    if (nome == kCancelado) {
        avisarCancelado();
    } else {
        novo.nome = nome;
        novo.formulario = m_formulario;
        novo.componente = m_relatorio.name.toUpper();
        // New rows are never the default one, and the component key is upper-cased like the form
        // key.
        novo.padrao = QStringLiteral("N");
        m_cdsItem.acrescentar(novo);
        // Reopened only after a successful save, so the list shows the stored rows.
        if (m_cdsItem.salvar())
            m_cdsItem.reabrir();
    }
    preencherLista();
}

// Protected rows are refused before anything is loaded. The designer edits m_relatorio.tmpl in
// place, and its bytes go back to the row only when the designer returns true and the user answers
// Yes.
void TFRelatorio::BtnAlterarClick() {
    const int i = linhaSelecionada();
    if (i < 0)
        return;
    LayoutArmazenado linha = m_cdsItem.item(i);
    if (linha.protegido()) {
        mensagem(QStringLiteral("Esse Relatório não Pode Sofrer Alteração") + kCopiarDica,
                 MsgKind::Information);
        return;
    }
    if (!carregarNoRelatorio(linha.layout))
        return;
    // A cancelled designer dropped its edits: there is nothing to save, so nothing is asked.
    if (!dialogosLayout().editarLayout(this, m_relatorio.tmpl, m_relatorio.pipelines))
        return;
    if (!simOuNao(QStringLiteral("Deseja Salvar as Alterações feitas no Relatório Selecionado?"),
                  QStringLiteral("Salvar alterações")))
        return;
    linha.layout = m_relatorio.tmpl.toBytes();
    m_cdsItem.alterar(i, linha);
    m_cdsItem.salvar();
}

// Works from the tree item because that same item is removed from the tree after a successful
// save.
void TFRelatorio::BtnExcluirClick() {
    if (m_lista->selectedItems().isEmpty())
        return;
    QTreeWidgetItem *item = m_lista->selectedItems().constFirst();
    // When the name cannot be found, the protection check is skipped and the later lookup ends in
    // the failure message.
    const int atual = m_cdsItem.localizar(item->text(0));
    if (atual >= 0 && m_cdsItem.item(atual).protegido()) {
        mensagem(QStringLiteral("Esse Relatório não Pode ser Excluído") + kCopiarDica,
                 MsgKind::Information);
        return;
    }
    if (!simOuNao(QStringLiteral("Confirma Exclusão do Relatório Selecionado?"),
                  QStringLiteral("Excluir Relatório")))
        return;
    // The row is located again by name just before removal; -1 shows the failure and removes
    // nothing.
    const int i = m_cdsItem.localizar(item->text(0));
    if (i < 0) {
        mensagem(QStringLiteral("Falha ao Tentar Excluir Relatório"), MsgKind::Error,
                 QStringLiteral("Falha Excluir"));
        return;
    }
    m_cdsItem.excluir(i);
    // The tree item and the preview are cleared only when the save succeeds; on failure the item
    // stays listed.
    if (m_cdsItem.salvar()) {
        delete item;
        m_preview->clear();
    }
}

// Every row not already 'N' is reset, then the selected row gets 'S', so at most one row is
// marked. For example, A='S' and B='N' with B selected ends as A='N', B='S'; with nothing selected
// every row ends 'N'.
void TFRelatorio::BtnPadraoClick() {
    if (m_cdsItem.vazio())
        return;
    for (int i = 0; i < m_cdsItem.count(); ++i) {
        LayoutArmazenado l = m_cdsItem.item(i);
        if (l.padrao != QLatin1String("N")) {
            l.padrao = QStringLiteral("N");
            m_cdsItem.alterar(i, l);
        }
    }
    const int i = linhaSelecionada();
    if (i >= 0) {
        LayoutArmazenado l = m_cdsItem.item(i);
        l.padrao = QStringLiteral("S");
        m_cdsItem.alterar(i, l);
    }
    m_cdsItem.salvar();
    modoNavegacao();
    preencherLista();
}

// After confirmation, clears the mark from every row and saves, so no stored layout is marked 'S'.
// The closing notice appears only when the save succeeded.
void TFRelatorio::BtnOriginalClick() {
    if (m_cdsItem.vazio())
        return;
    if (!simOuNao(QStringLiteral("Tem certeza que deseja voltar o Layout Original ?"),
                  QStringLiteral("Atenção")))
        return;
    modoEdicao();
    for (int i = 0; i < m_cdsItem.count(); ++i) {
        LayoutArmazenado l = m_cdsItem.item(i);
        if (l.padrao != QLatin1String("N")) {
            l.padrao = QStringLiteral("N");
            m_cdsItem.alterar(i, l);
        }
    }
    const bool gravado = m_cdsItem.salvar();
    modoNavegacao();
    preencherLista();
    if (gravado)
        mensagem(QStringLiteral("Layout Padrão Restaurado Com Sucesso! será Necessário Fechar a "
                                "Tela Anterior..."),
                 MsgKind::Information);
}

// Saves what is pending and switches to browse mode; the dialog stays open.
void TFRelatorio::BtnOkClick() {
    m_cdsItem.salvar();
    modoNavegacao();
}

void TFRelatorio::BtnSairClick() {
    reject();
}

void TFRelatorio::BtnAjudaClick() {
    // The help file is looked up in the program folder ignoring case; when it is not a file, a
    // warning is shown instead.
    const QString arquivo = findInFolderNoCase(ProgramFolder(), kArquivoAjuda);
    if (QFileInfo(arquivo).isFile()) {
        dialogosLayout().abrirAjuda(arquivo, kTopicoAjuda);
        return;
    }
    mensagem(QStringLiteral("O Arquivo de Ajuda do QORB 8.0 (QORB8_2007.chm), \r\nNão foi "
                            "Encontrado, uma Atualização do Item \"Arquivo de Ajuda do QORB "
                            "8.0\"."),
             MsgKind::Warning, QStringLiteral("Arquivo de Ajuda"));
}

// Protected rows are refused. The input box starts with the current name, a blank answer is
// refused, and the tree text changes only when the save succeeds.
void TFRelatorio::RenomearClick() {
    const int i = linhaSelecionada();
    if (i < 0)
        return;
    QTreeWidgetItem *item = m_lista->selectedItems().constFirst();
    if (m_cdsItem.item(i).protegido()) {
        mensagem(QStringLiteral("Esse Relatório não Pode Sofre Alteração") + kCopiarDica,
                 MsgKind::Information);
        return;
    }
    const QString antigo = item->text(0);
    QString novo = antigo;
    if (!dialogosLayout().pedirTexto(this, kTituloNome, QStringLiteral("Novo nome do Relatório"),
                                     novo))
        return;
    if (novo.trimmed().isEmpty()) {
        mensagem(kNomeInvalido, MsgKind::Warning, kValidacao);
        return;
    }
    // Found again by the old name, which is still the stored name at this point.
    const int linha = m_cdsItem.localizar(antigo);
    if (linha < 0)
        return;
    LayoutArmazenado l = m_cdsItem.item(linha);
    l.nome = novo;
    m_cdsItem.alterar(linha, l);
    if (m_cdsItem.salvar())
        item->setText(0, novo);
}

// Without a selection it only refreshes the list. The copy takes the selected row's bytes as they
// are, plus a new name, this form and report, and 'N'.
void TFRelatorio::CopiarClick() {
    const int i = linhaSelecionada();
    if (i < 0) {
        preencherLista();
        return;
    }
    const QByteArray layout = m_cdsItem.item(i).layout;
    const QString nome = pedirNome();
    if (nome == kCancelado) {
        avisarCancelado();
        return;
    }
    LayoutArmazenado novo = m_cdsItem.novoRegistro();
    novo.layout = layout;
    novo.nome = nome;
    novo.formulario = m_formulario;
    novo.componente = m_relatorio.name.toUpper();
    novo.padrao = QStringLiteral("N");
    m_cdsItem.acrescentar(novo);
    // Unlike Incluir, the list is refilled whether or not the save succeeded.
    m_cdsItem.salvar();
    preencherLista();
}

// A cancelled save box returns before anything is loaded. Otherwise the bytes are loaded into the
// managed report and written through saveToFile, so the file holds the template's own serialized
// form and the layout stays loaded in the report.
void TFRelatorio::SalvarArquivoClick() {
    const int i = linhaSelecionada();
    if (i < 0) {
        mensagem(QStringLiteral("Selecione um Relatório"), MsgKind::Warning, kValidacao);
        return;
    }
    const LayoutArmazenado &l = m_cdsItem.item(i);
    const QString arquivo = dialogosLayout().arquivoParaSalvar(
        this, kFiltroSalvar, pastaRtm() + nomeArquivoLayout(l.nome));
    if (arquivo.isEmpty())
        return;
    if (!carregarNoRelatorio(l.layout))
        return;
    try {
        m_relatorio.tmpl.saveToFile(arquivo);
    } catch (const ReportError &e) {
        mostrarErro(e.message());
    }
}

// The name is asked after the file is chosen and before it is read. loadFromFile must parse the
// file, and the raw file bytes, not a re-serialized form, become the new row's layout.
void TFRelatorio::CarregarArquivoClick() {
    const QString arquivo = dialogosLayout().arquivoParaAbrir(this, kFiltroAbrir, pastaRtm());
    if (arquivo.isEmpty())
        return;
    const QString nome = pedirNome();
    if (nome == kCancelado) {
        avisarCancelado();
        return;
    }
    QByteArray bytes;
    try {
        m_relatorio.tmpl = ReportTemplate::loadFromFile(arquivo);
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw ReportError(QStringLiteral("Não foi possível ler o arquivo \"%1\"").arg(arquivo));
        bytes = f.readAll();
    } catch (const ReportError &e) {
        mostrarErro(e.message());
        return;
    }
    LayoutArmazenado novo = m_cdsItem.novoRegistro();
    novo.nome = nome;
    novo.formulario = m_formulario;
    novo.componente = m_relatorio.name.toUpper();
    novo.padrao = QStringLiteral("N");
    novo.layout = bytes;
    m_cdsItem.acrescentar(novo);
    if (m_cdsItem.salvar())
        m_cdsItem.reabrir();
    preencherLista();
}

void TFRelatorio::BtnZoomMaisClick() {
    m_preview->zoomIn();
}

void TFRelatorio::BtnZoomMenosClick() {
    m_preview->zoomOut();
}

void TFRelatorio::BtnCancelarClick() {
    // Clears the preview and overwrites whatever status the preview last reported.
    m_preview->clear();
    m_status->setText(QStringLiteral("Visualização Cancelada"));
}

// A non-empty file name is set on the report only while the manager is open. The inner block ends
// the dialog's lifetime before the name is cleared.
void AbrirGerenciadorLayout(const QString &formulario, const QString &arquivo,
                            ReportComponent &relatorioPadrao, ReportComponent &relatorio,
                            QWidget *parent) {
    if (!arquivo.isEmpty())
        relatorio.templateFileName = arquivo;
    {
        TFRelatorio janela(formulario.toUpper(), relatorioPadrao, relatorio, parent);
        janela.exec();
    }
    relatorio.templateFileName.clear();
}

} // namespace qorb
