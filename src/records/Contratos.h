#pragma once
// Generators of the contract files: the contract and each of its amendments, the contractor
// and the contractor's certificates, publications, price-adjustment annotations and budget
// allocations. The court numbers of the contract rows come from NumerosContrato.h.

#include "UAplic.h"

namespace qorb {

void CONTRATO(UAplic &a);
void CONTRATADO(UAplic &a);
void CONTRATADO_CERTIDAO(UAplic &a);
void PUBLICACAO_CONTRATO(UAplic &a);
void CONTRATO_APOSTILAMENTO(UAplic &a);
void CONTRATO_DOTACAO(UAplic &a);

void registrarGeradoresContratos(RegistroGeradores &r);

} // namespace qorb
