#pragma once
// Report templates as plain data: the page, the bands and the named elements placed in them.
// A template knows nothing of data or painting; ReportRenderer draws it over data pipelines and
// ReportDesigner edits it. Its text form (toText/fromText, described in
// docs/report-templates.md) is what ".RTM" files and the LAYOUT blobs hold.
//
// All positions and sizes are millimetres; element positions are relative to the top-left
// corner of their band, whose left edge is the page's left margin.

#include <QByteArray>
#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

namespace qorb {

// Any failure of the report layer: bad template text, unreadable file, PDF that cannot be written.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

enum class BandKind { Title, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, Summary };

enum class ElementKind { Label, Field, SystemValue, Image, Line, Frame, Memo };

// Values the renderer supplies.
enum class SystemValueKind {
    PrintDate,     // format default "dd/mm/yyyy"
    PrintTime,     // format default "hh:nn:ss"
    PrintDateTime, // format default "dd/mm/yyyy hh:nn:ss"
    PageNumber,    // format default "{page}"
    TotalPages,    // format default "{pages}"
    PageNOfM,      // format default "Página {page} de {pages}"
};

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Middle, Bottom };
enum class PenStyle { Solid, Dash, Dot };
enum class ImageScale { Fit, Stretch, None }; // Fit keeps the aspect ratio
enum class Aggregate { None, Sum, Count };

// Border sides of a text element.
enum BorderSide : unsigned {
    BorderNone = 0,
    BorderLeft = 1,
    BorderTop = 2,
    BorderRight = 4,
    BorderBottom = 8,
    BorderAll = 15
};

struct FontSpec {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec &) const = default;
};

// One element of a band. A plain value: copy it, compare it, change its fields. Which fields
// matter depends on the kind (see docs/report-templates.md).
struct ReportElement {
    ElementKind kind = ElementKind::Label;
    QString name;
    QRectF rect; // mm, relative to the band

    QString text;     // label and memo text (memo: used when no field is bound)
    QString pipeline; // data binding: field, memo, image (empty = the main pipeline)
    QString field;
    QString format; // display format of fields and system values
    SystemValueKind systemValue = SystemValueKind::PageNumber;
    Aggregate aggregate = Aggregate::None;

    FontSpec font;
    QColor color = QColor(0, 0, 0);
    QColor fill; // invalid = transparent
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    unsigned borders = BorderNone; // text elements; frames always draw all sides
    double penWidth = 0.2;         // mm, for lines, frames and borders
    PenStyle penStyle = PenStyle::Solid;

    bool wordWrap = false;
    bool stretch = false;      // grows downward with its text (memo default), pushing what is below
    bool autoSize = false;     // width follows the text (single-line texts)
    bool growWithBand = false; // height follows the band when it grows (lines, frames, columns)
    bool keepTogether = false; // a growing text that is never split across pages
    bool visible = true;

    QByteArray imageData; // embedded image (PNG/JPEG bytes) when no field is bound
    ImageScale imageScale = ImageScale::Fit;

    // An element of the kind with that kind's defaults (memos wrap and stretch).
    static ReportElement ofKind(ElementKind kind);

    void setText(const QString &t) { text = t; }
    bool isText() const;      // label, field, system value, memo
    bool isDataBound() const; // reads a pipeline field
    bool operator==(const ReportElement &) const = default;

    static ReportElement label(const QString &name, const QRectF &rect, const QString &text);
    static ReportElement dataField(const QString &name, const QRectF &rect, const QString &pipeline,
                                   const QString &field, const QString &format = {});
    static ReportElement system(const QString &name, const QRectF &rect, SystemValueKind value,
                                const QString &format = {});
    static ReportElement memo(const QString &name, const QRectF &rect, const QString &text = {});
    static ReportElement line(const QString &name, const QRectF &rect);
    static ReportElement frame(const QString &name, const QRectF &rect);
    static ReportElement image(const QString &name, const QRectF &rect, const QString &pipeline,
                               const QString &field);
};

struct ReportBand {
    BandKind kind = BandKind::Detail;
    double height = 10; // mm; the band grows beyond it when its elements stretch
    bool visible = true;
    bool keepTogether = false;    // moved whole to the next page instead of being split
    bool printOnFirstPage = true; // page header and footer
    bool printOnLastPage = true;  // page footer
    std::vector<ReportElement> elements;

    // Returns the stored copy, valid until the next element is added or removed.
    ReportElement &add(const ReportElement &element);
    ReportElement *element(const QString &name);
    const ReportElement *element(const QString &name) const;
    bool operator==(const ReportBand &) const = default;
};

