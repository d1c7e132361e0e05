/*
 * Edits a report template in a modal dialog: a canvas stacks the template's bands as caption
 * strips over white bodies and draws each band's elements from millimetre rectangles scaled to
 * pixels, while a stacked property panel shows the report, band or element page for the current
 * selection. The canvas changes the dialog's m_template directly through a pointer, both by mouse
 * (move, resize, band height, drop onto another band) and by keyboard nudges. Its selectionChanged
 * and geometryChanged signals run loadProperties, which fills the widgets while m_loading is set
 * so their change signals do not write back. Widget edits go through applyElement, applyBand or
 * applyReport, which write into the template and then update or rebuild the canvas. Structural
 * edits (adding or removing elements, bands or groups) rebuild the canvas rows before reloading
 * properties, and edit() copies the template back to the caller only when the dialog is accepted.
 */
#include "ReportDesigner.h"

#include "Messages.h"
#include "ReportPainting.h"
#include "ReportPreview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace qorb {

namespace {

// Only mouse drags and cross-band drops pass through snap; keyboard nudges and spin box edits keep
// finer values.
constexpr double kGrid = 0.5;     // mm, what a drag snaps to
// handleRect centres this square on the element's bottom-right corner, so half of it lies outside
// the element.
constexpr int kHandle = 7;        // pixels, the resize handle
// rowAt counts this gap as part of the band above, so the rows tile the canvas vertically with no
// dead strip between them.
constexpr int kBandGap = 2;       // pixels between a band and the next caption
// This is the upper bound of every box made by mmBox; the paper width and height boxes also raise
// the lower bound to 10 mm.
constexpr double kMaxMm = 2000.0; // spin boxes

// Rounds to the nearest grid step: 3.26 mm gives 3.26 / 0.5 = 6.52, which rounds to 7, so the
// result is 3.5 mm; 3.24 mm gives 6.48, which rounds to 6, so the result is 3.0 mm.
double snap(double mm) {
    return std::round(mm / kGrid) * kGrid;
}
// Rounds to hundredths of a millimetre: 1.2345 becomes 123.45, which rounds to 123, so the result
// is 1.23.
double round1(double mm) {
    return std::round(mm * 100) / 100;
}

// Writes a spin box's value back only when the user changed it, so that the precision of the
// box never creeps into values it merely shows.
void takeIfChanged(double &target, const QDoubleSpinBox *box) {
    // Rounds the stored value the way the box displays it. With 2 decimals, a target of 10.004
    // becomes 1000.4, which rounds to 1000, so shown is 10.00. If the box still reads 10.00, the
    // target keeps its 10.004.
    const double shown =
        std::round(target * std::pow(10, box->decimals())) / std::pow(10, box->decimals());
    // The tolerance absorbs floating-point noise from the pow and round arithmetic, so only a real
    // edit counts as a change.
    if (std::abs(shown - box->value()) > 1e-9)
        target = box->value();
}

// The prefix is passed to uniqueName for new element names and is also used in the toolbar action
// object names. The final return covers any enum value that none of the cases handle.
QString namePrefix(ElementKind kind) {
    switch (kind) {
    case ElementKind::Label:
        return QStringLiteral("Rotulo");
    case ElementKind::Field:
        return QStringLiteral("Campo");
    case ElementKind::SystemValue:
        return QStringLiteral("Variavel");
    case ElementKind::Image:
        return QStringLiteral("Imagem");
    case ElementKind::Line:
        return QStringLiteral("Linha");
    case ElementKind::Frame:
        return QStringLiteral("Retangulo");
    case ElementKind::Memo:
        return QStringLiteral("Memo");
    }
    return QStringLiteral("Elemento");
}

// With keyboard tracking off, valueChanged fires on Enter, on focus loss or on a step, not on each
// keystroke, so apply handlers never see half-typed numbers.
QDoubleSpinBox *mmBox(QWidget *parent, double min = 0) {
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(min, kMaxMm);
    box->setDecimals(2);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    box->setKeyboardTracking(false);
    return box;
}

QString bandCaption(const ReportBand &band, const ReportTemplate &t) {
    QString caption = bandKindCaption(band.kind);
    // Group bands are matched by address against each group's header and footer, so the band must
    // be the object stored in the template, not a copy.
    if (band.kind == BandKind::GroupHeader || band.kind == BandKind::GroupFooter)
        for (const ReportGroup &g : t.groups())
            if (&g.header == &band || &g.footer == &band)
                caption += QStringLiteral(": ") + g.field;
    return caption;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Canvas

DesignerCanvas::DesignerCanvas(ReportTemplate *tmpl, QWidget *parent)
    : QWidget(parent), m_template(tmpl) {
    // Strong focus lets keyPressEvent receive arrow and Delete keys after a click. Mouse tracking
    // lets mouseMoveEvent update the cursor when no button is held.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The grey window colour shows in the band gaps and around the white band bodies.
    pal.setColor(QPalette::Window, QColor(160, 160, 160));
    setPalette(pal);
    // Filling m_rows here means sizeHint and paintEvent have a layout before the first paint.
    rebuild();
}

// Lays bands out top to bottom in template order. Each row gets a caption strip of kCaptionHeight
// pixels, then a body of round(height in mm × kPixelsPerMm) pixels, then kBandGap. The second
// band's captionTop is therefore kCaptionHeight plus the first body height plus kBandGap.
void DesignerCanvas::rebuild() {
    // Row pointers returned by rowOf and rowAt point into m_rows, so they must not be kept across
    // a call to rebuild.
    m_rows.clear();
    int y = 0;
    for (ReportBand *b : m_template->bandsInOrder()) {
        Row r;
        r.band = b;
        r.caption = bandCaption(*b, *m_template);
        r.captionTop = y;
        y += kCaptionHeight;
        r.top = y;
        r.height = static_cast<int>(std::round(b->height * kPixelsPerMm));
        y += r.height + kBandGap;
        m_rows.push_back(r);
    }
    // A selected band that no longer appears in the template (for example after removeBand) is
    // dropped here without emitting selectionChanged. The callers in this file reload properties
    // themselves afterwards.
    if (m_band && !rowOf(m_band)) {
        m_band = nullptr;
        m_index = -1;
    }
    // When the selected index is past the end of the element list, the band stays selected on its
    // own.
    if (m_band && m_index >= static_cast<int>(m_band->elements.size()))
        m_index = -1;
    // The scroll area does not resize the canvas, so the canvas sets its own size from sizeHint
    // after every layout change.
    resize(sizeHint());
    updateGeometry();
    update();
}

// The width is the printable width in pixels, rounded up, plus one pixel column for the right
// edge. The height runs to the bottom of the last body plus one gap. Minimums of 200 × 100 keep an
// empty template clickable.
QSize DesignerCanvas::sizeHint() const {
    const int width =
        static_cast<int>(std::ceil(m_template->printableSizeMm().width() * kPixelsPerMm)) + 1;
    int height = 0;
    if (!m_rows.empty())
        height = m_rows.back().top + m_rows.back().height + kBandGap;
    return {std::max(width, 200), std::max(height, 100)};
}

// Returns null on any stale state (no band, negative index, or index past the end), so callers can
// use it as the single test for "an element is selected".
ReportElement *DesignerCanvas::selectedElement() const {
    if (!m_band || m_index < 0 || m_index >= static_cast<int>(m_band->elements.size()))
        return nullptr;
    return &m_band->elements[m_index];
}

// Returns early when nothing changes, so no redundant selectionChanged is emitted. A null band
// always forces the index to -1.
void DesignerCanvas::select(ReportBand *band, int index) {
    if (band == m_band && index == m_index)
        return;
    m_band = band;
    m_index = band ? index : -1;
    update();
    emit selectionChanged();
}

// Finds a row by band identity with a linear scan, which is enough for the few bands a report has.
const DesignerCanvas::Row *DesignerCanvas::rowOf(const ReportBand *band) const {
    for (const Row &r : m_rows)
        if (r.band == band)
            return &r;
    return nullptr;
}

// Each row's hit range runs from its caption top to the end of the gap below its body. A point
// below the last row returns null.
const DesignerCanvas::Row *DesignerCanvas::rowAt(const QPoint &pos) const {
    for (const Row &r : m_rows)
        if (pos.y() >= r.captionTop && pos.y() < r.top + r.height + kBandGap)
            return &r;
    return nullptr;
}

// Converts an element's millimetre rectangle to canvas pixels. X is measured from the canvas left
// edge, and y is offset by the row's body top. An element at (2, 1) mm maps to (2 × kPixelsPerMm,
// top + kPixelsPerMm). An unknown band or a bad index gives a null rectangle.
QRectF DesignerCanvas::elementRect(const ReportBand *band, int index) const {
    const Row *row = rowOf(band);
    if (!row || index < 0 || index >= static_cast<int>(band->elements.size()))
        return {};
    const QRectF mm = band->elements[index].rect;
    return QRectF(mm.x() * kPixelsPerMm, row->top + mm.y() * kPixelsPerMm,
                  mm.width() * kPixelsPerMm, mm.height() * kPixelsPerMm);
}

// Covers only the band body, not its caption, and spans the full canvas width.
QRect DesignerCanvas::bandRect(const ReportBand *band) const {
    const Row *row = rowOf(band);
    return row ? QRect(0, row->top, width(), row->height) : QRect();
}

int DesignerCanvas::elementAt(const Row &row, const QPointF &pos) const {
    // The search runs from the last element to the first. paintEvent draws later elements on top,
    // so where elements overlap, a click picks the visible one.
    for (int i = static_cast<int>(row.band->elements.size()) - 1; i >= 0; --i) {
        QRectF r = elementRect(row.band, i);
        // Thin lines still get a grip.
        if (r.width() < 6)
            r.adjust(-3, 0, 3, 0);
        if (r.height() < 6)
            r.adjust(0, -3, 0, 3);
        if (r.contains(pos))
            return i;
    }
    return -1;
}

// The handle is only computed for a valid selection. With kHandle 7, it spans 3.5 px on each side
// of the element's bottom-right corner.
QRectF DesignerCanvas::handleRect() const {
    const QRectF r = elementRect(m_band, m_index);
    if (r.isNull() && !selectedElement())
        return {};
    return QRectF(r.right() - kHandle / 2.0, r.bottom() - kHandle / 2.0, kHandle, kHandle);
}

// Used for keyboard and programmatic nudges. The position is rounded to hundredths, not snapped to
// the grid, and clamped at zero so an element never gets a negative position. There is no upper
// clamp. geometryChanged makes the dialog reload the spin boxes.
void DesignerCanvas::moveSelected(double dxMm, double dyMm) {
    ReportElement *e = selectedElement();
    if (!e)
        return;
    e->rect.moveTo(std::max(0.0, round1(e->rect.x() + dxMm)),
                   std::max(0.0, round1(e->rect.y() + dyMm)));
    update();
    emit geometryChanged();
}

// The size is clamped at zero, so a 0.5 mm width shrunk by 1 mm becomes 0, not -0.5.
void DesignerCanvas::resizeSelected(double dwMm, double dhMm) {
    ReportElement *e = selectedElement();
    if (!e)
        return;
    e->rect.setWidth(std::max(0.0, round1(e->rect.width() + dwMm)));
    e->rect.setHeight(std::max(0.0, round1(e->rect.height() + dhMm)));
    update();
    emit geometryChanged();
}

// Tests run in a fixed order: the resize handle first, so it can still be grabbed where it
// overlaps another element or a band edge; then the band's bottom edge; then the elements in the
// body.
void DesignerCanvas::mousePressEvent(QMouseEvent *ev) {
    setFocus();
    if (ev->button() != Qt::LeftButton)
        return;
    const QPointF pos = ev->position();
    m_pressPos = pos;
    m_drag = Drag::None;
    // The grab area is the handle grown by 2 px on each side, giving an 11 px square with kHandle
    // 7.
    if (selectedElement() && handleRect().adjusted(-2, -2, 2, 2).contains(pos)) {
        m_drag = Drag::Resize;
        m_startRect = selectedElement()->rect;
        return;
    }
    const Row *row = rowAt(pos.toPoint());
    // A click outside every row, such as below the last band, clears the selection.
    if (!row) {
        select(nullptr, -1);
        return;
    }
    const int bottom = row->top + row->height;
    // A press within 3 px of the body's bottom edge starts a band height drag. This test comes
    // before element hit-testing, so near the edge the band wins.
    if (std::abs(pos.y() - bottom) <= 3) {
        select(row->band, -1);
        m_drag = Drag::BandHeight;
        m_startHeight = row->band->height;
        return;
    }
    // A click on the caption strip selects the band alone with index -1. Only an element hit
    // starts a Move, and its starting rectangle is recorded so each move is computed from the
    // press point rather than step by step.
    const int index = pos.y() >= row->top ? elementAt(*row, pos) : -1;
    select(row->band, index);
    if (index >= 0) {
        m_drag = Drag::Move;
        m_startRect = selectedElement()->rect;
    }
}

// With no button held, this only sets the cursor: a diagonal cursor over the handle, a vertical
// cursor on a band's bottom edge, and the default otherwise.
void DesignerCanvas::mouseMoveEvent(QMouseEvent *ev) {
    const QPointF pos = ev->position();
    if (m_drag == Drag::None) {
        const Row *row = rowAt(pos.toPoint());
        const bool onEdge = row && std::abs(pos.y() - (row->top + row->height)) <= 3;
        if (selectedElement() && handleRect().contains(pos))
            setCursor(Qt::SizeFDiagCursor);
        else if (onEdge)
            setCursor(Qt::SizeVerCursor);
        else
            unsetCursor();
        return;
    }
    // Deltas are measured from the press point in millimetres, so snapping errors never build up
    // during a long drag.
    const double dx = (pos.x() - m_pressPos.x()) / kPixelsPerMm;
    const double dy = (pos.y() - m_pressPos.y()) / kPixelsPerMm;
    // A band height change shifts every row below it, so the layout is rebuilt on each move, not
    // just repainted.
    if (m_drag == Drag::BandHeight) {
        m_band->height = std::max(0.0, snap(m_startHeight + dy));
        rebuild();
        emit geometryChanged();
        return;
    }
    ReportElement *e = selectedElement();
    if (!e)
        return;
    // Start value plus delta, snapped and clamped. For example, a start x of 10 mm and a drag of
    // 1.3 mm gives snap(11.3) = 11.5 mm.
    if (m_drag == Drag::Move)
        e->rect.moveTo(std::max(0.0, snap(m_startRect.x() + dx)),
                       std::max(0.0, snap(m_startRect.y() + dy)));
    else
        e->rect.setSize(QSizeF(std::max(0.0, snap(m_startRect.width() + dx)),
                               std::max(0.0, snap(m_startRect.height() + dy))));
    update();
    emit geometryChanged();
}

void DesignerCanvas::mouseReleaseEvent(QMouseEvent *ev) {
    // The drag state is reset before any early return, so a release always ends the drag.
    const Drag drag = m_drag;
    m_drag = Drag::None;
    if (drag != Drag::Move || !selectedElement())
        return;
    // Dropped on another band: the element moves there, where it was let go.
    const Row *from = rowOf(m_band);
    // Only a Move drag released over a different row transfers the element. Releasing inside the
    // source band keeps the position already set by mouseMoveEvent.
    const Row *to = rowAt(ev->position().toPoint());
    if (!from || !to || to->band == m_band)
        return;
    // Computed in canvas pixels: the element's original top in the source band plus the vertical
    // mouse travel. Subtracting the target body top and dividing by kPixelsPerMm gives
    // millimetres. The result is snapped and clamped at zero, so a drop onto the target caption
    // lands at top 0. X keeps the value set during the drag.
    const double top =
        from->top + m_startRect.y() * kPixelsPerMm + (ev->position().y() - m_pressPos.y());
    // The element is copied before the erase so its data survives removal from the source band.
    ReportElement e = m_band->elements[m_index];
    e.rect.moveTop(std::max(0.0, snap((top - to->top) / kPixelsPerMm)));
    m_band->elements.erase(m_band->elements.begin() + m_index);
    ReportBand *target = to->band;
    // The target band grows just enough to hold the element's bottom. The source band keeps its
    // height.
    target->height = std::max(target->height, e.rect.bottom());
    target->elements.push_back(e);
    // The selection is set directly instead of through select, so both signals are emitted by hand
    // after the rebuild has produced a row for the target band.
    m_band = target;
    m_index = static_cast<int>(target->elements.size()) - 1;
    rebuild();
    emit selectionChanged();
    emit geometryChanged();
}

void DesignerCanvas::keyPressEvent(QKeyEvent *ev) {
    // Ctrl makes the step 0.1 mm instead of 1 mm. Shift, tested below, resizes instead of moving.
    // For example, Shift+Right adds 1 mm to the width.
    const double step = ev->modifiers() & Qt::ControlModifier ? 0.1 : 1.0;
    double dx = 0, dy = 0;
    switch (ev->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    // Delete is forwarded even with nothing selected. The dialog's deleteSelected checks the
    // selection itself.
    case Qt::Key_Delete:
        emit deleteRequested();
        return;
    // Other keys go to QWidget's handler, which ignores them, so they propagate to the dialog.
    default:
        QWidget::keyPressEvent(ev);
        return;
    }
    if (!selectedElement())
        return;
    if (ev->modifiers() & Qt::ShiftModifier)
        resizeSelected(dx, dy);
    else
        moveSelected(dx, dy);
}

void DesignerCanvas::paintElement(QPainter &p, const ReportElement &e, const QRectF &r) const {
    QPen pen(e.color);
    // The pen width in millimetres is converted to pixels and kept at least 1 px, so thin borders
    // stay visible at any scale.
    pen.setWidthF(std::max(1.0, e.penWidth * kPixelsPerMm));
    switch (e.kind) {
    // A line runs from the top-left to the bottom-right corner of its rectangle, so a 0 mm height
    // gives a horizontal line and a 0 mm width gives a vertical one.
    case ElementKind::Line:
        p.setPen(pen);
        p.drawLine(r.topLeft(), r.bottomRight());
        return;
    case ElementKind::Frame:
        p.setPen(pen);
        p.setBrush(e.fill.isValid() ? QBrush(e.fill) : QBrush(Qt::NoBrush));
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
        return;
    case ElementKind::Image: {
        // The image is decoded from its stored bytes on every paint. Empty or undecodable data
        // gets a tinted placeholder labelled with the field name, or with the fixed caption when
        // there is no field.
        const QImage img = e.imageData.isEmpty() ? QImage() : QImage::fromData(e.imageData);
        if (!img.isNull()) {
            p.drawImage(r, img);
        } else {
            p.fillRect(r, QColor(225, 235, 245));
            p.setPen(QColor(90, 110, 140));
            p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap,
                       e.field.isEmpty() ? QStringLiteral("Imagem") : e.field);
        }
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
        p.drawRect(r);
        return;
    }
    default:
        break;
    }
    // Only text kinds reach this point. A valid fill colour is painted under the text.
    if (e.fill.isValid())
        p.fillRect(r, e.fill);
    QString text;
    switch (e.kind) {
    case ElementKind::Label:
        text = e.text;
        break;
    case ElementKind::Memo:
        text = e.field.isEmpty() ? e.text : QStringLiteral("[%1]").arg(e.field);
        break;
    // Field elements show their field in brackets, with a word in front when they sum or count.
    case ElementKind::Field:
        text = QStringLiteral("[%1]").arg(e.field);
        if (e.aggregate == Aggregate::Sum)
            text = QStringLiteral("Soma ") + text;
        else if (e.aggregate == Aggregate::Count)
            text = QStringLiteral("Contagem ") + text;
        break;
    case ElementKind::SystemValue:
        text = QStringLiteral("<%1>").arg(systemValueCaption(e.systemValue));
        break;
    default:
        break;
    }
    QFont font(e.font.family);
    // Points become pixels through millimetres: size × 25.4 / 72, then × kPixelsPerMm. A 10 pt
    // font is about 3.53 mm tall. The pixel size is kept at least 1.
    font.setPixelSize(
        std::max(1, static_cast<int>(std::round(e.font.size * 25.4 / 72 * kPixelsPerMm))));
    font.setBold(e.font.bold);
    font.setItalic(e.font.italic);
    font.setUnderline(e.font.underline);
    p.setFont(font);
    // Hidden elements are drawn in grey so they stay editable but look different.
    p.setPen(e.visible ? e.color : QColor(160, 160, 160));
    const int flags = (e.wordWrap ? Qt::TextWordWrap : 0) | alinhamentoTexto(e, true);
    // setClipRect replaces the band clip set in paintEvent, so save and restore put that band clip
    // back for the outline and borders drawn afterwards. The clip is grown by 1 px so glyphs
    // touching the edges are not cut off.
    p.save();
    p.setClipRect(r.adjusted(-1, -1, 1, 1));
    p.drawText(r, flags, text);
    p.restore();
    p.setPen(QPen(QColor(190, 190, 190), 1, Qt::DotLine));
    p.drawRect(r);
    desenharBordas(p, e, r, pen);
}

void DesignerCanvas::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Antialiasing stays off so 1 px outlines and separators land on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Row &row : m_rows) {
        const QRect caption(0, row.captionTop, width(), kCaptionHeight);
        // The caption is highlighted only when the band itself is selected, not one of its
        // elements.
        const bool bandSelected = row.band == m_band && m_index < 0;
        p.fillRect(caption, bandSelected ? QColor(247, 222, 156) : QColor(222, 222, 214));
        p.setPen(QColor(60, 60, 60));
        QFont f = font();
        f.setPixelSize(11);
        p.setFont(f);
        QString text = row.caption;
        // A hidden band keeps its row and gets a suffix on its caption instead of being removed
        // from the layout.
        if (!row.band->visible)
            text += QStringLiteral(" (oculta)");
        p.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        const QRect body(0, row.top, width(), row.height);
        p.fillRect(body, Qt::white);
        p.setPen(QColor(120, 120, 120));
        p.drawLine(body.bottomLeft(), body.bottomRight());
        p.save();
        // Elements are clipped to the band body plus the 1 px bottom line, so parts extending past
        // the band are hidden on the canvas.
        p.setClipRect(body.adjusted(0, 0, 0, 1));
        // Elements are painted in list order, so later ones cover earlier ones, matching
        // elementAt's reverse search.
        for (int i = 0; i < static_cast<int>(row.band->elements.size()); ++i)
            paintElement(p, row.band->elements[i], elementRect(row.band, i));
        p.restore();
    }
    // The selection outline and handle are drawn after all rows and outside any band clip, so they
    // stay visible even where the element extends past its band.
    if (selectedElement()) {
        const QRectF r = elementRect(m_band, m_index);
        p.setPen(QPen(QColor(0, 90, 200), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(-1, -1, 1, 1));
        p.fillRect(handleRect(), QColor(0, 90, 200));
    }
}

