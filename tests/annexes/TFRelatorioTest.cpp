// The layout manager window driven offscreen on an embedded database: every command, the
// protection of the product's layouts, names with apostrophes, file round trips and a
// rejected save reaching the error translation.
#include "TFRelatorio.h"
#include "AnnexesFixture.h"
#include "ReportPreview.h"
#include "Settings.h"
#include "TdmRelatorios.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace qorb;

namespace {

ReportTemplate modeloEmbutido(const QString &titulo = QStringLiteral("RELATORIO DE TESTE")) {
    ReportTemplate t;
    t.setName(QStringLiteral("Teste"));
    t.setMainPipeline(QStringLiteral("Dados"));
    ReportBand &cab = t.addBand(BandKind::PageHeader, 10);
    cab.add(ReportElement::label(QStringLiteral("Titulo"), QRectF(0, 0, 120, 6), titulo));
    t.detail().height = 6;
    t.detail().add(ReportElement::dataField(QStringLiteral("Nome"), QRectF(0, 0, 80, 5), QString(),
                                            QStringLiteral("NOME")));
    return t;
}

PipelineSet dadosDeTeste() {
    auto p = std::make_shared<MemoryPipeline>(QStringLiteral("Dados"), QStringList{"NOME"});
    p->addRow({QStringLiteral("PRIMEIRA LINHA")});
    PipelineSet s;
    s.add(p);
    return s;
}

const QString kMsgAlteracao = QStringLiteral(
    "Esse Relatório não Pode Sofrer Alteração\r\nSe Desejar Altera-lo Clique em \"Opções\" >> "
    "\"Copiar\"");
const QString kMsgExclusao = QStringLiteral(
    "Esse Relatório não Pode ser Excluído\r\nSe Desejar Altera-lo Clique em \"Opções\" >> "
    "\"Copiar\"");
const QString kMsgRenomear = QStringLiteral(
    "Esse Relatório não Pode Sofre Alteração\r\nSe Desejar Altera-lo Clique em \"Opções\" >> "
    "\"Copiar\"");
const QString kMsgCancelado =
    QStringLiteral("Você clicou em \"Cancelar\". O Relatório não foi Salvo");

struct GerenciadorTest : AnnexesFixture {
    ReportComponent rel;
    std::unique_ptr<TFRelatorio> janela;

    void SetUp() override {
        AnnexesFixture::SetUp();
        rel.name = QStringLiteral("RelTeste");
        rel.tmpl = modeloEmbutido();
    }
    void TearDown() override {
        janela.reset();
        AnnexesFixture::TearDown();
    }

    TFRelatorio &abrir(ReportComponent *padrao = nullptr) {
        janela =
            std::make_unique<TFRelatorio>(QStringLiteral("FrmTeste"), padrao ? *padrao : rel, rel);
        janela->show();
        return *janela;
    }

    QStringList itens() const {
        QStringList nomes;
        for (int i = 0; i < janela->lista()->topLevelItemCount(); ++i)
            nomes << janela->lista()->topLevelItem(i)->text(0);
        return nomes;
    }
    bool habilitado(const QString &legenda) const { return janela->botao(legenda)->isEnabled(); }
    // Every message shown so far, with its title.
    QStringList titulosETextos() const {
        QStringList l;
        for (const MessageRequest &m : msgs.shown)
            l << m.title + QStringLiteral(": ") + m.text;
        return l;
    }
};

const QStringList kBotoesNavegacao = {"Incluir", "Alterar",  "Excluir", "Opções",
                                      "Padrão",  "Original", "Sair"};

} // namespace

