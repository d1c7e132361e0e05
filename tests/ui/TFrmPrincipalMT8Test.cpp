// The main window: groups, menu, child windows, dialogs, "Sair", start-up failures.
#include "UiFixture.h"

#include "BarraGrupos.h"
#include "Datapacket.h"
#include "Funcoes.h"
#include "RegistroJanelas.h"
#include "TFrmAplic.h"
#include "TFrmPrincipalMT8.h"
#include "TabelaJanelas.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace qorb;

namespace {

// Every window name the main window may open from the registry.
const char *const kJanelasExternas[] = {"TFrmVisualiza",    "TFrmAnexos",    "TFrmEntidade",
                                        "TFrmGeral",        "TFrmDespesa",   "TFrmReceita",
                                        "TFrmResto",        "TFrmTipoOrgao", "TFrmLeiManual",
                                        "TFrmJustificaDoc", "TFrmLicitTemp"};

// Windows registered by a test are removed again at its end.
struct JanelasDeTeste {
    // Names registered through this helper, in registration order, so the destructor can undo
    // exactly them.
    QStringList nomes;
    // Runs even when an ASSERT leaves the test early, so a window registered by one test never
    // stays enabled in the next.
    ~JanelasDeTeste() {
        for (const QString &n : nomes)
            removerJanela(n);
    }
    // A plain child window with the name as its objectName.
    void filha(const QString &nome) {
        // Recorded before registering, so the name is removed at the end even if registration is
        // not reached.
        nomes << nome;
        // The name is captured by value, so the factory stays valid after this call returns.
        registrarJanela(nome, [nome](QWidget *p) {
            auto *w = new QWidget(p);
            w->setObjectName(nome);
            w->setWindowTitle(nome);
            return w;
        });
    }
    // A dialog that records its arguments and closes itself once shown.
    void dialogo(const QString &nome, std::vector<QVariantMap> *chamadas) {
        nomes << nome;
        registrarJanelaComArgs(nome, [nome, chamadas](QWidget *p, const QVariantMap &args) {
            chamadas->push_back(args);
            auto *d = new QDialog(p);
            d->setObjectName(nome);
            // The zero-delay reject is queued on the event loop, so a modal exec on this dialog
            // returns by itself instead of blocking the test; it is tied to d and dropped if d
            // goes first.
            QTimer::singleShot(0, d, &QDialog::reject);
            return d;
        });
    }
};

// Uses EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the
// failure names the missing button and the pointer is still returned.
QToolButton *botao(TFrmPrincipalMT8 &w, const char *nome) {
    auto *b = w.findChild<QToolButton *>(QString::fromLatin1(nome));
    EXPECT_NE(b, nullptr) << nome;
    return b;
}

// A receiver for QDesktopServices' URL handler, which calls the slot by name; it needs Q_OBJECT,
// hence the moc include at the end of the file.
class Url : public QObject {
    Q_OBJECT
public:
    // Every URL handed to the handler, in order.
    QList<QUrl> abertas;
public slots:
    // Its name must match the "abrir" string given to setUrlHandler.
    void abrir(const QUrl &url) { abertas << url; }
};

} // namespace

// Each test starts from the start-up menu with no window built; a test registers only the windows
// it needs, through JanelasDeTeste.
class Principal : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The menu as the program's start-up registers it, with no window built.
        registrarTabelaJanelas();
        // Unregisters every class of the table, so every command depending on one starts disabled.
        for (const JanelaTabela &j : tabelaJanelas())
            removerJanela(QString::fromLatin1(j.classe));
        // The windows outside the table are unregistered too.
        for (const char *n : kJanelasExternas)
            removerJanela(QString::fromLatin1(n));
    }
};

