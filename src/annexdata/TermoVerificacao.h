#pragma once
// The term of balance verification ("Termo de Verificação de Saldo"): the cash and bank
// balances of the entity up to the end of a month, written in figures and in words in a text
// with tags (<saldocaixa>, <saldocorrente>, <saldototal>, <ano>, <mes>).

#include "AnexosRelatorio.h"

namespace qorb {

inline const QString kFormularioTermo = QStringLiteral("FrmTermo");
inline const QString kComponenteTermo = QStringLiteral("relatorio");
inline const QString kPipelineTermo = QStringLiteral("Termo");

// The term as a report descriptor (its window's captions, entity condition and statement).
const DescritorAnexo &descritorTermo();

ReportTemplate modeloTermo();

// The values the tags are filled with.
struct ValoresTermo {
    double saldoCaixa = 0, saldoCorrente = 0, saldoTotal = 0;
    QString ano;     // the exercise year
    QString mesNome; // "MARÇO"
};

// The tag filling of the term's texts: each known tag replaced by its value (amounts as
// "R$1.234,50 (mil duzentos e trinta e quatro reais e cinquenta centavos)"), unknown tags
// dropped, a "<" without its ">" kept as it stands.
QString preencherTagsTermo(const QString &texto, const ValoresTermo &v);

// Runs the statement (one row; sums of nothing read as zero) and fills the header and the
// signatures; the pipeline "Termo" holds the amounts and their words (EXTENSOCAIXA, ...).
PipelineSet dadosTermo(const ParametrosAnexo &p, ValoresTermo *valores = nullptr);

// Fills the tags of every memo of the template with the values.
void preencherTextosTermo(ReportTemplate &t, const ValoresTermo &v);

// The print steps without a window, to a PDF file.
void imprimirTermoPdf(const ParametrosAnexo &p, const QString &pdf);

} // namespace qorb
