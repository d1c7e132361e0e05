#pragma once
// The court program's reference tables: its year folder, found from PARAM_TCEMT.XML.

#include <QString>

namespace qorb {

inline const QString kParamTcemt = QStringLiteral("PARAM_TCEMT.XML");

// The folder (ending with "/") of the court program's XML tables for the year: LOCAL_APLIC of
// the program folder's PARAM_TCEMT.XML + "XML TCE/" + year (or "XML_TCE/" + year). Empty,
// after the warning "Local de Instalação do Aplic Inválido!!!", when it cannot be found.
QString VerSeTemProgAplic(const QString &ano);

// The same, reading the year from the database session.
QString VerSeTemProgAplic();

} // namespace qorb
