#pragma once
// The printed year at a glance: one line per month checked (outcome, files, records, errors,
// warnings), then the rules that fail most, with the months they fail in.

#include "DataPipeline.h"
#include "ReportTemplate.h"
#include "VerificacaoAno.h"

namespace qorb {

inline const QString kPipelineAno = QStringLiteral("Ano");

ReportTemplate modeloVerificacaoAno();
// Rows SECAO, H1..H6 (the section's column titles), C1..C6; and the pipeline "Cabecalho" with
// the entity and the months checked.
PipelineSet dadosVerificacaoAno(const ResultadoAno &ano);
// Writes the report as a PDF file (beside its name, then renamed in). Throws ReportError.
void verificacaoAnoParaPdf(const ResultadoAno &ano, const QString &pdf);

// Texts shared by the table of the command line, the PDF and the window.
QString legendaResultadoMes(ResultadoGeracao r); // "Com erros", "Sem problemas", ...

} // namespace qorb
