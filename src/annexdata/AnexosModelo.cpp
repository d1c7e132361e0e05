// The built-in layout of an annex, made from its descriptor: a framed heading with the title,
// the entity, the subtitle and the month, the column headings, one detail line (or block) per
// row, the date and the signatures.
#include "AnexosRelatorio.h"
#include "ReportPipelinesSessao.h"

namespace qorb {

namespace {

constexpr double kLargura = 284.3; // A4 landscape inside 6.35 mm margins
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const QString kDataExtenso = QStringLiteral("dd \"de\" mmmm \"de\" yyyy.");

// Returns a copy with the size and weight set, so it can wrap any element factory inline; calls
// that nest it keep only the outermost size, as in the block detail where 8 replaces the 7 from
// campo.
ReportElement fonte(ReportElement e, double tamanho, bool negrito = false) {
    e.font.size = tamanho;
    e.font.bold = negrito;
    return e;
}

ReportElement centro(ReportElement e) {
    e.hAlign = HAlign::Center;
    return e;
}

// A column's own format wins; otherwise value columns get kValor and any other column gets an
// empty format.
QString formatoDe(const ColunaAnexo &c) {
    if (!c.formato.isEmpty())
        return c.formato;
    return c.valor ? kValor : QString();
}

// Column x positions and widths scaled to the page.
struct Grade {
    std::vector<double> x, w;
};
// Widths are shares of the printable width by weight. For example, weights 1 and 3 give a sum of
// 4, widths 71.075 and 213.225, and x positions 0 and 71.075. The last column therefore ends
// exactly at kLargura, and an empty column list gives an empty grid.
Grade grade(const std::vector<ColunaAnexo> &colunas) {
    double soma = 0;
    for (const ColunaAnexo &c : colunas)
        soma += c.peso;
    Grade g;
    double x = 0;
    for (const ColunaAnexo &c : colunas) {
        const double w = kLargura * c.peso / soma;
        g.x.push_back(x);
        g.w.push_back(w);
        x += w;
    }
    return g;
}

// Counts explicit line breaks only, so "A\nB" gives 2 and an empty string gives 1.
int linhasDe(const QString &texto) {
    return int(texto.count(QLatin1Char('\n'))) + 1;
}

// The lines a heading takes in a column of that width (7-point bold: about 1.5 mm a letter).
int linhasQuebradas(const QString &texto, double largura) {
    const int porLinha = std::max(1, int((largura - 1) / 1.5));
    int linhas = 0;
    for (const QString &parte : texto.split(QLatin1Char('\n'))) {
        int atual = 0, n = 1;
        for (const QString &palavra : parte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int tamanho = int(palavra.size());
            if (atual > 0 && atual + 1 + tamanho > porLinha) {
                ++n;
                atual = tamanho;
            } else {
                atual += (atual > 0 ? 1 : 0) + tamanho;
            }
        }
        linhas += n;
    }
    return linhas;
}

// The page header: frame, title, entity, subtitle, MesAno; returns the height used.
double cabecalho(ReportBand &cab, const DescritorAnexo &d, const QString &titulo) {
    // The frame grows by 4 mm for a second subtitle. MesAno then sits at 18.5 to 23 inside a 24 mm
    // frame, or at 23 to 27.5 inside a 28 mm frame.
    const double alturaQuadro = d.subtitulo2.isEmpty() ? 24 : 28;
    cab.add(ReportElement::frame(QStringLiteral("Quadro"), QRectF(0, 0, kLargura, alturaQuadro)));
    cab.add(fonte(centro(ReportElement::label(QStringLiteral("Titulo"),
                                              QRectF(2, 1.5, kLargura - 4, 6), titulo)),
                  13, true));
    cab.add(fonte(
        centro(ReportElement::dataField(QStringLiteral("Entidade"), QRectF(2, 8, kLargura - 4, 5),
                                        kPipelineCabecalho, QStringLiteral("NOME_ENTIDADE"))),
        10, true));
    double y = 13.5;
    cab.add(fonte(centro(ReportElement::label(QStringLiteral("Subtitulo"),
                                              QRectF(2, y, kLargura - 4, 4.5), d.subtitulo)),
                  9, true));
    if (!d.subtitulo2.isEmpty()) {
        y += 4.5;
        cab.add(fonte(centro(ReportElement::label(QStringLiteral("Subtitulo2"),
                                                  QRectF(2, y, kLargura - 4, 4.5), d.subtitulo2)),
                      9, true));
    }
    cab.add(fonte(
        centro(ReportElement::label(QStringLiteral("MesAno"), QRectF(2, y + 5, kLargura - 4, 4.5),
                                    QStringLiteral("Mês/Ano: "))),
        9));
    // Returns the frame height, not the lowest element; modeloAnexo adds a 1 mm gap before the
    // column headings.
    return alturaQuadro;
}

// Column headings from y on, with the group headings over them; returns the bottom.
double titulosColunas(ReportBand &cab, const std::vector<ColunaAnexo> &colunas, const Grade &g,
                      double y, const QString &primeiro = QString()) {
    // First pass: whether any column has a group, and the tallest wrapped heading, which sets one
    // height shared by every heading cell.
    bool temGrupo = false;
    int linhas = 1;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        temGrupo = temGrupo || !colunas[i].grupo.isEmpty();
        linhas = std::max(linhas, linhasQuebradas(colunas[i].titulo, g.w[i]));
    }
    const double alturaGrupo = temGrupo ? 5 : 0;
    // 3.2 mm per text line plus 2.5 mm padding; 2 lines give 8.9, and with groups the bottom is y
    // + 13.9.
    const double altura = 3.2 * linhas + 2.5;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        const ColunaAnexo &c = colunas[i];
        double topo = y + alturaGrupo, alto = altura;
        // Ungrouped columns span the group row as well, so their cells reach from y to the common
        // bottom.
        if (c.grupo.isEmpty()) {
            topo = y;
            alto = altura + alturaGrupo;
        } else if (i == 0 || colunas[i - 1].grupo != c.grupo) {
            double largura = 0;
            for (std::size_t j = i; j < colunas.size() && colunas[j].grupo == c.grupo; ++j)
                largura += g.w[j];
            ReportElement e = fonte(
                centro(ReportElement::label(QStringLiteral("Grupo%1").arg(i + 1),
                                            QRectF(g.x[i], y, largura, alturaGrupo), c.grupo)),
                7, true);
            e.borders = BorderAll;
            e.vAlign = VAlign::Middle;
            cab.add(e);
        }
        ReportElement e =
            fonte(centro(ReportElement::label(QStringLiteral("Coluna%1").arg(i + 1),
                                              QRectF(g.x[i], topo, g.w[i], alto),
                                              i == 0 && c.titulo.isEmpty() ? primeiro : c.titulo)),
                  7, true);
        e.borders = BorderAll;
        e.vAlign = VAlign::Middle;
        e.wordWrap = true;
        cab.add(e);
    }
    return y + alturaGrupo + altura;
}

