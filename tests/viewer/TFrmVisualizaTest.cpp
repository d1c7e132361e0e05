// The XML viewer driven offscreen: a folder of datapacket files, a file shown as a grid, a
// column summed, rows edited, added and deleted and saved back with the record of the edits.
#include "TFrmVisualiza.h"
#include "Datapacket.h"
#include "Grade.h"
#include "Messages.h"
#include "RecordDataset.h"
#include "RecordDatasetModel.h"
#include "Settings.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Each test gets its own temporary folder as QORB_DIR and records every message box instead of
// showing it; msgs is declared before scope because scope takes its address.
struct TFrmVisualizaTest : ::testing::Test {
    TempDir dir;
    ScopedEnv qorbDir{"QORB_DIR", dir.path()};
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};
    // escolherPasta is a static hook shared by every window, so the value found here is kept and
    // put back in TearDown; otherwise a test's lambda, which captures locals by reference, would
    // outlive that test.
    TFrmVisualiza::EscolhaPasta anterior = TFrmVisualiza::escolherPasta;
    QString pasta; // the folder of XML files, ending with "/"

    void SetUp() override {
        escreverQorbIni(dir.path(), dir.path());
        QDir().mkpath(dir.path() + "ARQ2012"); // the year's data folder, of TCEMTPARAM.INI
        // The folder keeps its final "/" because the tests compare it with the text the window
        // puts in its folder box.
        pasta = dir.path() + "xml/";
        QDir().mkpath(pasta);
        RecordDataset empenho;
        // Rows are 7/10.5/3 and 12/2/1. EMP_Valor is a text field, so summing it has to parse
        // text. EMP_Numero is also text, so sorting it puts "12" before "7". The integer column
        // sums to 3+1 = 4.
        empenho.setFields({FieldDef{"EMP_Numero", FieldKind::String, 10},
                           FieldDef{"EMP_Valor", FieldKind::String, 16},
                           FieldDef{"EMP_Qtd", FieldKind::Integer}});
        const char *linhas[][3] = {{"7", "10.5", "3"}, {"12", "2", "1"}};
        for (const auto &l : linhas) {
            const int r = empenho.appendRow();
            for (int c = 0; c < 3; ++c)
                empenho.setValue(r, c, l[c]);
        }
        saveDatapacket(empenho, pasta + "EMPENHO.XML");
        // 1234 rows, enough to show that the record count is padded to six digits, as in "001234".
        RecordDataset grande;
        grande.setFields({FieldDef{"N", FieldKind::Integer}});
        for (int i = 0; i < 1234; ++i)
            grande.setInt(grande.appendRow(), 0, i);
        saveDatapacket(grande, pasta + "grande.xml");
        // ruim.XML has a listed extension but is not a datapacket, so it is listed and then fails
        // to load. LEIAME.TXT is never listed. grande.xml in lower case is listed too, so the list
        // has three names.
        escrever(pasta + "ruim.XML", "isto não é um arquivo de dados");
        escrever(pasta + "LEIAME.TXT", "texto");
    }

    void TearDown() override { TFrmVisualiza::escolherPasta = anterior; }

    // ASSERT_TRUE in a void helper ends only this helper on failure; the caller goes on.
    static void escrever(const QString &arquivo, const QByteArray &bytes) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // An empty array when the file cannot be opened, so a comparison against earlier bytes fails
    // instead of throwing.
    static QByteArray ler(const QString &arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList nomes(const TFrmVisualiza &w) {
        QStringList out;
        for (int i = 0; i < w.lista()->count(); ++i)
            out << w.lista()->item(i)->text();
        return out;
    }
    // -1 for a name not in the list, which clicar turns into a failed ASSERT_GE that names the
    // file.
    static int linhaDe(const TFrmVisualiza &w, const QString &nome) {
        for (int i = 0; i < w.lista()->count(); ++i)
            if (w.lista()->item(i)->text() == nome)
                return i;
        return -1;
    }
    // Clicks a file of the list as a person would.
    static void clicar(TFrmVisualiza &w, const QString &nome) {
        const int linha = linhaDe(w, nome);
        ASSERT_GE(linha, 0) << nome.toStdString();
        // The click lands on the viewport at the item's centre, so the list's own mouse handling
        // selects the item and the window reacts as it would to a real click.
        const QRect r = w.lista()->visualItemRect(w.lista()->item(linha));
        QTest::mouseClick(w.lista()->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QString celula(const TFrmVisualiza &w, int linha, int coluna) {
        return w.modelo()->index(linha, coluna).data().toString();
    }
    // Keyboard editing and focus-out checks need the window to be active; the bool lets callers
    // ASSERT on it instead of going on with no focus.
    bool ativar(TFrmVisualiza &w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        return QTest::qWaitForWindowActive(&w);
    }
    // Stores the folder in TCEMTPARAM.INI, where the window reads it back when it is shown.
    void lembrar(const QString &folder) { TcemtParam::writeCaminhoVisual(folder); }
};

TEST_F(TFrmVisualizaTest, ShowListsTheRememberedFolder) {
    lembrar(pasta);
    TFrmVisualiza w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "TCE - MT");
    EXPECT_EQ(w.lblNota()->text(), TFrmVisualiza::kNota);
    EXPECT_EQ(w.edtLocal()->text(), pasta);
    EXPECT_EQ(nomes(w), (QStringList{"EMPENHO.XML", "grande.xml", "ruim.XML"}));
    // Three files, padded to three digits.
    EXPECT_EQ(w.painel(0)->text(), "   Foi encontrado 003 Arquivo(s)");
    // Saving stays disabled until a file is open.
    EXPECT_FALSE(w.btnConfirma()->isEnabled());
    EXPECT_EQ(w.somarColuna()->text(), "Somar Coluna");
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(TFrmVisualizaTest, TheFolderButtonListsAndRemembersTheFolder) {
    QString titulo;
    // The hook returns the folder without its final "/"; the box then shows it with one added, as
    // the check after the click shows.
    TFrmVisualiza::escolherPasta = [&](QWidget *, const QString &t) {
        titulo = t;
        return dir.path() + "vazia";
    };
    QDir().mkpath(dir.path() + "vazia");
    TFrmVisualiza w;
    w.show();
    EXPECT_EQ(w.edtLocal()->text(), "");
    QTest::mouseClick(w.sb(), Qt::LeftButton);
    EXPECT_EQ(titulo, "Selecione onde o Arquivo será Gerado");
    EXPECT_EQ(w.edtLocal()->text(), dir.path() + "vazia/");
    EXPECT_EQ(w.lista()->count(), 0);
    EXPECT_EQ(w.painel(0)->text(), "   Foi encontrado 000 Arquivo(s)");
    EXPECT_EQ(TcemtParam::read().caminhoVisual, dir.path() + "vazia/");
    // Cancelling the dialog lists the box's folder anyway.
    TFrmVisualiza::escolherPasta = [](QWidget *, const QString &) { return QString(); };
    w.edtLocal()->setText(pasta);
    QTest::mouseClick(w.sb(), Qt::LeftButton);
    // The empty answer falls back to the text already in the box, pasta, which is then listed
    // (three files) and remembered.
    EXPECT_EQ(w.lista()->count(), 3);
    EXPECT_EQ(TcemtParam::read().caminhoVisual, pasta);
}

TEST_F(TFrmVisualizaTest, AFileIsShownWithItsRowCountAndAColumnIsSummed) {
    lembrar(pasta);
    TFrmVisualiza w;
    w.show();
    clicar(w, "EMPENHO.XML");
    ASSERT_TRUE(w.aberto());
    EXPECT_TRUE(w.btnConfirma()->isEnabled());
    EXPECT_EQ(w.painel(1)->text(), "   Foi encontrado 000002 Registro(s)");
    EXPECT_EQ(celula(w, 0, 0), "7");
    EXPECT_EQ(w.modelo()->headerData(1, Qt::Horizontal).toString(), "EMP_Valor");
    // A text column holding 10.5 and 2.
    w.grade()->setCurrentIndex(w.modelo()->index(1, 1));
    // 10.5 + 2 = 12.5, shown with a decimal comma; after the sum the current row is back on the
    // first row.
    w.somarColuna()->trigger();
    EXPECT_EQ(msgs.texts(), QStringList{"Soma: 12,5"});
    EXPECT_EQ(w.grade()->currentIndex().row(), 0);
    msgs.shown.clear();
    w.grade()->setCurrentIndex(w.modelo()->index(0, 2));
    w.somarColuna()->trigger();
    EXPECT_EQ(msgs.texts(), QStringList{"Soma: 4"});

    clicar(w, "grande.xml");
    EXPECT_EQ(w.painel(1)->text(), "   Foi encontrado 001234 Registro(s)");
}

TEST_F(TFrmVisualizaTest, ACellThatIsNotANumberEndsTheSumWithoutASum) {
    lembrar(pasta);
    TFrmVisualiza w;
    w.show();
    clicar(w, "EMPENHO.XML");
    // Row 1 of the text column no longer parses as a number, so the sum stops partway through the
    // column.
    w.modelo()->setData(w.modelo()->index(1, 1), "dois");
    w.grade()->setCurrentIndex(w.modelo()->index(0, 1));
    w.somarColuna()->trigger();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_FALSE(msgs.shown[0].text.startsWith("Soma"));
    // The grid must repaint again after a sum that stopped on an error.
    EXPECT_TRUE(w.grade()->updatesEnabled());
}

TEST_F(TFrmVisualizaTest, EditsAreSavedWithTheirRecordAndShowAfterReloading) {
    lembrar(pasta);
    TFrmVisualiza w;
    ASSERT_TRUE(ativar(w));
    clicar(w, "EMPENHO.XML");
    // Typing over a cell.
    w.grade()->setFocus();
    w.grade()->setCurrentIndex(w.modelo()->index(0, 1));
    // F2 opens the cell editor, which takes the focus; selectAll makes the typing replace the old
    // text rather than insert into it.
    QTest::keyClick(w.grade(), Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit *>(editor), nullptr);
    qobject_cast<QLineEdit *>(editor)->selectAll();
    QTest::keyClicks(editor, "99.9");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid stores a cell typed with Enter right after
    EXPECT_EQ(celula(w, 0, 1), "99.9");
    // A row added with Insert, the second row deleted with Ctrl+Delete (after Yes).
    w.grade()->setFocus();
    // Insert appends a third row (index 2) and opens its editor straight away, so the typing fills
    // its first column.
    QTest::keyClick(w.grade(), Qt::Key_Insert);
    ASSERT_EQ(w.modelo()->rowCount(), 3);
    QWidget *novo = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit *>(novo), nullptr);
    QTest::keyClicks(novo, "30");
    QTest::keyClick(novo, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(celula(w, 2, 0), "30");
    w.grade()->setFocus();
    w.grade()->setCurrentIndex(w.modelo()->index(1, 0));
    // The queued Yes answers the confirmation that Ctrl+Delete asks for before it removes the
    // current row 1.
    msgs.answers = {MsgButton::Yes};
    QTest::keyClick(w.grade(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Confirmation);
    ASSERT_EQ(w.modelo()->rowCount(), 2);
    msgs.shown.clear();

    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(msgs.texts(), QStringList{"Arquivo Salvo com Sucesso!"});
    const QByteArray bytes = ler(pasta + "EMPENHO.XML");
    // The saved file must keep a change log and three different RowState values, one for each of
    // the three edits made above.
    EXPECT_TRUE(bytes.contains("CHANGE_LOG=")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("RowState=\"8\"")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("RowState=\"4\"")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("RowState=\"2\"")) << bytes.constData();

    // Reloading (a click on the same file) shows the file as saved.
    clicar(w, "EMPENHO.XML");
    ASSERT_EQ(w.modelo()->rowCount(), 2);
    EXPECT_EQ(celula(w, 0, 1), "99.9");
    EXPECT_EQ(celula(w, 1, 0), "30");
    EXPECT_EQ(w.painel(1)->text(), "   Foi encontrado 000002 Registro(s)");
    RecordDataset relido;
    // Logging is turned on before loading so that changeCount reports the edits stored in the
    // file: the edited cell, the added row and the deleted row make 3.
    relido.setLogChanges(true);
    loadDatapacket(relido, pasta + "EMPENHO.XML");
    EXPECT_EQ(relido.changeCount(), 3);
}

TEST_F(TFrmVisualizaTest, SortingByTitleViewsButASaveKeepsTheFileAsItWas) {
    lembrar(pasta);
    TFrmVisualiza w;
    w.show();
    clicar(w, "EMPENHO.XML");
    const QByteArray antes = ler(pasta + "EMPENHO.XML");
    // The first click on a title sorts ascending by an index named after the field, and a second
    // click on the same title sorts descending.
    w.DBGrid1TitleClick(0);
    EXPECT_EQ(indiceOrdenacao(w.grade()), "idxEMP_NumeroAsc");
    EXPECT_EQ(celula(w, 0, 0), "12"); // texts compare as texts
    w.DBGrid1TitleClick(0);
    EXPECT_EQ(indiceOrdenacao(w.grade()), "idxEMP_NumeroDec");
    EXPECT_EQ(celula(w, 0, 0), "7");
    w.DBGrid1TitleClick(2);
    // Column 2 is an integer, so ascending puts 1 first.
    EXPECT_EQ(celula(w, 0, 2), "1");
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(msgs.texts(), QStringList{"Arquivo Salvo com Sucesso!"});
    // Sorting only changes the view: saving writes the same bytes the file had before.
    EXPECT_EQ(ler(pasta + "EMPENHO.XML"), antes);
    // Loading another file drops the sort.
    clicar(w, "grande.xml");
    // No index is left for the new file's grid.
    EXPECT_EQ(indiceOrdenacao(w.grade()), "");
}

TEST_F(TFrmVisualizaTest, SaveWithoutAFileOrAfterTheFolderVanishedWarns) {
    lembrar(pasta);
    TFrmVisualiza w;
    w.show();
    // Called directly with no file open; the warning offers only Yes.
    w.BtnConfirmaClick();
    ASSERT_EQ(msgs.texts(), QStringList{"Arquivo ou Pasta não Encontrada ou não foi Selecionada."});
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Warning);
    EXPECT_EQ(msgs.shown[0].buttons, std::vector<MsgButton>{MsgButton::Yes});
    msgs.shown.clear();
    clicar(w, "EMPENHO.XML");
    // The open file's folder is deleted under the window, and saving gives the same warning.
    ASSERT_TRUE(QDir(pasta).removeRecursively());
    QTest::mouseClick(w.btnConfirma(), Qt::LeftButton);
    EXPECT_EQ(msgs.texts(), QStringList{"Arquivo ou Pasta não Encontrada ou não foi Selecionada."});
}

TEST_F(TFrmVisualizaTest, AFileThatIsNotADatapacketShowsTheLoadErrorAndAnEmptyGrid) {
    lembrar(pasta);
    TFrmVisualiza w;
    w.show();
    // A good file is shown first, so the failed load also has to clear a grid that already held
    // rows and columns.
    clicar(w, "EMPENHO.XML");
    clicar(w, "ruim.XML");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_TRUE(msgs.shown[0].text.contains("ruim.XML"));
    EXPECT_FALSE(w.aberto());
    EXPECT_EQ(w.modelo()->rowCount(), 0);
    EXPECT_EQ(w.modelo()->columnCount(), 0);
    EXPECT_EQ(w.lista()->count(), 3);
    EXPECT_EQ(w.edtLocal()->text(), pasta);
    // "Salvar" does not write an empty dataset over the file.
    msgs.shown.clear();
    const QByteArray antes = ler(pasta + "ruim.XML");
    // Nothing was loaded, so saving is refused with its own error and the bad file's bytes are
    // left as they were.
    w.BtnConfirmaClick();
    EXPECT_EQ(msgs.texts(), QStringList{"Erro ao salvar o Arquivo. Processo Cancelado!"});
    EXPECT_EQ(msgs.shown[0].buttons, std::vector<MsgButton>{MsgButton::Yes});
    EXPECT_EQ(ler(pasta + "ruim.XML"), antes);
}

TEST_F(TFrmVisualizaTest, LeavingTheBoxWithAFolderThatDoesNotExistWarns) {
    lembrar(pasta);
    TFrmVisualiza w;
    ASSERT_TRUE(ativar(w));
    clicar(w, "EMPENHO.XML");
    w.edtLocal()->setFocus();
    // setText alone triggers no check; the folder is checked only when the focus leaves the box,
    // which is why the window must be active.
    w.edtLocal()->setText(dir.path() + "nao existe/");
    w.lista()->setFocus();
    EXPECT_EQ(msgs.texts(), QStringList{"Pasta não Encontrada. Verifique!"});
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Warning);
    EXPECT_EQ(msgs.shown[0].buttons, std::vector<MsgButton>{MsgButton::Yes});
    // A missing folder empties the list, closes the file and disables saving.
    EXPECT_EQ(w.lista()->count(), 0);
    EXPECT_FALSE(w.btnConfirma()->isEnabled());
    EXPECT_FALSE(w.aberto());
    // Back to a folder that exists: listed again on leaving the box.
    msgs.shown.clear();
    w.edtLocal()->setFocus();
    // Going back to an existing folder lists it again on leaving the box, with no message.
    w.edtLocal()->setText(pasta);
    w.lista()->setFocus();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(w.lista()->count(), 3);
}

TEST_F(TFrmVisualizaTest, AFolderWithoutItsFinalSlashIsANamePrefix) {
    RecordDataset um;
    um.setFields({FieldDef{"A", FieldKind::String, 1}});
    saveDatapacket(um, dir.path() + "xmlresumo.XML");
    saveDatapacket(um, dir.path() + "outro.XML");
    TFrmVisualiza w;
    w.show();
    // With no final "/", the text acts as a prefix of file names in the parent folder: "xml"
    // matches xmlresumo.XML but not outro.XML, and it does not match the files inside xml/.
    w.edtLocal()->setText(dir.path() + "xml");
    w.ListaDiretorio();
    EXPECT_EQ(nomes(w), QStringList{"xmlresumo.XML"});
    EXPECT_EQ(w.painel(0)->text(), "   Foi encontrado 001 Arquivo(s)");
}

} // namespace