TEST_F(Principal, GroupsCommandsAndPanesAfterStartUp) {
    TFrmPrincipalMT8 w;
    w.show();
    // FormShow reports success as true; on success no message is shown.
    ASSERT_TRUE(w.FormShow());
    EXPECT_TRUE(msgs.shown.empty());
    BarraGrupos *b = w.barraGrupos();
    ASSERT_EQ(b->grupos(), 3);
    const QStringList grupos{b->titulo(0), b->titulo(1), b->titulo(2)};
    EXPECT_EQ(grupos, QStringList({"Aplic", "Anexos", "Configurações"}));
    // Texts of the buttons of group g, in their order in the bar.
    auto textos = [&](int g) {
        QStringList t;
        for (QToolButton *x : b->botoes(g))
            t << x->text();
        return t;
    };
    EXPECT_EQ(textos(0), QStringList({"Lanç. Manual", "Visualizar XML", "Site PUG", "LRF Cidadão",
                                      "Gera XML 2012"}));
    EXPECT_EQ(textos(1), QStringList({"Anexos TCE/MT"}));
    EXPECT_EQ(textos(2), QStringList({"Entidade", "Gerais", "Fonte Despesa", "Fonte Receita",
                                      "Fonte Restos", "Tipo de Orgão"}));
    // Every group closed; one open at a time.
    EXPECT_EQ(b->grupoAberto(), -1);
    // Clicking a closed header opens that group.
    QTest::mouseClick(b->cabecalho(2), Qt::LeftButton);
    EXPECT_EQ(b->grupoAberto(), 2);
    EXPECT_TRUE(botao(w, "BtnGerais")->isVisible());
    // Opening another group closes the open one, so its buttons are hidden.
    QTest::mouseClick(b->cabecalho(0), Qt::LeftButton);
    EXPECT_EQ(b->grupoAberto(), 0);
    EXPECT_FALSE(botao(w, "BtnGerais")->isVisible());
    // Clicking the open group's header closes it, leaving none open (-1).
    QTest::mouseClick(b->cabecalho(0), Qt::LeftButton);
    EXPECT_EQ(b->grupoAberto(), -1);

    // Unbuilt windows: their commands are disabled; the generator is built in.
    for (const char *n : {"BtnVisualizar", "BtnAnexos", "BtnEntidade", "BtnGerais",
                          "BtnFonteDespesa", "BtnFonteReceita", "BtnFonteRestos", "BtnTipoOrgao"})
        EXPECT_FALSE(botao(w, n)->isEnabled()) << n;
    // These four need no registered window.
    for (const char *n : {"BtnLancManual", "BtnSitePUG", "BtnLRF", "BtnGeraXML"})
        EXPECT_TRUE(botao(w, n)->isEnabled()) << n;

    // Status bar panes.
    EXPECT_EQ(w.painel("Exerc")->text(), "Ex: 2012");
    // The client pane shows CLNT1 from CADCLI, trimmed.
    EXPECT_EQ(w.painel("SCliente")->text(),
              DM().abrir("SELECT CLNT1 FROM CADCLI").primeiro("CLNT1").trimmed());
    EXPECT_EQ(w.painel("Vrs")->text(), "Vrs: " + GetBuildInfo());
    // The clock allows one or two hour digits, e.g. "9:05:07" or "10:05:07".
    EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d\\d:\\d\\d$")
                    .match(w.painel("PainelHora")->text())
                    .hasMatch());
    EXPECT_FALSE(w.painel("PainelData")->text().isEmpty());
    // The date is never cut, even on a narrow window: the pane is as wide as its text.
    w.resize(640, w.height());
    // Lets the resize reach the layout before the label is measured.
    QApplication::processEvents();
    for (QLabel *d : {w.painel("PainelData")})
        EXPECT_GE(d->contentsRect().width(), d->fontMetrics().horizontalAdvance(d->text()))
            << d->text().toStdString();
    // The doubled text contains the full sentence from whatever point the pane's text starts, so
    // the check holds even if the text is shown rotated.
    EXPECT_TRUE((w.painel("PainelTexto")->text() + w.painel("PainelTexto")->text())
                    .contains("Tribunal de Contas do Estado do Mato Grosso"));
}

