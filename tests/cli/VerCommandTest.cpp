#include "Cli.h"
#include "Datapacket.h"
#include "RecordDataset.h"
#include "TempDir.h"

#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>
#include <gtest/gtest.h>
#include <new>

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
    // A missing value is left out of its row.
    EXPECT_FALSE(rows[1].toObject().contains(QStringLiteral("ORG_Codigo")));
    EXPECT_FALSE(rows[1].toObject().contains(QStringLiteral("ORG_Data")));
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

// Nothing from the file reaches the terminal as a control character (C0, DEL, C1): the table
// shows blanks, CSV keeps only tabs and line breaks inside quotes, JSON escapes them, messages
// show them as \xNN.
TEST(VerCommandTest, ControlCharactersNeverReachTheTerminal) {
    TempDir dir;
    // UTF-8 so that C1 characters can be written as such; references for the others.
    const QByteArray bytes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"T\" fieldtype=\"string\" WIDTH=\"60\"/>"
        "<FIELD attrname=\"N\" fieldtype=\"i4\"/></FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW T=\"a\xC2\x9B"
        "31mb&#155;c&#127;d&#13;e&#10;f&#9;g&#13;&#10;h\" N=\"1\"/>"
        "</ROWDATA></DATAPACKET>";
    dir.write(QStringLiteral("C.XML"), bytes);
    const QString file = dir.file(QStringLiteral("C.XML"));

    auto controls = [](const QString &text, const QString &allowed) {
        QString found;
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if ((u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F)) && !allowed.contains(c))
                found += QStringLiteral("U+%1 ").arg(int(u), 4, 16, QLatin1Char('0'));
        }
        return found;
    };
    CliRun r = cli({QStringLiteral("ver"), file});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(controls(QString::fromUtf8(r.out), QStringLiteral("\n")), QString());
    EXPECT_TRUE(QString::fromUtf8(r.out).contains(QStringLiteral("a 31mb c d e f g  h  1")))
        << r.out.constData();

    r = cli({QStringLiteral("ver"), file, QStringLiteral("--csv")});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(controls(QString::fromUtf8(r.out), QStringLiteral("\r\n\t")), QString());
    EXPECT_TRUE(r.out.endsWith("\"a 31mb c d e\nf\tg\r\nh\",1\r\n")) << r.out.constData();

    r = cli({QStringLiteral("ver"), file, QStringLiteral("--json")});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(controls(QString::fromUtf8(r.out), QStringLiteral("\n")), QString());
    const QJsonDocument json = QJsonDocument::fromJson(r.out);
    EXPECT_EQ(json[QStringLiteral("rows")][0][QStringLiteral("T")].toString(),
              QStringLiteral("a\u009B31mb\u009Bc\u007Fd\re\nf\tg\r\nh"));

    // A bad value holding a C1 control (an unassigned Windows-1252 byte), in a file whose name
    // holds an escape.
    const QString named = QStringLiteral("R\x1b[2JUIM.XML");
    dir.write(named, "<?xml version=\"1.0\"?><DATAPACKET><METADATA><FIELDS><FIELD attrname=\"N\" "
                     "fieldtype=\"i4\"/></FIELDS></METADATA><ROWDATA><ROW N=\"1\x81\"/></ROWDATA>"
                     "</DATAPACKET>");
    r = cli({QStringLiteral("ver"), dir.file(named)});
    EXPECT_EQ(r.code, kExitBadFile);
    const QString message = QString::fromUtf8(r.err);
    EXPECT_EQ(controls(message, QStringLiteral("\n")), QString()) << r.err.constData();
    EXPECT_TRUE(message.contains(QStringLiteral("R\\x1B[2JUIM.XML"))) << r.err.constData();
    EXPECT_TRUE(message.contains(QStringLiteral("\"1\\x81\""))) << r.err.constData();
}

