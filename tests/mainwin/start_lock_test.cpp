// The data folder's lock at start: a lock file whose holder cannot be checked is named, explained and
// taken over only after the user's OK; a lock that cannot be written ends the start; a lock held by a
// running program is left alone.
#include "mainwin/start_lock.h"
#include "support/child_process.h"
#include "support/fakes.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

using namespace rupora;

namespace {

// A lock file of another computer as the earlier versions wrote it (QLockFile): process number, program,
// computer name, computer id, boot id.
const QByteArray kOtherComputersLock = "4242\nrupora\nはるかな碁盤\n0123456789abcdef0123456789abcdef\nboot\n";

QString lockPath(const test::TempHome& home) {
    return home.file(kLockFileName);
}

struct Shape {
    const char* name;
    std::function<void(const QString& lock, const QString& outside)> make;
    QString reason; // what the question says of the file
};

const Shape kShapes[] = {
    {"empty", [](const QString& lock, const QString&) { ASSERT_TRUE(saveFileBytes(lock, "").ok()); },
     u".rupora.lock は空のファイルです"_qs},
    {"other_text",
     [](const QString& lock, const QString&) { ASSERT_TRUE(saveFileBytes(lock, "hello\nworld\n").ok()); },
     u".rupora.lock はルポラが書いた内容ではありません"_qs},
    {"folder", [](const QString& lock, const QString&) { ASSERT_TRUE(QDir().mkdir(lock)); },
     u".rupora.lock はフォルダです"_qs},
    {"link",
     [](const QString& lock, const QString& outside) {
         ASSERT_TRUE(saveFileBytes(outside, "1\nrupora\n\n").ok());
         ASSERT_TRUE(QFile::link(outside, lock));
     },
     u".rupora.lock はシンボリックリンクです"_qs},
    {"dangling_link",
     [](const QString& lock, const QString& outside) { ASSERT_TRUE(QFile::link(outside, lock)); },
     u".rupora.lock はシンボリックリンクです"_qs},
    {"pipe", [](const QString& lock, const QString&) { ASSERT_EQ(mkfifo(QFile::encodeName(lock), 0600), 0); },
     u".rupora.lock はふつうのファイルではありません"_qs},
    {"other_computer",
     [](const QString& lock, const QString&) { ASSERT_TRUE(saveFileBytes(lock, kOtherComputersLock).ok()); },
     u"別のコンピュータ（はるかな碁盤）のルポラが"_qs},
};

[[maybe_unused]] void PrintTo(const Shape& s, std::ostream* out) {
    *out << s.name;
}

// What stands at `path`, to compare before and after: its kind, and a file's bytes or a link's target.
QString what(const QString& path) {
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0) return u"nothing"_qs;
    if (S_ISLNK(st.st_mode)) return u"link to "_qs + QFileInfo(path).symLinkTarget();
    if (S_ISREG(st.st_mode)) return u"file "_qs + QString::fromUtf8(readFileBytes(path).value_or("?"));
    return QString::number(st.st_mode & S_IFMT);
}

struct DoubtfulLock : ::testing::TestWithParam<Shape> {
    test::TempHome home;
    QTemporaryDir elsewhere;
    QString outside = elsewhere.filePath(u"lock"_qs);
    FakeMessageBoxes boxes;
    void SetUp() override { GetParam().make(lockPath(home), outside); }
};

} // namespace

TEST_P(DoubtfulLock, IsExplainedAndTakenOverOnlyAfterOk) {
    const QString before = what(lockPath(home)), outsideBefore = what(outside);

    boxes.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(LockForStart(home.path(), boxes)) << "Cancel ends the program";
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString question = boxes.shown[0].prompt;
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancelSafe) << "Enter keeps the lock file";
    EXPECT_TRUE(question.contains(GetParam().reason)) << question.toStdString();
    EXPECT_TRUE(question.contains(home.path())) << question.toStdString();
    EXPECT_TRUE(question.contains(u"ルポラがほかにないことを確かめてから OK"_qs)) << question.toStdString();
    EXPECT_EQ(what(lockPath(home)), before) << "Cancel leaves the lock file alone";

    boxes.answers = {MsgAnswer::Ok};
    const std::optional<DataFolderLock> lock = LockForStart(home.path(), boxes);
    ASSERT_TRUE(lock) << "OK takes the lock over";
    EXPECT_EQ(lock->state, DataFolderLock::State::Locked);
    EXPECT_TRUE(lock->isLocked());
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(what(lockPath(home)).startsWith(u"file "_qs)) << "a lock file of this program's own";
    EXPECT_EQ(what(outside), outsideBefore) << "what a link points to stays as it was";
}

INSTANTIATE_TEST_SUITE_P(EveryShape, DoubtfulLock, ::testing::ValuesIn(kShapes),
                         [](const auto& test) { return std::string(test.param.name); });

