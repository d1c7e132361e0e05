#include "GuardaTexto.h"

#include "Win1252.h"

#include <QStringList>

namespace qorb {

namespace {

bool controleProibido(char16_t u) {
    return u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r';
}

bool temControleProibido(QByteArrayView bytes) {
    for (const char b : bytes)
        if (controleProibido(static_cast<unsigned char>(b)))
            return true;
    return false;
}

QString codigo(char32_t u) {
    return QStringLiteral("U+") + QString::number(uint(u), 16).toUpper().rightJustified(4, '0');
}

// The value as the file will hold it, and the description of what changed (empty: nothing).
QString limpar(const QString &valor, QString &descricao) {
    QString saida;
    QStringList semCodigo, controles;
    bool mudou = false;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const char16_t u = valor[i].unicode();
        if (u >= 0x80 || controleProibido(u)) {
            if (QChar::isHighSurrogate(u) && i + 1 < valor.size() &&
                QChar::isLowSurrogate(valor[i + 1].unicode())) {
                const char32_t c = QChar::surrogateToUcs4(u, valor[i + 1].unicode());
                if (!mudou)
                    saida = valor.left(i);
                mudou = true;
                saida += QLatin1Char('?');
                semCodigo << QStringLiteral("\"%1\" (%2)").arg(valor.mid(i, 2), codigo(c));
                ++i;
                continue;
            }
            if (controleProibido(u)) {
                if (!mudou)
                    saida = valor.left(i);
                mudou = true;
                saida += QLatin1Char(' ');
                controles << codigo(u);
                continue;
            }
            if (win1252Byte(u) == 0) {
                if (!mudou)
                    saida = valor.left(i);
                mudou = true;
                saida += QLatin1Char('?');
                semCodigo << QStringLiteral("\"%1\" (%2)").arg(QString(QChar(u)), codigo(u));
                continue;
            }
        }
        if (mudou)
            saida += QChar(u);
    }
    if (!mudou)
        return valor;
    QStringList partes;
    if (!semCodigo.isEmpty())
        partes << QStringLiteral("caractere(s) sem representação em Windows-1252 %1 gravado(s) "
                                 "como \"?\"")
                      .arg(semCodigo.join(QStringLiteral(", ")));
    if (!controles.isEmpty())
        partes << QStringLiteral("caractere(s) de controle %1 gravado(s) como espaço")
                      .arg(controles.join(QStringLiteral(", ")));
    descricao = partes.join(QStringLiteral("; "));
    return saida;
}

} // namespace

QString semControlesXml(QString texto) {
    for (QChar &c : texto)
        if (controleProibido(c.unicode()))
            c = QLatin1Char(' ');
    return texto;
}

int protegerTextos(RecordDataset &ds, const std::function<void(const TextoSubstituido &)> &achado) {
    std::vector<int> textos;
    for (int f = 0; f < ds.fieldCount(); ++f) {
        const FieldKind k = ds.field(f).kind;
        if (k == FieldKind::String || k == FieldKind::FixedChar)
            textos.push_back(f);
    }
    int n = 0;
    for (int r = 0; r < ds.rowCount(); ++r)
        for (int f : textos) {
            // A text held in Windows-1252 has a byte for each of its characters (the five
            // unassigned bytes decode to the C1 control of the same value, which the file
            // keeps), so only a forbidden control character can change it: its bytes are
            // scanned in place instead of being decoded.
            QByteArrayView bytes;
            if (ds.win1252Bytes(r, f, bytes) && !temControleProibido(bytes))
                continue;
            const QString v = ds.value(r, f);
            bool simples = true;
            for (QChar c : v)
                if (c.unicode() >= 0x80 || controleProibido(c.unicode())) {
                    simples = false;
                    break;
                }
            if (simples)
                continue;
            QString descricao;
            const QString limpo = limpar(v, descricao);
            if (descricao.isEmpty())
                continue;
            ds.setValue(r, f, limpo);
            ++n;
            if (achado)
                achado({r, ds.field(f).name, v, limpo, descricao});
        }
    return n;
}

} // namespace qorb
