// Writing a court file is all or nothing: a process killed in the middle of a save leaves the
// earlier file intact (or the new one complete), never a truncated file.
#include "Datapacket.h"
#include "RecordDataset.h"
#include "TempDir.h"

#include <QDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qorb;

namespace {

RecordDataset bigDataset(int rows, const QString &text) {
    RecordDataset ds;
    ds.setFields({{"A", FieldKind::String, 200}, {"B", FieldKind::Integer, 0}});
    for (int i = 0; i < rows; ++i) {
        const int r = ds.appendRow();
        ds.setValue(r, 0, text + QString::number(i));
        ds.setInt(r, 1, i);
    }
    return ds;
}

} // namespace

TEST(SafeWrite, AKilledSaveNeverLeavesATruncatedFile) {
    TempDir d;
    const QString target = d.file("EMPENHO.XML");
    const RecordDataset old = bigDataset(10, "antigo");
    saveDatapacket(old, target);
    const QByteArray oldBytes = toDatapacket(old);
    const QByteArray newBytes = toDatapacket(bigDataset(400000, QString(150, 'n')));

    for (int delayMs : {1, 20, 80}) {
        saveDatapacket(old, target);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves the large file over and over until it is killed.
            const RecordDataset big = bigDataset(400000, QString(150, 'n'));
            for (;;)
                saveDatapacket(big, target);
        }
        usleep(delayMs * 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const QByteArray now = d.read("EMPENHO.XML");
        EXPECT_TRUE(now == oldBytes || now == newBytes)
            << "delay " << delayMs << ": a file of " << now.size() << " bytes was left";
    }
}
