// TFrmJustificaDoc, the justification of documents not sent: it keeps the court file
// JUSTIFICATIVA_NAO_ENVIO_DOC.XML of a remittance type in the output folder, row by row, as the
// generator later carries it into the run. It keeps no manual-entry table.
#include "ArquivoJustificativa.h"
#include "BaseDados.h"
#include "ClientDataset.h"
#include "ClientDatasetModel.h"
#include "ComponentesJanela.h"
#include "Datapacket.h"
#include "Funcoes.h"
#include "Geradores.h"
#include "Grade.h"
#include "JanelasManuais.h"
#include "Messages.h"
#include "NavegacaoFoco.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "RecordDatasetModel.h"
#include "TrataErros.h"
#include "TratarExcecoes.h"
#include "UAplic.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace qorb {

namespace {

// The window title and the two texts of the close button: kFechar while browsing and kCancelar
// while editing. The '&' marks the keyboard accelerator letter.
const QString kCaption = QStringLiteral("TCE - MT");
const QString kFechar = QStringLiteral("Fecha&r");
const QString kCancelar = QStringLiteral("Cancela&r");

// ================================================================ TFrmJustificaDoc

const QString kArquivoJustificativa = QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
// Field names of a row in the dataset. mostrarLinha reads them into the fields, and
// BtnConfirmaClick writes them back from the fields.
const QString kCampoPdf = QStringLiteral("JNEDOC_NomeArqPDF");
const QString kCampoCodigo = QStringLiteral("JNEDOC_CodigoJustificativa");
const QString kCampoDescricao = QStringLiteral("JNEDOC_DescJustificativa");
const QString kCampoCpf = QStringLiteral("CG_Identificacao");
const QString kCampoPagina = QStringLiteral("JNEDOC_PaginaInternet");

// A dialog over one dataset at a time, the rows of the chosen type's file. It switches between
// browsing (grid, type and row buttons live) and editing (only the fields, Confirmar and Cancelar
// live). Each confirmed change is written to the file at once.
class TFrmJustificaDoc : public QDialog {
public:
    TFrmJustificaDoc(QWidget *parent, const QVariantMap &args);
    // The explicit deletes are needed because Qt deletes child widgets in the QObject base
    // destructor, which runs after members such as m_ds have already been destroyed.
    ~TFrmJustificaDoc() override {
        // The grid and its model read the dataset member: they go before it does.
        delete m_grade;
        delete m_modelo;
    }

protected:
    // Spontaneous show events come from the window system, for example a restore after minimising.
    // Only a show requested by the program, such as exec(), reloads the form.
    void showEvent(QShowEvent *event) override {
        QDialog::showEvent(event);
        if (!event->spontaneous())
            tratarExcecoes([this] { FormShow(); });
    }
    // Escape and the title-bar close both arrive here. While editing, they cancel the edit and
    // leave the dialog open instead of closing it.
    void reject() override {
        if (m_editando)
            BtnFecharClick();
        else
            QDialog::reject();
    }

private:
    void FormShow();
    void CbTipoChange();
    void BtnIncluirClick();
    void BtnAlteraClick();
    void BtnExcluirClick();
    void BtnConfirmaClick();
    void BtnFecharClick();
    void BtnLimparClick();

    // Plain concatenation with no separator added. With an empty folder it yields the bare file
    // name, relative to the working folder, which is why every save checks pastaDisponivel first.
    QString arquivo() const { return m_pastaTipo + kArquivoJustificativa; }
    bool pastaDisponivel() const;
    void carregarArquivo();
    bool gravarArquivo();
    void estadoNavegacao();
    void estadoEdicao();
    void mostrarLinha();
    int linhaAtual() const;
    bool faltando(const QWidget *controle) const;

