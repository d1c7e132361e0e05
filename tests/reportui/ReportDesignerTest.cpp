// The designer and the preview, driven offscreen as a user would.

#include "ReportDesigner.h"
#include "Messages.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"
#include "ReportTestSupport.h"
#include "TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Builds a minimal template: one page-header label and one detail field bound to Dados.TEXTO.
ReportTemplate sample() {
    ReportTemplate t;
    t.setName("Exemplo");
    t.setMainPipeline("Dados");
    ReportBand &h = t.addBand(BandKind::PageHeader, 12);
    h.add(ReportElement::label("Titulo", {10, 2, 60, 6}, "TÍTULO"));
    t.detail().height = 6;
    t.detail().add(ReportElement::dataField("Texto", {0, 0, 60, 5}, "Dados", "TEXTO"));
    return t;
}

// Builds one field, TEXTO, with rows "linha 1" to "linha n". The default of 3 rows fits on one
// page; tests that need several pages pass 200.
PipelineSet sampleData(int rows = 3) {
    QList<QStringList> data;
    for (int i = 0; i < rows; ++i)
        data << QStringList{QStringLiteral("linha %1").arg(i + 1)};
    PipelineSet set;
    set.add(reporttest::table("Dados", {"TEXTO"}, data));
    return set;
}

// Drives the canvas with keys and mouse, then checks the template after each step. The steps build
// on each other, because each one starts from where the previous one left "Titulo".
TEST(ReportDesigner, AddsMovesAndDeletesElements) {
    const ReportTemplate original = sample();
    ReportDesigner d(original, sampleData());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));

    // Selecting the detail field makes the detail band the one that addElement puts the new memo
    // into.
    ASSERT_TRUE(d.selectElement("Texto"));
    ReportElement *memo = d.addElement(ElementKind::Memo); // into the detail band
    ASSERT_NE(memo, nullptr);
    // Memo1 is the first memo's name, and a new memo starts with wrap and stretch on.
    EXPECT_EQ(memo->name, "Memo1");
    EXPECT_TRUE(memo->wordWrap && memo->stretch);
    EXPECT_NE(d.reportTemplate().detail().element("Memo1"), nullptr);
    // The detail band grows so that it always contains the new element.
    EXPECT_GE(d.reportTemplate().detail().height, memo->rect.bottom());

    // Arrow keys move by 1 mm, Ctrl by 0.1 mm, Shift resizes.
    const QRectF before = memo->rect;
    QWidget *canvas = d.canvas();
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Down);
    QTest::keyClick(canvas, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
    const QRectF after = d.selectedElement()->rect;
    // Right plus Ctrl+Right move the element 1 + 0.1 = 1.1 mm. Down moves it 1 mm. Shift+Right
    // widens it by 1 mm and leaves x alone.
    EXPECT_DOUBLE_EQ(after.x(), before.x() + 1.1);
    EXPECT_DOUBLE_EQ(after.y(), before.y() + 1);
    EXPECT_DOUBLE_EQ(after.width(), before.width() + 1);

    // Dragging with the mouse, snapped to half millimetres (4 pixels a millimetre).
    ASSERT_TRUE(d.selectElement("Titulo"));
    const QRect r = d.elementRectOnCanvas("Titulo");
    const QPoint grab = r.center();
    QTest::mousePress(canvas, Qt::LeftButton, {}, grab);
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(40, 8)),
                     canvas->mapToGlobal(QPointF(grab + QPoint(40, 8))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, grab + QPoint(40, 8));
    const ReportElement *title = d.reportTemplate().element("Titulo");
    // At 4 px per mm, a drag of 40 px right and 8 px down is 10 mm and 2 mm, so "Titulo" moves
    // from (10, 2) to (20, 4).
    EXPECT_DOUBLE_EQ(title->rect.x(), 20);
    EXPECT_DOUBLE_EQ(title->rect.y(), 4);

    // The handle at the bottom-right corner resizes.
    const QRect r2 = d.elementRectOnCanvas("Titulo");
    // One pixel past the bottom-right corner lands on the resize handle rather than the element's
    // body.
    const QPoint handle = r2.bottomRight() + QPoint(1, 1);
    QTest::mousePress(canvas, Qt::LeftButton, {}, handle);
    QMouseEvent stretch(QEvent::MouseMove, QPointF(handle + QPoint(20, 4)),
                        canvas->mapToGlobal(QPointF(handle + QPoint(20, 4))), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &stretch);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, handle + QPoint(20, 4));
    // 20 px and 4 px are 5 mm and 1 mm, so the size goes from 60×6 to 65×7. The resize keeps x at
    // 20.
    EXPECT_DOUBLE_EQ(title->rect.width(), 65);
    EXPECT_DOUBLE_EQ(title->rect.height(), 7);
    EXPECT_DOUBLE_EQ(title->rect.x(), 20);

    // A band's bottom edge changes its height.
    const QRect header = d.canvas()->bandRect(d.reportTemplate().band(BandKind::PageHeader));
    // The press is 5 px in from the right end and just below the header's bottom edge, which grabs
    // the band edge, not an element.
    const QPoint edge(header.right() - 5, header.bottom() + 1);
    QTest::mousePress(canvas, Qt::LeftButton, {}, edge);
    QMouseEvent lower(QEvent::MouseMove, QPointF(edge + QPoint(0, 8)),
                      canvas->mapToGlobal(QPointF(edge + QPoint(0, 8))), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &lower);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, edge + QPoint(0, 8));
    // 8 px is 2 mm, so the header height goes from 12 to 14.
    EXPECT_DOUBLE_EQ(d.reportTemplate().band(BandKind::PageHeader)->height, 14);

    // Dropped on another band, an element moves into it.
    const QRect from = d.elementRectOnCanvas("Titulo");
    const QRect detailBand = d.canvas()->bandRect(&d.reportTemplate().detail());
    // The drop is 10 px inside the detail band. Releasing there moves "Titulo" out of the header,
    // keeps it selected, and grows the detail band to fit it.
    const QPoint drop(from.center().x(), detailBand.top() + 10);
    QTest::mousePress(canvas, Qt::LeftButton, {}, from.center());
    QMouseEvent carry(QEvent::MouseMove, QPointF(drop), canvas->mapToGlobal(QPointF(drop)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &carry);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, drop);
    EXPECT_EQ(d.reportTemplate().band(BandKind::PageHeader)->element("Titulo"), nullptr);
    ASSERT_NE(d.reportTemplate().detail().element("Titulo"), nullptr);
    EXPECT_EQ(d.selectedElement()->name, "Titulo");
    EXPECT_GE(d.reportTemplate().detail().height, d.selectedElement()->rect.bottom());

    // Clicking selects; Delete removes.
    const QRect fieldRect = d.elementRectOnCanvas("Texto");
    // The click is 4 px inside the field's corner, away from the handle just outside its corner,
    // so it selects instead of resizing.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, fieldRect.topLeft() + QPoint(4, 4));
    ASSERT_NE(d.selectedElement(), nullptr);
    EXPECT_EQ(d.selectedElement()->name, "Texto");
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(d.reportTemplate().element("Texto"), nullptr);
}

