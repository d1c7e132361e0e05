#pragma once
// Generators of the entity's accounts in the court's chart: the debits, credits and previous
// balance of every account at every level of the chart, and the month's journal entries.

#include "UAplic.h"

namespace qorb {

void MOVIMENTO_CONTA_CONTABIL_TCEMT(UAplic &a);
void LANCAMENTO_CONTABIL_DIARIO_TCE(UAplic &a);

void registrarGeradoresContabil(RegistroGeradores &r);

} // namespace qorb
