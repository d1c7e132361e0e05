/*
 * Unit tests that pin down how RecordDataset stores, validates, shows, sorts and logs values, and
 * how RecordDatasetModel presents one as an item model. Most tests start from mixed(), a six-field
 * layout with one field of each basic kind, append rows and compare what value() gives back with
 * what was written. The bulk edit and append tests check against a second source: a plain shadow
 * table, or a dataset filled field by field. Change-log tests depend on order: only edits made
 * after setLogChanges(true) count, and cancelChanges or mergeChangeLog then reset the count to
 * zero.
 */
#include "RecordDataset.h"
#include "RecordDatasetModel.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// Field indices 0 to 5 here are what the tests below use as bare numbers: 0 text, 1 fixed width 4,
// 2 integer, 3 date, 4 time, 5 double.
std::vector<FieldDef> mixedFields() {
    return {
        {QStringLiteral("NOME"), FieldKind::String, 20},
        {QStringLiteral("COD"), FieldKind::FixedChar, 4},
        {QStringLiteral("QTD"), FieldKind::Integer},
        {QStringLiteral("DATA"), FieldKind::Date},
        {QStringLiteral("HORA"), FieldKind::Time},
        {QStringLiteral("VALOR"), FieldKind::Double},
    };
}

// Returns a dataset with the mixed layout and no rows, so each test appends its own.
RecordDataset mixed() {
    RecordDataset ds;
    ds.setFields(mixedFields());
    return ds;
}

} // namespace

TEST(RecordDatasetTest, FieldNamesAreCheckedAndFoundWithoutRegardToCase) {
    RecordDataset ds = mixed();
    EXPECT_EQ(ds.fieldCount(), 6);
    EXPECT_EQ(ds.fieldIndex(u"nome"), 0);
    EXPECT_EQ(ds.fieldIndex(u"Valor"), 5);
    EXPECT_EQ(ds.fieldIndex(u"NADA"), -1);
    // Reading by an unknown name throws rather than giving an empty value, even though fieldIndex
    // only answers -1.
    EXPECT_THROW(ds.value(0, u"NADA"), RecordDatasetError);

    // Each layout must be refused: a hyphen, an empty name, a non-ASCII letter, the name RowState,
    // and two names that differ only in case.
    const std::vector<std::vector<FieldDef>> bad = {
        {{QStringLiteral("A-B"), FieldKind::String, 1}},
        {{QString(), FieldKind::String, 1}},
        {{QStringLiteral("Ação"), FieldKind::String, 1}},
        {{QStringLiteral("RowState"), FieldKind::Integer}},
        {{QStringLiteral("X"), FieldKind::Integer}, {QStringLiteral("x"), FieldKind::Integer}},
    };
    for (const auto &fields : bad) {
        RecordDataset other;
        // The first field's name goes into the failure message so a failing case can be told
        // apart.
        EXPECT_THROW(other.setFields(fields), RecordDatasetError) << fields[0].name.toStdString();
    }
}

// Past a handful of fields, names are found through an index: the same answers.
TEST(RecordDatasetTest, ManyFieldsAreFoundByName) {
    RecordDataset ds;
    std::vector<FieldDef> fields;
    for (int f = 0; f < 300; ++f)
        fields.push_back({QStringLiteral("Campo_%1").arg(f), FieldKind::Integer});
    // With 300 fields the index path is used; the checks below repeat the case-insensitive and
    // not-found answers of the small test.
    ds.setFields(fields);
    EXPECT_EQ(ds.fieldIndex(u"Campo_0"), 0);
    EXPECT_EQ(ds.fieldIndex(u"CAMPO_299"), 299);
    EXPECT_EQ(ds.fieldIndex(u"campo_150"), 150);
    EXPECT_EQ(ds.fieldIndex(u"Campo_300"), -1);
    EXPECT_EQ(ds.fieldIndex(u"Campo_1ç"), -1);
    // An empty name finds nothing instead of matching any field.
    EXPECT_EQ(ds.fieldIndex(u""), -1);
    fields.push_back({QStringLiteral("CAMPO_7"), FieldKind::Integer});
    // Appending CAMPO_7 duplicates Campo_7 without regard to case, so the whole layout is refused.
    EXPECT_THROW(ds.setFields(fields), RecordDatasetError);
    // After the refused call the previous 300 fields are still in place.
    EXPECT_EQ(ds.fieldIndex(u"campo_7"), 7); // the fields are kept

    // The fields with a value, in order.
    const int r = ds.appendRow();
    ds.setInt(r, 299, 1);
    ds.setInt(r, 3, 2);
    std::vector<int> present;
    // Field 299 is set before field 3, yet valueFields lists ascending indices of the non-null
    // fields only.
    ds.valueFields(r, present);
    EXPECT_EQ(present, (std::vector<int>{3, 299}));
}

