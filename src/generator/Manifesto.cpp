/*
 * Builds and checks the manifest of a generation run. The manifest is a JSON object with the run's
 * parameters, the database's client row, each written file with its record count, size and
 * SHA-256, and, when a ZIP was made, the hash of every entry. montarManifesto gathers it,
 * textoManifesto turns it into indented JSON and gravarManifesto writes it into the output folder.
 * conferirManifesto reads a manifest back, through ArquivoNaPasta for a folder or LeitorZip for a
 * ZIP, and lists each name missing, changed or extra; a malformed or out-of-folder entry aborts
 * the check with a runtime_error.
 */
#include "Manifesto.h"

#include "AtomicFile.h"
#include "BaseDados.h"
#include "Funcoes.h"
#include "LeitorZip.h"
#include "LeituraSegura.h"
#include "Paths.h"
#include "Sha256.h"
#include "UAplic.h"
#include "Zipar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

namespace qorb {

namespace {

// Failures raised here leave as std::runtime_error carrying a Portuguese text.
[[noreturn]] void falha(const QString &texto) {
    throw std::runtime_error(texto.toStdString());
}

// Matches the folder label against each remittance type in turn; an unknown label gives an empty
// string, so the file's relative path is its name alone.
QString pastaDoTipo(const QString &tipoPasta) {
    for (int i = 0; i < kTiposRemessa; ++i) {
        const DadosTipoRemessa &d = dadosTipo(TipoRemessa(i));
        if (tipoPasta == QLatin1String(d.tipoPasta))
            return QString::fromUtf8(d.pasta);
    }
    return QString();
}

// Every entry of a ZIP archive: name -> SHA-256 of its content, inflated block by block; within
// the bounds of LeitorZip unless it is the run's own archive.
std::map<QString, QString> entradasZip(const QString &arquivo, bool limitado) {
    std::map<QString, QString> r;
    // Names are map keys, so two entries of one name keep the hash of the later one, and the map
    // iterates in name order.
    LeitorZip zip(arquivo, limitado);
    for (const LeitorZip::Entrada &e : zip.entradas()) {
        Sha256 h;
        zip.ler(e, [&h](const char *dados, qint64 n) { h.adicionar(dados, n); });
        r[e.nome] = h.hex();
    }
    return r;
}

// A manifest is a few hundred bytes per file: this bounds the reading of a hostile one.
constexpr qint64 kMaxBytesManifesto = qint64(64) << 20;

[[noreturn]] void manifestoInvalido(const QString &manifesto, const QString &porque) {
    falha(QStringLiteral("Manifesto inválido: %1: %2").arg(manifesto, porque));
}

// The manifest of a folder, read as a regular file of the folder (never through a link).
QJsonObject lerManifesto(const QString &pasta) {
    // Used only in messages; the reading itself goes through ArquivoNaPasta relative to pasta.
    const QString caminho = withSlash(pasta) + QString::fromLatin1(kManifesto);
    QByteArray texto;
    try {
        ArquivoNaPasta f(pasta, QString::fromLatin1(kManifesto));
        texto = f.lerTudo(kMaxBytesManifesto);
    } catch (const LeituraRecusada &e) {
        // Missing and unreadable get their own messages; a link, a non-regular file or an outside
        // path makes the manifest invalid. Each case throws, so none falls through.
        switch (e.motivo()) {
        case LeituraRecusada::Motivo::Ausente:
            falha(QStringLiteral("Manifesto não encontrado: %1").arg(caminho));
        case LeituraRecusada::Motivo::Ilegivel:
            falha(QStringLiteral("Não foi possível ler o manifesto %1")
                      .arg(QString::fromUtf8(e.what())));
        default:
            manifestoInvalido(caminho, QString::fromUtf8(e.what()));
        }
    } catch (const std::length_error &) {
        manifestoInvalido(
            caminho, QStringLiteral("grande demais (mais de %1 MB)").arg(kMaxBytesManifesto >> 20));
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &pe);
    // Beyond parsing as JSON, the top level must be an object holding an "arquivos" array; any
    // other shape is refused with the same message.
    if (pe.error != QJsonParseError::NoError || !doc.isObject() ||
        !doc.object().value(QStringLiteral("arquivos")).isArray())
        falha(QStringLiteral("Manifesto inválido: %1").arg(caminho));
    return doc.object();
}

struct EntradaManifesto {
    QString nome;
    QString sha256;
    qint64 bytes = -1; // -1: not given
};

// One entry of the manifest: its name (chave) and SHA-256 must be texts, its size (when given)
// a whole number of bytes.
EntradaManifesto entradaManifesto(const QJsonValue &v, const char *chave,
                                  const QString &manifesto) {
    const QJsonObject o = v.toObject();
    const QJsonValue nome = o.value(QLatin1String(chave));
    const QJsonValue hash = o.value(QStringLiteral("sha256"));
    // toObject yields an empty object for a non-object, so a non-object is refused here as an
    // entry with no name.
    if (!v.isObject() || !nome.isString() || nome.toString().isEmpty())
        manifestoInvalido(manifesto, QStringLiteral("uma entrada sem o nome do arquivo em texto"));
    EntradaManifesto e{nome.toString(), hash.toString(), -1};
    // Exactly 64 lowercase hex digits; an uppercase hash is refused.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!hash.isString() || !hex.match(e.sha256).hasMatch())
        manifestoInvalido(manifesto,
                          QStringLiteral("a entrada \"%1\" não tem um SHA-256 válido").arg(e.nome));
    const QJsonValue bytes = o.value(QStringLiteral("bytes"));
    if (!bytes.isUndefined()) {
        const double b = bytes.toDouble(-1);
        // The size must be a JSON number, whole and between 0 and 9e15, which is below 2^53, so
        // the double holds it exactly; e.g. 1024 passes, 10.5 or "1024" as text is refused.
        if (!bytes.isDouble() || b < 0 || b > 9e15 || b != std::floor(b))
            manifestoInvalido(
                manifesto, QStringLiteral("a entrada \"%1\" tem um tamanho inválido").arg(e.nome));
        e.bytes = qint64(b);
    }
    return e;
}

// A file the manifest names inside its folder: "" the same, "ausente" or "alterado". Only a
// regular file of the folder reached without links is opened, and no more than its size (the
// manifest's, when it gives one) is read. Anything else makes the manifest invalid.
QString conferirArquivo(const QString &pasta, const EntradaManifesto &e, const QString &manifesto) {
    if (!caminhoDentroDaPasta(e.nome))
        manifestoInvalido(manifesto,
                          QStringLiteral("a entrada \"%1\" aponta para fora da pasta").arg(e.nome));
    try {
        ArquivoNaPasta f(pasta, e.nome);
        // A size unlike the manifest's is "alterado" at once, without reading the content.
        if (e.bytes >= 0 && f.tamanho() != e.bytes)
            return QStringLiteral("alterado");
        Sha256 h;
        // Reads in 1 MiB blocks up to the size seen at opening: a 2.5 MiB file takes reads of 1, 1
        // and 0.5 MiB, then a one-byte probe.
        QByteArray bloco(1 << 20, Qt::Uninitialized);
        qint64 resta = f.tamanho();
        while (resta > 0) {
            const qint64 n = f.ler(bloco.data(), std::min<qint64>(resta, bloco.size()));
            if (n == 0)
                return QStringLiteral("alterado"); // shorter than it was a moment ago
            h.adicionar(bloco.constData(), n);
            resta -= n;
        }
        if (f.ler(bloco.data(), 1) != 0)
            return QStringLiteral("alterado"); // it grew while it was read
        return h.hex() == e.sha256 ? QString() : QStringLiteral("alterado");
    } catch (const LeituraRecusada &x) {
        // Only a missing file is a result; unreadable stops the check, and any other refusal makes
        // the manifest invalid.
        switch (x.motivo()) {
        case LeituraRecusada::Motivo::Ausente:
            return QStringLiteral("ausente");
        case LeituraRecusada::Motivo::Ilegivel:
            falha(QStringLiteral("Não foi possível ler o arquivo %1")
                      .arg(QString::fromUtf8(x.what())));
        default:
            manifestoInvalido(manifesto, QStringLiteral("a entrada \"%1\" não é um arquivo comum "
                                                        "da pasta (%2)")
                                             .arg(e.nome, QString::fromUtf8(x.what())));
        }
    }
}

} // namespace

// Hashes by path with QFile in 1 MiB blocks, without ArquivoNaPasta's checks; montarManifesto uses
// it for the run's own output.
QString sha256Arquivo(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        falha(QStringLiteral("Não foi possível ler o arquivo %1").arg(caminho));
    Sha256 h;
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(bloco.data(), bloco.size());
        if (n < 0)
            falha(QStringLiteral("Não foi possível ler o arquivo %1").arg(caminho));
        if (n == 0)
            break;
        h.adicionar(bloco.constData(), n);
    }
    return h.hex();
}

