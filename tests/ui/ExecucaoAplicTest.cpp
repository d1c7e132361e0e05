// The generator window's run on its worker thread: the same outcome as a run on the calling
// thread (the command line's way), "Cancelar" within one row or before the next statement
// with nothing of the run left behind, the run's questions answered by the window's thread,
// and the measure of the window's stalls.
#include "UiFixture.h"

#include "Catalogo.h"
#include "Datapacket.h"
#include "DemoInstall.h"
#include "ExecucaoAplic.h"
#include "Geradores.h"
#include "MedidorTravamento.h"
#include "TFrmAplic.h"
#include "TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

using namespace qorb;

namespace {

template <class T> T *filho(QWidget &w, const char *nome) {
    T *x = w.findChild<T *>(QString::fromLatin1(nome));
    EXPECT_NE(x, nullptr) << nome;
    return x;
}

// The first produced Mensal files of the choice list.
QStringList primeirosMensais(int n) {
    QStringList l;
    for (const ArquivoCatalogo *a : arquivosDoTipo(TipoRemessa::Mensal))
        if (a->produzido && a->escolha == Escolha::Sim && l.size() < n)
            l << QString::fromLatin1(a->nome);
    return l;
}

// Fills the window for a Mensal of March into the folder, with the given sequence.
void prepararMensal(TFrmAplic &w, const QString &pasta, const QString &sequencia = "5") {
    w.seletorPasta = [pasta](const QString &) { return pasta; };
    auto *mensal = filho<QCheckBox>(w, "TipoMensal");
    if (!mensal->isChecked())
        mensal->setChecked(true);
    filho<QComboBox>(w, "CbMes")->setCurrentIndex(2);
    QTest::mouseClick(filho<QToolButton>(w, "BtnLocal"), Qt::LeftButton);
    filho<QLineEdit>(w, "EdtNum")->setText(sequencia);
}

// Runs f on the window's thread (from the run's thread) and returns at once.
void naJanela(QObject *janela, std::function<void()> f) {
    QMetaObject::invokeMethod(janela, std::move(f), Qt::QueuedConnection);
}

// Calls f on the window's thread once the engine shows a statement whose text holds `trecho`
// running (looked up in the monitoring tables through a connection of its own, each look a
// new snapshot), so a click lands while the statement runs however loaded the machine is.
void quandoExecutando(QObject *janela, const QString &trecho, std::function<void()> f) {
    const qorb::ParametrosConexao p = qorb::DM().parametros();
    auto db = std::make_shared<QSqlDatabase>(QSqlDatabase::addDatabase("QIBASE", "monitor"));
    db->setDatabaseName(p.banco);
    db->setUserName(p.usuario);
    db->setPassword(p.senha);
    ASSERT_TRUE(db->open()) << db->lastError().text().toStdString();
    auto *timer = new QTimer(janela);
    QObject::connect(timer, &QTimer::timeout, janela, [db, timer, trecho, f] {
        db->transaction();
        bool ativo = false;
        {
            QSqlQuery q(*db);
            q.prepare("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                      "MON$SQL_TEXT CONTAINING ?");
            q.addBindValue(trecho);
            ativo = q.exec() && q.next() && q.value(0).toInt() > 0;
        }
        db->commit();
        if (!ativo)
            return;
        timer->stop();
        timer->deleteLater();
        db->close();
        f();
    });
    timer->start(5);
}

// Waits on the run's thread until the stop request has arrived (bounded at two minutes
// however loaded the machine, so that a broken build fails instead of hanging).
bool esperarPedido(const UAplic &a) {
    QElapsedTimer espera;
    espera.start();
    while (!a.paradaPedida() && espera.elapsed() < 120000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return a.paradaPedida();
}

// The court files under a folder, relative name -> contents.
std::map<QString, QByteArray> arquivosDaPasta(const QString &pasta) {
    std::map<QString, QByteArray> m;
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.endsWith(".JSON", Qt::CaseInsensitive))
            continue; // the manifest carries the moment of the run
        QFile arq(f);
        EXPECT_TRUE(arq.open(QIODevice::ReadOnly)) << f.toStdString();
        m[QDir(pasta).relativeFilePath(f)] = arq.readAll();
    }
    return m;
}

} // namespace

// ---------------------------------------------------------------- with test generators

class ExecucaoJanela : public UiTest {
protected:
    RegistroGeradores registro;