TEST(TFRelatorioNomes, ProposedFileNameDropsPunctuation) {
    const struct {
        const char *nome, *arquivo;
    } casos[] = {
        {"Anexo IX (2008)", "Anexo IX 2008.RTM"},
        {"A,b.c:d/e\\f*g-h´i\"j(k)l[m]n{o}p|q", "Abcdefghijklmnopq.RTM"},
        {"Balancete D'Oeste", "Balancete D'Oeste.RTM"},
        {"", ".RTM"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TFRelatorio::nomeArquivoLayout(QString::fromUtf8(c.nome)),
                  QString::fromUtf8(c.arquivo))
            << c.nome;
}

TEST_F(GerenciadorTest, OpensWithTheReportsLayoutsInNameOrder) {
    inserirLayout("Zeta", modeloEmbutido().toBytes());
    inserirLayout("alfa", modeloEmbutido().toBytes(), "FRMTESTE", "RELTESTE", "S");
    inserirLayout("Beta", modeloEmbutido().toBytes());
    inserirLayout("Outro formulário", modeloEmbutido().toBytes(), "FRMOUTRO", "RELTESTE");
    inserirLayout("Outro relatório", modeloEmbutido().toBytes(), "FRMTESTE", "RELOUTRO");
    DM().executar("UPDATE RB_RELATORIOS SET PASTA = 1 WHERE NOME = 'Beta'");
    inserirLayout("Beta", modeloEmbutido().toBytes());

    TFRelatorio &j = abrir();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Gerênciador de Relatórios - QORB 8.0"));
    EXPECT_EQ(itens(), QStringList({"alfa", "Beta", "Zeta"}));
    QTreeWidgetItem *h = j.lista()->headerItem();
    EXPECT_EQ(h->text(0), QStringLiteral("Nome do Relatório"));
    EXPECT_EQ(h->text(1), QStringLiteral("Data/Hora"));
    EXPECT_EQ(h->text(2), QStringLiteral("Padrão"));
    EXPECT_EQ(j.lista()->topLevelItem(0)->text(1), QStringLiteral("05/03/2012 14:07"));
    EXPECT_EQ(j.lista()->topLevelItem(0)->text(2), QStringLiteral("S"));
    EXPECT_EQ(j.lista()->topLevelItem(1)->text(2), QStringLiteral("N"));
    // The first row is current, no item is selected, every button is enabled.
    EXPECT_EQ(j.cdsItem().atual(), 0);
    EXPECT_TRUE(j.selecionado().isEmpty());
    for (const QString &b : kBotoesNavegacao + QStringList{"Ok", "Ajuda"})
        EXPECT_TRUE(habilitado(b)) << b.toStdString();
    QStringList menu;
    for (QAction *a : j.menuOpcoes()->actions())
        menu << a->text();
    EXPECT_EQ(menu,
              QStringList({"Renomear", "Copiar", "Salvar em Arquivo", "Carregar de Arquivo"}));
    EXPECT_EQ(j.botao("Ajuda")->toolTip(), QStringLiteral("Abrir Arquivo de Ajuda"));
}

TEST_F(GerenciadorTest, IncluirStoresTheBuiltInLayoutUnderTheTypedName) {
    ReportComponent embutido;
    embutido.name = QStringLiteral("RelTeste");
    embutido.tmpl = modeloEmbutido(QStringLiteral("LAYOUT EMBUTIDO"));
    rel.tmpl = modeloEmbutido(QStringLiteral("OUTRO"));
    TFRelatorio &j = abrir(&embutido);
    dialogos.respostas = {QStringLiteral("   "), QStringLiteral("Meu Layout")};
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    j.BtnIncluirClick();

    ASSERT_EQ(dialogos.perguntas.size(), 2u);
    EXPECT_EQ(dialogos.perguntas[0].titulo, QStringLiteral("Gerador de Relatórios"));
    EXPECT_EQ(dialogos.perguntas[0].rotulo, QStringLiteral("Nome do Relatório"));
    EXPECT_EQ(titulosETextos(), QStringList({"Validação: Nome de Relatório Inválido"}));
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Warning);

    EXPECT_EQ(itens(), QStringList({"Meu Layout"}));
    const Tabela t = DM().abrir("SELECT * FROM RB_RELATORIOS");
    ASSERT_EQ(t.linhas(), 1);
    EXPECT_EQ(t.texto(0, "PASTA"), "0");
    EXPECT_GT(t.valor(0, "CODIGO").toInt(), 0);
    EXPECT_EQ(t.texto(0, "TIPO"), "1");
    EXPECT_EQ(t.texto(0, "FORMULARIO"), "FRMTESTE");
    EXPECT_EQ(t.texto(0, "COMPONENTE"), "RELTESTE");
    EXPECT_EQ(t.texto(0, "PADRAO"), "N");
    EXPECT_TRUE(t.nulo(0, "CHAVE_TAVORIN"));
    EXPECT_GE(t.valor(0, "MODIFICADO").toDateTime(), antes);
    EXPECT_EQ(ReportTemplate::fromBytes(t.valor(0, "LAYOUT").toByteArray()), embutido.tmpl);
    // The managed report now holds the built-in layout.
    EXPECT_EQ(rel.tmpl, embutido.tmpl);

    // Edit mode until "Ok".
    EXPECT_TRUE(j.emEdicao());
    for (const QString &b : kBotoesNavegacao)
        EXPECT_FALSE(habilitado(b)) << b.toStdString();
    EXPECT_TRUE(habilitado("Ok"));
    EXPECT_TRUE(habilitado("Ajuda"));
    QTest::mouseClick(j.botao("Ok"), Qt::LeftButton);
    EXPECT_FALSE(j.emEdicao());
    for (const QString &b : kBotoesNavegacao)
        EXPECT_TRUE(habilitado(b)) << b.toStdString();
    EXPECT_FALSE(habilitado("Ok"));
}

