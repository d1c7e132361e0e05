#pragma once
// The database session: one connection to the year's accounting database, the shared rows
// every window reads (client, entities, crest), the report header and signature records, and
// the lookups used by reports and generators.

#include "TravaConexao.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qorb {

// A failed statement or connection; the text carries the server's own words.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// No QORB.INI in the program folder: the text names the file, the folder and how to create it.
class ConfiguracaoAusente : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// True when the program folder holds a QORB.INI (name matched without regard to case).
bool temConfiguracao();

// The message for a program folder without QORB.INI.
QString mensagemSemConfiguracao();

// The text of a database value as the generators read it: dates dd/mm/yyyy (with the time only
// when there is one), numbers with the decimal comma and no thousands separator, nulls empty.
QString textoDoValor(const QVariant &v);

// Rows read by a SELECT, held in memory. Columns are found by name without regard to case.
class Tabela {
public:
    Tabela() = default;
    Tabela(QStringList campos, std::vector<QVariantList> linhas, std::vector<int> larguras = {});

    const QStringList &campos() const { return m_campos; }
    int colunas() const { return int(m_campos.size()); }
    int linhas() const { return int(m_linhas.size()); }
    bool vazia() const { return m_linhas.empty(); }
    int coluna(const QString &nome) const; // -1 when absent

    QVariant valor(int linha, int coluna) const;
    QVariant valor(int linha, const QString &campo) const;
    QString texto(int linha, int coluna) const;
    QString texto(int linha, const QString &campo) const;
    bool nulo(int linha, const QString &campo) const;
    // Value of the first row, empty when there is none.
    QString primeiro(const QString &campo) const { return vazia() ? QString() : texto(0, campo); }

    // Keeps only the rows whose column equals the value (compared as text).
    void filtrar(const QString &campo, const QString &valor);
    // Hands the rows over and is left without rows (its columns stay).
    std::vector<QVariantList> tirarLinhas() { return std::exchange(m_linhas, {}); }

private:
    QStringList m_campos;
    std::vector<QVariantList> m_linhas;
};

// A SELECT read forward, row by row, straight from the database: a result of any size never
// sits whole in memory. Values come as TDM::abrir gives them (CHAR columns cut to their width).
class Cursor {
public:
    // `exatas`: the columns whose text (the statement casts them) is an exact number with
    // decimals, handed on as Decimal. `trava`: the connection's lock, held for every call on the
    // statement (running it, each fetch, closing it); none when only one thread uses it.
    // `nativa`: the rows are fetched straight from the client library (BuscaNativa), the
    // columns in `exatas` then read from their scaled integers instead of their text.
    Cursor(const QSqlDatabase &db, const QString &sql, const QVariantList &parametros,
           std::vector<bool> exatas = {}, std::shared_ptr<TravaConexao> trava = {},
           bool nativa = false);
    // No statement: no columns, no rows.
    Cursor();
    ~Cursor();
    Cursor(Cursor &&) noexcept;
    Cursor &operator=(Cursor &&) noexcept;
    const QStringList &campos() const { return m_campos; }
    // The next row into `linha`; false at the end. The same as buscar and then converter.
    bool proxima(QVariantList &linha);
    // The next row as the driver gives it, fetched under the connection's lock; false at the
    // end. Throws DatabaseError when the fetch fails.
    bool buscar(QVariantList &linha);
    // The same, row after row under one taking of the lock: `trava` holds it from the first
    // row on (taken here when it does not) and lets it go as soon as another thread asks for
    // the connection, so that one waits for one row at most, as with buscar.
    bool buscar(QVariantList &linha, std::unique_lock<TravaConexao> &trava);
    // A fetched row's values as proxima hands them on (exact numbers, CHAR widths), column by
    // column from the first; throws DatabaseError on the first value that cannot be read. Uses
    // nothing of the connection: another thread may convert while this one fetches.
    void converter(QVariantList &linha) const;
    // One fetched value of a column, converted as converter does.
    QVariant converterValor(int coluna, const QVariant &valor) const;
    // Closes the statement (under the connection's lock) once its rows are fetched, keeping
    // what converter needs: the thread that read the rows closes it, not the one that takes
    // them, which may then go on while another statement runs on the connection.
    void fechar();
    // Whether the rows are fetched straight from the client library (BuscaNativa).
    bool nativa() const;

private:
    bool buscarNaVez(QVariantList &linha);
    struct Estado;
    std::unique_ptr<Estado> m;
    QStringList m_campos;
};

struct Cabecalho {
    QString CNPJ_ENTIDADE, NOME_ENTIDADE, ENDERECO_ENTIDADE;
};

struct Assinatura {
    QString NOME_ORDENADOR, CARGO_ORDENADOR, NOME_CONTADOR, CARGO_CONTADOR, NOME_TESOUREIRO,
        CARGO_TESOUREIRO, NOME_AUTORIDADE, CARGO_AUTORIDADE, NOME_FINANCAS, CARGO_FINANCAS;
};

// Connection settings read from QORB.INI. The login defaults to the suite's fixed user and
// can be changed with the keys "Usuario_BD" and "Senha_BD"; it is never logged or shown.
struct ParametrosConexao {
    QString ano;
    QString banco;      // database path ("server:path" in server mode)
    QString biblioteca; // client library ("DLL")
    QString usuario;
    QString senha;
    static ParametrosConexao doIni(const QString &iniPath);
};

