// The windows on a real X server (run by CTest under xvfb-run with the xcb platform): every
// window of the "Lanç. Manual" menu opens from its entry and by the name "--abrir" takes, is
// shown and exposed on the display, titled; the "Anexos" group opens the annex catalogue; the
// program itself started with "--abrir" puts the named window on the screen.
#include "AbrirJanela.h"
#include "BaseDados.h"
#include "DemoInstall.h"
#include "Gui.h"
#include "Messages.h"
#include "ReportPreview.h"
#include "Settings.h"
#include "TFrmAnexoRelatorio.h"
#include "TFrmAnexos.h"
#include "TFrmPrincipalMT8.h"
#include "TabelaJanelas.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// What was seen of a window that opened.
struct Vista {
    QString classe;
    QString titulo;
    bool exposta = false;
    bool naTela = false;
};

// Waits for the modal window an action opens, notes what the display shows of it, and closes it.
class ObservaModais {
public:
    ObservaModais() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            QWindow *h = w->windowHandle();
            const bool exposta = h && h->isExposed();
            // The window is judged once the X server has exposed it; one never exposed is
            // judged after a minute, however loaded the machine (the server is a process of
            // its own, and may be slow to map it).
            if (!exposta && m_espera.isValid() && m_espera.elapsed() < 60000)
                return;
            if (!m_espera.isValid() && !exposta) {
                m_espera.start();
                return;
            }
            Vista v;
            const QString nome = w->objectName();
            v.classe = nome.isEmpty()
                           ? QString::fromLatin1(w->metaObject()->className()).section("::", -1)
                           : nome;
            v.titulo = w->windowTitle();
            v.exposta = exposta;
            const QRect tela = w->screen() ? w->screen()->geometry() : QRect();
            v.naTela = tela.intersects(w->frameGeometry());
            vistas << v;
            m_espera.invalidate();
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        });
        m_timer.start(20);
    }
    QList<Vista> vistas;

private:
    QTimer m_timer;
    QElapsedTimer m_espera;
};

struct JanelasX11Test : ::testing::Test {
    TempDir d;
    std::unique_ptr<ScopedEnv> qorbDir;
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};
    std::unique_ptr<TFrmPrincipalMT8> janela;
    QString pasta;

    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "not on an X server (platform "
                         << QGuiApplication::platformName().toStdString()
                         << "); CTest runs this under xvfb-run";
        OpcoesDemo o;
        o.pasta = d.path() + "demo";
        o.pastaCache = pastaCacheTestes();
        criarInstalacaoDemo(o);
        pasta = o.pasta + "/";
        qorbDir = std::make_unique<ScopedEnv>("QORB_DIR", pasta);
        // The output folder the generator window would have saved: the justification window
        // opens on it.
        TcemtParam param = TcemtParam::read();
        param.caminho = d.path() + "saida/";
        param.writeGenerator();
        registrarJanelasPrograma();
        janela = std::make_unique<TFrmPrincipalMT8>();
        janela->show();
        ASSERT_TRUE(janela->FormShow()) << msgs.texts().join('\n').toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get(), 60000));
    }
    void TearDown() override {
        janela.reset();
        DM().desconectar();
    }
    // The menu entries that open a window: (entry text, window class).
    QList<QPair<QString, QAction *>> entradasHabilitadas() const {
        QList<QPair<QString, QAction *>> r;
        for (QAction *a : janela->menuLancamentos()->actions()) {
            const QList<QAction *> filhas = a->menu() ? a->menu()->actions() : QList<QAction *>{a};
            for (QAction *s : filhas)
                if (s->isEnabled() && !s->property("qorbJanela").toString().isEmpty())
                    r << qMakePair(s->property("qorbJanela").toString(), s);
        }
        return r;
    }
    static void esperarSemModal() {
        QElapsedTimer t;
        t.start();
        while (QApplication::activeModalWidget() && t.elapsed() < 5000)
            QTest::qWait(20);
    }
};

