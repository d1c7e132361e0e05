#pragma once
// The XML layer under the datapacket reader: a strict scanner over the bytes of a document.
// It reads names, attributes (refusing repeated ones and control characters), entity and
// character references, UTF-8 or Windows-1252 text, and skips what the datapacket form allows
// between elements (blanks, comments, processing instructions), refusing anything else. Every
// failure is a DatapacketError with the reason, the line and the column.

#include "Datapacket.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>

namespace qorb::xmlscan {

constexpr std::size_t kMaxNameBytes = 1024;
constexpr int kMaxDepth = 64;
constexpr int kMaxAttributes = 1024; // of an element other than ROW
constexpr std::size_t kNoLimit = ~std::size_t(0);

// Byte classes inside attribute values.
enum : unsigned char {
    ClsQuot = 1,  // "
    ClsApos = 2,  // '
    ClsAmp = 4,   // &
    ClsLt = 8,    // <
    ClsWs = 16,   // tab, line feed, carriage return: become blanks
    ClsHigh = 32, // 0x80 and above
    ClsCtl = 64,  // other control characters: not XML
};

struct Tables {
    std::array<unsigned char, 256> value{};
    std::array<bool, 256> nameStart{};
    std::array<bool, 256> name{};
    std::array<bool, 256> space{};
};
const Tables &tables();

bool equalsNoCase(QByteArrayView a, const char *b);

struct Attribute {
    QByteArrayView name;
    const char *value = nullptr;
    std::size_t size = 0;
    unsigned seen = 0; // byte classes met in the value
};

// A set of names that forgets cheaply: one element's attribute names.
class NameSet {
public:
    void reset() {
        if (m_set.empty())
            return;
        if (m_set.bucket_count() > 64)
            m_set = {};
        else
            m_set.clear();
    }
    bool insert(QByteArrayView name) {
        return m_set.insert(std::string_view(name.data(), static_cast<std::size_t>(name.size())))
            .second;
    }

private:
    std::unordered_set<std::string_view> m_set;
};

class XmlScanner {
public:
    // source names the document in error messages.
    XmlScanner(QByteArrayView bytes, const QString &source)
        : m_begin(bytes.data()), m_p(bytes.data()), m_end(bytes.data() + bytes.size()),
          m_source(source) {}

protected:
    // -- errors --------------------------------------------------------------------------------
    [[noreturn]] void failAt(const char *at, const QString &reason) const;
    [[noreturn]] void fail(const QString &reason) const { failAt(m_p, reason); }
    [[noreturn]] void failEof() const;
    static QString show(QByteArrayView v);

    // -- lexical -------------------------------------------------------------------------------
    void skipWs();
    bool lookingAt(const char *lit) const;

    // Moves past the next occurrence of lit, or fails at the end of the file.
    void skipPast(const char *lit);
    QByteArrayView readName();

    // After "<?": a processing instruction, which may not be a second XML declaration.
    void skipProcessingInstruction();

    // After "<!--": a comment, which may not hold "--" nor a byte that is no character of the
    // file's encoding.
    void skipComment();

    // The bytes of a comment or processing instruction: characters of the file's encoding (valid
    // UTF-8, or Windows-1252 without its five unassigned bytes), no C0 control but tab and line
    // ends. what names the construct in the error.
    void checkChars(const char *begin, const char *end, const QString &what);

    // A name holding bytes 0x80 and above: it must be characters of the file's encoding, none of
    // them in 0x80-0x9F (Windows-1252 punctuation and unassigned bytes, or the C1 controls of
    // Unicode in UTF-8), which no name of the form holds.
    void checkHighName(const char *begin, const char *end);

    // Comments, processing instructions and blanks between elements.
    void skipMisc();

    // Reads name="value" pairs up to the end of a tag: "/>" (returns true), ">" (false), or "?>"
    // for the declaration. Calls fn for each attribute; a name given twice is refused.
    template <class Fn>
    bool readAttributes(Fn &&fn, bool declaration = false,
                        std::size_t maxValue = kDatapacketMaxValueBytes) {
        int count = 0;
        m_names.reset();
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
            readAttribute(a, maxValue);
            if (!m_names.insert(a.name))
                failAt(a.name.data(), QStringLiteral("atributo %1 repetido").arg(show(a.name)));
            // Every value is well formed, also those the reader does not use: its references
            // and, in UTF-8, its bytes.
            if (a.seen & (ClsAmp | (m_utf8 ? ClsHigh : 0)))
                decode(a);
            fn(a);
        }
    }
    void readAttribute(Attribute &a, std::size_t maxValue = kDatapacketMaxValueBytes);

