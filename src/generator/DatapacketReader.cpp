// Load: a datapacket XML document into a record dataset. A strict reader: anything that is not
// the datapacket form is refused with the reason, the line and the column.

#include "Datapacket.h"

#include "DatapacketChangeLog.h"
#include "RowCodec.h"
#include "Win1252.h"
#include "XmlScanner.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <unordered_set>

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace qorb {

using namespace rowcodec;
using namespace xmlscan;

namespace {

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

} // namespace

class DatapacketReader : private XmlScanner {
public:
    DatapacketReader(QByteArrayView bytes, const QString &source, bool releaseBehind)
        : XmlScanner(bytes, source), m_releaseBehind(releaseBehind), m_released(bytes.data()) {}

    void read(RecordDataset &target) {
        RecordDataset ds;
        ds.m_logChanges = target.m_logChanges;
        m_ds = &ds;
        parseDocument();
        target = std::move(ds);
    }

private:
    void parseDocument() {
        if (m_begin == m_end)
            fail(QStringLiteral("o arquivo está vazio"));
        if (lookingAt("\xEF\xBB\xBF")) {
            m_utf8 = true;
            m_p += 3;
        } else if (lookingAt("\xFF\xFE") || lookingAt("\xFE\xFF")) {
            fail(QStringLiteral("codificação UTF-16 não suportada"));
        }
        const auto &t = tables();
        if (lookingAt("<?xml") &&
            (m_end - m_p == 5 || !t.name[static_cast<unsigned char>(m_p[5])])) {
            if (m_end - m_p == 5 || !t.space[static_cast<unsigned char>(m_p[5])])
                fail(QStringLiteral("declaração XML malformada"));
            readDeclaration();
        } else {
            const char *at = m_p;
            skipWs();
            if (lookingAt("<?xml"))
                fail(QStringLiteral("a declaração XML deve abrir o arquivo"));
            failAt(at, QStringLiteral("declaração XML ausente"));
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
        if (readAttributes([this](const Attribute &a) {
                if (a.name != "Version")
                    unknownAttribute(a, "DATAPACKET");
            }))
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
                unknownElement(child, "DATAPACKET");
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

    // Attributes and elements the form does not have are refused, never skipped: a misspelled
    // name would otherwise lose what it carries without a word. FIELD and PARAMS are the
    // exceptions: the court's program may write attributes of its own there.
    [[noreturn]] void unknownAttribute(const Attribute &a, const char *element) {
        failAt(a.name.data(), QStringLiteral("atributo desconhecido %1 em %2")
                                  .arg(show(a.name), QLatin1String(element)));
    }
    [[noreturn]] void unknownElement(QByteArrayView name, const char *parent) {
        failAt(name.data() - 1, QStringLiteral("elemento inesperado <%1> em %2")
                                    .arg(show(name), QLatin1String(parent)));
    }

    void parseMetadata() {
        if (readAttributes([this](const Attribute &a) { unknownAttribute(a, "METADATA"); }))
            fail(QStringLiteral("elemento FIELDS ausente"));
        bool fields = false;
        bool params = false;
        QByteArrayView child;
        while (nextChild(child)) {
            if (child == "FIELDS") {
                if (fields)
                    fail(QStringLiteral("elemento FIELDS repetido"));
                parseFields();
                fields = true;
            } else if (child == "PARAMS") {
                if (params)
                    fail(QStringLiteral("elemento PARAMS repetido"));
                params = true;
                // The change log grows with the rows it names: no limit but the file.
                const bool closed = readAttributes(
                    [&](const Attribute &a) {
                        if (a.name == "CHANGE_LOG") {
                            m_hasChangeLog = true;
                            m_changeLogAt = a.value;
                            m_changeLog = asciiOf(a).toByteArray();
                        }
                    },
                    false, kNoLimit);
                if (!closed)
                    skipContent("PARAMS");
            } else {
                unknownElement(child, "METADATA");
            }
        }
        if (!fields)
            fail(QStringLiteral("elemento FIELDS ausente"));
        expectEnd("METADATA");
    }

    void parseFields() {
        std::vector<FieldDef> defs;
        if (!readAttributes([this](const Attribute &a) { unknownAttribute(a, "FIELDS"); })) {
            QByteArrayView child;
            while (nextChild(child)) {
                if (child != "FIELD")
                    fail(QStringLiteral("elemento FIELD esperado"));
                const char *at = m_p;
                if (defs.size() >= kDatapacketMaxFields)
                    failAt(
                        at,
                        QStringLiteral("campos demais (o limite é %1)").arg(kDatapacketMaxFields));
                defs.push_back(parseField(at));
                if (!m_fieldNames.insert(defs.back().name.toLower().toStdString()).second)
                    failAt(at, QStringLiteral("campo \"%1\" repetido").arg(defs.back().name));
            }
            expectEnd("FIELDS");
        }
        m_fieldNames.clear();
        m_ds->setFields(std::move(defs));
        const std::size_t nf = m_ds->m_fields.size();
        m_exactNames.clear();
        for (const FieldDef &f : m_ds->m_fields)
            m_exactNames.push_back(f.name.toLatin1());
        m_seen.assign(nf, 0);
    }

    FieldDef parseField(const char *at) {
        QString name;
        QByteArray type;
        QString subtype;
        QByteArray width;
        QByteArray decimals;
        bool hasName = false;
        bool hasWidth = false;
        bool hasSubtype = false;
        bool hasDecimals = false;
        auto once = [&](bool &given, const Attribute &a) {
            if (given)
                failAt(a.name.data(), QStringLiteral("atributo %1 repetido").arg(show(a.name)));
            given = true;
        };
        const bool closed = readAttributes([&](const Attribute &a) {
            if (a.name == "attrname") {
                name = asString(a);
                hasName = true;
            } else if (a.name == "fieldtype") {
                type = asciiOf(a).toByteArray();
            } else if (equalsNoCase(a.name, "WIDTH")) {
                once(hasWidth, a);
                width = asciiOf(a).toByteArray();
            } else if (equalsNoCase(a.name, "SUBTYPE")) {
                once(hasSubtype, a);
                subtype = asString(a);
            } else if (equalsNoCase(a.name, "DECIMALS")) {
                once(hasDecimals, a);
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
            if (!isOtherTypeName(QString::fromLatin1(type)))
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
        if (readAttributes([this](const Attribute &a) { unknownAttribute(a, "ROWDATA"); }))
            return; // <ROWDATA/>
        const auto &sp = tables().space;
        for (;;) {
            skipMisc();
            if (m_p >= m_end)
                failEof();
            if (*m_p != '<')
                fail(QStringLiteral("texto inesperado"));
            if (m_end - m_p > 4 && std::memcmp(m_p, "<ROW", 4) == 0 &&
                (sp[static_cast<unsigned char>(m_p[4])] || m_p[4] == '/' || m_p[4] == '>')) {
                m_p += 4;
                parseRow();
                continue;
            }
            if (lookingAt("</"))
                break;
            if (lookingAt("<![CDATA["))
                fail(QStringLiteral("CDATA inesperado"));
            if (lookingAt("<!"))
                fail(QStringLiteral("declaração inesperada"));
            const char *at = m_p;
            ++m_p;
            const QByteArrayView name = readName();
            failAt(at, QStringLiteral("elemento inesperado <%1> em ROWDATA (só ROW é admitido)")
                           .arg(show(name)));
        }
        expectEnd("ROWDATA");
    }

    // The field an attribute names (the next one in order first), or -1.
    int matchField(QByteArrayView name, int expected) const {
        const auto e = static_cast<std::size_t>(expected);
        if (e < m_exactNames.size() && m_exactNames[e] == name)
            return expected;
        return m_ds->fieldIndexAscii(name);
    }

    [[noreturn]] void badValue(const Attribute &a, int field) {
        const FieldDef &f = m_ds->m_fields[static_cast<std::size_t>(field)];
        failAt(a.value,
               QStringLiteral("valor inválido \"%1\" para o campo %2 no registro %3")
                   .arg(show(QByteArrayView(a.value, static_cast<qsizetype>(a.size))), f.name)
                   .arg(m_rowNumber + 1));
    }

    [[noreturn]] void tooLong(const Attribute &a, std::size_t chars) const {
        failAt(a.value,
               QStringLiteral("valor do atributo %1 grande demais (%2 caracteres; o limite "
                              "é %3)")
                   .arg(show(a.name))
                   .arg(chars)
                   .arg(kDatapacketMaxValueChars));
    }

    // The cell of one attribute value, as a piece of the row being read.
    void cellOf(const Attribute &a, int field) {
        if (a.size == 0)
            return; // an empty value is no value
        const auto fi = static_cast<std::size_t>(field);
        Piece piece{static_cast<std::uint32_t>(field), TagBytes, nullptr, 0, 0, {}};
        const FieldDef &def = m_ds->m_fields[fi];
        switch (def.kind) {
        case FieldKind::Other:
            if (!isValidOtherText(def, asciiOf(a)))
                badValue(a, field);
            [[fallthrough]];
        case FieldKind::String:
        case FieldKind::FixedChar: {
            const bool plain = !(a.seen & (ClsAmp | ClsWs)) && (!m_utf8 || !(a.seen & ClsHigh));
            if (plain) {
                if (a.size > kDatapacketMaxValueChars)
                    tooLong(a, a.size);
                piece.src = a.value;
                piece.len = a.size;
                break;
            }
            piece.off = m_scratch.size();
            const bool wide = decode(a);
            const std::size_t chars = wide ? m_wide.size() : m_bytes.size();
            if (chars > kDatapacketMaxValueChars)
                tooLong(a, chars);
            if (wide) {
                piece.tag = TagUtf16;
                m_scratch.append(reinterpret_cast<const char *>(m_wide.data()), m_wide.size() * 2);
                piece.len = m_wide.size() * 2;
            } else {
                if (m_bytes.empty())
                    return;
                m_scratch.append(m_bytes);
                piece.len = m_bytes.size();
            }
            break;
        }
        case FieldKind::Integer: {
            const QByteArrayView t = asciiOf(a);
            std::int32_t v = 0;
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size())
                badValue(a, field);
            putNumber(piece, zigzag(v));
            break;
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
            putNumber(piece, zigzag(jd));
            break;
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
            putNumber(piece, std::uint64_t(h * 3600000 + m * 60000 + sms));
            break;
        }
        case FieldKind::Double: {
            const QByteArrayView t = asciiOf(a);
            double v = 0;
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
                badValue(a, field);
            piece.off = m_scratch.size();
            m_scratch.append(reinterpret_cast<const char *>(&v), 8);
            piece.len = 8;
            break;
        }
        }
        if (!m_pieces.empty() && m_pieces.back().field > piece.field)
            m_sorted = false;
        m_pieces.push_back(piece);
    }

    struct Piece {
        std::uint32_t field;
        unsigned char tag;
        // The bytes: in the document at src, in number (a TagNumber cell), or in m_scratch at off.
        const char *src;
        std::size_t off;
        std::size_t len;
        char number[kMaxVarint];
    };

    static void putNumber(Piece &piece, std::uint64_t n) {
        piece.tag = TagNumber;
        piece.len = putVarint(piece.number, n);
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
        m_pieces.clear();
        m_sorted = true;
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
                parseRowContent();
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
            } else {
                // A value for no field would be lost without a word.
                failAt(a.name.data(),
                       QStringLiteral("atributo %1 do registro %2 não é um campo do arquivo")
                           .arg(show(a.name))
                           .arg(m_rowNumber + 1));
            }
        }
        storeRow(rowStart, state < 0 ? 0 : state);
        ++m_rowNumber;
        if (m_releaseBehind && m_p - m_released > (16 << 20))
            releaseBehind();
    }

    // After the '>' of a ROW start tag: only the elements of nested-dataset fields (skipped),
    // up to </ROW>.
    void parseRowContent() {
        for (;;) {
            skipBlanksToTag();
            if (lookingAt("<!--")) {
                m_p += 4;
                skipComment();
            } else if (lookingAt("<![CDATA[")) {
                fail(QStringLiteral("CDATA inesperado dentro de ROW"));
            } else if (lookingAt("<?")) {
                m_p += 2;
                skipProcessingInstruction();
            } else if (lookingAt("<!")) {
                fail(QStringLiteral("declaração inesperada"));
            } else if (lookingAt("</")) {
                m_p += 2;
                readEndTag("ROW");
                return;
            } else {
                const char *at = m_p;
                ++m_p;
                const QByteArrayView name = readName();
                const int f = m_ds->fieldIndexAscii(name);
                if (f < 0 || m_ds->m_fields[static_cast<std::size_t>(f)].typeName.compare(
                                 QLatin1String("nested"), Qt::CaseInsensitive) != 0)
                    failAt(
                        at,
                        QStringLiteral("elemento inesperado <%1> dentro de ROW").arg(show(name)));
                skipElement(name);
            }
        }
    }

    void storeRow(const char *rowStart, int state) {
        RecordDataset &ds = *m_ds;
        const std::size_t nf = ds.m_fields.size();
        if (!m_sorted)
            std::sort(m_pieces.begin(), m_pieces.end(),
                      [](const Piece &a, const Piece &b) { return a.field < b.field; });
        std::uint64_t cellBytes = 0;
        for (const Piece &p : m_pieces)
            cellBytes += 1 + p.len;
        const std::size_t k = m_pieces.size();
        const bool sparse = preferSparse(nf, k, cellBytes);
        const std::uint64_t total = sparse ? sparseSize(k, cellBytes) : denseSize(nf, cellBytes);
        if (total > kMaxCellBytes)
            failAt(rowStart, QStringLiteral("registro grande demais (%1 bytes)").arg(total));
        char *dst = nullptr;
        const RecordDataset::Location loc = ds.allocate(static_cast<std::size_t>(total), &dst);
        encodeRowWith(
            dst, nf, k, cellBytes, sparse, [&](std::size_t i) { return m_pieces[i].field; },
            [&](std::size_t i) { return 1 + m_pieces[i].len; },
            [&](std::size_t i, char *out) {
                const Piece &p = m_pieces[i];
                out[0] = static_cast<char>(p.tag);
                const char *bytes = p.tag == TagNumber ? p.number
                                    : p.src            ? p.src
                                                       : m_scratch.data() + p.off;
                std::memcpy(out + 1, bytes, p.len);
            });

        const std::uint64_t position = m_rowNumber + 1;
        const auto row = static_cast<RowState>(state);
        if (row == RowState::Original) {
            m_log.original(position, rowStart, loc);
            return;
        }
        const auto slot = static_cast<std::uint32_t>(ds.m_slots.size());
        ds.m_slots.push_back(0);
        ds.setSlot(slot, loc, row);
        if (row == RowState::Deleted)
            ++ds.m_deletedCount;
        if (row != RowState::Unchanged)
            m_log.changed(position, rowStart, slot, state);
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
        const DatapacketChangeLog::Result r =
            m_log.resolve(m_hasChangeLog, m_changeLog, m_changeLogAt);
        for (const auto &[slot, location] : r.originals)
            ds.m_originals.emplace(slot, location);
        ds.m_changeOrder = r.order;
    }

    bool m_releaseBehind;
    const char *m_released;
    RecordDataset *m_ds = nullptr;

    std::unordered_set<std::string> m_fieldNames;
    std::vector<QByteArray> m_exactNames;
    std::vector<std::uint32_t> m_seen; // per field: the row that last gave it a value
    std::uint32_t m_generation = 0;
    std::vector<Piece> m_pieces;
    bool m_sorted = true;
    std::string m_scratch;

    std::uint64_t m_rowNumber = 0; // ROW elements read so far
    bool m_hasChangeLog = false;
    const char *m_changeLogAt = nullptr;
    QByteArray m_changeLog;
    DatapacketChangeLog m_log{
        [this](const char *at, const QString &reason) { failAt(at, reason); }};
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
