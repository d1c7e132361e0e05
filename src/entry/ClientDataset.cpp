/*
 * Provides an in-memory table of rows that caches edits until they are written back to the
 * database. open() runs a prepared query and records each column's type, width, requirement and
 * source table. The carregar overloads fill the table from a RecordDataset or from rows given
 * directly. Navigation and edits move through a Navegando, Editando or Inserindo state, and each
 * row keeps its situation and a snapshot of its original values. applyUpdates turns deleted,
 * inserted and changed rows into single-row DELETE, INSERT and UPDATE statements, and
 * gravarNaTransacao wraps that in a transaction with commit or rollback.
 */
#include "ClientDataset.h"

#include "BaseDados.h"
#include "Funcoes.h"
#include "RecordDataset.h"
#include "TrataErros.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

namespace qorb {
namespace {

// The connection speaks UTF-8, so the driver reports text lengths in bytes, four per character.
constexpr int kBytesPorCaractere = 4;
// Firebird's code for a blob column, as the driver reports it (without the null flag).
constexpr int kSqlBlob = 520;

// Prefers the database's own message and falls back to Qt's generic text when the driver gives
// none.
QString textoDoErro(const QSqlError &e) {
    const QString db = e.databaseText();
    return db.isEmpty() ? e.text() : db;
}

TipoCampo tipoDoCampo(const QSqlField &f) {
    // The low bit is masked off so both codes the driver can report for a blob column, with and
    // without the null flag, are treated as Blob.
    if ((f.typeID() & ~1) == kSqlBlob)
        return TipoCampo::Blob;
    switch (f.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return TipoCampo::Inteiro;
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating columns that report a precision are exact decimals (Numerico) and keep their
        // decimal places. Those without a precision stay Real.
        return f.precision() > 0 ? TipoCampo::Numerico : TipoCampo::Real;
    case QMetaType::QDate:
        return TipoCampo::Data;
    case QMetaType::QDateTime:
        return TipoCampo::DataHora;
    case QMetaType::QTime:
        return TipoCampo::Hora;
    case QMetaType::QByteArray:
        return TipoCampo::Blob;
    default:
        return TipoCampo::Texto;
    }
}

// Maps a datapacket field kind to a column type. Kinds not listed here become Texto.
TipoCampo tipoDoCampo(const FieldDef &f) {
    switch (f.kind) {
    case FieldKind::Integer:
        return TipoCampo::Inteiro;
    case FieldKind::Date:
        return TipoCampo::Data;
    case FieldKind::Time:
        return TipoCampo::Hora;
    case FieldKind::Double:
        return TipoCampo::Real;
    default:
        return TipoCampo::Texto;
    }
}

QString nomeDoCampo(const CampoDataset &c) {
    return c.nome;
}

} // namespace

ClientDataset::ClientDataset(QObject *parent) : QObject(parent) {}
ClientDataset::~ClientDataset() = default;

void ClientDataset::setCommandText(const QString &sql, const QVariantList &parametros) {
    m_sql = sql;
    m_parametros = parametros;
}

// Throws DatabaseError when there is no connection, or when prepare or exec fails. The query is
// forward-only because each row is read only once, into memory.
void ClientDataset::open() {
    if (!DM().conectado())
        throw DatabaseError(QStringLiteral("Não há conexão com a base de dados."));
    QSqlQuery q(DM().conexao());
    q.setForwardOnly(true);
    if (!q.prepare(m_sql))
        throw DatabaseError(textoDoErro(q.lastError()));
    // Parameters are bound by position, in the order given to setCommandText.
    for (int i = 0; i < m_parametros.size(); ++i)
        q.bindValue(i, m_parametros[i]);
    if (!q.exec())
        throw DatabaseError(textoDoErro(q.lastError()));

    const QSqlRecord rec = q.record();
    std::vector<CampoDataset> campos;
    std::vector<QString> origens;
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        CampoDataset c;
        c.nome = f.name();
        c.tipo = tipoDoCampo(f);
        if (c.tipo == TipoCampo::Texto && f.length() > 0)
            c.largura = int(f.length()) / kBytesPorCaractere;
        if (c.tipo == TipoCampo::Numerico)
            c.casas = int(f.precision());
        // Blobs are left out of the search by default. condicao may still use them when equal rows
        // are possible.
        c.naBusca = c.tipo != TipoCampo::Blob;
        // A NOT NULL column is required, as the provider's metadata tells the dataset.
        c.obrigatorio = f.requiredStatus() == QSqlField::Required;
        campos.push_back(c);
        // Kept parallel to campos, so index i gives column i's source table for pertenceAoDestino.
        origens.push_back(f.tableName());
    }
    std::vector<QVariantList> linhas;
    while (q.next()) {
        QVariantList l;
        l.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i) {
            QVariant v = q.value(i);
            if (!v.isNull() && campos[std::size_t(i)].tipo == TipoCampo::Texto) {
                QString s = v.toString();
                // CHAR columns come padded; never beyond their declared width.
                const int w = campos[std::size_t(i)].largura;
                // Only blank padding is cut. For example, with width 10 an 18-character value
                // whose last 8 characters are spaces becomes 10 characters, but a value with other
                // text past the width is kept whole.
                if (w > 0 && s.size() > w && QStringView(s).mid(w).trimmed().isEmpty())
                    s.truncate(w);
                v = s;
            }
            l.push_back(v);
        }
        linhas.push_back(std::move(l));
    }
    q.finish();

    // Columns read from another table than the one written (joins) are never compared.
    m_origens = std::move(origens);
    carregarInterno(std::move(campos), std::move(linhas));
}

