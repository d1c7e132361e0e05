#include "Win1252.h"

#include <gtest/gtest.h>

using namespace qorb;

TEST(Win1252, RoundTripsEveryAssignedByte) {
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toWin1252(fromWin1252(all)), all);
}

TEST(Win1252, MapsTheSpecialRange) {
    EXPECT_EQ(toWin1252(QString::fromUtf8("€ ª º ç Ã")), QByteArray("\x80 \xAA \xBA \xE7 \xC3"));
    EXPECT_EQ(fromWin1252(QByteArray("\x93x\x94")), QString::fromUtf8("“x”"));
    EXPECT_EQ(toWin1252(QString::fromUtf8("漢")), QByteArray("?"));
}