TEST(ReportDesigner, PropertyEditorRestylesTheSelectedElement) {
    ReportDesigner d(sample(), sampleData());
    d.show();
    ASSERT_TRUE(d.selectElement("Titulo"));
    // The checkbox is found by its caption. Checking it writes straight into the selected element.
    for (QCheckBox *c : d.findChildren<QCheckBox *>())
        if (c->text() == "Negrito")
            c->setChecked(true);
    EXPECT_TRUE(d.reportTemplate().element("Titulo")->font.bold);
    // Only what was touched changes.
    const ReportTemplate untouched = sample();
    // Comparing against a fresh copy with only bold changed shows the editor wrote no other
    // property.
    ReportElement expected = *untouched.element("Titulo");
    expected.font.bold = true;
    EXPECT_TRUE(*d.reportTemplate().element("Titulo") == expected);
}

TEST(ReportDesigner, BandsAndGroupsCanBeAddedAndRemoved) {
    ReportDesigner d(sample(), sampleData());
    d.addBand(BandKind::Summary);
    EXPECT_NE(d.reportTemplate().band(BandKind::Summary), nullptr);
    // New elements go into the selected band. A freshly added band is selected, so the label lands
    // in Summary as Rotulo1.
    ReportElement *label = d.addElement(ElementKind::Label); // into the selected (new) band
    EXPECT_EQ(d.reportTemplate().band(BandKind::Summary)->elements.size(), 1u);
    EXPECT_EQ(label->name, "Rotulo1");
    d.addGroup("TEXTO");
    ASSERT_EQ(d.reportTemplate().groups().size(), 1u);
    // After addGroup the group's header is selected, and removing that band removes the whole
    // group.
    d.removeSelectedBand(); // the group's header was selected: the group goes
    EXPECT_TRUE(d.reportTemplate().groups().empty());
    d.addBand(BandKind::Title);
    d.removeSelectedBand();
    EXPECT_EQ(d.reportTemplate().band(BandKind::Title), nullptr);
}