// Output in proportion to the file: long values cut in the table, nothing written after a row's
// last value, the table and CSV refused when a file of many fields and empty rows would print
// far more than it holds, JSON without the missing values.
TEST(VerCommandTest, OutputStaysInProportionToTheFile) {
    TempDir dir;
    auto fieldsOf = [](int count) {
        QByteArray fields;
        for (int f = 0; f < count; ++f)
            fields += "<FIELD attrname=\"F" + QByteArray::number(f).rightJustified(4, '0') +
                      "\" fieldtype=\"string\" WIDTH=\"20\"/>";
        return fields;
    };
    auto document = [](const QByteArray &fields, const QByteArray &rows) {
        return "<?xml version=\"1.0\"?><DATAPACKET><METADATA><FIELDS>" + fields +
               "</FIELDS></METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
    };

    // One long value among many rows: every line of the table stays short.
    QByteArray rows = "<ROW F0000=\"" + QByteArray(1 << 20, 'x') + "\" F0001=\"b\"/>";
    for (int i = 0; i < 1000; ++i)
        rows += "<ROW F0000=\"a\" F0001=\"b\"/>";
    dir.write(QStringLiteral("LONGO.XML"), document(fieldsOf(2), rows));
    CliRun r = cli({QStringLiteral("ver"), dir.file(QStringLiteral("LONGO.XML"))});
    EXPECT_EQ(r.code, kExitOk);
    const QList<QByteArray> lines = r.out.split('\n');
    EXPECT_EQ(lines.size(), 1004);
    EXPECT_EQ(QString::fromUtf8(lines[2]),
              QString(39, QLatin1Char('x')) + QChar(0x2026) + QStringLiteral("  b"));
    for (const QByteArray &line : lines)
        EXPECT_LE(QString::fromUtf8(line).size(), 47); // 40 + 2 + the name "F0001"

    // 4,096 fields and 20,000 empty rows: blank lines in the table, CSV refused (every row
    // would be 4,095 commas), JSON of empty rows.
    const QByteArray fields = fieldsOf(4096);
    QByteArray empty;
    for (int i = 0; i < 20000; ++i)
        empty += "<ROW/>";
    dir.write(QStringLiteral("VAZIO.XML"), document(fields, empty));
    const QString vazio = dir.file(QStringLiteral("VAZIO.XML"));
    r = cli({QStringLiteral("ver"), vazio});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_LT(r.out.size(), 200000);
    r = cli({QStringLiteral("ver"), vazio, QStringLiteral("--csv")});
    EXPECT_EQ(r.code, kExitBadFile);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("use --json")))
        << r.err.constData();
    r = cli({QStringLiteral("ver"), vazio, QStringLiteral("--json")});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_LT(r.out.size(), 2 * QFileInfo(vazio).size());
    EXPECT_EQ(QJsonDocument::fromJson(r.out)[QStringLiteral("rows")].toArray().size(), 20000);

    // The same with a value at the end of each row: the table is refused too.
    QByteArray last;
    for (int i = 0; i < 20000; ++i)
        last += "<ROW F4095=\"1\"/>";
    dir.write(QStringLiteral("FIM.XML"), document(fields, last));
    r = cli({QStringLiteral("ver"), dir.file(QStringLiteral("FIM.XML"))});
    EXPECT_EQ(r.code, kExitBadFile);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(QStringLiteral("A saída em tabela")))
        << r.err.constData();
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

#ifdef QORB_TCEMT_EXE
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QORB_NO_ADDRESS_LIMIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QORB_NO_ADDRESS_LIMIT 1
#endif
#endif

