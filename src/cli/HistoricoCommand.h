#pragma once
// `qorb-tcemt historico ...`: the run history (Historico.h) from the command line: the list of
// entries, the comparison of two entries (or of an entry with the books as they are now), the
// mark of the entry sent to the court and the retention setting. Also the history step of
// `gerar`.

#include "UAplic.h"

#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

namespace qorb {

// Exit codes: 0 done (comparar: the same), 1 comparar: they differ, 2 no such entry or an
// unreadable one, 3 the run of --atual was stopped, 4 failure (the history cannot be written,
// a PDF, the run of --atual), 64 bad options.
int runHistorico(const QStringList &args, QTextStream &out, QTextStream &err);

// The history step of a run that ended: a run that wrote court files is kept in the program
// folder's history. What was kept (or why not) is said on err; `json` gets the "historico"
// object of gerar's document. Answers false when the run's entry could not be made: the run's
// files stand, and the command ends as a failure.
bool guardarNoHistorico(const UAplic &a, ResultadoGeracao r, QTextStream &err,
                        QJsonObject *json = nullptr);

} // namespace qorb
