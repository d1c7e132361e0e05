/*
 * Stores the dataset's rows: each row, encoded by rowcodec, lives in an append-only arena of
 * blocks and is reached through a 64-bit slot packing block index, offset and RowState. An edit
 * either rewrites the row where it lies or appends a new encoding, counting the abandoned bytes in
 * m_wasted, and compact copies the live rows into fresh blocks once that waste grows large. The
 * change log spans m_slots, m_visible (the row-to-slot map, kept only while some rows are
 * deleted), m_originals and m_changeOrder; eraseSlot, deleteRow, mergeChangeLog and cancelChanges
 * renumber or clear these together.
 */
#include "RecordDataset.h"

#include "RecordDatasetText.h"
#include "RowCodec.h"
#include "Win1252.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace qorb {

using namespace rowcodec;
using namespace datasettext;

namespace {

// Blocks start at 4 KiB and double up to 1 MiB each; a row larger than the next block's size gets
// a block of exactly its own size.
constexpr std::size_t kFirstBlock = 4 * 1024;
constexpr std::size_t kLargestBlock = 1024 * 1024;
// Up to this many fields a name is found by comparing names; past it, through the index.
constexpr std::size_t kIndexFrom = 16;

// Accepts 1 to 255 ASCII letters, digits or underscores; the 255 limit matches the 256-byte buffer
// foldName fills.
bool validFieldName(const QString &name) {
    if (name.isEmpty() || name.size() > 255)
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok =
            (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
        if (!ok)
            return false;
    }
    return true;
}

// An ASCII name in lower case into buf (256 bytes); false when it cannot be a field name.
std::uint32_t codeOf(QChar c) {
    return c.unicode();
}
// The char overload goes through unsigned char so a byte of 0x80 or more reaches foldName as 0x80
// or more and is rejected, rather than becoming negative.
std::uint32_t codeOf(char c) {
    return static_cast<unsigned char>(c);
}

template <class Chars> bool foldName(const Chars &name, char *buf, std::size_t &n) {
    if (name.size() == 0 || name.size() > 255)
        return false;
    n = static_cast<std::size_t>(name.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t u = codeOf(name[static_cast<qsizetype>(i)]);
        // Any code at or above 0x80 fails, so such a name is reported absent without a lookup.
        if (u >= 0x80)
            return false;
        buf[i] = static_cast<char>(u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u);
    }
    return true;
}

} // namespace

RecordDataset::RecordDataset() = default;
RecordDataset::~RecordDataset() = default;
RecordDataset::RecordDataset(RecordDataset &&) noexcept = default;
RecordDataset &RecordDataset::operator=(RecordDataset &&) noexcept = default;

// Every field is checked before anything changes, so a throw leaves the previous fields and rows
// as they were.
void RecordDataset::setFields(std::vector<FieldDef> fields) {
    NameIndex index;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString &name = fields[i].name;
        if (!validFieldName(name))
            throw RecordDatasetError(QStringLiteral("Nome de campo inválido: '%1'").arg(name));
        if (name.compare(QLatin1String("RowState"), Qt::CaseInsensitive) == 0)
            throw RecordDatasetError(QStringLiteral("Nome de campo reservado: '%1'").arg(name));
        // The key is the lower-cased name, so a failed emplace means a name equal to an earlier
        // one without regard to case, such as "Valor" after "VALOR".
        if (!index.emplace(name.toLower().toStdString(), static_cast<int>(i)).second)
            throw RecordDatasetError(QStringLiteral("Campo duplicado: '%1'").arg(name));
        if (fields[i].width < 0)
            throw RecordDatasetError(QStringLiteral("Tamanho inválido do campo %1").arg(name));
        if (fields[i].kind == FieldKind::Other && !isOtherTypeName(fields[i].typeName))
            throw RecordDatasetError(QStringLiteral("Tipo de campo desconhecido \"%1\" no campo %2")
                                         .arg(fields[i].typeName, name));
    }
    // Rows are removed only after validation, because rows encoded for the old fields cannot be
    // read with the new field count.
    clear();
    m_fields = std::move(fields);
    m_nameIndex = std::move(index);
}

