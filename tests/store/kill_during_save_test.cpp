// A program killed in the middle of saving leaves every file either as it was or as it was to become.
#include "store/field_reader.h"
#include "store/record_file.h"
#include "store/unfinished_saves.h"
#include "support/qt_print.h"
#include "support/record_builder.h"
#include "support/temp_home.h"

#include <QDirIterator>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace rupora;

TEST(KillDuringSave, EveryFileIsOldOrNew) {
    test::TempHome home;
    const QString record = home.file(u"対局中棋譜/山田/第１局.txt"_qs), backup = home.file(u"Tmp.txt"_qs);
    home.write(u"対局中棋譜/山田/第１局.txt"_qs, test::RowByRowRecord(120, u"ツケ"_qs));
    const QByteArray before = home.bytes(u"対局中棋譜/山田/第１局.txt"_qs);

    MoveTable table;
    ReadRecord(record, table, 0, false);
    MoveRow& added = table[table.lastSavedRow + 1];
    added.stoneNo = 121;
    added.x = 19;
    added.y = 19;
    added.kind = u'U';
    const int last = table.lastSavedRow + 1;

    // One save made to the end gives the only other state the record may be in.
    ASSERT_TRUE(AppendEntries(record, backup, table, last, QDate(2026, 12, 15)).ok());
    const QByteArray after = readFileBytes(record).value();
    ASSERT_TRUE(RestoreRecord(record, backup).ok());
    ASSERT_EQ(readFileBytes(record).value(), before);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int killedMidway = 0;
    for (int i = 0; i < 300; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            for (;;) {
                (void)AppendEntries(record, backup, table, last, QDate(2026, 12, 15));
                (void)RestoreRecord(record, backup);
            }
        }
        ASSERT_GT(child, 0);
        usleep(useconds_t(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const QByteArray now = readFileBytes(record).value_or("<missing>");
        ASSERT_TRUE(now == before || now == after)
            << "kill " << i << ": record of " << now.size() << " bytes";
        if (QFile::exists(backup)) {
            ASSERT_EQ(readFileBytes(backup).value_or("<unreadable>"), before) << i;
        }
        if (now == after) ++killedMidway;
        // Start the next round from the old record.
        if (now == after) {
            ASSERT_TRUE(RestoreRecord(record, backup).ok() || saveFileBytes(record, before).ok());
        }
        if (readFileBytes(record).value() != before) {
            ASSERT_TRUE(saveFileBytes(record, before).ok());
        }
    }
    RecordProperty("killed_with_the_new_record", killedMidway);

    // What the kills left beside the two files is the writer's temporary files, which the next start
    // removes, and nothing else.
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path != record && path != backup) {
            EXPECT_TRUE(IsTemporarySaveName(it.fileName())) << path.toStdString();
        }
    }
    RemoveUnfinishedSaves(home.path());
    QStringList left;
    QDirIterator remaining(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (remaining.hasNext())
        left << remaining.next();
    left.removeAll(backup);
    EXPECT_EQ(left, QStringList{record});
}
