#pragma once
// Generators of the entity's laws and decrees and of its planning instruments: the multi-year
// plan (PPA), the guideline law (LDO), the budget law (LOA) with its appropriations and revenue
// forecast, and the credit authorisations used in the month.

#include "UAplic.h"

namespace qorb {

void LEI(UAplic &a);
void LEI_ALTERADA(UAplic &a);
void DECRETO(UAplic &a);
void PPA(UAplic &a);
void LDO(UAplic &a);
void LOA(UAplic &a);
void DOTACAO(UAplic &a);
void PREVISAO_RECEITA(UAplic &a);
void AUTORIZACAO_ABERTURA_CREDITO(UAplic &a);

void registrarGeradoresPlanejamento(RegistroGeradores &r);

} // namespace qorb
