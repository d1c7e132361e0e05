/*
 * Keeps one process-wide table of reports keyed by upper-cased name. Registering a name inserts or
 * replaces its entry, lookup ignores case, and listing copies every entry in name order.
 */
#include "RelatoriosCli.h"

namespace qorb {

namespace {

// A function-local static, so the table exists on first use even when a registration runs before
// main.
QMap<QString, RelatorioCli> &registro() {
    static QMap<QString, RelatorioCli> r;
    return r;
}

} // namespace

void registrarRelatorioCli(const QString &nome, GeradorRelatorioPdf funcao,
                           const QString &descricao, bool exigeBanco) {
    registro().insert(nome.toUpper(), RelatorioCli{nome, std::move(funcao), descricao, exigeBanco});
}

const RelatorioCli *relatorioCli(const QString &nome) {
    const auto it = registro().constFind(nome.toUpper());
    return it == registro().constEnd() ? nullptr : &*it;
}

std::vector<RelatorioCli> relatoriosCli() {
    std::vector<RelatorioCli> todos;
    for (const RelatorioCli &r : registro())
        todos.push_back(r);
    return todos; // QMap keeps them ordered by upper-case name
}

} // namespace qorb
