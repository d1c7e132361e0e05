#include "Cli.h"
#include "Datapacket.h"
#include "RecordDataset.h"
#include "TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

struct CliRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

CliRun cli(const QStringList &arguments) {
    CliRun r;
    {
        QTextStream out(&r.out, QIODevice::WriteOnly);
        QTextStream err(&r.err, QIODevice::WriteOnly);
        r.code = runCli(arguments, out, err);
    }
    return r;
}

// A court-like file: text with an accent, an ampersand, a comma, quotes and a line break;
// integers; a date; a row with missing values.
QString writeFixture(const TempDir &dir) {
    RecordDataset ds;
    ds.setFields({{QStringLiteral("ORG_Codigo"), FieldKind::String, 20},
                  {QStringLiteral("ORG_Tipo"), FieldKind::Integer},
                  {QStringLiteral("ORG_Data"), FieldKind::Date}});
    int r = ds.appendRow();
    ds.setValue(r, 0, QStringLiteral("Ação & 1º"));
    ds.setInt(r, 1, 1);
    ds.setDate(r, 2, QDate(2012, 3, 5));
    r = ds.appendRow();
    ds.setInt(r, 1, -25);
    r = ds.appendRow();
    ds.setValue(r, 0, QStringLiteral("x,\"y\"\nz"));
    ds.setInt(r, 1, 300);
    const QString path = dir.file(QStringLiteral("ORGAO.XML"));
    saveDatapacket(ds, path);
    return path;
}

} // namespace

TEST(VerCommandTest, TableCsvAndJson) {
    TempDir dir;
    const QString file = writeFixture(dir);

    CliRun r = cli({QStringLiteral("ver"), file});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(QString::fromUtf8(r.out), QStringLiteral("ORG_Codigo  ORG_Tipo  ORG_Data\n"
                                                       "----------  --------  ----------\n"
                                                       "Ação & 1º          1  05/03/2012\n"
                                                       "                 -25\n"
                                                       "x,\"y\" z          300\n"));

    r = cli({QStringLiteral("ver"), file, QStringLiteral("--csv")});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(r.out, QStringLiteral("ORG_Codigo,ORG_Tipo,ORG_Data\r\n"
                                    "Ação & 1º,1,05/03/2012\r\n"
                                    ",-25,\r\n"
                                    "\"x,\"\"y\"\"\nz\",300,\r\n")
                         .toUtf8());

    r = cli({QStringLiteral("ver"), QStringLiteral("--json"), file});
    EXPECT_EQ(r.code, kExitOk);
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(r.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.constData();
    const QJsonArray fields = json[QStringLiteral("fields")].toArray();
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0][QStringLiteral("name")].toString(), QStringLiteral("ORG_Codigo"));
    EXPECT_EQ(fields[0][QStringLiteral("type")].toString(), QStringLiteral("string"));
    EXPECT_EQ(fields[0][QStringLiteral("width")].toInt(), 20);
    EXPECT_EQ(fields[1][QStringLiteral("type")].toString(), QStringLiteral("i4"));
    const QJsonArray rows = json[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][QStringLiteral("ORG_Codigo")].toString(), QStringLiteral("Ação & 1º"));
    EXPECT_EQ(rows[0][QStringLiteral("ORG_Tipo")].toInt(), 1);
    EXPECT_EQ(rows[0][QStringLiteral("ORG_Data")].toString(), QStringLiteral("2012-03-05"));
    EXPECT_TRUE(rows[1][QStringLiteral("ORG_Codigo")].isNull());
    EXPECT_EQ(rows[1][QStringLiteral("ORG_Tipo")].toInt(), -25);
    EXPECT_EQ(rows[2][QStringLiteral("ORG_Codigo")].toString(), QStringLiteral("x,\"y\"\nz"));
}

