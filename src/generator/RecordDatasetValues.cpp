// The values of a RecordDataset: reading and writing them by kind, by position and by name.

#include "RecordDataset.h"

#include "RecordDatasetText.h"
#include "RowCodec.h"
#include "Win1252.h"

#include <QVarLengthArray>

#include <cmath>
#include <cstring>

namespace qorb {

using namespace rowcodec;
using namespace datasettext;

namespace {

// The text a field of an Other kind takes, checked by its type's rule.
bool otherTextOk(const FieldDef &f, const QString &text) {
    QByteArray ascii;
    ascii.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii.append('\x01'); // never part of a number, a date or a boolean
            break;
        }
        ascii.append(static_cast<char>(c.unicode()));
    }
    return isValidOtherText(f, ascii);
}

} // namespace

QString RecordDataset::value(int row, int field) const {
    std::size_t n = 0;
    const char *c = cellOf(row, field, &n);
    if (!c)
        return {};
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    const char *p = c + 1;
    const std::size_t len = n - 1;
    switch (static_cast<unsigned char>(c[0])) {
    case TagBytes:
        if (f.kind == FieldKind::Double) {
            double v;
            std::memcpy(&v, p, 8);
            return doubleText(v);
        }
        return fromWin1252(QByteArrayView(p, static_cast<qsizetype>(len)));
    case TagUtf16: {
        QString s(static_cast<qsizetype>(len / 2), Qt::Uninitialized);
        std::memcpy(s.data(), p, len / 2 * 2);
        return s;
    }
    case TagNumber: {
        const std::uint64_t v = getVarint(p);
        switch (f.kind) {
        case FieldKind::Date:
            return QDate::fromJulianDay(unzigzag(v)).toString(QStringLiteral("dd/MM/yyyy"));
        case FieldKind::Time: {
            const QTime t = QTime::fromMSecsSinceStartOfDay(static_cast<int>(v));
            return t.toString(t.msec() ? QStringLiteral("HH:mm:ss.zzz")
                                       : QStringLiteral("HH:mm:ss"));
        }
        default:
            return QString::number(unzigzag(v));
        }
    }
    default:
        return {};
    }
}

bool RecordDataset::isNull(int row, int field) const {
    return cellOf(row, field) == nullptr;
}

bool RecordDataset::win1252Bytes(int row, int field, QByteArrayView &bytes) const {
    std::size_t n = 0;
    const char *c = cellOf(row, field, &n);
    if (!c || static_cast<unsigned char>(c[0]) != TagBytes ||
        m_fields[static_cast<std::size_t>(field)].kind == FieldKind::Double)
        return false;
    bytes = QByteArrayView(c + 1, static_cast<qsizetype>(n - 1));
    return true;
}

void RecordDataset::valueFields(int row, std::vector<int> &out) const {
    checkRow(row);
    out.clear();
    RowView(slotData(slotOf(row)), m_fields.size()).forEachValue([&](std::size_t f, Cell) {
        out.push_back(static_cast<int>(f));
    });
}

bool RecordDataset::textCellOf(int field, const QString &text, CellBuffer &cell) const {
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    if (text.isEmpty())
        return false;
    switch (f.kind) {
    case FieldKind::String:
    case FieldKind::FixedChar:
        textCell(f.width > 0 && text.size() > f.width ? QStringView(text).left(f.width)
                                                      : QStringView(text),
                 cell);
        break;
    case FieldKind::Other:
        if (!otherTextOk(f, text))
            throwBadValue(text, f, f.kind);
        textCell(text, cell);
        break;
    case FieldKind::Integer: {
        if (text.trimmed().isEmpty())
            return false;
        std::int32_t v;
        if (!parseInt32(text, v))
            throwBadValue(text, f, f.kind);
        numberCell(zigzag(v), cell);
        break;
    }
    case FieldKind::Date: {
        const QDate d = parseDate(text);
        if (!d.isValid())
            throwBadValue(text, f, f.kind);
        numberCell(zigzag(d.toJulianDay()), cell);
        break;
    }
    case FieldKind::Time: {
        const QTime t = parseTime(text);
        if (!t.isValid())
            throwBadValue(text, f, f.kind);
        numberCell(static_cast<std::uint64_t>(t.msecsSinceStartOfDay()), cell);
        break;
    }
    case FieldKind::Double: {
        double v;
        if (!parseDouble(text, v))
            throwBadValue(text, f, f.kind);
        doubleCell(v, cell);
        break;
    }
    }
    return true;
}

void RecordDataset::setValue(int row, int field, const QString &text) {
    checkField(field);
    CellBuffer cell;
    if (!textCellOf(field, text, cell)) {
        setNull(row, field);
        return;
    }
    replaceCell(row, field, cell.constData(), static_cast<std::size_t>(cell.size()));
}

