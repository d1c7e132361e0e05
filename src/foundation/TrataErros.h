#pragma once
// Turns database errors into the suite's Portuguese messages; ends the program after a
// deadlock; tells who locked the database for maintenance.

#include <QString>
#include <functional>

namespace qorb {

// Upper-cases a to z only; accented letters keep their case.
QString upperAscii(const QString &text);

// The detail of a matched pattern: a line feed and the text from where the pattern starts up
// to and including the next double quote (or to the end).
QString RETORNA(const QString &msg, const QString &upperMsg, const QString &pattern);

// The maintenance lock of the database: BLOQBANCO, BLOQNOME, BLOQMSG read over a second,
// separate connection. Returns false when it cannot be read.
struct BloqueioBanco {
    QString bloqbanco, bloqnome, bloqmsg;
};
using LeitorBloqueio = std::function<bool(BloqueioBanco &)>;
bool lerBloqueioBanco(BloqueioBanco &out);
// Replaces the reader (tests); an empty function restores the default.
void setLeitorBloqueio(LeitorBloqueio leitor);

// Shows the message or messages for a database error text; true when something was shown.
bool Tratar_Erro(const QString &msg);

} // namespace qorb
