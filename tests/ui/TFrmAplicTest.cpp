// The generator window driven as a person would, on the demo install, with small test
// generators registered under real court files.
#include "UiFixture.h"

#include "Catalogo.h"
#include "Datapacket.h"
#include "Grade.h"
#include "IconesAplic.h"
#include "RecordDatasetModel.h"
#include "RegistroJanelas.h"
#include "TFrmAplic.h"

#include "ReportPreview.h"
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace qorb;

namespace {

// The rule attached to each finding; the log grid shows it as "ORGAO.90".
const Regra kNomeEntidade{"ORGAO", 90, "Nome da entidade"};

// Chooses what GeradorDeTeste logs for each row: nothing, an error, or a warning.
enum class Achado { Nenhum, Erro, Advertencia };

// A file of the entity's rows of TABEMPRESA, with a finding per row when asked.
struct GeradorDeTeste {
    Achado achado = Achado::Nenhum;
    std::function<void()> aoAbrir; // right after the file is opened

    // Names the file, then creates it. When CRIAR_ARQ fails, no rows are read and the file is
    // never closed. aoAbrir runs on the run's thread, right after creation.
    void operator()(UAplic &a, const QString &arquivo) const {
        a.setArqXML(arquivo + ".XML");
        if (!a.CRIAR_ARQ())
            return;
        if (aoAbrir)
            aoAbrir();
        RecordDataset ds;
        ds.setFields({{"CODIGO", FieldKind::Integer, 0}, {"NOME", FieldKind::String, 80}});
        // EMPRESA is also read as CODIGO; campo reads the current row, Incrementar moves on, and
        // eof ends the loop.
        a.SQL("SELECT EMPRESA, EMPRESA AS CODIGO, NOME FROM TABEMPRESA ORDER BY EMPRESA", true);
        while (!a.eof()) {
            if (achado != Achado::Nenhum) {
                // One finding per row, numbered with RecNo; the demo's single entity row gives "1
                // Erro Encontrado." in the error test.
                a.Log(kNomeEntidade,
                      achado == Achado::Advertencia ? Severidade::Advertencia : Severidade::Erro,
                      "Nome da entidade " + a.campo("NOME").trimmed(), "Verifique o cadastro",
                      a.RecNo());
            }
            const int r = ds.appendRow();
            ds.setValue(r, 0, a.campo("CODIGO"));
            ds.setValue(r, 1, a.campo("NOME"));
            a.Incrementar();
        }
        // Fecha_arq gets the row count that the file list then shows in its third column ("1").
        a.Fecha_arq(ds.rowCount(), ds);
    }
};

// The first produced Mensal files of the catalogue that the choice list names.
QStringList primeirosMensais(int n) {
    // Walks the catalogue in its own order; it returns fewer than n names when fewer files
    // qualify.
    QStringList l;
    for (const ArquivoCatalogo *a : arquivosDoTipo(TipoRemessa::Mensal))
        if (a->produzido && a->escolha == Escolha::Sim && l.size() < n)
            l << QString::fromLatin1(a->nome);
    return l;
}

// A click on a check box's box, where a person clicks (the middle of a wide check box is
// empty space).
void clicar(QCheckBox *c) {
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
}

// Same lookup as in the other window tests: a missing child is reported by name and comes back
// null.
template <class T> T *filho(QWidget &w, const char *nome) {
    T *x = w.findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(x, nullptr) << nome;
    return x;
}

} // namespace

// Fixture with only ORGAO registered and the limit on, so a plain run makes ORGAO.XML alone. orgao
// is a member, so a test can set its finding before opening the window.
class JanelaGerador : public UiTest {
protected:
    RegistroGeradores registro;
    GeradorDeTeste orgao;

    void SetUp() override {
        UiTest::SetUp();
        registro.limitarAosRegistrados(true);
        // The lambda captures this so that it calls the current orgao, including the finding a
        // test set after SetUp.
        registro.registrar("ORGAO", [this](UAplic &a) { orgao(a, "ORGAO"); });
    }

    std::unique_ptr<TFrmAplic> abrir() {
        auto w = std::make_unique<TFrmAplic>(registro);
        // BtnLocal returns the temporary output folder instead of opening a dialog.
        w->seletorPasta = [this](const QString &) { return saida.path(); };
        w->resize(1100, 750);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }

