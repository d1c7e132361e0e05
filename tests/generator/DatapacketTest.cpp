/*
 * Exercises the Datapacket reader and writer through RecordDataset by comparing whole byte arrays.
 * The helpers build documents in the writer's exact layout (doc, kDecl, kEnd), load them (load),
 * or capture the load error text (loadError). Most tests follow one path: fill a dataset, write it
 * with toDatapacket, read it back with fromDatapacket, write it again, and require identical
 * bytes. Failures surface as DatapacketError, whose message() and file() the tests inspect. Other
 * tests cover change-log layouts from other writers, malformed and fuzzed input, size and nesting
 * limits, and saving files whole or not at all.
 */
#include "Datapacket.h"
#include "RecordDataset.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace qorb;

namespace {

// The declaration, with its two trailing spaces, as the writer emits it.
// BadDocumentsNameTheFileAndTheProblem prefixes it to hand-built documents and uses its size to
// cut it off a doc() result.
const QByteArray kDecl = "<?xml version=\"1.0\" standalone=\"yes\"?>  ";
const QByteArray kEmptyParams = "</FIELDS><PARAMS/></METADATA><ROWDATA>";
// The tail after the last ROW. ValueTexts subtracts its size to isolate the ROW elements.
const QByteArray kEnd = "</ROWDATA></DATAPACKET>";

// A document of the given FIELD elements and ROW elements, as the writer lays it out.
QByteArray doc(const QByteArray &fields, const QByteArray &rows,
               const QByteArray &params = "<PARAMS/>") {
    // The third argument replaces the whole PARAMS element between FIELDS and the end of METADATA,
    // so change-log tests can pass one that carries a CHANGE_LOG attribute.
    return kDecl + "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + fields + "</FIELDS>" +
           params + "</METADATA><ROWDATA>" + rows + kEnd;
}

// A DatapacketError is not caught here, so gtest reports it as a failure of the calling test. The
// file name only shapes the message of such an error.
RecordDataset load(const QByteArray &bytes) {
    RecordDataset ds;
    fromDatapacket(ds, bytes, QStringLiteral("teste.xml"));
    return ds;
}

// The message of the error a document raises (empty when it loads).
QString loadError(const QByteArray &bytes, const QString &name = QStringLiteral("ruim.xml")) {
    // The default name matches the "ruim.xml" prefix that BadDocumentsNameTheFileAndTheProblem
    // checks.
    RecordDataset ds;
    try {
        fromDatapacket(ds, bytes, name);
    } catch (const DatapacketError &e) {
        return e.message();
    }
    // An empty result means the document loaded. FuzzedInputNeverCrashes relies on this through
    // isEmpty() for every truncated prefix.
    return {};
}

// The fields of the validation log.
std::vector<FieldDef> logFields() {
    // Eight fields in the same order as kLogFieldElements. An empty dataset with these fields must
    // therefore write exactly doc(kLogFieldElements, "").
    return {
        {QStringLiteral("STATUS"), FieldKind::FixedChar, 11},
        {QStringLiteral("TIPOARQUIVO"), FieldKind::FixedChar, 50},
        {QStringLiteral("ARQUIVO"), FieldKind::FixedChar, 50},
        {QStringLiteral("REGISTRO"), FieldKind::Integer},
        {QStringLiteral("DESCRICAO"), FieldKind::FixedChar, 5000},
        {QStringLiteral("RESOLVER"), FieldKind::FixedChar, 5000},
        {QStringLiteral("DATA"), FieldKind::Date},
        {QStringLiteral("HORA"), FieldKind::Time},
    };
}

// FixedChar fields are written as fieldtype string with SUBTYPE FixedChar and their WIDTH. Integer
// fields become i4. Date and Time fields carry no WIDTH.
const QByteArray kLogFieldElements =
    "<FIELD attrname=\"STATUS\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"11\"/>"
    "<FIELD attrname=\"TIPOARQUIVO\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"50\"/>"
    "<FIELD attrname=\"ARQUIVO\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"50\"/>"
    "<FIELD attrname=\"REGISTRO\" fieldtype=\"i4\"/>"
    "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"5000\"/>"
    "<FIELD attrname=\"RESOLVER\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"5000\"/>"
    "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
    "<FIELD attrname=\"HORA\" fieldtype=\"time\"/>";

// Fills all eight fields by name. Only STATUS, REGISTRO, DESCRICAO and HORA vary between calls.
// With logging on, ChangeLogOfAddedRowsRoundTrips expects one change per call, even though each
// call sets several fields.
void logEntry(RecordDataset &ds, const char *status, int registro, const QString &descricao,
              QTime hora) {
    const int r = ds.appendRow();
    ds.setValue(r, u"STATUS", QString::fromLatin1(status));
    ds.setValue(r, u"TIPOARQUIVO", QStringLiteral("MENSAL"));
    ds.setValue(r, u"ARQUIVO", QStringLiteral("ADIANTAMENTO.XML"));
    ds.setInt(r, u"REGISTRO", registro);
    ds.setValue(r, u"DESCRICAO", descricao);
    ds.setValue(r, u"RESOLVER", QStringLiteral("Corrija no Sistema Contábil"));
    ds.setDate(r, u"DATA", QDate(2012, 3, 5));
    ds.setTime(r, u"HORA", hora);
}

} // namespace

