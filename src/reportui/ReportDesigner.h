#pragma once
// The report designer: a modal dialog that edits a copy of a template. The user selects,
// moves (mouse or arrow keys), resizes (handle, or Shift + arrow keys), adds, deletes and
// restyles elements, adds, removes and resizes bands and groups, sets the page, and sees the
// report in the "Visualização" tab. OK hands the edited template back; Cancel leaves the one
// passed in as it was.

#include "DataPipeline.h"
#include "ReportTemplate.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;

namespace qorb {

class ReportPreview;

// The drawing surface: the bands one under the other at the printable width.
class DesignerCanvas : public QWidget {
    Q_OBJECT
public:
    DesignerCanvas(ReportTemplate *tmpl, QWidget *parent = nullptr);

    static constexpr double kPixelsPerMm = 4.0;
    static constexpr int kCaptionHeight = 18;

    // Rebuilds the band rows after a change of structure (bands, groups, page).
    void rebuild();

    ReportBand *selectedBand() const { return m_band; }
    int selectedIndex() const { return m_index; }
    ReportElement *selectedElement() const;
    void select(ReportBand *band, int index);

    // Where an element and a band's body are drawn, in canvas pixels.
    QRectF elementRect(const ReportBand *band, int index) const;
    QRect bandRect(const ReportBand *band) const;

    // Moves / resizes the selected element by millimetres.
    void moveSelected(double dxMm, double dyMm);
    void resizeSelected(double dwMm, double dhMm);

    QSize sizeHint() const override;

signals:
    void selectionChanged();
    void geometryChanged(); // an element or a band was moved or resized
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    struct Row {
        ReportBand *band;
        QString caption;
        int captionTop;
        int top;
        int height;
    };
    enum class Drag { None, Move, Resize, BandHeight };

    const Row *rowOf(const ReportBand *band) const;
    const Row *rowAt(const QPoint &pos) const;
    int elementAt(const Row &row, const QPointF &pos) const;
    QRectF handleRect() const;
    void paintElement(QPainter &p, const ReportElement &e, const QRectF &r) const;

    ReportTemplate *m_template;
    std::vector<Row> m_rows;
    ReportBand *m_band = nullptr;
    int m_index = -1;
    Drag m_drag = Drag::None;
    QPointF m_pressPos;
    QRectF m_startRect;       // mm
    double m_startHeight = 0; // mm
};

class ReportDesigner : public QDialog {
    Q_OBJECT
public:
    ReportDesigner(const ReportTemplate &tmpl, const PipelineSet &data = {},
                   QWidget *parent = nullptr);
    ~ReportDesigner() override;

    // Opens the designer modally on a copy of tmpl; on OK copies the result back and returns
    // true, on Cancel leaves tmpl untouched and returns false.
    static bool edit(ReportTemplate &tmpl, const PipelineSet &data = {}, QWidget *parent = nullptr);

    // The template as edited so far.
    const ReportTemplate &reportTemplate() const { return m_template; }

    // What the tool bar and the mouse do, callable from code.
    bool selectElement(const QString &name);
    ReportElement *selectedElement() const;
    ReportElement *addElement(ElementKind kind); // into the selected band (else the detail)
    void deleteSelected();
    void moveSelected(double dxMm, double dyMm);
    void resizeSelected(double dwMm, double dhMm);
    ReportBand &addBand(BandKind kind);
    ReportGroup &addGroup(const QString &field);
    void removeSelectedBand();
    void showPreview(); // switches to the preview tab and renders

    DesignerCanvas *canvas() const { return m_canvas; }
    QRect elementRectOnCanvas(const QString &name) const;

private:
    void buildUi();
    QWidget *buildElementPage();
    QWidget *buildBandPage();
    QWidget *buildReportPage();
    void loadProperties();
    void applyElement();
    void applyElementName();
    void applyBand();
    void applyReport();
    void structureChanged();
    void fillFieldList(const QString &pipeline);
    ReportGroup *groupOf(const ReportBand *band);

    ReportTemplate m_template;
    PipelineSet m_data;
    bool m_loading = false;

    QTabWidget *m_tabs = nullptr;
    DesignerCanvas *m_canvas = nullptr;
    ReportPreview *m_preview = nullptr;
    QStackedWidget *m_pages = nullptr;
    QDialogButtonBox *m_buttons = nullptr;

    // Element page.
    QLabel *m_eKind = nullptr;
    QLineEdit *m_eName = nullptr;
    QPlainTextEdit *m_eText = nullptr;
    QComboBox *m_ePipeline = nullptr;
    QComboBox *m_eField = nullptr;
    QComboBox *m_eFormat = nullptr;
    QComboBox *m_eSystem = nullptr;
    QComboBox *m_eAggregate = nullptr;
    QDoubleSpinBox *m_eX = nullptr, *m_eY = nullptr, *m_eW = nullptr, *m_eH = nullptr;
    QFontComboBox *m_eFont = nullptr;
    QDoubleSpinBox *m_eSize = nullptr;
    QCheckBox *m_eBold = nullptr, *m_eItalic = nullptr, *m_eUnderline = nullptr;
    QComboBox *m_eHAlign = nullptr, *m_eVAlign = nullptr;
    QCheckBox *m_eBorderL = nullptr, *m_eBorderT = nullptr, *m_eBorderR = nullptr,
              *m_eBorderB = nullptr;
    QDoubleSpinBox *m_ePen = nullptr;
    QCheckBox *m_eWrap = nullptr, *m_eStretch = nullptr, *m_eAutoSize = nullptr, *m_eGrow = nullptr,
              *m_eKeep = nullptr, *m_eVisible = nullptr;

    // Band page.
    QLabel *m_bCaption = nullptr;
    QDoubleSpinBox *m_bHeight = nullptr;
    QCheckBox *m_bVisible = nullptr, *m_bKeep = nullptr, *m_bFirst = nullptr, *m_bLast = nullptr;
    QLineEdit *m_gField = nullptr;
    QCheckBox *m_gNewPage = nullptr, *m_gRepeat = nullptr, *m_gKeepNext = nullptr;
    QWidget *m_groupBox = nullptr;

    // Report page.
    QLineEdit *m_rName = nullptr;
    QComboBox *m_rPaper = nullptr, *m_rOrientation = nullptr, *m_rPipeline = nullptr;
    QDoubleSpinBox *m_rWidth = nullptr, *m_rHeight = nullptr;
    QDoubleSpinBox *m_rLeft = nullptr, *m_rTop = nullptr, *m_rRight = nullptr, *m_rBottom = nullptr;
};

} // namespace qorb
