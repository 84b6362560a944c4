// Files written together (SaveBatch): every file in place with its bytes and the writer's permission bits,
// nothing but the writer's own temporary files beside the old ones until the commit, no more files open
// than the batch allows however many it writes, and a file that must not replace one that appeared, or
// that goes in only with another, left out as it should be.
#include "store/save_batch.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace rupora;

namespace {

// lstat looks at the entry itself, not through a link. A failure marks the test as failed and
// returns 0.
mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// Counts the entries of /proc/self/fd, which Linux keeps for each open descriptor. System is
// needed because pipes and sockets appear there as links to no real file. Listing the folder may
// itself use a descriptor, so compare two counts and do not rely on one alone.
int openFiles() {
    return int(
        QDir(u"/proc/self/fd"_qs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

struct SaveBatchTest : ::testing::Test {
    test::TempHome home;
    // Initialised from `home`, which must therefore stay declared above it.
    const QString folder = home.file(u"対局中棋譜/山田"_qs);
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder)); }
    // Lists hidden names too, so a temporary file cannot escape notice, and sorts by name, which
    // lets the tests pick entries by position.
    QStringList namesThere() const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
};

} // namespace

TEST_F(SaveBatchTest, EveryFileGoesInWholeAndUntilTheCommitOnlyTheTemporaryFilesAreBeside) {
    home.write(u"対局中棋譜/山田/01.txt"_qs, u"old\r\n"_qs);
    // 0640 is neither the 0600 of a new file nor the 0644 the mask would give, so the check at the
    // end can tell a kept mode from a chosen one.
    ASSERT_EQ(chmod(QFile::encodeName(folder + u"/01.txt"_qs).constData(), 0640), 0);
    const mode_t mask = umask(022);
    {
        SaveBatch batch;
        // add returns the file's position, counted from 0, and the outcome lists the files in that
        // same order.
        EXPECT_EQ(batch.add(folder + u"/01.txt"_qs, "one\r\n"), 0);
        EXPECT_EQ(batch.add(folder + u"/02.txt"_qs, "two\r\n"), 1);
        const QStringList beside = namesThere();
        // Two temporary files and the old 01.txt; 02.txt must not show under its own name yet. The
        // temporary names sort before 01.txt, so they are the first two.
        ASSERT_EQ(beside.size(), 3) << beside.join(u' ').toStdString();
        EXPECT_TRUE(IsTemporarySaveName(beside[0]) && IsTemporarySaveName(beside[1]))
            << beside.join(u' ').toStdString();
        EXPECT_EQ(home.bytes(u"対局中棋譜/山田/01.txt"_qs), "old\r\n")
            << "the old file stays until the commit";

        const SaveBatchOutcome written = batch.commit();
        ASSERT_EQ(written.files.size(), 2u);
        EXPECT_TRUE(written.files[0].ok() && written.files[1].ok());
        EXPECT_TRUE(written.unsyncedFolders.isEmpty());
        EXPECT_EQ(written.folderMessage(), QString());
        EXPECT_EQ(batch.size(), 0) << "the batch is empty again";
    }
    umask(mask);
    EXPECT_EQ(namesThere(), QStringList({u"01.txt"_qs, u"02.txt"_qs}));
    EXPECT_EQ(home.bytes(u"対局中棋譜/山田/01.txt"_qs), "one\r\n");
    EXPECT_EQ(home.bytes(u"対局中棋譜/山田/02.txt"_qs), "two\r\n");
    EXPECT_EQ(modeOf(folder + u"/01.txt"_qs), mode_t(0640)) << "a replaced file keeps its mode";
    EXPECT_EQ(modeOf(folder + u"/02.txt"_qs), mode_t(0600)) << "a new file is its user's alone";
}

TEST_F(SaveBatchTest, ABatchDroppedWithoutItsCommitLeavesNoTrace) {
    home.write(u"対局中棋譜/山田/01.txt"_qs, u"old\r\n"_qs);
    {
        // The inner scope ends the batch before the folder is looked at; its destructor is what
        // has to remove the two temporary files.
        SaveBatch batch;
        batch.add(folder + u"/01.txt"_qs, "one\r\n");
        batch.add(folder + u"/02.txt"_qs, "two\r\n");
    }
    EXPECT_EQ(namesThere(), QStringList{u"01.txt"_qs});
    EXPECT_EQ(home.bytes(u"対局中棋譜/山田/01.txt"_qs), "old\r\n");
}

