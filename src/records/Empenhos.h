#pragma once
// Generators of the first two stages of budget expenditure in a monthly remittance: the
// commitments of the month with their sub-function and works links and their annulments, and
// the liquidations with their resource sources, items, invoices and annulments. Also the
// document number every expenditure file writes.

#include "UAplic.h"

#include <QString>

namespace qorb {

// A commitment, liquidation or payment number as the court wants it: Z(6) of the number, "/",
// the document's year, at most 11 characters (000345/2012).
QString numeroDocumento(const QString &numero, const QString &ano);

// Whether a code occurs within a list text such as "30,36,39,52" (an empty code never does).
bool ocorreEm(const QString &codigo, const QString &lista);

void EMPENHO(UAplic &a);
void EMPENHO_SUBFUNCAO(UAplic &a);
void EMPENHO_OBRA_PROJETO(UAplic &a);
void ANULACAO_EMPENHO(UAplic &a);
void LIQUIDACAO_EMPENHO(UAplic &a);
void LIQUIDACAO_EMPENHO_FONTE_REC(UAplic &a);
void ITEM_LIQUIDACAO_EMPENHO(UAplic &a);
void NOTA_FISCAL(UAplic &a);
void ANULACAO_LIQUIDACAO_EMPENHO(UAplic &a);

void registrarGeradoresEmpenhos(RegistroGeradores &r);

} // namespace qorb