    // What a person does for a Mensal of March: the type, the month, the folder, the sequence.
    void prepararMensalDeMarco(TFrmAplic &w) {
        auto *mensal = filho<QCheckBox>(w, "TipoMensal");
        if (!mensal->isChecked())
            clicar(mensal);
        ASSERT_TRUE(mensal->isChecked());
        auto *mes = filho<QComboBox>(w, "CbMes");
        ASSERT_TRUE(mes->isEnabled());
        mes->setFocus();
        mes->setCurrentIndex(0);
        QTest::keyClick(mes, Qt::Key_Down);
        QTest::keyClick(mes, Qt::Key_Down);
        ASSERT_EQ(mes->currentText(), "03 - MARÇO");
        QTest::mouseClick(filho<QToolButton>(w, "BtnLocal"), Qt::LeftButton);
        // The folder chosen through BtnLocal appears in EdtLocal exactly as the chooser returned
        // it.
        ASSERT_EQ(filho<QLineEdit>(w, "EdtLocal")->text(), saida.path());
        auto *seq = filho<QLineEdit>(w, "EdtNum");
        seq->clear();
        QTest::keyClicks(seq, "5");
    }

    void iniciar(TFrmAplic &w) {
        // The tests read the outcome right after this call, with no waiting.
        QTest::mouseClick(filho<QPushButton>(w, "BtnConfirma"), Qt::LeftButton);
    }
};

// An old log is written first, to show that opening the window deletes it.
TEST_F(JanelaGerador, OpeningFillsTheEntitiesAndDeletesTheOldLog) {
    QFile log(pasta + "LOG_ERROS.XML");
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("old");
    log.close();
    auto w = abrir();
    EXPECT_FALSE(QFile::exists(pasta + "LOG_ERROS.XML"));
    EXPECT_EQ(w->windowTitle(), "Gerador XML (Aplic)");
    auto *ent = filho<QComboBox>(*w, "Cbent");
    const Tabela t = DM().CdsEntidade();
    ASSERT_EQ(ent->count(), t.linhas());
    // The first item comes from the first entity row; its code is zero-padded to four digits, so
    // entity 1 reads "0001 - ".
    EXPECT_EQ(ent->itemText(0), OpcoesGeracao::itemDeEntidade(t.valor(0, "EMPRESA").toInt(),
                                                              t.texto(0, "NOME").trimmed()));
    EXPECT_TRUE(ent->itemText(0).startsWith(
        QString("%1 - ").arg(t.valor(0, "EMPRESA").toInt(), 4, 10, QChar('0'))));
    EXPECT_EQ(ent->currentIndex(), 0);
    // Default settings: Mensal ticked, January, the log and SQL pages hidden.
    EXPECT_TRUE(filho<QCheckBox>(*w, "TipoMensal")->isChecked());
    auto *mes = filho<QComboBox>(*w, "CbMes");
    EXPECT_EQ(mes->count(), 12);
    EXPECT_EQ(mes->itemText(0), "01 - JANEIRO");
    EXPECT_EQ(mes->itemText(11), "12 - DEZEMBRO");
    EXPECT_EQ(mes->currentIndex(), 0);
    EXPECT_FALSE(w->paginaVisivel(TFrmAplic::PaginaLog));
    EXPECT_FALSE(w->paginaVisivel(TFrmAplic::PaginaSql));
    EXPECT_TRUE(w->paginaVisivel(TFrmAplic::PaginaEscolha));
    EXPECT_EQ(filho<QPushButton>(*w, "BtnFechar")->text(), "Fechar");
    EXPECT_EQ(filho<QPushButton>(*w, "BtnConfirma")->text(), "Iniciar Geração");
}

