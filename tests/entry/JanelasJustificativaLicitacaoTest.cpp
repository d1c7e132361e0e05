// The justification of documents not sent (a court file kept in the output folder) and the
// tempestive bidding dates (CADLIC.DTENVIO_TCE written as soon as it is typed), driven offscreen.
#include "EntryFixture.h"
#include "TabelaJanelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace qorb;

namespace {

// Builds the window registered under this class name with no parent; when the factory returns null
// it records a non-fatal failure naming the class and still returns null, so callers must check
// the pointer themselves.
QWidget *criar(const char *classe, const QVariantMap &args = {}) {
    QWidget *w = criarJanelaTabela(QString::fromLatin1(classe), nullptr, args);
    if (!w)
        ADD_FAILURE() << classe;
    return w;
}

// Looks up a descendant of type T by object name; a missing or differently typed child records a
// non-fatal failure with the name and yields null.
template <class T> T *filho(QWidget &w, const char *nome) {
    T *x = w.findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(x, nullptr) << nome;
    return x;
}

// ASSERT inside a void helper returns from the helper only, so a missing or disabled button skips
// the click and the test carries on with that failure recorded.
void clicarBotao(QPushButton *b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clears the box with select-all plus Backspace and then types key by key, so the box's own key
// handling applies to every character rather than receiving a finished string.
void digitarCaixa(QLineEdit *e, const QString &texto) {
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isEnabled());
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
}

// The court file's fields, as the justification file holds them.
RecordDataset datasetJustificativa() {
    RecordDataset ds;
    ds.setFields({{"JNEDOC_NomeArqPDF", FieldKind::String, 30},
                  {"JNEDOC_CodigoJustificativa", FieldKind::Integer, 0},
                  {"JNEDOC_DescJustificativa", FieldKind::String, 255},
                  {"CG_Identificacao", FieldKind::String, 20},
                  {"JNEDOC_PaginaInternet", FieldKind::String, 255}});
    return ds;
}

// Reads the file from disk each time, so the checks see what the window actually wrote rather than
// its in-memory rows.
RecordDataset lerArquivo(const QString &caminho) {
    RecordDataset ds;
    loadDatapacket(ds, caminho);
    return ds;
}

// The window is owned by w, so it is destroyed at the end of every test, and each test starts from
// the fixture's own temporary folder.
struct JustificativaTest : EntryFixture {
    QString saida;
    std::unique_ptr<QWidget> w;

    void SetUp() override {
        EntryFixture::SetUp();
        // saida ends with "/", so folder names can be appended directly, as in arquivo and the
        // status-bar text.
        saida = dir.path() + "saida/";
    }

    // For example, arquivo("MENSAL") gives saida + "MENSAL/JUSTIFICATIVA_NAO_ENVIO_DOC.XML".
    QString arquivo(const char *pasta) const {
        return saida + pasta + "/JUSTIFICATIVA_NAO_ENVIO_DOC.XML";
    }

    // Opens the window with the output folder as "Caminho" (saida unless a path is given) and the
    // type index as "Modo". The tests show 0 opening CARGA_INICIAL, 1 ORCAMENTO, 2 "Mensal" with
    // MENSAL, and list index 3 TEMPESTIVO.
    void abrir(int tipo, const QString &caminho = {}) {
        QVariantMap args;
        args.insert("Caminho", caminho.isEmpty() ? saida : caminho);
        args.insert("Modo", tipo);
        w.reset(criar("TFrmJustificaDoc", args));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ativar(*w));
    }
    QPushButton *botao(const char *nome) { return filho<QPushButton>(*w, nome); }
    QLineEdit *caixa(const char *nome) { return filho<QLineEdit>(*w, nome); }
    QComboBox *lista(const char *nome) { return filho<QComboBox>(*w, nome); }
};

} // namespace

