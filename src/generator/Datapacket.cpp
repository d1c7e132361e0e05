#include "Datapacket.h"

#include "Win1252.h"

#include <QDate>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <unistd.h>

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace qorb {

using namespace cellcodec;

DatapacketError::DatapacketError(QString file, QString reason, const QString &message)
    : std::runtime_error(message.toStdString()), m_file(std::move(file)),
      m_reason(std::move(reason)) {}

DatapacketError DatapacketError::invalid(const QString &file, const QString &reason) {
    return DatapacketError(
        file, reason,
        QStringLiteral("O arquivo \"%1\" não é um arquivo XML de dados válido: %2")
            .arg(file, reason));
}

namespace {

// ---------------------------------------------------------------------------------------------
// Shared tables

struct Escape {
    char text[8];
    unsigned char len;
};

// How each byte of a text value is written: len 0 = copied unchanged.
const std::array<Escape, 256> &escapes() {
    static const std::array<Escape, 256> table = [] {
        std::array<Escape, 256> t{};
        auto set = [&](unsigned char c, const char *text) {
            std::memcpy(t[c].text, text, std::strlen(text));
            t[c].len = static_cast<unsigned char>(std::strlen(text));
        };
        set('<', "&lt;");
        set('>', "&gt;");
        set('&', "&amp;");
        set('\'', "&apos;");
        set('"', "&quot;");
        set('\r', "&#013;");
        set('\n', "&#010;");
        set('\t', "&#009;");
        set('\\', "&#092;");
        return t;
    }();
    return table;
}

// Unicode of each Windows-1252 byte.
const std::array<char16_t, 256> &ansiToUnicode() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        char all[256];
        for (int i = 0; i < 256; ++i)
            all[i] = static_cast<char>(i);
        const QString s = fromWin1252(QByteArrayView(all, 256));
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = s[i].unicode();
        return t;
    }();
    return table;
}

inline char *putDigits(char *p, unsigned v, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return p + digits;
}

// ---------------------------------------------------------------------------------------------
// Output buffers

class ArrayOut {
public:
    explicit ArrayOut(qsizetype estimate) { m_buf.resize(std::max<qsizetype>(estimate, 256)); }
    char *ensure(std::size_t n) {
        if (static_cast<std::size_t>(m_buf.size() - m_pos) < n)
            m_buf.resize(std::max<qsizetype>(m_buf.size() * 2, m_pos + static_cast<qsizetype>(n)));
        return m_buf.data() + m_pos;
    }
    void commit(char *end) { m_pos = end - m_buf.data(); }
    QByteArray take() {
        m_buf.resize(m_pos);
        return std::move(m_buf);
    }

private:
    QByteArray m_buf;
    qsizetype m_pos = 0;
};

class FileOut {
public:
    FileOut(QSaveFile &file, const QString &path) : m_file(file), m_path(path) {
        m_buf.resize(1 << 20);
    }
    char *ensure(std::size_t n) {
        if (static_cast<std::size_t>(m_buf.size() - m_pos) < n) {
            flush();
            if (static_cast<std::size_t>(m_buf.size()) < n)
                m_buf.resize(static_cast<qsizetype>(n));
        }
        return m_buf.data() + m_pos;
    }
    void commit(char *end) { m_pos = end - m_buf.data(); }
    void flush() {
        if (m_pos && m_file.write(m_buf.constData(), m_pos) != m_pos) {
            const QString reason = m_file.errorString();
            throw DatapacketError(
                m_path, reason,
                QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(m_path, reason));
        }
        m_pos = 0;
    }

private:
    QSaveFile &m_file;
    QString m_path;
    QByteArray m_buf;
    qsizetype m_pos = 0;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Writer

class DatapacketWriter {
public:
    explicit DatapacketWriter(const RecordDataset &ds) : m_ds(ds) {
        for (const FieldDef &f : ds.m_fields) {
            std::string prefix = " ";
            prefix += f.name.toStdString();
            prefix += "=\"";
            m_prefix.push_back(prefix);
            m_fixedRowBound += prefix.size() + 40;
        }
        m_fixedRowBound += 64;
    }

    // A rough size of the document, to reserve once.
    std::size_t estimate() const {
        std::size_t bytes = 1024 + m_ds.m_fields.size() * 96;
        for (const auto &b : m_ds.m_blocks)
            bytes += b.used + b.used / 8;
        std::size_t names = 8;
        for (const auto &p : m_prefix)
            names += p.size() + 1;
        return bytes + m_ds.m_slots.size() * names;
    }

    template <class Out> void write(Out &out) {
        writeHead(out);
        const RecordDataset &ds = m_ds;
        auto orig = ds.m_originals.begin();
        for (std::uint32_t s = 0; s < ds.m_slots.size(); ++s) {
            const RowState st = ds.slotState(s);
            if (st == RowState::Modified) {
                while (orig != ds.m_originals.end() && orig->first < s)
                    ++orig;
                if (orig != ds.m_originals.end() && orig->first == s)
                    writeRow(out, ds.locate(orig->second), RowState::Original);
            }
            writeRow(out, ds.slotData(s), st);
        }
        static const char tail[] = "</ROWDATA></DATAPACKET>";
        char *p = out.ensure(sizeof tail);
        std::memcpy(p, tail, sizeof tail - 1);
        out.commit(p + sizeof tail - 1);
    }

private:
    template <class Out> void writeText(Out &out, const std::string &text) {
        char *p = out.ensure(text.size());
        std::memcpy(p, text.data(), text.size());
        out.commit(p + text.size());
    }

    static void appendEscaped(std::string &out, const QString &text) {
        QByteArray bytes = toWin1252(text);
        for (char c : bytes) {
            const Escape &e = escapes()[static_cast<unsigned char>(c)];
            if (e.len)
                out.append(e.text, e.len);
            else
                out.push_back(c);
        }
    }

    static const char *typeText(const FieldDef &f) {
        switch (f.kind) {
        case FieldKind::String:
        case FieldKind::FixedChar:
            return "string";
        case FieldKind::Integer:
            return "i4";
        case FieldKind::Date:
            return "date";
        case FieldKind::Time:
            return "time";
        case FieldKind::Double:
            return "r8";
        case FieldKind::Other:
            break;
        }
        return nullptr;
    }

