#pragma once
// The generation run: the state of the generator window and the operations every record
// generator calls (CRIAR_ARQ, SQL, Incrementar, Log, Fecha_arq, ArqAplic). It runs without any
// window: the window, the command line, tests and scheduled jobs drive the same code and watch
// it through an observer.

#include "BaseDados.h"
#include "Catalogo.h"
#include "FalhaDados.h"
#include "LeituraAntecipada.h"
#include "RecordDataset.h"
#include "RegrasLog.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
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

private:
    std::map<QString, Gerador> m_geradores;
    bool m_limitado = false;
};

// The remittance types as the window shows them.
struct DadosTipoRemessa {
    const char *caption;   // "Carga Inicial"
    const char *tipoPasta; // "CARGA INICIAL"
    const char *pasta;     // "CARGA_INICIAL/"
};
const DadosTipoRemessa &dadosTipo(TipoRemessa tipo);

// State icons of the file list.
enum class IconeArquivo {
    ComErros = 0,
    Gerado = 1,
    SemRegistros = 2,
    Preenchendo = 3,
    ComAdvertencia = 4
};

// One row of the file list.
struct LinhaArquivo {
    QString arquivo;   // caption: the file name
    QString tipo;      // TipoPasta
    QString registros; // number of records
    QString data;      // dd/mm/yyyy
    QString tamanho;   // "1,234 Kb"
    QString status;    // "", "n REGISTROS COM ERROS!", "COM ADVERTÊNCIA!"
    IconeArquivo icone = IconeArquivo::Preenchendo;
    int quantidade = 0; // records, as a number
    bool gravado = false;
    qint64 bytes = 0;
    bool produzido = true; // false: the run has no generator for this file yet
};

// The file list's status of a file the module has no generator for yet.
inline constexpr char kStatusSemGerador[] = "NÃO GERADO: SEM GERADOR NO MÓDULO";
// The file list's status of a file whose writing failed (a full disk): the run ends as a failure.
inline constexpr char kStatusFalhaGravacao[] = "FALHA NA GRAVAÇÃO";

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

// Fields of the window that a pre-check can ask to focus.
enum class CampoDaRemessa { NomeZip, Sequencia, DataTempestivo };

// What the window (or the command line) does while a run goes on. Every hook is optional.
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

enum class ResultadoGeracao {
    Sucesso,         // every file written, log empty
    ComAdvertencias, // written, with warnings in the log
    ComErros,        // some files had errors
    Interrompida,    // a pre-check stopped it before any file
    Cancelada,       // the user stopped it
    Falha,           // a database or disk error ended it
};

class UAplic {
public:
    explicit UAplic(const RegistroGeradores &geradores);

    // ---- What the window collects.
    QString pastaSaida;   // EdtLocal: output folder
    QString itemEntidade; // Cbent item: "0001 - PREFEITURA ..."
    std::array<bool, kTiposRemessa> tipos{};
    int indiceMes = -1;             // CbMes: 0 = January, -1 none
    QString dataTempestivo;         // EdDtTemp: dd/mm/yyyy
    QString sequenciaConciliacao;   // EdtNum
    bool fazerComErros = false;     // "Fazer XMLs mesmo com Erros?"
    bool gerarSemRegistros = false; // "Gerar Arquivos sem Registros"
    bool zipar = false;             // "Zipar Arquivos Gerados?"
    // "Só verificar": every pre-check, generator and check runs, the log and the file list are
    // filled with the record counts, but no court file, no ZIP and no manifest is written, no
    // earlier file is removed and the saved settings do not change.
    bool somenteVerificar = false;
    // The program folder's LOG_ERROS.XML and TCEMTPARAM.INI are left as they are (the year's
    // check, a run into a scratch folder to compare with the history).
    bool preservarPastaPrograma = false;
    QString nomeZip; // NomeArqZIP
    // The choice list "Escolha os XMLs": entry -> ticked. Built from the catalogue, all ticked
    // except the vetoed entries.
    std::vector<std::pair<QString, bool>> escolha;
    void marcarTodos(bool marcado);                    // "Marcar/Desmarcar Todos."
    bool marcar(const QString &entrada, bool marcado); // false when there is no such entry
    // Remittance type rules: Tempestivos excludes the other three.
    bool podeMarcar(TipoRemessa tipo) const;

    ObservadorGeracao *observador = nullptr;

    // The item text of an entity as the entity box shows it: "0001 - NOME".
    static QString itemDeEntidade(int empresa, const QString &nome);
    // The entity code of an item: its first four characters as a number ("0012 ..." -> "12").
    static QString entidadeDoItem(const QString &item);

    // ---- Settings: restores the window's fields from TCEMTPARAM.INI and writes them back.
    void lerConfiguracao();
    void GravaINI() const;

    // ---- The run (the "Iniciar Geração" click).
    ResultadoGeracao executar();
    // Stop requested; safe from any thread. The run stops within one row or before the next
    // statement: the file in progress is not written, later ones are skipped, and the files
    // this run wrote are removed (no ZIP, no manifest), so no partial remittance is left.
    void cancelar() { m_pedidoParada.pedir(); }
    bool paradaPedida() const { return m_pedidoParada.pedido(); }