TEST_F(JustificativaTest, ARowIsCheckedSavedAlteredAndDeletedInTheTypeFile) {
    abrir(2);
    EXPECT_EQ(w->objectName(), "TFrmJustificaDoc");
    EXPECT_EQ(w->windowTitle(), "TCE - MT");
    EXPECT_EQ(filho<QLabel>(*w, "LblCabecalho")->text(),
              "Justificativa de Documentos Não Enviados");
    EXPECT_EQ(lista("CbTipoEnvio")->currentText(), "Mensal");
    EXPECT_TRUE(lista("CbTipoEnvio")->isEnabled());
    // The status bar names the type folder, which is the output folder plus the type name and a
    // slash.
    EXPECT_EQ(filho<QLabel>(*w, "StatusBar1")->text(), "  Caminho do XML: " + saida + "MENSAL/");
    // The folder and an empty, valid file are made on show.
    ASSERT_TRUE(QFile::exists(arquivo("MENSAL")));
    EXPECT_EQ(lerArquivo(arquivo("MENSAL")).rowCount(), 0);
    EXPECT_EQ(caixa("EdtNomeArqPDF")->maxLength(), 30);
    // While browsing, the name box takes no input; only "Incluir" opens it.
    EXPECT_FALSE(caixa("EdtNomeArqPDF")->isEnabled());

    // "Incluir" puts the focus in the name box, leaves the justification list unchosen, locks the
    // type list and turns "Fechar" into "Cancelar".
    clicarBotao(botao("BtnIncluir"));
    EXPECT_EQ(QApplication::focusWidget(), caixa("EdtNomeArqPDF"));
    EXPECT_EQ(lista("CbJustificativa")->currentIndex(), -1);
    EXPECT_FALSE(lista("CbTipoEnvio")->isEnabled());
    EXPECT_EQ(botao("BtnFechar")->text(), "Cancela&r");
    // One refused value per check, in order; the focus goes to the field named.
    const struct {
        const char *mensagem;
        const char *foco;
        std::function<void()> corrigir;
    } casos[] = {
        {"Campo \"Nome do Arquivo PDF\" Obrigatório!!!", "EdtNomeArqPDF",
         [&] { digitarCaixa(caixa("EdtNomeArqPDF"), "DOC_201203_00001.pdf"); }},
        {"Campo \"CPF do Responsável\" Obrigatório!!!", "EdtCPF",
         [&] { digitarCaixa(caixa("EdtCPF"), "111.444.777-35"); }},
        {"Campo \"Tipo de Justificativa\" Obrigatório!!!", "CbJustificativa",
         [&] { lista("CbJustificativa")->setCurrentIndex(1); }},
        {"Campo \"Descrição da Justificativa\" Obrigatório!!!", "EdtDescricao",
         [&] { digitarCaixa(caixa("EdtDescricao"), "Documento extraviado"); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        clicarBotao(botao("BtnConfirma"));
        EXPECT_EQ(ultima(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(msgs.shown.back().kind, MsgKind::Warning);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
        c.corrigir();
    }
    // The page is not among the refused fields; it is typed only so its storage can be checked
    // below.
    digitarCaixa(caixa("EdtPagina"), "http://www.exemplo.mt.gov.br/doc");
    clicarBotao(botao("BtnConfirma"));
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(botao("BtnFechar")->text(), "Fecha&r");
    {
        const RecordDataset ds = lerArquivo(arquivo("MENSAL"));
        ASSERT_EQ(ds.rowCount(), 1);
        EXPECT_EQ(ds.value(0, u"JNEDOC_NomeArqPDF"), "DOC_201203_00001.pdf");
        EXPECT_EQ(ds.value(0, u"CG_Identificacao"), "111.444.777-35");
        // List index 1 is stored as code 2; the alteration below chooses index 0 and reads back
        // code 1, so the code is the index plus one.
        EXPECT_EQ(ds.intValue(0, u"JNEDOC_CodigoJustificativa"), 2);
        EXPECT_EQ(ds.value(0, u"JNEDOC_DescJustificativa"), "Documento extraviado");
        EXPECT_EQ(ds.value(0, u"JNEDOC_PaginaInternet"), "http://www.exemplo.mt.gov.br/doc");
        EXPECT_EQ(ds.changeCount(), 0); // saved without a change log
    }

    // Altering shows the row's justification in the list.
    auto *grade = filho<QTableView>(*w, "DBGrid1");
    // "Alterar" works on the grid's current row, so row 0 is made current first.
    grade->setCurrentIndex(grade->model()->index(0, 0));
    clicarBotao(botao("BTNALTERA"));
    EXPECT_EQ(lista("CbJustificativa")->currentIndex(), 1);
    lista("CbJustificativa")->setCurrentIndex(0);
    digitarCaixa(caixa("EdtDescricao"), "Arquivo de 80 MB");
    clicarBotao(botao("BtnConfirma"));
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    {
        const RecordDataset ds = lerArquivo(arquivo("MENSAL"));
        ASSERT_EQ(ds.rowCount(), 1);
        EXPECT_EQ(ds.intValue(0, u"JNEDOC_CodigoJustificativa"), 1);
        EXPECT_EQ(ds.value(0, u"JNEDOC_DescJustificativa"), "Arquivo de 80 MB");
    }

    // "Cancelar" drops the typed row without touching the file.
    const QByteArray antes = [&] {
        QFile f(arquivo("MENSAL"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    clicarBotao(botao("BtnIncluir"));
    digitarCaixa(caixa("EdtNomeArqPDF"), "OUTRO.pdf");
    // While editing, this button reads "Cancelar", so the click drops the new row instead of
    // closing the window.
    clicarBotao(botao("BtnFechar"));
    EXPECT_EQ(grade->model()->rowCount(), 1);
    QFile f(arquivo("MENSAL"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    f.close();

    // "Excluir" asks, then removes the row from the file.
    msgs.answers = {MsgButton::No};
    clicarBotao(botao("BtnExcluir"));
    EXPECT_EQ(ultima(), "Deseja realmente Excluir o Registro?");
    EXPECT_EQ(lerArquivo(arquivo("MENSAL")).rowCount(), 1);
    msgs.answers = {MsgButton::Yes};
    clicarBotao(botao("BtnExcluir"));
    EXPECT_EQ(ultima(), "Registro Excluído com Sucesso!!!");
    EXPECT_EQ(lerArquivo(arquivo("MENSAL")).rowCount(), 0);
}

TEST_F(JustificativaTest, ChoosingATypeLoadsItsFolderAndLimparXmlEmptiesTheFile) {
    // The TEMPESTIVO file is written with two rows before the window opens, so choosing that type
    // must read them from disk.
    QDir().mkpath(saida + "TEMPESTIVO");
    {
        RecordDataset ds = datasetJustificativa();
        for (const char *pdf : {"A.pdf", "B.pdf"}) {
            const int r = ds.appendRow();
            ds.setValue(r, 0, pdf);
            ds.setInt(r, 1, 1);
        }
        saveDatapacket(ds, arquivo("TEMPESTIVO"));
    }
    // Mode 0 opens "Carga Inicial", whose file is made empty on show, so the grid starts with no
    // rows.
    abrir(0);
    EXPECT_EQ(lista("CbTipoEnvio")->currentText(), "Carga Inicial");
    EXPECT_TRUE(QFile::exists(arquivo("CARGA_INICIAL")));
    auto *grade = filho<QTableView>(*w, "DBGrid1");
    EXPECT_EQ(grade->model()->rowCount(), 0);

    auto *tipo = lista("CbTipoEnvio");
    // setCurrentIndex alone does not emit activated, which Qt sends only on user choice, so the
    // signal is emitted by hand to run the window's type change.
    tipo->setCurrentIndex(3);
    emit tipo->activated(3);
    EXPECT_EQ(grade->model()->rowCount(), 2);
    EXPECT_EQ(filho<QLabel>(*w, "StatusBar1")->text(),
              "  Caminho do XML: " + saida + "TEMPESTIVO/");
    // The edit boxes follow the current row, which is the first one read, A.pdf.
    EXPECT_EQ(caixa("EdtNomeArqPDF")->text(), "A.pdf");

    msgs.answers = {MsgButton::No};
    clicarBotao(botao("BtnLimpar"));
    const MessageRequest &q = msgs.shown.back();
    EXPECT_EQ(q.text, "Deseja Realmente Eliminar \"TODOS\" os Registros deste XML?");
    EXPECT_EQ(q.title, "Atenção");
    // The question uses its own "Sim"/"Não" captions and the title "Atenção".
    EXPECT_EQ(q.captions, QStringList({"&Sim", "&Não"}));
    EXPECT_EQ(lerArquivo(arquivo("TEMPESTIVO")).rowCount(), 2);
    msgs.answers = {MsgButton::Yes};
    clicarBotao(botao("BtnLimpar"));
    EXPECT_EQ(grade->model()->rowCount(), 0);
    // An empty but valid file, with the court file's fields.
    const RecordDataset vazio = lerArquivo(arquivo("TEMPESTIVO"));
    EXPECT_EQ(vazio.rowCount(), 0);
    EXPECT_EQ(vazio.fieldCount(), 5);
}

TEST_F(JustificativaTest, AnUnreadableFileIsSetAsideAndAFolderThatCannotBeMadeStopsTheType) {
    // Bytes that are not a datapacket are put where the ORCAMENTO file is read on show.
    QDir().mkpath(saida + "ORCAMENTO");
    {
        QFile f(arquivo("ORCAMENTO"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<not a datapacket");
    }
    abrir(1);
    ASSERT_FALSE(msgs.shown.empty());
    // The unreadable file is moved aside under the same name plus ".ilegivel" with its bytes
    // intact, a new empty file takes its place, and input stays allowed.
    EXPECT_TRUE(ultima().contains("foi guardado como")) << ultima().toStdString();
    QFile guardado(arquivo("ORCAMENTO") + ".ilegivel");
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    EXPECT_EQ(guardado.readAll(), "<not a datapacket");
    EXPECT_EQ(lerArquivo(arquivo("ORCAMENTO")).rowCount(), 0);
    EXPECT_TRUE(botao("BtnIncluir")->isEnabled());

    // An output folder below a plain file: the type folder cannot be made.
    const QString arquivoComum = dir.path() + "comum";
    {
        QFile f(arquivoComum);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Cleared so that the checks below see only this window's messages.
    msgs.shown.clear();
    abrir(2, arquivoComum + "/");
    // With no type folder, the window reports an error and shuts off "Incluir", "Limpar" and the
    // status path.
    EXPECT_EQ(ultima(), "Não é possível criar o diretório: " + arquivoComum + "/MENSAL/");
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Error);
    EXPECT_FALSE(botao("BtnIncluir")->isEnabled());
    EXPECT_FALSE(botao("BtnLimpar")->isEnabled());
    EXPECT_TRUE(filho<QLabel>(*w, "StatusBar1")->text().isEmpty());
}

// The type folder vanishes while the window is open: "Confirmar" refuses, keeps the typed row
// and writes nothing anywhere (not in the working folder either); once the folder is back the
// same row is saved.
TEST_F(JustificativaTest, ConfirmarRefusesWhileTheTypeFolderIsGone) {
    abrir(2);
    ASSERT_TRUE(QFile::exists(arquivo("MENSAL")));
    clicarBotao(botao("BtnIncluir"));
    digitarCaixa(caixa("EdtNomeArqPDF"), "DOC_201203_00001.pdf");
    digitarCaixa(caixa("EdtCPF"), "11144477735");
    lista("CbJustificativa")->setCurrentIndex(1);
    digitarCaixa(caixa("EdtDescricao"), "ARQUIVO GRANDE DEMAIS");
    // The folder goes only after the row is typed, so the loss is met at "Confirmar" and not on
    // show.
    ASSERT_TRUE(QDir(saida + "MENSAL").removeRecursively());
    // The file is removed first so that a leftover copy in the working folder cannot fail the
    // check that nothing is written there.
    const QString noTrabalho = QDir::current().filePath("JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
    QFile::remove(noTrabalho);
    // Two tries show that a refusal leaves the row typed and "Confirmar" enabled, so the same
    // refusal repeats instead of the window changing state.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        msgs.shown.clear();
        clicarBotao(botao("BtnConfirma"));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown.back().kind, MsgKind::Error);
        EXPECT_TRUE(ultima().contains("não existe ou não permite gravação: " + saida + "MENSAL/"))
            << ultima().toStdString();
        EXPECT_FALSE(msgs.texts().contains("Registro Gravado com Sucesso!!!"));
        EXPECT_TRUE(botao("BtnConfirma")->isEnabled());
        EXPECT_EQ(caixa("EdtDescricao")->text(), "ARQUIVO GRANDE DEMAIS");
        EXPECT_FALSE(QFile::exists(arquivo("MENSAL")));
        EXPECT_FALSE(QFile::exists(noTrabalho));
    }
    // Once the folder is back, the same typed row saves with no retyping.
    ASSERT_TRUE(QDir().mkpath(saida + "MENSAL"));
    msgs.shown.clear();
    clicarBotao(botao("BtnConfirma"));
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerArquivo(arquivo("MENSAL")).rowCount(), 1);
}

// ---------------------------------------------------------------- TFrmLicitTemp

namespace {

// Two biddings are added here, 000002/12 with COMP 1 and no send date and 000003/12 with COMP 3
// and a date; the grid's third process, 000001/12, comes from the fixture's own data.
struct LicitTempTest : EntryFixture {
    std::unique_ptr<QWidget> w;
    QTableView *grade = nullptr;

    void SetUp() override {
        EntryFixture::SetUp();
        DM().executar("INSERT INTO CADLIC (NUMLIC, PROCLIC, DATAE, LICIT, COMP) "
                      "VALUES (2, '000002/12', '2012-02-01', 'PREGAO', 1)");
        DM().executar("INSERT INTO CADLIC (NUMLIC, PROCLIC, DATAE, LICIT, COMP, DTENVIO_TCE) "
                      "VALUES (3, '000003/12', '2012-03-01', 'TOMADA', 3, '2012-03-05')");
        w.reset(criar("TFrmLicitTemp"));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(ativar(*w));
        grade = filho<QTableView>(*w, "DBGrid1");
    }

    // Finds a column by its header title, which here is the field name; an unknown title gives -1,
    // and the index built from it is invalid.
    int coluna(const QString &titulo) const {
        for (int c = 0; c < grade->model()->columnCount(); ++c)
            if (grade->model()->headerData(c, Qt::Horizontal).toString() == titulo)
                return c;
        return -1;
    }
    // Process numbers in the grid's current display order, so it reflects filtering and sorting.
    QStringList processos() const {
        QStringList l;
        for (int r = 0; r < grade->model()->rowCount(); ++r)
            l << grade->model()->index(r, coluna("PROCLIC")).data().toString();
        return l;
    }
    // The row of a process in the current order, or -1 when it is not shown.
    int linha(const QString &processo) const { return int(processos().indexOf(processo)); }

    // Types a date into a process's send-date cell and leaves it with Enter.
    void digitarData(const QString &processo, const QString &texto) {
        // The cell is found through the process, not a fixed row, so a sort does not send the date
        // to another process.
        const QModelIndex i = grade->model()->index(linha(processo), coluna("DTENVIO_TCE"));
        ASSERT_TRUE(i.isValid());
        grade->setCurrentIndex(i);
        grade->edit(i);
        auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        // The cursor goes to the start so typed digits fill the cell from its first position;
        // "10032012" then reads back as 10/03/2012.
        e->home(false);
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
        // The grid stores the cell and closes its editor once the key was handled.
        QApplication::processEvents();
    }
    // Reads the stored send date as text; the tests show dd/MM/yyyy, and an empty string when no
    // date is stored.
    static QString envio(const char *processo) {
        return lerBanco("SELECT DTENVIO_TCE FROM CADLIC WHERE PROCLIC = ?", {processo});
    }
};

} // namespace

TEST_F(LicitTempTest, ADateTypedAndLeftIsInTheDatabaseAtOnce) {
    EXPECT_EQ(w->objectName(), "TFrmLicitTemp");
    EXPECT_EQ(filho<QLabel>(*w, "LblCabecalho")->text(), "Licitações (Tempestivos)");
    // Without a sort chosen, the processes come newest first.
    EXPECT_EQ(processos(), QStringList({"000003/12", "000002/12", "000001/12"}));
    // Only the send date takes input.
    for (int c = 0; c < grade->model()->columnCount(); ++c) {
        const bool editavel =
            grade->model()->flags(grade->model()->index(0, c)) & Qt::ItemIsEditable;
        EXPECT_EQ(editavel, c == coluna("DTENVIO_TCE")) << c;
    }
    // The date is written as soon as the cell is left, with no "Confirmar" and no transaction left
    // open.
    digitarData("000002/12", "10032012");
    EXPECT_EQ(envio("000002/12"), "10/03/2012");
    EXPECT_FALSE(DM().emTransacao());
    EXPECT_TRUE(msgs.shown.empty()) << textos().join('|').toStdString();
    // An emptied date clears it.
    digitarData("000003/12", "");
    EXPECT_EQ(envio("000003/12"), "");
    // A date that does not exist is refused, and the grid keeps what is stored.
    digitarData("000002/12", "31022012");
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(envio("000002/12"), "10/03/2012");
    EXPECT_EQ(grade->model()->index(linha("000002/12"), coluna("DTENVIO_TCE")).data().toString(),
              "10/03/2012");
}

TEST_F(LicitTempTest, OpenProcessesOnlyAndSortingByAColumnTitle) {
    auto *abertas = filho<QCheckBox>(*w, "ChkAbertas");
    EXPECT_EQ(abertas->text(),
              "Mostrar Somente Licitações com Situação de Abertura (COMP = 0,1,2)");
    // The open filter keeps COMP 0, 1 and 2, leaving only 000002/12 of the three.
    abertas->setChecked(true);
    EXPECT_EQ(processos(), QStringList({"000002/12"}));
    abertas->setChecked(false);
    EXPECT_EQ(processos().size(), 3);
    QHeaderView *h = grade->horizontalHeader();
    const int proc = coluna("PROCLIC");
    // Clicks 5 pixels into the PROCLIC header section at half its height; the first click sorts
    // ascending and the second descending.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(proc) + 5, h->height() / 2));
    EXPECT_EQ(processos(), QStringList({"000001/12", "000002/12", "000003/12"}));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(proc) + 5, h->height() / 2));
    EXPECT_EQ(processos(), QStringList({"000003/12", "000002/12", "000001/12"}));
    // A date typed after sorting still reaches its own process.
    digitarData("000001/12", "20012012");
    EXPECT_EQ(envio("000001/12"), "20/01/2012");
    EXPECT_EQ(envio("000002/12"), "");
}