TEST_F(SaveBatchTest, AManyFilesBatchKeepsFewFilesOpenAndPutsEveryOneInPlace) {
    // Goes past the limit three times and ends on a part-filled group, so both a full group and a
    // remainder are covered.
    constexpr int kFiles = 3 * SaveBatch::kOpenFiles + 5;
    const int before = openFiles();
    int most = 0;
    SaveBatch batch;
    for (int n = 0; n < kFiles; ++n) {
        batch.add(folder + QStringLiteral("/%1.txt").arg(n), QByteArray::number(n));
        // Measured after every add, because the peak comes while the batch fills and would be
        // missed by a single count at the end.
        most = std::max(most, openFiles() - before);
    }
    EXPECT_LE(most, SaveBatch::kOpenFiles);
    const SaveBatchOutcome written = batch.commit();
    ASSERT_EQ(int(written.files.size()), kFiles);
    for (int n = 0; n < kFiles; ++n) {
        EXPECT_TRUE(written.files[size_t(n)].ok()) << n;
        // Each file holds its own number, so contents that ended up under the wrong name would
        // show.
        EXPECT_EQ(readFileBytes(folder + QStringLiteral("/%1.txt").arg(n)), QByteArray::number(n)) << n;
    }
    EXPECT_EQ(namesThere().size(), kFiles) << "no temporary file left";
    // The batch object still exists here, so the commit itself must have closed everything.
    EXPECT_EQ(openFiles(), before);
}

// A new file that must not take the place of one that appeared meanwhile (a sync client's), a file that
// goes in only with another, and a link in a file's place.
TEST_F(SaveBatchTest, WhatMustNotBeReplacedStaysAndWhatGoesWithAFileLeftOutIsLeftOutToo) {
    home.write(u"target.txt"_qs, u"the link's target\r\n"_qs);
    ASSERT_TRUE(QFile::link(home.file(u"target.txt"_qs), folder + u"/link.txt"_qs));
    SaveBatch batch;
    // The third argument is the position of the file this one depends on, with -1 for none.
    // Nothing stands at 01.txt yet, so the add succeeds.
    const int appearing = batch.add(folder + u"/01.txt"_qs, "mine\r\n", -1, IfThere::Keep);
    batch.add(folder + u"/01 info.txt"_qs, "with 01\r\n", appearing);
    // Refused already at the add, yet it still takes position 2, so the file that depends on it
    // can name it and the later positions do not shift.
    const int linked = batch.add(folder + u"/link.txt"_qs, "over the link\r\n", -1, IfThere::Keep);
    EXPECT_EQ(batch.written(linked).status, SaveResult::Status::SymbolicLink) << "told at once";
    batch.add(folder + u"/link info.txt"_qs, "with the link\r\n", linked);
    batch.add(folder + u"/02.txt"_qs, "free\r\n", -1, IfThere::Keep);
    // The other file appears between add and commit. A check made at the add alone would miss it,
    // so the commit has to look again or it would overwrite this text.
    home.write(u"対局中棋譜/山田/01.txt"_qs, u"the sync client's\r\n"_qs);

    const SaveBatchOutcome written = batch.commit();
    // All five files are reported, including those left out: 0 finds a file there, 1 falls with
    // it, 2 is the link, 3 falls with that, and 4 depends on nothing and goes in.
    ASSERT_EQ(written.files.size(), 5u);
    EXPECT_EQ(written.files[0].status, SaveResult::Status::Exists);
    EXPECT_FALSE(written.files[0].message().isEmpty());
    EXPECT_FALSE(written.files[1].ok());
    EXPECT_EQ(written.files[2].status, SaveResult::Status::SymbolicLink);
    EXPECT_FALSE(written.files[3].ok());
    EXPECT_TRUE(written.files[4].ok());
    EXPECT_EQ(home.bytes(u"対局中棋譜/山田/01.txt"_qs), "the sync client's\r\n");
    EXPECT_EQ(home.bytes(u"target.txt"_qs), "the link's target\r\n");
    EXPECT_TRUE(QFileInfo(folder + u"/link.txt"_qs).isSymLink());
    EXPECT_EQ(home.bytes(u"対局中棋譜/山田/02.txt"_qs), "free\r\n");
    // Neither info file was written, and the temporary files of those left out are gone too.
    EXPECT_EQ(namesThere(), QStringList({u"01.txt"_qs, u"02.txt"_qs, u"link.txt"_qs}));
}
