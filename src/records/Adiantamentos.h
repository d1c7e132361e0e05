#pragma once
// Generators of the expenditure an official receives in person: advances with their
// accounting, documents and returns; per-diem allowances and their annulments; the requests
// behind both; and the receipts of occasional payments to individuals.

#include "UAplic.h"

namespace qorb {

void ADIANTAMENTO(UAplic &a);
void PRESTACAO_CONTAS_ADIANTAMENTO(UAplic &a);
void PRESTACAO_CONTAS_ADIANT_DOC(UAplic &a);
void DEVOLUCAO_ADIANTAMENTO(UAplic &a);
void DIARIA(UAplic &a);
void ANULACAO_ESTORNO_DIARIA(UAplic &a);
void SOLICITACAO(UAplic &a);
void RECIBO_PAGTO_EVENTUAL(UAplic &a);

void registrarGeradoresAdiantamentos(RegistroGeradores &r);

} // namespace qorb
