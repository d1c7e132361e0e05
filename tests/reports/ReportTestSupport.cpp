/*
 * Reads a rendered PDF back as text through the external pdftotext and pdfinfo tools, and offers
 * small checks on that text. Both PDF readers go through one helper that runs a tool and throws
 * when the tool fails, so a test never gets partial output. pageLines and inOrder then work on the
 * page strings that pdfPages returns. The file also builds an in-memory pipeline from rows of
 * strings, and a template that sets most of the options the template type exposes.
 */
#include "ReportTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>

using namespace qorb;

namespace reporttest {

namespace {

// Runs the program and waits at most 60 seconds for it. If it times out, fails to start, crashes
// or exits non-zero, it throws std::runtime_error carrying the tool's stderr. Otherwise it returns
// stdout decoded as UTF-8.
QString run(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    // waitForFinished also returns false when the process never started, so a tool that is not
    // installed ends in the same throw.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("%1 failed: %2")
                                     .arg(program, QString::fromUtf8(p.readAllStandardError()))
                                     .toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QStringList pdfPages(const QString &pdfPath) {
    // Giving "-" as the output file makes pdftotext write to stdout. "-layout" keeps the text
    // roughly in its columns on the page.
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    // The form feed separates pages, so text that ends with one splits into an extra empty piece:
    // "a\fb\f" gives "a", "b", "".
    QStringList pages = text.split(QChar('\f'));
    // Only a blank last piece is dropped. Blank pages in the middle are kept, so list indexes
    // still match page order.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int pdfPageCount(const QString &pdfPath) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdfPath});
    // Because it is static, the expression is compiled once for all calls. MultilineOption lets ^
    // match at the start of any line of pdfinfo's output, not just the first.
    static const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"),
                                       QRegularExpression::MultilineOption);
    const auto m = re.match(info);
    // Returns -1 when the output has no "Pages:" line.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList pageLines(const QString &pageText) {
    QStringList out;
    for (const QString &l : pageText.split('\n')) {
        // simplified trims the ends and collapses inner runs of whitespace, so "  Total     10 "
        // becomes "Total 10". Comparisons then do not depend on layout spacing.
        const QString t = l.simplified();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

// Returns a bool. Each needle is searched for from just past the end of the previous match, so the
// needles must appear in order and cannot overlap. In "abcabc", {"bc","a"} finds "bc" at 1, then
// "a" at 3, giving true. An empty needle list gives true.
bool inOrder(const QString &text, const QStringList &needles) {
    int from = 0;
    for (const QString &n : needles) {
        const int at = text.indexOf(n, from);
        if (at < 0)
            return false;
        // Moving past the whole match keeps a repeated needle from matching the same occurrence
        // twice, so {"x","x"} in "x" is false.
        from = at + n.size();
    }
    return true;
}

// Every cell goes into the row as a QString variant, so even numeric-looking values stay strings.
// Rows are added in the given order.
std::shared_ptr<MemoryPipeline> table(const QString &name, const QStringList &fields,
                                      const QList<QStringList> &rows) {
    auto p = std::make_shared<MemoryPipeline>(name, fields);
    for (const QStringList &r : rows) {
        QVariantList values;
        for (const QString &v : r)
            values << v;
        p->addRow(values);
    }
    return p;
}

ReportTemplate richTemplate() {
    ReportTemplate t;
    t.setName(QStringLiteral("RelAnexoIX"));
    t.setPage(PaperSize::A4, PageOrientation::Landscape);
    t.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    t.setMainPipeline(QStringLiteral("AnexoIX"));

    // keepTogether is set on the title band, and its label is centred both ways with a bold font.
    ReportBand &title = t.addBand(BandKind::Title, 12.5);
    title.keepTogether = true;
    ReportElement &tl = title.add(ReportElement::label("Titulo", {0, 2, 284.3, 6}, "ANEXO IX"));
    tl.font = FontSpec{"DejaVu Sans", 12, true, false, false};
    tl.hAlign = HAlign::Center;
    tl.vAlign = VAlign::Middle;

    // The page header is switched off for the first page. Its frame carries a pen width and a fill
    // colour.
    ReportBand &header = t.addBand(BandKind::PageHeader, 30);
    header.printOnFirstPage = false;
    ReportElement &frame = header.add(ReportElement::frame("Moldura", {0, 0, 284.3, 28}));
    frame.penWidth = 0.5;
    frame.fill = QColor(239, 239, 230);
    header.add(
        ReportElement::dataField("Entidade", {2, 9, 200, 5}, "Dados_Cabecalho", "NOME_ENTIDADE"));
    // This label has empty text and autoSize turned on, plus italic and underline.
    ReportElement &mesAno = header.add(ReportElement::label("MesAno", {2, 15, 60, 5}, {}));
    mesAno.autoSize = true;
    mesAno.font.italic = true;
    mesAno.font.underline = true;
    ReportElement &logo =
        header.add(ReportElement::image("Brasao", {260, 2, 20, 20}, "ppLogo", "LOGO"));
    logo.imageScale = ImageScale::Stretch;

    // Group on ENTIDADE: new page, repeated header and keepWithNext off. Its footer sums VALOR
    // with a number format, right alignment, top and bottom borders and a dashed pen.
    ReportGroup &g = t.addGroup("ENTIDADE");
    g.newPage = true;
    g.repeatHeader = true;
    g.keepWithNext = false;
    g.header.height = 8;
    // The pipeline name is empty here; only the field is given.
    g.header.add(ReportElement::dataField("GrupoEntidade", {0, 1, 100, 6}, "", "ENTIDADE"));
    g.footer.height = 6;
    ReportElement &sum = g.footer.add(ReportElement::dataField(
        "TotalEntidade", {200, 0, 40, 5}, "AnexoIX", "VALOR", "#,0.00;-#,0.00"));
    sum.aggregate = Aggregate::Sum;
    sum.hAlign = HAlign::Right;
    sum.borders = BorderTop | BorderBottom;
    sum.penStyle = PenStyle::Dash;
    // A second group, on ELEMENTO, is added after ENTIDADE. Its footer height is 0.
    ReportGroup &inner = t.addGroup("ELEMENTO");
    inner.header.height = 5;
    inner.footer.height = 0;

    ReportBand &detail = t.detail();
    detail.height = 5;
    detail.add(ReportElement::dataField("NEMPG", {0, 0, 20, 5}, "AnexoIX", "NEMPG", "#000000"));
    ReportElement &memo = detail.add(ReportElement::memo("Motivo", {22, 0, 120, 5}));
    memo.pipeline = "AnexoIX";
    memo.field = "MOTIVO";
    memo.hAlign = HAlign::Justify;
    memo.keepTogether = true;
    // A line of zero width, so it is vertical. It grows with the band and uses a colour with alpha
    // 128.
    ReportElement &col = detail.add(ReportElement::line("Coluna", {21, 0, 0, 5}));
    col.growWithBand = true;
    col.color = QColor(10, 20, 30, 128);
    // The label's text holds a newline, double quotes, a tab and a backslash, and the label is
    // invisible with word wrap on.
    ReportElement &hidden =
        detail.add(ReportElement::label("Oculto", {150, 0, 20, 5}, "linha 1\nlinha \"2\"\t\\"));
    hidden.visible = false;
    hidden.wordWrap = true;
    ReportElement &noWrap =
        detail.add(ReportElement::memo("MemoSemQuebra", {172, 0, 30, 5}, "texto fixo"));
    noWrap.wordWrap = false;
    noWrap.stretch = false;

    // The summary band holds a print date with a quoted-literal format and a Count aggregate over
    // NEMPG.
    ReportBand &summary = t.addBand(BandKind::Summary, 40);
    summary.add(ReportElement::system("DataExtenso", {0, 2, 100, 5}, SystemValueKind::PrintDate,
                                      "dd \"de\" mmmm \"de\" yyyy."));
    ReportElement &count =
        summary.add(ReportElement::dataField("Quantidade", {120, 2, 30, 5}, "AnexoIX", "NEMPG"));
    count.aggregate = Aggregate::Count;

    // The page footer is switched off for the last page. It shows the print date-time and a
    // right-aligned page N of M.
    ReportBand &footer = t.addBand(BandKind::PageFooter, 8);
    footer.printOnLastPage = false;
    footer.visible = true;
    footer.add(ReportElement::system("Data", {0, 1, 40, 5}, SystemValueKind::PrintDateTime));
    // add returns a reference, so the alignment is set directly on the element it just added.
    footer.add(ReportElement::system("Pagina", {220, 1, 64.3, 5}, SystemValueKind::PageNOfM))
        .hAlign = HAlign::Right;

    // Encodes a 4×3 red image as PNG in memory. The image element below names no pipeline or
    // field, so its picture is the bytes stored in imageData.
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(QColor(200, 10, 10));
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    ReportElement &embedded =
        summary.add(ReportElement::image("Carimbo", {200, 10, 20, 15}, "", ""));
    embedded.imageData = png;
    embedded.imageScale = ImageScale::None;
    return t;
}

} // namespace reporttest
