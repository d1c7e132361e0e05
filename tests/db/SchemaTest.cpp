// The accounting database schema (db/schema) checked against the program's own statements:
// every statement a generation run sends (collected from runs of every remittance type on the
// demo install, ConsultasDaRemessa.h) and every statement of the windows, annexes and session
// (the corpus in tests/db/statements) must prepare on a database built from the scripts, plan
// without reading a growing table once per row of another, and run on the empty database; and
// the database's own logic (code numbering, the liquidation views and the reconciliation
// procedure) must answer as the generators expect.
#include "BaseDados.h"
#include "ConsultasDaRemessa.h"
#include "DemoInstall.h"
#include "FirebirdClient.h"
#include "Geradores.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMultiHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// One statement of the corpus: its file, the name after "-- @ " and the text up to the next
// marker (trailing blank lines removed, the statement's own spacing kept).
struct CorpusEntry {
    QString file;
    QString name;
    QString sql;
};

QString statementsDir() {
    return sourceDir() + QStringLiteral("/tests/db/statements");
}

std::vector<CorpusEntry> readCorpus() {
    std::vector<CorpusEntry> out;
    const QDir dir(statementsDir());
    for (const QString &f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(f));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        CorpusEntry *cur = nullptr;
        QStringList body;
        auto close = [&] {
            if (!cur)
                return;
            while (!body.isEmpty() && body.last().trimmed().isEmpty())
                body.removeLast();
            cur->sql = body.join(QLatin1Char('\n'));
            body.clear();
        };
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("-- @ "))) {
                close();
                out.push_back({f, line.mid(5).trimmed(), QString()});
                cur = &out.back();
            } else if (cur) {
                body << line;
            }
        }
        close();
    }
    return out;
}

// A fresh embedded database built from db/schema, opened the way the session opens it.
class SchemaDatabase {
public:
    SchemaDatabase() {
        const QString fdb = m_dir.file(QStringLiteral("QORB2012.FDB"));
        criarBancoDeTeste(fdb);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), kName);
        db.setDatabaseName(fdb);
        db.setUserName(QStringLiteral("QRVQORB8"));
        db.setPassword(QStringLiteral("vqto"));
        db.setConnectOptions(
            QStringLiteral("ISC_DPB_LC_CTYPE=UTF8;ISC_DPB_SQL_ROLE_NAME=RoleName"));
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
    }
    ~SchemaDatabase() {
        {
            QSqlDatabase db = QSqlDatabase::database(kName, false);
            if (db.isOpen())
                db.rollback();
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(kName); }

    // Runs a statement that must succeed; returns the query positioned before its first row.
    QSqlQuery run(const QString &sql) const {
        QSqlQuery q(db());
        if (!q.exec(sql))
            ADD_FAILURE() << sql.toStdString() << "\n" << q.lastError().text().toStdString();
        return q;
    }

private:
    static inline const QString kName = QStringLiteral("schema_test");
    TempDir m_dir;
};

TEST(StatementCorpus, EntriesAreNamedCompleteAndUnique) {
    const std::vector<CorpusEntry> corpus = readCorpus();
    ASSERT_GE(corpus.size(), 300u) << "corpus not found under " << statementsDir().toStdString();
    QSet<QString> names;
    const QRegularExpression placeholder(QStringLiteral("\\{[A-Za-z]+\\}"));
    for (const CorpusEntry &e : corpus) {
        const std::string where = (e.file + ": " + e.name).toStdString();
        EXPECT_FALSE(e.name.isEmpty()) << where;
        EXPECT_FALSE(e.sql.trimmed().isEmpty()) << where;
        EXPECT_FALSE(names.contains(e.name)) << "repeated name " << where;
        EXPECT_FALSE(placeholder.match(e.sql).hasMatch()) << "unfilled placeholder in " << where;
        names.insert(e.name);
    }
}

