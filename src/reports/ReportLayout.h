#pragma once
// Pagination: turns a template and its pipelines into pages of positioned items, ready to be
// painted on any device. Works in its own unit (1/720 inch, so a point is 10 units) with fonts
// sized in that unit, which makes the pages the same on a PDF, a printer and the screen.
//
// What it does, band by band: the page header and footer on every page (unless told to skip
// the first or the last), the title once at the top, group headers where a group value changes
// and group footers after the group's last row (nested groups break together from the outer
// one inward), the detail band per row, the summary at the end. Texts that stretch push down
// the elements below them; a band too tall for what is left of a page is split between lines
// of its stretching texts, or moved whole to the next page when it cannot be split or must be
// kept together. Page numbers and "page n of m" are filled in when painting, when the number
// of pages is known.

#include "DataPipeline.h"
#include "ReportTemplate.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTextLayout;

namespace qorb {

constexpr double kUnitsPerInch = 720.0;
constexpr double kUnitsPerMm = kUnitsPerInch / 25.4;

// The lines of a wrapped text, shared by the pieces of a text split across pages.
struct TextBlock {
    std::unique_ptr<QTextLayout> layout;
    std::vector<double> lineTops; // units, from the top of the text
    std::vector<double> lineHeights;
    double height = 0;
    TextBlock();
    ~TextBlock();
};

struct LaidItem {
    enum Kind { Text, Line, Frame, Image };
    Kind kind = Text;
    const ReportElement *element = nullptr; // style
    QRectF rect;                            // units, page coordinates once placed
    QString text;                           // single-line text, or the deferred pattern
    std::shared_ptr<TextBlock> block;       // wrapped text (null for a single line)
    int firstLine = 0;
    int lineCount = 0;
    double textTop = 0;    // offset of the first line from rect.top()
    bool deferred = false; // text holds {page}/{pages} to fill when painting
    QImage image;
};

struct LaidPage {
    std::vector<LaidItem> items;
};

class ReportLayout {
public:
    using TextFilter =
        std::function<QString(const ReportElement &element, const QString &text, int row)>;

    // The template and the set are copied (the set shares its pipelines).
    ReportLayout(const ReportTemplate &tmpl, const PipelineSet &pipelines);
    ~ReportLayout();

    void setPrintDateTime(const QDateTime &when) { m_printDateTime = when; }
    QDateTime printDateTime() const { return m_printDateTime; }
    void setTextFilter(TextFilter filter) { m_filter = std::move(filter); }

    // Lays out every page (again, if called twice).
    void run();
    const std::vector<LaidPage> &pages() const { return m_pages; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // Unknown pipelines or fields met while laying out, each once.
    QStringList warnings() const { return m_warnings; }
    const ReportTemplate &reportTemplate() const { return m_template; }

    // The font a FontSpec describes, sized in layout units.
    static QFont makeFont(const FontSpec &fonte);
    // Room kept between a text and the bordered sides of its box.
    static QMarginsF textInsets(const ReportElement &e);
    // The text of a deferred item on a page.
    static QString resolvePageText(const QString &pattern, int page, int pages);

private:
    struct RowScope {
        int row = 0;   // current row of the main pipeline
        int first = 0; // rows that aggregates sum
        int last = -1;
    };
    struct Block {
        double height = 0;
        bool keepTogether = false;
        std::vector<LaidItem> items;
    };

    Block instantiate(const ReportBand &band, const RowScope &scope);
    QString elementText(const ReportElement &e, const RowScope &scope, bool *deferred);
    QVariant fieldValue(const ReportElement &e, const RowScope &scope);
    QVariant aggregateValue(const ReportElement &e, const RowScope &scope);
    QImage elementImage(const ReportElement &e, const RowScope &scope);
    void warn(const QString &message);

    void beginPage();
    void finishPage(bool last);
    void newPage();
    void put(const Block &block, double top);
    void place(Block block);
    double findCut(const Block &block, double available) const;
    void split(const Block &block, double cut, Block &head, Block &tail) const;
    double freshPageSpace() const;
    QString groupValue(int group, int row) const;
    int groupEnd(int group, int row) const;
    void printGroupFooter(int group, int lastRow);

    ReportTemplate m_template;
    PipelineSet m_pipelines;
    DataPipeline *m_main = nullptr;
    int m_rowCount = 0;
    QDateTime m_printDateTime;
    TextFilter m_filter;

    std::vector<LaidPage> m_pages;
    QStringList m_warnings;
    double m_left = 0, m_top = 0, m_width = 0, m_contentBottom = 0;
    double m_cursor = 0;
    double m_limit = 0;
    bool m_bodyOnPage = false;
    int m_currentRow = 0;
    int m_pageFirstRow = 0;
    int m_pageLastRow = -1;
    int m_openGroups = 0; // groups whose header printed and footer did not yet
    std::vector<int> m_groupStart;
    std::vector<int> m_groupEnd;
    std::vector<int> m_breakLevel; // per row
    std::vector<int> m_groupField; // field index of each group in the main pipeline
    QHash<QString, QImage> m_images;
    QHash<const ReportElement *, QFont> m_fonts;
};

} // namespace qorb