TEST_F(GerenciadorTest, IncluirCancelledSavesNothing) {
    // Cancelling the input box and typing the name that stands for it are the same.
    const std::optional<QString> respostas[] = {std::nullopt, QStringLiteral("####Cancelado$$$$")};
    for (const auto &r : respostas) {
        abrir();
        msgs.shown.clear();
        dialogos.respostas = {r};
        janela->BtnIncluirClick();
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, kMsgCancelado);
        EXPECT_EQ(msgs.shown[0].title, QStringLiteral("Atenção"));
        EXPECT_EQ(msgs.shown[0].kind, MsgKind::Information);
        EXPECT_EQ(contar(), 0);
        EXPECT_TRUE(itens().isEmpty());
        EXPECT_TRUE(janela->emEdicao());
    }
}

TEST_F(GerenciadorTest, NameWithAnApostropheWorksThroughEveryCommand) {
    TFRelatorio &j = abrir();
    const QString nome = QStringLiteral("Anexo D'Oeste (2012)");
    dialogos.respostas = {nome};
    j.BtnIncluirClick();
    j.BtnOkClick();
    EXPECT_EQ(lerBanco("SELECT NOME FROM RB_RELATORIOS"), nome);

    ASSERT_TRUE(j.selecionar(nome));
    j.BtnPadraoClick();
    EXPECT_EQ(lerBanco("SELECT PADRAO FROM RB_RELATORIOS WHERE NOME = ?", {nome}), "S");

    const QString novo = QStringLiteral("Copa D'Água");
    ASSERT_TRUE(j.selecionar(nome));
    dialogos.respostas = {novo};
    j.RenomearClick();
    EXPECT_EQ(itens(), QStringList({novo}));
    EXPECT_EQ(lerBanco("SELECT NOME FROM RB_RELATORIOS"), novo);

    // The stored default is found again by the print service.
    ReportComponent outro;
    outro.name = QStringLiteral("relteste");
    EXPECT_TRUE(dmRelatorios().CarregarLayoutPadrao(QStringLiteral("frmteste"), outro));
    EXPECT_EQ(outro.tmpl, modeloEmbutido());

    ASSERT_TRUE(j.selecionar(novo));
    msgs.answers = {MsgButton::Yes};
    j.BtnExcluirClick();
    EXPECT_EQ(contar(), 0);
    EXPECT_TRUE(itens().isEmpty());
}