TEST(DatapacketTest, ExampleDocumentByteForByte) {
    const QByteArray expected =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA>"
        "<FIELDS><FIELD attrname=\"ORG_Codigo\" fieldtype=\"string\" WIDTH=\"2\"/><FIELD "
        "attrname=\"ORG_Tipo\" fieldtype=\"i4\"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW "
        "ORG_Codigo=\"01\" ORG_Tipo=\"1\"/><ROW ORG_Tipo=\"2\"/></ROWDATA></DATAPACKET>";
    // Two fields and two rows, the second with a null text, pinned to an exact document.
    RecordDataset ds;
    ds.setFields({{QStringLiteral("ORG_Codigo"), FieldKind::String, 2},
                  {QStringLiteral("ORG_Tipo"), FieldKind::Integer}});
    int r = ds.appendRow();
    ds.setValue(r, 0, QStringLiteral("01"));
    ds.setInt(r, 1, 1);
    r = ds.appendRow();
    // A null QString is a null value. Its attribute is left out of the ROW, and reading it back
    // gives isNull.
    ds.setValue(r, 0, QString());
    ds.setInt(r, 1, 2);
    EXPECT_EQ(toDatapacket(ds), expected);
    // Writing does not change the dataset, so a second write gives the same bytes.
    EXPECT_EQ(toDatapacket(ds), expected); // saved twice: the same bytes

    // Reading restores each field's kind and width, and the null stays null. Writing the result
    // again reproduces the input byte for byte.
    const RecordDataset back = load(expected);
    ASSERT_EQ(back.fieldCount(), 2);
    EXPECT_EQ(back.field(0).kind, FieldKind::String);
    EXPECT_EQ(back.field(0).width, 2);
    EXPECT_EQ(back.field(1).kind, FieldKind::Integer);
    ASSERT_EQ(back.rowCount(), 2);
    EXPECT_EQ(back.value(0, 0), QStringLiteral("01"));
    EXPECT_TRUE(back.isNull(1, 0));
    EXPECT_EQ(back.intValue(1, 1), 2);
    EXPECT_EQ(toDatapacket(back), expected);
}

TEST(DatapacketTest, ValueTexts) {
    struct Case {
        FieldDef field;
        std::function<void(RecordDataset &, int)> set;
        QByteArray row; // the ROW element written
    };
    // The expected number texts drop leading zeros ("007" to "7") and fit sixteen significant
    // digits with trailing zeros removed. For example, 0.1 + 0.2 is 0.30000000000000004, whose
    // sixteen digits 0.3000000000000000 leave "0.3". Also, -2147483647 - 1 spells INT_MIN without
    // an out-of-range literal.
    const Case cases[] = {
        {{QStringLiteral("T"), FieldKind::String, 20},
         [](RecordDataset &ds, int r) { ds.setValue(r, 0, QStringLiteral("10 & 11")); },
         "<ROW T=\"10 &amp; 11\"/>"},
        {{QStringLiteral("T"), FieldKind::String, 20},
         [](RecordDataset &ds, int r) { ds.setValue(r, 0, QStringLiteral("Ação nº 1º")); },
         "<ROW T=\"A\xE7\xE3o n\xBA 1\xBA\"/>"},
        {{QStringLiteral("T"), FieldKind::String, 20},
         [](RecordDataset &ds, int r) { ds.setValue(r, 0, QString()); },
         "<ROW/>"},
        {{QStringLiteral("T"), FieldKind::String, 20},
         [](RecordDataset &ds, int r) { ds.setValue(r, 0, QStringLiteral("€ Ş")); },
         "<ROW T=\"\x80 &#350;\"/>"},
        {{QStringLiteral("D"), FieldKind::Date},
         [](RecordDataset &ds, int r) { ds.setDate(r, 0, QDate(2012, 3, 5)); },
         "<ROW D=\"20120305\"/>"},
        {{QStringLiteral("H"), FieldKind::Time},
         [](RecordDataset &ds, int r) { ds.setTime(r, 0, QTime(9, 7, 3, 4)); },
         "<ROW H=\"09:07:03004\"/>"},
        {{QStringLiteral("H"), FieldKind::Time},
         [](RecordDataset &ds, int r) { ds.setTime(r, 0, QTime(14, 5, 9, 123)); },
         "<ROW H=\"14:05:09123\"/>"},
        {{QStringLiteral("I"), FieldKind::Integer},
         [](RecordDataset &ds, int r) { ds.setInt(r, 0, -2147483647 - 1); },
         "<ROW I=\"-2147483648\"/>"},
        {{QStringLiteral("I"), FieldKind::Integer},
         [](RecordDataset &ds, int r) { ds.setValue(r, 0, QStringLiteral("007")); },
         "<ROW I=\"7\"/>"},
        {{QStringLiteral("N"), FieldKind::Double},
         [](RecordDataset &ds, int r) { ds.setDouble(r, 0, 1234.5); },
         "<ROW N=\"1234.5\"/>"},
        {{QStringLiteral("N"), FieldKind::Double},
         [](RecordDataset &ds, int r) { ds.setDouble(r, 0, 1.0 / 3); },
         "<ROW N=\"0.3333333333333333\"/>"},
        {{QStringLiteral("N"), FieldKind::Double},
         [](RecordDataset &ds, int r) { ds.setDouble(r, 0, 0.1 + 0.2); },
         "<ROW N=\"0.3\"/>"},
        {{QStringLiteral("N"), FieldKind::Double},
         [](RecordDataset &ds, int r) { ds.setDouble(r, 0, -2); },
         "<ROW N=\"-2\"/>"},
    };
    // A fresh dataset per case, so no case sees another case's field or row.
    for (const Case &c : cases) {
        RecordDataset ds;
        ds.setFields({c.field});
        c.set(ds, ds.appendRow());
        const QByteArray bytes = toDatapacket(ds);
        // Nine is the length of "<ROWDATA>". The slice from there up to kEnd holds just the ROW
        // elements.
        const qsizetype at = bytes.indexOf("<ROWDATA>") + 9;
        EXPECT_EQ(bytes.mid(at, bytes.size() - at - kEnd.size()), c.row)
            << c.field.name.toStdString();
        // Read back and written again: the same bytes.
        EXPECT_EQ(toDatapacket(load(bytes)), bytes) << c.row.constData();
    }
}

TEST(DatapacketTest, EveryEscapeAndItsReading) {
    RecordDataset ds;
    ds.setFields({{QStringLiteral("T"), FieldKind::String, 100}});
    // Holds every character the writer escapes in an attribute value, plus a backslash.
    const QString text = QStringLiteral("<a>&'b'\"c\"\r\n\t\\d");
    ds.setValue(ds.appendRow(), 0, text);
    const QByteArray bytes = toDatapacket(ds);
    // The five XML specials become named entities. CR, LF, tab and backslash become zero-padded
    // three-digit decimal references.
    EXPECT_TRUE(bytes.contains("<ROW T=\"&lt;a&gt;&amp;&apos;b&apos;&quot;c&quot;&#013;&#010;"
                               "&#009;&#092;d\"/>"))
        << bytes.constData();
    // Reading decodes every one of these references back to the original text.
    EXPECT_EQ(load(bytes).value(0, 0), text);
}