TEST_F(JanelaGerador, AMensalRunListsTheFileAndShowsTheLogPage) {
    auto w = abrir();
    prepararMensalDeMarco(*w);
    iniciar(*w);
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::Sucesso) << ultimaMensagem().toStdString();
    EXPECT_EQ(ultimaMensagem(), "Arquivos Gerados com Sucesso!");
    // The month chosen as "03 - MARÇO" reaches the run as "03".
    EXPECT_EQ(w->aplic().Mes(), "03");
    EXPECT_TRUE(QFile::exists(saida.path() + "MENSAL/ORGAO.XML"));

    auto *lista = filho<QTreeWidget>(*w, "LstArqs");
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    QTreeWidgetItem *item = lista->topLevelItem(0);
    EXPECT_EQ(item->text(0), "ORGAO.XML");
    EXPECT_EQ(item->text(1), "MENSAL");
    EXPECT_EQ(item->text(2), "1"); // entity 1's row
    // The generation date is today's, as dd/MM/yyyy.
    EXPECT_EQ(item->text(3), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_TRUE(item->text(4).endsWith(" Kb"));
    EXPECT_EQ(item->text(5), "");
    // The item's role value is 1 for a clean file; the error and warning tests expect 0 and 4.
    EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), 1);
    // A clean file's row keeps the default, unpainted background.
    EXPECT_EQ(item->background(0), QBrush());

    auto *p3 = filho<QProgressBar>(*w, "P3");
    // P3 counts every Mensal file of the catalogue, and it ends full even though only ORGAO was
    // generated, so files that are not run still advance it.
    EXPECT_EQ(p3->maximum(), int(arquivosDoTipo(TipoRemessa::Mensal).size()));
    EXPECT_EQ(p3->value(), p3->maximum());
    EXPECT_EQ(filho<QLabel>(*w, "LblTipoPasta")->text(), "MENSAL");
    // "..." is what the error label shows when the run found no errors.
    EXPECT_EQ(filho<QLabel>(*w, "LblErros")->text(), "...");
    // After a run "Fecha&r": the first click only resets the caption, the second closes.
    auto *fechar = filho<QPushButton>(*w, "BtnFechar");
    EXPECT_EQ(fechar->text(), "Fecha&r");
    EXPECT_TRUE(w->paginaVisivel(TFrmAplic::PaginaLog));
    EXPECT_EQ(w->paginas()->currentIndex(), int(TFrmAplic::PaginaGeracao));
    EXPECT_FALSE(w->paginaVisivel(TFrmAplic::PaginaSql));
    // The SQL page, though hidden, holds a header line for each generated file.
    EXPECT_TRUE(filho<QPlainTextEdit>(*w, "MemoSql")
                    ->toPlainText()
                    .contains("--############ ORGAO.XML) ############"));
    QTest::mouseClick(fechar, Qt::LeftButton);
    EXPECT_EQ(fechar->text(), "Fechar");
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(fechar, Qt::LeftButton);
    // The second click closes the window.
    EXPECT_FALSE(w->isVisible());

    // An empty log prints nothing.
    w->BtnImprimirClick();
    // Called directly, with the window already hidden; the log is empty because the run found
    // nothing.
    EXPECT_EQ(ultimaMensagem(), "Não há registros para Imprimir!!!");
}

// "Só verificar": the run goes through and lists the file with its records, and writes nothing.
TEST_F(JanelaGerador, VerifyOnlyListsTheFileAndWritesNothing) {
    // Verify-only runs the same generators, but no file may remain on disk.
    auto w = abrir();
    prepararMensalDeMarco(*w);
    clicar(filho<QCheckBox>(*w, "CheckVerificar"));
    iniciar(*w);
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::Sucesso) << ultimaMensagem().toStdString();
    EXPECT_TRUE(ultimaMensagem().startsWith("Verificação concluída: nenhum problema encontrado."));
    EXPECT_FALSE(QFile::exists(saida.path() + "MENSAL/ORGAO.XML"));
    auto *lista = filho<QTreeWidget>(*w, "LstArqs");
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(0), "ORGAO.XML");
    // The record count is still listed even though nothing was written.
    EXPECT_EQ(lista->topLevelItem(0)->text(2), "1");
}