    void SetUp() override {
        UiTest::SetUp();
        registro.limitarAosRegistrados(true);
    }

    std::unique_ptr<TFrmAplic> abrir() {
        auto w = std::make_unique<TFrmAplic>(registro);
        w->resize(1100, 750);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
};

// A file of many rows: "Cancelar" is clicked on the window while row 10 is being filled; the
// run stops after that row, the file in progress and the one written before it are gone, no
// ZIP is made and the saved sequence is the one typed.
TEST_F(ExecucaoJanela, CancelarStopsWithinOneRowAndLeavesNothingOfTheRun) {
    const QStringList nomes = primeirosMensais(3);
    ASSERT_EQ(nomes.size(), 3);
    TFrmAplic *janela = nullptr;
    std::atomic<int> linhasFeitas{0};
    std::atomic<bool> viuPedido{false};
    QString legendaDurante;
    registro.registrar(nomes[0], [&](UAplic &a) {
        a.setArqXML(nomes[0] + ".XML");
        if (!a.CRIAR_ARQ())
            return;
        RecordDataset ds;
        ds.setFields({{"X", FieldKind::String, 5}});
        ds.setValue(ds.appendRow(), 0, "A");
        a.Fecha_arq(1, ds);
    });
    registro.registrar(nomes[1], [&](UAplic &a) {
        a.setArqXML(nomes[1] + ".XML");
        if (!a.CRIAR_ARQ())
            return;
        RecordDataset ds;
        ds.setFields({{"X", FieldKind::String, 5}});
        std::vector<QVariantList> linhas;
        for (int i = 0; i < 1000; ++i)
            linhas.push_back({i});
        a.usarLinhas(Tabela({"X"}, std::move(linhas)));
        while (!a.eof()) {
            if (a.RecNo() == 10) {
                naJanela(janela, [&] {
                    auto *b = filho<QPushButton>(*janela, "BtnFechar");
                    legendaDurante = b->text();
                    QTest::mouseClick(b, Qt::LeftButton);
                });
                viuPedido = esperarPedido(a);
            }
            ds.setValue(ds.appendRow(), 0, a.campo("X"));
            ++linhasFeitas;
            a.Incrementar();
        }
        a.Fecha_arq(ds.rowCount(), ds);
    });
    bool terceiro = false;
    registro.registrar(nomes[2], [&](UAplic &a) {
        a.setArqXML(nomes[2] + ".XML");
        if (a.CRIAR_ARQ())
            terceiro = true;
    });

    const qint64 conciliacaoAntes = TcemtParam::read().conciliacao;
    auto w = abrir();
    janela = w.get();
    prepararMensal(*w, saida.path(), "7");
    ASSERT_NE(conciliacaoAntes, 7);
    filho<QCheckBox>(*w, "CheckZipar")->setChecked(true);
    filho<QLineEdit>(*w, "NomeArqZIP")->setText("REMESSA");
    QTest::mouseClick(filho<QPushButton>(*w, "BtnConfirma"), Qt::LeftButton);

    EXPECT_TRUE(viuPedido);
    EXPECT_EQ(legendaDurante, "Cancela&r");
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::Cancelada);
    EXPECT_EQ(linhasFeitas, 10); // the row being filled is finished, no other
    EXPECT_FALSE(terceiro);
    EXPECT_EQ(ultimaMensagem().left(31), "Geração Cancelada pelo Usuário!");
    EXPECT_TRUE(arquivosDaPasta(saida.path()).empty()) << saida.path().toStdString();
    // A cancelled run keeps nothing: not the type folder it made, not its settings.
    EXPECT_FALSE(QDir(saida.path() + "MENSAL").exists());
    EXPECT_EQ(TcemtParam::read().conciliacao, conciliacaoAntes);