TEST_F(Principal, ManualEntryMenuHasEveryEntryAndDisablesUnbuiltOnes) {
    TFrmPrincipalMT8 w;
    QMenu *m = w.menuLancamentos();
    QStringList topo;
    for (QAction *a : m->actions())
        topo << a->text();
    EXPECT_EQ(topo, QStringList(
                        {"01 - Lei", "02 - LRF", "03 - Banco não Oficial", "04 - Consórcios",
                         "05 - Conselho Municipal", "06 - Previdência", "07 - Unidade Orçamentária",
                         "08 - Diária (Transferido p/ Contas > Liquidação)", "09 - Dívida Ativa",
                         "10 - Controle Interno", "11 - Responsável", "12 - Dívida Pública",
                         "13 - LDO - Passivo/Riscos", "14 - Licitação", "15 - Documentos",
                         "16 - Receitas Inexistêntes"}));
    // A top-level entry and the texts of its submenu, in order.
    struct Sub {
        const char *entrada;
        QStringList subs;
    };
    const Sub subs[] = {
        {"02 - LRF", {"Audiência Pública", "Publicação de Anexos", "Estimativa de Impacto"}},
        {"05 - Conselho Municipal", {"Cadastro", "Membros", "Reunião"}},
        {"06 - Previdência",
         {"Benefício", "Contribuição", "Despesa Realizada", "Folha Segurado", "Origem do Recurso"}},
        {"09 - Dívida Ativa",
         {"Inscrição Dívida Tributária", "Inscrição Dívida não Tributária",
          "Baixa da Dívida Ativa Tributária", "Baixa da Dívida Ativa não Tributária"}},
        {"10 - Controle Interno", {"SCI", "Normas", "Plano"}},
        {"11 - Responsável",
         {"Cadastro Responsável", "Remuneração Responsável", "Responsável Período Atividade",
          "Responsável Declaração Bem", "Responsável Saldo Dívida"}},
        {"12 - Dívida Pública", {"Inscrição", "Saldo da Dívida"}},
        {"14 - Licitação", {"Certidão de Participantes"}},
        {"15 - Documentos",
         {"Parametrização dos Documentos", "Justificativa de DOC Não Enviado",
          "Documentos Diversos"}},
    };
    // Counts every submenu entry seen: 3+3+5+4+3+5+2+1+3 = 29.
    int entradas = 0;
    for (const Sub &s : subs) {
        // Entries are looked up by their full text; fromUtf8 keeps the accented characters.
        QAction *a = w.acaoMenu(QString::fromUtf8(s.entrada));
        ASSERT_NE(a, nullptr) << s.entrada;
        ASSERT_NE(a->menu(), nullptr) << s.entrada;
        QStringList t;
        for (QAction *x : a->menu()->actions()) {
            t << x->text();
            // No window is registered, so every submenu entry starts disabled.
            EXPECT_FALSE(x->isEnabled()) << x->text().toStdString();
            ++entradas;
        }
        EXPECT_EQ(t, s.subs);
    }
    EXPECT_EQ(entradas, 29);
    for (const char *e :
         {"01 - Lei", "03 - Banco não Oficial", "04 - Consórcios", "07 - Unidade Orçamentária",
          "08 - Diária (Transferido p/ Contas > Liquidação)", "13 - LDO - Passivo/Riscos"})
        EXPECT_FALSE(w.acaoMenu(QString::fromUtf8(e))->isEnabled()) << e;

    // "16 - Receitas Inexistêntes" exists and does nothing.
    QAction *nada = w.acaoMenu("16 - Receitas Inexistêntes");
    ASSERT_NE(nada, nullptr);
    // Entry 16 stays enabled, and triggering it shows no message and opens no child.
    EXPECT_TRUE(nada->isEnabled());
    nada->trigger();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(w.filhaAtual(), nullptr);

    // A registered window enables its entry, which opens it as a dialog.
    JanelasDeTeste j;
    std::vector<QVariantMap> chamadas;
    // Registered after the window was built, so atualizarComandos must run before the entry can
    // reflect it.
    j.dialogo("TFrmLeiManual", &chamadas);
    w.atualizarComandos();
    QAction *lei = w.acaoMenu("01 - Lei");
    EXPECT_TRUE(lei->isEnabled());
    lei->trigger();
    // The dialog factory ran once; it rejects itself, so trigger returns.
    EXPECT_EQ(chamadas.size(), 1u);
    // Registering TFrmLeiManual enables only "01 - Lei", not the other entries.
    EXPECT_FALSE(w.acaoMenu("08 - Diária (Transferido p/ Contas > Liquidação)")->isEnabled());
}

