#include "RecordDatasetText.h"

#include "RowCodec.h"
#include "Win1252.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace qorb {

namespace cellcodec {
std::size_t formatDouble(double v, char *buf) {
    const auto r = std::to_chars(buf, buf + 31, v, std::chars_format::general, 16);
    return static_cast<std::size_t>(r.ptr - buf);
}
} // namespace cellcodec

namespace {

bool equalsNoCase(const QString &a, const char *b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digitsAt(QByteArrayView t, qsizetype from, qsizetype count, bool &ok) {
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!isDigit(t[i]))
            ok = false;
        v = v * 10 + (t[i] - '0');
    }
    return v;
}

bool validCivilDate(int y, int m, int d) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || m < 1 || m > 12 || d < 1)
        return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

// yyyymmdd, optionally followed by Thh:mm:ss and three digits of milliseconds.
bool validDateTime(QByteArrayView t) {
    if (t.size() != 8 && t.size() != 17 && t.size() != 20)
        return false;
    bool ok = true;
    const int y = digitsAt(t, 0, 4, ok);
    const int m = digitsAt(t, 4, 2, ok);
    const int d = digitsAt(t, 6, 2, ok);
    if (!ok || !validCivilDate(y, m, d))
        return false;
    if (t.size() == 8)
        return true;
    if (t[8] != 'T' || t[11] != ':' || t[14] != ':')
        return false;
    const int h = digitsAt(t, 9, 2, ok);
    const int mi = digitsAt(t, 12, 2, ok);
    const int s = digitsAt(t, 15, 2, ok);
    if (t.size() == 20)
        digitsAt(t, 17, 3, ok);
    return ok && h <= 23 && mi <= 59 && s <= 59;
}

bool validWhole(QByteArrayView t, std::int64_t low, std::int64_t high) {
    std::int64_t v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return !t.isEmpty() && r.ec == std::errc() && r.ptr == t.data() + t.size() && v >= low &&
           v <= high;
}

bool validNumber(QByteArrayView t) {
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return !t.isEmpty() && r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(v);
}

} // namespace

