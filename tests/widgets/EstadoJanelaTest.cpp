// Browse and edit states: every kind of control and every tag rule.
#include "EstadoJanela.h"
#include "Grade.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

template <class W> W *add(QWidget *parent, const char *name, int tag = 0) {
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (tag)
        definirTag(w, tag);
    parent->layout()->addWidget(w);
    return w;
}

QColor base(const QWidget *w) {
    return w->palette().color(QPalette::Base);
}

struct Janela {
    QWidget w;
    QLineEdit *edit;
    QDateEdit *data;
    QComboBox *comboPlain, *comboDados;
    QPlainTextEdit *memo, *memo99;
    QTextEdit *memoDados;
    QCheckBox *check;
    QToolButton *speed, *speed2;
    QTableView *grade, *grade2, *grade55;
    QPushButton *ok, *cancel2, *incluir, *outro2;

    Janela() {
        new QVBoxLayout(&w);
        edit = add<QLineEdit>(&w, "EdtNome");
        data = add<QDateEdit>(&w, "EdtData");
        comboPlain = add<QComboBox>(&w, "CbPlain");
        comboPlain->addItems({"A", "B"});
        comboPlain->setCurrentIndex(1);
        comboDados = add<QComboBox>(&w, "CbDados");
        comboDados->addItems({"A", "B"});
        comboDados->setCurrentIndex(1);
        marcarDataAware(comboDados);
        memo = add<QPlainTextEdit>(&w, "Memo");
        memo99 = add<QPlainTextEdit>(&w, "Memo99", 99);
        memoDados = add<QTextEdit>(&w, "MemoDados");
        marcarDataAware(memoDados);
        check = add<QCheckBox>(&w, "Check");
        speed = add<QToolButton>(&w, "SpeedBusca");
        speed2 = add<QToolButton>(&w, "SpeedOutro", 2);
        grade = add<QTableView>(&w, "Grade");
        grade2 = add<QTableView>(&w, "Grade2", 2);
        grade55 = add<QTableView>(&w, "Grade55", 55);
        ok = add<QPushButton>(&w, "BtnOk");
        cancel2 = add<QPushButton>(&w, "btncancel", 2);
        incluir = add<QPushButton>(&w, "BtnIncluir");
        outro2 = add<QPushButton>(&w, "BtnOutro", 2);
    }
};

} // namespace

TEST(EstadoJanela, DesabilitaSetsTheBrowseState) {
    Janela j;
    const QColor face = QApplication::palette(&j.w).color(QPalette::Window);
    Desabilita(&j.w);
    // Data-entry controls.
    for (QWidget *w : std::initializer_list<QWidget *>{j.edit, j.data, j.comboPlain, j.comboDados,
                                                       j.memo, j.memoDados, j.check})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(j.memo99->isEnabled());          // a plain memo tagged 99 is left alone
    EXPECT_EQ(j.comboPlain->currentIndex(), -1); // plain combo boxes are emptied
    EXPECT_EQ(j.comboDados->currentIndex(), 1);
    EXPECT_EQ(base(j.memo), QColor(232, 232, 232));
    EXPECT_NE(base(j.memo99), QColor(232, 232, 232));
    EXPECT_NE(base(j.memoDados), QColor(232, 232, 232));
    // Speed buttons.
    EXPECT_TRUE(j.speed->isEnabled());
    EXPECT_FALSE(j.speed2->isEnabled());
    // Grids.
    EXPECT_TRUE(j.grade->isEnabled());
    EXPECT_EQ(base(j.grade), QColor(239, 239, 230));
    EXPECT_FALSE(j.grade2->isEnabled());
    EXPECT_EQ(base(j.grade2), face);
    EXPECT_TRUE(j.grade55->isEnabled());
    EXPECT_EQ(base(j.grade55), face);
    // Buttons: BTNOK/BTNCANCEL enabled only when tagged 2; the others the other way round.
    EXPECT_FALSE(j.ok->isEnabled());
    EXPECT_TRUE(j.cancel2->isEnabled());
    EXPECT_TRUE(j.incluir->isEnabled());
    EXPECT_FALSE(j.outro2->isEnabled());
}

TEST(EstadoJanela, AbilitaSetsTheEditStateAndBackAgain) {
    Janela j;
    const QColor normal = QApplication::palette(j.memo).color(QPalette::Base);
    Desabilita(&j.w);
    Abilita(&j.w);
    for (QWidget *w : std::initializer_list<QWidget *>{j.edit, j.data, j.comboPlain, j.comboDados,
                                                       j.memo, j.memo99, j.memoDados, j.check})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(base(j.memo), normal);
    EXPECT_FALSE(j.speed->isEnabled());
    EXPECT_TRUE(j.speed2->isEnabled());
    EXPECT_FALSE(j.grade->isEnabled());
    EXPECT_TRUE(j.grade2->isEnabled());
    EXPECT_TRUE(j.ok->isEnabled());
    EXPECT_FALSE(j.cancel2->isEnabled());
    EXPECT_FALSE(j.incluir->isEnabled());
    EXPECT_TRUE(j.outro2->isEnabled());

    Desabilita(&j.w);
    EXPECT_FALSE(j.ok->isEnabled());
    EXPECT_TRUE(j.incluir->isEnabled());
    EXPECT_FALSE(j.edit->isEnabled());
    EXPECT_EQ(tagDe(j.outro2), 2);
    EXPECT_EQ(tagDe(j.incluir), 0);
}
