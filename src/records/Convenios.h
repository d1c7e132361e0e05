#pragma once
// Generators of the covenant files: the covenant and its amendments, its participants and their
// certificates, the accountability of payments made under it, and its publications. The court
// numbers of the covenant rows come from NumerosContrato.h.

#include "UAplic.h"

namespace qorb {

void CONVENIO(UAplic &a);
void PARTICIPANTE_CONVENIO(UAplic &a);
void PARTICIPANTE_CONVENIO_CERTIDAO(UAplic &a);
void PRESTACAO_CONTAS_CONVENIO(UAplic &a);
void PUBLICACAO_CONVENIO(UAplic &a);

void registrarGeradoresConvenios(RegistroGeradores &r);

} // namespace qorb
