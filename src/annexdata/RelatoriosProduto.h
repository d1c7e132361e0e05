#pragma once
// The reports supplied with the product: their built-in layouts (registrarLayoutPadrao) and
// their command-line entries (registrarRelatorioCli). Called once at start by the program and
// by the command line before they look a report up; calling it again does nothing.

#include <QString>

namespace qorb {

class RecordDataset;

// The registered name of the validation log's built-in layout.
inline const QString kLayoutLogErros = QStringLiteral("RelLogErros");
// Its command-line name.
inline const QString kRelatorioCliLogErros = QStringLiteral("LOG_ERROS");

void registrarRelatoriosProduto();

// The validation log into a PDF file with the log report's default layout when one is stored
// (and the session is connected), else the built-in one. Throws ReportError or DatabaseError.
void imprimirLogErrosPdf(const RecordDataset &cdsLog, const QString &pdf);

} // namespace qorb
