#pragma once
// The XML viewer ("Visualiza os Arquivos XML Gerados"), a child window of the main frame: lists
// the datapacket XML files of a folder, shows the one clicked as a grid that can be sorted by a
// title click, summed by column and, when unavoidable, edited and saved back with the record of
// its edits. The folder shown is remembered in TCEMTPARAM.INI (CAMINHOVISUAL).

#include "RecordDataset.h"

#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolButton;

namespace qorb {

class RecordDatasetModel;

class TFrmVisualiza : public QWidget {
    Q_OBJECT

public:
    explicit TFrmVisualiza(QWidget *parent = nullptr);
    ~TFrmVisualiza() override;

    // The folder dialog: the chosen folder, empty on Cancel. Tests replace it.
    using EscolhaPasta = std::function<QString(QWidget *parent, const QString &titulo)>;
    static EscolhaPasta escolherPasta;

    // Event handlers and operations, as the window's controls call them.
    void FormShow();
    void ListaDiretorio();
    void edtLocalExit();
    void SbClick();
    void ListaClick();
    void DBGrid1TitleClick(int coluna);
    void SomarColuna1Click();
    void BtnConfirmaClick();
    // Grid keys: Insert appends a row, Ctrl+Delete deletes the current one (after asking).
    void inserirLinha();
    void excluirLinha();

    QLineEdit *edtLocal() const { return m_local; }
    QToolButton *sb() const { return m_sb; }
    QListWidget *lista() const { return m_lista; }
    QTableView *grade() const { return m_grade; }
    RecordDatasetModel *modelo() const { return m_modelo; }
    QAction *somarColuna() const { return m_somar; }
    QPushButton *btnConfirma() const { return m_salvar; }
    QLabel *painel(int i) const { return i == 0 ? m_painel1 : m_painel2; }
    QLabel *lblNota() const { return m_nota; }
    const RecordDataset &dados() const { return m_dados; }
    bool aberto() const { return m_aberto; }

    static inline const QString kNota = QStringLiteral(
        "A Exclusão, Inserção e Edição de informações dos XMLs no modo manual é totalmente "
        "desaconselhável. A Tavorin não se responsabiliza por qualquer modificação manual destes "
        "arquivos. ");

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void fecharDados();
    QString arquivoSelecionado() const;

    RecordDataset m_dados;
    bool m_aberto = false;
    RecordDatasetModel *m_modelo = nullptr;
    QLineEdit *m_local = nullptr;
    QToolButton *m_sb = nullptr;
    QListWidget *m_lista = nullptr;
    QTableView *m_grade = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_somar = nullptr;
    QLabel *m_nota = nullptr;
    QPushButton *m_salvar = nullptr;
    QStatusBar *m_status = nullptr;
    QLabel *m_painel1 = nullptr;
    QLabel *m_painel2 = nullptr;
    bool m_saindo = false;
    QString m_pastaListada; // the box's text when the list was last made
};

} // namespace qorb