// Loads a datapacket read in memory. With no source tables recorded, every column counts as part
// of the target table.
void ClientDataset::carregar(const RecordDataset &origem) {
    std::vector<CampoDataset> campos;
    for (const FieldDef &f : origem.fields()) {
        CampoDataset c;
        c.nome = f.name;
        c.tipo = tipoDoCampo(f);
        c.largura = c.tipo == TipoCampo::Texto ? f.width : 0;
        campos.push_back(c);
    }
    std::vector<QVariantList> linhas;
    linhas.reserve(std::size_t(origem.rowCount()));
    for (int r = 0; r < origem.rowCount(); ++r) {
        QVariantList l;
        for (int c = 0; c < origem.fieldCount(); ++c) {
            if (origem.isNull(r, c)) {
                l.push_back(QVariant());
                continue;
            }
            switch (campos[std::size_t(c)].tipo) {
            case TipoCampo::Inteiro:
                // Integers are stored as qlonglong so they match what normalizar produces for rows
                // loaded by open().
                l.push_back(qlonglong(origem.intValue(r, c)));
                break;
            case TipoCampo::Data:
                l.push_back(origem.dateValue(r, c));
                break;
            case TipoCampo::Hora:
                l.push_back(origem.timeValue(r, c));
                break;
            case TipoCampo::Real:
                l.push_back(origem.doubleValue(r, c));
                break;
            default:
                l.push_back(origem.value(r, c));
            }
        }
        linhas.push_back(std::move(l));
    }
    m_origens.clear();
    carregarInterno(std::move(campos), std::move(linhas));
}

void ClientDataset::carregar(std::vector<CampoDataset> campos, std::vector<QVariantList> linhas) {
    m_origens.clear();
    carregarInterno(std::move(campos), std::move(linhas));
}