// The entries that do not prepare on the database, each with the server's message.
QStringList naoPreparam(const SchemaDatabase &base, const std::vector<CorpusEntry> &entradas) {
    QStringList failures;
    for (const CorpusEntry &e : entradas) {
        QSqlQuery q(base.db());
        if (!q.prepare(e.sql)) {
            QString msg = q.lastError().databaseText().trimmed();
            if (msg.isEmpty())
                msg = q.lastError().text();
            failures << e.file + QStringLiteral(": ") + e.name + QStringLiteral(" -> ") +
                            msg.simplified();
        }
    }
    return failures;
}

TEST(Schema, EveryCorpusStatementPrepares) {
    const std::vector<CorpusEntry> corpus = readCorpus();
    ASSERT_FALSE(corpus.empty());
    SchemaDatabase base;
    const QStringList failures = naoPreparam(base, corpus);
    EXPECT_TRUE(failures.isEmpty())
        << failures.size() << " of " << corpus.size() << " statements do not prepare:\n"
        << failures.join(QLatin1Char('\n')).toStdString();
}

// ---- Access plans: no query reads a table that grows with the year once per row of another.

// The tables that grow with the year: those the demo's volume script copies, and the views over
// the commitments' sub-entries.
QSet<QString> tabelasQueCrescem() {
    QFile f(sourceDir() + QStringLiteral("/db/demo/90_escala.sql"));
    QSet<QString> r{QStringLiteral("VIEWLIQ"), QStringLiteral("VIEWVAPAG")};
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QRegularExpression insert(QStringLiteral("INSERT\\s+INTO\\s+(\\w+)"),
                                    QRegularExpression::CaseInsensitiveOption);
    for (auto it = insert.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
        r.insert(it.next().captured(1).toUpper());
    r.remove(QStringLiteral("ESCALA_COPIA")); // the script's own counter
    return r;
}

// Alias (or table name) -> the tables it names somewhere in the statement.
QMultiHash<QString, QString> aliases(const QString &sql) {
    static const QSet<QString> palavras{"ON",   "WHERE", "INNER",  "LEFT",  "RIGHT",   "FULL",
                                        "JOIN", "GROUP", "ORDER",  "UNION", "CROSS",   "PLAN",
                                        "ROWS", "AS",    "HAVING", "OUTER", "NATURAL", "SELECT"};
    static const QRegularExpression origem(
        QStringLiteral("\\b(?:FROM|JOIN)\\s+(\\w+)(?:\\s+(?:AS\\s+)?(\\w+))?"),
        QRegularExpression::CaseInsensitiveOption);
    QMultiHash<QString, QString> r;
    for (auto it = origem.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        const QString tabela = m.captured(1).toUpper();
        r.insert(tabela, tabela);
        const QString alias = m.captured(2).toUpper();
        if (!alias.isEmpty() && !palavras.contains(alias))
            r.insert(alias, tabela);
    }
    return r;
}

// The streams a plan reads in full as the inner side of a nested-loop join: in each
// "JOIN (s1, s2, ...)", the streams after the first that are "NAME NATURAL". Hash joins
// ("HASH (...)") read each side once and are not nested loops.
QStringList leiturasCompletasInternas(const QString &plano) {
    QStringList r;
    static const QRegularExpression join(QStringLiteral("\\bJOIN \\("));
    static const QRegularExpression natural(QStringLiteral("^(\\w+)(?: \\w+)* NATURAL$"));
    for (auto it = join.globalMatch(plano); it.hasNext();) {
        int i = int(it.next().capturedEnd());
        int nivel = 1;
        QStringList elementos{QString()};
        for (; i < plano.size() && nivel > 0; ++i) {
            const QChar c = plano[i];
            if (c == '(')
                ++nivel;
            else if (c == ')' && --nivel == 0)
                break;
            if (c == ',' && nivel == 1)
                elementos << QString();
            else
                elementos.last() += c;
        }
        for (int e = 1; e < elementos.size(); ++e) {
            const auto m = natural.match(elementos[e].trimmed());
            if (m.hasMatch())
                r << m.captured(1).toUpper();
        }
    }
    return r;
}

// The stream names of the plan that are tables growing with the year, read in full once per
// row of the outer side.
QStringList leiturasQuadraticas(const QString &sql, const QString &plano,
                                const QSet<QString> &crescem) {
    QStringList r;
    const QMultiHash<QString, QString> nomes = aliases(sql);
    for (const QString &stream : leiturasCompletasInternas(plano))
        for (const QString &tabela : nomes.values(stream))
            if (crescem.contains(tabela) && !r.contains(stream + " (" + tabela + ")"))
                r << stream + " (" + tabela + ")";
    return r;
}

TEST(AccessPlans, InnerFullReadsOfGrowingTablesAreFound) {
    const QSet<QString> crescem{"RATEIO_PAGAMENTO", "SUBORD"};
    const QString sql = QStringLiteral(
        "SELECT O.ORDPG FROM ORDPAG O LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = O.ORDPG "
        "LEFT JOIN SUBORD ON SUBORD.ORDPG = O.ORDPG LEFT JOIN TABEMPRESA T ON T.EMPRESA = 1");
    struct Caso {
        const char *plano;
        QStringList esperado;
    } casos[] = {
        // The outer stream is read once: not a finding.
        {"PLAN JOIN (O NATURAL, RP INDEX (IDX_RP))", {}},
        {"PLAN JOIN (O NATURAL, RP NATURAL)", {"RP (RATEIO_PAGAMENTO)"}},
        // Nested joins, a table named without alias, a small table read in full.
        {"PLAN JOIN (JOIN (O NATURAL, RP NATURAL), SUBORD NATURAL, T NATURAL)",
         {"SUBORD (SUBORD)", "RP (RATEIO_PAGAMENTO)"}},
        {"PLAN SORT (JOIN (O NATURAL, T NATURAL))", {}},
        // A hash join reads both sides once.
        {"PLAN HASH (O NATURAL, RP NATURAL)", {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(leiturasQuadraticas(sql, QString::fromLatin1(c.plano), crescem), c.esperado)
            << c.plano;
}

// A query that joins a table growing with the year on a column without an index reads that
// table once per row of the other: time that grows with the square of the volume. Every query
// of the corpus is planned on the schema's database and checked for such reads.
struct Planos {
    int planejadas = 0, comIndice = 0;
    QStringList achados, falhas;
};

Planos planejar(const std::vector<CorpusEntry> &entradas) {
    const QSet<QString> crescem = tabelasQueCrescem();
    TempDir dir;
    const QString fdb = dir.file(QStringLiteral("QORB2012.FDB"));
    criarBancoDeTeste(fdb);
    qorb::PlanosDeAcesso planos(fdb, QStringLiteral("QRVQORB8"), QStringLiteral("vqto"));
    const QRegularExpression parametro(QStringLiteral("(?<![\\w:]):[A-Za-z_]\\w*"));
    Planos r;
    for (const CorpusEntry &e : entradas) {
        if (!e.sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
            continue;
        const QString sql = QString(e.sql).replace(parametro, QStringLiteral("?"));
        QString plano;
        try {
            plano = planos.plano(sql);
        } catch (const std::exception &ex) {
            r.falhas << e.file + QStringLiteral(": ") + e.name + QStringLiteral(" -> ") +
                            QString::fromUtf8(ex.what());
            continue;
        }
        ++r.planejadas;
        r.comIndice += plano.contains(QLatin1String(" INDEX ("));
        const QStringList q = leiturasQuadraticas(sql, plano, crescem);
        if (!q.isEmpty())
            r.achados << e.file + QStringLiteral(": ") + e.name + QStringLiteral(" reads ") +
                             q.join(QStringLiteral(", ")) + QStringLiteral(" per outer row\n  ") +
                             plano.simplified();
    }
    return r;
}

TEST(AccessPlans, NoCorpusQueryReadsAGrowingTableOncePerRowOfAnother) {
    ASSERT_TRUE(tabelasQueCrescem().contains(QStringLiteral("RATEIO_PAGAMENTO")))
        << "db/demo/90_escala.sql not read";
    const Planos r = planejar(readCorpus());
    EXPECT_TRUE(r.falhas.isEmpty()) << r.falhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(r.planejadas, 150);
    EXPECT_GT(r.comIndice, 20) << "the plans were not read";
    EXPECT_TRUE(r.achados.isEmpty()) << r.achados.size() << " queries:\n"
                                     << r.achados.join(QLatin1Char('\n')).toStdString();
}

// The queries without parameters also run to the end on the empty database (the sample values
// they carry convert, the procedure and views answer): the entries that fail, and how many ran.
QStringList falhamNoBancoVazio(const SchemaDatabase &base, const std::vector<CorpusEntry> &entradas,
                               int *executadas) {
    const QRegularExpression parameter(QStringLiteral("(?<![\\w:]):[A-Za-z_]\\w*|\\?"));
    QStringList failures;
    int run = 0;
    for (const CorpusEntry &e : entradas) {
        if (!e.sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive) ||
            parameter.match(e.sql).hasMatch())
            continue;
        ++run;
        QSqlQuery q(base.db());
        q.setForwardOnly(true);
        if (!q.exec(e.sql)) {
            failures << e.file + QStringLiteral(": ") + e.name + QStringLiteral(" -> ") +
                            q.lastError().text().simplified();
            continue;
        }
        while (q.next()) {
        }
        if (q.lastError().isValid())
            failures << e.file + QStringLiteral(": ") + e.name + QStringLiteral(" -> ") +
                            q.lastError().text().simplified();
    }
    if (executadas)
        *executadas = run;
    return failures;
}

TEST(Schema, EveryCorpusQueryRunsOnTheEmptyDatabase) {
    SchemaDatabase base;
    int run = 0;
    const QStringList failures = falhamNoBancoVazio(base, readCorpus(), &run);
    EXPECT_GT(run, 150);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " queries fail:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

// Every table with a database-numbered CODIGO: a row inserted with CODIGO 0 and one with
// CODIGO null both get fresh positive codes.
TEST(Schema, NumberedTablesAssignCodigoOnInsert) {
    SchemaDatabase base;
    QSqlQuery tables = base.run(QStringLiteral(
        "SELECT TRIM(T.RDB$RELATION_NAME) FROM RDB$TRIGGERS T "
        "WHERE T.RDB$SYSTEM_FLAG = 0 AND TRIM(T.RDB$TRIGGER_NAME) LIKE '%\\_BI' ESCAPE '\\' "
        "ORDER BY 1"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    ASSERT_GE(names.size(), 25) << names.join(' ').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("TCEMT_LDORISCO")));
    EXPECT_TRUE(names.contains(QStringLiteral("TCEMT_ANX_VII")));
    EXPECT_TRUE(names.contains(QStringLiteral("RB_RELATORIOS")));

    for (const QString &table : names) {
        // The required columns other than CODIGO get a value of their type.
        QSqlQuery cols =
            base.run(QStringLiteral("SELECT TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE "
                                    "FROM RDB$RELATION_FIELDS R "
                                    "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                    "WHERE R.RDB$RELATION_NAME = '%1' AND R.RDB$NULL_FLAG = 1 "
                                    "AND R.RDB$FIELD_NAME <> 'CODIGO'")
                         .arg(table));
        QStringList columns{QStringLiteral("CODIGO")};
        QStringList values{QStringLiteral("%1")};
        while (cols.next()) {
            columns << cols.value(0).toString();
            const int type = cols.value(1).toInt();
            if (type == 12) // DATE
                values << QStringLiteral("'2012-03-31'");
            else if (type == 35) // TIMESTAMP
                values << QStringLiteral("'2012-03-31 10:00:00'");
            else if (type == 14 || type == 37) // CHAR, VARCHAR
                values << QStringLiteral("'1'");
            else
                values << QStringLiteral("1");
        }
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        base.run(insert.arg(QStringLiteral("0")));
        base.run(insert.arg(QStringLiteral("NULL")));
        QSqlQuery codes =
            base.run(QStringLiteral("SELECT CODIGO FROM %1 ORDER BY CODIGO").arg(table));
        QList<int> got;
        while (codes.next())
            got << codes.value(0).toInt();
        ASSERT_EQ(got.size(), 2) << table.toStdString();
        EXPECT_GT(got[0], 0) << table.toStdString();
        EXPECT_LT(got[0], got[1]) << table.toStdString();
    }
}

// The liquidation view sums what was paid of each liquidation and dates its last payment;
// the payment view lists the payment sub-entries.
TEST(Schema, LiquidationViewsFollowTheSubEntries) {
    SchemaDatabase base;
    base.run(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM) "
                            "VALUES (7, 1, 'L', '2012-03-05', 100)"));
    base.run(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, NUMSUBA) "
                            "VALUES (7, 2, 'L', '2012-03-09', -10, 1)"));
    base.run(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, VAPAG, DTPAG, NUMLIQ) "
                            "VALUES (7, 3, 'P', 30, '2012-03-10', 1)"));
    base.run(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, VAPAG, DTPAG, NUMLIQ) "
                            "VALUES (7, 4, 'P', 25, '2012-04-02', 1)"));

    QSqlQuery liq = base.run(QStringLiteral(
        "SELECT NUMSUB, NUMSUBA, VADEM, VAPAG, DTPAG FROM VIEWLIQ WHERE PKEMP = 7 ORDER BY 1"));
    ASSERT_TRUE(liq.next());
    EXPECT_EQ(liq.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(liq.value(2).toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(liq.value(3).toDouble(), 55.0);
    EXPECT_EQ(liq.value(4).toDate(), QDate(2012, 4, 2));
    ASSERT_TRUE(liq.next());
    EXPECT_EQ(liq.value(0).toInt(), 2);
    EXPECT_EQ(liq.value(1).toInt(), 1);
    EXPECT_DOUBLE_EQ(liq.value(2).toDouble(), -10.0);
    EXPECT_DOUBLE_EQ(liq.value(3).toDouble(), 0.0);
    EXPECT_FALSE(liq.next());

    QSqlQuery pag =
        base.run(QStringLiteral("SELECT NUMSUB, VAPAG FROM VIEWVAPAG WHERE PKEMP = 7 ORDER BY 1"));
    ASSERT_TRUE(pag.next());
    EXPECT_EQ(pag.value(0).toInt(), 3);
    ASSERT_TRUE(pag.next());
    EXPECT_EQ(pag.value(0).toInt(), 4);
    EXPECT_FALSE(pag.next());
}

// The reconciliation of an account at a date: the book balance (group 0), the items pending at
// that date (cleared items and later items are left out) and the bank balance they explain.
TEST(Schema, ConciliaReturnsBookBalancePendingItemsAndBankBalance) {
    SchemaDatabase base;
    base.run(QStringLiteral("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO, DTLAN) "
                            "VALUES (15, '001', '1234', '3112', '2012-01-01')"));
    base.run(QStringLiteral("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, BALCO, DTLAN) "
                            "VALUES (16, '001', '1234', '3112', '2012-06-01')"));
    base.run(QStringLiteral("INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) "
                            "VALUES (1, 15, '2012-01-02', 0, 500)"));
    base.run(QStringLiteral("INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) "
                            "VALUES (2, 15, '2012-03-20', 120, 0)"));
    base.run(QStringLiteral("INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) "
                            "VALUES (3, 15, '2012-04-02', 0, 999)"));
    // A cheque not yet cleared, one cleared in March and one written after the date.
    base.run(QStringLiteral("INSERT INTO CONCILIACAO (CODIGO, CONTA, DTLAN, GRUPO, CHEQN, "
                            "DEBIT, CREDI, NOME) "
                            "VALUES (1, 15, '2012-03-20', 1, '850001', 0, 120, 'CHEQUE')"));
    base.run(QStringLiteral("INSERT INTO CONCILIACAO (CODIGO, CONTA, DTLAN, GRUPO, CHEQN, "
                            "DEBIT, CREDI, NOME, DTBAIXA) VALUES (2, 15, '2012-02-10', 2, "
                            "NULL, 0, 40, 'TARIFA', '2012-03-01')"));
    base.run(QStringLiteral("INSERT INTO CONCILIACAO (CODIGO, CONTA, DTLAN, GRUPO, CHEQN, "
                            "DEBIT, CREDI, NOME) "
                            "VALUES (3, 15, '2012-04-05', 3, NULL, 7, 0, 'DEPOSITO')"));

    QSqlQuery q = base.run(QStringLiteral("SELECT CONTA, GRUPO, CHEQN, SALDO, SALDOBANCO "
                                          "FROM CONCILIA('31.03.2012')"));
    struct Row {
        int conta, grupo;
        QString cheque;
        QVariant saldo, saldoBanco;
    };
    std::vector<Row> rows;
    while (q.next())
        rows.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3),
                        q.value(4)});
    ASSERT_EQ(rows.size(), 3u) << "only account 15 is open on 31.03.2012";
    EXPECT_EQ(rows[0].grupo, 0);
    EXPECT_DOUBLE_EQ(rows[0].saldo.toDouble(), 380.0);
    EXPECT_EQ(rows[1].grupo, 1);
    EXPECT_EQ(rows[1].cheque, QStringLiteral("850001"));
    EXPECT_TRUE(rows[1].saldo.isNull());
    EXPECT_EQ(rows[2].grupo, 5);
    EXPECT_DOUBLE_EQ(rows[2].saldo.toDouble(), 500.0);
    EXPECT_DOUBLE_EQ(rows[2].saldoBanco.toDouble(), 500.0);
    for (const Row &r : rows)
        EXPECT_EQ(r.conta, 15);
}

