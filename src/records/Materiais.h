#pragma once
// Generators of the entity's store of materials and of its vehicle fleet: store movements by
// expense element, requisitions issued to vehicles, the store balance, the vehicle register, the
// monthly use of each vehicle and the compulsory vehicle insurance.

#include "UAplic.h"

namespace qorb {

void ALMOXARIFADO(UAplic &a);
void MOVIMENTO_MATERIAL(UAplic &a);
void MOVIMENTO_MATERIAL_REQUISICAO(UAplic &a);
void VEICULO(UAplic &a);
void USO_MENSAL_VEICULO(UAplic &a);
void SEGURO_OBRIGATORIO_VEICULO(UAplic &a);

void registrarGeradoresMateriais(RegistroGeradores &r);

} // namespace qorb