TEST_F(Principal, ASecondChildReplacesTheFirstAndSairClosesOnlyTheChild) {
    JanelasDeTeste j;
    // Both windows are registered before the main window is built, so their buttons start enabled.
    j.filha("TFrmVisualiza");
    j.filha("TFrmEntidade");
    TFrmPrincipalMT8 w;
    w.show();
    ASSERT_TRUE(w.FormShow());
    EXPECT_TRUE(botao(w, "BtnVisualizar")->isEnabled());
    // Opens the group so that its button is shown before it is clicked.
    w.barraGrupos()->abrirGrupo(0);
    QTest::mouseClick(botao(w, "BtnVisualizar"), Qt::LeftButton);
    // A QPointer turns null once the widget is destroyed, which is what shows the first child is
    // gone.
    QPointer<QWidget> primeira = w.filhaAtual();
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(primeira->objectName(), "TFrmVisualiza");
    // The parent widget is the MDI sub-window holding the child.
    EXPECT_TRUE(primeira->parentWidget()->isMaximized());

    w.barraGrupos()->abrirGrupo(2);
    QTest::mouseClick(botao(w, "BtnEntidade"), Qt::LeftButton);
    EXPECT_TRUE(primeira.isNull()); // closed and destroyed
    ASSERT_NE(w.filhaAtual(), nullptr);
    EXPECT_EQ(w.filhaAtual()->objectName(), "TFrmEntidade");
    // The area holds only the new child.
    EXPECT_EQ(w.areaFilhas()->subWindowList().size(), 1);

    // "Sair" with a child: only the child goes, nothing is asked.
    QTest::mouseClick(botao(w, "BtnSair"), Qt::LeftButton);
    EXPECT_EQ(w.filhaAtual(), nullptr);
    EXPECT_TRUE(w.areaFilhas()->subWindowList().isEmpty());
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_TRUE(w.isVisible());

    // The generator window is a child too.
    w.barraGrupos()->abrirGrupo(0);
    QTest::mouseClick(botao(w, "BtnGeraXML"), Qt::LeftButton);
    ASSERT_NE(qobject_cast<TFrmAplic *>(w.filhaAtual()), nullptr);
    EXPECT_EQ(w.filhaAtual()->windowTitle(), "Gerador XML (Aplic)");
}

// msgs.answers sets the answer for the next question; No keeps the program running.
TEST_F(Principal, SairWithoutChildAsksAndEndsOnlyOnYes) {
    TFrmPrincipalMT8 w;
    w.show();
    ASSERT_TRUE(w.FormShow());
    msgs.answers = {MsgButton::No};
    QTest::mouseClick(botao(w, "BtnSair"), Qt::LeftButton);
    ASSERT_EQ(msgs.shown.size(), 1u);
    const MessageRequest &r = msgs.shown[0];
    EXPECT_EQ(r.text, "Deseja Finalizar o Módulo TCE/MT?");
    EXPECT_EQ(r.title, "Atenção");
    EXPECT_EQ(r.kind, MsgKind::Warning);
    // Yes first, No second, with No the default.
    EXPECT_EQ(r.buttons, (std::vector<MsgButton>{MsgButton::Yes, MsgButton::No}));
    EXPECT_EQ(r.defaultButton, MsgButton::No);
    EXPECT_TRUE(w.isVisible());

    // Answering Yes hides the main window.
    msgs.answers = {MsgButton::Yes};
    QTest::mouseClick(botao(w, "BtnSair"), Qt::LeftButton);
    EXPECT_EQ(msgs.shown.size(), 2u);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Principal, LrfCidadaoMissingWarnsWithTheProgramFolder) {
    TFrmPrincipalMT8 w;
    w.barraGrupos()->abrirGrupo(0);
    // The fixture's program folder loses the executable, so the click finds it missing.
    QFile::remove(pasta + "LRF_CIDADAO_MT.EXE");
    QTest::mouseClick(botao(w, "BtnLRF"), Qt::LeftButton);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Arquivo \"LRF_CIDADAO_MT.EXE\" não encontrado na pasta \"" +
                                      ProgramFolder() + "\" !!!");
    EXPECT_EQ(msgs.shown[0].title, "Atenção");
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Warning);
}

TEST_F(Principal, SitePugOpensTheCourtPortal) {
    Url url;
    // https URLs go to url.abrir instead of a browser.
    QDesktopServices::setUrlHandler("https", &url, "abrir");
    TFrmPrincipalMT8 w;
    w.BtnSitePUGClick();
    // The handler is removed before the ASSERT, so a failure cannot leave it installed for later
    // tests.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(url.abertas.size(), 1);
    EXPECT_EQ(url.abertas[0], QUrl(kSitePUG));
}