TEST_F(GerenciadorTest, AlterarOpensTheDesignerAndSavesOnYes) {
    inserirLayout("Layout A", modeloEmbutido().toBytes());
    TFRelatorio &j = abrir();

    // No item selected: nothing happens.
    j.BtnAlterarClick();
    EXPECT_EQ(dialogos.edicoes, 0);
    EXPECT_TRUE(msgs.shown.empty());

    dialogos.editar = [](ReportTemplate &t) { t.element("Titulo")->setText("TITULO ALTERADO"); };
    ASSERT_TRUE(j.selecionar("Layout A"));
    msgs.answers = {MsgButton::No};
    j.BtnAlterarClick();
    EXPECT_EQ(dialogos.edicoes, 1);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              QStringLiteral("Deseja Salvar as Alterações feitas no Relatório Selecionado?"));
    EXPECT_EQ(msgs.shown[0].title, QStringLiteral("Salvar alterações"));
    EXPECT_EQ(msgs.shown[0].buttons, std::vector<MsgButton>({MsgButton::Yes, MsgButton::No}));
    EXPECT_EQ(ReportTemplate::fromBytes(lerLayout("Layout A")), modeloEmbutido());

    // A double click on the item does the same; Yes stores the edited layout.
    msgs.answers = {MsgButton::Yes};
    QTreeWidgetItem *item = j.lista()->topLevelItem(0);
    emit j.lista()->itemDoubleClicked(item, 0);
    EXPECT_EQ(dialogos.edicoes, 2);
    EXPECT_EQ(ReportTemplate::fromBytes(lerLayout("Layout A")).element("Titulo")->text,
              QStringLiteral("TITULO ALTERADO"));
}

TEST_F(GerenciadorTest, ACancelledDesignerAsksNothingAndStoresNothing) {
    inserirLayout("Layout A", modeloEmbutido().toBytes());
    TFRelatorio &j = abrir();
    dialogos.editar = [](ReportTemplate &t) { t.element("Titulo")->setText("TITULO ALTERADO"); };
    dialogos.confirmarDesigner = false;
    ASSERT_TRUE(j.selecionar("Layout A"));
    msgs.answers = {MsgButton::Yes};
    j.BtnAlterarClick();
    EXPECT_EQ(dialogos.edicoes, 1);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.texts().join('|').toStdString();
    EXPECT_EQ(ReportTemplate::fromBytes(lerLayout("Layout A")), modeloEmbutido());
}

TEST_F(GerenciadorTest, ProductLayoutsCanOnlyBeCopied) {
    const QByteArray original = modeloEmbutido(QStringLiteral("DO PRODUTO")).toBytes();
    inserirLayout("Layout do Produto", original, "FRMTESTE", "RELTESTE", "N", 7);
    TFRelatorio &j = abrir();
    ASSERT_TRUE(j.selecionar("Layout do Produto"));

    const struct {
        void (TFRelatorio::*comando)();
        QString mensagem;
    } casos[] = {
        {&TFRelatorio::BtnAlterarClick, kMsgAlteracao},
        {&TFRelatorio::RenomearClick, kMsgRenomear},
        {&TFRelatorio::BtnExcluirClick, kMsgExclusao},
    };
    for (const auto &c : casos) {
        msgs.shown.clear();
        dialogos.respostas = {QStringLiteral("Outro Nome")};
        msgs.answers = {MsgButton::Yes};
        (j.*c.comando)();
        ASSERT_EQ(msgs.shown.size(), 1u) << c.mensagem.toStdString();
        EXPECT_EQ(msgs.shown[0].text, c.mensagem);
        EXPECT_EQ(msgs.shown[0].kind, MsgKind::Information);
        EXPECT_EQ(msgs.shown[0].buttons, std::vector<MsgButton>{MsgButton::Ok});
    }
    EXPECT_EQ(dialogos.edicoes, 0);
    EXPECT_TRUE(dialogos.perguntas.empty());
    EXPECT_EQ(contar(), 1);
    EXPECT_EQ(lerLayout("Layout do Produto"), original);

    // A copy has the same layout, is not protected and can be altered.
    msgs.shown.clear();
    dialogos.respostas = {QStringLiteral("Minha Cópia")};
    j.CopiarClick();
    EXPECT_EQ(itens(), QStringList({"Layout do Produto", "Minha Cópia"}));
    EXPECT_EQ(lerLayout("Minha Cópia"), original);
    EXPECT_EQ(lerBanco("SELECT COALESCE(CHAVE_TAVORIN, -1) FROM RB_RELATORIOS WHERE NOME = ?",
                       {QStringLiteral("Minha Cópia")}),
              "-1");
    EXPECT_EQ(lerBanco("SELECT PADRAO FROM RB_RELATORIOS WHERE NOME = ?",
                       {QStringLiteral("Minha Cópia")}),
              "N");
    ASSERT_TRUE(j.selecionar("Minha Cópia"));
    msgs.answers = {MsgButton::Yes};
    j.BtnAlterarClick();
    EXPECT_EQ(dialogos.edicoes, 1);
}

