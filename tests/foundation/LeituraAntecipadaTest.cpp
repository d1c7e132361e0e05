// A statement's rows read a batch ahead on a thread of their own: the same batches, rows and
// values as a plain read, the same error at the same place, a cancel reaching the fetch the
// reader is on, and no thread left behind.
#include "LeituraAntecipada.h"
#include "BaseDados.h"
#include "Decimal.h"
#include "Messages.h"
#include "SessaoDeTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace qorb;

namespace {

// 1,000 rows: ID 1..1000, entities 1 and 2 alternating in runs, exact amounts, CHAR texts.
const QString kLinhas = R"(
CREATE TABLE CADCLI (MEXER CHAR(4));
CREATE TABLE DIG (D INTEGER NOT NULL);
CREATE TABLE LINHAS (ID INTEGER NOT NULL PRIMARY KEY, EMPRESA INTEGER, VALOR NUMERIC(15,2),
  NOME CHAR(6));
INSERT INTO CADCLI VALUES ('2012');
INSERT INTO DIG VALUES (0);
INSERT INTO DIG VALUES (1);
INSERT INTO DIG VALUES (2);
INSERT INTO DIG VALUES (3);
INSERT INTO DIG VALUES (4);
INSERT INTO DIG VALUES (5);
INSERT INTO DIG VALUES (6);
INSERT INTO DIG VALUES (7);
INSERT INTO DIG VALUES (8);
INSERT INTO DIG VALUES (9);
CREATE TABLE TEXTOS (ID INTEGER NOT NULL PRIMARY KEY, T VARCHAR(20));
INSERT INTO TEXTOS VALUES (1, 'abcdefghij');
INSERT INTO TEXTOS VALUES (2, 'xy');
INSERT INTO TEXTOS VALUES (3, 'ação');
INSERT INTO TEXTOS VALUES (4, '');
INSERT INTO TEXTOS VALUES (5, NULL);
INSERT INTO TEXTOS VALUES (6, 'abcdefghijklmnopqrst');
INSERT INTO TEXTOS VALUES (7, 'z');
INSERT INTO TEXTOS VALUES (8, 'São');
INSERT INTO TEXTOS VALUES (9, 'plain');
INSERT INTO TEXTOS VALUES (10, 'é');
INSERT INTO TEXTOS VALUES (11, 'qrs');
INSERT INTO LINHAS SELECT A.D + 10 * B.D + 100 * C.D + 1,
  CASE WHEN MOD(A.D + 10 * B.D + 100 * C.D, 7) < 3 THEN 2 ELSE 1 END,
  (A.D + 10 * B.D + 100 * C.D) * 1.25 - 300, 'N' || A.D FROM DIG A, DIG B, DIG C;
)";

struct Ambiente : SessaoDeTeste {
    Ambiente() : SessaoDeTeste(kLinhas) { dm.iniciarTransacao(); }
};

// A batch as text: each row's values as the session gives them, with a mark for exact numbers.
QStringList texto(const std::vector<QVariantList> &linhas) {
    QStringList t;
    for (const QVariantList &l : linhas) {
        QStringList v;
        for (const QVariant &x : l)
            v << (x.metaType() == QMetaType::fromType<Decimal>() ? QStringLiteral("#")
                                                                 : QString()) +
                     textoDoValor(x);
        t << v.join(QLatin1Char('|'));
    }
    return t;
}

// What a plain loop over the cursor makes of the statement: its batches and, when the reading
// failed, the error's text (for the batch it fell in).
struct Leitura {
    std::vector<QStringList> lotes;
    QString erro;
};

Leitura lerSemAntecipar(TDM &dm, const QString &sql, int tamanho, int coluna,
                        const QString &valor) {
    Leitura r;
    Cursor c = dm.cursor(sql);
    bool fim = false;
    while (!fim) {
        std::vector<QVariantList> lote;
        QVariantList l;
        try {
            while (int(lote.size()) < tamanho) {
                if (!c.proxima(l)) {
                    fim = true;
                    break;
                }
                if (coluna >= 0 && textoDoValor(l[coluna]) != valor)
                    continue;
                lote.push_back(std::move(l));
            }
        } catch (const DatabaseError &e) {
            r.erro = e.text();
            return r;
        }
        r.lotes.push_back(texto(lote));
    }
    return r;
}