// ---------------------------------------------------------------------------------------------
// Dialog

ReportDesigner::ReportDesigner(const ReportTemplate &tmpl, const PipelineSet &data, QWidget *parent)
    : QDialog(parent), m_template(tmpl), m_data(data) {
    setWindowTitle(tmpl.name().isEmpty()
                       ? QStringLiteral("Desenho do relatório")
                       : QStringLiteral("Desenho do relatório - %1").arg(tmpl.name()));
    // buildUi must run first because loadProperties writes into the widgets it creates.
    buildUi();
    loadProperties();
    resize(1200, 800);
}

ReportDesigner::~ReportDesigner() = default;

// Runs the designer modally and maximized. The caller's template is replaced only on OK, so Cancel
// leaves it untouched and returns false.
bool ReportDesigner::edit(ReportTemplate &tmpl, const PipelineSet &data, QWidget *parent) {
    ReportDesigner designer(tmpl, data, parent);
    designer.setWindowState(designer.windowState() | Qt::WindowMaximized);
    if (designer.exec() != QDialog::Accepted)
        return false;
    tmpl = designer.reportTemplate();
    return true;
}

void ReportDesigner::buildUi() {
    // The toolbar holds one action per element kind, a delete action, and the band menu. New
    // elements go to the selected band, or to the detail band when nothing is selected.
    auto *toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (ElementKind kind :
         {ElementKind::Label, ElementKind::Field, ElementKind::SystemValue, ElementKind::Memo,
          ElementKind::Line, ElementKind::Frame, ElementKind::Image}) {
        QAction *a =
            toolBar->addAction(elementKindCaption(kind), this, [this, kind] { addElement(kind); });
        a->setToolTip(
            QStringLiteral("Incluir %1 na faixa selecionada").arg(elementKindCaption(kind)));
        // Object names such as "incluir" plus the kind prefix let the actions be found by name.
        a->setObjectName(QStringLiteral("incluir") + namePrefix(kind));
    }
    toolBar->addSeparator();
    QAction *del =
        toolBar->addAction(QStringLiteral("Excluir"), this, &ReportDesigner::deleteSelected);
    del->setObjectName(QStringLiteral("excluir"));
    toolBar->addSeparator();
    auto *bandsButton = new QToolButton(this);
    bandsButton->setText(QStringLiteral("Faixas"));
    bandsButton->setPopupMode(QToolButton::InstantPopup);
    auto *bandsMenu = new QMenu(bandsButton);
    for (BandKind kind :
         {BandKind::Title, BandKind::PageHeader, BandKind::PageFooter, BandKind::Summary})
        bandsMenu->addAction(QStringLiteral("Incluir ") + bandKindCaption(kind), this,
                             [this, kind] { addBand(kind); });
    bandsMenu->addAction(QStringLiteral("Incluir grupo..."), this, [this] {
        bool ok = false;
        const QString field =
            QInputDialog::getText(this, QStringLiteral("Novo grupo"),
                                  QStringLiteral("Campo do grupo"), QLineEdit::Normal, {}, &ok);
        // A cancelled dialog or a name of only whitespace adds no group. Surrounding spaces are
        // trimmed.
        if (ok && !field.trimmed().isEmpty())
            addGroup(field.trimmed());
    });
    bandsMenu->addSeparator();
    bandsMenu->addAction(QStringLiteral("Remover faixa selecionada"), this,
                         &ReportDesigner::removeSelectedBand);
    bandsButton->setMenu(bandsMenu);
    toolBar->addWidget(bandsButton);

    // The canvas keeps the address of this dialog's m_template and edits it directly, so the
    // template must outlive the canvas. Both belong to this dialog.
    m_canvas = new DesignerCanvas(&m_template, this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_canvas);
    // The canvas is not stretched to fit. It sizes itself from sizeHint in rebuild and scrolls
    // when larger than the view.
    scroll->setWidgetResizable(false);
    scroll->setBackgroundRole(QPalette::Dark);

    // The page order (report 0, band 1, element 2) must match the indexes that loadProperties
    // passes to setCurrentIndex.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildReportPage());
    m_pages->addWidget(buildBandPage());
    m_pages->addWidget(buildElementPage());
    auto *propsScroll = new QScrollArea(this);
    propsScroll->setWidget(m_pages);
    propsScroll->setWidgetResizable(true);
    propsScroll->setMinimumWidth(330);

    auto *split = new QSplitter(this);
    split->addWidget(scroll);
    split->addWidget(propsScroll);
    // The canvas side takes any extra width, and the property panel keeps its minimum 330 px.
    split->setStretchFactor(0, 1);

    auto *designPage = new QWidget(this);
    auto *designLayout = new QVBoxLayout(designPage);
    designLayout->setContentsMargins(0, 0, 0, 0);
    designLayout->addWidget(toolBar);
    designLayout->addWidget(split, 1);

    m_preview = new ReportPreview(this);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(designPage, QStringLiteral("Desenho"));
    m_tabs->addTab(m_preview, QStringLiteral("Visualização"));
    // The preview is rebuilt each time its tab becomes current, not on every edit, so design
    // changes appear when switching to it.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            m_preview->setReport(m_template, m_data);
    });

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_buttons);

    // Both selection and geometry changes reload the whole property page. During a drag this
    // happens on every mouse move, which keeps the spin boxes current.
    connect(m_canvas, &DesignerCanvas::selectionChanged, this, &ReportDesigner::loadProperties);
    connect(m_canvas, &DesignerCanvas::geometryChanged, this, &ReportDesigner::loadProperties);
    connect(m_canvas, &DesignerCanvas::deleteRequested, this, &ReportDesigner::deleteSelected);
}