    QString m_caminho;
    // Replaced by the "Modo" argument only when that value is a valid type index.
    int m_tipoInicial = int(TipoRemessa::Mensal);
    QString m_pastaTipo; // empty while no type folder is usable
    // Replaced wholesale by assignment on every type change or reload. The model keeps a pointer
    // to this member, so each replacement must be followed by m_modelo->reset().
    RecordDataset m_ds;
    // Parented to the dialog, but deleted explicitly in the destructor before m_ds goes away.
    RecordDatasetModel *m_modelo = nullptr;
    QTableView *m_grade = nullptr;
    QComboBox *m_tipo = nullptr;
    QLineEdit *m_pdf = nullptr;
    QLineEdit *m_cpf = nullptr;
    QLineEdit *m_descricao = nullptr;
    QLineEdit *m_pagina = nullptr;
    QComboBox *m_justificativa = nullptr;
    QPushButton *m_incluir = nullptr;
    QPushButton *m_altera = nullptr;
    QPushButton *m_excluir = nullptr;
    QPushButton *m_confirma = nullptr;
    QPushButton *m_fechar = nullptr;
    QPushButton *m_limpar = nullptr;
    QLabel *m_status = nullptr;
    // True from estadoEdicao until estadoNavegacao. It routes reject and Fechar to cancel, lets
    // Confirmar work, and stops grid moves from overwriting the typed fields.
    bool m_editando = false;
    int m_linhaEditada = -1; // the row altered; -1 while including
};

// "Caminho" is trimmed and given a trailing slash. If it is empty, m_caminho stays empty,
// CbTipoChange never sets a folder, and the row buttons stay disabled.
TFrmJustificaDoc::TFrmJustificaDoc(QWidget *parent, const QVariantMap &args) : QDialog(parent) {
    setObjectName(QStringLiteral("TFrmJustificaDoc"));
    setWindowTitle(kCaption);
    resize(860, 600);
    const QString caminho = args.value(QStringLiteral("Caminho")).toString().trimmed();
    m_caminho = caminho.isEmpty() ? QString() : withSlash(caminho);
    const int tipo = args.value(QStringLiteral("Modo"), int(TipoRemessa::Mensal)).toInt();
    // Out-of-range modes are ignored. For example, -1 or kTiposRemessa leaves the type at Mensal.
    if (tipo >= 0 && tipo < kTiposRemessa)
        m_tipoInicial = tipo;
    // The dataset must exist before the model is built, because the model takes its address.
    m_ds = criarDataset(kArquivoJustificativa);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        novoCabecalho(QStringLiteral("Justificativa de Documentos Não Enviados"), this));
    auto *linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(new QLabel(QStringLiteral("Escolha o Tipo de Envio:"), this));
    m_tipo = new QComboBox(this);
    m_tipo->setObjectName(QStringLiteral("CbTipoEnvio"));
    // Item i is TipoRemessa(i), so CbTipoChange can cast currentIndex straight to the type.
    for (int t = 0; t < kTiposRemessa; ++t)
        m_tipo->addItem(QString::fromUtf8(dadosTipo(TipoRemessa(t)).caption));
    linhaTipo->addWidget(m_tipo);
    linhaTipo->addStretch(1);
    layout->addLayout(linhaTipo);

    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is read-only. Every change goes through the fields below it and Confirmar.
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->setVisible(false);
    m_modelo = new RecordDatasetModel(&m_ds, this);
    m_grade->setModel(m_modelo);
    prepararGrade(m_grade, false);
    layout->addWidget(m_grade, 1);

    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("PainelCampos"));
    auto *grid = new QGridLayout(painel);
    // Places a label in column 0 and an edit in column 1 of grid row linha. The width caps how
    // many characters can be typed.
    const auto caixa = [&](int linha, const char *rotulo, const char *nome, int largura) {
        grid->addWidget(new QLabel(QString::fromUtf8(rotulo), painel), linha, 0);
        auto *e = new QLineEdit(painel);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(largura);
        grid->addWidget(e, linha, 1);
        return e;
    };
    m_pdf = caixa(0, "Nome do Arquivo PDF", "EdtNomeArqPDF", 30);
    m_cpf = caixa(1, "CPF do Responsável", "EdtCPF", 20);
    m_descricao = caixa(2, "Descrição da Justificativa", "EdtDescricao", 255);
    m_pagina = caixa(3, "Pagina da Internet", "EdtPagina", 255);
    grid->addWidget(new QLabel(QStringLiteral("Tipo de Justificativa"), painel), 4, 0);
    m_justificativa = new QComboBox(painel);
    m_justificativa->setObjectName(QStringLiteral("CbJustificativa"));
    // The item at index i stands for code i + 1. mostrarLinha maps a code to an index, and
    // BtnConfirmaClick reads the leading digit back.
    m_justificativa->addItems({QStringLiteral("1 - Arquivo PDF grande que inviabiliza o envio"),
                               QStringLiteral("2 - Outras Justificativas")});
    grid->addWidget(m_justificativa, 4, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(painel);

    auto *botoes = new QHBoxLayout;
    m_limpar = novoBotao(QStringLiteral("Limpar XML"), QStringLiteral("BtnLimpar"), this, botoes);
    botoes->addStretch(1);
    m_incluir = novoBotao(QStringLiteral("Incluir"), QStringLiteral("BtnIncluir"), this, botoes);
    m_altera = novoBotao(QStringLiteral("Alterar"), QStringLiteral("BTNALTERA"), this, botoes);
    m_excluir = novoBotao(QStringLiteral("Excluir"), QStringLiteral("BtnExcluir"), this, botoes);
    m_confirma =
        novoBotao(QStringLiteral("Confirmar"), QStringLiteral("BtnConfirma"), this, botoes);
    m_fechar = novoBotao(kFechar, QStringLiteral("BtnFechar"), this, botoes);
    layout->addLayout(botoes);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    m_status->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_status);

    ligarProtegido(m_incluir, &QPushButton::clicked, this, &TFrmJustificaDoc::BtnIncluirClick);
    ligarProtegido(m_altera, &QPushButton::clicked, this, &TFrmJustificaDoc::BtnAlteraClick);
    ligarProtegido(m_excluir, &QPushButton::clicked, this, &TFrmJustificaDoc::BtnExcluirClick);
    ligarProtegido(m_confirma, &QPushButton::clicked, this, &TFrmJustificaDoc::BtnConfirmaClick);
    ligarProtegido(m_fechar, &QPushButton::clicked, this, &TFrmJustificaDoc::BtnFecharClick);
    ligarProtegido(m_limpar, &QPushButton::clicked, this, &TFrmJustificaDoc::BtnLimparClick);
    // Only the user's choice of a type reloads; setting it on show runs the change itself.
    connect(m_tipo, &QComboBox::activated, this,
            [this] { tratarExcecoes([this] { CbTipoChange(); }); });
    // Double-click acts as Alterar, but only while that button is enabled, that is, while browsing
    // with a usable folder.
    connect(m_grade, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.isValid() && m_altera->isEnabled())
            tratarExcecoes([this] { BtnAlteraClick(); });
    });
    // Ignored while editing, so that model resets during a failed save do not replace what the
    // user typed.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_editando)
            mostrarLinha();
    });
    NavegacaoFoco::instalar(this);
    // No folder is set yet, so only the type list and Fechar are usable until FormShow loads a
    // type.
    estadoNavegacao();
}