// The dataset has no rows, so the rows argument of doc is empty. One field of each FieldKind pins
// its FIELD element. Double is written as r8.
TEST(DatapacketTest, FieldElementsOfEveryKind) {
    RecordDataset ds;
    ds.setFields({{QStringLiteral("S"), FieldKind::String, 3},
                  {QStringLiteral("F"), FieldKind::FixedChar, 11},
                  {QStringLiteral("I"), FieldKind::Integer},
                  {QStringLiteral("D"), FieldKind::Date},
                  {QStringLiteral("H"), FieldKind::Time},
                  {QStringLiteral("R"), FieldKind::Double}});
    EXPECT_EQ(toDatapacket(ds),
              doc("<FIELD attrname=\"S\" fieldtype=\"string\" WIDTH=\"3\"/>"
                  "<FIELD attrname=\"F\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"11\"/>"
                  "<FIELD attrname=\"I\" fieldtype=\"i4\"/>"
                  "<FIELD attrname=\"D\" fieldtype=\"date\"/>"
                  "<FIELD attrname=\"H\" fieldtype=\"time\"/>"
                  "<FIELD attrname=\"R\" fieldtype=\"r8\"/>",
                  ""));
}

// The validation log: filled with logging on and saved unmerged, every entry an added row.
TEST(DatapacketTest, ChangeLogOfAddedRowsRoundTrips) {
    RecordDataset ds;
    ds.setFields(logFields());
    const QByteArray empty = toDatapacket(ds);
    // Before logging is on, nothing is recorded, so PARAMS has no CHANGE_LOG.
    EXPECT_EQ(empty, doc(kLogFieldElements, ""));

    // Logging starts only after the empty dataset is written.
    ds.setLogChanges(true);
    logEntry(ds, "ERRO", 1, QStringLiteral("Empenho sem número"), QTime(9, 7, 3, 4));
    logEntry(ds, "ADVERTENCIA", 12, QStringLiteral("CPF \"inválido\" & <vazio>"),
             QTime(9, 7, 3, 5));
    logEntry(ds, "ERRO", 13, QStringLiteral("Linha 1\r\nLinha 2"), QTime(23, 59, 59, 999));
    // Three rows, three changes. The field values set on each inserted row do not add entries of
    // their own.
    ASSERT_EQ(ds.changeCount(), 3);

    // RowState="4" marks an inserted row and comes before the field attributes. CHANGE_LOG holds
    // one triple per change: the ROW position counted from 1, the position of its original (0 for
    // none), and the state. So "1 0 4" reads as row 1, no original, inserted.
    const QByteArray expected = doc(
        kLogFieldElements,
        "<ROW RowState=\"4\" STATUS=\"ERRO\" TIPOARQUIVO=\"MENSAL\" ARQUIVO=\"ADIANTAMENTO.XML\" "
        "REGISTRO=\"1\" DESCRICAO=\"Empenho sem n\xFAmero\" RESOLVER=\"Corrija no Sistema "
        "Cont\xE1"
        "bil\" DATA=\"20120305\" HORA=\"09:07:03004\"/>"
        "<ROW RowState=\"4\" STATUS=\"ADVERTENCIA\" TIPOARQUIVO=\"MENSAL\" "
        "ARQUIVO=\"ADIANTAMENTO.XML\" REGISTRO=\"12\" DESCRICAO=\"CPF &quot;inv\xE1lido&quot; "
        "&amp; &lt;vazio&gt;\" RESOLVER=\"Corrija no Sistema Cont\xE1"
        "bil\" DATA=\"20120305\" "
        "HORA=\"09:07:03005\"/>"
        "<ROW RowState=\"4\" STATUS=\"ERRO\" TIPOARQUIVO=\"MENSAL\" ARQUIVO=\"ADIANTAMENTO.XML\" "
        "REGISTRO=\"13\" DESCRICAO=\"Linha 1&#013;&#010;Linha 2\" RESOLVER=\"Corrija no Sistema "
        "Cont\xE1"
        "bil\" DATA=\"20120305\" HORA=\"23:59:59999\"/>",
        "<PARAMS CHANGE_LOG=\"1 0 4 2 0 4 3 0 4\"/>");
    const QByteArray saved = toDatapacket(ds);
    EXPECT_EQ(saved, expected);

    // Loading the saved text restores the rows, the three changes, the inserted state, and the
    // FixedChar subtype and width.
    RecordDataset back = load(saved);
    EXPECT_EQ(back.rowCount(), 3);
    EXPECT_EQ(back.changeCount(), 3);
    EXPECT_EQ(back.rowState(1), RowState::Inserted);
    EXPECT_EQ(back.field(0).kind, FieldKind::FixedChar);
    EXPECT_EQ(back.field(0).width, 11);
    EXPECT_EQ(back.value(1, u"DESCRICAO"), QStringLiteral("CPF \"inválido\" & <vazio>"));
    EXPECT_EQ(back.value(2, u"DESCRICAO"), QStringLiteral("Linha 1\r\nLinha 2"));
    EXPECT_EQ(back.intValue(1, u"REGISTRO"), 12);
    EXPECT_EQ(back.dateValue(0, u"DATA"), QDate(2012, 3, 5));
    EXPECT_EQ(back.timeValue(2, u"HORA"), QTime(23, 59, 59, 999));
    // A reloaded log writes back exactly as it was saved.
    EXPECT_EQ(toDatapacket(back), saved);

    // Merging accepts the changes. The RowState attributes and the CHANGE_LOG then disappear from
    // the output.
    back.mergeChangeLog();
    EXPECT_FALSE(toDatapacket(back).contains("RowState"));
    EXPECT_TRUE(toDatapacket(back).contains("<PARAMS/>"));
}

