#include "RecordDataset.h"

#include "Win1252.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <numeric>

namespace qorb {

using namespace cellcodec;

namespace {

constexpr std::size_t kFirstBlock = 4 * 1024;
constexpr std::size_t kLargestBlock = 1024 * 1024;
constexpr std::size_t kMaxHeader = 10; // bytes of a 64-bit varint

bool isTextKind(FieldKind k) {
    return k == FieldKind::String || k == FieldKind::FixedChar || k == FieldKind::Other;
}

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

[[noreturn]] void throwBadValue(const QString &text, const QString &field, FieldKind kind) {
    throw RecordDatasetError(QStringLiteral("'%1' não é um valor (%2) válido para o campo %3")
                                 .arg(text, kindText(kind), field));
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

QDate parseDate(QStringView t) {
    t = t.trimmed();
    QDate d = QDate::fromString(t.toString(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t.toString(), Qt::ISODate);
    if (!d.isValid() && t.size() == 8)
        d = QDate::fromString(t.toString(), QStringLiteral("yyyyMMdd"));
    return d;
}

QTime parseTime(QStringView t) {
    const QString s = t.trimmed().toString();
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
    return r.ec == std::errc() && r.ptr == b.constData() + b.size();
}

QString doubleText(double v) {
    char buf[32];
    const std::size_t n = formatDouble(v, buf);
    QString s = QString::fromLatin1(buf, static_cast<qsizetype>(n));
    s.replace(u'.', u',');
    return s;
}

// A text cell: Windows-1252 bytes when every character has one, UTF-16 otherwise.
QByteArray encodeText(QStringView text) {
    QByteArray cell;
    bool single = true;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && !(u >= 0xA0 && u <= 0xFF) && win1252Byte(u) == 0) {
            single = false;
            break;
        }
    }
    char head[kMaxHeader];
    if (single) {
        const std::size_t h = putVarint(head, (std::uint64_t(text.size()) << 2) | TagBytes);
        cell.reserve(static_cast<qsizetype>(h) + text.size());
        cell.append(head, static_cast<qsizetype>(h));
        appendWin1252(cell, text);
    } else {
        const std::size_t h = putVarint(head, (std::uint64_t(text.size()) << 2) | TagUtf16);
        cell.append(head, static_cast<qsizetype>(h));
        cell.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    }
    return cell;
}

QByteArray encodeNumber(std::uint64_t n) {
    char head[kMaxHeader];
    const std::size_t h = putVarint(head, (n << 2) | TagNumber);
    return QByteArray(head, static_cast<qsizetype>(h));
}

QByteArray encodeDouble(double v) {
    char cell[1 + 8];
    cell[0] = static_cast<char>((8 << 2) | TagBytes);
    std::memcpy(cell + 1, &v, 8);
    return QByteArray(cell, 9);
}

} // namespace

namespace cellcodec {
std::size_t formatDouble(double v, char *buf) {
    const auto r = std::to_chars(buf, buf + 31, v, std::chars_format::general, 16);
    return static_cast<std::size_t>(r.ptr - buf);
}
} // namespace cellcodec

RecordDataset::RecordDataset() = default;
RecordDataset::~RecordDataset() = default;
RecordDataset::RecordDataset(RecordDataset &&) noexcept = default;
RecordDataset &RecordDataset::operator=(RecordDataset &&) noexcept = default;

void RecordDataset::setFields(std::vector<FieldDef> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString &name = fields[i].name;
        if (!validFieldName(name))
            throw RecordDatasetError(QStringLiteral("Nome de campo inválido: '%1'").arg(name));
        if (name.compare(QLatin1String("RowState"), Qt::CaseInsensitive) == 0)
            throw RecordDatasetError(QStringLiteral("Nome de campo reservado: '%1'").arg(name));
        for (std::size_t j = 0; j < i; ++j)
            if (fields[j].name.compare(name, Qt::CaseInsensitive) == 0)
                throw RecordDatasetError(QStringLiteral("Campo duplicado: '%1'").arg(name));
        if (fields[i].width < 0)
            throw RecordDatasetError(QStringLiteral("Tamanho inválido do campo %1").arg(name));
    }
    clear();
    m_fields = std::move(fields);
}

