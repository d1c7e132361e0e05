#pragma once
// The manual-entry window: one class carries what every manual-entry window shares, and a
// DescritorJanela says what one window adds.
//
// Browse mode (after opening, a save, a cancel): the fields disabled, the grid enabled,
// "Incluir", "Alterar", "Excluir" and "Fecha&r" enabled, "Confirmar" disabled; "Fechar" closes.
// Edit mode (after "Incluir" or "Alterar"): the fields enabled, the grid disabled, only
// "Confirmar" and "Cancela&r" enabled; "Cancelar" drops the edit.
//
// "Confirmar" runs the window's checks in order, posts the row and writes the cached changes in
// one transaction of the shared connection (TD), counting failed rows in Erros. A row that the
// database refuses (a key violation, a row another workstation changed or removed since it was
// read) rolls the transaction back, shows the window's error message and keeps every edit in
// the dataset, still in edit mode: a further "Confirmar" retries, "Cancelar" discards. Database
// errors go to the error translator (Tratar_Erro), which also names who locked the database for
// maintenance.

#include "ClientDataset.h"
#include "ClientDatasetModel.h"
#include "DescritorJanela.h"
#include "DescritorTabela.h"

#include <QDialog>
#include <QVariantMap>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace qorb {

// Gives an entry box its column's entry pattern (padrao, when given, replaces it), else the
// digits an integer or decimal column takes, else the width of a text column.
void prepararCaixa(QLineEdit *caixa, const ColunaTabela *coluna, const QString &padrao = {});

class TFrmManual : public QDialog {
    Q_OBJECT

public:
    // args: "PathAplic", the court program folder, when the opener already has it.
    explicit TFrmManual(DescritorJanela descritor, QWidget *parent = nullptr,
                        const QVariantMap &args = {});
    ~TFrmManual() override;

    const DescritorJanela &descritor() const { return m_desc; }
    const DescritorTabela &tabela() const { return *m_tabela; }

    // Event handlers, as the buttons call them.
    void FormShow();
    void BtnIncluirClick();
    void BtnAlteraClick();
    void BtnExcluirClick();
    void BtnConfirmaClick();
    void BtnFecharClick();

    bool emEdicao() const;
    // "I" while including, "A" while altering, empty while browsing.
    const QString &modo() const { return m_modo; }

    ClientDataset &dataset() { return m_dataset; }
    QTableView *grade() const { return m_grade; }
    ClientDatasetModel *modelo() const { return m_modelo; }
    QLabel *lblCabecalho() const { return m_cabecalho; }
    QPushButton *btnIncluir() const { return m_incluir; }
    QPushButton *btnAltera() const { return m_altera; }
    QPushButton *btnExcluir() const { return m_excluirBtn; }
    QPushButton *btnConfirma() const { return m_confirma; }
    QPushButton *btnFechar() const { return m_fechar; }
    QPushButton *botao(const QString &nome) const;

    // The controls of a column (null when the window has none of that kind).
    QWidget *controle(const QString &coluna) const;
    QLineEdit *edit(const QString &coluna) const;
    QComboBox *lista(const QString &coluna) const;
    QCheckBox *marca(const QString &coluna) const;
    QGroupBox *grupo(const QString &coluna) const; // a radio group
    QToolButton *botaoPesquisa(const QString &coluna) const;

    // For the hooks: the current row's value and text, the control's text as typed.
    QVariant valor(const QString &coluna) const;
    QString texto(const QString &coluna) const;
    QString textoControle(const QString &coluna) const;
    // The value the row had when "Alterar" was pressed (the key of an alteration).
    QVariant valorOriginal(const QString &coluna) const;
    // Sets a column of the current row (puts the row in edit when browsing); false, after the
    // message, when the dataset refuses the value.
    bool definir(const QString &coluna, const QVariant &valor);
    // Enables or disables a field (and its lookup button).
    void habilitar(const QString &coluna, bool sim);
    void focar(const QString &coluna);
    // Replaces a list's items (a court table read on show); with valores the list stores the
    // value of the chosen item and shows its text.
    void definirItens(const QString &coluna, const QStringList &itens,
                      const QStringList &valores = {});
    // The required-field rule: the control's text, trimmed, is empty, or shows only the empty
    // pattern ("/  /" of a date, the punctuation of a CPF); without a control, the value is null.
    bool faltando(const QString &coluna) const;
    // The court program folder (asked for on show when the window needs it); may be empty.
    QString pastaAplic();

