// Code page 932 names copied into the data folder by hand: found, renamed to UTF-8 so that the lists show
// them and their games open, and never renamed over a name that is there.
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>
#include <sys/stat.h>

#include "games/game_listing.h"
#include "reply/message_files.h"
#include "store/folders.h"
#include "store/record_file.h"
#include "store/unfinished_saves.h"
#include "support/fakes.h"
#include "support/temp_home.h"
#include "transfer/data_import.h"
#include "transfer/import_source.h"
#include "transfer/name_repair.h"
#include "transfer/old_data_folder.h"

using namespace rupora;
using namespace rupora::test;

namespace {

class NameRepairTest : public ::testing::Test {
protected:
    TempHome home;
    const QByteArray root = QFile::encodeName(home.path());
    ~NameRepairTest() override { RemoveRawTree(root); }

    // A file under one of the program's own folders (`folder`, named in UTF-8), the rest of its path in
    // code page 932: an opponent's folder or a file copied in by hand.
    void writeRaw(const QString& folder, const QString& rest, const QByteArray& bytes) {
        WriteRawFile(root, folder.toUtf8() + '/' + Sjis(rest), bytes);
    }
};

TEST_F(NameRepairTest, CodePage932NamesBecomeReadableAndTheirGamesOpen) {
    writeRaw(kInProgressName, QStringLiteral("山田/第１局.txt"), kYamadaFirst);
    writeRaw(kArchiveName, QStringLiteral("能登/第１局.TXT"), kSatoArchived);
    writeRaw(kAddressName, QStringLiteral("山田.txt"), kYamadaAddress);
    home.writeBytes(QStringLiteral("対局中棋譜/鈴木/01.txt"), kSuzukiHere); // UTF-8 names: left alone
    // Before: the folder whose name Qt cannot read lists as something no game of can be opened.
    const QString inProgress = home.file(kInProgressName);
    EXPECT_FALSE(ListOpponentNames(inProgress).contains(QStringLiteral("山田")));

    const std::vector<NameRepair> repairs = FindUnreadableNames(home.path());
    QStringList found;
    for (const NameRepair& r : repairs)
        found << r.shown + QStringLiteral(" → ") + r.newName;
    EXPECT_EQ(found,
              QStringList({"対局中棋譜/\\x8eR\\x93c/\\x91\\xe6\\x82P\\x8b\\xc7.txt → 第１局.txt",
                           "対局中棋譜/\\x8eR\\x93c → 山田",
                           "退避後棋譜/\\x94\\x5c\\x93o/\\x91\\xe6\\x82P\\x8b\\xc7.TXT → 第１局.txt",
                           "退避後棋譜/\\x94\\x5c\\x93o → 能登", "Address/\\x8eR\\x93c.txt → 山田.txt"}));

    const RepairOutcome outcome = RepairNames(home.path(), repairs);
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.join(u'\n').toStdString();
    EXPECT_EQ(outcome.renamed, 5);
    EXPECT_EQ(ListOpponentNames(inProgress), QStringList({"山田", "鈴木"}));
    EXPECT_EQ(readFileBytes(recordPath(inProgress, QStringLiteral("山田"), QStringLiteral("第１局"))),
              kYamadaFirst);
    EXPECT_EQ(home.bytes(QStringLiteral("退避後棋譜/能登/第１局.txt")), kSatoArchived);
    EXPECT_EQ(home.bytes(QStringLiteral("Address/山田.txt")), kYamadaAddress);
    EXPECT_TRUE(FindUnreadableNames(home.path()).empty());
}

TEST_F(NameRepairTest, ANameThatIsThereIsNeverReplaced) {
    writeRaw(kAddressName, QStringLiteral("山田.txt"), kYamadaAddress);
    home.writeBytes(QStringLiteral("Address/山田.txt"), "here");
    const std::vector<NameRepair> repairs = FindUnreadableNames(home.path());
    ASSERT_EQ(repairs.size(), 1u);
    const RepairOutcome outcome = RepairNames(home.path(), repairs);
    EXPECT_EQ(outcome.renamed, 0);
    ASSERT_EQ(outcome.failures.size(), 1);
    EXPECT_TRUE(outcome.failures[0].contains(QStringLiteral("すでにあります")));
    EXPECT_EQ(home.bytes(QStringLiteral("Address/山田.txt")), "here");
    EXPECT_EQ(FindUnreadableNames(home.path()).size(), 1u); // the old one is still there, as it was
}

TEST_F(NameRepairTest, ANameThatIsNoCodePage932EitherIsOnlyListed) {
    WriteRawFile(root, QByteArray("対局中棋譜/\xff\xfe/01.txt"), kYamadaFirst);
    const std::vector<NameRepair> repairs = FindUnreadableNames(home.path());
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].shown, QStringLiteral("対局中棋譜/\\xff\\xfe"));
    EXPECT_TRUE(repairs[0].newName.isEmpty());
    EXPECT_FALSE(repairs[0].problem.isEmpty());
    const RepairOutcome outcome = RepairNames(home.path(), repairs);
    EXPECT_EQ(outcome.renamed, 0);
    EXPECT_EQ(FindUnreadableNames(home.path()).size(), 1u);
}