// ---- The statements of the generation runs, collected from the runs themselves.

// A demo install of its own for each test: a run may change the client's settings first.
class Demo : public testing::Test {
protected:
    void SetUp() override {
        qorb::OpcoesDemo o;
        o.pasta = demo.path() + "demo";
        o.pastaCache = pastaCacheTestes();
        qorb::criarInstalacaoDemo(o);
    }

    // The statements the remittance sends on the demo install with the registry's generators;
    // `falhas` receives the message of a run that failed.
    std::vector<CorpusEntry> enviadas(const qorb::RegistroGeradores &registro,
                                      const RemessaDeConsulta &remessa, QStringList *falhas) {
        ScopedEnv qorbDir{"QORB_DIR", demo.path() + "demo/"};
        qorb::DM().conectar();
        const auto desconectar = qScopeGuard([] { qorb::DM().desconectar(); });
        std::vector<CorpusEntry> out;
        for (const ConsultaEnviada &c :
             consultasDaRemessa(registro, remessa, demo.path() + "saida/", falhas))
            out.push_back({QString::fromLatin1(remessa.nome), c.origem, c.sql});
        return out;
    }

    TempDir demo;
};

class RemessaNoDemo : public Demo, public testing::WithParamInterface<RemessaDeConsulta> {};

// Every remittance type, the months whose Mensal sends statements of their own (January's
// opening balances, December's closing), and the client's settings and the run of all entities
// that choose other statements (appropriations by modality, procurement numbers by modality, the
// bank's own account numbers).
const RemessaDeConsulta kRemessas[] = {
    {"CargaOrcamentoMensal03", {true, true, true, false}, 3},
    {"Mensal01", {false, false, true, false}, 1},
    {"Mensal12", {false, false, true, false}, 12},
    {"Tempestivos", {false, false, false, true}, 3, "15/03/2012"},
    {"CargaOrcamentoMensal03OutrosAjustesTodasAsEntidades",
     {true, true, true, false},
     3,
     "",
     0,
     "UPDATE CADCLI SET TCEMT_NIVELDETALHA = 'M', TCEMT_NUMLIC = 'M', TCEMT_CONTA = 'C'"},
    {"TempestivosOutrosAjustes",
     {false, false, false, true},
     3,
     "15/03/2012",
     1,
     "UPDATE CADCLI SET TCEMT_NUMLIC = 'M', TCEMT_CONTA = 'C'"},
};

