// The manual-entry menu as the program builds it, and "--abrir NOME": a window opened by its menu
// text, its command's caption or its class name; an unknown name is refused with the list.
#include "AbrirJanela.h"
#include "BaseDados.h"
#include "DemoInstall.h"
#include "Gui.h"
#include "Messages.h"
#include "RegistroJanelas.h"
#include "Settings.h"
#include "TFrmPrincipalMT8.h"
#include "TabelaJanelas.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Closes whatever modal window opens and notes which it was.
class FechaModais {
public:
    // Polls every 20 ms instead of waiting on a signal. If the code under test blocks in a modal
    // window's own event loop, the timer still fires inside that loop, so the triggering call
    // returns once the window is closed here.
    FechaModais() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                // The window's class: its object name, else its C++ class.
                const QString nome = w->objectName();
                // Records the name before closing it, so a test can compare the list with the one
                // class it expects. For a class in namespace qorb, className() gives
                // "qorb::TFrmX", and section("::", -1) keeps "TFrmX".
                abertos
                    << (nome.isEmpty()
                            ? QString::fromLatin1(w->metaObject()->className()).section("::", -1)
                            : nome);
                // Rejecting a dialog makes it return as cancelled. Any other modal widget is
                // simply closed.
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->reject();
                else
                    w->close();
            }
        });
        // The timer is a member, so polling stops when the object leaves scope. Each check
        // therefore builds its own FechaModais just before it triggers a window.
        m_timer.start(20);
    }
    // Names of the modal windows closed, in the order they appeared. An empty list means none
    // opened.
    QStringList abertos;

private:
    QTimer m_timer;
};

// Each test gets a fresh demo installation in a temporary folder and a shown, initialised main
// window. A recorder captures every message the program would show the user.
struct AbrirJanelaTest : ::testing::Test {
    TempDir d;
    // Held by pointer because the demo folder is only known inside SetUp. It then lives until the
    // fixture is destroyed.
    std::unique_ptr<ScopedEnv> qorbDir;
    RecordingMessages msgs;
    // Declared after msgs, so it is constructed after the recorder it points at and destroyed
    // before it, since members are destroyed in reverse order.
    ScopedMessages scope{&msgs};
    std::unique_ptr<TFrmPrincipalMT8> janela;

    void SetUp() override {
        OpcoesDemo o;
        o.pasta = d.path() + "demo";
        o.pastaCache = pastaCacheTestes();
        // The demo must exist before QORB_DIR names it, and the windows are registered before the
        // frame is built.
        criarInstalacaoDemo(o);
        qorbDir = std::make_unique<ScopedEnv>("QORB_DIR", o.pasta + "/");
        registrarJanelasPrograma();
        janela = std::make_unique<TFrmPrincipalMT8>();
        janela->show();
        // A failed ASSERT in SetUp stops the test. The recorded messages explain why FormShow
        // refused.
        ASSERT_TRUE(janela->FormShow()) << msgs.texts().join('\n').toStdString();
    }
    void TearDown() override {
        // The frame goes first, then the shared data module is disconnected, so the next test
        // opens its own connection.
        janela.reset();
        DM().desconectar();
    }
};

} // namespace