TEST_F(GerenciadorTest, ExcluirAsksAndRemovesTheRow) {
    inserirLayout("Um", modeloEmbutido().toBytes());
    inserirLayout("Dois", modeloEmbutido().toBytes());
    rel.setPipelines(dadosDeTeste());
    TFRelatorio &j = abrir();
    ASSERT_TRUE(j.selecionar("Um"));
    EXPECT_GT(j.preview()->pageCount(), 0);

    msgs.answers = {MsgButton::No};
    j.BtnExcluirClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Confirma Exclusão do Relatório Selecionado?"));
    EXPECT_EQ(msgs.shown[0].title, QStringLiteral("Excluir Relatório"));
    EXPECT_EQ(contar(), 2);

    msgs.answers = {MsgButton::Yes};
    j.BtnExcluirClick();
    EXPECT_EQ(contar(), 1);
    EXPECT_EQ(itens(), QStringList({"Dois"}));
    EXPECT_EQ(j.preview()->pageCount(), 0);
}

TEST_F(GerenciadorTest, PadraoMarksOnlyTheSelectedLayout) {
    inserirLayout("A", modeloEmbutido("A").toBytes(), "FRMTESTE", "RELTESTE", "S");
    inserirLayout("B", modeloEmbutido("B").toBytes());
    inserirLayout("C", modeloEmbutido("C").toBytes(), "FRMOUTRO", "RELTESTE", "S");
    TFRelatorio &j = abrir();
    ASSERT_TRUE(j.selecionar("B"));
    j.BtnPadraoClick();
    EXPECT_EQ(lerBanco("SELECT LIST(NOME || PADRAO, ',') FROM (SELECT NOME, PADRAO FROM "
                       "RB_RELATORIOS ORDER BY NOME)"),
              "AN,BS,CS");
    EXPECT_FALSE(j.emEdicao());
    EXPECT_EQ(j.lista()->topLevelItem(1)->text(2), "S");

    ReportComponent r;
    r.name = "RelTeste";
    ASSERT_TRUE(dmRelatorios().CarregarLayoutPadrao("FrmTeste", r));
    EXPECT_EQ(r.tmpl, modeloEmbutido("B"));

    // With no item selected every layout of the report goes back to "N".
    j.BtnPadraoClick();
    EXPECT_EQ(contar("PADRAO = 'S'"), 1); // only the other window's
    r.tmpl = modeloEmbutido("EMBUTIDO");
    r.templateFileName = "x.RTM";
    EXPECT_FALSE(dmRelatorios().CarregarLayoutPadrao("FrmTeste", r));
    EXPECT_EQ(r.tmpl, modeloEmbutido("EMBUTIDO"));
    EXPECT_TRUE(r.templateFileName.isEmpty());
}