// A group breaks the detail rows where the value of a main-pipeline field changes: its header
// prints before the first row of each group, its footer after the last one. Groups nest in the
// order of ReportTemplate::groups(), outermost first.
struct ReportGroup {
    QString field;
    bool newPage = false;      // each group starts on a new page
    bool repeatHeader = false; // header printed again at the top of each page the group runs on
    bool keepWithNext = true;  // header never left alone at the bottom of a page
    ReportBand header{BandKind::GroupHeader, 0};
    ReportBand footer{BandKind::GroupFooter, 0};
    bool operator==(const ReportGroup &) const = default;
};

enum class PaperSize { A4, A3, A5, Letter, Legal, Custom };
enum class PageOrientation { Portrait, Landscape };

class ReportTemplate {
public:
    ReportTemplate();

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    PaperSize paperSize() const { return m_paper; }
    PageOrientation orientation() const { return m_orientation; }
    // Custom sizes are given portrait (width < height is not enforced).
    void setPage(PaperSize paper, PageOrientation orientation, QSizeF customSizeMm = {});
    QSizeF customSize() const { return m_customSize; }
    QSizeF pageSizeMm() const; // as printed, orientation applied
    QMarginsF margins() const { return m_margins; }
    void setMargins(const QMarginsF &mm) { m_margins = mm; }
    // Width and height inside the margins.
    QSizeF printableSizeMm() const;

    // The pipeline whose rows drive the detail band. Empty: the detail band prints once.
    QString mainPipeline() const { return m_mainPipeline; }
    void setMainPipeline(const QString &name) { m_mainPipeline = name; }

    // Bands other than group bands: at most one per kind; the detail band always exists. A
    // band stays where it is while others are added or removed (references remain valid).
    ReportBand *band(BandKind kind);
    const ReportBand *band(BandKind kind) const;
    ReportBand &addBand(BandKind kind, double heightMm = 10); // the existing one if present
    void removeBand(BandKind kind);                           // not the detail band
    ReportBand &detail() { return m_detail; }
    const ReportBand &detail() const { return m_detail; }

    // Groups, outermost first. Adding a group at the end keeps references to the others valid.
    std::deque<ReportGroup> &groups() { return m_groups; }
    const std::deque<ReportGroup> &groups() const { return m_groups; }
    ReportGroup &addGroup(const QString &field); // innermost so far

    // Every band in the order it prints down a page: title, page header, group headers
    // (outer first), detail, group footers (inner first), summary, page footer.
    std::vector<ReportBand *> bandsInOrder();
    std::vector<const ReportBand *> bandsInOrder() const;

    // Elements by name (case-insensitive), wherever they are; nullptr when there is none.
    ReportElement *element(const QString &name);
    const ReportElement *element(const QString &name) const;
    QStringList elementNames() const;
    // A name not used yet: prefix + the first free number ("Label1", "Label2", ...).
    QString uniqueName(const QString &prefix) const;

    // Text form. fromText throws ReportError with the line number and what is wrong.
    QString toText() const;
    static ReportTemplate fromText(const QString &text);
    // The text form as UTF-8 bytes, for files and blobs.
    QByteArray toBytes() const { return toText().toUtf8(); }
    static ReportTemplate fromBytes(const QByteArray &bytes);
    void saveToFile(const QString &path) const;              // throws ReportError
    static ReportTemplate loadFromFile(const QString &path); // throws ReportError

    bool operator==(const ReportTemplate &) const = default;

private:
    QString m_name;
    PaperSize m_paper = PaperSize::A4;
    PageOrientation m_orientation = PageOrientation::Portrait;
    QSizeF m_customSize;
    QMarginsF m_margins{6.35, 6.35, 6.35, 6.35};
    QString m_mainPipeline;
    std::optional<ReportBand> *slot(BandKind kind);
    std::optional<ReportBand> m_title, m_pageHeader, m_pageFooter, m_summary;
    ReportBand m_detail{BandKind::Detail, 10};
    std::deque<ReportGroup> m_groups;
};

// Names used in the text form and the designer.
QString bandKindName(BandKind kind);
QString elementKindName(ElementKind kind);
QString systemValueName(SystemValueKind kind);
// The Portuguese captions the designer shows.
QString bandKindCaption(BandKind kind);
QString elementKindCaption(ElementKind kind);
QString systemValueCaption(SystemValueKind kind);
// The default display format of a system value.
QString defaultSystemFormat(SystemValueKind kind);

} // namespace qorb
