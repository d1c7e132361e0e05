#pragma once
// Generators of the registry files: organs and their types, budget units, bank agencies and
// accounts, non-official banks, the general register of suppliers and their partners,
// programmes, projects and activities with their products, and the monthly totals of the
// managing units that are funds.

#include "UAplic.h"

namespace qorb {

void ORGAO(UAplic &a);
void ORGAO_TIPO(UAplic &a);
void UNIDADE_ORCAMENTARIA(UAplic &a);
void AGENCIA(UAplic &a);
void CONTA_BANCARIA(UAplic &a);
void CONTA_BANCARIA_INATIVA(UAplic &a);
void BANCO_NAO_OFICIAL(UAplic &a);
void CADASTRO_GERAL(UAplic &a);
void CADASTRO_GERAL_SOCIO(UAplic &a);
void PROGRAMA(UAplic &a);
void PROJETO_ATIVIDADE(UAplic &a);
void PRODUTO_UNIDADE_MEDIDA(UAplic &a);
void UG_DESPESA(UAplic &a);
void UG_RECEITA(UAplic &a);

void registrarGeradoresRegistro(RegistroGeradores &r);

} // namespace qorb
