// A click or the focus in a pattern box that is empty or filled in part puts the cursor where
// typing goes in; a click on what was typed, or in a complete box, stays where it was.
#include "CursorMascara.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

struct Caixas {
    QWidget w;
    QLineEdit *antes, *caixa;

    explicit Caixas(const QString &mascara) {
        auto *l = new QVBoxLayout(&w);
        antes = new QLineEdit(&w);
        caixa = new QLineEdit(&w);
        caixa->setInputMask(mascara);
        CursorMascara::instalar(caixa);
        CursorMascara::instalar(caixa); // once only
        l->addWidget(antes);
        l->addWidget(caixa);
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    void clicarNoFim() {
        QTest::mouseClick(caixa, Qt::LeftButton, {},
                          QPoint(caixa->width() - 4, caixa->height() / 2));
    }
};

} // namespace

TEST(CursorMascara, AClickInAnEmptyOrPartlyTypedBoxTypesAtTheFirstFreePosition) {
    const struct {
        const char *mascara;
        const char *digitado; // before the click, from the start
        int livre;
        const char *depois; // typed after the click
        const char *texto;
    } casos[] = {
        {"99/99/9999;_", "", 0, "31122012", "31/12/2012"},
        {"99/99/9999;_", "3112", 6, "2012", "31/12/2012"},
        {"99/9999;_", "", 0, "052012", "05/2012"},
        {"99999-999;_", "78", 2, "0000000", "78000-000"},
        {"(99)9999-9999;_", "66", 4, "33334444", "(66)3333-4444"},
        {"999;_", "", 0, "001", "001"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mascara);
        Caixas f(QString::fromLatin1(c.mascara));
        f.caixa->setFocus();
        QTest::keyClicks(f.caixa, c.digitado);
        f.antes->setFocus();
        EXPECT_EQ(CursorMascara::primeiraPosicaoLivre(f.caixa), c.livre);
        f.clicarNoFim();
        EXPECT_TRUE(f.caixa->hasFocus());
        EXPECT_EQ(f.caixa->cursorPosition(), c.livre);
        QTest::keyClicks(f.caixa, c.depois);
        EXPECT_EQ(f.caixa->text(), QString::fromLatin1(c.texto));
        EXPECT_EQ(CursorMascara::primeiraPosicaoLivre(f.caixa), -1);
    }
}

TEST(CursorMascara, TheFocusComingInPlacesTheCursorAndACorrectionStaysWhereClicked) {
    Caixas f(QStringLiteral("99/99/9999;_"));
    f.caixa->setFocus();
    QTest::keyClicks(f.caixa, "3112");
    f.antes->setFocus();
    // By the keyboard (Tab): at the year, still to be typed.
    QTest::keyClick(f.antes, Qt::Key_Tab);
    ASSERT_TRUE(f.caixa->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.caixa->cursorPosition(), 6);

    // A click on the typed day stays there, to correct it.
    f.antes->setFocus();
    QTest::mouseClick(f.caixa, Qt::LeftButton, {}, QPoint(4, f.caixa->height() / 2));
    EXPECT_LT(f.caixa->cursorPosition(), 2);

    // A complete box keeps the click's place.
    f.caixa->setCursorPosition(6);
    QTest::keyClicks(f.caixa, "2012");
    EXPECT_EQ(f.caixa->text(), "31/12/2012");
    f.clicarNoFim();
    EXPECT_EQ(f.caixa->cursorPosition(), 10);
}
