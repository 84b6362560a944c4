// Bringing an old data folder in, from a folder and from a zip file: which files go where under which
// name, that every game then opens and reads byte for byte as before, and that nothing is overwritten
// and nothing written outside the data folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

#include "games/game_listing.h"
#include "store/folders.h"
#include "store/record_file.h"
#include "support/temp_home.h"
#include "transfer/data_import.h"
#include "transfer/old_data_folder.h"

using namespace rupora;
using namespace rupora::test;

namespace {

enum class SourceKind { Folder, Zip };

// An old data folder as a folder or a zip file, and a data folder here that has one game already.
class DataImportTest : public ::testing::TestWithParam<SourceKind> {
protected:
    TempHome home;
    QTemporaryDir outside;

    DataImportTest() { home.writeBytes(kSuzukiHerePath, kSuzukiHere); }
    ~DataImportTest() override { RemoveRawTree(QFile::encodeName(outside.path())); }

    ImportSource source(const std::vector<OldFile>& files) {
        if (GetParam() == SourceKind::Folder) {
            const QByteArray folder = QFile::encodeName(outside.filePath(QStringLiteral("stick")));
            ::mkdir(folder.constData(), 0755);
            WriteOldFolder(folder, files);
            return ReadFolderSource(QFile::decodeName(folder), home.path());
        }
        const QString zip = outside.filePath(QStringLiteral("old.zip"));
        QFile file(zip);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OldZip(files));
        file.close();
        return ReadZipSource(zip);
    }

    // Each item's path in the source → its fate, its target.
    static std::map<QString, std::pair<ImportFate, QString>> fates(const ImportPlan& plan) {
        std::map<QString, std::pair<ImportFate, QString>> out;
        for (const ImportItem& item : plan.items)
            out[item.sourceName] = {item.fate, item.target};
        return out;
    }
};

QString Old(const char* path) {
    return kOldRoot + u'/' + QString::fromUtf8(path);
}

TEST_P(DataImportTest, FindsTheProgramsFilesUnderTheirCodePage932NamesAndWhatCannotGo) {
    const ImportSource src = source(OldDataFiles());
    ASSERT_TRUE(src.error.isEmpty()) << src.error.toStdString();
    const ImportPlan plan = PlanImport(src, home.path(), false);
    EXPECT_TRUE(plan.found);
    EXPECT_EQ(plan.root, kOldRoot);
    using F = ImportFate;
    const std::map<QString, std::pair<ImportFate, QString>> expected = {
        {Old("対局中棋譜/山田/第１局.txt"), {F::Copy, "対局中棋譜/山田/第１局.txt"}},
        {Old("対局中棋譜/山田/第２局.TXT"), {F::Copy, "対局中棋譜/山田/第２局.txt"}},
        {Old("対局中棋譜/鈴木/01.txt"), {F::Exists, "対局中棋譜/鈴木/01.txt"}},
        {Old("対局中棋譜/田中/壊れ.txt"), {F::Unreadable, "対局中棋譜/田中/壊れ.txt"}},
        {Old("退避後棋譜/能登/第１局.txt"), {F::Copy, "退避後棋譜/能登/第１局.txt"}},
        {Old("Address/山田.txt"), {F::Copy, "Address/山田.txt"}},
        {Old("Message/山田.TXT"), {F::Copy, "Message/山田.txt"}},
        {Old("NetoraSet.dat"), {F::Copy, "NetoraSet.dat"}},
        {Old("着手説明.txt"), {F::Passed, ""}},
    };
    EXPECT_EQ(fates(plan), expected);
    EXPECT_EQ(plan.opponentsCopied(), 2); // 山田 and 能登, whose 能 ends in a backslash byte (0x94 0x5c)
    EXPECT_EQ(plan.count(ImportKind::Game, true), 3);

    // The plan names each file both ways: as the program reads it and as its bytes would show.
    const QString text = PlanText(src, plan);
    EXPECT_TRUE(text.contains(QStringLiteral("対局者 2 人、対局 3 局、住所 1、通信文 1、設定など 1")));
    EXPECT_TRUE(text.contains(Old("対局中棋譜/山田/第１局.txt")));
    EXPECT_TRUE(text.contains(QStringLiteral("\\x8eR\\x93c"))) << text.toStdString(); // 山田
    EXPECT_TRUE(text.contains(QStringLiteral("名前を「第２局.txt」にします")));
}