// Builds a detail cell from a column's flags. Memo cells are created without a source, so pipeline
// and field are set afterwards for both kinds.
ReportElement campo(const QString &nome, const QRectF &r, const QString &pipeline,
                    const ColunaAnexo &c, const QString &field) {
    ReportElement e =
        c.memo ? ReportElement::memo(nome, r) : ReportElement::dataField(nome, r, pipeline, field);
    e.pipeline = pipeline;
    e.field = field;
    e.format = formatoDe(c);
    if (c.valor)
        e.hAlign = HAlign::Right;
    return fonte(e, 7);
}

// One cell per column that names a field. A column without one leaves its grid slot blank. A
// column with campo3 takes priority over campo2.
void detalheTabela(ReportTemplate &t, const DescritorAnexo &d, const Grade &g) {
    ReportBand &det = t.detail();
    bool duasLinhas = false;
    for (std::size_t i = 0; i < d.colunas.size(); ++i) {
        const ColunaAnexo &c = d.colunas[i];
        if (c.campo.isEmpty())
            continue;
        const QRectF r(g.x[i] + 0.5, 0.5, g.w[i] - 1, 4);
        const QString nome = QStringLiteral("Campo%1").arg(i + 1);
        if (!c.campo3.isEmpty()) {
            // Splits the cell into two equal halves around a 4 mm separator. For a 40 mm column
            // the cell is 39 mm wide, so each half is 17.5 mm, the separator starts at x + 17.5
            // and the second field at x + 21.5.
            const double parte = (r.width() - 4) / 2;
            det.add(campo(nome, QRectF(r.x(), r.y(), parte, 4), QString(), c, c.campo));
            det.add(
                fonte(centro(ReportElement::label(nome + QStringLiteral("Sep"),
                                                  QRectF(r.x() + parte, r.y(), 4, 4), c.separador)),
                      7));
            det.add(campo(nome + QStringLiteral("Fim"), QRectF(r.x() + parte + 4, r.y(), parte, 4),
                          QString(), c, c.campo3));
            continue;
        }
        det.add(campo(nome, r, QString(), c, c.campo));
        if (!c.campo2.isEmpty()) {
            // The second field goes on its own line below, always in day/month/year format, and
            // any such column makes the whole band 9 mm tall instead of 5.
            ColunaAnexo data = c;
            data.formato = QStringLiteral("dd/mm/yyyy");
            det.add(campo(nome + QStringLiteral("B"), QRectF(r.x(), 4.5, r.width(), 4), QString(),
                          data, c.campo2));
            duasLinhas = true;
        }
    }
    det.height = duasLinhas ? 9 : 5;
    // The grey rule sits at the band's bottom edge, so it is added only after the height is known.
    det.add(
        ReportElement::line(QStringLiteral("LinhaDetalhe"), QRectF(0, det.height, kLargura, 0)));
    det.elements.back().penWidth = 0.1;
    det.elements.back().color = QColor(160, 160, 160);
}