TEST(ReportDesigner, CancelLeavesTheTemplateUntouchedAndOkApplies) {
    ReportTemplate t = sample();
    const ReportTemplate original = t;
    auto drive = [](bool accept) {
        // A zero-delay timer fires only once edit's modal loop is running. It finds the dialog as
        // the active modal widget, edits it, then presses Ok or Cancel.
        QTimer::singleShot(0, [accept] {
            auto *d = qobject_cast<ReportDesigner *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->addElement(ElementKind::Label);
            d->moveSelected(5, 2);
            auto *box = d->findChild<QDialogButtonBox *>();
            box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
    };
    drive(false);
    EXPECT_FALSE(ReportDesigner::edit(t, sampleData()));
    // After Cancel the template compares equal and serialises to the same text, so the dialog
    // edited a copy of it.
    EXPECT_TRUE(t == original);
    EXPECT_EQ(t.toText(), original.toText());

    drive(true);
    EXPECT_TRUE(ReportDesigner::edit(t, sampleData()));
    ASSERT_NE(t.element("Rotulo1"), nullptr);
    // After moveSelected(5, 2) the label sits at (7, 3), which puts its starting place at (2, 1).
    EXPECT_DOUBLE_EQ(t.element("Rotulo1")->rect.x(), 7);
    EXPECT_DOUBLE_EQ(t.element("Rotulo1")->rect.y(), 3);
}

TEST(ReportDesigner, PreviewTabRendersTheEditedTemplate) {
    // 200 rows force the preview to more than one page.
    ReportDesigner d(sample(), sampleData(200));
    d.show();
    d.addElement(ElementKind::SystemValue);
    d.showPreview();
    auto *preview = d.findChild<ReportPreview *>();
    ASSERT_NE(preview, nullptr);
    EXPECT_GT(preview->pageCount(), 1);
}

TEST(ReportPreview, NavigatesZoomsPrintsAndExports) {
    ReportPreview preview;
    preview.resize(900, 700);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    preview.setReport(sample(), sampleData(200));
    const int pages = preview.pageCount();
    ASSERT_GT(pages, 2);
    EXPECT_EQ(preview.currentPage(), 0);
    preview.lastPage();
    EXPECT_EQ(preview.currentPage(), pages - 1);
    preview.previousPage();
    EXPECT_EQ(preview.currentPage(), pages - 2);
    preview.firstPage();
    EXPECT_EQ(preview.currentPage(), 0);
    // The status text counts pages from 1, while currentPage counts from 0.
    EXPECT_EQ(preview.statusText(), QStringLiteral("Página 1 de %1 - Zoom 100%").arg(pages));

    preview.setZoomPercent(80);
    EXPECT_EQ(preview.zoomPercent(), 80);
    preview.setZoomStep(5);
    preview.zoomIn();
    // After setting 80 and a step of 5, one zoomIn gives 85 and two zoomOut calls give 75.
    EXPECT_EQ(preview.zoomPercent(), 85);
    preview.zoomOut();
    preview.zoomOut();
    EXPECT_EQ(preview.zoomPercent(), 75);
    preview.fitWidth();
    // fitWidth sets a zoom that depends on the widget's 900 px width, so the test only checks that
    // it is above 10.
    EXPECT_GT(preview.zoomPercent(), 10);

    TempDir dir;
    // The export and the full print must both have the preview's page count, and page 1 must carry
    // the header and the first row.
    preview.exportPdf(dir.file("exportado.pdf"));
    EXPECT_EQ(reporttest::pdfPageCount(dir.file("exportado.pdf")), pages);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file("impresso.pdf"));
    preview.printTo(&printer);
    EXPECT_EQ(reporttest::pdfPageCount(dir.file("impresso.pdf")), pages);
    const QStringList texts = reporttest::pdfPages(dir.file("impresso.pdf"));
    EXPECT_TRUE(texts[0].contains("TÍTULO"));
    EXPECT_TRUE(texts[0].contains("linha 1"));

    // A range from page 2 to page 2 prints exactly one page.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    printer.setOutputFileName(dir.file("pagina2.pdf"));
    preview.printTo(&printer);
    EXPECT_EQ(reporttest::pdfPageCount(dir.file("pagina2.pdf")), 1);
}

TEST(ReportPreview, DialogOpensAtTheGivenZoom) {
    // Runs inside showReport's modal loop. Three rows fit on one page, and reject closes the
    // dialog so that showReport returns.
    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->preview()->zoomPercent(), 80);
        EXPECT_EQ(d->preview()->pageCount(), 1);
        d->reject();
    });
    ReportPreviewDialog::showReport(sample(), sampleData(), 80);
}

} // namespace
