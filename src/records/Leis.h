#pragma once
// The law check every generator that names a law uses, and the position of the multi-year plan
// (programmes and actions in force at a date) that the guideline-law file is built from.

#include "BaseDados.h"
#include "UAplic.h"

#include <QString>

namespace qorb {

// The law as NNNNN/YYYY (Z(5) of the number, "/", the year given), or empty text. An empty
// number ("00000") and a number absent from the law table TCEMT_LEI (of that entity, when one
// is given) are ERRO lines on the row `registro` (the current row of the run when -1) when
// `reportar` is set. Generators keep the result as the row's law number (VarLeiNumero).
QString VerificaLEI(UAplic &a, const QString &numero, const QString &ano, bool reportar,
                    const QString &entidade, int registro = -1);

// The plan year of the guideline law. "CAMPO" gives "ANO" + n and "META" gives "META" + n,
// n = 1 to 4 being the place of the LDO's first year among the plan's four years; "EXERC" the
// LDO's year; "LEI" the LDO register's CODLEI. Without a plan register, or with an LDO year
// outside the plan, "CAMPO" and "META" give "0000" (a column that no dataset has).
QString LDO_CAMPO(const QString &campo);
// Why the plan has no year for the LDO (LDO_CAMPO gives "0000"), in the log's words: the plan
// row of the LDO or of the PPA missing, or the LDO's year outside the plan's four; empty when
// the year is found.
QString LDO_SEM_ANO();

// The plan's programmes in force at the date (day.month.year, or with slashes) for the module
// ("PPA" or "LDO"): the initial ones not excluded by an amendment in force, and the ones that
// such amendments included. Columns CODPROG, CODLEI, PROGRAMA, JUSTIF, PPA, LDO, TIPO_LANC,
// CODLEI_LDO; for the module "LDO" only the programmes whose LDO flag is "S".
Tabela Programa_ppa(const QString &data, const QString &modulo);

// The plan's actions in force at the date for the module, with their values and goals per plan
// year: columns PROJATIV, CODLEI, CODACAO, CODPROG, EMPRESA, FUNCAO, SUBFUNCAO, TIPO_LANC, and
// for i = 1 to 4 ANOi_INI, ANOi_ALT, ANOi_FIM, METAi_INI, METAi_ALT, METAi_FIM (initial,
// alterations in force, final). The plan entries of one action (PROJATIV) under the same law,
// programme, entity, function and sub-function are summed into one row. For the module "LDO" with
// the plan parameter LDO_ZERO "S", actions with no final value and no final goal in the LDO's year
// are left out.
Tabela Acoes_ppa(const QString &data, const QString &modulo);

} // namespace qorb
