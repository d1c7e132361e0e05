#pragma once
// Generators of the remainders to pay: commitments of earlier years carried into the exercise,
// their enrolment, their movements in the month and their liquidations by element.

#include "UAplic.h"

namespace qorb {

void INSCRICAO_RESTO_PAGAR(UAplic &a);
void MOVIMENTO_RESTO_PAGAR(UAplic &a);
void ITEM_RESTO_PAGAR_NAO_PROCESSADO(UAplic &a);

void registrarGeradoresRestosPagar(RegistroGeradores &r);

} // namespace qorb