// Each editor's change signal runs applyElement, which reads every relevant widget back. m_loading
// stops these writes while loadProperties fills the page.
QWidget *ReportDesigner::buildElementPage() {
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    m_eKind = new QLabel(page);
    form->addRow(QStringLiteral("Tipo:"), m_eKind);
    m_eName = new QLineEdit(page);
    form->addRow(QStringLiteral("Nome:"), m_eName);
    m_eText = new QPlainTextEdit(page);
    m_eText->setMaximumHeight(80);
    form->addRow(QStringLiteral("Texto:"), m_eText);
    m_ePipeline = new QComboBox(page);
    m_ePipeline->setEditable(true);
    form->addRow(QStringLiteral("Pipeline:"), m_ePipeline);
    m_eField = new QComboBox(page);
    m_eField->setEditable(true);
    form->addRow(QStringLiteral("Campo:"), m_eField);
    m_eFormat = new QComboBox(page);
    m_eFormat->setEditable(true);
    // The first, empty entry means no format. The others are presets the user can also edit
    // freely.
    m_eFormat->addItems({QString(), QStringLiteral("#,0.00;-#,0.00"), QStringLiteral("#000000"),
                         QStringLiteral("R$,0.00"), QStringLiteral("dd/mm/yyyy"),
                         QStringLiteral("hh:nn:ss"), QStringLiteral("dd \"de\" mmmm \"de\" yyyy."),
                         QStringLiteral("Página {page} de {pages}")});
    form->addRow(QStringLiteral("Formato:"), m_eFormat);
    m_eSystem = new QComboBox(page);
    for (SystemValueKind k :
         {SystemValueKind::PrintDate, SystemValueKind::PrintTime, SystemValueKind::PrintDateTime,
          SystemValueKind::PageNumber, SystemValueKind::TotalPages, SystemValueKind::PageNOfM})
        m_eSystem->addItem(systemValueCaption(k), static_cast<int>(k));
    form->addRow(QStringLiteral("Variável:"), m_eSystem);
    m_eAggregate = new QComboBox(page);
    m_eAggregate->addItem(QStringLiteral("Nenhum"), static_cast<int>(Aggregate::None));
    m_eAggregate->addItem(QStringLiteral("Soma"), static_cast<int>(Aggregate::Sum));
    m_eAggregate->addItem(QStringLiteral("Contagem"), static_cast<int>(Aggregate::Count));
    form->addRow(QStringLiteral("Totalizar:"), m_eAggregate);
    m_eX = mmBox(page);
    m_eY = mmBox(page);
    m_eW = mmBox(page);
    m_eH = mmBox(page);
    form->addRow(QStringLiteral("Esquerda:"), m_eX);
    form->addRow(QStringLiteral("Topo:"), m_eY);
    form->addRow(QStringLiteral("Largura:"), m_eW);
    form->addRow(QStringLiteral("Altura:"), m_eH);
    m_eFont = new QFontComboBox(page);
    form->addRow(QStringLiteral("Fonte:"), m_eFont);
    m_eSize = new QDoubleSpinBox(page);
    m_eSize->setRange(1, 200);
    m_eSize->setDecimals(1);
    m_eSize->setKeyboardTracking(false);
    form->addRow(QStringLiteral("Tamanho:"), m_eSize);
    auto *styles = new QHBoxLayout;
    m_eBold = new QCheckBox(QStringLiteral("Negrito"), page);
    m_eItalic = new QCheckBox(QStringLiteral("Itálico"), page);
    m_eUnderline = new QCheckBox(QStringLiteral("Sublinhado"), page);
    styles->addWidget(m_eBold);
    styles->addWidget(m_eItalic);
    styles->addWidget(m_eUnderline);
    form->addRow(QStringLiteral("Estilo:"), styles);
    m_eHAlign = new QComboBox(page);
    // applyElement casts the combo index straight to HAlign, and loadProperties does the reverse,
    // so this item order must match the enum order. The same holds for the vertical alignment
    // list.
    m_eHAlign->addItems({QStringLiteral("Esquerda"), QStringLiteral("Centro"),
                         QStringLiteral("Direita"), QStringLiteral("Justificado")});
    form->addRow(QStringLiteral("Alinhamento:"), m_eHAlign);
    m_eVAlign = new QComboBox(page);
    m_eVAlign->addItems({QStringLiteral("Topo"), QStringLiteral("Meio"), QStringLiteral("Base")});
    form->addRow(QStringLiteral("Vertical:"), m_eVAlign);
    auto *borders = new QHBoxLayout;
    m_eBorderL = new QCheckBox(QStringLiteral("Esq."), page);
    m_eBorderT = new QCheckBox(QStringLiteral("Topo"), page);
    m_eBorderR = new QCheckBox(QStringLiteral("Dir."), page);
    m_eBorderB = new QCheckBox(QStringLiteral("Base"), page);
    for (QCheckBox *c : {m_eBorderL, m_eBorderT, m_eBorderR, m_eBorderB})
        borders->addWidget(c);
    form->addRow(QStringLiteral("Bordas:"), borders);
    m_ePen = mmBox(page);
    m_ePen->setSingleStep(0.1);
    form->addRow(QStringLiteral("Espessura:"), m_ePen);
    m_eWrap = new QCheckBox(QStringLiteral("Quebrar linhas"), page);
    m_eStretch = new QCheckBox(QStringLiteral("Crescer com o texto"), page);
    m_eAutoSize = new QCheckBox(QStringLiteral("Largura automática"), page);
    m_eGrow = new QCheckBox(QStringLiteral("Crescer com a faixa"), page);
    m_eKeep = new QCheckBox(QStringLiteral("Não dividir entre páginas"), page);
    m_eVisible = new QCheckBox(QStringLiteral("Visível"), page);
    for (QCheckBox *c : {m_eWrap, m_eStretch, m_eAutoSize, m_eGrow, m_eKeep, m_eVisible})
        form->addRow(QString(), c);

    auto apply = [this] { applyElement(); };
    // The name goes through its own handler on editingFinished, because it must be validated as a
    // whole and not applied keystroke by keystroke.
    connect(m_eName, &QLineEdit::editingFinished, this, &ReportDesigner::applyElementName);
    connect(m_eText, &QPlainTextEdit::textChanged, this, apply);
    // A pipeline change refills the field list before applying, so the field combo offers that
    // pipeline's fields when the element is written back.
    connect(m_ePipeline, &QComboBox::currentTextChanged, this, [this](const QString &p) {
        if (m_loading)
            return;
        fillFieldList(p);
        applyElement();
    });
    connect(m_eField, &QComboBox::currentTextChanged, this, apply);
    connect(m_eFormat, &QComboBox::currentTextChanged, this, apply);
    connect(m_eSystem, &QComboBox::currentIndexChanged, this, apply);
    connect(m_eAggregate, &QComboBox::currentIndexChanged, this, apply);
    for (QDoubleSpinBox *b : {m_eX, m_eY, m_eW, m_eH, m_eSize, m_ePen})
        connect(b, &QDoubleSpinBox::valueChanged, this, apply);
    // The font family is handled here rather than in applyElement, and only for text elements. The
    // canvas only repaints because band layout does not depend on fonts.
    connect(m_eFont, &QFontComboBox::currentFontChanged, this, [this](const QFont &f) {
        ReportElement *e = m_canvas->selectedElement();
        if (m_loading || !e || !e->isText())
            return;
        e->font.family = f.family();
        m_canvas->update();
    });
    for (QComboBox *c : {m_eHAlign, m_eVAlign})
        connect(c, &QComboBox::currentIndexChanged, this, apply);
    for (QCheckBox *c :
         {m_eBold, m_eItalic, m_eUnderline, m_eBorderL, m_eBorderT, m_eBorderR, m_eBorderB, m_eWrap,
          m_eStretch, m_eAutoSize, m_eGrow, m_eKeep, m_eVisible})
        connect(c, &QCheckBox::toggled, this, apply);
    return page;
}

