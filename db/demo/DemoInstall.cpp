#include "DemoInstall.h"

#include "Datapacket.h"
#include "FirebirdClient.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <unistd.h>

namespace qorb {
namespace {

const QString kAno = QStringLiteral("2012");
const QString kUsuario = QStringLiteral("QRVQORB8");
const QString kSenha = QStringLiteral("vqto");
constexpr int kEscalaMaxima = 20000;

[[noreturn]] void falha(const QString &texto) {
    throw std::runtime_error(texto.toStdString());
}

QString lerTexto(const QString &arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        falha(QStringLiteral("Não foi possível ler %1: %2").arg(arquivo, f.errorString()));
    return QString::fromUtf8(f.readAll());
}

QStringList scripts(const QString &pasta) {
    QDir d(pasta);
    QStringList out;
    for (const QString &f : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        out << d.filePath(f);
    return out;
}

void escrever(const QString &arquivo, const QByteArray &bytes) {
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        falha(QStringLiteral("Não foi possível gravar %1: %2").arg(arquivo, f.errorString()));
}

// The court table a source file holds: its first line "#@tabela NAME" when there is one, else
// the file's own base name.
QString nomeDaTabela(const QString &arquivo) {
    QFile f(arquivo);
    if (f.open(QIODevice::ReadOnly)) {
        const QString primeira = QString::fromUtf8(f.readLine()).trimmed();
        if (primeira.startsWith(QLatin1String("#@tabela ")))
            return primeira.mid(9).trimmed();
    }
    return QFileInfo(arquivo).completeBaseName();
}

} // namespace

QString pastaFontesDb() {
    // QORB_DB_DIR names it; else the data folder beside the program's bin folder: the installed
    // one (/usr/share/qorb-tcemt/db for /usr/bin/qorb-demo) or the build tree's, which links the
    // sources' folders in the same place. Never a folder named when the program was built: on
    // another machine that path may hold anything.
    const QString env = qEnvironmentVariable("QORB_DB_DIR");
    if (!env.isEmpty())
        return env;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/qorb-tcemt/db"));
}

RecordDataset lerTabelaTexto(const QString &arquivo) {
    const QStringList linhas = lerTexto(arquivo).split('\n');
    RecordDataset ds;
    bool campos = false;
    int numero = 0;
    for (QString l : linhas) {
        ++numero;
        if (l.endsWith('\r'))
            l.chop(1);
        if (l.startsWith('#') || l.trimmed().isEmpty())
            continue;
        const QStringList cel = l.split('\t');
        if (!campos) {
            std::vector<FieldDef> defs;
            for (const QString &c : cel) {
                const QStringList p = c.trimmed().split(':');
                FieldDef f;
                f.name = p.value(0);
                const QString tipo = p.value(1).toLower();
                f.kind = tipo == "i4"     ? FieldKind::Integer
                         : tipo == "r8"   ? FieldKind::Double
                         : tipo == "date" ? FieldKind::Date
                                          : FieldKind::String;
                f.width = p.value(2).toInt();
                if (f.kind == FieldKind::String && f.width <= 0)
                    falha(QStringLiteral("%1: campo %2 sem largura").arg(arquivo, f.name));
                defs.push_back(f);
            }
            ds.setFields(std::move(defs));
            campos = true;
            continue;
        }
        if (cel.size() > ds.fieldCount())
            falha(QStringLiteral("%1, linha %2: %3 valores para %4 campos")
                      .arg(arquivo)
                      .arg(numero)
                      .arg(cel.size())
                      .arg(ds.fieldCount()));
        const int r = ds.appendRow();
        for (int i = 0; i < cel.size(); ++i) {
            try {
                ds.setValue(r, i, cel[i]);
            } catch (const std::exception &e) {
                falha(QStringLiteral("%1, linha %2: %3").arg(arquivo).arg(numero).arg(e.what()));
            }
        }
    }
    if (!campos)
        falha(QStringLiteral("%1: sem a linha de campos").arg(arquivo));
    return ds;
}

void criarInstalacaoDemo(const OpcoesDemo &o) {
    const auto diz = [&](const QString &t) {
        if (o.progresso)
            o.progresso(t);
    };
    // The copies' keys grow with the scale (payment orders by 100000 a copy): beyond the
    // largest scale they would not fit the INTEGER keys.
    if (o.escala < 1 || o.escala > kEscalaMaxima)
        falha(QStringLiteral("Escala inválida: %1 (de 1 a %2)").arg(o.escala).arg(kEscalaMaxima));
    const QString fontes = withSlash(o.fontes.isEmpty() ? pastaFontesDb() : o.fontes);
    if (!QFileInfo(fontes + "schema").isDir())
        falha(QStringLiteral("Pasta de fontes do banco não encontrada: %1 (a pasta do banco "
                             "de demonstração, com schema/, demo/ e aplic/; QORB_DB_DIR ou "
                             "--fontes indicam outra)")
                  .arg(fontes));
    const QString pasta = withSlash(QDir(o.pasta).absolutePath());
    const QString dados = pasta + QStringLiteral("dados/");
    const QString arq = dados + QStringLiteral("ARQ") + kAno + '/';
    if (!QDir().mkpath(arq))
        falha(QStringLiteral("Não é possível criar o diretório: %1").arg(arq));

    // Settings of the suite, local mode. Every path is relative to the program folder, so a
    // copy of the folder (cp -a) works on its own database and court folder.
    escrever(pasta + QStringLiteral("QORB.INI"),
             QStringLiteral("[QORB]\r\nAno=%1\r\nCaminho_Base_Dados=dados/\r\nServidor=\r\n"
                            "TERMINAL_SERVICES=N\r\n")
                 .arg(kAno)
                 .toUtf8());

    // The database: schema, then the demo rows, then the scale-up.
    const QString banco = arq + QStringLiteral("QORB") + kAno + QStringLiteral(".FDB");
    QStringList textos;
    QStringList nomes;
    for (const QString &s : scripts(fontes + "schema")) {
        textos << lerTexto(s);
        nomes << QStringLiteral("esquema: ") + QFileInfo(s).fileName();
    }
    for (const QString &s : scripts(fontes + "demo")) {
        QString texto = lerTexto(s);
        if (texto.contains(QLatin1String("{ESCALA}"))) {
            if (o.escala <= 1)
                continue;
            texto.replace(QLatin1String("{ESCALA}"), QString::number(o.escala));
        }
        textos << texto;
        nomes << QStringLiteral("dados: ") + QFileInfo(s).fileName();
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &t : textos)
        hash.addData(t.toUtf8());
    // The cache of a scale: "qorb-demo-e<scale>-<hash of the scripts>.fdb".
    const QString prefixoCache = QStringLiteral("qorb-demo-e%1-").arg(o.escala);
    const QString pastaCache = o.pastaCache.isEmpty() ? QString() : withSlash(o.pastaCache);
    const QString cache = pastaCache + prefixoCache +
                          QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".fdb");
    const bool usarCache = !pastaCache.isEmpty() && QDir().mkpath(pastaCache);
    QFile::remove(banco);
    if (usarCache && QFileInfo::exists(cache)) {
        diz(QStringLiteral("Copiando o banco de demonstração %1").arg(banco));
        if (!QFile::copy(cache, banco))
            falha(QStringLiteral("Não foi possível gravar %1").arg(banco));
    } else {
        const QString novo = banco + QStringLiteral(".novo");
        QFile::remove(novo);
        diz(QStringLiteral("Criando o banco %1").arg(banco));
        createDatabase(novo, kUsuario, kSenha);
        for (int i = 0; i < textos.size(); ++i) {
            QElapsedTimer relogio;
            relogio.start();
            runSqlScript(novo, textos[i], kUsuario, kSenha);
            diz(QStringLiteral("  %1 (%2 s)")
                    .arg(nomes[i], QString::number(relogio.elapsed() / 1000.0, 'f', 1)));
        }
        if (usarCache) {
            const QString tmp = cache + QStringLiteral(".%1").arg(getpid());
            // Whoever finishes first publishes it; a failed copy or rename leaves nothing.
            if (QFile::copy(novo, tmp))
                ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(cache).constData());
            QFile::remove(tmp);
            // Databases of this scale built from other scripts are out of date.
            QDir d(pastaCache);
            for (const QString &f : d.entryList({prefixoCache + QStringLiteral("*.fdb")},
                                                QDir::Files))
                if (d.filePath(f) != cache)
                    QFile::remove(d.filePath(f));
        }
        if (!QFile::rename(novo, banco))
            falha(QStringLiteral("Não foi possível gravar %1").arg(banco));
    }
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                     QFile::WriteGroup);

    // Each text table of a source folder written into a folder in the datapacket form.
    const auto copiarTabelas = [&](const QString &origem, const QString &destino,
                                   const QString &legenda) {
        QDir d(origem);
        const QStringList arquivos = d.entryList({QStringLiteral("*.txt")}, QDir::Files);
        if (arquivos.isEmpty())
            return;
        if (!QDir().mkpath(destino))
            falha(QStringLiteral("Não é possível criar o diretório: %1").arg(destino));
        for (const QString &f : arquivos) {
            const RecordDataset ds = lerTabelaTexto(d.filePath(f));
            const QString nome = nomeDaTabela(d.filePath(f));
            const bool maiusculo = nome == nome.toUpper();
            saveDatapacket(ds, destino + nome + (maiusculo ? ".XML" : ".xml"));
            diz(QStringLiteral("  %1: %2").arg(legenda, nome));
        }
    };

    // The court program's folder with its reference tables: db/aplic holds the exercise's
    // tables, and a sub-folder named after another year holds that year's (some windows read
    // the following year's tables).
    const QString aplic = pasta + QStringLiteral("aplic/");
    const auto tabelasDoAno = [&](const QString &origem, const QString &ano) {
        copiarTabelas(origem, aplic + QStringLiteral("XML TCE/") + ano + '/',
                      QStringLiteral("tabela do Aplic ") + ano);
    };
    tabelasDoAno(fontes + "aplic", kAno);
    QDir fontesAplic(fontes + "aplic");
    for (const QString &sub : fontesAplic.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (sub.size() == 4 && sub.toInt() > 0)
            tabelasDoAno(fontesAplic.filePath(sub), sub);

    // The files the accounting suite's annex module leaves in the database folder (the revenue
    // waivers of the guidelines law), and the justification of documents not sent typed for
    // each remittance type into the output folder "saida/", where a run into it reads them.
    copiarTabelas(fontes + "demo/dados", arq, QStringLiteral("arquivo do banco"));
    QDir fontesSaida(fontes + "demo/saida");
    for (const QString &tipo : fontesSaida.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copiarTabelas(fontesSaida.filePath(tipo), pasta + QStringLiteral("saida/") + tipo + '/',
                      QStringLiteral("saída ") + tipo);

    // PARAM_TCEMT.XML: the court program's install folder.
    RecordDataset param;
    param.setFields({FieldDef{QStringLiteral("LOCAL_APLIC"), FieldKind::String, 255}});
    param.setValue(param.appendRow(), 0, QStringLiteral("aplic/"));
    saveDatapacket(param, pasta + QStringLiteral("PARAM_TCEMT.XML"));
    diz(QStringLiteral("Instalação de demonstração pronta em %1").arg(pasta));
}

} // namespace qorb