// Without a browser the click tells the user so, with the address to type.
TEST_F(Principal, SitePugWithoutABrowserShowsTheAddress) {
    TempDir vazia;
    // With PATH on an empty folder and both browser variables empty, no browser can be found.
    const ScopedEnv semCaminho("PATH", vazia.path());
    const ScopedEnv semNavegador("BROWSER", "");
    const ScopedEnv semPadrao("DEFAULT_BROWSER", "");
    TFrmPrincipalMT8 w;
    w.BtnSitePUGClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(kSitePUG)) << msgs.shown[0].text.toStdString();
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Information);
}

TEST_F(Principal, DatabaseFailureShowsTheMessageAndEndsTheProgram) {
    // With the session closed and QORB_DIR on an empty folder, connecting fails for lack of
    // QORB.INI.
    DM().desconectar();
    TempDir vazia; // no QORB.INI, no database
    const ScopedEnv outro("QORB_DIR", vazia.path());
    TFrmPrincipalMT8 w;
    EXPECT_FALSE(w.FormShow());
    ASSERT_FALSE(msgs.shown.empty());
    // The suite's text, then the reason: here, the settings file that is missing and where.
    EXPECT_TRUE(msgs.shown.back().text.startsWith(
        "Erro ao Conectar com a Base de Dados!\nO Módulo será Finalizado!!\n\n"))
        << msgs.shown.back().text.toStdString();
    EXPECT_TRUE(msgs.shown.back().text.contains("o arquivo QORB.INI não existe em " + vazia.path()))
        << msgs.shown.back().text.toStdString();
    EXPECT_EQ(msgs.shown.back().title, "Erro");
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Error);
    ASSERT_FALSE(encerramentos.empty());
    // The program is ended with code 1.
    EXPECT_EQ(encerramentos.back(), 1);
}

TEST_F(Principal, CaptionCarriesTheExecutableDateAndVersion) {
    // With the environment as the fixture leaves it, the caption is the plain title.
    EXPECT_EQ(TFrmPrincipalMT8::legendaJanela(), kTituloAplicacao);
    TempDir prog;
    const ScopedEnv outro("QORB_DIR", prog.path());
    prog.write("QORB-TCEMT", "exe");
    QFile f(prog.file("QORB-TCEMT"));
    // Opened for writing, as setFileTime needs; the modification time set to 2012-04-02 09:07:03
    // appears as "02/04/2012 09:07:03".
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2012, 4, 2), QTime(9, 7, 3)),
                              QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(TFrmPrincipalMT8::legendaJanela(),
              "QORB 8.0 - MÓDULO TCE/MT - Atualizado dia 02/04/2012 09:07:03 - Versão: " +
                  GetBuildInfo());
}

