#include "GravacaoAdiada.h"

#include "Datapacket.h"
#include "Manifesto.h"

#include <utility>

namespace qorb {

GravacaoAdiada::GravacaoAdiada(qint64 limite) : m_limite(limite) {}

GravacaoAdiada::~GravacaoAdiada() {
    aguardar();
}

void GravacaoAdiada::iniciar(QByteArray documento, QString caminho, int linha) {
    std::unique_lock<std::mutex> l(m_mutex);
    const qint64 tamanho = documento.size();
    m_mudou.wait(l, [&] { return m_bytesNaFila == 0 || m_bytesNaFila + tamanho <= m_limite; });
    m_fila.push_back(Pedido{std::move(documento), std::move(caminho), linha});
    m_bytesNaFila += tamanho;
    if (!m_escritor.joinable())
        m_escritor = std::thread([this] { escrever(); });
    l.unlock();
    m_mudou.notify_all();
}

bool GravacaoAdiada::pendente() const {
    std::lock_guard<std::mutex> l(m_mutex);
    return !m_fila.empty() || m_escrevendo;
}

std::vector<GravacaoAdiada::Desfecho> GravacaoAdiada::concluidas() {
    std::lock_guard<std::mutex> l(m_mutex);
    return std::exchange(m_concluidas, {});
}

std::vector<GravacaoAdiada::Desfecho> GravacaoAdiada::aguardar() {
    std::unique_lock<std::mutex> l(m_mutex);
    m_mudou.wait(l, [&] { return m_fila.empty() && !m_escrevendo; });
    std::vector<Desfecho> r = std::exchange(m_concluidas, {});
    // Nothing left to write: the writer goes too, and comes back with the next document.
    if (m_escritor.joinable()) {
        m_encerrar = true;
        l.unlock();
        m_mudou.notify_all();
        m_escritor.join();
        l.lock();
        m_encerrar = false;
    }
    return r;
}

void GravacaoAdiada::escrever() {
    std::unique_lock<std::mutex> l(m_mutex);
    for (;;) {
        m_mudou.wait(l, [&] { return m_encerrar || !m_fila.empty(); });
        if (m_fila.empty())
            return;
        // Out of the queue while it is written: it no longer holds the ones after it back.
        Pedido p = std::move(m_fila.front());
        m_fila.pop_front();
        m_escrevendo = true;
        m_bytesNaFila -= p.documento.size();
        const bool descartar = m_falhou;
        l.unlock();
        m_mudou.notify_all();
        Desfecho d;
        d.caminho = p.caminho;
        d.linha = p.linha;
        if (descartar) {
            d.descartado = true;
        } else {
            try {
                writeDatapacket(p.documento, p.caminho);
                d.sha256 = sha256Dados(p.documento);
                d.identidade = IdentidadeArquivo::de(p.caminho);
            } catch (...) {
                d.falha = std::current_exception();
            }
        }
        p.documento = QByteArray(); // freed before the next is taken
        l.lock();
        if (d.falha)
            m_falhou = true;
        m_escrevendo = false;
        m_concluidas.push_back(std::move(d));
        m_mudou.notify_all();
    }
}

} // namespace qorb