// Links are never followed nor renamed, whatever their names; a folder of a record's name is no record,
// and hidden entries are the program's or the user's own.
TEST_F(NameRepairTest, LinksHiddenEntriesAndFoldersOfARecordsNameAreLeftOut) {
    writeRaw(kInProgressName, QStringLiteral("山田/第１局.txt"), kYamadaFirst);
    const QByteArray opponent = root + "/" + kInProgressName.toUtf8() + "/" + Sjis(QStringLiteral("山田"));
    const QByteArray records = root + "/" + kInProgressName.toUtf8();
    ASSERT_EQ(symlink((opponent + "/" + Sjis(QStringLiteral("第１局.txt"))).constData(),
                      (opponent + "/" + Sjis(QStringLiteral("第２局.txt"))).constData()),
              0);
    ASSERT_EQ(symlink(opponent.constData(), (records + "/" + Sjis(QStringLiteral("鈴木"))).constData()), 0);
    ASSERT_EQ(mkdir((opponent + "/" + Sjis(QStringLiteral("第３局.txt"))).constData(), 0700), 0);
    WriteRawFile(root, kInProgressName.toUtf8() + "/." + Sjis(QStringLiteral("隠し")) + "/01.txt",
                 kYamadaFirst);
    QStringList found;
    for (const NameRepair& r : FindUnreadableNames(home.path()))
        found << r.shown;
    EXPECT_EQ(found, QStringList({"対局中棋譜/\\x8eR\\x93c/\\x91\\xe6\\x82P\\x8b\\xc7.txt",
                                  "対局中棋譜/\\x8eR\\x93c"}));
}

// A whole old data folder unzipped into this one: its 対局中棋譜 (in code page 932) beside the program's
// own. It cannot be renamed, and the data folder is never a source of the import (its files would be
// copied into themselves): moved out of it, as the list advises, the folder brings its games in.
TEST_F(NameRepairTest, ARecordsFolderUnzippedBesideTheProgramsOwnIsBroughtInOnceMovedOut) {
    home.writeBytes(kSuzukiHerePath, kSuzukiHere);
    WriteRawFile(root, Sjis(QStringLiteral("対局中棋譜/山田/第１局.txt")), kYamadaFirst);
    WriteRawFile(root, Sjis(QStringLiteral("対局中棋譜/鈴木/01.txt")), kSuzukiOld);
    const std::vector<NameRepair> repairs = FindUnreadableNames(home.path());
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].shown, QStringLiteral("\\x91\\xce\\x8b\\xc7\\x92\\x86\\x8a\\xfb\\x95\\x88"));
    EXPECT_TRUE(repairs[0].newName.isEmpty());
    EXPECT_TRUE(repairs[0].problem.contains(QStringLiteral("外に作った新しいフォルダ")))
        << repairs[0].problem.toStdString();
    EXPECT_FALSE(repairs[0].problem.contains(home.path())) << "the data folder is no place to choose";
    EXPECT_FALSE(ReadFolderSource(home.path(), home.path()).error.isEmpty());

    QTemporaryDir outside;
    const QByteArray moved = QFile::encodeName(outside.filePath(QStringLiteral("移した")));
    ASSERT_EQ(::mkdir(moved.constData(), 0700), 0);
    const QByteArray records = '/' + Sjis(QStringLiteral("対局中棋譜"));
    ASSERT_EQ(::rename((root + records).constData(), (moved + records).constData()), 0);
    const ImportSource source = ReadFolderSource(QFile::decodeName(moved), home.path());
    const ImportOutcome outcome = RunImport(source, PlanImport(source, home.path(), false), home.path());
    EXPECT_EQ(outcome.copied, 1);
    EXPECT_EQ(readFileBytes(
                  recordPath(home.file(kInProgressName), QStringLiteral("山田"), QStringLiteral("第１局"))),
              kYamadaFirst);
    EXPECT_EQ(home.bytes(kSuzukiHerePath), kSuzukiHere);
    EXPECT_TRUE(FindUnreadableNames(home.path()).empty());
    RemoveRawTree(moved);
}

} // namespace

