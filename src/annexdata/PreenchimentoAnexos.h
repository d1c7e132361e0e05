#pragma once
// The automatic filling of the social-security annexes VII (own scheme, element 3.1.91.13) and
// VIII (general scheme, element 3.1.90.13): for each entity and each area (education, health,
// Fundef, others) what was owed, liquidated, paid and is still owed, for the employer and for
// the employees, computed from the liquidations of the accounting database and written into
// TCEMT_ANX_VII / TCEMT_ANX_VIII, one row per entity, month and year, in one transaction.
//
//   MontaDadosAnexos("VII", "1", "3");   // entity 1, March of the exercise
//
// A second filling of the same month rewrites the row instead of adding one.

#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>
#include <vector>

namespace qorb {

class ErroPreenchimento : public std::runtime_error {
public:
    explicit ErroPreenchimento(const QString &texto) : std::runtime_error(texto.toStdString()) {}
    QString texto() const { return QString::fromStdString(what()); }
};

// The 32 values of one entity's row: [area][n-1], areas in the order ED, SA, FU, DE.
using ValoresPrevidencia = std::array<std::array<double, 8>, 4>;

struct LinhaPreenchida {
    int entidade = 0;
    ValoresPrevidencia valores{};
};

struct ResultadoPreenchimento {
    QString mes, ano;                    // "03", "2012"
    std::vector<LinhaPreenchida> linhas; // one per entity filled
    int inseridas = 0, alteradas = 0;
};

// The area prefixes and words, in order.
inline const QStringList kAreasPrevidencia = {QStringLiteral("EDUCACAO"), QStringLiteral("SAUDE"),
                                              QStringLiteral("FUNDEB"), QStringLiteral("DEMAIS")};

// Computes and writes the month. tipoAnexo "VII" or "VIII"; entidade the entity code as text
// (empty: every entity of TABEMPRESA); mes the month, one or two digits. Throws
// ErroPreenchimento for a bad argument or an unknown entity, DatabaseError when a statement
// fails (nothing is written then: the transaction is rolled back).
ResultadoPreenchimento MontaDadosAnexos(const QString &tipoAnexo, const QString &entidade,
                                        const QString &mes);

// The message shown after a filling.
QString mensagemPreenchimento(const QString &entidade, const QString &mes);

} // namespace qorb
