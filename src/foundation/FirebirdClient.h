#pragma once
// The Firebird client library: loading it (the settings may name another one), the private
// Firebird root that lets several processes share an embedded database, and the few
// administrative calls Qt's driver does not offer (creating a database, running a script).

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace qorb {

class FirebirdError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The client library loaded when the settings name none.
inline const QString kClientePadrao = QStringLiteral("libfbclient.so.2");

// Points the FIREBIRD environment variable at the user's private Firebird root (see
// FirebirdRoot.h), made or checked on first use, so that the window and a command-line run can
// open the same embedded database at once. Does nothing when FIREBIRD is already set; when no
// safe root can be had the engine runs on the system's settings. Must run before the client
// library is first used.
void prepararAmbienteFirebird();

// Loads the client library (a file name or path; empty means the default) so that Qt's
// Firebird driver uses it. False, with the reason in *erro, when it cannot be loaded.
bool carregarClienteFirebird(const QString &biblioteca, QString *erro = nullptr);

// Creates an empty database (dialect 3, default character set WIN1252). Throws FirebirdError.
void createDatabase(const QString &fdbPath, const QString &user, const QString &password);

// Splits an isql-style script into statements: comments and blank statements are dropped,
// "SET TERM" changes the terminator, other SET commands and COMMIT are left out.
QStringList splitSqlScript(const QString &script);

// Runs every statement of the script, each in its own committed transaction. Throws
// FirebirdError naming the failing statement and the server's message.
void runSqlScript(const QString &fdbPath, const QString &script, const QString &user,
                  const QString &password);

// Asks the engine, from any thread, to cancel what an attachment is running (`handle`: the
// client library's database handle, as Qt's driver gives it): the running statement fails with
// the engine's cancel error. False when the request could not be made.
bool cancelarOperacaoFirebird(unsigned handle);

// One column of a statement's result as the engine describes it.
struct ColunaDescrita {
    QString nome;       // the column's name as the result gives it (its alias)
    int escala = 0;     // decimals of an exact number (NUMERIC, DECIMAL); 0 otherwise
    bool exato = false; // an exact number with decimals, read as a scaled integer
    // BuscaNativa reads it: a SELECT's column of a type read without the statement's
    // transaction (not a BLOB or an array).
    bool buscaNativa = true;
};

// Describes the columns of a SELECT on an attachment (`handle`: the client library's database
// handle, as Qt's driver gives it) by preparing it, without running it, in a read-only
// transaction of its own kept for the attachment's later descriptions (starting a transaction
// per statement would write the database header each time). Nothing (std::nullopt) when the
// statement cannot be prepared or the library cannot be used: the caller then runs it as it is.
std::optional<std::vector<ColunaDescrita>> descreverColunas(unsigned handle, const QString &sql);
// Ends the describing transaction of an attachment, before the attachment is closed.
void encerrarDescricoes(unsigned handle);

// A fetch that failed in BuscaNativa: the engine's message as Qt's driver words it (the
// status' texts joined by " - ").
struct FalhaBusca {
    QString mensagem;
};

// The rows of a SELECT that Qt's driver prepared and ran, fetched straight from the client
// library instead of through the driver's row cache (`comando`: the statement handle, as the
// driver's result gives it). Each value comes out as the driver would hand it on: the same
// types, texts, dates and typed nulls; the columns marked in `exatas` (exact numbers with
// decimals) come out as Decimal, their nulls as a null text. Needs every column of a type the
// driver reads without the transaction (ColunaDescrita::buscaNativa). The caller keeps the
// statement alive, and on one thread at a time, as long as it fetches.
class BuscaNativa {
public:
    // Throws FirebirdError when the statement cannot be described or a column is of a type it
    // does not read.
    BuscaNativa(unsigned comando, std::vector<bool> exatas);
    ~BuscaNativa();
    BuscaNativa(const BuscaNativa &) = delete;
    BuscaNativa &operator=(const BuscaNativa &) = delete;
    // The columns' names as the driver gives them, and for each whether it is text and its
    // width in bytes.
    const QStringList &campos() const { return m_campos; }
    bool texto(int coluna) const;
    int bytes(int coluna) const;
    // The next row into `linha`; false at the end. Throws FalhaBusca.
    bool buscar(QVariantList &linha);

private:
    struct Estado;
    std::unique_ptr<Estado> m;
    QStringList m_campos;
};

// Whether BuscaNativa can be used (the client library offers what it calls).
bool buscaNativaDisponivel();

// The access plans the engine chooses for statements on a database, as isql's SET PLAN shows
// them ("PLAN JOIN (A NATURAL, B INDEX (PK_B))"), without running them. Parameters are written
// "?". Throws FirebirdError when the database cannot be opened or a statement does not prepare.
class PlanosDeAcesso {
public:
    PlanosDeAcesso(const QString &fdbPath, const QString &user, const QString &password);
    ~PlanosDeAcesso();
    PlanosDeAcesso(const PlanosDeAcesso &) = delete;
    PlanosDeAcesso &operator=(const PlanosDeAcesso &) = delete;
    // The plan of one statement; empty for a statement that reads no table.
    QString plano(const QString &sql);

private:
    struct Estado;
    std::unique_ptr<Estado> m;
};

} // namespace qorb