    template <class Out> void writeHead(Out &out) {
        std::string head = "<?xml version=\"1.0\" standalone=\"yes\"?>  "
                           "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
        for (const FieldDef &f : m_ds.m_fields) {
            head += "<FIELD attrname=\"";
            head += f.name.toStdString();
            head += "\" fieldtype=\"";
            if (const char *t = typeText(f))
                head += t;
            else
                appendEscaped(head, f.typeName);
            head += '"';
            if (f.kind == FieldKind::FixedChar) {
                head += " SUBTYPE=\"FixedChar\"";
            } else if (f.kind == FieldKind::Other) {
                if (!f.subtype.isEmpty()) {
                    head += " SUBTYPE=\"";
                    appendEscaped(head, f.subtype);
                    head += '"';
                }
                if (f.decimals > 0)
                    head += " DECIMALS=\"" + std::to_string(f.decimals) + '"';
            }
            if (f.width > 0 && (f.kind == FieldKind::String || f.kind == FieldKind::FixedChar ||
                                f.kind == FieldKind::Other))
                head += " WIDTH=\"" + std::to_string(f.width) + '"';
            head += "/>";
        }
        head += "</FIELDS>";
        head += paramsText();
        head += "</METADATA><ROWDATA>";
        writeText(out, head);
    }

    // PARAMS, with the change log when there is one.
    std::string paramsText() const {
        const RecordDataset &ds = m_ds;
        if (ds.m_changeOrder.empty())
            return "<PARAMS/>";
        std::vector<std::uint32_t> originals;
        originals.reserve(ds.m_originals.size());
        for (const auto &entry : ds.m_originals)
            originals.push_back(entry.first);
        std::string log;
        for (const std::uint32_t s : ds.m_changeOrder) {
            // Every original row written before this one, and its own original, come first.
            const auto before = static_cast<std::uint64_t>(
                std::upper_bound(originals.begin(), originals.end(), s) - originals.begin());
            if (!log.empty())
                log += ' ';
            log += std::to_string(std::uint64_t(s) + before);
            log += ' ';
            log += std::to_string(static_cast<int>(ds.slotState(s)));
        }
        return "<PARAMS CHANGE_LOG=\"" + log + "\"/>";
    }

    template <class Out> void writeRow(Out &out, const char *row, RowState state) {
        const RecordDataset &ds = m_ds;
        const std::size_t size = ds.rowSize(row);
        char *const start = out.ensure(m_fixedRowBound + size * 6 + 16);
        char *p = start;
        std::memcpy(p, "<ROW", 4);
        p += 4;
        if (state != RowState::Unchanged) {
            std::memcpy(p, " RowState=\"", 11);
            p += 11;
            p = std::to_chars(p, p + 4, static_cast<int>(state)).ptr;
            *p++ = '"';
        }
        const auto &esc = escapes();
        const char *c = row;
        const std::size_t nf = ds.m_fields.size();
        for (std::size_t f = 0; f < nf; ++f) {
            const std::uint64_t h = getVarint(c);
            if (h == 0)
                continue;
            const std::string &prefix = m_prefix[f];
            std::memcpy(p, prefix.data(), prefix.size());
            p += prefix.size();
            const std::uint64_t n = h >> 2;
            const FieldKind kind = ds.m_fields[f].kind;
            switch (h & 3) {
            case TagBytes:
                if (kind == FieldKind::Double) {
                    double v;
                    std::memcpy(&v, c, 8);
                    p += formatDouble(v, p);
                } else {
                    for (std::uint64_t i = 0; i < n; ++i) {
                        const auto b = static_cast<unsigned char>(c[i]);
                        const Escape &e = esc[b];
                        if (e.len == 0) {
                            *p++ = static_cast<char>(b);
                        } else {
                            std::memcpy(p, e.text, 8);
                            p += e.len;
                        }
                    }
                }
                c += n;
                break;
            case TagUtf16:
                p = writeUtf16(p, c, static_cast<std::size_t>(n));
                c += n * 2;
                break;
            case TagNumber:
                p = writeNumber(p, kind, n);
                break;
            default:
                break;
            }
            *p++ = '"';
        }
        *p++ = '/';
        *p++ = '>';
        out.commit(p);
    }

