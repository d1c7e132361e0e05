// Hostile documents, one table per kind of damage: what the reader must refuse (with the reason,
// the line and the column), what it must read within memory proportional to the file, and what
// the writer must refuse so that it never writes a file the reader refuses.

#include "Datapacket.h"
#include "RecordDataset.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qorb;

namespace {

const QByteArray kDecl = "<?xml version=\"1.0\" standalone=\"yes\"?>  ";

QByteArray doc(const QByteArray &fields, const QByteArray &rows,
               const QByteArray &params = "<PARAMS/>") {
    return kDecl + "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + fields + "</FIELDS>" +
           params + "</METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
}

QString loadError(const QByteArray &bytes) {
    RecordDataset ds;
    try {
        fromDatapacket(ds, bytes, QStringLiteral("hostil.xml"));
    } catch (const DatapacketError &e) {
        return e.message();
    }
    return {};
}

// fieldCount fields F0000.. of the given type.
QByteArray manyFields(int fieldCount, const char *type = "string\" WIDTH=\"20") {
    QByteArray fields;
    for (int f = 0; f < fieldCount; ++f)
        fields += "<FIELD attrname=\"F" + QByteArray::number(f).rightJustified(4, '0') +
                  "\" fieldtype=\"" + type + "\"/>";
    return fields;
}

QByteArray repeated(const QByteArray &piece, int times) {
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

// Strictness: each document is refused with its reason, at its line and column.
TEST(DatapacketHostileTest, StrictReaderRefusesWithReasonLineAndColumn) {
    const QByteArray text = "<FIELD attrname=\"T\" fieldtype=\"string\" WIDTH=\"20\"/>";
    const QByteArray integer = "<FIELD attrname=\"I\" fieldtype=\"i4\"/>";
    auto typed = [](const char *type) {
        return QByteArray("<FIELD attrname=\"X\" fieldtype=\"") + type + "\"/>";
    };
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *reason;
        const char *where; // "(linha L, coluna C)", or nullptr when not checked
    };
    const Case cases[] = {
        // A misspelled ROW would be a row lost without a word.
        {"unknown element in ROWDATA", doc(text, "<ROW T=\"a\"/><Row T=\"b\"/>"),
         "elemento inesperado <Row> em ROWDATA", nullptr},
        {"element of no field inside ROW", doc(text, "<ROW T=\"a\"><X/></ROW>"),
         "elemento inesperado <X> dentro de ROW", nullptr},
        {"text inside ROW", doc(text, "<ROW T=\"a\">perdido</ROW>"), "texto inesperado", nullptr},
        {"CDATA inside ROW", doc(text, "<ROW T=\"a\"><![CDATA[x]]></ROW>"), "CDATA inesperado",
         nullptr},
        {"text inside ROWDATA", doc(text, "<ROW/>solto<ROW/>"), "texto inesperado", nullptr},
        {"text inside a nested field's content",
         doc("<FIELD attrname=\"N\" fieldtype=\"nested\"><X>oi</X></FIELD>", ""),
         "texto inesperado", nullptr},
        {"NUL in a value", doc(text, QByteArray("<ROW T=\"a\0b\"/>", 14)),
         "caractere de controle 0x00", nullptr},
        {"ESC in a value", doc(text, "<ROW T=\"a\x1b[31mb\"/>"), "caractere de controle 0x1b",
         nullptr},
        {"C0 reference in a value", doc(text, "<ROW T=\"a&#27;b\"/>"),
         "referência de entidade inválida", nullptr},
        {"missing declaration", "<DATAPACKET/>", "declaração XML ausente", "(linha 1, coluna 1)"},
        {"declaration after blanks", "\n " + kDecl, "a declaração XML deve abrir o arquivo",
         "(linha 2, coluna 2)"},
        {"repeated declaration", kDecl + "\n<?xml version=\"1.0\"?><DATAPACKET/>",
         "declaração XML repetida", "(linha 2, coluna 1)"},
        {"repeated declaration inside", doc(text, "<ROW/><?xml version=\"1.0\"?>"),
         "declaração XML repetida", nullptr},
        {"declaration without version", "<?xml standalone=\"yes\"?><DATAPACKET/>",
         "declaração XML malformada", nullptr},
        {"declaration of another version", "<?xml version=\"2.0\"?><DATAPACKET/>",
         "versão XML \"2.0\" não suportada", nullptr},
        {"declaration out of order",
         "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><DATAPACKET/>",
         "declaração XML malformada: atributo encoding inesperado", nullptr},
        {"declaration with an unknown attribute", "<?xml version=\"1.0\" foo=\"1\"?><DATAPACKET/>",
         "declaração XML malformada: atributo foo inesperado", nullptr},
        {"declaration with a repeated attribute",
         "<?xml version=\"1.0\" version=\"1.0\"?><DATAPACKET/>", "atributo version repetido",
         nullptr},
        {"declaration with a bad standalone", "<?xml version=\"1.0\" standalone=\"talvez\"?>",
         "standalone", nullptr},
        {"declaration glued", "<?xml?><DATAPACKET/>", "declaração XML malformada", nullptr},
        {"repeated attribute on FIELD",
         doc("<FIELD attrname=\"A\" attrname=\"B\" fieldtype=\"i4\"/>", ""),
         "atributo attrname repetido", nullptr},
        {"WIDTH in two cases on FIELD",
         doc("<FIELD attrname=\"A\" fieldtype=\"string\" WIDTH=\"2\" width=\"3\"/>", ""),
         "atributo width repetido", nullptr},
        {"repeated field attribute on ROW", doc(integer, "<ROW I=\"1\" i=\"2\"/>"),
         "atributo i repetido", nullptr},
        // A value for no field would be lost without a word.
        {"unknown attribute on ROW", doc(integer, "<ROW I=\"1\"/>\n<ROW I=\"2\" Z=\"1\"/>"),
         "atributo Z do registro 2 não é um campo do arquivo", "(linha 2, coluna 12)"},
        {"unknown attribute on ROW, name with a C1 byte",
         doc(integer, "<ROW I=\"1\" \x85Z=\"1\"/>"), "caractere 0x85 inválido em nome", nullptr},
        // Comments and processing instructions: no "--", only characters of the encoding.
        {"comment holding --", kDecl + "\n<!-- a -- b --><DATAPACKET/>",
         "'--' dentro de um comentário", "(linha 2, coluna 8)"},
        {"comment ending in --->", doc(text, "<!-- a ---><ROW/>"), "'--' dentro de um comentário",
         nullptr},
        {"comment holding 0xFF in UTF-8",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- \xFF --><DATAPACKET/>",
         "sequência UTF-8 inválida", "(linha 1, coluna 44)"},
        {"comment holding a byte Windows-1252 lacks", doc(text, "<ROW/><!-- \x81 -->"),
         "byte 0x81 sem caractere em Windows-1252 em comentário", nullptr},
        {"comment holding ESC", doc(text, "<!-- \x1b[2J --><ROW/>"),
         "caractere de controle 0x1b em comentário", nullptr},
        {"processing instruction holding ESC", kDecl + "<?pi \x1b[2J?><DATAPACKET/>",
         "caractere de controle 0x1b em instrução de processamento", nullptr},
        // References and names in attributes the reader does not otherwise use.
        {"Version a surrogate reference",
         kDecl + "<DATAPACKET Version=\"&#xD800;\"><METADATA><FIELDS/></METADATA><ROWDATA/>"
                 "</DATAPACKET>",
         "referência de entidade inválida '&#xD800;'", nullptr},
        {"Version an undefined entity",
         kDecl + "<DATAPACKET Version=\"&lol;\"><METADATA><FIELDS/></METADATA><ROWDATA/>"
                 "</DATAPACKET>",
         "referência de entidade inválida '&lol;'", nullptr},
        {"undefined entity in an unknown PARAMS attribute",
         doc(text, "", "<PARAMS LCID=\"&lol;\"/>"), "referência de entidade inválida", nullptr},
        {"invalid UTF-8 in an unknown FIELD attribute",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET><METADATA><FIELDS><FIELD "
         "attrname=\"A\" fieldtype=\"i4\" x=\"\xC3\\\"/></FIELDS></METADATA><ROWDATA/>"
         "</DATAPACKET>",
         "sequência UTF-8 inválida", nullptr},
        {"unknown FIELD attribute named with a C1 byte",
         doc("<FIELD attrname=\"A\" fieldtype=\"i4\" \x9Bx=\"1\"/>", ""),
         "caractere 0x9B inválido em nome", nullptr},
        {"unknown FIELD attribute named with a C1 character in UTF-8",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET><METADATA><FIELDS><FIELD "
         "attrname=\"A\" fieldtype=\"i4\" \xC2\x85x=\"1\"/></FIELDS></METADATA><ROWDATA/>"
         "</DATAPACKET>",
         "caractere 0x85 inválido em nome", nullptr},
        // Attributes and elements the form does not have.
        {"unknown attribute on DATAPACKET",
         kDecl + "<DATAPACKET Version=\"2.0\" Modo=\"x\"><METADATA><FIELDS/></METADATA>"
                 "<ROWDATA/></DATAPACKET>",
         "atributo desconhecido Modo em DATAPACKET", nullptr},
        {"attribute on METADATA",
         kDecl + "<DATAPACKET><METADATA X=\"1\"><FIELDS/></METADATA><ROWDATA/></DATAPACKET>",
         "atributo desconhecido X em METADATA", nullptr},
        {"attribute on FIELDS", doc("", "").replace("<FIELDS>", "<FIELDS X=\"1\">"),
         "atributo desconhecido X em FIELDS", nullptr},
        {"attribute on ROWDATA", doc(text, "").replace("<ROWDATA>", "<ROWDATA X=\"1\">"),
         "atributo desconhecido X em ROWDATA", nullptr},
        {"unknown element in METADATA", doc(text, "", "<PARAMS/><INDICES/>"),
         "elemento inesperado <INDICES> em METADATA", nullptr},
        {"unknown element in DATAPACKET",
         kDecl + "<DATAPACKET><METADATA><FIELDS/></METADATA><EXTRA/><ROWDATA/></DATAPACKET>",
         "elemento inesperado <EXTRA> em DATAPACKET", nullptr},
        {"nan in r8", doc(typed("r8"), "<ROW X=\"nan\"/>"), "valor inválido \"nan\"", nullptr},
        {"inf in r8", doc(typed("r8"), "<ROW X=\"inf\"/>"), "valor inválido \"inf\"", nullptr},
        {"-infinity in r8", doc(typed("r8"), "<ROW X=\"-infinity\"/>"), "valor inválido", nullptr},
        {"overflowing r8", doc(typed("r8"), "<ROW X=\"1e999\"/>"), "valor inválido", nullptr},
        {"nan in r4", doc(typed("r4"), "<ROW X=\"NaN\"/>"), "valor inválido", nullptr},
        {"text in i2", doc(typed("i2"), "<ROW X=\"doze\"/>"), "valor inválido \"doze\"", nullptr},
        {"i2 out of range", doc(typed("i2"), "<ROW X=\"40000\"/>"), "valor inválido", nullptr},
        {"negative ui1", doc(typed("ui1"), "<ROW X=\"-1\"/>"), "valor inválido", nullptr},
        {"text in boolean", doc(typed("boolean"), "<ROW X=\"sim\"/>"), "valor inválido \"sim\"",
         nullptr},
        {"text in dateTime", doc(typed("dateTime"), "<ROW X=\"ontem\"/>"), "valor inválido",
         nullptr},
        {"impossible dateTime", doc(typed("dateTime"), "<ROW X=\"20120230T10:00:00000\"/>"),
         "valor inválido", nullptr},
        {"bad time in dateTime", doc(typed("SQLdateTime"), "<ROW X=\"20120305T25:00:00\"/>"),
         "valor inválido", nullptr},
        {"i4 with blanks", doc(integer, "<ROW I=\" 1\"/>"), "valor inválido", nullptr},
        {"field over the limit", doc(manyFields(4097, "i4"), ""), "campos demais", nullptr},
        {"value over the limit",
         doc(text, "<ROW T=\"" + QByteArray(int(kDatapacketMaxValueChars) + 1, 'x') + "\"/>"),
         "grande demais", nullptr},
        // A line break and a column count from the start of that line.
        {"position on a later line", doc(text, "\n<ROW T=\"a\"/>\n  <ROW T=\"a\" T=\"b\"/>"),
         "atributo T repetido", "(linha 3, coluna 14)"},
    };
    const QRegularExpression position(QStringLiteral("\\(linha \\d+, coluna \\d+\\)$"));
    for (const Case &c : cases) {
        const QString message = loadError(c.bytes);
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("O arquivo \"hostil.xml\" não é um arquivo XML de dados válido: ")))
            << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason)))
            << c.what << ": " << message.toStdString() << " / expected: " << c.reason;
        EXPECT_TRUE(position.match(message).hasMatch()) << c.what << ": " << message.toStdString();
        if (c.where)
            EXPECT_TRUE(message.endsWith(QString::fromUtf8(c.where)))
                << c.what << ": " << message.toStdString() << " / expected: " << c.where;
        // Nothing from the file reaches a message as a control character.
        for (QChar ch : message)
            EXPECT_FALSE(ch.unicode() < 0x20 || (ch.unicode() >= 0x7F && ch.unicode() <= 0x9F))
                << c.what;
    }
}