// The band page also holds the group settings in a box that loadProperties shows only for group
// header and footer bands.
QWidget *ReportDesigner::buildBandPage() {
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    m_bCaption = new QLabel(page);
    form->addRow(QStringLiteral("Faixa:"), m_bCaption);
    m_bHeight = mmBox(page);
    form->addRow(QStringLiteral("Altura:"), m_bHeight);
    m_bVisible = new QCheckBox(QStringLiteral("Visível"), page);
    m_bKeep = new QCheckBox(QStringLiteral("Não dividir entre páginas"), page);
    m_bFirst = new QCheckBox(QStringLiteral("Imprimir na primeira página"), page);
    m_bLast = new QCheckBox(QStringLiteral("Imprimir na última página"), page);
    for (QCheckBox *c : {m_bVisible, m_bKeep, m_bFirst, m_bLast})
        form->addRow(QString(), c);
    m_groupBox = new QGroupBox(QStringLiteral("Grupo"), page);
    auto *gForm = new QFormLayout(m_groupBox);
    m_gField = new QLineEdit(m_groupBox);
    gForm->addRow(QStringLiteral("Campo:"), m_gField);
    m_gNewPage = new QCheckBox(QStringLiteral("Cada grupo em nova página"), m_groupBox);
    m_gRepeat = new QCheckBox(QStringLiteral("Repetir cabeçalho em cada página"), m_groupBox);
    m_gKeepNext = new QCheckBox(QStringLiteral("Cabeçalho junto da primeira linha"), m_groupBox);
    for (QCheckBox *c : {m_gNewPage, m_gRepeat, m_gKeepNext})
        gForm->addRow(QString(), c);
    form->addRow(m_groupBox);

    auto apply = [this] { applyBand(); };
    connect(m_bHeight, &QDoubleSpinBox::valueChanged, this, apply);
    for (QCheckBox *c :
         {m_bVisible, m_bKeep, m_bFirst, m_bLast, m_gNewPage, m_gRepeat, m_gKeepNext})
        connect(c, &QCheckBox::toggled, this, apply);
    // The group field applies on editingFinished, so intermediate typing never renames the group.
    connect(m_gField, &QLineEdit::editingFinished, this, apply);
    return page;
}

