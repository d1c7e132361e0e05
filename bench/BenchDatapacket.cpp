// Save and Load of a court-sized dataset: 1,000,000 rows of 10 fields (integers and texts of
// several widths, accented letters, some characters that need escaping, some empty values).
// Reports MB/s of the XML document and the memory: the process's peak resident size during the
// benchmark (VmHWM, reset before it starts), the dataset's own bytes, and the bytes of the values.
#include "Datapacket.h"
#include "RecordDataset.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace qorb;

namespace {

constexpr int kRows = 1'000'000;

// Peak and current resident size in MB (/proc/self/status).
double statusMB(const char *key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string k = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(k, 0) == 0)
            return std::stod(line.substr(k.size())) / 1024.0;
    return 0;
}

// Starts a new peak (Linux: writing 5 to clear_refs resets VmHWM to the current size).
void resetPeak() {
    std::FILE *f = std::fopen("/proc/self/clear_refs", "w");
    if (f) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

struct Fixture {
    RecordDataset dataset;
    std::size_t valueBytes = 0; // text bytes plus 4 per integer
};

std::unique_ptr<Fixture> g_fixture;

Fixture &fixture() {
    if (g_fixture)
        return *g_fixture;
    g_fixture = std::make_unique<Fixture>();
    RecordDataset &ds = g_fixture->dataset;
    ds.setFields({{QStringLiteral("EMP_Numero"), FieldKind::Integer},
                  {QStringLiteral("EMP_Entidade"), FieldKind::Integer},
                  {QStringLiteral("EMP_Data"), FieldKind::String, 10},
                  {QStringLiteral("EMP_Credor"), FieldKind::String, 60},
                  {QStringLiteral("EMP_CPFCNPJ"), FieldKind::String, 18},
                  {QStringLiteral("EMP_Historico"), FieldKind::String, 255},
                  {QStringLiteral("EMP_Valor"), FieldKind::String, 16},
                  {QStringLiteral("EMP_Dotacao"), FieldKind::String, 40},
                  {QStringLiteral("EMP_Tipo"), FieldKind::Integer},
                  {QStringLiteral("EMP_Processo"), FieldKind::String, 20}});
    const QString credores[] = {QStringLiteral("JOSÉ DA SILVA & FILHOS LTDA"),
                                QStringLiteral("Prefeitura Municipal de Cuiabá"),
                                QStringLiteral("CONSTRUTORA SÃO JOÃO S/A"),
                                QStringLiteral("Maria Conceição Araújo"),
                                QStringLiteral("Posto \"Bom Preço\" Comércio de Combustíveis")};
    const QString historicos[] = {
        QStringLiteral("Aquisição de material de expediente conforme processo licitatório nº "),
        QStringLiteral("Pagamento de diárias <viagem à capital> para participação em curso "),
        QStringLiteral("Prestação de serviços de manutenção da frota\r\nReferente ao mês "),
        QStringLiteral("Empenho estimativo de energia elétrica - unidade C:\\PREFEITURA ")};
    std::size_t bytes = 0;
    auto set = [&](int r, int f, const QString &v) {
        ds.setValue(r, f, v);
        bytes += static_cast<std::size_t>(v.size());
    };
    for (int i = 0; i < kRows; ++i) {
        const int r = ds.appendRow();
        ds.setInt(r, 0, i + 1);
        ds.setInt(r, 1, 1 + i % 7);
        set(r, 2,
            QStringLiteral("%1/%2/2012")
                .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                .arg(1 + i % 12, 2, 10, QLatin1Char('0')));
        set(r, 3, credores[i % 5]);
        set(r, 4,
            i % 3 ? QStringLiteral("12.345.678/0001-%1").arg(i % 100, 2, 10, QLatin1Char('0'))
                  : QStringLiteral("123.456.789-%1").arg(i % 100, 2, 10, QLatin1Char('0')));
        set(r, 5, historicos[i % 4] + QString::number(i));
        set(r, 6, QStringLiteral("%1.%2").arg(i % 100000).arg(i % 100, 2, 10, QLatin1Char('0')));
        set(r, 7, QStringLiteral("02.001.04.122.0001.2001.3.3.90.30"));
        ds.setInt(r, 8, i % 3);
        if (i % 4)
            set(r, 9, QStringLiteral("%1/2012").arg(i % 5000));
        bytes += 3 * 4;
    }
    g_fixture->valueBytes = bytes;
    return *g_fixture;
}

QString documentPath() {
    return QDir::tempPath() + QStringLiteral("/bench_datapacket.xml");
}

void memoryCounters(benchmark::State &state, double rssBefore, std::size_t datasetBytes,
                    std::size_t valueBytes) {
    state.counters["peak_MB"] = statusMB("VmHWM");
    state.counters["rss_before_MB"] = rssBefore;
    state.counters["dataset_MB"] = static_cast<double>(datasetBytes) / (1 << 20);
    state.counters["values_MB"] = static_cast<double>(valueBytes) / (1 << 20);
}

void BM_SaveToMemory(benchmark::State &state) {
    Fixture &fx = fixture();
    const double rss = statusMB("VmRSS");
    resetPeak();
    std::size_t size = 0;
    for (auto _ : state) {
        const QByteArray doc = toDatapacket(fx.dataset);
        size = static_cast<std::size_t>(doc.size());
        benchmark::DoNotOptimize(doc.constData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(size) * state.iterations());
    state.counters["document_MB"] = static_cast<double>(size) / (1 << 20);
    memoryCounters(state, rss, fx.dataset.memoryUsed(), fx.valueBytes);
}

void BM_SaveToFile(benchmark::State &state) {
    Fixture &fx = fixture();
    const double rss = statusMB("VmRSS");
    resetPeak();
    for (auto _ : state)
        saveDatapacket(fx.dataset, documentPath());
    const auto size = QFile(documentPath()).size();
    state.SetBytesProcessed(size * state.iterations());
    state.counters["document_MB"] = static_cast<double>(size) / (1 << 20);
    memoryCounters(state, rss, fx.dataset.memoryUsed(), fx.valueBytes);
}

// The loads start from the saved file with the generating dataset gone.
void ensureDocument() {
    if (!QFile::exists(documentPath()))
        saveDatapacket(fixture().dataset, documentPath());
}

void BM_LoadFromFile(benchmark::State &state) {
    ensureDocument();
    const std::size_t values = g_fixture ? g_fixture->valueBytes : 0;
    g_fixture.reset();
    const auto size = QFile(documentPath()).size();
    const double rss = statusMB("VmRSS");
    resetPeak();
    std::size_t used = 0;
    for (auto _ : state) {
        RecordDataset ds;
        loadDatapacket(ds, documentPath());
        used = ds.memoryUsed();
        if (ds.rowCount() != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetBytesProcessed(size * state.iterations());
    state.counters["document_MB"] = static_cast<double>(size) / (1 << 20);
    memoryCounters(state, rss, used, values);
}

void BM_LoadFromMemory(benchmark::State &state) {
    ensureDocument();
    g_fixture.reset();
    QFile file(documentPath());
    file.open(QIODevice::ReadOnly);
    const QByteArray doc = file.readAll();
    const double rss = statusMB("VmRSS");
    resetPeak();
    std::size_t used = 0;
    for (auto _ : state) {
        RecordDataset ds;
        fromDatapacket(ds, doc, documentPath());
        used = ds.memoryUsed();
    }
    state.SetBytesProcessed(static_cast<int64_t>(doc.size()) * state.iterations());
    state.counters["document_MB"] = static_cast<double>(doc.size()) / (1 << 20);
    memoryCounters(state, rss, used, 0);
}

} // namespace

BENCHMARK(BM_SaveToMemory)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LoadFromMemory)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// --hostile DIR: writes one file per kind of hostile datapacket into DIR (for bench/ver-hostile,
// which times "qorb-tcemt ver" on each) and exits.
void writeHostileFiles(const QString &dir) {
    auto fieldsOf = [](int count) {
        std::string s;
        for (int f = 0; f < count; ++f)
            s += "<FIELD attrname=\"F" + std::to_string(10000 + f).substr(1) +
                 "\" fieldtype=\"string\" WIDTH=\"20\"/>";
        return s;
    };
    auto document = [](const std::string &fields, const std::string &rows) {
        return "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
               "<METADATA><FIELDS>" +
               fields + "</FIELDS><PARAMS/></METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
    };
    auto repeat = [](const std::string &piece, int times) {
        std::string out;
        out.reserve(piece.size() * static_cast<std::size_t>(times));
        for (int i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    auto name = [](int f) { return "F" + std::to_string(10000 + f).substr(1); };
    struct File {
        const char *name;
        std::string bytes;
    };
    std::vector<File> files;
    // 4,096 fields, one 8 MiB value, 500,000 empty rows.
    files.push_back(
        {"crash.xml", document(fieldsOf(4096), "<ROW F2000=\"" + std::string(8 << 20, 'x') +
                                                   "\"/>" + repeat("<ROW/>", 500000))});
    // 4,096 fields and empty rows: 2 MB.
    files.push_back({"memory.xml", document(fieldsOf(4096), repeat("<ROW/>", 300000))});
    // 4,096 fields, a few values far into each row.
    std::string wide;
    for (int f = 4000; f < 4096; f += 8)
        wide += " " + name(f) + "=\"valor\"";
    files.push_back({"cells.xml", document(fieldsOf(4096), repeat("<ROW" + wide + "/>", 200))});
    // Attributes out of order and unknown ones: 6 MB.
    std::string shuffled;
    for (int f = 4095; f >= 3995; f -= 4)
        shuffled += " " + name(f) + "=\"v\" X" + std::to_string(f) + "=\"u\"";
    files.push_back(
        {"attributes.xml", document(fieldsOf(4096), repeat("<ROW" + shuffled + "/>", 8000))});
    // One 8 MiB value and 100,000 short rows.
    files.push_back({"amplification.xml",
                     document(fieldsOf(4), "<ROW F0000=\"" + std::string(8 << 20, 'y') + "\"/>" +
                                               repeat("<ROW F0000=\"a\" F0003=\"b\"/>", 100000))});
    // 10 MB of good rows, then a misspelled row.
    files.push_back({"strict.xml", document(fieldsOf(4), repeat("<ROW F0000=\"abc\" F0001=\"def\" "
                                                                "F0002=\"ghi\" F0003=\"jkl\"/>",
                                                                180000) +
                                                             "<Row F0000=\"x\"/>")});
    for (const File &f : files) {
        QFile out(dir + QLatin1Char('/') + QLatin1String(f.name));
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(f.bytes.data(), static_cast<qint64>(f.bytes.size())) !=
                static_cast<qint64>(f.bytes.size()))
            std::fprintf(stderr, "cannot write %s\n", f.name);
        std::printf("%-18s %8.2f MB\n", f.name, static_cast<double>(f.bytes.size()) / (1 << 20));
    }
}

int main(int argc, char **argv) {
    if (argc == 3 && std::string(argv[1]) == "--hostile") {
        writeHostileFiles(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    QFile::remove(documentPath());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(documentPath());
    return 0;
}