    // -- value decoding ------------------------------------------------------------------------
    // Decodes a value into m_bytes (Windows-1252), or into m_wide when it holds a character the
    // code page lacks. Returns true when the result is in m_wide.
    bool decode(const Attribute &a);
    char32_t entity(const char *&s, const char *end);
    char32_t utf8(const char *&s, const char *end);

    // A value read as plain ASCII text (numbers, names, types).
    QByteArrayView asciiOf(const Attribute &a);
    QString asString(const Attribute &a);

    // -- structure -----------------------------------------------------------------------------
    // Blanks up to the next '<' (not consumed); any other text is refused.
    void skipBlanksToTag();

    // The end tag of name, after "</".
    void readEndTag(QByteArrayView name);

    // After the '>' of a start tag: skips the elements up to the matching end tag. Only blanks,
    // comments and processing instructions may lie between them.
    void skipContent(QByteArrayView name);

    // The end tag of name, after blanks and comments.
    void expectEnd(QByteArrayView name);

    // Moves to the next child start tag ('<' name) of the current element and reads its name;
    // returns false at the end tag (not consumed).
    bool nextChild(QByteArrayView &name);
    void skipElement(QByteArrayView name);

    // At "<?xml" and a blank: version "1.0", then optionally encoding, then optionally
    // standalone, in that order.
    void readDeclaration();

    const char *m_begin;
    const char *m_p;
    const char *m_end;
    QString m_source;
    bool m_utf8 = false;   // UTF-8 declared (or a byte-order mark): values are decoded from it
    NameSet m_names;       // attribute names of the element being read
    std::string m_bytes;   // decode(): Windows-1252 bytes
    std::u16string m_wide; // decode(): UTF-16, when the code page lacks a character
};

// The scanner's innermost steps, inline: they run for every attribute of every row.
inline void XmlScanner::skipWs() {
    const auto &sp = tables().space;
    while (m_p < m_end && sp[static_cast<unsigned char>(*m_p)])
        ++m_p;
}

inline bool XmlScanner::lookingAt(const char *lit) const {
    const std::size_t n = std::strlen(lit);
    return static_cast<std::size_t>(m_end - m_p) >= n && std::memcmp(m_p, lit, n) == 0;
}

inline QByteArrayView XmlScanner::readName() {
    const auto &t = tables();
    if (m_p >= m_end)
        failEof();
    if (!t.nameStart[static_cast<unsigned char>(*m_p)])
        fail(QStringLiteral("caractere inesperado '%1'").arg(show(QByteArrayView(m_p, 1))));
    const char *start = m_p;
    unsigned high = 0;
    while (m_p < m_end && t.name[static_cast<unsigned char>(*m_p)])
        high |= static_cast<unsigned char>(*m_p++);
    if (static_cast<std::size_t>(m_p - start) > kMaxNameBytes)
        failAt(start, QStringLiteral("nome grande demais"));
    if (high & 0x80)
        checkHighName(start, m_p);
    return QByteArrayView(start, m_p - start);
}

inline void XmlScanner::readAttribute(Attribute &a, std::size_t maxValue) {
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
    if (maxValue != kNoLimit && static_cast<std::size_t>(limit - start) > maxValue + 1)
        limit = start + maxValue + 1;
    const char *q = start;
    unsigned seen = 0;
    for (;;) {
        if (q >= limit) {
            if (limit == m_end)
                failEof();
            failAt(start, QStringLiteral("valor do atributo %1 grande demais (mais de %2 bytes)")
                              .arg(show(a.name))
                              .arg(maxValue));
        }
        const unsigned char c = cls[static_cast<unsigned char>(*q)];
        if (c) {
            if (c & stop)
                break;
            if (c & ClsLt)
                failAt(q, QStringLiteral("'<' dentro do valor do atributo %1").arg(show(a.name)));
            if (c & ClsCtl)
                failAt(q, QStringLiteral("caractere de controle 0x%1 no valor do atributo %2")
                              .arg(static_cast<unsigned char>(*q), 2, 16, QLatin1Char('0'))
                              .arg(show(a.name)));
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

} // namespace qorb::xmlscan
