#include "LeituraAntecipada.h"

namespace qorb {

namespace {
// Batches read ahead of the one the caller works on.
constexpr std::size_t kLotesAdiante = 2;
} // namespace

LeituraAntecipada::LeituraAntecipada(Cursor cursor, int tamanhoLote, int colunaFiltro,
                                     QString valorFiltro)
    : m_cursor(std::move(cursor)), m_tamanhoLote(std::max(1, tamanhoLote)),
      m_colunaFiltro(colunaFiltro), m_valorFiltro(std::move(valorFiltro)) {
    m_leitor = std::thread([this] { ler(); });
}

LeituraAntecipada::~LeituraAntecipada() {
    {
        const std::lock_guard<std::mutex> l(m_mutex);
        m_parar = true;
    }
    m_mudou.notify_all();
    if (m_leitor.joinable())
        m_leitor.join();
}

void LeituraAntecipada::ler() {
    for (;;) {
        {
            std::unique_lock<std::mutex> l(m_mutex);
            m_mudou.wait(l, [&] { return m_parar || m_prontos.size() < kLotesAdiante; });
            if (m_parar)
                return;
        }
        Lote lote = lerLote();
        if (!lote.erro) {
            // Ahead of the caller (a batch is waiting for it): there is time to convert this one.
            bool adiante;
            {
                const std::lock_guard<std::mutex> l(m_mutex);
                adiante = !m_prontos.empty();
            }
            if (adiante)
                converter(lote);
        }
        const bool ultimo = lote.fim || lote.erro;
        {
            const std::lock_guard<std::mutex> l(m_mutex);
            if (m_parar)
                return;
            m_prontos.push_back(std::move(lote));
            m_terminou = ultimo;
        }
        m_mudou.notify_all();
        if (ultimo)
            return;
    }
}

LeituraAntecipada::Lote LeituraAntecipada::lerLote() {
    Lote lote;
    try {
        QVariantList linha;
        while (int(lote.linhas.size()) < m_tamanhoLote) {
            if (m_parar)
                return lote;
            if (!m_cursor.buscar(linha)) {
                lote.fim = true;
                break;
            }
            if (m_colunaFiltro >= 0) {
                QVariant valor;
                try {
                    valor = m_cursor.converterValor(m_colunaFiltro, linha[m_colunaFiltro]);
                } catch (const DatabaseError &) {
                    // The row's first value that cannot be read, as a plain read reports it.
                    m_cursor.converter(linha);
                    throw;
                }
                if (textoDoValor(valor) != m_valorFiltro) {
                    // Dropped, but read as a plain read would: a value it cannot read is an error.
                    m_cursor.converter(linha);
                    continue;
                }
            }
            lote.linhas.push_back(std::move(linha));
        }
    } catch (...) {
        lote.erro = std::current_exception();
        lote.fim = true;
    }
    return lote;
}

void LeituraAntecipada::converter(Lote &lote) const {
    if (lote.convertido)
        return;
    for (std::size_t i = 0; i < lote.linhas.size(); ++i) {
        try {
            m_cursor.converter(lote.linhas[i]);
        } catch (...) {
            lote.erro = std::current_exception();
            lote.fim = true;
            lote.linhas.resize(i);
            break;
        }
    }
    lote.convertido = true;
}

bool LeituraAntecipada::proximoLote(std::vector<QVariantList> &linhas) {
    Lote lote;
    {
        std::unique_lock<std::mutex> l(m_mutex);
        if (m_prontos.empty() && m_terminou) {
            linhas.clear();
            return false;
        }
        m_mudou.wait(l, [&] { return !m_prontos.empty(); });
        lote = std::move(m_prontos.front());
        m_prontos.pop_front();
    }
    m_mudou.notify_all();
    converter(lote);
    if (lote.erro)
        std::rethrow_exception(lote.erro);
    linhas = std::move(lote.linhas);
    return !lote.fim;
}

} // namespace qorb
