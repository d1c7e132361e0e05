#pragma once
// The validation log dataset (CdsLog) and its file LOG_ERROS.XML in the program folder.

#include "RecordDataset.h"

#include <QString>

namespace qorb {

inline const QString kLogErros = QStringLiteral("LOG_ERROS.XML");

// STATUS, TIPOARQUIVO, ARQUIVO, REGISTRO, DESCRICAO, RESOLVER, DATA, HORA: the court's layout
// of LOG_ERROS.XML.
std::vector<FieldDef> camposLogErros();

// The run's log in memory (CdsLog) has one field more, after the court's eight: REGRA, the rule
// code of each finding (RegrasLog.h). It is never written to LOG_ERROS.XML.
inline const QString kCampoRegra = QStringLiteral("REGRA");
std::vector<FieldDef> camposLogEmMemoria();

// Writes the log as LOG_ERROS.XML holds it: only the court's fields, in their order, with the
// rows and change log as they are; the same bytes as a dataset of the court's fields alone.
void salvarLogErros(const RecordDataset &log, const QString &caminho);

// The program folder's LOG_ERROS.XML.
QString caminhoLogErros();

// Deletes LOG_ERROS.XML of the program folder, if there is one.
void apagarLogErros();

// The error counter label: "1 Erro Encontrado.", "2 Erros Encontrados.".
QString textoContadorErros(int erros);

} // namespace qorb
