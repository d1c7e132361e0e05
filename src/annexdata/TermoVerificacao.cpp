/*
 * Builds and prints the term of balance verification. descritorTermo holds the one-row statement,
 * and modeloTermo lays out the built-in A4 template with a tagged memo in the detail and the
 * signature block in the summary. dadosTermo runs the statement and puts the three balances and
 * their words into the "Termo" pipeline beside the session pipelines. It also returns the values
 * that preencherTextosTermo writes into the memos' tags through preencherTagsTermo.
 * imprimirTermoPdf sets the steps in order: built-in layout, stored default, month caption, data,
 * tag filling, render.
 */
#include "TermoVerificacao.h"

#include "BaseDados.h"
#include "DisplayFormat.h"
#include "ReportPipelinesSessao.h"
#include "ReportRenderer.h"
#include "TdmRelatorios.h"

namespace qorb {

namespace {

// 210 − 2 × 6.35 = 197.3; every element's width and every centred x position in the template is
// derived from it.
constexpr double kLargura = 197.3; // A4 portrait inside 6.35 mm margins

// The tags are replaced only at print time by preencherTextosTermo; the leading tab indents the
// paragraph.
const QString kTexto = QStringLiteral(
    "\tNesta data, em comprimento as exigências contidas na Resolução 02 de 21 de maio de 2002 "
    "do Egrégio Tribunal de Contas do Estado do Mato Grosso, o abaixo assinado, que o presente "
    "sobscreve designado para fim que especifica, procedeu a verificacao do saldo de Caixa da "
    "presente instituição, tendo encontrado em moeda corrente a importância de <saldocaixa>, da "
    "mesma, conferindo as conciliações bancárias e balancete financeiro encontramos um saldo "
    "bancário na importância de <saldocorrente>, totalizando um saldo financeiro disponível no "
    "valor de <saldototal>.");
const QString kTexto2 = QStringLiteral(
    "\tO Valor constante em Caixa foi contado por mim Tesoureiro, conferido pelo servidor "
    "responsável pela apuração dos saldos e visado pelo Chefe deste poder.");

// Takes the element by value and returns the changed copy, so calls nest as fonte(centro(...)).
ReportElement fonte(ReportElement e, double tamanho, bool negrito = false) {
    e.font.size = tamanho;
    e.font.bold = negrito;
    return e;
}
ReportElement centro(ReportElement e) {
    e.hAlign = HAlign::Center;
    return e;
}

// The statement yields one row: SALDOCAIXA sums entries of accounts whose BALCO starts with
// '3111', SALDOCORRENTE sums all others, and SALDOTOTAL adds the two. The brace markers are filled
// by preencherSqlAnexo in dadosTermo.
DescritorAnexo montarTermo() {
    DescritorAnexo d;
    d.numeral = QString();
    d.item = QStringLiteral("Termo de Verificação de Saldo");
    d.cabecalhoJanela = QStringLiteral("Termo de Verificação de Saldo");
    d.subtitulo = QStringLiteral("Termo de Verificação de Saldo");
    d.prefixoEntidade = QStringLiteral("AND descon.EMPRESA = '");
    d.dataComPontos = true;
    d.sql = QStringLiteral(
        "SELECT SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) AS SALDOCAIXA, (SELECT "
        "SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) FROM ORDCAI INNER JOIN DESCON ON "
        "DESCON.CONTA=ORDCAI.CONTA WHERE SUBSTRING(DESCON.BALCO FROM 1 FOR 4) <> '3111' {F}AND "
        "ORDCAI.DTLAN<='{DP}') AS SALDOCORRENTE, (SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT)) + (SELECT "
        "SUM(ORDCAI.CREDI)-SUM(ORDCAI.DEBIT) FROM ORDCAI INNER JOIN DESCON ON "
        "DESCON.CONTA=ORDCAI.CONTA WHERE SUBSTRING(DESCON.BALCO FROM 1 FOR 4) <> '3111' {F}AND "
        "ORDCAI.DTLAN<='{DP}') AS SALDOTOTAL FROM ORDCAI INNER JOIN DESCON ON "
        "DESCON.CONTA=ORDCAI.CONTA WHERE DESCON.BALCO LIKE '3111%' AND ORDCAI.DTLAN<='{DP}' {F}");
    return d;
}

// Indexed by month − 1; kept as UTF-8 bytes, so it is read with QString::fromUtf8 for "MARÇO".
const char *const kMeses[12] = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                                "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};

// The amount in figures followed by the same amount in words inside parentheses.
QString valorComExtenso(double v) {
    return formatNumber(v, QStringLiteral("R$,0.00")) + QStringLiteral(" (") + valorPorExtenso(v) +
           QLatin1Char(')');
}

double numero(const QVariant &v) {
    if (!v.isValid() || v.isNull())
        return 0;
    double d = 0;
    if (parseNumber(v.toString(), &d))
        return d;
    return v.toDouble();
}

} // namespace

const DescritorAnexo &descritorTermo() {
    // Built on the first call and shared by every later caller.
    static const DescritorAnexo d = montarTermo();
    return d;
}

// pendente collects the plain text since the last replacement, and a known tag flushes it together
// with its value. For example, "A<x>B" gives "AB": the unknown tag is skipped and "A" stays
// pending. "5 < 6" has no '>', so the rest from '<' is kept as it stands.
QString preencherTagsTermo(const QString &texto, const ValoresTermo &v) {
    QString saida, pendente;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c != QLatin1Char('<')) {
            pendente += c;
            continue;
        }
        const qsizetype fim = texto.indexOf(QLatin1Char('>'), i + 1);
        if (fim < 0) { // no closing bracket: the rest is plain text
            pendente += texto.mid(i);
            break;
        }
        const QString tag = texto.mid(i + 1, fim - i - 1);
        // Moving i to the '>' before the tag is checked makes the loop's ++i resume after the tag,
        // for unknown tags as well.
        i = fim;
        QString valor;
        if (tag == QLatin1String("ano"))
            valor = v.ano;
        else if (tag == QLatin1String("mes"))
            valor = v.mesNome;
        else if (tag == QLatin1String("saldocaixa"))
            valor = valorComExtenso(v.saldoCaixa);
        else if (tag == QLatin1String("saldocorrente"))
            valor = valorComExtenso(v.saldoCorrente);
        else if (tag == QLatin1String("saldototal"))
            valor = valorComExtenso(v.saldoTotal);
        else
            continue; // an unknown tag vanishes; the pending text stays
        saida += pendente + valor;
        pendente.clear();
    }
    return saida + pendente;
}

