#pragma once
// "qorb-tcemt preencher-anexos --anexo VII|VIII [--anexo ...] --mes MM [--entidade N]": the
// automatic filling of the social-security annexes without a window (for a scheduled job). Exit
// codes as "gerar": 0 filled, 4 failure (database, unknown entity), 64 bad options.

#include <QStringList>

class QTextStream;

namespace qorb {

int runPreencherAnexos(const QStringList &arguments, QTextStream &out, QTextStream &err);
QString usoPreencherAnexos();

} // namespace qorb
