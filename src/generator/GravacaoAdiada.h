#pragma once
// A finished court file written while the run goes on: the run encodes the file's document and
// hands it over, and a thread of its own writes it (the temporary file, every write, the sync,
// the rename and the folder's sync, as saveDatapacket does) while the run's thread goes on to
// the next file's statement, which is when the engine works and the program waits. At most one
// file is being written: handing over the next waits for the one before.
//
// The write's outcome is only known once it is awaited. The run awaits it before it closes the
// next file and before anything reads the output folder (the ZIP, the manifest, a stop that
// removes what was written), so a file that could not be written is never counted as written
// and ends the run as a failure naming it, as it did when it was written in place.

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>
#include <thread>

namespace qorb {

class GravacaoAdiada {
public:
    GravacaoAdiada() = default;
    ~GravacaoAdiada(); // awaits the pending write; its outcome is dropped
    GravacaoAdiada(const GravacaoAdiada &) = delete;
    GravacaoAdiada &operator=(const GravacaoAdiada &) = delete;

    // What an awaited write left: the file and its row in the run's file list, and the
    // failure (a DatapacketError naming the file) when it was not written.
    struct Desfecho {
        QString caminho;
        int linha = -1;
        std::exception_ptr falha;
    };

    // Starts writing `documento` to `caminho` (writeDatapacket). Precondition: nothing pending
    // (await it first).
    void iniciar(QByteArray documento, QString caminho, int linha);
    bool pendente() const { return m_escritor.joinable(); }
    // Waits for the pending write; no value when nothing was pending.
    std::optional<Desfecho> aguardar();

private:
    std::thread m_escritor;
    Desfecho m_desfecho;
};

} // namespace qorb
