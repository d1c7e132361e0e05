#pragma once
// The screen preview of a report: its pages one under the other, with page navigation, zoom
// (as a percentage of the real size), printing and export to PDF. ReportPreview is a widget that
// other windows embed (the layout manager, the designer); ReportPreviewDialog is the modal
// window a report window opens to show a print.

#include "DataPipeline.h"
#include "ReportTemplate.h"

#include <QDialog>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QToolBar;

namespace qorb {

class ReportRenderer;
class PreviewPageView;

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Shows a report; the renderer lays its pages out at once.
    void setReport(const ReportTemplate &tmpl, const PipelineSet &pipelines);
    void setRenderer(std::shared_ptr<ReportRenderer> renderer);
    std::shared_ptr<ReportRenderer> renderer() const { return m_renderer; }
    void clear();

    int pageCount() const;
    int currentPage() const; // 0-based
    int zoomPercent() const { return m_zoom; }
    // The step of the zoom buttons, in percentage points (10 unless set).
    void setZoomStep(int points) { m_zoomStep = points; }
    QString statusText() const { return m_status; }
    QToolBar *toolBar() const { return m_toolBar; }

    // Prints the pages to a printer as it is set up (no dialog).
    void printTo(QPrinter *printer);
    // Writes the pages into a PDF file; throws ReportError.
    void exportPdf(const QString &path);

public slots:
    void setCurrentPage(int page);
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void setZoomPercent(int percent);
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();
    // With a print dialog / a file dialog; errors go to the message sink.
    void print();
    void exportPdfAs();

signals:
    void statusChanged(const QString &text);
    void currentPageChanged(int page, int pageCount);
    void zoomChanged(int percent);

private:
    void updateStatus();
    void updateControls();

    std::shared_ptr<ReportRenderer> m_renderer;
    PreviewPageView *m_view = nullptr;
    QToolBar *m_toolBar = nullptr;
    QSpinBox *m_pageBox = nullptr;
    QLabel *m_pageTotal = nullptr;
    QComboBox *m_zoomBox = nullptr;
    int m_zoom = 100;
    int m_zoomStep = 10;
    int m_shownPage = -1; // what the controls last showed
    int m_shownCount = -1;
    QString m_status;
};

class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ReportPreviewDialog(const ReportTemplate &tmpl, const PipelineSet &pipelines,
                        QWidget *parent = nullptr);
    ReportPreview *preview() const { return m_preview; }

    // Shows a report modally at a zoom (the log report previews at 80 %) until it is closed.
    static void showReport(const ReportTemplate &tmpl, const PipelineSet &pipelines,
                           int zoomPercent = 100, QWidget *parent = nullptr);

private:
    ReportPreview *m_preview;
};

} // namespace qorb