// The current index is mapped from view row to dataset row through the model, because the two may
// differ. Returns -1 when the grid has no current index.
int TFrmJustificaDoc::linhaAtual() const {
    const QModelIndex i = m_grade->currentIndex();
    return i.isValid() ? m_modelo->datasetRow(i.row()) : -1;
}

// m_editando is cleared first, so grid moves update the fields again. Alterar and Excluir are
// enabled even with zero rows; their handlers then show the "no records" message.
void TFrmJustificaDoc::estadoNavegacao() {
    m_editando = false;
    for (QWidget *w : std::initializer_list<QWidget *>{m_pdf, m_cpf, m_descricao, m_pagina,
                                                       m_justificativa, m_confirma})
        w->setEnabled(false);
    m_grade->setEnabled(true);
    m_tipo->setEnabled(true);
    // Rows are typed only into a type folder that exists.
    const bool pasta = !m_pastaTipo.isEmpty();
    m_incluir->setEnabled(pasta);
    m_altera->setEnabled(pasta);
    m_excluir->setEnabled(pasta);
    m_limpar->setEnabled(pasta);
    m_fechar->setEnabled(true);
    m_fechar->setText(kFechar);
    mostrarLinha();
}

// The grid and the type list are locked so the edited row and its folder cannot change under the
// edit.
void TFrmJustificaDoc::estadoEdicao() {
    m_editando = true;
    for (QWidget *w : std::initializer_list<QWidget *>{m_pdf, m_cpf, m_descricao, m_pagina,
                                                       m_justificativa, m_confirma})
        w->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{m_grade, m_tipo, m_incluir, m_altera,
                                                       m_excluir, m_limpar})
        w->setEnabled(false);
    m_fechar->setText(kCancelar);
}

