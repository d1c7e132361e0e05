// comparar on two remittances of wide court files: the time per MB of the files compared (both
// sides counted) must stay far under 1 s per MB whatever the layout's field count. Two forms:
//   Largo/SemChave: 4,000 fields, rows holding a few values each, no key field (records matched
//     whole): the form whose rows once cost their layout's field count each;
//   Largo/ComChave: a key field and 300 fields, every value given, records matched on the key.
// In each, one record in a hundred differs between the two sides.
#include "Comparacao.h"
#include "Datapacket.h"
#include "RecordDataset.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace qorb;

namespace {

struct Par {
    QTemporaryDir dir;
    qint64 bytes = 0;
};

// Folders a/ and b/ with one file each.
std::unique_ptr<Par> montar(bool comChave) {
    auto p = std::make_unique<Par>();
    std::vector<FieldDef> campos;
    const int nCampos = comChave ? 301 : 4000;
    const int nLinhas = comChave ? 1500 : 30000;
    if (comChave)
        campos.push_back({QStringLiteral("EMP_Numero"), FieldKind::Integer});
    for (int f = int(campos.size()); f < nCampos; ++f)
        campos.push_back(
            {QStringLiteral("EMP_Campo%1").arg(f, 4, 10, QLatin1Char('0')), FieldKind::String, 20});
    for (const char *lado : {"a", "b"}) {
        RecordDataset ds;
        ds.setFields(campos);
        for (int l = 0; l < nLinhas; ++l) {
            const int r = ds.appendRow();
            const bool muda = *lado == 'b' && l % 100 == 7;
            if (comChave) {
                ds.setInt(r, 0, l + 1);
                for (int f = 1; f < nCampos; ++f)
                    ds.setValue(r, f, QStringLiteral("V%1-%2").arg(l).arg(muda && f == 5 ? -f : f));
            } else {
                for (int k = 0; k < 3; ++k)
                    ds.setValue(r, (l * 7 + k * 1301) % nCampos,
                                QStringLiteral("V%1-%2").arg(l).arg(muda ? k + 10 : k));
            }
        }
        QDir().mkpath(p->dir.filePath(QString::fromLatin1(lado)));
        const QString arquivo = p->dir.filePath(QString::fromLatin1(lado) + "/EMPENHO.XML");
        saveDatapacket(ds, arquivo);
        p->bytes += QFileInfo(arquivo).size();
    }
    return p;
}

void comparar(benchmark::State &state, bool comChave) {
    const std::unique_ptr<Par> p = montar(comChave);
    std::size_t diferencas = 0;
    for (auto _ : state) {
        const Comparacao c =
            compararRemessas(lerRemessa(p->dir.filePath("a")), lerRemessa(p->dir.filePath("b")));
        diferencas = c.arquivos.empty() ? 0 : c.arquivos.front().registros.size();
        benchmark::DoNotOptimize(diferencas);
    }
    state.SetBytesProcessed(state.iterations() * p->bytes);
    state.counters["MB"] = double(p->bytes) / (1 << 20);
    state.counters["s_por_MB"] = benchmark::Counter(double(p->bytes) / (1 << 20),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["diferencas"] = double(diferencas);
}

void BM_CompararLargoSemChave(benchmark::State &state) {
    comparar(state, false);
}
void BM_CompararLargoComChave(benchmark::State &state) {
    comparar(state, true);
}

} // namespace

BENCHMARK(BM_CompararLargoSemChave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompararLargoComChave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