// Four bands: a page header with the entity and title inside a frame, a detail holding the tagged
// text, a summary with the closing and the signatures, and a footer with the print time and page
// count.
ReportTemplate modeloTermo() {
    ReportTemplate t;
    t.setName(QStringLiteral("Termo de Verificação de Saldo"));
    t.setPage(PaperSize::A4, PageOrientation::Portrait);
    t.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    t.setMainPipeline(kPipelineTermo);

    ReportBand &cab = t.addBand(BandKind::PageHeader, 32);
    cab.add(ReportElement::frame(QStringLiteral("Quadro"), QRectF(0, 0, kLargura, 28)));
    cab.add(fonte(
        centro(ReportElement::dataField(QStringLiteral("Entidade"), QRectF(2, 3, kLargura - 4, 6),
                                        kPipelineCabecalho, QStringLiteral("NOME_ENTIDADE"))),
        12, true));
    cab.add(
        fonte(centro(ReportElement::label(QStringLiteral("Titulo"), QRectF(2, 11, kLargura - 4, 7),
                                          QStringLiteral("Termo de Verificação de Saldo"))),
              14, true));
    // Only the caption; imprimirTermoPdf passes the template to ajustarMesAno before printing.
    cab.add(
        fonte(centro(ReportElement::label(QStringLiteral("MesAno"), QRectF(2, 20, kLargura - 4, 5),
                                          QStringLiteral("Mês/Ano: "))),
              10));

    ReportBand &det = t.detail();
    det.height = 20;
    ReportElement texto =
        ReportElement::memo(QStringLiteral("Texto"), QRectF(5, 8, kLargura - 10, 10), kTexto);
    texto.hAlign = HAlign::Justify;
    det.add(fonte(texto, 11));

    ReportBand &sum = t.addBand(BandKind::Summary, 120);
    // The closing, place, date and signatures print on one page instead of being split across a
    // page break.
    sum.keepTogether = true;
    sum.add(
        fonte(centro(ReportElement::label(QStringLiteral("Verdade"), QRectF(0, 6, kLargura, 6),
                                          QStringLiteral("Por ser verdade, firmamos o presente."))),
              11));
    // The city is right-aligned in the left half and the date starts in the right half, 1 mm on
    // each side of the centre: 197.3 / 2 − 1 = 97.65 wide, date at x = 99.65.
    ReportElement cidade =
        fonte(ReportElement::dataField(QStringLiteral("Cidade"), QRectF(0, 16, kLargura / 2 - 1, 6),
                                       kPipelineCliente, QStringLiteral("CID")),
              11);
    cidade.hAlign = HAlign::Right;
    sum.add(cidade);
    sum.add(fonte(ReportElement::system(QStringLiteral("DataExtenso"),
                                        QRectF(kLargura / 2 + 1, 16, kLargura / 2 - 1, 6),
                                        SystemValueKind::PrintDate,
                                        QStringLiteral("dd \"de\" mmmm \"de\" yyyy.")),
                  11));
    const std::pair<QString, QString> pares[3] = {
        {QStringLiteral("NOME_AUTORIDADE"), QStringLiteral("CARGO_AUTORIDADE")},
        {QStringLiteral("NOME_FINANCAS"), QStringLiteral("CARGO_FINANCAS")},
        {QStringLiteral("NOME_CONTADOR"), QStringLiteral("CARGO_CONTADOR")}};
    double y = 40;
    for (int i = 0; i < 3; ++i) {
        // Centres a 110 mm block: (197.3 − 110) / 2 = 43.65. The line sits at y, the name 1 mm
        // below it and the office 6 mm below it.
        const double x = (kLargura - 110) / 2;
        sum.add(ReportElement::line(QStringLiteral("LinhaAssinatura%1").arg(i + 1),
                                    QRectF(x, y, 110, 0)));
        sum.add(fonte(centro(ReportElement::dataField(QStringLiteral("Nome%1").arg(i + 1),
                                                      QRectF(x, y + 1, 110, 5), kPipelineAssinatura,
                                                      pares[i].first)),
                      10, true));
        sum.add(fonte(centro(ReportElement::dataField(QStringLiteral("Cargo%1").arg(i + 1),
                                                      QRectF(x, y + 6, 110, 5), kPipelineAssinatura,
                                                      pares[i].second)),
                      10));
        // Blocks start at y = 40, 62 and 84, leaving y = 106 after the loop.
        y += 22;
    }
    ReportElement texto2 =
        ReportElement::memo(QStringLiteral("Texto2"), QRectF(5, y + 2, kLargura - 10, 10), kTexto2);
    texto2.hAlign = HAlign::Justify;
    sum.add(fonte(texto2, 10));
    // With y = 106 the second memo spans 108 to 118, and the band is 120 high, the same as its
    // starting height.
    sum.height = y + 14;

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

PipelineSet dadosTermo(const ParametrosAnexo &p, ValoresTermo *valores) {
    const DescritorAnexo &d = descritorTermo();
    const Tabela t = DM().abrir(preencherSqlAnexo(d.sql, p));
    ValoresTermo v;
    // An empty result leaves all three balances at zero.
    if (!t.vazia()) {
        v.saldoCaixa = numero(t.valor(0, QStringLiteral("SALDOCAIXA")));
        v.saldoCorrente = numero(t.valor(0, QStringLiteral("SALDOCORRENTE")));
        v.saldoTotal = numero(t.valor(0, QStringLiteral("SALDOTOTAL")));
    }
    // A month without cash entries has no cash sum, and the total (a sum with a null) is null:
    // read both as zero so that the total is still the two balances together.
    v.saldoTotal = v.saldoCaixa + v.saldoCorrente;
    v.ano = p.ano;
    // Clamping keeps the index inside the table: month 0 reads JANEIRO and month 13 reads
    // DEZEMBRO.
    v.mesNome = QString::fromUtf8(kMeses[std::clamp(p.mes, 1, 12) - 1]);
    auto termo = std::make_shared<MemoryPipeline>(
        kPipelineTermo,
        QStringList{QStringLiteral("SALDOCAIXA"), QStringLiteral("SALDOCORRENTE"),
                    QStringLiteral("SALDOTOTAL"), QStringLiteral("EXTENSOCAIXA"),
                    QStringLiteral("EXTENSOCORRENTE"), QStringLiteral("EXTENSOTOTAL")});
    // The only row; the word columns let a layout print the amounts in words without using the
    // tags.
    termo->addRow({v.saldoCaixa, v.saldoCorrente, v.saldoTotal, valorPorExtenso(v.saldoCaixa),
                   valorPorExtenso(v.saldoCorrente), valorPorExtenso(v.saldoTotal)});
    DM().Retorna_Entidade(p.entidade);
    DM().Retorna_Assinatura(p.D, QString(), p.entidade);
    PipelineSet dados;
    dados.add(termo);
    adicionarPipelinesSessao(dados);
    // imprimirTermoPdf passes this to get the values for the memo tags; other callers may pass
    // nullptr.
    if (valores)
        *valores = v;
    return dados;
}

// Memos bound to a data field take their text from the data, so only free-text memos are filled.
void preencherTextosTermo(ReportTemplate &t, const ValoresTermo &v) {
    for (ReportBand *b : t.bandsInOrder())
        for (ReportElement &e : b->elements)
            if (e.kind == ElementKind::Memo && e.field.isEmpty())
                e.text = preencherTagsTermo(e.text, v);
}

void imprimirTermoPdf(const ParametrosAnexo &p, const QString &pdf) {
    registrarRelatoriosAnexos();
    ReportComponent rel;
    rel.name = kComponenteTermo;
    rel.tmpl = modeloTermo();
    // Runs unconditionally, so a database failure here throws before any data is read. A stored
    // default replaces the built-in layout set just above.
    dmRelatorios().CarregarLayoutPadrao(kFormularioTermo, rel);
    ajustarMesAno(rel.tmpl, p);
    ValoresTermo v;
    const PipelineSet dados = dadosTermo(p, &v);
    // Filled after the stored layout is loaded, so a user's own memos get the values too.
    preencherTextosTermo(rel.tmpl, v);
    renderReportToPdf(rel.tmpl, dados, pdf);
}

} // namespace qorb
