/*
 * Shows a renderer's pages in a scrolling view with a tool bar for paging, zoom, printing and PDF
 * export, and wraps that view in a dialog with a status line. The private PreviewPageView stacks
 * the pages vertically at the zoom's pixel size. It asks the renderer for page images only when
 * they are painted and keeps them in a cache with a byte limit. Scrolling and Ctrl + wheel in the
 * view call back into ReportPreview, which refreshes the page box, the zoom text and the status.
 * ReportPreview keeps its own zoom value and pushes it into the view whenever the zoom or the
 * renderer changes; its signals fire only when the page, the page count or the status text
 * actually changes.
 */
#include "ReportPreview.h"

#include "Messages.h"
#include "ReportPrinter.h"
#include "ReportRenderer.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace qorb {

namespace {
constexpr int kGap = 12;     // pixels between and around pages
constexpr int kMinZoom = 10; // percent
constexpr int kMaxZoom = 400;
// At 4 bytes per pixel, an A4 page at 100% and 96 dpi is 794 x 1123 px, about 3.57 MB, so roughly
// 47 pages fit; larger pages still get two slots.
constexpr qint64 kCacheBytes = 160LL * 1024 * 1024; // page images kept, at least two pages
} // namespace

// The pages, one under the other, painted from the renderer at the zoom's resolution.
class PreviewPageView : public QAbstractScrollArea {
public:
    explicit PreviewPageView(QWidget *parent) : QAbstractScrollArea(parent) {
        // The dark viewport shows through the gaps around the pages.
        viewport()->setBackgroundRole(QPalette::Dark);
        viewport()->setAutoFillBackground(true);
        verticalScrollBar()->setSingleStep(20);
        horizontalScrollBar()->setSingleStep(20);
    }

    // Called from scrollContentsBy, so it runs on every change of either scroll bar value.
    std::function<void()> onScroll;
    std::function<void(bool in)> onWheelZoom; // Ctrl + wheel

    // Cached images belong to the old renderer, so they are dropped. The scroll ranges are rebuilt
    // from the new page count; a null renderer gives zero pages and an empty view.
    void setRenderer(std::shared_ptr<ReportRenderer> r) {
        m_renderer = std::move(r);
        m_cache.clear();
        updateGeometry();
        relayout();
    }
    int pageCount() const { return m_renderer ? m_renderer->pageCount() : 0; }

