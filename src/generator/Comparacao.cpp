/*
 * Compares two remittances. lerRemessa lists a folder (recursively, through listarPasta) or a ZIP
 * into a map keyed by upper-cased path. compararRemessas walks both sorted maps in step and reads
 * one pair of contents at a time through Remessa::conteudo. Files on only one side are reported as
 * removed or added, and byte-identical files are counted. Differing .XML files are parsed as
 * datapackets and compared record by record in compararArquivo, which matches rows on the layout's
 * leading key fields when every key is unique in both files, and otherwise on whole-record
 * identities counted with repeats. A runtime_error raised while parsing or comparing a pair
 * becomes that file's observation instead of ending the run.
 */
#include "Comparacao.h"

#include "Datapacket.h"
#include "LeitorZip.h"
#include "LeituraSegura.h"
#include "Paths.h"
#include "RecordDataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace qorb {

namespace {

// Every failure here is a std::runtime_error carrying the user-facing text. [[noreturn]] lets it
// end a function that must return a value, as in conteudo's catch blocks.
[[noreturn]] void falha(const QString &texto) {
    throw std::runtime_error(texto.toStdString());
}

bool deixarDeFora(const QString &nome) {
    // Only the last path component is tested, in any case, so these names are left out in
    // sub-folders and ZIP entries too.
    const QString base = QFileInfo(nome).fileName().toUpper();
    return base == QLatin1String("MANIFESTO.JSON") || base == QLatin1String("LOG_ERROS.XML");
}

// The leading code and number fields of a layout.
QStringList camposChave(const RecordDataset &ds) {
    // The loop stops at the first field whose name lacks one of these suffixes, so only a leading
    // run counts. For example, ORG_CODIGO, UNOR_CODIGO, NOME gives the first two. A layout whose
    // first field is not a key gives an empty list, which sends the file to whole-record matching.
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

// Gives, for example, "ORG_Codigo=02, UNOR_Codigo=01". The same text serves as the hash key and as
// the reported chave.
QString valorChave(const RecordDataset &ds, int linha, const std::vector<int> &campos) {
    QStringList partes;
    for (int c : campos)
        partes << ds.field(c).name + QLatin1Char('=') + ds.value(linha, c);
    return partes.join(QStringLiteral(", "));
}

// Every cost below follows the values the rows hold, never rows times the layout's field count:
// a wide layout whose rows hold few values (a datapacket row leaves out the fields without one)
// would otherwise cost thousands of times its size.

// The record as shown: its fields with a value, "NAME=value" joined by ", ".
QString registroInteiro(const RecordDataset &ds, int linha, std::vector<int> &presentes) {
    // presentes is a caller-owned buffer that valueFields refills for each row, which avoids an
    // allocation per row.
    ds.valueFields(linha, presentes);
    QString r;
    for (const int c : presentes) {
        if (!r.isEmpty())
            r += QLatin1String(", ");
        r += ds.field(c).name + QLatin1Char('=') + ds.value(linha, c);
    }
    return r;
}

// The record as matched: field numbers and values, separated by control characters that no
// value holds (the reader refuses them), so two different records never give the same text.
QString identidade(const RecordDataset &ds, int linha, std::vector<int> &presentes) {
    ds.valueFields(linha, presentes);
    QString r;
    for (const int c : presentes) {
        // 0x1F separates a field number from its value, and 0x1E ends each field. Including the
        // number keeps equal values held in different fields from matching.
        r += QString::number(c) + QChar(0x1F) + ds.value(linha, c);
        r += QChar(0x1E);
    }
    return r;
}

// The fields whose values differ between row la of a and row lb of b (same layout).
void camposAlterados(const RecordDataset &a, int la, const RecordDataset &b, int lb,
                     std::vector<int> &pa, std::vector<int> &pb,
                     std::vector<CampoAlterado> &campos) {
    a.valueFields(la, pa);
    b.valueFields(lb, pb);
    std::size_t i = 0, j = 0;
    // A union of the two present-field lists, walked as ascending sorted lists. A field present on
    // one side only is still compared with whatever the other row gives for it, and a field
    // present on both sides is visited once. For example, pa={0,2} and pb={0,3} visit 0, 2 and 3.
    while (i < pa.size() || j < pb.size()) {
        int c;
        if (j == pb.size() || (i < pa.size() && pa[i] < pb[j]))
            c = pa[i++];
        else if (i == pa.size() || pb[j] < pa[i])
            c = pb[j++];
        else {
            c = pa[i++];
            ++j;
        }
        const QString antes = a.value(la, c);
        const QString depois = b.value(lb, c);
        if (antes != depois)
            campos.push_back({a.field(c).name, antes, depois});
    }
}

// Key -> row, or empty when some key repeats.
QHash<QString, int> indicePorChave(const RecordDataset &ds, const std::vector<int> &campos,
                                   bool &unico) {
    QHash<QString, int> r;
    unico = true;
    // The loop stops at the first repeated key. The caller then ignores the partial map.
    for (int l = 0; l < ds.rowCount() && unico; ++l) {
        const QString k = valorChave(ds, l, campos);
        if (r.contains(k))
            unico = false;
        r.insert(k, l);
    }
    return r;
}

// Leaves d with one of three results: a layout observation, key-matched records with d.chave set,
// or whole-record additions and removals.
void compararArquivo(const RecordDataset &a, const RecordDataset &b, ArquivoDiferente &d) {
    QStringList nomesA, nomesB;
    for (const FieldDef &f : a.fields())
        nomesA << f.name;
    for (const FieldDef &f : b.fields())
        nomesB << f.name;
    // Layouts must agree field by field, in order. Otherwise only the two field lists are
    // reported.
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
    std::vector<int> pa, pb;
    // One duplicate key on either side switches the whole file to record matching.
    if (!colunas.empty() && unicoA && unicoB) {
        d.chave = chave;
        for (int l = 0; l < a.rowCount(); ++l) {
            const QString k = valorChave(a, l, colunas);
            auto it = ib.constFind(k);
            if (it == ib.constEnd()) {
                d.registros.push_back({TipoDiferenca::Removido, k, l + 1, {}});
                continue;
            }
            // *it is the row in B, so a changed record is numbered from 1 in B. A removed record
            // is numbered in A.
            RegistroDiferente r{TipoDiferenca::Alterado, k, *it + 1, {}};
            camposAlterados(a, l, b, *it, pa, pb, r.campos);
            // A key found in both files with all values equal yields nothing.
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
    // Each identity maps to its B rows in ascending order, and each A row consumes one of them.
    // Repeats therefore count: two equal rows in A against one in B give one removal.
    for (int l = 0; l < b.rowCount(); ++l)
        emB[identidade(b, l, pb)] << l;
    for (int l = 0; l < a.rowCount(); ++l) {
        auto it = emB.find(identidade(a, l, pa));
        if (it != emB.end() && !it->isEmpty())
            it->removeFirst();
        else
            d.registros.push_back({TipoDiferenca::Removido, registroInteiro(a, l, pa), l + 1, {}});
    }
    std::vector<int> sobra;
    for (auto it = emB.cbegin(); it != emB.cend(); ++it)
        for (int l : it.value())
            sobra.push_back(l);
    // Leftover B rows are sorted so that additions come out in B's file order, not in hash order.
    std::sort(sobra.begin(), sobra.end());
    for (const int l : sobra)
        d.registros.push_back({TipoDiferenca::Adicionado, registroInteiro(b, l, pb), l + 1, {}});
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
    // Reached only for a value outside the three enumerators.
    return QString();
}

namespace {

// Sub-folders of a remittance go one or two levels down; this bounds a hostile one.
constexpr int kMaxNiveis = 16;

// relativo is empty at the root and otherwise ends with '/', so raiz (already ending with a slash)
// + relativo names the directory. Map keys look like "MENSAL/ORGAO.XML", upper-cased.
void listarPasta(const QString &raiz, const QString &relativo, int nivel, Remessa &r) {
    // The root is level 0, so a folder more than 16 levels below it fails.
    if (nivel > kMaxNiveis)
        falha(QStringLiteral("Pastas aninhadas demais em %1").arg(raiz));
    const QDir dir(relativo.isEmpty() ? raiz : raiz + relativo);
    // Hidden names are left out (the temporary files of a run among them); System lists FIFOs,
    // devices and sockets, so they are refused below instead of passing unseen.
    const QFileInfoList itens =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &i : itens) {
        const QString nome = relativo + i.fileName();
        // Tested before isDir, so a link to a folder is refused rather than followed.
        if (i.isSymLink())
            falha(QStringLiteral("A remessa %1 contém um link simbólico, que não é seguido: %2")
                      .arg(raiz, nome));
        if (i.isDir()) {
            listarPasta(raiz, nome + QLatin1Char('/'), nivel + 1, r);
            continue;
        }
        // Skipped names, ZIPs included, are dropped before the regular-file check. A ZIP inside a
        // folder is never opened.
        if (deixarDeFora(nome) || nome.endsWith(QLatin1String(".ZIP"), Qt::CaseInsensitive))
            continue;
        if (!i.isFile())
            falha(QStringLiteral("A remessa %1 contém algo que não é um arquivo comum: %2")
                      .arg(raiz, nome));
        // The folder count is bounded by the same limit as a ZIP's entry count.
        if (r.arquivos.size() >= std::size_t(kZipMaxEntradas))
            falha(QStringLiteral("A pasta %1 tem arquivos demais (o limite é %2): não é uma "
                                 "remessa.")
                      .arg(raiz)
                      .arg(kZipMaxEntradas));
        // entrada stays 0; only the ZIP branch of conteudo reads it.
        r.arquivos[nome.toUpper()] = {nome, 0};
    }
}

} // namespace

// A null zip means folder mode. A folder file is read by its relative path within
// kZipMaxBytesEntrada. Both caught exception types are turned into std::runtime_error, and others
// pass through.
QByteArray Remessa::conteudo(const Arquivo &arquivo) const {
    if (zip)
        return zip->lerTudo(zip->entradas().at(arquivo.entrada));
    try {
        return ArquivoNaPasta(pasta, arquivo.caminho).lerTudo(kZipMaxBytesEntrada);
    } catch (const std::length_error &e) {
        falha(QString::fromUtf8(e.what()));
    } catch (const LeituraRecusada &e) {
        falha(QStringLiteral("Não foi possível ler o arquivo %1").arg(QString::fromUtf8(e.what())));
    }
}

Remessa lerRemessa(const QString &pastaOuZip) {
    Remessa r;
    const QFileInfo alvo(pastaOuZip);
    r.origem = alvo.absoluteFilePath();
    // A directory is tried first; anything else must be a regular file, which is opened as a ZIP.
    if (alvo.isDir()) {
        r.pasta = withSlash(alvo.absoluteFilePath());
        listarPasta(r.pasta, QString(), 0, r);
        return r;
    }
    if (!alvo.isFile())
        falha(QStringLiteral("Pasta ou arquivo ZIP não encontrado: %1").arg(pastaOuZip));
    r.zip = std::make_shared<LeitorZip>(alvo.absoluteFilePath());
    const std::vector<LeitorZip::Entrada> &entradas = r.zip->entradas();
    // Each kept entry records its index, which conteudo uses to find it again.
    for (std::size_t i = 0; i < entradas.size(); ++i)
        if (!deixarDeFora(entradas[i].nome))
            r.arquivos[entradas[i].nome.toUpper()] = {entradas[i].nome, i};
    return r;
}

// Both maps are ordered by their upper-cased names, so advancing the smaller key is a sorted
// merge, and the output follows file-name order.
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
        // One pair in memory at a time.
        const QByteArray conteudoA = a.conteudo(ia->second);
        const QByteArray conteudoB = b.conteudo(ib->second);
        if (conteudoA == conteudoB) {
            ++c.iguais;
        } else {
            ArquivoDiferente d{nome, TipoDiferenca::Alterado, {}, {}, {}};
            // nome is already upper-cased, so this suffix test matches .xml in any case.
            if (nome.endsWith(QLatin1String(".XML"))) {
                try {
                    RecordDataset da, db;
                    fromDatapacket(da, conteudoA, a.origem + QLatin1Char('/') + nome);
                    fromDatapacket(db, conteudoB, b.origem + QLatin1Char('/') + nome);
                    compararArquivo(da, db, d);
                } catch (const std::runtime_error &e) {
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
