#pragma once
// The grid's view of a client dataset: chosen columns with their titles, lookup columns computed
// from the row, and editing through the dataset (an edit puts the row in edit; moving to another
// row posts it, as a data grid does).

#include "ClientDataset.h"

#include <QAbstractTableModel>
#include <QList>
#include <functional>

class QTableView;

namespace qorb {

struct ColunaGrade {
    QString campo;  // dataset field; for a lookup column, only a name
    QString titulo; // empty: the field name
    bool editavel = false;
    // A lookup column: its text for a dataset row (read-only).
    std::function<QString(const ClientDataset &, int linha)> consulta;
};

class ClientDatasetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ClientDatasetModel(ClientDataset *dataset, QObject *parent = nullptr);

    ClientDataset *dataset() const { return m_dataset; }
    // The columns shown; an empty list shows every field with its name as title. Columns naming
    // a field the dataset lacks are left out.
    void setColunas(QList<ColunaGrade> colunas);
    const QList<ColunaGrade> &colunas() const { return m_colunas; }
    // After the chosen columns, also every field they do not name (titled by its name).
    void setMostrarDemais(bool sim);
    // Cells of editable columns accept input only while this is on.
    void setEditavel(bool editavel);
    bool editavel() const { return m_editavel; }
    // The dataset field shown in a column (-1 for a lookup column).
    int campoDaColuna(int coluna) const;
    int colunaDoCampo(const QString &campo) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The title of a column given none (or only its field's name); unset: the field's name.
    std::function<QString(const QString &campo)> tituloPadrao;

    // Error raised by the dataset while a grid edit was stored (the window shows it).
    std::function<void(const QString &)> onErro;

private:
    void recalcular();

    ClientDataset *m_dataset;
    QList<ColunaGrade> m_pedidas;
    QList<ColunaGrade> m_colunas;
    std::vector<int> m_campos;
    bool m_editavel = false;
    bool m_demais = false;
};

// Keeps a grid's current row and the dataset's current row together: a click in the grid
// moves the dataset (posting a pending edit), a move of the dataset selects its row.
void vincularGrade(QTableView *grade, ClientDatasetModel *modelo);

} // namespace qorb
