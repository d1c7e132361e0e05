#pragma once
// The pieces every entry window builds alike: the bold heading over the window and the command
// buttons of its bottom row.

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace qorb {

// The heading "LblCabecalho": the window's subject in bold, a third larger than the text.
inline QLabel *novoCabecalho(const QString &texto, QWidget *pai) {
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QStringLiteral("LblCabecalho"));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

// A command button added to `linha`; Enter never presses it by default.
inline QPushButton *novoBotao(const QString &texto, const QString &nome, QWidget *pai,
                              QBoxLayout *linha) {
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    linha->addWidget(b);
    return b;
}

} // namespace qorb
