/*
 * Colours, column sizing and title-click sorting of grids. DelegateGrade paints each cell by row
 * parity unless the model supplies colours, and aplicarCoresGrade installs it with a matching
 * palette. An UltimaColuna watcher, made once per grid and found again by object name, keeps the
 * last visible column filling the viewport. The AutoSizeDBGrid overloads all end in definirLargura
 * and primeiraLinha. Sort state is kept in dynamic properties of the grid, or read from a
 * RecordDatasetModel, and ORDENA_GRID, indiceOrdenacao and limparOrdenacao read or reset it.
 */
#include "Grade.h"

#include "RecordDataset.h"
#include "RecordDatasetModel.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace qorb {

namespace {
// Columns past this count keep whatever width they had.
constexpr int kMaxCamposAutoSize = 201;
const char *const kPropColuna = "qorbOrdemColuna";
const char *const kPropOrdem = "qorbOrdemDesc";
const char *const kPropIndice = "qorbOrdemIndice";
} // namespace

// Example: view rows 0, 2 and 4 take kCorLinhaImpar, and rows 1 and 3 take kCorLinhaPar.
QColor corDaLinha(int linhaVista) {
    return linhaVista % 2 == 0 ? kCorLinhaImpar : kCorLinhaPar;
}

void DelegateGrade::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // A colour given by the model for the cell wins over the row parity, and the same holds for
    // the text colour below.
    const bool temFundo = index.data(Qt::BackgroundRole).isValid();
    if (!temFundo)
        option->backgroundBrush = corDaLinha(index.row());
    if (!index.data(Qt::ForegroundRole).isValid()) {
        option->palette.setColor(QPalette::Text, kCorTextoGrade);
        option->palette.setColor(QPalette::HighlightedText, kCorTextoGrade);
    }
    option->palette.setColor(QPalette::Highlight, kCorSelecionada);
    option->palette.setColor(QPalette::Inactive, QPalette::Highlight, kCorSelecionada);
    // The current cell is painted like a selected one.
    if (option->state & QStyle::State_HasFocus) {
        option->state |= QStyle::State_Selected;
        // Clearing the focus flag keeps the style from drawing a focus frame over the selected
        // look.
        option->state &= ~QStyle::State_HasFocus;
    }
}

void aplicarCoresGrade(QAbstractItemView *grade) {
    if (!grade)
        return;
    // A view that already has a DelegateGrade keeps it, so calling this again only resets the
    // palette.
    if (!qobject_cast<DelegateGrade *>(grade->itemDelegate()))
        grade->setItemDelegate(new DelegateGrade(grade));
    QPalette p = grade->palette();
    p.setColor(QPalette::Base, kCorLinhaImpar);
    p.setColor(QPalette::AlternateBase, kCorLinhaPar);
    p.setColor(QPalette::Text, kCorTextoGrade);
    p.setColor(QPalette::Highlight, kCorSelecionada);
    p.setColor(QPalette::Inactive, QPalette::Highlight, kCorSelecionada);
    p.setColor(QPalette::HighlightedText, kCorTextoGrade);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, kCorTextoGrade);
    grade->setPalette(p);
    // The delegate paints the alternation itself by row index, so the view's own alternate-row
    // painting stays off.
    grade->setAlternatingRowColors(false);
}

namespace {

// Keeps the last visible column of a grid as wide as its own width (set by AutoSizeDBGrid, by
// the user, else its title) and, when the grid has room to spare, as wide as that room: no
// empty strip to its right, and never narrower than its content to fill a narrow grid.
class UltimaColuna : public QObject {
public:
    // Viewport resizes and header section changes both lead to ajustar.
    explicit UltimaColuna(QTableView *grade) : QObject(grade), m_grade(grade) {
        grade->viewport()->installEventFilter(this);
        QHeaderView *h = grade->horizontalHeader();
        connect(h, &QHeaderView::sectionResized, this, [this](int coluna, int, int nova) {
            // Resizes made by ajustar itself are ignored here, so m_propria keeps the column's own
            // width rather than the stretched one. A user resize of the last column becomes its
            // new own width; a resize of any other column only triggers a new adjustment.
            if (m_ajustando)
                return;
            if (coluna == ultima())
                m_propria = nova;
            ajustar();
        });
        connect(h, &QHeaderView::sectionCountChanged, this, [this] {
            // A change in the number of columns drops the remembered width, so the title's size
            // hint applies again.
            m_propria = -1;
            ajustar();
        });
    }

