#pragma once
// Grid routines shared by every window: the convention colours, column sizing from the data
// (AutoSizeDBGrid) and sorting by a click on a column title (ORDENA_GRID).
//
// Typical use for a grid over a RecordDataset:
//   auto *model = new RecordDatasetModel(&dataset, grade);
//   grade->setModel(model);
//   prepararGrade(grade);          // colours + title-click sorting
//   AutoSizeDBGrid(grade);         // after the data is loaded

#include <QColor>
#include <QStyledItemDelegate>
#include <vector>

class QAbstractItemView;
class QTableView;

namespace qorb {

class RecordDataset;

// Grid colours: odd rows (1st, 3rd, ...), even rows, the selected or focused cell, text.
inline const QColor kCorLinhaImpar{239, 239, 230};
inline const QColor kCorLinhaPar{247, 247, 239};
inline const QColor kCorSelecionada{247, 222, 156};
inline const QColor kCorTextoGrade{Qt::black};
// Memos in the browse state (Desabilita).
inline const QColor kCorMemoDesabilitado{232, 232, 232};

// The background of a view row (0-based) by the convention: row 0 is the first, odd row.
QColor corDaLinha(int linhaVista);

// Paints cells with the convention colours and black text. A model that gives its own
// Qt::BackgroundRole for a cell keeps it (e.g. rows painted by state); selection and the
// current cell always get kCorSelecionada.
class DelegateGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// Installs DelegateGrade and the grid palette (base kCorLinhaImpar, highlight kCorSelecionada,
// black text) on a view.
void aplicarCoresGrade(QAbstractItemView *grade);

// aplicarCoresGrade + title-click sorting (ligarOrdenacao) when ordenar is true +
// ajustarUltimaColuna.
void prepararGrade(QTableView *grade, bool ordenar = true);

// The last visible column keeps its own width (AutoSizeDBGrid's, the user's, else its title's)
// and stretches over the room the grid has to spare, following every resize.
void ajustarUltimaColuna(QTableView *grade);

// Sizes the grid's columns from its model: per column (up to 201) the longest display text over
// all rows; a column whose title is longer gets 10 pixels per title character, otherwise 8
// pixels per character of its longest value; never less than the header needs to show the
// title whole (sort mark included). The first row becomes current.
void AutoSizeDBGrid(QTableView *grade);
// The same with the values read from a dataset (column i = field i; titles from the grid).
void AutoSizeDBGrid(QTableView *grade, const RecordDataset &dataset);
// The same with the longest value length of each field already worked out (for a large log,
// on the run's thread, so that the window does not wait for it).
void AutoSizeDBGrid(QTableView *grade, const std::vector<int> &comprimentos);
// The longest value of each field of a dataset, trailing blanks left out, for as many fields as
// AutoSizeDBGrid sizes. Touches no widget: safe on any thread.
std::vector<int> comprimentosMaiores(const RecordDataset &dataset);
// The width the rule gives for a title and the longest value's length.
int larguraColuna(int caracteresTitulo, int caracteresValor);

// Title-click sorting of a grid: the first click on a column sorts ascending on it, each
// further click on the same column toggles descending/ascending, a click on another column
// sorts ascending on it; the first row becomes current. Works on any model whose sort() is
// implemented (RecordDatasetModel sorts the view without touching the dataset's order).
void ORDENA_GRID(QTableView *grade, int coluna);
// Connects the grid's title clicks to ORDENA_GRID (and turns off the view's own sorting).
void ligarOrdenacao(QTableView *grade);
// The sort index in use: "idx" + field + "Asc" or "Dec"; empty when the grid is not sorted.
// The field is the dataset field name for a RecordDatasetModel, else the column title.
QString indiceOrdenacao(const QTableView *grade);
// Forgets the grid's sort state (e.g. after the data was reloaded).
void limparOrdenacao(QTableView *grade);

} // namespace qorb
