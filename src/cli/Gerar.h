#pragma once
// The command-line generation run: `qorb-tcemt gerar ...`.

#include "RelatorioGeracao.h"

#include <QStringList>
#include <QTextStream>

namespace qorb {

// Exit codes of the run.
enum SaidaGerar {
    kGerarSucesso = 0,
    kGerarAdvertencias = 1,
    kGerarComErros = 2,
    kGerarInterrompida = 3,
    kGerarFalha = 4,
    kGerarUso = 64,
};

// The exit code of a run's outcome (also the year's check's, which takes the worst month's).
int codigoSaida(ResultadoGeracao r);

// args: the arguments after "gerar". Returns the exit code.
int runGerar(const QStringList &args, QTextStream &out, QTextStream &err);

// The usage text of the verb.
QString usoGerar();

} // namespace qorb
