#pragma once
// What the history and the year's check take from a run (UAplic) as it ended: the one place
// that reads the run's fields for them, so the front ends hand plain values on.

#include "Historico.h"
#include "UAplic.h"

namespace qorb {

// "sucesso", "advertencias", "erros", "interrompida", "cancelada", "falha".
QString nomeDoResultado(ResultadoGeracao r);

// Whether the run wrote court files and their manifest: the runs the history keeps.
bool execucaoParaHistorico(const UAplic &a, ResultadoGeracao r);

// The run's values for registrarNoHistorico (the output folder, its log, entity, types, month,
// outcome and counts), at `momento`.
DadosExecucao dadosDaExecucao(const UAplic &a, ResultadoGeracao r,
                              const QDateTime &momento = QDateTime::currentDateTime());

// Log entries of the run with the given status ("ERRO", "ADVERTENCIA").
int entradasDoLog(const UAplic &a, const QString &status);

} // namespace qorb