// Lays out one caption-and-value line per column, 5 mm apart. The page header has no column
// headings in this form because each block carries its own captions.
void detalheBloco(ReportTemplate &t, const DescritorAnexo &d) {
    ReportBand &det = t.detail();
    const double xValor = 85;
    double y = 1;
    for (std::size_t i = 0; i < d.colunas.size(); ++i) {
        const ColunaAnexo &c = d.colunas[i];
        det.add(fonte(ReportElement::label(QStringLiteral("Rotulo%1").arg(i + 1),
                                           QRectF(0, y, xValor - 2, 4.5), c.titulo),
                      8, true));
        ColunaAnexo sem = c;
        sem.valor = false; // left aligned beside its caption
        // The format is taken from the original column before valor is cleared, so value columns
        // keep kValor while being left aligned.
        sem.formato = formatoDe(c);
        det.add(fonte(campo(QStringLiteral("Campo%1").arg(i + 1),
                            QRectF(xValor, y, kLargura - xValor, 4.5), QString(), sem, c.campo),
                      8));
        y += 5;
    }
    // With n columns y ends at 1 + 5n: for 4 columns, y is 21, the rule is at 22.5 and the band is
    // 24 mm.
    det.height = y + 3;
    det.keepTogether = true; // a block is never split across pages
    det.add(ReportElement::line(QStringLiteral("LinhaBloco"), QRectF(0, y + 1.5, kLargura, 0)));
}

// Draws the descriptor's fixed rows inside each detail record. Column 0 holds the row caption, and
// the row's k-th field goes in column k + 1, using that column's format and alignment. Fields
// beyond the last column are dropped.
void detalheLinhas(ReportTemplate &t, const DescritorAnexo &d, const Grade &g) {
    ReportBand &det = t.detail();
    double y = 0;
    for (std::size_t j = 0; j < d.linhas.size(); ++j) {
        const LinhaAnexo &l = d.linhas[j];
        // Row height follows the caption's explicit line breaks: a two-line caption gives 4 × 2 +
        // 1.5 = 9.5 mm.
        const double altura = 4 * linhasDe(l.rotulo) + 1.5;
        ReportElement rotulo =
            fonte(ReportElement::label(QStringLiteral("Linha%1").arg(j + 1),
                                       QRectF(g.x[0], y, g.w[0], altura), l.rotulo),
                  7, true);
        rotulo.borders = BorderAll;
        rotulo.wordWrap = true;
        rotulo.vAlign = VAlign::Middle;
        det.add(rotulo);
        for (int k = 0; k < l.campos.size() && std::size_t(k + 1) < d.colunas.size(); ++k) {
            const ColunaAnexo &c = d.colunas[std::size_t(k + 1)];
            ReportElement e = ReportElement::dataField(
                QStringLiteral("Linha%1Campo%2").arg(j + 1).arg(k + 1),
                QRectF(g.x[std::size_t(k + 1)], y, g.w[std::size_t(k + 1)], altura), QString(),
                l.campos[k], formatoDe(c));
            e.hAlign = c.valor ? HAlign::Right : HAlign::Left;
            e.vAlign = VAlign::Middle;
            e.borders = BorderAll;
            e.wordWrap = true;
            det.add(fonte(e, 7));
        }
        y += altura;
    }
    det.height = y + 3;
}