    // Pixels per millimetre at a zoom.
    double pixelsPerMm(int zoom) const { return logicalDpiX() / 25.4 * zoom / 100.0; }
    // The page under the reference line is recorded before the page height changes, and then
    // scrolled back to. An equal zoom returns early so the cache is kept.
    void setZoom(int zoom) {
        if (zoom == m_zoom)
            return;
        const double keep = pageAt(verticalScrollBar()->value() + viewport()->height() / 3);
        m_zoom = zoom;
        m_cache.clear();
        relayout();
        scrollToPage(static_cast<int>(keep));
    }
    QSize pageSizePx() const {
        if (!m_renderer)
            return {};
        const QSizeF mm = m_renderer->pageSizeMm();
        const double ppm = pixelsPerMm(m_zoom);
        // Each side is at least 1 px. Without a renderer the QSize is invalid (-1 x -1), which
        // pageAt's step check catches.
        return QSize(std::max(1, qRound(mm.width() * ppm)), std::max(1, qRound(mm.height() * ppm)));
    }
    // With a page height of 1123, page 0 starts at 12 and page 1 at 1147.
    int pageTop(int page) const { return kGap + page * (pageSizePx().height() + kGap); }
    int pageAt(int y) const {
        const int step = pageSizePx().height() + kGap;
        // This covers no renderer (step 11) and a renderer with no pages.
        if (step <= kGap || pageCount() == 0)
            return 0;
        // The half-gap shift puts the boundary in the middle of the gap. With a height of 1123, y
        // = 1140 maps to page 0 and y = 1141 maps to page 1.
        return std::clamp((y - kGap / 2) / step, 0, pageCount() - 1);
    }
    int currentPage() const {
        // The reference line sits one third down the viewport rather than at its top edge.
        return pageAt(verticalScrollBar()->value() + viewport()->height() / 3);
    }
    void scrollToPage(int page) {
        // This leaves the gap above the page visible. For the last pages, the scroll bar clamps
        // the value to its range.
        verticalScrollBar()->setValue(pageTop(page) - kGap);
        viewport()->update();
    }
    int zoomToFit(bool wholePage) const {
        if (!m_renderer)
            return m_zoom;
        const QSizeF mm = m_renderer->pageSizeMm();
        // This is pixels per millimetre at 1% zoom, so dividing the available pixels by the page
        // size in these units gives the percent directly. For example, a viewport 818 px wide at
        // 96 dpi with a 210 mm page gives 794 / 7.94 ≈ 100.
        const double perZoom = pixelsPerMm(1);
        const double byWidth = (viewport()->width() - 2 * kGap) / (mm.width() * perZoom);
        const double byHeight = (viewport()->height() - 2 * kGap) / (mm.height() * perZoom);
        // Truncation rounds down so the page fits; setZoomPercent clamps the result afterwards.
        return static_cast<int>(wholePage ? std::min(byWidth, byHeight) : byWidth);
    }

protected:
    void resizeEvent(QResizeEvent *e) override {
        QAbstractScrollArea::resizeEvent(e);
        // The page steps and ranges depend on the viewport size.
        relayout();
    }
    void wheelEvent(QWheelEvent *e) override {
        // Ctrl + wheel is consumed even with no vertical delta, so it never scrolls. Without a
        // callback the wheel scrolls normally.
        if ((e->modifiers() & Qt::ControlModifier) && onWheelZoom) {
            if (e->angleDelta().y() != 0)
                onWheelZoom(e->angleDelta().y() > 0);
            e->accept();
            return;
        }
        QAbstractScrollArea::wheelEvent(e);
    }
    void scrollContentsBy(int dx, int dy) override {
        QAbstractScrollArea::scrollContentsBy(dx, dy);
        // Pages are painted from the scroll values, so the whole viewport is repainted instead of
        // relying on the pixel shift.
        viewport()->update();
        if (onScroll)
            onScroll();
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(viewport());
        if (!m_renderer)
            return;
        const QSize size = pageSizePx();
        // Pages are centred when the viewport is wider than the page; otherwise they sit kGap from
        // the left and follow the horizontal scroll.
        const int x0 = std::max(kGap, (viewport()->width() - size.width()) / 2) -
                       horizontalScrollBar()->value();
        const int top = verticalScrollBar()->value();
        const int bottom = top + viewport()->height();
        const int pages = pageCount();
        // The loop starts at the page under the top edge, stops at the first page below the bottom
        // and skips any page entirely above.
        for (int i = pageAt(top); i < pages; ++i) {
            const int y = pageTop(i);
            if (y > bottom)
                break;
            if (y + size.height() < top)
                continue;
            const QRect r(x0, y - top, size.width(), size.height());
            // A translucent shadow offset by 3 px, then the image, then a border one pixel inside
            // its edge.
            p.fillRect(r.translated(3, 3), QColor(0, 0, 0, 60));
            p.drawImage(r.topLeft(), pageImage(i));
            p.setPen(QColor(90, 90, 90));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }

private:
    QImage pageImage(int page) {
        auto it = m_cache.find(page);
        if (it != m_cache.end())
            return *it;
        const QSize size = pageSizePx();
        const qint64 pageBytes = qint64(size.width()) * size.height() * 4;
        // Eviction stops once one entry remains, so after the insert at least two pages are cached
        // even when they exceed kCacheBytes.
        while (m_cache.size() >= 2 && (m_cache.size() + 1) * pageBytes > kCacheBytes) {
            // Drop the page farthest from this one.
            int far = m_cache.firstKey();
            for (auto k = m_cache.keyBegin(); k != m_cache.keyEnd(); ++k)
                if (std::abs(*k - page) > std::abs(far - page))
                    far = *k;
            m_cache.remove(far);
        }
        // This uses the same dpi-times-zoom scale as pixelsPerMm.
        const double dpi = logicalDpiX() * m_zoom / 100.0;
        return *m_cache.insert(page, m_renderer->pageImage(page, dpi));
    }
    void relayout() {
        const QSize size = pageSizePx();
        const int pages = pageCount();
        // For three pages of height 1123 this is 12 + 3 × 1135 = 3417 px.
        const int height = pages > 0 ? kGap + pages * (size.height() + kGap) : 0;
        const int width = size.width() + 2 * kGap;
        verticalScrollBar()->setPageStep(viewport()->height());
        // The maximum value brings the last page and its bottom gap to the bottom edge.
        verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
        viewport()->update();
    }

    std::shared_ptr<ReportRenderer> m_renderer;
    int m_zoom = 100;
    QMap<int, QImage> m_cache;
};

// ---------------------------------------------------------------------------------------------

ReportPreview::ReportPreview(QWidget *parent) : QWidget(parent) {
    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_view = new PreviewPageView(this);
    // Every scroll refreshes the page box and may emit currentPageChanged.
    m_view->onScroll = [this] { updateControls(); };
    m_view->onWheelZoom = [this](bool in) { in ? zoomIn() : zoomOut(); };

    QStyle *s = style();
    m_toolBar->addAction(s->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("Primeira"),
                         this, &ReportPreview::firstPage);
    m_toolBar->addAction(s->standardIcon(QStyle::SP_MediaSeekBackward), QStringLiteral("Anterior"),
                         this, &ReportPreview::previousPage);
    m_pageBox = new QSpinBox(this);
    m_pageBox->setMinimum(1);
    m_pageBox->setAccessibleName(QStringLiteral("Página"));
    m_toolBar->addWidget(m_pageBox);
    m_pageTotal = new QLabel(this);
    m_toolBar->addWidget(m_pageTotal);
    m_toolBar->addAction(s->standardIcon(QStyle::SP_MediaSeekForward), QStringLiteral("Próxima"),
                         this, &ReportPreview::nextPage);
    m_toolBar->addAction(s->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Última"),
                         this, &ReportPreview::lastPage);
    m_toolBar->addSeparator();
    m_toolBar->addAction(QStringLiteral("Reduzir"), this, &ReportPreview::zoomOut);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setEditable(true);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    // Each preset stores its percent as item data, which the activated handler reads.
    for (int z : {25, 50, 75, 80, 100, 125, 150, 200, 300, 400})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z);
    m_toolBar->addWidget(m_zoomBox);
    m_toolBar->addAction(QStringLiteral("Ampliar"), this, &ReportPreview::zoomIn);
    m_toolBar->addAction(QStringLiteral("Largura da página"), this, &ReportPreview::fitWidth);
    m_toolBar->addAction(QStringLiteral("Página inteira"), this, &ReportPreview::fitPage);
    m_toolBar->addSeparator();
    m_toolBar->addAction(QStringLiteral("Imprimir"), this, &ReportPreview::print);
    m_toolBar->addAction(s->standardIcon(QStyle::SP_DialogSaveButton),
                         QStringLiteral("Exportar PDF"), this, &ReportPreview::exportPdfAs);

    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int v) {
        // Typing the page that is already current does not scroll again.
        if (v - 1 != currentPage())
            setCurrentPage(v - 1);
    });
    connect(m_zoomBox, &QComboBox::activated, this,
            [this](int index) { setZoomPercent(m_zoomBox->itemData(index).toInt()); });
    connect(m_zoomBox->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        QString t = m_zoomBox->currentText();
        // Both "150%" and "150" are accepted. Text that does not parse is restored to the current
        // zoom by updateControls.
        t.remove('%');
        bool ok = false;
        const int z = t.trimmed().toInt(&ok);
        if (ok)
            setZoomPercent(z);
        else
            updateControls();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_view, 1);
    updateControls();
    updateStatus();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::setReport(const ReportTemplate &tmpl, const PipelineSet &pipelines) {
    // The renderer is shared between this widget, for printing and export, and the view, for
    // painting.
    setRenderer(std::make_shared<ReportRenderer>(tmpl, pipelines));
}

