#include "Manifesto.h"

#include "AtomicFile.h"
#include "BaseDados.h"
#include "Funcoes.h"
#include "Paths.h"
#include "UAplic.h"
#include "Zipar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <map>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace qorb {

namespace {

[[noreturn]] void falha(const QString &texto) {
    throw std::runtime_error(texto.toStdString());
}

// SHA-256 through OpenSSL, which uses the processor's SHA instructions where it has them: a
// large municipality's month (160 MB of court files) hashes in a tenth of a second, against more
// than a second with Qt's own implementation.
class Sha256 {
public:
    Sha256() : m_ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        if (!m_ctx || EVP_DigestInit_ex(m_ctx.get(), EVP_sha256(), nullptr) != 1)
            falha(QStringLiteral("SHA-256 indisponível."));
    }
    void adicionar(const char *dados, qsizetype n) {
        if (n > 0 && EVP_DigestUpdate(m_ctx.get(), dados, std::size_t(n)) != 1)
            falha(QStringLiteral("Falha no cálculo do SHA-256."));
    }
    QString hex() {
        unsigned char md[EVP_MAX_MD_SIZE];
        unsigned int n = 0;
        if (EVP_DigestFinal_ex(m_ctx.get(), md, &n) != 1)
            falha(QStringLiteral("Falha no cálculo do SHA-256."));
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(md), int(n)).toHex());
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_ctx;
};

QString pastaDoTipo(const QString &tipoPasta) {
    for (int i = 0; i < kTiposRemessa; ++i) {
        const DadosTipoRemessa &d = dadosTipo(TipoRemessa(i));
        if (tipoPasta == QLatin1String(d.tipoPasta))
            return QString::fromUtf8(d.pasta);
    }
    return QString();
}

// Every entry of a ZIP archive: name -> SHA-256 of its content.
std::map<QString, QString> entradasZip(const QString &arquivo) {
    std::map<QString, QString> r;
    lerZip(arquivo, [&r](const QString &nome, const QByteArray &dados) {
        Sha256 h;
        h.adicionar(dados.constData(), dados.size());
        r[nome] = h.hex();
    });
    return r;
}

QJsonObject lerManifesto(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        falha(QStringLiteral("Manifesto não encontrado: %1").arg(caminho));
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject() ||
        !doc.object().value(QStringLiteral("arquivos")).isArray())
        falha(QStringLiteral("Manifesto inválido: %1").arg(caminho));
    return doc.object();
}

} // namespace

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