TEST_F(AbrirJanelaTest, TheMenuListsTheCatalogueAndEnablesTheWindowsBuilt) {
    QStringList entradas;
    QStringList habilitadas;
    // Walks one level of submenus. A top entry with a submenu adds one "Group > Item" per child.
    // Disabled entries still go into entradas but not into habilitadas.
    for (QAction *a : janela->menuLancamentos()->actions()) {
        if (QMenu *m = a->menu()) {
            for (QAction *s : m->actions()) {
                entradas << a->text() + " > " + s->text();
                if (s->isEnabled())
                    habilitadas << s->property("qorbJanela").toString();
            }
        } else {
            entradas << a->text();
            if (a->isEnabled())
                habilitadas << a->property("qorbJanela").toString();
        }
    }
    const QStringList esperadas{
        "01 - Lei",
        "02 - LRF > Audiência Pública",
        "02 - LRF > Publicação de Anexos",
        "02 - LRF > Estimativa de Impacto",
        "03 - Banco não Oficial",
        "04 - Consórcios",
        "05 - Conselho Municipal > Cadastro",
        "05 - Conselho Municipal > Membros",
        "05 - Conselho Municipal > Reunião",
        "06 - Previdência > Benefício",
        "06 - Previdência > Contribuição",
        "06 - Previdência > Despesa Realizada",
        "06 - Previdência > Folha Segurado",
        "06 - Previdência > Origem do Recurso",
        "07 - Unidade Orçamentária",
        "08 - Diária (Transferido p/ Contas > Liquidação)",
        "09 - Dívida Ativa > Inscrição Dívida Tributária",
        "09 - Dívida Ativa > Inscrição Dívida não Tributária",
        "09 - Dívida Ativa > Baixa da Dívida Ativa Tributária",
        "09 - Dívida Ativa > Baixa da Dívida Ativa não Tributária",
        "10 - Controle Interno > SCI",
        "10 - Controle Interno > Normas",
        "10 - Controle Interno > Plano",
        "11 - Responsável > Cadastro Responsável",
        "11 - Responsável > Remuneração Responsável",
        "11 - Responsável > Responsável Período Atividade",
        "11 - Responsável > Responsável Declaração Bem",
        "11 - Responsável > Responsável Saldo Dívida",
        "12 - Dívida Pública > Inscrição",
        "12 - Dívida Pública > Saldo da Dívida",
        "13 - LDO - Passivo/Riscos",
        "14 - Licitação > Certidão de Participantes",
        "15 - Documentos > Parametrização dos Documentos",
        "15 - Documentos > Justificativa de DOC Não Enviado",
        "15 - Documentos > Documentos Diversos",
        "16 - Receitas Inexistêntes",
    };
    // QStringList equality compares element by element, so the menu must keep exactly this order.
    EXPECT_EQ(entradas, esperadas);
    // Enabled: the windows built, and "16", which exists and does nothing.
    QStringList construidas;
    // "16" is enabled but has an empty class, so dropping empties leaves only entries that name a
    // window.
    for (const QString &e : habilitadas)
        if (!e.isEmpty())
            construidas << e;
    // Exactly the windows built are enabled, whatever order they were registered in.
    QStringList esperadasConstruidas = janelasManuaisConstruidas();
    // The justification window keeps a file, not a table: it has no descriptor.
    esperadasConstruidas << "TFrmJustificaDoc";
    // Sorting both lists makes the check independent of the order in which windows were
    // registered.
    construidas.sort();
    esperadasConstruidas.sort();
    EXPECT_EQ(construidas, esperadasConstruidas);
    EXPECT_FALSE(janela->acaoMenu("08 - Diária (Transferido p/ Contas > Liquidação)")->isEnabled());
    QAction *nada = janela->acaoMenu("16 - Receitas Inexistêntes");
    ASSERT_NE(nada, nullptr);
    EXPECT_TRUE(nada->isEnabled());
    // Triggering "16" must open no modal and show no message. processEvents runs anything it
    // queued while the closer is still alive.
    FechaModais fecha;
    nada->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(fecha.abertos.isEmpty());
    EXPECT_TRUE(msgs.shown.empty());
}

// Every row of the table of windows, opened where the program opens it: a menu entry by its
// text, a command button by its class, any other window through the registry. Each opens its
// own window and nothing else; the entries without a window are where the table puts them.
TEST_F(AbrirJanelaTest, EveryWindowOfTheTableOpensFromItsPlace) {
    // The justification window opens on the output folder the generator window saved.
    TcemtParam param = TcemtParam::read();
    // writeGenerator saves this path, so the justification window finds an existing output folder.
    param.caminho = d.path() + "saida/";
    ASSERT_TRUE(QDir().mkpath(param.caminho));
    param.writeGenerator();
    // The same naming rule that FechaModais uses, applied to a child window of the frame.
    auto nomeDe = [](QWidget *w) {
        return w->objectName().isEmpty()
                   ? QString::fromLatin1(w->metaObject()->className()).section("::", -1)
                   : w->objectName();
    };
    int abertas = 0;
    for (const JanelaTabela &j : tabelaJanelas()) {
        const QString classe = QString::fromLatin1(j.classe);
        // Labels failures with the menu text or, for rows without one, the class.
        SCOPED_TRACE(j.menu.legenda ? j.menu.legenda : j.classe);
        if (j.menu.legenda) {
            const QString grupo = QString::fromUtf8(j.menu.grupo);
            const QString legenda = QString::fromUtf8(j.menu.legenda);
            QAction *a =
                grupo.isEmpty() ? janela->acaoMenu(legenda) : janela->acaoMenu(grupo, legenda);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->property("qorbJanela").toString(), classe);
            // A menu entry is enabled unless its table row says Desabilitada.
            EXPECT_EQ(a->isEnabled(), j.menu.abertura != Abertura::Desabilitada);
            // A menu row without a window stops after these checks and is not counted.
            if (classe.isEmpty())
                continue;
            ASSERT_TRUE(janelaRegistrada(classe));
            FechaModais fecha;
            a->trigger();
            EXPECT_EQ(fecha.abertos, QStringList{classe});
        } else if (const auto abrir = localizarJanela(*janela, classe)) {
            FechaModais fecha;
            abrir();
            if (QWidget *filha = janela->filhaAtual()) {
                EXPECT_EQ(nomeDe(filha), classe);
                // Closing the child leaves the frame empty for the next row.
                janela->fecharFilha();
            } else {
                EXPECT_EQ(fecha.abertos, QStringList{classe});
            }
        } else {
            ASSERT_TRUE(janelaRegistrada(classe));
            FechaModais fecha;
            // Any other row must be registered. It is built with the frame as parent and shown
            // modally.
            mostrarModal(criarJanela(classe, janela.get()));
            EXPECT_EQ(fecha.abertos, QStringList{classe});
        }
        ++abertas;
    }
    // Every manual-entry window, the justification, the tempestive dates and the six settings
    // windows.
    EXPECT_EQ(abertas, janelasManuaisConstruidas().size() + 2 + 6);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.texts().join('\n').toStdString();
}