TEST_F(GerenciadorTest, OriginalClearsEveryDefaultAfterConfirming) {
    inserirLayout("A", modeloEmbutido().toBytes(), "FRMTESTE", "RELTESTE", "S");
    TFRelatorio &j = abrir();
    msgs.answers = {MsgButton::No};
    j.BtnOriginalClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              QStringLiteral("Tem certeza que deseja voltar o Layout Original ?"));
    EXPECT_EQ(msgs.shown[0].title, QStringLiteral("Atenção"));
    EXPECT_EQ(contar("PADRAO = 'S'"), 1);

    msgs.shown.clear();
    msgs.answers = {MsgButton::Yes};
    j.BtnOriginalClick();
    EXPECT_EQ(contar("PADRAO = 'S'"), 0);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[1].text, QStringLiteral("Layout Padrão Restaurado Com Sucesso! será "
                                                 "Necessário Fechar a Tela Anterior..."));
    EXPECT_FALSE(j.emEdicao());
    EXPECT_EQ(j.lista()->topLevelItem(0)->text(2), "N");
}

TEST_F(GerenciadorTest, RenomearChecksTheNewName) {
    inserirLayout("Antigo", modeloEmbutido().toBytes());
    TFRelatorio &j = abrir();
    j.RenomearClick(); // nothing selected
    EXPECT_TRUE(dialogos.perguntas.empty());

    ASSERT_TRUE(j.selecionar("Antigo"));
    dialogos.respostas = {std::nullopt};
    j.RenomearClick();
    ASSERT_EQ(dialogos.perguntas.size(), 1u);
    EXPECT_EQ(dialogos.perguntas[0].rotulo, QStringLiteral("Novo nome do Relatório"));
    EXPECT_EQ(dialogos.perguntas[0].valorInicial, QStringLiteral("Antigo"));
    EXPECT_TRUE(msgs.shown.empty());

    dialogos.respostas = {QStringLiteral("")};
    j.RenomearClick();
    EXPECT_EQ(titulosETextos(), QStringList({"Validação: Nome de Relatório Inválido"}));
    EXPECT_EQ(lerBanco("SELECT NOME FROM RB_RELATORIOS"), "Antigo");

    dialogos.respostas = {QStringLiteral("Novo")};
    j.RenomearClick();
    EXPECT_EQ(lerBanco("SELECT NOME FROM RB_RELATORIOS"), "Novo");
    EXPECT_EQ(itens(), QStringList({"Novo"}));
}

TEST_F(GerenciadorTest, SaveToFileAndLoadFromFileRoundTrip) {
    ReportTemplate t = modeloEmbutido(QStringLiteral("IDA E VOLTA"));
    inserirLayout("Anexo IX (2008)", t.toBytes());
    TFRelatorio &j = abrir();

    j.SalvarArquivoClick(); // nothing selected
    EXPECT_EQ(titulosETextos(), QStringList({"Validação: Selecione um Relatório"}));
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Warning);

    ASSERT_TRUE(j.selecionar("Anexo IX (2008)"));
    const QString arquivo = dir.path() + "salvo.RTM";
    dialogos.arquivos = {arquivo};
    j.SalvarArquivoClick();
    EXPECT_EQ(dialogos.filtros.last(), QStringLiteral("Tavorin Relatorio|*.RTM"));
    EXPECT_EQ(dialogos.proposto, CaminhoDB("RTM") + "Anexo IX 2008.RTM");
    ASSERT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(dir.read("salvo.RTM"), t.toBytes());

    dialogos.arquivos = {arquivo};
    dialogos.respostas = {QStringLiteral(""), QStringLiteral("Carregado")};
    msgs.shown.clear();
    j.CarregarArquivoClick();
    EXPECT_EQ(dialogos.filtros.last(),
              QStringLiteral("Tavorin Relatórios (RTM)|*.RTM|Todos (*.*)|*.*"));
    EXPECT_EQ(dialogos.pastaAbrir, CaminhoDB("RTM"));
    EXPECT_EQ(titulosETextos(), QStringList({"Validação: Nome de Relatório Inválido"}));
    EXPECT_EQ(itens(), QStringList({"Anexo IX (2008)", "Carregado"}));
    EXPECT_EQ(lerLayout("Carregado"), dir.read("salvo.RTM"));
    EXPECT_EQ(lerBanco("SELECT PADRAO || FORMULARIO || COMPONENTE FROM RB_RELATORIOS WHERE NOME = "
                       "'Carregado'"),
              "NFRMTESTERELTESTE");
    EXPECT_EQ(rel.tmpl, t);
}

