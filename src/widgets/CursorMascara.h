#pragma once
// The cursor of a box with an entry pattern (a date, Mês/Ano, CEP, telephone): a click or the
// focus coming into a box that is empty or filled only in part puts the cursor at the first
// position still to be typed, so that typing goes in at once. A click on a typed character of
// such a box, or anywhere in a complete box, keeps the cursor where it was clicked (a correction).
//
//   auto *e = new QLineEdit(painel);
//   e->setInputMask("99/99/9999;_");
//   CursorMascara::instalar(e);

#include <QObject>

class QLineEdit;

namespace qorb {

class CursorMascara : public QObject {
public:
    // Watches the box (once; a second call does nothing). The watcher is a child of the box.
    static void instalar(QLineEdit *caixa);
    // The first position of the box's pattern not yet typed (where it shows its blank); -1 when
    // every position is typed or the box has no pattern.
    static int primeiraPosicaoLivre(const QLineEdit *caixa);

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    using QObject::QObject;
    static void levarAoInicio(QLineEdit *caixa, bool soSeAdiante);
};

} // namespace qorb
