/*
 * Fills a statement's marks in one left-to-right scan. nomeDaMarca decides whether the text after
 * a "{" forms a mark, preencherMarcas copies the text between marks and appends each value without
 * scanning it again, and the two literalSql overloads build the quoted literals that most values
 * are.
 */
#include "MarcasSql.h"

#include <algorithm>

namespace qorb {

namespace {

bool letra(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool deNome(QChar c) {
    return letra(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

// The length of the mark's name at position i (just after "{"), 0 when no mark starts there.
qsizetype nomeDaMarca(const QString &s, qsizetype i) {
    if (i >= s.size() || !letra(s[i]))
        return 0;
    qsizetype fim = i + 1;
    while (fim < s.size() && deNome(s[fim]))
        ++fim;
    // The name must end exactly at "}": for "{MM}" with i on the first M, fim stops at 3 and 2 is
    // returned, while "{M M}" gives 0 because the space is not "}".
    return fim < s.size() && s[fim] == QLatin1Char('}') ? fim - i : 0;
}

} // namespace

QString preencherMarcas(const QString &modelo, const ValoresMarcas &valores) {
    QString s;
    s.reserve(modelo.size() * 2);
    qsizetype i = 0;
    while (i < modelo.size()) {
        const qsizetype chave = modelo.indexOf(QLatin1Char('{'), i);
        if (chave < 0) {
            s += QStringView(modelo).mid(i);
            break;
        }
        s += QStringView(modelo).mid(i, chave - i);
        const qsizetype tamanho = nomeDaMarca(modelo, chave + 1);
        // A brace that opens no mark is copied and the scan resumes just after it, so in "{{MM}"
        // the second brace still opens the mark.
        if (tamanho == 0) {
            s += QLatin1Char('{');
            i = chave + 1;
            continue;
        }
        const QStringView nome = QStringView(modelo).mid(chave + 1, tamanho);
        // Names are compared with their case; when a name is listed twice, the first pair wins.
        const auto valor = std::find_if(valores.begin(), valores.end(),
                                        [&](const auto &v) { return v.first == nome; });
        if (valor == valores.end())
            throw MarcaSemValor(nome.toString());
        s += valor->second;
        i = chave + 1 + tamanho + 1;
    }
    return s;
}

QString literalSql(const QString &texto) {
    QString t = texto;
    // "O'Brien" becomes 'O''Brien', so the apostrophe cannot end the literal early.
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString literalSql(const QDate &data) {
    return QLatin1Char('\'') + data.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
}

} // namespace qorb
