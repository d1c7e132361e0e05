#pragma once
// Exact decimal numbers: the database's NUMERIC and DECIMAL values (an integer and its count of
// decimals) and amounts in cents, carried from the database to the court files without passing
// through binary floating point.

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <optional>

namespace qorb {

// A NUMERIC or DECIMAL value as the database keeps it: `inteiro` / 10^`escala`.
struct Decimal {
    qint64 inteiro = 0;
    int escala = 0;

    // "-12.34" or "-12,34" (the database's text of the value), nothing for anything else.
    static std::optional<Decimal> deTexto(QStringView texto);
    // Every decimal, with the given separator: "1234.50".
    QString texto(QChar separador = QLatin1Char('.')) const;
    // As the session gives numbers to the generators: the decimal comma, no trailing zeros of
    // the fraction ("1234,5", "12", "12345678901234,56").
    QString textoSessao() const;
    // For sums and comparisons that need no exactness.
    double paraDouble() const;
    bool operator==(const Decimal &o) const;
};

// Makes QVariant convert a Decimal to double and to QString (its textoSessao); done once.
void registrarDecimal();

// An amount in cents, read exactly from its text in either of the forms the program meets:
// the session's ("1234,56", "-0,5", "1234.56") or the Brazilian one with thousands points
// ("1.234,56"). More than two decimals round half away from zero. Empty text is 0; anything
// else that is not a number throws ConversionError. Limited to what a 64-bit count of cents
// holds.
qint64 centavosDoTexto(const QString &valor);
// Cents back as the session's text, decimal comma and both decimals: "1234,50", "-0,05".
QString textoDeCentavos(qint64 centavos);

// An amount typed by a user as text, in the Brazilian form: "1.500" and "1500" are one thousand
// five hundred, "1.500,75" and "1500,75" one thousand five hundred and seventy-five centavos;
// a currency sign ("R$") and blanks around are allowed, a minus sign in front. A point followed
// by one or two digits and no comma ("1500.75") is taken as the decimal separator. Nothing for
// a text that is not an amount ("abc", "1,2,3", "12.34.5").
std::optional<qint64> centavosDigitados(const QString &texto);

} // namespace qorb

Q_DECLARE_METATYPE(qorb::Decimal)