int RecordDataset::fieldIndex(QStringView name) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (name.compare(m_fields[i].name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

int RecordDataset::fieldIndexOrThrow(QStringView name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw RecordDatasetError(QStringLiteral("Campo '%1' não encontrado").arg(name.toString()));
    return i;
}

int RecordDataset::rowCount() const {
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
    const Location loc = (Location(m_blocks.size() - 1) << 32) | b.used;
    *out = b.data.get() + b.used;
    b.used += n;
    return loc;
}

std::size_t RecordDataset::rowSize(const char *row) const {
    const char *p = row;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        skipCell(p);
    return static_cast<std::size_t>(p - row);
}

std::uint32_t RecordDataset::appendSlot(const char *bytes, std::size_t n, RowState state) {
    char *dst = nullptr;
    const Location loc = allocate(n, &dst);
    std::memcpy(dst, bytes, n);
    const auto slot = static_cast<std::uint32_t>(m_slots.size());
    m_slots.push_back(0);
    setSlot(slot, loc, state);
    if (m_deletedCount)
        m_visible.push_back(slot);
    return slot;
}

int RecordDataset::appendRow() {
    // A row without values is one zero byte per field.
    char *dst = nullptr;
    const Location loc = allocate(m_fields.size(), &dst);
    std::memset(dst, 0, m_fields.size());
    const auto slot = static_cast<std::uint32_t>(m_slots.size());
    m_slots.push_back(0);
    setSlot(slot, loc, m_logChanges ? RowState::Inserted : RowState::Unchanged);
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
        auto it = std::lower_bound(m_visible.begin(), m_visible.end(), slot);
        if (it != m_visible.end() && *it == slot)
            it = m_visible.erase(it);
        for (; it != m_visible.end(); ++it)
            --*it;
    }
    m_slots.erase(m_slots.begin() + slot);
    if (m_deletedCount == 0)
        m_visible.clear();
}

void RecordDataset::deleteRow(int row) {
    checkRow(row);
    const std::uint32_t slot = slotOf(row);
    const RowState state = slotState(slot);
    if (!m_logChanges || state == RowState::Inserted) {
        eraseSlot(slot);
        return;
    }
    Location loc = m_slots[slot] & kLocationMask;
    if (state == RowState::Modified) {
        // A deleted row carries the values it had before this round of edits.
        const auto it = m_originals.find(slot);
        if (it != m_originals.end()) {
            m_wasted += rowSize(locate(loc));
            loc = it->second;
            m_originals.erase(it);
        }
    }
    if (m_deletedCount == 0) {
        m_visible.resize(m_slots.size());
        std::iota(m_visible.begin(), m_visible.end(), 0u);
    }
    m_visible.erase(m_visible.begin() + row);
    ++m_deletedCount;
    setSlot(slot, loc, RowState::Deleted);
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
    static const char nullCell = 0;
    if (cellSize == 0) {
        cell = &nullCell;
        cellSize = 1;
    }
    const std::uint32_t slot = slotOf(row);
    RowState state = slotState(slot);
    const Location loc = m_slots[slot] & kLocationMask;
    char *data = locate(loc);
    const char *a = data;
    for (int i = 0; i < field; ++i)
        skipCell(a);
    const char *b = a;
    skipCell(b);
    const char *end = b;
    for (int i = field + 1; i < fieldCount(); ++i)
        skipCell(end);
    const std::size_t total = static_cast<std::size_t>(end - data);
    const std::size_t before = static_cast<std::size_t>(a - data);
    const std::size_t oldCell = static_cast<std::size_t>(b - a);
    const std::size_t after = static_cast<std::size_t>(end - b);
    const std::size_t newTotal = total - oldCell + cellSize;

    const bool keepOriginal = m_logChanges && state == RowState::Unchanged;
    if (!keepOriginal) {
        Block &blk = m_blocks[loc >> 32];
        const std::size_t off = loc & 0xFFFFFFFFu;
        const bool lastInBlock = off + total == blk.used;
        if (cellSize == oldCell) {
            std::memcpy(data + before, cell, cellSize);
            return;
        }
        if (lastInBlock && off + newTotal <= blk.capacity) {
            std::memmove(data + before + cellSize, b, after);
            std::memcpy(data + before, cell, cellSize);
            blk.used = off + newTotal;
            return;
        }
        if (newTotal < total) {
            std::memmove(data + before + cellSize, b, after);
            std::memcpy(data + before, cell, cellSize);
            m_wasted += total - newTotal;
            return;
        }
    }
    // Write a new copy of the row (the old bytes stay where they are).
    char *dst = nullptr;
    const Location newLoc = allocate(newTotal, &dst);
    data = locate(loc); // blocks never move, but keep the reading explicit
    std::memcpy(dst, data, before);
    std::memcpy(dst + before, cell, cellSize);
    std::memcpy(dst + before + cellSize, data + before + oldCell, after);
    if (keepOriginal) {
        m_originals[slot] = loc;
        state = RowState::Modified;
        noteChange(slot);
    } else {
        m_wasted += total;
    }
    setSlot(slot, newLoc, state);
}

QString RecordDataset::value(int row, int field) const {
    checkRow(row);
    checkField(field);
    const char *p = slotData(slotOf(row));
    for (int i = 0; i < field; ++i)
        skipCell(p);
    const std::uint64_t h = getVarint(p);
    if (h == 0)
        return {};
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    const std::size_t n = h >> 2;
    switch (h & 3) {
    case TagBytes:
        if (f.kind == FieldKind::Double) {
            double v;
            std::memcpy(&v, p, 8);
            return doubleText(v);
        }
        return fromWin1252(QByteArrayView(p, static_cast<qsizetype>(n)));
    case TagUtf16: {
        QString s(static_cast<qsizetype>(n), Qt::Uninitialized);
        std::memcpy(s.data(), p, n * 2);
        return s;
    }
    case TagNumber:
        switch (f.kind) {
        case FieldKind::Date:
            return QDate::fromJulianDay(unzigzag(n)).toString(QStringLiteral("dd/MM/yyyy"));
        case FieldKind::Time: {
            const QTime t = QTime::fromMSecsSinceStartOfDay(static_cast<int>(n));
            return t.toString(t.msec() ? QStringLiteral("HH:mm:ss.zzz")
                                       : QStringLiteral("HH:mm:ss"));
        }
        default:
            return QString::number(unzigzag(n));
        }
    default:
        return {};
    }
}

bool RecordDataset::isNull(int row, int field) const {
    checkRow(row);
    checkField(field);
    const char *p = slotData(slotOf(row));
    for (int i = 0; i < field; ++i)
        skipCell(p);
    return *p == 0;
}

void RecordDataset::setValue(int row, int field, const QString &text) {
    checkField(field);
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    if (text.isEmpty()) {
        setNull(row, field);
        return;
    }
    QByteArray cell;
    switch (f.kind) {
    case FieldKind::String:
    case FieldKind::FixedChar:
        cell = encodeText(f.width > 0 && text.size() > f.width ? QStringView(text).left(f.width)
                                                               : QStringView(text));
        break;
    case FieldKind::Other:
        cell = encodeText(text);
        break;
    case FieldKind::Integer: {
        if (text.trimmed().isEmpty()) {
            setNull(row, field);
            return;
        }
        std::int32_t v;
        if (!parseInt32(text, v))
            throwBadValue(text, f.name, f.kind);
        cell = encodeNumber(zigzag(v));
        break;
    }
    case FieldKind::Date: {
        const QDate d = parseDate(text);
        if (!d.isValid())
            throwBadValue(text, f.name, f.kind);
        cell = encodeNumber(zigzag(d.toJulianDay()));
        break;
    }
    case FieldKind::Time: {
        const QTime t = parseTime(text);
        if (!t.isValid())
            throwBadValue(text, f.name, f.kind);
        cell = encodeNumber(static_cast<std::uint64_t>(t.msecsSinceStartOfDay()));
        break;
    }
    case FieldKind::Double: {
        double v;
        if (!parseDouble(text, v))
            throwBadValue(text, f.name, f.kind);
        cell = encodeDouble(v);
        break;
    }
    }
    replaceCell(row, field, cell.constData(), static_cast<std::size_t>(cell.size()));
}

void RecordDataset::setNull(int row, int field) {
    replaceCell(row, field, nullptr, 0);
}

void RecordDataset::setInt(int row, int field, std::int32_t value) {
    checkField(field);
    switch (m_fields[static_cast<std::size_t>(field)].kind) {
    case FieldKind::Integer: {
        const QByteArray cell = encodeNumber(zigzag(value));
        replaceCell(row, field, cell.constData(), static_cast<std::size_t>(cell.size()));
        return;
    }
    case FieldKind::Double:
        setDouble(row, field, value);
        return;
    default:
        setValue(row, field, QString::number(value));
    }
}

std::int32_t RecordDataset::intValue(int row, int field) const {
    checkField(field);
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    if (isNull(row, field))
        return 0;
    if (f.kind == FieldKind::Double)
        return static_cast<std::int32_t>(doubleValue(row, field));
    if (f.kind == FieldKind::Integer) {
        const char *p = slotData(slotOf(row));
        for (int i = 0; i < field; ++i)
            skipCell(p);
        return static_cast<std::int32_t>(unzigzag(getVarint(p) >> 2));
    }
    const QString text = value(row, field);
    std::int32_t v = 0;
    if (!parseInt32(text, v))
        throwBadValue(text, f.name, FieldKind::Integer);
    return v;
}

void RecordDataset::setDate(int row, int field, QDate value) {
    checkField(field);
    if (!value.isValid()) {
        setNull(row, field);
        return;
    }
    if (m_fields[static_cast<std::size_t>(field)].kind == FieldKind::Date) {
        const QByteArray cell = encodeNumber(zigzag(value.toJulianDay()));
        replaceCell(row, field, cell.constData(), static_cast<std::size_t>(cell.size()));
        return;
    }
    setValue(row, field, value.toString(QStringLiteral("dd/MM/yyyy")));
}

QDate RecordDataset::dateValue(int row, int field) const {
    checkField(field);
    if (isNull(row, field))
        return {};
    const char *p = slotData(slotOf(row));
    for (int i = 0; i < field; ++i)
        skipCell(p);
    if (m_fields[static_cast<std::size_t>(field)].kind == FieldKind::Date)
        return QDate::fromJulianDay(unzigzag(getVarint(p) >> 2));
    return parseDate(value(row, field));
}

void RecordDataset::setTime(int row, int field, QTime value) {
    checkField(field);
    if (!value.isValid()) {
        setNull(row, field);
        return;
    }
    if (m_fields[static_cast<std::size_t>(field)].kind == FieldKind::Time) {
        const QByteArray cell =
            encodeNumber(static_cast<std::uint64_t>(value.msecsSinceStartOfDay()));
        replaceCell(row, field, cell.constData(), static_cast<std::size_t>(cell.size()));
        return;
    }
    setValue(row, field, value.toString(QStringLiteral("HH:mm:ss.zzz")));
}

QTime RecordDataset::timeValue(int row, int field) const {
    checkField(field);
    if (isNull(row, field))
        return {};
    const char *p = slotData(slotOf(row));
    for (int i = 0; i < field; ++i)
        skipCell(p);
    if (m_fields[static_cast<std::size_t>(field)].kind == FieldKind::Time)
        return QTime::fromMSecsSinceStartOfDay(static_cast<int>(getVarint(p) >> 2));
    return parseTime(value(row, field));
}

void RecordDataset::setDouble(int row, int field, double value) {
    checkField(field);
    if (m_fields[static_cast<std::size_t>(field)].kind == FieldKind::Double) {
        const QByteArray cell = encodeDouble(value);
        replaceCell(row, field, cell.constData(), static_cast<std::size_t>(cell.size()));
        return;
    }
    setValue(row, field, doubleText(value));
}

double RecordDataset::doubleValue(int row, int field) const {
    checkField(field);
    if (isNull(row, field))
        return 0;
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    if (f.kind == FieldKind::Double) {
        const char *p = slotData(slotOf(row));
        for (int i = 0; i < field; ++i)
            skipCell(p);
        getVarint(p);
        double v;
        std::memcpy(&v, p, 8);
        return v;
    }
    const QString text = value(row, field);
    double v = 0;
    if (!parseDouble(text, v))
        throwBadValue(text, f.name, FieldKind::Double);
    return v;
}

// By name.
QString RecordDataset::value(int row, QStringView field) const {
    return value(row, fieldIndexOrThrow(field));
}
bool RecordDataset::isNull(int row, QStringView field) const {
    return isNull(row, fieldIndexOrThrow(field));
}
void RecordDataset::setValue(int row, QStringView field, const QString &text) {
    setValue(row, fieldIndexOrThrow(field), text);
}
void RecordDataset::setNull(int row, QStringView field) {
    setNull(row, fieldIndexOrThrow(field));
}
void RecordDataset::setInt(int row, QStringView field, std::int32_t value) {
    setInt(row, fieldIndexOrThrow(field), value);
}
std::int32_t RecordDataset::intValue(int row, QStringView field) const {
    return intValue(row, fieldIndexOrThrow(field));
}
void RecordDataset::setDate(int row, QStringView field, QDate value) {
    setDate(row, fieldIndexOrThrow(field), value);
}
QDate RecordDataset::dateValue(int row, QStringView field) const {
    return dateValue(row, fieldIndexOrThrow(field));
}
void RecordDataset::setTime(int row, QStringView field, QTime value) {
    setTime(row, fieldIndexOrThrow(field), value);
}
QTime RecordDataset::timeValue(int row, QStringView field) const {
    return timeValue(row, fieldIndexOrThrow(field));
}
void RecordDataset::setDouble(int row, QStringView field, double value) {
    setDouble(row, fieldIndexOrThrow(field), value);
}
double RecordDataset::doubleValue(int row, QStringView field) const {
    return doubleValue(row, fieldIndexOrThrow(field));
}

std::vector<int> RecordDataset::sortedOrder(int field, bool descending) const {
    checkField(field);
    const int n = rowCount();
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    std::vector<char> isNullKey(static_cast<std::size_t>(n));

    auto cellOf = [&](int row) {
        const char *p = slotData(slotOf(row));
        for (int i = 0; i < field; ++i)
            skipCell(p);
        return p;
    };
    // Nulls first when ascending, last when descending; equal keys keep their order.
    auto nullOrder = [&](int a, int b, bool &decided) {
        const bool na = isNullKey[static_cast<std::size_t>(a)];
        const bool nb = isNullKey[static_cast<std::size_t>(b)];
        decided = na || nb;
        if (na && nb)
            return false;
        return descending ? nb : na;
    };

    if (f.kind == FieldKind::Integer || f.kind == FieldKind::Date || f.kind == FieldKind::Time ||
        f.kind == FieldKind::Double) {
        std::vector<double> keys(static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r) {
            const char *p = cellOf(r);
            const std::uint64_t h = getVarint(p);
            isNullKey[static_cast<std::size_t>(r)] = h == 0;
            if (h == 0)
                continue;
            double k = 0;
            if (f.kind == FieldKind::Double)
                std::memcpy(&k, p, 8);
            else if (f.kind == FieldKind::Time)
                k = static_cast<double>(h >> 2);
            else
                k = static_cast<double>(unzigzag(h >> 2));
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
    std::vector<std::size_t> start(static_cast<std::size_t>(n) + 1);
    for (int r = 0; r < n; ++r) {
        start[static_cast<std::size_t>(r)] = buffer.size();
        const char *p = cellOf(r);
        isNullKey[static_cast<std::size_t>(r)] = *p == 0;
        if (*p == 0)
            continue;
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
    if (m_changeOrder.empty() && m_originals.empty() && m_deletedCount == 0)
        return;
    std::vector<std::uint64_t> kept;
    kept.reserve(m_slots.size() - m_deletedCount);
    for (std::uint32_t s = 0; s < m_slots.size(); ++s) {
        if (slotState(s) == RowState::Deleted) {
            m_wasted += rowSize(slotData(s));
            continue;
        }
        kept.push_back(m_slots[s] & kLocationMask);
    }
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
    m_wasted = fresh.m_wasted;
}

std::size_t RecordDataset::memoryUsed() const {
    std::size_t total = m_slots.capacity() * sizeof(std::uint64_t) +
                        m_visible.capacity() * sizeof(std::uint32_t) +
                        m_changeOrder.capacity() * sizeof(std::uint32_t) + m_originals.size() * 48;
    for (const Block &b : m_blocks)
        total += b.capacity;
    return total;
}

} // namespace qorb