    static char *writeUtf16(char *p, const char *bytes, std::size_t n) {
        const auto &esc = escapes();
        for (std::size_t i = 0; i < n; ++i) {
            char16_t u;
            std::memcpy(&u, bytes + i * 2, 2);
            if (u < 0x80) {
                const Escape &e = esc[u];
                if (e.len == 0) {
                    *p++ = static_cast<char>(u);
                } else {
                    std::memcpy(p, e.text, 8);
                    p += e.len;
                }
                continue;
            }
            if (const unsigned char b = win1252Byte(u)) {
                *p++ = static_cast<char>(b);
                continue;
            }
            // Not in the code page: a character reference keeps it.
            char32_t cp = u;
            if (u >= 0xD800 && u < 0xDC00 && i + 1 < n) {
                char16_t low;
                std::memcpy(&low, bytes + (i + 1) * 2, 2);
                if (low >= 0xDC00 && low < 0xE000) {
                    cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
            if (cp >= 0xD800 && cp < 0xE000) { // a lone surrogate has no character
                *p++ = '?';
                continue;
            }
            *p++ = '&';
            *p++ = '#';
            p = std::to_chars(p, p + 8, static_cast<std::uint32_t>(cp)).ptr;
            *p++ = ';';
        }
        return p;
    }

    static char *writeNumber(char *p, FieldKind kind, std::uint64_t n) {
        switch (kind) {
        case FieldKind::Date: {
            int y, m, d;
            QDate::fromJulianDay(unzigzag(n)).getDate(&y, &m, &d);
            if (y < 0) {
                *p++ = '-';
                y = -y;
            }
            p = putDigits(p, static_cast<unsigned>(y), y > 9999 ? 5 : 4);
            p = putDigits(p, static_cast<unsigned>(m), 2);
            return putDigits(p, static_cast<unsigned>(d), 2);
        }
        case FieldKind::Time: {
            const auto ms = static_cast<unsigned>(n);
            p = putDigits(p, ms / 3600000, 2);
            *p++ = ':';
            p = putDigits(p, ms / 60000 % 60, 2);
            *p++ = ':';
            return putDigits(p, ms % 60000, 5);
        }
        default:
            return std::to_chars(p, p + 24, unzigzag(n)).ptr;
        }
    }

    const RecordDataset &m_ds;
    std::vector<std::string> m_prefix; // ' NAME="' per field
    std::size_t m_fixedRowBound = 0;
};

QByteArray toDatapacket(const RecordDataset &dataset) {
    DatapacketWriter writer(dataset);
    ArrayOut out(static_cast<qsizetype>(writer.estimate()));
    writer.write(out);
    return out.take();
}

void saveDatapacket(const RecordDataset &dataset, const QString &path) {
    auto failure = [&](const QString &reason) {
        return DatapacketError(
            path, reason,
            QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, reason));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failure(file.errorString());
    try {
        FileOut out(file, path);
        DatapacketWriter(dataset).write(out);
        out.flush();
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit())
        throw failure(file.errorString());
}

// ---------------------------------------------------------------------------------------------
// Reader

namespace {

constexpr std::size_t kMaxValueBytes = 8u << 20; // one attribute value
constexpr std::size_t kMaxNameBytes = 1024;
constexpr int kMaxDepth = 64;
constexpr int kMaxFields = 4096;
constexpr int kMaxAttributes = 1024; // of an element other than ROW

// Byte classes inside attribute values.
enum : unsigned char {
    ClsQuot = 1,  // "
    ClsApos = 2,  // '
    ClsAmp = 4,   // &
    ClsLt = 8,    // <
    ClsWs = 16,   // tab, line feed, carriage return: become blanks
    ClsHigh = 32, // 0x80 and above
};

struct Tables {
    std::array<unsigned char, 256> value{};
    std::array<bool, 256> nameStart{};
    std::array<bool, 256> name{};
    std::array<bool, 256> space{};
};

const Tables &tables() {
    static const Tables t = [] {
        Tables t;
        t.value['"'] = ClsQuot;
        t.value['\''] = ClsApos;
        t.value['&'] = ClsAmp;
        t.value['<'] = ClsLt;
        t.value['\t'] = t.value['\n'] = t.value['\r'] = ClsWs;
        for (int c = 0x80; c < 256; ++c)
            t.value[static_cast<std::size_t>(c)] = ClsHigh;
        for (int c = 0; c < 256; ++c) {
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            t.nameStart[static_cast<std::size_t>(c)] = letter || c == '_' || c == ':' || c >= 0x80;
            t.name[static_cast<std::size_t>(c)] = t.nameStart[static_cast<std::size_t>(c)] ||
                                                  (c >= '0' && c <= '9') || c == '-' || c == '.';
        }
        t.space[' '] = t.space['\t'] = t.space['\n'] = t.space['\r'] = true;
        return t;
    }();
    return t;
}

bool equalsNoCase(QByteArrayView a, const char *b) {
    const std::size_t n = std::strlen(b);
    if (static_cast<std::size_t>(a.size()) != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        char x = a[static_cast<qsizetype>(i)];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Type names other than the five the module writes, kept as Other.
constexpr const char *kOtherTypes[] = {
    "i1",         "i2",       "i8",       "ui1",         "ui2",
    "ui4",        "int",      "uint",     "r4",          "r10",
    "fixed",      "fixedFMT", "dateTime", "SQLdateTime", "SQLdateTimeOffset",
    "string.uni", "boolean",  "bin.hex",  "nested",      "IntArray",
    "UIntArray"};

// Days from the civil date, as a Julian day number; false when the date does not exist.
bool julianDay(int y, int m, int d, std::int64_t &jd) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || m < 1 || m > 12 || d < 1)
        return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[m - 1] + (m == 2 && leap ? 1 : 0))
        return false;
    // Gregorian calendar throughout, as QDate counts.
    const std::int64_t a = (14 - m) / 12;
    const std::int64_t yy = y + 4800 - a;
    const std::int64_t mm = m + 12 * a - 3;
    jd = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
    return true;
}

struct Attribute {
    QByteArrayView name;
    const char *value = nullptr;
    std::size_t size = 0;
    unsigned seen = 0; // byte classes met in the value
};

} // namespace

class DatapacketReader {
public:
    DatapacketReader(QByteArrayView bytes, const QString &source, bool releaseBehind)
        : m_begin(bytes.data()), m_p(bytes.data()), m_end(bytes.data() + bytes.size()),
          m_source(source), m_releaseBehind(releaseBehind), m_released(bytes.data()) {}

    void read(RecordDataset &target) {
        RecordDataset ds;
        ds.m_logChanges = target.m_logChanges;
        m_ds = &ds;
        parseDocument();
        target = std::move(ds);
    }

private:
    // -- errors --------------------------------------------------------------------------------
    [[noreturn]] void failAt(const char *at, const QString &reason) const {
        if (at > m_end)
            at = m_end;
        std::size_t line = 1;
        const char *lineStart = m_begin;
        for (const char *q = m_begin; q < at; ++q)
            if (*q == '\n') {
                ++line;
                lineStart = q + 1;
            }
        throw DatapacketError::invalid(m_source, QStringLiteral("%1 (linha %2, coluna %3)")
                                                     .arg(reason)
                                                     .arg(line)
                                                     .arg(at - lineStart + 1));
    }
    [[noreturn]] void fail(const QString &reason) const { failAt(m_p, reason); }
    [[noreturn]] void failEof() const {
        failAt(m_end, QStringLiteral("fim inesperado do arquivo"));
    }

    static QString show(QByteArrayView v) {
        QString s = fromWin1252(v.first(std::min<qsizetype>(v.size(), 60)));
        return v.size() > 60 ? s + QStringLiteral("...") : s;
    }

    // -- lexical -------------------------------------------------------------------------------
    void skipWs() {
        const auto &sp = tables().space;
        while (m_p < m_end && sp[static_cast<unsigned char>(*m_p)])
            ++m_p;
    }

    bool lookingAt(const char *lit) const {
        const std::size_t n = std::strlen(lit);
        return static_cast<std::size_t>(m_end - m_p) >= n && std::memcmp(m_p, lit, n) == 0;
    }

    // Moves past the next occurrence of lit, or fails at the end of the file.
    void skipPast(const char *lit) {
        const std::size_t n = std::strlen(lit);
        for (const char *q = m_p; static_cast<std::size_t>(m_end - q) >= n; ++q) {
            q = static_cast<const char *>(
                std::memchr(q, lit[0], static_cast<std::size_t>(m_end - q)));
            if (!q || static_cast<std::size_t>(m_end - q) < n)
                break;
            if (std::memcmp(q, lit, n) == 0) {
                m_p = q + n;
                return;
            }
        }
        failEof();
    }

    QByteArrayView readName() {
        const auto &t = tables();
        if (m_p >= m_end)
            failEof();
        if (!t.nameStart[static_cast<unsigned char>(*m_p)])
            fail(QStringLiteral("caractere inesperado '%1'").arg(show(QByteArrayView(m_p, 1))));
        const char *start = m_p;
        while (m_p < m_end && t.name[static_cast<unsigned char>(*m_p)])
            ++m_p;
        if (static_cast<std::size_t>(m_p - start) > kMaxNameBytes)
            failAt(start, QStringLiteral("nome grande demais"));
        return QByteArrayView(start, m_p - start);
    }

