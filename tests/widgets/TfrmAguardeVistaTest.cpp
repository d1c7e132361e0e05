#include "TfrmAguardeVista.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace qorb;

TEST(TfrmAguardeVista, SmallBorderlessCentredAndGaugeOnlyWhenMaxIsNotOne) {
    QWidget dono;
    dono.setGeometry(100, 100, 800, 600);
    dono.show();
    TfrmAguardeVista w(&dono);
    EXPECT_EQ(w.size(), QSize(187, 45));
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_NEAR(w.windowOpacity(), 220.0 / 255.0, 0.01);
    EXPECT_EQ(w.legenda()->text(), "Aguarde...");
    w.mostrar();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.gauge()->isVisible());
    EXPECT_EQ(w.geometry().center(), dono.geometry().center());
    w.setMaximo(10);
    EXPECT_TRUE(w.gauge()->isVisible());
    w.setPosicao(4);
    EXPECT_EQ(w.posicao(), 4);
    w.setMaximo(1);
    EXPECT_FALSE(w.gauge()->isVisible());
}

// A dialog opened while waiting (the report preview, a question) never has the wait window
// behind or over it: the window steps aside and comes back when the dialog goes.
TEST(TfrmAguardeVista, StepsAsideWhileADialogIsShown) {
    QWidget dono;
    dono.setGeometry(100, 100, 800, 600);
    dono.show();
    TfrmAguardeVista w(&dono);
    w.mostrar();
    ASSERT_TRUE(w.isVisible());
    {
        QDialog previa(&dono);
        previa.setModal(true);
        previa.show();
        EXPECT_FALSE(w.isVisible());
        // A plain child widget shown meanwhile changes nothing.
        QWidget filho(&previa);
        filho.show();
        EXPECT_FALSE(w.isVisible());
        previa.hide();
        EXPECT_TRUE(w.isVisible());
        previa.show();
        EXPECT_FALSE(w.isVisible());
    } // destroyed while shown
    QDialog outro(&dono);
    outro.show();
    outro.hide();
    // A wait window the caller hid stays hidden.
    w.hide();
    QDialog terceiro(&dono);
    terceiro.show();
    terceiro.hide();
    EXPECT_FALSE(w.isVisible());
}
