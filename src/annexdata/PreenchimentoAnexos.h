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

#include <QDate>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace qorb {

class ErroPreenchimento : public std::runtime_error {
public:
    explicit ErroPreenchimento(const QString &texto) : std::runtime_error(texto.toStdString()) {}
    QString texto() const { return QString::fromStdString(what()); }
};

// The two social-security annexes the filling writes.
enum class AnexoPrevidencia { VII, VIII };

// An area of the annexes (a tab of the entry window): the word its statement returns as
// DESCRICAO, the prefix of its columns and the expenditure lines it sums.
struct AreaPrevidencia {
    QString palavra; // "EDUCACAO"
    QString prefixo; // "ED": columns ED_VALOR1 ... ED_VALOR8
    QString filtro;  // the condition on DESDIS spliced into the statement
    // The employees' part is read from the court account of the withheld contributions on any
    // function ("DEMAIS"), not by the element within the area's functions.
    bool servidoresPelaContaTce = false;
};
// The four areas, in the order of the table's columns: education, health, Fundeb, others.
const std::vector<AreaPrevidencia> &areasPrevidencia();

// Whose contributions a group of four columns holds.
enum class ParteContribuicao {
    Patronal,   // the employer's: columns 1 to 4
    Servidores, // the employees' withheld contributions: columns 5 to 8
};

// The four figures of a part, in the order of its columns.
struct SaldosParte {
    double saldoAnterior = 0; // "Saldo Anterior não Transferido" / "... não Recolhido"
    double liquidado = 0;     // "Liquidado no Mês" / "Retido no Mês"
    double pago = 0;          // "Transferido no Mês" / "Recolhido no Mês"
    double saldoDevedor = 0;  // "Saldo Devedor p/Mês seguinte"
};

struct ValoresArea {
    SaldosParte patronal;
    SaldosParte servidores;

    SaldosParte &parte(ParteContribuicao p) {
        return p == ParteContribuicao::Patronal ? patronal : servidores;
    }
    const SaldosParte &parte(ParteContribuicao p) const {
        return p == ParteContribuicao::Patronal ? patronal : servidores;
    }
};

// One entity's row: its figures per area, in the order of areasPrevidencia().
struct LinhaPreenchida {
    int entidade = 0;
    std::vector<ValoresArea> areas = std::vector<ValoresArea>(areasPrevidencia().size());
};

// The name of one of the 32 value columns: ("ED", Servidores, the second figure) -> ED_VALOR6.
// figura is 0 (saldoAnterior) to 3 (saldoDevedor).
QString colunaPrevidencia(const QString &prefixo, ParteContribuicao parte, int figura);
// The 32 columns and their figures, in the table's order (ED_VALOR1 ... DE_VALOR8).
std::vector<std::pair<QString, double>> colunasPreenchidas(const LinhaPreenchida &linha);

// What one statement of the filling asks: an area and part of an entity in a month.
struct ConsultaPrevidencia {
    AnexoPrevidencia anexo = AnexoPrevidencia::VII;
    const AreaPrevidencia *area = nullptr;
    ParteContribuicao parte = ParteContribuicao::Patronal;
    int entidade = 0;
    QDate mes; // any day of the month filled
};
// The statement, as the suite sends it: the figure the previous month's stored row holds in the
// part's first column (VALORMESANTES), the balance the previous month's liquidations left
// unpaid (VALORANTES), and the month's liquidated, paid and unpaid sums (VALORLIQUI,
// VALORPAGOS, VALORPAGAR).
QString sqlPrevidencia(const ConsultaPrevidencia &consulta);

struct ResultadoPreenchimento {
    QString mes, ano;                    // "03", "2012"
    std::vector<LinhaPreenchida> linhas; // one per entity filled
    int inseridas = 0, alteradas = 0;
};

// Computes and writes the month. tipoAnexo "VII" or "VIII"; entidade the entity code as text
// (empty: every entity of TABEMPRESA); mes the month, one or two digits. Throws
// ErroPreenchimento for a bad argument or an unknown entity, DatabaseError when a statement
// fails (nothing is written then: the transaction is rolled back).
ResultadoPreenchimento MontaDadosAnexos(const QString &tipoAnexo, const QString &entidade,
                                        const QString &mes);

// The message shown after a filling.
QString mensagemPreenchimento(const QString &entidade, const QString &mes);

} // namespace qorb
