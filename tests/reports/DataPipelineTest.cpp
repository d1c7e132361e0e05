#include "DataPipeline.h"
#include "RecordDataset.h"
#include "ReportRenderer.h"
#include "ReportTestSupport.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <gtest/gtest.h>
#include <type_traits>

using namespace qorb;

namespace {

TEST(DataPipeline, MemoryTableReadsByNameWithoutRegardToCase) {
    MemoryPipeline p("Anexo", {"NEMPG", "VALOR"});
    p.addRow({1, 10.5});
    p.addRow({2}); // missing values are null
    EXPECT_EQ(p.rowCount(), 2);
    EXPECT_EQ(p.fieldNames(), QStringList({"NEMPG", "VALOR"}));
    EXPECT_EQ(p.fieldIndex("valor"), 1);
    EXPECT_EQ(p.fieldIndex("NAO_HA"), -1);
    EXPECT_EQ(p.value(0, "Valor").toDouble(), 10.5);
    EXPECT_TRUE(p.value(1, "VALOR").isNull());
    EXPECT_FALSE(p.value(2, "VALOR").isValid());
    EXPECT_FALSE(p.value(0, "NAO_HA").isValid());
    p.setValue(1, "valor", 3.25);
    EXPECT_EQ(p.value(1, 1).toDouble(), 3.25);
    EXPECT_EQ(p.blob(0, "NEMPG"), QByteArray("1"));
}

TEST(DataPipeline, SetFindsByNameAndReplaces) {
    PipelineSet set;
    set.add(reporttest::table("ppCliente", {"CLNT1"}, {{"A"}}));
    set.add(reporttest::table("Assinatura", {"NOME_ORDENADOR"}, {{"B"}}));
    set.add(reporttest::table("PPCLIENTE", {"CLNT1"}, {{"C"}}));
    EXPECT_EQ(set.names(), QStringList({"PPCLIENTE", "Assinatura"}));
    ASSERT_NE(set.find("ppcliente"), nullptr);
    EXPECT_EQ(set.find("ppcliente")->value(0, "CLNT1").toString(), "C");
    EXPECT_EQ(set.find("Dados_Cabecalho"), nullptr);
}

// On an embedded Firebird database, through the driver the program itself uses.
class SqlPipeline : public ::testing::Test {
protected:
    void SetUp() override {
        const QString fdb = dir.file("RB.FDB");
        criarBancoDeTeste(fdb, {"CREATE TABLE RB_TESTE (CODIGO INTEGER, NOME VARCHAR(10), "
                                "VALOR DOUBLE PRECISION);\n"
                                "INSERT INTO RB_TESTE VALUES (1, 'UM', 1.5);\n"
                                "INSERT INTO RB_TESTE VALUES (2, 'DOIS', NULL);\n"
                                "INSERT INTO RB_TESTE VALUES (3, 'TRÊS', 3.25);\n"});
        db = QSqlDatabase::addDatabase("QIBASE", "reports_sql_test");
        db.setDatabaseName(fdb);
        db.setUserName("QRVQORB8");
        db.setPassword("vqto");
        db.setConnectOptions("ISC_DPB_LC_CTYPE=WIN1252");
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    void TearDown() override {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("reports_sql_test");
    }
    TempDir dir;
    QSqlDatabase db;
};

TEST_F(SqlPipeline, MaterialisesTheRowsOfAStatement) {
    SqlQueryPipeline p("AnexoIX", db,
                       "SELECT CODIGO, NOME, VALOR FROM RB_TESTE WHERE CODIGO >= :MIN ORDER BY 1",
                       {{"MIN", 2}});
    db.close(); // the rows were read when constructed
    EXPECT_EQ(p.name(), "AnexoIX");
    EXPECT_EQ(p.fieldNames(), QStringList({"CODIGO", "NOME", "VALOR"}));
    ASSERT_EQ(p.rowCount(), 2);
    EXPECT_EQ(p.value(0, "NOME").toString(), "DOIS");
    EXPECT_TRUE(p.value(0, "VALOR").isNull());
    EXPECT_EQ(p.value(1, "nome").toString(), QStringLiteral("TRÊS"));
    EXPECT_DOUBLE_EQ(p.value(1, "VALOR").toDouble(), 3.25);
}

TEST_F(SqlPipeline, AFailingStatementThrows) {
    try {
        SqlQueryPipeline p("Anexo", db, "SELECT * FROM NAO_EXISTE");
        FAIL() << "no error";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.message().startsWith("Falha ao preparar a consulta do relatório \"Anexo\""))
            << e.what();
    }
}

std::shared_ptr<RecordDataset> logDataset() {
    auto ds = std::make_shared<RecordDataset>();
    ds->setFields({{"STATUS", FieldKind::FixedChar, 11},
                   {"ARQUIVO", FieldKind::FixedChar, 50},
                   {"REGISTRO", FieldKind::Integer},
                   {"DESCRICAO", FieldKind::String, 5000},
                   {"VALOR", FieldKind::Double},
                   {"DATA", FieldKind::Date},
                   {"HORA", FieldKind::Time}});
    const int r = ds->appendRow();
    ds->setValue(r, QStringView(u"STATUS"), "ERRO");
    ds->setValue(r, QStringView(u"ARQUIVO"), "EMPENHO.XML");
    ds->setInt(r, QStringView(u"REGISTRO"), 7);
    ds->setValue(r, QStringView(u"DESCRICAO"), "Credor sem CPF");
    ds->setDouble(r, QStringView(u"VALOR"), 1234.5);
    ds->setDate(r, QStringView(u"DATA"), QDate(2008, 1, 31));
    ds->setTime(r, QStringView(u"HORA"), QTime(10, 30, 0));
    const int r2 = ds->appendRow();
    ds->setValue(r2, QStringView(u"STATUS"), "ADVERTENCIA");
    return ds;
}

// A pipeline never keeps a bare reference to a dataset: it shares it or reads a copy, so a
// temporary or a dataset changed or dropped by its owner cannot leave it reading freed memory.
static_assert(!std::is_constructible_v<RecordDatasetPipeline, QString, const RecordDataset &>);

TEST(DataPipeline, APipelineSharesItsDatasetOrReadsACopy) {
    auto ds = logDataset();
    RecordDatasetPipeline compartilhado("CdsLog", ds);
    const auto copia = recordDatasetSnapshot("CdsLog", *ds);
    EXPECT_EQ(copia->fieldNames(), compartilhado.fieldNames());
    ASSERT_EQ(copia->rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        for (const QString &f : compartilhado.fieldNames())
            EXPECT_EQ(copia->value(r, f), compartilhado.value(r, f)) << r << f.toStdString();
    ds->setValue(0, QStringView(u"STATUS"), "MUDOU");
    EXPECT_EQ(copia->value(0, "STATUS").toString(), "ERRO");
    EXPECT_EQ(compartilhado.value(0, "STATUS").toString(), "MUDOU");
    ds.reset(); // the shared pipeline keeps the dataset alive
    EXPECT_EQ(compartilhado.value(0, "STATUS").toString(), "MUDOU");
    EXPECT_EQ(recordDatasetSnapshot("CdsLog", *logDataset())->value(0, "REGISTRO"), QVariant(7));
}

TEST(DataPipeline, RecordDatasetValuesComeTyped) {
    RecordDatasetPipeline p("CdsLog", logDataset());
    EXPECT_EQ(p.fieldNames(),
              QStringList({"STATUS", "ARQUIVO", "REGISTRO", "DESCRICAO", "VALOR", "DATA", "HORA"}));
    ASSERT_EQ(p.rowCount(), 2);
    EXPECT_EQ(p.value(0, "STATUS"), QVariant(QStringLiteral("ERRO")));
    EXPECT_EQ(p.value(0, "registro"), QVariant(7));
    EXPECT_EQ(p.value(0, "VALOR"), QVariant(1234.5));
    EXPECT_EQ(p.value(0, "DATA"), QVariant(QDate(2008, 1, 31)));
    EXPECT_EQ(p.value(0, "HORA"), QVariant(QTime(10, 30, 0)));
    EXPECT_TRUE(p.value(1, "REGISTRO").isNull());
    EXPECT_FALSE(p.value(2, "STATUS").isValid());
}

TEST(DataPipeline, RecordDatasetPrintsThroughTheRenderer) {
    const auto ds = logDataset();
    PipelineSet set;
    set.add(std::make_shared<RecordDatasetPipeline>("CdsLog", ds));
    ReportTemplate t;
    t.setMainPipeline("CdsLog");
    t.detail().height = 6;
    t.detail().add(ReportElement::dataField("S", {0, 0, 30, 5}, "CdsLog", "STATUS"));
    t.detail().add(ReportElement::dataField("R", {32, 0, 20, 5}, "CdsLog", "REGISTRO", "#000000"));
    t.detail().add(ReportElement::dataField("V", {55, 0, 30, 5}, "CdsLog", "VALOR", "#,0.00"));
    t.detail().add(ReportElement::dataField("D", {90, 0, 30, 5}, "CdsLog", "DATA"));
    t.detail().add(ReportElement::dataField("H", {125, 0, 30, 5}, "CdsLog", "HORA"));
    TempDir dir;
    renderReportToPdf(t, set, dir.file("log.pdf"));
    const QStringList lines = reporttest::pageLines(reporttest::pdfPages(dir.file("log.pdf"))[0]);
    EXPECT_EQ(lines, QStringList({"ERRO 000007 1.234,50 31/01/2008 10:30:00", "ADVERTENCIA"}));
}

} // namespace
