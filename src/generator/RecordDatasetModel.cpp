#include "RecordDatasetModel.h"

#include <algorithm>
#include <new>

namespace qorb {

RecordDatasetModel::RecordDatasetModel(RecordDataset *dataset, QObject *parent)
    : QAbstractTableModel(parent), m_dataset(dataset) {}

void RecordDatasetModel::setDataset(RecordDataset *dataset) {
    beginResetModel();
    m_dataset = dataset;
    m_order.clear();
    m_sortColumn = -1;
    endResetModel();
}

void RecordDatasetModel::reset() {
    setDataset(m_dataset);
}

void RecordDatasetModel::setHeaderTitles(const QStringList &titles) {
    m_titles = titles;
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void RecordDatasetModel::setHeaderTitle(int column, const QString &title) {
    if (column < 0)
        return;
    while (m_titles.size() <= column)
        m_titles.append(QString());
    m_titles[column] = title;
    if (column < columnCount())
        emit headerDataChanged(Qt::Horizontal, column, column);
}

QString RecordDatasetModel::headerTitle(int column) const {
    if (column < m_titles.size() && !m_titles[column].isEmpty())
        return m_titles[column];
    if (m_dataset && column >= 0 && column < m_dataset->fieldCount())
        return m_dataset->field(column).name;
    return {};
}

int RecordDatasetModel::datasetRow(int viewRow) const {
    if (!m_dataset || viewRow < 0 || viewRow >= m_dataset->rowCount())
        return -1;
    return m_order.empty() ? viewRow : m_order[static_cast<std::size_t>(viewRow)];
}

int RecordDatasetModel::viewRow(int datasetRow) const {
    if (!m_dataset || datasetRow < 0 || datasetRow >= m_dataset->rowCount())
        return -1;
    if (m_order.empty())
        return datasetRow;
    const auto it = std::find(m_order.begin(), m_order.end(), datasetRow);
    return it == m_order.end() ? -1 : static_cast<int>(it - m_order.begin());
}

int RecordDatasetModel::appendRow() {
    if (!m_dataset)
        return -1;
    const int row = m_dataset->rowCount();
    beginInsertRows({}, row, row);
    const int added = m_dataset->appendRow();
    if (!m_order.empty())
        m_order.push_back(added);
    endInsertRows();
    return row;
}

int RecordDatasetModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() || !m_dataset ? 0 : m_dataset->rowCount();
}

int RecordDatasetModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() || !m_dataset ? 0 : m_dataset->fieldCount();
}

QVariant RecordDatasetModel::data(const QModelIndex &index, int role) const {
    if (!m_dataset || !index.isValid() || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return {};
    const int row = datasetRow(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // A grid cell shows the start of a huge value: painting megabytes of text would stall
        // the window.
        try {
            QString text = m_dataset->value(row, index.column());
            if (text.size() > kDisplayLimit) {
                text.truncate(kDisplayLimit - 1);
                text += QChar(0x2026);
            }
            return text;
        } catch (const std::bad_alloc &) {
            return {};
        }
    case Qt::EditRole:
        try {
            return m_dataset->value(row, index.column());
        } catch (const std::bad_alloc &) {
            return {};
        }
    case Qt::TextAlignmentRole: {
        const FieldKind kind = m_dataset->field(index.column()).kind;
        if (kind == FieldKind::Integer || kind == FieldKind::Double)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    }
    default:
        return {};
    }
}

bool RecordDatasetModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!m_editable || !m_dataset || role != Qt::EditRole || !index.isValid() ||
        index.row() >= rowCount() || index.column() >= columnCount())
        return false;
    try {
        m_dataset->setValue(datasetRow(index.row()), index.column(), value.toString());
    } catch (const RecordDatasetError &) {
        return false;
    } catch (const std::bad_alloc &) {
        return false;
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant RecordDatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return headerTitle(section);
    return section + 1;
}

Qt::ItemFlags RecordDatasetModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (m_editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordDatasetModel::removeRows(int row, int count, const QModelIndex &parent) {
    if (!m_dataset || parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    std::vector<int> gone;
    for (int v = row; v < row + count; ++v)
        gone.push_back(datasetRow(v));
    std::sort(gone.begin(), gone.end());
    beginRemoveRows(parent, row, row + count - 1);
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        m_dataset->deleteRow(*it);
    if (!m_order.empty()) {
        m_order.erase(m_order.begin() + row, m_order.begin() + row + count);
        for (int &r : m_order)
            r -= static_cast<int>(std::lower_bound(gone.begin(), gone.end(), r) - gone.begin());
    }
    endRemoveRows();
    return true;
}

void RecordDatasetModel::sort(int column, Qt::SortOrder order) {
    if (!m_dataset)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex &i : before)
        rows.push_back(datasetRow(i.row()));

    if (column < 0 || column >= m_dataset->fieldCount()) {
        m_order.clear();
        m_sortColumn = -1;
    } else {
        m_order = m_dataset->sortedOrder(column, order == Qt::DescendingOrder);
        m_sortColumn = column;
        m_sortOrder = order;
    }

    QModelIndexList after;
    after.reserve(before.size());
    std::vector<int> inverse;
    if (!m_order.empty()) {
        inverse.resize(m_order.size());
        for (std::size_t v = 0; v < m_order.size(); ++v)
            inverse[static_cast<std::size_t>(m_order[v])] = static_cast<int>(v);
    }
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int r = rows[static_cast<std::size_t>(i)];
        const int v = inverse.empty() ? r : inverse[static_cast<std::size_t>(r)];
        after.append(index(v, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace qorb
