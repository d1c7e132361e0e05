// The program started on the demo install: every command of the main window opens its window
// without an error message.
#include "BaseDados.h"
#include "DemoInstall.h"
#include "Gui.h"
#include "Messages.h"
#include "TFrmPrincipalMT8.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Closes whatever modal window opens and notes its class.
class FechaModais {
public:
    FechaModais() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                abertos << QString::fromLatin1(w->metaObject()->className());
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->reject();
                else
                    w->close();
            }
        });
        m_timer.start(50);
    }
    QStringList abertos;

private:
    QTimer m_timer;
};

QStringList erros(const RecordingMessages &m) {
    QStringList out;
    for (const auto &r : m.shown)
        if (r.kind == MsgKind::Error)
            out << r.text;
    return out;
}

} // namespace

TEST(Programa, EveryWindowOpensOnTheDemoInstall) {
    TempDir d;
    OpcoesDemo o;
    o.pasta = d.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    ScopedEnv qorbDir("QORB_DIR", o.pasta + "/");
    RecordingMessages msgs;
    ScopedMessages scope(&msgs);
    std::vector<int> fins;
    setEncerramento([&](int c) { fins.push_back(c); });
    registrarJanelasPrograma();

    TFrmPrincipalMT8 janela;
    janela.show();
    ASSERT_TRUE(janela.FormShow()) << msgs.texts().join('\n').toStdString();

    // Child windows: one at a time, each replacing the last.
    const struct {
        const char *slot;
        const char *classe;
    } filhas[] = {
        {"BtnGeraXMLClick", "qorb::TFrmAplic"},
        {"BtnVisualizarClick", "qorb::TFrmVisualiza"},
        {"BtnEntidadeClick", "qorb::TFrmEntidade"},
    };
    for (const auto &f : filhas) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&janela, f.slot));
        QApplication::processEvents();
        ASSERT_NE(janela.filhaAtual(), nullptr) << f.slot;
        EXPECT_EQ(QString::fromLatin1(janela.filhaAtual()->metaObject()->className()), f.classe);
    }
    janela.fecharFilha();

    // Dialogs: each opens modally and is closed again.
    FechaModais fecha;
    for (const char *slot : {"BtnGeraisClick", "BtnFonteDespesaClick", "BtnFonteReceitaClick",
                             "BtnFonteRestosClick", "BtnTipoOrgaoClick"})
        ASSERT_TRUE(QMetaObject::invokeMethod(&janela, slot)) << slot;
    EXPECT_EQ(fecha.abertos,
              QStringList({"qorb::TFrmGeral", "qorb::TFrmDespesa", "qorb::TFrmReceita",
                           "qorb::TFrmResto", "qorb::TFrmTipoOrgao"}));
    // Every enabled entry of the manual-entry menu opens something or nothing, never an error.
    const QList<QAction *> acoes = janela.menuLancamentos()->findChildren<QAction *>();
    for (QAction *a : acoes)
        if (a->isEnabled() && !a->menu())
            a->trigger();
    EXPECT_TRUE(erros(msgs).isEmpty()) << erros(msgs).join("\n").toStdString();
    EXPECT_TRUE(fins.empty());
    setEncerramento({});
    DM().desconectar();
}
