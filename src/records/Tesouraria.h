#pragma once
// Generators of the treasury: the month's movement and balance of the cash account and of each
// bank account, the transfers between bank accounts and between entities, and the bank
// reconciliation items.

#include "UAplic.h"

namespace qorb {

void MOVIMENTO_CAIXA(UAplic &a);
void MOVIMENTO_BANCO(UAplic &a);
void TRANSFERENCIA_BANCARIA(UAplic &a);
void TRANSFERENCIA_FINANCEIRA_RLZD(UAplic &a);
void TRANSFERENCIA_FINANCEIRA_PRVST(UAplic &a);
void CONCILIACAO_BANCARIA(UAplic &a);

// The last sequence number the latest CONCILIACAO_BANCARIA of this process gave a record (its
// starting number when it wrote none; -1 before it ran): the number to type as the
// reconciliation sequence of the next month's run. The generator never stores it back itself.
qint64 ultimoSequencialConciliacao();

void registrarGeradoresTesouraria(RegistroGeradores &r);

} // namespace qorb