    void ajustar() {
        QHeaderView *h = m_grade->horizontalHeader();
        const int u = ultima();
        if (u < 0 || m_ajustando)
            return;
        // Example: with a viewport of 600, the other columns taking 450 in all and an own width of
        // 100, sobra is 150 and the column becomes 150. With an own width of 200 it stays 200 and
        // the grid scrolls.
        const int propria = m_propria >= 0 ? m_propria : h->sectionSizeHint(u);
        const int sobra = m_grade->viewport()->width() - (h->length() - h->sectionSize(u));
        const int largura = std::max(propria, sobra);
        if (largura != h->sectionSize(u)) {
            // The flag keeps the sectionResized signal this raises from counting as a user resize
            // and from re-entering ajustar.
            m_ajustando = true;
            h->resizeSection(u, largura);
            m_ajustando = false;
        }
    }

protected:
    // Never consumes the event, so the viewport still resizes and repaints as usual.
    bool eventFilter(QObject *obj, QEvent *event) override {
        if (event->type() == QEvent::Resize)
            ajustar();
        return QObject::eventFilter(obj, event);
    }

private:
    // Walks visual positions from the right, so a moved column counts by where it shows. Returns
    // its logical index, or -1 when there are no columns or every column is hidden.
    int ultima() const {
        const QHeaderView *h = m_grade->horizontalHeader();
        for (int v = h->count() - 1; v >= 0; --v)
            if (!h->isSectionHidden(h->logicalIndex(v)))
                return h->logicalIndex(v);
        return -1;
    }

    QTableView *m_grade;
    int m_propria = -1; // the column's own width; -1: its title's
    bool m_ajustando = false;
};

} // namespace

void prepararGrade(QTableView *grade, bool ordenar) {
    aplicarCoresGrade(grade);
    if (ordenar)
        ligarOrdenacao(grade);
    ajustarUltimaColuna(grade);
}

void ajustarUltimaColuna(QTableView *grade) {
    if (!grade)
        return;
    // The object name marks the watcher, so a second call finds it among the grid's direct
    // children and only re-adjusts instead of adding another.
    static const QString nome = QStringLiteral("qorbUltimaColuna");
    auto *u =
        static_cast<UltimaColuna *>(grade->findChild<QObject *>(nome, Qt::FindDirectChildrenOnly));
    if (!u) {
        u = new UltimaColuna(grade);
        u->setObjectName(nome);
    }
    u->ajustar();
}

// Example: a title of 12 characters and a value of 5 give 120; a title of 4 and a value of 20 give
// 160. A tie of 6 and 6 takes the value rule and gives 48.
int larguraColuna(int caracteresTitulo, int caracteresValor) {
    return caracteresTitulo > caracteresValor ? 10 * caracteresTitulo : 8 * caracteresValor;
}

namespace {

QString tituloColuna(const QAbstractItemModel *m, int c) {
    return m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
}

// The rule's width, widened when the title (in the header's font, with its sort mark) would
// not show whole in it.
void definirLargura(QTableView *grade, int c, int caracteresValor) {
    const int regra = larguraColuna(int(tituloColuna(grade->model(), c).size()), caracteresValor);
    grade->setColumnWidth(c, std::max(regra, grade->horizontalHeader()->sectionSizeHint(c)));
}

void primeiraLinha(QTableView *grade) {
    QAbstractItemModel *m = grade->model();
    if (m && m->rowCount() > 0) {
        // Keeps the current column; no current index (-1) becomes column 0, and the column is
        // clamped to the last one.
        const int c = std::max(0, grade->currentIndex().column());
        grade->setCurrentIndex(m->index(0, std::min(c, m->columnCount() - 1)));
        grade->scrollToTop();
    }
}

// Trailing blanks of fixed-width texts do not count.
int comprimento(const QString &s) {
    // Example: "AB  " counts 2 and a text of blanks only counts 0; leading blanks still count.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return int(n);
}

} // namespace

void AutoSizeDBGrid(QTableView *grade) {
    QAbstractItemModel *m = grade ? grade->model() : nullptr;
    if (!m)
        return;
    // Reads the display text of every cell, rows times columns, so the cost grows with the data.
    // The vector overload lets the lengths be measured beforehand.
    const int colunas = std::min(m->columnCount(), kMaxCamposAutoSize);
    const int linhas = m->rowCount();
    for (int c = 0; c < colunas; ++c) {
        int maior = 0;
        for (int r = 0; r < linhas; ++r)
            maior = std::max(maior, comprimento(m->index(r, c).data(Qt::DisplayRole).toString()));
        definirLargura(grade, c, maior);
    }
    primeiraLinha(grade);
}

std::vector<int> comprimentosMaiores(const RecordDataset &dataset) {
    // One slot per field up to the cap, all starting at 0, so an empty dataset gives zeros and
    // each column is then sized by its title.
    std::vector<int> maiores(std::size_t(std::min(dataset.fieldCount(), kMaxCamposAutoSize)), 0);
    for (int c = 0; c < int(maiores.size()); ++c)
        for (int r = 0; r < dataset.rowCount(); ++r)
            maiores[c] = std::max(maiores[c], comprimento(dataset.value(r, c)));
    return maiores;
}

