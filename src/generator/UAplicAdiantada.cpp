// The next files' statements opened ahead: while the current file's rows are read and worked
// on, the engine runs the next files' statements, which is when the program would otherwise
// wait for them.
#include "UAplic.h"

#include "Messages.h"

#include <QScopeGuard>
#include <algorithm>

namespace qorb {

namespace {

// A look ahead asks nothing of the user: a question ends it (it is asked when the generator
// runs).
class MensagensDaSondagem : public IMessages {
public:
    explicit MensagensDaSondagem(std::function<void()> fim) : m_fim(std::move(fim)) {}
    MsgButton show(const MessageRequest &) override {
        m_fim();
        return MsgButton::None;
    }

private:
    std::function<void()> m_fim;
};

} // namespace

void UAplic::sondarProximo() {
    if (!m_geradores.adiantaConsultas())
        return;
    for (const auto &[arquivo, gerador] : m_proximos) {
        if (paradaPedida())
            return;
        const QString nome = nomeArquivoXml(*arquivo);
        const bool aberta =
            std::any_of(m_adiantadas.begin(), m_adiantadas.end(), [&](const ConsultaAdiantada &c) {
                return c.arquivo.compare(nome, Qt::CaseInsensitive) == 0;
            });
        if (!aberta)
            sondar(*arquivo, *gerador);
    }
}

void UAplic::sondar(const ArquivoCatalogo &arquivo, const Gerador &gerador) {
    // The generator runs as it will when its turn comes, up to its first statement: every
    // operation of the run with an effect (a finding, the file list, the rows, a question, a
    // statement of its own) ends the look instead; the context it sets goes back as it was.
    TDM &sessao = DM();
    const ContextoArquivo contexto = m_ctx;
    auto aoConsultar = std::move(sessao.aoConsultar);
    sessao.aoConsultar = [](const QString &, const QVariantList &) { throw FimDaSondagem(); };
    MensagensDaSondagem mensagens([] { throw FimDaSondagem(); });
    {
        // Only this thread's messages: the window's own thread goes on meanwhile.
        IMessages *mensagensAntes = setThreadMessages(&mensagens);
        const auto volta = qScopeGuard([&] {
            setThreadMessages(mensagensAntes);
            m_sondando = false;
            m_ctx = contexto;
            sessao.aoConsultar = std::move(aoConsultar);
        });
        m_sondagem.reset();
        m_sondando = true;
        try {
            m_ctx.ArqXML = nomeArquivoXml(arquivo);
            gerador(*this);
        } catch (const FimDaSondagem &) {
        } catch (...) {
            m_sondagem.reset(); // whatever it is, the generator meets it again in its turn
        }
    }
    if (!m_sondagem)
        return;
    ConsultaAdiantada c = std::move(*m_sondagem);
    m_sondagem.reset();
    const bool filtra = c.filtroEntidade && filtraEntidade();
    std::function<Cursor()> abrir;
    try {
        // The reader's thread is labelled with the file, so a measure of the engine's work can
        // put what it reads ahead on the file it is for.
        abrir = [abrirCursor = sessao.aberturaCursor(c.sql, c.parametros),
                 rotulo = nomeArquivoXml(arquivo).toStdString()] {
            TravaConexao::rotularThread(rotulo);
            return abrirCursor();
        };
    } catch (const std::exception &) {
        return; // SQL meets it in its turn
    }
    c.leitura = std::make_unique<LeituraAntecipada>(std::move(abrir), kLoteConsulta,
                                                    filtra ? QStringLiteral("EMPRESA") : QString(),
                                                    m_ctx.Entidade);
    LeituraAntecipada *leitura = c.leitura.get();
    // It runs when the reader before it leaves the engine free: its rows are all fetched, or
    // it is as far ahead of its generator as it reads.
    LeituraAntecipada *anterior =
        !m_adiantadas.empty() ? m_adiantadas.back().leitura.get() : m_cursor.get();
    m_adiantadas.push_back(std::move(c));
    if (anterior)
        anterior->quandoLivre([leitura] { leitura->largar(); });
    else
        leitura->largar();
}

std::unique_ptr<LeituraAntecipada> UAplic::tomarAdiantada(const QString &t, bool filtroEntidade,
                                                          const QVariantList &parametros) {
    if (m_adiantadas.empty())
        return nullptr;
    const ConsultaAdiantada &c = m_adiantadas.front();
    bool mesma = c.sql == t && c.filtroEntidade == filtroEntidade &&
                 c.parametros.size() == parametros.size();
    for (qsizetype i = 0; mesma && i < parametros.size(); ++i)
        mesma = c.parametros[i].metaType() == parametros[i].metaType() &&
                c.parametros[i] == parametros[i];
    if (!mesma && c.arquivo.compare(m_ctx.ArqXML, Qt::CaseInsensitive) != 0)
        return nullptr; // a later file's: kept for it
    std::unique_ptr<LeituraAntecipada> leitura = std::move(m_adiantadas.front().leitura);
    m_adiantadas.pop_front();
    if (!mesma)
        return nullptr; // dropped: it stops once the statement it may be running returns, and
                        // lets the next one go
    return leitura;
}

void UAplic::soltarLeituras() {
    // None of them runs any more; each is destroyed before the one it would let go.
    for (auto it = m_adiantadas.rbegin(); it != m_adiantadas.rend(); ++it)
        if (it->leitura)
            it->leitura->parar();
    m_cursor.reset();
    while (!m_adiantadas.empty())
        m_adiantadas.pop_front();
}

void UAplic::soltarLeiturasPassadas() {
    const auto daqui = [this](const QString &arquivo) {
        if (arquivo.compare(m_ctx.ArqXML, Qt::CaseInsensitive) == 0)
            return true;
        for (const auto &p : m_proximos)
            if (arquivo.compare(nomeArquivoXml(*p.first), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (m_adiantadas.empty() || daqui(m_adiantadas.front().arquivo))
        return;
    // The first ones are the passed files' (the order is the files'); the reader before them
    // goes first, so that it never lets a dropped one go.
    m_cursor.reset();
    while (!m_adiantadas.empty() && !daqui(m_adiantadas.front().arquivo))
        m_adiantadas.pop_front();
}

} // namespace qorb