TEST_P(DataImportTest, EveryGameOpensAndReadsByteForByteAndNothingIsOverwritten) {
    const ImportSource src = source(OldDataFiles());
    const ImportOutcome outcome = RunImport(src, PlanImport(src, home.path(), false), home.path());
    EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.join(u'\n').toStdString();
    EXPECT_EQ(outcome.copied, 6);

    const QString inProgress = home.file(kInProgressName), archived = home.file(kArchiveName);
    EXPECT_EQ(ListOpponentNames(inProgress), QStringList({"山田", "鈴木"})); // 田中's only game is unreadable
    EXPECT_EQ(ListGameNames(inProgress, QStringLiteral("山田")), QStringList({"第１局", "第２局"}));
    EXPECT_EQ(ListGameNames(archived, QStringLiteral("能登")), QStringList({"第１局"}));
    const struct {
        QString folder, opponent, game;
        QByteArray bytes;
    } games[] = {{inProgress, "山田", "第１局", kYamadaFirst},
                 {inProgress, "山田", "第２局", kYamadaSecond},
                 {archived, "能登", "第１局", kSatoArchived},
                 {inProgress, "鈴木", "01", kSuzukiHere}}; // the game here, as it was
    for (const auto& g : games) {
        const QString path = recordPath(g.folder, g.opponent, g.game);
        EXPECT_EQ(readFileBytes(path), g.bytes) << path.toStdString();
        MoveTable table;
        const RecordReadResult read = ReadRecord(path, table, 0, false);
        EXPECT_TRUE(read.found && read.whole) << path.toStdString();
    }
    EXPECT_TRUE(home.exists(QStringLiteral("対局中棋譜/山田/第２局.txt"))); // the name the program writes
    EXPECT_EQ(home.bytes(QStringLiteral("Address/山田.txt")), kYamadaAddress);
    EXPECT_EQ(home.bytes(QStringLiteral("Message/山田.txt")), kYamadaMessages);
    EXPECT_EQ(home.bytes(QStringLiteral("NetoraSet.dat")), kOldSettings);
    EXPECT_FALSE(home.exists(QStringLiteral("着手説明.txt")));
    EXPECT_FALSE(QDir(home.file(kInProgressName + QStringLiteral("/田中"))).exists());

    // A second import finds everything there and writes nothing.
    const ImportPlan again = PlanImport(src, home.path(), false);
    EXPECT_EQ(again.count(ImportKind::Game, true) + again.count(ImportKind::Address, true) +
                  again.count(ImportKind::Message, true) + again.count(ImportKind::Settings, true),
              0);
    EXPECT_EQ(RunImport(src, again, home.path()).copied, 0);
}

TEST_P(DataImportTest, KeepingBothCopiesATakenNameBesideTheFileHere) {
    home.writeBytes(QStringLiteral("Address/山田.txt"), "here");
    const ImportSource src = source(OldDataFiles());
    const ImportPlan plan = PlanImport(src, home.path(), true);
    EXPECT_EQ(fates(plan)[Old("対局中棋譜/鈴木/01.txt")],
              std::make_pair(ImportFate::KeepBoth, QStringLiteral("対局中棋譜/鈴木/01（２）.txt")));
    EXPECT_TRUE(RunImport(src, plan, home.path()).failures.isEmpty());
    EXPECT_EQ(home.bytes(kSuzukiHerePath), kSuzukiHere);
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/鈴木/01（２）.txt")), kSuzukiOld);
    EXPECT_EQ(ListGameNames(home.file(kInProgressName), QStringLiteral("鈴木")),
              QStringList({"01", "01（２）"}));
    EXPECT_EQ(home.bytes(QStringLiteral("Address/山田.txt")), "here");
    EXPECT_EQ(home.bytes(QStringLiteral("Address/山田（２）.txt")), kYamadaAddress);
}

