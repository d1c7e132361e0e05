#pragma once
// The program's first settings: where the year's database is (a local file or a file on a
// Firebird server), the exercise year and the court program's folder. The first-start window and
// "qorb-tcemt configurar" check them, try the connection and write QORB.INI and PARAM_TCEMT.XML
// into the program folder.
//
// The suite finds the database as Caminho_Base_Dados + "ARQ" + year + "/QORB" + year + ".FDB", so
// a database file is given by its path, which must follow that layout: the file
// QORB<year>.FDB (any letter case) in a folder named ARQ<year>. Caminho_Base_Dados becomes the
// folder above ARQ<year>; a file that does not follow the layout is refused with that rule.

#include <QString>

namespace qorb {

struct ConfiguracaoInicial {
    QString banco;           // local mode: the database file
    QString servidor;        // server mode: host name or address
    int porta = 0;           // server mode: 0 for the server's default port
    QString caminhoServidor; // server mode: the database file as the server sees it
    QString ano;             // exercise year; when empty, the one of the file name
    QString aplic;           // the court program's folder (LOCAL_APLIC); empty: not written
    QString usuario;         // database login; empty: the suite's fixed one
    QString senha;

    bool modoServidor() const { return !servidor.trimmed().isEmpty(); }
};

// The keys the settings come to.
struct ValoresConfiguracao {
    QString ano;
    QString caminhoBaseDados;  // Caminho_Base_Dados
    QString servidor;          // Servidor ("host" or "host/port")
    QString soServidor;        // SO_Servidor (server mode)
    QString diretorioServidor; // Diretorio_Servidor (server mode): the program folder
    QString conexao;           // what the connection opens ("host/port:path" or the file)
    QString aplic;             // LOCAL_APLIC, ending with "/"
};

// Checks the settings and works out the keys. Empty when they are sound; otherwise the problem,
// in Portuguese, for the user.
QString validarConfiguracao(const ConfiguracaoInicial &c, ValoresConfiguracao *valores);

// Opens the database as the settings say and reads its exercise year. Empty when it opens and
// the year agrees; otherwise what failed, plainly.
QString testarConexao(const ConfiguracaoInicial &c, const ValoresConfiguracao &v);

// Writes QORB.INI (keeping its other keys when there is one) and, when a court folder is given,
// PARAM_TCEMT.XML, into the program folder; paths inside the program folder are written relative
// to it. Throws std::runtime_error with the reason; nothing is left half written.
void gravarConfiguracao(const ConfiguracaoInicial &c, const ValoresConfiguracao &v);

} // namespace qorb
