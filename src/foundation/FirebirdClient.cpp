/*
 * Loads the Firebird client library at run time, resolves its entry points once, and uses them to
 * create databases, run SQL scripts, cancel a running operation, describe a query's columns, fetch
 * rows straight into QVariants and read access plans. Every job passes through api(), which throws
 * FirebirdError while the library or any required symbol is missing. carregarClienteFirebird runs
 * prepararAmbienteFirebird before dlopen, so FIREBIRD and FIREBIRD_LOCK are set before the client
 * starts. Attachments opened here speak WIN1252. Handles that come from Qt's driver speak UTF-8.
 * The process-wide state is the library handle, its last load error and the map of describing
 * transactions under its mutex.
 */
#include "FirebirdClient.h"

#include "Decimal.h"
#include "FirebirdRoot.h"
#include "Win1252.h"

#include <QDateTime>
#include <QFile>
#include <QVariant>
#include <dlfcn.h>
#include <ibase.h>
#include <cstring>
#include <map>
#include <mutex>

namespace qorb {
namespace {

// The administrative entry points, resolved from the loaded client library.
struct Api {
    decltype(&isc_attach_database) attach = nullptr;
    decltype(&isc_detach_database) detach = nullptr;
    decltype(&isc_dsql_execute_immediate) executeImmediate = nullptr;
    decltype(&isc_start_transaction) startTransaction = nullptr;
    decltype(&isc_commit_transaction) commit = nullptr;
    decltype(&isc_rollback_transaction) rollback = nullptr;
    decltype(&fb_interpret) interpret = nullptr;
    decltype(&isc_dsql_allocate_statement) allocateStatement = nullptr;
    decltype(&isc_dsql_prepare) prepare = nullptr;
    decltype(&isc_dsql_sql_info) sqlInfo = nullptr;
    decltype(&isc_dsql_free_statement) freeStatement = nullptr;
    decltype(&isc_dsql_describe) describe = nullptr;
    decltype(&isc_dsql_fetch) fetch = nullptr;
    // True only when all thirteen pointers above were found; api() checks it on every call.
    bool ok = false;
};

// The first handle carregarClienteFirebird loads successfully; a later load never replaces it, so
// every symbol comes from this library.
void *g_library = nullptr;
// The dlerror text of the last failed load, appended to the message api() throws.
QString g_libraryError;

// Symbols are resolved only once per process. A library chosen by name must be loaded before the
// first call; otherwise the default one is loaded here. If that load fails, the attempt is spent
// and every later call throws.
Api &api() {
    static Api a;
    static std::once_flag once;
    std::call_once(once, [] {
        QString err;
        if (!g_library && !carregarClienteFirebird(QString(), &err))
            return;
        auto sym = [](const char *n) { return dlsym(g_library, n); };
        a.attach = reinterpret_cast<decltype(a.attach)>(sym("isc_attach_database"));
        a.detach = reinterpret_cast<decltype(a.detach)>(sym("isc_detach_database"));
        a.executeImmediate =
            reinterpret_cast<decltype(a.executeImmediate)>(sym("isc_dsql_execute_immediate"));
        a.startTransaction =
            reinterpret_cast<decltype(a.startTransaction)>(sym("isc_start_transaction"));
        a.commit = reinterpret_cast<decltype(a.commit)>(sym("isc_commit_transaction"));
        a.rollback = reinterpret_cast<decltype(a.rollback)>(sym("isc_rollback_transaction"));
        a.interpret = reinterpret_cast<decltype(a.interpret)>(sym("fb_interpret"));
        a.allocateStatement =
            reinterpret_cast<decltype(a.allocateStatement)>(sym("isc_dsql_allocate_statement"));
        a.prepare = reinterpret_cast<decltype(a.prepare)>(sym("isc_dsql_prepare"));
        a.sqlInfo = reinterpret_cast<decltype(a.sqlInfo)>(sym("isc_dsql_sql_info"));
        a.freeStatement =
            reinterpret_cast<decltype(a.freeStatement)>(sym("isc_dsql_free_statement"));
        a.describe = reinterpret_cast<decltype(a.describe)>(sym("isc_dsql_describe"));
        a.fetch = reinterpret_cast<decltype(a.fetch)>(sym("isc_dsql_fetch"));
        a.ok = a.attach && a.detach && a.executeImmediate && a.startTransaction && a.commit &&
               a.rollback && a.interpret && a.allocateStatement && a.prepare && a.sqlInfo &&
               a.freeStatement && a.describe && a.fetch;
    });
    if (!a.ok)
        throw FirebirdError(
            (QStringLiteral("Biblioteca cliente do Firebird indisponível: ") + g_libraryError)
                .toStdString());
    return a;
}

// fb_interpret moves p through the status vector one message at a time and returns the message's
// length, 0 after the last one; the messages are joined by line breaks.
QString statusText(const ISC_STATUS *status) {
    QString out;
    char buf[1024];
    const ISC_STATUS *p = status;
    while (api().interpret(buf, sizeof buf, &p) > 0) {
        if (!out.isEmpty())
            out += '\n';
        out += fromWin1252(QByteArrayView(buf, qstrlen(buf)));
    }
    return out;
}

// A status vector reports an error when its first element is 1 and the error code after it is
// nonzero.
bool failed(const ISC_STATUS *status) {
    return status[0] == 1 && status[1] != 0;
}

// For a type BuscaNativa reads, the type of a null of the column as Qt's driver hands it on
// (`escalado`: an exact number with decimals); nothing for the others (a BLOB, an array), which
// need the statement's transaction.
std::optional<QMetaType> tipoDoNulo(int tipo, bool escalado) {
    switch (tipo) {
    case SQL_VARYING:
    case SQL_TEXT:
        return QMetaType::fromType<QString>();
    case SQL_SHORT:
    case SQL_LONG:
        // Scaled integers come out of Qt's driver as double, so a null one is a null double.
        return escalado ? QMetaType::fromType<double>() : QMetaType::fromType<int>();
    case SQL_INT64:
        return escalado ? QMetaType::fromType<double>() : QMetaType::fromType<qlonglong>();
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return QMetaType::fromType<double>();
    case SQL_TIMESTAMP:
        return QMetaType::fromType<QDateTime>();
    case SQL_TYPE_TIME:
        return QMetaType::fromType<QTime>();
    case SQL_TYPE_DATE:
        return QMetaType::fromType<QDate>();
    case SQL_BOOLEAN:
        return QMetaType::fromType<bool>();
    default:
        return std::nullopt;
    }
}

// Owns one attachment: it attaches in the constructor, throwing FirebirdError with the engine's
// message, and detaches in the destructor.
class Attachment {
public:
    // The parameter block is a version byte followed by items, each a tag, a one-byte length and
    // the bytes; a user "ana" becomes the tag, 3, 'a', 'n', 'a'.
    Attachment(const QString &path, const QString &user, const QString &password) {
        QByteArray dpb;
        dpb.append(char(isc_dpb_version1));
        auto add = [&dpb](char tag, const QByteArray &v) {
            dpb.append(tag);
            dpb.append(char(v.size()));
            dpb.append(v);
        };
        add(isc_dpb_user_name, user.toUtf8());
        add(isc_dpb_password, password.toUtf8());
        // The connection's character set matches toWin1252 and fromWin1252, which encode the SQL
        // sent and decode the messages and plans received.
        add(isc_dpb_lc_ctype, "WIN1252");
        const QByteArray name = QFile::encodeName(path);
        ISC_STATUS_ARRAY st;
        if (api().attach(st, short(name.size()), name.constData(), &m_db, short(dpb.size()),
                         dpb.constData()))
            throw FirebirdError(
                (QStringLiteral("Não foi possível abrir %1: %2").arg(path, statusText(st)))
                    .toStdString());
    }
    ~Attachment() {
        ISC_STATUS_ARRAY st;
        if (m_db)
            api().detach(st, &m_db);
    }
    // Zero until the attach succeeds; runSqlScript and PlanosDeAcesso hand it to the engine
    // directly.
    isc_db_handle m_db = 0;
};

} // namespace

// Runs at most once. Nothing happens when FIREBIRD is already set or no system root is found;
// otherwise the candidate roots are tried in order, and the first one prepararRaizFirebird accepts
// becomes FIREBIRD.
void prepararAmbienteFirebird() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (qEnvironmentVariableIsSet("FIREBIRD"))
            return;
        const QString sistema = raizFirebirdSistema();
        if (sistema.isEmpty())
            return;
        for (const QString &root : locaisRaizFirebird()) {
            QString motivo;
            if (prepararRaizFirebird(root, sistema, &motivo)) {
                qputenv("FIREBIRD", QFile::encodeName(root));
                // The engine's lock files go to the user's own folder, never to the shared
                // temporary one, where the first user's folder would shut the others out.
                const QString lock = pastaBloqueioPrivada(root, &motivo);
                // A FIREBIRD_LOCK already in the environment is kept; a warning is given only when
                // no private lock folder could be made.
                if (!lock.isEmpty() && !qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
                    qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
                else if (lock.isEmpty())
                    qWarning("Pasta de bloqueio do Firebird recusada: %s", qUtf8Printable(motivo));
                // The first accepted root ends the search, even when its lock folder was refused.
                return;
            }
            qWarning("Pasta privada do Firebird recusada: %s", qUtf8Printable(motivo));
        }
    });
}

