// Zip files read directly: the UTF-8 flag of each name, entries that point outside the data folder or
// are links, and a file that is no zip.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "store/folders.h"
#include "support/temp_home.h"
#include "transfer/data_import.h"
#include "transfer/import_source.h"
#include "transfer/old_data_folder.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// Holds one zip file per test, in a temporary folder apart from any data folder, and turns a
// listed source into names that can be compared.
class ZipSourceTest : public ::testing::Test {
protected:
    // A member, so that the zip stays until the test ends: listing a source reads no contents,
    // they are fetched later.
    QTemporaryDir outside;
    // The name is fixed, so a second call in the same test would replace the first zip. The file
    // is closed on return, before ReadZipSource opens it.
    QString write(const QByteArray& bytes) {
        const QString path = outside.filePath(QStringLiteral("data.zip"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A file listed with a problem gets a " ✗" after its name, so comparing with plain names also
    // proves that none of them has a problem.
    static QStringList names(const ImportSource& source) {
        QStringList out;
        for (const SourceFile& f : source.files)
            out << DecodeFileName(f.rawPath) + (f.problem.isEmpty() ? QString() : QStringLiteral(" ✗"));
        return out;
    }
};

// "山田" in UTF-8 is e5 b1 b1 e7 94 b0, which code page 932 reads too (as "蟄ｱ逕ｰ"): the flag decides.
// The test runs in the "C" locale, where libarchive alone could not give a flagged Japanese name.
TEST_F(ZipSourceTest, TheUtf8FlagDecidesHowANameIsRead) {
    const QByteArray utf8 = QStringLiteral("山田/a.txt").toUtf8();
    // A precondition of the test: if code page 932 could not read these bytes, a reader that
    // merely tried one encoding after the other would pass as well, and the flag would prove
    // nothing.
    ASSERT_FALSE(decodeCp932(utf8).contains(QChar::ReplacementCharacter));
    const ImportSource source = ReadZipSource(write(ZipBytes({
        {utf8, "1", true, false},
        {Sjis(QStringLiteral("鈴木/b.txt")), "2", false, false},
        {"plain.txt", "3", false, false},
        {"\x8e\x52\x93\x63/bad.txt", "4", true, false}, // flagged, but not UTF-8
    })));
    // One bad name does not spoil the zip: the error of the source stays empty and the problem is
    // noted at the file alone.
    EXPECT_TRUE(source.error.isEmpty()) << source.error.toStdString();
    ASSERT_EQ(source.files.size(), 4u);
    // The fourth name is left out of the comparison, as its bytes are not valid in the encoding
    // its flag claims; only its problem is checked, below.
    EXPECT_EQ(names(source).mid(0, 3), QStringList({"山田/a.txt", "鈴木/b.txt", "plain.txt"}));
    const std::vector<SourceBytes> read = ReadEveryFile(source);
    EXPECT_EQ(read[0].bytes, QByteArray("1"));
    EXPECT_EQ(read[1].bytes, QByteArray("2"));
    // The bad entry keeps its place in the list, so the indices of the files still match, but it
    // yields no bytes at all, not the "4" stored in the zip.
    EXPECT_FALSE(read[3].bytes.has_value());
    EXPECT_FALSE(source.files[3].problem.isEmpty());
}

TEST_F(ZipSourceTest, EntriesOutsideTheFolderAndLinksAreNeverWritten) {
    TempHome home;
    const QString root = kOldRoot + QStringLiteral("/対局中棋譜/");
    // One good record and three entries to refuse. The three ".." of the second climb out of 山田,
    // the records folder and kOldRoot. The fourth is a link, its bytes being the path it points
    // to. All carry a readable record's name or contents, so the path or the link must be what
    // refuses them.
    const ImportSource source = ReadZipSource(write(ZipBytes({
        {Sjis(root + QStringLiteral("山田/第１局.txt")), kYamadaFirst, false, false},
        {Sjis(root + QStringLiteral("山田/../../../外.txt")), kYamadaFirst, false, false},
        {Sjis(QStringLiteral("/tmp/") + root + QStringLiteral("山田/絶対.txt")), kYamadaFirst, false, false},
        {Sjis(root + QStringLiteral("山田/リンク.txt")), "/etc/passwd", false, true},
    })));
    const ImportPlan plan = PlanImport(source, home.path(), false);
    QStringList copied, refused;
    for (const ImportItem& item : plan.items)
        (item.fate == ImportFate::Copy ? copied : refused) << item.sourceName.section(u'/', -1);
    EXPECT_EQ(copied, QStringList({"第１局.txt"}));
    EXPECT_EQ(refused, QStringList({"外.txt", "絶対.txt", "リンク.txt"}));
    // The lists above only tell Copy from everything else; this pins the fate of the refused ones
    // to Unreadable.
    for (const ImportItem& item : plan.items)
        if (item.fate != ImportFate::Copy) {
            EXPECT_EQ(item.fate, ImportFate::Unreadable);
        }
    EXPECT_EQ(RunImport(source, plan, home.path()).copied, 1);
    // The count alone would not show a file written astray, so the places where one could land are
    // looked at too: beside the zip, in the data folder, and under the link's own name.
    EXPECT_FALSE(QFile::exists(outside.filePath(QStringLiteral("外.txt"))));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("外.txt"))));
    EXPECT_FALSE(QFile::exists(home.file(kInProgressName + QStringLiteral("/山田/リンク.txt"))));
}