// With `devolver`, each batch is given back once read (the reader reads the next ones into its
// rows), and a copy of each batch's first row is kept: it must keep its values.
Leitura lerAntecipando(TDM &dm, const QString &sql, int tamanho, int coluna, const QString &valor,
                       bool devolver = false) {
    Leitura r;
    LeituraAntecipada leitura(dm.cursor(sql), tamanho, coluna, valor);
    std::vector<QVariantList> guardadas;
    QStringList primeiras;
    const auto conferirGuardadas = [&] {
        EXPECT_EQ(texto(guardadas), primeiras) << "a row kept by the caller changed";
    };
    bool mais = true;
    while (mais) {
        std::vector<QVariantList> lote;
        try {
            mais = leitura.proximoLote(lote);
        } catch (const DatabaseError &e) {
            r.erro = e.text();
            conferirGuardadas();
            return r;
        }
        r.lotes.push_back(texto(lote));
        if (devolver) {
            if (!lote.empty()) {
                guardadas.push_back(lote.front());
                primeiras << r.lotes.back().front();
            }
            leitura.descartar(std::move(lote));
        }
    }
    conferirGuardadas();
    return r;
}

// Waits until `pronto` holds, for a minute at most (a guard against a hang only).
template <class F> void esperarAte(F pronto) {
    QElapsedTimer relogio;
    relogio.start();
    while (!pronto() && relogio.elapsed() < 60000)
        QThread::msleep(2);
}

} // namespace

// Batch sizes that divide the rows exactly (an empty last batch), that do not, of one row and of
// more than all rows; with and without the entity's filter; and a statement that fails in its
// 700th row (after whole batches were handed over). Each read with the batches kept by the caller
// and with them given back as they are read, so later batches are read into their rows.
TEST(LeituraAntecipada, GivesTheBatchesAndTheErrorOfAPlainRead) {
    Ambiente a;
    const QString todas = QStringLiteral("SELECT ID, EMPRESA, VALOR, NOME FROM LINHAS ORDER BY ID");
    const QString falha =
        QStringLiteral("SELECT ID, EMPRESA, VALOR, 1000 / (ID - 700) AS Q FROM LINHAS ORDER BY ID");
    struct Caso {
        QString sql;
        int tamanho;
        int coluna;
        QString valor;
    };
    const Caso casos[] = {
        {todas, 100, -1, {}},  {todas, 64, -1, {}}, {todas, 1, -1, {}},
        {todas, 5000, -1, {}}, {todas, 50, 1, "1"}, {todas, 7, 1, "2"},
        {todas, 10, 1, "3"},   {falha, 64, -1, {}}, {falha, 30, 1, "1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql.toStdString() + " / " + std::to_string(c.tamanho) + " / " +
                     c.valor.toStdString());
        const Leitura esperada = lerSemAntecipar(a.dm, c.sql, c.tamanho, c.coluna, c.valor);
        // Batches kept by the caller, and batches given back for the reader to read into.
        for (const bool devolver : {false, true}) {
            SCOPED_TRACE(devolver ? "given back" : "kept");
            const Leitura lida =
                lerAntecipando(a.dm, c.sql, c.tamanho, c.coluna, c.valor, devolver);
            EXPECT_EQ(lida.lotes, esperada.lotes);
            EXPECT_EQ(lida.erro, esperada.erro);
            if (c.sql == falha)
                EXPECT_FALSE(lida.erro.isEmpty());
            else
                EXPECT_TRUE(lida.erro.isEmpty());
        }
    }
    // The exact amounts and the CHAR widths are those of the session.
    const Leitura l = lerAntecipando(a.dm, todas, 2, -1, {});
    ASSERT_FALSE(l.lotes.empty());
    EXPECT_EQ(l.lotes[0], QStringList({"1|2|#-300|N0    ", "2|2|#-298,75|N1    "}));
}

// Rows given back are read into: longer and shorter texts, accented ones, empty ones and nulls
// take turns in the same rows, and each row comes out as a plain read gives it (type, null or
// not, value), while the texts the caller kept stay as they were.
TEST(LeituraAntecipada, TextsReadIntoTheRowsGivenBackAreThoseOfAPlainRead) {
    Ambiente a;
    const QString sql = QStringLiteral("SELECT ID, T FROM TEXTOS ORDER BY ID");
    const auto descrever = [](const QVariantList &l) {
        QStringList v;
        for (const QVariant &x : l)
            v << QString::fromLatin1(x.metaType().name()) +
                     (x.isNull() ? QStringLiteral(" null") : QLatin1Char(' ') + x.toString());
        return v.join(QLatin1Char('|')).toStdString();
    };
    std::vector<std::string> esperadas;
    {
        Cursor c = a.dm.cursor(sql);
        QVariantList l;
        while (c.proxima(l))
            esperadas.push_back(descrever(l));
    }
    ASSERT_EQ(esperadas.size(), 11u);
    for (const int tamanho : {1, 2, 3}) {
        SCOPED_TRACE(tamanho);
        LeituraAntecipada leitura(a.dm.cursor(sql), tamanho);
        std::vector<std::string> lidas;
        std::vector<QString> guardados;            // texts the caller keeps, as a generator may
        std::vector<std::string> valoresGuardados; // their values, copied apart
        bool mais = true;
        while (mais) {
            std::vector<QVariantList> lote;
            mais = leitura.proximoLote(lote);
            for (const QVariantList &l : lote) {
                lidas.push_back(descrever(l));
                if (l.value(0).toInt() % 2 == 0) {
                    guardados.push_back(l.value(1).toString());
                    valoresGuardados.push_back(guardados.back().toStdString());
                }
            }
            leitura.descartar(std::move(lote));
        }
        EXPECT_EQ(lidas, esperadas);
        std::vector<std::string> agora;
        for (const QString &t : guardados)
            agora.push_back(t.toStdString());
        EXPECT_EQ(agora, valoresGuardados) << "a text kept by the caller changed";
    }
}