// Fields of the other datapacket types take the texts their type takes.
TEST(RecordDatasetTest, OtherTypesCheckTheirTexts) {
    struct Case {
        const char *type;
        const char *text;
        bool taken;
    };
    // Each type is probed at or just past an edge of what the test expects it to take, for example
    // i2 takes -32768 but not 32768, and ui1 takes 0 but not 256.
    const Case cases[] = {
        {"i2", "-32768", true},
        {"i2", "32768", false},
        {"ui1", "0", true},
        {"ui1", "256", false},
        {"boolean", "False", true},
        {"boolean", "0", false},
        {"dateTime", "20121231", true},
        {"dateTime", "20121231T23:59:59999", true},
        {"dateTime", "31/12/2012", false},
        {"r4", "1e3", true},
        {"fixed", "inf", false},
        {"string.uni", "qualquer texto", true},
        {"bin.hex", "0A1B", true},
    };
    for (const Case &c : cases) {
        RecordDataset ds;
        // The fourth member of FieldDef carries the type name that decides which texts the Other
        // field takes.
        ds.setFields({{QStringLiteral("X"), FieldKind::Other, 0, QString::fromLatin1(c.type)}});
        ds.appendRow();
        if (c.taken) {
            ds.setValue(0, 0, QString::fromLatin1(c.text));
            // An accepted text is read back exactly as written, with no reformatting.
            EXPECT_EQ(ds.value(0, 0), QString::fromLatin1(c.text)) << c.type;
        } else {
            EXPECT_THROW(ds.setValue(0, 0, QString::fromLatin1(c.text)), RecordDatasetError)
                << c.type << " " << c.text;
        }
    }
}

TEST(RecordDatasetTest, ValuesOfEveryKindAndNulls) {
    RecordDataset ds = mixed();
    const int r = ds.appendRow();
    EXPECT_EQ(r, 0);
    // A freshly appended row holds null in every field.
    for (int f = 0; f < ds.fieldCount(); ++f)
        EXPECT_TRUE(ds.isNull(r, f));

    ds.setValue(r, 0, QStringLiteral("Ação nº 1"));
    // COD is FixedChar of width 4, so "ABCDEF" is stored as "ABCD".
    ds.setValue(r, 1, QStringLiteral("ABCDEF")); // cut to the width
    ds.setInt(r, 2, -42);
    ds.setDate(r, 3, QDate(2012, 3, 5));
    ds.setTime(r, 4, QTime(9, 7, 3, 4));
    ds.setDouble(r, 5, 1234.5);

    EXPECT_EQ(ds.value(r, 0), QStringLiteral("Ação nº 1"));
    EXPECT_EQ(ds.value(r, 1), QStringLiteral("ABCD"));
    EXPECT_EQ(ds.intValue(r, 2), -42);
    EXPECT_EQ(ds.value(r, 2), QStringLiteral("-42"));
    EXPECT_EQ(ds.dateValue(r, 3), QDate(2012, 3, 5));
    // value() shows dates as day/month/year, times with milliseconds after a dot, and doubles with
    // a comma as decimal mark.
    EXPECT_EQ(ds.value(r, 3), QStringLiteral("05/03/2012"));
    EXPECT_EQ(ds.timeValue(r, 4), QTime(9, 7, 3, 4));
    EXPECT_EQ(ds.value(r, 4), QStringLiteral("09:07:03.004"));
    EXPECT_DOUBLE_EQ(ds.doubleValue(r, 5), 1234.5);
    EXPECT_EQ(ds.value(r, 5), QStringLiteral("1234,5"));

    // The empty text makes any field null again.
    for (int f = 0; f < ds.fieldCount(); ++f) {
        // Setting an empty QString makes the field null again, whatever the kind.
        ds.setValue(r, f, QString());
        EXPECT_TRUE(ds.isNull(r, f)) << f;
        EXPECT_EQ(ds.value(r, f), QString());
    }
}

