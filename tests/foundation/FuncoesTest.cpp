#include "Funcoes.h"
#include "Messages.h"

#include <gtest/gtest.h>

using namespace qorb;

struct RetCase {
    const char *tipo;
    const char *valor;
    int tamanho;
    const char *expected;
};

TEST(Ret, FormatsEachKind) {
    const RetCase cases[] = {
        {"V", "1234,5", 2, "1234.50"}, // database text with a decimal comma
        {"V", "10", 1, "10.0"},        // one decimal when the size is 1
        {"V", "", 1, "0.00"},          // empty is always 0.00
        {"v", "-0,004", 2, "0.00"},    // a negative that rounds to zero has no sign
        {"V", "-12,345", 2, "-12.35"}, // half away from zero
        {"V", "1,005", 2, "1.01"},     // no binary fraction creeps in
        {"V", "0,5", 2, "0.50"},
        {"V", ",75", 2, "0.75"},
        {"V", "999,999", 2, "1000.00"},  // carry through every digit
        {"V", "1.234,56", 2, "1234.56"}, // thousands separator with the comma
        {"V", "12.5", 2, "12.50"},       // a point when there is no comma
        {"S", "ABCDEF", 3, "ABC"},
        {"S", "AB", 3, "AB"}, // no padding
        {"s", "", 3, ""},
        {"I", "", 0, "0"},
        {"I", "42", 0, "42"},
        {"D", "5/3/2012", 0, "05/03/2012"},
        {"D", "31/12/2012 00:00:00", 0, "31/12/2012"},
        {"D", "", 0, "00/00/0000"},
        {"X", "anything", 3, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Ret(c.tipo, c.valor, c.tamanho), QString(c.expected))
            << c.tipo << " " << c.valor << " " << c.tamanho;
}

// Amounts and dates come from the database in one plain form ("1234,5", "05/03/2012"), which
// Ret formats without its general reading; the same text with blanks around takes the general
// reading. Both must give the same field text.
TEST(Ret, PlainAndGeneralReadingsAgree) {
    struct Case {
        const char *tipo;
        const char *valor;
        int tamanho;
        const char *expected; // nullptr: ConversionError
    };
    const Case cases[] = {
        {"V", "0", 2, "0.00"},
        {"V", "-0", 2, "0.00"},
        {"V", "0,00", 2, "0.00"},
        {"V", "-0,001", 2, "0.00"},
        {"V", "-0,005", 2, "-0.01"}, // half away from zero
        {"V", "0,125", 2, "0.13"},   // a half rounds up
        {"V", "-0,125", 2, "-0.13"}, // and away from zero when negative
        {"V", "0,12499", 2, "0.13"}, // 0.1250 at four decimals, then up
        {"V", "0,12449", 2, "0.12"}, // 0.1245 at four decimals, then down
        {"V", "0,00495", 2, "0.01"}, // 0.0050 at four decimals, then up
        {"V", "1234,5", 2, "1234.50"},
        {"V", "1234.5", 2, "1234.50"}, // the point as the separator
        {"V", "+7", 2, "7.00"},        // a plus sign is not written
        {"V", "007,5", 2, "7.50"},     // leading zeros go
        {"V", "12,", 2, "12.00"},
        {"V", ",5", 2, "0.50"},
        {"V", "-,5", 2, "-0.50"},
        {"V", "9,995", 2, "10.00"},
        {"V", "-99999999999999,999", 2, "-100000000000000.00"}, // carry past every digit
        {"V", "123456789012345678901234567890,01", 2, "123456789012345678901234567890.01"},
        {"V", "10", 1, "10.0"},
        {"V", "0,05", 1, "0.1"},
        {"V", "-0,04", 1, "0.0"},
        {"V", "2,25", 3, "2.25"}, // any size but 1 gives two decimals
        {"V", "-", 2, nullptr},
        {"V", ",", 2, nullptr},
        {"V", "1,2,3", 2, nullptr},
        {"V", "1e5", 2, "100000.00"}, // read as a number by the general reading
        {"V", "٣", 2, nullptr},       // a digit outside ASCII is not an amount
        {"D", "05/03/2012", 0, "05/03/2012"},
        {"D", "29/02/2012", 0, "29/02/2012"},
        {"D", "31/12/9999", 0, "31/12/9999"},
        {"D", "01/01/0999", 0, "01/01/0999"},
        {"D", "29/02/2011", 0, nullptr},
        {"D", "31/04/2012", 0, nullptr},
        {"D", "00/01/2012", 0, nullptr},
        {"D", "01/13/2012", 0, nullptr},
        {"D", "05-03-2012", 0, "05/03/2012"},
    };
    for (const Case &c : cases)
        for (const QString &valor :
             {QString::fromUtf8(c.valor), " " + QString::fromUtf8(c.valor) + " "}) {
            if (!c.expected) {
                EXPECT_THROW(Ret(c.tipo, valor, c.tamanho), ConversionError) << valor.toStdString();
                continue;
            }
            try {
                EXPECT_EQ(Ret(c.tipo, valor, c.tamanho), QString(c.expected))
                    << c.tipo << " [" << valor.toStdString() << "] " << c.tamanho;
            } catch (const ConversionError &e) {
                ADD_FAILURE() << c.tipo << " [" << valor.toStdString() << "]: " << e.what();
            }
        }
}

// Every text of up to four characters an amount is made of reads the same in both readings:
// the same field text, or a refusal in both.
TEST(Ret, PlainAndGeneralReadingsAgreeOnEveryShortText) {
    const QString alfabeto = QStringLiteral("01459-+,.");
    auto ler = [](const QString &valor, int tamanho) {
        try {
            return Ret("V", valor, tamanho);
        } catch (const ConversionError &) {
            return QStringLiteral("<recusado>");
        }
    };
    std::vector<QString> textos{QString()};
    for (int tamanho = 1; tamanho <= 4; ++tamanho) {
        std::vector<QString> maiores;
        for (const QString &t : textos)
            if (t.size() == tamanho - 1)
                for (QChar c : alfabeto)
                    maiores.push_back(t + c);
        textos.insert(textos.end(), maiores.begin(), maiores.end());
    }
    int diferentes = 0;
    for (const QString &t : textos)
        for (int tamanho : {1, 2})
            if (ler(t, tamanho) != ler(" " + t + " ", tamanho) && ++diferentes <= 10)
                ADD_FAILURE() << "[" << t.toStdString() << "] " << tamanho << ": "
                              << ler(t, tamanho).toStdString() << " / "
                              << ler(" " + t + " ", tamanho).toStdString();
    EXPECT_EQ(diferentes, 0);
}

// The kind letter is read without regard to case, also where a letter outside ASCII folds to one.
TEST(Ret, KindLetters) {
    EXPECT_EQ(Ret("v", "1,5", 2), "1.50");
    EXPECT_EQ(Ret("d", "05/03/2012", 0), "05/03/2012");
    EXPECT_EQ(Ret(QString(QChar(0x017F)), "ABCDEF", 2), "AB"); // long s folds to S
    EXPECT_EQ(Ret("VV", "1,5", 2), "");
    EXPECT_EQ(Ret("", "1,5", 2), "");
    EXPECT_EQ(Ret("é", "1,5", 2), "");
}

TEST(Ret, RejectsValuesThatAreNotDatesOrNumbers) {
    EXPECT_THROW(Ret("D", "31/02/2012", 0), ConversionError);
    EXPECT_THROW(Ret("D", "abc", 0), ConversionError);
    EXPECT_THROW(Ret("V", "1,2,3x", 2), ConversionError);
}

TEST(TextRoutines, PaddingAndCutting) {
    EXPECT_EQ(StrZero(5, "12.3-4"), "01234");
    EXPECT_EQ(StrZero(3, "12345"), "345");
    EXPECT_EQ(StrZero(3, ""), "000");
    EXPECT_EQ(IntZero(4, 12), "0012");
    EXPECT_EQ(IntZero(2, 2012), "12");
    EXPECT_EQ(IntZero1(7, 3), "007");
    EXPECT_EQ(Replic(3, "ab"), "ababab");
    EXPECT_EQ(Replic(-1, "a"), "");
    EXPECT_EQ(Right("ABCDEF", 2), "EF");
    EXPECT_EQ(Right("AB", 5), "AB");
    EXPECT_EQ(Upper(QString::fromUtf8("ação a-z")), QString::fromUtf8("AçãO A-Z"));
    EXPECT_TRUE(Empty("    "));
    EXPECT_TRUE(Empty(""));
    EXPECT_FALSE(Empty("  x "));
    EXPECT_TRUE(Empty(QString(255, ' ') + "x")); // only 255 characters are examined
    EXPECT_EQ(AllTrim("  A  B  "), "AB");
    EXPECT_EQ(OnlyDigit("a1b2-3"), "123");
    EXPECT_TRUE(IsDigit('7'));
    EXPECT_FALSE(IsCarac(QChar(0xE7)));
    EXPECT_TRUE(IsCarac(' '));
    EXPECT_EQ(OnlyCarac("R$ 10,00 ok"), "R    ok ");
    EXPECT_EQ(SubstituiChar("1.234.5", '.', ','), "1,234,5");
    EXPECT_EQ(IifStr(true, "a", "b"), "a");
    EXPECT_EQ(Peganumero("CEP 78.000-000"), "78000000");
}

TEST(TextRoutines, MasksAndCodes) {
    EXPECT_EQ(MascaraCnpjCpfCei("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(MascaraCnpjCpfCei("123456789012"), "12.345.67890-12");
    EXPECT_EQ(MascaraCnpjCpfCei("529.982.247-25"), "529.982.247-25");
    EXPECT_EQ(MascaraCnpjCpfCei("12-34"), "1234");
    EXPECT_EQ(FormatarCEP("78005000"), "78005-000");
    EXPECT_EQ(FormatarCEP("7800-500"), "7800-500");
    EXPECT_EQ(AchaCODRE("1.1.1.2.04.31"), "1.1.1.2.04.31.00");
    EXPECT_EQ(AchaCODRE("17"), "1.7.0.0.00.00.00");
    EXPECT_THROW(AchaCODRE("12345678901"), ConversionError);
    EXPECT_EQ(MesExtenso("3"), "Marco");
    EXPECT_EQ(MesExtenso("12"), "Dezembro");
    EXPECT_DOUBLE_EQ(Arredonda_decimal(2, 2.675000001), 2.68);
}

TEST(DateRoutines, LastDayAndLeapYears) {
    EXPECT_EQ(PegaDia("2", "2012"), "29");
    EXPECT_EQ(PegaDia("2", "1900"), "28");
    EXPECT_EQ(PegaDia("2", "2000"), "29");
    EXPECT_EQ(PegaDia("4", "2012"), "30");
    EXPECT_EQ(PegaDia("12", "2012"), "31");
    EXPECT_EQ(PegaDia("13", "2012"), "");
    EXPECT_EQ(Retorna_ultimo_dia_mes(2, 2011), 28);
}

TEST(DateRoutines, DecPeriKeepsTheForm) {
    const struct {
        const char *peri;
        int qtd;
        const char *expected;
    } cases[] = {
        {"01/2012", 1, "12/2011"},  {"201203", 3, "201112"}, {"03/12", 2, "01/12"},
        {"01/00", 1, "12/99"},      {"1203", 3, "1112"},     {"05/2012", 0, "05/2012"},
        {"02/2012", 26, "12/2009"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecPeri(c.peri, c.qtd), QString(c.expected)) << c.peri << " " << c.qtd;
}

TEST(TaxpayerNumbers, CheckDigits) {
    EXPECT_TRUE(ValidaCPF("529.982.247-25"));
    EXPECT_TRUE(ValidaCPF("11144477735"));
    EXPECT_FALSE(ValidaCPF("529.982.247-26"));
    EXPECT_FALSE(ValidaCPF("111.111.111-11")); // repeated digits
    EXPECT_FALSE(ValidaCPF("1234"));
    EXPECT_TRUE(ValidaCNPJ("11.222.333/0001-81"));
    EXPECT_TRUE(ValidaCNPJ("00000000000191"));
    EXPECT_FALSE(ValidaCNPJ("11.222.333/0001-82"));
    EXPECT_FALSE(ValidaCNPJ("00000000000000"));
}

TEST(Messages, TitlesAndRecordedAnswers) {
    RecordingMessages rec;
    ScopedMessages scope(&rec);
    rec.answers = {MsgButton::No};
    EXPECT_FALSE(confirmar("Deseja sair?"));
    avisar("cuidado");
    EXPECT_EQ(ShowMessageEspecial("x", MsgKind::Custom, {MsgButton::Yes, MsgButton::No}, {}, {},
                                  MsgButton::No),
              MsgButton::No);
    ASSERT_EQ(rec.shown.size(), 3u);
    EXPECT_EQ(rec.shown[0].title, QString::fromUtf8("Confirmação"));
    EXPECT_EQ(rec.shown[1].title, QString::fromUtf8("Atenção"));
    EXPECT_EQ(rec.shown[2].title, kTituloAplicacao);
}
