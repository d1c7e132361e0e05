#pragma once
// The general settings ("Configurações Gerais"): the folder where the court's Aplic program is
// installed (PARAM_TCEMT.XML in the program folder) and the client's three reporting choices
// (CADCLI: level of expenditure detail, bank account form, procurement numbering).

#include "ClientDataset.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qorb {

class TFrmGeral : public QDialog {
    Q_OBJECT

public:
    explicit TFrmGeral(QWidget *parent = nullptr);

    // The folder dialog ("Local do Sistema Aplic"): the chosen folder, empty on Cancel. Tests
    // replace it.
    using EscolhaPasta = std::function<QString(QWidget *parent, const QString &titulo)>;
    static EscolhaPasta escolherPasta;

    // A radio group of the window: its CADCLI column, and the letter of each item.
    struct Grupo {
        QString titulo;
        QString coluna;
        QStringList itens;
        QStringList letras;
    };
    static const std::vector<Grupo> &grupos();

    void FormShow();
    void SbPastaClick();
    void BtnConfirmaClick();

    QLineEdit *edtLocal() const { return m_local; }
    QToolButton *sbPasta() const { return m_sbPasta; }
    QButtonGroup *grupo(int i) const { return m_grupos.at(std::size_t(i)); }
    QPushButton *btnConfirma() const { return m_confirma; }
    QPushButton *btnFechar() const { return m_fechar; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ClientDataset m_cliente;
    QLineEdit *m_local = nullptr;
    QToolButton *m_sbPasta = nullptr;
    std::vector<QButtonGroup *> m_grupos;
    QPushButton *m_confirma = nullptr;
    QPushButton *m_fechar = nullptr;
};

} // namespace qorb