TEST_F(ZipSourceTest, AFileThatIsNoZipIsTold) {
    // Unlike a single bad entry, this sets the error of the source itself, and no files are listed
    // with it.
    const ImportSource source = ReadZipSource(write("not a zip at all"));
    EXPECT_FALSE(source.error.isEmpty());
    EXPECT_TRUE(source.files.empty());
}

// libarchive holds a zip's whole list of entries in memory: a zip of more entries than an import lists is
// refused before it is opened, from what the zip's last record says.
TEST_F(ZipSourceTest, AZipOfTooManyEntriesIsRefusedBeforeItIsRead) {
    // Already one more than the limit. The record added below makes it kMostSourceFiles + 2, the
    // number the message has to give.
    std::vector<ZipEntry> entries(kMostSourceFiles + 1);
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].name = "photos/" + QByteArray::number(qulonglong(i)) + ".jpg";
    // A record worth importing stands last, where a reader that just stopped at the limit would
    // drop it without a word.
    entries.push_back(
        {Sjis(kOldRoot + QStringLiteral("/対局中棋譜/山田/第１局.txt")), kYamadaFirst, false, false});
    const ImportSource source = ReadZipSource(write(ZipBytes(entries)));
    EXPECT_TRUE(source.files.empty());
    EXPECT_TRUE(
        source.error.startsWith(QStringLiteral("この ZIP ファイルには %1 個のファイルがあり、多すぎるので")
                                    .arg(kMostSourceFiles + 2)))
        << source.error.toStdString();
}

TEST(FolderSource, OnlyTextAndDataFilesAreReadAndOthersAreNamedInShort) {
    QTemporaryDir outside;
    const QByteArray folder = QFile::encodeName(outside.filePath(QStringLiteral("stick")));
    WriteRawFile(folder, Sjis(kOldRoot + QStringLiteral("/対局中棋譜/山田/第１局.TXT")), kYamadaFirst);
    // Two digits with a leading zero, 00 to 39, so that the order of the names is also the order
    // of the numbers.
    for (int i = 0; i < 40; ++i)
        WriteRawFile(folder, QStringLiteral("写真/%1.jpg").arg(i, 2, 10, QChar(u'0')).toUtf8(), "photo");
    const ImportSource source = ReadFolderSource(QFile::decodeName(folder), QString());
    // The 40 photos are listed beside the one record: they are left unread, not left out.
    ASSERT_EQ(source.files.size(), 41u);
    EXPECT_EQ(source.bytesRead, 0) << "listing reads no file";
    TempHome home;
    const QString text = PlanText(source, PlanImport(source, home.path(), false));
    EXPECT_EQ(source.bytesRead, kYamadaFirst.size()) << "the plan reads the record alone";
    // Thirty of the 40 photos are named, 00 to 29; the other 10 are only counted.
    EXPECT_TRUE(text.contains(QStringLiteral("写真/29.jpg")));
    EXPECT_FALSE(text.contains(QStringLiteral("写真/30.jpg")));
    EXPECT_TRUE(text.contains(QStringLiteral("ほか 10 個")));
    // Has to come before the temporary folder goes, which cannot delete the code page 932 names
    // itself.
    RemoveRawTree(folder);
}

TEST(IsSafeEntryPath, RefusesAbsolutePathsAndParentParts) {
    // A ".." is refused wherever it is a whole part of the path, even in "a/..", which climbs no
    // higher than the start. Dots inside a longer name, as in "..b.txt", are allowed below.
    for (const char* bad : {"", "/etc/passwd", "../x.txt", "a/../../x.txt", "a/.."})
        EXPECT_FALSE(IsSafeEntryPath(bad)) << bad;
    // "\x95\x5c" is 表 in code page 932: its second byte is a backslash.
    for (const char* good : {"a.txt", "a/b.txt", "a/..b.txt", "a/b../c.txt", "\x95\x5c.txt"})
        EXPECT_TRUE(IsSafeEntryPath(good)) << good;
}

TEST(FolderSource, ALinkInTheFolderIsNotFollowed) {
    QTemporaryDir outside;
    const QByteArray folder = QFile::encodeName(outside.filePath(QStringLiteral("old")));
    WriteRawFile(folder, Sjis(kOldRoot + QStringLiteral("/対局中棋譜/山田/第１局.txt")), kYamadaFirst);
    // The link's target holds a readable record, so following the link would give a second copied
    // file instead of failing on the contents.
    WriteRawFile(QFile::encodeName(outside.path()), "secret.txt", kYamadaFirst);
    const QByteArray link = folder + '/' + Sjis(kOldRoot + QStringLiteral("/対局中棋譜/山田/第２局.txt"));
    ASSERT_EQ(::symlink(QFile::encodeName(outside.filePath(QStringLiteral("secret.txt"))).constData(),
                        link.constData()),
              0);
    TempHome home;
    const ImportSource source = ReadFolderSource(QFile::decodeName(folder), QString());
    const ImportPlan plan = PlanImport(source, home.path(), false);
    EXPECT_EQ(RunImport(source, plan, home.path()).copied, 1);
    EXPECT_FALSE(home.exists(kInProgressName + QStringLiteral("/山田/第２局.txt")));
    // The link is not passed over in silence: the plan tells the user of it.
    EXPECT_TRUE(PlanText(source, plan).contains(QStringLiteral("リンク")));
    RemoveRawTree(folder);
}

} // namespace