// The fields show the grid's current row while browsing.
void TFrmJustificaDoc::mostrarLinha() {
    // With no current row every field is blanked. A code outside 1..count leaves the list with no
    // item chosen. For example, code 2 selects index 1, while code 0 selects -1.
    const int r = linhaAtual();
    const auto texto = [&](const QString &campo) {
        return r >= 0 ? m_ds.value(r, campo) : QString();
    };
    m_pdf->setText(texto(kCampoPdf));
    m_cpf->setText(texto(kCampoCpf));
    m_descricao->setText(texto(kCampoDescricao));
    m_pagina->setText(texto(kCampoPagina));
    const int codigo = r >= 0 ? m_ds.intValue(r, kCampoCodigo) : 0;
    m_justificativa->setCurrentIndex(codigo >= 1 && codigo <= m_justificativa->count() ? codigo - 1
                                                                                       : -1);
}

// The index is set without emitting activated, so CbTipoChange is called directly to load the
// initial type once.
void TFrmJustificaDoc::FormShow() {
    estadoNavegacao();
    m_tipo->setEnabled(true);
    m_tipo->setCurrentIndex(m_tipoInicial);
    CbTipoChange();
}

// Folder and dataset are cleared before anything else. Every early return therefore leaves an
// empty grid with the row buttons disabled, never rows from the previous type.
void TFrmJustificaDoc::CbTipoChange() {
    m_pastaTipo.clear();
    m_ds = criarDataset(kArquivoJustificativa);
    m_modelo->reset();
    m_status->clear();
    const int tipo = m_tipo->currentIndex();
    // currentIndex is -1 only when the list is empty. m_caminho is empty when no "Caminho" was
    // given.
    if (tipo < 0 || m_caminho.isEmpty()) {
        estadoNavegacao();
        return;
    }
    const QString pasta = m_caminho + QString::fromLatin1(dadosTipo(TipoRemessa(tipo)).pasta);
    // A path that exists as a regular file is not a directory, and mkpath fails on it, so that
    // case also ends in the error.
    if (!QFileInfo(pasta).isDir() && !QDir().mkpath(pasta)) {
        mostrarErro(QStringLiteral("Não é possível criar o diretório: ") + pasta);
        estadoNavegacao();
        return;
    }
    m_pastaTipo = pasta;
    carregarArquivo();
    m_status->setText(QStringLiteral("  Caminho do XML: ") + m_pastaTipo);
    estadoNavegacao();
    AutoSizeDBGrid(m_grade);
}

// The type folder's file, or a new empty one. A file that cannot be read is set aside under
// another name, never deleted: the justifications typed before are still there to be copied.
void TFrmJustificaDoc::carregarArquivo() {
    // There are three outcomes: a file read is shown as is, a missing file is replaced by a new
    // empty one, and an unreadable file is set aside and then replaced by an empty one.
    const QString nome = arquivo();
    m_ds = criarDataset(kArquivoJustificativa);
    LeituraJustificativa lido = lerArquivoJustificativa(nome);
    // Ausente falls through to the write below, which creates the empty file in the folder.
    if (lido.estado != LeituraJustificativa::Estado::Ausente) {
        if (lido.estado == LeituraJustificativa::Estado::Lido) {
            m_ds = std::move(lido.dados);
            m_modelo->reset();
            return;
        }
        const QString problema = lido.problema;
        // A link is set aside like any file refused: the file it points to is never touched.
        const QString guardado = guardarArquivoIlegivel(nome);
        if (guardado.isEmpty()) {
            mostrarErro(QStringLiteral("O arquivo ") + nome +
                        QStringLiteral(" não pôde ser lido nem guardado com outro nome: ") +
                        problema);
            // With the folder cleared, no later save can overwrite the unreadable file that is
            // still in place.
            m_pastaTipo.clear();
            m_modelo->reset();
            return;
        }
        avisar(QStringLiteral("O arquivo ") + nome + QStringLiteral(" não pôde ser lido (") +
               problema + QStringLiteral(") e foi guardado como ") + guardado +
               QStringLiteral(". Um arquivo vazio foi criado em seu lugar."));
    }
    m_modelo->reset();
    // If the empty file cannot be written, the folder is cleared and estadoNavegacao then disables
    // the row buttons.
    if (!gravarArquivo())
        m_pastaTipo.clear();
}

