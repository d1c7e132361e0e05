#pragma once
// Short ways to write the fields and checks of a manual-entry window's descriptor, shared by the
// window files (Janelas*.cpp).

#include "DescritorJanela.h"

#include <QStringList>
#include <initializer_list>

namespace qorb {
class TFrmLocaliza;
namespace janelas {

// A field: label, column, control, list items and values.
CampoJanela campo(const char *rotulo, const char *coluna, Controle controle = Controle::Texto,
                  QStringList itens = {}, QStringList valores = {});
// A required field with its message.
Checagem obrig(const char *coluna, const char *mensagem);
QStringList itens(std::initializer_list<const char *> l);
// A field whose code is checked in a court reference table (its title in tabelasInternas()).
CampoJanela campoTabelaInterna(const char *rotulo, const char *coluna, const char *titulo);
// A field whose code is checked by a statement (one bound parameter) and picked in a lookup.
CampoJanela campoPesquisa(const char *rotulo, const char *coluna, const char *sqlConfere,
                          std::function<TFrmLocaliza *(QWidget *)> dialogo, QString sqlDialogo,
                          const char *resultado);
// Fills a list from a court reference table of the court folder: it shows the description and
// stores the code. Without the folder or the file the list stays empty.
void carregarLista(TFrmManual &w, const QString &coluna, const QString &arquivo,
                   const QString &colunaCodigo, const QString &colunaDescricao);

} // namespace janelas
} // namespace qorb
