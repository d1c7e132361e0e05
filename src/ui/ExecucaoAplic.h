#pragma once
// The generation run of the window on a worker thread. The run (UAplic::executar) goes on a
// thread of its own with its own database connection, made like the program's one; the window
// keeps turning its event loop and hears of the run through its ObservadorGeracao hooks, on its
// own thread, from a copy of what it shows (QuadroGeracao): file-list changes and labels at
// once, the bars and the error counter at most every kIntervaloMs. A message box the run asks
// for is shown by the window's thread while the run waits for the answer; so is the folder
// dialog. "Cancelar" sets the run's stop request, which it sees within one row or before its
// next statement.
//
// While the run goes on, its UAplic belongs to the worker thread: the window reads none of its
// fields and changes none of its inputs until aguardar() returned or terminou() was emitted.

#include "BaseDados.h"
#include "UAplic.h"

#include <QObject>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

namespace qorb {

// What the window shows of a run, copied from the run as it goes.
struct QuadroGeracao {
    std::vector<LinhaArquivo> arquivos;
    Barra P1, P2, P3;
    QString TipoPasta, ArqXML;
};

class ExecucaoAplic : public QObject {
    Q_OBJECT
public:
    // `janela` hears of the run on the thread this object lives in, quadro() already updated;
    // of its hooks, processarEventos and logAdicionado are not called.
    ExecucaoAplic(UAplic &aplic, ObservadorGeracao &janela, QObject *parent = nullptr);
    // Stops a run still going and waits for its thread (unanswered questions get their
    // default answer).
    ~ExecucaoAplic() override;

    // Starts the run on its thread. The connection copies DM()'s settings.
    void iniciar();
    // Turns this thread's event loop until the run has ended and returns its result. Should
    // the loop be told to quit first (the program ends), the run is stopped and waited for.
    ResultadoGeracao aguardar();
    // Asks the run to stop, and the database to cancel the statement the run is waiting on;
    // safe from any thread.
    void cancelar();

    bool iniciada() const { return m_iniciada; }
    bool terminada() const { return m_terminada; }
    ResultadoGeracao resultado() const { return m_resultado; }
    const QuadroGeracao &quadro() const { return m_quadro; }
    // The longest value of each field of the run's log, worked out on the run's thread once
    // the run has ended, for sizing the log grid's columns.
    const std::vector<int> &comprimentosLog() const { return m_comprimentosLog; }

    // The least time between two progress updates (bars, error counter), in milliseconds.
    static constexpr int kIntervaloMs = 40;

signals:
    // The run has ended; emitted on this object's thread after every update it sent.
    void terminou(ResultadoGeracao resultado);

private:
    class Ponte;
    class Perguntas;

    void executarNaThread();
    // Runs f on this object's thread, in order with the other updates.
    void postar(std::function<void()> f);
    // Runs f on this object's thread and waits for it; false when the wait was abandoned.
    bool chamarEsperando(std::function<void()> f);
    void abandonarEsperas();
    void concluir(ResultadoGeracao r);
    void encerrarThread();

    UAplic &m_aplic;
    ObservadorGeracao &m_janela;
    std::vector<int> m_comprimentosLog; // written by the run's thread before it posts its end
    ObservadorGeracao *m_observadorAnterior = nullptr;
    ParametrosConexao m_parametros;
    QuadroGeracao m_quadro;
    QThread *m_thread = nullptr;
    std::unique_ptr<Ponte> m_ponte;
    bool m_iniciada = false;
    bool m_terminada = false;
    ResultadoGeracao m_resultado = ResultadoGeracao::Falha;

    // Questions waiting for the window's thread.
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_abandonada = false; // guarded by m_mutex
    TDM *m_sessao = nullptr;   // the run's connection while it is open; guarded by m_mutex
};

} // namespace qorb