// The report page edits page setup, margins and the main pipeline. The paper and orientation
// combos are cast by index to their enums, so their item order must match those enums.
QWidget *ReportDesigner::buildReportPage() {
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    m_rName = new QLineEdit(page);
    form->addRow(QStringLiteral("Nome:"), m_rName);
    m_rPaper = new QComboBox(page);
    m_rPaper->addItems({QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A5"),
                        QStringLiteral("Carta"), QStringLiteral("Ofício"),
                        QStringLiteral("Personalizado")});
    form->addRow(QStringLiteral("Papel:"), m_rPaper);
    m_rWidth = mmBox(page, 10);
    m_rHeight = mmBox(page, 10);
    form->addRow(QStringLiteral("Largura do papel:"), m_rWidth);
    form->addRow(QStringLiteral("Altura do papel:"), m_rHeight);
    m_rOrientation = new QComboBox(page);
    m_rOrientation->addItems({QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
    form->addRow(QStringLiteral("Orientação:"), m_rOrientation);
    m_rLeft = mmBox(page);
    m_rTop = mmBox(page);
    m_rRight = mmBox(page);
    m_rBottom = mmBox(page);
    form->addRow(QStringLiteral("Margem esquerda:"), m_rLeft);
    form->addRow(QStringLiteral("Margem superior:"), m_rTop);
    form->addRow(QStringLiteral("Margem direita:"), m_rRight);
    form->addRow(QStringLiteral("Margem inferior:"), m_rBottom);
    m_rPipeline = new QComboBox(page);
    m_rPipeline->setEditable(true);
    // The empty first entry means no main pipeline. Pipeline names are read once, when the page is
    // built.
    m_rPipeline->addItem(QString());
    m_rPipeline->addItems(m_data.names());
    form->addRow(QStringLiteral("Pipeline principal:"), m_rPipeline);
    form->addRow(
        new QLabel(QStringLiteral("Clique numa faixa ou num elemento para editá-lo."), page));

    auto apply = [this] { applyReport(); };
    connect(m_rName, &QLineEdit::editingFinished, this, apply);
    for (QComboBox *c : {m_rPaper, m_rOrientation})
        connect(c, &QComboBox::currentIndexChanged, this, apply);
    connect(m_rPipeline, &QComboBox::currentTextChanged, this, apply);
    for (QDoubleSpinBox *b : {m_rWidth, m_rHeight, m_rLeft, m_rTop, m_rRight, m_rBottom})
        connect(b, &QDoubleSpinBox::valueChanged, this, apply);
    return page;
}

// Matches by address against each group's header and footer. The returned pointer refers into the
// template's group list and is not valid after that group is erased.
ReportGroup *ReportDesigner::groupOf(const ReportBand *band) {
    for (ReportGroup &g : m_template.groups())
        if (&g.header == band || &g.footer == band)
            return &g;
    return nullptr;
}

// Refills the field combo from the named pipeline while keeping whatever text the user had typed.
void ReportDesigner::fillFieldList(const QString &pipeline) {
    const QString current = m_eField->currentText();
    // Signals are blocked so that clearing the combo does not run applyElement with an empty
    // field.
    const QSignalBlocker block(m_eField);
    m_eField->clear();
    m_eField->addItem(QString());
    // An empty pipeline name falls back to the report's main pipeline. An unknown name leaves only
    // the blank entry.
    const QString name = pipeline.isEmpty() ? m_template.mainPipeline() : pipeline;
    if (DataPipeline *p = m_data.find(name))
        m_eField->addItems(p->fieldNames());
    m_eField->setEditText(current);
}

void ReportDesigner::loadProperties() {
    // While m_loading is set, the apply handlers return early, so the set calls below do not write
    // widget values back into the template.
    m_loading = true;
    ReportBand *band = m_canvas->selectedBand();
    if (ReportElement *e = m_canvas->selectedElement()) {
        m_pages->setCurrentIndex(2);
        const bool text = e->isText();
        m_eKind->setText(elementKindCaption(e->kind));
        m_eName->setText(e->name);
        // Skipping an unchanged text keeps the editor's cursor in place when the page is reloaded,
        // for example after a drag.
        if (m_eText->toPlainText() != e->text)
            m_eText->setPlainText(e->text);
        m_eText->setEnabled(e->kind == ElementKind::Label || e->kind == ElementKind::Memo);
        const bool bound = e->kind == ElementKind::Field || e->kind == ElementKind::Memo ||
                           e->kind == ElementKind::Image;
        {
            const QSignalBlocker b(m_ePipeline);
            m_ePipeline->clear();
            m_ePipeline->addItem(QString());
            m_ePipeline->addItems(m_data.names());
            m_ePipeline->setEditText(e->pipeline);
        }
        // Setting the field text first makes fillFieldList keep the element's field as the current
        // text through the cleared list.
        m_eField->setEditText(e->field);
        fillFieldList(e->pipeline);
        m_eField->setEditText(e->field);
        m_ePipeline->setEnabled(bound);
        m_eField->setEnabled(bound);
        m_eFormat->setEditText(e->format);
        m_eFormat->setEnabled(e->kind == ElementKind::Field || e->kind == ElementKind::Memo ||
                              e->kind == ElementKind::SystemValue);
        // If the value has no matching item, findData returns -1 and the combo shows nothing.
        m_eSystem->setCurrentIndex(m_eSystem->findData(static_cast<int>(e->systemValue)));
        m_eSystem->setEnabled(e->kind == ElementKind::SystemValue);
        m_eAggregate->setCurrentIndex(m_eAggregate->findData(static_cast<int>(e->aggregate)));
        m_eAggregate->setEnabled(e->kind == ElementKind::Field);
        m_eX->setValue(e->rect.x());
        m_eY->setValue(e->rect.y());
        m_eW->setValue(e->rect.width());
        m_eH->setValue(e->rect.height());
        m_eFont->setCurrentFont(QFont(e->font.family));
        m_eSize->setValue(e->font.size);
        m_eBold->setChecked(e->font.bold);
        m_eItalic->setChecked(e->font.italic);
        m_eUnderline->setChecked(e->font.underline);
        // Font, alignment, wrapping and border controls apply only to text elements. The pen
        // width, grow, keep and visibility controls stay enabled for every kind.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 m_eFont, m_eSize, m_eBold, m_eItalic, m_eUnderline, m_eHAlign, m_eVAlign, m_eWrap,
                 m_eStretch, m_eAutoSize, m_eBorderL, m_eBorderT, m_eBorderR, m_eBorderB})
            w->setEnabled(text);
        m_eHAlign->setCurrentIndex(static_cast<int>(e->hAlign));
        m_eVAlign->setCurrentIndex(static_cast<int>(e->vAlign));
        m_eBorderL->setChecked(e->borders & BorderLeft);
        m_eBorderT->setChecked(e->borders & BorderTop);
        m_eBorderR->setChecked(e->borders & BorderRight);
        m_eBorderB->setChecked(e->borders & BorderBottom);
        m_ePen->setValue(e->penWidth);
        m_eWrap->setChecked(e->wordWrap);
        m_eStretch->setChecked(e->stretch);
        m_eAutoSize->setChecked(e->autoSize);
        m_eGrow->setChecked(e->growWithBand);
        m_eKeep->setChecked(e->keepTogether);
        m_eVisible->setChecked(e->visible);
    } else if (band) {
        m_pages->setCurrentIndex(1);
        m_bCaption->setText(bandCaption(*band, m_template));
        m_bHeight->setValue(band->height);
        m_bVisible->setChecked(band->visible);
        m_bKeep->setChecked(band->keepTogether);
        m_bFirst->setChecked(band->printOnFirstPage);
        m_bLast->setChecked(band->printOnLastPage);
        // First-page printing applies to page header and footer bands, and last-page printing only
        // to the page footer.
        const bool pageBand =
            band->kind == BandKind::PageHeader || band->kind == BandKind::PageFooter;
        m_bFirst->setEnabled(pageBand);
        m_bLast->setEnabled(band->kind == BandKind::PageFooter);
        // The group box is shown only for group bands, and its fields are loaded only in that
        // case.
        const ReportGroup *g = groupOf(band);
        m_groupBox->setVisible(g != nullptr);
        if (g) {
            m_gField->setText(g->field);
            m_gNewPage->setChecked(g->newPage);
            m_gRepeat->setChecked(g->repeatHeader);
            m_gKeepNext->setChecked(g->keepWithNext);
        }
    } else {
        m_pages->setCurrentIndex(0);
        m_rName->setText(m_template.name());
        m_rPaper->setCurrentIndex(static_cast<int>(m_template.paperSize()));
        // The size boxes always show the portrait size. If pageSizeMm gives 297 × 210 for a
        // landscape page, the boxes show 210 × 297.
        const QSizeF portrait = m_template.paperSize() == PaperSize::Custom
                                    ? m_template.customSize()
                                    : (m_template.orientation() == PageOrientation::Landscape
                                           ? m_template.pageSizeMm().transposed()
                                           : m_template.pageSizeMm());
        m_rWidth->setValue(portrait.width());
        m_rHeight->setValue(portrait.height());
        // Width and height can be edited only for the custom paper size. For other papers they
        // just display the size.
        m_rWidth->setEnabled(m_template.paperSize() == PaperSize::Custom);
        m_rHeight->setEnabled(m_template.paperSize() == PaperSize::Custom);
        m_rOrientation->setCurrentIndex(static_cast<int>(m_template.orientation()));
        const QMarginsF m = m_template.margins();
        m_rLeft->setValue(m.left());
        m_rTop->setValue(m.top());
        m_rRight->setValue(m.right());
        m_rBottom->setValue(m.bottom());
        m_rPipeline->setEditText(m_template.mainPipeline());
    }
    m_loading = false;
}