class TDM {
public:
    TDM();
    ~TDM();
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    // Checks that the Firebird driver and client library can be loaded and fills in the
    // database path. On a missing library shows the suite's message and asks the application
    // to end; returns false then.
    bool ConexaoBeforeConnect();
    // Connects (running ConexaoBeforeConnect first). Throws ConfiguracaoAusente when the
    // program folder has no QORB.INI, DatabaseError on any other failure.
    void conectar();
    // Connects to an explicit database file or "server:path", for tools and tests.
    void conectar(const QString &banco, const QString &usuario = QString(),
                  const QString &senha = QString());
    // Connects with the settings another session used (a worker thread's own connection to
    // the same database, under the same login). Throws DatabaseError.
    void conectar(const ParametrosConexao &parametros);
    const ParametrosConexao &parametros() const { return m_params; }
    void desconectar();
    // Cancels, from any thread, the statement this session's connection is running: it fails
    // with the engine's cancel error (a DatabaseError). False when there is no connection or
    // the request could not be made.
    bool cancelarOperacao() const;
    bool conectado() const;
    QString banco() const { return m_params.banco; }
    QSqlDatabase conexao() const;

    // Runs a SELECT with bound parameters and returns its rows. Throws DatabaseError.
    Tabela abrir(const QString &sql, const QVariantList &parametros = {}) const;
    // Runs a SELECT with bound parameters and returns a forward cursor on its rows.
    Cursor cursor(const QString &sql, const QVariantList &parametros = {}) const;
    // The same in two steps, for a statement opened ahead on another thread: made here, on the
    // session's own thread (it reads how the statement's columns come, as cursor does, and tells
    // no one), then called once on any thread to run the statement and hand its cursor (as
    // cursor does; throws DatabaseError). aoConsultar is the caller's to tell, when the
    // statement counts as sent (anunciarConsulta).
    std::function<Cursor()> aberturaCursor(const QString &sql,
                                           const QVariantList &parametros = {}) const;
    void anunciarConsulta(const QString &sql, const QVariantList &parametros) const {
        if (aoConsultar)
            aoConsultar(sql, parametros);
    }
    // When set, told of every SELECT that abrir and cursor run, just before it runs (the run
    // benchmark times them again as the run's database floor).
    std::function<void(const QString &sql, const QVariantList &parametros)> aoConsultar;
    // While set, abrir and cursor hand NUMERIC and DECIMAL values with decimals on exactly, as
    // Decimal (the text of the value; converts to double and to the session's text), instead of
    // the driver's binary floating point, which keeps only 15 significant digits. The
    // generation run sets it: every amount reaches the court files as the books hold it.
    bool valoresExatos = false;
    // While valoresExatos is set: the rows are fetched straight from the client library
    // (BuscaNativa) wherever that gives the same values, the exact ones from their scaled
    // integers. Cleared, every row goes through Qt's driver (the tests compare both).
    bool leituraNativa = true;
    // The connection's lock: every call of this session on its connection holds it, and so does
    // a cursor's reader on another thread (LeituraAntecipada).
    const std::shared_ptr<TravaConexao> &trava() const { return m_trava; }
    // Runs a statement with bound parameters; returns the rows affected. Throws DatabaseError.
    int executar(const QString &sql, const QVariantList &parametros = {}) const;

    // The shared transaction: every explicit start, commit and rollback of the windows.
    void iniciarTransacao();
    void commit();
    void rollback();
    bool emTransacao() const { return m_transacao; }
    // Rows the last apply of cached changes failed to write.
    int Erros = 0;

    // Shared rows, reopened by their users.
    Tabela CdsCliente() const { return abrir(QStringLiteral("SELECT * FROM CADCLI")); }
    Tabela CdsEntidade() const {
        return abrir(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC"));
    }
    Tabela CdsLogo() const { return abrir(QStringLiteral("SELECT * FROM LOGO")); }
    QByteArray logo() const;
    // The exercise year of the database (CADCLI.MEXER).
    QString exercicio() const;

    // Report header and signatures, filled by the lookups below.
    Cabecalho cabecalho;
    Assinatura assinatura;

    void Retorna_Entidade(int entidade);
    void Retorna_Assinatura(const QString &data, const QString &codLo, int entidade);
    QString Retorna_Cargo(const QString &cargo, const QString &campo, int entidade) const;
    bool DEVOLVE_CODRE(QString &codRec);
    static QString TAM(const QString &x);

    // Forgets cached lookups (the court's revenue chart) so the next use reads them again.
    void limparCache();

private:
    QString m_nome;
    ParametrosConexao m_params;
    bool m_transacao = false;
    bool m_registrada = false;
    bool m_balcoCarregado = false;
    std::atomic<unsigned> m_handleNativo{0}; // the client library's handle of the connection
    std::shared_ptr<TravaConexao> m_trava = std::make_shared<TravaConexao>();
    std::vector<std::pair<QString, QString>> m_balco; // BALCO, TIPO sorted by BALCO
    // valoresExatos: the statement to run for a statement (its exact columns cast to text) and
    // which columns those are, found once per statement text.
    struct LeituraExata {
        QString sql;
        std::vector<bool> exatas;
        // The statement as it stands (not `sql`) can be read by BuscaNativa, the exact columns
        // from their scaled integers: the same values as `sql` gives, for less work.
        bool nativa = false;
    };
    const LeituraExata &leituraExata(const QString &sql) const;
    mutable QHash<QString, LeituraExata> m_leiturasExatas;
};

// The session of the process; in a thread that installed one (SessaoDaThread), that one.
TDM &DM();

// Makes DM() answer the given session in the calling thread while the object lives: a worker
// thread runs on a connection of its own, Qt's connections belonging to the thread that made
// them.
class SessaoDaThread {
public:
    explicit SessaoDaThread(TDM &sessao);
    ~SessaoDaThread();
    SessaoDaThread(const SessaoDaThread &) = delete;
    SessaoDaThread &operator=(const SessaoDaThread &) = delete;

private:
    TDM *m_anterior;
};

} // namespace qorb
