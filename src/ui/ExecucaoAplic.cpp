#include "ExecucaoAplic.h"

#include "Escalonamento.h"
#include "Grade.h"
#include "HistoricoExecucao.h"

#include "Messages.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>

namespace qorb {

// ---------------------------------------------------------------- the worker's side

// The run's observer on the worker thread: reads the run's fields there (its own thread) and
// sends copies to the window's thread. Bars and the error counter are sent at most every
// kIntervaloMs, and always before anything else, so the window never shows them out of order.
class ExecucaoAplic::Ponte : public ObservadorGeracao {
public:
    Ponte(ExecucaoAplic &e, UAplic &a) : m_e(e), m_a(a) { m_relogio.start(); }

    void arquivoAdicionado(int linha) override { enviarLinha(linha, true); }
    void arquivoAtualizado(int linha) override { enviarLinha(linha, false); }

    void barras() override {
        // A file begun or done, or a new statement's row count, goes at once; rows in between
        // only as often as the window can use them.
        const Progresso &p = m_a.progresso();
        const bool marco = p.P1.posicao != m_p1.posicao || p.P1.total != m_p1.total ||
                           p.P3.posicao != m_p3.posicao || p.P3.total != m_p3.total ||
                           p.P2.total != m_p2.total;
        m_p1 = p.P1;
        m_p2 = p.P2;
        m_p3 = p.P3;
        m_barrasPendentes = true;
        if (marco || m_relogio.elapsed() >= kIntervaloMs)
            enviarPendentes();
    }

    void rotulos() override {
        enviarPendentes();
        m_e.postar([&e = m_e, tipo = m_a.TipoPasta(), arq = m_a.ArqXML()] {
            e.m_quadro.TipoPasta = tipo;
            e.m_quadro.ArqXML = arq;
            e.m_janela.rotulos();
        });
    }

    void contadorErros(const QString &texto) override {
        m_contador = texto;
        m_contadorPendente = true;
        if (m_relogio.elapsed() >= kIntervaloMs)
            enviarPendentes();
    }

    void processarEventos() override {
        if (m_relogio.elapsed() >= kIntervaloMs)
            enviarPendentes();
    }

    void escolherPasta() override {
        enviarPendentes();
        m_e.chamarEsperando([&j = m_e.m_janela] { j.escolherPasta(); });
    }

    void focar(CampoDaRemessa campo) override {
        enviarPendentes();
        m_e.postar([&j = m_e.m_janela, campo] { j.focar(campo); });
    }

    void ocupado(bool sim) override {
        enviarPendentes();
        m_e.postar([&j = m_e.m_janela, sim] { j.ocupado(sim); });
    }

    void sqlAdicionado(const QString &texto) override {
        enviarPendentes();
        m_e.postar([&j = m_e.m_janela, texto] { j.sqlAdicionado(texto); });
    }

    void enviarPendentes() {
        if (m_barrasPendentes) {
            m_barrasPendentes = false;
            m_e.postar([&e = m_e, p1 = m_p1, p2 = m_p2, p3 = m_p3] {
                e.m_quadro.P1 = p1;
                e.m_quadro.P2 = p2;
                e.m_quadro.P3 = p3;
                e.m_janela.barras();
            });
        }
        if (m_contadorPendente) {
            m_contadorPendente = false;
            m_e.postar([&j = m_e.m_janela, t = m_contador] { j.contadorErros(t); });
        }
        m_relogio.restart();
    }

private:
    void enviarLinha(int linha, bool nova) {
        const std::vector<LinhaArquivo> &arquivos = m_a.relatorio().arquivos;
        if (linha < 0 || linha >= int(arquivos.size()))
            return;
        enviarPendentes();
        m_e.postar([&e = m_e, linha, nova, l = arquivos[std::size_t(linha)]] {
            auto &v = e.m_quadro.arquivos;
            if (int(v.size()) <= linha)
                v.resize(std::size_t(linha) + 1);
            v[std::size_t(linha)] = l;
            if (nova)
                e.m_janela.arquivoAdicionado(linha);
            else
                e.m_janela.arquivoAtualizado(linha);
        });
    }

