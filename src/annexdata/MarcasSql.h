#pragma once
// Statements written with marks: "{Nome}" (a letter, then letters, digits or "_") stands for a
// value that preencherMarcas puts in, every mark in one pass, so a value is never read again for
// marks. The values are SQL already: a number, a literal made by literalSql, or a fixed part of
// the program's own statement; text from the database or the user only ever goes in as a
// literal. A mark without a value is a mistake of the program: it throws, so no statement
// reaches the database with a mark left in it.
//
//   preencherMarcas("... WHERE MES = {MM} AND DATAE <= {D}",
//                   {{"MM", literalSql(QString("03"))}, {"D", literalSql(QDate(2012, 3, 31))}});
//   // ... WHERE MES = '03' AND DATAE <= '31.03.2012'

#include <QDate>
#include <QString>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qorb {

// A statement's mark that has no value.
class MarcaSemValor : public std::logic_error {
public:
    explicit MarcaSemValor(const QString &marca)
        : std::logic_error(
              QStringLiteral("Consulta com a marca {%1} sem valor").arg(marca).toStdString()) {}
};

using ValoresMarcas = std::vector<std::pair<QString, QString>>;

// The statement with each mark replaced by its value (names compared as written). Braces that
// do not form a mark ("{}", "{ x }") stay as they are. Throws MarcaSemValor.
QString preencherMarcas(const QString &modelo, const ValoresMarcas &valores);

// A text as an SQL string literal: in apostrophes, each apostrophe inside doubled.
QString literalSql(const QString &texto);
// A date as the literal the database reads as day.month.year ('01.03.2012').
QString literalSql(const QDate &data);

} // namespace qorb
