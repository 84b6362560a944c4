// Every writer of the program on a full disk: the write is reported as failed, the old files stay byte
// for byte, and no temporary file is left behind.
#include "registration/netora_export.h"
#include "registration/registration_files.h"
#include "store/field_reader.h"
#include "store/record_file.h"
#include "store/settings.h"
#include "support/child_process.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/mount.h>

using namespace rupora;

namespace {

const QString kRecord = u"対局中棋譜/山田/第１局.txt"_qs;

QString entry(int stone, int x, int y) {
    return u"07-13-2002,"_qs + numberText(stone) + u',' + numberText(x) + u',' + numberText(y) + u',' +
           fixedWidth(u"右上隅小目"_qs, 30) + u"\r\n"_qs;
}

// A record of 120 moves, as the one that a full disk once turned into 0 bytes.
QString longRecord() {
    QString text = u"2002/07/13, 0 , 1 , 31 ,黒\r\n"_qs;
    for (int s = 1; s <= 120; ++s)
        text += entry(s, (s - 1) % 19 + 1, (s - 1) / 19 + 1);
    return text;
}

// Every file under the folder with its bytes.
std::map<QString, QByteArray> snapshot(const test::TempHome& home) {
    std::map<QString, QByteArray> files;
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = readFileBytes(path).value_or("<unreadable>");
    }
    return files;
}

// 0: the writer reported success; 1: it reported a failure.
int outcome(bool ok) {
    return ok ? 0 : 1;
}

struct Writer {
    const char* name;
    std::function<int(const test::TempHome&)> write;
};

MoveTable loadedRecord(const test::TempHome& home, int newMoves) {
    MoveTable t;
    ReadRecord(home.file(kRecord), t, 0, false);
    for (int i = 1; i <= newMoves; ++i) {
        MoveRow& row = t[t.lastSavedRow + i];
        row.stoneNo = qint16(120 + i);
        row.x = 19;
        row.y = qint16(i);
        row.kind = u'U';
    }
    return t;
}

// The writer's name in test names and messages.
[[maybe_unused]] void PrintTo(const Writer& w, std::ostream* out) {
    *out << w.name;
}

const Writer kWriters[] = {
    {"着手記録 (append)",
     [](const test::TempHome& h) {
         const MoveTable t = loadedRecord(h, 2);
         return outcome(
             AppendEntries(h.file(kRecord), h.file("Tmp.txt"), t, t.lastSavedRow + 2, QDate(2026, 12, 15))
                 .ok());
     }},
    {"指定以降 (rewrite)",
     [](const test::TempHome& h) {
         const MoveTable t = loadedRecord(h, 0);
         return outcome(RewriteUpToStone(h.file(kRecord), h.file("Tmp.txt"), t, 60, t.lastSavedRow).ok());
     }},
    {"復 元 (restore)",
     [](const test::TempHome& h) { return outcome(RestoreRecord(h.file(kRecord), h.file("Tmp.txt")).ok()); }},
    {"settings",
     [](const test::TempHome& h) {
         SettingsValues v;
         v.BoardColour = 12345;
         return outcome(SaveSettings(h.file("NetoraSet.dat"), v).ok());
     }},
    {"header change",
     [](const test::TempHome& h) {
         GameConditions c;
         c.handicapCode = 5;
         return outcome(
             !ChangeRegistration(h.file(u"対局中棋譜"_qs), u"山田"_qs, u"第１局"_qs, c, QDate(2026, 12, 15))
                  .has_value());
     }},
    {"new game",
     [](const test::TempHome& h) {
         return outcome(!RegisterNewGame({h.file(u"対局中棋譜"_qs), h.path()}, u"山田"_qs, u"第２局"_qs, {},
                                         QDate(2026, 12, 15))
                             .has_value());
     }},
    {"copy for ネトラ",
     [](const test::TempHome& h) {
         const MoveTable t = loadedRecord(h, 0);
         return outcome(
             !ExportForNetora(h.file("export"), u"山田"_qs, u"第１局"_qs, t, t.lastSavedRow).has_value());
     }},
};

void writeOldFiles(const test::TempHome& home) {
    home.write(kRecord, longRecord());
    home.write(u"Tmp.txt"_qs, longRecord() + entry(121, 19, 19));
    home.write(u"NetoraSet.dat"_qs, u" 0 \r\n"_qs.repeated(15));
    home.write(u"export/山田/第１局.txt"_qs, u"old export\r\n"_qs);
    home.write(u"export/山田/ﾊﾞｯｸﾃﾞｰﾀ/第１局.txt"_qs, u"old export\r\n"_qs);
}

struct FullDisk : ::testing::TestWithParam<Writer> {
    test::TempHome home;
    void SetUp() override { writeOldFiles(home); }
};

// A small tmpfs of the test's own, when the test may mount one (as root).
struct SmallFileSystem {
    QTemporaryDir mountPoint;
    bool mounted = false;
    SmallFileSystem() {
        mounted = mountPoint.isValid() && mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(),
                                                "tmpfs", 0, "size=256k") == 0;
    }
    ~SmallFileSystem() {
        if (mounted) umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH);
    }
    // Fills the file system to the last byte.
    bool fill() const {
        QFile filler(mountPoint.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
        return true;
    }
};

} // namespace

TEST_P(FullDisk, FailureIsReportedAndEveryOldFileStays) {
    const auto before = snapshot(home);
    const int result = test::runWithFileSizeLimit(16, [&] { return GetParam().write(home); });
    EXPECT_EQ(result, 1) << "the writer must report the failed write";
    const auto after = snapshot(home);
    EXPECT_EQ(after.size(), before.size()) << "a temporary file was left or a file vanished";
    for (const auto& [path, bytes] : before) {
        ASSERT_TRUE(after.count(path)) << path.toStdString();
        EXPECT_EQ(after.at(path), bytes) << path.toStdString();
    }
}

TEST_P(FullDisk, WithRoomTheSameWriteSucceeds) {
    EXPECT_EQ(test::runWithFileSizeLimit(RLIM_INFINITY, [&] { return GetParam().write(home); }), 0);
}

// The same on a real file system that has no room left.
TEST_P(FullDisk, OnAFullFileSystemEveryOldFileStays) {
    SmallFileSystem fs;
    if (!fs.mounted) GTEST_SKIP() << "no tmpfs can be mounted here (not root)";
    test::TempHome full(fs.mountPoint.path());
    writeOldFiles(full);
    const auto before = snapshot(full);
    ASSERT_TRUE(fs.fill());
    EXPECT_EQ(GetParam().write(full), 1) << "the writer must report the failed write";
    EXPECT_EQ(snapshot(full), before);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FullDisk, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::to_string(info.index); });

// The backup copy is ready before the record is written, but takes its place only after: when the
// record cannot be written, "復 元" still has the backup of the save before.
TEST(FullDiskBackup, ASaveThatFailsKeepsThePreviousBackup) {
    test::TempHome home;
    home.write(kRecord, longRecord());
    const QString previousBackup = longRecord() + entry(121, 19, 19);
    home.write(u"Tmp.txt"_qs, previousBackup);
    const qint64 oldSize = home.bytes(kRecord).size();
    const MoveTable t = loadedRecord(home, 1);
    // Room for a copy of the old record, but not for the longer new one.
    const int result = test::runWithFileSizeLimit(rlim_t(oldSize + 10), [&] {
        return outcome(AppendEntries(home.file(kRecord), home.file("Tmp.txt"), t, t.lastSavedRow + 1,
                                     QDate(2026, 12, 15))
                           .ok());
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(home.text(kRecord), longRecord());
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), previousBackup);
}
