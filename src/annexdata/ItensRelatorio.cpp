/*
 * Keeps an edit buffer of the stored report layouts (RB_RELATORIOS rows) of one form and
 * component, and writes its changes back in a single transaction. abrir and reabrir load the rows
 * sorted by name and drop pending work. acrescentar, alterar and excluir only mark rows as
 * Inserida or Modificada, or move them to a deletion list. salvar then runs the deletes, inserts
 * and updates, rolling back on the first failure. Rows and the current row are tracked by a
 * private id rather than by index, because every edit re-sorts by name and indices shift. After
 * commit, the codes returned by inserts are copied into their rows.
 */
#include "ItensRelatorio.h"

#include "BaseDados.h"
#include "TdmRelatorios.h"
#include "TrataErros.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace qorb {

namespace {

// The twelve placeholders follow the order in which escrever binds its values, and RETURNING
// CODIGO hands back the code the database kept.
const QString kInsert = QStringLiteral(
    "INSERT INTO RB_RELATORIOS (PASTA, CODIGO, NOME, TAMANHO, TIPO, MODIFICADO, EXCLUIDO, "
    "LAYOUT, FORMULARIO, PADRAO, COMPONENTE, CHAVE_TAVORIN) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING CODIGO");
// The columns this module writes; TAMANHO, EXCLUIDO and CHAVE_TAVORIN are left as they are.
const QString kUpdate = QStringLiteral(
    "UPDATE RB_RELATORIOS SET PASTA = ?, NOME = ?, TIPO = ?, MODIFICADO = ?, LAYOUT = ?, "
    "FORMULARIO = ?, PADRAO = ?, COMPONENTE = ? WHERE CODIGO = ?");
const QString kDelete = QStringLiteral("DELETE FROM RB_RELATORIOS WHERE CODIGO = ?");
// Raised when a delete or an update touches a number of rows other than one.
const QString kNaoEncontrado =
    QStringLiteral("Registro não encontrado ou alterado por outro usuário");

// These helpers turn null values into typed nulls (int, date-time, bytes, text), so every bound
// parameter carries a type even when empty.
QVariant nuloInteiro(const QVariant &v) {
    return v.isNull() ? QVariant(QMetaType::fromType<int>()) : v;
}

QVariant nuloDataHora(const QVariant &v) {
    return v.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : v;
}

QVariant blob(const QByteArray &bytes) {
    return bytes.isNull() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(bytes);
}

QVariant texto(const QString &s) {
    return s.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

// Prefers the server's own message and falls back to Qt's text when the driver gave none.
QString textoErro(const QSqlError &e) {
    const QString db = e.databaseText();
    return db.isEmpty() ? e.text() : db;
}

// Runs the insert and reads the number the database gave the row. The row RETURNING gives is
// fetched once: the driver would hand the same output row back on every further fetch.
int inserir(const QVariantList &parametros) {
    QSqlQuery q(DM().conexao());
    q.setForwardOnly(true);
    if (!q.prepare(kInsert))
        throw DatabaseError(textoErro(q.lastError()));
    for (int i = 0; i < parametros.size(); ++i)
        q.bindValue(i, parametros[i]);
    if (!q.exec())
        throw DatabaseError(textoErro(q.lastError()));
    // When no row comes back, the code is 0.
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

// Protected only when CHAVE_TAVORIN holds non-blank text; a null value or one of only spaces is
// not protected.
bool LayoutArmazenado::protegido() const {
    return !chaveTavorin.isNull() && !chaveTavorin.toString().trimmed().isEmpty();
}

void ItensRelatorio::abrir(const QString &formulario, const QString &componente) {
    // Both keys are kept upper-case, and novoRegistro copies them into new rows.
    m_formulario = formulario.toUpper();
    m_componente = componente.toUpper();
    reabrir();
}

void ItensRelatorio::reabrir() {
    // Reloading discards every pending insert, edit and deletion.
    const Tabela t = DM().abrir(TdmRelatorios::kSqlItens, {m_formulario, m_componente});
    m_linhas.clear();
    m_excluidas.clear();
    for (int r = 0; r < t.linhas(); ++r) {
        Linha l;
        LayoutArmazenado &d = l.dados;
        d.pasta = t.valor(r, QStringLiteral("PASTA")).toInt();
        d.codigo = t.valor(r, QStringLiteral("CODIGO")).toInt();
        d.nome = t.valor(r, QStringLiteral("NOME")).toString();
        d.tamanho = t.valor(r, QStringLiteral("TAMANHO"));
        d.tipo = t.valor(r, QStringLiteral("TIPO")).toInt();
        d.modificado = t.valor(r, QStringLiteral("MODIFICADO")).toDateTime();
        d.excluido = t.valor(r, QStringLiteral("EXCLUIDO"));
        d.layout = t.valor(r, QStringLiteral("LAYOUT")).toByteArray();
        d.formulario = t.valor(r, QStringLiteral("FORMULARIO")).toString();
        d.padrao = t.valor(r, QStringLiteral("PADRAO")).toString();
        d.componente = t.valor(r, QStringLiteral("COMPONENTE")).toString();
        d.chaveTavorin = t.valor(r, QStringLiteral("CHAVE_TAVORIN"));
        // m_proximoId is never reset, so an id is never reused, even across reloads.
        l.id = m_proximoId++;
        m_linhas.push_back(std::move(l));
    }
    // Sorting by code first and then stably by name leaves rows with equal names in code order.
    std::stable_sort(m_linhas.begin(), m_linhas.end(), [](const Linha &a, const Linha &b) {
        return a.dados.codigo < b.dados.codigo;
    });
    ordenar();
    m_aberto = true;
    // The current row becomes the first by name, or none (0) when the list is empty.
    m_atual = m_linhas.empty() ? 0 : m_linhas.front().id;
}

void ItensRelatorio::fechar() {
    m_linhas.clear();
    m_excluidas.clear();
    m_atual = 0;
    m_aberto = false;
}

void ItensRelatorio::ordenar() {
    std::stable_sort(m_linhas.begin(), m_linhas.end(), [](const Linha &a, const Linha &b) {
        return a.dados.nome.compare(b.dados.nome, Qt::CaseInsensitive) < 0;
    });
}

// Linear scan that returns -1 when no row carries the id, which is what atual reports once the
// current row is gone.
int ItensRelatorio::indiceDe(std::uint64_t id) const {
    for (int i = 0; i < count(); ++i)
        if (m_linhas[std::size_t(i)].id == id)
            return i;
    return -1;
}

// The match is exact and case-sensitive, unlike the case-insensitive order, and returns the first
// match in sort order.
int ItensRelatorio::localizar(const QString &nome) const {
    for (int i = 0; i < count(); ++i)
        if (m_linhas[std::size_t(i)].dados.nome == nome)
            return i;
    return -1;
}

int ItensRelatorio::atual() const {
    return m_atual == 0 ? -1 : indiceDe(m_atual);
}

void ItensRelatorio::setAtual(int i) {
    // An out-of-range index clears the current row.
    m_atual = (i >= 0 && i < count()) ? m_linhas[std::size_t(i)].id : 0;
}

const LayoutArmazenado *ItensRelatorio::registroAtual() const {
    const int i = atual();
    return i < 0 ? nullptr : &m_linhas[std::size_t(i)].dados;
}

// codigo stays 0 until salvar copies in the code that RETURNING gave.
LayoutArmazenado ItensRelatorio::novoRegistro() const {
    LayoutArmazenado d;
    d.pasta = 0;
    d.codigo = 0;
    d.tipo = 1;
    const QDateTime agora = QDateTime::currentDateTime();
    // Kept to the second, as the column is read back.
    d.modificado = QDateTime(
        agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    d.formulario = m_formulario;
    d.componente = m_componente;
    d.padrao = QStringLiteral("N");
    return d;
}

// The new row becomes current, and its index is returned after re-sorting by name.
int ItensRelatorio::acrescentar(const LayoutArmazenado &linha) {
    Linha l;
    l.dados = linha;
    l.estado = Estado::Inserida;
    l.id = m_proximoId++;
    m_linhas.push_back(l);
    ordenar();
    m_atual = l.id;
    return indiceDe(l.id);
}

void ItensRelatorio::cancelarAcrescimo(int i) {
    // Only rows not yet saved can be withdrawn; any other index is ignored.
    if (i < 0 || i >= count() || m_linhas[std::size_t(i)].estado != Estado::Inserida)
        return;
    const bool eraAtual = m_linhas[std::size_t(i)].id == m_atual;
    m_linhas.erase(m_linhas.begin() + i);
    if (eraAtual)
        m_atual = m_linhas.empty() ? 0 : m_linhas.front().id;
}

int ItensRelatorio::alterar(int i, const LayoutArmazenado &linha) {
    if (i < 0 || i >= count())
        return -1;
    Linha &l = m_linhas[std::size_t(i)];
    l.dados = linha;
    // An Inserida row stays Inserida, so it is still inserted rather than updated.
    if (l.estado == Estado::Inalterada)
        l.estado = Estado::Modificada;
    const std::uint64_t id = l.id;
    ordenar();
    return indiceDe(id);
}

void ItensRelatorio::excluir(int i) {
    if (i < 0 || i >= count())
        return;
    const Linha l = m_linhas[std::size_t(i)];
    m_linhas.erase(m_linhas.begin() + i);
    // Only rows already in the database are queued for DELETE; an unsaved row simply vanishes.
    if (l.estado != Estado::Inserida)
        m_excluidas.push_back(l.dados);
    if (l.id == m_atual) {
        // The current row moves to the row that slid into the freed index, or to the new last row.
        // For example, deleting index 4 of 5 rows selects index 3; an emptied list selects none.
        const int proxima = std::min(i, count() - 1);
        m_atual = proxima < 0 ? 0 : m_linhas[std::size_t(proxima)].id;
    }
}

bool ItensRelatorio::pendente() const {
    if (!m_excluidas.empty())
        return true;
    return std::any_of(m_linhas.begin(), m_linhas.end(),
                       [](const Linha &l) { return l.estado != Estado::Inalterada; });
}

// Inalterada rows write nothing, and each insert adds its (id, code) pair to numerados.
void ItensRelatorio::escrever(const Linha &linha,
                              std::vector<std::pair<std::uint64_t, int>> &numerados) {
    const LayoutArmazenado &d = linha.dados;
    if (linha.estado == Estado::Inserida) {
        const int codigo =
            inserir({d.pasta, d.codigo, texto(d.nome), nuloInteiro(d.tamanho), d.tipo, d.modificado,
                     nuloDataHora(d.excluido), blob(d.layout), texto(d.formulario), texto(d.padrao),
                     texto(d.componente), nuloInteiro(d.chaveTavorin)});
        numerados.emplace_back(linha.id, codigo);
    } else if (linha.estado == Estado::Modificada) {
        const int n = DM().executar(kUpdate, {d.pasta, texto(d.nome), d.tipo, d.modificado,
                                              blob(d.layout), texto(d.formulario), texto(d.padrao),
                                              texto(d.componente), d.codigo});
        // Any count other than one aborts the whole save as not found or changed by another user.
        if (n != 1)
            throw DatabaseError(kNaoEncontrado);
    }
}

bool ItensRelatorio::salvar() {
    // With nothing pending, this returns true without opening a transaction.
    if (!pendente())
        return true;
    std::vector<std::pair<std::uint64_t, int>> numerados;
    // Erros is 0 at the start and set to 1 on failure, so the shared flag reflects this save.
    DM().Erros = 0;
    try {
        DM().iniciarTransacao();
        // Deletions run before inserts and updates. On any failure, everything is rolled back and
        // this returns before the buffer is touched, so the same changes can be saved again.
        for (const LayoutArmazenado &d : m_excluidas)
            if (DM().executar(kDelete, {d.codigo}) != 1)
                throw DatabaseError(kNaoEncontrado);
        for (const Linha &l : m_linhas)
            escrever(l, numerados);
    } catch (const DatabaseError &e) {
        DM().Erros = 1;
        DM().rollback();
        Tratar_Erro(e.text());
        return false;
    }
    try {
        // A failed commit is also rolled back and reported.
        DM().commit();
    } catch (const DatabaseError &e) {
        DM().Erros = 1;
        DM().rollback();
        Tratar_Erro(e.text());
        return false;
    }
    // Accepted: the rows are as the database holds them now.
    m_excluidas.clear();
    for (Linha &l : m_linhas)
        l.estado = Estado::Inalterada;
    // Codes reach their rows by id; the name order is unaffected, since only codigo changes.
    for (const auto &[id, codigo] : numerados) {
        const int i = indiceDe(id);
        if (i >= 0)
            m_linhas[std::size_t(i)].dados.codigo = codigo;
    }
    return true;
}

} // namespace qorb
