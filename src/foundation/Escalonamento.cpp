#include "Escalonamento.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qorb {

namespace {

// The kernel's struct sched_attr (uapi linux/sched/types.h); glibc before 2.41 has no wrapper.
struct AtributosEscalonamento {
    std::uint32_t size;
    std::uint32_t sched_policy;
    std::uint64_t sched_flags;
    std::int32_t sched_nice;
    std::uint32_t sched_priority;
    std::uint64_t sched_runtime; // for the normal policy: the slice, in ns (0: the default)
    std::uint64_t sched_deadline;
    std::uint64_t sched_period;
};

constexpr std::uint32_t kPoliticaNormal = 0; // SCHED_OTHER
constexpr std::uint32_t kPoliticaLote = 3;   // SCHED_BATCH

// The shortest slice the kernel takes (0.1 ms).
constexpr std::uint64_t kFatiaCurtaNs = 100'000;
constexpr int kNiceDeFundo = 10;

bool lerAtributos(AtributosEscalonamento &a) {
    std::memset(&a, 0, sizeof a);
    return syscall(SYS_sched_getattr, 0, &a, sizeof a, 0) == 0;
}

// Sets the calling thread's slice (0: the default) and raises its nice value to `nice` (never
// lowers it), keeping its policy. Only a thread on the normal or batch policy has a slice; any
// other is left alone.
// Where the kernel (or a sandbox) refuses the call, the nice value is set the older way.
void definir(std::uint64_t fatiaNs, int nice) {
    AtributosEscalonamento a;
    if (lerAtributos(a)) {
        if (a.sched_policy != kPoliticaNormal && a.sched_policy != kPoliticaLote)
            return;
        a.size = sizeof a;
        a.sched_flags = 0;
        a.sched_runtime = fatiaNs;
        // A lower nice value than the thread has needs a privilege: keep the current one then.
        if (nice > a.sched_nice)
            a.sched_nice = nice;
        if (syscall(SYS_sched_setattr, 0, &a, 0) == 0)
            return;
    }
    if (nice > niceDestaThread())
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
}

} // namespace

void fatiaCurtaNestaThread() {
    definir(kFatiaCurtaNs, std::numeric_limits<int>::min()); // the nice value stays
}

void trabalhoDeFundoNestaThread() {
    definir(0, kNiceDeFundo);
}

unsigned long long fatiaDestaThreadNs() {
    AtributosEscalonamento a;
    return lerAtributos(a) ? a.sched_runtime : 0;
}

int niceDestaThread() {
    errno = 0;
    const int n = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return errno == 0 ? n : 0;
}

} // namespace qorb