// Writes the widgets back into the selected element, touching only the properties that apply to
// its kind. The pipeline, field and format are gated by the enabled state that loadProperties set.
void ReportDesigner::applyElement() {
    if (m_loading)
        return;
    ReportElement *e = m_canvas->selectedElement();
    if (!e)
        return;
    if (e->kind == ElementKind::Label || e->kind == ElementKind::Memo)
        e->text = m_eText->toPlainText();
    // The pipeline and field are stored trimmed. The format is stored as typed, so spaces in the
    // pattern survive.
    if (m_ePipeline->isEnabled()) {
        e->pipeline = m_ePipeline->currentText().trimmed();
        e->field = m_eField->currentText().trimmed();
    }
    if (m_eFormat->isEnabled())
        e->format = m_eFormat->currentText();
    if (e->kind == ElementKind::SystemValue)
        e->systemValue = static_cast<SystemValueKind>(m_eSystem->currentData().toInt());
    if (e->kind == ElementKind::Field)
        e->aggregate = static_cast<Aggregate>(m_eAggregate->currentData().toInt());
    // takeIfChanged keeps values finer than the two decimals the boxes show, unless the user
    // actually edits that box.
    double x = e->rect.x(), y = e->rect.y(), w = e->rect.width(), h = e->rect.height();
    takeIfChanged(x, m_eX);
    takeIfChanged(y, m_eY);
    takeIfChanged(w, m_eW);
    takeIfChanged(h, m_eH);
    e->rect = QRectF(x, y, w, h);
    // The pen width and the grow, keep and visibility flags are written for every kind, while
    // font, alignment, borders and wrapping are written only for text kinds.
    if (e->isText()) {
        takeIfChanged(e->font.size, m_eSize);
        e->font.bold = m_eBold->isChecked();
        e->font.italic = m_eItalic->isChecked();
        e->font.underline = m_eUnderline->isChecked();
        e->hAlign = static_cast<HAlign>(m_eHAlign->currentIndex());
        e->vAlign = static_cast<VAlign>(m_eVAlign->currentIndex());
        e->borders = (m_eBorderL->isChecked() ? BorderLeft : 0) |
                     (m_eBorderT->isChecked() ? BorderTop : 0) |
                     (m_eBorderR->isChecked() ? BorderRight : 0) |
                     (m_eBorderB->isChecked() ? BorderBottom : 0);
        e->wordWrap = m_eWrap->isChecked();
        e->stretch = m_eStretch->isChecked();
        e->autoSize = m_eAutoSize->isChecked();
    }
    takeIfChanged(e->penWidth, m_ePen);
    e->growWithBand = m_eGrow->isChecked();
    e->keepTogether = m_eKeep->isChecked();
    e->visible = m_eVisible->isChecked();
    // A repaint is enough here because element edits never change band rows.
    m_canvas->update();
}

