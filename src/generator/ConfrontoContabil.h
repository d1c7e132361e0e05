#pragma once
// Ledger consistency checks: the budget ledger of the accounting module against the court
// ledger kept by the suite (CONDIA_TCE) for a period and entity. A difference of one cent
// stops the run.

#include <QString>

namespace qorb {

// First and last day as day.month.year text, produced by the run itself. True when the totals
// agree; otherwise shows the warning with both totals and answers false. Database errors are
// raised (DatabaseError).
bool CONFRONTA_RECEITA_CONTAS_CONDIA_TCE(const QString &inicio, const QString &fim, int entidade);
bool CONFRONTA_DESPESA_CONTAS_CONDIA_TCE(const QString &inicio, const QString &fim, int entidade);

// "#,##0.00" with Brazilian separators: 1.234,50 and -3,00.
QString formatarMilhar(double valor);

} // namespace qorb