// A blank name loads kClientePadrao. RTLD_NOW resolves every symbol at load time; RTLD_GLOBAL
// makes the library's symbols visible to libraries loaded after it. Returns true for any
// successful load, but only the first handle is kept.
bool carregarClienteFirebird(const QString &biblioteca, QString *erro) {
    prepararAmbienteFirebird();
    const QString name = biblioteca.trimmed().isEmpty() ? kClientePadrao : biblioteca;
    void *h = dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_GLOBAL);
    if (!h) {
        g_libraryError = QString::fromLocal8Bit(dlerror());
        if (erro)
            *erro = g_libraryError;
        return false;
    }
    if (!g_library)
        g_library = h;
    return true;
}

// The engine parses CREATE DATABASE itself, so null database and transaction handles go to
// execute_immediate; the new database's handle comes back in db, which is then detached.
void createDatabase(const QString &fdbPath, const QString &user, const QString &password) {
    Api &a = api();
    // Quotes are doubled so each value stays one literal: a path /d/o'k.fdb is written as
    // '/d/o''k.fdb'. The statement uses SQL dialect 3.
    QString sql = QStringLiteral("CREATE DATABASE '%1' USER '%2' PASSWORD '%3' "
                                 "PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252")
                      .arg(QString(fdbPath).replace('\'', "''"), QString(user).replace('\'', "''"),
                           QString(password).replace('\'', "''"));
    const QByteArray bytes = toWin1252(sql);
    ISC_STATUS_ARRAY st;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    if (a.executeImmediate(st, &db, &tr, 0, bytes.constData(), 3, nullptr))
        throw FirebirdError(
            (QStringLiteral("Não foi possível criar o banco %1: %2").arg(fdbPath, statusText(st)))
                .toStdString());
    a.detach(st, &db);
}