// The viewer: a file is loaded, edited and saved with the record of its edits.
TEST(DatapacketTest, EditedFileKeepsItsChangesAcrossSaveAndLoad) {
    const QByteArray original =
        doc("<FIELD attrname=\"COD\" fieldtype=\"string\" WIDTH=\"5\"/>"
            "<FIELD attrname=\"QTD\" fieldtype=\"i4\"/>",
            "<ROW COD=\"A\" QTD=\"1\"/><ROW COD=\"B\" QTD=\"2\"/><ROW COD=\"C\" QTD=\"3\"/>"
            "<ROW COD=\"D\" QTD=\"4\"/>");
    RecordDataset ds;
    // Logging is set before the load, and the load keeps it.
    ds.setLogChanges(true);
    fromDatapacket(ds, original, QStringLiteral("banco.xml"));
    EXPECT_TRUE(ds.logChanges());
    EXPECT_EQ(toDatapacket(ds), original); // only viewed: the same bytes

    // Row indices address visible rows. C is modified while it is still at index 2, before A's
    // deletion shifts the rows up.
    ds.setValue(2, u"COD", QStringLiteral("CC")); // modify C
    ds.deleteRow(0);                              // delete A
    const int added = ds.appendRow();             // add E
    ds.setValue(added, u"COD", QStringLiteral("E"));
    ds.setInt(added, u"QTD", 5);

    // The deleted A stays in ROWDATA with RowState 2. C is written twice: its original with
    // RowState 1, then its new values with RowState 8. E goes last with RowState 4. Log entries
    // follow the order of the edits: "4 3 8" is row 4 modified with its original at 3, "1 1 2" is
    // row 1 deleted, and "6 0 4" is row 6 inserted.
    const QByteArray saved = toDatapacket(ds);
    EXPECT_EQ(saved, doc("<FIELD attrname=\"COD\" fieldtype=\"string\" WIDTH=\"5\"/>"
                         "<FIELD attrname=\"QTD\" fieldtype=\"i4\"/>",
                         "<ROW RowState=\"2\" COD=\"A\" QTD=\"1\"/><ROW COD=\"B\" QTD=\"2\"/>"
                         "<ROW RowState=\"1\" COD=\"C\" QTD=\"3\"/>"
                         "<ROW RowState=\"8\" COD=\"CC\" QTD=\"3\"/><ROW COD=\"D\" QTD=\"4\"/>"
                         "<ROW RowState=\"4\" COD=\"E\" QTD=\"5\"/>",
                         "<PARAMS CHANGE_LOG=\"4 3 8 1 1 2 6 0 4\"/>"));

    RecordDataset back;
    fromDatapacket(back, saved, QStringLiteral("banco.xml"));
    // Deleted rows and originals are hidden, leaving the four visible rows B, CC, D and E.
    ASSERT_EQ(back.rowCount(), 4);
    const QStringList cods = {QStringLiteral("B"), QStringLiteral("CC"), QStringLiteral("D"),
                              QStringLiteral("E")};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(back.value(r, u"COD"), cods[r]);
    EXPECT_EQ(back.changeCount(), 3);
    EXPECT_EQ(toDatapacket(back), saved);

    // Cancelling restores A and C, drops E, and empties the log, giving the original bytes again.
    back.cancelChanges();
    EXPECT_EQ(toDatapacket(back), original);
}