int RecordDataset::fieldIndex(QStringView name) const {
    // Below 16 fields each name is compared in turn; from 16 on, the name is folded to ASCII lower
    // case and looked up in m_nameIndex.
    if (m_fields.size() < kIndexFrom) {
        for (std::size_t i = 0; i < m_fields.size(); ++i)
            if (name.compare(m_fields[i].name, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    }
    char buf[256];
    std::size_t n = 0;
    if (!foldName(name, buf, n))
        return -1;
    return indexOfFolded(std::string_view(buf, n));
}

int RecordDataset::fieldIndexAscii(QByteArrayView name) const {
    char buf[256];
    std::size_t n = 0;
    if (!foldName(name, buf, n))
        return -1;
    return indexOfFolded(std::string_view(buf, n));
}

int RecordDataset::indexOfFolded(std::string_view folded) const {
    const auto it = m_nameIndex.find(folded);
    return it == m_nameIndex.end() ? -1 : it->second;
}

int RecordDataset::fieldIndexOrThrow(QStringView name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw RecordDatasetError(QStringLiteral("Campo '%1' não encontrado").arg(name.toString()));
    return i;
}

int RecordDataset::rowCount() const {
    // While no row is deleted, row and slot numbers coincide and m_visible is empty, so the slot
    // count is the row count.
    return static_cast<int>(m_deletedCount ? m_visible.size() : m_slots.size());
}

void RecordDataset::clear() {
    m_blocks.clear();
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_visible.clear();
    m_visible.shrink_to_fit();
    m_deletedCount = 0;
    m_originals.clear();
    m_changeOrder.clear();
    m_wasted = 0;
}

std::uint32_t RecordDataset::slotOf(int row) const {
    return m_deletedCount ? m_visible[static_cast<std::size_t>(row)]
                          : static_cast<std::uint32_t>(row);
}

void RecordDataset::checkField(int field) const {
    if (field < 0 || field >= fieldCount())
        throw std::out_of_range("RecordDataset: field index out of range");
}

void RecordDataset::checkRow(int row) const {
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("RecordDataset: row index out of range");
}

RecordDataset::Location RecordDataset::allocate(std::size_t n, char **out) {
    if (n > kMaxCellBytes)
        throw RecordDatasetError(QStringLiteral("Registro grande demais (%1 bytes)").arg(n));
    // A new block is started only when the last one lacks room, and its unused tail is counted as
    // waste: with 4000 of 4096 bytes used and n = 200, an 8192-byte block follows and 96 bytes are
    // wasted.
    if (m_blocks.empty() || m_blocks.back().capacity - m_blocks.back().used < n) {
        std::size_t cap =
            m_blocks.empty() ? kFirstBlock : std::min(kLargestBlock, m_blocks.back().capacity * 2);
        cap = std::max(cap, n);
        Block b;
        b.data.reset(new char[cap]);
        b.capacity = cap;
        if (!m_blocks.empty())
            m_wasted += m_blocks.back().capacity - m_blocks.back().used;
        m_blocks.push_back(std::move(b));
    }
    Block &b = m_blocks.back();
    // The offset goes in the low 32 bits and the block index above it; setSlot keeps only the low
    // 56 bits, which leaves 24 bits for the block index.
    const Location loc = (Location(m_blocks.size() - 1) << 32) | b.used;
    *out = b.data.get() + b.used;
    b.used += n;
    return loc;
}

std::size_t RecordDataset::rowSize(const char *row) const {
    return RowView(row, m_fields.size()).size();
}

const char *RecordDataset::cellOf(int row, int field, std::size_t *size) const {
    checkRow(row);
    checkField(field);
    const Cell c =
        RowView(slotData(slotOf(row)), m_fields.size()).cell(static_cast<std::size_t>(field));
    if (size)
        *size = c.size;
    // A null cell gives size 0 and nullptr.
    return c.size ? c.data : nullptr;
}

int RecordDataset::appendRow() {
    return appendEncoded(nullptr, 0, 0);
}

int RecordDataset::appendEncoded(const CellSource *cells, std::size_t count,
                                 std::uint64_t cellBytes) {
    if (cellBytes > kMaxCellBytes)
        throw RecordDatasetError(
            QStringLiteral("Registro grande demais (%1 bytes)").arg(cellBytes));
    // denseSize gives the encoded length of a dense row of this field count holding cellBytes
    // bytes of cells.
    const auto n = static_cast<std::size_t>(denseSize(m_fields.size(), cellBytes));
    char *dst = nullptr;
    const Location loc = allocate(n, &dst);
    encodeRow(dst, m_fields.size(), cells, count, cellBytes, false);
    const auto slot = static_cast<std::uint32_t>(m_slots.size());
    m_slots.push_back(0);
    // With logging on, an appended row is Inserted and enters the change order; otherwise it is
    // Unchanged.
    setSlot(slot, loc, m_logChanges ? RowState::Inserted : RowState::Unchanged);
    // While rows are hidden, the new slot must also be listed in m_visible; it goes last, keeping
    // m_visible ascending.
    if (m_deletedCount)
        m_visible.push_back(slot);
    if (m_logChanges)
        noteChange(slot);
    return rowCount() - 1;
}

// A slot is in the change order exactly when its state is not Unchanged, so a row is listed
// when it leaves that state.
void RecordDataset::noteChange(std::uint32_t slot) {
    m_changeOrder.push_back(slot);
}

// Removes the slot outright, so every slot number above it shifts down by one in m_originals,
// m_changeOrder and m_visible: erasing slot 2 of 5 turns the entry for slot 4 into slot 3. Its
// bytes, and its original values if any, become waste.
void RecordDataset::eraseSlot(std::uint32_t slot) {
    m_wasted += rowSize(slotData(slot));
    if (slotState(slot) == RowState::Deleted)
        --m_deletedCount;
    if (!m_originals.empty()) {
        std::map<std::uint32_t, Location> moved;
        for (const auto &[s, loc] : m_originals) {
            if (s == slot)
                m_wasted += rowSize(locate(loc));
            else
                moved.emplace(s > slot ? s - 1 : s, loc);
        }
        m_originals.swap(moved);
    }
    std::erase(m_changeOrder, slot);
    for (auto &s : m_changeOrder)
        if (s > slot)
            --s;
    if (!m_visible.empty()) {
        // m_visible is ascending, so a binary search finds the slot, and every entry after it
        // shifts down.
        auto it = std::lower_bound(m_visible.begin(), m_visible.end(), slot);
        if (it != m_visible.end() && *it == slot)
            it = m_visible.erase(it);
        for (; it != m_visible.end(); ++it)
            --*it;
    }
    m_slots.erase(m_slots.begin() + slot);
    // Once no deleted row remains, rows and slots coincide again and m_visible is dropped.
    if (m_deletedCount == 0)
        m_visible.clear();
}

void RecordDataset::deleteRow(int row) {
    checkRow(row);
    const std::uint32_t slot = slotOf(row);
    const RowState state = slotState(slot);
    // Without logging, or for a row inserted in this round, nothing needs keeping, so the slot is
    // removed rather than marked.
    if (!m_logChanges || state == RowState::Inserted) {
        eraseSlot(slot);
        return;
    }
    Location loc = m_slots[slot] & kLocationMask;
    if (state == RowState::Modified) {
        // A deleted row carries the values it had before this round of edits.
        const auto it = m_originals.find(slot);
        // The current bytes become waste and the slot points back at the original values, which
        // leave m_originals.
        if (it != m_originals.end()) {
            m_wasted += rowSize(locate(loc));
            loc = it->second;
            m_originals.erase(it);
        }
    }
    // At the first deletion m_visible starts as 0 to n - 1, so the row can be removed by its
    // position.
    if (m_deletedCount == 0) {
        m_visible.resize(m_slots.size());
        std::iota(m_visible.begin(), m_visible.end(), 0u);
    }
    m_visible.erase(m_visible.begin() + row);
    ++m_deletedCount;
    setSlot(slot, loc, RowState::Deleted);
    // A Modified row is already in the change order; only an Unchanged one is added, so each slot
    // is listed once.
    if (state == RowState::Unchanged)
        noteChange(slot);
}

RowState RecordDataset::rowState(int row) const {
    checkRow(row);
    return slotState(slotOf(row));
}

void RecordDataset::replaceCell(int row, int field, const char *cell, std::size_t cellSize) {
    checkRow(row);
    checkField(field);
    const std::size_t nf = m_fields.size();
    const auto fi = static_cast<std::size_t>(field);
    const std::uint32_t slot = slotOf(row);
    RowState state = slotState(slot);
    const Location loc = m_slots[slot] & kLocationMask;
    char *const data = locate(loc);
    const RowView view(data, nf);
    const std::size_t total = view.size();
    // With logging on, the first edit of an unchanged row must leave its bytes untouched, because
    // they become its original values.
    const bool keepOriginal = m_logChanges && state == RowState::Unchanged;
    const std::size_t blockIndex = loc >> 32;
    const std::size_t offset = loc & 0xFFFFFFFFu;
    // The new row fits where it lies when it is no longer than the old one, or when the row ends
    // its block and the block has room for it to grow.
    auto fitsInPlace = [&](std::size_t newTotal) {
        const Block &blk = m_blocks[blockIndex];
        const bool last = offset + total == blk.used;
        return newTotal <= total || (last && offset + newTotal <= blk.capacity);
    };
    // When the row ends its block, the block's used size moves to the row's new end, growing or
    // shrinking; otherwise only the freed tail is waste.
    auto settle = [&](std::size_t newTotal) {
        Block &blk = m_blocks[blockIndex];
        if (offset + total == blk.used)
            blk.used = offset + newTotal;
        else
            m_wasted += total - newTotal;
    };

    // A dense row whose offsets keep their width is edited where it lies.
    if (!keepOriginal && !view.sparse()) {
        const Cell old = view.entry(fi);
        const std::uint64_t oldCells = view.cellBytes();
        const std::uint64_t newCells = oldCells - old.size + cellSize;
        const std::size_t newTotal = total - old.size + cellSize;
        // Editing in place needs the offsets to keep their width; when the new total of cell bytes
        // changes the width code, every offset would change size, so the row is encoded again
        // instead.
        if (widthCode(newCells) == widthCode(oldCells) && fitsInPlace(newTotal)) {
            char *at = const_cast<char *>(old.data);
            // Moves the cells after the old one to open or close the gap, then copies the new cell
            // in.
            std::memmove(at + cellSize, at + old.size,
                         static_cast<std::size_t>(data + total - (at + old.size)));
            if (cellSize)
                std::memcpy(at, cell, cellSize);
            const std::size_t w = widthOf(widthCode(oldCells));
            auto *offsets = reinterpret_cast<unsigned char *>(data) + 1;
            // When the cell shrinks the difference wraps in 32-bit arithmetic, so adding it
            // subtracts: an old cell of 10 bytes replaced by 4 turns an offset of 50 into 44.
            const auto delta = static_cast<std::uint32_t>(cellSize - old.size); // modular
            // Only the offsets from field fi + 1 through nf move; those before the edited cell
            // keep their values.
            for (std::size_t i = fi + 1; i <= nf; ++i)
                writeOffset(offsets + i * w, w, readOffset(offsets + i * w, w) + delta);
            settle(newTotal);
            return;
        }
    }

    // Otherwise the row is encoded again.
    std::vector<CellSource> cells;
    cells.reserve(view.entries() + 1);
    std::uint64_t cellBytes = 0;
    // A null value (size 0) needs no cell, so it counts as already placed and the field is simply
    // left out.
    bool placed = cellSize == 0;
    // Values come in ascending field order; the new cell goes before the first field at or past
    // fi, which keeps the cells ascending, and the old value of fi is skipped.
    view.forEachValue([&](std::size_t f, Cell c) {
        if (!placed && f >= fi) {
            cells.push_back({static_cast<std::uint32_t>(fi), cell, cellSize});
            cellBytes += cellSize;
            placed = true;
        }
        if (f == fi)
            return;
        cells.push_back({static_cast<std::uint32_t>(f), c.data, c.size});
        cellBytes += c.size;
    });
    // When every field holding a value is below fi, the new cell goes last.
    if (!placed) {
        cells.push_back({static_cast<std::uint32_t>(fi), cell, cellSize});
        cellBytes += cellSize;
    }
    if (cellBytes > kMaxCellBytes)
        throw RecordDatasetError(
            QStringLiteral("Registro grande demais (%1 bytes)").arg(cellBytes));
    // A sparse row stays sparse only while preferSparse still favours it; a dense row is never
    // made sparse here.
    const bool sparse = view.sparse() && preferSparse(nf, cells.size(), cellBytes);
    const auto newTotal = static_cast<std::size_t>(sparse ? sparseSize(cells.size(), cellBytes)
                                                          : denseSize(nf, cellBytes));
    // The row is encoded into a separate buffer first because the result may be copied over the
    // old bytes.
    std::unique_ptr<char[]> encoded(new char[newTotal]);
    encodeRow(encoded.get(), nf, cells.data(), cells.size(), cellBytes, sparse);
    if (!keepOriginal && fitsInPlace(newTotal)) {
        std::memcpy(data, encoded.get(), newTotal);
        settle(newTotal);
        return;
    }
    char *dst = nullptr;
    const Location newLoc = allocate(newTotal, &dst);
    std::memcpy(dst, encoded.get(), newTotal);
    // Keeping the original: the old location goes into m_originals and the row becomes Modified
    // and enters the change order; otherwise the whole old encoding is waste.
    if (keepOriginal) {
        m_originals[slot] = loc;
        state = RowState::Modified;
        noteChange(slot);
    } else {
        m_wasted += total;
    }
    setSlot(slot, newLoc, state);
}

std::vector<int> RecordDataset::sortedOrder(int field, bool descending) const {
    checkField(field);
    const int n = rowCount();
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    std::vector<char> isNullKey(static_cast<std::size_t>(n));

    auto cellAt = [&](int row) {
        return RowView(slotData(slotOf(row)), m_fields.size())
            .cell(static_cast<std::size_t>(field));
    };
    // Nulls first when ascending, last when descending; equal keys keep their order.
    auto nullOrder = [&](int a, int b, bool &decided) {
        const bool na = isNullKey[static_cast<std::size_t>(a)];
        const bool nb = isNullKey[static_cast<std::size_t>(b)];
        // The nulls decide whenever either key is null; two nulls compare equal, so the stable
        // sort keeps their order.
        decided = na || nb;
        if (na && nb)
            return false;
        // Ascending, a null row comes before any value; descending, a value comes before a null
        // row.
        return descending ? nb : na;
    };

    if (f.kind == FieldKind::Integer || f.kind == FieldKind::Date || f.kind == FieldKind::Time ||
        f.kind == FieldKind::Double) {
        std::vector<double> keys(static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r) {
            const Cell c = cellAt(r);
            isNullKey[static_cast<std::size_t>(r)] = c.size == 0;
            if (c.size == 0)
                continue;
            double k = 0;
            // The first byte of a cell is its tag: a Double keeps 8 raw bytes after it, a Time an
            // unsigned varint, and an Integer or Date a zigzag varint, all compared as doubles.
            if (f.kind == FieldKind::Double)
                std::memcpy(&k, c.data + 1, 8);
            else if (f.kind == FieldKind::Time)
                k = static_cast<double>(getVarint(c.data + 1));
            else
                k = static_cast<double>(unzigzag(getVarint(c.data + 1)));
            keys[static_cast<std::size_t>(r)] = k;
        }
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            bool decided;
            const bool byNull = nullOrder(a, b, decided);
            if (decided)
                return byNull;
            const double ka = keys[static_cast<std::size_t>(a)];
            const double kb = keys[static_cast<std::size_t>(b)];
            return descending ? kb < ka : ka < kb;
        });
        return order;
    }

    // Texts: case-folded keys in one buffer.
    std::vector<char16_t> buffer;
    // start holds n + 1 positions, so the key of row r is the buffer from start[r] to start[r +
    // 1]; a null row gets an empty span.
    std::vector<std::size_t> start(static_cast<std::size_t>(n) + 1);
    for (int r = 0; r < n; ++r) {
        start[static_cast<std::size_t>(r)] = buffer.size();
        const bool null = cellAt(r).size == 0;
        isNullKey[static_cast<std::size_t>(r)] = null;
        if (null)
            continue;
        // Folding each text once here keeps the comparisons during the sort free of case
        // conversion.
        const QString folded = value(r, field).toCaseFolded();
        buffer.insert(buffer.end(), folded.utf16(), folded.utf16() + folded.size());
    }
    start[static_cast<std::size_t>(n)] = buffer.size();
    auto keyOf = [&](int r) {
        const std::size_t s = start[static_cast<std::size_t>(r)];
        return QStringView(buffer.data() + s,
                           static_cast<qsizetype>(start[static_cast<std::size_t>(r) + 1] - s));
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        bool decided;
        const bool byNull = nullOrder(a, b, decided);
        if (decided)
            return byNull;
        const int c = keyOf(a).compare(keyOf(b));
        return descending ? c > 0 : c < 0;
    });
    return order;
}

