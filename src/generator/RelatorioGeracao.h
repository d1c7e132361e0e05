#pragma once
// The report of a generation run: what it made of each file, its outcome and its message. The
// window, `gerar --json`, the manifest and whatever follows a run (the run history) read it;
// the run alone writes it. Read it between runs, or from the observer's hooks on the run's own
// thread.

#include "AtomicFile.h"
#include "Catalogo.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qorb {

// State icons of the file list.
enum class IconeArquivo {
    ComErros = 0,
    Gerado = 1,
    SemRegistros = 2,
    Preenchendo = 3,
    ComAdvertencia = 4
};

// One row of the file list.
struct LinhaArquivo {
    QString arquivo;   // caption: the file name
    QString tipo;      // TipoPasta, the remittance type as the list shows it
    QString registros; // number of records
    QString data;      // dd/mm/yyyy
    QString tamanho;   // "1,234 Kb"
    QString status;    // "", "n REGISTROS COM ERROS!", "COM ADVERTÊNCIA!"
    IconeArquivo icone = IconeArquivo::Preenchendo;
    int quantidade = 0; // records, as a number
    bool gravado = false;
    qint64 bytes = 0;
    bool produzido = true; // false: the run has no generator for this file yet
    // The SHA-256 of the bytes written, when the run's writer took it, and the file's identity
    // then (a file changed since is read back for the manifest).
    QString sha256;
    IdentidadeArquivo identidade;
    TipoRemessa remessa = TipoRemessa::CargaInicial; // the type whose folder holds the file
};

// The file list's status of a file the module has no generator for yet.
inline constexpr char kStatusSemGerador[] = "NÃO GERADO: SEM GERADOR NO MÓDULO";
// The file list's status of a file whose writing failed (a full disk): the run ends as a failure.
inline constexpr char kStatusFalhaGravacao[] = "FALHA NA GRAVAÇÃO";
// The file list's status of a file the user's stop left unwritten or removed.
inline constexpr char kStatusCancelado[] = "CANCELADO";

enum class ResultadoGeracao {
    Sucesso,         // every file written, log empty
    ComAdvertencias, // written, with warnings in the log
    ComErros,        // some files had errors
    Interrompida,    // a pre-check stopped it before any file
    Cancelada,       // the user stopped it
    Falha,           // a database or disk error ended it
};

struct RelatorioGeracao {
    // The outcome and the message the run showed last (its closing message, or the check's or
    // failure's message that ended it).
    ResultadoGeracao resultado = ResultadoGeracao::Falha;
    QString mensagem;
    // The file list, in the order the run met the files.
    std::vector<LinhaArquivo> arquivos;
    // Files of the run that the catalogue says are produced but have no generator yet.
    QStringList naoProduzidos;
    // The output folder as the run used it (ending with a separator) and the archive written
    // there, if any.
    QString caminho;
    QString arquivoZip;
    // The file and the row of the books that ended the run by a failure, where there is one.
    QString arquivoFalha;
    int registroFalha = 0;
    // Errors of the whole run (ErrosGeral); the findings themselves are in the run's log.
    int erros = 0;
    // Each statement the generators ran, headed by its file (the "SQL dos Arquivos" page).
    QStringList sqls;

    bool algumGravado() const {
        for (const LinhaArquivo &l : arquivos)
            if (l.gravado)
                return true;
        return false;
    }
};

} // namespace qorb
