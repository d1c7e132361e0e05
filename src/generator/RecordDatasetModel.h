#pragma once
// A QAbstractTableModel over a RecordDataset, for the grids that show one (the XML viewer, the
// validation log). The model holds no copy of the rows: it reads the dataset, and edits made
// through it go to the dataset, so they are change-logged like any other edit.

#include "RecordDataset.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace qorb {

class RecordDatasetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Longest text a cell shows (DisplayRole); a longer value is cut and ends with "…". The
    // edit role gives the whole value.
    static constexpr qsizetype kDisplayLimit = 10000;

    explicit RecordDatasetModel(RecordDataset *dataset = nullptr, QObject *parent = nullptr);

    RecordDataset *dataset() const { return m_dataset; }
    // Shows another dataset (or none); resets the view.
    void setDataset(RecordDataset *dataset);
    // Call after the dataset was reloaded or changed behind the model: drops the sort order and
    // resets the view.
    void reset();

    // Column titles in field order; a missing or empty title shows the field name.
    void setHeaderTitles(const QStringList &titles);
    void setHeaderTitle(int column, const QString &title);
    QString headerTitle(int column) const;

    // Cells are editable only when asked.
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }

    // The dataset row shown on a view row, and back (-1 when absent).
    int datasetRow(int viewRow) const;
    int viewRow(int datasetRow) const;

    // Appends a row to the dataset (shown last) and returns its view row.
    int appendRow();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Deletes dataset rows (change-logged when the dataset logs changes).
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    // Orders the view by a column through RecordDataset::sortedOrder; the dataset's own order
    // does not change. A negative column restores the stored order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

private:
    RecordDataset *m_dataset = nullptr;
    QStringList m_titles;
    bool m_editable = false;
    std::vector<int> m_order; // view row -> dataset row; empty = stored order
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace qorb
