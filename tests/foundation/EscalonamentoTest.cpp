// The window's thread and a run behind it share the processor through settings the threads
// they start inherit: the run's readers and writer, Qt's painting pool.
#include "Escalonamento.h"

#include <gtest/gtest.h>
#include <thread>

namespace qorb {
namespace {

struct Ajustes {
    unsigned long long fatiaNs = 0;
    int nice = 0;
};

Ajustes destaThread() {
    return {fatiaDestaThreadNs(), niceDestaThread()};
}

// Runs f on a new thread, then reads the settings of a thread that one starts.
template <class F> std::pair<Ajustes, Ajustes> noFilhoDe(F f) {
    Ajustes pai, filho;
    std::thread t([&] {
        f();
        pai = destaThread();
        std::thread([&] { filho = destaThread(); }).join();
    });
    t.join();
    return {pai, filho};
}

TEST(Escalonamento, ThreadsStartedByTheWindowAndByARunInheritTheirSettings) {
    const Ajustes padrao = noFilhoDe([] {}).first;
    const auto [janela, pintura] = noFilhoDe([] { fatiaCurtaNestaThread(); });
    const auto [run, leitor] = noFilhoDe([] { trabalhoDeFundoNestaThread(); });

    EXPECT_EQ(janela.nice, padrao.nice);
    EXPECT_EQ(pintura.nice, padrao.nice);
    EXPECT_EQ(run.nice, 10);
    EXPECT_EQ(leitor.nice, 10);
    if (padrao.fatiaNs == 0)
        GTEST_SKIP() << "this kernel reports no time slice per thread";
    EXPECT_EQ(janela.fatiaNs, 100'000u);
    EXPECT_EQ(pintura.fatiaNs, 100'000u);
    EXPECT_EQ(run.fatiaNs, padrao.fatiaNs);
    EXPECT_EQ(leitor.fatiaNs, padrao.fatiaNs);
}

TEST(Escalonamento, ABackgroundJobStartedFromTheWindowGoesBackToTheDefaultSlice) {
    const Ajustes padrao = noFilhoDe([] {}).first;
    // The window's thread starts the run's thread: it must not keep the window's slice.
    Ajustes doRun;
    std::thread([&] {
        fatiaCurtaNestaThread();
        std::thread([&] {
            trabalhoDeFundoNestaThread();
            doRun = destaThread();
        }).join();
    }).join();
    EXPECT_EQ(doRun.nice, 10);
    if (padrao.fatiaNs != 0)
        EXPECT_EQ(doRun.fatiaNs, padrao.fatiaNs);
    // Asking twice changes nothing.
    std::thread([&] {
        trabalhoDeFundoNestaThread();
        trabalhoDeFundoNestaThread();
        EXPECT_EQ(niceDestaThread(), 10);
    }).join();
}

} // namespace
} // namespace qorb