    // Comments, processing instructions and blanks between elements.
    void skipMisc() {
        for (;;) {
            skipWs();
            if (lookingAt("<!--")) {
                m_p += 4;
                skipPast("-->");
            } else if (lookingAt("<?")) {
                m_p += 2;
                skipPast("?>");
            } else {
                return;
            }
        }
    }

    // Reads name="value" pairs up to the end of a tag: "/>" (returns true), ">" (false), or the
    // given end for the declaration. Calls fn for each attribute.
    template <class Fn> bool readAttributes(Fn &&fn, bool declaration = false) {
        int count = 0;
        for (;;) {
            const char *before = m_p;
            skipWs();
            if (m_p >= m_end)
                failEof();
            if (declaration) {
                if (lookingAt("?>")) {
                    m_p += 2;
                    return true;
                }
            } else if (*m_p == '>') {
                ++m_p;
                return false;
            } else if (lookingAt("/>")) {
                m_p += 2;
                return true;
            }
            if (m_p == before && count > 0)
                fail(QStringLiteral("espaço esperado entre os atributos"));
            if (++count > kMaxAttributes)
                fail(QStringLiteral("atributos demais"));
            Attribute a;
            readAttribute(a);
            fn(a);
        }
    }

    void readAttribute(Attribute &a) {
        a.name = readName();
        skipWs();
        if (m_p >= m_end)
            failEof();
        if (*m_p != '=')
            fail(QStringLiteral("'=' esperado depois de %1").arg(show(a.name)));
        ++m_p;
        skipWs();
        if (m_p >= m_end)
            failEof();
        const char quote = *m_p;
        if (quote != '"' && quote != '\'')
            fail(QStringLiteral("valor do atributo %1 sem aspas").arg(show(a.name)));
        ++m_p;
        const unsigned char stop = quote == '"' ? ClsQuot : ClsApos;
        const auto &cls = tables().value;
        const char *start = m_p;
        const char *limit = m_end;
        if (static_cast<std::size_t>(limit - start) > kMaxValueBytes + 1)
            limit = start + kMaxValueBytes + 1;
        const char *q = start;
        unsigned seen = 0;
        for (;;) {
            if (q >= limit) {
                if (limit == m_end)
                    failEof();
                failAt(start,
                       QStringLiteral("valor do atributo %1 grande demais (mais de %2 bytes)")
                           .arg(show(a.name))
                           .arg(kMaxValueBytes));
            }
            const unsigned char c = cls[static_cast<unsigned char>(*q)];
            if (c) {
                if (c & stop)
                    break;
                if (c & ClsLt)
                    failAt(q,
                           QStringLiteral("'<' dentro do valor do atributo %1").arg(show(a.name)));
                seen |= c;
            }
            ++q;
        }
        a.value = start;
        a.size = static_cast<std::size_t>(q - start);
        a.seen = seen;
        m_p = q + 1;
        if (m_p < m_end && !tables().space[static_cast<unsigned char>(*m_p)] && *m_p != '/' &&
            *m_p != '>' && *m_p != '?')
            fail(QStringLiteral("espaço esperado entre os atributos"));
    }

    // -- value decoding ------------------------------------------------------------------------
    // Decodes a value into m_bytes (Windows-1252), or into m_wide when it holds a character the
    // code page lacks. Returns true when the result is in m_wide.
    bool decode(const Attribute &a) {
        m_bytes.clear();
        m_wide.clear();
        bool wide = false;
        const auto &toUni = ansiToUnicode();
        auto put = [&](char32_t cp) {
            if (!wide) {
                unsigned char b = 0;
                if (cp < 0x80)
                    b = static_cast<unsigned char>(cp);
                else if (cp <= 0xFFFF)
                    b = win1252Byte(static_cast<char16_t>(cp));
                if (cp < 0x80 || b) {
                    m_bytes.push_back(static_cast<char>(b));
                    return;
                }
                wide = true;
                for (char c : m_bytes)
                    m_wide.push_back(toUni[static_cast<unsigned char>(c)]);
            }
            if (cp >= 0x10000) {
                m_wide.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
                m_wide.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            } else {
                m_wide.push_back(static_cast<char16_t>(cp));
            }
        };
        const char *s = a.value;
        const char *end = a.value + a.size;
        while (s < end) {
            const auto c = static_cast<unsigned char>(*s);
            if (c == '&') {
                put(entity(s, end));
            } else if (c == '\r' || c == '\n' || c == '\t') {
                // Blanks, as XML reads line ends and tabs inside attribute values.
                if (c == '\r' && s + 1 < end && s[1] == '\n')
                    ++s;
                ++s;
                put(U' ');
            } else if (c >= 0x80 && m_utf8) {
                put(utf8(s, end));
            } else {
                ++s;
                if (wide)
                    m_wide.push_back(toUni[c]);
                else
                    m_bytes.push_back(static_cast<char>(c));
            }
        }
        return wide;
    }

    char32_t entity(const char *&s, const char *end) {
        const char *start = s;
        const char *semi = static_cast<const char *>(
            std::memchr(s, ';', static_cast<std::size_t>(std::min<std::ptrdiff_t>(end - s, 12))));
        if (!semi)
            failAt(start, QStringLiteral("referência de entidade inválida"));
        const QByteArrayView body(s + 1, semi - s - 1);
        s = semi + 1;
        if (body == "lt")
            return '<';
        if (body == "gt")
            return '>';
        if (body == "amp")
            return '&';
        if (body == "apos")
            return '\'';
        if (body == "quot")
            return '"';
        if (body.size() >= 2 && body[0] == '#') {
            std::uint32_t cp = 0;
            const bool hex = body[1] == 'x';
            const char *first = body.data() + (hex ? 2 : 1);
            const char *last = body.data() + body.size();
            const auto r = std::from_chars(first, last, cp, hex ? 16 : 10);
            const bool xmlChar = cp == 0x9 || cp == 0xA || cp == 0xD ||
                                 (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
                                 (cp >= 0x10000 && cp <= 0x10FFFF);
            if (r.ec == std::errc() && r.ptr == last && first != last && xmlChar)
                return cp;
        }
        failAt(start, QStringLiteral("referência de entidade inválida '%1'")
                          .arg(show(QByteArrayView(start, semi - start + 1))));
    }

    char32_t utf8(const char *&s, const char *end) {
        const char *start = s;
        const auto b0 = static_cast<unsigned char>(*s);
        int len = 0;
        char32_t cp = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            cp = b0 & 0x07;
        } else {
            failAt(start, QStringLiteral("sequência UTF-8 inválida"));
        }
        if (end - s < len)
            failAt(start, QStringLiteral("sequência UTF-8 inválida"));
        for (int i = 1; i < len; ++i) {
            const auto b = static_cast<unsigned char>(s[i]);
            if ((b & 0xC0) != 0x80)
                failAt(start, QStringLiteral("sequência UTF-8 inválida"));
            cp = (cp << 6) | (b & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp < 0xE000))
            failAt(start, QStringLiteral("sequência UTF-8 inválida"));
        s += len;
        return cp;
    }