bool isOtherTypeName(QStringView name) {
    static constexpr const char *kNames[] = {
        "i1",         "i2",       "i8",       "ui1",         "ui2",
        "ui4",        "int",      "uint",     "r4",          "r10",
        "fixed",      "fixedFMT", "dateTime", "SQLdateTime", "SQLdateTimeOffset",
        "string.uni", "boolean",  "bin.hex",  "nested",      "IntArray",
        "UIntArray",  "string"};
    for (const char *n : kNames)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isValidOtherText(const FieldDef &field, QByteArrayView t) {
    if (field.kind != FieldKind::Other)
        return true;
    const QString &type = field.typeName;
    struct Whole {
        const char *name;
        std::int64_t low;
        std::int64_t high;
    };
    static constexpr Whole kWhole[] = {
        {"i1", -128, 127},
        {"ui1", 0, 255},
        {"i2", -32768, 32767},
        {"ui2", 0, 65535},
        {"int", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()},
        {"ui4", 0, std::numeric_limits<std::uint32_t>::max()},
        {"uint", 0, std::numeric_limits<std::uint32_t>::max()},
        {"i8", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()},
    };
    for (const Whole &w : kWhole)
        if (equalsNoCase(type, w.name))
            return validWhole(t, w.low, w.high);
    for (const char *name : {"r4", "r10", "fixed", "fixedFMT"})
        if (equalsNoCase(type, name))
            return validNumber(t);
    if (equalsNoCase(type, "boolean"))
        return t.compare("TRUE", Qt::CaseInsensitive) == 0 ||
               t.compare("FALSE", Qt::CaseInsensitive) == 0;
    if (equalsNoCase(type, "dateTime") || equalsNoCase(type, "SQLdateTime"))
        return validDateTime(t);
    return true;
}

namespace datasettext {

using namespace rowcodec;

namespace {

QString kindText(FieldKind k) {
    switch (k) {
    case FieldKind::Integer:
        return QStringLiteral("inteiro");
    case FieldKind::Date:
        return QStringLiteral("data");
    case FieldKind::Time:
        return QStringLiteral("hora");
    case FieldKind::Double:
        return QStringLiteral("número");
    default:
        return QStringLiteral("texto");
    }
}

} // namespace

void throwBadValue(const QString &text, const FieldDef &field, FieldKind kind) {
    const QString what = kind == FieldKind::Other ? field.typeName : kindText(kind);
    throw ValorInvalidoCampo(QStringLiteral("'%1' não é um valor (%2) válido para o campo %3")
                                 .arg(text.left(60), what, field.name),
                             field.name, text.left(60));
}

bool parseInt32(QStringView t, std::int32_t &out) {
    t = t.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    bool neg = false;
    if (t[0] == u'-' || t[0] == u'+') {
        neg = t[0] == u'-';
        ++i;
    }
    if (i == t.size())
        return false;
    std::int64_t v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        if (v > std::int64_t(INT32_MAX) + 1)
            return false;
    }
    if (neg)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

namespace {

// The digits of t from `from`, `count` of them, as a number; -1 when one is not a digit.
int digitos(QStringView t, qsizetype from, qsizetype count) {
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

} // namespace

QDate parseDate(QStringView t) {
    t = t.trimmed();
    // dd/mm/yyyy, the form value() gives, read without QDate::fromString and its format text;
    // any other text (or an invalid date) is read by the general forms below.
    if (t.size() == 10 && t[2] == u'/' && t[5] == u'/') {
        const int d = digitos(t, 0, 2), m = digitos(t, 3, 2), y = digitos(t, 6, 4);
        if (d >= 0 && m >= 0 && y >= 1 && QDate::isValid(y, m, d))
            return QDate(y, m, d);
    }
    QDate d = QDate::fromString(t.toString(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t.toString(), Qt::ISODate);
    if (!d.isValid() && t.size() == 8)
        d = QDate::fromString(t.toString(), QStringLiteral("yyyyMMdd"));
    return yearInRange(d) ? d : QDate();
}

bool yearInRange(QDate d) {
    return d.isValid() && d.year() >= 1 && d.year() <= 9999;
}

QTime parseTime(QStringView t) {
    // hh:mm:ss, the form value() gives for whole seconds, read without QTime::fromString.
    const QStringView v = t.trimmed();
    if (v.size() == 8 && v[2] == u':' && v[5] == u':') {
        const int h = digitos(v, 0, 2), m = digitos(v, 3, 2), s = digitos(v, 6, 2);
        if (h >= 0 && m >= 0 && s >= 0 && QTime::isValid(h, m, s))
            return QTime(h, m, s);
    }
    const QString s = v.toString();
    for (const char *fmt : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm"}) {
        const QTime v = QTime::fromString(s, QLatin1String(fmt));
        if (v.isValid())
            return v;
    }
    return {};
}

bool parseDouble(QStringView t, double &out) {
    QByteArray b = t.trimmed().toLatin1();
    b.replace(',', '.');
    if (b.isEmpty())
        return false;
    const char *first = b.constData();
    if (*first == '+')
        ++first;
    const auto r = std::from_chars(first, b.constData() + b.size(), out);
    return r.ec == std::errc() && r.ptr == b.constData() + b.size() && std::isfinite(out);
}

QString doubleText(double v) {
    char buf[32];
    const std::size_t n = cellcodec::formatDouble(v, buf);
    QString s = QString::fromLatin1(buf, static_cast<qsizetype>(n));
    s.replace(u'.', u',');
    return s;
}

void textCell(QStringView text, CellBuffer &out) {
    // One pass writes the Windows-1252 bytes; a character the code page lacks starts the cell
    // again as UTF-16.
    out.resize(1 + text.size());
    char *p = out.data();
    *p++ = static_cast<char>(TagBytes);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *p++ = static_cast<char>(u);
            continue;
        }
        const unsigned char b = win1252Byte(u);
        if (b == 0) {
            out.resize(1 + text.size() * 2);
            out[0] = static_cast<char>(TagUtf16);
            std::memcpy(out.data() + 1, text.utf16(), static_cast<std::size_t>(text.size()) * 2);
            return;
        }
        *p++ = static_cast<char>(b);
    }
}

void numberCell(std::uint64_t n, CellBuffer &out) {
    char cell[1 + kMaxVarint];
    cell[0] = static_cast<char>(TagNumber);
    const std::size_t len = 1 + putVarint(cell + 1, n);
    out.clear();
    out.append(cell, static_cast<qsizetype>(len));
}

void doubleCell(double v, CellBuffer &out) {
    char cell[1 + 8];
    cell[0] = static_cast<char>(TagBytes);
    std::memcpy(cell + 1, &v, 8);
    out.clear();
    out.append(cell, 9);
}

} // namespace datasettext
} // namespace qorb
