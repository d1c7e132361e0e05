#include "DisplayFormat.h"

#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Parameterised cases are named by their index ("Cases/NumberFormat.X/3").
const auto caseName = [](const auto &info) { return std::to_string(info.index); };

struct NumberCase {
    double value;
    const char *pattern;
    const char *expected;
};

class NumberFormat : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormat, UsesBrazilianSeparators) {
    const NumberCase &c = GetParam();
    EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.pattern)).toStdString(),
              std::string(c.expected))
        << c.value << " with " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormat,
    ::testing::Values(
        // Amounts.
        NumberCase{1234.5, "#,0.00;-#,0.00", "1.234,50"},
        NumberCase{-1234.5, "#,0.00;-#,0.00", "-1.234,50"}, NumberCase{0, "#,0.00;-#,0.00", "0,00"},
        NumberCase{0.004, "#,0.00;-#,0.00", "0,00"}, NumberCase{-0.004, "#,0.00;-#,0.00", "0,00"},
        NumberCase{1234567.891, "#,0.00;-#,0.00", "1.234.567,89"},
        NumberCase{999.995, "#,0.00;-#,0.00", "1.000,00"}, NumberCase{1.005, "#,0.00", "1,01"},
        NumberCase{0.5, "#,0.00", "0,50"}, NumberCase{-7, "#,0.00", "-7,00"},
        NumberCase{123, "#,0.00", "123,00"},
        // Zero-padded numbers.
        NumberCase{1234, "#000000", "001234"}, NumberCase{7, "000", "007"},
        NumberCase{1234567, "#000000", "1234567"}, NumberCase{0, "#000000", "000000"},
        // Currency.
        NumberCase{1234.5, "R$,0.00", "R$1.234,50"}, NumberCase{-1234.5, "R$,0.00", "-R$1.234,50"},
        NumberCase{0, "R$,0.00", "R$0,00"}, NumberCase{1234.5, "$#,0.00;-$#,0.00", "$1.234,50"},
        NumberCase{-1234.5, "$#,0.00;-$#,0.00", "-$1.234,50"},
        // Optional decimals, zero section, quoted text.
        NumberCase{2.5, "0.##", "2,5"}, NumberCase{2, "0.##", "2"},
        NumberCase{0, "#,0.00;-#,0.00;\"zero\"", "zero"}, NumberCase{12.5, "0.0 \"%\"", "12,5 %"},
        NumberCase{1234.5, "#,##0", "1.235"}, NumberCase{1234, "0", "1234"},
        NumberCase{1234.5, "", "1234,5"}),
    caseName);

struct DateCase {
    const char *pattern;
    const char *expected;
};

