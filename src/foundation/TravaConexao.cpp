#include "TravaConexao.h"

namespace qorb {

void TravaConexao::lock() {
    std::unique_lock<std::mutex> l(m_mutex);
    const std::uint64_t vez = m_proxima++;
    m_vez.wait(l, [&] { return m_atendida == vez; });
}

void TravaConexao::unlock() {
    {
        std::lock_guard<std::mutex> l(m_mutex);
        ++m_atendida;
    }
    m_vez.notify_all();
}

} // namespace qorb
