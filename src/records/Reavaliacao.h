#pragma once
// Generators of the revaluation and depreciation of the entity's permanent assets and of the
// committees that carry them out: the revaluation committee and its members, the revaluation and
// depreciation acts with their movable and immovable items, and the (always empty) movable-asset
// inventory committee.

#include "UAplic.h"

namespace qorb {

void COMISSAO_REAVALIACAO_BENS(UAplic &a);
void MEMBRO_COMISSAO_REAVALIAC_BENS(UAplic &a);
void REAVALIACAO_BENS(UAplic &a);
void ITEM_REAVALIACAO_BENS_IMOVEIS(UAplic &a);
void ITEM_REAVALIACAO_BENS_MOVEIS(UAplic &a);
void DEPRECIACAO_BENS_IMOVEIS(UAplic &a);
void DEPRECIACAO_BENS_MOVEIS(UAplic &a);
void ITEM_DEPRECIACAO_BENS_IMOVEIS(UAplic &a);
void ITEM_DEPRECIACAO_BENS_MOVEIS(UAplic &a);
void COMISSAO_INV_BENS_MOVEIS(UAplic &a);

void registrarGeradoresReavaliacao(RegistroGeradores &r);

} // namespace qorb