// Used by open() and both carregar overloads. It replaces every row and drops any pending
// deletions or edit snapshot.
void ClientDataset::carregarInterno(std::vector<CampoDataset> campos,
                                    std::vector<QVariantList> linhas) {
    // Settings made by the window before opening (required, read-only) survive a reopen.
    for (CampoDataset &c : campos) {
        // Settings are matched by name, ignoring case. A column stays required if either the old
        // or the new definition required it, and stays searchable only if both allow it.
        for (const CampoDataset &antigo : m_campos) {
            if (antigo.nome.compare(c.nome, Qt::CaseInsensitive) == 0) {
                c.obrigatorio = c.obrigatorio || antigo.obrigatorio;
                c.somenteLeitura = antigo.somenteLeitura;
                c.naBusca = c.naBusca && antigo.naBusca;
            }
        }
        // The setRequired and setReadOnly calls are replayed in the order they were made, so the
        // latest call for a column wins, even over the metadata.
        for (const auto &[nome, valor] : m_ajustesObrigatorio)
            if (nome.compare(c.nome, Qt::CaseInsensitive) == 0)
                c.obrigatorio = valor;
        for (const auto &[nome, valor] : m_ajustesLeitura)
            if (nome.compare(c.nome, Qt::CaseInsensitive) == 0)
                c.somenteLeitura = valor;
    }
    m_campos = std::move(campos);
    m_linhas.clear();
    m_linhas.reserve(linhas.size());
    for (QVariantList &l : linhas) {
        Linha linha;
        for (int i = 0; i < int(m_campos.size()); ++i)
            linha.valores.push_back(i < l.size() ? normalizar(i, l[i]) : QVariant());
        m_linhas.push_back(std::move(linha));
    }
    m_removidas.clear();
    m_copia.clear();
    // Starts at the first row, or at -1 when there are no rows.
    m_atual = m_linhas.empty() ? -1 : 0;
    m_estado = Estado::Navegando;
    emit resetado();
    emit estadoMudou();
    emit registroAtualMudou(m_atual);
}

void ClientDataset::close() {
    m_linhas.clear();
    m_removidas.clear();
    m_copia.clear();
    m_atual = -1;
    m_estado = Estado::Fechado;
    emit resetado();
    emit estadoMudou();
    emit registroAtualMudou(m_atual);
}

// Reopens the query and tries to stay on the same row number. For example, if the cursor was on
// row 7 and only 5 rows come back, it lands on row 4. Pending edits are lost with the close.
void ClientDataset::refresh() {
    const int atual = m_atual;
    close();
    open();
    if (atual >= 0 && !m_linhas.empty()) {
        m_atual = std::min(atual, recordCount() - 1);
        emit registroAtualMudou(m_atual);
    }
}

