/*
 * Turns an element's alignment settings into Qt alignment flags and draws its borders as separate
 * lines, one for each side the element asks for.
 */
#include "ReportPainting.h"

#include <QPainter>

namespace qorb {

// The result always holds one horizontal and one vertical flag; for example, Center with Bottom
// gives AlignHCenter | AlignBottom.
int alinhamentoTexto(const ReportElement &e, bool qtJustifica) {
    int flags = 0;
    switch (e.hAlign) {
    case HAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case HAlign::Justify:
        flags |= qtJustifica ? Qt::AlignJustify : Qt::AlignLeft;
        break;
    case HAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    case HAlign::Right:
        flags |= Qt::AlignRight;
        break;
    }
    switch (e.vAlign) {
    case VAlign::Top:
        flags |= Qt::AlignTop;
        break;
    case VAlign::Middle:
        flags |= Qt::AlignVCenter;
        break;
    case VAlign::Bottom:
        flags |= Qt::AlignBottom;
        break;
    }
    return flags;
}

void desenharBordas(QPainter &p, const ReportElement &e, const QRectF &r, const QPen &pen) {
    // Returns before setting the pen, so the painter's pen stays as it was when there are no
    // borders.
    if (e.borders == BorderNone)
        return;
    p.setPen(pen);
    // Each side is tested on its own bit, so any combination of sides can be drawn.
    if (e.borders & BorderLeft)
        p.drawLine(r.topLeft(), r.bottomLeft());
    if (e.borders & BorderTop)
        p.drawLine(r.topLeft(), r.topRight());
    if (e.borders & BorderRight)
        p.drawLine(r.topRight(), r.bottomRight());
    if (e.borders & BorderBottom)
        p.drawLine(r.bottomLeft(), r.bottomRight());
}

} // namespace qorb