    auto *lista = filho<QTreeWidget>(*w, "LstArqs");
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    EXPECT_EQ(lista->topLevelItem(0)->text(0), nomes[0] + ".XML");
    EXPECT_EQ(lista->topLevelItem(0)->text(5), "CANCELADO");
    EXPECT_EQ(lista->topLevelItem(1)->text(0), nomes[1] + ".XML");
    EXPECT_EQ(lista->topLevelItem(1)->text(5), "CANCELADO");
    // The bars go back to the start: nothing of the run was kept.
    for (const char *barra : {"P1", "P2", "P3"})
        EXPECT_EQ(filho<QProgressBar>(*w, barra)->value(), 0) << barra;
    EXPECT_EQ(filho<QPushButton>(*w, "BtnFechar")->text(), "Fecha&r");
    EXPECT_TRUE(filho<QPushButton>(*w, "BtnConfirma")->isEnabled());
    // The inputs are given back as they were.
    EXPECT_TRUE(filho<QComboBox>(*w, "CbMes")->isEnabled());
    EXPECT_TRUE(filho<QCheckBox>(*w, "TipoMensal")->isEnabled());
    EXPECT_FALSE(filho<QCheckBox>(*w, "TipoTempestivos")->isEnabled());
}

// A stop that arrives between two statements of one file: the second statement never runs.
TEST_F(ExecucaoJanela, CancelarBeforeAStatementSkipsIt) {
    const QStringList nomes = primeirosMensais(1);
    TFrmAplic *janela = nullptr;
    bool segundaConsulta = false;
    registro.registrar(nomes[0], [&](UAplic &a) {
        a.setArqXML(nomes[0] + ".XML");
        if (!a.CRIAR_ARQ())
            return;
        a.SQL("SELECT EMPRESA FROM TABEMPRESA", false);
        naJanela(janela, [&] { janela->BtnFecharClick(); });
        ASSERT_TRUE(esperarPedido(a));
        a.SQL("SELECT EMPRESA, NOME FROM TABEMPRESA", false);
        segundaConsulta = true;
    });
    auto w = abrir();
    janela = w.get();
    prepararMensal(*w, saida.path());
    QTest::mouseClick(filho<QPushButton>(*w, "BtnConfirma"), Qt::LeftButton);
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::Cancelada);
    EXPECT_FALSE(segundaConsulta);
    auto *lista = filho<QTreeWidget>(*w, "LstArqs");
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(5), "CANCELADO");
    EXPECT_TRUE(arquivosDaPasta(saida.path()).empty());
}

// "Cancelar" while the run waits on a long statement: the database is asked to cancel it, so
// the run stops at once instead of when the statement ends (here many seconds later), and the
// failed statement is told as the user's stop, not as an error.
TEST_F(ExecucaoJanela, CancelarCancelsTheStatementTheRunIsWaitingOn) {
    const QStringList nomes = primeirosMensais(2);
    TFrmAplic *janela = nullptr;
    std::atomic<bool> depoisDaConsulta{false};
    std::atomic<qint64> inicioDaConsulta{-1}, clique{-1};
    QElapsedTimer relogio;
    relogio.start();
    registro.registrar(nomes[0], [&](UAplic &a) {
        a.setArqXML(nomes[0] + ".XML");
        if (!a.CRIAR_ARQ())
            return;
        naJanela(janela, [&] {
            quandoExecutando(janela, "CROSS JOIN RDB$FIELDS B", [&] {
                clique = relogio.elapsed();
                QTest::mouseClick(filho<QPushButton>(*janela, "BtnFechar"), Qt::LeftButton);
            });
        });
        inicioDaConsulta = relogio.elapsed();
        // About 90 million rows counted: seconds of work for the engine.
        a.SQL("SELECT COUNT(*) FROM RDB$FIELDS A CROSS JOIN RDB$FIELDS B CROSS JOIN "
              "(SELECT FIRST 50 1 AS X FROM RDB$FIELDS) C",
              false);
        depoisDaConsulta = true;
    });
    bool segundo = false;
    registro.registrar(nomes[1], [&](UAplic &a) {
        a.setArqXML(nomes[1] + ".XML");
        if (a.CRIAR_ARQ())
            segundo = true;
    });
    auto w = abrir();
    janela = w.get();
    prepararMensal(*w, saida.path());
    QTest::mouseClick(filho<QPushButton>(*w, "BtnConfirma"), Qt::LeftButton);

    ASSERT_GE(clique, 0) << "the run ended before Cancelar was clicked";
    EXPECT_GT(clique, inicioDaConsulta); // the click came while the statement ran
    EXPECT_FALSE(depoisDaConsulta);      // the statement failed: it did not run to its end
    EXPECT_FALSE(segundo);
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::Cancelada);
    EXPECT_EQ(ultimaMensagem().left(31), "Geração Cancelada pelo Usuário!");
    for (const auto &m : msgs.shown)
        EXPECT_FALSE(m.text.contains("Erro na Geração")) << m.text.toStdString();
    auto *lista = filho<QTreeWidget>(*w, "LstArqs");
    ASSERT_GE(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(5), "CANCELADO");
    EXPECT_TRUE(arquivosDaPasta(saida.path()).empty());
}

