#pragma once
// The main window: the frame with the command groups on the left, the child-window area, the
// status bar panes and the "Lanç. Manual" pop-up menu of the manual-entry windows.
//
// Child windows (generator, viewer, annex list, entity settings) open maximised inside the
// frame, one at a time: opening one closes the current one. Every other window opens as a
// modal dialog, created on demand and destroyed when it closes. Windows built elsewhere are
// found in the window registry (RegistroJanelas.h); a command whose window is not registered
// is disabled. The "Lanç. Manual" menu is built from the menu entries registered before the
// window is created. Each menu entry and command button that opens a window carries its class
// name in the property "qorbJanela".

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class QAction;

namespace qorb {

class BarraGrupos;

// The court's web portal opened by "Site PUG".
inline const QString kSitePUG = QStringLiteral("https://www.tce.mt.gov.br");
// The court's citizen program started by "LRF Cidadão", from the program folder.
inline const QString kLrfCidadao = QStringLiteral("LRF_CIDADAO_MT.EXE");
// The release file name of the program's executable, whose date goes into the caption.
inline const QString kExecutavelRelease = QStringLiteral("qorb-tcemt");

class TFrmPrincipalMT8 : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmPrincipalMT8(QWidget *parent = nullptr);
    ~TFrmPrincipalMT8() override;

    // The caption FormCreate gives: the application title, followed by " - Atualizado dia " +
    // the executable's modification date and time + " - Versão: " + GetBuildInfo() when the
    // program folder holds the release executable.
    static QString legendaJanela();

    // Connects the database (on failure: the message, then the program is asked to end, and
    // false), fills the year and client panes and closes every group. Runs once, right after
    // the window is first shown; callable directly (later calls do nothing).
    bool FormShow();

    // Child windows: closes the current one (false when it refuses to close), then creates the
    // window registered under the name (the generator window is built in) maximised in the
    // frame; with espera the wait window is shown meanwhile. Null when nothing was opened.
    QWidget *abrirFilha(const QString &janela, bool espera = false);
    bool fecharFilha();
    QWidget *filhaAtual() const;
    QMdiArea *areaFilhas() const { return m_mdi; }

    // Modal dialogs: when precisaPastaAplic, VerSeTemProgAplic() first (nothing more when it
    // is empty; the folder goes to the window as "PathAplic"); then the registered window is
    // created, shown modally and destroyed. False when nothing was shown.
    bool abrirDialogo(const QString &janela, bool precisaPastaAplic, QVariantMap args = {});

    BarraGrupos *barraGrupos() const { return m_barra; }
    QMenu *menuLancamentos() const { return m_menuLanc; }
    // The command buttons that open a window ("Gera XML 2012" first, then the registered
    // ones in the order of their groups).
    const QList<QToolButton *> &botoesJanelas() const { return m_botoesJanelas; }
    // The action of a menu entry: "02 - LRF" / "Audiência Pública"; an entry without
    // sub-entries is found by its own text with an empty sub-entry.
    QAction *acaoMenu(const QString &entrada, const QString &subEntrada = {}) const;
    QLabel *painel(const QString &nome) const; // "PainelTexto", "PainelData", "PainelHora",
                                               // "Exerc", "SCliente", "Vrs"

    // Enables every command and menu entry whose window is registered; while a run is active
    // in the generator window, the commands that open windows (settings, data, another child
    // in place of the generator) stay disabled.
    void atualizarComandos();
    bool execucaoAtiva() const { return m_execucaoAtiva; }

public slots:
    void BtnSairClick();
    void BtnLancManualClick();
    void BtnVisualizarClick();
    void BtnSitePUGClick();
    void BtnLRFClick();
    void BtnGeraXMLClick();
    void BtnAnexosClick();
    void BtnEntidadeClick();
    void BtnGeraisClick();
    void BtnFonteDespesaClick();
    void BtnFonteReceitaClick();
    void BtnFonteRestosClick();
    void BtnTipoOrgaoClick();
    void JustificativaDocClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void criarBarra();
    void criarMenu();
    void criarStatus();
    void atualizarRelogio();
    void definirExecucaoAtiva(bool ativa);

    BarraGrupos *m_barra = nullptr;
    QMdiArea *m_mdi = nullptr;
    QMenu *m_menuLanc = nullptr;
    QToolButton *m_btnLanc = nullptr;
    QList<QToolButton *> m_botoesJanelas;
    QPointer<QMdiSubWindow> m_filha;
    bool m_formShowFeito = false;
    bool m_encerrando = false;
    bool m_execucaoAtiva = false;
    QString m_textoRolante;
    int m_rolagem = 0;
};

} // namespace qorb
