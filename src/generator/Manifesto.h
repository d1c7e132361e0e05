#pragma once
// The run manifest: after a run that wrote files, "MANIFESTO.JSON" is written in the output
// folder, beside (never inside) the type folders, so the ZIP and the folders the court receives
// stay exactly as they are. It records the run's parameters, the program version, the database
// and its client row, every file written with its records, bytes and SHA-256, and the ZIP with
// the SHA-256 of the archive and of each entry. conferirManifesto checks a folder or a ZIP
// against it and names what changed.

#include <QJsonObject>
#include <QString>
#include <vector>

namespace qorb {

class UAplic;

inline constexpr char kManifesto[] = "MANIFESTO.JSON";

// The SHA-256 of a file's bytes, in lower-case hex; throws std::runtime_error when unreadable.
QString sha256Arquivo(const QString &caminho);
// The same of bytes in memory.
QString sha256Dados(const QByteArray &dados);

// The manifest of the run as it ended (the files written, the ZIP, the parameters).
QJsonObject montarManifesto(const UAplic &a);
// Writes it as Caminho + "MANIFESTO.JSON" (beside its place, then renamed in). Throws
// std::runtime_error when it cannot be written.
void escreverManifesto(const UAplic &a);
// The same in two steps: the manifest's text (every file read back for its hash), then written.
QByteArray textoManifesto(const UAplic &a);
void gravarManifesto(const UAplic &a, const QByteArray &texto);

struct DiferencaManifesto {
    QString arquivo;  // path relative to the output folder, or the ZIP entry
    QString problema; // "alterado", "ausente", "a mais"
};

struct ResultadoConferencia {
    QString manifesto;                      // the manifest used
    int conferidos = 0;                     // files compared
    std::vector<DiferencaManifesto> difere; // empty: everything matches
};

// Checks an output folder (holding MANIFESTO.JSON) or a ZIP written by a run (its manifest is
// in the output folder, the parent of the ZIP's type folder) against the manifest. Throws
// std::runtime_error with a clear message when there is no manifest or it cannot be read.
ResultadoConferencia conferirManifesto(const QString &pastaOuZip);

} // namespace qorb
