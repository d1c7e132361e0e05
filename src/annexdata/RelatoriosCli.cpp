/*
 * Keeps the command-line reports in two function-local statics. One is a map keyed by the
 * upper-cased name, so lookups ignore case; the other is a list of those keys in
 * first-registration order, which relatoriosCli follows.
 */
#include "RelatoriosCli.h"

namespace qorb {

namespace {

QMap<QString, RelatorioCli> &registro() {
    static QMap<QString, RelatorioCli> r;
    return r;
}

// The upper-case names in the order they were first registered.
QStringList &ordem() {
    static QStringList o;
    return o;
}

} // namespace

void registrarRelatorioCli(const QString &nome, GeradorRelatorioPdf funcao,
                           const QString &descricao, bool exigeBanco) {
    const QString chave = nome.toUpper();
    // Registering an existing name again replaces the entry but keeps its first position in the
    // list.
    if (!registro().contains(chave))
        ordem() << chave;
    registro().insert(chave, RelatorioCli{nome, std::move(funcao), descricao, exigeBanco});
}

const RelatorioCli *relatorioCli(const QString &nome) {
    const auto it = registro().constFind(nome.toUpper());
    return it == registro().constEnd() ? nullptr : &*it;
}

std::vector<RelatorioCli> relatoriosCli() {
    std::vector<RelatorioCli> todos;
    for (const QString &chave : ordem())
        todos.push_back(registro().value(chave));
    return todos;
}

} // namespace qorb
