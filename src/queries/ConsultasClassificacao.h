#pragma once
// What the classification windows (TFrmDespesa, TFrmReceita, TFrmResto, TFrmTipoOrgao) read and
// write: the rows each lists with the table its edits go to, and the names their lookup columns
// show.

#include <QHash>
#include <QString>

namespace qorb {

struct ConsultaClassificacao {
    QString sql;    // the rows listed
    QString tabela; // the table written
};

// The budget expenditure slots: DESDIS.
const ConsultaClassificacao &consultaFichasDespesa();
// The budget revenue slots: RECDIS.
const ConsultaClassificacao &consultaFichasReceita();
// The commitments carried as remainders to pay: DESPES.
const ConsultaClassificacao &consultaRestosPagar();
// The organs and their court type: TABORGAO.
const ConsultaClassificacao &consultaTiposOrgao();

// CODRE -> NOMRE of every revenue of RECTAB. Throws DatabaseError.
QHash<QString, QString> nomesReceitas();
// ORGAO -> NOME of TABORGAO, the first row of each organ. Throws DatabaseError.
QHash<QString, QString> nomesOrgaos();

} // namespace qorb
