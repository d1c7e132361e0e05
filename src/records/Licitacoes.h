#pragma once
// Generators of the bidding-process files (Tempestivos): the process, its documents,
// allocations, situation, lots, opening data and items; and the keys the committee and bid files
// (ComissoesLicitacao.h) share with them.

#include "UAplic.h"

#include <QString>

namespace qorb {

void PROCESSO_LICITATORIO(UAplic &a);
void PROCESSO_LICITATORIO_DOCUMENTO(UAplic &a);
void PROCESSO_LICITATORIO_DOTACAO(UAplic &a);
void PROCESSO_LICITATORIO_SITUACAO(UAplic &a);
void PROC_LICIT_LOTE(UAplic &a);
void PROC_LICIT_ABERTURA_RETIFIC(UAplic &a);
void ITEM_PROC_LICIT(UAplic &a);

void registrarGeradoresLicitacoes(RegistroGeradores &r);

// The court's procurement number of the current row: Z(11) of the raw number PLIC_NUMERO, "/",
// the process year ANOLICITACAO ("00000000123/2014"), not yet cut to the field.
QString numeroLicitacao(const UAplic &a);

// The lot number of the current row (column PLICLOTE_NUMEROLOTE), checked: an empty lot and a
// lot with a letter are ERRO lines naming the process PROCLIC; a lot with a letter is cleared.
// Returns the lot as written to the integer field (rule I: "0" when empty or cleared).
QString verificaLote(UAplic &a);

// The resolve text of the lot checks.
extern const QString kResolverLote;

} // namespace qorb
