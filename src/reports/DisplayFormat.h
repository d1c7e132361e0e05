#pragma once
// Display formats of report values, always with the Brazilian separators (decimal comma,
// thousands point), and amounts written in words.
//
// Number patterns: sections "positive;negative;zero". In a section "0" is a digit always shown,
// "#" a digit shown when significant, the first "." marks the decimals, any "," turns on the
// thousands separator, text in quotes and any other character is copied. A negative value
// without a negative section gets a leading "-". Examples: "#,0.00;-#,0.00" -> 1.234,50 /
// -1.234,50; "#000000" -> 001234; "R$,0.00" -> R$1.234,50; "0.##" -> 2,5.
//
// Date and time patterns: d dd ddd dddd, m mm mmm mmmm (month; minutes right after an hour),
// yy yyyy, h hh, n nn (minutes), s ss, zzz (milliseconds), "/" and ":" as themselves, text in
// quotes copied. Month and day names are Portuguese ("março", "segunda-feira").

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace qorb {

// A number under a number pattern; an empty pattern gives the shortest form with a comma.
QString formatNumber(double value, const QString &pattern);
// A date and/or time under a date pattern.
QString formatDateTime(const QDateTime &value, const QString &pattern);
QString formatDate(const QDate &value, const QString &pattern);
// True when the pattern is a number pattern (has "0" or "#" outside quotes).
bool isNumberPattern(const QString &pattern);

// A report value under a display format: numbers (or texts that read as numbers, with a comma
// or a point for decimals) under number patterns, dates (or texts in dd/mm/yyyy or ISO form)
// under date patterns; anything else as its text. Null gives an empty text.
QString formatValue(const QVariant &value, const QString &pattern);

// Reads a number written with a decimal comma ("1.234,5") or point ("1234.5").
bool parseNumber(const QString &text, double *value);

// An amount in Brazilian Portuguese words, in reais and centavos:
// 1234.5 -> "mil duzentos e trinta e quatro reais e cinquenta centavos", 1 -> "um real",
// 1000000 -> "um milhão de reais", 0.01 -> "um centavo"; 0 gives an empty text; a negative
// amount is read as its absolute value after "menos ". Classes of three digits are joined by
// " e " when what follows is below one hundred or a round hundred, else by ", " after millions
// and billions and by a blank after "mil".
QString valorPorExtenso(double valor);

// "05 de março de 2008".
QString dataPorExtenso(const QDate &date);

} // namespace qorb
