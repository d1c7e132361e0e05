#pragma once
// `qorb-tcemt gerar ... --verificar --meses 01-12`: the year at a glance on the command line.

#include "UAplic.h"

#include <QTextStream>

namespace qorb {

// Checks the Mensal remittance of months de..ate with the run's settings as `modelo` holds them
// (entity, output folder, reconciliation sequence, options, choice list). Prints the table (or
// the JSON document with `meses`), progress on err; Ctrl-C stops it. Writes `pdf` when given.
// Answers gerar's exit code: the worst month's (3 when stopped, 4 when the PDF fails).
int verificarAnoCli(const RegistroGeradores &geradores, const OpcoesGeracao &modelo, int entidade,
                    int de, int ate, bool json, const QString &pdf, QTextStream &out,
                    QTextStream &err);

} // namespace qorb