void ReportPreview::setRenderer(std::shared_ptr<ReportRenderer> renderer) {
    m_renderer = std::move(renderer);
    m_view->setRenderer(m_renderer);
    // The view starts at 100%, so this applies any zoom chosen earlier; setZoom ignores an equal
    // value.
    m_view->setZoom(m_zoom);
    m_view->scrollToPage(0);
    updateControls();
    updateStatus();
}

void ReportPreview::clear() {
    setRenderer(nullptr);
}

int ReportPreview::pageCount() const {
    return m_view->pageCount();
}

int ReportPreview::currentPage() const {
    return m_view->currentPage();
}

void ReportPreview::setCurrentPage(int page) {
    // The clamp makes previousPage on the first page and nextPage on the last page stay put.
    if (pageCount() == 0)
        return;
    m_view->scrollToPage(std::clamp(page, 0, pageCount() - 1));
    updateControls();
}

void ReportPreview::firstPage() {
    setCurrentPage(0);
}
void ReportPreview::previousPage() {
    setCurrentPage(currentPage() - 1);
}
void ReportPreview::nextPage() {
    setCurrentPage(currentPage() + 1);
}
void ReportPreview::lastPage() {
    setCurrentPage(pageCount() - 1);
}

void ReportPreview::setZoomPercent(int percent) {
    // Clamped to 10..400. updateControls runs even when the zoom is unchanged, so typing 500 while
    // at 400 puts "400%" back in the box.
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    const bool changed = percent != m_zoom;
    m_zoom = percent;
    m_view->setZoom(percent);
    updateControls();
    if (changed) {
        emit zoomChanged(percent);
        // updateControls reports only page changes, and the status text also shows the zoom.
        updateStatus();
    }
}

