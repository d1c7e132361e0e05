#pragma once
// Painting helpers shared by the renderer and the designer's canvas, so both draw an element's
// alignment and borders the same way.

#include "ReportTemplate.h"

#include <QPen>
#include <QRectF>

class QPainter;

namespace qorb {

// Qt alignment flags for an element's text. With qtJustifica a justified element asks Qt to
// justify; without it the caller justifies the lines itself and the text starts on the left.
int alinhamentoTexto(const ReportElement &e, bool qtJustifica);

// Draws the borders the element asks for on the rectangle, with the pen.
void desenharBordas(QPainter &p, const ReportElement &e, const QRectF &r, const QPen &pen);

} // namespace qorb
