// What an import reads of its source, and an import the user stops: a USB stick or a zip holds much that
// is none of the program's, and none of it is ever read; a stopped import leaves every file it wrote
// whole and says what it wrote and what not.
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_home.h"
#include "transfer/data_import.h"
#include "transfer/old_data_folder.h"

using namespace rupora;
using namespace rupora::test;

namespace {

enum class SourceKind { Folder, Zip };

// An old data folder in a folder or a zip file, beside and inside it large files that are none of the
// program's.
class ImportReadingTest : public ::testing::TestWithParam<SourceKind> {
protected:
    TempHome home;
    QTemporaryDir outside;
    const QByteArray stick = QFile::encodeName(outside.filePath(QStringLiteral("stick")));

    ImportReadingTest() { home.writeBytes(kSuzukiHerePath, kSuzukiHere); }
    ~ImportReadingTest() override { RemoveRawTree(stick); }

    // The old data folder and `count` large text and data files under "docs/" and inside the data folder.
    ImportSource source(int count) {
        if (GetParam() == SourceKind::Folder) {
            ::mkdir(stick.constData(), 0755);
            WriteOldFolder(stick, OldDataFiles());
            // Files of 8 MB that take no room on the disk: the reader sees their size and bytes.
            for (int i = 0; i < count; ++i)
                for (const QString& name :
                     {QStringLiteral("docs/%1.txt"), kOldRoot + QStringLiteral("/写真%1.dat")})
                    Sparse(name.arg(i), 8'000'000);
            Sparse(kOldRoot + QStringLiteral("/対局中棋譜/山田/大きすぎる.txt"), kLargestImportedFile + 1);
            return ReadFolderSource(QFile::decodeName(stick), home.path());
        }
        std::vector<ZipEntry> entries;
        for (const OldFile& f : OldDataFiles())
            entries.push_back({Sjis(f.path), f.bytes, false, false, true});
        // Deflated zeros: a zip of a few kilobytes that unpacks to megabytes.
        const QByteArray zeros(1 << 20, '\0');
        for (int i = 0; i < count; ++i)
            entries.push_back({QStringLiteral("docs/%1.txt").arg(i).toUtf8(), zeros, true, false, true});
        entries.push_back({Sjis(kOldRoot + QStringLiteral("/Address/大きすぎる.txt")),
                           QByteArray(kLargestImportedFile + 1, 'x'), false, false, true});
        const QString zip = outside.filePath(QStringLiteral("old.zip"));
        QFile file(zip);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ZipBytes(entries));
        file.close();
        return ReadZipSource(zip);
    }

    void Sparse(const QString& path, qint64 size) {
        WriteRawFile(stick, Sjis(path), QByteArray());
        ASSERT_EQ(::truncate((stick + '/' + Sjis(path)).constData(), size), 0);
    }

    // Every file in the data folder, by its path there.
    QSet<QString> filesHere() const {
        QSet<QString> found;
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.insert(it.next().mid(home.path().size() + 1));
        return found;
    }
};

qint64 SizeOf(const std::vector<OldFile>& files, const QStringList& paths) {
    qint64 sum = 0;
    for (const OldFile& f : files)
        if (paths.contains(f.path.mid(kOldRoot.size() + 1))) sum += f.bytes.size();
    return sum;
}

// The files the old data folder has that the program reads, and those of them that are copied (鈴木/01 is
// here already, 田中's record cannot be read).
const QStringList kProgramsFiles{"対局中棋譜/山田/第１局.txt", "対局中棋譜/山田/第２局.TXT",
                                 "対局中棋譜/鈴木/01.txt",     "対局中棋譜/田中/壊れ.txt",
                                 "退避後棋譜/能登/第１局.txt", "Address/山田.txt",
                                 "Message/山田.TXT",           "NetoraSet.dat"};
const QStringList kCopied{"対局中棋譜/山田/第１局.txt", "対局中棋譜/山田/第２局.TXT",
                          "退避後棋譜/能登/第１局.txt", "Address/山田.txt",
                          "Message/山田.TXT",           "NetoraSet.dat"};

} // namespace

