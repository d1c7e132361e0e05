#pragma once
// The generation run and the operations every record generator calls (CRIAR_ARQ, SQL,
// Incrementar, Log, Fecha_arq, ArqAplic). It runs without any window: the window, the command
// line, tests and scheduled jobs drive the same code and watch it through an observer.

#include "BaseDados.h"
#include "Catalogo.h"
#include "FalhaDados.h"
#include "GravacaoAdiada.h"
#include "LeituraAntecipada.h"
#include "LogAchados.h"
#include "OpcoesGeracao.h"
#include "RecordDataset.h"
#include "RegrasLog.h"
#include "RelatorioGeracao.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace qorb {

class UAplic;

// A record generator: a function named like its court file.
using Gerador = std::function<void(UAplic &)>;

// Generators by file name (without ".XML", compared in upper case). A catalogue file without a
// registered generator is treated like a file the module does not produce.
class RegistroGeradores {
public:
    void registrar(const QString &arquivo, Gerador gerador);
    const Gerador *buscar(const QString &arquivo) const;
    bool contem(const QString &arquivo) const { return buscar(arquivo) != nullptr; }
    int tamanho() const { return int(m_geradores.size()); }

    // A registry that stands for a run limited to its own generators (tests of one file): the
    // catalogue files it has no generator for are passed over like files the module does not
    // produce. The module's own registry is complete: a produced file without a generator is
    // listed as not produced, with the reason, and named in the outcome.
    void limitarAosRegistrados(bool sim) { m_limitado = sim; }
    bool limitado() const { return m_limitado; }
    // Generators the run may look at ahead (the module's own): while a file's rows are read,
    // the run runs the next file's generator up to its first statement, without effect, and
    // opens that statement ahead. Such a generator does nothing before its first statement but
    // through the run (UAplic) and the session, and its statement depends on nothing but the
    // run's options and the books (see UAplic::sondarProximo).
    void adiantarConsultas(bool sim) { m_adiantar = sim; }
    bool adiantaConsultas() const { return m_adiantar; }

private:
    std::map<QString, Gerador> m_geradores;
    bool m_limitado = false;
    bool m_adiantar = false;
};

// The remittance types as the window shows them.
struct DadosTipoRemessa {
    const char *caption;   // "Carga Inicial"
    const char *tipoPasta; // "CARGA INICIAL"
    const char *pasta;     // "CARGA_INICIAL/"
};
const DadosTipoRemessa &dadosTipo(TipoRemessa tipo);

