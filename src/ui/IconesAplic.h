#pragma once
// Icons drawn by the program itself (no image files to ship): the file-list states of the
// generator window, the log grid's status icons and the program's icon.

#include <QIcon>

namespace qorb {

// File-list state icons by index: 0 with errors, 1 generated, 2 no records, 3 being filled,
// 4 with warnings.
QIcon iconeEstadoArquivo(int indice);
// The log grid: "ERRO" -> error icon, anything else -> warning icon.
QIcon iconeStatusLog(const QString &status);
// The program's icon (the same design as share/qorb-tcemt.svg).
QIcon iconePrograma();

} // namespace qorb
