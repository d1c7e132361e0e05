#include "LeituraAntecipada.h"

namespace qorb {

namespace {
// Batches read ahead of the one the caller works on.
constexpr std::size_t kLotesAdiante = 4;
// Emptied batches kept to read into.
constexpr std::size_t kLotesReservados = 2;
} // namespace

LeituraAntecipada::LeituraAntecipada(Cursor cursor, int tamanhoLote, int colunaFiltro,
                                     QString valorFiltro)
    : m_cursor(std::move(cursor)), m_campos(m_cursor.campos()),
      m_tamanhoLote(std::max(1, tamanhoLote)), m_colunaFiltro(colunaFiltro),
      m_valorFiltro(std::move(valorFiltro)) {
    m_leitor = std::thread([this] { ler(); });
}

LeituraAntecipada::LeituraAntecipada(std::function<Cursor()> abrir, int tamanhoLote,
                                     QString nomeFiltro, QString valorFiltro)
    : m_tamanhoLote(std::max(1, tamanhoLote)), m_colunaFiltro(-1),
      m_valorFiltro(std::move(valorFiltro)), m_abrir(std::move(abrir)),
      m_nomeFiltro(std::move(nomeFiltro)), m_largado(false), m_aberto(false) {
    m_leitor = std::thread([this] { ler(); });
}

LeituraAntecipada::~LeituraAntecipada() {
    parar();
    if (m_leitor.joinable())
        m_leitor.join();
}

void LeituraAntecipada::largar() {
    {
        const std::lock_guard<std::mutex> l(m_mutex);
        m_largado = true;
    }
    m_mudou.notify_all();
}

void LeituraAntecipada::parar() {
    {
        const std::lock_guard<std::mutex> l(m_mutex);
        m_parar = true;
    }
    m_mudou.notify_all();
}

void LeituraAntecipada::quandoLivre(std::function<void()> f) {
    {
        std::lock_guard<std::mutex> l(m_mutex);
        if (!m_liberou) {
            m_livre = std::move(f);
            return;
        }
    }
    if (f)
        f();
}

void LeituraAntecipada::terminar() {
    std::function<void()> f;
    {
        const std::lock_guard<std::mutex> l(m_mutex);
        m_liberou = true;
        f = std::exchange(m_livre, nullptr);
    }
    if (f)
        f();
}

void LeituraAntecipada::aguardarAbertura() {
    std::unique_lock<std::mutex> l(m_mutex);
    m_mudou.wait(l, [&] { return m_aberto; });
    if (m_erroAbertura)
        std::rethrow_exception(m_erroAbertura);
}

void LeituraAntecipada::ler() {
    lerCursor();
    // Closed here, before whoever waits for this reader to end is told: the caller's thread
    // never waits for the connection just to close it.
    m_cursor.fechar();
    terminar();
    std::unique_lock<std::mutex> l(m_mutex);
    m_leitorParado = true;
    liberarDescarte(l);
    auto reserva = std::exchange(m_reserva, {});
    l.unlock(); // freed outside the lock
}

void LeituraAntecipada::liberarDescarte(std::unique_lock<std::mutex> &l) {
    if (m_descarte.empty())
        return;
    auto descarte = std::exchange(m_descarte, {});
    const bool guardar = !m_leitorParado;
    l.unlock();
    // The values go; a row's list keeps its room (not shared, it is not given back).
    if (guardar)
        for (std::vector<QVariantList> &lote : descarte)
            for (QVariantList &linha : lote)
                linha.clear();
    l.lock();
    while (guardar && !descarte.empty() && m_reserva.size() < kLotesReservados && !m_leitorParado) {
        m_reserva.push_back(std::move(descarte.back()));
        descarte.pop_back();
    }
    l.unlock();
    descarte.clear();
    l.lock();
}

void LeituraAntecipada::descartar(std::vector<QVariantList> linhas) {
    if (linhas.empty())
        return;
    {
        std::unique_lock<std::mutex> l(m_mutex);
        if (m_leitorParado)
            return; // freed here, when `linhas` goes, after the lock is let go
        m_descarte.push_back(std::move(linhas));
        // A reader that never waits never frees: the rows done with are then freed here, so
        // they never pile up.
        if (m_descarte.size() > kLotesAdiante)
            liberarDescarte(l);
    }
    m_mudou.notify_all();
}

void LeituraAntecipada::lerCursor() {
    if (m_abrir) {
        {
            std::unique_lock<std::mutex> l(m_mutex);
            m_mudou.wait(l, [&] { return m_parar || m_largado; });
            if (m_parar) {
                m_aberto = true;
                m_terminou = true;
                m_erroAbertura = std::make_exception_ptr(
                    DatabaseError(QStringLiteral("Leitura encerrada antes de a consulta rodar")));
                return;
            }
        }
        std::exception_ptr erro;
        try {
            Cursor c = m_abrir();
            if (!m_nomeFiltro.isEmpty())
                m_colunaFiltro = Tabela(c.campos(), {}).coluna(m_nomeFiltro);
            m_campos = c.campos();
            m_cursor = std::move(c);
        } catch (...) {
            erro = std::current_exception();
        }
        m_abrir = nullptr;
        {
            const std::lock_guard<std::mutex> l(m_mutex);
            m_aberto = true;
            m_erroAbertura = erro;
            if (erro)
                m_terminou = true;
        }
        m_mudou.notify_all();
        if (erro)
            return;
    }
    for (;;) {
        {
            std::unique_lock<std::mutex> l(m_mutex);
            const auto podeLer = [&] { return m_parar || m_prontos.size() < kLotesAdiante; };
            if (!podeLer()) {
                // Far enough ahead: the connection is free for a while.
                m_liberou = true;
                if (std::function<void()> f = std::exchange(m_livre, nullptr)) {
                    l.unlock();
                    f();
                    l.lock();
                }
            }
            while (!podeLer()) {
                // While waiting, the rows the caller is done with are freed here.
                if (!m_descarte.empty()) {
                    liberarDescarte(l);
                    continue;
                }
                m_mudou.wait(l);
            }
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
    // Read into a batch given back and emptied, when there is one: its rows keep their room.
    {
        const std::lock_guard<std::mutex> l(m_mutex);
        if (!m_reserva.empty()) {
            lote.linhas = std::move(m_reserva.back());
            m_reserva.pop_back();
        }
    }
    std::size_t lidas = 0;
    // The connection's lock is taken once for as many rows as nobody else asks for it.
    std::unique_lock<TravaConexao> trava;
    try {
        while (int(lidas) < m_tamanhoLote) {
            if (m_parar)
                break;
            if (lidas == lote.linhas.size())
                lote.linhas.emplace_back();
            QVariantList &linha = lote.linhas[lidas];
            if (!m_cursor.buscar(linha, trava)) {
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
            ++lidas;
        }
    } catch (...) {
        lote.erro = std::current_exception();
        lote.fim = true;
    }
    if (trava.owns_lock())
        trava.unlock();
    lote.linhas.resize(lidas); // the rows read, without the one that was being read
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
        if (m_prontos.empty()) // waiting anyway: the rows done with are freed meanwhile
            liberarDescarte(l);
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
