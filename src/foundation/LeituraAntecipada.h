#pragma once
// A statement's rows read a batch ahead: a thread of its own fetches the next batch of a cursor
// while the caller works on the current one, so the engine's fetching and the program's work on
// the rows go on at once. The batches are those a plain loop over the cursor would make, in the
// same order, with the same rows; a fetch that fails ends the reading and its error comes out in
// place of the batch it fell in, as it would have in the plain loop.
//
// The reader uses the cursor's connection under its lock (TravaConexao), one row at a time, so
// the caller's own statements on the connection go on between two rows. At most two batches are
// read ahead. The fetched values are converted (Cursor::converter) by the reader while it is
// ahead of the caller, else by the caller when it takes the batch: whichever of the two has time.

#include "BaseDados.h"

#include <QString>
#include <QVariantList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace qorb {

class LeituraAntecipada {
public:
    // Batches of up to `tamanhoLote` rows; with `colunaFiltro` >= 0 only the rows whose value
    // of that column has the text `valorFiltro` (textoDoValor) count, the others are dropped.
    // The reader starts at once.
    LeituraAntecipada(Cursor cursor, int tamanhoLote, int colunaFiltro = -1,
                      QString valorFiltro = QString());
    // Stops the reader (after the row it may be fetching) and waits for it; the statement is
    // then closed.
    ~LeituraAntecipada();
    LeituraAntecipada(const LeituraAntecipada &) = delete;
    LeituraAntecipada &operator=(const LeituraAntecipada &) = delete;

    const QStringList &campos() const { return m_cursor.campos(); }
    // The next batch into `linhas`: false when the rows ended while it was read (no batch
    // follows). Throws the error that ended the reading (DatabaseError) instead of the batch
    // it fell in.
    bool proximoLote(std::vector<QVariantList> &linhas);

private:
    struct Lote {
        std::vector<QVariantList> linhas;
        bool convertido = false;
        bool fim = false;
        std::exception_ptr erro;
    };
    void ler();
    Lote lerLote();
    // Converts the batch's rows in order; the first value that cannot be read ends the batch
    // there with its error.
    void converter(Lote &lote) const;

    Cursor m_cursor;
    const int m_tamanhoLote;
    const int m_colunaFiltro;
    const QString m_valorFiltro;

    std::mutex m_mutex;
    std::condition_variable m_mudou;
    std::deque<Lote> m_prontos;
    std::atomic<bool> m_parar{false};
    bool m_terminou = false; // the reader handed over its last batch
    std::thread m_leitor;
};

} // namespace qorb