void ReportPreview::zoomIn() {
    setZoomPercent(m_zoom + m_zoomStep);
}
void ReportPreview::zoomOut() {
    setZoomPercent(m_zoom - m_zoomStep);
}
void ReportPreview::fitWidth() {
    setZoomPercent(m_view->zoomToFit(false));
}
void ReportPreview::fitPage() {
    setZoomPercent(m_view->zoomToFit(true));
}

void ReportPreview::printTo(QPrinter *printer) {
    // Unlike print and exportPdfAs, this does not catch ReportError.
    if (m_renderer)
        printReport(*m_renderer, printer);
}

void ReportPreview::exportPdf(const QString &path) {
    if (m_renderer)
        m_renderer->renderToPdf(path);
}

void ReportPreview::print() {
    if (!m_renderer)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_renderer->pageLayout());
    // By default every page is selected, and the dialog limits the range to the pages that exist.
    printer.setFromTo(1, pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        printReport(*m_renderer, &printer);
    } catch (const ReportError &e) {
        // A ReportError from printing is shown to the user instead of propagating.
        mostrarErro(e.message());
    }
}

void ReportPreview::exportPdfAs() {
    if (!m_renderer)
        return;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar PDF"), {},
                                                      QStringLiteral("Arquivos PDF (*.pdf)"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    try {
        // ".pdf" is appended unless it is already there, in any case: "relatorio" becomes
        // "relatorio.pdf" and "A.PDF" is kept as it is.
        m_renderer->renderToPdf(path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
                                    ? path
                                    : path + QStringLiteral(".pdf"));
    } catch (const ReportError &e) {
        mostrarErro(e.message());
    }
}

void ReportPreview::updateControls() {
    const int pages = pageCount();
    const int current = currentPage();
    {
        // The blocker stops setValue from re-entering setCurrentPage through valueChanged.
        const QSignalBlocker block(m_pageBox);
        // The maximum is at least 1 because the minimum is 1, even with no pages.
        m_pageBox->setMaximum(std::max(1, pages));
        m_pageBox->setValue(current + 1);
        m_pageBox->setEnabled(pages > 0);
    }
    m_pageTotal->setText(QStringLiteral(" de %1 ").arg(pages));
    {
        const QSignalBlocker block(m_zoomBox);
        m_zoomBox->setEditText(QStringLiteral("%1%").arg(m_zoom));
    }
    // Runs on every scroll, but emits only when the page or the page count differs from the last
    // shown values.
    if (current != m_shownPage || pages != m_shownCount) {
        m_shownPage = current;
        m_shownCount = pages;
        updateStatus();
        emit currentPageChanged(current, pages);
    }
}

void ReportPreview::updateStatus() {
    const int pages = pageCount();
    const QString text = pages == 0 ? QStringLiteral("Nenhuma página")
                                    : QStringLiteral("Página %1 de %2 - Zoom %3%")
                                          .arg(currentPage() + 1)
                                          .arg(pages)
                                          .arg(m_zoom);
    // statusChanged fires only on an actual change of text.
    if (text != m_status) {
        m_status = text;
        emit statusChanged(text);
    }
}

// ---------------------------------------------------------------------------------------------

ReportPreviewDialog::ReportPreviewDialog(const ReportTemplate &tmpl, const PipelineSet &pipelines,
                                         QWidget *parent)
    : QDialog(parent), m_preview(new ReportPreview(this)) {
    setWindowTitle(tmpl.name().isEmpty() ? QStringLiteral("Visualização do relatório")
                                         : QStringLiteral("Visualização - %1").arg(tmpl.name()));
    auto *status = new QLabel(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fechar"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The label follows the preview's status from here on.
    connect(m_preview, &ReportPreview::statusChanged, status, &QLabel::setText);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(status, 1);
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addLayout(bottom);
    resize(1000, 760);
    m_preview->setReport(tmpl, pipelines);
    // The preview already produced "Nenhuma página" before this connection existed, so an empty
    // report would emit nothing. The initial text is therefore set directly.
    status->setText(m_preview->statusText());
}

void ReportPreviewDialog::showReport(const ReportTemplate &tmpl, const PipelineSet &pipelines,
                                     int zoomPercent, QWidget *parent) {
    ReportPreviewDialog dialog(tmpl, pipelines, parent);
    // The dialog is modal and maximised. The zoom is applied after construction, clamped to
    // 10..400, and the call blocks until the dialog is closed.
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.preview()->setZoomPercent(zoomPercent);
    dialog.exec();
}

} // namespace qorb
