#pragma once
// Whether a file is a real PDF document: not empty, starting with the "%PDF-" header and ending
// with the "%%EOF" trailer (after which only blanks and line ends may follow, as writers leave
// them). It tells an attachment the court can open from an empty, cut-off or renamed file.

#include <QString>

namespace qorb {

enum class EstadoPdf { Valido, Ausente, Vazio, SemCabecalho, Truncado };

EstadoPdf verificarPdf(const QString &caminho);

// The problem in words, for messages ("vazio", "não é um arquivo PDF", "incompleto").
QString descreverPdf(EstadoPdf estado);

} // namespace qorb
