#pragma once
// Windows-1252, the single-byte code page of the court files and of the suite's settings files.

#include <QByteArray>
#include <QString>

namespace qorb {

// Encodes text as Windows-1252; characters outside the code page become '?'.
QByteArray toWin1252(const QString &text);
// Appends the Windows-1252 bytes of text to out (no allocation when out has room).
void appendWin1252(QByteArray &out, QStringView text);
// Decodes Windows-1252 bytes. The five unassigned bytes map to the C1 control of the same value.
QString fromWin1252(QByteArrayView bytes);
// The byte for one character, or 0 when the code page has none.
unsigned char win1252Byte(char16_t ch);

} // namespace qorb
