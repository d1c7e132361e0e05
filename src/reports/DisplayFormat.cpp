#include "DisplayFormat.h"

#include <QHash>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace qorb {
namespace {

const QChar kDecimal(',');
const QChar kThousands('.');

const char *const kMonths[] = {"janeiro",  "fevereiro", "março",    "abril",
                               "maio",     "junho",     "julho",    "agosto",
                               "setembro", "outubro",   "novembro", "dezembro"};
const char *const kMonthsShort[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                    "jul", "ago", "set", "out", "nov", "dez"};
// Qt numbers days 1 (Monday) to 7 (Sunday).
const char *const kDays[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                             "sexta-feira",   "sábado",      "domingo"};
const char *const kDaysShort[] = {"seg", "ter", "qua", "qui", "sex", "sáb", "dom"};

// Splits a pattern at ";" outside quotes.
QStringList sections(const QString &pattern) {
    QStringList out;
    QString cur;
    QChar inQuote;
    for (const QChar c : pattern) {
        if (!inQuote.isNull()) {
            if (c == inQuote)
                inQuote = QChar();
            cur += c;
        } else if (c == '"' || c == '\'') {
            inQuote = c;
            cur += c;
        } else if (c == ';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// One section of a number pattern, parsed.
struct NumberSection {
    struct Token {
        bool digit = false;
        bool zero = false; // "0" (else "#")
        QString literal;
    };
    std::vector<Token> intTokens, fracTokens;
    bool grouping = false;
    int minInt = 0, minFrac = 0, maxFrac = 0;
};

NumberSection parseSection(const QString &s) {
    NumberSection sec;
    bool inFraction = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        auto &list = inFraction ? sec.fracTokens : sec.intTokens;
        if (c == '"' || c == '\'') {
            const int end = s.indexOf(c, i + 1);
            const QString lit = end < 0 ? s.mid(i + 1) : s.mid(i + 1, end - i - 1);
            list.push_back({false, false, lit});
            i = end < 0 ? s.size() : end;
        } else if (c == '0' || c == '#') {
            list.push_back({true, c == '0', {}});
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c == ',') {
            sec.grouping = true;
        } else {
            list.push_back({false, false, QString(c)});
        }
    }
    // The leftmost "0" of the integer part fixes the minimum number of integer digits.
    int count = 0;
    bool seenZero = false;
    for (const auto &t : sec.intTokens) {
        if (!t.digit)
            continue;
        if (t.zero)
            seenZero = true;
        if (seenZero)
            ++count;
    }
    sec.minInt = count;
    int pos = 0;
    for (const auto &t : sec.fracTokens) {
        if (!t.digit)
            continue;
        ++pos;
        if (t.zero)
            sec.minFrac = pos;
    }
    sec.maxFrac = pos;
    return sec;
}

// Rounds |value| half away from zero to `decimals` places, working on its shortest decimal
// text so that 1,005 becomes 1,01 as written. Returns integer and fraction digits.
void roundDecimal(double value, int decimals, QString &intDigits, QString &fracDigits) {
    QString s = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    intDigits = s.section('.', 0, 0);
    fracDigits = s.section('.', 1);
    if (fracDigits.size() > decimals) {
        const bool up = fracDigits[decimals] >= '5';
        fracDigits.truncate(decimals);
        if (up) {
            QString all = intDigits + fracDigits;
            int i = all.size() - 1;
            for (; i >= 0; --i) {
                if (all[i] == '9') {
                    all[i] = '0';
                } else {
                    all[i] = QChar(all[i].unicode() + 1);
                    break;
                }
            }
            if (i < 0)
                all.prepend('1');
            intDigits = all.left(all.size() - decimals);
            fracDigits = all.right(decimals);
        }
    }
    fracDigits = fracDigits.leftJustified(decimals, '0');
    while (intDigits.size() > 1 && intDigits[0] == '0')
        intDigits.remove(0, 1);
    if (intDigits == QLatin1String("0"))
        intDigits.clear();
}

bool allZero(const QString &digits) {
    for (const QChar c : digits)
        if (c != '0')
            return false;
    return true;
}

QString applySection(const NumberSection &sec, const QString &intIn, const QString &fracIn) {
    QString intDigits = intIn;
    if (intDigits.size() < sec.minInt)
        intDigits = intDigits.rightJustified(sec.minInt, '0');
    QString frac = fracIn;
    while (frac.size() > sec.minFrac && frac.endsWith('0'))
        frac.chop(1);

    // Integer part, right to left: each placeholder takes one digit, the leftmost all the rest.
    int leftmostDigit = -1;
    for (int i = 0; i < static_cast<int>(sec.intTokens.size()); ++i)
        if (sec.intTokens[i].digit) {
            leftmostDigit = i;
            break;
        }
    QString intOut;
    int used = 0; // digits emitted so far, from the right
    auto emitDigit = [&](QChar d) {
        if (sec.grouping && used > 0 && used % 3 == 0)
            intOut.prepend(kThousands);
        intOut.prepend(d);
        ++used;
    };
    int remaining = intDigits.size();
    for (int i = static_cast<int>(sec.intTokens.size()) - 1; i >= 0; --i) {
        const auto &t = sec.intTokens[i];
        if (!t.digit) {
            intOut.prepend(t.literal);
            continue;
        }
        if (i == leftmostDigit) {
            while (remaining > 0)
                emitDigit(intDigits[--remaining]);
        } else if (remaining > 0) {
            emitDigit(intDigits[--remaining]);
        }
    }
    if (leftmostDigit < 0 && remaining > 0) // no placeholder before the decimals
        intOut += intDigits.left(remaining);

    QString fracOut;
    int taken = 0;
    for (const auto &t : sec.fracTokens) {
        if (!t.digit) {
            fracOut += t.literal;
        } else if (taken < frac.size()) {
            fracOut += frac[taken++];
        }
    }
    if (frac.isEmpty())
        return intOut + fracOut;
    // Literals before the first fraction digit stay after the comma, as they were written.
    return intOut + kDecimal + fracOut;
}

// A number pattern's sections, parsed once per thread: a report formats thousands of values
// with the same few patterns.
struct NumberPattern {
    NumberSection positive, negative, zero;
    bool hasNegative = false, hasZero = false;
};

const NumberPattern &numberPattern(const QString &pattern) {
    thread_local QHash<QString, NumberPattern> cache;
    auto it = cache.constFind(pattern);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() >= 256)
        cache.clear();
    const QStringList secs = sections(pattern);
    NumberPattern p;
    p.positive = parseSection(secs[0]);
    p.hasNegative = secs.size() > 1 && !secs[1].isEmpty();
    p.hasZero = secs.size() > 2 && !secs[2].isEmpty();
    if (p.hasNegative)
        p.negative = parseSection(secs[1]);
    if (p.hasZero)
        p.zero = parseSection(secs[2]);
    return *cache.insert(pattern, std::move(p));
}

QString pad2(int v) {
    return QString::number(v).rightJustified(2, '0');
}

} // namespace

bool isNumberPattern(const QString &pattern) {
    QChar inQuote;
    for (const QChar c : pattern) {
        if (!inQuote.isNull()) {
            if (c == inQuote)
                inQuote = QChar();
        } else if (c == '"' || c == '\'') {
            inQuote = c;
        } else if (c == '0' || c == '#') {
            return true;
        }
    }
    return false;
}

QString formatNumber(double value, const QString &pattern) {
    if (!std::isfinite(value))
        return {};
    if (pattern.isEmpty()) {
        QString s = QString::number(value, 'f', QLocale::FloatingPointShortest);
        if (s == QLatin1String("-0"))
            s = QStringLiteral("0");
        return s.replace('.', kDecimal);
    }
    const NumberPattern &parsed = numberPattern(pattern);
    const NumberSection &positive = parsed.positive;
    const bool hasNegative = parsed.hasNegative;
    const bool hasZero = parsed.hasZero;

    const bool negative = value < 0;
    const NumberSection &sec = negative && hasNegative ? parsed.negative : positive;
    QString intDigits, fracDigits;
    roundDecimal(value, sec.maxFrac, intDigits, fracDigits);
    if (allZero(intDigits) && allZero(fracDigits)) {
        if (hasZero) {
            const NumberSection &z = parsed.zero;
            roundDecimal(0, z.maxFrac, intDigits, fracDigits);
            return applySection(z, intDigits, fracDigits);
        }
        roundDecimal(0, positive.maxFrac, intDigits, fracDigits);
        return applySection(positive, intDigits, fracDigits);
    }
    const QString body = applySection(sec, intDigits, fracDigits);
    return negative && !hasNegative ? QStringLiteral("-") + body : body;
}

QString formatDateTime(const QDateTime &value, const QString &pattern) {
    if (!value.isValid())
        return {};
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool lastWasHour = false;
    const int n = pattern.size();
    int i = 0;
    while (i < n) {
        const QChar c = pattern[i];
        if (c == '"' || c == '\'') {
            const int end = pattern.indexOf(c, i + 1);
            out += end < 0 ? pattern.mid(i + 1) : pattern.mid(i + 1, end - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        const QChar lc = c.toLower();
        int run = 1;
        while (i + run < n && pattern[i + run].toLower() == lc)
            ++run;
        switch (lc.unicode()) {
        case 'd':
            if (run == 1)
                out += QString::number(d.day());
            else if (run == 2)
                out += pad2(d.day());
            else if (run == 3)
                out += QString::fromUtf8(kDaysShort[d.dayOfWeek() - 1]);
            else if (run == 4)
                out += QString::fromUtf8(kDays[d.dayOfWeek() - 1]);
            else
                out += pad2(d.day()) + '/' + pad2(d.month()) + '/' + QString::number(d.year());
            lastWasHour = false;
            break;
        case 'm':
            if (lastWasHour && run <= 2) {
                out += run == 1 ? QString::number(t.minute()) : pad2(t.minute());
            } else if (run == 1) {
                out += QString::number(d.month());
            } else if (run == 2) {
                out += pad2(d.month());
            } else if (run == 3) {
                out += QString::fromUtf8(kMonthsShort[d.month() - 1]);
            } else {
                out += QString::fromUtf8(kMonths[d.month() - 1]);
            }
            lastWasHour = false;
            break;
        case 'y':
            out +=
                run <= 2 ? pad2(d.year() % 100) : QString::number(d.year()).rightJustified(4, '0');
            lastWasHour = false;
            break;
        case 'h':
            out += run == 1 ? QString::number(t.hour()) : pad2(t.hour());
            lastWasHour = true;
            break;
        case 'n':
            out += run == 1 ? QString::number(t.minute()) : pad2(t.minute());
            lastWasHour = false;
            break;
        case 's':
            out += run == 1 ? QString::number(t.second()) : pad2(t.second());
            lastWasHour = false;
            break;
        case 'z':
            out += run >= 3 ? QString::number(t.msec()).rightJustified(3, '0')
                            : QString::number(t.msec());
            lastWasHour = false;
            break;
        default:
            // Separators keep an hour "open" so that "hh:mm" reads minutes.
            out += QString(run, c);
            if (c != ':' && c != ' ')
                lastWasHour = false;
            break;
        }
        i += run;
    }
    return out;
}

QString formatDate(const QDate &value, const QString &pattern) {
    return formatDateTime(QDateTime(value, QTime(0, 0)), pattern);
}

bool parseNumber(const QString &text, double *value) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (t.contains(',')) {
        t.remove('.');
        t.replace(',', '.');
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && value)
        *value = v;
    return ok;
}

namespace {

QDateTime parseDateTimeText(const QString &text) {
    const QString t = text.trimmed();
    static const char *const forms[] = {
        "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-ddTHH:mm:ss",
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd",       "HH:mm:ss"};
    for (const char *f : forms) {
        const QString form = QString::fromLatin1(f);
        if (form == QLatin1String("HH:mm:ss")) {
            const QTime time = QTime::fromString(t, form);
            if (time.isValid())
                return QDateTime(QDate(1899, 12, 30), time);
            continue;
        }
        const QDateTime dt = QDateTime::fromString(t, form);
        if (dt.isValid())
            return dt;
    }
    return {};
}

} // namespace

QString formatValue(const QVariant &value, const QString &pattern) {
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.typeId();
    const bool isDateLike =
        type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime;
    const bool isNumeric = type == QMetaType::Double || type == QMetaType::Float ||
                           type == QMetaType::Int || type == QMetaType::UInt ||
                           type == QMetaType::LongLong || type == QMetaType::ULongLong ||
                           type == QMetaType::Long || type == QMetaType::ULong ||
                           type == QMetaType::Short || type == QMetaType::UShort;

    auto dateTimeOf = [&]() -> QDateTime {
        if (type == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        if (type == QMetaType::QTime)
            return QDateTime(QDate(1899, 12, 30), value.toTime());
        return value.toDateTime();
    };

    if (pattern.isEmpty()) {
        if (type == QMetaType::QDate)
            return formatDateTime(dateTimeOf(), QStringLiteral("dd/mm/yyyy"));
        if (type == QMetaType::QTime)
            return formatDateTime(dateTimeOf(), QStringLiteral("hh:nn:ss"));
        if (type == QMetaType::QDateTime) {
            const QDateTime dt = value.toDateTime();
            return formatDateTime(dt, dt.time() == QTime(0, 0)
                                          ? QStringLiteral("dd/mm/yyyy")
                                          : QStringLiteral("dd/mm/yyyy hh:nn:ss"));
        }
        if (type == QMetaType::Double || type == QMetaType::Float)
            return formatNumber(value.toDouble(), {});
        return value.toString();
    }

    if (isNumberPattern(pattern)) {
        if (isNumeric)
            return formatNumber(value.toDouble(), pattern);
        if (isDateLike)
            return value.toString();
        double v = 0;
        const QString text = value.toString();
        if (parseNumber(text, &v))
            return formatNumber(v, pattern);
        return text;
    }
    if (isDateLike)
        return formatDateTime(dateTimeOf(), pattern);
    if (isNumeric)
        return formatNumber(value.toDouble(), {});
    const QString text = value.toString();
    const QDateTime dt = parseDateTimeText(text);
    return dt.isValid() ? formatDateTime(dt, pattern) : text;
}

// ---------------------------------------------------------------------------------------------
// Amounts in words

namespace {

const char *const kUnits[] = {"",       "um",        "dois",      "três",    "quatro",
                              "cinco",  "seis",      "sete",      "oito",    "nove",
                              "dez",    "onze",      "doze",      "treze",   "quatorze",
                              "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char *const kTens[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                             "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char *const kHundreds[] = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1..999
QString groupWords(int v) {
    if (v == 100)
        return QStringLiteral("cem");
    QStringList parts;
    if (v >= 100)
        parts << QString::fromUtf8(kHundreds[v / 100]);
    const int r = v % 100;
    if (r > 0 && r < 20) {
        parts << QString::fromUtf8(kUnits[r]);
    } else if (r >= 20) {
        parts << QString::fromUtf8(kTens[r / 10]);
        if (r % 10)
            parts << QString::fromUtf8(kUnits[r % 10]);
    }
    return parts.join(QStringLiteral(" e "));
}

// A whole number in words (masculine), 1 <= n < 10^15.
QString integerWords(qint64 n) {
    struct Scale {
        qint64 value;
        const char *one;
        const char *many;
    };
    static const Scale scales[] = {{1000000000000LL, "trilhão", "trilhões"},
                                   {1000000000LL, "bilhão", "bilhões"},
                                   {1000000LL, "milhão", "milhões"},
                                   {1000LL, "mil", "mil"},
                                   {1LL, "", ""}};
    struct Group {
        int value;
        int scale;
    };
    std::vector<Group> groups;
    qint64 rest = n;
    for (int s = 0; s < 5; ++s) {
        const int v = static_cast<int>(rest / scales[s].value);
        rest %= scales[s].value;
        if (v > 0)
            groups.push_back({v, s});
    }
    QString out;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group &g = groups[i];
        QString words;
        if (g.scale == 3) // thousands: "mil", not "um mil"
            words =
                g.value == 1 ? QStringLiteral("mil") : groupWords(g.value) + QStringLiteral(" mil");
        else if (g.scale == 4)
            words = groupWords(g.value);
        else
            words = groupWords(g.value) + ' ' +
                    QString::fromUtf8(g.value == 1 ? scales[g.scale].one : scales[g.scale].many);
        if (i > 0) {
            const bool last = i + 1 == groups.size();
            if (last && (g.value < 100 || g.value % 100 == 0))
                out += QStringLiteral(" e ");
            else if (groups[i - 1].scale == 3)
                out += ' ';
            else
                out += QStringLiteral(", ");
        }
        out += words;
    }
    return out;
}

} // namespace

QString valorPorExtenso(double valor) {
    if (!std::isfinite(valor))
        return {};
    if (valor < 0) {
        const QString w = valorPorExtenso(-valor);
        return w.isEmpty() ? w : QStringLiteral("menos ") + w;
    }
    QString intDigits, fracDigits;
    roundDecimal(valor, 2, intDigits, fracDigits);
    const qint64 reais = intDigits.isEmpty() ? 0 : intDigits.toLongLong();
    const int centavos = fracDigits.toInt();
    if (reais >= 1000000000000000LL)
        return {};
    QString out;
    if (reais > 0) {
        out = integerWords(reais);
        if (reais % 1000000 == 0)
            out += QStringLiteral(" de");
        out += reais == 1 ? QStringLiteral(" real") : QStringLiteral(" reais");
    }
    if (centavos > 0) {
        if (!out.isEmpty())
            out += QStringLiteral(" e ");
        out += integerWords(centavos);
        out += centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos");
    }
    return out;
}

QString dataPorExtenso(const QDate &date) {
    return formatDate(date, QStringLiteral("dd \"de\" mmmm \"de\" yyyy"));
}

} // namespace qorb