TEST_F(Principal, CourtFolderCommandsCheckTheFolderFirst) {
    JanelasDeTeste j;
    std::vector<QVariantMap> despesa, orgao;
    j.dialogo("TFrmDespesa", &despesa);
    j.dialogo("TFrmTipoOrgao", &orgao);
    TFrmPrincipalMT8 w;
    w.show();
    ASSERT_TRUE(w.FormShow());
    w.barraGrupos()->abrirGrupo(2);
    QTest::mouseClick(botao(w, "BtnFonteDespesa"), Qt::LeftButton);
    ASSERT_EQ(despesa.size(), 1u);
    // The dialog receives the year folder under the Aplic folder as PathAplic.
    const QString tabelas = despesa[0].value("PathAplic").toString();
    EXPECT_TRUE(tabelas.endsWith("XML TCE/2012/")) << tabelas.toStdString();
    QTest::mouseClick(botao(w, "BtnTipoOrgao"), Qt::LeftButton);
    EXPECT_EQ(orgao.size(), 1u);
    EXPECT_TRUE(msgs.shown.empty());

    // The year folder under "XML_TCE" serves as well.
    QDir aplic(pasta + "aplic");
    // The test renames the folder to its underscore spelling; the command still opens the dialog.
    ASSERT_TRUE(aplic.rename("XML TCE", "XML_TCE"));
    QTest::mouseClick(botao(w, "BtnFonteDespesa"), Qt::LeftButton);
    EXPECT_EQ(despesa.size(), 2u);
    // Without TIPO_ORGAO.XML the organ-type window does not open.
    const QString tipoOrgao = findInFolderNoCase(pasta + "aplic/XML_TCE/2012/", "TIPO_ORGAO.XML");
    ASSERT_TRUE(QFile::rename(tipoOrgao, tipoOrgao + ".bak"));
    QTest::mouseClick(botao(w, "BtnTipoOrgao"), Qt::LeftButton);
    // Still one call: the missing table stops the window from opening.
    EXPECT_EQ(orgao.size(), 1u);
    EXPECT_EQ(ultimaMensagem(),
              "Tabela Interna \"TIPO_ORGAO\" pertencente ao Aplic não Econtrada!!!");
    // Both renames are undone, so only PARAM_TCEMT.XML is missing in the next step.
    ASSERT_TRUE(QFile::rename(tipoOrgao + ".bak", tipoOrgao));
    ASSERT_TRUE(aplic.rename("XML_TCE", "XML TCE"));

    // No PARAM_TCEMT.XML: the warning, and nothing opens.
    ASSERT_TRUE(QFile::rename(pasta + "PARAM_TCEMT.XML", pasta + "PARAM.bak"));
    QTest::mouseClick(botao(w, "BtnFonteDespesa"), Qt::LeftButton);
    // Restored before the expectations are checked.
    ASSERT_TRUE(QFile::rename(pasta + "PARAM.bak", pasta + "PARAM_TCEMT.XML"));
    EXPECT_EQ(despesa.size(), 2u);
    EXPECT_EQ(ultimaMensagem(), "Local de Instalação do Aplic Inválido!!!\nEntre em "
                                "Configurações > Gerais e informe!!!");
}

TEST_F(Principal, CommandsWithTheDatabaseGoneShowTheErrorAndTheProgramGoesOn) {
    JanelasDeTeste j;
    std::vector<QVariantMap> chamadas;
    for (const char *n : {"TFrmDespesa", "TFrmReceita", "TFrmResto", "TFrmTipoOrgao"})
        j.dialogo(n, &chamadas);
    TFrmPrincipalMT8 w;
    w.show();
    ASSERT_TRUE(w.FormShow());
    w.barraGrupos()->abrirGrupo(2);
    // Disconnecting after FormShow leaves the window up but the session gone.
    DM().desconectar();
    // Each looks up the court folder through the session first.
    for (const char *b : {"BtnFonteDespesa", "BtnFonteReceita", "BtnFonteRestos", "BtnTipoOrgao"})
        QTest::mouseClick(botao(w, b), Qt::LeftButton);
    QAction *audiencia = w.acaoMenu("02 - LRF", "Audiência Pública");
    ASSERT_NE(audiencia, nullptr);
    // Its window is not registered, so it adds no message.
    audiencia->trigger(); // its window is not registered: nothing to do
    // One message per button; no dialog opened and nothing ended the program.
    EXPECT_EQ(msgs.texts(),
              QStringList(4, "Ocorreram Problemas...\nNão há conexão com a base de dados."));
    EXPECT_TRUE(chamadas.empty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(encerramentos.empty());
}

TEST_F(Principal, JustificationNeedsTheOutputFolder) {
    JanelasDeTeste j;
    std::vector<QVariantMap> chamadas;
    j.dialogo("TFrmJustificaDoc", &chamadas);
    TFrmPrincipalMT8 w;
    w.atualizarComandos();
    QAction *a = w.acaoMenu("15 - Documentos", "Justificativa de DOC Não Enviado");
    ASSERT_NE(a, nullptr);
    // Registering the window is enough to enable the entry; the output folder is checked only on
    // trigger.
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(ultimaMensagem(),
              "Caminho de Gravação do XML não foi definido.\nEntre no Gerador de XML e defina o "
              "Local onde será gravado os Arquivos XMLs gerados.\n\nProcesso Cancelado!");
    TcemtParam p = TcemtParam::read();
    p.caminho = saida.path();
    // Writes the output folder as the generator would, so the next trigger finds it.
    p.writeGenerator();
    a->trigger();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].value("Caminho").toString(), saida.path());
    // The dialog gets the folder as Caminho and mode 2.
    EXPECT_EQ(chamadas[0].value("Modo").toInt(), 2);
}