// Change logs as Free Pascal's TBufDataset writes them (triples, positions from 1), with a
// modified row whose original is not the ROW just before it and an entry that names no row; the
// pairs of files written before the triples; and a log that does not match its rows.
TEST(DatapacketTest, ChangeLogFormsOfOtherWriters) {
    // Builds the other writer's layout: a UTF-8 declaration, newlines and indentation, lowercase
    // width, an extra fieldname attribute, RowState after the field attributes, and AUTOINCVALUE
    // in PARAMS.
    auto fpc = [](const char *log, const char *rows) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DATAPACKET "
                          "Version=\"2.0\">\n  <METADATA>\n    <FIELDS>\n      <FIELD "
                          "attrname=\"ID\" fieldname=\"ID\" fieldtype=\"i4\"/>\n      <FIELD "
                          "width=\"20\" attrname=\"NOME\" fieldname=\"NOME\" "
                          "fieldtype=\"string\"/>\n    </FIELDS>\n    <PARAMS CHANGE_LOG=\"") +
               log + "\" AUTOINCVALUE=\"1\"/>\n  </METADATA>\n  <ROWDATA>\n" + rows +
               "  </ROWDATA>\n</DATAPACKET>\n";
    };
    struct Case {
        const char *what;
        QByteArray bytes;
        QStringList shown;            // NOME of the rows seen
        std::vector<RowState> states; // of the rows seen
        QStringList cancelled;        // NOME of the rows once the edits are cancelled
        const char *written;          // CHANGE_LOG written back
    };
    // In "an entry naming no row", the entry for row 0 is dropped when the log is written again.
    // In "an original apart from its row", the original of row 4 sits at row 2. It is written back
    // just before its modified row, so the log becomes "2 2 2 4 3 8". In "pairs", each pair is a
    // position counted from 0 and a state, with the original implied as the row before. "3 8 0 2 5
    // 4" thus becomes the triples "4 3 8 1 1 2 6 0 4".
    const Case cases[] = {
        {"three inserted rows",
         fpc("1 0 4 2 0 4 3 0 4", "<ROW ID=\"1\" NOME=\"um\" RowState=\"4\"/>\n"
                                  "<ROW ID=\"2\" NOME=\"dois\" RowState=\"4\"/>\n"
                                  "<ROW ID=\"3\" NOME=\"tres\" RowState=\"4\"/>\n"),
         {"um", "dois", "tres"},
         {RowState::Inserted, RowState::Inserted, RowState::Inserted},
         {},
         "1 0 4 2 0 4 3 0 4"},
        {"modified, deleted, appended",
         fpc("2 1 8 3 3 2 5 0 4", "<ROW ID=\"1\" NOME=\"um\" RowState=\"1\"/>\n"
                                  "<ROW ID=\"1\" NOME=\"UM\" RowState=\"8\"/>\n"
                                  "<ROW ID=\"2\" NOME=\"dois\" RowState=\"2\"/>\n"
                                  "<ROW ID=\"3\" NOME=\"tres\"/>\n"
                                  "<ROW ID=\"4\" NOME=\"quatro\" RowState=\"4\"/>\n"),
         {"UM", "tres", "quatro"},
         {RowState::Modified, RowState::Unchanged, RowState::Inserted},
         {"um", "dois", "tres"},
         "2 1 8 3 3 2 5 0 4"},
        {"an entry naming no row",
         fpc("0 0 8 4 0 4 1 1 2", "<ROW ID=\"1\" NOME=\"UM\" RowState=\"2\"/>\n"
                                  "<ROW ID=\"3\" NOME=\"tres\"/>\n"
                                  "<ROW ID=\"4\" NOME=\"quatro\"/>\n"
                                  "<ROW ID=\"6\" NOME=\"seis\" RowState=\"4\"/>\n"),
         {"tres", "quatro", "seis"},
         {RowState::Unchanged, RowState::Unchanged, RowState::Inserted},
         {"UM", "tres", "quatro"},
         "4 0 4 1 1 2"},
        {"an original apart from its row",
         fpc("3 3 2 4 2 8", "<ROW ID=\"1\" NOME=\"um\"/>\n"
                            "<ROW ID=\"3\" NOME=\"tres\" RowState=\"1\"/>\n"
                            "<ROW ID=\"2\" NOME=\"dois\" RowState=\"2\"/>\n"
                            "<ROW ID=\"3\" NOME=\"TRES\" RowState=\"8\"/>\n"),
         {"um", "TRES"},
         {RowState::Unchanged, RowState::Modified},
         {"um", "dois", "tres"},
         "2 2 2 4 3 8"},
        {"pairs of earlier files",
         doc("<FIELD attrname=\"ID\" fieldtype=\"i4\"/>"
             "<FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"20\"/>",
             "<ROW RowState=\"2\" NOME=\"A\"/><ROW NOME=\"B\"/><ROW RowState=\"1\" NOME=\"C\"/>"
             "<ROW RowState=\"8\" NOME=\"CC\"/><ROW NOME=\"D\"/><ROW RowState=\"4\" NOME=\"E\"/>",
             "<PARAMS CHANGE_LOG=\"3 8 0 2 5 4\"/>"),
         {"B", "CC", "D", "E"},
         {RowState::Unchanged, RowState::Modified, RowState::Unchanged, RowState::Inserted},
         {"A", "B", "C", "D"},
         "4 3 8 1 1 2 6 0 4"},
    };
    // Each case loads with logging on, checks the visible rows and states, checks the log as
    // written, checks that a reload is stable, and then cancels to recover the rows as they were
    // before the edits.
    for (const Case &c : cases) {
        RecordDataset ds;
        ds.setLogChanges(true);
        fromDatapacket(ds, c.bytes, QStringLiteral("fpc.xml"));
        ASSERT_EQ(ds.rowCount(), c.shown.size()) << c.what;
        for (int r = 0; r < ds.rowCount(); ++r) {
            EXPECT_EQ(ds.value(r, u"NOME"), c.shown[r]) << c.what;
            EXPECT_EQ(ds.rowState(r), c.states[static_cast<std::size_t>(r)]) << c.what;
        }
        const QByteArray saved = toDatapacket(ds);
        EXPECT_TRUE(saved.contains(QByteArray("CHANGE_LOG=\"") + c.written + '"'))
            << c.what << ": " << saved.constData();
        RecordDataset back;
        fromDatapacket(back, saved, QStringLiteral("nosso.xml"));
        EXPECT_EQ(toDatapacket(back), saved) << c.what;
        back.cancelChanges();
        ASSERT_EQ(back.rowCount(), c.cancelled.size()) << c.what;
        for (int r = 0; r < back.rowCount(); ++r)
            EXPECT_EQ(back.value(r, u"NOME"), c.cancelled[r]) << c.what;
    }

    // Logs that do not match their rows: a deleted row left out (as Free Pascal writes when a
    // deletion and a modification meet), a wrong original, a deletion that replaces another row.
    const char *rows = "<ROW ID=\"1\" NOME=\"um\"/>\n<ROW ID=\"3\" NOME=\"tres\" RowState=\"1\"/>\n"
                       "<ROW ID=\"2\" NOME=\"dois\" RowState=\"2\"/>\n"
                       "<ROW ID=\"3\" NOME=\"TRES\" RowState=\"8\"/>\n";
    // The rows stay fixed while each log disagrees with them. Examples: "3 3 2" gives the modified
    // row no entry, and the last log lists row 4 twice. The reader refuses every one of these
    // rather than guessing.
    for (const char *log :
         {"0 2 8 4 3 8", "3 3 2 4 1 8", "3 2 2 4 2 8", "3 3 2", "3 3 2 4 2 8 4 2 8"}) {
        const QString message = loadError(fpc(log, rows));
        EXPECT_TRUE(message.contains(QStringLiteral("CHANGE_LOG não corresponde")))
            << log << ": " << message.toStdString();
    }
}

TEST(DatapacketTest, ReaderAcceptsWhatOthersWrite) {
    // UTF-8 declared, blanks and comments between elements, single quotes, unknown attributes
    // of FIELD and PARAMS, type names in any case, entity references of every form, a field
    // missing from a row, attributes out of order. (An attribute naming no field is refused.)
    const QByteArray bytes =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<!-- gerado -->\r\n<DATAPACKET Version=\"2.0\">\r\n <METADATA>\r\n  <FIELDS>\r\n"
        "   <FIELD attrname=\"NOME\" fieldtype=\"STRING\" WIDTH=\"30\" required=\"true\"/>\r\n"
        "   <FIELD attrname='QTD' fieldtype='I4' readonly='true'/>\r\n"
        "   <FIELD attrname=\"DT\" fieldtype=\"Date\"/>\r\n"
        "  </FIELDS>\r\n  <PARAMS DEFAULT_ORDER=\"1\" LCID=\"1046\"/>\r\n </METADATA>\r\n"
        " <ROWDATA>\r\n"
        "  <ROW QTD=\"7\" NOME=\"A\xC3\xA7\xC3\xA3o &#65;&#x42;&lt;&#8364;&#x151;\"/>\r\n"
        "  <ROW NOME='di&apos;z &quot;q&quot;'></ROW>\r\n"
        "  <ROW/>\r\n"
        " </ROWDATA>\r\n</DATAPACKET>\r\n";
    // Loading must cope with the byte-order mark, CRLF line ends, the comment and the unknown
    // attributes.
    const RecordDataset ds = load(bytes);
    ASSERT_EQ(ds.fieldCount(), 3);
    EXPECT_EQ(ds.field(0).kind, FieldKind::String);
    EXPECT_EQ(ds.field(1).kind, FieldKind::Integer);
    EXPECT_EQ(ds.field(2).kind, FieldKind::Date);
    ASSERT_EQ(ds.rowCount(), 3);
    // The UTF-8 bytes, a decimal reference, a hex reference, a named entity and references above
    // the Latin range all decode into one string.
    EXPECT_EQ(ds.value(0, 0), QStringLiteral("Ação AB<€ő"));
    EXPECT_EQ(ds.intValue(0, 1), 7);
    // DT is missing from the row, so it reads as null.
    EXPECT_TRUE(ds.isNull(0, 2));
    EXPECT_EQ(ds.value(1, 0), QStringLiteral("di'z \"q\""));
    // A ROW with a separate end tag reads like an empty ROW, leaving QTD null.
    EXPECT_TRUE(ds.isNull(1, 1));
    EXPECT_TRUE(ds.isNull(2, 0));
    // Written back in Windows-1252, the character it lacks as a reference.
    EXPECT_TRUE(toDatapacket(ds).contains("<ROW NOME=\"A\xE7\xE3o AB&lt;\x80&#337;\" QTD=\"7\"/>"));

    // Without a declared encoding the bytes are Windows-1252.
    const RecordDataset ansi = load(doc("<FIELD attrname=\"N\" fieldtype=\"string\" WIDTH=\"9\"/>",
                                        "<ROW N=\"A\xE7\xE3o \x80\"/>"));
    EXPECT_EQ(ansi.value(0, 0), QStringLiteral("Ação €"));
}

