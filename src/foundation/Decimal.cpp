#include "Decimal.h"

#include "Funcoes.h"

#include <QRegularExpression>
#include <QVarLengthArray>
#include <algorithm>
#include <limits>
#include <mutex>

namespace qorb {
namespace {

qint64 potencia10(int n) {
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Digits of an integer part and of a fraction, with a sign, to cents: exact, the third decimal
// rounding half away from zero. False when the amount is beyond 64 bits.
bool paraCentavos(bool negativo, QStringView inteiro, QStringView fracao, qint64 *saida) {
    constexpr qint64 limite = std::numeric_limits<qint64>::max() / 10 - 9;
    qint64 c = 0;
    for (QChar ch : inteiro) {
        if (c > limite)
            return false;
        c = c * 10 + ch.digitValue();
    }
    for (int i = 0; i < 2; ++i) {
        if (c > limite)
            return false;
        c = c * 10 + (i < fracao.size() ? fracao[i].digitValue() : 0);
    }
    if (fracao.size() > 2 && fracao[2].digitValue() >= 5)
        ++c;
    *saida = negativo ? -c : c;
    return true;
}

ConversionError naoNumero(const QString &v) {
    return ConversionError(
        QStringLiteral("'%1' não é um valor numérico válido").arg(v).toStdString());
}

} // namespace

namespace {

// The common text, read without the expression: an optional minus, ASCII digits, an optional
// point or comma followed by digits, at most 18 digits in all (so no overflow). Nothing when
// the text is of any other form, which the expression then reads.
std::optional<Decimal> deTextoSimples(QStringView texto) {
    qsizetype i = 0;
    const qsizetype n = texto.size();
    const bool negativo = n > 0 && texto[0] == QLatin1Char('-');
    if (negativo)
        ++i;
    qint64 valor = 0;
    int digitos = 0, escala = 0, inteiros = 0;
    bool separador = false;
    for (; i < n; ++i) {
        const char16_t c = texto[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++digitos > 18)
                return std::nullopt;
            valor = valor * 10 + (c - u'0');
            if (separador)
                ++escala;
            else
                ++inteiros;
        } else if ((c == u'.' || c == u',') && !separador && inteiros > 0) {
            separador = true;
        } else {
            return std::nullopt;
        }
    }
    if (inteiros == 0 || (separador && escala == 0))
        return std::nullopt;
    return Decimal{negativo ? -valor : valor, escala};
}

} // namespace

std::optional<Decimal> Decimal::deTexto(QStringView texto) {
    if (const std::optional<Decimal> d = deTextoSimples(texto))
        return d;
    static const QRegularExpression re(QStringLiteral("^\\s*(-?)(\\d+)(?:[.,](\\d+))?\\s*$"));
    const auto m = re.match(texto.toString());
    if (!m.hasMatch())
        return std::nullopt;
    const QString digitos = m.captured(2) + m.captured(3);
    bool ok = false;
    const qint64 n = digitos.toLongLong(&ok);
    if (!ok || m.captured(3).size() > 18)
        return std::nullopt;
    return Decimal{m.captured(1).isEmpty() ? n : -n, int(m.captured(3).size())};
}

QString Decimal::texto(QChar separador) const {
    const bool negativo = inteiro < 0;
    // The digits of the magnitude: the least 64-bit value has no positive counterpart.
    QString d = QString::number(quint64(negativo ? -(inteiro + 1) : inteiro) + (negativo ? 1 : 0));
    if (escala > 0) {
        if (d.size() <= escala)
            d = QString(escala - d.size() + 1, QLatin1Char('0')) + d;
        d.insert(d.size() - escala, separador);
    }
    return negativo ? QLatin1Char('-') + d : d;
}

QString Decimal::textoSessao() const {
    // Written on a byte buffer in one pass (the same text as texto(',') with the fraction's
    // trailing zeros dropped): every amount a run reads passes here on its way to a file.
    const bool negativo = inteiro < 0;
    // The digits of the magnitude, units first; the least 64-bit value has no positive
    // counterpart.
    quint64 m = negativo ? quint64(-(inteiro + 1)) + 1 : quint64(inteiro);
    char unidades[20];
    int n = 0;
    do {
        unidades[n++] = char('0' + m % 10);
        m /= 10;
    } while (m);
    const int casas = std::max(escala, 0);
    const int total = casas > 0 ? std::max(n, casas + 1) : n;
    QVarLengthArray<char, 64> t;
    if (negativo)
        t.append('-');
    for (int k = total - 1; k >= 0; --k) { // k: the digit's place counted from the units
        t.append(k < n ? unidades[k] : '0');
        if (k == casas && casas > 0)
            t.append(',');
    }
    if (casas > 0) {
        while (t.back() == '0')
            t.removeLast();
        if (t.back() == ',')
            t.removeLast();
        if (t.size() == 2 && t[0] == '-' && t[1] == '0')
            return QStringLiteral("0");
    }
    return QString::fromLatin1(t.data(), t.size());
}

double Decimal::paraDouble() const {
    return texto().toDouble();
}

bool Decimal::operator==(const Decimal &o) const {
    return inteiro == o.inteiro && escala == o.escala;
}

void registrarDecimal() {
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<Decimal>();
        QMetaType::registerConverter<Decimal, double>(&Decimal::paraDouble);
        QMetaType::registerConverter<Decimal, QString>(&Decimal::textoSessao);
    });
}

