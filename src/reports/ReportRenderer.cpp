/*
 * Paints laid-out report pages on a painter, a page image, a paged device or a PDF file.
 * ReportRenderer runs its ReportLayout once through ensureLayout, and either setter marks it to
 * run again. paintPage scales the painter from layout units to device dots and hands each LaidItem
 * of the page to paintItem, which draws it by kind. Single-line texts go through FontCache, which
 * keeps fonts resolved for the device's resolution and texts already shaped with them. renderToPdf
 * sets the PDF writer's resolution to the layout unit, so the page scale there is 1, and puts the
 * file in place only through AtomicFile::commit.
 */
#include "ReportRenderer.h"

#include "ReportPainting.h"

#include "AtomicFile.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <unordered_map>

namespace qorb {
namespace {

// The width in millimetres becomes layout units. Flat caps end a line at its endpoints, where Qt's
// default square caps would run half the width past each end.
QPen makePen(const ReportElement &e, QColor color) {
    QPen pen(color);
    pen.setWidthF(e.penWidth * kUnitsPerMm);
    switch (e.penStyle) {
    case PenStyle::Solid:
        pen.setStyle(Qt::SolidLine);
        break;
    case PenStyle::Dash:
        pen.setStyle(Qt::DashLine);
        break;
    case PenStyle::Dot:
        pen.setStyle(Qt::DotLine);
        break;
    }
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

// Fonts per element and the single-line texts already shaped with them, kept across pages: a
// text that comes back (headings, group names, dates, page footers) is shaped once, and any
// text is shaped once for both its width and its drawing.
class ReportRenderer::FontCache {
public:
    // line() reads the layout's only line, so it is usable only while that layout lives.
    struct Shaped {
        std::unique_ptr<QTextLayout> layout;
        double advance = 0; // width of the line, trailing blanks included
        double height = 0;  // ascent + descent
        QTextLine line() const { return layout->lineAt(0); }
    };
    struct Entry {
        QFont font;
        // The font as a painter on the device uses it (its letter spacing follows the device's
        // resolution), and the texts shaped with it.
        QFont deviceFont;
        QPoint deviceDpi;
        std::unordered_map<QString, Shaped> texts;
    };

    // Entries are keyed by the element's address, so the elements must not move while the cache is
    // used. A device whose logical dpi differs from the last one rebuilds deviceFont and drops
    // every shaped text, because their widths were measured at the old resolution. A new entry's
    // deviceDpi is QPoint(0, 0), so the first call builds the font.
    Entry &get(const ReportElement &e, const QPaintDevice *device) {
        auto it = m_entries.find(&e);
        if (it == m_entries.end())
            it = m_entries.emplace(&e, Entry{ReportLayout::makeFont(e.font), {}, {}, {}}).first;
        Entry &entry = it->second;
        const QPoint dpi(device->logicalDpiX(), device->logicalDpiY());
        if (entry.deviceDpi != dpi) {
            entry.deviceFont = QFont(entry.font, device);
            entry.deviceDpi = dpi;
            entry.texts.clear();
        }
        return entry;
    }

    // The text laid out on one line as QPainter::drawText lays out a single line (no wrapping,
    // trailing blanks kept). Null for a text drawText would break into lines.
    const Shaped *shaped(Entry &entry, const QString &text) {
        // A line break would make drawText lay out several lines, which the one-line layout below
        // cannot reproduce, so the caller falls back to drawText.
        for (const QChar c : text)
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator)
                return nullptr;
        auto it = entry.texts.find(text);
        if (it != entry.texts.end())
            return &it->second;
        // Texts met once (numbers, names) would only fill memory: start over past a bound.
        if (entry.texts.size() >= kMaxTexts)
            entry.texts.clear();
        // NoWrap and IncludeTrailingSpaces make the measured advance match what drawText gives a
        // single line. For example, "Total " keeps its final blank in the width.
        Shaped s;
        s.layout = std::make_unique<QTextLayout>(text, entry.deviceFont);
        s.layout->setCacheEnabled(true); // keep the glyphs for the next drawing
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        s.layout->setTextOption(option);
        s.layout->beginLayout();
        QTextLine line = s.layout->createLine();
        // The line width is set so that the box width never limits the single line.
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        s.layout->endLayout();
        s.advance = line.horizontalAdvance();
        s.height = line.height();
        return &entry.texts.emplace(text, std::move(s)).first->second;
    }

private:
    // Bound on the shaped texts kept per entry before the map is cleared.
    static constexpr size_t kMaxTexts = 4096;
    std::unordered_map<const ReportElement *, Entry> m_entries;
};

namespace {

// Line, Frame and Image items return from inside the switch. Text items fall through to the text
// code and then get borders. page is 0-based, and deferred texts get page + 1.
void paintItem(QPainter &p, const LaidItem &it, int page, int pages,
               ReportRenderer::FontCache &fonts) {
    const ReportElement &e = *it.element;
    switch (it.kind) {
    case LaidItem::Line:
        p.setPen(makePen(e, e.color));
        // Drawn corner to corner across the rect, so a rect of zero height gives a horizontal
        // line.
        p.drawLine(it.rect.topLeft(), it.rect.bottomRight());
        return;
    case LaidItem::Frame:
        // A pen width of 0 draws no outline. The brush is reset afterwards so the painter is left
        // without a fill.
        p.setPen(e.penWidth > 0 ? makePen(e, e.color) : QPen(Qt::NoPen));
        p.setBrush(e.fill.isValid() ? QBrush(e.fill) : QBrush(Qt::NoBrush));
        p.drawRect(it.rect);
        p.setBrush(Qt::NoBrush);
        return;
    case LaidItem::Image: {
        if (e.fill.isValid())
            p.fillRect(it.rect, e.fill);
        if (!it.image.isNull()) {
            QRectF target = it.rect;
            const QSizeF size = it.image.size();
            // For example, a 200×100 image in a 50×50 rect scales to 50×25 and is centred, with
            // its top at 12.5.
            if (e.imageScale == ImageScale::Fit) {
                const QSizeF scaled = size.scaled(it.rect.size(), Qt::KeepAspectRatio);
                target = QRectF(it.rect.center() - QPointF(scaled.width() / 2, scaled.height() / 2),
                                scaled);
            } else if (e.imageScale == ImageScale::None) {
                // The image's own size at its resolution (96 dpi when it has none).
                const double dpmX = it.image.dotsPerMeterX() > 0 ? it.image.dotsPerMeterX() : 3780;
                // Pixels divided by dots per metre give metres, and times 1000 gives millimetres.
                // For example, 378 px at 3780 gives 100 mm, which is then turned into layout
                // units.
                const double dpmY = it.image.dotsPerMeterY() > 0 ? it.image.dotsPerMeterY() : 3780;
                target =
                    QRectF(it.rect.topLeft(), QSizeF(size.width() / dpmX * 1000 * kUnitsPerMm,
                                                     size.height() / dpmY * 1000 * kUnitsPerMm));
                p.save();
                // At its own size the image may be larger than the box, so it is clipped to the
                // rect.
                p.setClipRect(it.rect, Qt::IntersectClip);
                p.drawImage(target, it.image);
                p.restore();
                break;
            }
            p.drawImage(target, it.image);
        }
        desenharBordas(p, *it.element, it.rect, makePen(*it.element, it.element->color));
        return;
    }
    case LaidItem::Text:
        break;
    }

    if (e.fill.isValid())
        p.fillRect(it.rect, e.fill);
    // A wrapped block can be split across pages. firstLine and lineCount select this page's lines,
    // and origin shifts them so line firstLine sits at textTop. For example, tops[firstLine] = 120
    // and textTop = 2 put it 2 units below the rect's top.
    if (it.block) {
        if (it.lineCount > 0) {
            p.setPen(e.color);
            const auto &tops = it.block->lineTops;
            const double base = tops[it.firstLine];
            const QPointF origin(it.rect.left() + ReportLayout::textInsets(e).left(),
                                 it.rect.top() + it.textTop - base);
            const bool clip = !e.stretch; // a fixed box shows what fits in it
            for (int i = it.firstLine; i < it.firstLine + it.lineCount; ++i) {
                // In a fixed box, drawing stops at the first line whose bottom passes the rect's
                // bottom by more than 1 unit. The first line of the slice is always drawn.
                if (clip && i > it.firstLine &&
                    origin.y() + tops[i] + it.block->lineHeights[i] > it.rect.bottom() + 1)
                    break;
                it.block->layout->lineAt(i).draw(&p, origin);
            }
        }
    } else {
        // Deferred texts hold page placeholders that only paint time can fill, with the 1-based
        // page and the total.
        const QString text =
            it.deferred ? ReportLayout::resolvePageText(it.text, page + 1, pages) : it.text;
        if (!text.isEmpty()) {
            auto &entry = fonts.get(e, p.device());
            p.setPen(e.color);
            const int flags = alinhamentoTexto(e, false);
            const QRectF box = it.rect - ReportLayout::textInsets(e);
            const ReportRenderer::FontCache::Shaped *shaped = fonts.shaped(entry, text);
            // The multi-line fallback hands the template font to the painter, which resolves it
            // for its own device.
            if (!shaped) {
                p.setFont(entry.font);
                p.drawText(box, flags | Qt::TextDontClip, text);
            } else {
                // Placed in the box as drawText places a single line.
                double x = box.left();
                if (flags & Qt::AlignRight)
                    x += box.width() - shaped->advance;
                else if (flags & Qt::AlignHCenter)
                    x += (box.width() - shaped->advance) / 2;
                double y = box.top();
                if (flags & Qt::AlignBottom)
                    y += box.height() - shaped->height;
                else if (flags & Qt::AlignVCenter)
                    y += (box.height() - shaped->height) / 2;
                // One unit of overflow is tolerated. The clip is widened by the box's height above
                // and below, so ascenders and descenders are never cut.
                if (shaped->advance > box.width() + 1) {
                    // Too wide: cut at the box's sides, never at its top or bottom.
                    p.save();
                    p.setClipRect(box.adjusted(0, -box.height(), 0, box.height()),
                                  Qt::IntersectClip);
                    shaped->line().draw(&p, QPointF(x, y));
                    p.restore();
                } else {
                    shaped->line().draw(&p, QPointF(x, y));
                }
            }
        }
    }
    desenharBordas(p, *it.element, it.rect, makePen(*it.element, it.element->color));
}

// Orientation is not applied here; pageLayout passes it separately. A custom size uses ExactMatch
// so Qt does not snap it to a nearby standard paper.
QPageSize pageSizeOf(const ReportTemplate &t) {
    switch (t.paperSize()) {
    case PaperSize::A4:
        return QPageSize(QPageSize::A4);
    case PaperSize::A3:
        return QPageSize(QPageSize::A3);
    case PaperSize::A5:
        return QPageSize(QPageSize::A5);
    case PaperSize::Letter:
        return QPageSize(QPageSize::Letter);
    case PaperSize::Legal:
        return QPageSize(QPageSize::Legal);
    case PaperSize::Custom:
        break;
    }
    return QPageSize(t.customSize(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

} // namespace

// The font cache is created here and kept for the renderer's life, across re-layouts and devices.
ReportRenderer::ReportRenderer(const ReportTemplate &tmpl, const PipelineSet &pipelines)
    : m_layout(tmpl, pipelines), m_fonts(std::make_unique<FontCache>()) {}

ReportRenderer::~ReportRenderer() = default;

// Marks the pages stale; the next pageCount, warnings or painting lays them out again.
void ReportRenderer::setPrintDateTime(const QDateTime &when) {
    m_layout.setPrintDateTime(when);
    m_laidOut = false;
}

void ReportRenderer::setTextFilter(TextFilter filter) {
    m_layout.setTextFilter(std::move(filter));
    m_laidOut = false;
}

// Every public path that reads pages calls this first, so the layout runs at most once per change.
void ReportRenderer::ensureLayout() {
    if (!m_laidOut) {
        m_layout.run();
        m_laidOut = true;
    }
}

int ReportRenderer::pageCount() {
    ensureLayout();
    return m_layout.pageCount();
}

QStringList ReportRenderer::warnings() {
    ensureLayout();
    return m_layout.warnings();
}

// Comes from the template alone and needs no layout.
QSizeF ReportRenderer::pageSizeMm() const {
    return m_layout.reportTemplate().pageSizeMm();
}

// Margins are zero because paintPage measures from the paper's top-left corner, and the template's
// margins are already inside the layout.
QPageLayout ReportRenderer::pageLayout() const {
    const ReportTemplate &t = m_layout.reportTemplate();
    return QPageLayout(pageSizeOf(t),
                       t.orientation() == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// A page out of range paints nothing. save and restore leave the caller's painter state as it was.
// The scale turns layout units into device dots.
void ReportRenderer::paintPage(QPainter &painter, int page, double dpiX, double dpiY) {
    ensureLayout();
    if (page < 0 || page >= m_layout.pageCount())
        return;
    painter.save();
    painter.scale(dpiX / kUnitsPerInch, dpiY / kUnitsPerInch);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int pages = m_layout.pageCount();
    for (const LaidItem &it : m_layout.pages()[page].items)
        paintItem(painter, it, page, pages, *m_fonts);
    painter.restore();
}

QImage ReportRenderer::pageImage(int page, double dpi) {
    const QSizeF mm = pageSizeMm();
    // Millimetres to pixels: for A4 at 96 dpi, 210 / 25.4 × 96 ≈ 793.7 becomes 794 and 297 / 25.4
    // × 96 ≈ 1122.5 becomes 1123. Each side is at least 1.
    const QSize px(std::max(1, qRound(mm.width() / 25.4 * dpi)),
                   std::max(1, qRound(mm.height() / 25.4 * dpi)));
    QImage image(px, QImage::Format_ARGB32_Premultiplied);
    // The white fill is the paper; the painting only covers the items.
    image.fill(Qt::white);
    QPainter p(&image);
    paintPage(p, page, dpi, dpi);
    // Ending the painter before returning flushes the painting into the image.
    p.end();
    return image;
}

// A new page is started before each page after the first. Resolution comes from the device's
// logical dpi.
void ReportRenderer::paintPages(QPagedPaintDevice *device, int from, int to) {
    ensureLayout();
    QPainter painter;
    if (!painter.begin(device))
        throw ReportError(QStringLiteral("Não foi possível iniciar a impressão do relatório"));
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    for (int i = from; i <= to; ++i) {
        if (i > from)
            device->newPage();
        paintPage(painter, i, dpiX, dpiY);
    }
    painter.end();
}

void ReportRenderer::render(QPagedPaintDevice *device) {
    device->setPageLayout(pageLayout());
    // With no pages, to is -1 and the loop paints nothing.
    paintPages(device, 0, pageCount() - 1);
}

void ReportRenderer::renderToPdf(const QString &path) {
    ensureLayout();
    // Written beside the target and renamed over it when complete, every write checked: a
    // failed or interrupted write leaves the earlier file as it was and never a truncated PDF.
    AtomicFile file(path);
    // Opened here, so that the PDF writer never opens nor closes it: commit() alone puts it in
    // place.
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": %2")
                              .arg(path, file.errorString()));
    {
        // The writer and painter live only in this block, so both are gone before commit moves the
        // file into place.
        QPdfWriter writer(&file);
        // The writer's resolution equals the layout unit, so paintPage below scales by 1.
        writer.setResolution(static_cast<int>(kUnitsPerInch));
        writer.setCreator(QStringLiteral("QORB 8.0 - MÓDULO TCE/MT"));
        writer.setTitle(m_layout.reportTemplate().name());
        writer.setPageLayout(pageLayout());
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(
                QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\"").arg(path));
        // Reuses the layout run above.
        const int pages = pageCount();
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            paintPage(painter, i, kUnitsPerInch, kUnitsPerInch);
        }
        painter.end();
    }
    try {
        file.commit();
    } catch (const FileWriteError &e) {
        // The commit failure's reason is added to the message.
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": %2")
                              .arg(path, e.reason()));
    }
}

// Prints with the default print moment and no text filter.
void renderReportToPdf(const ReportTemplate &tmpl, const PipelineSet &pipelines,
                       const QString &pdfPath) {
    ReportRenderer renderer(tmpl, pipelines);
    renderer.renderToPdf(pdfPath);
}

} // namespace qorb
