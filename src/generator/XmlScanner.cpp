/*
 * Scans an XML byte buffer in place, reading it as UTF-8 when the declaration says so and as
 * Windows-1252 otherwise. Every fault throws DatapacketError with a line and column.
 * readDeclaration sets the encoding flag, nextChild, skipElement and expectEnd walk elements
 * through the shared cursor m_p, and skipMisc and skipContent pass over comments and processing
 * instructions. Attribute values are decoded only when their seen mask shows entities, line-end or
 * tab blanks, or high bytes. Decoded results live in the m_bytes and m_wide buffers, which the
 * next decode reuses.
 */
#include "XmlScanner.h"

#include "Win1252.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace qorb {

// C0 controls, DEL and the C1 range are shown as \xHH in uppercase hex, so a tab becomes "\x09".
// Every other character is kept as is.
QString visibleText(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F))
            out += QStringLiteral("\\x") +
                   QStringLiteral("%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

namespace xmlscan {

namespace {

// Unicode of each Windows-1252 byte.
const std::array<char16_t, 256> &ansiToUnicode() {
    // The table is built once, by decoding all 256 byte values in a single call.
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

} // namespace

const Tables &tables() {
    static const Tables t = [] {
        Tables t;
        // Whitespace bytes are assigned after the control loop, which overrides their ClsCtl
        // class.
        for (int c = 0; c < 0x20; ++c)
            t.value[static_cast<std::size_t>(c)] = ClsCtl;
        t.value['"'] = ClsQuot;
        t.value['\''] = ClsApos;
        t.value['&'] = ClsAmp;
        t.value['<'] = ClsLt;
        t.value['\t'] = t.value['\n'] = t.value['\r'] = ClsWs;
        for (int c = 0x80; c < 256; ++c)
            t.value[static_cast<std::size_t>(c)] = ClsHigh;
        for (int c = 0; c < 256; ++c) {
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            // Every byte from 0x80 up may start or continue a name; high-byte names are checked
            // separately by checkHighName.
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
    return a.compare(QByteArrayView(b, static_cast<qsizetype>(std::strlen(b))),
                     Qt::CaseInsensitive) == 0;
}

// Counts lines by scanning from the buffer start, so the cost falls only on failure. Columns are
// 1-based byte offsets: a fault at the first byte of the second line reports linha 2, coluna 1.
void XmlScanner::failAt(const char *at, const QString &reason) const {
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
                                                 .arg(visibleText(reason))
                                                 .arg(line)
                                                 .arg(at - lineStart + 1));
}

void XmlScanner::failEof() const {
    failAt(m_end, QStringLiteral("fim inesperado do arquivo"));
}

// Shows at most 60 bytes, adding "..." when the text was cut.
QString XmlScanner::show(QByteArrayView v) {
    QString s = fromWin1252(v.first(std::min<qsizetype>(v.size(), 60)));
    return v.size() > 60 ? s + QStringLiteral("...") : s;
}

// memchr jumps to each candidate first byte, and memcmp confirms the whole literal. On success m_p
// sits just past the literal; otherwise it is an end-of-file fault.
void XmlScanner::skipPast(const char *lit) {
    const std::size_t n = std::strlen(lit);
    for (const char *q = m_p; static_cast<std::size_t>(m_end - q) >= n; ++q) {
        q = static_cast<const char *>(std::memchr(q, lit[0], static_cast<std::size_t>(m_end - q)));
        if (!q || static_cast<std::size_t>(m_end - q) < n)
            break;
        if (std::memcmp(q, lit, n) == 0) {
            m_p = q + n;
            return;
        }
    }
    failEof();
}

void XmlScanner::skipProcessingInstruction() {
    // Called after "<?" has been consumed, so start points at '<'.
    const char *start = m_p - 2;
    const QByteArrayView target = readName();
    // An "xml" target in any case is rejected here, since only readDeclaration accepts the
    // declaration.
    if (equalsNoCase(target, "xml"))
        failAt(start, QStringLiteral("declaração XML repetida ou fora do início do arquivo"));
    const char *body = m_p;
    skipPast("?>");
    checkChars(body, m_p - 2, QStringLiteral("instrução de processamento"));
}

// Called after "<!--". The first "--" must be followed by '>', so "--->" fails at the first pair.
// The body's characters are checked before m_p moves past "-->".
void XmlScanner::skipComment() {
    const char *body = m_p;
    for (const char *q = m_p; q < m_end;) {
        q = static_cast<const char *>(std::memchr(q, '-', static_cast<std::size_t>(m_end - q)));
        if (!q || m_end - q < 2)
            break;
        if (q[1] != '-') {
            q += 1;
            continue;
        }
        if (m_end - q < 3)
            break;
        if (q[2] != '>')
            failAt(q, QStringLiteral("'--' dentro de um comentário"));
        checkChars(body, q, QStringLiteral("comentário"));
        m_p = q + 3;
        return;
    }
    failEof();
}

// Rejects control bytes other than tab, LF and CR. In UTF-8 mode, utf8 validates each multi-byte
// sequence and advances past it. In Windows-1252 mode, the five bytes with no character are
// rejected.
void XmlScanner::checkChars(const char *begin, const char *end, const QString &what) {
    for (const char *s = begin; s < end;) {
        const auto c = static_cast<unsigned char>(*s);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            failAt(s, QStringLiteral("caractere de controle 0x%1 em %2")
                          .arg(static_cast<unsigned>(c), 2, 16, QLatin1Char('0'))
                          .arg(what));
        if (c < 0x80) {
            ++s;
            continue;
        }
        if (m_utf8) {
            utf8(s, end);
            continue;
        }
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            failAt(s, QStringLiteral("byte 0x%1 sem caractere em Windows-1252 em %2")
                          .arg(QString::number(c, 16).toUpper(), what));
        ++s;
    }
}

void XmlScanner::checkHighName(const char *begin, const char *end) {
    for (const char *s = begin; s < end;) {
        const auto c = static_cast<unsigned char>(*s);
        if (c < 0x80) {
            ++s;
            continue;
        }
        const char *at = s;
        // In Windows-1252 mode the byte value itself is taken as the code point, so bytes
        // 0x80–0x9F fail here too.
        const char32_t cp = m_utf8 ? utf8(s, end) : (++s, c);
        if (cp >= 0x80 && cp <= 0x9F)
            failAt(at, QStringLiteral("caractere 0x%1 inválido em nome")
                           .arg(QString::number(static_cast<unsigned>(cp), 16).toUpper()));
    }
}

// Skips whitespace, comments and processing instructions in any mix, stopping at anything else.
void XmlScanner::skipMisc() {
    for (;;) {
        skipWs();
        if (lookingAt("<!--")) {
            m_p += 4;
            skipComment();
        } else if (lookingAt("<?")) {
            m_p += 2;
            skipProcessingInstruction();
        } else {
            return;
        }
    }
}

// Collects single bytes in m_bytes while every character has a Windows-1252 byte. At the first one
// that has none, it converts what was gathered to UTF-16 in m_wide and continues there. The return
// value says which buffer holds the value.
bool XmlScanner::decode(const Attribute &a) {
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
            // A result of 0 from win1252Byte for a code point above 0x7F is taken to mean no byte
            // exists.
            if (cp < 0x80 || b) {
                m_bytes.push_back(static_cast<char>(b));
                return;
            }
            wide = true;
            for (char c : m_bytes)
                m_wide.push_back(toUni[static_cast<unsigned char>(c)]);
        }
        // Code points above 0xFFFF become a surrogate pair: 0x1F600 gives 0xD83D then 0xDE00.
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
            // A CR LF pair is consumed together, so it yields a single blank.
            ++s;
            put(U' ');
        } else if (c >= 0x80 && m_utf8) {
            put(utf8(s, end));
        } else {
            // A run of bytes taken as they are.
            const char *run = s;
            // In Windows-1252 mode, high bytes stay in the run and are mapped only if the value
            // goes wide.
            while (s < end) {
                const auto b = static_cast<unsigned char>(*s);
                if (b == '&' || b == '\r' || b == '\n' || b == '\t' || (b >= 0x80 && m_utf8))
                    break;
                ++s;
            }
            if (wide) {
                for (const char *q = run; q < s; ++q)
                    m_wide.push_back(toUni[static_cast<unsigned char>(*q)]);
            } else {
                m_bytes.append(run, static_cast<std::size_t>(s - run));
            }
        }
    }
    return wide;
}

// The ';' must lie within 12 bytes of the '&'. Only the five predefined names and numeric
// references are accepted. Numeric references use decimal or hex with a lowercase 'x', so "&#x41;"
// gives 0x41.
char32_t XmlScanner::entity(const char *&s, const char *end) {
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
        const bool xmlChar = cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                             (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
        // The digits must fill the whole body, at least one digit must be present, and the value
        // must be a legal XML character. "&#;" and "&#x;" therefore fail.
        if (r.ec == std::errc() && r.ptr == last && first != last && xmlChar)
            return cp;
    }
    failAt(start, QStringLiteral("referência de entidade inválida '%1'")
                      .arg(show(QByteArrayView(start, semi - start + 1))));
}

// The lead byte fixes the length: C2–DF gives 2, E0–EF gives 3, F0–F4 gives 4. Leads C0 and C1 are
// excluded, which rules out overlong two-byte forms. For example, C3 A9 gives (0x03 << 6) | 0x29 =
// 0xE9.
char32_t XmlScanner::utf8(const char *&s, const char *end) {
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
    // Rejects overlong three- and four-byte forms, values above 0x10FFFF, surrogates, and U+FFFE
    // and U+FFFF.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp < 0xE000) || cp == 0xFFFE || cp == 0xFFFF)
        failAt(start, QStringLiteral("sequência UTF-8 inválida"));
    s += len;
    return cp;
}

// A value with no entity, line-end or tab blank, or high byte is returned as a view of the source
// bytes, with no copy. A decoded narrow value is a view into m_bytes, which is valid only until
// the next decode.
QByteArrayView XmlScanner::asciiOf(const Attribute &a) {
    if (!(a.seen & (ClsAmp | ClsWs | ClsHigh)))
        return QByteArrayView(a.value, static_cast<qsizetype>(a.size));
    if (decode(a))
        return QByteArrayView("\x01", 1); // never a valid number or name
    return QByteArrayView(m_bytes.data(), static_cast<qsizetype>(m_bytes.size()));
}

// Values made only of plain bytes skip decoding and are read as Latin-1, which is the same as
// Windows-1252 for bytes below 0x80.
QString XmlScanner::asString(const Attribute &a) {
    if (!(a.seen & (ClsAmp | ClsWs | ClsHigh)))
        return QString::fromLatin1(a.value, static_cast<qsizetype>(a.size));
    if (decode(a))
        return QString(reinterpret_cast<const QChar *>(m_wide.data()),
                       static_cast<qsizetype>(m_wide.size()));
    return fromWin1252(QByteArrayView(m_bytes.data(), static_cast<qsizetype>(m_bytes.size())));
}

// Only blanks may come before the next tag, so non-blank text inside a skipped element is a fault.
void XmlScanner::skipBlanksToTag() {
    skipWs();
    if (m_p >= m_end)
        failEof();
    if (*m_p != '<')
        fail(QStringLiteral("texto inesperado"));
}

void XmlScanner::readEndTag(QByteArrayView name) {
    const QByteArrayView closing = readName();
    skipWs();
    if (m_p >= m_end)
        failEof();
    if (*m_p != '>')
        fail(QStringLiteral("'>' esperado"));
    ++m_p;
    // The mismatch is reported at the closing name, after the whole end tag has been consumed.
    if (closing != name)
        failAt(closing.data(),
               QStringLiteral("</%1> não fecha <%2>").arg(show(closing), show(name)));
}

// Tracks open element names on a stack until the starting element closes. A false return from
// readAttributes is treated as an element with content to descend into, bounded by kMaxDepth.
void XmlScanner::skipContent(QByteArrayView name) {
    std::vector<QByteArrayView> open{name};
    while (!open.empty()) {
        skipBlanksToTag();
        if (lookingAt("<!--")) {
            m_p += 4;
            skipComment();
        } else if (lookingAt("<![CDATA[")) {
            fail(QStringLiteral("CDATA inesperado"));
        } else if (lookingAt("<?")) {
            m_p += 2;
            skipProcessingInstruction();
        } else if (lookingAt("<!")) {
            fail(QStringLiteral("declaração inesperada"));
        } else if (lookingAt("</")) {
            m_p += 2;
            readEndTag(open.back());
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

// Requires "</name>" after any comments and processing instructions. A different name, or anything
// between the name and '>' other than blanks, fails.
void XmlScanner::expectEnd(QByteArrayView name) {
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

// Returns false at "</" without consuming it, so the caller can then call expectEnd. On true, m_p
// sits just after the child's name, with its attributes still unread.
bool XmlScanner::nextChild(QByteArrayView &name) {
    skipMisc();
    if (m_p >= m_end)
        failEof();
    if (*m_p != '<')
        fail(QStringLiteral("texto inesperado"));
    if (lookingAt("</"))
        return false;
    if (lookingAt("<![CDATA["))
        fail(QStringLiteral("CDATA inesperado"));
    if (lookingAt("<!"))
        fail(QStringLiteral("declaração inesperada"));
    ++m_p;
    name = readName();
    return true;
}

void XmlScanner::skipElement(QByteArrayView name) {
    if (!readAttributes([](const Attribute &) {}))
        skipContent(name);
}

void XmlScanner::readDeclaration() {
    const char *start = m_p;
    // m_p is expected at "<?xml"; the 5 bytes skipped are exactly that prefix.
    m_p += 5;
    // Enforces the order version, then encoding, then standalone. Encoding and standalone are
    // optional, but none may repeat or come out of order.
    int next = 0; // 0: version, 1: encoding or standalone, 2: standalone, 3: nothing more
    readAttributes(
        [&](const Attribute &a) {
            auto unexpected = [&] {
                failAt(a.name.data(),
                       QStringLiteral("declaração XML malformada: atributo %1 inesperado")
                           .arg(show(a.name)));
            };
            const QByteArrayView v = asciiOf(a);
            if (a.name == "version") {
                if (next != 0)
                    unexpected();
                if (v != "1.0")
                    failAt(a.value, QStringLiteral("versão XML \"%1\" não suportada").arg(show(v)));
                next = 1;
            } else if (a.name == "encoding") {
                if (next != 1)
                    unexpected();
                // Only UTF-8 changes the mode. The other four accepted names leave the single-byte
                // Windows-1252 reading in place.
                if (equalsNoCase(v, "UTF-8") || equalsNoCase(v, "UTF8"))
                    m_utf8 = true;
                else if (!(equalsNoCase(v, "windows-1252") || equalsNoCase(v, "iso-8859-1") ||
                           equalsNoCase(v, "us-ascii") || equalsNoCase(v, "cp1252")))
                    failAt(a.value,
                           QStringLiteral("codificação \"%1\" não suportada").arg(show(v)));
                next = 2;
            } else if (a.name == "standalone") {
                if (next != 1 && next != 2)
                    unexpected();
                if (v != "yes" && v != "no")
                    failAt(a.value, QStringLiteral("declaração XML malformada: standalone "
                                                   "\"%1\"")
                                        .arg(show(v)));
                next = 3;
            } else {
                unexpected();
            }
        },
        true);
    // A declaration whose attributes never named the version fails at its start.
    if (next == 0)
        failAt(start, QStringLiteral("declaração XML sem a versão"));
}

} // namespace xmlscan
} // namespace qorb
