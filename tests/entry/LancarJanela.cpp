// Rows typed into the manual-entry windows for the tests that follow them further (LancarJanela.h).
#include "LancarJanela.h"

#include "TFrmManual.h"
#include "TabelaJanelas.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace qorb;

void lancarNaJanela(const char *classe,
                    const std::vector<std::pair<const char *, const char *>> &v) {
    SCOPED_TRACE(classe);
    std::unique_ptr<QWidget> janela(criarJanelaManual(QString::fromLatin1(classe), nullptr));
    auto *w = qobject_cast<TFrmManual *>(janela.get());
    ASSERT_NE(w, nullptr);
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->btnIncluir(), Qt::LeftButton);
    ASSERT_TRUE(w->emEdicao());
    for (const auto &[c, valor] : v) {
        const QString coluna = QString::fromLatin1(c);
        const QString texto = QString::fromUtf8(valor);
        if (QLineEdit *e = w->edit(coluna)) {
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
            e->home(false);
            QTest::keyClicks(e, texto);
            // Leaving the field runs its code check; a lookup it opened would be a code
            // not found, and is closed so that the test fails instead of waiting.
            QTimer::singleShot(0, [] {
                if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                    ADD_FAILURE() << "a lookup opened";
                    d->reject();
                }
            });
            QTest::keyClick(e, Qt::Key_Return);
            ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << c;
        } else if (QComboBox *l = w->lista(coluna)) {
            ASSERT_GE(l->findText(texto), 0) << valor;
            l->setCurrentIndex(l->findText(texto));
        } else if (QGroupBox *g = w->grupo(coluna)) {
            // On the button's mark: a click beside its text is no click.
            QRadioButton *r = g->findChildren<QRadioButton *>().at(texto.toInt() - 1);
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        } else {
            FAIL() << "no control for " << c;
        }
    }
    QTest::mouseClick(w->btnConfirma(), Qt::LeftButton);
    EXPECT_FALSE(w->emEdicao());
    w->close();
}