    ExecucaoAplic &m_e;
    UAplic &m_a;
    QElapsedTimer m_relogio;
    Barra m_p1, m_p2, m_p3;
    bool m_barrasPendentes = false;
    QString m_contador;
    bool m_contadorPendente = false;
};

// The worker thread's message boxes: shown through the program's sink on the window's thread
// while the run waits. A question left unanswered (the window is going away) gets its default
// answer.
class ExecucaoAplic::Perguntas : public IMessages {
public:
    explicit Perguntas(ExecucaoAplic &e) : m_e(e) {}
    MsgButton show(const MessageRequest &request) override {
        if (m_e.m_ponte)
            m_e.m_ponte->enviarPendentes();
        auto resposta = std::make_shared<MsgButton>(MsgButton::None);
        const bool respondida =
            m_e.chamarEsperando([request, resposta] { *resposta = messages().show(request); });
        if (respondida)
            return *resposta;
        if (request.defaultButton != MsgButton::None)
            return request.defaultButton;
        return request.buttons.empty() ? MsgButton::Ok : request.buttons.front();
    }

private:
    ExecucaoAplic &m_e;
};

// ---------------------------------------------------------------- the window's side

ExecucaoAplic::ExecucaoAplic(UAplic &aplic, ObservadorGeracao &janela, QObject *parent)
    : QObject(parent), m_aplic(aplic), m_janela(janela) {}

ExecucaoAplic::~ExecucaoAplic() {
    encerrarThread();
}

void ExecucaoAplic::iniciar() {
    if (m_iniciada)
        return;
    m_iniciada = true;
    m_parametros = DM().parametros();
    m_ponte = std::make_unique<Ponte>(*this, m_aplic);
    m_observadorAnterior = m_aplic.observador();
    m_aplic.observar(m_ponte.get());
    m_thread = QThread::create([this] { executarNaThread(); });
    m_thread->setObjectName(QStringLiteral("GeracaoAplic"));
    m_thread->start();
}

void ExecucaoAplic::executarNaThread() {
    // The run (and the readers and writers it starts) yields the processor to the window.
    trabalhoDeFundoNestaThread();
    ResultadoGeracao r = ResultadoGeracao::Falha;
    {
        Perguntas perguntas(*this);
        IMessages *anterior = setThreadMessages(&perguntas);
        {
            TDM sessao;
            try {
                sessao.conectar(m_parametros);
                {
                    const std::lock_guard l(m_mutex);
                    m_sessao = &sessao;
                }
                const auto semSessao = qScopeGuard([this] {
                    const std::lock_guard l(m_mutex);
                    m_sessao = nullptr;
                });
                const SessaoDaThread daThread(sessao);
                r = m_aplic.executar();
                // A run that wrote court files is kept in the history; should that fail, the
                // files stand and the user is told.
                try {
                    if (execucaoParaHistorico(m_aplic, r))
                        registrarNoHistorico(pastaHistoricoPrograma(), dadosDaExecucao(m_aplic, r));
                } catch (const std::exception &e) {
                    mostrarErro(QStringLiteral("Os arquivos da remessa foram gravados, mas NÃO "
                                               "foram guardados no histórico.\n\n") +
                                QString::fromUtf8(e.what()));
                }
                m_comprimentosLog = comprimentosMaiores(m_aplic.log().dados());
            } catch (const std::exception &e) {
                mostrarErro(QString::fromUtf8(e.what()));
            } catch (...) {
                mostrarErro(QStringLiteral("Erro na Geração dos Arquivos!"));
            }
            sessao.desconectar(); // in the thread that opened it
        }
        m_ponte->enviarPendentes();
        setThreadMessages(anterior);
    }
    postar([this, r] { concluir(r); });
}

void ExecucaoAplic::postar(std::function<void()> f) {
    QMetaObject::invokeMethod(
        this,
        [this, f = std::move(f)] {
            {
                const std::lock_guard l(m_mutex);
                if (m_abandonada)
                    return;
            }
            f();
        },
        Qt::QueuedConnection);
}

bool ExecucaoAplic::chamarEsperando(std::function<void()> f) {
    auto feita = std::make_shared<bool>(false);
    {
        const std::lock_guard l(m_mutex);
        if (m_abandonada)
            return false;
    }
    postar([this, f = std::move(f), feita] {
        f();
        {
            const std::lock_guard l(m_mutex);
            *feita = true;
        }
        m_cv.notify_all();
    });
    std::unique_lock l(m_mutex);
    m_cv.wait(l, [&] { return *feita || m_abandonada; });
    return *feita;
}

void ExecucaoAplic::abandonarEsperas() {
    {
        const std::lock_guard l(m_mutex);
        m_abandonada = true;
    }
    m_cv.notify_all();
}

void ExecucaoAplic::cancelar() {
    m_aplic.cancelar();
    // A statement of a large year can run for many seconds: the engine is asked to cancel it,
    // and the run sees the stop request as soon as the statement fails.
    const std::lock_guard l(m_mutex);
    if (m_sessao)
        m_sessao->cancelarOperacao();
}

void ExecucaoAplic::concluir(ResultadoGeracao r) {
    if (m_terminada)
        return;
    if (m_thread)
        m_thread->wait(); // it has nothing left to do but return
    if (m_aplic.observador() == m_ponte.get())
        m_aplic.observar(m_observadorAnterior);
    m_resultado = r;
    m_terminada = true;
    emit terminou(r);
}

ResultadoGeracao ExecucaoAplic::aguardar() {
    if (!m_iniciada)
        return m_resultado;
    if (!m_terminada) {
        QEventLoop loop;
        connect(this, &ExecucaoAplic::terminou, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!m_terminada) {
        // The loop was told to quit while the run went on: stop it and wait here.
        encerrarThread();
        m_resultado = ResultadoGeracao::Cancelada;
        m_terminada = true;
    }
    return m_resultado;
}

void ExecucaoAplic::encerrarThread() {
    if (!m_thread)
        return;
    if (!m_thread->isFinished()) {
        cancelar();
        abandonarEsperas();
        m_thread->wait();
    }
    if (m_aplic.observador() == m_ponte.get())
        m_aplic.observar(m_observadorAnterior);
    delete m_thread;
    m_thread = nullptr;
}

} // namespace qorb
