#pragma once
// The entity settings ("Configurações da Entidade"), a child window of the main frame: the
// entity's identification and its officers (authority, accountant, treasurer, expense
// authoriser, finance secretary), kept in TABEMPRESA. A grid above the pages lists the entities;
// "Alterar" edits the one shown, "Confirmar" writes it in a transaction of the shared
// connection, "Fechar" closes (or, while editing, reads "Cancelar" and drops the edit).

#include "ClientDataset.h"
#include "ClientDatasetModel.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace qorb {

class VinculoDados;

class TFrmEntidade : public QWidget {
    Q_OBJECT

public:
    explicit TFrmEntidade(QWidget *parent = nullptr);
    ~TFrmEntidade() override;

    static inline const QString kSqlEntidade =
        QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC");
    // The states of the "UF CRC" list, in their order.
    static const QStringList &estados();

    void FormShow();
    void BtnAlteraClick();
    void BtnConfirmaClick();
    void BtnFecharClick();
    // Leaving a CPF box: false (after the warning, the focus back in the box) when it holds a
    // value that is not a valid CPF.
    bool cpfExit(QLineEdit *caixa);

    // A CPF as the window accepts it: only digits, blanks, ".", "-", "/" and "_", eleven digits
    // not all the same, and the two check digits of the published rule.
    static bool cpfValido(const QString &cpf);

    bool emEdicao() const;
    ClientDataset &dataset() { return m_dataset; }
    QTableView *grade() const { return m_grade; }
    QTabWidget *paginas() const { return m_paginas; }
    QPushButton *btnAltera() const { return m_altera; }
    QPushButton *btnConfirma() const { return m_confirma; }
    QPushButton *btnFechar() const { return m_fechar; }
    // The box of a TABEMPRESA field (null when the window has none).
    QWidget *caixa(const QString &campo) const;
    QLineEdit *edit(const QString &campo) const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    struct Cpf {
        QLineEdit *caixa;
        QString mensagem;
        QWidget *pagina;
    };
    QLineEdit *novaCaixa(QWidget *pagina, const QString &campo, const QString &mascara = {});
    void estadoNavegacao();

    ClientDataset m_dataset;
    ClientDatasetModel *m_modelo = nullptr;
    VinculoDados *m_vinculo = nullptr;
    QTableView *m_grade = nullptr;
    QTabWidget *m_paginas = nullptr;
    QPushButton *m_altera = nullptr;
    QPushButton *m_confirma = nullptr;
    QPushButton *m_fechar = nullptr;
    std::vector<Cpf> m_cpfs;
    bool m_avisando = false;
};

} // namespace qorb