// Another folder, by the button or typed and confirmed with Enter, takes the previous folder's
// rows and record count away with its list; the same folder listed again keeps them.
TEST_F(TFrmVisualizaTest, AnotherFolderClearsTheGridAndTheRecordCount) {
    QDir().mkpath(dir.path() + "vazia");
    lembrar(pasta);
    TFrmVisualiza w;
    ASSERT_TRUE(ativar(w));
    clicar(w, "EMPENHO.XML");
    ASSERT_EQ(w.modelo()->rowCount(), 2);
    // The same folder confirmed again.
    w.edtLocal()->setFocus();
    // Enter on the folder already listed keeps the open file's two rows.
    QTest::keyClick(w.edtLocal(), Qt::Key_Return);
    EXPECT_EQ(w.modelo()->rowCount(), 2);
    // Another folder typed and confirmed with Enter.
    w.edtLocal()->selectAll();
    // The text was selected first, so the typing replaces it instead of adding to it.
    QTest::keyClicks(w.edtLocal(), dir.path() + "vazia/");
    QTest::keyClick(w.edtLocal(), Qt::Key_Return);
    EXPECT_EQ(w.painel(0)->text(), "   Foi encontrado 000 Arquivo(s)");
    EXPECT_EQ(w.modelo()->rowCount(), 0);
    EXPECT_FALSE(w.aberto());
    // The record count panel is cleared along with the rows.
    EXPECT_TRUE(w.painel(1)->text().isEmpty()) << w.painel(1)->text().toStdString();
    EXPECT_TRUE(msgs.shown.empty()) << msgs.texts().join('\n').toStdString();
    // Back by the folder button, a file shown, then another folder by the button.
    TFrmVisualiza::escolherPasta = [&](QWidget *, const QString &) { return pasta.chopped(1); };
    QTest::mouseClick(w.sb(), Qt::LeftButton);
    clicar(w, "grande.xml");
    EXPECT_EQ(w.modelo()->rowCount(), 1234);
    TFrmVisualiza::escolherPasta = [&](QWidget *, const QString &) { return dir.path() + "vazia"; };
    // Choosing another folder by the button clears the 1234 rows shown, just as typing a folder
    // did.
    QTest::mouseClick(w.sb(), Qt::LeftButton);
    EXPECT_EQ(w.modelo()->rowCount(), 0);
    EXPECT_TRUE(w.painel(1)->text().isEmpty());
}