// The date in words and the signatures of the ordering officer and the authority. No totals:
// the court's layouts have none, and several annexes repeat a thing on many lines (a contract
// once per commitment, an amendment once per commitment, a unit price per bid, a balance once
// per level of the chart), so a column sum would add the same amount more than once.
void sumario(ReportTemplate &t) {
    // The initial 40 mm is replaced at the end by ya + 12 = 33 mm.
    ReportBand &sum = t.addBand(BandKind::Summary, 40);
    sum.keepTogether = true;
    const double y = 1;
    ReportElement data = fonte(ReportElement::system(QStringLiteral("DataExtenso"),
                                                     QRectF(0, y + 2, kLargura - 10, 5),
                                                     SystemValueKind::PrintDate, kDataExtenso),
                               9);
    data.hAlign = HAlign::Right;
    sum.add(data);
    const double ya = y + 20;
    const double w = 100;
    const std::pair<QString, QString> assinaturas[2] = {
        {QStringLiteral("NOME_ORDENADOR"), QStringLiteral("CARGO_ORDENADOR")},
        {QStringLiteral("NOME_AUTORIDADE"), QStringLiteral("CARGO_AUTORIDADE")}};
    for (int i = 0; i < 2; ++i) {
        // The left signature starts 25 mm from the left edge, and the right one ends 25 mm from
        // the right edge, at x = 159.3 for a 100 mm line.
        const double x = i == 0 ? 25 : kLargura - 25 - w;
        sum.add(ReportElement::line(QStringLiteral("LinhaAssinatura%1").arg(i + 1),
                                    QRectF(x, ya, w, 0)));
        sum.add(fonte(centro(ReportElement::dataField(QStringLiteral("Nome%1").arg(i + 1),
                                                      QRectF(x, ya + 1, w, 4.5),
                                                      kPipelineAssinatura, assinaturas[i].first)),
                      8, true));
        sum.add(fonte(centro(ReportElement::dataField(QStringLiteral("Cargo%1").arg(i + 1),
                                                      QRectF(x, ya + 5.5, w, 4.5),
                                                      kPipelineAssinatura, assinaturas[i].second)),
                      8));
    }
    sum.height = ya + 12;
}

} // namespace

// Builds the page setup, the header (frame and, except for blocks, column headings), one detail
// band chosen by form, the summary and a footer, and returns the finished template. kLargura
// depends on the A4 landscape page and the 6.35 mm margins set here.
ReportTemplate modeloAnexo(const DescritorAnexo &d) {
    ReportTemplate t;
    t.setName(QStringLiteral("Anexo ") + d.numeral);
    t.setPage(PaperSize::A4, PageOrientation::Landscape);
    t.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    t.setMainPipeline(nomePipelineAnexo(d));

    ReportBand &cab = t.addBand(BandKind::PageHeader, 40);
    // Column headings start 1 mm below the frame.
    double y = cabecalho(cab, d, QStringLiteral("ANEXO ") + d.numeral) + 1;
    // The grid is computed even for blocks but is used only by the table and row forms.
    const Grade g = grade(d.colunas);
    if (d.forma != FormaAnexo::Bloco)
        y = titulosColunas(cab, d.colunas, g, y, d.rotuloLinhas);
    // The header band ends 1 mm below the lowest heading, so its height depends on the wrapped
    // titles.
    cab.height = y + 1;

    switch (d.forma) {
    case FormaAnexo::Tabela:
        detalheTabela(t, d, g);
        break;
    case FormaAnexo::Bloco:
        detalheBloco(t, d);
        break;
    case FormaAnexo::Linhas:
        detalheLinhas(t, d, g);
        break;
    }
    sumario(t);

    // A 7 mm footer with a rule, the print date and time at left and the page number of total at
    // right.
    ReportBand &rod = t.addBand(BandKind::PageFooter, 7);
    rod.add(ReportElement::line(QStringLiteral("LinhaRodape"), QRectF(0, 0.5, kLargura, 0)));
    rod.add(fonte(ReportElement::system(QStringLiteral("DataHora"), QRectF(0, 1.5, 60, 4.5),
                                        SystemValueKind::PrintDateTime),
                  7));
    ReportElement pagina =
        fonte(ReportElement::system(QStringLiteral("Pagina"), QRectF(kLargura - 60, 1.5, 60, 4.5),
                                    SystemValueKind::PageNOfM),
              7);
    pagina.hAlign = HAlign::Right;
    rod.add(pagina);
    return t;
}

} // namespace qorb
