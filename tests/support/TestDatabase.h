#pragma once
// Embedded Firebird databases for tests, built from the scripts under db/schema (or from given
// scripts). A built database is kept as a template in the tests' cache folder, keyed by the
// scripts' text, and copied for each test, so the schema is built once; templates of another
// version of db/schema are removed when a new one is kept.

#include <QString>
#include <QStringList>

// The source tree (QORB_SOURCE_DIR, set by CTest, or the compile-time path).
QString sourceDir();

// The folder where the tests keep built databases between runs: QORB_TEST_CACHE, else the
// build folder's "cache-testes/" (ends with "/"). Never the temporary folder: a test run leaves
// nothing there.
QString pastaCacheTestes();

// The text of every db/schema/*.sql in file-name order.
QStringList schemaScripts();

// Creates fdbPath as a copy of a database built from the scripts (default: the schema).
void criarBancoDeTeste(const QString &fdbPath, const QStringList &scripts = schemaScripts());

// Writes a QORB.INI in local mode into programFolder for the year, with the database folder
// dataFolder (both ending with "/"), plus any extra "Key=Value" lines.
void escreverQorbIni(const QString &programFolder, const QString &dataFolder,
                     const QString &ano = QStringLiteral("2012"), const QStringList &extra = {});
