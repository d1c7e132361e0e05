#pragma once
// The court's numbers of a contract and of a covenant, and of their amendments, as every file
// that names a contract or a covenant writes them (contracts, covenants, commitments,
// liquidations, payments, public debt). The accounting system keeps codes such as "0012/14"
// and terms such as "00003/14"; the court wants "00000000012/2014".
//
// Each generator row asks for its numbers and writes them right away: the routines return the
// numbers instead of leaving them in variables shared by the run.

#include "UAplic.h"

#include <QString>

namespace qorb {

// The court numbers of a contract row (CONT_Numero, CONT_NumAditivo).
struct NumeroContrato {
    QString numero;  // "00000000012/2014", empty when the code has no number
    QString aditivo; // "00000000003/2014", empty when it cannot be formed
    // What is missing for a contract whose nature is not "1".
    enum class Falta { Nada, Aditivo, Contrato };
    Falta falta = Falta::Nada;
};

// The court numbers of a covenant row (CONV_Numero, CONV_NumAditivo).
struct NumeroConvenio {
    QString numero;  // "00000000007/2012", empty when the code has no number other than zeros
    QString aditivo; // "00000000002/2012", empty without an amendment term
    enum class Falta { Nada, Aditivo, Convenio };
    Falta falta = Falta::Nada;
};

// The contract's numbers from its code (CONTRATOS.CODIGO), its amendment term
// (CONTRATOSADITAMENTO.TERMO) and its nature ("1" to "5"). Of the code only its digits count:
// the first four are the number, the fifth and sixth the year ("20" + them). Of the term the
// first five digits are the number; for nature "1" the year is the contract's, otherwise the
// term's sixth and seventh digits. A contract of nature "1" always gets both numbers; any other
// nature needs a code number (else Falta::Contrato, both empty) and an amendment number (else
// Falta::Aditivo, the contract number alone).
NumeroContrato formarNumeroContrato(const QString &codigo, const QString &termo,
                                    const QString &natureza);

// The covenant's numbers from its code (CADCONV.NUMCONV), its amendment term
// (CADCONVADITAMENTO.TERMO) and its year (CADCONV.ANO): all digits of the code as the number
// and the year as given; the first five digits of the term as the amendment number and its
// sixth and seventh digits as the amendment's year. A code without a non-zero digit gives no
// numbers (Falta::Convenio); a term without one gives no amendment number (Falta::Aditivo).
NumeroConvenio formarNumeroConvenio(const QString &codigo, const QString &termo,
                                    const QString &ano);

// VerificaCONT_NumAditivo: the numbers of the current row of the run's statement, read from its
// columns CONT_NUMERO and CONT_NUMADITIVO, with the row's nature given. What is missing is an
// ERRO line on the current row.
NumeroContrato VerificaCONT_NumAditivo(UAplic &a, const QString &natureza);
// The same with the code and term given (statements whose columns are named otherwise).
NumeroContrato VerificaCONT_NumAditivo(UAplic &a, const QString &natureza, const QString &codigo,
                                       const QString &termo);

// VerificaCONV_NumAditivo: the numbers of the current row, read from its columns CONV_NUMERO,
// CONV_NUMADITIVO and ANOCONVENIO. What is missing is an ERRO line on the current row only when
// `mostrarErros` is set.
NumeroConvenio VerificaCONV_NumAditivo(UAplic &a, bool mostrarErros);
// The same with the code, term and year given.
NumeroConvenio VerificaCONV_NumAditivo(UAplic &a, bool mostrarErros, const QString &codigo,
                                       const QString &termo, const QString &ano);

} // namespace qorb