// A row-level error must keep the file from being written, mark its list row, and bring the log
// page forward.
TEST_F(JanelaGerador, ErrorsPaintTheRowAndOpenTheLogPage) {
    orgao.achado = Achado::Erro;
    auto w = abrir();
    prepararMensalDeMarco(*w);
    auto *obs = filho<QLabel>(*w, "LblObsX");
    iniciar(*w);
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::ComErros);
    EXPECT_FALSE(QFile::exists(saida.path() + "MENSAL/ORGAO.XML"));
    EXPECT_EQ(filho<QLabel>(*w, "LblErros")->text(), "1 Erro Encontrado.");
    QTreeWidgetItem *item = filho<QTreeWidget>(*w, "LstArqs")->topLevelItem(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(5), "1 REGISTROS COM ERROS!");
    // A file with errors carries 0 in its role value and a light red background.
    EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), 0);
    EXPECT_EQ(item->background(3).color(), QColor(255, 230, 230));

    // The log page is current, sized to the saved log, its first entry current.
    EXPECT_EQ(w->paginas()->currentIndex(), int(TFrmAplic::PaginaLog));
    auto *grid = filho<QTableView>(*w, "GridLog");
    EXPECT_TRUE(grid->isEnabled());
    // One row for the single finding the generator logged.
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    QStringList titulos;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        titulos << grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"STATUS", "Tipo de Arquivo", "Arquivo", "N.º Registros",
                                    "Descrição do Erro", "Como Resolver", "Data de Geração", "Hora",
                                    "Regra"}));
    // The finding's rule code is shown beside its status.
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(8), 1);
    // The rule text is trimmed before comparing.
    EXPECT_EQ(grid->model()->index(0, 8).data().toString().trimmed(), "ORGAO.90");
    // "ORGAO.XML" is longer than "Arquivo", "N.º Registros" longer than "1"; a title never
    // shows cut (with its sort mark).
    QHeaderView *titulosGrid = grid->horizontalHeader();
    // 8 px per character of "ORGAO.XML" is 72 px, and 10 px per character of "N.º Registros" is
    // 130 px; the header's size hint wins when it is wider.
    EXPECT_EQ(grid->columnWidth(2), std::max(8 * 9, titulosGrid->sectionSizeHint(2)));
    EXPECT_EQ(grid->columnWidth(3), std::max(10 * 13, titulosGrid->sectionSizeHint(3)));
    // Before "Fazer XMLs mesmo com Erros?" is ticked, the note is shown on the log page.
    EXPECT_TRUE(obs->isVisible());
    // Ticking "Fazer XMLs mesmo com Erros?" shows its warning and hides the "(X)" note.
    w->paginas()->setCurrentIndex(TFrmAplic::PaginaGeracao);
    auto *aviso = filho<QLabel>(*w, "LblAvisoErros");
    EXPECT_FALSE(aviso->isVisible());
    // The warning's place is kept: nothing moves under the pointer.
    auto *zipar = filho<QCheckBox>(*w, "CheckZipar");
    // CheckZipar's place is taken before the warning appears, to compare after.
    const QPoint antes = zipar->mapTo(w.get(), QPoint(0, 0));
    clicar(filho<QCheckBox>(*w, "CheckErros"));
    EXPECT_TRUE(aviso->isVisible());
    // Lets the pending layout run, so a shifted widget would show in the comparison.
    QApplication::processEvents();
    EXPECT_EQ(zipar->mapTo(w.get(), QPoint(0, 0)), antes);
    // "Local de Gravação" takes no typing and looks so.
    auto *local = filho<QLineEdit>(*w, "EdtLocal");
    EXPECT_TRUE(local->isReadOnly());
    // Base painted like Window makes the read-only field look disabled.
    EXPECT_EQ(local->palette().color(QPalette::Base), local->palette().color(QPalette::Window));
    w->paginas()->setCurrentIndex(TFrmAplic::PaginaLog);
    // The "(X)" note stays hidden once "Fazer XMLs mesmo com Erros?" is ticked.
    EXPECT_FALSE(obs->isVisible());

    // Title clicks sort the log (ORDENA_GRID).
    QHeaderView *h = grid->horizontalHeader();
    // Clicks 5 px inside the header of column 4 (Descrição do Erro): the first click sorts
    // ascending, the second descending, each with its named index.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(4) + 5, h->height() / 2));
    EXPECT_EQ(indiceOrdenacao(grid), "idxDESCRICAOAsc");
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(4) + 5, h->height() / 2));
    EXPECT_EQ(indiceOrdenacao(grid), "idxDESCRICAODec");

    // "Imprimir" opens the preview of the log report, drawn by the report layer.
    bool viu = false;
    // A zero timer fires inside the preview's modal loop, after the click has opened it; it
    // records whether pages were drawn, then closes the dialog.
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget())) {
            viu = d->preview()->pageCount() > 0;
            d->reject();
        }
    });
    QTest::mouseClick(filho<QPushButton>(*w, "BtnImprimir"), Qt::LeftButton);
    EXPECT_TRUE(viu);
}