// What the strict reader still takes: the forms other writers use.
TEST(DatapacketHostileTest, StrictReaderStillTakesWhatOthersWrite) {
    const QByteArray fields = "<FIELD attrname=\"I\" fieldtype=\"i4\"/>"
                              "<FIELD attrname=\"N\" fieldtype=\"nested\"/>"
                              "<FIELD attrname=\"B\" fieldtype=\"boolean\"/>"
                              "<FIELD attrname=\"D\" fieldtype=\"dateTime\"/>"
                              "<FIELD attrname=\"R\" fieldtype=\"r8\"/>";
    const QByteArray cases[] = {
        // Declaration forms.
        "<?xml version='1.0'?><DATAPACKET><METADATA><FIELDS/></METADATA><ROWDATA/></DATAPACKET>",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DATAPACKET Version=\"2.0\">\n  <METADATA>"
        "<FIELDS/><PARAMS/></METADATA>\n  <ROWDATA/>\n</DATAPACKET>\n",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?><DATAPACKET>"
        "<METADATA><FIELDS/></METADATA><ROWDATA></ROWDATA></DATAPACKET>",
        // A processing instruction that is not a declaration, comments, blanks inside ROW.
        kDecl + "<?xml-stylesheet href=\"a\"?><!-- x --><DATAPACKET><METADATA><FIELDS/>"
                "</METADATA><ROWDATA><ROW>\n </ROW></ROWDATA></DATAPACKET>",
        // A nested dataset's rows inside ROW, values of every checked type.
        doc(fields, "<ROW I=\"-1\" B=\"true\" D=\"20120305T14:05:09123\" R=\"-1.5e-3\"><N>"
                    "<ROWN Y=\"1\"/></N></ROW><ROW B=\"FALSE\" D=\"20120229\" R=\"0\"/>"),
        // Unknown attributes of FIELD and PARAMS (the court's program may write some), a comment
        // with single dashes and a Windows-1252 letter (0xFF is "ÿ" there).
        doc("<FIELD attrname=\"I\" fieldtype=\"i4\" required=\"true\" A\xE7\xE3o=\"&amp;\"/>",
            "<!-- a - b \xFF --><ROW I=\"1\"/>", "<PARAMS LCID=\"1046\" DEFAULT_ORDER=\"1\"/>"),
    };
    for (const QByteArray &bytes : cases)
        EXPECT_EQ(loadError(bytes), QString()) << bytes.constData();
}

