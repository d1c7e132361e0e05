/*
 * Implements the shared manual-entry dialog. The constructor applies the table descriptor's rules
 * to m_dataset and builds the header, a grid bound through a ClientDatasetModel, the field panel
 * and the buttons. It also connects the dataset's signals so that any reset or row change is shown
 * again through mostrar. The window switches between browse state (estadoNavegacao, m_modo empty)
 * and edit state (estadoEdicao, then m_modo "I" or "A"), and emEdicao reads that state back from
 * the "Confirmar" button. Saves and deletes write the cached changes through gravarNaTransacao,
 * and cancelling drops the edit, the cache and any open transaction. DescritorJanela hooks run at
 * fixed points: on show, after include or alter, as checks, before and after a save, on cancel and
 * when focus leaves a field.
 */
#include "TFrmManual.h"
#include "ComponentesJanela.h"

#include "BaseDados.h"
#include "Datapacket.h"
#include "EstadoJanela.h"
#include "Grade.h"
#include "Messages.h"
#include "NavegacaoFoco.h"
#include "PastaAplic.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "TFrmLocaliza.h"
#include "TfrmAguardeVista.h"
#include "TrataErros.h"
#include "VinculoDados.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace qorb {
namespace {

const QString kCaption = QStringLiteral("TCE - MT");
// One button carries both texts: estadoNavegacao gives it kFechar and estadoEdicao gives it
// kCancelar, and the ampersand marks its shortcut letter.
const QString kFechar = QStringLiteral("Fecha&r");
const QString kCancelar = QStringLiteral("Cancela&r");

// Returns at the first letter or digit, so a masked box showing only its separators and blanks
// counts as holding nothing.
bool temDigitoOuLetra(const QString &s) {
    for (QChar c : s)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

// A pattern box holding some of its characters but not all of them.
bool incompleta(const QLineEdit *e) {
    // All three conditions must hold: the box has a mask, something was typed, and the mask
    // rejects it. An untouched masked box, or any box without a mask, is never incomplete.
    return !e->inputMask().isEmpty() && temDigitoOuLetra(e->text()) && !e->hasAcceptableInput();
}

// The cell editor of a window edited in its grid: the box its column would have in the entry
// panel (a date box for dates, the column's pattern, digits or width). A pattern filled only in
// part is never stored; it stays in its open cell when the focus goes elsewhere, so that
// "Confirmar" can name it.
class DelegateCelula : public DelegateGrade {
public:
    // The model maps a view column back to a dataset field, and the table turns that field's name
    // into its column description.
    DelegateCelula(const DescritorTabela *tabela, ClientDatasetModel *modelo, QObject *parent)
        : DelegateGrade(parent), m_tabela(tabela), m_modelo(modelo) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override {
        auto *e = new QLineEdit(parent);
        // A grid column with no dataset field gives campo < 0, which leaves c null.
        const int campo = m_modelo->campoDaColuna(index.column());
        const ColunaTabela *c =
            campo >= 0 ? m_tabela->coluna(m_modelo->dataset()->field(campo).nome) : nullptr;
        // Date columns get the fixed date pattern; every other column passes an empty pattern, so
        // prepararCaixa falls back to what the column itself defines.
        prepararCaixa(e, c, c && c->tipo == TipoColuna::Data ? mascara::kData : QString());
        return e;
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override {
        auto *e = qobject_cast<QLineEdit *>(editor);
        // A partly filled pattern returns without calling setData, so the cell keeps its stored
        // value. A non-QLineEdit editor is also ignored.
        if (!e || incompleta(e))
            return;
        const QString valor = VinculoDados::valorDaCaixa(e);
        // Opening a cell and leaving it unchanged writes nothing, because the box's value is
        // compared as text with the cell's EditRole data.
        if (valor == index.data(Qt::EditRole).toString())
            return;
        model->setData(index, valor, Qt::EditRole);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *event) override {
        auto *e = qobject_cast<QLineEdit *>(obj);
        if (e && !e->inputMask().isEmpty()) {
            // Returning false here skips DelegateGrade's own focus-loss handling, so the editor is
            // not committed or closed by it and keeps its partial text.
            if (event->type() == QEvent::FocusOut && incompleta(e))
                return false;
            // An emptied pattern is a value too (none), which the view's own handling would
            // drop as unacceptable.
            if (!temDigitoOuLetra(e->text())) {
                if (event->type() == QEvent::KeyPress) {
                    const int tecla = static_cast<QKeyEvent *>(event)->key();
                    // Return or Enter on an emptied masked box commits and closes the editor
                    // explicitly and consumes the key, so the base filter never sees it.
                    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                        emit commitData(e);
                        emit closeEditor(e, QAbstractItemDelegate::SubmitModelCache);
                        return true;
                    }
                } else if (event->type() == QEvent::FocusOut) {
                    // An emptied box that loses focus is committed here and then still passes to
                    // the base filter below.
                    emit commitData(e);
                }
            }
        }
        return DelegateGrade::eventFilter(obj, event);
    }

private:
    const DescritorTabela *m_tabela;
    ClientDatasetModel *m_modelo;
};

// "Alterar" or "Excluir" with no row.
void semRegistros(const MensagensResultado &m, const QString &texto) {
    // The caller supplies the text; the descriptor's flag only chooses between a warning and an
    // information box.
    if (m.semRegistrosAtencao)
        ShowMessageEspecial(texto, MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
    else
        ShowMessageEspecial(texto, MsgKind::Information, {MsgButton::Ok},
                            QStringLiteral("Informação"));
}

} // namespace

TFrmManual::TFrmManual(DescritorJanela descritor, QWidget *parent, const QVariantMap &args)
    : QDialog(parent), m_desc(std::move(descritor)) {
    // A table given directly in the descriptor wins over a lookup by name. If neither yields a
    // table, construction throws std::invalid_argument.
    m_tabela = m_desc.tabelaPropria ? m_desc.tabelaPropria : descritorTabela(m_desc.tabela);
    if (!m_tabela)
        throw std::invalid_argument("tabela de lançamento desconhecida: " +
                                    m_desc.tabela.toStdString());
    setObjectName(m_desc.classe);
    setWindowTitle(kCaption);
    resize(860, 620);
    // A folder handed over by the opener is stored and flagged as already read.
    if (args.contains(QStringLiteral("PathAplic"))) {
        m_pastaAplic = args.value(QStringLiteral("PathAplic")).toString();
        m_pastaLida = true;
    }

    m_dataset.setCommandText(m_tabela->sql);
    m_dataset.setUpdateTable(m_tabela->atualiza);
    // New rows are allowed unless the table only accepts alterations.
    m_dataset.setInsercaoPermitida(!m_tabela->somenteAltera);
    // A table without a uniqueness rule may hold two identical rows: altering or deleting one of
    // them changes exactly one.
    m_dataset.setLinhasIguais(m_tabela->identidade.isEmpty() && !m_tabela->somenteAltera);
    // Rows the database refuses while a save writes them are shown in the suite's words.
    m_dataset.onReconcileError = [](const QString &m) { Tratar_Erro(m); };
    // Each column's flags become dataset rules: obrigatorio makes the field required, and a column
    // that is not gravada becomes read-only.
    for (const ColunaTabela &c : m_tabela->colunas) {
        if (c.obrigatorio)
            m_dataset.setRequired(c.nome);
        if (!c.gravada)
            m_dataset.setReadOnly(c.nome);
    }
    if (m_tabela->codigoDoBanco)
        m_dataset.onNewRecord = [](ClientDataset &ds) { ds.setValue(QStringLiteral("CODIGO"), 0); };

    auto *layout = new QVBoxLayout(this);
    m_cabecalho = novoCabecalho(m_desc.cabecalho, this);
    layout->addWidget(m_cabecalho);

    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    // The grid starts read-only with single whole-row selection; estadoEdicao changes these
    // settings only when the grid is the entry.
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->setVisible(false);
    m_modelo = new ClientDatasetModel(&m_dataset, this);
    // Grid titles are asked of tituloColuna, so they follow the field labels.
    m_modelo->tituloPadrao = [this](const QString &campo) { return tituloColuna(campo); };
    m_modelo->setColunas(m_desc.grade);
    vincularGrade(m_grade, m_modelo);
    prepararGrade(m_grade, false);
    // The cell delegate and the model's error handler exist only for windows edited in the grid.
    if (m_desc.edicaoNaGrade) {
        m_grade->setItemDelegate(new DelegateCelula(m_tabela, m_modelo, m_grade));
        m_modelo->onErro = [this](const QString &texto) { mostrarErroDataset(texto); };
    }
    connect(m_grade, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        // A double-click alters only when the descriptor asks for it, an Alterar button exists and
        // that button is currently enabled.
        if (m_desc.btnAltera && i.isValid() && m_altera && m_altera->isEnabled())
            BtnAlteraClick();
    });
    layout->addWidget(m_grade, 1);

    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("PainelCampos"));
    auto *grid = new QGridLayout(painel);
    // Field i of the descriptor goes on grid row i of the panel.
    for (std::size_t i = 0; i < m_desc.campos.size(); ++i)
        criarCampo(painel, grid, int(i), m_desc.campos[i]);
    // Only panel columns 1 and 4 take the spare width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    layout->addWidget(painel);
    // A window with no fields hides the panel entirely.
    painel->setVisible(!m_desc.campos.empty());
    for (const QString &legenda : m_desc.legendas) {
        auto *l = new QLabel(legenda, this);
        l->setObjectName(QStringLiteral("LblLegenda"));
        layout->addWidget(l);
    }

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    // Every button goes into one row after a stretch, so the row is right-aligned in creation
    // order: Incluir, Alterar, Excluir, the extras, Confirmar, then Fechar.
    const auto botao = [&](const QString &texto, const QString &nome) {
        return novoBotao(texto, nome, this, botoes);
    };
    if (m_desc.incluir)
        m_incluir = botao(QStringLiteral("Incluir"), QStringLiteral("BtnIncluir"));
    if (m_desc.alterar)
        m_altera = botao(QStringLiteral("Alterar"), m_desc.btnAltera ? QStringLiteral("BTNALTERA")
                                                                     : QStringLiteral("BtnAltera"));
    if (m_desc.excluir)
        m_excluirBtn = botao(QStringLiteral("Excluir"), QStringLiteral("BtnExcluir"));
    for (const BotaoExtra &extra : m_desc.botoes) {
        QPushButton *b = botao(extra.texto, extra.nome);
        // An extra button with no action does nothing when clicked; otherwise its action receives
        // the window.
        connect(b, &QPushButton::clicked, this, [this, acao = extra.acao] {
            if (acao)
                acao(*this);
        });
    }
    m_confirma = botao(QStringLiteral("Confirmar"), QStringLiteral("BtnConfirma"));
    definirTag(m_confirma, 2);
    m_fechar = botao(kFechar, QStringLiteral("BtnFechar"));
    layout->addLayout(botoes);
    if (m_incluir)
        connect(m_incluir, &QPushButton::clicked, this, &TFrmManual::BtnIncluirClick);
    if (m_altera)
        connect(m_altera, &QPushButton::clicked, this, &TFrmManual::BtnAlteraClick);
    if (m_excluirBtn)
        connect(m_excluirBtn, &QPushButton::clicked, this, &TFrmManual::BtnExcluirClick);
    connect(m_confirma, &QPushButton::clicked, this, &TFrmManual::BtnConfirmaClick);
    connect(m_fechar, &QPushButton::clicked, this, &TFrmManual::BtnFecharClick);