// Renames the selected element unless the new name is empty or belongs to another element. In
// either case avisar warns and the old name is restored with signals blocked, so editingFinished
// does not fire again.
void ReportDesigner::applyElementName() {
    if (m_loading)
        return;
    ReportElement *e = m_canvas->selectedElement();
    if (!e)
        return;
    const QString name = m_eName->text().trimmed();
    if (name == e->name)
        return;
    // Looking the name up in the template finds any element with that name. Only a match other
    // than the selected element counts as a clash.
    const ReportElement *other = m_template.element(name);
    if (name.isEmpty() || (other && other != e)) {
        avisar(name.isEmpty() ? QStringLiteral("Informe o nome do elemento.")
                              : QStringLiteral("Já existe um elemento chamado \"%1\".").arg(name));
        const QSignalBlocker b(m_eName);
        m_eName->setText(e->name);
        return;
    }
    e->name = name;
}

// Writes the band page back into the selected band and, for a group band, into its group.
void ReportDesigner::applyBand() {
    if (m_loading)
        return;
    ReportBand *band = m_canvas->selectedBand();
    if (!band)
        return;
    // The height goes through takeIfChanged, so a height finer than the box's two decimals
    // survives unrelated edits on this page.
    takeIfChanged(band->height, m_bHeight);
    band->visible = m_bVisible->isChecked();
    band->keepTogether = m_bKeep->isChecked();
    band->printOnFirstPage = m_bFirst->isChecked();
    band->printOnLastPage = m_bLast->isChecked();
    if (ReportGroup *g = groupOf(band)) {
        // A blank group field is ignored, so the group keeps its old field instead of getting an
        // empty one.
        if (!m_gField->text().trimmed().isEmpty())
            g->field = m_gField->text().trimmed();
        g->newPage = m_gNewPage->isChecked();
        g->repeatHeader = m_gRepeat->isChecked();
        g->keepWithNext = m_gKeepNext->isChecked();
    }
    // Height and visibility change the row layout, so the canvas is rebuilt. The caption is
    // refreshed because it includes the group field.
    m_canvas->rebuild();
    m_bCaption->setText(bandCaption(*band, m_template));
}