// A mistake in a generator (a column its statement does not return, a statement without the
// entity column it must be filtered by, a placeholder left in the text): the run stops with
// this message instead of writing a quietly wrong file.
class ErroGerador : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stop request: set from any thread (the window's "Cancelar", Ctrl-C), seen by the run at its
// next row or statement. Copying a run copies the request as it stands.
class PedidoParada {
public:
    PedidoParada() = default;
    PedidoParada(const PedidoParada &o) : m_pedido(o.pedido()) {}
    PedidoParada &operator=(const PedidoParada &o) {
        m_pedido.store(o.pedido(), std::memory_order_relaxed);
        return *this;
    }
    void pedir() { m_pedido.store(true, std::memory_order_relaxed); }
    void limpar() { m_pedido.store(false, std::memory_order_relaxed); }
    bool pedido() const { return m_pedido.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_pedido{false};
};

// Thrown by SQL when the run was asked to stop before its statement: the generator in progress
// ends there. Not a std::exception, so that no generator's error handling takes it for a fault.
struct GeracaoCancelada {};

struct Barra {
    int posicao = 0;
    int total = 0;
};

// The three bars: P1 the files of the current type, P2 the rows of the current file, P3 the
// files of the whole run.
struct Progresso {
    Barra P1, P2, P3;
};

// Fields of the window that a pre-check can ask to focus.
enum class CampoDaRemessa { NomeZip, Sequencia, DataTempestivo };

// What the window (or the command line) does while a run goes on. Every hook is optional; the
// hooks run on the run's thread, where the run's report, progress and context may be read.
class ObservadorGeracao {
public:
    virtual ~ObservadorGeracao() = default;
    virtual void arquivoAdicionado(int /*linha*/) {}
    virtual void arquivoAtualizado(int /*linha*/) {}
    virtual void barras() {}  // P1, P2 or P3 moved
    virtual void rotulos() {} // TipoPasta or ArqXML changed
    virtual void contadorErros(const QString & /*texto*/) {}
    virtual void logAdicionado() {}
    virtual void processarEventos() {} // repaint; let a "Cancelar" click arrive
    virtual void escolherPasta() {}    // the output folder is missing
    virtual void focar(CampoDaRemessa) {}
    virtual void ocupado(bool /*sim*/) {} // busy cursor and wait window
    virtual void sqlAdicionado(const QString & /*texto*/) {}
};

// The generation run (the "Iniciar Geração" click) and what a record generator gets while it
// makes its file. It holds, apart:
// - the options (OpcoesGeracao): set with preparar() before a run, read-only while it goes;
// - the context of the file being made: Caminho, Pasta, TipoPasta, ArqXML, Dia, Mes, Ano,
//   Entidade, DTemp, PathAplic, the statement's rows and the current row, the court table and
//   the run's lookups, read by the generators through the operations below;
// - the findings log (LogAchados), each finding with its severity;
// - the report (RelatorioGeracao): the file list, counts, outcome and message;
// - the progress bars.
// Nothing of it is changed from outside but through preparar(), observar(), cancelar() and
// executar().
class UAplic {
public:
    explicit UAplic(const RegistroGeradores &geradores);

    // ---- Before a run.
    // The options of the next run, to fill in. Refused (std::logic_error) while a run goes on.
    OpcoesGeracao &preparar();
    // The options of the run going on, or of the last one (or as prepared).
    const OpcoesGeracao &opcoes() const { return m_opcoes; }
    void observar(ObservadorGeracao *observador) { m_observador = observador; }
    ObservadorGeracao *observador() const { return m_observador; }
    // The date of "today" for the log, the file list and the manifest; tests may fix it.
    void fixarRelogio(std::function<QDateTime()> relogio) { m_relogio = std::move(relogio); }
    QDateTime agora() const { return m_relogio(); }

    // ---- The run.
    ResultadoGeracao executar();
    ResultadoGeracao executar(const OpcoesGeracao &opcoes) {
        preparar() = opcoes;
        return executar();
    }
    // Stop requested; safe from any thread. The run stops within one row or before the next
    // statement: the file in progress is not written, later ones are skipped, and the files
    // this run wrote are removed (no ZIP, no manifest), so no partial remittance is left.
    void cancelar() { m_pedidoParada.pedir(); }
    bool paradaPedida() const { return m_pedidoParada.pedido(); }
    bool emCurso() const { return m_emCurso; }

    // ---- What the run made.
    const RelatorioGeracao &relatorio() const { return m_relatorio; }
    const LogAchados &log() const { return m_log; }
    const Progresso &progresso() const { return m_progresso; }
    // A file's generator is running (not a check of the run).
    bool geradorEmCurso() const { return m_geradorEmCurso; }
    // Statements of the last run that were opened ahead, while the file before was read, and
    // taken as they were.
    int consultasAdiantadas() const { return m_adiantadasTomadas; }

    // ---- The context of the file being made.
    const QString &Caminho() const { return m_ctx.Caminho; }
    const QString &Pasta() const { return m_ctx.Pasta; }
    const QString &ArqXML() const { return m_ctx.ArqXML; }
    const QString &Dia() const { return m_ctx.Dia; }
    const QString &Mes() const { return m_ctx.Mes; }
    const QString &Ano() const { return m_ctx.Ano; }
    const QString &Entidade() const { return m_ctx.Entidade; }
    const QString &DTemp() const { return m_ctx.DTemp; }
    const QString &PathAplic() const { return m_ctx.PathAplic; }
    // The remittance type being run (none before the first type).
    std::optional<TipoRemessa> tipo() const { return m_ctx.tipo; }
    // The type as the file list and the log show it ("MENSAL"), empty before the first type.
    QString TipoPasta() const;
    // The file list's row of the file being made (Ilst), -1 before it is opened.
    int linhaAtual() const { return m_arquivo.linha; }
    // Names the file a generator is about to make ("ORGAO.XML").
    void setArqXML(const QString &arquivo) { m_ctx.ArqXML = arquivo; }

    // ---- Operations for the generators.
    bool CRIAR_ARQ();
    // Runs the file's statement and makes its rows the current ones. The rows are read forward
    // from the database cursor a batch at a time (kLoteConsulta rows), so a result of any size
    // never sits whole in memory; the progress total is exact when the result fits one batch
    // and grows batch by batch otherwise, exact again at the end.
    void SQL(const QString &t, bool filtroEntidade, const QVariantList &parametros = {});
    static constexpr int kLoteConsulta = 5000;
    void Incrementar();
    void Fecha_arq(int n, RecordDataset &dataset);
    // One finding in the log, with the code of its rule: an error, or of the given severity.
    void Log(const Regra &regra, const QString &descricao, const QString &resolver, int registro) {
        Log(regra, Severidade::Erro, descricao, resolver, registro);
    }
    void Log(const Regra &regra, Severidade severidade, const QString &descricao,
             const QString &resolver, int registro);
    void ArqAplic(const QString &nome);
    bool VerificaSeFazXML();
    void ProcedureVazia();

    // The current generator's query result and its current row. SQL fills it; a generator that
    // builds its rows itself hands them over with usarLinhas.
    const Tabela &CdsGeral() const { return m_cdsGeral; }
    void usarLinhas(Tabela linhas);
    // True as well once a stop was requested, so that the generator's row loop ends.
    bool eof() const { return paradaPedida() || m_linha >= m_cdsGeral.linhas(); }
    // 1-based number of the current row, as the log reports it.
    int RecNo() const { return m_base + m_linha + 1; }
    // The current row's value of a column, as text ("" when null). A column the rows do not
    // have raises ErroGerador naming the file and the column. The column's position is found
    // once per file: a name given as a literal is remembered by its address.
    template <std::size_t N> QString campo(const char (&nome)[N]) const {
        return m_cdsGeral.texto(m_linha, colunaLiteral(nome));
    }
    QString campo(const QString &nome) const { return m_cdsGeral.texto(m_linha, coluna(nome)); }
    // Whether the rows have the column (for statements whose columns vary by design).
    bool temCampo(const QString &nome) const { return m_cdsGeral.coluna(nome) >= 0; }
    // The court reference table loaded by ArqAplic.
    const RecordDataset &CdsVer() const { return m_cdsVer; }
    // Exact match of a value in one column of CdsVer.
    bool localizarVer(const QString &coluna, const QString &valor) const;

    // The rows of a small lookup statement (a law, a supplier's name), read once per run: the
    // run reads one snapshot of the books, so the same statement with the same values answers
    // the same rows until it ends. Not for a file's own rows (SQL streams those).
    const Tabela &consultaDaExecucao(const QString &sql, const QVariantList &parametros = {});
    // A column of the client row (CADCLI) through the run's lookups: the run's checks read it
    // first, so a look at a generator ahead of its turn finds it already read.
    QString clienteDaExecucao(const QString &coluna);
    // The path of a file in a folder, its name matched without regard to case (as
    // findInFolderNoCase), the folder read once per run: attachments are not made while it runs.
    QString acharNaPasta(const QString &pasta, const QString &nome);

    // The user's own files: written by a manual-entry window, never removed, replaced or
    // rewritten by a run (the justification of documents not sent).
    static bool arquivoDoUsuario(const QString &arquivoXml);

private:
    // Unit tests of generator helpers set the context without a run.
    friend struct ContextoDeTeste;
    // The context a generator reads, set by the run as it goes from type to type and file to
    // file.
    struct ContextoArquivo {
        QString Caminho, Pasta, ArqXML, Dia, Mes, Ano, Entidade, DTemp, PathAplic;
        std::optional<TipoRemessa> tipo;
    };
    // What the current file gathered: its errors (QtdErros, ComErros) and the severity of its
    // last finding.
    struct EstadoArquivo {
        int erros = 0;
        bool comErros = false;
        std::optional<Severidade> ultimoAchado;
        int linha = -1; // Ilst: the row of the file list
    };

    // The steps of executar(): the run's state set and let go; the checks and the log begun;
    // each ticked type's files; a stopped run undone; the archive, log and manifest written;
    // the closing message. A step that ends the run answers its outcome.
    void iniciarExecucao();
    void encerrarExecucao();
    ResultadoGeracao executarPassos();
    std::optional<ResultadoGeracao> prepararGeracao();
    std::optional<ResultadoGeracao> gerarTipos();
    ResultadoGeracao concluirCancelada();
    bool entregar();
    ResultadoGeracao desfecho();
    // A fault that ends the run: the file and row it names, the file's row marked.
    void registrarFalhaDoArquivo(const std::exception &e);
    // The court files handed over to be written (GravacaoAdiada): every one awaited, or only
    // those done (recolher). A written file's hash goes to its row; one that could not be
    // written is marked so in the list and its failure ends the run naming it (thrown, with
    // the failing file and row already recorded), and those dropped after it are listed as not
    // written; the last form only marks them, for a run that ends anyway.
    void aguardarGravacao();
    void recolherGravacoes();
    void aguardarGravacaoSemLancar();
    std::exception_ptr registrarGravacoes(std::vector<GravacaoAdiada::Desfecho> desfechos,
                                          bool registrarFalha);
    void marcarFalhaDeGravacao(int linha);
    // The row of a file that was not written, listed with `status`.
    void marcarNaoGravado(int linha, const QString &status);

    // Pre-checks of the run and of each type.
    bool preChecagens();
    bool verificaRestosAPagar();
    bool checarTipo(TipoRemessa tipo);
    bool executarTipo(TipoRemessa tipo);
    void gerarArquivo(const ArquivoCatalogo &arquivo, const Gerador &gerador);
    void semGerador(const ArquivoCatalogo &arquivo);

    int coluna(const QString &nome) const;
    int colunaLiteral(const char *nome) const;
    void notificarBarras();
    void processar();
    // A database error while a stop is asked: the statement was cancelled at the user's
    // request (the window asks the database to cancel it), so the run ends as cancelled.
    bool canceladaPeloBanco(const std::exception &e);
    void descartarGravados();
    int adicionarLinha(LinhaArquivo l);
    void atualizarLinha(int linha);
    // A file is done (written, refused or ended by its data): its error count starts again and
    // the bars move on.
    void fimDoArquivo();
    // A fault of the data ended the current file: an ERRO naming the row, the column, the value
    // and where it is kept; the file is listed with its errors and not written.
    void encerrarArquivoPorDados(const QString &descricao, const QString &resolver, int registro);
    // The same for a database error caused by a value of the current file's statement, after
    // looking for the row behind it.
    void encerrarArquivoPorConsulta(const QString &erro);
    // The current row's key columns as text ("CONT_NUMERO = 0005/12"), for such messages.
    QString chaveDaLinha() const;
    // A cancelled run leaves the output as it found it: the type folders it created and left
    // empty are removed and TCEMTPARAM.INI gets back what it held before the run.
    void desfazerCancelada();
    // Removes, once per run, the manifest and the archive of an earlier run: the files they
    // describe are about to be replaced, and a run that does not end well must not leave them
    // claiming those files.
    void retirarManifestoAnterior();
    void esquecerExecucao();

    const RegistroGeradores &m_geradores;
    OpcoesGeracao m_opcoes;
    ObservadorGeracao *m_observador = nullptr;
    std::function<QDateTime()> m_relogio;
    PedidoParada m_pedidoParada;
    bool m_emCurso = false;
    bool m_geradorEmCurso = false;
    // The last finished court file, written while the run goes on; whether the failure now
    // ending the run was recorded when it came out of that write.
    std::unique_ptr<GravacaoAdiada> m_gravacao = std::make_unique<GravacaoAdiada>();
    bool m_falhaRegistrada = false;

    ContextoArquivo m_ctx;
    EstadoArquivo m_arquivo;
    LogAchados m_log;
    RelatorioGeracao m_relatorio;
    Progresso m_progresso;

    // The statement's rows: the current batch, the current row in it, the rows before the
    // batch; the cursor while rows remain; the entity column and value the rows are narrowed
    // to (-1: all). Where a file's statement stands: its text, and whether its rows are being
    // read.
    void lerLote();
    // A statement sent with the entity's filter is narrowed to the entity's rows: not when the
    // run is for all entities (none, or "0").
    bool filtraEntidade() const {
        return !m_ctx.Entidade.isEmpty() && m_ctx.Entidade != QLatin1String("0");
    }
    // The next file's first statement, opened ahead (sondarProximo): what the generator sent,
    // and its reader, let go when the current statement's rows have all been fetched. Taken by
    // SQL when a generator sends the same text with the same values and filter, else dropped.
    // It reads in the run's one snapshot, so its rows are those the statement would give then.
    struct ConsultaAdiantada {
        QString arquivo; // the file whose generator sent it (ArqXML)
        QString sql;
        QVariantList parametros;
        bool filtroEntidade = false;
        std::unique_ptr<LeituraAntecipada> leitura;
    };
    // Runs each of the next files' generators (those without a statement opened ahead yet) up
    // to its first statement, with no effect on the run, and opens that statement ahead;
    // nothing for a generator that does anything else first. Each one opened runs when the
    // reader before it in the chain (the current statement's, then those opened ahead, in the
    // files' order) leaves the engine free.
    void sondarProximo();
    // The first statement opened ahead when it is the one sent. One opened for the current
    // file that is not the one sent is dropped; one for a later file is kept (the current
    // file's generator may send more than one statement).
    std::unique_ptr<LeituraAntecipada> tomarAdiantada(const QString &t, bool filtroEntidade,
                                                      const QVariantList &parametros);
    // Drops the current statement's reader and then those opened ahead, none of which runs
    // any more.
    void soltarLeituras();
    // At a file's start: the previous file's reader, and the statements opened ahead for files
    // that did not send them (their generators went another way), are of no more use.
    void soltarLeiturasPassadas();
    void sondar(const ArquivoCatalogo &arquivo, const Gerador &gerador);
    // Ends a look ahead: the generator reached its statement, or something a look may not do.
    struct FimDaSondagem {};
    // In the files' order; the first may be the current file's.
    std::deque<ConsultaAdiantada> m_adiantadas;
    // The next files of the type that will be made (at most kArquivosAdiante): their
    // statements may be opened ahead. Six reach past the small files that follow most big ones
    // (after LANCAMENTO_CONTABIL_DIARIO_TCE, the laws before LIQUIDACAO_EMPENHO), so the engine
    // has work while the run finishes a big file.
    static constexpr std::size_t kArquivosAdiante = 6;
    std::vector<std::pair<const ArquivoCatalogo *, const Gerador *>> m_proximos;
    bool m_sondando = false; // a look ahead runs: the generator's operations end it
    bool m_sondado = false;  // the current file looked ahead already
    std::optional<ConsultaAdiantada> m_sondagem;
    int m_adiantadasTomadas = 0;
    std::unique_ptr<LeituraAntecipada> m_cursor;
    Tabela m_cdsGeral;
    int m_linha = 0;
    int m_base = 0;
    int m_colunaEmpresa = -1;
    QString m_entidadeFiltro;
    QString m_sqlAtual;
    bool m_lendoLinhas = false;
    RecordDataset m_cdsVer;

    QStringList m_pastasCriadas;             // type folders this run created
    std::optional<QByteArray> m_iniAnterior; // TCEMTPARAM.INI before GravaINI (if it existed)
    bool m_iniGravado = false;               // GravaINI ran in this run
    bool m_manifestoRetirado = false;
    bool m_transacaoPropria = false;    // the run began the session's transaction and ends it
    bool m_exatosAntes = false;         // DM().valoresExatos before the run
    QHash<QString, Tabela> m_consultas; // consultaDaExecucao
    QHash<QString, QHash<QString, QString>> m_pastas; // acharNaPasta: folder -> lower -> name
    mutable std::unordered_map<const char *, int> m_colunasLiterais;
    mutable QHash<QString, int> m_colunas;
};

// A court table of the wrong form: it lacks a field the generators read.
class ErroTabelaAplic : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a court table (datapacket XML) from the court folder and checks that it has the fields
// the generators read; throws DatapacketError (missing, unreadable) or ErroTabelaAplic.
void carregarTabelaAplic(RecordDataset &ds, const QString &pathAplic, const QString &nome);

} // namespace qorb
