#pragma once
// The layouts of one report as the layout manager holds them (its dataset cdsItem): the rows of
// RB_RELATORIOS with PASTA 0 and the report's window and component names, in name order, with a
// current row and a cache of changes that salvar() writes in the shared transaction.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace qorb {

// One row of RB_RELATORIOS.
struct LayoutArmazenado {
    int pasta = 0;
    int codigo = 0; // 0 until the database numbers the row
    QString nome;
    QVariant tamanho; // not set by this module
    int tipo = 1;
    QDateTime modificado; // when the row was created
    QVariant excluido;    // not set by this module
    QByteArray layout;    // the template's text form
    QString formulario;
    QString padrao; // "S" or "N"
    QString componente;
    QVariant chaveTavorin; // set on the layouts supplied with the product

    // A layout supplied with the product: it cannot be altered, renamed or deleted.
    bool protegido() const;
    bool ehPadrao() const { return padrao == QLatin1String("S"); }
};

class ItensRelatorio {
public:
    // Reads the report's rows (names upper-cased) and forgets any pending change; the first row
    // becomes current. Throws DatabaseError.
    void abrir(const QString &formulario, const QString &componente);
    // Reads again for the same report.
    void reabrir();
    void fechar();
    bool aberto() const { return m_aberto; }
    const QString &formulario() const { return m_formulario; }
    const QString &componente() const { return m_componente; }

    // Rows in name order (without regard to case; rows of the same name by CODIGO).
    int count() const { return int(m_linhas.size()); }
    bool vazio() const { return m_linhas.empty(); }
    const LayoutArmazenado &item(int i) const { return m_linhas.at(std::size_t(i)).dados; }
    // The first row with exactly that name, in name order; -1 when there is none.
    int localizar(const QString &nome) const;

    // The current row; -1 when there is none.
    int atual() const;
    void setAtual(int i);
    const LayoutArmazenado *registroAtual() const;

    // A new row with the values every new row starts with: PASTA 0, CODIGO 0, TIPO 1,
    // MODIFICADO now, the report's window and component names, PADRAO "N".
    LayoutArmazenado novoRegistro() const;
    // Adds a row (an insert to save); it becomes current. Returns its index.
    int acrescentar(const LayoutArmazenado &linha);
    // Drops a row that was added and not saved yet, as if it had never been.
    void cancelarAcrescimo(int i);
    // Changes a row (an update to save); it stays current if it was. Returns its new index.
    int alterar(int i, const LayoutArmazenado &linha);
    // Removes a row (a delete to save).
    void excluir(int i);

    bool pendente() const;
    // Writes the pending changes: starts the shared transaction unless one is active, writes
    // every change, rolls back when one failed and commits otherwise. A failed row goes to
    // Tratar_Erro with the database's text and every change stays pending, so a later save
    // tries again. True when everything was written.
    bool salvar();

private:
    enum class Estado { Inalterada, Inserida, Modificada };
    struct Linha {
        LayoutArmazenado dados;
        Estado estado = Estado::Inalterada;
        std::uint64_t id = 0;
    };
    void ordenar();
    int indiceDe(std::uint64_t id) const;
    void escrever(const Linha &linha, std::vector<std::pair<std::uint64_t, int>> &numerados);

    QString m_formulario, m_componente;
    bool m_aberto = false;
    std::vector<Linha> m_linhas;
    std::vector<LayoutArmazenado> m_excluidas; // deleted rows read from the database
    std::uint64_t m_proximoId = 1;
    std::uint64_t m_atual = 0; // id of the current row, 0 = none
};

} // namespace qorb
