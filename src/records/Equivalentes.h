#pragma once
// Statements sent in place of the court's text. Where the court's statement makes the engine
// read a large table many times (one block per account level, each reading the month's
// journal), a generator may send an equivalent statement that returns exactly the same rows
// (the same columns, in the same order, with the same values) with less work. Each such pair
// is kept as it is made, so the court's text stays at hand: the run benchmark times it on the
// same run, and the tests compare the rows of both on the demo databases.

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qorb {

// The statement a generator sends for the court's text `doTribunal`: `equivalente`, which
// returns the same rows; or `doTribunal` itself while the court's texts are asked for. The
// pair is kept.
QString enviarEquivalente(const QString &doTribunal, const QString &equivalente);

// The statement a generator sends for the court's text `doTribunal` whose equivalent differs
// from it only in some passages: each `trecho` replaced by its `troca` wherever it occurs
// (enviarEquivalente). The court's text itself when it does not hold every `trecho`.
struct Troca {
    const char *trecho;
    const char *troca;
};
QString enviarTrocando(const QString &doTribunal, std::initializer_list<Troca> trocas);
inline QString enviarTrocando(const QString &doTribunal, const char *trecho, const char *troca) {
    return enviarTrocando(doTribunal, {Troca{trecho, troca}});
}

// The court's text of a statement sent in its place; any other statement unchanged.
QString textoDoTribunal(const QString &sql);

// The pairs (court's text, equivalent) made so far in this process, in the order first made.
std::vector<std::pair<QString, QString>> equivalentesEnviados();

// The indexes of the accounting database added with the equivalent statements, for reading the
// month's rows, the journal's accounts of one prefix and the payments of a liquidation
// (db/schema/13_indices.sql). The run benchmark's old floor and the tests that compare the court
// files with and without them drop these.
inline constexpr const char *kIndicesDeLeitura[] = {"IDX_CONDIA_TCE_MES", "IDX_RECEIT_MES",
                                                    "IDX_CONDIA_TCE_BALCO", "IDX_DESSUB_LIQ"};

// While set, generators send the court's texts themselves (the files made either way are
// compared by the tests).
void usarTextosDoTribunal(bool usar);
bool usandoTextosDoTribunal();

} // namespace qorb