// The type folder is there and takes files; otherwise the message and false. It is checked
// again at every save: the folder may vanish or lose its rights while the window is open, and
// a file is never written anywhere else (an empty folder would put it in the working folder).
bool TFrmJustificaDoc::pastaDisponivel() const {
    // The path must be non-empty, absolute, an existing directory, and writable by the process. A
    // relative path is refused even if it exists.
    const QFileInfo pasta(m_pastaTipo);
    if (!m_pastaTipo.isEmpty() && pasta.isAbsolute() && pasta.isDir() && pasta.isWritable())
        return true;
    ShowMessageEspecial(
        m_pastaTipo.isEmpty()
            ? QStringLiteral("Não há pasta para gravar o XML: escolha o Tipo de Envio.")
            : QStringLiteral("A pasta do XML não existe ou não permite gravação: ") + m_pastaTipo +
                  QStringLiteral("\nCorrija a pasta e confirme novamente, ou cancele."),
        MsgKind::Error, {MsgButton::Ok}, QStringLiteral("Erro"));
    return false;
}

// Returns false after a message has already been shown, either for an unusable folder or for a
// DatapacketError. Callers then reload from disk or clear the folder.
bool TFrmJustificaDoc::gravarArquivo() {
    if (!pastaDisponivel())
        return false;
    m_ds.mergeChangeLog();
    try {
        saveDatapacket(m_ds, arquivo());
    } catch (const DatapacketError &e) {
        mostrarErro(e.message());
        return false;
    }
    return true;
}

// -1 tells BtnConfirmaClick to append a new row. The list is left with no item chosen, so
// Confirmar insists on an explicit choice.
void TFrmJustificaDoc::BtnIncluirClick() {
    if (m_pastaTipo.isEmpty())
        return;
    m_linhaEditada = -1;
    estadoEdicao();
    for (QLineEdit *e : {m_pdf, m_cpf, m_descricao, m_pagina})
        e->clear();
    m_justificativa->setCurrentIndex(-1);
    m_pdf->setFocus();
}

// The edit targets the grid's current row. When rows exist but none is current, the same "no
// records" message is shown.
void TFrmJustificaDoc::BtnAlteraClick() {
    const int r = linhaAtual();
    if (m_pastaTipo.isEmpty() || r < 0) {
        ShowMessageEspecial(QStringLiteral("Não existem registros para alterar!!!"),
                            MsgKind::Information, {MsgButton::Ok}, QStringLiteral("Informação"));
        return;
    }
    m_linhaEditada = r;
    mostrarLinha(); // the list at the row's code − 1
    estadoEdicao();
    m_pdf->setFocus();
}

// Text counts as missing when it is blank after trimming, and a list when no item is chosen. Any
// other widget type never counts as missing.
bool TFrmJustificaDoc::faltando(const QWidget *controle) const {
    if (auto *e = qobject_cast<const QLineEdit *>(controle))
        return e->text().trimmed().isEmpty();
    if (auto *c = qobject_cast<const QComboBox *>(controle))
        return c->currentIndex() < 0;
    return false;
}

