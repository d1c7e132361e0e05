#pragma once
// Small texts of the generation run shared by its source files (UAplic*.cpp).

#include "Messages.h"

#include <QChar>
#include <QString>

namespace qorb::execucao {

// A warning box titled "Atenção", as the run's checks show them.
inline void atencao(const QString &texto) {
    ShowMessageEspecial(texto, MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
}

// The text with control characters shown as "?", for messages quoting database values.
inline QString semControles(QString t) {
    for (QChar &c : t)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    return t.left(40);
}

// A size in the file list: "1,234 Kb".
inline QString tamanhoKb(double kb) {
    return QString::number(kb, 'f', 3).replace('.', ',') + QStringLiteral(" Kb");
}

} // namespace qorb::execucao