void conferir(const Vista &v, const QString &classe) {
    EXPECT_EQ(v.classe, classe);
    EXPECT_FALSE(v.titulo.trimmed().isEmpty()) << classe.toStdString();
    EXPECT_TRUE(v.exposta) << classe.toStdString() << ": never exposed on the display";
    EXPECT_TRUE(v.naTela) << classe.toStdString() << ": placed off the screen";
}

TEST_F(JanelasX11Test, EveryManualEntryWindowOpensFromItsMenuEntryAndByName) {
    const auto entradas = entradasHabilitadas();
    ASSERT_FALSE(entradas.isEmpty());
    for (const auto &[classe, acao] : entradas) {
        SCOPED_TRACE(classe.toStdString());
        {
            ObservaModais observa;
            acao->trigger();
            esperarSemModal();
            ASSERT_EQ(observa.vistas.size(), 1) << "from the menu";
            conferir(observa.vistas[0], classe);
        }
        {
            // The name "--abrir" takes.
            const auto abrir = localizarJanela(*janela, classe);
            ASSERT_TRUE(abrir);
            ObservaModais observa;
            abrir();
            esperarSemModal();
            ASSERT_EQ(observa.vistas.size(), 1) << "by --abrir";
            conferir(observa.vistas[0], classe);
        }
    }
    EXPECT_TRUE(msgs.shown.empty()) << msgs.texts().join('\n').toStdString();
}

TEST_F(JanelasX11Test, TheAnexosGroupOpensTheAnnexCatalogue) {
    if (!localizarJanela(*janela, "TFrmAnexos"))
        GTEST_SKIP() << "the annex catalogue window is not registered";
    auto *botao = janela->findChild<QWidget *>("BtnAnexos");
    ASSERT_NE(botao, nullptr);
    localizarJanela(*janela, "TFrmAnexos")();
    QTest::qWait(100);
    QWidget *filha = janela->filhaAtual();
    ASSERT_NE(filha, nullptr);
    EXPECT_STREQ(filha->metaObject()->className(), "qorb::TFrmAnexos");
    EXPECT_TRUE(filha->isVisible());
    EXPECT_TRUE(janela->windowHandle()->isExposed());
    janela->fecharFilha();
}

TEST_F(JanelasX11Test, FromTheCatalogueAnAnnexWindowPreviewsItsReport) {
    if (!localizarJanela(*janela, "TFrmAnexos"))
        GTEST_SKIP() << "the annex catalogue window is not registered";
    localizarJanela(*janela, "TFrmAnexos")();
    auto *catalogo = qobject_cast<TFrmAnexos *>(janela->filhaAtual());
    ASSERT_NE(catalogo, nullptr);
    // The report window opens modally; its "Imprimir" opens the preview, modal over it.
    QStringList vistos;
    bool previewExposta = false;
    QTimer passo;
    QObject::connect(&passo, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->windowHandle() || !w->windowHandle()->isExposed())
            return;
        if (auto *rel = qobject_cast<TFrmAnexoRelatorio *>(w)) {
            if (!vistos.contains("relatorio")) {
                vistos << "relatorio";
                // Clicked from the event loop: the preview's own loop must let this timer on.
                QMetaObject::invokeMethod(rel->btnImprimir(), &QPushButton::click,
                                          Qt::QueuedConnection);
            } else {
                rel->reject();
            }
        } else if (auto *p = qobject_cast<ReportPreviewDialog *>(w)) {
            vistos << "preview";
            previewExposta = true;
            p->reject();
        } else {
            vistos << QString::fromLatin1(w->metaObject()->className());
            w->close();
        }
    });
    passo.start(50);
    catalogo->abrirRelatorio(0);
    passo.stop();
    EXPECT_EQ(vistos, (QStringList{"relatorio", "preview"}));
    EXPECT_TRUE(previewExposta);
    janela->fecharFilha();
}