TEST(RecordDatasetTest, TextFormsAreReadBack) {
    struct Case {
        const char *field;
        const char *text;
        const char *shown; // nullptr: the text is refused
    };
    // Integers are trimmed before parsing and must fit 32 bits signed; dates take day/month/year
    // or ISO; doubles take a comma or a dot and are shown with a comma.
    const Case cases[] = {
        {"QTD", "12", "12"},
        {"QTD", " 7 ", "7"},
        {"QTD", "-2147483648", "-2147483648"},
        {"QTD", "2147483648", nullptr},
        {"QTD", "12a", nullptr},
        {"QTD", "1.5", nullptr},
        {"QTD", "-", nullptr},
        {"DATA", "31/12/2012", "31/12/2012"},
        {"DATA", "2012-02-29", "29/02/2012"},
        {"DATA", "31/02/2012", nullptr},
        {"HORA", "23:59:59", "23:59:59"},
        {"HORA", "14:05:09.123", "14:05:09.123"},
        {"HORA", "25:00:00", nullptr},
        {"VALOR", "10,25", "10,25"},
        {"VALOR", "10.5", "10,5"},
        {"VALOR", "dez", nullptr},
    };
    for (const Case &c : cases) {
        RecordDataset ds = mixed();
        ds.appendRow();
        const QString field = QString::fromLatin1(c.field);
        if (!c.shown) {
            EXPECT_THROW(ds.setValue(0, field, QString::fromUtf8(c.text)), RecordDatasetError)
                << c.field << " " << c.text;
            // A refused text leaves the field null, so a failed setValue writes nothing.
            EXPECT_TRUE(ds.isNull(0, field));
            continue;
        }
        ds.setValue(0, field, QString::fromUtf8(c.text));
        EXPECT_EQ(ds.value(0, field), QString::fromUtf8(c.shown)) << c.field << " " << c.text;
    }
}

TEST(RecordDatasetTest, TextOutsideTheCodePageIsKept) {
    RecordDataset ds = mixed();
    ds.appendRow();
    // A mix of characters, including one outside the BMP written as a surrogate pair, must come
    // back unchanged; the later "ç" shows the field can be overwritten with a short Latin text
    // afterwards.
    const QString text = QStringLiteral("Őrség 日本 € \U0001F600");
    ds.setValue(0, 0, text);
    EXPECT_EQ(ds.value(0, 0), text);
    ds.setValue(0, 0, QStringLiteral("ç"));
    EXPECT_EQ(ds.value(0, 0), QStringLiteral("ç"));
}