// The caller's own statements go on between the reader's rows, on the same connection.
TEST(LeituraAntecipada, TheCallersStatementsRunWhileTheReaderReads) {
    Ambiente a;
    LeituraAntecipada leitura(a.dm.cursor("SELECT ID FROM LINHAS ORDER BY ID"), 10);
    int linhas = 0;
    bool mais = true;
    while (mais) {
        std::vector<QVariantList> lote;
        mais = leitura.proximoLote(lote);
        for (const QVariantList &l : lote) {
            ++linhas;
            const Tabela t = a.dm.abrir("SELECT NOME FROM LINHAS WHERE ID = ?", {l[0].toInt()});
            ASSERT_EQ(t.linhas(), 1);
            EXPECT_EQ(t.texto(0, 0), "N" + QString::number((l[0].toInt() - 1) % 10) + "    ");
        }
    }
    EXPECT_EQ(linhas, 1000);
}

// The reader takes the connection's lock once for many rows and lets it go after the row it is
// on as soon as another thread asks for the connection: that one never waits for more than a row.
TEST(LeituraAntecipada, TheReaderLetsTheConnectionGoARowAfterAnotherAsks) {
    Ambiente a;
    Cursor c = a.dm.cursor("SELECT ID FROM LINHAS ORDER BY ID");
    std::unique_lock<TravaConexao> trava;
    QVariantList l;
    ASSERT_TRUE(c.buscar(l, trava));
    ASSERT_TRUE(c.buscar(l, trava));
    EXPECT_TRUE(trava.owns_lock()); // nobody asked: kept
    std::atomic<bool> tomou{false};
    std::thread outro([&] {
        const std::lock_guard<TravaConexao> g(*a.dm.trava());
        tomou = true;
    });
    QElapsedTimer espera;
    espera.start();
    while (!a.dm.trava()->haQuemEspere() && espera.elapsed() < 10000)
        std::this_thread::yield();
    if (!a.dm.trava()->haQuemEspere()) {
        trava.unlock();
        outro.join();
        FAIL() << "the lock's holder never sees the other thread waiting";
    }
    EXPECT_FALSE(tomou);
    ASSERT_TRUE(c.buscar(l, trava)); // this row, then the lock goes
    EXPECT_FALSE(trava.owns_lock());
    outro.join();
    EXPECT_TRUE(tomou);
    ASSERT_TRUE(c.buscar(l, trava)); // taken again for the next
    EXPECT_EQ(l[0].toInt(), 4);
    EXPECT_TRUE(trava.owns_lock());
}

// Let go before its rows end (a file ended by its data, a stopped run): the reader stops and
// its thread ends with it, and the connection is free for the next statement.
TEST(LeituraAntecipada, LetGoEarlyLeavesNoThreadBehind) {
    Ambiente a;
    const int antes = threadsDoProcesso();
    for (int i = 0; i < 3; ++i) {
        LeituraAntecipada leitura(a.dm.cursor("SELECT A.ID, B.ID FROM LINHAS A, LINHAS B"), 100);
        std::vector<QVariantList> lote;
        ASSERT_TRUE(leitura.proximoLote(lote));
        EXPECT_EQ(lote.size(), 100u);
    }
    EXPECT_EQ(threadsDoProcesso(), antes);
    EXPECT_EQ(a.dm.abrir("SELECT COUNT(*) AS N FROM LINHAS").texto(0, 0), "1000");
}