int ClientDataset::fieldIndex(const QString &nome) const {
    for (std::size_t i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Recorded as well as applied, so the setting survives a later open or carregar even for a column
// that does not exist yet.
void ClientDataset::setRequired(const QString &campo, bool obrigatorio) {
    m_ajustesObrigatorio.emplace_back(campo, obrigatorio);
    const int i = fieldIndex(campo);
    if (i >= 0)
        m_campos[std::size_t(i)].obrigatorio = obrigatorio;
}

void ClientDataset::setReadOnly(const QString &campo, bool somenteLeitura) {
    m_ajustesLeitura.emplace_back(campo, somenteLeitura);
    const int i = fieldIndex(campo);
    if (i >= 0)
        m_campos[std::size_t(i)].somenteLeitura = somenteLeitura;
}

// Unlike setRequired and setReadOnly, this is not recorded, so it affects only the columns that
// are loaded now.
void ClientDataset::setInWhere(const QString &campo, bool naBusca) {
    const int i = fieldIndex(campo);
    if (i >= 0)
        m_campos[std::size_t(i)].naBusca = naBusca;
}

// Out-of-range targets are clamped to the first or last row. Any edit in progress is posted before
// moving, and if post throws, the cursor stays where it was.
void ClientDataset::setRecNo(int linha) {
    if (m_linhas.empty() || linha == m_atual)
        return;
    linha = std::clamp(linha, 0, recordCount() - 1);
    if (linha == m_atual)
        return;
    if (editando())
        post();
    m_atual = linha;
    emit registroAtualMudou(m_atual);
}

// Compares against each row's display text, ignoring case, and moves to the first match only.
bool ClientDataset::locate(const QString &campo, const QString &valor) {
    const int c = fieldIndex(campo);
    if (c < 0)
        return false;
    for (int r = 0; r < recordCount(); ++r) {
        if (text(r, c).compare(valor, Qt::CaseInsensitive) == 0) {
            setRecNo(r);
            return true;
        }
    }
    return false;
}

QVariant ClientDataset::value(int linha, int campo) const {
    if (linha < 0 || linha >= recordCount() || campo < 0 || campo >= fieldCount())
        return QVariant();
    return m_linhas[std::size_t(linha)].valores[campo];
}

QVariant ClientDataset::value(int linha, const QString &campo) const {
    return value(linha, fieldIndex(campo));
}

// Blobs are returned as their raw string. Every other type goes through textoDoValor formatting.
QString ClientDataset::text(int linha, int campo) const {
    const QVariant v = value(linha, campo);
    if (campo >= 0 && campo < fieldCount() && m_campos[std::size_t(campo)].tipo == TipoCampo::Blob)
        return v.isNull() ? QString() : v.toString();
    return textoDoValor(v);
}

QString ClientDataset::text(int linha, const QString &campo) const {
    return text(linha, fieldIndex(campo));
}

void ClientDataset::checarAtivo() const {
    if (m_estado == Estado::Fechado)
        throw DatasetError(
            QStringLiteral("Operação não permitida com o conjunto de dados fechado"));
}

void ClientDataset::checarCampo(int campo) const {
    if (campo < 0 || campo >= fieldCount())
        throw DatasetError(QStringLiteral("Campo não encontrado"));
}

// Turns a stored value into the column's canonical type. Null and invalid inputs both become an
// invalid QVariant, and a DateTime given to a Data column keeps only its date.
QVariant ClientDataset::normalizar(int campo, const QVariant &v) const {
    if (v.isNull() || !v.isValid())
        return QVariant();
    switch (m_campos[std::size_t(campo)].tipo) {
    case TipoCampo::Inteiro:
        return v.toLongLong();
    case TipoCampo::Numerico:
    case TipoCampo::Real:
        return v.toDouble();
    case TipoCampo::Data:
        return v.typeId() == QMetaType::QDateTime ? QVariant(v.toDateTime().date())
                                                  : QVariant(v.toDate());
    case TipoCampo::DataHora:
        return v.toDateTime();
    case TipoCampo::Hora:
        return v.toTime();
    case TipoCampo::Blob:
        return v;
    case TipoCampo::Texto:
        return v.toString();
    }
    return v;
}

// Converts a value a user entered. Strings aimed at non-text columns are parsed in Brazilian
// formats, and blank strings become null.
QVariant ClientDataset::converter(int campo, const QVariant &valor) const {
    const CampoDataset &c = m_campos[std::size_t(campo)];
    if (valor.isNull() || !valor.isValid())
        return QVariant();
    const bool ehTexto = valor.typeId() == QMetaType::QString;
    const QString s = ehTexto ? valor.toString() : QString();
    if (ehTexto && c.tipo != TipoCampo::Texto && c.tipo != TipoCampo::Blob) {
        const QString t = s.trimmed();
        if (t.isEmpty())
            return QVariant();
        switch (c.tipo) {
        case TipoCampo::Inteiro: {
            bool ok = false;
            const qlonglong n = t.toLongLong(&ok);
            if (!ok)
                throw DatasetError(QStringLiteral("'%1' não é um valor inteiro válido").arg(s));
            return n;
        }
        case TipoCampo::Numerico:
        case TipoCampo::Real:
            try {
                return textoParaNumero(t);
            } catch (const ConversionError &) {
                throw DatasetError(QStringLiteral("'%1' não é um valor numérico válido").arg(s));
            }
        case TipoCampo::Data: {
            // The empty date mask "/  /", or any text with no digits, counts as no date rather
            // than as an error.
            if (t == QLatin1String("/  /") || OnlyDigit(t).isEmpty())
                return QVariant();
            const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                throw DatasetError(QStringLiteral("'%1' não é uma data válida").arg(s));
            return d;
        }
        case TipoCampo::DataHora: {
            // Tries a full timestamp first, then a date alone at midnight. For example,
            // "05/03/<year>" becomes that day at 00:00:00.
            QDateTime d = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
            if (!d.isValid())
                d = QDateTime(QDate::fromString(t, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
            if (!d.isValid())
                throw DatasetError(QStringLiteral("'%1' não é uma data válida").arg(s));
            return d;
        }
        case TipoCampo::Hora: {
            QTime h = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
            if (!h.isValid())
                h = QTime::fromString(t, QStringLiteral("hh:mm"));
            if (!h.isValid())
                throw DatasetError(QStringLiteral("'%1' não é uma hora válida").arg(s));
            return h;
        }
        default:
            break;
        }
    }
    if (c.tipo == TipoCampo::Texto) {
        QString t = valor.toString();
        if (t.isEmpty())
            return QVariant();
        // Text longer than the column's width is cut to that width without error, and an empty
        // string becomes null.
        if (c.largura > 0 && t.size() > c.largura)
            t.truncate(c.largura);
        return t;
    }
    return normalizar(campo, valor);
}

void ClientDataset::setValue(const QString &campo, const QVariant &valor) {
    setValue(fieldIndex(campo), valor);
}

void ClientDataset::setValue(int campo, const QVariant &valor) {
    checarAtivo();
    checarCampo(campo);
    if (!editando() || m_atual < 0)
        throw DatasetError(QStringLiteral("O conjunto de dados não está em modo de edição ou "
                                          "inclusão"));
    const QVariant novo = converter(campo, valor);
    QVariant &atual = m_linhas[std::size_t(m_atual)].valores[campo];
    // The isNull test makes a change between null and a value that compares equal to it still
    // count as an edit. When nothing changes, no signal is sent.
    if (atual == novo && atual.isNull() == novo.isNull())
        return;
    atual = novo;
    emit linhaAlterada(m_atual);
}

void ClientDataset::definirEstado(Estado e) {
    if (m_estado == e)
        return;
    m_estado = e;
    emit estadoMudou();
}

// On an empty table, edit turns into append. Otherwise the current row's values are copied so that
// cancel and post can compare against them.
void ClientDataset::edit() {
    checarAtivo();
    if (editando())
        return;
    if (m_linhas.empty()) {
        append();
        return;
    }
    m_copia = m_linhas[std::size_t(m_atual)].valores;
    definirEstado(Estado::Editando);
}

// Does nothing when insertion is turned off. It posts any current edit first, then adds an empty
// row at the end and calls onNewRecord, which may fill in defaults.
void ClientDataset::append() {
    checarAtivo();
    if (!m_insercaoPermitida)
        return;
    if (editando())
        post();
    Linha l;
    for (int i = 0; i < fieldCount(); ++i)
        l.valores.push_back(QVariant());
    l.situacao = Situacao::Inserida;
    m_linhas.push_back(std::move(l));
    m_atual = recordCount() - 1;
    m_copia.clear();
    emit linhaInserida(m_atual);
    definirEstado(Estado::Inserindo);
    emit registroAtualMudou(m_atual);
    if (onNewRecord)
        onNewRecord(*this);
}

void ClientDataset::post() {
    if (!editando())
        return;
    Linha &l = m_linhas[std::size_t(m_atual)];
    // The first required column that is still null throws DatasetError, and the dataset stays in
    // edit mode.
    for (int i = 0; i < fieldCount(); ++i)
        if (m_campos[std::size_t(i)].obrigatorio && l.valores[i].isNull())
            throw DatasetError(QStringLiteral("Field '%1' must have a value")
                                   .arg(nomeDoCampo(m_campos[std::size_t(i)])));
    // The first edit of a row keeps its pre-edit values in original. If later edits bring the row
    // back to exactly those values, it returns to Inalterada and the snapshot is dropped. Rows
    // that were inserted stay Inserida.
    if (m_estado == Estado::Editando && l.situacao != Situacao::Inserida && l.valores != m_copia) {
        if (!l.original)
            l.original = m_copia;
        l.situacao = *l.original == l.valores ? Situacao::Inalterada : Situacao::Modificada;
        if (l.situacao == Situacao::Inalterada)
            l.original.reset();
    }
    m_copia.clear();
    definirEstado(Estado::Navegando);
}

void ClientDataset::cancel() {
    // Cancelling an insert removes the appended row. The cursor moves to the row that takes its
    // place, or to -1 when the table becomes empty.
    if (m_estado == Estado::Inserindo) {
        const int r = m_atual;
        m_linhas.erase(m_linhas.begin() + r);
        m_atual = std::min(r, recordCount() - 1);
        emit linhaRemovida(r);
        m_copia.clear();
        definirEstado(Estado::Navegando);
        emit registroAtualMudou(m_atual);
        return;
    }
    if (m_estado == Estado::Editando) {
        Linha &l = m_linhas[std::size_t(m_atual)];
        if (l.valores != m_copia) {
            l.valores = m_copia;
            emit linhaAlterada(m_atual);
        }
        m_copia.clear();
        definirEstado(Estado::Navegando);
    }
}

// An unsaved insert is just discarded. A row that came from the database moves to m_removidas so
// applyUpdates can issue its DELETE; a row inserted earlier is simply dropped.
void ClientDataset::deleteRecord() {
    checarAtivo();
    if (m_estado == Estado::Inserindo) {
        cancel();
        return;
    }
    if (m_estado == Estado::Editando)
        cancel();
    if (m_linhas.empty() || m_atual < 0)
        throw DatasetError(QStringLiteral("Não há registro para excluir"));
    const int r = m_atual;
    Linha l = std::move(m_linhas[std::size_t(r)]);
    m_linhas.erase(m_linhas.begin() + r);
    if (l.situacao != Situacao::Inserida) {
        l.removida = true;
        m_removidas.push_back(std::move(l));
    }
    m_atual = std::min(r, recordCount() - 1);
    emit linhaRemovida(r);
    emit registroAtualMudou(m_atual);
}

// Counts deleted rows plus every row whose situation is not Inalterada.
int ClientDataset::changeCount() const {
    int n = int(m_removidas.size());
    for (const Linha &l : m_linhas)
        if (l.situacao != Situacao::Inalterada)
            ++n;
    return n;
}

ClientDataset::Situacao ClientDataset::situacao(int linha) const {
    if (linha < 0 || linha >= recordCount())
        return Situacao::Inalterada;
    return m_linhas[std::size_t(linha)].situacao;
}

// Drops inserted rows, restores changed rows from their snapshot, and brings deleted rows back at
// the end of the table, so the row order can change.
void ClientDataset::cancelUpdates() {
    if (editando())
        cancel();
    std::vector<Linha> linhas;
    for (Linha &l : m_linhas) {
        if (l.situacao == Situacao::Inserida)
            continue;
        if (l.original)
            l.valores = *l.original;
        l.original.reset();
        l.situacao = Situacao::Inalterada;
        linhas.push_back(std::move(l));
    }
    for (Linha &l : m_removidas) {
        if (l.original)
            l.valores = *l.original;
        l.original.reset();
        l.situacao = Situacao::Inalterada;
        l.removida = false;
        linhas.push_back(std::move(l));
    }
    m_removidas.clear();
    m_linhas = std::move(linhas);
    m_atual = m_linhas.empty() ? -1 : std::clamp(m_atual, 0, recordCount() - 1);
    emit resetado();
    emit registroAtualMudou(m_atual);
}

// Accepts every cached change without touching the database and without emitting signals. The
// current values become the new originals.
void ClientDataset::mergeChangeLog() {
    for (Linha &l : m_linhas) {
        l.original.reset();
        l.situacao = Situacao::Inalterada;
    }
    m_removidas.clear();
}

// pertenceAoDestino returns true when no source tables were recorded, as after carregar, or when
// the column's source table matches m_tabela, ignoring case.
bool ClientDataset::pertenceAoDestino(int campo) const {
    // Without the driver's word on where a column comes from, every column is the table's.
    if (m_origens.empty() || std::size_t(campo) >= m_origens.size())
        return true;
    const QString &origem = m_origens[std::size_t(campo)];
    return origem.compare(m_tabela, Qt::CaseInsensitive) == 0;
}

// Builds the WHERE clause from the original values and appends one parameter per placeholder, in
// placeholder order.
QString ClientDataset::condicao(const QVariantList &valores, QVariantList &parametros) const {
    QStringList partes;
    for (int i = 0; i < fieldCount(); ++i) {
        const CampoDataset &c = m_campos[std::size_t(i)];
        if (!pertenceAoDestino(i))
            continue;
        // A blob is compared only where equal rows may be: it then tells them apart.
        const bool blob = c.tipo == TipoCampo::Blob;
        if (blob ? !m_linhasIguais : !c.naBusca)
            continue;
        const QVariant &v = valores[i];
        if (v.isNull()) {
            partes << c.nome + QStringLiteral(" IS NULL");
        } else if (blob) {
            partes << c.nome + QStringLiteral(" = ?");
            parametros << v.toString();
        } else if (c.tipo == TipoCampo::Numerico) {
            // Exact decimals: compared as the text the server writes for them.
            partes << QStringLiteral("CAST(%1 AS VARCHAR(40)) = ?").arg(c.nome);
            // For example, a column with 2 decimal places and value 12.5 is compared as CAST(col
            // AS VARCHAR(40)) = '12.50'.
            parametros << QString::number(v.toDouble(), 'f', c.casas);
        } else {
            partes << c.nome + QStringLiteral(" = ?");
            parametros << v;
        }
    }
    return partes.join(QStringLiteral(" AND "));
}

// Adds " ROWS 1" only when equal rows are possible and every non-blob target column is in the
// search. Then all identical rows match the same WHERE, and only one of them is changed.
QString ClientDataset::umaDasIguais() const {
    if (!m_linhasIguais)
        return {};
    for (int i = 0; i < fieldCount(); ++i) {
        const CampoDataset &c = m_campos[std::size_t(i)];
        if (pertenceAoDestino(i) && !c.naBusca && c.tipo != TipoCampo::Blob)
            return {};
    }
    return QStringLiteral(" ROWS 1");
}

namespace {

// A value as bound for writing: exact decimals travel as text the server converts.
QString marcador(const CampoDataset &c) {
    return c.tipo == TipoCampo::Numerico ? QStringLiteral("CAST(? AS VARCHAR(40))")
                                         : QStringLiteral("?");
}

QVariant paraGravar(const CampoDataset &c, const QVariant &v) {
    if (c.tipo == TipoCampo::Numerico && !v.isNull())
        return QString::number(v.toDouble(), 'f', c.casas);
    return v;
}

} // namespace

// Returns true when the row has nothing to write. Otherwise it returns whether exactly one row was
// affected; on failure the message is left in erro.
bool ClientDataset::aplicarLinha(const Linha &linha, QString &erro) {
    QVariantList parametros;
    QString sql;
    if (linha.situacao == Situacao::Inserida) {
        QStringList colunas, marcadores;
        for (int i = 0; i < fieldCount(); ++i) {
            const CampoDataset &c = m_campos[std::size_t(i)];
            // Null columns are left out of the INSERT, so the server's defaults or NULL apply to
            // them.
            if (linha.valores[i].isNull() || !pertenceAoDestino(i))
                continue;
            colunas << c.nome;
            marcadores << marcador(c);
            parametros << paraGravar(c, linha.valores[i]);
        }
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(m_tabela, colunas.join(','), marcadores.join(','));
    } else {
        const QVariantList &original = linha.original ? *linha.original : linha.valores;
        QStringList sets;
        for (int i = 0; i < fieldCount(); ++i) {
            const CampoDataset &c = m_campos[std::size_t(i)];
            if (!pertenceAoDestino(i))
                continue;
            const QVariant &novo = linha.valores[i];
            const QVariant &velho = original[i];
            // Only columns whose value differs from the original are SET, and the WHERE locates
            // the row by its original values.
            if (novo == velho && novo.isNull() == velho.isNull())
                continue;
            sets << c.nome + QStringLiteral(" = ") + marcador(c);
            parametros << paraGravar(c, novo);
        }
        if (sets.isEmpty())
            return true;
        sql = QStringLiteral("UPDATE %1 SET %2").arg(m_tabela, sets.join(QStringLiteral(", ")));
        const QString onde = condicao(original, parametros);
        if (!onde.isEmpty())
            sql += QStringLiteral(" WHERE ") + onde + umaDasIguais();
    }
    return executarUmaLinha(sql, parametros, QStringLiteral("alteração"), erro);
}

bool ClientDataset::aplicarRemocao(const Linha &linha, QString &erro) {
    QVariantList parametros;
    const QVariantList &original = linha.original ? *linha.original : linha.valores;
    QString sql = QStringLiteral("DELETE FROM ") + m_tabela;
    const QString onde = condicao(original, parametros);
    if (!onde.isEmpty())
        sql += QStringLiteral(" WHERE ") + onde + umaDasIguais();
    return executarUmaLinha(sql, parametros, QStringLiteral("exclusão"), erro);
}

bool ClientDataset::executarUmaLinha(const QString &sql, const QVariantList &parametros,
                                     const QString &operacao, QString &erro) {
    try {
        const int n = DM().executar(sql, parametros);
        // The row counts as written only when exactly one row is affected. Zero means the row was
        // not found or was changed by someone else; more than one is reported as a duplicate
        // match.
        if (n != 1) {
            erro = n == 0 ? QStringLiteral("Registro não encontrado ou alterado por outro usuário")
                          : QStringLiteral("Mais de um registro encontrado para a ") + operacao;
            return false;
        }
    } catch (const DatabaseError &e) {
        erro = e.text();
        // onReconcileError is called only for database errors, not for row-count mismatches.
        if (onReconcileError)
            onReconcileError(erro);
        return false;
    }
    return true;
}

// Deletions are sent first, then inserts and updates in table order. A negative maxErrors means no
// limit; otherwise it stops once the error count goes past maxErrors, so 0 stops at the first
// failure.
int ClientDataset::applyUpdates(int maxErrors) {
    checarAtivo();
    if (m_tabela.isEmpty())
        throw DatasetError(QStringLiteral("Tabela de atualização não informada"));
    int erros = 0;
    QString erro;
    const auto parar = [&] { return maxErrors >= 0 && erros > maxErrors; };
    for (const Linha &l : m_removidas) {
        if (!aplicarRemocao(l, erro))
            ++erros;
        if (parar())
            break;
    }
    if (!parar()) {
        for (const Linha &l : m_linhas) {
            if (l.situacao == Situacao::Inalterada)
                continue;
            if (!aplicarLinha(l, erro))
                ++erros;
            if (parar())
                break;
        }
    }
    // A failed apply is rolled back by its caller, so every change stays cached for a retry;
    // only a complete apply is accepted.
    if (erros == 0)
        mergeChangeLog();
    return erros;
}

// Returns -1 when posting the current edit fails, and otherwise the number of failed rows. It
// starts a transaction only when none is open, commits only with zero errors, and rolls back on
// any error.
int gravarNaTransacao(ClientDataset &dataset, int maxErros) {
    try {
        if (dataset.editando())
            dataset.post();
    } catch (const DatasetError &e) {
        Tratar_Erro(e.text());
        return -1;
    }
    TDM &dm = DM();
    try {
        if (!dm.emTransacao())
            dm.iniciarTransacao();
        dm.Erros = 0;
        if (dataset.hasChanges())
            dm.Erros = dataset.applyUpdates(maxErros);
        if (dm.Erros == 0)
            dm.commit();
    } catch (const DatabaseError &e) {
        Tratar_Erro(e.text());
        // A database error that happens before any row failed still counts as one error, so the
        // rollback below runs.
        if (dm.Erros == 0)
            dm.Erros = 1;
    }
    if (dm.Erros != 0)
        dm.rollback();
    return dm.Erros;
}

// Formats with "." for thousands and "," for decimals. For example, 1234567.891 with 2 places
// gives "1.234.567,89". A negative casas is treated as 0.
QString textoComMilhar(double valor, int casas) {
    QString s = QString::number(std::abs(valor), 'f', std::max(0, casas));
    const qsizetype ponto = s.indexOf(QLatin1Char('.'));
    QString inteiro = ponto >= 0 ? s.left(ponto) : s;
    const QString decimais = ponto >= 0 ? s.mid(ponto + 1) : QString();
    // Inserts a separator every three digits from the right. For "1234567" that happens at
    // positions 4 and then 1.
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    QString r = decimais.isEmpty() ? inteiro : inteiro + QLatin1Char(',') + decimais;
    // A value that rounds to zero is shown without a sign.
    if (valor < 0 && r.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        r.prepend(QLatin1Char('-'));
    return r;
}

} // namespace qorb