// At start the user is asked once about such names: OK renames them, Cancel leaves everything as it was,
// and a data folder without them asks nothing.
TEST_F(NameRepairTest, TheStartAsksOnceAndRenamesOnTheUsersWord) {
    FakeMessageBoxes boxes;
    EXPECT_EQ(OfferNameRepair(home.path(), boxes), 0);
    EXPECT_TRUE(boxes.shown.empty()) << "nothing to rename, nothing asked";

    writeRaw(kInProgressName, QStringLiteral("山田/第１局.txt"), kYamadaFirst);
    boxes.answers = {MsgAnswer::Cancel};
    EXPECT_EQ(OfferNameRepair(home.path(), boxes), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(QStringLiteral("対局中棋譜/\\x8eR\\x93c → 山田")))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(FindUnreadableNames(home.path()).size(), 2u) << "Cancel renames nothing";

    boxes.shown.clear();
    boxes.answers = {MsgAnswer::Ok};
    EXPECT_EQ(OfferNameRepair(home.path(), boxes), 2);
    EXPECT_EQ(boxes.shown.size(), 1u) << "only the question: everything was renamed";
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/山田/第１局.txt")), kYamadaFirst);
}

// The start looks for such names only when its walk through the data folder (the clean-up of cut-off
// saves) met a name that is not UTF-8 or a link it does not follow: every name the search finds, the walk
// has noted, and a folder of readable names is gone through once.
TEST(NameRepairAtStart, TheWalkNotesEveryPlaceTheSearchWouldFindANameIn) {
    QTemporaryDir outside; // another disk's folder
    const QByteArray elsewhere = QFile::encodeName(outside.path());
    const struct {
        const char* name;
        std::function<void(const TempHome&, const QByteArray&)> make;
    } cases[] = {
        {"readable names only",
         [](const TempHome& h, const QByteArray&) {
             h.writeBytes(QStringLiteral("対局中棋譜/山田/第１局.txt"), kYamadaFirst);
             h.writeBytes(QStringLiteral("Address/山田.txt"), kYamadaAddress);
         }},
        {"a game",
         [](const TempHome&, const QByteArray& root) {
             WriteRawFile(root, kInProgressName.toUtf8() + "/山田/" + Sjis(QStringLiteral("第１局.txt")),
                          kYamadaFirst);
         }},
        {"an archived opponent",
         [](const TempHome&, const QByteArray& root) {
             WriteRawFile(root, kArchiveName.toUtf8() + '/' + Sjis(QStringLiteral("能登")) + "/01.txt",
                          kSatoArchived);
         }},
        {"an address file",
         [](const TempHome&, const QByteArray& root) {
             WriteRawFile(root, kAddressName.toUtf8() + '/' + Sjis(QStringLiteral("山田.txt")),
                          kYamadaAddress);
         }},
        {"a message history",
         [](const TempHome&, const QByteArray& root) {
             WriteRawFile(root, kMessageFolderName.toUtf8() + '/' + Sjis(QStringLiteral("山田.txt")),
                          kYamadaMessages);
         }},
        {"a records folder unzipped beside the program's own",
         [](const TempHome&, const QByteArray& root) {
             WriteRawFile(root, Sjis(kInProgressName) + "/01/01.txt", kYamadaFirst);
         }},
        {"a records folder kept elsewhere, through a link",
         [&](const TempHome&, const QByteArray& root) {
             WriteRawFile(elsewhere, Sjis(QStringLiteral("山田")) + "/01.txt", kYamadaFirst);
             ASSERT_EQ(::symlink(elsewhere.constData(), (root + '/' + kInProgressName.toUtf8()).constData()),
                       0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        const QByteArray root = QFile::encodeName(home.path());
        c.make(home, root);
        const bool found = !FindUnreadableNames(home.path()).empty();
        const bool noted = RemoveUnfinishedSavesNotingNames(home.path()).namesToLookAt;
        EXPECT_EQ(found, std::string_view(c.name) != "readable names only");
        EXPECT_EQ(noted, found);
        RemoveRawTree(root);
        RemoveRawTree(elsewhere);
        ::mkdir(elsewhere.constData(), 0700);
    }
}