QString sha256Dados(const QByteArray &dados) {
    Sha256 h;
    h.adicionar(dados.constData(), dados.size());
    return h.hex();
}

QJsonObject montarManifesto(const UAplic &a) {
    const OpcoesGeracao &o = a.opcoes();
    const RelatorioGeracao &r = a.relatorio();
    QJsonObject params;
    params[QStringLiteral("entidade")] = a.Entidade();
    params[QStringLiteral("itemEntidade")] = o.itemEntidade;
    QJsonArray tipos;
    for (int i = 0; i < kTiposRemessa; ++i)
        if (o.tipos[i])
            tipos.append(QString::fromUtf8(dadosTipo(TipoRemessa(i)).tipoPasta));
    params[QStringLiteral("tipos")] = tipos;
    // The month is stored as indiceMes + 1, so index 0 stands for month 1.
    if (o.tipos[int(TipoRemessa::Mensal)])
        params[QStringLiteral("mes")] = IntZero(2, o.indiceMes + 1);
    if (o.tipos[int(TipoRemessa::Tempestivos)])
        params[QStringLiteral("data")] = o.dataTempestivo;
    params[QStringLiteral("conciliacao")] = o.sequenciaConciliacao;
    params[QStringLiteral("comErros")] = o.fazerComErros;
    params[QStringLiteral("semRegistros")] = o.gerarSemRegistros;

    QJsonObject banco;
    banco[QStringLiteral("arquivo")] = DM().banco();
    // Any std::exception from the client table leaves "cliente" as null, and the manifest is still
    // built.
    try {
        const Tabela cli = DM().CdsCliente();
        QJsonObject linha;
        // Only the first row is read; an empty table stops the loop before any column, leaving an
        // empty object.
        for (int c = 0; c < cli.colunas() && !cli.vazia(); ++c) {
            const QVariant v = cli.valor(0, c);
            if (v.metaType().id() == QMetaType::QByteArray)
                continue; // images and other blobs say nothing about the data sent
            linha[cli.campos().at(c)] = cli.texto(0, c);
        }
        banco[QStringLiteral("cliente")] = linha;
    } catch (const std::exception &) {
        banco[QStringLiteral("cliente")] = QJsonValue::Null;
    }

    QJsonArray arquivos;
    for (const LinhaArquivo &l : r.arquivos) {
        // Files the run did not write are left out of the manifest.
        if (!l.gravado)
            continue;
        const QString relativo = pastaDoTipo(l.tipo) + l.arquivo;
        const QString caminho = a.Caminho() + relativo;
        QJsonObject f;
        f[QStringLiteral("arquivo")] = relativo;
        f[QStringLiteral("registros")] = l.quantidade;
        // The hash the run's writer took of the bytes it wrote, while the file is still the one
        // it wrote; else the file read back.
        const IdentidadeArquivo agora = IdentidadeArquivo::de(caminho);
        // The writer's hash is reused only when the file's identity now equals the one recorded at
        // writing; otherwise the file is hashed again from disk.
        const bool conhecido = !l.sha256.isEmpty() && agora.bytes >= 0 && agora == l.identidade;
        // JSON numbers are doubles; the size falls back to QFileInfo when no identity could be
        // taken.
        f[QStringLiteral("bytes")] =
            double(agora.bytes >= 0 ? agora.bytes : QFileInfo(caminho).size());
        f[QStringLiteral("sha256")] = conhecido ? l.sha256 : sha256Arquivo(caminho);
        arquivos.append(f);
    }

    QJsonObject root;
    root[QStringLiteral("programa")] = QStringLiteral("qorb-tcemt");
    root[QStringLiteral("versao")] = GetBuildInfo();
    root[QStringLiteral("geradoEm")] = a.agora().toString(Qt::ISODate);
    root[QStringLiteral("parametros")] = params;
    root[QStringLiteral("banco")] = banco;
    root[QStringLiteral("arquivos")] = arquivos;
    // The ZIP is described only when the report names one and it exists; its path is stored
    // relative to the output folder.
    if (!r.arquivoZip.isEmpty() && QFileInfo::exists(r.arquivoZip)) {
        QJsonObject zip;
        zip[QStringLiteral("arquivo")] = QDir(a.Caminho()).relativeFilePath(r.arquivoZip);
        zip[QStringLiteral("bytes")] = double(QFileInfo(r.arquivoZip).size());
        zip[QStringLiteral("sha256")] = sha256Arquivo(r.arquivoZip);
        QJsonArray entradas;
        // The run's own archive is read with limitado false, outside LeitorZip's bounds.
        for (const auto &[nome, hash] : entradasZip(r.arquivoZip, false)) {
            QJsonObject e;
            e[QStringLiteral("nome")] = nome;
            e[QStringLiteral("sha256")] = hash;
            entradas.append(e);
        }
        zip[QStringLiteral("entradas")] = entradas;
        root[QStringLiteral("zip")] = zip;
    }
    return root;
}

