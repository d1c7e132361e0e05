#pragma once
// The manual-entry windows built after the first set (active debt, ...), registered with the
// others by class name.

#include "DescritorJanela.h"

#include <utility>
#include <vector>

namespace qorb {

using FabricaJanela = DescritorJanela (*)();

// Class name and maker of each window of this set, in the order of the menu.
const std::vector<std::pair<const char *, FabricaJanela>> &janelasManuais2();

namespace janelas {
// Active debt: inscriptions and write-offs.
DescritorJanela inscDivTrib();
DescritorJanela inscDivNTrib();
DescritorJanela bxDivTrib();
DescritorJanela bxDivNTrib();
} // namespace janelas

} // namespace qorb
