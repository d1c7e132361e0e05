// Our change logs against an independent reader and writer of the same XML form: Free Pascal's
// TBufDataset (units BufDataset and XMLDatapacketReader). A small Pascal program is compiled
// when the tests run; without the Free Pascal compiler (Debian: fp-compiler, fp-units-fcl) the
// tests are skipped. Free Pascal reads dates in another form, so the files hold text and
// integers only.

#include "Datapacket.h"
#include "RecordDataset.h"
#include "TempDir.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <memory>

using namespace qorb;

namespace {

// read FILE [OUT]: the rows as they stand (ID|NOME|state), "--", the rows once the edits are
// cancelled; with OUT, the file saved again by TBufDataset. write KIND OUT: a file of edits.
const char kProgram[] = R"(program dpcheck;
{$mode objfpc}{$H+}
uses SysUtils, DB, BufDataset, XMLDatapacketReader;

const
  States: array[TUpdateStatus] of string = ('unmodified', 'modified', 'inserted', 'deleted');

var
  d: TBufDataset;

procedure Dump;
begin
  d.First;
  while not d.EOF do
  begin
    WriteLn(d.FieldByName('ID').AsString, '|', d.FieldByName('NOME').AsString, '|',
      States[d.UpdateStatus]);
    d.Next;
  end;
end;

procedure Add(id: Integer; const nome: string);
begin
  d.Append;
  d.FieldByName('ID').AsInteger := id;
  d.FieldByName('NOME').AsString := nome;
  d.Post;
end;

procedure SetName(id: Integer; const nome: string);
begin
  d.Locate('ID', id, []);
  d.Edit;
  d.FieldByName('NOME').AsString := nome;
  d.Post;
end;

procedure Remove(id: Integer);
begin
  d.Locate('ID', id, []);
  d.Delete;
end;

begin
  d := TBufDataset.Create(nil);
  try
    if ParamStr(1) = 'read' then
    begin
      d.LoadFromFile(ParamStr(2));
      Dump;
      if ParamCount >= 3 then
        d.SaveToFile(ParamStr(3), dfXML);
      WriteLn('--');
      d.CancelUpdates;
      Dump;
    end
    else
    begin
      d.FieldDefs.Add('ID', ftInteger);
      d.FieldDefs.Add('NOME', ftString, 20);
      d.CreateDataset;
      Add(1, 'um');
      Add(2, 'dois');
      Add(3, 'tres');
      if ParamStr(2) = 'edits' then
      begin
        d.MergeChangeLog;
        SetName(1, 'UM');
        Remove(2);
        Add(4, 'quatro');
      end
      else if ParamStr(2) = 'apart' then
      begin
        d.MergeChangeLog;
        Remove(2);
        SetName(3, 'TRES');
      end
      else if ParamStr(2) = 'void' then
      begin
        d.MergeChangeLog;
        Add(5, 'cinco');
        Remove(5);
        Add(6, 'seis');
        Remove(1);
      end;
      d.SaveToFile(ParamStr(3), dfXML);
    end;
  finally
    d.Free;
  end;
end.
)";

class FreePascal {
public:
    // The compiled program, or empty with the reason.
    static const FreePascal &instance() {
        static const std::unique_ptr<FreePascal> fp(new FreePascal);
        return *fp;
    }
    bool ready() const { return !m_program.isEmpty(); }
    const QString &problem() const { return m_problem; }

    // Runs the program; its standard output.
    QByteArray run(const QStringList &arguments) const {
        QProcess p;
        p.start(m_program, arguments);
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0)
            << p.readAllStandardError().constData() << p.readAllStandardOutput().constData();
        return p.readAllStandardOutput();
    }

private:
    FreePascal() {
        const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
        if (fpc.isEmpty()) {
            m_problem = QStringLiteral("Free Pascal (fpc) não está instalado");
            return;
        }
        m_dir.write(QStringLiteral("dpcheck.pas"), kProgram);
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        p.start(fpc, {QStringLiteral("-v0"), QStringLiteral("dpcheck.pas")});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            m_problem =
                QStringLiteral("o programa de teste não compilou: ") +
                QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
            return;
        }
        m_program = m_dir.file(QStringLiteral("dpcheck"));
    }

    TempDir m_dir;
    QString m_program;
    QString m_problem;
};

#define REQUIRE_FREE_PASCAL()                                                                      \
    do {                                                                                           \
        if (!FreePascal::instance().ready())                                                       \
            GTEST_SKIP() << FreePascal::instance().problem().toStdString();                        \
    } while (false)

std::vector<FieldDef> fields() {
    return {{QStringLiteral("ID"), FieldKind::Integer},
            {QStringLiteral("NOME"), FieldKind::String, 20}};
}

void add(RecordDataset &ds, int id, const char *nome) {
    const int r = ds.appendRow();
    ds.setInt(r, 0, id);
    ds.setValue(r, 1, QString::fromLatin1(nome));
}

// Our rows in the program's form: ID|NOME|state.
QByteArray dump(const RecordDataset &ds) {
    QByteArray out;
    for (int r = 0; r < ds.rowCount(); ++r) {
        const char *state = "unmodified";
        switch (ds.rowState(r)) {
        case RowState::Modified:
            state = "modified";
            break;
        case RowState::Inserted:
            state = "inserted";
            break;
        default:
            break;
        }
        out += ds.value(r, 0).toLatin1() + '|' + ds.value(r, 1).toLatin1() + '|' + state + '\n';
    }
    return out;
}

