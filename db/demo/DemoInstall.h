#pragma once
// Builds a demo install: a program folder with QORB.INI (local mode) and PARAM_TCEMT.XML, the
// 2012 database made from db/schema with the demo rows of db/demo, and the court folder
// "aplic/XML TCE/2012/" with the sample court tables of db/aplic in the datapacket form. The
// files of db/demo/dados (annex files of the accounting suite) go into the database folder and
// those of db/demo/saida/<type> (the typed justification of documents not sent) into the output
// folder "saida/<type>/", in the datapacket form too.

#include "RecordDataset.h"

#include <QString>
#include <functional>

namespace qorb {

struct OpcoesDemo {
    QString pasta;  // the program folder to build (created; an existing database is replaced)
    int escala = 1; // multiplies the volume of the transactional tables
    QString fontes; // the db/ folder of the sources (default: pastaFontesDb())
    // A folder where the built database is kept, keyed by the scripts' text and the scale, and
    // copied on later calls (tests build many installs from the same sources); empty: none.
    // Keeping a new one removes those of the same scale built from other scripts.
    QString pastaCache;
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