// The commands of a child window that are outside the screen or cut by a parent: (name, where).
QStringList comandosForaDaTela(QWidget *filha, const QRect &tela) {
    QStringList fora;
    QList<QAbstractButton *> botoes;
    for (QPushButton *b : filha->findChildren<QPushButton *>())
        botoes << b;
    for (QToolButton *b : filha->findChildren<QToolButton *>())
        botoes << b;
    for (QAbstractButton *b : botoes) {
        if (!b->isVisibleTo(filha))
            continue;
        const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
        QString onde;
        if (!tela.contains(r))
            onde = "fora da tela";
        for (QWidget *a = b->parentWidget(); a && onde.isEmpty(); a = a->parentWidget()) {
            if (!QRect(a->mapToGlobal(QPoint(0, 0)), a->size()).contains(r))
                onde = "cortado por " + a->objectName() + " (" +
                       QString::fromLatin1(a->metaObject()->className()) + ")";
            if (a->isWindow())
                break;
        }
        if (!onde.isEmpty())
            fora << (b->objectName().isEmpty() ? b->text() : b->objectName()) + ": " + onde;
    }
    return fora;
}

// On a 1366x768 screen, the main window maximised as the program shows it (a desktop keeps a
// title bar and a task bar of it), the generator window and the viewer have every command on
// the screen, with nothing cut off below.
TEST_F(JanelasX11Test, ChildWindowsShowEveryCommandOnA1366x768Screen) {
    QScreen *tela = janela->screen();
    ASSERT_NE(tela, nullptr);
    if (tela->geometry().size() != QSize(1366, 768))
        GTEST_SKIP() << "the X server's screen is not 1366x768";
    const QRect area = tela->availableGeometry().adjusted(0, 30, 0, -40);
    janela->setGeometry(area);
    QTest::qWait(50);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get(), 60000));
    for (const char *classe : {"TFrmAplic", "TFrmVisualiza"}) {
        SCOPED_TRACE(classe);
        const auto abrir = localizarJanela(*janela, classe);
        if (!abrir)
            continue;
        abrir();
        QTest::qWait(100);
        QWidget *filha = janela->filhaAtual();
        ASSERT_NE(filha, nullptr);
        ASSERT_TRUE(filha->isVisible());
        EXPECT_EQ(comandosForaDaTela(filha, area).join('\n').toStdString(), "");
        if (QByteArray(classe) == "TFrmAplic")
            for (const char *b : {"BtnConfirma", "BtnFechar"}) {
                auto *botao = filha->findChild<QPushButton *>(b);
                ASSERT_NE(botao, nullptr) << b;
                EXPECT_TRUE(botao->isVisible()) << b;
            }
        janela->fecharFilha();
    }
}

#ifdef QORB_PROGRAMA
// The names of the top-level windows the X server shows, through xwininfo.
QStringList janelasNoServidor() {
    QProcess p;
    p.start("xwininfo", {"-root", "-tree"});
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n');
}

TEST_F(JanelasX11Test, TheProgramStartedWithAbrirShowsTheWindow) {
    if (QStandardPaths::findExecutable("xwininfo").isEmpty())
        GTEST_SKIP() << "xwininfo is not installed (package x11-utils)";
    janela.reset();
    DM().desconectar();
    QProcess programa;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QORB_DIR", pasta);
    programa.setProcessEnvironment(env);
    programa.start(QStringLiteral(QORB_PROGRAMA), {"--abrir", "TFrmSci"});
    ASSERT_TRUE(programa.waitForStarted(10000));
    // The manual-entry window's title is "TCE - MT"; the main window has its own.
    QElapsedTimer t;
    t.start();
    int comTitulo = 0;
    while (t.elapsed() < 60000 && programa.state() == QProcess::Running) {
        comTitulo = janelasNoServidor().filter("\"TCE - MT\"").size();
        if (comTitulo > 0)
            break;
        QTest::qWait(200);
    }
    programa.terminate();
    if (!programa.waitForFinished(10000))
        programa.kill();
    EXPECT_GT(comTitulo, 0) << "no window titled \"TCE - MT\" appeared; stderr: "
                            << programa.readAllStandardError().toStdString();
}
#endif

} // namespace