void RecordDataset::mergeChangeLog() {
    // With nothing logged and nothing deleted there is nothing to merge.
    if (m_changeOrder.empty() && m_originals.empty() && m_deletedCount == 0)
        return;
    std::vector<std::uint64_t> kept;
    kept.reserve(m_slots.size() - m_deletedCount);
    for (std::uint32_t s = 0; s < m_slots.size(); ++s) {
        // Deleted rows drop out and their bytes become waste; the rest keep only their location
        // bits, which makes their state Unchanged.
        if (slotState(s) == RowState::Deleted) {
            m_wasted += rowSize(slotData(s));
            continue;
        }
        kept.push_back(m_slots[s] & kLocationMask);
    }
    // The original copies are no longer needed, so their bytes become waste too.
    for (const auto &[s, loc] : m_originals)
        m_wasted += rowSize(locate(loc));
    m_slots.swap(kept);
    m_originals.clear();
    m_changeOrder.clear();
    m_visible.clear();
    m_visible.shrink_to_fit();
    m_deletedCount = 0;
    compact();
}

void RecordDataset::cancelChanges() {
    // Inserted rows drop out; a modified row takes back its original location, and deleted rows
    // keep theirs with the state bits cleared, so they are seen again.
    std::vector<std::uint64_t> kept;
    kept.reserve(m_slots.size());
    for (std::uint32_t s = 0; s < m_slots.size(); ++s) {
        const RowState st = slotState(s);
        Location loc = m_slots[s] & kLocationMask;
        if (st == RowState::Inserted) {
            m_wasted += rowSize(locate(loc));
            continue;
        }
        if (st == RowState::Modified) {
            const auto it = m_originals.find(s);
            if (it != m_originals.end()) {
                m_wasted += rowSize(locate(loc));
                loc = it->second;
            }
        }
        kept.push_back(loc);
    }
    m_slots.swap(kept);
    m_originals.clear();
    m_changeOrder.clear();
    m_visible.clear();
    m_visible.shrink_to_fit();
    m_deletedCount = 0;
    compact();
}

