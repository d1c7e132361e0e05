#include "GravacaoAdiada.h"

#include "Datapacket.h"

#include <stdexcept>
#include <utility>

namespace qorb {

GravacaoAdiada::~GravacaoAdiada() {
    aguardar();
}

void GravacaoAdiada::iniciar(QByteArray documento, QString caminho, int linha) {
    if (pendente())
        throw std::logic_error("a court file is already being written");
    m_desfecho = Desfecho{caminho, linha, nullptr};
    m_escritor = std::thread([this, documento = std::move(documento), caminho]() {
        try {
            writeDatapacket(documento, caminho);
        } catch (...) {
            m_desfecho.falha = std::current_exception();
        }
    });
}

std::optional<GravacaoAdiada::Desfecho> GravacaoAdiada::aguardar() {
    if (!pendente())
        return std::nullopt;
    m_escritor.join();
    return std::exchange(m_desfecho, Desfecho{});
}

} // namespace qorb