    // A value read as plain ASCII text (numbers, names, types).
    QByteArrayView asciiOf(const Attribute &a) {
        if (!(a.seen & (ClsAmp | ClsWs | ClsHigh)))
            return QByteArrayView(a.value, static_cast<qsizetype>(a.size));
        if (decode(a))
            return QByteArrayView("\x01", 1); // never a valid number or name
        return QByteArrayView(m_bytes.data(), static_cast<qsizetype>(m_bytes.size()));
    }

    QString asString(const Attribute &a) {
        if (!(a.seen & (ClsAmp | ClsWs | ClsHigh)))
            return QString::fromLatin1(a.value, static_cast<qsizetype>(a.size));
        if (decode(a))
            return QString(reinterpret_cast<const QChar *>(m_wide.data()),
                           static_cast<qsizetype>(m_wide.size()));
        return fromWin1252(QByteArrayView(m_bytes.data(), static_cast<qsizetype>(m_bytes.size())));
    }

    // -- structure -----------------------------------------------------------------------------
    // After the '>' of a start tag: skips everything up to the matching end tag.
    void skipContent(QByteArrayView name) {
        std::vector<QByteArrayView> open{name};
        while (!open.empty()) {
            const char *lt = static_cast<const char *>(
                std::memchr(m_p, '<', static_cast<std::size_t>(m_end - m_p)));
            if (!lt)
                failEof();
            m_p = lt;
            if (lookingAt("<!--")) {
                m_p += 4;
                skipPast("-->");
            } else if (lookingAt("<![CDATA[")) {
                m_p += 9;
                skipPast("]]>");
            } else if (lookingAt("<?")) {
                m_p += 2;
                skipPast("?>");
            } else if (lookingAt("<!")) {
                fail(QStringLiteral("declaração inesperada"));
            } else if (lookingAt("</")) {
                m_p += 2;
                const QByteArrayView closing = readName();
                skipWs();
                if (m_p >= m_end)
                    failEof();
                if (*m_p != '>')
                    fail(QStringLiteral("'>' esperado"));
                ++m_p;
                if (closing != open.back())
                    fail(QStringLiteral("</%1> não fecha <%2>")
                             .arg(show(closing), show(open.back())));
                open.pop_back();
            } else {
                ++m_p;
                const QByteArrayView child = readName();
                if (!readAttributes([](const Attribute &) {})) {
                    if (open.size() >= kMaxDepth)
                        fail(QStringLiteral("elementos aninhados demais"));
                    open.push_back(child);
                }
            }
        }
    }

    // The end tag of name, after blanks and comments.
    void expectEnd(QByteArrayView name) {
        skipMisc();
        if (!lookingAt("</"))
            fail(QStringLiteral("</%1> esperado").arg(show(name)));
        m_p += 2;
        const QByteArrayView closing = readName();
        skipWs();
        if (m_p >= m_end)
            failEof();
        if (closing != name || *m_p != '>')
            fail(QStringLiteral("</%1> esperado").arg(show(name)));
        ++m_p;
    }

    // Moves to the next child start tag ('<' name) of the current element and reads its name;
    // returns false at the end tag (not consumed).
    bool nextChild(QByteArrayView &name) {
        skipMisc();
        if (m_p >= m_end)
            failEof();
        if (*m_p != '<')
            fail(QStringLiteral("texto inesperado"));
        if (lookingAt("</"))
            return false;
        if (lookingAt("<!"))
            fail(QStringLiteral("declaração inesperada"));
        ++m_p;
        name = readName();
        return true;
    }

    void skipElement(QByteArrayView name) {
        if (!readAttributes([](const Attribute &) {}))
            skipContent(name);
    }

    void parseDocument() {
        if (m_begin == m_end)
            fail(QStringLiteral("o arquivo está vazio"));
        if (lookingAt("\xEF\xBB\xBF")) {
            m_utf8 = true;
            m_p += 3;
        } else if (lookingAt("\xFF\xFE") || lookingAt("\xFE\xFF")) {
            fail(QStringLiteral("codificação UTF-16 não suportada"));
        }
        skipWs();
        if (lookingAt("<?xml") && m_end - m_p > 5 &&
            tables().space[static_cast<unsigned char>(m_p[5])]) {
            m_p += 5;
            readAttributes(
                [&](const Attribute &a) {
                    if (a.name != "encoding")
                        return;
                    const QByteArrayView enc = asciiOf(a);
                    if (equalsNoCase(enc, "UTF-8") || equalsNoCase(enc, "UTF8"))
                        m_utf8 = true;
                    else if (!(equalsNoCase(enc, "windows-1252") ||
                               equalsNoCase(enc, "iso-8859-1") || equalsNoCase(enc, "us-ascii") ||
                               equalsNoCase(enc, "cp1252")))
                        fail(QStringLiteral("codificação \"%1\" não suportada").arg(show(enc)));
                },
                true);
        }
        skipMisc();
        if (lookingAt("<!DOCTYPE"))
            fail(QStringLiteral("DOCTYPE não é permitido"));
        const char *root = m_p;
        if (m_p >= m_end || *m_p != '<')
            fail(QStringLiteral("elemento DATAPACKET ausente"));
        ++m_p;
        if (readName() != "DATAPACKET")
            failAt(root, QStringLiteral("elemento DATAPACKET ausente"));
        if (readAttributes([](const Attribute &) {}))
            fail(QStringLiteral("elemento METADATA ausente"));

        bool metadata = false;
        bool rowdata = false;
        QByteArrayView child;
        while (nextChild(child)) {
            if (child == "METADATA") {
                if (metadata)
                    fail(QStringLiteral("elemento METADATA repetido"));
                parseMetadata();
                metadata = true;
            } else if (child == "ROWDATA") {
                if (!metadata)
                    fail(QStringLiteral("elemento METADATA ausente"));
                if (rowdata)
                    fail(QStringLiteral("elemento ROWDATA repetido"));
                parseRowdata();
                rowdata = true;
            } else {
                skipElement(child);
            }
        }
        if (!metadata)
            fail(QStringLiteral("elemento METADATA ausente"));
        if (!rowdata)
            fail(QStringLiteral("elemento ROWDATA ausente"));
        expectEnd("DATAPACKET");
        skipMisc();
        if (m_p != m_end)
            fail(QStringLiteral("conteúdo depois do fim do documento"));
        finishChangeLog();
    }

