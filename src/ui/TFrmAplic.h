#pragma once
// The generator window "Gerador XML (Aplic)": collects the run's input (entity, remittance
// types, month or tempestive date, output folder, options, the choice list), starts the run
// (UAplic::executar) and watches it: the file list with its state icons, the three progress
// bars, the error counter, then the validation log page. The run goes on a worker thread with
// its own database connection (ExecucaoAplic): the window keeps repainting, answers the run's
// questions and takes the "Cancela&r" click, which stops the run within one row.

#include "ExecucaoAplic.h"
#include "UAplic.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;
class QTreeWidget;

namespace qorb {

class RecordDatasetModel;
class TfrmAguardeVista;

// The program's record generators (registrarGeradores), filled on first use.
const RegistroGeradores &registroGeradoresPrograma();

class TFrmAplic : public QWidget, private ObservadorGeracao {
    Q_OBJECT
public:
    explicit TFrmAplic(QWidget *parent = nullptr);
    explicit TFrmAplic(const RegistroGeradores &geradores, QWidget *parent = nullptr);
    ~TFrmAplic() override;

    UAplic &aplic() { return *m_aplic; }
    // The options as the window holds them; the next run takes a copy when it starts.
    const OpcoesGeracao &opcoes() const { return m_opcoes; }
    bool executando() const { return m_executando; }
    ResultadoGeracao ultimoResultado() const { return m_resultado; }

    // The folder dialog; tests and tools may replace it (it gets the current folder and
    // returns the chosen one, empty when cancelled).
    std::function<QString(const QString &atual)> seletorPasta;

    // Page indices of the tab widget.
    enum Pagina { PaginaGeracao = 0, PaginaEscolha = 1, PaginaLog = 2, PaginaSql = 3 };
    QTabWidget *paginas() const { return m_paginas; }
    bool paginaVisivel(Pagina p) const;

    // Month box items "01 - JANEIRO" .. "12 - DEZEMBRO".
    static QStringList itensMes();

signals:
    // A run starts (true) or has returned (false): the main window keeps the windows that
    // change settings or data closed meanwhile, so a run is built from one set of settings.
    void execucaoMudou(bool ativa);

public slots:
    void FormShow();
    void BtnConfirmaClick(); // "Iniciar Geração"
    void BtnFecharClick();   // "Fechar" / "Cancela&r" / "Fecha&r"
    void BtnLocalClick();    // the folder dialog
    void BtnImprimirClick(); // the log report
    void BtnLicitacoesClick();
    void BoxChange();
    void CheckTodosClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void montar();
    QWidget *montarGeracao();
    QWidget *montarEscolha();
    QWidget *montarLog();
    void preencherEscolha();
    void mostrarConfiguracao();
    void coletar();
    void atualizarLinha(int linha);
    void mostrarPagina(Pagina p, bool visivel);
    void fecharJanela();
    void pedirParada(); // the run, and its running statement, are asked to stop
    void atualizarOpcoes();
    // Disables the run's inputs while it goes on (they belong to the run's thread then), and
    // gives back the state each had.
    void bloquearEntradas(bool bloquear);
    const std::vector<LinhaArquivo> &linhasArquivos() const;

    // ObservadorGeracao
    void arquivoAdicionado(int linha) override;
    void arquivoAtualizado(int linha) override;
    void barras() override;
    void rotulos() override;
    void contadorErros(const QString &texto) override;
    void logAdicionado() override;
    void processarEventos() override;
    void escolherPasta() override;
    void focar(CampoDaRemessa campo) override;
    void ocupado(bool sim) override;
    void sqlAdicionado(const QString &texto) override;

    std::unique_ptr<UAplic> m_aplic;
    OpcoesGeracao m_opcoes;
    // The last run's log, as the log page's grid shows it.
    RecordDataset *logExibido() const;
    std::unique_ptr<ExecucaoAplic> m_execucao; // the last run, kept for what the window shows
    std::vector<QWidget *> m_entradasBloqueadas;
    bool m_executando = false;
    bool m_mostrada = false;
    bool m_cursorOcupado = false;
    bool m_preenchendoEscolha = false;
    bool m_botaoCancelar = false;
    ResultadoGeracao m_resultado = ResultadoGeracao::Interrompida;
    std::unique_ptr<TfrmAguardeVista> m_aguarde;

    QTabWidget *m_paginas = nullptr;
    QWidget *m_pag[4] = {};
    // Generation page.
    QComboBox *Cbent = nullptr;
    QGroupBox *Box = nullptr;
    QCheckBox *m_tipos[kTiposRemessa] = {};
    QLabel *LblMes = nullptr;
    QComboBox *CbMes = nullptr;
    QLineEdit *EdDtTemp = nullptr;
    QPushButton *BtnLicitacoes = nullptr;
    QLineEdit *EdtNum = nullptr;
    QLineEdit *EdtLocal = nullptr;
    QToolButton *BtnLocal = nullptr;
    QCheckBox *CheckErros = nullptr;
    QLabel *LblAvisoErros = nullptr;
    QCheckBox *CheckZipar = nullptr;
    QLabel *LblZip = nullptr;
    QLineEdit *NomeArqZIP = nullptr;
    QCheckBox *CheckSemRegistros = nullptr;
    QCheckBox *CheckVerificar = nullptr;
    QTreeWidget *LstArqs = nullptr;
    QLabel *LblTipoPasta = nullptr;
    QLabel *LblArqXML = nullptr;
    QProgressBar *P1 = nullptr;
    QProgressBar *P2 = nullptr;
    QProgressBar *P3 = nullptr;
    QLabel *LblErros = nullptr;
    QPushButton *BtnConfirma = nullptr;
    QPushButton *BtnFechar = nullptr;
    // "Escolha os XMLs".
    QTableWidget *CheckXML = nullptr;
    QCheckBox *CheckTodos = nullptr;
    // "Log de Erros".
    QTableView *GridLog = nullptr;
    RecordDatasetModel *m_logModel = nullptr;
    QLabel *LblObsX = nullptr;
    QPushButton *BtnImprimir = nullptr;
    // "SQL dos Arquivos".
    QPlainTextEdit *MemoSql = nullptr;
};

} // namespace qorb