TEST(VerCommandTest, AnEmptyFileShowsItsFields) {
    TempDir dir;
    RecordDataset ds;
    ds.setFields({{QStringLiteral("A"), FieldKind::String, 1}});
    saveDatapacket(ds, dir.file(QStringLiteral("V.XML")));
    const CliRun r =
        cli({QStringLiteral("ver"), dir.file(QStringLiteral("V.XML")), QStringLiteral("--json")});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(r.out, QByteArray("{\n  \"fields\": [\n    {\"name\": \"A\", \"type\": \"string\", "
                                "\"width\": 1}\n  ],\n  \"rows\": []\n}\n"));
}

TEST(VerCommandTest, BadFilesAndBadArguments) {
    TempDir dir;
    dir.write(QStringLiteral("RUIM.XML"), "<DATAPACKET><METADATA>");
    struct Case {
        QStringList arguments;
        int code;
        const char *err; // expected in the standard error
    };
    const Case cases[] = {
        {{QStringLiteral("ver"), dir.file(QStringLiteral("RUIM.XML"))},
         kExitBadFile,
         "não é um arquivo XML de dados válido"},
        {{QStringLiteral("ver"), dir.file(QStringLiteral("NADA.XML"))}, kExitBadFile, "NADA.XML"},
        {{QStringLiteral("ver")}, kExitUsage, "Uso: qorb-tcemt ver"},
        {{QStringLiteral("ver"), QStringLiteral("a.xml"), QStringLiteral("--xml")},
         kExitUsage,
         "Opção desconhecida: --xml"},
        {{QStringLiteral("ver"), QStringLiteral("a.xml"), QStringLiteral("b.xml")},
         kExitUsage,
         "Uso:"},
        {{QStringLiteral("ver"), QStringLiteral("a.xml"), QStringLiteral("--csv"),
          QStringLiteral("--json")},
         kExitUsage,
         "Uso:"},
        {{QStringLiteral("mostrar")}, kExitUsage, "Comando desconhecido: mostrar"},
        {{}, kExitUsage, "Uso: qorb-tcemt"},
    };
    for (const Case &c : cases) {
        const CliRun r = cli(c.arguments);
        EXPECT_EQ(r.code, c.code) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.err)))
            << r.err.constData();
        EXPECT_TRUE(r.out.isEmpty());
    }
    const CliRun bad = cli({QStringLiteral("ver"), dir.file(QStringLiteral("RUIM.XML"))});
    EXPECT_TRUE(QString::fromUtf8(bad.err).contains(dir.file(QStringLiteral("RUIM.XML"))));
}

#ifdef QORB_TCEMT_EXE
TEST(VerCommandTest, TheProgramRunsTheCommand) {
    TempDir dir;
    const QString file = writeFixture(dir);
    dir.write(QStringLiteral("RUIM.XML"), "\x01\x02garbage");
    auto run = [](const QStringList &arguments, QByteArray *out = nullptr,
                  QByteArray *err = nullptr) {
        QProcess p;
        p.start(QStringLiteral(QORB_TCEMT_EXE), arguments);
        EXPECT_TRUE(p.waitForFinished(30000));
        if (out)
            *out = p.readAllStandardOutput();
        if (err)
            *err = p.readAllStandardError();
        return p.exitCode();
    };
    QByteArray out;
    QByteArray err;
    EXPECT_EQ(run({QStringLiteral("ver"), file, QStringLiteral("--csv")}, &out), 0);
    EXPECT_TRUE(out.startsWith("ORG_Codigo,ORG_Tipo,ORG_Data\r\n"));
    EXPECT_TRUE(out.contains(QStringLiteral("Ação & 1º,1,05/03/2012").toUtf8()));
    EXPECT_EQ(run({QStringLiteral("ver"), dir.file(QStringLiteral("RUIM.XML"))}, &out, &err), 2);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(err.contains("RUIM.XML"));
    EXPECT_EQ(run({QStringLiteral("ver")}, &out, &err), 64);
    EXPECT_TRUE(err.contains("Uso:"));
    // Without a command the program opens its window; --help prints the usage.
    EXPECT_EQ(run({QStringLiteral("--help")}, &out), 0);
    EXPECT_TRUE(out.contains("Uso: qorb-tcemt"));
}
#endif
