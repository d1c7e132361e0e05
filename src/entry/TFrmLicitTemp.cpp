// TFrmLicitTemp, the tempestive bidding dates: the date each bidding process of the accounting
// was sent to the court (CADLIC.DTENVIO_TCE), edited in place, each date written as soon as it
// is typed. It keeps no manual-entry table.
#include "BaseDados.h"
#include "ClientDataset.h"
#include "ClientDatasetModel.h"
#include "ComponentesJanela.h"
#include "CursorMascara.h"
#include "Funcoes.h"
#include "Grade.h"
#include "JanelasManuais.h"
#include "Messages.h"
#include "TrataErros.h"
#include "TratarExcecoes.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QDialog>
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

// The window title every dialog of this file shows.
const QString kCaption = QStringLiteral("TCE - MT");
const QString kFechar = QStringLiteral("Fecha&r");

// Both statements read the same seven columns in the same order, newest process first, so the
// grid's column list fits either one and the checkbox only has to swap the statement.
const QString kSqlLicitacoes = QStringLiteral(
    "select proclic, licit, datae, dtpub, dthom, comp, dtenvio_tce from cadlic order by proclic "
    "desc");
const QString kSqlLicitacoesAbertas =
    QStringLiteral("select proclic, licit, datae, dtpub, dthom, comp, dtenvio_tce from cadlic "
                   "where COMP in (0,1,2) order by proclic desc");
// The single column the user may change; every other grid column is painted read-only by the
// delegate.
const QString kCampoEnvio = QStringLiteral("DTENVIO_TCE");