TEST_P(RemessaNoDemo, EveryStatementPreparesPlansAndRunsOnTheSchema) {
    QStringList falhas;
    const std::vector<CorpusEntry> consultas =
        enviadas(qorb::registroGeradores(), GetParam(), &falhas);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(consultas.size(), 10u);

    SchemaDatabase base;
    const QStringList naoPreparadas = naoPreparam(base, consultas);
    EXPECT_TRUE(naoPreparadas.isEmpty())
        << naoPreparadas.size() << " of " << consultas.size() << " statements do not prepare:\n"
        << naoPreparadas.join(QLatin1Char('\n')).toStdString();
    int executadas = 0;
    const QStringList naoExecutadas = falhamNoBancoVazio(base, consultas, &executadas);
    EXPECT_TRUE(naoExecutadas.isEmpty()) << naoExecutadas.size() << " queries fail:\n"
                                         << naoExecutadas.join(QLatin1Char('\n')).toStdString();
    const Planos planos = planejar(consultas);
    EXPECT_TRUE(planos.falhas.isEmpty()) << planos.falhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(planos.achados.isEmpty()) << planos.achados.size() << " queries:\n"
                                          << planos.achados.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Remessas, RemessaNoDemo, testing::ValuesIn(kRemessas),
                         [](const testing::TestParamInfo<RemessaDeConsulta> &i) {
                             return std::string(i.param.nome);
                         });

