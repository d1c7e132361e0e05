#pragma once
// The suite's settings file QORB.INI, the folder codes of CaminhoDB and the module's own
// settings file TCEMTPARAM.INI. Every routine reads the files afresh on each call.

#include <QString>
#include <stdexcept>

namespace qorb {

inline const QString kQorbIni = QStringLiteral("QORB.INI");
inline const QString kQorbSection = QStringLiteral("QORB");
inline const QString kTcemtParamIni = QStringLiteral("TCEMTPARAM.INI");
inline const QString kTcemtSection = QStringLiteral("TCEMT");

// A folder that had to be created and could not be.
class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of an environment variable; empty when unset or empty.
QString GetEnvVarValue(const QString &name);

// The per-user settings folder used under terminal services, ending with "/": $APPDATA (as on
// the suite's other platform), else $XDG_CONFIG_HOME, else ~/.config; then Tavorin/QORB_8/.
// Empty when none of them is known.
QString perUserSettingsFolder();

// The folder, ending with a separator, in which the settings file arqIni must be opened.
QString camIniUsuario(const QString &arqIni, bool substituir = false);

// The full path of QORB.INI as the module reads it.
QString qorbIniPath();

// The folder path for a folder code ("B", "D", "RTM", "TD", ...), compared without regard to
// case. Throws FolderError when a folder that must be created cannot be, and
// std::invalid_argument when a code needs the year as a number and it is not one.
QString CaminhoDB(const QString &tipo);

// The generator's settings, section TCEMT of TCEMTPARAM.INI in the folder of code "D".
struct TcemtParam {
    QString caminho;        // CAMINHO: output folder, ends with a separator
    qint64 conciliacao = 0; // CONCILIACAO (up to 10 digits)
    int tipoArquivo = 2;    // TIPOARQUIVO: 0..3, -1 none
    QString dataTempestivo; // DATATEMPESTIVO: dd/mm/yyyy
    int referencia = -1;    // REFERENCIA: 0 = January
    QString caminhoVisual;  // CAMINHOVISUAL: last folder of the XML viewer

    static QString filePath();
    static TcemtParam read();
    // Writes the generator's keys (all but CAMINHOVISUAL).
    void writeGenerator() const;
    // Writes only CAMINHOVISUAL.
    static void writeCaminhoVisual(const QString &folder);
};

} // namespace qorb
