#pragma once
// Binds entry boxes to the fields of a client dataset's current row: the boxes show the row
// (again whenever the row moves or changes) and what the user types goes into the row while the
// dataset is in edit or insert. Bound boxes are marked data-aware for Desabilita/Abilita.

#include "ClientDataset.h"

#include <QObject>
#include <QString>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace qorb {

class VinculoDados : public QObject {
    Q_OBJECT

public:
    explicit VinculoDados(ClientDataset *dataset, QObject *parent = nullptr);

    // A text box; with an input mask the stored text keeps the mask's punctuation and a box with
    // no character typed stores nothing.
    void ligar(QLineEdit *caixa, const QString &campo);
    // A drop-down list that stores the chosen item's text.
    void ligar(QComboBox *lista, const QString &campo);

    // Shows the current row in every box.
    void atualizar();
    // The box's value as stored: its text, or empty when a masked box holds only the mask.
    static QString valorDaCaixa(const QLineEdit *caixa);
    // The box bound to a field; null when none.
    QWidget *caixa(const QString &campo) const;

    // Error raised while a typed value was stored (shown by the window).
    std::function<void(const QString &)> onErro;

private:
    struct Ligacao {
        QWidget *caixa;
        QString campo;
    };
    void gravar(const Ligacao &l, const QString &valor);
    void mostrar(const Ligacao &l);

    ClientDataset *m_dataset;
    std::vector<Ligacao> m_ligacoes;
    bool m_mostrando = false;
    QWidget *m_gravando = nullptr;
};

} // namespace qorb
