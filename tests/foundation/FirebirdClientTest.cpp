#include "FirebirdClient.h"
#include "TempDir.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace qorb;

TEST(SplitSqlScript, TerminatorsCommentsAndQuotes) {
    const QString script = "-- a comment; with a semicolon\n"
                           "CREATE TABLE T (A INTEGER, B VARCHAR(10) DEFAULT 'x;y');\n"
                           "/* block; comment */ COMMIT;\n"
                           "SET SQL DIALECT 3;\n"
                           "SET TERM ^ ;\n"
                           "CREATE TRIGGER TI FOR T BEFORE INSERT AS BEGIN NEW.A = 1; END^\n"
                           "SET TERM ; ^\n"
                           "INSERT INTO T (B) VALUES ('it''s');";
    const QStringList s = splitSqlScript(script);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], "CREATE TABLE T (A INTEGER, B VARCHAR(10) DEFAULT 'x;y')");
    EXPECT_EQ(s[1], "CREATE TRIGGER TI FOR T BEFORE INSERT AS BEGIN NEW.A = 1; END");
    EXPECT_EQ(s[2], "INSERT INTO T (B) VALUES ('it''s')");
}

TEST(FirebirdClient, CreatesAndScriptsAnEmbeddedDatabase) {
    TempDir dir;
    const QString fdb = dir.file("T.FDB");
    createDatabase(fdb, "QRVQORB8", "vqto");
    runSqlScript(fdb,
                 "CREATE TABLE T (A INTEGER, B VARCHAR(10));\n"
                 "INSERT INTO T VALUES (1, 'ação');",
                 "QRVQORB8", "vqto");
    EXPECT_THROW(runSqlScript(fdb, "INSERT INTO NOPE VALUES (1);", "QRVQORB8", "vqto"),
                 FirebirdError);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "fbtest");
        db.setDatabaseName(fdb);
        db.setUserName("QRVQORB8");
        db.setPassword("vqto");
        db.setConnectOptions("ISC_DPB_LC_CTYPE=WIN1252");
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT A, B FROM T")) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase("fbtest");
}
