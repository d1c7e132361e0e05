#include "UAplic.h"

#include "AtomicFile.h"
#include "Funcoes.h"
#include "Manifesto.h"
#include "Paths.h"
#include "Settings.h"
#include "TextoExcecao.h"
#include "TextosExecucao.h"
#include "Zipar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <future>
#include <optional>
#include <stdexcept>

namespace qorb {

using execucao::atencao;
using execucao::tamanhoKb;

// ---------------------------------------------------------------- registry and types

void RegistroGeradores::registrar(const QString &arquivo, Gerador gerador) {
    m_geradores[arquivo.toUpper()] = std::move(gerador);
}

const Gerador *RegistroGeradores::buscar(const QString &arquivo) const {
    QString k = arquivo.toUpper();
    if (k.endsWith(QLatin1String(".XML")))
        k.chop(4);
    auto it = m_geradores.find(k);
    return it == m_geradores.end() ? nullptr : &it->second;
}

const DadosTipoRemessa &dadosTipo(TipoRemessa tipo) {
    static const DadosTipoRemessa dados[kTiposRemessa] = {
        {"Carga Inicial", "CARGA INICIAL", "CARGA_INICIAL/"},
        {"Orçamento", "ORCAMENTO", "ORCAMENTO/"},
        {"Mensal", "MENSAL", "MENSAL/"},
        {"Tempestivos", "TEMPESTIVO", "TEMPESTIVO/"},
    };
    return dados[int(tipo)];
}

// ---------------------------------------------------------------- the run's parts

UAplic::UAplic(const RegistroGeradores &geradores)
    : m_geradores(geradores), m_relogio([] { return QDateTime::currentDateTime(); }) {}

OpcoesGeracao &UAplic::preparar() {
    if (m_emCurso)
        throw std::logic_error("the options of a generation run change only between runs");
    return m_opcoes;
}

QString UAplic::TipoPasta() const {
    return m_ctx.tipo ? QString::fromUtf8(dadosTipo(*m_ctx.tipo).tipoPasta) : QString();
}

bool UAplic::arquivoDoUsuario(const QString &arquivoXml) {
    // The catalogue says which files a run may not delete.
    return !podeApagar(arquivoXml);
}

// ---------------------------------------------------------------- the run

namespace {
// Remembers the last message the run showed (a pre-check's, a failure's) and passes it on, so
// that every outcome carries its message.
class UltimaMensagem : public IMessages {
public:
    UltimaMensagem() : m_anterior(setThreadMessages(this)) {}
    ~UltimaMensagem() override { setThreadMessages(m_anterior); }
    UltimaMensagem(const UltimaMensagem &) = delete;
    UltimaMensagem &operator=(const UltimaMensagem &) = delete;
    MsgButton show(const MessageRequest &r) override {
        if (r.kind != MsgKind::Confirmation)
            texto = r.text;
        setThreadMessages(m_anterior);
        const MsgButton b = messages().show(r);
        setThreadMessages(this);
        return b;
    }
    QString texto;

private:
    IMessages *m_anterior;
};
} // namespace

ResultadoGeracao UAplic::executar() {
    if (m_emCurso)
        throw std::logic_error("a generation run is already going on");
    UltimaMensagem ultimaMensagem;
    iniciarExecucao();
    // Whatever ends the run, it ends whole: its message, the amounts read as before, no stop
    // request and no statement left over, the run's snapshot of the books let go.
    const auto fim = qScopeGuard([&] {
        // A run stopped by a check or ended by a failure says why, as its message did.
        if (m_relatorio.mensagem.isEmpty())
            m_relatorio.mensagem = ultimaMensagem.texto;
        encerrarExecucao();
    });
    ResultadoGeracao r;
    {
        if (m_observador)
            m_observador->ocupado(true);
        const auto desocupa = qScopeGuard([this] {
            if (m_observador)
                m_observador->ocupado(false);
        });
        r = executarPassos();
    }
    m_relatorio.resultado = r;
    return r;
}

ResultadoGeracao UAplic::executarPassos() {
    if (const auto interrompida = prepararGeracao())
        return *interrompida;
    if (!paradaPedida())
        if (const auto interrompida = gerarTipos())
            return *interrompida;
    if (paradaPedida())
        return concluirCancelada();
    if (!entregar())
        return ResultadoGeracao::Falha;
    return desfecho();
}

void UAplic::iniciarExecucao() {
    m_emCurso = true;
    // A request made before the run began stops it at once; none outlives the run.
    // Amounts are read exactly for the whole run (and as before once it ends).
    m_exatosAntes = DM().valoresExatos;
    DM().valoresExatos = true;
    esquecerExecucao();
    m_adiantadasTomadas = 0;
    m_log.reiniciar();
    m_log.preservarPasta(m_opcoes.preservarPastaPrograma);
    m_arquivo = EstadoArquivo{};
    m_relatorio = RelatorioGeracao{};
    m_ctx.ArqXML.clear();
    m_pastasCriadas.clear();
    m_iniAnterior.reset();
    m_iniGravado = false;
    m_manifestoRetirado = false;
    m_falhaRegistrada = false;
    m_gravacao =
        std::make_unique<GravacaoAdiada>(); // a failure of the run before is not this one's
    m_ctx.Caminho = withSlash(m_opcoes.pastaSaida.trimmed());
    m_relatorio.caminho = m_ctx.Caminho;
    if (m_observador)
        m_observador->contadorErros(QStringLiteral("..."));
}

void UAplic::encerrarExecucao() {
    // A run that ended early (a question answered no, a failure) still finishes the file it
    // was writing, and never lists it as written when it was not.
    aguardarGravacaoSemLancar();
    DM().valoresExatos = m_exatosAntes;
    m_pedidoParada.limpar();
    // A statement left open by a generator that stopped early goes, and so does one opened
    // ahead: their connection may be the run's own, closed when the run ends.
    soltarLeituras();
    esquecerExecucao();
    if (m_transacaoPropria) {
        m_transacaoPropria = false;
        try {
            DM().commit(); // nothing was written: this only ends the snapshot
        } catch (const std::exception &) {
            DM().rollback();
        }
    }
    m_emCurso = false;
}

std::optional<ResultadoGeracao> UAplic::prepararGeracao() {
    try {
        // Every statement of the run reads in one transaction: the files agree with each other
        // (one snapshot of the books), and no statement pays for a transaction of its own.
        if (DM().conectado() && !DM().emTransacao()) {
            DM().iniciarTransacao();
            m_transacaoPropria = true;
        }
        if (!preChecagens())
            return ResultadoGeracao::Interrompida;
        if (!m_opcoes.somenteVerificar) {
            removerTemporariosOrfaos(m_ctx.Caminho);
            removerTemporariosOrfaos(ProgramFolder());
        }
        m_log.iniciar();
        m_progresso = Progresso{};
        for (int i = 0; i < kTiposRemessa; ++i)
            if (m_opcoes.tipos[i])
                m_progresso.P3.total += int(arquivosDoTipo(TipoRemessa(i)).size());
        notificarBarras();
        if (m_opcoes.tipo(TipoRemessa::Mensal) && !verificaRestosAPagar())
            return ResultadoGeracao::Interrompida;
    } catch (const std::exception &e) {
        // A check cancelled at the user's request ends the run as cancelled.
        if (!canceladaPeloBanco(e)) {
            m_log.salvarAposFalha();
            mostrarErro(textoDaExcecao(e));
            return ResultadoGeracao::Falha;
        }
    }
    return std::nullopt;
}

std::optional<ResultadoGeracao> UAplic::gerarTipos() {
    try {
        for (int i = 0; i < kTiposRemessa; ++i) {
            const TipoRemessa tipo = TipoRemessa(i);
            if (!m_opcoes.tipo(tipo))
                continue;
            if (!executarTipo(tipo))
                return ResultadoGeracao::Interrompida;
            if (tipo != TipoRemessa::Tempestivos) {
                ++m_progresso.P1.posicao;
                notificarBarras();
            }
        }
        // Every court file is on the disk before anything reads the folder.
        aguardarGravacao();
    } catch (const std::exception &e) {
        aguardarGravacaoSemLancar();
        // A type's check cancelled at the user's request ends the run as cancelled.
        if (!canceladaPeloBanco(e)) {
            registrarFalhaDoArquivo(e);
            m_log.salvarAposFalha();
            ShowMessageEspecial(
                QStringLiteral("Erro na Geração dos Arquivos!\n\nDescrição do Erro: ") +
                    textoDaExcecao(e),
                MsgKind::Error, {MsgButton::Ok}, QStringLiteral("Erro"));
            return ResultadoGeracao::Falha;
        }
    }
    return std::nullopt;
}

ResultadoGeracao UAplic::concluirCancelada() {
    // Nothing of a stopped run is delivered: no ZIP, no manifest, no court file of it; the
    // bars go back to the start.
    m_progresso = Progresso{};
    notificarBarras();
    bool apagados = false;
    try {
        aguardarGravacaoSemLancar();
        apagados = m_relatorio.algumGravado();
        descartarGravados();
        desfazerCancelada();
        if (m_log.iniciado()) // a stop during the checks comes before the log is begun
            m_log.salvar();
    } catch (const std::exception &e) {
        // The output could not be put back as it was (a full disk): a failure.
        m_log.salvarAposFalha();
        mostrarErro(textoDaExcecao(e));
        return ResultadoGeracao::Falha;
    }
    QString &mensagem = m_relatorio.mensagem;
    mensagem = QStringLiteral("Geração Cancelada pelo Usuário!");
    if (apagados)
        mensagem +=
            QStringLiteral("\n\nOs arquivos gravados antes do cancelamento foram apagados.");
    atencao(mensagem);
    return ResultadoGeracao::Cancelada;
}

bool UAplic::entregar() {
    try {
        m_progresso.P2.posicao = m_progresso.P2.total;
        notificarBarras();
        if (m_opcoes.zipar && !m_opcoes.somenteVerificar) {
            m_relatorio.arquivoZip =
                caminhoArquivoZip(m_ctx.Caminho + m_ctx.Pasta, m_opcoes.nomeZip);
            Zipar(m_ctx.Caminho + m_ctx.Pasta, m_relatorio.arquivoZip);
        }
        // The log is written while the manifest reads the files back for their hashes; the
        // manifest is written once the log is, and not when the log could not be.
        std::future<void> log = std::async(std::launch::async, [this] { m_log.salvar(); });
        std::optional<QByteArray> manifesto;
        std::exception_ptr falhaManifesto;
        if (!m_opcoes.somenteVerificar && m_relatorio.algumGravado()) {
            try {
                manifesto = textoManifesto(*this);
            } catch (...) {
                falhaManifesto = std::current_exception();
            }
        }
        log.get();
        if (falhaManifesto)
            std::rethrow_exception(falhaManifesto);
        if (manifesto)
            gravarManifesto(*this, *manifesto);
    } catch (const std::exception &e) {
        m_log.salvarAposFalha();
        mostrarErro(QStringLiteral("Erro na Geração dos Arquivos!\n\nDescrição do Erro: ") +
                    textoDaExcecao(e));
        return false;
    }
    return true;
}

ResultadoGeracao UAplic::desfecho() {
    // Files the module cannot produce yet are named in the outcome, never left out silently.
    const QStringList &naoProduzidos = m_relatorio.naoProduzidos;
    const QString faltam =
        naoProduzidos.isEmpty()
            ? QString()
            : QStringLiteral("\n\nArquivos NÃO gerados (o módulo ainda não tem o gerador): ") +
                  naoProduzidos.join(QStringLiteral(", "));
    const bool semAchados = m_log.tamanho() == 0;
    QString &mensagem = m_relatorio.mensagem;
    if (m_opcoes.somenteVerificar) {
        // The same outcome as a real run, told as a check: nothing was written.
        const ResultadoGeracao r = m_log.erros() > 0 ? ResultadoGeracao::ComErros
                                   : semAchados && naoProduzidos.isEmpty()
                                       ? ResultadoGeracao::Sucesso
                                       : ResultadoGeracao::ComAdvertencias;
        mensagem =
            (r == ResultadoGeracao::ComErros
                 ? QStringLiteral("Verificação concluída: existem Arquivos com Erro!\n\nFaça a "
                                  "correção antes de gerar a remessa.")
             : r == ResultadoGeracao::Sucesso
                 ? QStringLiteral("Verificação concluída: nenhum problema encontrado.")
                 : QStringLiteral("Verificação concluída: existem Arquivos com Advertências.")) +
            faltam + QStringLiteral("\n\n(Só verificação: nenhum arquivo foi gravado.)");
        ShowMessageEspecial(mensagem,
                            r == ResultadoGeracao::ComErros  ? MsgKind::Error
                            : r == ResultadoGeracao::Sucesso ? MsgKind::Information
                                                             : MsgKind::Warning,
                            {MsgButton::Ok}, QStringLiteral("Verificação"));
        return r;
    }
    if (m_log.erros() > 0) {
        mensagem = (m_opcoes.fazerComErros
                        ? QStringLiteral("Existem Arquivos Gerados com Erro!")
                        : QStringLiteral("Existem Arquivos Gerados com Erro!\n\nObs.: Os "
                                         "Arquivos com erros NÃO foram Gerados. \nFaça a "
                                         "correção e volte a executar esta rotina.")) +
                   faltam;
        ShowMessageEspecial(mensagem, MsgKind::Error, {MsgButton::Ok}, QStringLiteral("ERRO"));
        return ResultadoGeracao::ComErros;
    }
    if (semAchados && naoProduzidos.isEmpty()) {
        mensagem = QStringLiteral("Arquivos Gerados com Sucesso!");
        ShowMessageEspecial(mensagem, MsgKind::Information, {MsgButton::Ok}, QStringLiteral("OK"));
        return ResultadoGeracao::Sucesso;
    }
    if (semAchados) {
        mensagem =
            QStringLiteral("Concluido, porem, nem todos os Arquivos foram Gerados!") + faltam;
        ShowMessageEspecial(mensagem, MsgKind::Warning, {MsgButton::Ok},
                            QStringLiteral("Advertências"));
        return ResultadoGeracao::ComAdvertencias;
    }
    mensagem = QStringLiteral("Concluido com Sucesso, porem, existem Arquivos Gerados com "
                              "Advertências!") +
               faltam;
    ShowMessageEspecial(mensagem, MsgKind::Warning, {MsgButton::Ok},
                        QStringLiteral("Advertências"));
    return ResultadoGeracao::ComAdvertencias;
}

// ---------------------------------------------------------------- one type

bool UAplic::executarTipo(TipoRemessa tipo) {
    const DadosTipoRemessa &d = dadosTipo(tipo);
    const auto arquivosTipo = arquivosDoTipo(tipo);
    m_progresso.P1.total = int(arquivosTipo.size());
    m_progresso.P1.posicao = 0;
    m_progresso.P2.posicao = 0;
    notificarBarras();
    if (!checarTipo(tipo))
        return false;
    m_ctx.tipo = tipo;
    m_ctx.Pasta = QString::fromUtf8(d.pasta);
    const QString pasta = m_ctx.Caminho + m_ctx.Pasta;
    if (!m_opcoes.somenteVerificar && !QDir(pasta).exists()) {
        if (!QDir().mkpath(pasta))
            throw std::runtime_error(
                (QStringLiteral("Não é possível criar o diretório: ") + pasta).toStdString());
        m_pastasCriadas << pasta;
    }
    if (!m_opcoes.somenteVerificar)
        removerTemporariosOrfaos(pasta);
    if (tipo == TipoRemessa::CargaInicial)
        m_ctx.Dia = m_ctx.Mes = QStringLiteral("99");
    else if (tipo == TipoRemessa::Orcamento)
        m_ctx.Dia = m_ctx.Mes = QStringLiteral("00");
    if (m_observador)
        m_observador->rotulos();
    std::vector<const Gerador *> geradores;
    for (const ArquivoCatalogo *a : arquivosTipo)
        geradores.push_back(a->produzido ? m_geradores.buscar(QString::fromLatin1(a->nome))
                                         : nullptr);
    const auto soltar = qScopeGuard([this] {
        m_proximos.clear();
        soltarLeituras();
    });
    for (std::size_t i = 0; i < arquivosTipo.size(); ++i) {
        const ArquivoCatalogo *a = arquivosTipo[i];
        const Gerador *g = geradores[i];
        // The next files of the type that will be made: their statements may be opened ahead.
        m_proximos.clear();
        for (std::size_t j = i + 1; j < arquivosTipo.size() && m_proximos.size() < kArquivosAdiante;
             ++j)
            if (geradores[j] && m_opcoes.escolhido(nomeArquivoXml(*arquivosTipo[j])))
                m_proximos.emplace_back(arquivosTipo[j], geradores[j]);
        if (g)
            gerarArquivo(*a, *g);
        else if (a->produzido && !m_geradores.limitado())
            semGerador(*a);
        else
            ProcedureVazia();
    }
    return true;
}

void UAplic::semGerador(const ArquivoCatalogo &arquivo) {
    m_ctx.ArqXML = nomeArquivoXml(arquivo);
    if (!VerificaSeFazXML())
        return;
    LinhaArquivo l;
    l.arquivo = m_ctx.ArqXML;
    l.tipo = TipoPasta();
    l.status = QString::fromUtf8(kStatusSemGerador);
    l.icone = IconeArquivo::SemRegistros;
    l.data = agora().date().toString(QStringLiteral("dd/MM/yyyy"));
    l.registros = QStringLiteral("0");
    l.tamanho = tamanhoKb(0);
    l.produzido = false;
    m_relatorio.naoProduzidos << m_ctx.ArqXML;
    adicionarLinha(std::move(l));
    if (m_observador)
        m_observador->rotulos();
    ProcedureVazia();
}

// ---------------------------------------------------------------- leaving the output as it was

void UAplic::descartarGravados() {
    for (int i = 0; i < int(m_relatorio.arquivos.size()); ++i) {
        LinhaArquivo &l = m_relatorio.arquivos[std::size_t(i)];
        if (!l.gravado || arquivoDoUsuario(l.arquivo))
            continue;
        const QString caminho =
            m_ctx.Caminho + QString::fromUtf8(dadosTipo(l.remessa).pasta) + l.arquivo;
        if (QFile::exists(caminho) && !QFile::remove(caminho))
            throw std::runtime_error(
                (QStringLiteral("Não foi possível apagar o arquivo ") + caminho).toStdString());
        l.gravado = false;
        l.bytes = 0;
        l.tamanho = tamanhoKb(0);
        l.status = QString::fromLatin1(kStatusCancelado);
        atualizarLinha(i);
    }
}

void UAplic::desfazerCancelada() {
    // Created by this run and left empty (a hidden file of the user's keeps a folder).
    for (const QString &pasta : m_pastasCriadas) {
        const QDir d(pasta);
        if (d.exists() &&
            d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty())
            QDir().rmdir(pasta);
    }
    m_pastasCriadas.clear();
    if (!m_iniGravado)
        return;
    m_iniGravado = false;
    const QString ini = TcemtParam::filePath();
    if (m_iniAnterior)
        gravarArquivo(ini, *m_iniAnterior);
    else
        QFile::remove(ini);
}

void UAplic::retirarManifestoAnterior() {
    if (m_manifestoRetirado)
        return;
    m_manifestoRetirado = true;
    // The manifest, and the archive this run would replace (in the last type's folder): both
    // describe files that are about to change.
    QStringList anteriores{m_ctx.Caminho + QString::fromLatin1(kManifesto)};
    if (m_opcoes.zipar && !m_opcoes.nomeZip.trimmed().isEmpty())
        for (int i = kTiposRemessa - 1; i >= 0; --i)
            if (m_opcoes.tipos[i]) {
                anteriores << caminhoArquivoZip(
                    m_ctx.Caminho + QString::fromUtf8(dadosTipo(TipoRemessa(i)).pasta),
                    m_opcoes.nomeZip);
                break;
            }
    for (const QString &anterior : anteriores) {
        const QFileInfo fi(anterior);
        if ((fi.exists() || fi.isSymLink()) && !fi.isDir() && !QFile::remove(anterior))
            throw std::runtime_error(
                (QStringLiteral("Não foi possível apagar o arquivo anterior ") + anterior)
                    .toStdString());
    }
}

} // namespace qorb