// A lock file a sync client brought from another computer, in this program's lines and in those of the
// earlier versions (QLockFile's, which say no time: the file's time tells it).
TEST(StartLock, TheQuestionNamesTheOtherComputerAndTheTimeAndKeepsTheLockOnEnter) {
    const QDateTime taken(QDate(2027, 1, 4), QTime(10, 15, 42));
    const QByteArray since = taken.toUTC().toString(Qt::ISODate).toLatin1();
    const QByteArray ownLines =
        "rupora data folder lock\npid=4242\nprogram=rupora\nhost=yamada-pc\nsince=" + since +
        "\ncomputer=0123456789abcdef0123456789abcdef\nboot=0123\n";
    const QByteArray earlierLines = "4242\nrupora\nyamada-pc\n0123456789abcdef0123456789abcdef\nboot\n";
    for (const QByteArray& text : {ownLines, earlierLines}) {
        test::TempHome home;
        ASSERT_TRUE(saveFileBytes(lockPath(home), text).ok());
        QFile file(lockPath(home));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(taken, QFileDevice::FileModificationTime));
        file.close();

        FakeMessageBoxes boxes; // no answer: Enter, the default button
        EXPECT_FALSE(LockForStart(home.path(), boxes)) << "Enter ends the program";
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancelSafe);
        const QString question = boxes.shown[0].prompt;
        EXPECT_TRUE(question.startsWith(
            u"このデータフォルダは、2027年1月4日 10:15 から別のコンピュータ（yamada-pc）のルポラが使っています。"_qs))
            << question.toStdString();
        EXPECT_TRUE(question.contains(u"yamada-pc のルポラが終了していて"_qs)) << question.toStdString();
        EXPECT_EQ(readFileBytes(lockPath(home)), text) << "the lock file is left as it is";
    }
}

// Root reads any file: the test gives that up to meet an unreadable lock file as a user does.
TEST(StartLock, AnUnreadableLockFileIsExplainedAndTakenOverAfterOk) {
    test::TempHome home;
    ASSERT_TRUE(saveFileBytes(lockPath(home), "1\nrupora\n\n").ok());
    ASSERT_TRUE(QFile::setPermissions(lockPath(home), {}));
    const int result = test::runBoundByPermissions([&] {
        FakeMessageBoxes boxes;
        boxes.answers = {MsgAnswer::Ok};
        const std::optional<DataFolderLock> lock = LockForStart(home.path(), boxes);
        if (boxes.shown.size() != 1 || !boxes.shown[0].prompt.contains(u".rupora.lock は読めません"_qs))
            return 1;
        return lock && lock->isLocked() ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
}

// A program that has just made the lock file and not yet written it, or one on another computer whose
// file system shares the lock: the file is locked, so its program runs.
TEST(StartLock, ALockFileThatIsLockedBelongsToARunningProgram) {
    for (const QByteArray& text : {QByteArray(), kOtherComputersLock}) {
        test::TempHome home;
        ASSERT_TRUE(saveFileBytes(lockPath(home), text).ok());
        const int handle = open(QFile::encodeName(lockPath(home)).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_EQ(flock(handle, LOCK_EX | LOCK_NB), 0);

        FakeMessageBoxes boxes;
        EXPECT_FALSE(LockForStart(home.path(), boxes));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, AlreadyRunningMessage(home.path()));
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(readFileBytes(lockPath(home)), text);
        close(handle);
    }
}

TEST(StartLock, AFullDiskEndsTheStartWithItsReason) {
    test::TempHome home;
    const int result = test::runWithFileSizeLimit(0, [&] {
        FakeMessageBoxes boxes;
        if (LockForStart(home.path(), boxes)) return 1;
        if (boxes.shown.size() != 1) return 2;
        const QString& message = boxes.shown[0].prompt;
        return message.contains(u"ロックファイル .rupora.lock を作れないため"_qs) &&
                       message.contains(u"ディスクに空きがありません"_qs) && message.contains(home.path())
                   ? 0
                   : 3;
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(home.exists(kLockFileName));
}

TEST(StartLock, AFolderThatHoldsFilesIsNotRemoved) {
    test::TempHome home;
    home.write(kLockFileName + u"/メモ.txt"_qs, u"user's"_qs);
    FakeMessageBoxes boxes;
    boxes.answers = {MsgAnswer::Ok};
    EXPECT_FALSE(LockForStart(home.path(), boxes));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].prompt.startsWith(u"ロックファイル .rupora.lock を取り除けませんでした。"_qs));
    EXPECT_EQ(home.text(kLockFileName + u"/メモ.txt"_qs), u"user's"_qs);
}

TEST(StartLock, UnfinishedSavesAreRemovedOnlyUnderTheLock) {
    test::TempHome home;
    home.write(u"対戦記録.txt"_qs, u"old\r\n"_qs);
    home.write(u".対戦記録.txt.rupora-save-QwErTy"_qs, u"new\r\n"_qs);
    FakeMessageBoxes boxes;
    {
        const DataFolderLock first = LockDataFolder(home.path());
        ASSERT_TRUE(first.isLocked());
        EXPECT_FALSE(LockForStart(home.path(), boxes));
        EXPECT_TRUE(home.exists(u".対戦記録.txt.rupora-save-QwErTy"_qs))
            << "another program may be saving it now";
    }
    EXPECT_TRUE(LockForStart(home.path(), boxes));
    EXPECT_FALSE(home.exists(u".対戦記録.txt.rupora-save-QwErTy"_qs));
    EXPECT_EQ(home.text(u"対戦記録.txt"_qs), u"old\r\n"_qs);
}
