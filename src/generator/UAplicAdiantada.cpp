// The next file's statement opened ahead: while the current file's rows are read and worked
// on, the engine runs the next file's statement, which is when the program would otherwise
// wait for it.
#include "UAplic.h"

#include "Messages.h"

#include <QScopeGuard>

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
    if (!m_proximoGerador || !m_proximoArquivo || !m_geradores.adiantaConsultas() ||
        m_adiantada || paradaPedida())
        return;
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
            m_ctx.ArqXML = nomeArquivoXml(*m_proximoArquivo);
            (*m_proximoGerador)(*this);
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
        abrir = sessao.aberturaCursor(c.sql, c.parametros);
    } catch (const std::exception &) {
        return; // SQL meets it in its turn
    }
    c.leitura = std::make_unique<LeituraAntecipada>(
        std::move(abrir), kLoteConsulta, filtra ? QStringLiteral("EMPRESA") : QString(),
        m_ctx.Entidade);
    LeituraAntecipada *leitura = c.leitura.get();
    m_adiantada = std::move(c);
    // It runs when the current statement's reader leaves the engine free: its rows are all
    // fetched, or it is as far ahead of the generator as it reads.
    if (m_cursor)
        m_cursor->quandoLivre([leitura] { leitura->largar(); });
    else
        leitura->largar();
}

std::unique_ptr<LeituraAntecipada>
UAplic::tomarAdiantada(const QString &t, bool filtroEntidade, const QVariantList &parametros) {
    if (!m_adiantada)
        return nullptr;
    const ConsultaAdiantada &c = *m_adiantada;
    bool mesma = c.sql == t && c.filtroEntidade == filtroEntidade &&
                 c.parametros.size() == parametros.size();
    for (qsizetype i = 0; mesma && i < parametros.size(); ++i)
        mesma = c.parametros[i].metaType() == parametros[i].metaType() &&
                c.parametros[i] == parametros[i];
    if (!mesma && c.arquivo.compare(m_ctx.ArqXML, Qt::CaseInsensitive) != 0)
        return nullptr; // a later file's: kept for it
    std::unique_ptr<LeituraAntecipada> leitura = std::move(m_adiantada->leitura);
    m_adiantada.reset();
    if (!mesma)
        return nullptr; // dropped: it stops once the statement it may be running returns
    return leitura;
}

void UAplic::soltarLeituras() {
    m_cursor.reset();
    m_adiantada.reset();
}

} // namespace qorb