TEST_F(JanelaGerador, WarningsPaintTheRowInTheWindowFace) {
    orgao.achado = Achado::Advertencia;
    auto w = abrir();
    prepararMensalDeMarco(*w);
    iniciar(*w);
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::ComAdvertencias);
    EXPECT_EQ(ultimaMensagem(),
              "Concluido com Sucesso, porem, existem Arquivos Gerados com Advertências!");
    QTreeWidgetItem *item = filho<QTreeWidget>(*w, "LstArqs")->topLevelItem(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(5), "COM ADVERTÊNCIA!");
    // A file with warnings carries 4 in its role value and is painted in the window's own colour.
    EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), 4);
    EXPECT_EQ(item->background(0).color(), w->palette().color(QPalette::Window));
    // Warnings do not stop the file from being written, and the window stays on the generation
    // page.
    EXPECT_TRUE(QFile::exists(saida.path() + "MENSAL/ORGAO.XML"));
    EXPECT_EQ(w->paginas()->currentIndex(), int(TFrmAplic::PaginaGeracao));
    EXPECT_TRUE(w->paginaVisivel(TFrmAplic::PaginaLog));
}

TEST_F(JanelaGerador, CancelarStopsTheRunAndKeepsNoFileOfIt) {
    // Two produced Mensal files of the catalogue are needed: one to cancel during, one that must
    // never run.
    const QStringList arquivos = primeirosMensais(2);
    ASSERT_EQ(arquivos.size(), 2);
    // Set once the window exists; the generator's callback uses it from the run's thread.
    TFrmAplic *janela = nullptr;
    QString legendaDurante;
    GeradorDeTeste primeiro;
    primeiro.aoAbrir = [&] {
        // A person clicks "Cancela&r" while the first file is being filled (the run goes on
        // its own thread; the click on the window's).
        QMetaObject::invokeMethod(
            janela,
            [&] {
                // Runs on the window's thread through the queued call; the caption is read before
                // clicking.
                auto *b = filho<QPushButton>(*janela, "BtnFechar");
                legendaDurante = b->text();
                QTest::mouseClick(b, Qt::LeftButton);
            },
            Qt::QueuedConnection);
        // Two minutes at most, however loaded the machine: a broken build fails, not hangs.
        QElapsedTimer espera;
        espera.start();
        // Waits in 1 ms sleeps until the window has asked the run to stop, or for 120000 ms at
        // most, so the stop is requested while the first file is still open.
        while (!janela->aplic().paradaPedida() && espera.elapsed() < 120000)
            QThread::msleep(1);
    };
    GeradorDeTeste segundo;
    // Registered beside the fixture's ORGAO, so three generators are in the run.
    registro.registrar(arquivos[0], [&](UAplic &a) { primeiro(a, arquivos[0]); });
    registro.registrar(arquivos[1], [&](UAplic &a) { segundo(a, arquivos[1]); });
    auto w = abrir();
    janela = w.get();
    prepararMensalDeMarco(*w);
    iniciar(*w);
    EXPECT_EQ(legendaDurante, "Cancela&r");
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::Cancelada);
    auto *lista = filho<QTreeWidget>(*w, "LstArqs");
    ASSERT_EQ(lista->topLevelItemCount(), 1); // the second file and ORGAO were skipped
    EXPECT_EQ(lista->topLevelItem(0)->text(0), arquivos[0] + ".XML");
    EXPECT_EQ(lista->topLevelItem(0)->text(5), "CANCELADO");
    // Neither the cancelled file nor the skipped one stays on disk.
    EXPECT_FALSE(QFile::exists(saida.path() + "MENSAL/" + arquivos[0] + ".XML"));
    EXPECT_FALSE(QFile::exists(saida.path() + "MENSAL/" + arquivos[1] + ".XML"));
    // The bars go back to the start: nothing of the run was kept.
    for (const char *barra : {"P1", "P2", "P3"})
        EXPECT_EQ(filho<QProgressBar>(*w, barra)->value(), 0) << barra;
    EXPECT_EQ(filho<QPushButton>(*w, "BtnFechar")->text(), "Fecha&r");
    // Iniciar is enabled again, so a new run can start.
    EXPECT_TRUE(filho<QPushButton>(*w, "BtnConfirma")->isEnabled());
}

