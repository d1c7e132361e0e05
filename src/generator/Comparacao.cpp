#include "Comparacao.h"

#include "Datapacket.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "Zipar.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <stdexcept>

namespace qorb {

namespace {

[[noreturn]] void falha(const QString &texto) {
    throw std::runtime_error(texto.toStdString());
}

bool deixarDeFora(const QString &nome) {
    const QString base = QFileInfo(nome).fileName().toUpper();
    return base == QLatin1String("MANIFESTO.JSON") || base == QLatin1String("LOG_ERROS.XML");
}

// The leading code and number fields of a layout.
QStringList camposChave(const RecordDataset &ds) {
    static const QRegularExpression chave(
        QStringLiteral("_(CODIGO|NUMERO|IDENTIFICACAO|EXERCICIO|SEQUENCIA|SEQUENCIAL)$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    for (int f = 0; f < ds.fieldCount(); ++f) {
        if (!chave.match(ds.field(f).name).hasMatch())
            break;
        r << ds.field(f).name;
    }
    return r;
}

QString valorChave(const RecordDataset &ds, int linha, const std::vector<int> &campos) {
    QStringList partes;
    for (int c : campos)
        partes << ds.field(c).name + QLatin1Char('=') + ds.value(linha, c);
    return partes.join(QStringLiteral(", "));
}

QString registroInteiro(const RecordDataset &ds, int linha) {
    QStringList partes;
    for (int c = 0; c < ds.fieldCount(); ++c)
        partes << ds.field(c).name + QLatin1Char('=') + ds.value(linha, c);
    return partes.join(QStringLiteral(", "));
}

// Key -> row, or empty when some key repeats.
QHash<QString, int> indicePorChave(const RecordDataset &ds, const std::vector<int> &campos,
                                   bool &unico) {
    QHash<QString, int> r;
    unico = true;
    for (int l = 0; l < ds.rowCount() && unico; ++l) {
        const QString k = valorChave(ds, l, campos);
        if (r.contains(k))
            unico = false;
        r.insert(k, l);
    }
    return r;
}

void compararArquivo(const RecordDataset &a, const RecordDataset &b, ArquivoDiferente &d) {
    QStringList nomesA, nomesB;
    for (const FieldDef &f : a.fields())
        nomesA << f.name;
    for (const FieldDef &f : b.fields())
        nomesB << f.name;
    if (nomesA != nomesB) {
        d.observacao = QStringLiteral("leiaute diferente: %1 / %2")
                           .arg(nomesA.join(QLatin1Char(',')), nomesB.join(QLatin1Char(',')));
        return;
    }
    const QStringList chave = camposChave(a);
    std::vector<int> colunas;
    for (const QString &c : chave)
        colunas.push_back(a.fieldIndex(c));
    bool unicoA = false, unicoB = false;
    QHash<QString, int> ia, ib;
    if (!colunas.empty()) {
        ia = indicePorChave(a, colunas, unicoA);
        ib = indicePorChave(b, colunas, unicoB);
    }
    if (!colunas.empty() && unicoA && unicoB) {
        d.chave = chave;
        for (int l = 0; l < a.rowCount(); ++l) {
            const QString k = valorChave(a, l, colunas);
            auto it = ib.constFind(k);
            if (it == ib.constEnd()) {
                d.registros.push_back({TipoDiferenca::Removido, k, l + 1, {}});
                continue;
            }
            RegistroDiferente r{TipoDiferenca::Alterado, k, *it + 1, {}};
            for (int c = 0; c < a.fieldCount(); ++c)
                if (a.value(l, c) != b.value(*it, c))
                    r.campos.push_back({a.field(c).name, a.value(l, c), b.value(*it, c)});
            if (!r.campos.empty())
                d.registros.push_back(std::move(r));
        }
        for (int l = 0; l < b.rowCount(); ++l) {
            const QString k = valorChave(b, l, colunas);
            if (!ia.contains(k))
                d.registros.push_back({TipoDiferenca::Adicionado, k, l + 1, {}});
        }
        return;
    }
    // Whole records: as many of each as there are in the other file.
    QHash<QString, QList<int>> emB;
    for (int l = 0; l < b.rowCount(); ++l)
        emB[registroInteiro(b, l)] << l;
    for (int l = 0; l < a.rowCount(); ++l) {
        const QString r = registroInteiro(a, l);
        auto it = emB.find(r);
        if (it != emB.end() && !it->isEmpty())
            it->removeFirst();
        else
            d.registros.push_back({TipoDiferenca::Removido, r, l + 1, {}});
    }
    std::vector<std::pair<int, QString>> sobra;
    for (auto it = emB.cbegin(); it != emB.cend(); ++it)
        for (int l : it.value())
            sobra.emplace_back(l, it.key());
    std::sort(sobra.begin(), sobra.end());
    for (const auto &[l, r] : sobra)
        d.registros.push_back({TipoDiferenca::Adicionado, r, l + 1, {}});
}

} // namespace

QString nomeTipoDiferenca(TipoDiferenca t) {
    switch (t) {
    case TipoDiferenca::Adicionado:
        return QStringLiteral("adicionado");
    case TipoDiferenca::Removido:
        return QStringLiteral("removido");
    case TipoDiferenca::Alterado:
        return QStringLiteral("alterado");
    }
    return QString();
}

Remessa lerRemessa(const QString &pastaOuZip) {
    Remessa r;
    const QFileInfo alvo(pastaOuZip);
    r.origem = alvo.absoluteFilePath();
    if (alvo.isDir()) {
        const QDir base(alvo.absoluteFilePath());
        QDirIterator it(base.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString nome = base.relativeFilePath(caminho);
            if (deixarDeFora(nome) || nome.endsWith(QLatin1String(".ZIP"), Qt::CaseInsensitive))
                continue;
            QFile f(caminho);
            if (!f.open(QIODevice::ReadOnly))
                falha(QStringLiteral("Não foi possível ler o arquivo %1").arg(caminho));
            r.arquivos[nome.toUpper()] = f.readAll();
        }
        return r;
    }
    if (!alvo.isFile())
        falha(QStringLiteral("Pasta ou arquivo ZIP não encontrado: %1").arg(pastaOuZip));
    lerZip(alvo.absoluteFilePath(), [&r](const QString &nome, const QByteArray &dados) {
        if (!deixarDeFora(nome))
            r.arquivos[nome.toUpper()] = dados;
    });
    return r;
}

Comparacao compararRemessas(const Remessa &a, const Remessa &b) {
    Comparacao c;
    c.a = a.origem;
    c.b = b.origem;
    auto ia = a.arquivos.begin();
    auto ib = b.arquivos.begin();
    while (ia != a.arquivos.end() || ib != b.arquivos.end()) {
        if (ib == b.arquivos.end() || (ia != a.arquivos.end() && ia->first < ib->first)) {
            c.arquivos.push_back({ia->first, TipoDiferenca::Removido, {}, {}, {}});
            ++ia;
            continue;
        }
        if (ia == a.arquivos.end() || ib->first < ia->first) {
            c.arquivos.push_back({ib->first, TipoDiferenca::Adicionado, {}, {}, {}});
            ++ib;
            continue;
        }
        const QString &nome = ia->first;
        if (ia->second == ib->second) {
            ++c.iguais;
        } else {
            ArquivoDiferente d{nome, TipoDiferenca::Alterado, {}, {}, {}};
            if (nome.endsWith(QLatin1String(".XML"))) {
                try {
                    RecordDataset da, db;
                    fromDatapacket(da, ia->second, a.origem + QLatin1Char('/') + nome);
                    fromDatapacket(db, ib->second, b.origem + QLatin1Char('/') + nome);
                    compararArquivo(da, db, d);
                } catch (const std::exception &e) {
                    d.observacao = QString::fromUtf8(e.what());
                }
            } else {
                d.observacao = QStringLiteral("conteúdo diferente");
            }
            // The same records in another byte form (none in practice) still count as equal.
            if (d.registros.empty() && d.observacao.isEmpty())
                ++c.iguais;
            else
                c.arquivos.push_back(std::move(d));
        }
        ++ia;
        ++ib;
    }
    return c;
}

} // namespace qorb
