#pragma once
// JSON for a terminal: Qt escapes the C0 control characters inside strings but writes DEL and
// the C1 controls (U+0080 to U+009F) as they are, and some terminals act on those. In JSON text
// they can only stand inside strings, so each is written as its \u escape; the document means
// the same. Texts of the table forms go through visibleText (Datapacket.h) instead.

#include <QByteArray>
#include <QString>

namespace qorb {

inline QString jsonVisivel(const QByteArray &json) {
    const QString texto = QString::fromUtf8(json);
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == 0x7F || (u >= 0x80 && u <= 0x9F) || u == 0x2028 || u == 0x2029)
            r += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            r += c;
    }
    return r;
}

} // namespace qorb
