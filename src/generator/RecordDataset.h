#pragma once
// The in-memory record dataset: an ordered list of typed fields and rows of nullable values in
// insertion order, with an optional change log. It is what every court file, the validation log
// and the XML viewer hold in memory; Datapacket.h saves it to and loads it from the datapacket
// XML form.
//
// Storage. A row is one compact byte record in a block arena, not one object per cell (the
// layout is in RowCodec.h): a row holds its values and an offset per field, or, when few fields
// have a value, only the values and their field numbers, so memory follows the bytes of the
// values whatever the field count, and any cell is found without walking the row.
//
// Change log. While logging is on, appended rows are marked inserted, the first edit of an
// unchanged row keeps a copy of its original values and marks it modified, and a deleted row is
// hidden (it stays in storage, marked deleted, so the change can still be saved or cancelled).
// Each changed row appears once in the change order (the order of its first change). The state
// numbers are the ones written as RowState in the file:
//   0 unchanged, 1 original values of the modified row that follows, 2 deleted, 4 inserted,
//   8 modified.
// An inserted row that is deleted again simply disappears. mergeChangeLog() accepts every edit:
// deleted rows are dropped and all rows become unchanged.

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QVarLengthArray>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qorb {

enum class FieldKind { String, FixedChar, Integer, Date, Time, Double, Other };

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::String;
    int width = 0; // characters, for text kinds (and whatever WIDTH an Other kind carried)
    // Original fieldtype text for Other kinds, kept so a loaded file saves back as it was.
    QString typeName;
    QString subtype;  // SUBTYPE of an Other kind ("Text", "Binary", ...), kept for the same reason
    int decimals = 0; // DECIMALS of an Other kind ("fixed")
};

// A field name that does not exist, a value a field cannot hold, invalid field definitions.
class RecordDatasetError : public std::runtime_error {
public:
    explicit RecordDatasetError(const QString &message)
        : std::runtime_error(message.toStdString()) {}
};

// A value a field cannot hold (a letter in an integer field, a date out of range): a fault of
// the data, not of the program.
class ValorInvalidoCampo : public RecordDatasetError {
public:
    ValorInvalidoCampo(const QString &message, const QString &campo, const QString &valor)
        : RecordDatasetError(message), m_campo(campo), m_valor(valor) {}
    const QString &campo() const { return m_campo; }
    const QString &valor() const { return m_valor; }

private:
    QString m_campo;
    QString m_valor;
};

enum class RowState : std::uint8_t {
    Unchanged = 0,
    Original = 1, // only in the file: the values a modified row had before its edits
    Deleted = 2,
    Inserted = 4,
    Modified = 8,
};

class DatapacketWriter;
class DatapacketReader;
namespace rowcodec {
struct CellSource;
}

class RecordDataset {
public:
    RecordDataset();
    ~RecordDataset();
    RecordDataset(RecordDataset &&) noexcept;
    RecordDataset &operator=(RecordDataset &&) noexcept;
    RecordDataset(const RecordDataset &) = delete;
    RecordDataset &operator=(const RecordDataset &) = delete;

    // Fields. setFields replaces the fields and removes every row and the change log. Names are
    // ASCII letters, digits and "_", unique without regard to case, never "RowState"; an Other
    // field carries a type name isOtherTypeName accepts.
    void setFields(std::vector<FieldDef> fields);
    const std::vector<FieldDef> &fields() const { return m_fields; }
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const FieldDef &field(int index) const { return m_fields.at(index); }
    // Case-insensitive; -1 when absent.
    int fieldIndex(QStringView name) const;
    // Throws RecordDatasetError naming the field when absent.
    int fieldIndexOrThrow(QStringView name) const;