    // A full reset or a move to another row redisplays every field, overwriting whatever the boxes
    // held.
    connect(&m_dataset, &ClientDataset::resetado, this, [this] { mostrar(); });
    connect(&m_dataset, &ClientDataset::registroAtualMudou, this, [this] { mostrar(); });
    connect(&m_dataset, &ClientDataset::linhaAlterada, this, [this](int linha) {
        // The same row changed (another field stored): a box holding what the row did not
        // take keeps it, so that "Confirmar" can name it.
        if (linha == m_dataset.recNo())
            mostrar(false);
    });

    // The window is put in browse state right away; FormShow sets that state again on each show.
    NavegacaoFoco::instalar(this);
    estadoNavegacao();
}

// The grid and its model read the dataset member: they go before it does.
TFrmManual::~TFrmManual() {
    // Deleting a child widget removes it from the dialog's children, so Qt does not delete it a
    // second time. m_dataset, a member, is destroyed only after this body has run.
    delete m_grade;
    delete m_modelo;
}

// ---------------------------------------------------------------- states

bool TFrmManual::emEdicao() const {
    // The mode is read from the Confirmar button, so anything that enables or disables that button
    // changes the mode every caller sees.
    return m_confirma->isEnabled();
}

void TFrmManual::estadoNavegacao() {
    // Desabilita disables everything; the Fechar button is then enabled again with its closing
    // text.
    Desabilita(this);
    m_fechar->setEnabled(true);
    m_fechar->setText(kFechar);
    for (Ligacao &l : m_ligacoes) {
        // Code radio groups are enabled only while a row is included or altered.
        if (l.grupo)
            l.grupo->setEnabled(false);
        // Clears whatever the hooks set during the last edit.
        l.habilitado = true;
        // Browsing, the fields are light grey; Abilita gives them the normal colour back.
        if (l.edit || l.lista) {
            QPalette p = l.widget->palette();
            p.setColor(QPalette::Base, kCorMemoDesabilitado);
            p.setColor(QPalette::Disabled, QPalette::Base, kCorMemoDesabilitado);
            l.widget->setPalette(p);
        }
    }
    if (m_desc.edicaoNaGrade) {
        // Browsing, the grid moves between whole rows and takes no input.
        m_modelo->setEditavel(false);
        m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_grade->setEnabled(true);
    }
    m_modo.clear();
}