// Type names with no FieldKind of their own load as Other. The typeName and the value text are
// kept untouched, so "TRUE" and "12.50" survive as written, unlike the normalised i4 text "007".
// Each document then writes back byte for byte, WIDTH included.
TEST(DatapacketTest, EveryTypeNameLoadsAndSavesBack) {
    struct Case {
        const char *type;
        const char *value; // one its rule takes
    };
    const Case cases[] = {
        {"i1", "-12"},
        {"i2", "-32768"},
        {"i8", "-9000000000"},
        {"ui1", "255"},
        {"ui2", "65535"},
        {"ui4", "4294967295"},
        {"int", "12"},
        {"uint", "12"},
        {"r4", "1.5"},
        {"r10", "-2e10"},
        {"fixed", "12.50"},
        {"fixedFMT", "0.001"},
        {"dateTime", "20120305T14:05:09123"},
        {"SQLdateTime", "20120305"},
        {"SQLdateTimeOffset", "20120305T14:05:09000+03:00"},
        {"string.uni", "texto"},
        {"boolean", "TRUE"},
        {"bin.hex", "12"},
        {"IntArray", "12"},
        {"UIntArray", "12"},
    };
    // The second ROW in each document checks that a null value of such a field also survives the
    // round trip.
    for (const Case &c : cases) {
        const QByteArray field =
            QByteArray("<FIELD attrname=\"X\" fieldtype=\"") + c.type + "\" WIDTH=\"8\"/>";
        const QByteArray bytes = doc(field, QByteArray("<ROW X=\"") + c.value + "\"/><ROW/>");
        const RecordDataset ds = load(bytes);
        EXPECT_EQ(ds.field(0).kind, FieldKind::Other) << c.type;
        EXPECT_EQ(ds.field(0).typeName, QString::fromLatin1(c.type));
        EXPECT_EQ(ds.value(0, 0), QString::fromLatin1(c.value));
        EXPECT_EQ(toDatapacket(ds), bytes) << c.type;
    }
    // A memo and a nested dataset (its rows are skipped).
    const QByteArray memo =
        doc("<FIELD attrname=\"M\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\" WIDTH=\"1\"/>"
            "<FIELD attrname=\"N\" fieldtype=\"nested\"><FIELDS><FIELD attrname=\"Y\" "
            "fieldtype=\"i4\"/></FIELDS><PARAMS/></FIELD>",
            "<ROW M=\"texto\"><N><ROWN Y=\"1\"/></N></ROW>");
    // SUBTYPE is kept. A nested FIELD with its own FIELDS is accepted, and the row content of that
    // field is skipped, so its value reads as null.
    const RecordDataset ds = load(memo);
    EXPECT_EQ(ds.field(0).subtype, QStringLiteral("Text"));
    EXPECT_EQ(ds.field(1).typeName, QStringLiteral("nested"));
    EXPECT_EQ(ds.value(0, 0), QStringLiteral("texto"));
    EXPECT_TRUE(ds.isNull(0, 1));
    EXPECT_TRUE(toDatapacket(ds).contains(
        "<FIELD attrname=\"M\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\" WIDTH=\"1\"/>"));
}

