#pragma once
// The statements a run sent through its query step, as its "SQL dos Arquivos" page holds them.

#include "UAplic.h"

#include <QStringList>

// The statements a run sent through its query step, in order, without the page's headers.
inline QStringList sqlsEnviados(const qorb::UAplic &a) {
    QStringList out;
    for (const QString &bloco : a.relatorio().sqls) {
        const qsizetype i = bloco.indexOf(QLatin1String(" ############\n\n"));
        out << (i < 0 ? bloco : bloco.mid(i + 15));
    }
    return out;
}