void TFrmManual::estadoEdicao() {
    // Abilita enables everything; the loop then disables again each field that is read-only in the
    // window or whose column is not written, along with its lookup button. The caller sets m_modo
    // afterwards.
    Abilita(this);
    for (Ligacao &l : m_ligacoes) {
        if (l.grupo)
            l.grupo->setEnabled(true);
        // A field with no table column is active unless the window marks it somenteLeitura.
        const bool ativo = !l.campo.somenteLeitura && (!l.coluna || l.coluna->gravada);
        if (!ativo) {
            l.widget->setEnabled(false);
            if (l.pesquisa)
                l.pesquisa->setEnabled(false);
        }
    }
    if (m_desc.edicaoNaGrade) {
        // The grid is the entry: enabled, one cell at a time, its editable columns open to input.
        m_grade->setEnabled(true);
        aplicarCoresGrade(m_grade);
        m_grade->setSelectionBehavior(QAbstractItemView::SelectItems);
        m_grade->setEditTriggers(QAbstractItemView::AnyKeyPressed |
                                 QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
        m_modelo->setEditavel(true);
    }
    m_fechar->setEnabled(true);
    m_fechar->setText(kCancelar);
}

void TFrmManual::reabrir() {
    try {
        // Close then open reads the rows again. A database error is shown, and mostrar still runs
        // so the fields match whatever the dataset now holds.
        m_dataset.close();
        m_dataset.open();
    } catch (const DatabaseError &e) {
        mostrarErro(e.text());
    }
    mostrar();
}

void TFrmManual::focarPrimeiro() {
    // Focuses the first enabled field in panel order, using a radio group's first button in place
    // of its group. If no field is enabled, focus stays where it was.
    for (const Ligacao &l : m_ligacoes) {
        if (l.widget->isEnabled()) {
            if (l.botoes && l.botoes->buttons().size())
                l.botoes->buttons().first()->setFocus();
            else
                l.widget->setFocus();
            return;
        }
    }
}

QString TFrmManual::tituloColuna(const QString &coluna) const {
    // Uses the field's label with spaces trimmed and trailing colons removed, so "Código::"
    // becomes "Código". Failing that, fixed titles apply to CODIGO, EMPRESA and ENTIDADE, and any
    // other column gets an empty title.
    if (const Ligacao *l = ligacao(coluna)) {
        QString t = l->campo.rotulo.trimmed();
        while (t.endsWith(QLatin1Char(':')))
            t.chop(1);
        if (!t.isEmpty())
            return t;
    }
    if (coluna.compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Código");
    if (coluna.compare(QLatin1String("EMPRESA"), Qt::CaseInsensitive) == 0 ||
        coluna.compare(QLatin1String("ENTIDADE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Entidade");
    return {};
}

void TFrmManual::ajustarLarguras() {
    // However few rows there are yet, each column is as wide as a value of its kind needs.
    for (int c = 0; c < m_modelo->columnCount(); ++c) {
        const int campo = m_modelo->campoDaColuna(c);
        if (campo < 0)
            continue;
        const ColunaTabela *col = m_tabela->coluna(m_dataset.field(campo).nome);
        // Typical character counts per column type: a text column of size 50 is clamped to 30, one
        // of size 2 is raised to 4, a text column with no size takes 30, and a column with no
        // description takes 10.
        int tipicos = 10;
        if (col) {
            switch (col->tipo) {
            case TipoColuna::Data:
                tipicos = 10;
                break;
            case TipoColuna::Decimal:
                tipicos = 14;
                break;
            case TipoColuna::Inteiro:
                tipicos = 8;
                break;
            case TipoColuna::Texto:
                tipicos = col->tamanho > 0 ? std::clamp(col->tamanho, 4, 30) : 30;
                break;
            }
        }
        const QString titulo = m_modelo->headerData(c, Qt::Horizontal).toString();
        const int largura = larguraColuna(int(titulo.size()), tipicos);
        // Columns are only ever widened, never narrowed below what AutoSizeDBGrid already gave
        // them.
        if (m_grade->columnWidth(c) < largura)
            m_grade->setColumnWidth(c, largura);
    }
}

void TFrmManual::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Show events that come from the window system do not reload the rows.
    if (!event->spontaneous())
        FormShow();
}

void TFrmManual::FormShow() {
    // The steps run in order: browse state, the folder, the read (under a wait window that lives
    // only inside its block), the column widths, and the hook last.
    estadoNavegacao();
    if (m_desc.precisaPastaAplic)
        pastaAplic();
    if (m_desc.esperaAoMostrar) {
        TfrmAguardeVista espera(this);
        espera.mostrar();
        reabrir();
    } else {
        reabrir();
    }
    AutoSizeDBGrid(m_grade);
    ajustarLarguras();
    if (m_desc.aoMostrar)
        m_desc.aoMostrar(*this);
}

// ---------------------------------------------------------------- commands

void TFrmManual::BtnIncluirClick() {
    // Does nothing when the dataset is closed or the table only accepts alterations.
    if (!m_dataset.active() || m_tabela->somenteAltera)
        return;
    estadoEdicao();
    m_modo = QStringLiteral("I");
    // An inclusion has no original values, so m_original is emptied.
    m_original.clear();
    try {
        // If append fails, the error is shown but the window stays in edit state.
        m_dataset.append();
    } catch (const DatasetError &e) {
        mostrarErroDataset(e.text());
    }
    mostrar();
    focarPrimeiro();
    if (m_desc.aoIncluir)
        m_desc.aoIncluir(*this);
}

void TFrmManual::BtnAlteraClick() {
    if (!m_dataset.active() || m_dataset.isEmpty()) {
        semRegistros(m_desc.mensagens, m_desc.mensagens.semAlterar);
        return;
    }
    estadoEdicao();
    m_modo = QStringLiteral("A");
    m_original.clear();
    // Every field of the current row is recorded in field order before edit starts; valorOriginal
    // reads these values back.
    for (int i = 0; i < m_dataset.fieldCount(); ++i)
        m_original << m_dataset.value(m_dataset.recNo(), i);
    try {
        m_dataset.edit();
    } catch (const DatasetError &e) {
        mostrarErroDataset(e.text());
    }
    // Windows edited in the grid put focus on the grid rather than on the first field.
    if (m_desc.edicaoNaGrade)
        m_grade->setFocus();
    else
        focarPrimeiro();
    if (m_desc.aoAlterar)
        m_desc.aoAlterar(*this);
}

void TFrmManual::BtnExcluirClick() {
    if (!m_dataset.active() || m_dataset.isEmpty()) {
        semRegistros(m_desc.mensagens, m_desc.mensagens.semExcluir);
        return;
    }
    // No is the default button, and any answer other than Yes cancels the delete.
    if (ShowMessageEspecial(QStringLiteral("Deseja realmente Excluir o Registro?"),
                            MsgKind::Confirmation, {MsgButton::Yes, MsgButton::No},
                            QStringLiteral("Atenção"), {}, MsgButton::No) != MsgButton::Yes)
        return;
    try {
        // If the delete itself fails, nothing is written.
        m_dataset.deleteRecord();
    } catch (const DatasetError &e) {
        mostrarErroDataset(e.text());
        return;
    }
    // The delete, and whatever a failed save left cached, in one transaction.
    const int erros = gravarNaTransacao(m_dataset, -1);
    if (erros != 0) {
        // The row stays out of the grid until the rows are read again; the cached delete is
        // retried by the next save and dropped by a cancel.
        mensagemResultado(m_desc.mensagens.erroExcluir, true);
        return;
    }
    mensagemResultado(m_desc.mensagens.excluido, false);
}

bool TFrmManual::conferirMascaras() {
    // A pattern filled only in part (a date missing its year) is never stored as it is.
    for (const Ligacao &l : m_ligacoes) {
        if (!l.edit || l.edit->inputMask().isEmpty() || !l.edit->isEnabled())
            continue;
        if (temDigitoOuLetra(l.edit->text()) && !l.edit->hasAcceptableInput()) {
            ShowMessageEspecial(QStringLiteral("Campo %1 incompleto!!!").arg(l.campo.rotulo),
                                MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
            l.edit->setFocus();
            return false;
        }
    }
    return true;
}

bool TFrmManual::terminarEdicaoGrade(bool gravar) {
    // Returns true without doing anything when the grid is not the entry or no editor is open at
    // the current cell.
    if (!m_desc.edicaoNaGrade)
        return true;
    QWidget *editor = m_grade->indexWidget(m_grade->currentIndex());
    if (!editor)
        return true;
    QAbstractItemDelegate *delegate = m_grade->itemDelegateForIndex(m_grade->currentIndex());
    if (gravar) {
        auto *e = qobject_cast<QLineEdit *>(editor);
        if (e && incompleta(e)) {
            const QString titulo =
                m_modelo->headerData(m_grade->currentIndex().column(), Qt::Horizontal).toString();
            ShowMessageEspecial(QStringLiteral("Campo %1 incompleto!!!").arg(titulo),
                                MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
            editor->setFocus();
            return false;
        }
        // commitData stores the cell through DelegateCelula::setModelData.
        emit delegate->commitData(editor);
    }
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void TFrmManual::BtnConfirmaClick() {
    // Each stage below returns on failure and leaves the window in edit state: the open cell,
    // masks, typed texts, the descriptor's checks in order, then the antesGravar veto.
    if (!emEdicao())
        return;
    if (!terminarEdicaoGrade(true))
        return;
    if (!conferirMascaras() || !conferirDigitados())
        return;
    for (const Checagem &c : m_desc.checagens) {
        if (c.falha && c.falha(*this)) {
            // A message builder, when present, takes the place of the check's fixed text.
            ShowMessageEspecial(c.montarMensagem ? c.montarMensagem(*this) : c.mensagem,
                                MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
            focar(c.coluna);
            return;
        }
    }
    if (m_desc.antesGravar && !m_desc.antesGravar(*this))
        return;
    const int erros = gravarNaTransacao(m_dataset, -1);
    if (erros != 0) {
        // A negative error count shows no message here.
        if (erros > 0)
            mensagemResultado(m_desc.mensagens.erroGravar, true);
        // Still editing: the posted row takes what is typed next, and a further "Confirmar"
        // writes it again.
        try {
            // Edit mode is reopened only when the dataset is not already editing and has a current
            // row. A failure is ignored, and the window stays in edit state either way.
            if (!m_dataset.editando() && m_dataset.recNo() >= 0)
                m_dataset.edit();
        } catch (const DatasetError &) {
        }
        return;
    }
    mensagemResultado(m_desc.mensagens.gravado, false);
    // After a successful save, recarregar reads the rows again before the window returns to browse
    // state.
    if (m_desc.recarregar)
        reabrir();
    estadoNavegacao();
    if (m_desc.aposGravar)
        m_desc.aposGravar(*this);
}

void TFrmManual::BtnFecharClick() {
    // In browse state this button closes the dialog; in edit state it drops the open cell without
    // storing it, then returns to browse state.
    if (!emEdicao()) {
        QDialog::reject();
        return;
    }
    terminarEdicaoGrade(false);
    estadoNavegacao();
    m_dataset.cancel();
    // What a failed save left cached is dropped too.
    if (m_dataset.hasChanges())
        m_dataset.cancelUpdates();
    if (m_desc.recarregar)
        reabrir();
    else
        mostrar();
    // A transaction still open on the shared connection is rolled back.
    if (DM().emTransacao())
        DM().rollback();
    if (m_desc.aoCancelar)
        m_desc.aoCancelar(*this);
}

void TFrmManual::reject() {
    // Esc goes through the same path as the button: it cancels while editing and closes while
    // browsing.
    if (emEdicao())
        BtnFecharClick();
    else
        QDialog::reject();
}

void TFrmManual::mensagemResultado(const QString &texto, bool erro) {
    // An empty text shows nothing. With simples the box has no title; an error shows as an error
    // unless erroInformativo is set; everything else shows as information.
    if (texto.isEmpty())
        return;
    if (m_desc.mensagens.simples)
        ShowMessageEspecial(texto, MsgKind::Custom, {MsgButton::Ok});
    else if (erro && !m_desc.mensagens.erroInformativo)
        ShowMessageEspecial(texto, MsgKind::Error, {MsgButton::Ok}, QStringLiteral("Erro"));
    else
        ShowMessageEspecial(texto, MsgKind::Information, {MsgButton::Ok},
                            QStringLiteral("Informação"));
}

bool TFrmManual::eventFilter(QObject *obj, QEvent *event) {
    // m_conferindo blocks re-entry, so focus changes caused by the lookup or a hook's message do
    // not start the check again.
    if (event->type() == QEvent::FocusOut && emEdicao() && !m_conferindo) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus that goes to another window (a message box, a lookup, a list's pop-up) is not
        // leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Only the first link whose control is the object that lost focus is checked.
            for (const Ligacao &l : m_ligacoes) {
                if (l.widget != obj)
                    continue;
                const QString coluna = l.campo.coluna;
                m_conferindo = true;
                if (l.campo.pesquisa)
                    conferirCodigo(coluna);
                if (m_desc.aoSair)
                    m_desc.aoSair(*this, coluna);
                m_conferindo = false;
                break;
            }
        }
    }
    // The event is always passed on to QDialog and never consumed.
    return QDialog::eventFilter(obj, event);
}

} // namespace qorb
