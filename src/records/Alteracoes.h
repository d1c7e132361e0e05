#pragma once
// Generators of the month's amendments of the multi-year plan, the budget guidelines law and the
// budget law, and of the fiscal annexes: the LDO's fiscal targets, revenue waivers and their
// compensations, the bimonthly revenue targets and the monthly disbursement schedule.

#include "RecordDataset.h"
#include "UAplic.h"

namespace qorb {

void ALTERACAO_PPA(UAplic &a);
void ALTERACAO_LDO(UAplic &a);
void ALTERACAO_LOA(UAplic &a);
void LDO_AMF_META_FISCAL(UAplic &a);
void LDO_AMF_RENUNCIA_REC_AUMEN_DES(UAplic &a);
void LDO_AMF_COMPENSACAO(UAplic &a);
void LRF_META_ARRECADACAO(UAplic &a);
void LRF_CRONOGRAMA_DESEMBOLSO(UAplic &a);

// Appends one record of the fiscal-targets file: the target type (1 to 5), the value type
// (1 to 9), the value ("" or "0" for none) and the LDO's law.
void FazerGravacaoLDO_AMF_META_FISCAL(RecordDataset &ds, int metaFiscal, int tipoValor,
                                      const QString &valor, const QString &lei);

void registrarGeradoresAlteracoes(RegistroGeradores &r);

} // namespace qorb
