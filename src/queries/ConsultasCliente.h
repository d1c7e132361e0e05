#pragma once
// The client row of the accounting database (CADCLI: the public body, its exercise and the
// module's settings columns), as the general settings window edits it and the main window shows
// it.

#include <QString>

namespace qorb {

// The rows the general settings window edits, and the table its edits go to.
inline const QString kSqlCliente = QStringLiteral("SELECT * FROM CADCLI");
inline const QString kTabelaCliente = QStringLiteral("CADCLI");

struct ClienteExercicio {
    QString cliente;   // CLNT1, the public body's name
    QString exercicio; // MEXER, the exercise year
};

// Both trimmed; empty when the table has no row. Throws DatabaseError.
ClienteExercicio clienteEExercicio();

} // namespace qorb
