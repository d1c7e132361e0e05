// Enter and Down move to the next box, Up to the previous one.
#include "NavegacaoFoco.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

struct Form {
    QWidget w;
    QLineEdit *a, *b, *desligado;
    QComboBox *combo;
    QDateEdit *data;
    QPlainTextEdit *memo;
    QCheckBox *check;

    Form() {
        auto *l = new QVBoxLayout(&w);
        a = new QLineEdit(&w);
        a->setObjectName("a");
        b = new QLineEdit(&w);
        b->setObjectName("b");
        desligado = new QLineEdit(&w);
        desligado->setObjectName("desligado");
        desligado->setEnabled(false);
        combo = new QComboBox(&w);
        combo->setObjectName("combo");
        combo->addItems({"um", "dois", "tres"});
        data = new QDateEdit(&w);
        data->setObjectName("data");
        memo = new QPlainTextEdit(&w);
        memo->setObjectName("memo");
        check = new QCheckBox(&w);
        check->setObjectName("check");
        for (QWidget *x :
             std::initializer_list<QWidget *>{a, b, desligado, combo, data, memo, check})
            l->addWidget(x);
        NavegacaoFoco::instalar(&w);
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    QString focused() const {
        QWidget *f = QApplication::focusWidget();
        while (f && f->parentWidget() && f->parentWidget()->focusProxy() == f)
            f = f->parentWidget();
        // The line edit inside a spin box reports its owner.
        if (f && qobject_cast<QAbstractSpinBox *>(f->parentWidget()))
            f = f->parentWidget();
        return f ? f->objectName() : QString();
    }
};

} // namespace

TEST(NavegacaoFoco, EnterDownAndUpFollowTheTabOrder) {
    Form f;
    f.a->setFocus();
    struct Step {
        Qt::Key key;
        const char *expected;
    };
    const Step steps[] = {
        {Qt::Key_Return, "b"},    {Qt::Key_Down, "combo"}, // the disabled box is skipped
        {Qt::Key_Enter, "data"},  {Qt::Key_Up, "combo"},   // Up from a date box
        {Qt::Key_Return, "data"}, {Qt::Key_Down, "memo"},  {Qt::Key_Up, "memo"}, // memo keeps Up
    };
    for (const Step &s : steps) {
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(f.focused(), QString::fromLatin1(s.expected)) << s.expected;
    }
    f.check->setFocus();
    QTest::keyClick(f.check, Qt::Key_Up);
    EXPECT_EQ(f.focused(), "memo");
}

TEST(NavegacaoFoco, ComboBoxKeepsUpAndDownForItsItems) {
    Form f;
    f.combo->setFocus();
    f.combo->setCurrentIndex(0);
    QTest::keyClick(f.combo, Qt::Key_Down);
    EXPECT_EQ(f.focused(), "combo");
    EXPECT_EQ(f.combo->currentIndex(), 1);
    QTest::keyClick(f.combo, Qt::Key_Up);
    EXPECT_EQ(f.combo->currentIndex(), 0);
    EXPECT_EQ(f.focused(), "combo");
    QTest::keyClick(f.combo, Qt::Key_Return);
    EXPECT_EQ(f.focused(), "data");
    // A modified key is not a move.
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(f.focused(), "a");
}