// Dates and times in the forms value() gives, at the edges of the calendar and the clock.
TEST(RecordDatasetTest, DatesAndTimesAtTheirEdges) {
    struct Caso {
        int campo; // 3 date, 4 time
        const char *texto;
        bool valido;
    };
    // Edges of the calendar and clock: leap day only in a leap year, day and month zero refused,
    // years 0001 to 9999, and no hour 24, minute 60 or second 60.
    const Caso casos[] = {
        {3, "29/02/2012", true},  {3, "29/02/2011", false}, {3, "31/04/2012", false},
        {3, "00/01/2012", false}, {3, "01/13/2012", false}, {3, "01/01/0001", true},
        {3, "31/12/9999", true},  {3, "01/01/0000", false}, {3, "1a/01/2012", false},
        {4, "00:00:00", true},    {4, "23:59:59", true},    {4, "24:00:00", false},
        {4, "23:60:00", false},   {4, "23:59:60", false},   {4, "2x:00:00", false},
    };
    for (const Caso &c : casos) {
        RecordDataset ds = mixed();
        ds.appendRow();
        if (c.valido) {
            ds.setValue(0, c.campo, QString::fromLatin1(c.texto));
            EXPECT_EQ(ds.value(0, c.campo), QString::fromLatin1(c.texto));
        } else {
            // Here the thrown type is ValorInvalidoCampo rather than RecordDatasetError.
            EXPECT_THROW(ds.setValue(0, c.campo, QString::fromLatin1(c.texto)), ValorInvalidoCampo)
                << c.texto;
        }
    }
}

// A row appended with all its texts at once holds what appendRow and setValue field by field
// give: values, nulls, cut texts, the change log, and the partial row a bad value leaves.
TEST(RecordDatasetTest, RowAppendedWithItsTextsMatchesFieldByField) {
    // Rows cover ordinary values, all-empty texts, over-long and trimmed texts, other date forms,
    // a row shorter than the layout, and two rows that fail midway.
    const std::vector<QStringList> linhas = {
        {"Ação", "AB", "42", "05/03/2012", "12:34:56", "1,5"},
        {"", "", "", "", "", ""},
        {"texto longo demais para vinte", "ABCDEFG", " -7 ", "2012-03-05", "01:02", "-0,25"},
        {"Ω日本", "€", "", "20120305", "23:59:59.999", "1e20"},
        {"curta"},                             // fewer texts than fields: the rest null
        {"x", "y", "1", "31/02/2012", "", ""}, // a date that is not one
        {"x", "y", "abc"},                     // an integer that is not one
    };
    // Both datasets are compared once without and once with change logging, since a logged append
    // must record the same entries either way.
    for (bool log : {false, true}) {
        RecordDataset porCampo = mixed(), deUmaVez = mixed();
        porCampo.setLogChanges(log);
        deUmaVez.setLogChanges(log);
        for (const QStringList &l : linhas) {
            QString erroPorCampo, erroDeUmaVez;
            // The row is appended before any setValue, so a value that throws leaves a partial row
            // here; the bulk append must leave the same.
            const int r = porCampo.appendRow();
            try {
                for (int f = 0; f < l.size(); ++f)
                    porCampo.setValue(r, f, l[f]);
            } catch (const RecordDatasetError &e) {
                erroPorCampo = QString::fromUtf8(e.what());
            }
            // The bulk appendRow takes an array of pointers to texts plus a count, so the pointers
            // are gathered from the list.
            std::vector<const QString *> textos;
            for (const QString &t : l)
                textos.push_back(&t);
            try {
                EXPECT_EQ(deUmaVez.appendRow(textos.data(), int(textos.size())), r);
            } catch (const RecordDatasetError &e) {
                erroDeUmaVez = QString::fromUtf8(e.what());
            }
            // Both paths must fail with the same message, or both succeed, for each row.
            EXPECT_EQ(erroDeUmaVez, erroPorCampo) << l.join('|').toStdString();
        }
        ASSERT_EQ(deUmaVez.rowCount(), porCampo.rowCount());
        for (int r = 0; r < porCampo.rowCount(); ++r) {
            EXPECT_EQ(deUmaVez.rowState(r), porCampo.rowState(r));
            for (int f = 0; f < porCampo.fieldCount(); ++f) {
                EXPECT_EQ(deUmaVez.isNull(r, f), porCampo.isNull(r, f)) << r << " " << f;
                EXPECT_EQ(deUmaVez.value(r, f), porCampo.value(r, f)) << r << " " << f;
            }
        }
        // Equal change counts show the bulk append logs one insert per row, as appendRow plus
        // setValue does.
        EXPECT_EQ(deUmaVez.changeCount(), porCampo.changeCount());
    }
}

