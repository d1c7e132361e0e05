#include "PinturaEmLadrilhos.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleOption>

namespace qorb {

namespace {

// Painting in tiles already: an element drawn inside another goes straight through.
thread_local bool t_emLadrilho = false;

// The side of a tile (the height of a band): the fills inside it stay below the engine's
// threshold.
constexpr int kLadoDoLadrilho = 32;

// A shadow or a focus frame may reach a little past the element's rectangle.
constexpr int kMargem = 4;

// How an element is cut into tiles. Either way gives the look of a whole paint for the elements
// it is used on (the tests compare the pixels); any other element is painted whole.
enum class Corte {
    Nenhum,
    // Clip the painter to each tile in turn: for frames, whose lines and fills keep their
    // shape under any clip.
    Recorte,
    // Paint each tile into an image of its own and lay it over: for elements that set their own
    // clip while they paint (a progress bar's stripes) or whose lines end at a clip's edge
    // differently (a scroll bar's).
    Imagem,
};

Corte corte(QStyle::PrimitiveElement e) {
    switch (e) {
    case QStyle::PE_FrameTabWidget:
    case QStyle::PE_FrameGroupBox:
        return Corte::Recorte;
    default:
        return Corte::Nenhum;
    }
}

Corte corte(QStyle::ControlElement e) {
    switch (e) {
    case QStyle::CE_ProgressBarGroove:
    case QStyle::CE_ProgressBarContents:
        return Corte::Imagem;
    default:
        return Corte::Nenhum;
    }
}

Corte corte(QStyle::ComplexControl c) {
    return c == QStyle::CC_ScrollBar ? Corte::Imagem : Corte::Nenhum;
}

class EstiloEmLadrilhos : public QProxyStyle {
public:
    explicit EstiloEmLadrilhos(QStyle *base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement e, const QStyleOption *o, QPainter *p,
                       const QWidget *w) const override {
        emLadrilhos(corte(e), o, p,
                    [&](QPainter *alvo) { QProxyStyle::drawPrimitive(e, o, alvo, w); });
    }
    void drawControl(ControlElement e, const QStyleOption *o, QPainter *p,
                     const QWidget *w) const override {
        emLadrilhos(corte(e), o, p,
                    [&](QPainter *alvo) { QProxyStyle::drawControl(e, o, alvo, w); });
    }
    void drawComplexControl(ComplexControl c, const QStyleOptionComplex *o, QPainter *p,
                            const QWidget *w) const override {
        emLadrilhos(corte(c), o, p,
                    [&](QPainter *alvo) { QProxyStyle::drawComplexControl(c, o, alvo, w); });
    }

private:
    template <class F>
    static void emLadrilhos(Corte modo, const QStyleOption *o, QPainter *p, F pintar) {
        const int lado = kLadoDoLadrilho;
        if (modo == Corte::Nenhum || t_emLadrilho || !o || !p || !p->isActive() ||
            (o->rect.height() <= lado && o->rect.width() <= lado) ||
            p->worldTransform().type() > QTransform::TxTranslate) {
            pintar(p);
            return;
        }
        const QRect area = o->rect.adjusted(-kMargem, -kMargem, kMargem, kMargem);
        // Only the tiles the painter can reach: those over the area being repainted (the
        // rectangles of the paint engine's clip, in the painter's coordinates) and the painter's
        // own clip.
        QRegion alcance(area);
        if (QPaintEngine *motor = p->paintEngine()) {
            const QRegion sistema = motor->systemClip();
            if (!sistema.isEmpty())
                alcance &= p->deviceTransform().inverted().map(sistema);
        }
        if (p->hasClipping())
            alcance &= p->clipBoundingRect().toAlignedRect();
        if (alcance.isEmpty())
            return;
        // A frame's lines and fills are one span per row whatever their width: a band of rows
        // across the whole element is enough. An image tile is square: a progress bar's stripes
        // cross many columns in a few rows.
        const int largura = modo == Corte::Recorte ? area.width() : lado;
        const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        t_emLadrilho = true;
        const auto fim = qScopeGuard([] { t_emLadrilho = false; });
        QImage imagem;
        for (int y = area.top(); y <= area.bottom(); y += lado) {
            for (int x = area.left(); x <= area.right(); x += largura) {
                const QRect ladrilho(x, y, largura, lado);
                if (!alcance.intersects(ladrilho))
                    continue;
                if (modo == Corte::Recorte) {
                    p->save();
                    p->setClipRect(ladrilho, Qt::IntersectClip);
                    pintar(p);
                    p->restore();
                    continue;
                }
                if (imagem.isNull()) {
                    imagem = QImage(ladrilho.size() * dpr, QImage::Format_ARGB32_Premultiplied);
                    imagem.setDevicePixelRatio(dpr);
                }
                imagem.fill(Qt::transparent);
                {
                    QPainter q(&imagem);
                    q.setRenderHints(p->renderHints());
                    q.setFont(p->font());
                    q.setPen(p->pen());
                    q.setBrush(p->brush());
                    q.setBrushOrigin(p->brushOrigin());
                    q.setLayoutDirection(p->layoutDirection());
                    q.translate(-ladrilho.topLeft());
                    pintar(&q);
                }
                p->drawImage(ladrilho.topLeft(), imagem);
            }
        }
    }
};

} // namespace

QStyle *estiloEmLadrilhos() {
    return new EstiloEmLadrilhos(QStyleFactory::create(QApplication::style()->name()));
}

} // namespace qorb