qint64 centavosDoTexto(const QString &valor) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*([+-]?)\\s*(\\d*)(?:([.,])(\\d*))?\\s*$"));
    static const QRegularExpression milhar(
        QStringLiteral("^\\s*([+-]?)\\s*(\\d{1,3}(?:\\.\\d{3})+),(\\d*)\\s*$"));
    if (valor.trimmed().isEmpty())
        return 0;
    qint64 c = 0;
    if (const auto m = milhar.match(valor); m.hasMatch()) {
        if (paraCentavos(m.captured(1) == QLatin1String("-"), m.captured(2).remove('.'),
                         m.captured(3), &c))
            return c;
    } else if (const auto m2 = re.match(valor);
               m2.hasMatch() && !(m2.captured(2) + m2.captured(4)).isEmpty()) {
        if (paraCentavos(m2.captured(1) == QLatin1String("-"), m2.captured(2), m2.captured(4), &c))
            return c;
    }
    throw naoNumero(valor);
}

QString textoDeCentavos(qint64 centavos) {
    return Decimal{centavos, 2}.texto(QLatin1Char(','));
}

std::optional<qint64> centavosDigitados(const QString &texto) {
    QString t = texto.trimmed();
    if (t.startsWith(QLatin1String("R$"), Qt::CaseInsensitive))
        t = t.mid(2).trimmed();
    bool negativo = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negativo = true;
        t = t.mid(1).trimmed();
        if (t.startsWith(QLatin1String("R$"), Qt::CaseInsensitive))
            t = t.mid(2).trimmed();
    }
    // Thousands points (groups of three), an optional decimal comma; or a plain number whose
    // point, followed by one or two digits, is the decimal separator.
    static const QRegularExpression brasileiro(
        QStringLiteral("^(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"));
    static const QRegularExpression ponto(QStringLiteral("^(\\d+)\\.(\\d{1,2})$"));
    QString inteiro, fracao;
    if (const auto m = brasileiro.match(t); m.hasMatch()) {
        inteiro = m.captured(1).remove(QLatin1Char('.'));
        fracao = m.captured(2);
    } else if (const auto m2 = ponto.match(t); m2.hasMatch()) {
        inteiro = m2.captured(1);
        fracao = m2.captured(2);
    } else {
        return std::nullopt;
    }
    qint64 c = 0;
    if (!paraCentavos(negativo, inteiro, fracao, &c))
        return std::nullopt;
    return c;
}

} // namespace qorb
