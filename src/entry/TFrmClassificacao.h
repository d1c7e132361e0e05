#pragma once
// The settings windows that classify rows of the accounting database in a grid with one
// editable column: the court's resource source of every expenditure slot (TFrmDespesa), revenue
// slot (TFrmReceita) and remainder commitment (TFrmResto), picked with F1 from the court's
// table, and the court's type of every organ (TFrmTipoOrgao).
//
// Browse state: "Alterar" and "Fechar" enabled, "Confirmar" disabled, the grid read-only.
// "Alterar" enters the edit state (the grid editable, "Fechar" reads "Cancela&r"); "Confirmar"
// writes every changed row in one transaction of the shared connection; "Fechar" while editing
// drops the changes and reads the rows again.

#include "ClientDataset.h"
#include "ClientDatasetModel.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QPushButton;
class QTableView;

namespace qorb {

class TFrmClassificacao : public QDialog {
    Q_OBJECT

public:
    struct Descricao {
        QString cabecalho;
        QString sql;
        QString tabela; // table written
        QList<ColunaGrade> colunas;
        QString mascara;               // input mask of the editable column (empty: none)
        bool fonteTce = false;         // F1 picks the court's resource source into GRUPO_TCE
        bool esperaAoCancelar = false; // the wait window while the rows are read again on cancel
        bool insercaoPermitida = true;
    };

    explicit TFrmClassificacao(Descricao descricao, QWidget *parent = nullptr);
    ~TFrmClassificacao() override;

    // Event handlers, as the buttons and the grid call them.
    void FormShow();
    void BtnAlteraClick();
    void BtnConfirmaClick();
    void BtnFecharClick();
    // A key pressed in the grid (or in its cell editor); true when the key was used.
    bool DBGrid1KeyDown(int tecla);

    bool emEdicao() const;
    ClientDataset &dataset() { return m_dataset; }
    QTableView *grade() const { return m_grade; }
    ClientDatasetModel *modelo() const { return m_modelo; }
    QLabel *lblCabecalho() const { return m_cabecalho; }
    QPushButton *btnAltera() const { return m_altera; }
    QPushButton *btnConfirma() const { return m_confirmaBtn; }
    QPushButton *btnFechar() const { return m_fechar; }

    static inline const QString kCampoFonte = QStringLiteral("GRUPO_TCE");
    static inline const QString kArquivoFontes = QStringLiteral("FONTE_RECURSO.XML");

protected:
    // Reads what the lookup columns show, before the rows are read.
    virtual void carregarConsultas() {}
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;
    // Esc while editing cancels like "Fechar"; while browsing it closes.
    void reject() override;

private:
    // DBGrid1KeyDown at the edge: an error is shown and the key used up.
    bool teclaProtegida(int tecla);
    void reabrir();
    void estadoNavegacao();
    void escolherFonte(const QString &arquivo);

    Descricao m_descricao;
    ClientDataset m_dataset;
    ClientDatasetModel *m_modelo = nullptr;
    QLabel *m_cabecalho = nullptr;
    QTableView *m_grade = nullptr;
    QPushButton *m_altera = nullptr;
    QPushButton *m_confirmaBtn = nullptr;
    QPushButton *m_fechar = nullptr;
    bool m_fechando = false;
};

// "Classificação das Fontes de Recurso das Fichas de Despesa": GRUPO_TCE of DESDIS.
class TFrmDespesa : public TFrmClassificacao {
    Q_OBJECT
public:
    explicit TFrmDespesa(QWidget *parent = nullptr);
};

// "Classificação das Fontes de Recurso das Fichas de Receita": GRUPO_TCE of RECDIS.
class TFrmReceita : public TFrmClassificacao {
    Q_OBJECT
public:
    explicit TFrmReceita(QWidget *parent = nullptr);

protected:
    void carregarConsultas() override;

private:
    QHash<QString, QString> m_nomes; // CODRE -> NOMRE of RECTAB
};

// "Classificação das Fontes de Recurso dos Restos à Pagar": GRUPO_TCE of DESPES.
class TFrmResto : public TFrmClassificacao {
    Q_OBJECT
public:
    explicit TFrmResto(QWidget *parent = nullptr);
};

// "Tipo de Orgão": CODAUDESP of TABORGAO.
class TFrmTipoOrgao : public TFrmClassificacao {
    Q_OBJECT
public:
    explicit TFrmTipoOrgao(QWidget *parent = nullptr);
    // The court's table of organ types; the main window opens this window only when the court
    // folder has it.
    static inline const QString kArquivoTipos = QStringLiteral("TIPO_ORGAO.XML");

protected:
    void carregarConsultas() override;

private:
    QHash<QString, QString> m_nomes; // ORGAO -> NOME of its first TABORGAO row
};

} // namespace qorb