    // ---- State of the run (the window's fields).
    QString Caminho, Pasta, TipoPasta, ArqXML, Dia, Mes, Ano, Entidade, DTemp, PathAplic;
    bool Parar = false;
    int QtdErros = 0;
    int ErrosGeral = 0;
    bool ComErros = false;
    bool Advertencia = false;
    QString TipoERRO;
    bool cancelada = false;
    bool geradorEmCurso = false; // a file's generator is running (not a check of the run)
    QString arquivoZip;          // the archive written, if any
    QString mensagemFinal;
    // The file and the row of the books that ended the run by a failure, where there is one.
    QString arquivoFalha;
    int registroFalha = 0;
    Barra P1, P2, P3;
    std::vector<LinhaArquivo> arquivos;
    int linhaAtual = -1; // Ilst: the row of the file being generated
    QStringList sqls;    // the "SQL dos Arquivos" page
    RecordDataset CdsLog;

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
    // One finding in CdsLog, an error unless Advertencia is set, with the code of its rule.
    void Log(const Regra &regra, const QString &descricao, const QString &resolver, int registro);
    void ArqAplic(const QString &nome);
    bool VerificaSeFazXML();
    void ProcedureVazia();

    // The current generator's query result and its current row. SQL fills it; a generator that
    // builds its rows itself hands them over with usarLinhas.
    const Tabela &CdsGeral() const { return m_cdsGeral; }
    void usarLinhas(Tabela linhas);
    int linha = 0;
    // True as well once a stop was requested, so that the generator's row loop ends.
    bool eof() const { return Parar || linha >= m_cdsGeral.linhas(); }
    // 1-based number of the current row, as the log reports it.
    int RecNo() const { return m_base + linha + 1; }
    // The current row's value of a column, as text ("" when null). A column the rows do not
    // have raises ErroGerador naming the file and the column. The column's position is found
    // once per file: a name given as a literal is remembered by its address.
    template <std::size_t N> QString campo(const char (&nome)[N]) const {
        return m_cdsGeral.texto(linha, colunaLiteral(nome));
    }
    QString campo(const QString &nome) const { return m_cdsGeral.texto(linha, coluna(nome)); }
    // Whether the rows have the column (for statements whose columns vary by design).
    bool temCampo(const QString &nome) const { return m_cdsGeral.coluna(nome) >= 0; }
    // Files of the run that the catalogue says are produced but have no generator yet.
    QStringList naoProduzidos;
    // The court reference table loaded by ArqAplic.
    RecordDataset CdsVer;
    // Exact match of a value in one column of CdsVer.
    bool localizarVer(const QString &coluna, const QString &valor) const;

    // The rows of a small lookup statement (a law, a supplier's name), read once per run: the
    // run reads one snapshot of the books, so the same statement with the same values answers
    // the same rows until it ends. Not for a file's own rows (SQL streams those).
    const Tabela &consultaDaExecucao(const QString &sql, const QVariantList &parametros = {});
    // The path of a file in a folder, its name matched without regard to case (as
    // findInFolderNoCase), the folder read once per run: attachments are not made while it runs.
    QString acharNaPasta(const QString &pasta, const QString &nome);

    // The date of "today" for the log and the file list; tests may fix it.
    std::function<QDateTime()> agora;

private:
    int coluna(const QString &nome) const;
    int colunaLiteral(const char *nome) const;
    bool preChecagens();
    bool verificaRestosAPagar();
    bool executarTipo(TipoRemessa tipo);
    void notificarBarras();
    void processar();
    void iniciarLog();
    void salvarLog();
    void salvarLogAposFalha();
    void semGerador(const ArquivoCatalogo &arquivo);
    void verificarParada();
    // A database error while a stop is asked: the statement was cancelled at the user's
    // request (the window asks the database to cancel it), so the run ends as cancelled.
    bool canceladaPeloBanco(const std::exception &e);
    void descartarGravados();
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
    // Where a file's statement stands: its text, and whether its rows are being read.
    QString m_sqlAtual;
    bool m_lendoLinhas = false;
    // A cancelled run leaves the output as it found it: the type folders it created and left
    // empty are removed and TCEMTPARAM.INI gets back what it held before the run.
    void desfazerCancelada();
    // Removes, once per run, the manifest and the archive of an earlier run: the files they
    // describe are about to be replaced, and a run that does not end well must not leave them
    // claiming those files.
    void retirarManifestoAnterior();
    // Temporary files a killed earlier run left in a folder of this run.
    void limparTemporarios(const QString &pasta);

    const RegistroGeradores &m_geradores;
    PedidoParada m_pedidoParada;
    Tabela m_cdsGeral;
    // The statement's cursor while rows remain; the rows before the current batch; the entity
    // column and value the rows are narrowed to (-1: all).
    void lerLote();
    std::unique_ptr<LeituraAntecipada> m_cursor;
    int m_base = 0;
    int m_colunaEmpresa = -1;
    QString m_entidadeFiltro;
    bool m_logIniciado = false;
    QStringList m_pastasCriadas;             // type folders this run created
    std::optional<QByteArray> m_iniAnterior; // TCEMTPARAM.INI before GravaINI (if it existed)
    bool m_iniGravado = false;               // GravaINI ran in this run
    bool m_manifestoRetirado = false;
    bool m_transacaoPropria = false; // the run began the session's transaction and ends it
    void esquecerExecucao();
    QHash<QString, Tabela> m_consultas;               // consultaDaExecucao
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
