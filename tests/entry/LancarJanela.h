#pragma once
// Types one row into a manual-entry window and saves it, as a person would: the window is opened
// as the menu opens it, "Incluir", each value typed (and the field left, which runs its code
// check) or chosen (a list by its item's text, a radio group by its value), then "Confirmar".
// The messages go to whatever message sink the test installed.
//
// Kept apart from the generation run's headers, which name another CampoJanela.

#include <utility>
#include <vector>

void lancarNaJanela(const char *classe,
                    const std::vector<std::pair<const char *, const char *>> &valores);
