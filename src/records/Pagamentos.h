#pragma once
// Generators of the third stage of budget expenditure in a monthly remittance: the payments of
// the month with their documents, the liquidations they pay and their annulments, and the
// withholdings (discounts) retained by liquidations and payments, with their reversals.

#include "UAplic.h"

namespace qorb {

void PAGAMENTO_EMPENHO(UAplic &a);
void PAGAMENTO_EMPENHO_DOCUMENTO(UAplic &a);
void PAGAMENTO_EMPENHO_LIQUIDACAO(UAplic &a);
void ANULACAO_PAGAMENTO_EMPENHO(UAplic &a);
void DESCONTO_LIQUIDADO(UAplic &a);
void DESCONTO_LIQUIDADO_PAGO(UAplic &a);
void ANULACAO_ESTORNO_DESC_LIQUIDAD(UAplic &a);
void ANULACAO_ESTORNO_DESC_LIQ_PAGO(UAplic &a);

void registrarGeradoresPagamentos(RegistroGeradores &r);

} // namespace qorb
