// The program's style paints the elements a run repaints often (frames, scroll bars, progress
// bars) without handing fills to Qt's thread pool, and looks as the desktop's style does.
//
// This binary counts the fills Qt's raster engine hands to its pool: it defines the pool's
// start(function) itself (the executable's definition comes first for the Qt libraries), running
// each piece at once and counting it. It holds only these tests for that reason.
#include "PinturaEmLadrilhos.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QThreadPool>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
int g_pedacos = 0;
} // namespace

void QThreadPool::start(std::function<void()> tarefa, int) {
    ++g_pedacos;
    tarefa();
}

namespace qorb {
namespace {

struct Caso {
    const char *nome;
    std::function<QWidget *()> criar;
};

const std::vector<Caso> &casos() {
    static const std::vector<Caso> c = {
        {"barra vertical",
         [] {
             auto *b = new QScrollBar(Qt::Vertical);
             b->resize(14, 440);
             b->setRange(0, 50);
             b->setValue(10);
             return b;
         }},
        {"barra horizontal",
         [] {
             auto *b = new QScrollBar(Qt::Horizontal);
             b->resize(680, 14);
             b->setRange(0, 50);
             b->setValue(35);
             return b;
         }},
        {"progresso",
         [] {
             auto *b = new QProgressBar;
             b->resize(1056, 22);
             b->setRange(0, 100);
             b->setValue(40);
             return b;
         }},
        {"grupo",
         [] {
             auto *g = new QGroupBox(QStringLiteral("Opções"));
             g->resize(300, 400);
             return g;
         }},
        {"abas",
         [] {
             auto *t = new QTabWidget;
             t->addTab(new QWidget, QStringLiteral("Geração de Arquivos"));
             t->addTab(new QWidget, QStringLiteral("Log"));
             t->resize(1000, 600);
             return t;
         }},
        {"lista",
         [] {
             auto *t = new QTreeWidget;
             t->setColumnCount(3);
             for (int i = 0; i < 60; ++i)
                 t->addTopLevelItem(new QTreeWidgetItem(
                     {QStringLiteral("EMPENHO.XML"), QStringLiteral("Mensal"), QString::number(i)}));
             t->resize(500, 400);
             return t;
         }},
    };
    return c;
}

struct Retrato {
    QImage imagem;
    int pedacos = 0;
};

Retrato retratar(const Caso &c) {
    std::unique_ptr<QWidget> w(c.criar());
    w->show();
    QApplication::processEvents();
    Retrato r;
    r.imagem = QImage(w->size(), QImage::Format_ARGB32_Premultiplied);
    r.imagem.fill(Qt::white);
    g_pedacos = 0;
    w->render(&r.imagem);
    r.pedacos = g_pedacos;
    return r;
}

TEST(PinturaEmLadrilhos, FramesScrollAndProgressBarsPaintWithoutThePoolAndLookTheSame) {
    std::vector<Retrato> antes;
    for (const Caso &c : casos())
        antes.push_back(retratar(c));
    // The fault this guards against: the desktop's style hands these fills to the pool.
    EXPECT_GT(antes[0].pedacos, 0) << "the raster engine no longer splits fills: review the style";

    const QString nome = QApplication::style()->name();
    QApplication::setStyle(estiloEmLadrilhos());
    for (std::size_t i = 0; i < casos().size(); ++i) {
        SCOPED_TRACE(casos()[i].nome);
        const Retrato depois = retratar(casos()[i]);
        EXPECT_EQ(depois.pedacos, 0);
        const QImage &a = antes[i].imagem;
        const QImage &b = depois.imagem;
        ASSERT_EQ(a.size(), b.size());
        // The same pixels, but for a few where faint translucent strokes overlap inside an image
        // tile (an 8-bit tile keeps a faint colour less exactly): a few shades apart. A tile
        // drawn twice, or a stroke lost or added at a tile's edge, changes far more.
        int diferentes = 0, maiorDiferenca = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (p == q)
                    continue;
                ++diferentes;
                for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                    maiorDiferenca = std::max(maiorDiferenca, std::abs(d));
            }
        EXPECT_LE(diferentes, a.width() * a.height() / 1000);
        EXPECT_LE(maiorDiferenca, 24);
    }
    QApplication::setStyle(nome);
}

} // namespace
} // namespace qorb