    void parseMetadata() {
        if (readAttributes([](const Attribute &) {}))
            fail(QStringLiteral("elemento FIELDS ausente"));
        bool fields = false;
        QByteArrayView child;
        while (nextChild(child)) {
            if (child == "FIELDS") {
                if (fields)
                    fail(QStringLiteral("elemento FIELDS repetido"));
                parseFields();
                fields = true;
            } else if (child == "PARAMS") {
                const bool closed = readAttributes([&](const Attribute &a) {
                    if (a.name == "CHANGE_LOG") {
                        m_hasChangeLog = true;
                        m_changeLog = asciiOf(a).toByteArray();
                    }
                });
                if (!closed)
                    skipContent("PARAMS");
            } else {
                skipElement(child);
            }
        }
        if (!fields)
            fail(QStringLiteral("elemento FIELDS ausente"));
        expectEnd("METADATA");
    }

    void parseFields() {
        std::vector<FieldDef> defs;
        if (!readAttributes([](const Attribute &) {})) {
            QByteArrayView child;
            while (nextChild(child)) {
                if (child != "FIELD")
                    fail(QStringLiteral("elemento FIELD esperado"));
                const char *at = m_p;
                defs.push_back(parseField(at, defs));
                if (defs.size() > static_cast<std::size_t>(kMaxFields))
                    failAt(at, QStringLiteral("campos demais"));
            }
            expectEnd("FIELDS");
        }
        m_ds->m_fields = std::move(defs);
        const std::size_t nf = m_ds->m_fields.size();
        m_fieldNames.clear();
        for (const FieldDef &f : m_ds->m_fields)
            m_fieldNames.push_back(f.name.toLatin1());
        m_seen.assign(nf, 0);
        m_head.assign(nf, 0);
        m_src.assign(nf, nullptr);
        m_off.assign(nf, 0);
        m_len.assign(nf, 0);
    }

    FieldDef parseField(const char *at, const std::vector<FieldDef> &before) {
        QString name;
        QByteArray type;
        QString subtype;
        QByteArray width;
        QByteArray decimals;
        bool hasName = false;
        const bool closed = readAttributes([&](const Attribute &a) {
            if (a.name == "attrname") {
                name = asString(a);
                hasName = true;
            } else if (a.name == "fieldtype") {
                type = asciiOf(a).toByteArray();
            } else if (equalsNoCase(a.name, "WIDTH")) {
                width = asciiOf(a).toByteArray();
            } else if (equalsNoCase(a.name, "SUBTYPE")) {
                subtype = asString(a);
            } else if (equalsNoCase(a.name, "DECIMALS")) {
                decimals = asciiOf(a).toByteArray();
            }
        });
        if (!closed)
            skipContent("FIELD"); // the fields of a nested dataset
        if (!hasName)
            failAt(at, QStringLiteral("campo sem nome (attrname)"));
        bool validName = !name.isEmpty() && name.size() <= 255;
        for (QChar c : name) {
            const char16_t u = c.unicode();
            if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                  u == '_'))
                validName = false;
        }
        if (!validName || name.compare(QLatin1String("RowState"), Qt::CaseInsensitive) == 0)
            failAt(at, QStringLiteral("nome de campo inválido \"%1\"").arg(name));
        for (const FieldDef &f : before)
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                failAt(at, QStringLiteral("campo \"%1\" repetido").arg(name));
        if (type.isEmpty())
            failAt(at, QStringLiteral("o campo %1 não tem tipo (fieldtype)").arg(name));

        auto number = [&](const QByteArray &text, const char *what) {
            if (text.isEmpty())
                return 0;
            int v = 0;
            const auto r = std::from_chars(text.constData(), text.constData() + text.size(), v);
            if (r.ec != std::errc() || r.ptr != text.constData() + text.size() || v < 0)
                failAt(at,
                       QStringLiteral("%1 inválido no campo %2").arg(QLatin1String(what), name));
            return v;
        };
        FieldDef f;
        f.name = name;
        f.width = number(width, "WIDTH");
        if (equalsNoCase(type, "string")) {
            if (subtype.isEmpty()) {
                f.kind = FieldKind::String;
            } else if (subtype.compare(QLatin1String("FixedChar"), Qt::CaseInsensitive) == 0) {
                f.kind = FieldKind::FixedChar;
            } else {
                f.kind = FieldKind::Other;
                f.typeName = QString::fromLatin1(type);
                f.subtype = subtype;
                f.decimals = number(decimals, "DECIMALS");
            }
            return f;
        }
        if (equalsNoCase(type, "i4"))
            f.kind = FieldKind::Integer;
        else if (equalsNoCase(type, "date"))
            f.kind = FieldKind::Date;
        else if (equalsNoCase(type, "time"))
            f.kind = FieldKind::Time;
        else if (equalsNoCase(type, "r8"))
            f.kind = FieldKind::Double;
        else {
            bool known = false;
            for (const char *t : kOtherTypes)
                known = known || equalsNoCase(type, t);
            if (!known)
                failAt(at, QStringLiteral("tipo de campo desconhecido \"%1\" no campo %2")
                               .arg(show(type), name));
            f.kind = FieldKind::Other;
            f.typeName = QString::fromLatin1(type);
            f.subtype = subtype;
            f.decimals = number(decimals, "DECIMALS");
            return f;
        }
        f.width = 0;
        return f;
    }

    void parseRowdata() {
        if (readAttributes([](const Attribute &) {}))
            return; // <ROWDATA/>
        for (;;) {
            skipMisc();
            if (m_p >= m_end)
                failEof();
            if (*m_p != '<')
                fail(QStringLiteral("texto inesperado"));
            if (m_end - m_p > 4 && std::memcmp(m_p, "<ROW", 4) == 0 &&
                (tables().space[static_cast<unsigned char>(m_p[4])] || m_p[4] == '/' ||
                 m_p[4] == '>')) {
                m_p += 4;
                parseRow();
                continue;
            }
            if (lookingAt("</"))
                break;
            if (lookingAt("<!"))
                fail(QStringLiteral("declaração inesperada"));
            ++m_p;
            skipElement(readName());
        }
        expectEnd("ROWDATA");
        if (m_pendingOriginal)
            fail(QStringLiteral("linha original (RowState 1) sem a linha alterada seguinte"));
    }

