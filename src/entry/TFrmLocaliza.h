#pragma once
// The lookup dialogs: a heading, a grid of candidates and "Confirmar"/"Cancelar". A caller
// creates one, may replace its statement (setSql), opens it (abrir), shows it modally and, when
// the answer is OK, reads one column of the current row (resultado). Searches typed by the user
// travel as bound parameters, never spliced into the statement, so any text (an apostrophe
// included) finds what it should.

#include "ClientDataset.h"
#include "ClientDatasetModel.h"

#include <QDialog>
#include <QList>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace qorb {

class TFrmLocaliza : public QDialog {
    Q_OBJECT

public:
    TFrmLocaliza(const QString &titulo, const QString &sql, QList<ColunaGrade> colunas,
                 QWidget *parent = nullptr);
    ~TFrmLocaliza() override;

    ClientDataset &dataset() { return m_dataset; }
    const ClientDataset &dataset() const { return m_dataset; }
    // The dialog's statement; searches build on it.
    void setSql(const QString &sql) { m_sql = sql; }
    const QString &sql() const { return m_sql; }
    // Opens the list with the statement. Throws DatabaseError.
    void abrir();
    // The column's text in the current row; empty when the list has no row.
    QString resultado(const QString &coluna) const;
    // Shows the dialog modally; the column's text on OK, nothing on Cancel.
    std::optional<QString> escolher(const QString &coluna);

    QLabel *lblTitulo() const { return m_titulo; }
    QTableView *grade() const { return m_grade; }
    ClientDatasetModel *modelo() const { return m_modelo; }
    QPushButton *btnConfirma() const { return m_confirma; }
    QPushButton *btnCancela() const { return m_cancela; }
    // The search bar, when the dialog has one.
    QLineEdit *edtPesquisa() const { return m_pesquisa; }
    QPushButton *btnPesquisa() const { return m_btnPesquisa; }
    const QList<QRadioButton *> &opcoes() const { return m_opcoes; }
    int opcao() const; // index of the chosen radio, -1 without a search bar

    // The search button.
    virtual void pesquisar() {}

protected:
    // Adds the search bar: the text box, the radios (the first one chosen) and the button.
    void criarPesquisa(const QStringList &opcoes, bool maiusculas);
    // Runs a statement with bound parameters on the list.
    void reabrir(const QString &sql, const QVariantList &parametros = {});
    void setDuploCliqueConfirma(bool sim) { m_duploCliqueConfirma = sim; }
    // Shows a database error the way the program shows unexpected errors.
    static void mostrarFalha(const std::exception &e);

private:
    ClientDataset m_dataset;
    ClientDatasetModel *m_modelo = nullptr;
    QString m_sql;
    QLabel *m_titulo = nullptr;
    QTableView *m_grade = nullptr;
    QPushButton *m_confirma = nullptr;
    QPushButton *m_cancela = nullptr;
    QWidget *m_barra = nullptr;
    QLineEdit *m_pesquisa = nullptr;
    QPushButton *m_btnPesquisa = nullptr;
    QList<QRadioButton *> m_opcoes;
    bool m_duploCliqueConfirma = true;
};

// "Pesquisa Entidades": the entities; callers read "empresa".
class TFrmLocEmpresa : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocEmpresa(QWidget *parent = nullptr);
    static inline const QString kSqlChamador =
        QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA");
};

// "Pesquisa Código da Receita": revenue codes of the court's chart; callers read "codre".
class TFrmLocReceita : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocReceita(QWidget *parent = nullptr);
    // Empty text: the dialog's statement; "Receita": codes that begin with the text;
    // "Descrição": descriptions that contain it.
    void pesquisar() override;
};

// "Pesquisa Credor/Fornecedor": suppliers; callers read "CODIF".
class TFrmLocDesfor : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocDesfor(QWidget *parent = nullptr);
    static inline const QString kSqlPorCodigo =
        QStringLiteral("SELECT * FROM DESFOR ORDER BY CODIF");
    static inline const QString kSqlPorNome = QStringLiteral("SELECT * FROM DESFOR ORDER BY NOME");
    // Empty text: nothing; "Código", "Nome" or "Documento (CPF,CNPJ)".
    void pesquisar() override;

private:
    void ajustarTexto();
};

// "Pesquisa Contratos": contracts; callers read "CODIGO". A double-click does not confirm.
class TFrmLocContrato : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocContrato(QWidget *parent = nullptr);
    static inline const QString kSqlChamador =
        QStringLiteral("SELECT * FROM CONTRATOS ORDER BY CODIGO");
    // Empty text: nothing; "Código" or "Objeto".
    void pesquisar() override;
};

// "Pesquisa Dívida Pública": public debts; callers read "Codigo".
class TFrmLocDivida : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocDivida(QWidget *parent = nullptr);
    static inline const QString kSqlChamador =
        QStringLiteral("SELECT * FROM TCEMT_DIVIDAPUBLICA ORDER BY CODIGO");
};

// "Pesquisa Orgão": organs; callers read "ORGAO".
class TFrmLocOrgao : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocOrgao(QWidget *parent = nullptr);
};

// "Pesquisa Responsáveis": officials; callers read "PESS_MATRICULA".
class TFrmLocResp : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocResp(QWidget *parent = nullptr);
};

// "Pesquisa Responsável Período Atividade": activity periods; callers read "codigo".
class TFrmLocAtiv : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocAtiv(QWidget *parent = nullptr);
    // The asset window's list: only the officials' kinds 03, 04 and 05.
    static inline const QString kSqlBens =
        QStringLiteral("SELECT * FROM TCEMT_RESPATIV WHERE TIPO_RESP IN ('03','04','05') "
                       "ORDER BY CODIGO");
};

// "Pesquisa Dívida Ativa não Tributária": non-tax inscriptions; callers read "codigo". A
// double-click does not confirm.
class TFrmLocDivAtNTrib : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocDivAtNTrib(QWidget *parent = nullptr);
};

// "Listagem de Licitações": procurement processes, reopened each time the dialog is shown;
// callers read "procLic".
class TFrmLocLicit : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocLicit(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

// A court reference table and the code column its callers read.
struct TabelaInterna {
    QString titulo;       // the heading, "T.I. " + the subject
    QString arquivo;      // file in the court folder
    QString colunaCodigo; // column read on OK
};

// The court tables the manual-entry windows pick codes from.
const std::vector<TabelaInterna> &tabelasInternas();
// The entry of a title (compared exactly); null when unknown.
const TabelaInterna *tabelaInterna(const QString &titulo);

// The reference-table lookup: the caller sets the heading and loads a court table file; the grid
// shows every column of the file.
class TFrmLocInterno : public TFrmLocaliza {
    Q_OBJECT
public:
    explicit TFrmLocInterno(QWidget *parent = nullptr);
    // Sets the heading and loads the file (datapacket XML). Throws DatapacketError.
    void carregarTabela(const QString &titulo, const QString &arquivo);
};

// Shows the lookup over a court table of the court folder (pastaTce ends with "/"): the chosen
// code on OK; nothing on Cancel, or when the file cannot be loaded (its error is shown and the
// caller's field keeps its value).
std::optional<QString> pesquisarTabelaInterna(const TabelaInterna &tabela, const QString &pastaTce,
                                              QWidget *parent = nullptr);

} // namespace qorb