TEST_F(Principal, WhileARunIsActiveTheWindowOpeningCommandsAreDisabled) {
    JanelasDeTeste j;
    std::vector<QVariantMap> dialogos;
    for (const char *n : {"TFrmVisualiza", "TFrmAnexos", "TFrmEntidade"})
        j.filha(n);
    for (const char *n :
         {"TFrmGeral", "TFrmDespesa", "TFrmReceita", "TFrmResto", "TFrmTipoOrgao", "TFrmLeiManual"})
        j.dialogo(n, &dialogos);
    // Commands enabled at rest and expected disabled during a run.
    const char *const comandos[] = {
        "BtnLancManual", "BtnVisualizar",   "BtnGeraXML",      "BtnAnexos",      "BtnEntidade",
        "BtnGerais",     "BtnFonteDespesa", "BtnFonteReceita", "BtnFonteRestos", "BtnTipoOrgao"};
    TFrmPrincipalMT8 w;
    // The generator window on a test generator that looks at the main window mid-run.
    QStringList habilitadosDurante;
    bool menuDurante = true;
    QWidget *filhaDurante = nullptr;
    RegistroGeradores registro;
    // Runs for ORGAO on the run's thread; BlockingQueuedConnection runs the lambda on the main
    // window's thread and holds the run until it returns.
    registro.registrar("ORGAO", [&](UAplic &) {
        // The run goes on its own thread: the main window is looked at on its own.
        QMetaObject::invokeMethod(
            &w,
            [&] {
                for (const char *c : comandos)
                    if (botao(w, c)->isEnabled())
                        habilitadosDurante << c;
                menuDurante = w.acaoMenu("01 - Lei")->isEnabled();
                // Reached some other way, they still open nothing.
                w.BtnGeraisClick();
                w.BtnFonteDespesaClick();
                w.BtnTipoOrgaoClick();
                w.acaoMenu("01 - Lei")->trigger();
                w.BtnEntidadeClick();
                // No child replaced the generator, so this stays the generator window.
                filhaDurante = w.filhaAtual();
            },
            Qt::BlockingQueuedConnection);
    });
    // TFrmAplic is added to the names, so its registration is also removed at the end.
    j.nomes << "TFrmAplic";
    registrarJanela("TFrmAplic", [&](QWidget *p) {
        auto *g = new TFrmAplic(registro, p);
        // The folder button takes the test's output folder without a dialog.
        g->seletorPasta = [this](const QString &) { return saida.path(); };
        return g;
    });
    w.show();
    ASSERT_TRUE(w.FormShow());
    for (const char *c : comandos)
        EXPECT_TRUE(botao(w, c)->isEnabled()) << c;

    w.BtnGeraXMLClick();
    auto *gerador = qobject_cast<TFrmAplic *>(w.filhaAtual());
    ASSERT_NE(gerador, nullptr);
    // Index 2 is March, which the run reports as "03".
    gerador->findChild<QComboBox *>("CbMes")->setCurrentIndex(2);
    QTest::mouseClick(gerador->findChild<QToolButton *>("BtnLocal"), Qt::LeftButton);
    gerador->findChild<QLineEdit *>("EdtNum")->setText("5");
    // Confirm starts the run; the checks below rely on it having finished.
    QTest::mouseClick(gerador->findChild<QPushButton *>("BtnConfirma"), Qt::LeftButton);

    EXPECT_EQ(gerador->aplic().Mes(), "03") << "the run went through";
    EXPECT_EQ(habilitadosDurante, QStringList()) << "enabled during the run";
    EXPECT_FALSE(menuDurante);
    EXPECT_TRUE(dialogos.empty());
    EXPECT_EQ(filhaDurante, gerador);
    // After the run everything is back.
    EXPECT_FALSE(w.execucaoAtiva());
    for (const char *c : comandos)
        EXPECT_TRUE(botao(w, c)->isEnabled()) << c;
    EXPECT_TRUE(w.acaoMenu("01 - Lei")->isEnabled());
    w.BtnGeraisClick();
    // After the run, a dialog opens again; only this call reaches the factory.
    EXPECT_EQ(dialogos.size(), 1u);
}

#include "TFrmPrincipalMT8Test.moc"
