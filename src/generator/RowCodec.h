#pragma once
// The byte layout of one stored row of a RecordDataset, shared by the dataset and the datapacket
// reader and writer. Nothing outside the generator layer includes it.
//
//   row    := format byte, then a dense or a sparse body
//   format := bits 0-1 offset width (0: 1 byte, 1: 2 bytes, 2: 4 bytes), bit 2 sparse
//   dense  := offset * (fieldCount + 1), cells
//   sparse := count k (2 bytes), field index * k (2 bytes each, ascending), offset * (k + 1), cells
//
// Offsets count from the first cell byte; cell i spans [offset[i], offset[i + 1]). In a dense row
// an empty span is a field without a value; a sparse row lists only the fields with a value, so
// an empty row costs four bytes whatever the field count. Both find a cell without walking the
// row: the dense one by its position, the sparse one by a binary search over at most a third of
// the fields (a sparse row is only kept while it is the smaller form).
//
//   cell := tag byte, payload
//     TagBytes   Windows-1252 text (text and Other kinds), or the 8 bytes of a double (Double)
//     TagUtf16   UTF-16 code units: text holding characters outside Windows-1252, kept losslessly
//     TagNumber  a varint: Integer (zigzag), Date (Julian day, zigzag), Time (milliseconds)

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qorb::rowcodec {

enum Tag : unsigned char { TagBytes = 1, TagUtf16 = 2, TagNumber = 3 };

constexpr unsigned char kSparseBit = 4;
constexpr std::size_t kMaxVarint = 10;
// Sparse rows name fields in two bytes.
constexpr std::size_t kMaxSparseFields = 0xFFFF;
// The cells of a row address 32 bits (the arena keeps a row in one block).
constexpr std::uint64_t kMaxCellBytes = 0xFFFFFFFFu;

inline std::size_t putVarint(char *out, std::uint64_t v) {
    std::size_t n = 0;
    while (v >= 0x80) {
        out[n++] = static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    out[n++] = static_cast<char>(v);
    return n;
}

inline std::size_t varintSize(std::uint64_t v) {
    std::size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

inline std::uint64_t getVarint(const char *p) {
    std::uint64_t v = 0;
    int shift = 0;
    for (;;) {
        const auto b = static_cast<unsigned char>(*p++);
        v |= std::uint64_t(b & 0x7F) << shift;
        if (b < 0x80)
            return v;
        shift += 7;
    }
}

inline std::uint64_t zigzag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
inline std::int64_t unzigzag(std::uint64_t v) {
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

// Offset width code for cells of the given total size.
inline unsigned widthCode(std::uint64_t cellBytes) {
    return cellBytes <= 0xFF ? 0u : cellBytes <= 0xFFFF ? 1u : 2u;
}
inline std::size_t widthOf(unsigned code) {
    return std::size_t(1) << code;
}

inline std::uint32_t readOffset(const unsigned char *p, std::size_t width) {
    switch (width) {
    case 1:
        return p[0];
    case 2: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    default: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    }
}

inline void writeOffset(unsigned char *p, std::size_t width, std::uint32_t v) {
    switch (width) {
    case 1:
        p[0] = static_cast<unsigned char>(v);
        return;
    case 2: {
        const auto s = static_cast<std::uint16_t>(v);
        std::memcpy(p, &s, 2);
        return;
    }
    default:
        std::memcpy(p, &v, 4);
    }
}

inline std::uint16_t readIndex(const unsigned char *p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Bytes of a dense and of a sparse row.
inline std::uint64_t denseSize(std::size_t fieldCount, std::uint64_t cellBytes) {
    return 1 + (fieldCount + 1) * widthOf(widthCode(cellBytes)) + cellBytes;
}
inline std::uint64_t sparseSize(std::size_t count, std::uint64_t cellBytes) {
    return 3 + 2 * count + (count + 1) * widthOf(widthCode(cellBytes)) + cellBytes;
}

// A cell found in a row: its bytes (tag first); size 0 when the field has no value.
struct Cell {
    const char *data = nullptr;
    std::size_t size = 0;
};

// A stored row, read in place.
class RowView {
public:
    RowView(const char *row, std::size_t fieldCount) {
        const auto *p = reinterpret_cast<const unsigned char *>(row);
        m_width = widthOf(p[0] & 3u);
        m_sparse = (p[0] & kSparseBit) != 0;
        if (m_sparse) {
            m_count = readIndex(p + 1);
            m_index = p + 3;
            m_offsets = m_index + 2 * std::size_t(m_count);
        } else {
            m_count = fieldCount;
            m_offsets = p + 1;
        }
        m_cells = reinterpret_cast<const char *>(m_offsets + (m_count + 1) * m_width);
        m_base = row;
    }

    bool sparse() const { return m_sparse; }
    // Entries: fields of a dense row, listed values of a sparse one.
    std::size_t entries() const { return m_count; }
    std::size_t fieldOfEntry(std::size_t e) const {
        return m_sparse ? readIndex(m_index + 2 * e) : e;
    }
    Cell entry(std::size_t e) const {
        const std::uint32_t a = readOffset(m_offsets + e * m_width, m_width);
        const std::uint32_t b = readOffset(m_offsets + (e + 1) * m_width, m_width);
        return {m_cells + a, b - a};
    }
    std::uint32_t cellBytes() const { return readOffset(m_offsets + m_count * m_width, m_width); }
    // Bytes of the whole row.
    std::size_t size() const { return static_cast<std::size_t>(m_cells - m_base) + cellBytes(); }

    Cell cell(std::size_t field) const {
        if (!m_sparse)
            return entry(field);
        std::size_t lo = 0;
        std::size_t hi = m_count;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            const std::size_t f = readIndex(m_index + 2 * mid);
            if (f == field)
                return entry(mid);
            if (f < field)
                lo = mid + 1;
            else
                hi = mid;
        }
        return {};
    }

    // Calls fn(field, cell) for each field with a value, in field order.
    template <class Fn> void forEachValue(Fn &&fn) const {
        for (std::size_t e = 0; e < m_count; ++e) {
            const Cell c = entry(e);
            if (c.size)
                fn(fieldOfEntry(e), c);
        }
    }

private:
    const char *m_base;
    const unsigned char *m_index = nullptr;
    const unsigned char *m_offsets;
    const char *m_cells;
    std::size_t m_width;
    std::size_t m_count;
    bool m_sparse;
};

// Writes a row of count values into dst, which holds sparseSize() or denseSize() bytes. The
// values come in ascending field order, none empty: fieldOf(i) and sizeOf(i) describe value i,
// put(i, out) writes its cell bytes (tag first). Returns the bytes written.
template <class FieldOf, class SizeOf, class Put>
std::size_t encodeRowWith(char *dst, std::size_t fieldCount, std::size_t count,
                          std::uint64_t cellBytes, bool sparse, FieldOf &&fieldOf, SizeOf &&sizeOf,
                          Put &&put) {
    const unsigned code = widthCode(cellBytes);
    const std::size_t w = widthOf(code);
    auto *p = reinterpret_cast<unsigned char *>(dst);
    p[0] = static_cast<unsigned char>(code | (sparse ? kSparseBit : 0u));
    unsigned char *offsets;
    std::size_t slotCount;
    if (sparse) {
        const auto k = static_cast<std::uint16_t>(count);
        std::memcpy(p + 1, &k, 2);
        for (std::size_t i = 0; i < count; ++i) {
            const auto f = static_cast<std::uint16_t>(fieldOf(i));
            std::memcpy(p + 3 + 2 * i, &f, 2);
        }
        offsets = p + 3 + 2 * count;
        slotCount = count;
    } else {
        offsets = p + 1;
        slotCount = fieldCount;
    }
    char *out = reinterpret_cast<char *>(offsets + (slotCount + 1) * w);
    char *const area = out;
    std::size_t next = 0; // next value to place
    for (std::size_t s = 0;; ++s) {
        writeOffset(offsets + s * w, w, static_cast<std::uint32_t>(out - area));
        if (s == slotCount)
            break;
        if (next < count && (sparse || fieldOf(next) == s)) {
            put(next, out);
            out += sizeOf(next);
            ++next;
        }
    }
    return static_cast<std::size_t>(out - dst);
}

// One value to encode: its field and its cell bytes (tag first).
struct CellSource {
    std::uint32_t field;
    const char *data;
    std::size_t size;
};

inline std::size_t encodeRow(char *dst, std::size_t fieldCount, const CellSource *cells,
                             std::size_t count, std::uint64_t cellBytes, bool sparse) {
    return encodeRowWith(
        dst, fieldCount, count, cellBytes, sparse, [&](std::size_t i) { return cells[i].field; },
        [&](std::size_t i) { return cells[i].size; },
        [&](std::size_t i, char *out) { std::memcpy(out, cells[i].data, cells[i].size); });
}

// Whether the sparse form of a row is the smaller (the dense one wins ties: it is found faster).
inline bool preferSparse(std::size_t fieldCount, std::size_t count, std::uint64_t cellBytes) {
    return fieldCount <= kMaxSparseFields &&
           sparseSize(count, cellBytes) < denseSize(fieldCount, cellBytes);
}

} // namespace qorb::rowcodec