// Texts held in Windows-1252 are read in place as their bytes; nulls, doubles and texts held as
// UTF-16 are not.
TEST(RecordDatasetTest, Win1252BytesOfStoredTexts) {
    RecordDataset ds = mixed();
    ds.appendRow();
    ds.setValue(0, 0, QStringLiteral("Ação € ") + QChar(0x81));
    ds.setValue(0, 1, QStringLiteral("AB"));
    ds.setValue(0, 5, QStringLiteral("1,5"));
    QByteArrayView bytes;
    ASSERT_TRUE(ds.win1252Bytes(0, 0, bytes));
    EXPECT_EQ(bytes, QByteArrayView("A\xE7\xE3o \x80 \x81"));
    ASSERT_TRUE(ds.win1252Bytes(0, 1, bytes));
    EXPECT_EQ(bytes, QByteArrayView("AB"));
    EXPECT_FALSE(ds.win1252Bytes(0, 5, bytes)); // a double's bytes are no text
    EXPECT_FALSE(ds.win1252Bytes(0, 2, bytes)); // null
    ds.setValue(0, 0, QStringLiteral("Ω"));
    EXPECT_FALSE(ds.win1252Bytes(0, 0, bytes));
}

// Values of different sizes written over each other in any order stay where they belong.
TEST(RecordDatasetTest, RandomEditsMatchAPlainTable) {
    RecordDataset ds;
    ds.setFields({{QStringLiteral("A"), FieldKind::String, 0},
                  {QStringLiteral("B"), FieldKind::Integer},
                  {QStringLiteral("C"), FieldKind::String, 0}});
    // shadow holds, for each row, the texts value() is expected to give for fields A, B and C.
    std::vector<std::array<QString, 3>> shadow;
    QRandomGenerator rng(1234);
    // Texts of 0 to 39 characters, some with a non-ASCII letter, so that values of different
    // lengths overwrite each other.
    auto randomText = [&] {
        const int n = rng.bounded(0, 40);
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(rng.bounded(0, 10) == 0 ? 0x151 : 'a' + rng.bounded(0, 26));
        return s;
    };
    for (int step = 0; step < 20000; ++step) {
        const int op = rng.bounded(0, 10);
        // Appends whenever the table is empty, so every later branch has a row to pick.
        if (op == 0 || shadow.empty()) {
            EXPECT_EQ(ds.appendRow(), static_cast<int>(shadow.size()));
            shadow.push_back({});
        } else if (op == 1 && shadow.size() > 3) {
            const int r = rng.bounded(0, static_cast<int>(shadow.size()));
            ds.deleteRow(r);
            shadow.erase(shadow.begin() + r);
        } else {
            const int r = rng.bounded(0, static_cast<int>(shadow.size()));
            const int f = rng.bounded(0, 3);
            // Field B gets an empty text, making it null, one time in five, and a random number
            // otherwise.
            const QString v =
                f == 1 ? (rng.bounded(0, 5) ? QString::number(rng.generate()) : QString())
                       : randomText();
            if (f == 1 && !v.isEmpty())
                ds.setInt(r, f, static_cast<std::int32_t>(v.toLongLong()));
            else
                ds.setValue(r, f, v);
            // The shadow keeps the same narrowing to int32 applied to setInt, so both sides show
            // the same digits.
            shadow[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)] =
                f == 1 && !v.isEmpty() ? QString::number(static_cast<std::int32_t>(v.toLongLong()))
                                       : v;
        }
        // Logging is toggled every 1000 steps so edits, inserts and deletes happen both logged and
        // unlogged.
        if (step % 1000 == 0)
            ds.setLogChanges(!ds.logChanges());
    }
    ASSERT_EQ(ds.rowCount(), static_cast<int>(shadow.size()));
    for (int r = 0; r < ds.rowCount(); ++r)
        for (int f = 0; f < 3; ++f)
            ASSERT_EQ(ds.value(r, f),
                      shadow[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)])
                << r << "," << f;
    // Merging the change log must not move or change any value the table already shows.
    ds.mergeChangeLog();
    for (int r = 0; r < ds.rowCount(); ++r)
        for (int f = 0; f < 3; ++f)
            ASSERT_EQ(ds.value(r, f),
                      shadow[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)]);
}

