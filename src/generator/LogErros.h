#pragma once
// The validation log dataset (CdsLog) and its file LOG_ERROS.XML in the program folder.

#include "RecordDataset.h"

#include <QString>

namespace qorb {

inline const QString kLogErros = QStringLiteral("LOG_ERROS.XML");

// STATUS, TIPOARQUIVO, ARQUIVO, REGISTRO, DESCRICAO, RESOLVER, DATA, HORA.
std::vector<FieldDef> camposLogErros();

// The program folder's LOG_ERROS.XML.
QString caminhoLogErros();

// Deletes LOG_ERROS.XML of the program folder, if there is one.
void apagarLogErros();

// The error counter label: "1 Erro Encontrado.", "2 Erros Encontrados.".
QString textoContadorErros(int erros);

} // namespace qorb