void RecordDataset::compact() {
    std::size_t capacity = 0;
    for (const Block &b : m_blocks)
        capacity += b.capacity;
    // Only worth it when a good part of the arena is garbage.
    if (m_wasted < 64 * 1024 || m_wasted * 4 < capacity)
        return;
    // Slot numbers do not change, so only blocks, slots, originals and waste are taken from the
    // copy, and m_visible and m_changeOrder stay valid.
    RecordDataset fresh;
    fresh.m_fields = m_fields;
    auto copyRow = [&](Location loc) {
        const char *src = locate(loc);
        const std::size_t n = rowSize(src);
        char *dst = nullptr;
        const Location nl = fresh.allocate(n, &dst);
        std::memcpy(dst, src, n);
        return nl;
    };
    for (std::uint32_t s = 0; s < m_slots.size(); ++s) {
        const RowState st = slotState(s);
        fresh.m_slots.push_back(0);
        fresh.setSlot(s, copyRow(m_slots[s] & kLocationMask), st);
    }
    for (const auto &[s, loc] : m_originals)
        fresh.m_originals.emplace(s, copyRow(loc));
    m_blocks.swap(fresh.m_blocks);
    m_slots.swap(fresh.m_slots);
    m_originals.swap(fresh.m_originals);
    // The copy's waste counts only the block tails left when its own blocks filled up.
    m_wasted = fresh.m_wasted;
}

std::size_t RecordDataset::memoryUsed() const {
    // Each m_originals entry is counted as a fixed 48 bytes.
    std::size_t total = m_slots.capacity() * sizeof(std::uint64_t) +
                        m_visible.capacity() * sizeof(std::uint32_t) +
                        m_changeOrder.capacity() * sizeof(std::uint32_t) + m_originals.size() * 48;
    for (const Block &b : m_blocks)
        total += b.capacity;
    return total;
}

} // namespace qorb