// Every message starts with a fixed prefix naming the file, followed by the problem. Row numbers
// count from 1, so a bad second row reports "no registro 2". Field names clash regardless of case
// ("a" and "A"), and RowState cannot be a field name. 99999999999 is refused for i4, as are the
// date 20120231 and the time 24:00:00000. A RowState 1 must be followed by its modified row.
TEST(DatapacketTest, BadDocumentsNameTheFileAndTheProblem) {
    const QByteArray field = "<FIELD attrname=\"A\" fieldtype=\"i4\"/>";
    struct Case {
        QByteArray bytes;
        const char *problem;
    };
    const Case cases[] = {
        {"", "vazio"},
        {"isto não é XML", "declaração XML ausente"},
        {QByteArray("\x01\x00\xFF\xFE garbage", 13), "declaração XML ausente"},
        {"<?xml version=\"1.0\"?><FOO/>", "DATAPACKET ausente"},
        {kDecl + "<DATAPACKET/>", "METADATA ausente"},
        {kDecl + "<DATAPACKET><ROWDATA/></DATAPACKET>", "METADATA ausente"},
        {kDecl + "<DATAPACKET><METADATA><PARAMS/></METADATA><ROWDATA/></DATAPACKET>",
         "FIELDS ausente"},
        {kDecl + "<DATAPACKET><METADATA><FIELDS/></METADATA></DATAPACKET>", "ROWDATA ausente"},
        {doc(field, "<ROW A=\"1\"/>").left(120), "fim inesperado"},
        {doc(field + field, ""), "repetido"},
        {doc("<FIELD attrname=\"a\" fieldtype=\"i4\"/>" + field, ""), "repetido"},
        {doc("<FIELD attrname=\"A-B\" fieldtype=\"i4\"/>", ""), "nome de campo inválido"},
        {doc("<FIELD attrname=\"RowState\" fieldtype=\"i4\"/>", ""), "nome de campo inválido"},
        {doc("<FIELD fieldtype=\"i4\"/>", ""), "sem nome"},
        {doc("<FIELD attrname=\"A\"/>", ""), "não tem tipo"},
        {doc("<FIELD attrname=\"A\" fieldtype=\"varchar\"/>", ""), "tipo de campo desconhecido"},
        {doc("<FIELD attrname=\"A\" fieldtype=\"string\" WIDTH=\"x\"/>", ""), "WIDTH inválido"},
        {doc(field, "<ROW A=\"12a\"/>"), "valor inválido \"12a\" para o campo A no registro 1"},
        {doc(field, "<ROW/><ROW A=\"99999999999\"/>"), "no registro 2"},
        {doc("<FIELD attrname=\"D\" fieldtype=\"date\"/>", "<ROW D=\"20120231\"/>"),
         "valor inválido"},
        {doc("<FIELD attrname=\"H\" fieldtype=\"time\"/>", "<ROW H=\"24:00:00000\"/>"),
         "valor inválido"},
        {doc(field, "<ROW A=\"1\" A=\"2\"/>"), "atributo A repetido"},
        {doc(field, "<ROW A=1/>"), "sem aspas"},
        {doc(field, "<ROW A=\"1\"B=\"2\"/>"), "espaço esperado"},
        {doc(field, "<ROW A=\"&foo;\"/>"), "referência de entidade inválida"},
        {doc(field, "<ROW A=\"&#0;\"/>"), "referência de entidade inválida"},
        {doc(field, "<ROW A=\"<\"/>"), "'<'"},
        {doc(field, "<ROW RowState=\"3\"/>"), "RowState inválido"},
        {doc(field, "<ROW RowState=\"1\" A=\"1\"/>"), "RowState 1"},
        {doc(field, "<ROW RowState=\"4\" A=\"1\"/>", "<PARAMS CHANGE_LOG=\"1 4\"/>"), "CHANGE_LOG"},
        {kDecl + "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"nested\">"
                 "<X><Y></Z></X></FIELD>",
         "não fecha"},
        {doc(field, "") + "<ROW/>", "depois do fim"},
        {kDecl + "<!DOCTYPE x><DATAPACKET/>", "DOCTYPE"},
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><DATAPACKET/>", "UTF-16"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
             doc(QByteArray(field).replace("i4", "string"), "<ROW A=\"\xC3\x28\"/>")
                 .mid(kDecl.size()),
         "UTF-8 inválida"},
    };
    // Both the fixed prefix and the problem text are checked for each case.
    for (const Case &c : cases) {
        const QString message = loadError(c.bytes);
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("O arquivo \"ruim.xml\" não é um arquivo XML de dados válido: ")))
            << message.toStdString() << " / " << c.problem;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.problem)))
            << message.toStdString() << " / expected: " << c.problem;
    }
}

TEST(DatapacketTest, HugeValuesAndDeepNestingFailCleanly) {
    const QByteArray field = "<FIELD attrname=\"A\" fieldtype=\"string\" WIDTH=\"1\"/>";
    // A single attribute value of 9 MiB (9 << 20 bytes) must be refused as too large.
    const QByteArray huge = doc(field, "<ROW A=\"" + QByteArray(9 << 20, 'x') + "\"/>");
    EXPECT_TRUE(loadError(huge).contains(QStringLiteral("grande demais")));

    // 100000 open X elements, never closed. The nesting message is expected rather than an
    // unexpected-end error, so the depth check must trigger before the input runs out.
    QByteArray deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<X>";
    const QByteArray nested = "<FIELD attrname=\"N\" fieldtype=\"nested\"/>";
    EXPECT_TRUE(loadError(doc(field + nested, "<ROW><N>" + deep))
                    .contains(QStringLiteral("aninhados demais")));
    // chopped(2) removes "/>", so the nested FIELD is left open and the deep elements land inside
    // the metadata.
    EXPECT_TRUE(loadError(kDecl + "<DATAPACKET><METADATA><FIELDS>" + nested.chopped(2) + ">" + deep)
                    .contains(QStringLiteral("aninhados")));
}

// Random, truncated and damaged documents: an error or a dataset, never a crash or a hang.
TEST(DatapacketTest, FuzzedInputNeverCrashes) {
    // The good document holds two inserted rows, the first of them also edited, so it carries
    // RowState values and a CHANGE_LOG.
    RecordDataset ds;
    ds.setFields(logFields());
    ds.setLogChanges(true);
    logEntry(ds, "ERRO", 1, QStringLiteral("Descrição & <teste>"), QTime(1, 2, 3, 4));
    logEntry(ds, "ADVERTENCIA", 2, QStringLiteral("Outra"), QTime(1, 2, 3, 5));
    ds.setValue(0, u"STATUS", QStringLiteral("X"));
    const QByteArray good = toDatapacket(ds);

    // Every strict prefix, from empty up to one byte short, must fail.
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_FALSE(loadError(good.left(n)).isEmpty()) << n;

    // A fixed seed makes every run try the same inputs.
    QRandomGenerator rng(42);
    int loaded = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes;
        // One input in three is pure noise of 0 to 299 bytes. The rest are the good document with
        // one to three edits, each either overwriting a byte or removing 1 to 19 bytes.
        if (i % 3 == 0) {
            bytes.resize(rng.bounded(0, 300));
            for (char &c : bytes)
                c = static_cast<char>(rng.bounded(0, 256));
        } else {
            bytes = good;
            const int edits = rng.bounded(1, 4);
            for (int e = 0; e < edits; ++e) {
                // The position stays below the current size, since bounded excludes its upper end.
                const auto at = rng.bounded(0, static_cast<int>(bytes.size()));
                if (rng.bounded(0, 2))
                    bytes[at] = static_cast<char>(rng.bounded(0, 256));
                else
                    bytes.remove(at, rng.bounded(1, 20));
            }
        }
        // A document that loads must also write without error. Any error must name the file.
        RecordDataset out;
        try {
            fromDatapacket(out, bytes, QStringLiteral("fuzz.xml"));
            ++loaded;
            (void)toDatapacket(out);
        } catch (const DatapacketError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("fuzz.xml")));
        }
    }
    // Requires some damaged documents to load, so the loop covers more than the error paths.
    EXPECT_GT(loaded, 0); // some damaged documents are still documents
}

