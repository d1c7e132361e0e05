#pragma once
// Builds a demo install: a program folder with QORB.INI (local mode) and PARAM_TCEMT.XML, the
// 2012 database made from db/schema with the demo rows of db/demo, and the court folder
// "aplic/XML TCE/2012/" with the sample court tables of db/aplic in the datapacket form.

#include "RecordDataset.h"

#include <QString>
#include <functional>

namespace qorb {

struct OpcoesDemo {
    QString pasta;  // the program folder to build (created; an existing database is replaced)
    int escala = 1; // multiplies the volume of the transactional tables
    QString fontes; // the db/ folder of the sources (default: pastaFontesDb())
    // Keep the built database in the temporary folder, keyed by the scripts' text and the
    // scale, and copy it on later calls (tests build many installs from the same sources).
    bool usarCache = false;
    std::function<void(const QString &)> progresso; // optional progress lines
};

// Builds the install; throws std::runtime_error with a clear message on failure.
void criarInstalacaoDemo(const OpcoesDemo &opcoes);

// Where the demo's sources are: QORB_DB_DIR, else share/qorb-tcemt/db beside the program's bin
// folder (installed, or the build tree's links to the sources).
QString pastaFontesDb();

// Reads a court table in the text form of db/aplic (a field line NAME:TYPE:WIDTH separated by
// tabs, then one row per line; "#" lines are comments; empty cells are nulls).
RecordDataset lerTabelaTexto(const QString &arquivo);

} // namespace qorb