void escreverManifesto(const UAplic &a) {
    // The two steps can also be called apart, to get the text without writing it.
    gravarManifesto(a, textoManifesto(a));
}

QByteArray textoManifesto(const UAplic &a) {
    return QJsonDocument(montarManifesto(a)).toJson(QJsonDocument::Indented);
}

void gravarManifesto(const UAplic &a, const QByteArray &texto) {
    const QString caminho = a.Caminho() + QString::fromLatin1(kManifesto);
    try {
        // A write failure becomes a runtime_error naming the manifest path and the writer's
        // reason.
        gravarArquivo(caminho, texto);
    } catch (const FileWriteError &e) {
        falha(QStringLiteral("Não foi possível gravar o manifesto \"%1\": %2")
                  .arg(caminho, e.reason()));
    }
}

ResultadoConferencia conferirManifesto(const QString &pastaOuZip) {
    ResultadoConferencia r;
    const QFileInfo alvo(pastaOuZip);
    if (alvo.isDir()) {
        const QString pasta = withSlash(alvo.absoluteFilePath());
        r.manifesto = pasta + QString::fromLatin1(kManifesto);
        const QJsonObject m = lerManifesto(pasta);
        // Each file entry is read under its "arquivo" key; the zip object, when present and not
        // null, is checked as one more file of the folder.
        std::vector<EntradaManifesto> entradas;
        for (const QJsonValue &v : m.value(QStringLiteral("arquivos")).toArray())
            entradas.push_back(entradaManifesto(v, "arquivo", r.manifesto));
        const QJsonValue zip = m.value(QStringLiteral("zip"));
        if (!zip.isUndefined() && !zip.isNull())
            entradas.push_back(entradaManifesto(zip, "arquivo", r.manifesto));
        // Every entry is checked before any file is read: a manifest that names something
        // outside its folder reads nothing at all.
        for (const EntradaManifesto &e : entradas)
            if (!caminhoDentroDaPasta(e.nome))
                manifestoInvalido(
                    r.manifesto,
                    QStringLiteral("a entrada \"%1\" aponta para fora da pasta").arg(e.nome));
        // Each entry counts in conferidos whether or not it differs; an entry that matches adds
        // nothing to difere.
        for (const EntradaManifesto &e : entradas) {
            ++r.conferidos;
            const QString problema = conferirArquivo(pasta, e, r.manifesto);
            if (!problema.isEmpty())
                r.difere.push_back({e.nome, problema});
        }
        return r;
    }
    if (!alvo.isFile())
        falha(QStringLiteral("Pasta ou arquivo ZIP não encontrado: %1").arg(pastaOuZip));
    // A ZIP: its manifest is in the output folder, above the type folder that holds it.
    const QString tipo = alvo.absoluteDir().absolutePath();
    // For /out/T/x.zip the manifest is sought first in /out/ and then in /out/T/.
    QString pasta = withSlash(QFileInfo(tipo).absolutePath());
    QJsonObject m;
    try {
        m = lerManifesto(pasta);
    } catch (const std::runtime_error &) {
        // The fallback happens only when nothing, not even a dangling link, has the manifest's
        // name in the upper folder; a manifest there that fails to read is rethrown.
        if (QFileInfo::exists(pasta + QString::fromLatin1(kManifesto)) ||
            QFileInfo(pasta + QString::fromLatin1(kManifesto)).isSymLink())
            throw;
        pasta = withSlash(tipo);
        m = lerManifesto(pasta);
    }
    r.manifesto = pasta + QString::fromLatin1(kManifesto);
    const QJsonValue zipValor = m.value(QStringLiteral("zip"));
    const QJsonObject zip = zipValor.toObject();
    // A missing, null or non-object "zip" value and an empty object all give an empty object here.
    if (zip.isEmpty())
        falha(QStringLiteral("O manifesto %1 não descreve um arquivo ZIP").arg(r.manifesto));
    if (!zip.value(QStringLiteral("entradas")).isArray())
        manifestoInvalido(r.manifesto, QStringLiteral("o ZIP não lista as suas entradas"));
    std::map<QString, QString> esperado;
    for (const QJsonValue &v : zip.value(QStringLiteral("entradas")).toArray()) {
        const EntradaManifesto e = entradaManifesto(v, "nome", r.manifesto);
        esperado[e.nome] = e.sha256;
    }
    // The archive under check is read with limitado true, within LeitorZip's bounds.
    const std::map<QString, QString> atual = entradasZip(alvo.absoluteFilePath(), true);
    // Names in the manifest but not in the archive are "ausente", those with another hash
    // "alterado"; names only in the archive are "a mais", each group listed in name order.
    for (const auto &[nome, hash] : esperado) {
        ++r.conferidos;
        auto it = atual.find(nome);
        if (it == atual.end())
            r.difere.push_back({nome, QStringLiteral("ausente")});
        else if (it->second != hash)
            r.difere.push_back({nome, QStringLiteral("alterado")});
    }
    for (const auto &[nome, hash] : atual)
        if (!esperado.count(nome))
            r.difere.push_back({nome, QStringLiteral("a mais")});
    return r;
}

} // namespace qorb
