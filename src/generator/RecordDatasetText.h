#pragma once
// The text forms of RecordDataset values: reading the texts setValue takes, writing the texts
// value gives, and the cells they are stored as (RowCodec.h). Used by the RecordDataset sources.

#include "RecordDataset.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QVarLengthArray>

#include <cstdint>

namespace qorb::datasettext {

// Decimal integer with an optional sign, blanks around it allowed.
bool parseInt32(QStringView text, std::int32_t &out);
// dd/mm/yyyy, yyyy-mm-dd or yyyymmdd; invalid when none fits or the year is outside 1 to 9999
// (the four digits of the file form).
QDate parseDate(QStringView text);
bool yearInRange(QDate date);
// hh:mm:ss.zzz, hh:mm:ss or hh:mm; invalid when none fits.
QTime parseTime(QStringView text);
// A finite number with a decimal comma or point.
bool parseDouble(QStringView text, double &out);
// The shortest decimal text of a double, with the decimal comma.
QString doubleText(double v);

// Cells (tag first), written into out (replaced). A cell is built on the stack: setting a
// value costs no allocation unless the text is longer than the buffer's own room.
using CellBuffer = QVarLengthArray<char, 512>;
void textCell(QStringView text, CellBuffer &out);
void numberCell(std::uint64_t n, CellBuffer &out);
void doubleCell(double v, CellBuffer &out);

[[noreturn]] void throwBadValue(const QString &text, const FieldDef &field, FieldKind kind);

} // namespace qorb::datasettext