void AutoSizeDBGrid(QTableView *grade, const std::vector<int> &comprimentos) {
    QAbstractItemModel *m = grade ? grade->model() : nullptr;
    if (!m)
        return;
    // The smallest of the model's column count, the vector's size and the cap decides. Columns
    // past a short vector keep their widths.
    const int colunas = std::min({m->columnCount(), int(comprimentos.size()), kMaxCamposAutoSize});
    for (int c = 0; c < colunas; ++c)
        definirLargura(grade, c, comprimentos[c]);
    primeiraLinha(grade);
}

void AutoSizeDBGrid(QTableView *grade, const RecordDataset &dataset) {
    // The grid and model are checked first, so the dataset is not scanned when there is nothing to
    // size.
    if (grade && grade->model())
        AutoSizeDBGrid(grade, comprimentosMaiores(dataset));
}

namespace {

QString nomeCampo(const QTableView *grade, int coluna) {
    const QAbstractItemModel *m = grade->model();
    // The field name is used only for a column the dataset has; other columns, and other models,
    // use the header title.
    if (auto *rm = qobject_cast<const RecordDatasetModel *>(m))
        if (rm->dataset() && coluna < rm->dataset()->fieldCount())
            return rm->dataset()->field(coluna).name;
    return tituloColuna(m, coluna);
}

} // namespace

void ORDENA_GRID(QTableView *grade, int coluna) {
    QAbstractItemModel *m = grade ? grade->model() : nullptr;
    if (!m || coluna < 0 || coluna >= m->columnCount())
        return;
    // The state lives with the model when it keeps one, so a reset model starts over.
    int anterior =
        grade->property(kPropColuna).isValid() ? grade->property(kPropColuna).toInt() : -1;
    bool desc = grade->property(kPropOrdem).toBool();
    if (auto *rm = qobject_cast<RecordDatasetModel *>(m)) {
        anterior = rm->sortColumn();
        desc = rm->sortOrder() == Qt::DescendingOrder;
    }
    // Example: the first click on column 3 (anterior -1) sorts ascending, the next click on 3
    // sorts descending, and the next ascending again. A click then on column 1 sorts ascending.
    const bool novoDesc = anterior == coluna ? !desc : false;
    const Qt::SortOrder ordem = novoDesc ? Qt::DescendingOrder : Qt::AscendingOrder;
    m->sort(coluna, ordem);
    // Written for every model, including a RecordDatasetModel whose own state is read instead.
    // kPropIndice is what indiceOrdenacao returns, for example "idx" + "NOME" + "Asc".
    grade->setProperty(kPropColuna, coluna);
    grade->setProperty(kPropOrdem, novoDesc);
    grade->setProperty(kPropIndice, QStringLiteral("idx") + nomeCampo(grade, coluna) +
                                        (novoDesc ? QStringLiteral("Dec") : QStringLiteral("Asc")));
    grade->horizontalHeader()->setSortIndicator(coluna, ordem);
    if (m->rowCount() > 0) {
        // Row 0 of the clicked column becomes current, so the grid starts again at the top of the
        // new order.
        grade->setCurrentIndex(m->index(0, coluna));
        grade->scrollToTop();
    }
}

void ligarOrdenacao(QTableView *grade) {
    // The property guard keeps a second call from connecting again, which would run ORDENA_GRID
    // twice per click and toggle the order twice.
    if (!grade || grade->property("qorbOrdenacaoLigada").toBool())
        return;
    // With the view's own sorting on, the view would also sort by itself whenever the header's
    // sort indicator changes.
    grade->setSortingEnabled(false);
    QHeaderView *h = grade->horizontalHeader();
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(true);
    // Column -1 shows no sort mark until the first click.
    h->setSortIndicator(-1, Qt::AscendingOrder);
    QObject::connect(h, &QHeaderView::sectionClicked, grade,
                     [grade](int coluna) { ORDENA_GRID(grade, coluna); });
    grade->setProperty("qorbOrdenacaoLigada", true);
}

QString indiceOrdenacao(const QTableView *grade) {
    if (!grade)
        return {};
    // A RecordDatasetModel with no sort column counts as unsorted even while the property still
    // holds an index.
    if (auto *rm = qobject_cast<const RecordDatasetModel *>(grade->model()))
        if (rm->sortColumn() < 0)
            return {};
    return grade->property(kPropIndice).toString();
}

void limparOrdenacao(QTableView *grade) {
    if (!grade)
        return;
    // With the properties invalid, the next ORDENA_GRID finds no previous column, so the next
    // click sorts ascending.
    grade->setProperty(kPropColuna, QVariant());
    grade->setProperty(kPropOrdem, QVariant());
    grade->setProperty(kPropIndice, QVariant());
    if (auto *rm = qobject_cast<RecordDatasetModel *>(grade->model()))
        if (rm->sortColumn() >= 0)
            rm->sort(-1);
    grade->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

} // namespace qorb