QJsonObject montarManifesto(const UAplic &a) {
    QJsonObject params;
    params[QStringLiteral("entidade")] = a.Entidade;
    params[QStringLiteral("itemEntidade")] = a.itemEntidade;
    QJsonArray tipos;
    for (int i = 0; i < kTiposRemessa; ++i)
        if (a.tipos[i])
            tipos.append(QString::fromUtf8(dadosTipo(TipoRemessa(i)).tipoPasta));
    params[QStringLiteral("tipos")] = tipos;
    if (a.tipos[int(TipoRemessa::Mensal)])
        params[QStringLiteral("mes")] = IntZero(2, a.indiceMes + 1);
    if (a.tipos[int(TipoRemessa::Tempestivos)])
        params[QStringLiteral("data")] = a.dataTempestivo;
    params[QStringLiteral("conciliacao")] = a.sequenciaConciliacao;
    params[QStringLiteral("comErros")] = a.fazerComErros;
    params[QStringLiteral("semRegistros")] = a.gerarSemRegistros;

    QJsonObject banco;
    banco[QStringLiteral("arquivo")] = DM().banco();
    try {
        const Tabela cli = DM().CdsCliente();
        QJsonObject linha;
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
    for (const LinhaArquivo &l : a.arquivos) {
        if (!l.gravado)
            continue;
        const QString relativo = pastaDoTipo(l.tipo) + l.arquivo;
        const QString caminho = a.Caminho + relativo;
        QJsonObject f;
        f[QStringLiteral("arquivo")] = relativo;
        f[QStringLiteral("registros")] = l.quantidade;
        f[QStringLiteral("bytes")] = double(QFileInfo(caminho).size());
        f[QStringLiteral("sha256")] = sha256Arquivo(caminho);
        arquivos.append(f);
    }

    QJsonObject root;
    root[QStringLiteral("programa")] = QStringLiteral("qorb-tcemt");
    root[QStringLiteral("versao")] = GetBuildInfo();
    root[QStringLiteral("geradoEm")] = a.agora().toString(Qt::ISODate);
    root[QStringLiteral("parametros")] = params;
    root[QStringLiteral("banco")] = banco;
    root[QStringLiteral("arquivos")] = arquivos;
    if (!a.arquivoZip.isEmpty() && QFileInfo::exists(a.arquivoZip)) {
        QJsonObject zip;
        zip[QStringLiteral("arquivo")] = QDir(a.Caminho).relativeFilePath(a.arquivoZip);
        zip[QStringLiteral("bytes")] = double(QFileInfo(a.arquivoZip).size());
        zip[QStringLiteral("sha256")] = sha256Arquivo(a.arquivoZip);
        QJsonArray entradas;
        for (const auto &[nome, hash] : entradasZip(a.arquivoZip)) {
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
    const QByteArray texto = QJsonDocument(montarManifesto(a)).toJson(QJsonDocument::Indented);
    const QString caminho = a.Caminho + QString::fromLatin1(kManifesto);
    try {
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
        const QJsonObject m = lerManifesto(r.manifesto);
        for (const QJsonValue &v : m.value(QStringLiteral("arquivos")).toArray()) {
            const QJsonObject f = v.toObject();
            const QString nome = f.value(QStringLiteral("arquivo")).toString();
            ++r.conferidos;
            if (!QFileInfo::exists(pasta + nome))
                r.difere.push_back({nome, QStringLiteral("ausente")});
            else if (sha256Arquivo(pasta + nome) != f.value(QStringLiteral("sha256")).toString())
                r.difere.push_back({nome, QStringLiteral("alterado")});
        }
        const QJsonObject zip = m.value(QStringLiteral("zip")).toObject();
        if (!zip.isEmpty()) {
            const QString nome = zip.value(QStringLiteral("arquivo")).toString();
            ++r.conferidos;
            if (!QFileInfo::exists(pasta + nome))
                r.difere.push_back({nome, QStringLiteral("ausente")});
            else if (sha256Arquivo(pasta + nome) != zip.value(QStringLiteral("sha256")).toString())
                r.difere.push_back({nome, QStringLiteral("alterado")});
        }
        return r;
    }
    if (!alvo.isFile())
        falha(QStringLiteral("Pasta ou arquivo ZIP não encontrado: %1").arg(pastaOuZip));
    // A ZIP: its manifest is in the output folder, above the type folder that holds it.
    const QString tipo = alvo.absoluteDir().absolutePath();
    QString manifesto = withSlash(QFileInfo(tipo).absolutePath()) + QString::fromLatin1(kManifesto);
    if (!QFileInfo::exists(manifesto))
        manifesto = withSlash(tipo) + QString::fromLatin1(kManifesto);
    r.manifesto = manifesto;
    const QJsonObject zip = lerManifesto(manifesto).value(QStringLiteral("zip")).toObject();
    if (zip.isEmpty())
        falha(QStringLiteral("O manifesto %1 não descreve um arquivo ZIP").arg(manifesto));
    std::map<QString, QString> esperado;
    for (const QJsonValue &v : zip.value(QStringLiteral("entradas")).toArray())
        esperado[v.toObject().value(QStringLiteral("nome")).toString()] =
            v.toObject().value(QStringLiteral("sha256")).toString();
    const std::map<QString, QString> atual = entradasZip(alvo.absoluteFilePath());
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
