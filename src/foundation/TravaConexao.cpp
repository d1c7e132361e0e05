#include "TravaConexao.h"

#include <chrono>

namespace qorb {

namespace {
std::atomic<TravaConexao::Posse> g_observador{nullptr};
thread_local std::string t_rotulo;
thread_local std::int64_t t_inicio = -1;

std::int64_t agoraNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

void TravaConexao::observarPosses(Posse observador) {
    g_observador.store(observador);
}

void TravaConexao::rotularThread(std::string rotulo) {
    t_rotulo = std::move(rotulo);
}

void TravaConexao::lock() {
    {
        std::unique_lock<std::mutex> l(m_mutex);
        const std::uint64_t vez = m_proxima++;
        m_vez.wait(l, [&] { return m_atendida == vez; });
    }
    if (g_observador.load(std::memory_order_relaxed))
        t_inicio = agoraNs();
}

void TravaConexao::unlock() {
    if (const Posse observador = g_observador.load(std::memory_order_relaxed);
        observador && t_inicio >= 0)
        observador(t_rotulo, t_inicio, agoraNs());
    t_inicio = -1;
    {
        std::lock_guard<std::mutex> l(m_mutex);
        ++m_atendida;
    }
    m_vez.notify_all();
}

} // namespace qorb