    // Opens the field's lookup as its button does; true when a code was chosen.
    bool abrirPesquisa(const QString &coluna);
    // The code check of leaving a field: when the field holds a code the check does not find,
    // the lookup opens. True when the code was found (or the field is empty).
    bool conferirCodigo(const QString &coluna);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;
    // Esc while editing cancels like "Cancelar"; while browsing it closes.
    void reject() override;

private:
    struct Ligacao {
        CampoJanela campo;
        const ColunaTabela *coluna = nullptr;
        QWidget *widget = nullptr; // the control
        QLineEdit *edit = nullptr;
        QComboBox *lista = nullptr;
        QCheckBox *marca = nullptr;
        QGroupBox *grupo = nullptr;
        QButtonGroup *botoes = nullptr;
        QPlainTextEdit *memo = nullptr;
        QToolButton *pesquisa = nullptr;
        bool habilitado = true; // as the hooks left it
        // Why the dataset refused what was typed in the box (the text stays in the box, the row
        // keeps its value); empty when the box's text is stored.
        QString recusa;
        // A list showing a stored value that is none of its items: the item added for it.
        int itemExtra = -1;
        QString valorExtra;
    };
    const Ligacao *ligacao(const QString &coluna) const;
    Ligacao *ligacao(const QString &coluna);
    void criarCampo(QWidget *painel, QGridLayout *grid, int linha, const CampoJanela &c);
    // Shows the current row in the fields; unless forcar, a box holding a text the row did not
    // take (refused, or a pattern filled in part) keeps it while editing.
    void mostrar(bool forcar = true);
    void mostrar(Ligacao &l, bool forcar = true);
    void gravar(Ligacao &l);
    void mostrarErroDataset(const QString &texto);
    void estadoNavegacao();
    void estadoEdicao();
    void reabrir();
    void focarPrimeiro();
    bool conferirMascaras();
    // Stores every box's text again and refuses, naming the field, one the dataset does not
    // take; false after the message.
    bool conferirDigitados();
    // Shows the refusal of a box's text in the box itself (and clears it).
    void marcarRecusa(Ligacao &l, const QString &motivo);
    // Grid titles from the fields' labels and widths a value of each column can be read in.
    QString tituloColuna(const QString &coluna) const;
    void ajustarLarguras();
    // Ends the grid's open cell editor, keeping what it holds (gravar) or dropping it; false,
    // after the message, when it holds a pattern filled only in part.
    bool terminarEdicaoGrade(bool gravar);
    void mensagemResultado(const QString &texto, bool erro);

    DescritorJanela m_desc;
    const DescritorTabela *m_tabela = nullptr;
    ClientDataset m_dataset;
    ClientDatasetModel *m_modelo = nullptr;
    QTableView *m_grade = nullptr;
    QLabel *m_cabecalho = nullptr;
    QPushButton *m_incluir = nullptr;
    QPushButton *m_altera = nullptr;
    QPushButton *m_excluirBtn = nullptr;
    QPushButton *m_confirma = nullptr;
    QPushButton *m_fechar = nullptr;
    std::vector<Ligacao> m_ligacoes;
    QString m_modo;
    QVariantList m_original;
    QString m_pastaAplic;
    bool m_pastaLida = false;
    bool m_mostrando = false;
    QWidget *m_gravando = nullptr;
    bool m_conferindo = false;
};

} // namespace qorb