// Splits a script at the current terminator, skipping comments and keeping quoted text whole. SET
// TERM changes the terminator, and other SET commands and COMMIT are dropped.
QStringList splitSqlScript(const QString &script) {
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    auto flush = [&] {
        const QString s = cur.trimmed();
        cur.clear();
        if (s.isEmpty())
            return;
        const QString up = s.toUpper();
        if (up.startsWith("SET TERM")) {
            // "SET TERM ^" (its own end being the old ";") leaves " ^" after the eight letters,
            // which trims to "^".
            term = s.mid(8).trimmed();
            return;
        }
        // These are commands for an interactive tool: runSqlScript opens and commits its
        // transactions itself.
        if (up.startsWith("SET ") || up == "COMMIT" || up == "COMMIT WORK")
            return;
        out << s;
    };
    const int n = script.size();
    for (int i = 0; i < n;) {
        const QChar c = script[i];
        // The comment is skipped up to the line break, which the next step copies as an ordinary
        // character.
        if (c == '-' && i + 1 < n && script[i + 1] == '-') {
            while (i < n && script[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && script[i + 1] == '*') {
            const int end = script.indexOf("*/", i + 2);
            i = end < 0 ? n : end + 2;
            cur += ' ';
            continue;
        }
        // A doubled quote stays inside the text, so 'it''s; ok' is copied as one piece and its ";"
        // never splits. An unclosed quote copies to the end, and i passes n.
        if (c == '\'' || c == '"') {
            int j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            cur += script.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        // "SET TERM x ;" is itself ended by the old terminator.
        if (QStringView(script).mid(i).startsWith(term)) {
            flush();
            i += term.size();
            continue;
        }
        cur += c;
        ++i;
    }
    // A last statement without a terminator is still kept.
    flush();
    return out;
}

namespace {

// Statements that change metadata must be committed before later statements can use it.
bool isDdl(const QString &statement) {
    // Only the first 40 characters are tested, trimmed and upper-cased, as prefixes.
    static const char *const kinds[] = {"CREATE", "ALTER",  "DROP",    "RECREATE",     "COMMENT",
                                        "GRANT",  "REVOKE", "DECLARE", "SET GENERATOR"};
    const QString up = statement.left(40).trimmed().toUpper();
    for (const char *k : kinds)
        if (up.startsWith(QLatin1String(k)))
            return true;
    return false;
}

} // namespace

// Opens its own attachment and runs the statements in order. Statements that change no metadata
// share one transaction, started when needed. A metadata statement first commits the open
// transaction, then runs and commits alone. For [INSERT, INSERT, CREATE, INSERT], the two inserts
// commit before CREATE, and the last insert commits at the end. The first failure rolls back only
// the open transaction and throws with its 1-based number.
void runSqlScript(const QString &fdbPath, const QString &script, const QString &user,
                  const QString &password) {
    Api &a = api();
    Attachment att(fdbPath, user, password);
    const QStringList statements = splitSqlScript(script);
    // Data statements share one transaction; each metadata statement is committed on its own.
    isc_tr_handle tr = 0;
    ISC_STATUS_ARRAY st;
    auto commit = [&] {
        // With no transaction open this does nothing; tr goes back to 0 so the next statement
        // starts a new one.
        if (tr && a.commit(st, &tr))
            throw FirebirdError(statusText(st).toStdString());
        tr = 0;
    };
    for (int k = 0; k < statements.size(); ++k) {
        const bool ddl = isDdl(statements[k]);
        if (ddl)
            commit();
        // A null parameter block takes the engine's default transaction settings.
        if (!tr && a.startTransaction(st, &tr, 1, &att.m_db, 0, nullptr))
            throw FirebirdError(statusText(st).toStdString());
        const QByteArray bytes = toWin1252(statements[k]);
        if (a.executeImmediate(st, &att.m_db, &tr, 0, bytes.constData(), 3, nullptr)) {
            const QString msg = statusText(st);
            ISC_STATUS_ARRAY st2;
            // The rollback's own status is ignored, so the message stays that of the failed
            // statement; the attachment detaches as the exception leaves.
            a.rollback(st2, &tr);
            throw FirebirdError(QStringLiteral("Erro no comando %1 do script: %2\n%3")
                                    .arg(k + 1)
                                    .arg(msg, statements[k].left(400))
                                    .toStdString());
        }
        if (ddl)
            commit();
    }
    commit();
}

// The handle is a database handle of another connection; zero gives false. fb_cancel_operation is
// looked up once and apart from Api, so a client without it only makes this return false. Returns
// true when the engine accepts the cancel request.
bool cancelarOperacaoFirebird(unsigned handle) {
    if (!handle)
        return false;
    using Cancelar = decltype(&fb_cancel_operation);
    static const Cancelar cancelar = [] {
        // api() throws when the library is missing; the static is then not initialized, and the
        // next call tries again.
        api(); // the library is loaded
        return reinterpret_cast<Cancelar>(dlsym(g_library, "fb_cancel_operation"));
    }();
    if (!cancelar)
        return false;
    ISC_STATUS_ARRAY st;
    isc_db_handle h = handle;
    return !cancelar(st, &h, fb_cancel_raise);
}

namespace {
// The describing transaction of each attachment (descreverColunas).
std::mutex g_descricoesMutex;
// Maps a database handle to its open describing transaction; descreverColunas fills it and
// encerrarDescricoes empties it. The mutex guards only the map.
std::map<unsigned, isc_tr_handle> g_descricoes;
} // namespace

// Removes the handle's transaction under the lock and commits it after the lock is released; a
// later descreverColunas on the handle starts a fresh one.
void encerrarDescricoes(unsigned handle) {
    isc_tr_handle tr = 0;
    {
        const std::lock_guard<std::mutex> trava(g_descricoesMutex);
        const auto it = g_descricoes.find(handle);
        if (it == g_descricoes.end())
            return;
        tr = it->second;
        g_descricoes.erase(it);
    }
    ISC_STATUS_ARRAY st;
    api().commit(st, &tr);
}

// Returns nothing instead of throwing when the library is missing or any engine call fails. The
// statement is prepared in the handle's describing transaction, which stays open for later calls.
// For each result column it gives the name, whether it is an exact number with decimals, its count
// of decimals, and whether BuscaNativa can read it.
std::optional<std::vector<ColunaDescrita>> descreverColunas(unsigned handle, const QString &sql) {
    if (!handle)
        return std::nullopt;
    Api *ap = nullptr;
    try {
        ap = &api();
    } catch (const FirebirdError &) {
        return std::nullopt;
    }
    Api &a = *ap;
    ISC_STATUS_ARRAY st;
    isc_db_handle db = handle;
    isc_tr_handle tr = 0;
    {
        const std::lock_guard<std::mutex> trava(g_descricoesMutex);
        // operator[] puts a zero entry for a new handle; the transaction is started just below.
        tr = g_descricoes[handle];
    }
    if (!tr) {
        // Read-only and read-committed: it locks nothing, reads no row and holds back no
        // garbage collection.
        static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                   isc_tpb_rec_version, isc_tpb_nowait};
        // On failure the entry stays zero, so the next call tries again.
        if (a.startTransaction(st, &tr, 1, &db, short(sizeof tpb), tpb))
            return std::nullopt;
        const std::lock_guard<std::mutex> trava(g_descricoesMutex);
        g_descricoes[handle] = tr;
    }
    isc_stmt_handle comando = 0;
    // Drops only the statement; the transaction is kept for reuse.
    const auto fim = [&] {
        ISC_STATUS_ARRAY s2;
        if (comando)
            a.freeStatement(s2, &comando, DSQL_drop);
    };
    if (a.allocateStatement(st, &db, &comando)) {
        fim();
        return std::nullopt;
    }
    // The connection of Qt's driver speaks UTF-8.
    const QByteArray texto = sql.toUtf8();
    // Room for one column first; prepare still sets sqld to the real count.
    std::vector<char> memoria(XSQLDA_LENGTH(1));
    auto *da = reinterpret_cast<XSQLDA *>(memoria.data());
    da->version = SQLDA_VERSION1;
    da->sqln = 1;
    if (a.prepare(st, &tr, &comando, 0, texto.constData(), 3, da)) {
        fim();
        return std::nullopt;
    }
    // A five-column query gives sqld 5 against sqln 1: the area is rebuilt for five and described
    // again.
    if (da->sqld > da->sqln) {
        const short n = da->sqld;
        memoria.assign(XSQLDA_LENGTH(n), 0);
        da = reinterpret_cast<XSQLDA *>(memoria.data());
        da->version = SQLDA_VERSION1;
        da->sqln = n;
        if (a.describe(st, &comando, 1, da)) {
            fim();
            return std::nullopt;
        }
    }
    // Only a SELECT's rows are fetched (an executed procedure gives its one row when it runs).
    bool select = false;
    {
        const char pedido[] = {isc_info_sql_stmt_type};
        char resposta[16] = {};
        if (!a.sqlInfo(st, &comando, short(sizeof pedido), pedido, short(sizeof resposta),
                       resposta) &&
            resposta[0] == isc_info_sql_stmt_type) {
            // The answer is the item byte, a two-byte little-endian length, then the value, also
            // little-endian; n = 4 reads bytes 6 down to 3. A failed call leaves select false, so
            // no column gets buscaNativa.
            const int n = (resposta[1] & 0xff) | ((resposta[2] & 0xff) << 8);
            int tipo = 0;
            for (int k = n - 1; k >= 0 && 3 + k < int(sizeof resposta); --k)
                tipo = (tipo << 8) | (resposta[3 + k] & 0xff);
            select = tipo == isc_info_sql_stmt_select;
        }
    }
    std::vector<ColunaDescrita> colunas;
    for (int i = 0; i < da->sqld; ++i) {
        const XSQLVAR &v = da->sqlvar[i];
        ColunaDescrita c;
        c.nome = QString::fromUtf8(v.aliasname, v.aliasname_length);
        // The lowest bit of sqltype only marks a nullable column.
        const int tipo = v.sqltype & ~1;
        // NUMERIC(15,2), kept as SQL_INT64 with sqlscale -2, is exact with escala 2.
        c.exato = (tipo == SQL_SHORT || tipo == SQL_LONG || tipo == SQL_INT64) && v.sqlscale < 0;
        c.escala = c.exato ? -v.sqlscale : 0;
        c.buscaNativa = select && tipoDoNulo(tipo, c.exato).has_value();
        colunas.push_back(c);
    }
    fim();
    return colunas;
}

namespace {

// The engine's day 0 (17 Nov 1858) as a Julian day.
constexpr qint64 kDiaZeroFirebird = 2400001;

} // namespace

// True when the client's entry points resolve, loading the default library if none was loaded.
bool buscaNativaDisponivel() {
    try {
        api();
        return true;
    } catch (const FirebirdError &) {
        return false;
    }
}

// A value of the type T at the start of a column's buffer.
template <typename T>
T valorDe(const char *dados) {
    // memcpy reads the value whatever the pointer's type and alignment.
    T x;
    std::memcpy(&x, dados, sizeof x);
    return x;
}

// The XSQLDA in descritor points each column into dados and nulos, so neither vector may change
// size after the constructor.
struct BuscaNativa::Estado {
    const Api *api = nullptr;
    isc_stmt_handle comando = 0;
    std::vector<char> descritor; // the XSQLDA
    std::vector<char> dados;     // every column's buffer
    // One indicator per column, nonzero after a fetch when the value is null.
    std::vector<short> nulos;
    // Per column: true makes scaled integers come out as Decimal.
    std::vector<bool> exatas;
    std::vector<QMetaType> tipoNulo; // the type of a column's null, as the driver gives it
    XSQLDA *da() { return reinterpret_cast<XSQLDA *>(descritor.data()); }
};

// Describes an existing statement handle, lays out one buffer for a row and binds every column to
// it. It throws FirebirdError for a type it cannot read and for a scaled column not marked exact.
// exatas is padded with false, or cut, to the column count.
BuscaNativa::BuscaNativa(unsigned comando, std::vector<bool> exatas)
    : m(std::make_unique<Estado>()) {
    const Api &a = api();
    m->api = &a;
    m->comando = comando;
    ISC_STATUS_ARRAY st;
    m->descritor.assign(XSQLDA_LENGTH(1), 0);
    m->da()->version = SQLDA_VERSION1;
    m->da()->sqln = 1;
    if (a.describe(st, &m->comando, 1, m->da()))
        throw FirebirdError(statusText(st).toStdString());
    const short n = m->da()->sqld;
    if (n > 1) {
        m->descritor.assign(XSQLDA_LENGTH(n), 0);
        m->da()->version = SQLDA_VERSION1;
        m->da()->sqln = n;
        if (a.describe(st, &m->comando, 1, m->da()))
            throw FirebirdError(statusText(st).toStdString());
    }
    exatas.resize(std::size_t(std::max<short>(n, 0)), false);
    m->exatas = std::move(exatas);
    m->nulos.assign(std::size_t(std::max<short>(n, 0)), 0);
    // One buffer for the row: each column at an offset aligned for its largest type.
    std::vector<std::size_t> inicio(std::size_t(std::max<short>(n, 0)));
    std::size_t total = 0;
    for (int i = 0; i < n; ++i) {
        XSQLVAR &v = m->da()->sqlvar[i];
        const int tipo = v.sqltype & ~1;
        const bool escalado = v.sqlscale < 0;
        const std::optional<QMetaType> nulo = tipoDoNulo(tipo, escalado);
        if (!nulo)
            throw FirebirdError(("Coluna de tipo não lido diretamente: " + std::to_string(tipo)));
        if (escalado && !m->exatas[std::size_t(i)])
            throw FirebirdError("Coluna de número exato sem leitura exata");
        // An exact one was read as the value's text before.
        m->tipoNulo.push_back(m->exatas[std::size_t(i)] ? QMetaType::fromType<QString>() : *nulo);
        // A VARYING value carries a two-byte length first. A 40-byte varchar then an INT64 take 42
        // bytes at 0 and 8 at 48, so total is 56 and dados holds 64.
        const std::size_t tamanho = std::size_t(v.sqllen) + (tipo == SQL_VARYING ? 2 : 0);
        total = (total + 7) & ~std::size_t(7);
        inicio[std::size_t(i)] = total;
        total += tamanho;
        m_campos << QString::fromLatin1(v.aliasname, v.aliasname_length).simplified();
    }
    m->dados.assign(total + 8, 0);
    for (int i = 0; i < n; ++i) {
        m->da()->sqlvar[i].sqldata = m->dados.data() + inicio[std::size_t(i)];
        m->da()->sqlvar[i].sqlind = &m->nulos[std::size_t(i)];
    }
}

BuscaNativa::~BuscaNativa() = default;

// True for CHAR and VARCHAR columns; the column index is not checked.
bool BuscaNativa::texto(int coluna) const {
    const int tipo = m->da()->sqlvar[coluna].sqltype & ~1;
    return tipo == SQL_VARYING || tipo == SQL_TEXT;
}

// The declared byte length of the column, the same as the engine describes it.
int BuscaNativa::bytes(int coluna) const {
    return m->da()->sqlvar[coluna].sqllen;
}

// Returns false at the end of the rows, where fetch returns 100. An error is thrown as FalhaBusca
// with the engine's messages joined by " - ". A null becomes a null QVariant of the type Qt's
// driver would give, and linha is replaced only after a successful fetch.
bool BuscaNativa::buscar(QVariantList &linha) {
    const Api &a = *m->api;
    ISC_STATUS_ARRAY st;
    XSQLDA *da = m->da();
    const ISC_STATUS r = a.fetch(st, &m->comando, SQL_DIALECT_V6, da);
    if (r == 100)
        return false;
    if (failed(st)) {
        FalhaBusca f;
        char buf[512];
        const ISC_STATUS *p = st;
        while (a.interpret(buf, sizeof buf, &p)) {
            if (!f.mensagem.isEmpty())
                f.mensagem += QStringLiteral(" - ");
            f.mensagem += QString::fromUtf8(buf);
        }
        throw f;
    }
    const int n = da->sqld;
    linha.clear();
    linha.reserve(n);
    for (int i = 0; i < n; ++i) {
        const XSQLVAR &v = da->sqlvar[i];
        if ((v.sqltype & 1) && *v.sqlind) {
            linha.push_back(QVariant(m->tipoNulo[std::size_t(i)]));
            continue;
        }
        const char *b = v.sqldata;
        switch (v.sqltype & ~1) {
        case SQL_VARYING:
            // The two-byte length is followed by that many bytes of UTF-8.
            linha.push_back(QString::fromUtf8(b + sizeof(short), valorDe<short>(b)));
            break;
        case SQL_TEXT:
            // CHAR is padded to its declared length, and the padding is kept.
            linha.push_back(QString::fromUtf8(b, v.sqllen));
            break;
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            // The width follows sqllen: 2, 4, else 8 bytes. An exact 12345 with sqlscale -2
            // becomes Decimal{12345, 2}, that is 123.45.
            const qint64 valor = v.sqllen == 2   ? valorDe<qint16>(b)
                                 : v.sqllen == 4 ? valorDe<qint32>(b)
                                                 : valorDe<qint64>(b);
            if (m->exatas[std::size_t(i)])
                linha.push_back(QVariant::fromValue(Decimal{valor, -v.sqlscale}));
            else if ((v.sqltype & ~1) == SQL_INT64)
                linha.push_back(QVariant(qlonglong(valor)));
            else
                linha.push_back(QVariant(int(valor)));
            break;
        }
        case SQL_FLOAT:
            linha.push_back(QVariant(double(valorDe<float>(b))));
            break;
        case SQL_DOUBLE:
            linha.push_back(QVariant(valorDe<double>(b)));
            break;
        case SQL_TIMESTAMP: {
            const auto t = valorDe<ISC_TIMESTAMP>(b);
            // The date counts days from the engine's day 0, and the time counts tenths of a
            // millisecond; 360000000 becomes 36000000 ms, 10:00, and anything below a millisecond
            // is dropped.
            linha.push_back(QDateTime(QDate::fromJulianDay(kDiaZeroFirebird + t.timestamp_date),
                                      QTime::fromMSecsSinceStartOfDay(int(t.timestamp_time / 10))));
            break;
        }
        case SQL_TYPE_TIME:
            linha.push_back(QTime::fromMSecsSinceStartOfDay(int(valorDe<ISC_TIME>(b) / 10)));
            break;
        case SQL_TYPE_DATE:
            linha.push_back(QDate::fromJulianDay(kDiaZeroFirebird + valorDe<ISC_DATE>(b)));
            break;
        case SQL_BOOLEAN:
            linha.push_back(QVariant(bool(*reinterpret_cast<const unsigned char *>(b))));
            break;
        }
    }
    return true;
}

// An attachment of its own and one transaction, shared by every plano call.
struct PlanosDeAcesso::Estado {
    Estado(const QString &fdbPath, const QString &user, const QString &password)
        : conexao(fdbPath, user, password) {}
    Attachment conexao;
    isc_tr_handle transacao = 0;
};

// The attachment throws before any transaction starts; the transaction, with default settings, is
// rolled back in the destructor, so nothing done here is committed.
PlanosDeAcesso::PlanosDeAcesso(const QString &fdbPath, const QString &user, const QString &password)
    : m(std::make_unique<Estado>(fdbPath, user, password)) {
    ISC_STATUS_ARRAY st;
    if (api().startTransaction(st, &m->transacao, 1, &m->conexao.m_db, 0, nullptr))
        throw FirebirdError(statusText(st).toStdString());
}

PlanosDeAcesso::~PlanosDeAcesso() {
    ISC_STATUS_ARRAY st;
    if (m->transacao)
        api().rollback(st, &m->transacao);
}

// Prepares the statement in WIN1252, this attachment's character set, asks the engine for its
// plan, and frees the statement before reading the answer, on error paths too.
QString PlanosDeAcesso::plano(const QString &sql) {
    Api &a = api();
    ISC_STATUS_ARRAY st;
    isc_stmt_handle comando = 0;
    if (a.allocateStatement(st, &m->conexao.m_db, &comando))
        throw FirebirdError(statusText(st).toStdString());
    const auto liberar = [&a, &comando] {
        ISC_STATUS_ARRAY s2;
        a.freeStatement(s2, &comando, DSQL_drop);
    };
    const QByteArray texto = toWin1252(sql);
    if (a.prepare(st, &m->transacao, &comando, 0, texto.constData(), 3, nullptr)) {
        const QString erro = statusText(st);
        liberar();
        throw FirebirdError(erro.toStdString());
    }
    const char pedido[] = {isc_info_sql_get_plan};
    QByteArray resposta(1 << 16, '\0');
    if (a.sqlInfo(st, &comando, short(sizeof pedido), pedido, short(resposta.size() - 1),
                  resposta.data())) {
        const QString erro = statusText(st);
        liberar();
        throw FirebirdError(erro.toStdString());
    }
    liberar();
    // The answer is the item byte, a two-byte little-endian length, then the plan's text.
    const auto *b = reinterpret_cast<const unsigned char *>(resposta.constData());
    if (b[0] != isc_info_sql_get_plan)
        return QString(); // a statement without a plan (no table read)
    const int n = b[1] | (b[2] << 8);
    return fromWin1252(QByteArrayView(resposta.constData() + 3, n)).trimmed();
}

} // namespace qorb
