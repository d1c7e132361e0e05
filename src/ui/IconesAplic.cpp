/*
 * Draws the program's icons with QPainter at run time instead of loading image files. Each state
 * icon is designed on a 16-unit grid and scaled to the side it is asked for, so one drawing serves
 * every size. icone() collects the 16, 24 and 32 pixel renderings into one QIcon. The round state
 * icons share circulo(), which paints the disc and then calls a lambda for the white mark; the
 * warning triangle and the program icon (on a 64-unit grid) paint themselves. The public functions
 * pick a drawing by list index or by log status text.
 */
#include "IconesAplic.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace qorb {

namespace {

// A square canvas filled transparent first, so the corners outside each round or triangular shape
// stay see-through instead of holding whatever the new pixmap contained.
QPixmap tela(int lado) {
    QPixmap pm(lado, lado);
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap circulo(const QColor &cor, int lado, const std::function<void(QPainter &)> &marca) {
    QPixmap pm = tela(lado);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 16-unit design grid onto lado pixels: at lado 24 the factor is 1.5, so the disc at
    // (1, 1, 14, 14) covers pixels 1.5 to 22.5.
    p.scale(lado / 16.0, lado / 16.0);
    p.setPen(QPen(cor.darker(140), 1));
    p.setBrush(cor);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    // The mark is painted last, over the disc, with the same scaled painter, so its coordinates
    // are in design units too.
    marca(p);
    return pm;
}

QPixmap erro(int lado) {
    return circulo(QColor(210, 40, 40), lado, [](QPainter &p) {
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.2, 5.2), QPointF(10.8, 10.8));
        p.drawLine(QPointF(10.8, 5.2), QPointF(5.2, 10.8));
    });
}

QPixmap gerado(int lado) {
    return circulo(QColor(40, 150, 60), lado, [](QPainter &p) {
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath v;
        v.moveTo(4.5, 8.3);
        v.lineTo(7, 10.8);
        v.lineTo(11.5, 5.5);
        p.setBrush(Qt::NoBrush);
        p.drawPath(v);
    });
}

QPixmap semRegistros(int lado) {
    return circulo(QColor(150, 150, 150), lado, [](QPainter &p) {
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.8, 8), QPointF(11.2, 8));
    });
}

QPixmap preenchendo(int lado) {
    return circulo(QColor(50, 110, 200), lado, [](QPainter &p) {
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    });
}

QPixmap advertencia(int lado) {
    QPixmap pm = tela(lado);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 16.0, lado / 16.0);
    QPainterPath t;
    t.moveTo(8, 1.2);
    t.lineTo(15, 14.5);
    t.lineTo(1, 14.5);
    t.closeSubpath();
    p.setPen(QPen(QColor(160, 120, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(250, 200, 40));
    p.drawPath(t);
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 5.5), QPointF(8, 9.8));
    p.drawPoint(QPointF(8, 12.3));
    return pm;
}

// Renders one drawing function at 16, 24 and 32 pixels; QIcon then chooses among them by the size
// it is asked for.
QIcon icone(QPixmap (*desenho)(int)) {
    QIcon i;
    for (int lado : {16, 24, 32})
        i.addPixmap(desenho(lado));
    return i;
}

QPixmap programa(int lado) {
    QPixmap pm = tela(lado);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The program icon uses a 64-unit grid, so at lado 16 each design unit is a quarter of a
    // pixel.
    p.scale(lado / 64.0, lado / 64.0);
    // A document with a folded corner and a green tick, over a blue rounded square.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(31, 78, 140));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    QPainterPath folha;
    folha.moveTo(18, 10);
    folha.lineTo(38, 10);
    folha.lineTo(48, 20);
    folha.lineTo(48, 54);
    folha.lineTo(18, 54);
    folha.closeSubpath();
    p.setBrush(QColor(250, 250, 245));
    p.drawPath(folha);
    p.setBrush(QColor(200, 205, 215));
    QPainterPath dobra;
    dobra.moveTo(38, 10);
    dobra.lineTo(38, 20);
    dobra.lineTo(48, 20);
    dobra.closeSubpath();
    p.drawPath(dobra);
    p.setPen(QPen(QColor(120, 130, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int y : {27, 33, 39})
        p.drawLine(QPointF(23, y), QPointF(43, y));
    p.setPen(QPen(QColor(40, 160, 70), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath v;
    v.moveTo(30, 46);
    v.lineTo(37, 53);
    v.lineTo(54, 34);
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
    return pm;
}

} // namespace

// An index outside 0..4 returns an empty QIcon, so an unknown state shows no icon at all.
QIcon iconeEstadoArquivo(int indice) {
    switch (indice) {
    case 0:
        return icone(erro);
    case 1:
        return icone(gerado);
    case 2:
        return icone(semRegistros);
    case 3:
        return icone(preenchendo);
    case 4:
        return icone(advertencia);
    default:
        return {};
    }
}

QIcon iconeStatusLog(const QString &status) {
    // Only the text ERRO, after trimming and compared case-sensitively, gives the error icon; any
    // other status, an empty one included, gets the warning icon.
    return status.trimmed() == QLatin1String("ERRO") ? icone(erro) : icone(advertencia);
}

// Five sizes from 16 to 128 pixels, so the icon is drawn rather than scaled wherever it is shown
// large.
QIcon iconePrograma() {
    QIcon i;
    for (int lado : {16, 32, 48, 64, 128})
        i.addPixmap(programa(lado));
    return i;
}

} // namespace qorb
