#pragma once
// The run history: every run that writes court files keeps a copy of what it produced in the
// program folder's "HISTORICO/", one entry (a folder) per run, named by entity, remittance
// type, reference month and time: "0001_MENSAL_03_20120410-153012". An entry holds
//   ENTRADA.JSON    what the run was (parameters, outcome, counts, the ZIP's SHA-256)
//   MANIFESTO.JSON  the run's manifest as written in the output folder
//   LOG_ERROS.XML   the run's validation log
//   ARQUIVOS/       every court file written, in its type folder (MENSAL/ORGAO.XML)
//   ZIP/            the run's ZIP, when it made one
// An entry is built in a hidden folder beside the others and renamed in whole, never over an
// existing entry, and never changed afterwards: the marks of what was sent to the court and the
// retention setting live apart, in the history folder's HISTORICO.JSON. Retention (by count, by
// age) removes the oldest entries, never one marked as sent. Every file of the history is read
// as a regular file of its folder, never through a link, within a bound.

#include "RecordDataset.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace qorb {

inline constexpr char kPastaHistorico[] = "HISTORICO";

// ProgramFolder() + "HISTORICO/".
QString pastaHistoricoPrograma();

// A history operation that failed; the text names the history folder and the reason.
class ErroHistorico : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a front end knows of a run that ended, as plain values.
struct DadosExecucao {
    QString pastaSaida; // the output folder, holding the run's MANIFESTO.JSON
    QString logErros;   // the LOG_ERROS.XML the run wrote
    int entidade = 0;
    QStringList tipos;       // type folders without the slash: "CARGA_INICIAL", "MENSAL", ...
    int mes = 0;             // 1..12 for a Mensal run, else 0
    QString data;            // dd/mm/yyyy of a Tempestivos run
    QString resultado;       // "sucesso", "advertencias", "erros"
    QStringList semArquivos; // entries of the choice list the run left out
    int erros = 0;
    int advertencias = 0;
    QDateTime momento; // when the run ended
};

struct EntradaHistorico {
    QString nome;  // the folder's name
    QString pasta; // its path, ending with "/"
    QDateTime momento;
    int entidade = 0;
    QStringList tipos;
    int mes = 0;
    QString data;
    QString resultado;
    int arquivos = 0; // court files kept
    int erros = 0;
    int advertencias = 0;
    QString zip; // the ZIP's name in ZIP/, empty when the run made none
    QString zipSha256;
    QString saida;           // the run's output folder
    QJsonObject parametros;  // the manifest's parameters (for a run again with the same ones)
    QStringList semArquivos; // the choice list's entries the run left out
    bool enviada = false;
    QDateTime enviadaEm;

    // The reference as the name shows it: "03", "20120315" (Tempestivos), "ANUAL".
    QString referencia() const;
    QJsonObject paraJson() const;
    QString pastaArquivos() const { return pasta + QStringLiteral("ARQUIVOS"); }
    QString caminhoLog() const { return pasta + QStringLiteral("LOG_ERROS.XML"); }
};

// How long entries are kept: at most `entradas` entries, none older than `dias` days (0: no
// limit). Entries marked as sent are always kept and count like the others.
struct Retencao {
    int entradas = 0;
    int dias = 0;
};
Retencao lerRetencao(const QString &pastaHistorico);
void gravarRetencao(const QString &pastaHistorico, const Retencao &r); // throws ErroHistorico

// Keeps the run that wrote d.pastaSaida's manifest: copies every file the manifest lists (each
// checked against its SHA-256), the ZIP, the manifest and the log into a new entry, then applies
// the retention setting. Throws ErroHistorico when the entry cannot be made complete (nothing
// is left of it then); `removidas` receives the entries retention removed and `avisos` what
// retention could not remove.
EntradaHistorico registrarNoHistorico(const QString &pastaHistorico, const DadosExecucao &d,
                                      QStringList *removidas = nullptr,
                                      QStringList *avisos = nullptr);

// Every readable entry, oldest first; folders that are not entries, or whose ENTRADA.JSON cannot
// be read, are named in `ilegiveis`.
std::vector<EntradaHistorico> listarHistorico(const QString &pastaHistorico,
                                              QStringList *ilegiveis = nullptr);
// One entry by its name; throws ErroHistorico when there is no such entry.
EntradaHistorico lerEntradaHistorico(const QString &pastaHistorico, const QString &nome);
// Whether a text can be an entry's name (nothing else is ever opened as one).
bool nomeDeEntradaValido(const QString &nome);

// The validation log an entry keeps (read as a regular file of the entry, within a bound). Throws
// ErroHistorico or DatapacketError.
RecordDataset lerLogDaEntrada(const EntradaHistorico &e);

// Marks an entry as the one sent to the court (or takes the mark away). Throws ErroHistorico.
void marcarEnviada(const QString &pastaHistorico, const QString &nome, bool enviada,
                   const QDateTime &quando = QDateTime::currentDateTime());

// Removes what the retention setting does not keep; returns the names removed. `avisos`
// receives the entries that could not be removed.
QStringList aplicarRetencao(const QString &pastaHistorico, const Retencao &r,
                            const QDateTime &agora, QStringList *avisos = nullptr);

} // namespace qorb
