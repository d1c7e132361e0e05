#pragma once
// The lock of one database connection. Qt's connections and the Firebird client's statements on
// one attachment are used by one thread at a time: a statement's rows may be fetched on a reader
// thread (LeituraAntecipada) while the run's thread runs its lookups on the same connection, each
// call under this lock. Callers get it in the order they asked (first come, first served), so a
// reader fetching row after row never keeps the run's thread waiting for more than one row.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace qorb {

class TravaConexao {
public:
    void lock();
    void unlock();
    // Whether another thread waits for the lock: for its holder, to let it go between rows.
    bool haQuemEspere() const { return m_proxima.load(std::memory_order_relaxed) > m_atendida + 1; }

    // For measuring (bench_run): every hold of any connection's lock is told as it ends, with
    // the holding thread's label (rotularThread; empty when it has none) and when it began and
    // ended (steady clock, ns). Nothing is told while none is set.
    using Posse = void (*)(const std::string &rotulo, std::int64_t inicioNs, std::int64_t fimNs);
    static void observarPosses(Posse observador);
    static void rotularThread(std::string rotulo);

private:
    std::mutex m_mutex;
    std::condition_variable m_vez;
    std::atomic<std::uint64_t> m_proxima{0}; // the ticket the next caller takes
    std::uint64_t m_atendida = 0;            // the ticket that holds the lock
};

} // namespace qorb