    // Rows, as seen: deleted rows are hidden.
    int rowCount() const;
    // Removes every row and the change log; keeps the fields.
    void clear();
    // Appends a row with no values; returns its index.
    int appendRow();
    // Appends a row holding texts[i] in field i, as appendRow and then setValue for each field
    // from the first would (the fields past count stay null), encoding the row once; returns
    // its index. When a text is not a value of its field the row is left with the values
    // before it and RecordDatasetError is thrown, as those calls would leave it.
    int appendRow(const QString *const *texts, int count);
    void deleteRow(int row);

    // Values as text: the text itself; Integer in decimal; Date as dd/mm/yyyy; Time as hh:mm:ss
    // (with .zzz when there are milliseconds); Double with the decimal comma. Empty when null.
    QString value(int row, int field) const;
    bool isNull(int row, int field) const;
    // The stored bytes of a text value held in Windows-1252 (RowCodec.h), read in place for
    // scans that need not decode every text; valid until the dataset changes. False for a null
    // value, a Double field and a text held as UTF-16 (one with characters outside the code page).
    bool win1252Bytes(int row, int field, QByteArrayView &bytes) const;
    // The fields of a row that hold a value, in field order (out is replaced). Costs the number
    // of values, not the number of fields, for rows loaded with few values.
    void valueFields(int row, std::vector<int> &out) const;
    // Sets a value from text of the forms value() gives (Date also yyyy-mm-dd, Double also with
    // a decimal point). An empty text makes any field null. A text longer than the field's
    // width is cut to the width. Throws RecordDatasetError when the text is not a value of the
    // field's kind (for Other kinds, see isValidOtherText).
    void setValue(int row, int field, const QString &text);
    void setNull(int row, int field);
    void setInt(int row, int field, std::int32_t value);
    std::int32_t intValue(int row, int field) const; // 0 when null
    // An invalid date makes it null; a year outside 1 to 9999 throws RecordDatasetError.
    void setDate(int row, int field, QDate value);
    QDate dateValue(int row, int field) const;     // invalid when null
    void setTime(int row, int field, QTime value); // milliseconds kept
    QTime timeValue(int row, int field) const;     // invalid when null
    void setDouble(int row, int field, double value);
    double doubleValue(int row, int field) const; // 0 when null

    // By name (case-insensitive; an unknown name throws RecordDatasetError).
    QString value(int row, QStringView field) const;
    bool isNull(int row, QStringView field) const;
    void setValue(int row, QStringView field, const QString &text);
    void setNull(int row, QStringView field);
    void setInt(int row, QStringView field, std::int32_t value);
    std::int32_t intValue(int row, QStringView field) const;
    void setDate(int row, QStringView field, QDate value);
    QDate dateValue(int row, QStringView field) const;
    void setTime(int row, QStringView field, QTime value);
    QTime timeValue(int row, QStringView field) const;
    void setDouble(int row, QStringView field, double value);
    double doubleValue(int row, QStringView field) const;

    // Row indices ordered by one field (nulls first when ascending; numbers, dates and times
    // compare as such, texts without regard to case; equal keys keep their order). The stored
    // order does not change.
    std::vector<int> sortedOrder(int field, bool descending = false) const;

    // Change log.
    void setLogChanges(bool on) { m_logChanges = on; }
    bool logChanges() const { return m_logChanges; }
    int changeCount() const { return static_cast<int>(m_changeOrder.size()); }
    RowState rowState(int row) const;
    // Accepts every edit: deleted rows go, every row becomes unchanged.
    void mergeChangeLog();
    // Undoes every logged edit: inserted rows go, modified rows get their original values back,
    // deleted rows come back.
    void cancelChanges();

    // Bytes held by the rows (arena blocks and row table), for measurements.
    std::size_t memoryUsed() const;

private:
    friend class DatapacketWriter;
    friend class DatapacketReader;

    struct Block {
        std::unique_ptr<char[]> data;
        std::size_t used = 0;
        std::size_t capacity = 0;
    };
    // A row's place: block index in the upper bits, offset in the block in the lower 32 bits.
    using Location = std::uint64_t;
    static constexpr int kStateShift = 56;
    static constexpr std::uint64_t kLocationMask = (std::uint64_t(1) << kStateShift) - 1;