// "両方残す" never makes a second copy of a file that is there byte for byte, under its own name or
// under a name an earlier import gave it: clicking "取り込む" again, or bringing the same stick in twice,
// adds nothing.
TEST_P(DataImportTest, KeepingBothNeverCopiesAFileThatIsThereByteForByte) {
    home.writeBytes(QStringLiteral("Address/山田.txt"), kYamadaAddress); // the same as the old one
    const ImportSource src = source(OldDataFiles());
    const ImportPlan plan = PlanImport(src, home.path(), true);
    const auto address = fates(plan)[Old("Address/山田.txt")];
    EXPECT_EQ(address.first, ImportFate::Exists);
    EXPECT_EQ(fates(plan)[Old("対局中棋譜/鈴木/01.txt")].first, ImportFate::KeepBoth); // other bytes here
    EXPECT_EQ(RunImport(src, plan, home.path()).copied, 6);
    EXPECT_FALSE(home.exists(QStringLiteral("Address/山田（２）.txt")));
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/鈴木/01（２）.txt")), kSuzukiOld);

    for (int click = 2; click <= 3; ++click) {
        const ImportPlan again = PlanImport(src, home.path(), true);
        for (const ImportItem& item : again.items)
            EXPECT_NE(item.fate, ImportFate::KeepBoth)
                << item.sourceName.toStdString() << " at click " << click;
        EXPECT_EQ(RunImport(src, again, home.path()).copied, 0) << "click " << click;
        EXPECT_TRUE(PlanText(src, again).contains(QStringLiteral("同じ中身の「01（２）.txt」があるので")));
    }
    EXPECT_FALSE(home.exists(QStringLiteral("対局中棋譜/鈴木/01（３）.txt")));
}

// Settings copied beside the data folder's own under a new name are read by nothing: the outcome says so
// and promises nothing of them; copied under their own name, they are in force from the next start.
TEST_P(DataImportTest, OnlySettingsCopiedUnderTheirOwnNameAreSaidToBeUsed) {
    const QString promise = QStringLiteral("次にルポラを起動したときから使われます");
    const struct {
        bool settingsHere;
        QString copiedAs;
        bool promised;
    } cases[] = {{false, "NetoraSet.dat", true}, {true, "NetoraSet（２）.dat", false}};
    for (const auto& c : cases) {
        TempHome here;
        if (c.settingsHere) here.writeBytes(QStringLiteral("NetoraSet.dat"), "0\r\n");
        const ImportSource src = source(OldDataFiles());
        const ImportPlan plan = PlanImport(src, here.path(), true);
        const ImportOutcome outcome = RunImport(src, plan, here.path());
        EXPECT_EQ(here.bytes(c.copiedAs), kOldSettings) << c.copiedAs.toStdString();
        const QString text = OutcomeText(plan, outcome);
        EXPECT_EQ(text.contains(promise), c.promised) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("ルポラは使いません")), !c.promised) << text.toStdString();
        EXPECT_TRUE(text.contains(c.copiedAs)) << text.toStdString();
        RemoveRawTree(QFile::encodeName(outside.filePath(QStringLiteral("stick"))));
    }
}

// The plan was shown; before "取り込む" another program (or the user) made one of its files.
TEST_P(DataImportTest, AFileMadeAfterThePlanIsLeftAsItIs) {
    const ImportSource src = source(OldDataFiles());
    const ImportPlan plan = PlanImport(src, home.path(), false);
    home.writeBytes(QStringLiteral("対局中棋譜/山田/第１局.TXT"), "made meanwhile");
    const ImportOutcome outcome = RunImport(src, plan, home.path());
    EXPECT_EQ(outcome.skipped, QStringList({"対局中棋譜/山田/第１局.txt"}));
    EXPECT_EQ(outcome.copied, 5);
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/山田/第１局.TXT")), "made meanwhile");
    EXPECT_FALSE(home.exists(QStringLiteral("対局中棋譜/山田/第１局.txt")));
    EXPECT_TRUE(OutcomeText(plan, outcome).contains(QStringLiteral("対局中棋譜/山田/第１局.txt")));
}

// While "取り込む" writes, a sync client brings files of the very names it writes: the one already read
// and being written, and those still to come. None is written over.
TEST_P(DataImportTest, AFileMadeWhileTheImportWritesIsLeftAsItIs) {
    const ImportSource src = source(OldDataFiles());
    const ImportPlan plan = PlanImport(src, home.path(), false);
    QStringList targets;
    for (const ImportItem& item : plan.items)
        if (item.fate == ImportFate::Copy) targets << item.target;
    ASSERT_GT(targets.size(), 2);
    const ImportOutcome outcome = RunImport(src, plan, home.path(), [&](int done, int) {
        if (done == 1)
            for (const QString& target : targets)
                home.writeBytes(target, "made meanwhile");
        return true;
    });
    EXPECT_EQ(outcome.copied, 0);
    EXPECT_EQ(outcome.failures, QStringList());
    QStringList skipped = outcome.skipped;
    skipped.sort();
    targets.sort();
    EXPECT_EQ(skipped, targets);
    for (const QString& target : targets)
        EXPECT_EQ(home.bytes(target), "made meanwhile") << target.toStdString();
}