    int matchField(QByteArrayView name, int expected) const {
        const int nf = static_cast<int>(m_fieldNames.size());
        if (expected < nf && m_fieldNames[static_cast<std::size_t>(expected)] == name)
            return expected;
        for (int f = 0; f < nf; ++f)
            if (m_fieldNames[static_cast<std::size_t>(f)] == name)
                return f;
        for (int f = 0; f < nf; ++f)
            if (QByteArrayView(m_fieldNames[static_cast<std::size_t>(f)])
                    .compare(name, Qt::CaseInsensitive) == 0)
                return f;
        return -1;
    }

    [[noreturn]] void badValue(const Attribute &a, int field) {
        const FieldDef &f = m_ds->m_fields[static_cast<std::size_t>(field)];
        failAt(a.value,
               QStringLiteral("valor inválido \"%1\" para o campo %2 no registro %3")
                   .arg(show(QByteArrayView(a.value, static_cast<qsizetype>(a.size))), f.name)
                   .arg(m_rowNumber + 1));
    }

    // One cell from an attribute value, into m_head/m_src/m_off/m_len.
    void cellOf(const Attribute &a, int field) {
        const auto fi = static_cast<std::size_t>(field);
        m_src[fi] = nullptr;
        m_len[fi] = 0;
        if (a.size == 0) {
            m_head[fi] = 0;
            return;
        }
        const FieldKind kind = m_ds->m_fields[fi].kind;
        switch (kind) {
        case FieldKind::String:
        case FieldKind::FixedChar:
        case FieldKind::Other: {
            const bool plain = !(a.seen & (ClsAmp | ClsWs)) && (!m_utf8 || !(a.seen & ClsHigh));
            if (plain) {
                m_head[fi] = (std::uint64_t(a.size) << 2) | TagBytes;
                m_src[fi] = a.value;
                m_len[fi] = a.size;
                return;
            }
            m_off[fi] = m_scratch.size();
            if (decode(a)) {
                m_head[fi] = (std::uint64_t(m_wide.size()) << 2) | TagUtf16;
                m_scratch.append(reinterpret_cast<const char *>(m_wide.data()), m_wide.size() * 2);
                m_len[fi] = m_wide.size() * 2;
            } else {
                if (m_bytes.empty()) {
                    m_head[fi] = 0;
                    return;
                }
                m_head[fi] = (std::uint64_t(m_bytes.size()) << 2) | TagBytes;
                m_scratch.append(m_bytes);
                m_len[fi] = m_bytes.size();
            }
            return;
        }
        case FieldKind::Integer: {
            const QByteArrayView t = asciiOf(a);
            std::int32_t v = 0;
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size())
                badValue(a, field);
            m_head[fi] = (zigzag(v) << 2) | TagNumber;
            return;
        }
        case FieldKind::Date: {
            const QByteArrayView t = asciiOf(a);
            if (t.size() != 8)
                badValue(a, field);
            int parts[3] = {0, 0, 0};
            for (int i = 0; i < 8; ++i) {
                const char c = t[i];
                if (c < '0' || c > '9')
                    badValue(a, field);
                int &part = parts[i < 4 ? 0 : (i < 6 ? 1 : 2)];
                part = part * 10 + (c - '0');
            }
            std::int64_t jd = 0;
            if (!julianDay(parts[0], parts[1], parts[2], jd))
                badValue(a, field);
            m_head[fi] = (zigzag(jd) << 2) | TagNumber;
            return;
        }
        case FieldKind::Time: {
            // HH:MM:SSmmm (seconds times 1000 plus milliseconds, five digits), or HH:MM:SS.
            const QByteArrayView t = asciiOf(a);
            if ((t.size() != 11 && t.size() != 8) || t[2] != ':' || t[5] != ':')
                badValue(a, field);
            auto digits = [&](int from, int count) {
                int v = 0;
                for (int i = from; i < from + count; ++i) {
                    if (t[i] < '0' || t[i] > '9')
                        badValue(a, field);
                    v = v * 10 + (t[i] - '0');
                }
                return v;
            };
            const int h = digits(0, 2);
            const int m = digits(3, 2);
            const int sms = t.size() == 11 ? digits(6, 5) : digits(6, 2) * 1000;
            if (h > 23 || m > 59 || sms > 59999)
                badValue(a, field);
            m_head[fi] = (std::uint64_t(h * 3600000 + m * 60000 + sms) << 2) | TagNumber;
            return;
        }
        case FieldKind::Double: {
            const QByteArrayView t = asciiOf(a);
            double v = 0;
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size())
                badValue(a, field);
            m_head[fi] = (8 << 2) | TagBytes;
            m_off[fi] = m_scratch.size();
            m_scratch.append(reinterpret_cast<const char *>(&v), 8);
            m_len[fi] = 8;
            return;
        }
        }
    }

    // After "<ROW".
    void parseRow() {
        const char *rowStart = m_p - 4;
        if (++m_generation == 0) {
            std::fill(m_seen.begin(), m_seen.end(), 0);
            m_generation = 1;
        }
        const std::uint32_t gen = m_generation;
        m_scratch.clear();
        int expected = 0;
        int state = -1;
        const auto &sp = tables().space;
        for (;;) {
            const char *before = m_p;
            while (m_p < m_end && sp[static_cast<unsigned char>(*m_p)])
                ++m_p;
            if (m_p >= m_end)
                failEof();
            const char c = *m_p;
            if (c == '/') {
                if (m_p + 1 >= m_end || m_p[1] != '>')
                    fail(QStringLiteral("'/>' esperado"));
                m_p += 2;
                break;
            }
            if (c == '>') {
                ++m_p;
                skipContent("ROW"); // rows of a nested dataset
                break;
            }
            if (m_p == before)
                fail(QStringLiteral("espaço esperado entre os atributos"));
            Attribute a;
            readAttribute(a);
            const int f = matchField(a.name, expected);
            if (f >= 0) {
                if (m_seen[static_cast<std::size_t>(f)] == gen)
                    failAt(a.name.data(), QStringLiteral("atributo %1 repetido").arg(show(a.name)));
                m_seen[static_cast<std::size_t>(f)] = gen;
                cellOf(a, f);
                expected = f + 1;
            } else if (a.name == "RowState") {
                if (state >= 0)
                    failAt(a.name.data(), QStringLiteral("atributo RowState repetido"));
                const QByteArrayView t = asciiOf(a);
                const auto r = std::from_chars(t.data(), t.data() + t.size(), state);
                if (r.ec != std::errc() || r.ptr != t.data() + t.size() ||
                    !(state == 0 || state == 1 || state == 2 || state == 4 || state == 8))
                    failAt(a.value,
                           QStringLiteral("RowState inválido \"%1\"")
                               .arg(show(QByteArrayView(a.value, static_cast<qsizetype>(a.size)))));
            }
            // Attributes naming no field are ignored.
        }
        storeRow(rowStart, state < 0 ? 0 : state);
        ++m_rowNumber;
        if (m_releaseBehind && m_p - m_released > (16 << 20))
            releaseBehind();
    }

    void storeRow(const char *rowStart, int state) {
        RecordDataset &ds = *m_ds;
        const std::size_t nf = m_head.size();
        const std::uint32_t gen = m_generation;
        std::size_t total = 0;
        char tmp[10];
        for (std::size_t f = 0; f < nf; ++f) {
            if (m_seen[f] != gen)
                m_head[f] = 0, m_len[f] = 0;
            total += putVarint(tmp, m_head[f]) + m_len[f];
        }
        char *dst = nullptr;
        const RecordDataset::Location loc = ds.allocate(total, &dst);
        for (std::size_t f = 0; f < nf; ++f) {
            dst += putVarint(dst, m_head[f]);
            if (m_len[f]) {
                const char *src = m_src[f] ? m_src[f] : m_scratch.data() + m_off[f];
                std::memcpy(dst, src, m_len[f]);
                dst += m_len[f];
            }
        }
        const auto row = static_cast<RowState>(state);
        if (m_pendingOriginal && row != RowState::Modified)
            failAt(rowStart, QStringLiteral("linha original (RowState 1) sem a linha alterada "
                                            "seguinte"));
        if (row == RowState::Original) {
            m_pendingOriginal = true;
            m_originalLocation = loc;
            return;
        }
        const auto slot = static_cast<std::uint32_t>(ds.m_slots.size());
        ds.m_slots.push_back(0);
        ds.setSlot(slot, loc, row);
        if (m_pendingOriginal) {
            ds.m_originals.emplace(slot, m_originalLocation);
            m_pendingOriginal = false;
        }
        if (row == RowState::Deleted)
            ++ds.m_deletedCount;
        if (row != RowState::Unchanged)
            m_changed.push_back({m_rowNumber, slot, state});
    }

    void releaseBehind() {
#if defined(__unix__) && defined(MADV_DONTNEED)
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto from = (reinterpret_cast<std::uintptr_t>(m_released) + page - 1) & ~(page - 1);
        const auto to = reinterpret_cast<std::uintptr_t>(m_p) & ~(page - 1);
        if (to > from)
            ::madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
#endif
        m_released = m_p;
    }

    void finishChangeLog() {
        RecordDataset &ds = *m_ds;
        if (ds.m_deletedCount) {
            ds.m_visible.reserve(ds.m_slots.size() - ds.m_deletedCount);
            for (std::uint32_t s = 0; s < ds.m_slots.size(); ++s)
                if (ds.slotState(s) != RowState::Deleted)
                    ds.m_visible.push_back(s);
        }
        if (!m_hasChangeLog) {
            for (const Changed &c : m_changed)
                ds.m_changeOrder.push_back(c.slot);
            return;
        }
        auto bad = [&] {
            failAt(m_end, QStringLiteral("CHANGE_LOG não corresponde às linhas alteradas"));
        };
        std::vector<bool> used(m_changed.size());
        const char *p = m_changeLog.constData();
        const char *end = p + m_changeLog.size();
        while (p < end) {
            std::uint64_t values[2];
            for (auto &v : values) {
                while (p < end && *p == ' ')
                    ++p;
                const auto r = std::from_chars(p, end, v);
                if (r.ec != std::errc())
                    bad();
                p = r.ptr;
            }
            while (p < end && *p == ' ')
                ++p;
            const auto it = std::lower_bound(
                m_changed.begin(), m_changed.end(), values[0],
                [](const Changed &c, std::uint64_t pos) { return c.position < pos; });
            if (it == m_changed.end() || it->position != values[0] ||
                std::uint64_t(it->state) != values[1] ||
                used[static_cast<std::size_t>(it - m_changed.begin())])
                bad();
            used[static_cast<std::size_t>(it - m_changed.begin())] = true;
            ds.m_changeOrder.push_back(it->slot);
        }
        if (ds.m_changeOrder.size() != m_changed.size())
            bad();
    }

    struct Changed {
        std::uint64_t position; // of the ROW in ROWDATA
        std::uint32_t slot;
        int state;
    };

    const char *m_begin;
    const char *m_p;
    const char *m_end;
    QString m_source;
    bool m_releaseBehind;
    const char *m_released;
    bool m_utf8 = false;
    RecordDataset *m_ds = nullptr;

    std::vector<QByteArray> m_fieldNames;
    std::vector<std::uint32_t> m_seen;
    std::uint32_t m_generation = 0;
    std::vector<std::uint64_t> m_head;
    std::vector<const char *> m_src;
    std::vector<std::size_t> m_off;
    std::vector<std::size_t> m_len;
    std::string m_scratch;
    std::string m_bytes;
    std::u16string m_wide;

    std::uint64_t m_rowNumber = 0; // ROW elements read so far
    bool m_pendingOriginal = false;
    RecordDataset::Location m_originalLocation = 0;
    bool m_hasChangeLog = false;
    QByteArray m_changeLog;
    std::vector<Changed> m_changed;
};

void fromDatapacket(RecordDataset &dataset, QByteArrayView bytes, const QString &sourceName) {
    DatapacketReader(bytes, sourceName, false).read(dataset);
}

void loadDatapacket(RecordDataset &dataset, const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = file.errorString();
        throw DatapacketError(
            path, reason,
            QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(path, reason));
    }
    const qint64 size = file.size();
    uchar *map = size > 0 ? file.map(0, size) : nullptr;
    if (!map) {
        const QByteArray all = file.readAll();
        fromDatapacket(dataset, all, path);
        return;
    }
    // Pages already parsed are handed back as the reading goes, so a large file does not stay
    // resident beside the rows it became.
    try {
        DatapacketReader(QByteArrayView(reinterpret_cast<const char *>(map), size), path, true)
            .read(dataset);
    } catch (...) {
        file.unmap(map);
        throw;
    }
    file.unmap(map);
}

} // namespace qorb