TEST_F(AbrirJanelaTest, AWindowOpensByItsMenuTextItsCaptionOrItsClassName) {
    // The cases cover a top-level menu text, a case-insensitive one, a group-qualified entry, a
    // bare submenu text, a class name in any case, and a caption.
    const struct {
        const char *nome;
        const char *janela;
    } casos[] = {
        {"03 - Banco não Oficial", "TFrmBcoNOficial"},
        {"04 - consórcios", "TFrmConsorcio"},
        {"10 - Controle Interno > SCI", "TFrmSci"},
        {"SCI", "TFrmSci"},
        {"Saldo da Dívida", "TFrmDividaSaldo"},
        {"Inscrição", "TFrmDividaPublica"},
        {"TFrmDocumentosDiversos", "TFrmDocumentosDiversos"},
        {"tfrmdividasaldo", "TFrmDividaSaldo"},
        {"TFrmGeral", "TFrmGeral"},
        {"Gerais", "TFrmGeral"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto abrir = localizarJanela(*janela, QString::fromUtf8(c.nome));
        ASSERT_TRUE(abrir);
        FechaModais fecha;
        abrir();
        EXPECT_EQ(fecha.abertos, QStringList{QString::fromLatin1(c.janela)});
    }
    // A child window of the frame.
    const auto entidade = localizarJanela(*janela, "TFrmEntidade");
    ASSERT_TRUE(entidade);
    entidade();
    ASSERT_NE(janela->filhaAtual(), nullptr);
    EXPECT_STREQ(janela->filhaAtual()->metaObject()->className(), "qorb::TFrmEntidade");
    janela->fecharFilha();
    EXPECT_TRUE(msgs.shown.empty()) << msgs.texts().join('\n').toStdString();
}

TEST_F(AbrirJanelaTest, AnUnknownNameIsRefusedWithTheNames) {
    // Refused: an unknown name, the empty string, text that only begins some entries, and the
    // disabled "08" entry.
    for (const char *nome : {"XYZ", "", "Inscrição Dívida",
                             "08 - Diária (Transferido p/ Contas > "
                             "Liquidação)"})
        EXPECT_FALSE(localizarJanela(*janela, QString::fromUtf8(nome))) << nome;
    // The message quotes the name, then lists each entry as two spaces, its text, and its class in
    // parentheses, ending with a newline.
    const QString erro = erroNomeDesconhecido(*janela, "XYZ");
    EXPECT_TRUE(erro.startsWith("Janela desconhecida: \"XYZ\"."));
    EXPECT_TRUE(erro.contains("  03 - Banco não Oficial (TFrmBcoNOficial)\n"));
    EXPECT_TRUE(erro.contains("  10 - Controle Interno > SCI (TFrmSci)\n"));
    EXPECT_TRUE(erro.contains("  Gerais (TFrmGeral)\n"));
    // This fails only if the message names TFrmLeiManual while that window is not among those
    // built.
    EXPECT_FALSE(erro.contains("TFrmLeiManual") &&
                 !janelasManuaisConstruidas().contains("TFrmLeiManual"));
}

#ifdef QORB_PROGRAMA
// Runs the built program as a separate process on the offscreen platform, waiting up to 60
// seconds. It must exit with code 64, with the refusal and the list on stderr.
TEST(AbrirJanelaPrograma, TheProgramRefusesAnUnknownNameBeforeOpening) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QORB_PROGRAMA), {"--abrir", "Janela Que Não Existe"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 64);
    const QString erro = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_TRUE(erro.contains("Janela desconhecida: \"Janela Que Não Existe\"."))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains("04 - Consórcios (TFrmConsorcio)")) << erro.toStdString();
}
#endif