    std::uint32_t slotOf(int row) const;
    const char *slotData(std::uint32_t slot) const { return locate(m_slots[slot] & kLocationMask); }
    RowState slotState(std::uint32_t slot) const {
        return static_cast<RowState>(m_slots[slot] >> kStateShift);
    }
    void setSlot(std::uint32_t slot, Location loc, RowState state) {
        m_slots[slot] = (loc & kLocationMask) | (std::uint64_t(state) << kStateShift);
    }
    const char *locate(Location loc) const {
        return m_blocks[loc >> 32].data.get() + (loc & 0xFFFFFFFFu);
    }
    char *locate(Location loc) { return m_blocks[loc >> 32].data.get() + (loc & 0xFFFFFFFFu); }
    // An ASCII name without regard to case, through the index; -1 when absent.
    int fieldIndexAscii(QByteArrayView name) const;
    int indexOfFolded(std::string_view folded) const;
    // Room for n bytes at the end of the arena; returns where, and the pointer.
    Location allocate(std::size_t n, char **out);
    std::size_t rowSize(const char *row) const;
    // The cell of a field in a stored row: its bytes, tag first; nullptr when it has no value.
    const char *cellOf(int row, int field, std::size_t *size = nullptr) const;
    void checkField(int field) const;
    // The cell (tag first) of a text as setValue stores it in the field; false when the text
    // makes the field null. Throws RecordDatasetError when the field cannot hold it.
    bool textCellOf(int field, const QString &text, QVarLengthArray<char, 512> &cell) const;
    // Appends a dense row of the given cells (ascending fields, none empty).
    int appendEncoded(const rowcodec::CellSource *cells, std::size_t count,
                      std::uint64_t cellBytes);
    void checkRow(int row) const;
    // Replaces one cell of a row with an encoded cell (empty = null).
    void replaceCell(int row, int field, const char *cell, std::size_t cellSize);
    void eraseSlot(std::uint32_t slot);
    void noteChange(std::uint32_t slot);
    void compact();

    std::vector<FieldDef> m_fields;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;
    NameIndex m_nameIndex; // lower-case name -> field
    std::vector<Block> m_blocks;
    std::vector<std::uint64_t> m_slots;   // one per stored row: location | state << 56
    std::vector<std::uint32_t> m_visible; // slots of the rows seen, only while some are deleted
    std::uint32_t m_deletedCount = 0;
    std::map<std::uint32_t, Location> m_originals; // modified slot -> its original values
    std::vector<std::uint32_t> m_changeOrder;      // changed slots, in the order of the changes
    std::size_t m_wasted = 0;                      // arena bytes no longer referenced by any row
    bool m_logChanges = false;
};

// The type names a datapacket may declare besides those of the five kinds above, kept as Other
// fields so that any court table loads and saves back: i1, i2, i8, ui1, ui2, ui4, int, uint, r4,
// r10, fixed, fixedFMT, dateTime, SQLdateTime, SQLdateTimeOffset, string.uni, boolean, bin.hex,
// nested, IntArray, UIntArray, and string (with a SUBTYPE). Without regard to case.
bool isOtherTypeName(QStringView name);

// Whether an ASCII text is a value of an Other field's type: whole numbers within the range of
// i1, ui1, i2, ui2, i4, int, ui4, uint and i8; finite decimal numbers for r4, r10, fixed and
// fixedFMT; TRUE or FALSE (any case) for boolean; yyyymmdd, optionally followed by Thh:mm:ss and
// three digits of milliseconds, for dateTime and SQLdateTime. Other type names take any text.
bool isValidOtherText(const FieldDef &field, QByteArrayView ascii);

namespace cellcodec {
// A double as decimal text with up to 16 significant digits ("1234.5", "0.1", "1e+20"); buf
// holds at least 32 bytes. Returns the length.
std::size_t formatDouble(double v, char *buf);
} // namespace cellcodec

} // namespace qorb
