/*
 * Builds, paints and previews the validation log report. htmlRelatorioLog turns the log's rows
 * into grouped HTML. imprimirRelatorioLog lays that HTML out in a QTextDocument sized to the space
 * between a drawn header and footer, then paints it one slice per page. visualizarRelatorioLog
 * connects that painting to a Qt print preview. The header data is read once by lerCabecalhoLog
 * and passed in, so each repaint of the preview does not query the database again.
 */
#include "RelatorioLog.h"

#include "BaseDados.h"
#include "RecordDataset.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>

namespace qorb {

namespace {

// Every log value put into the HTML passes through here, so a < or & in a description cannot break
// the markup.
QString esc(const QString &s) {
    return s.trimmed().toHtmlEscaped();
}

// An empty order means the dataset's stored order, rows 0 to rowCount()-1; a non-empty order is
// used exactly as given.
std::vector<int> ordemOuNatural(const RecordDataset &log, const std::vector<int> &ordem) {
    if (!ordem.empty())
        return ordem;
    std::vector<int> o(std::size_t(log.rowCount()));
    for (int i = 0; i < log.rowCount(); ++i)
        o[std::size_t(i)] = i;
    return o;
}

// A column the log lacks yields an empty string instead of an invalid index, so the report still
// builds.
QString valor(const RecordDataset &log, int linha, const char *campo) {
    const int f = log.fieldIndex(QString::fromLatin1(campo));
    return f < 0 ? QString() : log.value(linha, f).trimmed();
}

} // namespace

CabecalhoLog lerCabecalhoLog() {
    CabecalhoLog c;
    // A failure reading the session leaves the remaining fields empty, and the report is printed
    // without them rather than not at all.
    try {
        if (!DM().conectado())
            return c;
        const Tabela cli = DM().CdsCliente();
        c.cliente = cli.primeiro(QStringLiteral("CLNT1")).trimmed();
        c.endereco = cli.primeiro(QStringLiteral("ENDERE")).trimmed();
        c.cnpj = cli.primeiro(QStringLiteral("CGC")).trimmed();
        c.logo = DM().logo();
    } catch (const std::exception &) {
    }
    return c;
}

QString htmlRelatorioLog(const RecordDataset &log, const std::vector<int> &ordem) {
    QString h;
    h += QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: 9pt;\">");
    bool primeiro = true;
    QString arquivo, descricao;
    int registro = 0;
    // Each row is compared only with the row before it, so headings merge only for neighbouring
    // rows; in an order that splits a file, the same Arquivo heading is printed again.
    for (int r : ordemOuNatural(log, ordem)) {
        const QString arq = valor(log, r, "ARQUIVO");
        const int reg = valor(log, r, "REGISTRO").toInt();
        const QString desc = valor(log, r, "DESCRICAO");
        // Each level forces the ones below it: a new file restarts the row heading and the
        // description table even when the row number repeats, e.g. row 5 of file A followed by row
        // 5 of file B.
        const bool novoArquivo = primeiro || arq != arquivo;
        const bool novoRegistro = novoArquivo || reg != registro;
        const bool novaDescricao = novoRegistro || desc != descricao;
        if (novoArquivo)
            h += QStringLiteral("<p style=\"margin-top: 10px; margin-bottom: 2px; font-size: 10pt;"
                                "\"><b>Arquivo: %1</b></p>")
                     .arg(esc(arq));
        if (novoRegistro)
            h += QStringLiteral("<p style=\"margin-left: 14px; margin-top: 4px; margin-bottom: "
                                "1px;\"><b>Registro:</b> %1</p>")
                     .arg(reg);
        // Consecutive entries with the same description under the same row print their
        // Problema/Solução table once.
        if (novaDescricao)
            h += QStringLiteral(
                     "<table style=\"margin-left: 28px;\" cellspacing=\"0\" cellpadding=\"1\">"
                     "<tr><td width=\"70\" valign=\"top\"><b>Problema:</b></td><td>%1</td></tr>"
                     "<tr><td valign=\"top\"><b>Solução:</b></td><td>%2</td></tr></table>")
                     .arg(esc(desc), esc(valor(log, r, "RESOLVER")));
        arquivo = arq;
        registro = reg;
        descricao = desc;
        primeiro = false;
    }
    h += QStringLiteral("</body></html>");
    return h;
}

void configurarImpressora(QPrinter &printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
}

