#pragma once
// The printed comparison of two remittances: grouped by file, one line per record added,
// removed or changed, with the changed fields and their values before and after.

#include "Comparacao.h"
#include "DataPipeline.h"
#include "ReportTemplate.h"

namespace qorb {

inline const QString kPipelineComparacao = QStringLiteral("Diferencas");

ReportTemplate modeloComparacao();
// The rows of the report: ARQUIVO, SITUACAO, CHAVE, CAMPO, ANTES, DEPOIS; and the pipeline
// "Remessas" with the two origins A and B.
PipelineSet dadosComparacao(const Comparacao &c);
// Writes the report as a PDF file (beside its name, then renamed in). Throws ReportError.
void comparacaoParaPdf(const Comparacao &c, const QString &pdf);

} // namespace qorb
