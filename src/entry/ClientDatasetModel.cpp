#include "ClientDatasetModel.h"

#include "TrataErros.h"

#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

#include <algorithm>
#include <memory>

namespace qorb {

ClientDatasetModel::ClientDatasetModel(ClientDataset *dataset, QObject *parent)
    : QAbstractTableModel(parent), m_dataset(dataset) {
    const auto reiniciar = [this] {
        beginResetModel();
        recalcular();
        endResetModel();
    };
    connect(m_dataset, &ClientDataset::resetado, this, reiniciar);
    connect(m_dataset, &ClientDataset::linhaInserida, this, reiniciar);
    connect(m_dataset, &ClientDataset::linhaRemovida, this, reiniciar);
    connect(m_dataset, &ClientDataset::linhaAlterada, this, [this](int linha) {
        if (linha >= 0 && linha < rowCount() && columnCount() > 0)
            emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
    });
    recalcular();
}

void ClientDatasetModel::setColunas(QList<ColunaGrade> colunas) {
    beginResetModel();
    m_pedidas = std::move(colunas);
    recalcular();
    endResetModel();
}

void ClientDatasetModel::setMostrarDemais(bool sim) {
    beginResetModel();
    m_demais = sim;
    recalcular();
    endResetModel();
}

void ClientDatasetModel::recalcular() {
    m_colunas.clear();
    m_campos.clear();
    if (m_pedidas.isEmpty()) {
        for (int i = 0; i < m_dataset->fieldCount(); ++i) {
            m_colunas.append(ColunaGrade{m_dataset->field(i).nome, {}, false, {}});
            m_campos.push_back(i);
        }
        return;
    }
    for (const ColunaGrade &c : m_pedidas) {
        const int campo = c.consulta ? -1 : m_dataset->fieldIndex(c.campo);
        if (!c.consulta && campo < 0)
            continue;
        m_colunas.append(c);
        m_campos.push_back(campo);
    }
    if (!m_demais)
        return;
    for (int i = 0; i < m_dataset->fieldCount(); ++i) {
        if (std::find(m_campos.begin(), m_campos.end(), i) != m_campos.end())
            continue;
        m_colunas.append(ColunaGrade{m_dataset->field(i).nome, {}, false, {}});
        m_campos.push_back(i);
    }
}

void ClientDatasetModel::setEditavel(bool editavel) {
    if (m_editavel == editavel)
        return;
    m_editavel = editavel;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ClientDatasetModel::campoDaColuna(int coluna) const {
    return coluna >= 0 && coluna < int(m_campos.size()) ? m_campos[std::size_t(coluna)] : -1;
}

int ClientDatasetModel::colunaDoCampo(const QString &campo) const {
    for (int i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].campo.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ClientDatasetModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_dataset->recordCount();
}

int ClientDatasetModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_colunas.size());
}

QVariant ClientDatasetModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ColunaGrade &c = m_colunas[index.column()];
    const int campo = m_campos[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (c.consulta)
            return c.consulta(*m_dataset, index.row());
        // Exact decimals show with thousands' points and their decimals ("1.500,50"); a cell
        // editor gets the plain text.
        if (role == Qt::DisplayRole && campo >= 0 &&
            m_dataset->field(campo).tipo == TipoCampo::Numerico) {
            const QVariant v = m_dataset->value(index.row(), campo);
            if (!v.isNull())
                return textoComMilhar(v.toDouble(), m_dataset->field(campo).casas);
        }
        return m_dataset->text(index.row(), campo);
    case Qt::TextAlignmentRole:
        if (campo >= 0) {
            const TipoCampo t = m_dataset->field(campo).tipo;
            if (t == TipoCampo::Inteiro || t == TipoCampo::Numerico || t == TipoCampo::Real)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        return {};
    default:
        return {};
    }
}

bool ClientDatasetModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int campo = m_campos[std::size_t(index.column())];
    try {
        if (m_dataset->recNo() != index.row())
            m_dataset->setRecNo(index.row());
        if (!m_dataset->editando())
            m_dataset->edit();
        m_dataset->setValue(campo, value);
    } catch (const DatasetError &e) {
        if (onErro)
            onErro(e.text());
        else
            Tratar_Erro(e.text());
        return false;
    }
    return true;
}

QVariant ClientDatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return {};
    if (section < 0 || section >= columnCount())
        return {};
    const ColunaGrade &c = m_colunas[section];
    if (tituloPadrao && (c.titulo.isEmpty() || c.titulo == c.campo)) {
        const QString t = tituloPadrao(c.campo);
        if (!t.isEmpty())
            return t;
    }
    return c.titulo.isEmpty() ? c.campo : c.titulo;
}

Qt::ItemFlags ClientDatasetModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    const int campo = campoDaColuna(index.column());
    if (m_editavel && campo >= 0 && m_colunas[index.column()].editavel &&
        !m_dataset->field(campo).somenteLeitura)
        f |= Qt::ItemIsEditable;
    return f;
}

void vincularGrade(QTableView *grade, ClientDatasetModel *modelo) {
    grade->setModel(modelo);
    auto sincronizando = std::make_shared<bool>(false);
    ClientDataset *ds = modelo->dataset();
    QPointer<QTableView> view(grade);
    const auto selecionar = [view, modelo, sincronizando](int linha) {
        if (!view || *sincronizando || linha < 0 || linha >= modelo->rowCount())
            return;
        const QModelIndex atual = view->currentIndex();
        if (atual.isValid() && atual.row() == linha)
            return;
        *sincronizando = true;
        const int coluna = atual.isValid() ? atual.column() : 0;
        view->setCurrentIndex(modelo->index(linha, std::max(0, coluna)));
        *sincronizando = false;
    };
    QObject::connect(ds, &ClientDataset::registroAtualMudou, grade, selecionar);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, grade,
                     [ds, selecionar] { selecionar(ds->recNo()); });
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentChanged, grade,
                     [ds, modelo, sincronizando, selecionar](const QModelIndex &atual) {
                         if (*sincronizando || !atual.isValid() || atual.row() == ds->recNo())
                             return;
                         try {
                             ds->setRecNo(atual.row());
                         } catch (const DatasetError &e) {
                             if (modelo->onErro)
                                 modelo->onErro(e.text());
                             else
                                 Tratar_Erro(e.text());
                             // The row that could not be posted stays current.
                             selecionar(ds->recNo());
                         }
                     });
    selecionar(ds->recNo());
}

} // namespace qorb