int imprimirRelatorioLog(QPrinter *printer, const RecordDataset &log, const std::vector<int> &ordem,
                         const CabecalhoLog &cab, const QDateTime &impressao) {
    QPainter p;
    if (!p.begin(printer))
        return 0;
    // The paintable area in device pixels; mm below converts millimetres to those pixels, e.g. at
    // 600 dpi one millimetre is 600 / 25.4 ≈ 23.6 pixels.
    const QRectF pagina = printer->pageLayout().paintRectPixels(printer->resolution());
    const double mm = printer->resolution() / 25.4;
    const double altCab = 30 * mm;
    const double altRod = 8 * mm;
    // The body is what is left after a 30 mm header and an 8 mm footer; each page shows one
    // corpo-high slice of the document.
    const QRectF corpo(0, 0, pagina.width(), pagina.height() - altCab - altRod);

    QTextDocument doc;
    // The document is laid out with the printer's metrics, so the page count computed below
    // matches what is painted.
    doc.documentLayout()->setPaintDevice(printer);
    doc.setHtml(htmlRelatorioLog(log, ordem));
    doc.setPageSize(corpo.size());
    // At least one page is printed, so an empty log still produces a page with its header and
    // footer.
    const int paginas = std::max(1, doc.pageCount());

    const std::vector<int> o = ordemOuNatural(log, ordem);
    QString dataHora;
    // The generation date and time in the header come from the first row in print order, with HORA
    // cut to eight characters.
    if (!o.empty())
        dataHora = valor(log, o.front(), "DATA") + QStringLiteral(" ") +
                   valor(log, o.front(), "HORA").left(8);
    const QImage logo = QImage::fromData(cab.logo);

    QFont normal(QStringLiteral("Sans Serif"));
    normal.setPointSizeF(8);
    QFont negrito = normal;
    negrito.setBold(true);
    QFont titulo = negrito;
    titulo.setPointSizeF(11);

    for (int i = 0; i < paginas; ++i) {
        if (i > 0)
            printer->newPage();
        // Page header.
        double x = 0;
        if (!logo.isNull()) {
            const QRectF alvo(0, 0, 22 * mm, 22 * mm);
            // The logo keeps its aspect ratio inside a 22 mm square and the text starts at 25 mm
            // to clear it; with no readable logo the text starts at the left edge.
            const QSizeF s = QSizeF(logo.size()).scaled(alvo.size(), Qt::KeepAspectRatio);
            p.drawImage(QRectF(alvo.topLeft(), s), logo);
            x = 25 * mm;
        }
        p.setFont(negrito);
        p.drawText(QRectF(x, 0, pagina.width() - x - 40 * mm, 5 * mm), Qt::AlignLeft, cab.cliente);
        p.setFont(normal);
        p.drawText(QRectF(x, 5 * mm, pagina.width() - x, 5 * mm), Qt::AlignLeft, cab.endereco);
        p.drawText(QRectF(x, 10 * mm, pagina.width() - x, 5 * mm), Qt::AlignLeft,
                   QStringLiteral("CNPJ: ") + cab.cnpj);
        p.drawText(QRectF(pagina.width() - 40 * mm, 0, 40 * mm, 5 * mm), Qt::AlignRight,
                   QStringLiteral("Página: ") + QString::number(i + 1));
        p.setFont(titulo);
        p.drawText(QRectF(0, 16 * mm, pagina.width(), 6 * mm), Qt::AlignHCenter,
                   QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS"));
        p.setFont(normal);
        p.drawText(QRectF(0, 23 * mm, pagina.width(), 5 * mm), Qt::AlignLeft,
                   QStringLiteral("DATA/HORA DA GERAÇÃO: ") + dataHora);
        p.drawLine(QPointF(0, altCab - 1 * mm), QPointF(pagina.width(), altCab - 1 * mm));

        // Body: the page's slice of the document.
        p.save();
        // Shifts the document up so page i's slice lands just under the header: on the second
        // page, document y = corpo.height() is drawn at y = altCab.
        p.translate(0, altCab - i * corpo.height());
        // The rectangle limits drawing to this page's slice, so the neighbouring slices do not
        // spill into the header or footer.
        doc.drawContents(&p, QRectF(0, i * corpo.height(), corpo.width(), corpo.height()));
        p.restore();

        // Page footer.
        const double yRod = pagina.height() - altRod;
        p.drawLine(QPointF(0, yRod + 1 * mm), QPointF(pagina.width(), yRod + 1 * mm));
        p.setFont(normal);
        p.drawText(QRectF(0, yRod + 2 * mm, pagina.width() / 2, 5 * mm), Qt::AlignLeft,
                   QStringLiteral("Data: ") +
                       impressao.date().toString(QStringLiteral("dd/MM/yyyy")));
        p.drawText(
            QRectF(pagina.width() / 2, yRod + 2 * mm, pagina.width() / 2, 5 * mm), Qt::AlignRight,
            QStringLiteral("Hora: ") + impressao.time().toString(QStringLiteral("HH:mm:ss")));
    }
    p.end();
    return paginas;
}

void visualizarRelatorioLog(QWidget *parent, const RecordDataset &log,
                            const std::vector<int> &ordem) {
    QPrinter printer(QPrinter::HighResolution);
    configurarImpressora(printer);
    const CabecalhoLog cab = lerCabecalhoLog();
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PreviewLog"));
    preview.setWindowTitle(QStringLiteral("Log de Erros"));
    // The lambda holds log, ordem and cab by reference. These exist until this function returns,
    // which is after exec() ends. The preview calls the lambda again on each repaint, with the
    // date and time of that repaint.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter *pr) { imprimirRelatorioLog(pr, log, ordem, cab); });
    // The zoom is set on the dialog's inner preview widget, found by type; when none is found the
    // dialog keeps its own zoom.
    if (auto *w = preview.findChild<QPrintPreviewWidget *>()) {
        w->setZoomMode(QPrintPreviewWidget::CustomZoom);
        w->setZoomFactor(0.8);
    }
    preview.resize(900, 700);
    preview.exec();
}

} // namespace qorb
