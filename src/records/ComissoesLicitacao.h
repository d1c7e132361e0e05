#pragma once
// Generators of the bidding committee and bid files (Tempestivos): the committees and their
// members, the suppliers invited, the participants and their certificates, and the bids per
// item and per lot. They share the keys of the process files (Licitacoes.h).

#include "UAplic.h"

namespace qorb {

void COMISSAO_PROC_LICIT(UAplic &a);
void MEMBRO_COMISSAO_PROC_LICIT(UAplic &a);
void CONVIDADO_PROC_LICIT(UAplic &a);
void PARTICIPANTE_PROC_LICIT(UAplic &a);
void PARTICIPANTE_PROC_LICIT_CERTID(UAplic &a);
void PARTICIPACAO_PROC_LICIT_ITEM(UAplic &a);
void PARTICIPACAO_PROC_LICIT_LOTE(UAplic &a);

void registrarGeradoresComissoesLicitacao(RegistroGeradores &r);

} // namespace qorb
