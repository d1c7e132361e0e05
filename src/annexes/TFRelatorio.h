#pragma once
// The report layout manager ("Gerênciador de Relatórios - QORB 8.0"): the layouts a user keeps
// for one report in RB_RELATORIOS, with the commands to add one from the built-in layout,
// alter it in the designer, delete, rename, copy, save to and load from ".RTM" files, mark the
// default one and go back to the built-in layout, and an embedded preview of the selected
// layout. Layouts supplied with the product (CHAVE_TAVORIN set) can only be copied.
//
// AbrirGerenciadorLayout creates it for a report and shows it modally.

#include "ItensRelatorio.h"

#include <QDialog>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qorb {

struct ReportComponent;
class ReportPreview;

class TFRelatorio : public QDialog {
    Q_OBJECT
public:
    // formulario: the owning window's name (kept upper case); relatorioPadrao: the report that
    // holds the built-in layout; relatorio: the report managed (may be the same one).
    TFRelatorio(const QString &formulario, ReportComponent &relatorioPadrao,
                ReportComponent &relatorio, QWidget *parent = nullptr);
    ~TFRelatorio() override;

    // Texts of the window.
    static const QString kCancelado; // the name that stands for a cancelled input box
    static const QString kArquivoAjuda;
    static const QString kTopicoAjuda;
    static const QString kFiltroSalvar;
    static const QString kFiltroAbrir;

    // The proposed file name of a layout: its name without , . : / \ * - ´ " ( ) [ ] { } |
    // followed by ".RTM" ("Anexo IX (2008)" -> "Anexo IX 2008.RTM").
    static QString nomeArquivoLayout(const QString &nome);

    // Fills the list from the database (done when the window is first shown).
    void FormShow();

    // The commands, as the buttons and the menu of "Opções" run them.
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnPadraoClick();
    void BtnOriginalClick();
    void BtnOkClick();
    void BtnSairClick();
    void BtnAjudaClick();
    void RenomearClick();
    void CopiarClick();
    void SalvarArquivoClick();
    void CarregarArquivoClick();
    void BtnZoomMaisClick();
    void BtnZoomMenosClick();
    void BtnCancelarClick();

    // Selects the list item of that name (the first one); false when there is none.
    bool selecionar(const QString &nome);
    // The name of the selected item; empty when none is selected.
    QString selecionado() const;

    // Edit mode: "Incluir", "Alterar", "Excluir", "Opções", "Padrão", "Original" and "Sair"
    // disabled, "Ok" enabled; browse mode the other way round.
    bool emEdicao() const { return m_edicao; }

    ItensRelatorio &cdsItem() { return m_cdsItem; }
    QTreeWidget *lista() const { return m_lista; }
    ReportPreview *preview() const { return m_preview; }
    QLabel *status() const { return m_status; }
    QMenu *menuOpcoes() const { return m_menuOpcoes; }
    // A button by its caption ("Incluir", "Ok", ...); the help button is "Ajuda".
    QWidget *botao(const QString &legenda) const;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void montar();
    void preencherLista();
    void aoSelecionar();
    void marcarIcones();
    void modoEdicao();
    void modoNavegacao();
    // Asks for a new layout's name until one is typed; kCancelado when cancelled.
    QString pedirNome();
    void avisarCancelado();
    // The row of the selected item (found by name); -1 when none is selected or found.
    int linhaSelecionada() const;
    // Loads a stored layout into the managed report; false (error shown) when unreadable.
    bool carregarNoRelatorio(const QByteArray &layout);
    void mostrarPreview();
    QString pastaRtm() const;

    QString m_formulario;
    ReportComponent &m_padrao;
    ReportComponent &m_relatorio;
    ItensRelatorio m_cdsItem;
    bool m_edicao = false;
    bool m_mostrado = false;
    bool m_preenchendo = false;

    QWidget *m_barra = nullptr;
    QWidget *m_rodape = nullptr;
    QToolButton *m_btnAjuda = nullptr;
    QPushButton *m_btnIncluir = nullptr, *m_btnAlterar = nullptr, *m_btnExcluir = nullptr,
                *m_btnOpcoes = nullptr, *m_btnPadrao = nullptr, *m_btnOriginal = nullptr,
                *m_btnSair = nullptr, *m_btnOk = nullptr, *m_btnZoomMais = nullptr,
                *m_btnZoomMenos = nullptr, *m_btnCancelar = nullptr;
    QMenu *m_menuOpcoes = nullptr;
    QTreeWidget *m_lista = nullptr;
    ReportPreview *m_preview = nullptr;
    QLabel *m_status = nullptr;
};

// Opens the manager window modally on the report's layouts (the "Layout" button of the report
// windows). relatorioPadrao holds the built-in layout, relatorio is the report managed (the
// report windows pass the same component twice and an empty file name). When the manager
// closes, the report's template file name is cleared.
void AbrirGerenciadorLayout(const QString &formulario, const QString &arquivo,
                            ReportComponent &relatorioPadrao, ReportComponent &relatorio,
                            QWidget *parent = nullptr);

} // namespace qorb
