#include "Historico.h"

#include "AtomicFile.h"
#include "Datapacket.h"
#include "LeituraSegura.h"
#include "Manifesto.h"
#include "Paths.h"
#include "Sha256.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace qorb {

namespace {

const QString kEntradaJson = QStringLiteral("ENTRADA.JSON");
const QString kConfiguracao = QStringLiteral("HISTORICO.JSON");
constexpr qint64 kMaxJson = qint64(64) << 20;
constexpr qint64 kBloco = qint64(1) << 20;

QByteArray enc(const QString &p) {
    return QFile::encodeName(p);
}

[[noreturn]] void falhar(const QString &pasta, const QString &porque) {
    throw ErroHistorico(
        QStringLiteral("Histórico de remessas (%1): %2").arg(pasta, porque).toStdString());
}

const QRegularExpression &padraoNome() {
    static const QRegularExpression r(
        QStringLiteral("^[0-9]{4}_[A-Z_+]{5,60}_(?:[0-9]{2}|[0-9]{8}|ANUAL)_[0-9]{8}-[0-9]{6}"
                       "(?:-[0-9]{1,4})?$"));
    return r;
}

// Hidden work folders: ".NOME.parcial-PID" (an entry being built), ".NOME.removendo-PID".
const QRegularExpression &padraoTrabalho() {
    static const QRegularExpression r(QStringLiteral("^\\..+\\.(?:parcial|removendo)-([0-9]+)$"));
    return r;
}

// The history's own JSON files, read as regular files of their folder within a bound.
QJsonObject lerJson(const QString &pasta, const QString &relativo, bool ausenteVazio) {
    QByteArray texto;
    try {
        ArquivoNaPasta f(pasta, relativo);
        texto = f.lerTudo(kMaxJson);
    } catch (const LeituraRecusada &e) {
        if (ausenteVazio && e.motivo() == LeituraRecusada::Motivo::Ausente)
            return QJsonObject();
        falhar(pasta, QString::fromUtf8(e.what()));
    } catch (const std::length_error &e) {
        falhar(pasta, QString::fromUtf8(e.what()));
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        falhar(pasta, QStringLiteral("%1 não é um JSON válido").arg(relativo));
    return doc.object();
}

void gravarJson(const QString &caminho, const QJsonObject &o) {
    gravarArquivo(caminho, QJsonDocument(o).toJson(QJsonDocument::Indented));
}

void sincronizarPasta(const QString &pasta) {
    const int fd = ::open(enc(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void criarPasta(const QString &caminho) {
    if (::mkdir(enc(caminho).constData(), 0755) != 0 && errno != EEXIST)
        throw FileWriteError(caminho, errno, motivoDoSistema(errno));
    struct stat st {};
    if (::lstat(enc(caminho).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw FileWriteError(caminho, ENOTDIR, motivoDoSistema(ENOTDIR));
}

// Creates every folder of a relative path under base.
void criarPastas(const QString &base, const QString &relativo) {
    QString atual = base;
    const QStringList partes = relativo.split(QLatin1Char('/'));
    for (int i = 0; i + 1 < partes.size(); ++i) {
        atual = joinPath(atual, partes[i]);
        criarPasta(atual);
    }
}

// Copies pasta/relativo (a regular file of the folder, never through a link) to destino and
// answers its SHA-256.
QString copiarArquivo(const QString &pasta, const QString &relativo, const QString &destino) {
    ArquivoNaPasta origem(pasta, relativo);
    AtomicFile alvo(destino);
    alvo.begin();
    Sha256 h;
    QByteArray bloco(int(std::min(kBloco, std::max<qint64>(origem.tamanho(), 1))),
                     Qt::Uninitialized);
    for (;;) {
        const qint64 n = origem.ler(bloco.data(), bloco.size());
        if (n <= 0)
            break;
        h.adicionar(bloco.constData(), n);
        alvo.writeAll(bloco.constData(), n);
    }
    alvo.commit();
    return h.hex();
}

QString textoMomento(const QDateTime &m) {
    return m.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString referenciaDe(int mes, const QString &data) {
    if (mes >= 1 && mes <= 12)
        return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    const QDate d = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid())
        return d.toString(QStringLiteral("yyyyMMdd"));
    return QStringLiteral("ANUAL");
}

EntradaHistorico entradaDeJson(const QString &pastaHistorico, const QString &nome,
                               const QJsonObject &o) {
    EntradaHistorico e;
    e.nome = nome;
    e.pasta = withSlash(joinPath(pastaHistorico, nome));
    e.momento = QDateTime::fromString(o.value(QStringLiteral("momento")).toString(), Qt::ISODate);
    e.entidade = o.value(QStringLiteral("entidade")).toInt();
    for (const QJsonValue &v : o.value(QStringLiteral("tipos")).toArray())
        e.tipos << v.toString();
    e.mes = o.value(QStringLiteral("mes")).toString().toInt();
    e.data = o.value(QStringLiteral("data")).toString();
    e.resultado = o.value(QStringLiteral("resultado")).toString();
    e.arquivos = o.value(QStringLiteral("arquivos")).toInt();
    e.erros = o.value(QStringLiteral("erros")).toInt();
    e.advertencias = o.value(QStringLiteral("advertencias")).toInt();
    const QJsonObject zip = o.value(QStringLiteral("zip")).toObject();
    e.zip = zip.value(QStringLiteral("arquivo")).toString();
    e.zipSha256 = zip.value(QStringLiteral("sha256")).toString();
    e.saida = o.value(QStringLiteral("saida")).toString();
    e.parametros = o.value(QStringLiteral("parametros")).toObject();
    for (const QJsonValue &v : o.value(QStringLiteral("semArquivos")).toArray())
        e.semArquivos << v.toString();
    if (!e.momento.isValid() || e.entidade <= 0)
        falhar(pastaHistorico, QStringLiteral("%1/%2 incompleto").arg(nome, kEntradaJson));
    return e;
}

QJsonObject lerConfiguracao(const QString &pasta) {
    if (!QFileInfo::exists(pasta))
        return QJsonObject();
    return lerJson(pasta, kConfiguracao, true);
}

void gravarConfiguracao(const QString &pasta, const QJsonObject &o) {
    try {
        QDir().mkpath(pasta);
        gravarJson(joinPath(pasta, kConfiguracao), o);
    } catch (const FileWriteError &e) {
        falhar(pasta, e.message());
    }
}

std::map<QString, QDateTime> enviadas(const QJsonObject &config) {
    std::map<QString, QDateTime> r;
    const QJsonObject o = config.value(QStringLiteral("enviadas")).toObject();
    for (auto it = o.begin(); it != o.end(); ++it)
        r[it.key()] = QDateTime::fromString(it.value().toString(), Qt::ISODate);
    return r;
}

bool processoVivo(qint64 pid) {
    return pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

// Work folders a killed process left (an entry half built, an entry half removed).
void removerRestos(const QString &pasta) {
    const QDir dir(pasta);
    for (const QString &n : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = padraoTrabalho().match(n);
        if (m.hasMatch() && !processoVivo(m.captured(1).toLongLong()) &&
            !QFileInfo(dir.filePath(n)).isSymLink())
            QDir(dir.filePath(n)).removeRecursively();
    }
}

// Renames a finished work folder to the entry's name, never over an existing folder: a name
// taken gets "-2", "-3", ...
QString publicar(const QString &pasta, const QString &trabalho, const QString &nome) {
    for (int i = 1; i < 1000; ++i) {
        const QString final = i == 1 ? nome : nome + QStringLiteral("-%1").arg(i);
        const QByteArray de = enc(joinPath(pasta, trabalho)), para = enc(joinPath(pasta, final));
        int rc =
            ::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, para.constData(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without RENAME_NOREPLACE: a non-empty folder is never replaced by
            // rename, and an entry is never empty.
            struct stat st {};
            if (::lstat(para.constData(), &st) == 0) {
                errno = EEXIST;
            } else {
                rc = ::rename(de.constData(), para.constData());
            }
        }
        if (rc == 0) {
            sincronizarPasta(pasta);
            return final;
        }
        if (errno != EEXIST && errno != ENOTEMPTY)
            throw FileWriteError(joinPath(pasta, final), errno, motivoDoSistema(errno));
    }
    throw FileWriteError(joinPath(pasta, nome), EEXIST, motivoDoSistema(EEXIST));
}

} // namespace

QString pastaHistoricoPrograma() {
    return withSlash(ProgramFolder() + QLatin1String(kPastaHistorico));
}

bool nomeDeEntradaValido(const QString &nome) {
    return padraoNome().match(nome).hasMatch();
}

QString EntradaHistorico::referencia() const {
    return referenciaDe(mes, data);
}

QJsonObject EntradaHistorico::paraJson() const {
    QJsonObject o;
    o[QStringLiteral("entrada")] = nome;
    o[QStringLiteral("momento")] = momento.toString(Qt::ISODate);
    o[QStringLiteral("entidade")] = entidade;
    o[QStringLiteral("tipos")] = QJsonArray::fromStringList(tipos);
    if (mes > 0)
        o[QStringLiteral("mes")] = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    if (!data.isEmpty())
        o[QStringLiteral("data")] = data;
    o[QStringLiteral("resultado")] = resultado;
    o[QStringLiteral("arquivos")] = arquivos;
    o[QStringLiteral("erros")] = erros;
    o[QStringLiteral("advertencias")] = advertencias;
    o[QStringLiteral("zip")] = zip.isEmpty() ? QJsonValue() : QJsonValue(zip);
    o[QStringLiteral("zipSha256")] = zipSha256.isEmpty() ? QJsonValue() : QJsonValue(zipSha256);
    o[QStringLiteral("saida")] = saida;
    o[QStringLiteral("enviada")] = enviada;
    if (enviada)
        o[QStringLiteral("enviadaEm")] = enviadaEm.toString(Qt::ISODate);
    o[QStringLiteral("pasta")] = pasta;
    return o;
}

Retencao lerRetencao(const QString &pastaHistorico) {
    const QJsonObject r =
        lerConfiguracao(pastaHistorico).value(QStringLiteral("retencao")).toObject();
    return {std::max(0, r.value(QStringLiteral("entradas")).toInt()),
            std::max(0, r.value(QStringLiteral("dias")).toInt())};
}

void gravarRetencao(const QString &pastaHistorico, const Retencao &r) {
    QJsonObject config = lerConfiguracao(pastaHistorico);
    config[QStringLiteral("retencao")] =
        QJsonObject{{QStringLiteral("entradas"), r.entradas}, {QStringLiteral("dias"), r.dias}};
    gravarConfiguracao(pastaHistorico, config);
}

EntradaHistorico registrarNoHistorico(const QString &pastaHistorico, const DadosExecucao &d,
                                      QStringList *removidas, QStringList *avisos) {
    const QString pasta = withSlash(pastaHistorico);
    // What the run wrote, as its manifest says (read as the output folder's regular file).
    const QJsonObject manifesto = lerJson(d.pastaSaida, QString::fromLatin1(kManifesto), false);
    const QJsonArray arquivos = manifesto.value(QStringLiteral("arquivos")).toArray();
    const QJsonObject zip = manifesto.value(QStringLiteral("zip")).toObject();

    const QString tipos = d.tipos.join(QLatin1Char('+')).toUpper();
    const QString nome = QStringLiteral("%1_%2_%3_%4")
                             .arg(d.entidade, 4, 10, QLatin1Char('0'))
                             .arg(tipos, referenciaDe(d.mes, d.data), textoMomento(d.momento));
    if (!nomeDeEntradaValido(nome))
        falhar(pasta, QStringLiteral("nome de entrada inválido: %1").arg(nome));

    const QString trabalho = QStringLiteral(".%1.parcial-%2").arg(nome).arg(qint64(::getpid()));
    const QString pastaTrabalho = joinPath(pasta, trabalho);
    struct Descarte {
        QString pasta;
        bool ativo = true;
        ~Descarte() {
            if (ativo)
                QDir(pasta).removeRecursively();
        }
    } descarte{pastaTrabalho};

    EntradaHistorico e;
    try {
        QDir().mkpath(pasta);
        criarPasta(pasta.chopped(1));
        removerRestos(pasta);
        criarPasta(pastaTrabalho);
        const QString base = withSlash(pastaTrabalho);
        criarPasta(base + QStringLiteral("ARQUIVOS"));
        // The court files, each checked against the manifest: a file changed since the run
        // wrote it is not the run's.
        for (const QJsonValue &v : arquivos) {
            const QJsonObject f = v.toObject();
            const QString relativo = f.value(QStringLiteral("arquivo")).toString();
            if (!caminhoDentroDaPasta(relativo))
                falhar(pasta, QStringLiteral("caminho inválido no manifesto: %1").arg(relativo));
            criarPastas(base + QStringLiteral("ARQUIVOS"), relativo);
            const QString hash = copiarArquivo(d.pastaSaida, relativo,
                                               base + QStringLiteral("ARQUIVOS/") + relativo);
            if (hash != f.value(QStringLiteral("sha256")).toString())
                falhar(pasta, QStringLiteral("o arquivo %1 mudou depois de gravado pela geração")
                                  .arg(relativo));
        }
        if (!zip.isEmpty()) {
            const QString relativo = zip.value(QStringLiteral("arquivo")).toString();
            if (!caminhoDentroDaPasta(relativo))
                falhar(pasta, QStringLiteral("caminho inválido no manifesto: %1").arg(relativo));
            criarPasta(base + QStringLiteral("ZIP"));
            e.zip = QFileInfo(relativo).fileName();
            e.zipSha256 =
                copiarArquivo(d.pastaSaida, relativo, base + QStringLiteral("ZIP/") + e.zip);
            if (e.zipSha256 != zip.value(QStringLiteral("sha256")).toString())
                falhar(pasta, QStringLiteral("o arquivo %1 mudou depois de gravado pela geração")
                                  .arg(relativo));
        }
        copiarArquivo(d.pastaSaida, QString::fromLatin1(kManifesto),
                      base + QString::fromLatin1(kManifesto));
        const QFileInfo log(d.logErros);
        if (log.exists())
            copiarArquivo(log.absolutePath(), log.fileName(),
                          base + QStringLiteral("LOG_ERROS.XML"));

        e.momento = d.momento;
        e.entidade = d.entidade;
        e.tipos = d.tipos;
        e.mes = d.mes;
        e.data = d.data;
        e.resultado = d.resultado;
        e.arquivos = int(arquivos.size());
        e.erros = d.erros;
        e.advertencias = d.advertencias;
        e.saida = QDir::cleanPath(d.pastaSaida);
        e.parametros = manifesto.value(QStringLiteral("parametros")).toObject();
        QJsonObject o = e.paraJson();
        o.remove(QStringLiteral("entrada"));
        o.remove(QStringLiteral("pasta"));
        o.remove(QStringLiteral("enviada"));
        o.remove(QStringLiteral("zip"));
        o.remove(QStringLiteral("zipSha256"));
        if (!e.zip.isEmpty())
            o[QStringLiteral("zip")] = QJsonObject{{QStringLiteral("arquivo"), e.zip},
                                                   {QStringLiteral("sha256"), e.zipSha256}};
        o[QStringLiteral("parametros")] = e.parametros;
        o[QStringLiteral("semArquivos")] = QJsonArray::fromStringList(d.semArquivos);
        o[QStringLiteral("programa")] = manifesto.value(QStringLiteral("versao"));
        gravarJson(base + kEntradaJson, o);
        e.nome = publicar(pasta, trabalho, nome);
        descarte.ativo = false;
    } catch (const FileWriteError &x) {
        falhar(pasta, x.message());
    } catch (const LeituraRecusada &x) {
        falhar(pasta, QString::fromUtf8(x.what()));
    } catch (const ErroSha256 &x) {
        falhar(pasta, QString::fromUtf8(x.what()));
    }
    e.pasta = withSlash(joinPath(pasta, e.nome));

    // The entry is made: retention that cannot be applied is told, never the entry's failure.
    try {
        const Retencao r = lerRetencao(pasta);
        if (r.entradas > 0 || r.dias > 0) {
            const QStringList fora = aplicarRetencao(pasta, r, d.momento, avisos);
            if (removidas)
                *removidas = fora;
        }
    } catch (const ErroHistorico &x) {
        if (avisos)
            *avisos << QString::fromUtf8(x.what());
    }
    return e;
}

std::vector<EntradaHistorico> listarHistorico(const QString &pastaHistorico,
                                              QStringList *ilegiveis) {
    std::vector<EntradaHistorico> r;
    const QString pasta = withSlash(pastaHistorico);
    const QDir dir(pasta);
    if (!dir.exists())
        return r;
    const auto marcas = enviadas(lerConfiguracao(pasta));
    for (const QString &n : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!nomeDeEntradaValido(n)) {
            if (ilegiveis)
                *ilegiveis << n;
            continue;
        }
        try {
            EntradaHistorico e =
                entradaDeJson(pasta, n, lerJson(pasta, n + '/' + kEntradaJson, false));
            if (const auto it = marcas.find(n); it != marcas.end()) {
                e.enviada = true;
                e.enviadaEm = it->second;
            }
            r.push_back(std::move(e));
        } catch (const ErroHistorico &) {
            if (ilegiveis)
                *ilegiveis << n;
        }
    }
    std::stable_sort(r.begin(), r.end(), [](const EntradaHistorico &a, const EntradaHistorico &b) {
        return a.momento < b.momento;
    });
    return r;
}

EntradaHistorico lerEntradaHistorico(const QString &pastaHistorico, const QString &nome) {
    const QString pasta = withSlash(pastaHistorico);
    if (!nomeDeEntradaValido(nome))
        falhar(pasta, QStringLiteral("\"%1\" não é o nome de uma entrada").arg(nome));
    const QJsonObject o = lerJson(pasta, nome + '/' + kEntradaJson, true);
    if (o.isEmpty())
        falhar(pasta, QStringLiteral("entrada não encontrada: %1").arg(nome));
    EntradaHistorico e = entradaDeJson(pasta, nome, o);
    const auto marcas = enviadas(lerConfiguracao(pasta));
    if (const auto it = marcas.find(nome); it != marcas.end()) {
        e.enviada = true;
        e.enviadaEm = it->second;
    }
    return e;
}

RecordDataset lerLogDaEntrada(const EntradaHistorico &e) {
    QByteArray bytes;
    try {
        ArquivoNaPasta f(e.pasta, QStringLiteral("LOG_ERROS.XML"));
        bytes = f.lerTudo(qint64(512) << 20);
    } catch (const std::exception &x) {
        falhar(e.pasta, QString::fromUtf8(x.what()));
    }
    RecordDataset log;
    fromDatapacket(log, bytes, e.caminhoLog());
    return log;
}

void marcarEnviada(const QString &pastaHistorico, const QString &nome, bool enviada,
                   const QDateTime &quando) {
    const QString pasta = withSlash(pastaHistorico);
    lerEntradaHistorico(pasta, nome); // it must be there
    QJsonObject config = lerConfiguracao(pasta);
    QJsonObject marcas = config.value(QStringLiteral("enviadas")).toObject();
    if (enviada)
        marcas[nome] = quando.toString(Qt::ISODate);
    else
        marcas.remove(nome);
    config[QStringLiteral("enviadas")] = marcas;
    gravarConfiguracao(pasta, config);
}

QStringList aplicarRetencao(const QString &pastaHistorico, const Retencao &r,
                            const QDateTime &agora, QStringList *avisos) {
    QStringList removidas;
    if (r.entradas <= 0 && r.dias <= 0)
        return removidas;
    const QString pasta = withSlash(pastaHistorico);
    std::vector<EntradaHistorico> todas = listarHistorico(pasta);
    std::size_t restantes = todas.size();
    const QDateTime limite = r.dias > 0 ? agora.addDays(-r.dias) : QDateTime();
    for (std::size_t i = 0; i < todas.size(); ++i) { // oldest first
        const EntradaHistorico &e = todas[i];
        if (e.enviada)
            continue;
        const bool velha = r.dias > 0 && e.momento < limite;
        const bool demais = r.entradas > 0 && restantes > std::size_t(r.entradas);
        if (!velha && !demais)
            continue;
        // Renamed away first, so that no half-removed folder is ever taken for an entry.
        const QString removendo =
            pasta + QStringLiteral(".%1.removendo-%2").arg(e.nome).arg(qint64(::getpid()));
        if (::rename(enc(pasta + e.nome).constData(), enc(removendo).constData()) != 0) {
            if (avisos)
                *avisos << QStringLiteral("Não foi possível remover a entrada %1 do histórico: %2")
                               .arg(e.nome, motivoDoSistema(errno));
            continue;
        }
        QDir(removendo).removeRecursively();
        removidas << e.nome;
        --restantes;
    }
    return removidas;
}

} // namespace qorb