TEST_F(GerenciadorTest, LoadFromFileRefusesWhatIsNotALayout) {
    dir.write("lixo.RTM", "isto não é um layout\n");
    TFRelatorio &j = abrir();
    // Cancelling the file dialog stops at once.
    j.CarregarArquivoClick();
    EXPECT_TRUE(dialogos.perguntas.empty());
    // Cancelling the name stops with the cancel message.
    dialogos.arquivos = {dir.file("lixo.RTM")};
    j.CarregarArquivoClick();
    EXPECT_EQ(msgs.texts(), QStringList({kMsgCancelado}));
    // An unreadable file stops with the engine's error.
    msgs.shown.clear();
    dialogos.arquivos = {dir.file("lixo.RTM")};
    dialogos.respostas = {QStringLiteral("Lixo")};
    j.CarregarArquivoClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_TRUE(msgs.shown[0].text.contains("não é um modelo de relatório"))
        << msgs.shown[0].text.toStdString();
    EXPECT_EQ(contar(), 0);
}

TEST_F(GerenciadorTest, RejectedSaveGoesToTheErrorTranslation) {
    // A row numbered by hand takes the number the sequence gives next: the insert is refused
    // by the primary key.
    DM().executar("INSERT INTO RB_RELATORIOS (PASTA, CODIGO, NOME, TIPO, MODIFICADO, FORMULARIO, "
                  "COMPONENTE, PADRAO) VALUES (0, 1, 'Manual', 1, CURRENT_TIMESTAMP, 'FRMTESTE', "
                  "'RELTESTE', 'N')");
    TFRelatorio &j = abrir();
    dialogos.respostas = {QStringLiteral("Novo")};
    j.BtnIncluirClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, QStringLiteral("Erro"));
    EXPECT_TRUE(msgs.shown[0].text.startsWith(
        QStringLiteral("Atenção!!! \n\nViolação de Chave Primária! Registro já Existe...")))
        << msgs.shown[0].text.toStdString();
    EXPECT_TRUE(msgs.shown[0].text.contains("PK_RB_RELATORIOS"));
    EXPECT_FALSE(DM().emTransacao());
    EXPECT_EQ(contar(), 1);
    EXPECT_EQ(itens(), QStringList({"Manual"}));

    // The sequence has moved on: the next try goes through.
    msgs.shown.clear();
    dialogos.respostas = {QStringLiteral("Novo")};
    j.BtnIncluirClick();
    EXPECT_TRUE(msgs.shown.empty()) << textos().join('\n').toStdString();
    EXPECT_EQ(itens(), QStringList({"Manual", "Novo"}));
}

TEST_F(GerenciadorTest, RejectedEditStaysPendingUntilOk) {
    inserirLayout("Longo", modeloEmbutido().toBytes());
    TFRelatorio &j = abrir();
    ASSERT_TRUE(j.selecionar("Longo"));
    // A name longer than the column is refused by the database.
    dialogos.respostas = {QString(61, QLatin1Char('x'))};
    j.RenomearClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, QStringLiteral("Erro"));
    EXPECT_EQ(lerBanco("SELECT NOME FROM RB_RELATORIOS"), "Longo");
    EXPECT_EQ(itens(), QStringList({"Longo"})); // the item keeps its name
    EXPECT_TRUE(j.cdsItem().pendente());
    EXPECT_FALSE(DM().emTransacao());
    // "Ok" writes what is pending: the same refusal again.
    j.BtnOkClick();
    EXPECT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[1].text, msgs.shown[0].text);
    EXPECT_EQ(lerBanco("SELECT NOME FROM RB_RELATORIOS"), "Longo");
}

