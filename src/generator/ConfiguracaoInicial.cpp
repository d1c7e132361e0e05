/*
 * Checks and stores the first-start settings. validarConfiguracao turns the user's input into
 * ValoresConfiguracao and returns a message instead of throwing. testarConexao opens the database
 * with those values and compares its exercise year. gravarConfiguracao writes PARAM_TCEMT.XML and
 * QORB.INI into the program folder and restores the former if the latter fails. The later two take
 * the values the first works out, and both path checks go through separarCaminho, which enforces
 * the ARQ<year>/QORB<year>.FDB layout.
 */
#include "ConfiguracaoInicial.h"

#include "BaseDados.h"
#include "Datapacket.h"
#include "IniFile.h"
#include "PastaAplic.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace qorb {
namespace {

const QString kRegra = QStringLiteral(
    "O banco de dados deve ser o arquivo QORB<ano>.FDB dentro de uma pasta ARQ<ano> (por "
    "exemplo /srv/qorb/ARQ2012/QORB2012.FDB).");

// Splits a database path laid out as ROOT ARQ<ano> SEP QORB<ano>.FDB: the root (ending with its
// separator) and the year; false when the path does not follow the layout.
bool separarCaminho(const QString &caminho, QChar sep, QString *raiz, QString *ano) {
    // Example with '/': /srv/qorb/ARQ2012/QORB2012.FDB puts fim at the last slash and gives the
    // file name QORB2012.FDB and year 2012. inicio lands on the slash before ARQ2012, so the root
    // is /srv/qorb/. fim <= 0 refuses a path with no separator, or with one only at the start.
    const int fim = caminho.lastIndexOf(sep);
    if (fim <= 0)
        return false;
    static const QRegularExpression arquivo(QStringLiteral("^QORB([0-9]{4})\\.FDB$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = arquivo.match(caminho.mid(fim + 1));
    if (!m.hasMatch())
        return false;
    const int inicio = caminho.lastIndexOf(sep, fim - 1);
    if (inicio < 0)
        return false;
    // Unlike the file name, the folder name is compared case-sensitively, so arq2012 is refused.
    if (caminho.mid(inicio + 1, fim - inicio - 1) != QStringLiteral("ARQ") + m.captured(1))
        return false;
    *raiz = caminho.left(inicio + 1);
    *ano = m.captured(1);
    return true;
}

} // namespace

QString validarConfiguracao(const ConfiguracaoInicial &c, ValoresConfiguracao *v) {
    static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
    const QString anoDado = c.ano.trimmed();
    if (!anoDado.isEmpty() && !quatroDigitos.match(anoDado).hasMatch())
        return QStringLiteral("Ano inválido: \"%1\" (informe os quatro dígitos do exercício).")
            .arg(c.ano);
    QString raiz, ano;
    if (c.modoServidor()) {
        const QString caminho = c.caminhoServidor.trimmed();
        if (caminho.isEmpty())
            return QStringLiteral("Informe o caminho do banco de dados no servidor.");
        // Any path not starting with '/' is split on backslashes, and SO_Servidor follows the same
        // choice.
        const QChar sep = caminho.startsWith('/') ? QChar('/') : QChar('\\');
        if (!separarCaminho(caminho, sep, &raiz, &ano))
            return QStringLiteral("O caminho %1 não segue a organização das pastas do QORB.\n")
                       .arg(caminho) +
                   kRegra;
        // Port 0 adds no suffix. For example, host db port 3050 gives servidor "db/3050" and
        // conexao "db/3050:/srv/qorb/ARQ2012/QORB2012.FDB".
        if (c.porta < 0 || c.porta > 65535)
            return QStringLiteral("Porta inválida: %1.").arg(c.porta);
        // The pattern needs at least one character, so an empty host or one with spaces is
        // refused.
        static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9._-]+$"));
        if (!host.match(c.servidor.trimmed()).hasMatch())
            return QStringLiteral("Nome de servidor inválido: \"%1\".").arg(c.servidor);
        v->servidor =
            c.servidor.trimmed() + (c.porta > 0 ? QStringLiteral("/%1").arg(c.porta) : QString());
        v->soServidor = sep == '/' ? QStringLiteral("LINUX") : QStringLiteral("WINDOWS");
        v->diretorioServidor = QStringLiteral("./");
        v->caminhoBaseDados = raiz;
        v->conexao = v->servidor + ':' + caminho;
    } else {
        if (c.banco.trimmed().isEmpty())
            return QStringLiteral("Informe o arquivo do banco de dados (QORB<ano>.FDB).");
        // Made absolute first. Qt gives '/' separators here on every platform, so the split on '/'
        // holds. The layout is checked before existence, so a badly named file gets the rule
        // message.
        const QString arquivo = QFileInfo(c.banco.trimmed()).absoluteFilePath();
        if (!separarCaminho(arquivo, '/', &raiz, &ano))
            return QStringLiteral("O arquivo %1 não segue a organização das pastas do QORB.\n")
                       .arg(arquivo) +
                   kRegra;
        if (!QFileInfo(arquivo).isFile())
            return QStringLiteral("O arquivo %1 não existe.").arg(arquivo);
        // Cleared so that gravarConfiguracao writes an empty Servidor in local mode.
        v->servidor.clear();
        v->soServidor.clear();
        v->diretorioServidor.clear();
        v->caminhoBaseDados = raiz;
        v->conexao = arquivo;
    }
    if (!anoDado.isEmpty() && anoDado != ano)
        return QStringLiteral("O ano informado (%1) não confere com o do banco de dados "
                              "QORB%2.FDB.")
            .arg(anoDado, ano);
    v->ano = ano;
    v->aplic.clear();
    // An empty folder leaves v->aplic empty, which makes gravarConfiguracao skip PARAM_TCEMT.XML.
    if (!c.aplic.trimmed().isEmpty()) {
        const QString aplic = withSlash(QFileInfo(c.aplic.trimmed()).absoluteFilePath());
        if (!QFileInfo(aplic).isDir())
            return QStringLiteral("A pasta do Aplic %1 não existe.").arg(aplic);
        v->aplic = aplic;
    }
    return QString();
}

// Every failure comes back as text rather than as an exception. The year read from CADCLI is
// trimmed before the exact comparison with v.ano.
QString testarConexao(const ConfiguracaoInicial &c, const ValoresConfiguracao &v) {
    TDM sessao;
    try {
        sessao.conectar(v.conexao, c.usuario, c.senha);
    } catch (const std::exception &e) {
        return QStringLiteral("Não foi possível abrir o banco de dados %1:\n%2")
            .arg(v.conexao, QString::fromUtf8(e.what()));
    }
    QString exercicio;
    try {
        exercicio = sessao.exercicio().trimmed();
    } catch (const std::exception &e) {
        return QStringLiteral("O banco de dados %1 abriu, mas não tem o cadastro do cliente "
                              "(CADCLI) do QORB:\n%2")
            .arg(v.conexao, QString::fromUtf8(e.what()));
    }
    if (exercicio != v.ano)
        return QStringLiteral("O banco de dados %1 é do exercício \"%2\", não de %3.")
            .arg(v.conexao, exercicio, v.ano);
    return QString();
}

// Order matters: create the data folder, write PARAM_TCEMT.XML, then save QORB.INI. The previous
// PARAM_TCEMT.XML bytes are kept so a failed INI save can put them back.
void gravarConfiguracao(const ConfiguracaoInicial &c, const ValoresConfiguracao &v) {
    const QString pasta = ProgramFolder();
    if (c.modoServidor()) {
        // The year's data folder (TCEMTPARAM.INI) lies under the program folder.
        const QString dados = pasta + QStringLiteral("ARQ") + v.ano;
        if (!QDir().mkpath(dados))
            throw std::runtime_error(
                QStringLiteral("Não é possível criar o diretório: %1").arg(dados).toStdString());
    }
    // The existing file is found in any letter case, while the new one is always written under
    // kParamTcemt's own spelling.
    const QString paramAntigo = findInFolderNoCase(pasta, kParamTcemt);
    const bool tinhaParam = QFileInfo(paramAntigo).isFile();
    QByteArray paramAnterior;
    if (!v.aplic.isEmpty()) {
        if (tinhaParam) {
            QFile f(paramAntigo);
            if (f.open(QIODevice::ReadOnly))
                paramAnterior = f.readAll();
        }
        RecordDataset param;
        param.setFields({FieldDef{QStringLiteral("LOCAL_APLIC"), FieldKind::String, 255}});
        // A one-row dataset whose single field LOCAL_APLIC holds the folder.
        param.setValue(param.appendRow(), 0, caminhoParaGravar(v.aplic));
        try {
            saveDatapacket(param, pasta + kParamTcemt);
        } catch (const DatapacketError &e) {
            throw std::runtime_error(e.message().toStdString());
        }
    }
    IniFile ini(findInFolderNoCase(pasta, kQorbIni));
    const QString s = kQorbSection;
    ini.writeString(s, QStringLiteral("Ano"), v.ano);
    // Local paths go through caminhoParaGravar; the server root is kept as the server sees it.
    ini.writeString(s, QStringLiteral("Caminho_Base_Dados"),
                    c.modoServidor() ? v.caminhoBaseDados : caminhoParaGravar(v.caminhoBaseDados));
    ini.writeString(s, QStringLiteral("Servidor"), v.servidor);
    if (c.modoServidor()) {
        ini.writeString(s, QStringLiteral("SO_Servidor"), v.soServidor);
        ini.writeString(s, QStringLiteral("Diretorio_Servidor"), v.diretorioServidor);
    }
    // An empty login is not written, so any value already in the file stays.
    if (!c.usuario.isEmpty())
        ini.writeString(s, QStringLiteral("Usuario_BD"), c.usuario);
    if (!c.senha.isEmpty())
        ini.writeString(s, QStringLiteral("Senha_BD"), c.senha);
    try {
        ini.save();
    } catch (const std::exception &) {
        // The court folder's file goes back to what it was, so nothing is half written.
        if (!v.aplic.isEmpty()) {
            if (tinhaParam) {
                QFile f(pasta + kParamTcemt);
                if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    f.write(paramAnterior);
            } else {
                QFile::remove(pasta + kParamTcemt);
            }
        }
        // The original exception is rethrown after the rollback.
        throw;
    }
    // A login kept in the file is for this user's eyes only.
    if (!c.senha.isEmpty())
        QFile::setPermissions(ini.path(), QFile::ReadOwner | QFile::WriteOwner);
    // A copy under another letter case would be read instead of the new one.
    if (!v.aplic.isEmpty() && tinhaParam && paramAntigo != pasta + kParamTcemt)
        QFile::remove(paramAntigo);
}

} // namespace qorb