QByteArray dumpBoth(const RecordDataset &ds) {
    RecordDataset cancelled;
    fromDatapacket(cancelled, toDatapacket(ds), QStringLiteral("copia.xml"));
    cancelled.cancelChanges();
    return dump(ds) + "--\n" + dump(cancelled);
}

} // namespace

// Our files, read by TBufDataset: the rows as they stand, the rows as they stood, and the file
// it saves again, which we read back to the same bytes we wrote.
TEST(DatapacketFpcTest, FreePascalReadsOurChangeLogs) {
    REQUIRE_FREE_PASCAL();
    const FreePascal &fp = FreePascal::instance();
    TempDir dir;

    RecordDataset inserted;
    inserted.setFields(fields());
    inserted.setLogChanges(true);
    add(inserted, 1, "um");
    add(inserted, 2, "dois");
    add(inserted, 3, "tres");

    RecordDataset edited;
    edited.setFields(fields());
    add(edited, 1, "um");
    add(edited, 2, "dois");
    add(edited, 3, "tres");
    edited.setLogChanges(true);
    edited.setValue(0, 1, QStringLiteral("UM"));
    edited.deleteRow(1);
    add(edited, 4, "quatro");

    RecordDataset apart; // a deletion before a modified row
    apart.setFields(fields());
    add(apart, 1, "um");
    add(apart, 2, "dois");
    add(apart, 3, "tres");
    apart.setLogChanges(true);
    apart.deleteRow(1);
    apart.setValue(1, 1, QStringLiteral("TRES"));

    struct Case {
        const char *what;
        const RecordDataset &dataset;
        const char *log;
    };
    const Case cases[] = {
        {"inserted", inserted, "1 0 4 2 0 4 3 0 4"},
        {"edited", edited, "2 1 8 3 3 2 5 0 4"},
        {"apart", apart, "2 2 2 4 3 8"},
    };
    for (const Case &c : cases) {
        const QString ours = dir.file(QString::fromLatin1(c.what) + QStringLiteral(".xml"));
        const QString again = dir.file(QString::fromLatin1(c.what) + QStringLiteral("-fpc.xml"));
        saveDatapacket(c.dataset, ours);
        EXPECT_TRUE(dir.read(QFileInfo(ours).fileName())
                        .contains(QByteArray("CHANGE_LOG=\"") + c.log + '"'))
            << c.what;
        EXPECT_EQ(fp.run({QStringLiteral("read"), ours, again}), dumpBoth(c.dataset)) << c.what;

        RecordDataset back;
        loadDatapacket(back, again);
        EXPECT_EQ(toDatapacket(back), toDatapacket(c.dataset)) << c.what;
    }
}

// Files TBufDataset writes, read by us: the same rows and states it shows, and what it shows
// once our save of them is read by it again.
TEST(DatapacketFpcTest, WeReadFreePascalChangeLogs) {
    REQUIRE_FREE_PASCAL();
    const FreePascal &fp = FreePascal::instance();
    TempDir dir;
    struct Case {
        const char *kind;
        const char *shown; // our rows, as the program dumps them
        // Free Pascal 3.2.2 does not read back its own file when the original of a modified row
        // is not the ROW just before it ("The data-stream format is not recognized"); it reads
        // our save of the same edits, which keeps the original there.
        bool readsItsOwn;
    };
    const Case cases[] = {
        {"inserts", "1|um|inserted\n2|dois|inserted\n3|tres|inserted\n--\n", true},
        {"edits",
         "1|UM|modified\n3|tres|unmodified\n4|quatro|inserted\n--\n1|um|unmodified\n"
         "2|dois|unmodified\n3|tres|unmodified\n",
         true},
        {"apart",
         "1|um|unmodified\n3|TRES|modified\n--\n1|um|unmodified\n2|dois|unmodified\n"
         "3|tres|unmodified\n",
         false},
        {"void",
         "2|dois|unmodified\n3|tres|unmodified\n6|seis|inserted\n--\n1|um|unmodified\n"
         "2|dois|unmodified\n3|tres|unmodified\n",
         true},
    };
    for (const Case &c : cases) {
        const QString theirs = dir.file(QString::fromLatin1(c.kind) + QStringLiteral("-fpc.xml"));
        const QString ours = dir.file(QString::fromLatin1(c.kind) + QStringLiteral(".xml"));
        fp.run({QStringLiteral("write"), QString::fromLatin1(c.kind), theirs});
        RecordDataset ds;
        ds.setLogChanges(true);
        loadDatapacket(ds, theirs);
        EXPECT_EQ(dumpBoth(ds), QByteArray(c.shown)) << c.kind;
        if (c.readsItsOwn)
            EXPECT_EQ(fp.run({QStringLiteral("read"), theirs}), QByteArray(c.shown)) << c.kind;

        saveDatapacket(ds, ours);
        EXPECT_EQ(fp.run({QStringLiteral("read"), ours}), QByteArray(c.shown)) << c.kind;
    }
}