TEST_F(GerenciadorTest, HelpFileOpensOrIsReportedMissing) {
    TFRelatorio &j = abrir();
    j.BtnAjudaClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text,
              QStringLiteral("O Arquivo de Ajuda do QORB 8.0 (QORB8_2007.chm), \r\nNão foi "
                             "Encontrado, uma Atualização do Item \"Arquivo de Ajuda do QORB "
                             "8.0\"."));
    EXPECT_EQ(msgs.shown[0].title, QStringLiteral("Arquivo de Ajuda"));
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Warning);

    dir.write("qorb8_2007.CHM", "ajuda");
    QTest::mouseClick(j.botao("Ajuda"), Qt::LeftButton);
    EXPECT_EQ(dialogos.ajuda, dir.file("qorb8_2007.CHM"));
    EXPECT_EQ(dialogos.topico, QStringLiteral("::/ENSINO/ENSINO_MA_QUADRO_1.htm"));
    EXPECT_EQ(msgs.shown.size(), 1u);
}

TEST_F(GerenciadorTest, PreviewShowsOnlyAReportThatHasPrinted) {
    inserirLayout("Um", modeloEmbutido("UM").toBytes());
    TFRelatorio &j = abrir();
    ASSERT_TRUE(j.selecionar("Um"));
    EXPECT_EQ(rel.tmpl, modeloEmbutido("UM")); // loaded into the report...
    EXPECT_EQ(j.preview()->pageCount(), 0);    // ...but the window never printed

    rel.setPipelines(dadosDeTeste());
    j.lista()->clearSelection();
    ASSERT_TRUE(j.selecionar("Um"));
    EXPECT_EQ(j.preview()->pageCount(), 1);
    const QIcon marcado = j.lista()->topLevelItem(0)->icon(0);
    EXPECT_FALSE(marcado.isNull());

    const int zoom = j.preview()->zoomPercent();
    j.BtnZoomMaisClick();
    EXPECT_EQ(j.preview()->zoomPercent(), zoom + 5);
    j.BtnZoomMenosClick();
    j.BtnZoomMenosClick();
    EXPECT_EQ(j.preview()->zoomPercent(), zoom - 5);
    EXPECT_EQ(j.status()->text(), j.preview()->statusText());

    QTest::mouseClick(j.botao("Cancelar"), Qt::LeftButton);
    EXPECT_EQ(j.preview()->pageCount(), 0);
    EXPECT_EQ(j.status()->text(), QStringLiteral("Visualização Cancelada"));
}

TEST_F(GerenciadorTest, OpenedModallyAndTheFileNameClearedOnClose) {
    inserirLayout("Um", modeloEmbutido().toBytes());
    rel.templateFileName = QStringLiteral("antigo.RTM");
    QStringList vistos;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<TFRelatorio *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < w->lista()->topLevelItemCount(); ++i)
            vistos << w->lista()->topLevelItem(i)->text(0);
        QTest::mouseClick(w->botao("Sair"), Qt::LeftButton);
    });
    AbrirGerenciadorLayout("FrmTeste", QString(), rel, rel);
    EXPECT_EQ(vistos, QStringList({"Um"}));
    EXPECT_TRUE(rel.templateFileName.isEmpty());
}

TEST_F(GerenciadorTest, UnreadableStoredLayoutIsReportedAndTheReportKeepsItsOwn) {
    inserirLayout("Quebrado", QByteArray("QORB-REPORT 1\nband nada\n"), "FRMTESTE", "RELTESTE",
                  "S");
    // The print service fails with the engine's error...
    EXPECT_THROW(dmRelatorios().CarregarLayoutPadrao("FrmTeste", rel), ReportError);
    EXPECT_EQ(rel.tmpl, modeloEmbutido());
    // ...and the manager shows it when the layout is selected.
    TFRelatorio &j = abrir();
    ASSERT_TRUE(j.selecionar("Quebrado"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_TRUE(msgs.shown[0].text.contains("linha 2")) << msgs.shown[0].text.toStdString();
    EXPECT_EQ(rel.tmpl, modeloEmbutido());
}