// Memory: a row costs what its values cost, whatever the number of fields.
TEST(DatapacketHostileTest, MemoryFollowsTheFileNotTheFieldCount) {
    struct Case {
        const char *what;
        int fields;
        QByteArray rows;
    };
    const QByteArray big = QByteArray(1 << 20, 'x');
    const Case cases[] = {
        {"empty rows, many fields", 4096, repeated("<ROW/>", 50000)},
        {"one value at the end, many fields", 4096, repeated("<ROW F4095=\"1\"/>", 20000)},
        {"one value at the start, many fields", 4096, repeated("<ROW F0000=\"1\"/>", 20000)},
        {"a huge value and empty rows", 4096,
         "<ROW F2000=\"" + big + "\"/>" + repeated("<ROW/>", 50000)},
        {"values out of order", 64, repeated("<ROW F0063=\"z\" F0001=\"a\" F0032=\"m\"/>", 20000)},
        {"full rows, few fields", 8,
         repeated("<ROW F0000=\"a\" F0001=\"b\" F0002=\"c\" F0003=\"d\" F0004=\"e\" F0005=\"f\" "
                  "F0006=\"g\" F0007=\"h\"/>",
                  20000)},
    };
    for (const Case &c : cases) {
        const QByteArray bytes = doc(manyFields(c.fields), c.rows);
        RecordDataset ds;
        fromDatapacket(ds, bytes, QStringLiteral("hostil.xml"));
        const std::size_t used = ds.memoryUsed();
        EXPECT_LT(used, 4 * static_cast<std::size_t>(bytes.size()) + 64 * 1024)
            << c.what << ": " << used << " bytes for a file of " << bytes.size();
    }
}