// A question of the run is shown by the window's thread while the run waits for the answer;
// meanwhile the window's loop goes on and its inputs are disabled.
TEST_F(ExecucaoJanela, TheRunsQuestionIsAnsweredOnTheWindowsThread) {
    TFrmAplic *janela = nullptr;
    bool lacoGirou = false;
    class SinkDaJanela : public IMessages {
    public:
        explicit SinkDaJanela(RecordingMessages &m) : m_m(m) {}
        MsgButton show(const MessageRequest &r) override {
            threads.push_back(QThread::currentThread());
            if (aoMostrar)
                aoMostrar();
            return m_m.show(r);
        }
        std::vector<QThread *> threads;
        std::function<void()> aoMostrar;

    private:
        RecordingMessages &m_m;
    } sink(msgs);
    const ScopedMessages escopo(&sink);
    bool emExecucao = false, entradasDesligadas = false, lacoGirouAntes = false;
    sink.aoMostrar = [&] {
        if (!msgs.shown.empty())
            return; // only the question
        emExecucao = janela->executando();
        entradasDesligadas = !filho<QComboBox>(*janela, "Cbent")->isEnabled();
        lacoGirouAntes = lacoGirou;
    };

    const QStringList nomes = primeirosMensais(1);
    std::optional<bool> resposta;
    QThread *threadDoGerador = nullptr;
    registro.registrar(nomes[0], [&](UAplic &a) {
        threadDoGerador = QThread::currentThread();
        a.setArqXML(nomes[0] + ".XML");
        if (!a.CRIAR_ARQ())
            return;
        resposta = confirmar("Continuar a geração?");
        RecordDataset ds;
        ds.setFields({{"X", FieldKind::String, 5}});
        a.Fecha_arq(0, ds);
    });
    auto w = abrir();
    janela = w.get();
    prepararMensal(*w, saida.path());
    msgs.answers = {MsgButton::No};
    // Fires only if the window's loop turns while the click is being handled.
    QTimer::singleShot(0, [&] { lacoGirou = true; });
    QTest::mouseClick(filho<QPushButton>(*w, "BtnConfirma"), Qt::LeftButton);
    ASSERT_TRUE(resposta.has_value());
    EXPECT_FALSE(*resposta);
    ASSERT_GE(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown.front().text, "Continuar a geração?");
    EXPECT_EQ(msgs.shown.back().text, "Arquivos Gerados com Sucesso!");
    for (QThread *t : sink.threads)
        EXPECT_EQ(t, QThread::currentThread()); // every box, the final one too
    EXPECT_NE(threadDoGerador, QThread::currentThread());
    EXPECT_TRUE(emExecucao);
    EXPECT_TRUE(entradasDesligadas);
    EXPECT_TRUE(lacoGirouAntes);
    EXPECT_TRUE(filho<QComboBox>(*w, "Cbent")->isEnabled());
    EXPECT_EQ(w->ultimoResultado(), ResultadoGeracao::Sucesso);
}

TEST(MedidorTravamento, MeasuresTheLongestGapOfTheLoop) {
    MedidorTravamento m(5);
    m.iniciar();
    EXPECT_TRUE(m.medindo());
    QTest::qWait(30);
    // The loop held up for 120 ms.
    QTimer::singleShot(0, [] { QThread::msleep(120); });
    QTest::qWait(30);
    m.parar();
    EXPECT_FALSE(m.medindo());
    EXPECT_GE(m.maiorIntervaloMs(), 120.0);
    EXPECT_GE(m.maiorTravamentoMs(), 115.0);
    EXPECT_GT(m.voltas(), 1);
}

// ---------------------------------------------------------------- the real generators

// The demo install with its rows: a Mensal of March of entity 1 with every generator, once
// through the window (worker thread) and once on this thread as the command line runs it.
class ExecucaoDemo : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new TempDir;
        OpcoesDemo o;
        o.pasta = dir->path() + "demo";
        o.pastaCache = pastaCacheTestes();
        criarInstalacaoDemo(o);
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static TempDir *dir;

    ScopedEnv qorbDir{"QORB_DIR", dir->path() + "demo/"};
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};
    void SetUp() override { DM().conectar(); }
    void TearDown() override { DM().desconectar(); }
};
TempDir *ExecucaoDemo::dir = nullptr;