// The checks run in the listed order, and only the first missing field is reported and focused.
// The list is checked before the description, unlike the on-screen order. The internet page is
// optional.
void TFrmJustificaDoc::BtnConfirmaClick() {
    if (!m_editando)
        return;
    const struct {
        QWidget *controle;
        const char *mensagem;
    } checagens[] = {
        {m_pdf, "Campo \"Nome do Arquivo PDF\" Obrigatório!!!"},
        {m_cpf, "Campo \"CPF do Responsável\" Obrigatório!!!"},
        {m_justificativa, "Campo \"Tipo de Justificativa\" Obrigatório!!!"},
        {m_descricao, "Campo \"Descrição da Justificativa\" Obrigatório!!!"},
    };
    for (const auto &c : checagens) {
        if (faltando(c.controle)) {
            ShowMessageEspecial(QString::fromUtf8(c.mensagem), MsgKind::Warning, {MsgButton::Ok},
                                QStringLiteral("Atenção"));
            c.controle->setFocus();
            return;
        }
    }
    // Nowhere to save: the row stays typed, still editing.
    if (!pastaDisponivel())
        return;
    // The new row is appended only after every check and the folder test pass, so a refused
    // confirmation adds nothing. If the save then fails, the reload below discards the appended
    // row.
    const int r = m_linhaEditada >= 0 ? m_linhaEditada : m_ds.appendRow();
    // A blank text is stored as null rather than as an empty string. After the checks, only the
    // page can be blank here.
    const auto texto = [&](const QString &campo, const QLineEdit *e) {
        const QString t = e->text().trimmed();
        if (t.isEmpty())
            m_ds.setNull(r, campo);
        else
            m_ds.setValue(r, campo, t);
    };
    texto(kCampoPdf, m_pdf);
    texto(kCampoCpf, m_cpf);
    texto(kCampoDescricao, m_descricao);
    texto(kCampoPagina, m_pagina);
    // The code is the number the chosen item begins with.
    m_ds.setInt(r, kCampoCodigo, m_justificativa->currentText().left(1).toInt());
    if (!gravarArquivo()) {
        // What the file holds is shown again; the typed row stays in the fields to retry.
        carregarArquivo();
        return;
    }
    m_modelo->reset();
    // viewRow maps the saved dataset row back to its view row. currentChanged is still ignored
    // here, and estadoNavegacao then shows that row.
    m_grade->setCurrentIndex(m_modelo->index(m_modelo->viewRow(r), 0));
    ShowMessageEspecial(QStringLiteral("Registro Gravado com Sucesso!!!"), MsgKind::Information,
                        {MsgButton::Ok}, QStringLiteral("Informação"));
    estadoNavegacao();
}

// Nothing typed has reached m_ds before Confirmar, so cancelling needs no undo, only the return to
// browsing.
void TFrmJustificaDoc::BtnFecharClick() {
    if (!m_editando) {
        QDialog::reject();
        return;
    }
    // The typed row is dropped; the file is not touched.
    estadoNavegacao();
}

// The question defaults to No. The folder is checked again after the answer, because it may have
// vanished while the question was open.
void TFrmJustificaDoc::BtnExcluirClick() {
    const int r = linhaAtual();
    if (m_pastaTipo.isEmpty() || r < 0) {
        ShowMessageEspecial(QStringLiteral("Não existem registros para excluir!!!"),
                            MsgKind::Information, {MsgButton::Ok}, QStringLiteral("Informação"));
        return;
    }
    if (ShowMessageEspecial(QStringLiteral("Deseja realmente Excluir o Registro?"),
                            MsgKind::Confirmation, {MsgButton::Yes, MsgButton::No},
                            QStringLiteral("Atenção"), {}, MsgButton::No) != MsgButton::Yes)
        return;
    if (!pastaDisponivel())
        return;
    // If the save fails, the reload restores the file's rows, the deleted one included.
    m_ds.deleteRow(r);
    if (!gravarArquivo()) {
        carregarArquivo();
        estadoNavegacao();
        return;
    }
    m_modelo->reset();
    if (m_ds.rowCount() > 0)
        m_grade->setCurrentIndex(m_modelo->index(std::min(r, m_ds.rowCount() - 1), 0));
    // Called explicitly because the selection may not change, for example when no rows remain and
    // the fields must be blanked.
    mostrarLinha();
    ShowMessageEspecial(QStringLiteral("Registro Excluído com Sucesso!!!"), MsgKind::Information,
                        {MsgButton::Ok}, QStringLiteral("Informação"));
}

// Empties every row of the current type and writes the empty file. If that write fails, the reload
// brings back what the file still holds.
void TFrmJustificaDoc::BtnLimparClick() {
    if (m_pastaTipo.isEmpty())
        return;
    if (ShowMessageEspecial(
            QStringLiteral("Deseja Realmente Eliminar \"TODOS\" os Registros deste XML?"),
            MsgKind::Confirmation, {MsgButton::Yes, MsgButton::No}, QStringLiteral("Atenção"),
            {QStringLiteral("&Sim"), QStringLiteral("&Não")}) != MsgButton::Yes)
        return;
    if (!pastaDisponivel())
        return;
    m_ds.clear();
    m_modelo->reset();
    if (!gravarArquivo())
        carregarArquivo();
    estadoNavegacao();
}

} // namespace

namespace janelas {

QWidget *justificaDoc(QWidget *parent, const QVariantMap &args) {
    return new TFrmJustificaDoc(parent, args);
}

} // namespace janelas
} // namespace qorb