// Cells read in place: values out of order, at the end of wide rows, and edits of such rows.
TEST(DatapacketHostileTest, SparseRowsReadAndEditLikeAnyOther) {
    const QByteArray bytes =
        doc(manyFields(4096), "<ROW F4095=\"fim\" F0000=\"in\xED"
                              "cio\" F2048=\"meio\"/><ROW/><ROW F0001=\"um\"/>");
    RecordDataset ds;
    ds.setLogChanges(true);
    fromDatapacket(ds, bytes, QStringLiteral("largo.xml"));
    ASSERT_EQ(ds.rowCount(), 3);
    EXPECT_EQ(ds.value(0, 0), QStringLiteral("início"));
    EXPECT_EQ(ds.value(0, 2048), QStringLiteral("meio"));
    EXPECT_EQ(ds.value(0, 4095), QStringLiteral("fim"));
    EXPECT_TRUE(ds.isNull(0, 1));
    EXPECT_TRUE(ds.isNull(1, 4095));
    std::vector<int> present;
    ds.valueFields(0, present);
    EXPECT_EQ(present, (std::vector<int>{0, 2048, 4095}));
    ds.valueFields(1, present);
    EXPECT_TRUE(present.empty());

    // Edits fill a sparse row until it is stored whole; the log keeps the original.
    for (int f = 0; f < 4096; f += 2)
        ds.setValue(2, f, QStringLiteral("v%1").arg(f));
    ds.setNull(0, 2048);
    for (int f = 0; f < 4096; ++f)
        ASSERT_EQ(ds.value(2, f), f == 1  ? QStringLiteral("um")
                                  : f % 2 ? QString()
                                          : QStringLiteral("v%1").arg(f))
            << f;
    EXPECT_TRUE(ds.isNull(0, 2048));
    EXPECT_EQ(ds.value(0, 4095), QStringLiteral("fim"));

    // Saved and loaded again, the same bytes; cancelled, the file as it was.
    const QByteArray saved = toDatapacket(ds);
    RecordDataset back;
    fromDatapacket(back, saved, QStringLiteral("largo.xml"));
    EXPECT_EQ(toDatapacket(back), saved);
    back.cancelChanges();
    EXPECT_EQ(toDatapacket(back), doc(manyFields(4096), "<ROW F0000=\"in\xED"
                                                        "cio\" F2048=\"meio\" F4095=\"fim\"/>"
                                                        "<ROW/><ROW F0001=\"um\"/>"));
}

