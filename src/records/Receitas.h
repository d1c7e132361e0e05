#pragma once
// Generators of the revenue collected in the month, in bank accounts and in the cash account,
// and of the annulments of those receipts, each reported at every level of the revenue code.

#include "UAplic.h"

namespace qorb {

void RECEITA_ARRECADADA_BCO(UAplic &a);
void RECEITA_ARRECADADA_OUTROS(UAplic &a);
void ANULACAO_ESTORNO_REC_ARREC_BCO(UAplic &a);
void ANULACAO_ESTORNO_REC_ARREC_OTR(UAplic &a);

void registrarGeradoresReceitas(RegistroGeradores &r);

} // namespace qorb
