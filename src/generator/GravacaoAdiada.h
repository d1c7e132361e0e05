#pragma once
// Finished court files written while the run goes on: the run encodes a file's document and
// hands it over, and a thread of its own writes it (the temporary file, every write, the sync,
// the rename and the folder's sync, as saveDatapacket does) while the run's thread goes on to
// the next files' statements, which is when the engine works and the program waits. Documents
// are written in the order they were handed over; handing one over waits only while those
// waiting their turn would pass `limite` bytes, so a big file's document being written keeps
// neither the small files after it nor the statements between them waiting.
//
// The writer hashes each document it wrote (SHA-256), so the manifest need not read the files
// back; it notes the file's identity on the disk (size, change time, inode) with it, so a file
// changed since is read again.
//
// A write's outcome is known once the run collects it: at each file it closes (what is done,
// without waiting) and before anything reads the output folder (the ZIP, the manifest, a stop
// that removes what was written; then it waits for all). Once a write fails, the documents
// after it are not written: a file that could not be written, and one dropped after it, is
// never counted as written, and the failure ends the run naming the file, as it did when files
// were written in place.

#include "AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace qorb {

// Used by one thread, the run's.
class GravacaoAdiada {
public:
    // Documents waiting their turn (not the one being written) may add up to `limite` bytes
    // before a new one waits; one alone never waits, whatever its size.
    explicit GravacaoAdiada(qint64 limite = kLimitePadrao);
    ~GravacaoAdiada(); // awaits every write handed over; their outcomes are dropped
    GravacaoAdiada(const GravacaoAdiada &) = delete;
    GravacaoAdiada &operator=(const GravacaoAdiada &) = delete;

    static constexpr qint64 kLimitePadrao = 32LL * 1024 * 1024;

    // What a finished write left: the file and its row in the run's file list, and either the
    // failure (a DatapacketError naming the file), or that it was dropped after an earlier
    // failure, or the hash of the bytes written and the file's identity.
    struct Desfecho {
        QString caminho;
        int linha = -1;
        std::exception_ptr falha;
        bool descartado = false;
        QString sha256;
        IdentidadeArquivo identidade;
        bool gravado() const { return !falha && !descartado; }
    };

    // Hands `documento` over to be written to `caminho` (writeDatapacket).
    void iniciar(QByteArray documento, QString caminho, int linha);
    bool pendente() const;
    // The outcomes of the writes finished since the last call, in the order handed over,
    // without waiting.
    std::vector<Desfecho> concluidas();
    // Waits for every write handed over; then the same as concluidas(). The writer's thread
    // is gone when it returns.
    std::vector<Desfecho> aguardar();

private:
    struct Pedido {
        QByteArray documento;
        QString caminho;
        int linha = -1;
    };
    void escrever();

    const qint64 m_limite;
    mutable std::mutex m_mutex;
    std::condition_variable m_mudou;
    std::deque<Pedido> m_fila; // waiting their turn
    qint64 m_bytesNaFila = 0;  // of the documents waiting their turn
    bool m_escrevendo = false;
    bool m_falhou = false; // a write failed: the rest are dropped
    bool m_encerrar = false;
    std::vector<Desfecho> m_concluidas;
    std::thread m_escritor;
};

} // namespace qorb