// Settings are saved both by Fechar and by closing the window, and restored when it is built
// again.
TEST_F(JanelaGerador, SettingsAreSavedOnCloseAndRestoredOnReopen) {
    {
        auto w = abrir();
        prepararMensalDeMarco(*w);
        // Index 5, June, replaces the March that the helper chose.
        filho<QComboBox>(*w, "CbMes")->setCurrentIndex(5);
        auto *seq = filho<QLineEdit>(*w, "EdtNum");
        seq->clear();
        QTest::keyClicks(seq, "17");
        // With no run done, one click on Fechar closes the window.
        QTest::mouseClick(filho<QPushButton>(*w, "BtnFechar"), Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
    }
    // Read back as stored: the folder, the sequence 17, type 2 for Mensal alone, and the month
    // index 5.
    const TcemtParam p = TcemtParam::read();
    EXPECT_EQ(p.caminho, saida.path());
    EXPECT_EQ(p.conciliacao, 17);
    EXPECT_EQ(p.tipoArquivo, 2);
    EXPECT_EQ(p.referencia, 5);
    {
        auto w = abrir();
        EXPECT_EQ(filho<QLineEdit>(*w, "EdtLocal")->text(), saida.path());
        EXPECT_EQ(filho<QLineEdit>(*w, "EdtNum")->text(), "17");
        EXPECT_TRUE(filho<QCheckBox>(*w, "TipoMensal")->isChecked());
        EXPECT_EQ(filho<QComboBox>(*w, "CbMes")->currentText(), "06 - JUNHO");
        // Now a Tempestivos setting.
        clicar(filho<QCheckBox>(*w, "TipoMensal"));
        clicar(filho<QCheckBox>(*w, "TipoTempestivos"));
        auto *data = filho<QLineEdit>(*w, "EdDtTemp");
        data->setFocus();
        data->home(false);
        // Only the digits are typed; the field's mask adds the slashes, 15042012 becoming
        // 15/04/2012.
        QTest::keyClicks(data, "15042012");
        EXPECT_EQ(data->text(), "15/04/2012");
        // Closing the window itself also saves the settings.
        w->close();
    }
    {
        auto w = abrir();
        EXPECT_TRUE(filho<QCheckBox>(*w, "TipoTempestivos")->isChecked());
        EXPECT_FALSE(filho<QCheckBox>(*w, "TipoMensal")->isChecked());
        EXPECT_EQ(filho<QLineEdit>(*w, "EdDtTemp")->text(), "15/04/2012");
        EXPECT_TRUE(filho<QLineEdit>(*w, "EdDtTemp")->isVisible());
        // With Tempestivos restored, the date field replaces the month and the label follows.
        EXPECT_EQ(filho<QLabel>(*w, "LblMes")->text(), "Data de Referência");
    }
}

// Which remittance types can be ticked together, and what each changes on the month field, the
// label and Licitações.
TEST_F(JanelaGerador, RemittanceTypeRules) {
    auto w = abrir();
    auto *carga = filho<QCheckBox>(*w, "TipoCargaInicial");
    auto *mensal = filho<QCheckBox>(*w, "TipoMensal");
    auto *temp = filho<QCheckBox>(*w, "TipoTempestivos");
    auto *mes = filho<QComboBox>(*w, "CbMes");
    auto *lic = filho<QPushButton>(*w, "BtnLicitacoes");
    auto *rotulo = filho<QLabel>(*w, "LblMes");
    ASSERT_TRUE(mensal->isChecked());
    EXPECT_FALSE(temp->isEnabled()); // not while another type is ticked
    clicar(carga);
    EXPECT_TRUE(carga->isChecked() && mensal->isChecked()); // several types together
    clicar(mensal);
    EXPECT_FALSE(mes->isEnabled());
    // Unticking Mensal disables the month and clears it to no selection (-1).
    EXPECT_EQ(mes->currentIndex(), -1);
    clicar(carga);
    EXPECT_TRUE(temp->isEnabled());
    clicar(temp);
    EXPECT_TRUE(temp->isChecked());
    // Tempestivos is exclusive: while it is ticked, the other types cannot be ticked.
    for (QCheckBox *c : {carga, mensal, filho<QCheckBox>(*w, "TipoOrcamento")})
        EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(filho<QLineEdit>(*w, "EdDtTemp")->isVisible());
    EXPECT_EQ(rotulo->text(), "Data de Referência");
    EXPECT_FALSE(lic->isEnabled()); // its window is not built
    // The button's state is worked out when Tempestivos is ticked, so it is unticked and ticked
    // again after the window is registered.
    registrarJanela("TFrmLicitTemp", [](QWidget *p) { return new QWidget(p); });
    clicar(temp);
    clicar(temp);
    EXPECT_TRUE(lic->isEnabled());
    // Removing the window again leaves the next tests without it.
    removerJanela("TFrmLicitTemp");
    clicar(temp);
    EXPECT_EQ(rotulo->text(), "Mês de Referência");
    EXPECT_FALSE(lic->isEnabled());
    clicar(mensal);
    EXPECT_TRUE(mes->isEnabled());
    EXPECT_EQ(mes->currentIndex(), 0); // January when it had no month

    // Tempestivos without a date stops the run and asks for it.
    clicar(mensal);
    clicar(temp);
    QTest::mouseClick(filho<QToolButton>(*w, "BtnLocal"), Qt::LeftButton);
    iniciar(*w);
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::Interrompida);
    EXPECT_EQ(ultimaMensagem(), "Informe a Data de Referência dos Tempestivos!!!");
    // The run never started, so the caption never changed to "Fecha&r".
    EXPECT_EQ(filho<QPushButton>(*w, "BtnFechar")->text(), "Fechar");
}

