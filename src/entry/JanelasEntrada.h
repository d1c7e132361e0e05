#pragma once
// The windows of this layer that the main window opens, by their class names. The program's
// start-up registers each in the main window's registry:
//   for (const JanelaEntrada &j : janelasEntrada())
//       registrarJanela(j.nome, j.fabrica);
// Every factory returns a new window owned by the caller: TFrmEntidade is a child window for the
// frame; the others are dialogs shown with exec().

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace qorb {

struct JanelaEntrada {
    QString nome;
    std::function<QWidget *(QWidget *parent)> fabrica;
};

// TFrmEntidade, TFrmGeral, TFrmDespesa, TFrmReceita, TFrmResto and TFrmTipoOrgao.
const std::vector<JanelaEntrada> &janelasEntrada();

} // namespace qorb