// The custom size is read from the boxes only when the custom paper is chosen. Otherwise the
// stored custom size is passed through unchanged.
void ReportDesigner::applyReport() {
    if (m_loading)
        return;
    m_template.setName(m_rName->text().trimmed());
    const auto paper = static_cast<PaperSize>(m_rPaper->currentIndex());
    QSizeF custom = m_template.customSize();
    if (paper == PaperSize::Custom) {
        double w = custom.width(), h = custom.height();
        takeIfChanged(w, m_rWidth);
        takeIfChanged(h, m_rHeight);
        custom = QSizeF(w, h);
    }
    m_template.setPage(paper, static_cast<PageOrientation>(m_rOrientation->currentIndex()), custom);
    const QMarginsF old = m_template.margins();
    double l = old.left(), t = old.top(), r = old.right(), b = old.bottom();
    takeIfChanged(l, m_rLeft);
    takeIfChanged(t, m_rTop);
    takeIfChanged(r, m_rRight);
    takeIfChanged(b, m_rBottom);
    m_template.setMargins(QMarginsF(l, t, r, b));
    m_template.setMainPipeline(m_rPipeline->currentText().trimmed());
    // The printable width sets the canvas width, so the rows are rebuilt. The reload that follows
    // runs under m_loading and does not call applyReport again.
    m_canvas->rebuild();
    loadProperties(); // paper sizes follow the paper
}

// Rows are rebuilt before the properties are reloaded, so a selection in a removed band is dropped
// before any page reads it.
void ReportDesigner::structureChanged() {
    m_canvas->rebuild();
    loadProperties();
}

// Selects the first element, in band order, whose name matches ignoring case. select emits
// selectionChanged, which reloads the properties.
bool ReportDesigner::selectElement(const QString &name) {
    for (ReportBand *b : m_template.bandsInOrder())
        for (int i = 0; i < static_cast<int>(b->elements.size()); ++i)
            if (b->elements[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                m_canvas->select(b, i);
                return true;
            }
    return false;
}

ReportElement *ReportDesigner::selectedElement() const {
    return m_canvas->selectedElement();
}

ReportElement *ReportDesigner::addElement(ElementKind kind) {
    // The new element goes to the selected band, or to the detail band when none is selected.
    ReportBand *band = m_canvas->selectedBand() ? m_canvas->selectedBand() : &m_template.detail();
    ReportElement e = ReportElement::ofKind(kind);
    e.name = m_template.uniqueName(namePrefix(kind));
    const double width = m_template.printableSizeMm().width();
    switch (kind) {
    case ElementKind::Label:
        // A new label shows its own generated name as its text.
        e.rect = {2, 1, 30, 5};
        e.text = e.name;
        break;
    case ElementKind::Field: {
        e.rect = {2, 1, 30, 5};
        e.pipeline = m_template.mainPipeline();
        // A new field is bound to the main pipeline and, when that pipeline has fields, to its
        // first one.
        if (DataPipeline *p = m_data.find(e.pipeline); p && !p->fieldNames().isEmpty())
            e.field = p->fieldNames().first();
        break;
    }
    case ElementKind::SystemValue:
        e.rect = {2, 1, 45, 5};
        e.systemValue = SystemValueKind::PageNOfM;
        break;
    case ElementKind::Memo:
        // The memo width is capped so its right edge fits the printable width. A 60 mm printable
        // width gives 58 mm, because the memo starts at x = 2.
        e.rect = {2, 1, std::min(80.0, width - 2), 10};
        break;
    case ElementKind::Line:
        e.rect = {2, 1, 50, 0};
        break;
    case ElementKind::Frame:
        e.rect = {2, 1, 50, 10};
        break;
    case ElementKind::Image:
        e.rect = {2, 1, 20, 20};
        break;
    }
    // Do not drop it exactly on another one.
    for (bool moved = true; moved;) {
        // The element moves by (3, 1) mm until no existing element shares its top-left corner. The
        // scan restarts after each move because the new spot may clash with an element already
        // checked. With elements at (2, 1) and (5, 2), a new one ends at (8, 3).
        moved = false;
        for (const ReportElement &o : band->elements)
            if (o.rect.topLeft() == e.rect.topLeft()) {
                e.rect.translate(3, 1);
                moved = true;
            }
    }
    // The band grows to one millimetre below the new element. A default label ending at 6 mm makes
    // the band at least 7 mm tall.
    band->height = std::max(band->height, e.rect.bottom() + 1);
    band->elements.push_back(e);
    // The rebuild must come before select so the band's row reflects its new height. The explicit
    // reload covers the case where select was a no-op and emitted nothing.
    m_canvas->rebuild();
    m_canvas->select(band, static_cast<int>(band->elements.size()) - 1);
    loadProperties();
    return m_canvas->selectedElement();
}

// Removes the selected element and leaves its band selected, so the band page appears next.
void ReportDesigner::deleteSelected() {
    ReportBand *band = m_canvas->selectedBand();
    const int index = m_canvas->selectedIndex();
    if (!band || index < 0)
        return;
    band->elements.erase(band->elements.begin() + index);
    // The index is cleared before the rebuild, so the canvas never holds an index past the
    // shortened list.
    m_canvas->select(band, -1);
    structureChanged();
}

void ReportDesigner::moveSelected(double dxMm, double dyMm) {
    m_canvas->moveSelected(dxMm, dyMm);
}

void ReportDesigner::resizeSelected(double dwMm, double dhMm) {
    m_canvas->resizeSelected(dwMm, dhMm);
}

// The rebuild comes first so the new band has a row when it is selected. The properties are then
// loaded for it.
ReportBand &ReportDesigner::addBand(BandKind kind) {
    ReportBand &band = m_template.addBand(kind);
    m_canvas->rebuild();
    m_canvas->select(&band, -1);
    loadProperties();
    return band;
}

// Both new group bands start 6 mm tall, and the header is selected.
ReportGroup &ReportDesigner::addGroup(const QString &field) {
    ReportGroup &g = m_template.addGroup(field);
    g.header.height = 6;
    g.footer.height = 6;
    m_canvas->rebuild();
    m_canvas->select(&g.header, -1);
    loadProperties();
    return g;
}

// Removes the selected band. For a group band the whole group goes, header and footer together.
void ReportDesigner::removeSelectedBand() {
    ReportBand *band = m_canvas->selectedBand();
    if (!band)
        return;
    // The detail band cannot be removed. avisar reports this and nothing changes.
    if (band->kind == BandKind::Detail) {
        avisar(QStringLiteral("A faixa de detalhe não pode ser removida."));
        return;
    }
    // The selection is cleared before removal, so the canvas never holds the address of a removed
    // band.
    m_canvas->select(nullptr, -1);
    // The group is found by address, then erased from the template's list by comparing each
    // entry's address with it.
    if (ReportGroup *g = groupOf(band)) {
        auto &groups = m_template.groups();
        for (auto it = groups.begin(); it != groups.end(); ++it)
            if (&*it == g) {
                groups.erase(it);
                break;
            }
    } else {
        m_template.removeBand(band->kind);
    }
    structureChanged();
}

// Switching tabs already refreshes the preview through currentChanged. The explicit call also
// refreshes it when the preview tab was already current.
void ReportDesigner::showPreview() {
    m_tabs->setCurrentIndex(1);
    m_preview->setReport(m_template, m_data);
}

// Returns the named element's rectangle in canvas pixels, matching the name ignoring case, or an
// empty rectangle when no element has that name.
QRect ReportDesigner::elementRectOnCanvas(const QString &name) const {
    // The const_cast lets this const method call bandsInOrder. Nothing is modified here.
    for (ReportBand *b : const_cast<ReportTemplate &>(m_template).bandsInOrder())
        for (int i = 0; i < static_cast<int>(b->elements.size()); ++i)
            if (b->elements[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return m_canvas->elementRect(b, i).toRect();
    return {};
}

} // namespace qorb
