#pragma once
// Draws a template over its pipelines: to a PDF file, to page images for the preview, or to any
// paged device (a printer: ReportPrinter.h of the report windows). The pages are laid out once
// (ReportLayout) and then painted, so every device gets the same pages and "page n of m" knows m.

#include "DataPipeline.h"
#include "ReportLayout.h"
#include "ReportTemplate.h"

#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <functional>
#include <memory>

class QPainter;
class QPagedPaintDevice;

namespace qorb {

class ReportRenderer {
public:
    // Called for every text element before it is measured, with its text and the current row
    // of the main pipeline; returns the text to print (tag filling, for instance).
    using TextFilter = ReportLayout::TextFilter;

    // The template and the set are copied; the set shares its pipelines.
    ReportRenderer(const ReportTemplate &tmpl, const PipelineSet &pipelines);
    ~ReportRenderer();

    // The moment printed by the print date and time values (default: when constructed).
    void setPrintDateTime(const QDateTime &when);
    void setTextFilter(TextFilter filter);

    // Lays out the pages on first use; later calls reuse them.
    int pageCount();
    QStringList warnings();
    QSizeF pageSizeMm() const;
    QPageLayout pageLayout() const;

    // Paints one page (0-based) on a painter whose origin is the paper's top-left corner and
    // whose device has the given resolution (dots per inch).
    void paintPage(QPainter &painter, int page, double dpiX, double dpiY);
    // One page as an image at a resolution (for the preview).
    QImage pageImage(int page, double dpi);

    // Every page into a PDF file. Throws ReportError when the file cannot be written.
    void renderToPdf(const QString &path);
    // To any paged device (its page layout is set to the template's).
    void render(QPagedPaintDevice *device);
    // Pages from..to (0-based, both included) on a device whose page layout is already set.
    void paintPages(QPagedPaintDevice *device, int from, int to);

    class FontCache;

private:
    void ensureLayout();

    ReportLayout m_layout;
    bool m_laidOut = false;
    std::unique_ptr<FontCache> m_fonts;
};

// What the command line calls: the template over the pipelines into a PDF file.
void renderReportToPdf(const ReportTemplate &tmpl, const PipelineSet &pipelines,
                       const QString &pdfPath);

} // namespace qorb