// Whatever memory the program is given, "ver" ends with its output or with a clear message and
// exit code 2, never with an abort: the program runs under a series of address-space limits
// above what it needs to start.
TEST(VerCommandTest, LackOfMemoryIsAClearErrorOnEveryForm) {
#ifdef QORB_NO_ADDRESS_LIMIT
    GTEST_SKIP() << "address-space limits do not apply under a sanitizer (it reserves its shadow "
                    "memory at start-up)";
#else
    TempDir dir;
    RecordDataset tiny;
    tiny.setFields({{QStringLiteral("A"), FieldKind::String, 0}});
    tiny.setValue(tiny.appendRow(), 0, QStringLiteral("a"));
    saveDatapacket(tiny, dir.file(QStringLiteral("P.XML")));
    RecordDataset big; // four values of 8 MB
    big.setFields({{QStringLiteral("A"), FieldKind::String, 0}});
    for (int i = 0; i < 4; ++i)
        big.setValue(big.appendRow(), 0, QString(8 << 20, QLatin1Char('a' + i)));
    saveDatapacket(big, dir.file(QStringLiteral("G.XML")));

    auto run = [](qint64 limitKb, const QStringList &arguments, QByteArray *err = nullptr) {
        QProcess p;
        QStringList args = {QStringLiteral("-c"),
                            QStringLiteral("ulimit -v %1 && exec \"$0\" \"$@\"").arg(limitKb),
                            QStringLiteral(QORB_TCEMT_EXE)};
        args += arguments;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("/bin/sh"), args);
        EXPECT_TRUE(p.waitForFinished(60000));
        if (err)
            *err = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    // The least limit (within 8 MB) under which the program shows a tiny file.
    auto starts = [&](qint64 limitKb) {
        return run(limitKb, {QStringLiteral("ver"), dir.file(QStringLiteral("P.XML"))}) == 0;
    };
    qint64 start = 64 * 1024;
    while (start < (qint64(16) << 20) && !starts(start))
        start *= 2;
    ASSERT_LT(start, qint64(16) << 20) << "the program does not start under any limit";
    qint64 low = start / 2;
    while (start - low > 8 * 1024) {
        const qint64 mid = (low + start) / 2;
        (starts(mid) ? start : low) = mid;
    }

    int refused = 0;
    for (const QString &form : {QString(), QStringLiteral("--csv"), QStringLiteral("--json")}) {
        for (const qint64 extraMb : {0, 24, 64, 160}) {
            QStringList arguments = {QStringLiteral("ver"), dir.file(QStringLiteral("G.XML"))};
            if (!form.isEmpty())
                arguments << form;
            QByteArray err;
            const int code = run(start + extraMb * 1024, arguments, &err);
            EXPECT_TRUE(code == 0 || code == 2) << form.toStdString() << " +" << extraMb
                                                << " MB: " << code << " " << err.constData();
            if (code == 2) {
                EXPECT_TRUE(err.contains("Mem\xC3\xB3ria insuficiente para mostrar o arquivo"))
                    << err.constData();
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0);
#endif
}
#endif

namespace {

// Standard output that fails on every write, as one whose text cannot be encoded would.
class SaidaQueFalha : public QIODevice {
public:
    SaidaQueFalha() { open(QIODevice::WriteOnly); }
    int tentativas = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override {
        ++tentativas;
        throw std::bad_alloc();
    }
};

} // namespace

// After running out of memory the command's output is written if it can be and otherwise dropped
// for good: the stream flushes again when it is destroyed, and a second failure there would end
// the program.
TEST(VerCommandTest, OutputThatCannotBeWrittenIsDroppedNotRetried) {
    SaidaQueFalha saida;
    {
        QTextStream out(&saida);
        out << QStringLiteral("linha 1\n");
        escoarOuDescartar(out);
        EXPECT_EQ(out.status(), QTextStream::WriteFailed);
        out << QString(64 * 1024, QLatin1Char('x')); // more than the stream keeps unwritten
        out.flush();
    } // destroyed: would flush again
    EXPECT_EQ(saida.tentativas, 1);

    // Output that can be written is.
    QByteArray texto;
    {
        QTextStream out(&texto);
        out << QStringLiteral("linha 1\n");
        escoarOuDescartar(out);
        EXPECT_EQ(out.status(), QTextStream::Ok);
    }
    EXPECT_EQ(texto, QByteArray("linha 1\n"));
}