// A generator whose statement names a column the schema lacks: the run sends it, the collection
// keeps it, and the check names the file and the column.
TEST_F(Demo, AStatementNamingAColumnTheSchemaLacksIsReported) {
    qorb::RegistroGeradores registro;
    registro.registrar(QStringLiteral("ORGAO"), [](qorb::UAplic &a) {
        qorb::gerarArquivo(a, QStringLiteral("ORGAO"),
                           QStringLiteral("SELECT A.EMPRESA, A.ORGAO AS ORG_CODIGO, "
                                          "A.COLUNA_QUE_NAO_HA AS ORG_NOME FROM DESORC A"),
                           true, [](qorb::UAplic &, qorb::RecordDataset &) {});
    });
    registro.limitarAosRegistrados(true);
    QStringList falhas;
    const std::vector<CorpusEntry> consultas =
        enviadas(registro, {"Orcamento", {false, true, false, false}}, &falhas);
    EXPECT_EQ(falhas.size(), 1) << "the run itself ends on the unknown column";
    SchemaDatabase base;
    const QStringList naoPreparadas = naoPreparam(base, consultas);
    ASSERT_EQ(naoPreparadas.size(), 1) << naoPreparadas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(naoPreparadas[0].contains(QLatin1String("ORGAO.XML")))
        << naoPreparadas[0].toStdString();
    EXPECT_TRUE(naoPreparadas[0].contains(QLatin1String("COLUNA_QUE_NAO_HA")))
        << naoPreparadas[0].toStdString();
}

} // namespace
