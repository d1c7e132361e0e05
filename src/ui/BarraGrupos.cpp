/*
 * Builds a vertical bar where each group is a checkable header followed by a hidden body holding
 * its command buttons, all inserted above one final stretch. Header clicks go through abrirGrupo,
 * which sets every header's check and arrow and every body's visibility, so at most one body
 * shows, and it signals only when the open group changes.
 */
#include "BarraGrupos.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace qorb {

BarraGrupos::BarraGrupos(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BarraGrupos"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    // The stretch stays last so the groups pack at the top; adicionarGrupo inserts each new widget
    // just before it.
    m_layout->addStretch(1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(226, 231, 240));
    setPalette(p);
}

int BarraGrupos::adicionarGrupo(const QString &titulo) {
    const int indice = int(m_grupos.size());
    auto *cab = new QToolButton(this);
    cab->setObjectName(QStringLiteral("Grupo") + QString::number(indice));
    cab->setText(titulo);
    cab->setCheckable(true);
    cab->setArrowType(Qt::RightArrow);
    cab->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cab->setMinimumHeight(26);
    QFont f = cab->font();
    f.setBold(true);
    cab->setFont(f);
    auto *corpo = new QWidget(this);
    auto *l = new QVBoxLayout(corpo);
    l->setContentsMargins(6, 2, 2, 6);
    l->setSpacing(1);
    corpo->setVisible(false);
    // Before the final stretch.
    m_layout->insertWidget(m_layout->count() - 1, cab);
    m_layout->insertWidget(m_layout->count() - 1, corpo);
    m_grupos.push_back({cab, corpo, l});
    connect(cab, &QToolButton::clicked, this,
            [this, indice](bool marcado) { abrirGrupo(marcado ? indice : -1); });
    return indice;
}

QToolButton *BarraGrupos::adicionarBotao(int grupo, const QString &nome, const QString &texto,
                                         const QIcon &icone) {
    // at() throws std::out_of_range for a group index that was never added.
    Grupo &g = m_grupos.at(std::size_t(grupo));
    auto *b = new QToolButton(g.corpo);
    b->setObjectName(nome);
    b->setText(texto);
    b->setIcon(icone);
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(30);
    g.layout->addWidget(b);
    return b;
}

QString BarraGrupos::titulo(int grupo) const {
    return m_grupos.at(std::size_t(grupo)).cabecalho->text();
}

QToolButton *BarraGrupos::cabecalho(int grupo) const {
    return m_grupos.at(std::size_t(grupo)).cabecalho;
}

QList<QToolButton *> BarraGrupos::botoes(int grupo) const {
    // Only the body's direct QToolButton children are counted.
    return m_grupos.at(std::size_t(grupo))
        .corpo->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
}

void BarraGrupos::abrirGrupo(int grupo) {
    // Any index other than -1 that lies outside 0..grupos()-1 closes all groups; for example, 5
    // with three groups.
    if (grupo < -1 || grupo >= grupos())
        grupo = -1;
    for (int i = 0; i < grupos(); ++i) {
        const bool aberto = i == grupo;
        Grupo &g = m_grupos[std::size_t(i)];
        g.cabecalho->setChecked(aberto);
        g.cabecalho->setArrowType(aberto ? Qt::DownArrow : Qt::RightArrow);
        g.corpo->setVisible(aberto);
    }
    // Reopening the group that is already open emits nothing.
    if (m_aberto != grupo) {
        m_aberto = grupo;
        emit grupoAlterado(grupo);
    }
}

} // namespace qorb
