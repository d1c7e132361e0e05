#include "TfrmAguardeVista.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace qorb {

namespace {

// An hourglass, drawn rather than loaded so the window needs no resource file.
QPixmap ampulheta() {
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 70, 30), 2));
    p.drawLine(6, 3, 22, 3);
    p.drawLine(6, 25, 22, 25);
    QPainterPath vidro;
    vidro.moveTo(8, 4);
    vidro.lineTo(20, 4);
    vidro.lineTo(14, 14);
    vidro.lineTo(20, 24);
    vidro.lineTo(8, 24);
    vidro.lineTo(14, 14);
    vidro.closeSubpath();
    p.setPen(QPen(QColor(90, 70, 30), 1.5));
    p.setBrush(QColor(250, 245, 225));
    p.drawPath(vidro);
    QPainterPath areia;
    areia.moveTo(10, 23);
    areia.lineTo(18, 23);
    areia.lineTo(14, 17);
    areia.closeSubpath();
    areia.moveTo(11, 7);
    areia.lineTo(17, 7);
    areia.lineTo(14, 11);
    areia.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 170, 60));
    p.drawPath(areia);
    return pm;
}

} // namespace

TfrmAguardeVista::TfrmAguardeVista(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmAguardeVista"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kLargura, kAltura);
    setWindowOpacity(kOpacidade);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 240));
    setPalette(pal);

    auto *linha = new QHBoxLayout(this);
    linha->setContentsMargins(6, 3, 6, 3);
    linha->setSpacing(6);
    m_figura = new QLabel(this);
    m_figura->setPixmap(ampulheta());
    linha->addWidget(m_figura);
    auto *coluna = new QVBoxLayout;
    coluna->setSpacing(1);
    m_legenda = new QLabel(QStringLiteral("Aguarde..."), this);
    QFont f = m_legenda->font();
    f.setBold(true);
    m_legenda->setFont(f);
    coluna->addWidget(m_legenda);
    m_gauge = new QProgressBar(this);
    m_gauge->setRange(0, 1);
    m_gauge->setValue(0);
    m_gauge->setTextVisible(false);
    m_gauge->setFixedHeight(10);
    m_gauge->setVisible(false);
    coluna->addWidget(m_gauge);
    linha->addLayout(coluna, 1);
    QCoreApplication::instance()->installEventFilter(this);
}

bool TfrmAguardeVista::eventFilter(QObject *obj, QEvent *event) {
    const QEvent::Type tipo = event->type();
    if ((tipo == QEvent::Show || tipo == QEvent::Hide) && obj != this && obj->isWidgetType()) {
        auto *w = static_cast<QWidget *>(obj);
        const bool dialogo = w->isWindow() && (w->isModal() || w->windowType() == Qt::Dialog);
        if (tipo == QEvent::Show && dialogo && isVisible() && !m_encoberta) {
            m_encoberta = w;
            hide();
        } else if (tipo == QEvent::Hide && w == m_encoberta) {
            m_encoberta = nullptr;
            show();
            raise();
        }
    }
    return QWidget::eventFilter(obj, event);
}

void TfrmAguardeVista::setMaximo(int maximo) {
    m_gauge->setMaximum(maximo);
    m_gauge->setVisible(maximo != 1);
}

int TfrmAguardeVista::maximo() const {
    return m_gauge->maximum();
}

void TfrmAguardeVista::setPosicao(int posicao) {
    m_gauge->setValue(posicao);
    if (isVisible())
        m_gauge->repaint();
}

int TfrmAguardeVista::posicao() const {
    return m_gauge->value();
}

void TfrmAguardeVista::centralizar() {
    QRect area;
    if (QWidget *p = parentWidget())
        area = QRect(p->window()->mapToGlobal(QPoint(0, 0)), p->window()->size());
    else if (QScreen *s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isValid())
        move(area.center() - QPoint(kLargura / 2, kAltura / 2));
}

void TfrmAguardeVista::mostrar() {
    centralizar();
    show();
    raise();
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace qorb