TEST(RecordDatasetTest, SortedOrderComparesByKind) {
    RecordDataset ds = mixed();
    // Sorting by NOME: null first, then Alfa and alfa as equal in stored order (1, 3), then beta
    // and Ébano, giving 2, 1, 3, 0, 4.
    const std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("beta"), QStringLiteral("10")},
        {QStringLiteral("Alfa"), QStringLiteral("9")},
        {QString(), QStringLiteral("-1")},
        {QStringLiteral("alfa"), QString()},
        {QStringLiteral("Ébano"), QStringLiteral("9")},
    };
    for (const auto &[nome, qtd] : rows) {
        const int r = ds.appendRow();
        ds.setValue(r, u"NOME", nome);
        ds.setValue(r, u"QTD", qtd);
    }
    EXPECT_EQ(ds.sortedOrder(0), (std::vector<int>{2, 1, 3, 0, 4}));
    EXPECT_EQ(ds.sortedOrder(0, true), (std::vector<int>{4, 0, 1, 3, 2}));
    // QTD compares as numbers, not text: null (row 3), -1 (row 2), 9 (rows 1 and 4), 10 (row 0);
    // descending keeps equal rows in stored order, giving 0, 1, 4, 2, 3.
    EXPECT_EQ(ds.sortedOrder(2), (std::vector<int>{3, 2, 1, 4, 0}));
    EXPECT_EQ(ds.sortedOrder(2, true), (std::vector<int>{0, 1, 4, 2, 3}));
    // sortedOrder returns an order only; the rows stay where they were.
    EXPECT_EQ(ds.value(0, 0), QStringLiteral("beta")); // stored order unchanged
}

