#pragma once
// The statements a generation run sends to the database, collected from the run itself: the run
// of the given remittance types goes through every pre-check, generator and check in check-only
// mode (nothing is written) and every query it opens is recorded as it is sent, with the file
// being generated. So the statements the schema is checked against are produced by the code,
// never copied by hand.

#include "UAplic.h"

#include <QString>
#include <QStringList>

#include <array>
#include <ostream>
#include <vector>

// One remittance run: the types ticked, the month of a Mensal (1 to 12), the date of a
// Tempestivos run, the entity (0: all of them) and statements run on the database first (the
// client's settings that choose among a generator's statements), one a line.
struct RemessaDeConsulta {
    const char *nome; // for test names: "CargaOrcamentoMensal03"
    std::array<bool, qorb::kTiposRemessa> tipos;
    int mes = 3;
    const char *dataTempestivo = "";
    int entidade = 1;
    const char *ajustes = "";
};

// Test names show the run by its name.
inline void PrintTo(const RemessaDeConsulta &r, std::ostream *os) {
    *os << r.nome;
}

// A statement as the run sent it: the remittance folder and file it was sent for ("MENSAL
// EMPENHO.XML"; the pre-checks carry the name of the type alone) and its text.
struct ConsultaEnviada {
    QString origem;
    QString sql;
};

// Runs the remittance on the database the session (DM) is connected to, with the
// registry's generators in check-only mode, and returns each distinct statement the run sent, in
// the order first sent. `falhas` receives the run's outcome when it failed (the last message).
std::vector<ConsultaEnviada> consultasDaRemessa(const qorb::RegistroGeradores &registro,
                                                const RemessaDeConsulta &remessa,
                                                const QString &pastaSaida, QStringList *falhas);
