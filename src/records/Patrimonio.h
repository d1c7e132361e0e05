#pragma once
// Generators of the entity's permanent assets: movable and immovable assets acquired, written
// off and tied to commitments, and assets lent or borrowed under loan-for-use terms (comodato);
// and the two lookups the asset files share.

#include "UAplic.h"

namespace qorb {

// The name of the first supplier registered under the tax number as written (punctuated), or
// empty text.
QString AchaCNPJFornecedor(UAplic &a, const QString &cnpj);

// The loan term of the current row (columns COMD_NUMTERMO and ANO) as the court writes it: all
// the term's digits as Z(11), "/" and the year. A term whose first five digits are zero logs an
// ERRO and gives empty text; `rotulo` (group/plate) names the asset in the log, or is empty for
// the term itself.
QString VerificaCOMD_NumTermo(UAplic &a, const QString &rotulo);

void BENS_MOVEIS(UAplic &a);
void BENS_IMOVEIS(UAplic &a);
void BAIXA_BENS_MOVEIS(UAplic &a);
void BAIXA_BENS_IMOVEIS(UAplic &a);
void BENS_MOVEIS_EMPENHO(UAplic &a);
void BENS_IMOVEIS_EMPENHO(UAplic &a);
void COMODATO_BENS(UAplic &a);
void ITEM_COMODATO_BENS_MOVEIS(UAplic &a);
void ITEM_COMODATO_BENS_IMOVEIS(UAplic &a);

void registrarGeradoresPatrimonio(RegistroGeradores &r);

} // namespace qorb