TEST(DatapacketTest, FilesAreSavedWholeAndLoaded) {
    TempDir dir;
    RecordDataset ds;
    ds.setFields(logFields());
    logEntry(ds, "ERRO", 1, QStringLiteral("Descrição"), QTime(10, 0));
    const QString path = dir.file(QStringLiteral("LOG_ERROS.XML"));
    // The file holds exactly the bytes of toDatapacket.
    saveDatapacket(ds, path);
    EXPECT_EQ(dir.read(QStringLiteral("LOG_ERROS.XML")), toDatapacket(ds));

    RecordDataset back;
    loadDatapacket(back, path);
    EXPECT_EQ(back.value(0, u"DESCRICAO"), QStringLiteral("Descrição"));

    // For a missing file, file() is the full path and the message names the file.
    try {
        loadDatapacket(back, dir.file(QStringLiteral("NADA.XML")));
        FAIL() << "no error";
    } catch (const DatapacketError &e) {
        EXPECT_EQ(e.file(), dir.file(QStringLiteral("NADA.XML")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("NADA.XML")));
    }
    EXPECT_EQ(back.rowCount(), 1); // a failed load leaves the dataset as it was

    // A file with no declaration reports its full path in the fixed prefix.
    dir.write(QStringLiteral("RUIM.XML"), "<DATAPACKET>");
    try {
        loadDatapacket(back, dir.file(QStringLiteral("RUIM.XML")));
        FAIL() << "no error";
    } catch (const DatapacketError &e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("O arquivo \"%1\" não é um arquivo XML de dados válido: ")
                .arg(dir.file(QStringLiteral("RUIM.XML")))));
    }
}

// A file of the leading fields alone (the log keeps a field of its own after the court's) is the
// file of a dataset with those fields only, given the same rows, nulls and changes: edited,
// deleted and added rows and their change log included.
TEST(DatapacketTest, LeadingFieldsAloneGiveTheFileOfThoseFields) {
    // Both datasets share these first three fields. The larger one adds REGRA after them.
    const std::vector<FieldDef> frente = {{QStringLiteral("COD"), FieldKind::FixedChar, 5},
                                          {QStringLiteral("QTD"), FieldKind::Integer, 0},
                                          {QStringLiteral("DATA"), FieldKind::Date, 0}};
    std::vector<FieldDef> todos = frente;
    todos.push_back({QStringLiteral("REGRA"), FieldKind::FixedChar, 50});
    // Four rows, with a null QTD in row 1. Then logging starts, row 2 is modified, row 0 is
    // deleted and a row is added. With REGRA, the same rows also get REGRA values, so both
    // datasets log the same changes.
    const auto preencher = [](RecordDataset &ds, bool comRegra) {
        for (int i = 0; i < 4; ++i) {
            const int r = ds.appendRow();
            ds.setValue(r, 0, QStringLiteral("C%1ç").arg(i));
            if (i != 1)
                ds.setInt(r, 1, i * 7);
            ds.setDate(r, 2, QDate(2024, 1 + i, 28));
            if (comRegra)
                ds.setValue(r, 3, QStringLiteral("EMPENHO.%1").arg(i + 1));
        }
        ds.setLogChanges(true);
        ds.setValue(2, 0, QStringLiteral("MUD"));
        if (comRegra)
            ds.setValue(2, 3, QStringLiteral("OUTRA"));
        ds.deleteRow(0);
        const int r = ds.appendRow();
        ds.setValue(r, 0, QStringLiteral("<&>"));
        if (comRegra)
            ds.setValue(r, 3, QStringLiteral("GERAL.01"));
    };
    RecordDataset com, sem;
    com.setFields(todos);
    sem.setFields(frente);
    preencher(com, true);
    preencher(sem, false);

    TempDir dir;
    const QString path = dir.file(QStringLiteral("LOG.XML"));
    // Saving only the first three fields must give the bytes of the three-field dataset,
    // CHANGE_LOG included and REGRA absent.
    saveDatapacket(com, path, 3);
    const QByteArray esperado = toDatapacket(sem);
    EXPECT_EQ(dir.read(QStringLiteral("LOG.XML")), esperado);
    EXPECT_TRUE(esperado.contains("CHANGE_LOG")) << esperado.constData();
    EXPECT_FALSE(dir.read(QStringLiteral("LOG.XML")).contains("REGRA"));
    // Every field, or more than there are: the whole dataset.
    for (const int n : {-1, 4, 9}) {
        saveDatapacket(com, path, n);
        EXPECT_EQ(dir.read(QStringLiteral("LOG.XML")), toDatapacket(com)) << n;
    }
}

// A save that cannot finish (here: the file size limit stands for a full disk) leaves the
// existing file as it was and no temporary file behind.
TEST(DatapacketTest, FailedSaveKeepsTheOldFile) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("ARQ.XML"));
    dir.write(QStringLiteral("ARQ.XML"), "conteúdo anterior");

    RecordDataset ds;
    ds.setFields({{QStringLiteral("T"), FieldKind::String, 100}});
    // 20000 rows, so the output goes well past the 64 KiB limit set below.
    for (int i = 0; i < 20000; ++i)
        ds.setValue(ds.appendRow(), 0, QStringLiteral("linha %1 com algum texto").arg(i));

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // process, so saveDatapacket can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    bool failed = false;
    try {
        saveDatapacket(ds, path);
    } catch (const DatapacketError &e) {
        failed = true;
        EXPECT_EQ(e.file(), path);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível gravar o arquivo")));
    }
    // The limit and the handler are restored before the checks, so the reads and writes that
    // follow are not capped.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(failed);
    EXPECT_EQ(dir.read(QStringLiteral("ARQ.XML")), QByteArray("conteúdo anterior"));
    // Only ARQ.XML is left in the folder: no temporary file remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ARQ.XML")});

    // An unwritable folder (only meaningful when permissions apply to us).
    if (geteuid() != 0) {
        // Read and execute only: no file can be created in the folder. Write permission is given
        // back afterwards so the folder can be written again.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_THROW(saveDatapacket(ds, path), DatapacketError);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(dir.read(QStringLiteral("ARQ.XML")), QByteArray("conteúdo anterior"));
    }
    // A folder that does not exist.
    EXPECT_THROW(saveDatapacket(ds, dir.file(QStringLiteral("nada/ARQ.XML"))), DatapacketError);
}