// A stick with hundreds of megabytes of text beside the data: the plan reads the program's files once,
// the import reads those it copies once more, and nothing else is opened.
TEST_P(ImportReadingTest, OnlyTheProgramsFilesAreReadWhateverElseTheSourceHolds) {
    const ImportSource src = source(GetParam() == SourceKind::Folder ? 150 : 12);
    ASSERT_TRUE(src.error.isEmpty()) << src.error.toStdString();
    EXPECT_EQ(src.bytesRead, 0) << "listing reads nothing";
    const ImportPlan plan = PlanImport(src, home.path(), false);
    const qint64 planned = SizeOf(OldDataFiles(), kProgramsFiles);
    EXPECT_EQ(src.bytesRead, planned);
    for (const ImportItem& item : plan.items)
        if (item.sourceName.endsWith(QStringLiteral("大きすぎる.txt"))) {
            EXPECT_EQ(item.fate, ImportFate::Unreadable);
            EXPECT_TRUE(item.notes.join(u' ').contains(QStringLiteral("大きすぎます")));
        }
    const ImportOutcome outcome = RunImport(src, plan, home.path());
    EXPECT_EQ(outcome.copied, kCopied.size());
    EXPECT_EQ(src.bytesRead, planned + SizeOf(OldDataFiles(), kCopied));
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/山田/第１局.txt")), kYamadaFirst);
}

// The user stops the import after two files: those two are there whole, through the atomic writer (no
// temporary file left), the rest is not, and the message names both.
TEST_P(ImportReadingTest, AStoppedImportLeavesWholeFilesAndSaysWhatWasCopiedAndWhatNot) {
    const ImportSource src = source(2);
    const ImportPlan plan = PlanImport(src, home.path(), false);
    std::vector<int> told;
    const ImportOutcome outcome = RunImport(src, plan, home.path(), [&](int done, int total) {
        told.push_back(done);
        EXPECT_EQ(total, kCopied.size());
        return done < 2;
    });
    EXPECT_EQ(told, (std::vector<int>{1, 2}));
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(outcome.copied, 2);
    ASSERT_EQ(outcome.copiedItems.size(), 2u);
    QSet<QString> expected{kSuzukiHerePath};
    for (const int index : outcome.copiedItems) {
        const ImportItem& item = plan.items[static_cast<size_t>(index)];
        expected.insert(item.target);
        EXPECT_EQ(home.bytes(item.target), ReadEveryFile(src)[static_cast<size_t>(item.file)].bytes);
    }
    EXPECT_EQ(filesHere(), expected);
    EXPECT_EQ(outcome.notCopied.size(), kCopied.size() - 2);
    const QString text = OutcomeText(plan, outcome);
    EXPECT_TRUE(text.startsWith(QStringLiteral("取り込みを途中でやめました。2 個のファイルを取り込み、4 個は"
                                               "取り込んでいません。")))
        << text.toStdString();
    for (const QString& target : expected - QSet<QString>{kSuzukiHerePath})
        EXPECT_TRUE(text.section(QStringLiteral("やめたので"), 0, 0).contains(target))
            << target.toStdString();
    for (const QString& target : outcome.notCopied) {
        EXPECT_FALSE(home.exists(target)) << target.toStdString();
        EXPECT_TRUE(text.section(QStringLiteral("やめたので"), 1).contains(target)) << target.toStdString();
    }
    // The settings file was not copied: nothing is promised of it.
    EXPECT_EQ(text.contains(QStringLiteral("起動したときから使われます")),
              home.exists(QStringLiteral("NetoraSet.dat")));
}

// The look at the source stopped: nothing can be copied until the source is looked at again.
TEST_P(ImportReadingTest, AStoppedLookAtTheSourceCopiesNothing) {
    const ImportSource src = source(2);
    ImportPlan plan = PlanImport(src, home.path(), false, [](int done, int) { return done < 3; });
    EXPECT_TRUE(plan.stopped);
    qint64 read = 0, files = 0;
    for (const ImportItem& item : plan.items)
        if (item.size >= 0) {
            read += item.size;
            ++files;
        }
    EXPECT_EQ(files, 3) << "nothing read after the stop";
    EXPECT_EQ(src.bytesRead, read);
    PlaceImport(plan, home.path(), true);
    for (const ImportItem& item : plan.items)
        EXPECT_TRUE(item.fate != ImportFate::Copy && item.fate != ImportFate::KeepBoth)
            << item.sourceName.toStdString();
    EXPECT_TRUE(PlanText(src, plan).contains(QStringLiteral("途中でやめました")));
    EXPECT_EQ(RunImport(src, plan, home.path()).copied, 0);
    EXPECT_EQ(filesHere(), QSet<QString>{kSuzukiHerePath});
}

INSTANTIATE_TEST_SUITE_P(FolderAndZip, ImportReadingTest,
                         ::testing::Values(SourceKind::Folder, SourceKind::Zip), [](const auto& test) {
                             return test.param == SourceKind::Folder ? "Folder" : "Zip";
                         });