// The grid's cells: the send date typed through its DD/MM/YYYY pattern, the read-only columns
// painted in the tooltip colour.
class DelegateLicitacoes : public DelegateGrade {
public:
    // colunaEnvio is the grid column of the send date; the constructor passes the last one, 6,
    // since the date is added after the six read-only columns.
    DelegateLicitacoes(int colunaEnvio, QObject *parent)
        : DelegateGrade(parent), m_colunaEnvio(colunaEnvio) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override {
        // The editor belongs to the grid's viewport through parent and is deleted by the view when
        // editing ends.
        auto *e = new QLineEdit(parent);
        // Digits optional, so that a date can also be emptied.
        e->setInputMask(QStringLiteral("00/00/0000;_"));
        CursorMascara::instalar(e);
        return e;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override {
        // A null date reads as empty text, so the editor opens with only the separators and blanks
        // of the pattern.
        static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override {
        // Text holding at least one digit is passed on exactly as the mask returns it, separators
        // included; whether a partial date is accepted is left to the model and the database.
        const QString texto = static_cast<QLineEdit *>(editor)->text();
        // An emptied pattern clears the date.
        model->setData(index, OnlyDigit(texto).isEmpty() ? QString() : texto, Qt::EditRole);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        // The base style comes first so that only the background is overridden afterwards.
        DelegateGrade::initStyleOption(option, index);
        // Selected cells keep the selection colour; every other cell outside the date column gets
        // the tooltip background.
        if (index.column() != m_colunaEnvio && !(option->state & QStyle::State_Selected))
            option->backgroundBrush = QToolTip::palette().color(QPalette::ToolTipBase);
    }

private:
    int m_colunaEnvio;
};

class TFrmLicitTemp : public QDialog {
public:
    explicit TFrmLicitTemp(QWidget *parent);
    // Members are destroyed before QDialog deletes its children, so without these deletes the grid
    // and model would still exist, reading m_dataset, after it is gone; Qt detaches a deleted
    // child from its parent, so no second delete follows.
    ~TFrmLicitTemp() override {
        delete m_grade;
        delete m_modelo;
    }

protected:
    void showEvent(QShowEvent *event) override {
        QDialog::showEvent(event);
        // Spontaneous shows come from the window system, such as a restore from minimised; only a
        // show by the program reloads the list.
        if (!event->spontaneous())
            tratarExcecoes([this] { FormShow(); });
    }

private:
    void FormShow() { reabrir(); }
    void reabrir();
    void gravarData();
    void ordenar(int coluna);

    ClientDataset m_dataset;
    ClientDatasetModel *m_modelo = nullptr;
    QTableView *m_grade = nullptr;
    QCheckBox *m_abertas = nullptr;
    // -1 means the rows are in the statement's order and no header shows an arrow.
    int m_colunaOrdem = -1;
    // Meaningful only while m_colunaOrdem is not -1.
    bool m_ordemDesc = false;
};

TFrmLicitTemp::TFrmLicitTemp(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFrmLicitTemp"));
    setWindowTitle(kCaption);
    resize(860, 560);
    m_dataset.setCommandText(kSqlLicitacoes);
    m_dataset.setUpdateTable(QStringLiteral("CADLIC"));
    // The grid only edits existing processes; no row can be added.
    m_dataset.setInsercaoPermitida(false);
    // Rows the database refuses while applying updates are reported through Tratar_Erro.
    m_dataset.onReconcileError = [](const QString &m) { Tratar_Erro(m); };

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(novoCabecalho(QStringLiteral("Licitações (Tempestivos)"), this));
    m_abertas = new QCheckBox(
        QStringLiteral("Mostrar Somente Licitações com Situação de Abertura (COMP = 0,1,2)"), this);
    m_abertas->setObjectName(QStringLiteral("ChkAbertas"));
    layout->addWidget(m_abertas);

    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    // Single-cell selection lets the date cell be edited on its own instead of the whole row.
    m_grade->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key typed on a cell starts editing, so a date can be typed straight into the grid.
    m_grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_grade->verticalHeader()->setVisible(false);
    m_modelo = new ClientDatasetModel(&m_dataset, this);
    QList<ColunaGrade> colunas;
    for (const char *c : {"PROCLIC", "LICIT", "DATAE", "DTPUB", "DTHOM", "COMP"})
        colunas << ColunaGrade{QString::fromLatin1(c), {}, false, {}};
    // The send date is the only column given true in the third member, and it goes last so its
    // grid index is colunas.size() - 1.
    colunas << ColunaGrade{kCampoEnvio, {}, true, {}};
    m_modelo->setColunas(colunas);
    m_modelo->setEditavel(true);
    m_modelo->onErro = [](const QString &m) { Tratar_Erro(m); };
    vincularGrade(m_grade, m_modelo);
    prepararGrade(m_grade, false);
    auto *delegate = new DelegateLicitacoes(int(colunas.size()) - 1, m_grade);
    m_grade->setItemDelegate(delegate);
    // The date is written as soon as its cell is left.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this] { tratarExcecoes([this] { gravarData(); }); });
    QHeaderView *h = m_grade->horizontalHeader();
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(true);
    // Section -1 shows no sort arrow until a title is clicked.
    h->setSortIndicator(-1, Qt::AscendingOrder);
    connect(h, &QHeaderView::sectionClicked, this,
            [this](int c) { tratarExcecoes([this, c] { ordenar(c); }); });
    layout->addWidget(m_grade, 1);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    QPushButton *fechar = novoBotao(kFechar, QStringLiteral("BtnFechar"), this, botoes);
    layout->addLayout(botoes);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_abertas, &QCheckBox::toggled, this, [this](bool so) {
        tratarExcecoes([this, so] {
            // Changing the statement alone does nothing to the list; reabrir runs it and clears
            // the sort.
            m_dataset.setCommandText(so ? kSqlLicitacoesAbertas : kSqlLicitacoes);
            reabrir();
        });
    });
}

void TFrmLicitTemp::reabrir() {
    try {
        // Closing first makes open rerun the current statement instead of keeping the old rows.
        m_dataset.close();
        m_dataset.open();
    } catch (const DatabaseError &e) {
        // A failed reload is reported but not rethrown, so the sort state below is still reset.
        Tratar_Erro(e.text());
    }
    // The reloaded rows come in the statement's order, so the remembered column and the arrow are
    // cleared to match.
    m_colunaOrdem = -1;
    m_grade->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    AutoSizeDBGrid(m_grade);
}

// The posted date goes to the database at once, in a transaction of its own unless one is
// active. A date the database does not take is shown and dropped, so the grid never shows a
// date that is not stored.
void TFrmLicitTemp::gravarData() {
    try {
        if (m_dataset.editando())
            m_dataset.post();
    } catch (const DatasetError &e) {
        Tratar_Erro(e.text());
        // The refused edit is cancelled so the row shows its stored value again.
        m_dataset.cancel();
        return;
    }
    // With no pending change no transaction is started; leaving an untouched cell costs nothing.
    if (!m_dataset.hasChanges())
        return;
    TDM &dm = DM();
    int erros = 0;
    try {
        if (!dm.emTransacao())
            dm.iniciarTransacao();
        erros = m_dataset.applyUpdates(-1);
    } catch (const DatabaseError &e) {
        Tratar_Erro(e.text());
        // Raised to at least 1 so that a failure thrown before applyUpdates returned still leads
        // to the rollback below.
        erros = std::max(erros, 1);
    }
    if (erros != 0) {
        dm.rollback();
        // The pending change is discarded as well, so the dataset and the database hold the same
        // date.
        m_dataset.cancelUpdates();
        return;
    }
    try {
        dm.commit();
    } catch (const DatabaseError &e) {
        dm.rollback();
        m_dataset.cancelUpdates();
        ShowMessageEspecial(QStringLiteral("Erro ao gravar a data!\n\nDescrição do Erro: ") +
                                e.text(),
                            MsgKind::Error, {MsgButton::Ok}, QStringLiteral("Erro"));
    }
}

// A click on a column title sorts the rows by it: ascending first, then each further click on
// the same column turns the order round.
void TFrmLicitTemp::ordenar(int coluna) {
    // campo is the dataset field behind the grid column; a negative value means the column has no
    // field, and Blob fields are never sorted.
    const int campo = m_modelo->campoDaColuna(coluna);
    if (campo < 0 || m_dataset.field(campo).tipo == TipoCampo::Blob)
        return;
    // A pending date is stored first, so the rows copied below carry the value the database holds.
    gravarData();
    // Example: a first click on column 2 sorts ascending, a second click on 2 sorts descending,
    // and a click on 3 starts ascending again.
    const bool desc = coluna == m_colunaOrdem ? !m_ordemDesc : false;
    std::vector<QVariantList> linhas;
    for (int r = 0; r < m_dataset.recordCount(); ++r) {
        QVariantList l;
        for (int c = 0; c < m_dataset.fieldCount(); ++c)
            l << m_dataset.value(r, c);
        linhas.push_back(std::move(l));
    }
    // A stable sort keeps rows with equal keys in their previous order, so sorting by one column
    // after another keeps the earlier order among ties.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [campo, desc](const QVariantList &a, const QVariantList &b) {
                         const QVariant &x = desc ? b[campo] : a[campo];
                         const QVariant &y = desc ? a[campo] : b[campo];
                         // Nulls sort first in ascending order; since descending swaps the
                         // operands, they sort last there. Two nulls compare as equal.
                         if (x.isNull() || y.isNull())
                             return x.isNull() && !y.isNull();
                         // Values QVariant cannot order, such as values of different types, give
                         // Unordered and are treated as equal.
                         return QVariant::compare(x, y) == QPartialOrdering::Less;
                     });
    std::vector<CampoDataset> campos = m_dataset.fields();
    // The sorted rows replace the dataset's rows under the same fields; no statement is run.
    m_dataset.carregar(std::move(campos), std::move(linhas));
    m_colunaOrdem = coluna;
    m_ordemDesc = desc;
    m_grade->horizontalHeader()->setSortIndicator(coluna,
                                                  desc ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The current cell moves to the first row of the sorted column, so the user sees where the
    // order starts.
    if (m_modelo->rowCount() > 0)
        m_grade->setCurrentIndex(m_modelo->index(0, coluna));
}

} // namespace

QWidget *janelas::licitTemp(QWidget *parent, const QVariantMap &) {
    return new TFrmLicitTemp(parent);
}

} // namespace qorb
