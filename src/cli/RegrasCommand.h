#pragma once
// `qorb-tcemt regras [--json]`: the rule codes of the validation log with their texts.

#include <QStringList>
#include <QTextStream>

namespace qorb {

// Every rule code of the module's checks, sorted: "CODIGO  texto" per line, or with --json an
// array of {"regra", "texto"}. Exit codes: 0, or 64 for bad options.
int runRegras(const QStringList &args, QTextStream &out, QTextStream &err);

} // namespace qorb
