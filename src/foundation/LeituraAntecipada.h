#pragma once
// A statement's rows read a batch ahead: a thread of its own fetches the next batch of a cursor
// while the caller works on the current one, so the engine's fetching and the program's work on
// the rows go on at once. The batches are those a plain loop over the cursor would make, in the
// same order, with the same rows; a fetch that fails ends the reading and its error comes out in
// place of the batch it fell in, as it would have in the plain loop.
//
// The reader uses the cursor's connection under its lock (TravaConexao), one row at a time, so
// the caller's own statements on the connection go on between two rows. At most four batches
// are read ahead. The fetched values are converted (Cursor::converter) by the reader while it is
// ahead of the caller, else by the caller when it takes the batch: whichever of the two has time.

#include "BaseDados.h"

#include <QString>
#include <QVariantList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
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
    // A statement opened ahead: the reader runs `abrir` (TDM::aberturaCursor) once it is let
    // go (largar, from any thread), and then reads as above, its rows narrowed to those whose
    // column `nomeFiltro` (found as Tabela::coluna finds it; none when empty or missing) has the
    // text `valorFiltro`. Nothing runs on the connection before it is let go.
    LeituraAntecipada(std::function<Cursor()> abrir, int tamanhoLote, QString nomeFiltro,
                      QString valorFiltro);
    // Stops the reader (after the row it may be fetching, or once the statement it may be
    // running returns) and waits for it; the statement is then closed.
    ~LeituraAntecipada();
    // Lets a statement opened ahead run; safe from any thread, once or more.
    void largar();
    // Asks the reader to stop without waiting for it: a statement opened ahead that was not
    // let go yet then never runs, even when it is let go before this reader is destroyed.
    void parar();
    // A function to call once, on whichever thread, when this reader first leaves the
    // connection free: it is as far ahead as it reads and waits for the caller, or it stopped
    // reading (its rows ended, a fetch failed, it was let go); at once when it already did.
    // Replaces one set before that was not called yet.
    void quandoLivre(std::function<void()> f);
    // For a statement opened ahead: waits until it ran (let go first) and throws the error it
    // failed with (DatabaseError), as TDM::cursor would have. Then campos() holds its columns.
    void aguardarAbertura();
    LeituraAntecipada(const LeituraAntecipada &) = delete;
    LeituraAntecipada &operator=(const LeituraAntecipada &) = delete;

    const QStringList &campos() const { return m_campos; }
    // The next batch into `linhas`: false when the rows ended while it was read (no batch
    // follows). Throws the error that ended the reading (DatabaseError) instead of the batch
    // it fell in.
    bool proximoLote(std::vector<QVariantList> &linhas);
    // Rows the caller is done with: freed by whichever thread waits for the other (the reader
    // when it is far enough ahead, the caller when no batch is ready), and by the caller when
    // more than four batches wait to be freed or the reader has stopped.
    void descartar(std::vector<QVariantList> linhas);

private:
    struct Lote {
        std::vector<QVariantList> linhas;
        bool convertido = false;
        bool fim = false;
        std::exception_ptr erro;
    };
    void ler();
    void lerCursor();
    Lote lerLote();
    void terminar();
    // Frees the values of the rows given back, with the lock `l` (held) let go meanwhile; the
    // batches and their rows' room are kept (m_reserva) for the next batches to be read into,
    // so reading a row allocates only its texts.
    void liberarDescarte(std::unique_lock<std::mutex> &l);
    // Converts the batch's rows in order; the first value that cannot be read ends the batch
    // there with its error.
    void converter(Lote &lote) const;

    Cursor m_cursor;
    QStringList m_campos;
    const int m_tamanhoLote;
    int m_colunaFiltro;
    const QString m_valorFiltro;
    // A statement opened ahead: how to run it, the column to narrow by, whether it may run,
    // whether it did (and the error it failed with).
    std::function<Cursor()> m_abrir;
    QString m_nomeFiltro;
    bool m_largado = true;
    bool m_aberto = true;
    std::exception_ptr m_erroAbertura;
    // Called when the reader first leaves the connection free; m_liberou once it did.
    std::function<void()> m_livre;
    bool m_liberou = false;

    std::mutex m_mutex;
    std::condition_variable m_mudou;
    std::deque<Lote> m_prontos;
    std::vector<std::vector<QVariantList>> m_descarte; // for the reader to free
    std::vector<std::vector<QVariantList>> m_reserva;  // emptied rows, to read into
    bool m_leitorParado = false;                       // the reader's thread returned
    std::atomic<bool> m_parar{false};
    bool m_terminou = false; // the reader handed over its last batch
    std::thread m_leitor;
};

} // namespace qorb