// No folder is chosen and the chooser returns an empty string, so the run stops after one chooser
// call.
TEST_F(JanelaGerador, MissingFolderWarnsAndOpensTheFolderDialog) {
    auto w = abrir();
    int dialogos = 0;
    w->seletorPasta = [&](const QString &) {
        ++dialogos;
        return QString();
    };
    filho<QLineEdit>(*w, "EdtNum")->setText("5");
    iniciar(*w);
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::Interrompida);
    EXPECT_EQ(ultimaMensagem(), "Local onde o Arquivo será gerado Inexistente!");
    EXPECT_EQ(dialogos, 1);
    // An interrupted run does not reveal the log page.
    EXPECT_FALSE(w->paginaVisivel(TFrmAplic::PaginaLog));
}

// The choice list fills column by column in listaEscolha's order. Vetoed files start disabled and
// unticked. CheckTodos clears and restores every tick. A file that is unticked is skipped by the
// run.
TEST_F(JanelaGerador, ChoiceListTicksAndUnticksAndSkipsUntickedFiles) {
    auto w = abrir();
    auto *lista = filho<QTableWidget>(*w, "CheckXML");
    const QStringList entradas = listaEscolha();
    EXPECT_EQ(lista->columnCount(), 4);
    QStringList vistas;
    int vetadas = 0;
    // Column by column, as the list reads.
    for (int c = 0; c < lista->columnCount(); ++c)
        for (int r = 0; r < lista->rowCount(); ++r)
            if (QTableWidgetItem *i = lista->item(r, c)) {
                vistas << i->text();
                const bool vetado = i->text().endsWith("(Vetado)");
                vetadas += vetado;
                // A vetoed entry is disabled and unticked; any other entry is enabled and ticked.
                EXPECT_EQ(bool(i->flags() & Qt::ItemIsEnabled), !vetado);
                EXPECT_EQ(i->checkState(), vetado ? Qt::Unchecked : Qt::Checked);
            }
    EXPECT_EQ(vistas, entradas);
    auto *todos = filho<QCheckBox>(*w, "CheckTodos");
    EXPECT_TRUE(todos->isChecked());
    // The choice page is made current so that CheckTodos is on screen and takes the click.
    w->paginas()->setCurrentIndex(TFrmAplic::PaginaEscolha);
    clicar(todos);
    for (int c = 0; c < lista->columnCount(); ++c)
        for (int r = 0; r < lista->rowCount(); ++r)
            if (QTableWidgetItem *i = lista->item(r, c))
                EXPECT_EQ(i->checkState(), Qt::Unchecked);
    clicar(todos);
    // Untick ORGAO: the run leaves it out.
    const auto achados = lista->findItems("ORGAO", Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1);
    achados[0]->setCheckState(Qt::Unchecked);
    w->paginas()->setCurrentIndex(TFrmAplic::PaginaGeracao);
    prepararMensalDeMarco(*w);
    iniciar(*w);
    // ORGAO is the only registered generator, so with it unticked nothing is listed or written.
    EXPECT_EQ(filho<QTreeWidget>(*w, "LstArqs")->topLevelItemCount(), 0);
    EXPECT_FALSE(QFile::exists(saida.path() + "MENSAL/ORGAO.XML"));
}
