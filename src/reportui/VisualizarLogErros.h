#pragma once
// The validation log's screen preview, as the generator window's "Imprimir" shows it (the
// report itself, and its PDF, are RelatorioLogErros.h of the report engine).

#include <vector>

class QWidget;

namespace qorb {

class RecordDataset;

// The modal screen preview at 80 % zoom; ordem is the order of the log grid. A failure is
// shown as an error message.
void visualizarLogErros(const RecordDataset &cdsLog, QWidget *parent,
                        const std::vector<int> &ordem = {});

} // namespace qorb
