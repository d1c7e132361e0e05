#include "Settings.h"

#include "IniFile.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qorb {

QString GetEnvVarValue(const QString &name) {
    return qEnvironmentVariable(name.toUtf8().constData());
}

QString perUserSettingsFolder() {
    QString base = GetEnvVarValue(QStringLiteral("APPDATA"));
    if (base.trimmed().isEmpty())
        base = GetEnvVarValue(QStringLiteral("XDG_CONFIG_HOME"));
    if (base.trimmed().isEmpty()) {
        const QString home = GetEnvVarValue(QStringLiteral("HOME"));
        if (!home.trimmed().isEmpty())
            base = home + QStringLiteral("/.config");
    }
    if (base.trimmed().isEmpty())
        return QString();
    const QChar sep = base.contains('/') ? QChar('/') : QChar('\\');
    return base + sep + "Tavorin" + sep + "QORB_8" + sep;
}

QString camIniUsuario(const QString &arqIni, bool substituir) {
    const QString program = ProgramFolder();
    const QString perUser = perUserSettingsFolder();
    const IniFile ini(program + kQorbIni);
    const bool terminal =
        ini.readString(kQorbSection, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N"))
            .trimmed() == QLatin1String("S");
    if (!terminal || perUser.isEmpty())
        return program;
    const bool hasCopy = QFileInfo::exists(findInFolderNoCase(perUser, arqIni));
    if (!hasCopy || substituir) {
        if (!QDir().mkpath(perUser))
            return program;
        const QString source = findInFolderNoCase(program, arqIni);
        // QFile::copy refuses to overwrite an existing file, as the suite's copy does.
        if (!QFile::copy(source, perUser + arqIni))
            return program;
    }
    return QFileInfo::exists(findInFolderNoCase(perUser, arqIni)) ? perUser : program;
}

QString qorbIniPath() {
    return camIniUsuario(kQorbIni, false) + QStringLiteral("qorb.ini");
}

namespace {

// The path up to and including the first "QORB_8" (matched in any case, written in upper case).
QString suiteRoot(const QString &path) {
    QString out;
    for (int i = 0; i < path.size(); ++i) {
        if (path.mid(i, 6).toUpper() == QLatin1String("QORB_8")) {
            out += QStringLiteral("QORB_8");
            return out;
        }
        out += path[i];
    }
    return out;
}

QString created(const QString &folder) {
    QDir d(folder);
    if (!d.exists() && !QDir().mkdir(folder))
        throw FolderError(
            (QStringLiteral("Não é possível criar o diretório: ") + folder).toStdString());
    return folder;
}

int yearMinus(const QString &ano, int n) {
    bool ok = false;
    const int y = ano.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' não é um valor inteiro válido").arg(ano).toStdString());
    return y - n;
}

// n of "DA3"/"BA3": the number after the first two letters, 1 when there is none.
int codeOffset(const QString &code) {
    const QString rest = code.mid(2);
    if (rest.isEmpty())
        return 1;
    bool ok = false;
    const int n = rest.toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' não é um valor inteiro válido").arg(rest).toStdString());
    return n;
}

} // namespace

QString CaminhoDB(const QString &tipo) {
    const IniFile ini(qorbIniPath());
    auto key = [&](const char *k) { return ini.readString(kQorbSection, QString::fromLatin1(k)); };
    const QString ano = key("Ano");
    const QString ser = key("Servidor");
    QString serTabdef = key("ServidorTABDEF");
    const QString soServidor =
        ini.readString(kQorbSection, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    QString cam = key("Caminho_Base_Dados");
    QString dir = key("Diretorio_Servidor");
    // Folders of this machine written relative are taken from the program folder; the server's
    // own paths are the server's.
    if (ser.isEmpty())
        cam = resolverCaminho(cam);
    else
        dir = resolverCaminho(dir);
    QString camTabdef = key("Caminho_Base_Dados_TABDEF");
    if (serTabdef.isEmpty())
        serTabdef = ser;
    if (camTabdef.isEmpty())
        camTabdef = suiteRoot(cam);

    const QString sep =
        soServidor == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    const QString localRoot = suiteRoot(cam);
    const QString networkRoot = suiteRoot(dir);
    const QString code = tipo.toUpper();
    // Folders of this machine are joined with "/"; Sep is the database server's separator.
    const QString L = QStringLiteral("/");
    const QString arq = QStringLiteral("ARQ");

    auto olderYear = [&](int n) { return QString::number(yearMinus(ano, n)); };
    auto bxa = [&]() -> int { // B2A, B3A, B4A
        return code.startsWith("B2A") ? 2 : code.startsWith("B3A") ? 3 : 4;
    };
    const bool isBxa = code.startsWith("B2A") || code.startsWith("B3A") || code.startsWith("B4A");

    if (!ser.isEmpty()) {
        if (code == "D")
            return dir + arq + ano + L;
        if (code == "B")
            return ser + ':' + cam + arq + ano + sep;
        if (code.startsWith("DA"))
            return dir + arq + olderYear(codeOffset(code)) + L;
        if (code.startsWith("BA"))
            return ser + ':' + cam + arq + olderYear(codeOffset(code)) + sep;
        if (isBxa)
            return ser + ':' + cam + arq + olderYear(bxa()) + sep;
        if (code == "TD")
            return withSlash(networkRoot) + "TABDEF" + L;
        if (code == "TB") {
            const bool endsSep = camTabdef.endsWith('\\') || camTabdef.endsWith('/');
            return serTabdef + ':' + camTabdef + (endsSep ? QString() : sep) + "TABDEF" + sep;
        }
        if (code == "BK")
            return cam + arq + ano + sep;
        if (code == "BKA")
            return cam + arq + olderYear(1) + sep;
        if (code == "BKT")
            return cam + arq + ano + sep + "TEMP" + sep;
        if (code == "BKAD")
            return created(dir + arq + ano + L + "BCK" + L);
        if (code == "BKAB") {
            created(dir + arq + ano + L + "BCK" + L);
            return cam + arq + ano + sep + "BCK" + sep;
        }
        if (code == "AP")
            return dir;
        if (code == "TPD")
            return created(dir + arq + ano + L + "TEMP" + L);
        if (code == "TPB") {
            created(dir + arq + ano + L + "TEMP" + L);
            return cam + arq + ano + sep + "TEMP" + sep;
        }
        if (code == "DE")
            return created(dir + arq + ano + L + "EXPORTA" + L);
        if (code == "DI")
            return created(dir + arq + ano + L + "IMPORTA" + L);
        if (code == "RTM")
            return created(dir + "RTM" + L);
        if (code == "EXE")
            return withSlash(networkRoot);
        return QString();
    }

    if (code == "B" || code == "D" || code == "BK")
        return cam + arq + ano + L;
    if (code.startsWith("BA") || code.startsWith("DA"))
        return cam + arq + olderYear(codeOffset(code)) + L;
    if (isBxa)
        return cam + arq + olderYear(bxa()) + L;
    if (code == "AP")
        return cam;
    if (code == "BKAD" || code == "BKAB")
        return created(cam + arq + ano + L + "BCK" + L);
    if (code == "TPB" || code == "TPD")
        return created(cam + arq + ano + L + "TEMP" + L);
    if (code == "DE")
        return created(cam + arq + ano + L + "EXPORTA" + L);
    if (code == "DI")
        return created(cam + arq + ano + L + "IMPORTA" + L);
    if (code == "RTM")
        return created(cam + "RTM" + L);
    if (code == "EXE")
        return withSlash(localRoot);
    return withSlash(localRoot) + "TABDEF" + L;
}

QString TcemtParam::filePath() {
    return CaminhoDB(QStringLiteral("D")) + kTcemtParamIni;
}

TcemtParam TcemtParam::read() {
    const IniFile ini(filePath());
    TcemtParam p;
    p.caminho = resolverCaminho(ini.readString(kTcemtSection, QStringLiteral("CAMINHO")));
    p.conciliacao =
        ini.readString(kTcemtSection, QStringLiteral("CONCILIACAO")).trimmed().toLongLong();
    p.tipoArquivo = ini.readInteger(kTcemtSection, QStringLiteral("TIPOARQUIVO"), 2);
    p.dataTempestivo = ini.readString(kTcemtSection, QStringLiteral("DATATEMPESTIVO"));
    p.referencia = ini.readInteger(kTcemtSection, QStringLiteral("REFERENCIA"), -1);
    p.caminhoVisual =
        resolverCaminho(ini.readString(kTcemtSection, QStringLiteral("CAMINHOVISUAL")));
    return p;
}

void TcemtParam::writeGenerator() const {
    IniFile ini(filePath());
    ini.writeString(kTcemtSection, QStringLiteral("CAMINHO"), caminhoParaGravar(caminho));
    ini.writeString(kTcemtSection, QStringLiteral("CONCILIACAO"), QString::number(conciliacao));
    ini.writeInteger(kTcemtSection, QStringLiteral("TIPOARQUIVO"), tipoArquivo);
    ini.writeString(kTcemtSection, QStringLiteral("DATATEMPESTIVO"), dataTempestivo);
    ini.writeInteger(kTcemtSection, QStringLiteral("REFERENCIA"), referencia);
    ini.save();
}

void TcemtParam::writeCaminhoVisual(const QString &folder) {
    IniFile ini(filePath());
    ini.writeString(kTcemtSection, QStringLiteral("CAMINHOVISUAL"), caminhoParaGravar(folder));
    ini.save();
}

} // namespace qorb