int RecordDataset::appendRow(const QString *const *texts, int count) {
    if (count < 0 || count > fieldCount())
        throw std::out_of_range("RecordDataset: more values than fields");
    // The cells one after the other in one buffer, and where each lies in it.
    QVarLengthArray<char, 2048> bytes;
    struct Placed {
        std::uint32_t field;
        qsizetype at;
        qsizetype size;
    };
    QVarLengthArray<Placed, 64> placed;
    auto append = [&] {
        QVarLengthArray<CellSource, 64> cells;
        for (const Placed &p : placed)
            cells.push_back({p.field, bytes.constData() + p.at, static_cast<std::size_t>(p.size)});
        return appendEncoded(cells.constData(), static_cast<std::size_t>(cells.size()),
                             static_cast<std::uint64_t>(bytes.size()));
    };
    CellBuffer cell;
    for (int f = 0; f < count; ++f) {
        bool value;
        try {
            value = textCellOf(f, *texts[f], cell);
        } catch (...) {
            // Left as appendRow and setValue field by field leave it: the row is there with
            // the values before the one its field cannot hold.
            append();
            throw;
        }
        if (!value)
            continue;
        placed.push_back({static_cast<std::uint32_t>(f), bytes.size(), cell.size()});
        bytes.append(cell.constData(), cell.size());
    }
    return append();
}

void RecordDataset::setNull(int row, int field) {
    replaceCell(row, field, nullptr, 0);
}

void RecordDataset::setInt(int row, int field, std::int32_t value) {
    checkField(field);
    switch (m_fields[static_cast<std::size_t>(field)].kind) {
    case FieldKind::Integer: {
        CellBuffer cell;
        numberCell(zigzag(value), cell);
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
    const char *c = cellOf(row, field);
    if (!c)
        return 0;
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    if (f.kind == FieldKind::Double)
        return static_cast<std::int32_t>(doubleValue(row, field));
    if (f.kind == FieldKind::Integer)
        return static_cast<std::int32_t>(unzigzag(getVarint(c + 1)));
    const QString text = value(row, field);
    std::int32_t v = 0;
    if (!parseInt32(text, v))
        throwBadValue(text, f, FieldKind::Integer);
    return v;
}

void RecordDataset::setDate(int row, int field, QDate value) {
    checkField(field);
    if (!value.isValid()) {
        setNull(row, field);
        return;
    }
    if (!yearInRange(value))
        throw ValorInvalidoCampo(
            QStringLiteral("A data %1 do campo %2 está fora dos anos 1 a 9999")
                .arg(value.toString(Qt::ISODate), m_fields[static_cast<std::size_t>(field)].name),
            m_fields[static_cast<std::size_t>(field)].name, value.toString(Qt::ISODate));
    if (m_fields[static_cast<std::size_t>(field)].kind == FieldKind::Date) {
        CellBuffer cell;
        numberCell(zigzag(value.toJulianDay()), cell);
        replaceCell(row, field, cell.constData(), static_cast<std::size_t>(cell.size()));
        return;
    }
    setValue(row, field, value.toString(QStringLiteral("dd/MM/yyyy")));
}

QDate RecordDataset::dateValue(int row, int field) const {
    const char *c = cellOf(row, field);
    if (!c)
        return {};
    if (m_fields[static_cast<std::size_t>(field)].kind == FieldKind::Date)
        return QDate::fromJulianDay(unzigzag(getVarint(c + 1)));
    return parseDate(value(row, field));
}

void RecordDataset::setTime(int row, int field, QTime value) {
    checkField(field);
    if (!value.isValid()) {
        setNull(row, field);
        return;
    }
    if (m_fields[static_cast<std::size_t>(field)].kind == FieldKind::Time) {
        CellBuffer cell;
        numberCell(static_cast<std::uint64_t>(value.msecsSinceStartOfDay()), cell);
        replaceCell(row, field, cell.constData(), static_cast<std::size_t>(cell.size()));
        return;
    }
    setValue(row, field, value.toString(QStringLiteral("HH:mm:ss.zzz")));
}

QTime RecordDataset::timeValue(int row, int field) const {
    const char *c = cellOf(row, field);
    if (!c)
        return {};
    if (m_fields[static_cast<std::size_t>(field)].kind == FieldKind::Time)
        return QTime::fromMSecsSinceStartOfDay(static_cast<int>(getVarint(c + 1)));
    return parseTime(value(row, field));
}

void RecordDataset::setDouble(int row, int field, double value) {
    checkField(field);
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    if (!std::isfinite(value))
        throw RecordDatasetError(
            QStringLiteral("O campo %1 não aceita um número infinito ou indefinido").arg(f.name));
    if (f.kind == FieldKind::Double) {
        CellBuffer cell;
        doubleCell(value, cell);
        replaceCell(row, field, cell.constData(), static_cast<std::size_t>(cell.size()));
        return;
    }
    setValue(row, field, doubleText(value));
}

double RecordDataset::doubleValue(int row, int field) const {
    const char *c = cellOf(row, field);
    if (!c)
        return 0;
    const FieldDef &f = m_fields[static_cast<std::size_t>(field)];
    if (f.kind == FieldKind::Double) {
        double v;
        std::memcpy(&v, c + 1, 8);
        return v;
    }
    const QString text = value(row, field);
    double v = 0;
    if (!parseDouble(text, v))
        throwBadValue(text, f, FieldKind::Double);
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

} // namespace qorb
