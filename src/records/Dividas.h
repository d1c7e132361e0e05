#pragma once
// Generators of the municipality's active debt (inscriptions, write-offs and judicial
// executions, tax and non-tax) and of its public debt (the debt records, their balances at the
// start of the exercise and their monthly movements).

#include "UAplic.h"

namespace qorb {

void INSCRICAO_DIV_ATIVA_NAO_TRIBUT(UAplic &a);
void INSCRICAO_DIV_ATIVA_TRIBUT(UAplic &a);
void BAIXA_DIV_ATIVA_NAO_TRIBUT(UAplic &a);
void BAIXA_DIV_ATIVA_TRIBUT(UAplic &a);
void EXECUCAO_DIV_ATIVA_NAO_TRIBUT(UAplic &a);
void EXECUCAO_DIV_ATIVA_TRIBUTARIA(UAplic &a);
void DIVIDA_PUBLICA(UAplic &a);
void DIVIDA_PUBLICA_SALDO(UAplic &a);
void MOVIMENTO_DIVIDA_PUBLICA(UAplic &a);

void registrarGeradoresDividas(RegistroGeradores &r);

} // namespace qorb