// The writer refuses what the reader would refuse, and writes everything up to the limits.
TEST(DatapacketHostileTest, WriterWritesOnlyWhatTheReaderReads) {
    const auto limit = static_cast<qsizetype>(kDatapacketMaxValueChars);
    struct Case {
        const char *what;
        QString value;
        bool written;
        const char *problem; // in the refusal
    };
    const Case cases[] = {
        {"a value of the limit", QString(limit, QLatin1Char('x')), true, nullptr},
        {"one character over", QString(limit + 1, QLatin1Char('x')), false, "o limite"},
        // Characters count, not the bytes their escapes take.
        {"escapes at the limit", QString(limit, QLatin1Char('\'')), true, nullptr},
        {"escapes over the limit", QString(limit + 1, QLatin1Char('&')), false, "o limite"},
        // The longest escape: a character reference of eight bytes.
        {"references at the limit", QString(limit, QChar(0xFFFD)), true, nullptr},
        {"a control character", QStringLiteral("a\x1b[2Jb"), false, "U+001B"},
        {"NUL", QString(QChar(0)) + QStringLiteral("x"), false, "U+0000"},
        {"a non-character", QStringLiteral("a") + QChar(0xFFFF), false, "U+FFFF"},
        {"a lone surrogate", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), false,
         "U+D800"},
        {"tab and line breaks", QStringLiteral("a\tb\r\nc"), true, nullptr},
        {"a character outside the code page", QStringLiteral("Ş \U0001F600"), true, nullptr},
    };
    for (const Case &c : cases) {
        RecordDataset ds;
        ds.setFields({{QStringLiteral("T"), FieldKind::String, 0}});
        ds.setValue(ds.appendRow(), 0, c.value);
        if (c.written) {
            const QByteArray bytes = toDatapacket(ds);
            RecordDataset back;
            EXPECT_NO_THROW(fromDatapacket(back, bytes, QStringLiteral("limite.xml"))) << c.what;
            if (back.rowCount() == 1)
                EXPECT_EQ(back.value(0, 0), c.value) << c.what;
            continue;
        }
        try {
            (void)toDatapacket(ds);
            ADD_FAILURE() << c.what << ": written";
        } catch (const DatapacketError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("campo T no registro 1")))
                << c.what << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.problem)))
                << c.what << ": " << e.message().toStdString();
        }
    }

    // Whatever loads saves: a value of the limit whose every character the writer escapes.
    const QByteArray apostrophes =
        doc("<FIELD attrname=\"T\" fieldtype=\"string\"/>",
            "<ROW T=\"" + QByteArray(int(kDatapacketMaxValueChars), '\'') + "\"/>");
    RecordDataset loaded;
    fromDatapacket(loaded, apostrophes, QStringLiteral("apostrofos.xml"));
    const QByteArray saved = toDatapacket(loaded);
    EXPECT_GT(saved.size(), 6 * qsizetype(kDatapacketMaxValueChars));
    RecordDataset again;
    fromDatapacket(again, saved, QStringLiteral("apostrofos.xml"));
    EXPECT_EQ(again.value(0, 0).size(), qsizetype(kDatapacketMaxValueChars));

    // Fields: the limit and one over.
    for (const int count : {int(kDatapacketMaxFields), int(kDatapacketMaxFields) + 1}) {
        std::vector<FieldDef> fields;
        for (int f = 0; f < count; ++f)
            fields.push_back({QStringLiteral("F%1").arg(f), FieldKind::Integer});
        RecordDataset ds;
        ds.setFields(fields);
        ds.setInt(ds.appendRow(), count - 1, 7);
        if (count == int(kDatapacketMaxFields)) {
            RecordDataset back;
            fromDatapacket(back, toDatapacket(ds), QStringLiteral("campos.xml"));
            EXPECT_EQ(back.intValue(0, count - 1), 7);
        } else {
            EXPECT_THROW((void)toDatapacket(ds), DatapacketError);
        }
    }

    // Values the dataset itself refuses, so that they are never written.
    RecordDataset ds;
    ds.setFields({{QStringLiteral("D"), FieldKind::Date},
                  {QStringLiteral("R"), FieldKind::Double},
                  {QStringLiteral("X"), FieldKind::Other, 0, QStringLiteral("i2")}});
    ds.appendRow();
    EXPECT_THROW(ds.setDate(0, 0, QDate(10000, 1, 1)), RecordDatasetError);
    EXPECT_THROW(ds.setDate(0, 0, QDate(-5, 1, 1)), RecordDatasetError);
    EXPECT_THROW(ds.setDouble(0, 1, std::numeric_limits<double>::infinity()), RecordDatasetError);
    EXPECT_THROW(ds.setDouble(0, 1, std::nan("")), RecordDatasetError);
    EXPECT_THROW(ds.setValue(0, 1, QStringLiteral("nan")), RecordDatasetError);
    EXPECT_THROW(ds.setValue(0, 2, QStringLiteral("70000")), RecordDatasetError);
    ds.setValue(0, 2, QStringLiteral("-7"));
    EXPECT_THROW(
        ds.setFields({{QStringLiteral("X"), FieldKind::Other, 0, QStringLiteral("varchar")}}),
        RecordDatasetError);
}

// A change log longer than the value limit (here 800,000 inserted rows) is read back: the limit
// bounds one value, while the log grows with the rows it names.
TEST(DatapacketHostileTest, LongChangeLogIsReadBack) {
    RecordDataset ds;
    ds.setFields({{QStringLiteral("I"), FieldKind::Integer}});
    ds.setLogChanges(true);
    for (int i = 0; i < 800000; ++i)
        ds.setInt(ds.appendRow(), 0, i);
    const QByteArray bytes = toDatapacket(ds);
    const qsizetype at = bytes.indexOf("CHANGE_LOG=\"") + 12;
    EXPECT_GT(bytes.indexOf('"', at) - at, qsizetype(kDatapacketMaxValueChars));
    RecordDataset back;
    fromDatapacket(back, bytes, QStringLiteral("log.xml"));
    EXPECT_EQ(back.changeCount(), 800000);
    EXPECT_EQ(back.intValue(799999, 0), 799999);
}
