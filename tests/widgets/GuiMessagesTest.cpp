// The GUI message sink: titles, icons, buttons, captions, default and the answer.
#include "GuiMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

QStringList textos(const QMessageBox &box) {
    QStringList t;
    for (QAbstractButton *b : box.buttons())
        t << b->text();
    t.sort();
    return t;
}

// Presses a button of the next modal message box once it is up.
void responderDepois(const QString &caption) {
    QTimer::singleShot(0, [caption] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            if (b->text() == caption) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString();
        box->reject();
    });
}

} // namespace

TEST(GuiMessages, BoxesCarryTitleIconButtonsAndDefault) {
    struct Case {
        MsgKind kind;
        std::vector<MsgButton> buttons;
        QString title;
        QStringList captions;
        MsgButton def;
        QString expectedTitle;
        QMessageBox::Icon icon;
        QStringList expectedButtons; // sorted
        QString expectedDefault;
    };
    const Case cases[] = {
        {MsgKind::Warning,
         {MsgButton::Ok},
         "",
         {},
         MsgButton::None,
         "Atenção",
         QMessageBox::Warning,
         {"OK"},
         "OK"},
        {MsgKind::Error,
         {MsgButton::Ok},
         "",
         {},
         MsgButton::None,
         "Erro",
         QMessageBox::Critical,
         {"OK"},
         "OK"},
        {MsgKind::Information,
         {MsgButton::Ok},
         "OK",
         {},
         MsgButton::None,
         "OK",
         QMessageBox::Information,
         {"OK"},
         "OK"},
        {MsgKind::Confirmation,
         {MsgButton::Yes, MsgButton::No},
         "",
         {},
         MsgButton::No,
         "Confirmação",
         QMessageBox::Question,
         {"&Não", "&Sim"},
         "&Não"},
        {MsgKind::Warning,
         {MsgButton::Yes, MsgButton::No},
         "Atenção",
         {},
         MsgButton::No,
         "Atenção",
         QMessageBox::Warning,
         {"&Não", "&Sim"},
         "&Não"},
        {MsgKind::Custom,
         {MsgButton::Yes, MsgButton::No, MsgButton::Cancel},
         "",
         {"Incluir", "Alterar"},
         MsgButton::None,
         kTituloAplicacao,
         QMessageBox::NoIcon,
         {"Alterar", "Cancelar", "Incluir"},
         "Incluir"},
    };
    for (const Case &c : cases) {
        MessageRequest r;
        r.text = "Texto\nlinha 2";
        r.kind = c.kind;
        r.buttons = c.buttons;
        r.title = c.title;
        r.captions = c.captions;
        r.defaultButton = c.def;
        GuiMessages::Caixa cx = GuiMessages::criarCaixa(r);
        EXPECT_EQ(cx.box->windowTitle(), c.expectedTitle);
        EXPECT_EQ(cx.box->icon(), c.icon);
        EXPECT_EQ(cx.box->text(), "Texto\nlinha 2");
        EXPECT_EQ(textos(*cx.box), c.expectedButtons);
        ASSERT_NE(cx.box->defaultButton(), nullptr);
        EXPECT_EQ(cx.box->defaultButton()->text(), c.expectedDefault);
        EXPECT_EQ(cx.answers.size(), c.buttons.size());
    }
}

TEST(GuiMessages, ShowAnswersTheButtonPressedThroughTheSink) {
    QWidget dono;
    dono.show();
    GuiMessages sink;
    sink.setOwner(&dono);
    ScopedMessages scope(&sink);
    responderDepois("&Sim");
    EXPECT_TRUE(confirmar("Deseja?", MsgButton::No));
    responderDepois("&Não");
    EXPECT_EQ(ShowMessageEspecial("Deseja?", MsgKind::Warning, {MsgButton::Yes, MsgButton::No}),
              MsgButton::No);
    // Owned by the given window.
    QTimer::singleShot(0, [&] {
        QWidget *m = QApplication::activeModalWidget();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->parentWidget(), &dono);
        EXPECT_EQ(m->windowTitle(), "Erro");
        QTest::keyClick(m, Qt::Key_Escape);
    });
    mostrarErro("falhou");
}
