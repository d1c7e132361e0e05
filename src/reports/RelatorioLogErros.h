#pragma once
// The printed validation log (LOG_ERROS): our template of it, its data and the PDF file (the
// screen preview of the generator window is VisualizarLogErros.h of the report windows).
//
// A4 portrait, 6.35 mm margins. Page header: the crest, the client's name (CLNT1), address
// (ENDERE) and "CNPJ:" CGC, the title "ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS",
// "DATA/HORA DA GERAÇÃO:" with DATA and HORA of the entry at the top of the page, and "Página:"
// with the page number. Entries grouped by ARQUIVO ("Arquivo: "), REGISTRO ("Registro:") and
// DESCRICAO ("Problema:" DESCRICAO and "Solução:" RESOLVER, both growing with their text, and
// "Regra:" the rule code REGRA of the in-memory log).
// Page footer: "Data:" and "Hora:" of the printing.

#include "DataPipeline.h"
#include "ReportTemplate.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace qorb {

class RecordDataset;

// The main pipeline of the report: the log dataset's rows.
inline const QString kPipelineLog = QStringLiteral("CdsLog");
// The window and the report component the log report's stored layouts are kept under.
inline const QString kFormularioLog = QStringLiteral("FRMAPLIC");
inline const QString kComponenteLog = QStringLiteral("RELLOGERROS");

// The built-in layout.
ReportTemplate modeloLogErros();

// The log (fields of camposLogErros()) as the main pipeline CdsLog, in the given order of its
// rows (empty: stored order), plus the session pipelines (ReportPipelinesSessao.h). The set
// holds its own copy of the log: it prints the log as it was when the set was made.
PipelineSet dadosLogErros(const RecordDataset &cdsLog, const std::vector<int> &ordem = {});

// The report into a PDF file; the print date and time default to now. Throws ReportError
// (the file cannot be written) or DatabaseError (the session's rows cannot be read).
void logErrosParaPdf(const RecordDataset &cdsLog, const QString &pdf,
                     const std::vector<int> &ordem = {}, const QDateTime &impressao = {});
// The same with another layout (a stored one).
void logErrosParaPdf(const ReportTemplate &modelo, const RecordDataset &cdsLog, const QString &pdf,
                     const std::vector<int> &ordem = {}, const QDateTime &impressao = {});

} // namespace qorb