// "Cancelar" asks the engine to cancel what the connection runs: the fetch the reader is on
// fails with the engine's cancel error, handed over in place of the batch it fell in.
TEST(LeituraAntecipada, ACancelReachesTheFetchOfTheReader) {
    Ambiente a;
    // After its first 20 rows, each row takes the engine a search of a billion combinations.
    LeituraAntecipada leitura(
        a.dm.cursor("SELECT ID FROM LINHAS L WHERE L.ID <= 20 OR EXISTS (SELECT 1 FROM LINHAS "
                    "A, LINHAS B, LINHAS C WHERE A.ID + B.ID + C.ID = -L.ID) ORDER BY ID"),
        20);
    std::vector<QVariantList> lote;
    ASSERT_TRUE(leitura.proximoLote(lote));
    EXPECT_EQ(lote.size(), 20u);
    // The reader goes on to the slow rows on its own thread: the engine has something to cancel
    // once it is there ("nothing to cancel" until then). The clock only guards against a hang.
    QElapsedTimer relogio;
    relogio.start();
    bool cancelado = false;
    while (!(cancelado = a.dm.cancelarOperacao()) && relogio.elapsed() < 120000)
        QThread::msleep(5);
    ASSERT_TRUE(cancelado);
    try {
        leitura.proximoLote(lote);
        ADD_FAILURE() << "the cancelled fetch gave rows";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.text().contains("cancel", Qt::CaseInsensitive)) << e.text().toStdString();
    }
}

// A statement opened ahead: nothing runs before it is let go; then its batches, filter and error
// are those of a plain read, and an error of the statement itself comes out of
// aguardarAbertura. Its rows given back are freed by the reader, and the caller is told once
// when the reader leaves the connection free.
TEST(LeituraAntecipada, AStatementOpenedAheadRunsWhenLetGoAndReadsAsAPlainRead) {
    Ambiente a;
    const QString todas = QStringLiteral("SELECT ID, EMPRESA, VALOR, NOME FROM LINHAS ORDER BY ID");
    const QString falha =
        QStringLiteral("SELECT ID, EMPRESA, VALOR, 1000 / (ID - 700) AS Q FROM LINHAS ORDER BY ID");
    const QString naoRoda =
        QStringLiteral("SELECT ID, CAST(TRIM(NOME) AS INTEGER) AS X FROM LINHAS ORDER BY 2");
    struct Caso {
        QString sql;
        int tamanho;
        QString filtro; // column name
        QString valor;
    };
    const Caso casos[] = {
        {todas, 64, {}, {}}, {todas, 7, "empresa", "2"}, {falha, 30, "EMPRESA", "1"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql.toStdString() + " / " + std::to_string(c.tamanho));
        const int coluna = c.filtro.isEmpty() ? -1 : 1;
        const Leitura esperada = lerSemAntecipar(a.dm, c.sql, c.tamanho, coluna, c.valor);
        std::atomic<bool> rodou{false};
        auto abrir = a.dm.aberturaCursor(c.sql);
        LeituraAntecipada leitura(
            [&] {
                rodou = true;
                return abrir();
            },
            c.tamanho, c.filtro, c.valor);
        QThread::msleep(50);
        EXPECT_FALSE(rodou); // not before it is let go
        leitura.largar();
        leitura.aguardarAbertura();
        EXPECT_TRUE(rodou);
        EXPECT_EQ(leitura.campos().size(), 4);
        Leitura lida;
        bool mais = true;
        std::vector<QVariantList> lote;
        while (mais) {
            leitura.descartar(std::move(lote));
            lote.clear();
            try {
                mais = leitura.proximoLote(lote);
            } catch (const DatabaseError &e) {
                lida.erro = e.text();
                break;
            }
            lida.lotes.push_back(texto(lote));
        }
        // The reader stops right after its last batch: told once, at once when it already has.
        std::atomic<int> livres{0};
        leitura.quandoLivre([&] { ++livres; });
        esperarAte([&] { return livres > 0; });
        EXPECT_EQ(livres, 1);
        EXPECT_EQ(lida.lotes, esperada.lotes);
        EXPECT_EQ(lida.erro, esperada.erro);
    }
    // A statement the engine refuses when it runs: its error, as TDM::cursor gives it.
    QString esperado;
    try {
        a.dm.cursor(naoRoda);
    } catch (const DatabaseError &e) {
        esperado = e.text();
    }
    ASSERT_FALSE(esperado.isEmpty());
    {
        LeituraAntecipada leitura(a.dm.aberturaCursor(naoRoda), 10, {}, {});
        leitura.largar();
        try {
            leitura.aguardarAbertura();
            ADD_FAILURE() << "the statement ran";
        } catch (const DatabaseError &e) {
            EXPECT_EQ(e.text(), esperado);
        }
    }
    // Let go of before it ran: no thread left, the connection free.
    const int antes = threadsDoProcesso();
    { LeituraAntecipada nunca(a.dm.aberturaCursor(todas), 10, {}, {}); }
    EXPECT_EQ(threadsDoProcesso(), antes);
    // Told when it is as far ahead as it reads, before its rows end.
    std::atomic<int> livre{0};
    LeituraAntecipada adiante(a.dm.cursor(todas), 10);
    adiante.quandoLivre([&] { ++livre; });
    esperarAte([&] { return livre > 0; });
    EXPECT_EQ(livre, 1);
    std::vector<QVariantList> lote;
    EXPECT_TRUE(adiante.proximoLote(lote));
}
