// Rendering speed of the report layer: a 1,000-page A4 report from an in-memory pipeline, with
// a page header, two nested groups with totals, a page footer with "page n of m" and a summary.
// Reports pages per second for the pagination alone and for the whole PDF (layout, painting,
// writing), plus the size of the file.
//
// Run: bin/bench_reports (offscreen by default; it needs no display).
#include "ReportLayout.h"
#include "ReportRenderer.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>

using namespace qorb;

namespace {

// BENCH_REPORT_PAGES sets another size (a profiler run wants fewer pages).
const int kTargetPages = [] {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("BENCH_REPORT_PAGES", &ok);
    return ok && n > 0 ? n : 1000;
}();

ReportTemplate benchTemplate() {
    ReportTemplate t;
    t.setName(QStringLiteral("Bench"));
    t.setMainPipeline(QStringLiteral("Empenhos"));

    ReportBand &h = t.addBand(BandKind::PageHeader, 16);
    ReportElement &title = h.add(
        ReportElement::label(QStringLiteral("Titulo"), {0, 1, 197.3, 7},
                             QStringLiteral("DEMONSTRATIVO DE EMPENHOS POR ENTIDADE E ELEMENTO")));
    title.font.bold = true;
    title.font.size = 12;
    title.hAlign = HAlign::Center;
    h.add(ReportElement::dataField(QStringLiteral("Cliente"), {0, 9, 150, 5},
                                   QStringLiteral("ppCliente"), QStringLiteral("CLNT1")));
    h.add(ReportElement::line(QStringLiteral("Linha"), {0, 15, 197.3, 0}));

    ReportGroup &ent = t.addGroup(QStringLiteral("ENTIDADE"));
    ent.repeatHeader = true;
    ent.header.height = 7;
    ReportElement &entName = ent.header.add(ReportElement::dataField(
        QStringLiteral("Entidade"), {0, 1, 197.3, 5}, {}, QStringLiteral("ENTIDADE")));
    entName.font.bold = true;
    entName.fill = QColor(239, 239, 230);
    ent.footer.height = 7;
    ent.footer.add(ReportElement::label(QStringLiteral("LTotEnt"), {0, 1, 60, 5},
                                        QStringLiteral("Total da entidade")));
    ent.footer
        .add(ReportElement::dataField(QStringLiteral("TotEnt"), {150, 1, 47.3, 5}, {},
                                      QStringLiteral("VALOR"), QStringLiteral("#,0.00;-#,0.00")))
        .aggregate = Aggregate::Sum;

    ReportGroup &el = t.addGroup(QStringLiteral("ELEMENTO"));
    el.header.height = 6;
    el.header.add(ReportElement::dataField(QStringLiteral("Elemento"), {4, 0, 100, 5}, {},
                                           QStringLiteral("ELEMENTO")));
    el.footer.height = 6;
    el.footer.add(ReportElement::label(QStringLiteral("LTotEl"), {4, 0, 60, 5},
                                       QStringLiteral("Total do elemento")));
    ReportElement &totEl = el.footer.add(
        ReportElement::dataField(QStringLiteral("TotEl"), {150, 0, 47.3, 5}, {},
                                 QStringLiteral("VALOR"), QStringLiteral("#,0.00;-#,0.00")));
    totEl.aggregate = Aggregate::Sum;
    totEl.hAlign = HAlign::Right;
    totEl.borders = BorderTop;

    ReportBand &d = t.detail();
    d.height = 5;
    d.add(ReportElement::dataField(QStringLiteral("Numero"), {8, 0, 18, 5}, {},
                                   QStringLiteral("NEMPG"), QStringLiteral("#000000")));
    d.add(ReportElement::dataField(QStringLiteral("Data"), {28, 0, 22, 5}, {},
                                   QStringLiteral("DATAE"), QStringLiteral("dd/mm/yyyy")));
    d.add(ReportElement::dataField(QStringLiteral("Credor"), {52, 0, 95, 5}, {},
                                   QStringLiteral("CREDOR")));
    d.add(ReportElement::dataField(QStringLiteral("Valor"), {150, 0, 47.3, 5}, {},
                                   QStringLiteral("VALOR"), QStringLiteral("#,0.00;-#,0.00")))
        .hAlign = HAlign::Right;

    ReportBand &f = t.addBand(BandKind::PageFooter, 8);
    f.add(ReportElement::system(QStringLiteral("Data"), {0, 2, 50, 5},
                                SystemValueKind::PrintDateTime));
    f.add(ReportElement::system(QStringLiteral("Pagina"), {140, 2, 57.3, 5},
                                SystemValueKind::PageNOfM))
        .hAlign = HAlign::Right;

    ReportBand &s = t.addBand(BandKind::Summary, 10);
    s.add(ReportElement::label(QStringLiteral("LGeral"), {0, 2, 60, 5},
                               QStringLiteral("Total geral")));
    s.add(ReportElement::dataField(QStringLiteral("Geral"), {150, 2, 47.3, 5}, {},
                                   QStringLiteral("VALOR"), QStringLiteral("#,0.00;-#,0.00")))
        .aggregate = Aggregate::Sum;
    return t;
}

PipelineSet benchData(int rows) {
    auto p = std::make_shared<MemoryPipeline>(
        QStringLiteral("Empenhos"),
        QStringList{"ENTIDADE", "ELEMENTO", "NEMPG", "DATAE", "CREDOR", "VALOR"});
    const QDate start(2008, 1, 2);
    for (int i = 0; i < rows; ++i) {
        const int entity = i / 4000 + 1;   // a few thousand rows per entity
        const int element = (i / 37) % 12; // small groups inside it
        p->addRow({QStringLiteral("ENTIDADE %1").arg(entity),
                   QStringLiteral("3.3.90.%1 - ELEMENTO DE DESPESA").arg(30 + element), i + 1,
                   start.addDays(i % 360),
                   QStringLiteral("CREDOR DE EXEMPLO NÚMERO %1 LTDA").arg(i % 997),
                   (i % 1000) * 12.34 + 0.5});
    }
    auto client = std::make_shared<MemoryPipeline>(QStringLiteral("ppCliente"),
                                                   QStringList{QStringLiteral("CLNT1")});
    client->addRow({QStringLiteral("PREFEITURA MUNICIPAL DE EXEMPLO")});
    PipelineSet set;
    set.add(p);
    set.add(client);
    return set;
}

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

int pagesFor(int rows) {
    ReportLayout layout(benchTemplate(), benchData(rows));
    layout.run();
    return layout.pageCount();
}

// The number of rows that fills exactly kTargetPages pages (found once).
int rowsForTarget() {
    static int rows = 0;
    if (rows)
        return rows;
    int guess = kTargetPages * 47;
    for (int i = 0; i < 8; ++i) {
        const int pages = pagesFor(guess);
        if (pages == kTargetPages)
            break;
        const double perPage = static_cast<double>(guess) / pages;
        guess += static_cast<int>(std::lround((kTargetPages - pages) * perPage)) +
                 (pages < kTargetPages ? 1 : -1);
    }
    while (pagesFor(guess) > kTargetPages)
        guess -= 10;
    while (pagesFor(guess + 10) <= kTargetPages)
        guess += 10;
    rows = guess;
    return rows;
}

void BM_Paginate1000Pages(benchmark::State &state) {
    const int rows = rowsForTarget();
    const ReportTemplate t = benchTemplate();
    const PipelineSet data = benchData(rows);
    int pages = 0;
    for (auto _ : state) {
        ReportLayout layout(t, data);
        layout.run();
        pages = layout.pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["rows"] = rows;
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}

void BM_RenderPdf1000Pages(benchmark::State &state) {
    const int rows = rowsForTarget();
    const ReportTemplate t = benchTemplate();
    const PipelineSet data = benchData(rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));
    int pages = 0;
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        ReportRenderer r(t, data);
        r.renderToPdf(path);
        pages = r.pageCount();
    }
    const double cpu = processCpuSeconds() - cpuStart;
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
    // On a machine shared with other work the wall clock says little: pages per second of
    // processor time, too.
    state.counters["pages/s_cpu"] = cpu > 0 ? pages * state.iterations() / cpu : 0;
    state.counters["PDF_MB"] = QFileInfo(path).size() / 1048576.0;
}

// What a preview does before it shows anything: lay out every page (the footers print "page n
// of m") and paint the first one at the screen's resolution.
void BM_PreviewFirstPage(benchmark::State &state) {
    const int rows = rowsForTarget();
    const ReportTemplate t = benchTemplate();
    const PipelineSet data = benchData(rows);
    int pages = 0;
    for (auto _ : state) {
        ReportRenderer r(t, data);
        pages = r.pageCount();
        const QImage first = r.pageImage(0, 96);
        benchmark::DoNotOptimize(first.constBits());
    }
    state.counters["pages"] = pages;
}

BENCHMARK(BM_Paginate1000Pages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RenderPdf1000Pages)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // BENCH_REPORT_PDF=file writes the benchmark's report once into the file, with a fixed print
    // date, and stops: the pages to compare when the rendering changes.
    if (const QString keep = qEnvironmentVariable("BENCH_REPORT_PDF"); !keep.isEmpty()) {
        ReportRenderer r(benchTemplate(), benchData(rowsForTarget()));
        r.setPrintDateTime(QDateTime(QDate(2012, 3, 31), QTime(10, 30)));
        r.renderToPdf(keep);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