TEST(RecordDatasetTest, ChangeLogRecordsInsertsEditsAndDeletes) {
    RecordDataset ds = mixed();
    for (int i = 0; i < 4; ++i)
        ds.setInt(ds.appendRow(), 2, i);
    // Nothing is counted before setLogChanges(true), even though four rows were appended and set.
    EXPECT_EQ(ds.changeCount(), 0);

    ds.setLogChanges(true);
    ds.setInt(1, 2, 100); // modified
    ds.deleteRow(2);      // deleted: row 3 becomes row 2
    const int added = ds.appendRow();
    ds.setInt(added, 2, 7);
    EXPECT_EQ(ds.rowCount(), 4);
    // Three changes: the edit, the delete and the insert; setting a value on the inserted row adds
    // no fourth.
    EXPECT_EQ(ds.changeCount(), 3);
    EXPECT_EQ(ds.rowState(0), RowState::Unchanged);
    EXPECT_EQ(ds.rowState(1), RowState::Modified);
    EXPECT_EQ(ds.rowState(2), RowState::Unchanged);
    EXPECT_EQ(ds.rowState(3), RowState::Inserted);
    EXPECT_EQ(ds.intValue(2, 2), 3);

    // An inserted row deleted again leaves no trace.
    ds.deleteRow(3);
    // Deleting the inserted row drops its insert entry instead of logging a delete, so the count
    // falls from 3 to 2.
    EXPECT_EQ(ds.changeCount(), 2);
    EXPECT_EQ(ds.rowCount(), 3);

    RecordDataset copy;
    copy = std::move(ds);
    // Cancelling after the move restores the four original rows with values 0 to 3, including the
    // deleted one.
    copy.cancelChanges();
    EXPECT_EQ(copy.rowCount(), 4);
    EXPECT_EQ(copy.changeCount(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copy.intValue(i, 2), i);

    copy.setInt(0, 2, 50);
    copy.deleteRow(1);
    // Merging makes the edit and the delete permanent: three rows remain, none marked, and old row
    // 2 becomes row 1.
    copy.mergeChangeLog();
    EXPECT_EQ(copy.changeCount(), 0);
    EXPECT_EQ(copy.rowCount(), 3);
    EXPECT_EQ(copy.rowState(0), RowState::Unchanged);
    EXPECT_EQ(copy.intValue(0, 2), 50);
    EXPECT_EQ(copy.intValue(1, 2), 2);
}

TEST(RecordDatasetTest, ManyRowsTakeLittleMoreThanTheirBytes) {
    RecordDataset ds;
    std::vector<FieldDef> fields;
    for (int f = 0; f < 10; ++f)
        fields.push_back({QStringLiteral("F%1").arg(f),
                          f % 3 == 0 ? FieldKind::Integer : FieldKind::String, 20});
    ds.setFields(fields);
    // raw counts 4 bytes per integer and one per text character, so "Texto 99999" adds 11; memory
    // must stay below twice that total.
    std::size_t raw = 0;
    for (int r = 0; r < 100000; ++r) {
        const int row = ds.appendRow();
        for (int f = 0; f < 10; ++f) {
            if (f % 3 == 0) {
                ds.setInt(row, f, r * f);
                raw += 4;
            } else {
                const QString text = QStringLiteral("Texto %1").arg(r);
                ds.setValue(row, f, text);
                raw += static_cast<std::size_t>(text.size());
            }
        }
    }
    EXPECT_LT(ds.memoryUsed(), raw * 2);
    EXPECT_EQ(ds.value(99999, 1), QStringLiteral("Texto 99999"));
}

TEST(RecordDatasetModelTest, ShowsEditsSortsAndResets) {
    RecordDataset ds = mixed();
    for (const char *n : {"b", "a", "c"})
        ds.setValue(ds.appendRow(), 0, QString::fromLatin1(n));
    RecordDatasetModel model(&ds);
    // Six columns, one per field; header titles default to field names until setHeaderTitle
    // replaces one.
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 6);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    model.setHeaderTitle(2, QStringLiteral("Quantidade"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Quantidade"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("COD"));

    // The model starts read-only: no editable flag and setData refused.
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("x")));
    model.setEditable(true);
    ds.setLogChanges(true);
    int changed = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    EXPECT_TRUE(model.setData(model.index(0, 2), QStringLiteral("5")));
    EXPECT_EQ(changed, 1);
    // A text the integer field refuses makes setData return false and leaves the earlier 5 in
    // place.
    EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("cinco")));
    EXPECT_EQ(ds.intValue(0, 2), 5);
    EXPECT_EQ(ds.changeCount(), 1);

    // Sorting changes only the model's row order; datasetRow maps view row 0 to dataset row 1, and
    // the dataset keeps "b" first.
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("a"));
    EXPECT_EQ(model.datasetRow(0), 1);
    EXPECT_EQ(ds.value(0, 0), QStringLiteral("b"));
    EXPECT_TRUE(model.setData(model.index(0, 0), QStringLiteral("z"))); // edits row 1
    EXPECT_EQ(ds.value(1, 0), QStringLiteral("z"));

    // Removing a view row deletes the mapped dataset row, and the view keeps its sorted order over
    // what remains.
    EXPECT_TRUE(model.removeRows(0, 1)); // dataset row 1
    EXPECT_EQ(ds.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("b"));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("c"));

    int reset = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++reset; });
    ds.clear();
    // After the dataset is cleared, reset() emits modelReset once, shows no rows and drops the
    // sort column to -1.
    model.reset();
    EXPECT_EQ(reset, 1);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.sortColumn(), -1);
}