TEST_P(DataImportTest, TwoFilesOfOneGameInTheSourceCopyOnlyTheFirst) {
    std::vector<OldFile> files = OldDataFiles();
    files.push_back({Old("対局中棋譜/山田/第２局.txt"), kYamadaFirst}); // "第２局.TXT" is there too
    const ImportSource src = source(files);
    const ImportPlan plan = PlanImport(src, home.path(), false);
    int copies = 0;
    for (const ImportItem& item : plan.items)
        if (item.target == QStringLiteral("対局中棋譜/山田/第２局.txt"))
            copies += item.fate == ImportFate::Copy ? 1 : 0;
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(RunImport(src, plan, home.path()).failures.isEmpty());
}

TEST_P(DataImportTest, AFolderWithoutARecordsFolderCopiesNothing) {
    const ImportSource src = source({{QStringLiteral("写真/山田.txt"), kYamadaAddress}});
    const ImportPlan plan = PlanImport(src, home.path(), false);
    EXPECT_FALSE(plan.found);
    EXPECT_EQ(RunImport(src, plan, home.path()).copied, 0);
    EXPECT_TRUE(PlanText(src, plan).contains(QStringLiteral("見つかりませんでした")));
}

// An editor that saved a record or an address file as UTF-8 put a byte-order mark before it: the file is
// copied as it is (a record byte for byte), and the plan says the program will show it garbled.
TEST_P(DataImportTest, AFileWithAByteOrderMarkIsCopiedAsItIsAndTold) {
    std::vector<OldFile> files = OldDataFiles();
    const QByteArray mark("\xEF\xBB\xBF");
    files[0].bytes = mark + QStringLiteral("2024/04/01, 0 , 1 , 31 ,黒\r\n").toUtf8(); // 山田/第１局
    files[5].bytes = mark + QStringLiteral("山田様\r\n").toUtf8();                     // Address/山田
    const ImportSource src = source(files);
    const ImportPlan plan = PlanImport(src, home.path(), false);
    QStringList told;
    for (const ImportItem& item : plan.items)
        if (item.notes.join(u' ').contains(QStringLiteral("UTF-8 の印（BOM）")) &&
            item.fate == ImportFate::Copy)
            told << item.target;
    told.sort();
    EXPECT_EQ(told, QStringList({"Address/山田.txt", "対局中棋譜/山田/第１局.txt"}));
    EXPECT_TRUE(RunImport(src, plan, home.path()).failures.isEmpty());
    EXPECT_EQ(home.bytes(QStringLiteral("対局中棋譜/山田/第１局.txt")), files[0].bytes);
    EXPECT_EQ(home.bytes(QStringLiteral("Address/山田.txt")), files[5].bytes);
}

INSTANTIATE_TEST_SUITE_P(FolderAndZip, DataImportTest, ::testing::Values(SourceKind::Folder, SourceKind::Zip),
                         [](const auto& test) {
                             return test.param == SourceKind::Folder ? "Folder" : "Zip";
                         });

// Names: UTF-8 stays, anything else is code page 932.
TEST(DecodeFileName, KeepsUtf8AndReadsOtherNamesAsCodePage932) {
    const struct {
        QByteArray raw;
        QString name;
        bool converted;
    } cases[] = {
        {"01.txt", "01.txt", false},
        {QStringLiteral("山田").toUtf8(), "山田", false},
        {"\x8e\x52\x93\x63", "山田", true},
        {"\xb2\xcc\xde", "ｲﾌﾞ", true}, // half-width katakana
    };
    for (const auto& c : cases) {
        bool converted = !c.converted;
        EXPECT_EQ(DecodeFileName(c.raw, &converted), c.name);
        EXPECT_EQ(converted, c.converted) << c.name.toStdString();
    }
}

} // namespace