class DateFormat : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateFormat, UsesPortugueseNames) {
    const QDateTime when(QDate(2008, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(formatDateTime(when, QString::fromUtf8(GetParam().pattern)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateFormat,
    ::testing::Values(DateCase{"dd/mm/yyyy", "05/03/2008"}, DateCase{"d/m/yy", "5/3/08"},
                      DateCase{"hh:nn:ss", "14:07:09"}, DateCase{"hh:mm", "14:07"},
                      DateCase{"dd/mm/yyyy hh:nn", "05/03/2008 14:07"},
                      DateCase{"dd \"de\" mmmm \"de\" yyyy.", "05 de março de 2008."},
                      DateCase{"dddd, d 'de' mmm", "quarta-feira, 5 de mar"},
                      DateCase{"mmmm/yyyy", "março/2008"}),
    caseName);

TEST(DisplayFormat, FormatsValuesByTheirKind) {
    EXPECT_EQ(formatValue(QVariant(1234.5), "#,0.00;-#,0.00"), "1.234,50");
    EXPECT_EQ(formatValue(QVariant(QStringLiteral("1234,5")), "#,0.00"), "1.234,50");
    EXPECT_EQ(formatValue(QVariant(QStringLiteral("1234.5")), "#,0.00"), "1.234,50");
    EXPECT_EQ(formatValue(QVariant(QStringLiteral("abc")), "#,0.00"), "abc");
    EXPECT_EQ(formatValue(QVariant(42), "#000000"), "000042");
    EXPECT_EQ(formatValue(QVariant(QDate(2008, 1, 31)), ""), "31/01/2008");
    EXPECT_EQ(formatValue(QVariant(QDate(2008, 1, 31)), "mm/yyyy"), "01/2008");
    EXPECT_EQ(formatValue(QVariant(QStringLiteral("31/01/2008")), "yyyy-mm-dd"), "2008-01-31");
    EXPECT_EQ(formatValue(QVariant(QStringLiteral("2008-01-31")), "dd/mm/yyyy"), "31/01/2008");
    EXPECT_EQ(formatValue(QVariant(2.5), ""), "2,5");
    EXPECT_EQ(formatValue(QVariant(), "#,0.00"), "");
    EXPECT_EQ(formatValue(QVariant(QMetaType(QMetaType::Double)), "#,0.00"), "");
    EXPECT_EQ(formatValue(QVariant(QStringLiteral("texto")), ""), "texto");
}

struct WordsCase {
    double value;
    const char *expected;
};

class AmountInWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(AmountInWords, ReadsReaisAndCentavos) {
    EXPECT_EQ(valorPorExtenso(GetParam().value).toStdString(), std::string(GetParam().expected))
        << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmountInWords,
    ::testing::Values(
        WordsCase{0, ""}, WordsCase{0.01, "um centavo"}, WordsCase{0.5, "cinquenta centavos"},
        WordsCase{1, "um real"}, WordsCase{1.01, "um real e um centavo"},
        WordsCase{2.5, "dois reais e cinquenta centavos"}, WordsCase{10, "dez reais"},
        WordsCase{15, "quinze reais"}, WordsCase{21, "vinte e um reais"},
        WordsCase{100, "cem reais"}, WordsCase{101, "cento e um reais"},
        WordsCase{110, "cento e dez reais"}, WordsCase{200, "duzentos reais"},
        WordsCase{999, "novecentos e noventa e nove reais"}, WordsCase{1000, "mil reais"},
        WordsCase{1001, "mil e um reais"}, WordsCase{1100, "mil e cem reais"},
        WordsCase{1234.5, "mil duzentos e trinta e quatro reais e cinquenta centavos"},
        WordsCase{2000, "dois mil reais"},
        WordsCase{21350.75, "vinte e um mil trezentos e cinquenta reais e setenta e cinco "
                            "centavos"},
        WordsCase{100000, "cem mil reais"}, WordsCase{1000000, "um milhão de reais"},
        WordsCase{2000000, "dois milhões de reais"},
        WordsCase{1000000.5, "um milhão de reais e cinquenta centavos"},
        WordsCase{1200000, "um milhão e duzentos mil reais"},
        WordsCase{1000001, "um milhão e um reais"},
        WordsCase{1234567.89, "um milhão, duzentos e trinta e quatro mil quinhentos e sessenta "
                              "e sete reais e oitenta e nove centavos"},
        WordsCase{1000000000, "um bilhão de reais"},
        WordsCase{3500000000.0, "três bilhões e quinhentos milhões de reais"},
        WordsCase{999999999999.99,
                  "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, "
                  "novecentos e noventa e nove mil novecentos e noventa e nove reais e noventa e "
                  "nove centavos"},
        WordsCase{-2, "menos dois reais"}),
    caseName);

TEST(DisplayFormat, WritesTheDateInFull) {
    EXPECT_EQ(dataPorExtenso(QDate(2008, 3, 5)), QStringLiteral("05 de março de 2008"));
    EXPECT_EQ(dataPorExtenso(QDate(2011, 12, 31)), QStringLiteral("31 de dezembro de 2011"));
}

} // namespace
