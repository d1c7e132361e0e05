/*
 * Opens the validation log report in the modal preview at 80 % zoom, and shows any exception from
 * building or showing it as an error message.
 */
#include "VisualizarLogErros.h"

#include "Messages.h"
#include "RelatorioLogErros.h"
#include "ReportPreview.h"

namespace qorb {

void visualizarLogErros(const RecordDataset &cdsLog, QWidget *parent,
                        const std::vector<int> &ordem) {
    try {
        ReportPreviewDialog::showReport(modeloLogErros(), dadosLogErros(cdsLog, ordem), 80, parent);
    } catch (const std::exception &e) {
        mostrarErro(QString::fromUtf8(e.what()));
    }
}

} // namespace qorb