TEST_F(ExecucaoDemo, TheWindowsRunEqualsARunOnTheCallingThread) {
    const QString naJanelaPasta = dir->path() + "janela/";
    const QString direta = dir->path() + "direta/";
    QDir().mkpath(naJanelaPasta);
    QDir().mkpath(direta);

    TFrmAplic w;
    w.resize(1100, 750);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    prepararMensal(w, naJanelaPasta, "1");
    filho<QCheckBox>(w, "CheckErros")->setChecked(true); // every file written
    MedidorTravamento medidor;
    medidor.iniciar();
    QTest::mouseClick(filho<QPushButton>(w, "BtnConfirma"), Qt::LeftButton);
    medidor.parar();
    std::printf("[          ] window run: longest stall %.1f ms (ended at %.0f ms) over %d "
                "turns\n",
                medidor.maiorTravamentoMs(), medidor.fimDoMaiorMs(), medidor.voltas());
    const ResultadoGeracao rJanela = w.ultimoResultado();
    ASSERT_NE(rJanela, ResultadoGeracao::Falha) << msgs.shown.back().text.toStdString();
    ASSERT_NE(rJanela, ResultadoGeracao::Interrompida) << msgs.shown.back().text.toStdString();
    const QString msgJanela = w.aplic().relatorio().mensagem;
    const std::vector<LinhaArquivo> linhasJanela = w.aplic().relatorio().arquivos;
    // The log without its date and time columns, the output folder named alike.
    const auto semMomento = [](const RecordDataset &log, const QString &pasta) {
        std::vector<QStringList> l;
        for (int r = 0; r < log.rowCount(); ++r) {
            QStringList linha;
            for (int c = 0; c < 6; ++c)
                linha << QString(log.value(r, c)).replace(pasta, "SAIDA/");
            l.push_back(linha);
        }
        return l;
    };
    const std::vector<QStringList> logJanela = semMomento(w.aplic().log().dados(), naJanelaPasta);

    UAplic a(registroGeradoresPrograma());
    a.preparar().pastaSaida = direta;
    a.preparar().itemEntidade = w.aplic().opcoes().itemEntidade;
    a.preparar().tipos = {false, false, true, false};
    a.preparar().indiceMes = 2;
    a.preparar().sequenciaConciliacao = "1";
    a.preparar().fazerComErros = true;
    EXPECT_EQ(a.executar(), rJanela);
    EXPECT_EQ(a.relatorio().mensagem, msgJanela);

    ASSERT_EQ(a.relatorio().arquivos.size(), linhasJanela.size());
    auto *lista = filho<QTreeWidget>(w, "LstArqs");
    ASSERT_EQ(lista->topLevelItemCount(), int(linhasJanela.size()));
    int gravados = 0;
    for (std::size_t i = 0; i < linhasJanela.size(); ++i) {
        const LinhaArquivo &x = linhasJanela[i], &y = a.relatorio().arquivos[i];
        EXPECT_EQ(x.arquivo, y.arquivo);
        EXPECT_EQ(x.registros, y.registros) << x.arquivo.toStdString();
        EXPECT_EQ(x.status, y.status) << x.arquivo.toStdString();
        EXPECT_EQ(x.icone, y.icone) << x.arquivo.toStdString();
        EXPECT_EQ(x.gravado, y.gravado) << x.arquivo.toStdString();
        EXPECT_EQ(x.tamanho, y.tamanho) << x.arquivo.toStdString();
        gravados += x.gravado;
        // What the window shows is the run's list.
        QTreeWidgetItem *item = lista->topLevelItem(int(i));
        EXPECT_EQ(item->text(0), x.arquivo);
        EXPECT_EQ(item->text(2), x.registros);
        EXPECT_EQ(item->text(5), x.status);
    }
    EXPECT_GT(gravados, 0);
    EXPECT_EQ(semMomento(a.log().dados(), direta), logJanela);
    EXPECT_EQ(arquivosDaPasta(direta), arquivosDaPasta(naJanelaPasta));
    auto *p3 = filho<QProgressBar>(w, "P3");
    EXPECT_EQ(p3->value(), p3->maximum());
}
