// Save: a record dataset as a datapacket XML document.

#include "Datapacket.h"

#include "AtomicFile.h"

#include "RowCodec.h"
#include "Win1252.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>

namespace qorb {

using namespace rowcodec;

namespace {

// How each byte or ASCII character of a text value is written: len 0 = copied unchanged,
// kRefused = a control character XML cannot hold, not even as a reference.
constexpr unsigned char kRefused = 0xFF;

// One replacement per byte: text holds the bytes to emit without a terminator, zero-padded, and
// len how many of them count (0 or kRefused carry no text). Writers copy all 8 bytes and advance
// by len, so each output reservation must leave that slack.
struct Escape {
    char text[8];
    unsigned char len;
};

// Built once, on first use, as a function-local static. Bytes 0x00 to 0x1F are marked refused
// first; the later set calls then give tab, CR and LF character references, so only those three
// controls pass. Every other byte, 0x7F and 0x80 to 0xFF included, has len 0 and is copied as it
// is.
const std::array<Escape, 256> &escapes() {
    static const std::array<Escape, 256> table = [] {
        std::array<Escape, 256> t{};
        auto set = [&](unsigned char c, const char *text) {
            // The text is copied without its terminator into bytes that t{} already zeroed; the
            // longest replacement, "&quot;" or "&#013;", is 6 bytes, within the 8.
            std::memcpy(t[c].text, text, std::strlen(text));
            t[c].len = static_cast<unsigned char>(std::strlen(text));
        };
        for (unsigned char c = 0; c < 0x20; ++c)
            t[c].len = kRefused;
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

// Writes exactly `digits` decimal digits, right-aligned and zero-padded, and returns the end.
// Higher digits are dropped: v = 7 with 2 digits gives "07", and v = 12345 with 4 gives "2345".
inline char *putDigits(char *p, unsigned v, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return p + digits;
}

// A value the format cannot hold: the reason, without the file.
struct Refusal {
    QString reason;
};

// ---------------------------------------------------------------------------------------------
// Output buffers

class ArrayOut {
public:
    // Grows a QByteArray in memory, with at least 256 bytes reserved. ensure returns room for n
    // more bytes by doubling or by growing to exactly what is needed. A pointer it returns is only
    // good until the next ensure, because resize may move the data; commit records where writing
    // stopped.
    explicit ArrayOut(qsizetype estimate) { m_buf.resize(std::max<qsizetype>(estimate, 256)); }
    char *ensure(std::size_t n) {
        if (static_cast<std::size_t>(m_buf.size() - m_pos) < n)
            m_buf.resize(std::max<qsizetype>(m_buf.size() * 2, m_pos + static_cast<qsizetype>(n)));
        return m_buf.data() + m_pos;
    }
    void commit(char *end) { m_pos = end - m_buf.data(); }
    // Trims to the committed bytes and moves the array out, leaving this object empty.
    QByteArray take() {
        m_buf.resize(m_pos);
        return std::move(m_buf);
    }

private:
    QByteArray m_buf;
    qsizetype m_pos = 0;
};

// Streams to an AtomicFile through a 1 MiB buffer. When n bytes don't fit, ensure writes out what
// is pending, and it grows the buffer only if n exceeds the whole buffer. The last bytes stay
// buffered until the caller runs flush.
class FileOut {
public:
    explicit FileOut(AtomicFile &file) : m_file(file) { m_buf.resize(1 << 20); }
    char *ensure(std::size_t n) {
        if (static_cast<std::size_t>(m_buf.size() - m_pos) < n) {
            flush();
            if (static_cast<std::size_t>(m_buf.size()) < n)
                m_buf.resize(static_cast<qsizetype>(n));
        }
        return m_buf.data() + m_pos;
    }
    void commit(char *end) { m_pos = end - m_buf.data(); }
    // Throws FileWriteError.
    void flush() {
        if (m_pos)
            m_file.writeAll(m_buf.constData(), m_pos);
        m_pos = 0;
    }

private:
    AtomicFile &m_file;
    QByteArray m_buf;
    qsizetype m_pos = 0;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Writer

class DatapacketWriter {
public:
    // Only the first `fields` fields are written when it is given.
    explicit DatapacketWriter(const RecordDataset &ds, std::size_t fields = SIZE_MAX)
        : m_ds(ds), m_fieldsWritten(std::min(fields, ds.m_fields.size())) {
        // The format limit counts only the fields that will be written, not every field of the
        // dataset.
        if (m_fieldsWritten > kDatapacketMaxFields)
            throw Refusal{QStringLiteral("campos demais (%1; o limite do formato é %2)")
                              .arg(m_fieldsWritten)
                              .arg(kDatapacketMaxFields)};
        // Each written field gets its ' NAME="' text built once, so every cell starts with a
        // single memcpy; the name goes in as it stands.
        for (std::size_t i = 0; i < m_fieldsWritten; ++i) {
            const FieldDef &f = ds.m_fields[i];
            std::string prefix = " ";
            prefix += f.name.toStdString();
            prefix += "=\"";
            m_prefix.push_back(prefix);
        }
    }

    // A rough size of the document, to reserve once.
    std::size_t estimate() const {
        // 1024 bytes for the framing plus 96 per field for metadata, and each block's used bytes
        // plus an eighth for escapes. Each slot then adds its attribute names, capped at 512. With
        // prefixes " A=\"", " BC=\"" and " DEF=\"", names = 8 + 5 + 6 + 7 = 26 per slot.
        std::size_t bytes = 1024 + m_ds.m_fields.size() * 96;
        for (const auto &b : m_ds.m_blocks)
            bytes += b.used + b.used / 8;
        std::size_t names = 8;
        for (const auto &p : m_prefix)
            names += p.size() + 1;
        return bytes + m_ds.m_slots.size() * std::min<std::size_t>(names, 512);
    }

    // Rows follow slot order. A Modified slot is preceded by its original row when m_originals
    // holds one. Since each slot is visited once in ascending order, that map is walked alongside,
    // which relies on it iterating keys in ascending order.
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
        // sizeof tail counts the terminator, so one spare byte is reserved but only the text is
        // committed.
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

    // Used for metadata text only. The text goes through toWin1252 and then the table byte by
    // byte, and any refused control byte throws. The byte is reported as four uppercase hex
    // digits, so 0x07 reads "U+0007".
    static void appendEscaped(std::string &out, const QString &text, const char *what) {
        const QByteArray bytes = toWin1252(text);
        for (char c : bytes) {
            const Escape &e = escapes()[static_cast<unsigned char>(c)];
            if (e.len == kRefused)
                throw Refusal{
                    QStringLiteral("%1 contém um caractere de controle (U+%2), que o "
                                   "XML não admite")
                        .arg(QLatin1String(what))
                        .arg(QStringLiteral("%1")
                                 .arg(static_cast<unsigned char>(c), 4, 16, QLatin1Char('0'))
                                 .toUpper())};
            if (e.len)
                out.append(e.text, e.len);
            else
                out.push_back(c);
        }
    }

    // Returns nullptr for Other, and writeHead then writes the field's own typeName, escaped.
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

    // The whole metadata block is built in one string and written once. Only Other fields carry a
    // free SUBTYPE and DECIMALS. WIDTH appears only when it is positive and the field is String,
    // FixedChar or Other.
    template <class Out> void writeHead(Out &out) {
        std::string head = "<?xml version=\"1.0\" standalone=\"yes\"?>  "
                           "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
        for (std::size_t i = 0; i < m_fieldsWritten; ++i) {
            const FieldDef &f = m_ds.m_fields[i];
            head += "<FIELD attrname=\"";
            head += f.name.toStdString();
            head += "\" fieldtype=\"";
            if (const char *t = typeText(f))
                head += t;
            else
                appendEscaped(head, f.typeName, "o tipo de um campo");
            head += '"';
            if (f.kind == FieldKind::FixedChar) {
                head += " SUBTYPE=\"FixedChar\"";
            } else if (f.kind == FieldKind::Other) {
                if (!f.subtype.isEmpty()) {
                    head += " SUBTYPE=\"";
                    appendEscaped(head, f.subtype, "o subtipo de um campo");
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

    // PARAMS, with the change log when there is one: for each change, in the order the changes
    // were made, the ROW of the changed row (counting from 1), the ROW it replaces (its original
    // for a modification, itself for a deletion, 0 for an insertion) and its RowState.
    std::string paramsText() const {
        const RecordDataset &ds = m_ds;
        if (ds.m_changeOrder.empty())
            return "<PARAMS/>";
        // The keys are copied into a vector for binary search; upper_bound needs them ascending,
        // as the map yields them.
        std::vector<std::uint32_t> originals;
        originals.reserve(ds.m_originals.size());
        for (const auto &entry : ds.m_originals)
            originals.push_back(entry.first);
        std::string log;
        for (const std::uint32_t s : ds.m_changeOrder) {
            // Every original row written up to this one, its own included, comes before it.
            const auto before = static_cast<std::uint64_t>(
                std::upper_bound(originals.begin(), originals.end(), s) - originals.begin());
            // Example: originals exist for slots 2 and 5, and slot 5 changed. before = 2, so
            // position = 5 + 2 + 1 = 8. Its original is ROW 7, written just ahead of it, hence
            // replaces = position - 1.
            const std::uint64_t position = std::uint64_t(s) + before + 1;
            const RowState state = ds.slotState(s);
            std::uint64_t replaces = 0;
            if (state == RowState::Deleted)
                replaces = position;
            else if (state == RowState::Modified && ds.m_originals.count(s))
                replaces = position - 1;
            if (!log.empty())
                log += ' ';
            log += std::to_string(position);
            log += ' ';
            log += std::to_string(replaces);
            log += ' ';
            log += std::to_string(static_cast<int>(state));
        }
        return "<PARAMS CHANGE_LOG=\"" + log + "\"/>";
    }

    // Uses m_rowsWritten + 1 as the record number. Original rows count too, so it matches the ROW
    // position in the document, not the slot index.
    [[noreturn]] void refuse(std::size_t field, const QString &problem) const {
        throw Refusal{QStringLiteral("o valor do campo %1 no registro %2 %3")
                          .arg(m_ds.m_fields[field].name)
                          .arg(m_rowsWritten + 1)
                          .arg(problem)};
    }

    [[noreturn]] void refuseCharacter(std::size_t field, char32_t ch) const {
        refuse(field, QStringLiteral("contém o caractere U+%1, que o XML não admite")
                          .arg(QStringLiteral("%1")
                                   .arg(static_cast<std::uint32_t>(ch), 4, 16, QLatin1Char('0'))
                                   .toUpper()));
    }

    // The 32 bytes cover "<ROW" plus a RowState attribute of up to 4 digits and its quote. Cells
    // past m_fieldsWritten are skipped. Each cell starts with a tag byte; its payload is counted
    // in UTF-16 units for TagUtf16 and in bytes otherwise. Numbers are exempt from the length
    // limit.
    template <class Out> void writeRow(Out &out, const char *row, RowState state) {
        const RecordDataset &ds = m_ds;
        const RowView view(row, ds.m_fields.size());
        char *p = out.ensure(32);
        std::memcpy(p, "<ROW", 4);
        p += 4;
        if (state != RowState::Unchanged) {
            std::memcpy(p, " RowState=\"", 11);
            p += 11;
            p = std::to_chars(p, p + 4, static_cast<int>(state)).ptr;
            *p++ = '"';
        }
        out.commit(p);
        view.forEachValue([&](std::size_t f, Cell c) {
            if (f >= m_fieldsWritten)
                return;
            const std::string &prefix = m_prefix[f];
            const std::size_t payload = c.size - 1;
            const auto tag = static_cast<unsigned char>(c.data[0]);
            const std::size_t chars = tag == TagUtf16 ? payload / 2 : payload;
            if (tag != TagNumber && chars > kDatapacketMaxValueChars)
                refuse(f, QStringLiteral("tem %1 caracteres; o limite do formato é %2")
                              .arg(chars)
                              .arg(kDatapacketMaxValueChars));
            // Escapes grow a byte to at most 6, a UTF-16 unit (2 bytes) to at most 8.
            p = out.ensure(prefix.size() + payload * 6 + 48);
            std::memcpy(p, prefix.data(), prefix.size());
            p += prefix.size();
            p = writeValue(p, f, c);
            *p++ = '"';
            out.commit(p);
        });
        p = out.ensure(2);
        *p++ = '/';
        *p++ = '>';
        out.commit(p);
        ++m_rowsWritten;
    }

    // Dispatches on the cell's tag. TagBytes holds raw bytes, except in a Double field, where the
    // first 8 payload bytes are the double itself. An unknown tag writes nothing, leaving an empty
    // attribute.
    char *writeValue(char *p, std::size_t f, Cell c) const {
        const FieldKind kind = m_ds.m_fields[f].kind;
        const char *payload = c.data + 1;
        const std::size_t n = c.size - 1;
        const auto tag = static_cast<unsigned char>(c.data[0]);
        switch (tag) {
        case TagBytes:
            if (kind == FieldKind::Double) {
                double v;
                std::memcpy(&v, payload, 8);
                return p + cellcodec::formatDouble(v, p);
            }
            return writeBytes(p, f, payload, n);
        case TagUtf16:
            return writeUtf16(p, f, payload, n / 2);
        case TagNumber:
            return writeNumber(p, kind, getVarint(payload));
        default:
            return p;
        }
    }

    // Bytes pass through the same table as metadata, without code-page conversion. A refused byte
    // aborts the whole write with the field and record named.
    char *writeBytes(char *p, std::size_t f, const char *bytes, std::size_t n) const {
        const auto &esc = escapes();
        for (std::size_t i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            const Escape &e = esc[b];
            if (e.len == 0) {
                *p++ = static_cast<char>(b);
            } else {
                if (e.len == kRefused)
                    refuseCharacter(f, b);
                std::memcpy(p, e.text, 8);
                p += e.len;
            }
        }
        return p;
    }

    // Each UTF-16 unit becomes, in turn: an ASCII byte or its escape; a single byte from
    // win1252Byte, where a zero result means no mapping; or a decimal character reference. A
    // surrogate pair is joined first: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
    // written as "&#128512;".
    char *writeUtf16(char *p, std::size_t f, const char *bytes, std::size_t n) const {
        const auto &esc = escapes();
        for (std::size_t i = 0; i < n; ++i) {
            char16_t u;
            std::memcpy(&u, bytes + i * 2, 2);
            if (u < 0x80) {
                const Escape &e = esc[u];
                if (e.len == 0) {
                    *p++ = static_cast<char>(u);
                } else {
                    if (e.len == kRefused)
                        refuseCharacter(f, u);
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
            // A high surrogate at the end, or one not followed by a low one, stays alone and is
            // refused below.
            if (u >= 0xD800 && u < 0xDC00 && i + 1 < n) {
                char16_t low;
                std::memcpy(&low, bytes + (i + 1) * 2, 2);
                if (low >= 0xDC00 && low < 0xE000) {
                    cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
            // A lone surrogate is no character; U+FFFE and U+FFFF are not XML characters.
            if ((cp >= 0xD800 && cp < 0xE000) || cp == 0xFFFE || cp == 0xFFFF)
                refuseCharacter(f, cp);
            *p++ = '&';
            *p++ = '#';
            p = std::to_chars(p, p + 8, static_cast<std::uint32_t>(cp)).ptr;
            *p++ = ';';
        }
        return p;
    }

    // Date cells hold a zigzag-coded Julian day, written as YYYYMMDD with no separators. Time
    // cells hold plain milliseconds: 45296789 gives 12 hours, 34 minutes and 56789 ms, so
    // "12:34:56789". Any other number is zigzag-decoded and written as a signed decimal.
    static char *writeNumber(char *p, FieldKind kind, std::uint64_t n) {
        switch (kind) {
        case FieldKind::Date: {
            // The dataset keeps years from 1 to 9999.
            int y, m, d;
            QDate::fromJulianDay(unzigzag(n)).getDate(&y, &m, &d);
            p = putDigits(p, static_cast<unsigned>(y), 4);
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
    const std::size_t m_fieldsWritten;
    std::vector<std::string> m_prefix; // ' NAME="' per field written
    // Counts every ROW element written, originals included; refuse uses it to number records.
    std::uint64_t m_rowsWritten = 0;
};

namespace {
// The whole document in memory; throws Refusal.
QByteArray encode(const RecordDataset &dataset) {
    DatapacketWriter writer(dataset);
    ArrayOut out(static_cast<qsizetype>(writer.estimate()));
    writer.write(out);
    return out.take();
}
} // namespace

// Builds the document in memory; a refusal becomes a DatapacketError with an empty path.
QByteArray toDatapacket(const RecordDataset &dataset) {
    try {
        return encode(dataset);
    } catch (const Refusal &r) {
        throw DatapacketError(QString(), r.reason,
                              QStringLiteral("Não foi possível gerar o XML: %1").arg(r.reason));
    }
}

namespace {
DatapacketError saveFailure(const QString &path, const QString &reason) {
    return DatapacketError(
        path, reason,
        QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, reason));
}
} // namespace

// -1 means no limit on the fields written.
void saveDatapacket(const RecordDataset &dataset, const QString &path) {
    saveDatapacket(dataset, path, -1);
}

// A negative campos writes every field; otherwise the constructor clamps it to the dataset's field
// count.
void saveDatapacket(const RecordDataset &dataset, const QString &path, int campos) {
    // Every write, the sync, the close and the rename are checked: on any failure the earlier
    // file stays as it was and the error names the file and the system's reason.
    AtomicFile file(path);
    try {
        file.begin();
        FileOut out(file);
        DatapacketWriter(dataset, campos < 0 ? SIZE_MAX : std::size_t(campos)).write(out);
        // Without this flush the last buffered bytes would never reach the file before commit.
        out.flush();
        file.commit();
    } catch (const Refusal &r) {
        throw saveFailure(path, r.reason);
    } catch (const FileWriteError &e) {
        throw saveFailure(path, e.reason());
    }
}

// Builds the document in memory, but reports a refusal as a save failure for path, with the same
// message saveDatapacket would give.
QByteArray encodeDatapacket(const RecordDataset &dataset, const QString &path) {
    try {
        return encode(dataset);
    } catch (const Refusal &r) {
        throw saveFailure(path, r.reason);
    }
}

// Writes a finished document through gravarArquivo; a FileWriteError is reported with the path and
// the system's reason.
void writeDatapacket(const QByteArray &document, const QString &path) {
    try {
        gravarArquivo(path, document);
    } catch (const FileWriteError &e) {
        throw saveFailure(path, e.reason());
    }
}

} // namespace qorb
