// Deleting, archiving and restoring on a program folder: every byte of every record where it should be.
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#include "archive/archive_notices.h"
#include "archive/archive_operations.h"
#include "archive/data_folder.h"
#include "store/game_backup.h"
#include "store/kept_sgf_info.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;
using Status = ArchiveResult::Status;

namespace {

// An opponent with two records in progress, 01 and 02, and no folder among the archived games, so
// archiving one of them has to make that folder.
const QString kYamada = u"山田"_qs;

// Each test calls an operation and compares the whole program folder with a map built from
// `before`. A stray file, a changed byte or a folder left behind anywhere in it therefore fails
// the test, even where no line asks about it. Files outside the program folder are not in the
// picture and are read separately.
class ArchiveOperationsTest : public ::testing::Test, protected DataFolder {
protected:
    // Taken once the DataFolder base has written its files, as bases are built ahead of members. A
    // test that adds entries of its own takes it again before the operation, or those entries
    // would count as changes.
    QMap<QString, QByteArray> before = Snapshot(home.path());

    QMap<QString, QByteArray> now() const { return Snapshot(home.path()); }
    // `before` with the entry `from` under the name `to`.
    QMap<QString, QByteArray> moved(const QString& from, const QString& to) const {
        // Works on a copy, so `before` stays as it was. take() gives an empty value when `from` is
        // absent, which would not match a record with contents. A folder made for the move is not
        // added here; the caller adds its "/" entry.
        QMap<QString, QByteArray> m = before;
        m[to] = m.take(from);
        return m;
    }
    // `target` is used as given, while `link` is a path under the program folder. A failed ASSERT
    // here leaves this helper but not the test that called it.
    void symlink(const QString& target, const QString& link) const {
        // The leading :: is needed, since the member of the same name hides the system's
        // symlink().
        ASSERT_EQ(
            ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(home.file(link)).constData()),
            0);
    }
};

// --- Deleting ------------------------------------------------------------------------------------------

TEST_F(ArchiveOperationsTest, DeletingAGameRemovesItsRecordAndNothingElse) {
    const ArchiveResult r = DeleteGame(ip(), kYamada, u"01"_qs);
    EXPECT_EQ(r.status, Status::Done);
    EXPECT_EQ(r.notice, (Notice{u"山田 さんの 01 局を消去しました。"_qs, u"棋譜データを消去しました。"_qs}));
    // The "/" entry of 山田 stays in the expected map: deleting a game leaves the opponent's folder,
    // here with 02 still in it.
    QMap<QString, QByteArray> expected = before;
    expected.remove(kIP + u"/山田/01.txt"_qs);
    EXPECT_EQ(now(), expected);
}

TEST_F(ArchiveOperationsTest, AGameThatHasGoneIsToldAndNothingChanges) {
    // 山田 has no 09 and 佐藤 has no folder at all, which gives the two titles. As a path, ".." would
    // lead to the program folder itself, which does exist; it must be answered like an unknown
    // opponent.
    struct Case {
        const char16_t* opponent;
        const char16_t* game;
        Status status;
        const char16_t* title;
    } cases[] = {
        {u"山田", u"09", Status::OutOfDate, u"棋譜が見つかりません。"},
        {u"佐藤", u"01", Status::OutOfDate, u"対局者が見つかりません。"},
        {u"..", u"01", Status::OutOfDate, u"対局者が見つかりません。"},
    };
    for (const Case& c : cases) {
        const QString o = QString::fromUtf16(c.opponent), g = QString::fromUtf16(c.game);
        // Both calls run before the loop body, as they fill the list it goes through. The answer
        // must be the same whether the game was to be deleted or moved.
        for (const ArchiveResult& r :
             {DeleteGame(ip(), o, g), MoveGame(ArchiveDirection::Archive, ip(), ar(), o, g)}) {
            EXPECT_EQ(r.status, c.status) << o.toStdString();
            EXPECT_EQ(r.notice.title, QString::fromUtf16(c.title));
            EXPECT_TRUE(r.notice.prompt.contains(u"一覧を新しくします"_qs));
        }
    }
    EXPECT_EQ(now(), before) << "not even the archive folder of the opponent is made";
}

TEST_F(ArchiveOperationsTest, NothingIsDeletedOrMovedThroughALinkedOpponentFolder) {
    // Stands outside the program folder, so the snapshot shows the link and its target but nothing
    // of the file behind it; that file is read on its own at the end.
    QTemporaryDir outside;
    const QString keep = outside.filePath(u"01.txt"_qs);
    ASSERT_TRUE(saveFileBytes(keep, "precious").ok());
    symlink(outside.path(), kIP + u"/外部"_qs);
    before = now();
    // A game 01 does exist behind the link, so a call that followed the link would find it and
    // delete or move it instead of refusing.
    for (const ArchiveResult& r : {DeleteGame(ip(), u"外部"_qs, u"01"_qs), DeleteOpponent(ip(), u"外部"_qs),
                                   MoveGame(ArchiveDirection::Archive, ip(), ar(), u"外部"_qs, u"01"_qs)}) {
        EXPECT_EQ(r.status, Status::Refused);
        EXPECT_TRUE(r.notice.prompt.contains(ip() + u"/外部"_qs)) << r.notice.prompt.toStdString();
    }
    EXPECT_EQ(now(), before);
    EXPECT_EQ(readFileBytes(keep), QByteArray("precious"));
}

TEST_F(ArchiveOperationsTest, ALinkedRecordIsDeletedAsALinkOnly) {
    QTemporaryDir outside;
    const QString keep = outside.filePath(u"x.txt"_qs);
    ASSERT_TRUE(saveFileBytes(keep, "precious").ok());
    symlink(keep, kIP + u"/山田/03.txt"_qs);
    EXPECT_EQ(DeleteGame(ip(), kYamada, u"03"_qs).status, Status::Done);
    // `before` was not taken again after the link was made, so being equal to it means that the
    // link is gone and the rest is unchanged.
    EXPECT_EQ(now(), before);
    EXPECT_EQ(readFileBytes(keep), QByteArray("precious"));
}

TEST_F(ArchiveOperationsTest, AGameThatCannotBeDeletedIsToldWithItsPath) {
    // A folder stands under the record's name, with another inside it, so removing it as a file
    // fails. The name is there, and the answer is Failed, not the OutOfDate of a game that is
    // missing.
    QDir().mkpath(home.file(kIP + u"/山田/03.txt/inner"_qs));
    before = now();
    const ArchiveResult r = DeleteGame(ip(), kYamada, u"03"_qs);
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_EQ(r.notice.title, u"消去できませんでした。"_qs);
    EXPECT_TRUE(r.notice.prompt.contains(ip() + u"/山田/03.txt"_qs));
    EXPECT_TRUE(r.notice.prompt.contains(u"何も変更していません。"_qs));
    EXPECT_EQ(now(), before);
}

// An opponent's folder is deleted only when empty: whatever else is in it is the user's, and is named.
TEST_F(ArchiveOperationsTest, AnOpponentsFolderIsDeletedOnlyWhenEmpty) {
    QDir().mkpath(home.file(kIP + u"/佐藤"_qs));
    const ArchiveResult r = DeleteOpponent(ip(), u"佐藤"_qs);
    EXPECT_EQ(r.status, Status::Done);
    EXPECT_EQ(r.notice, (Notice{u"佐藤 さんを消去しました。"_qs, u"対局者を消去しました。"_qs}));
    // The folder was made after `before` was taken, so equality shows that it is gone.
    EXPECT_EQ(now(), before);
}

TEST_F(ArchiveOperationsTest, AnOpponentIsNotDeletedWithAnythingInIt) {
    QTemporaryDir outside;
    ASSERT_TRUE(saveFileBytes(outside.filePath(u"kept"_qs), "kept").ok());
    struct Case {
        const char* what;
        // Run once the folder has been made anew, so that each case has just its own entry in it.
        std::function<void()> put;
        Status status;
        const char16_t* named; // in the message
    };
    // There are two groups of answers. What counts as a record gives OutOfDate and the message
    // that the lists are filled again; the other entries give Refused and are named in the
    // message. A dangling link called 01.txt belongs to the second group, as the name alone does
    // not make a record. A folder is named with a slash after it, "sub/".
    const Case cases[] = {
        {"a record with an upper-case extension", [&] { home.writeBytes(kIP + u"/佐藤/第１局.TXT"_qs, "r"); },
         Status::OutOfDate, u"一覧を新しくします"},
        {"a record written since the lists were filled",
         [&] { home.writeBytes(kIP + u"/佐藤/01.txt"_qs, "r"); }, Status::OutOfDate, u"一覧を新しくします"},
        {"a file of another name", [&] { home.writeBytes(kIP + u"/佐藤/memo.doc"_qs, "notes"); },
         Status::Refused, u"memo.doc"},
        {"a hidden record", [&] { home.writeBytes(kIP + u"/佐藤/.01.txt"_qs, "h"); }, Status::Refused,
         u".01.txt"},
        {"a link", [&] { symlink(outside.filePath(u"kept"_qs), kIP + u"/佐藤/link"_qs); }, Status::Refused,
         u"link"},
        {"a dangling link", [&] { symlink(outside.filePath(u"gone"_qs), kIP + u"/佐藤/01.txt"_qs); },
         Status::Refused, u"01.txt"},
        {"a folder", [&] { home.writeBytes(kIP + u"/佐藤/sub/a"_qs, "a"); }, Status::Refused, u"sub/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before put there. removeRecursively() removes a link itself without
        // going into its target, and it accepts a folder that does not exist, as in the first
        // case.
        QDir(home.file(kIP + u"/佐藤"_qs)).removeRecursively();
        QDir().mkpath(home.file(kIP + u"/佐藤"_qs));
        c.put();
        before = now();
        // The check and the deletion must answer alike. The deletion's result is wrapped in an
        // optional so that both fit in one list; the check must hold a value here, because
        // something stands in the way.
        for (const std::optional<ArchiveResult>& r :
             {CheckOpponentDeletable(ip(), u"佐藤"_qs), std::optional(DeleteOpponent(ip(), u"佐藤"_qs))}) {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->status, c.status);
            EXPECT_TRUE(r->notice.prompt.contains(QString::fromUtf16(c.named)))
                << r->notice.prompt.toStdString();
            EXPECT_TRUE(r->notice.prompt.contains(u"何も変更していません。"_qs));
        }
        EXPECT_EQ(now(), before);
    }
    EXPECT_EQ(readFileBytes(outside.filePath(u"kept"_qs)), QByteArray("kept"));
}

// A record whose extension is upper case keeps its name when it moves.
TEST_F(ArchiveOperationsTest, ARecordWithAnUpperCaseExtensionMovesUnderItsOwnName) {
    home.writeBytes(kIP + u"/山田/第１局.TXT"_qs, "upper");
    before = now();
    // The game is given by its name without the extension, so the operation has to find the .TXT
    // spelling itself and carry it over to the target.
    EXPECT_EQ(MoveGame(ArchiveDirection::Archive, ip(), ar(), kYamada, u"第１局"_qs).status, Status::Done);
    QMap<QString, QByteArray> expected = moved(kIP + u"/山田/第１局.TXT"_qs, kAR + u"/山田/第１局.TXT"_qs);
    expected[kAR + u"/山田"_qs] = "/";
    EXPECT_EQ(now(), expected);

    // Back again, where a "第１局.txt" has been made meanwhile: neither is replaced.
    home.writeBytes(kIP + u"/山田/第１局.txt"_qs, "lower");
    before = now();
    // 第１局.txt and 第１局.TXT are two files but one game name. Moved in beside the other, the record
    // would leave the opponent with two games of the same name.
    EXPECT_EQ(MoveGame(ArchiveDirection::Restore, ar(), ip(), kYamada, u"第１局"_qs).status, Status::Refused);
    EXPECT_EQ(now(), before);
}

// --- Archiving and restoring ---------------------------------------------------------------------------

TEST_F(ArchiveOperationsTest, ArchivingMovesTheRecordByteForByteAndMakesTheOpponentsFolder) {
    const ArchiveResult r = MoveGame(ArchiveDirection::Archive, ip(), ar(), kYamada, u"02"_qs);
    EXPECT_EQ(r.status, Status::Done);
    EXPECT_EQ(r.notice, (Notice{u"山田 さんの 02 局を退避しました。"_qs, u"棋譜データを退避しました。"_qs}));
    QMap<QString, QByteArray> expected = moved(kIP + u"/山田/02.txt"_qs, kAR + u"/山田/02.txt"_qs);
    expected[kAR + u"/山田"_qs] = "/";
    EXPECT_EQ(now(), expected);

    // Restored into the folder that is still there.
    const ArchiveResult back = MoveGame(ArchiveDirection::Restore, ar(), ip(), kYamada, u"02"_qs);
    EXPECT_EQ(back.notice,
              (Notice{u"山田 さんの 02 局を復帰しました。"_qs, u"棋譜データを復帰しました。"_qs}));
    // Going back leaves the archive's 山田 folder behind, now empty, so the result is `before` with
    // that one entry more.
    expected = before;
    expected[kAR + u"/山田"_qs] = "/";
    EXPECT_EQ(now(), expected);
}

// A game's backup of its last change moves with it, both ways, and goes when the game is deleted.
TEST_F(ArchiveOperationsTest, TheGamesBackupMovesAndGoesWithItsGame) {
    // The record's own bytes are not "after", and the backup still has to move: what counts is the
    // names of opponent and game, not whether the backup fits the record.
    ASSERT_TRUE(SaveGameBackup(GameBackupPath(ip(), kYamada, u"02"_qs), "before", "after").ok());
    const auto backupIn = [&](const QString& folder) {
        return ReadGameBackup(GameBackupPath(folder, kYamada, u"02"_qs));
    };
    ASSERT_TRUE(MoveGame(ArchiveDirection::Archive, ip(), ar(), kYamada, u"02"_qs).done());
    EXPECT_FALSE(backupIn(ip()));
    ASSERT_TRUE(backupIn(ar()));
    EXPECT_EQ(backupIn(ar())->before, "before");
    // Shows that the second part of the backup came along too, not just the earlier bytes.
    EXPECT_TRUE(backupIn(ar())->heldBy("after"));
    ASSERT_TRUE(MoveGame(ArchiveDirection::Restore, ar(), ip(), kYamada, u"02"_qs).done());
    EXPECT_FALSE(backupIn(ar()));
    ASSERT_TRUE(backupIn(ip()));
    ASSERT_TRUE(DeleteGame(ip(), kYamada, u"02"_qs).done());
    EXPECT_FALSE(backupIn(ip()));
    EXPECT_FALSE(QFileInfo::exists(OpponentBackupsFolder(ip(), kYamada))) << "its empty folder goes too";
}

// What an imported game's SGF file said moves with the game, both ways, and goes when it is deleted.
TEST_F(ArchiveOperationsTest, TheGamesKeptSgfInformationMovesAndGoesWithItsGame) {
    KeptSgfInfo info;
    info.set(u"PB"_qs, u"柯洁"_qs);
    info.set(u"RE"_qs, u"W+R"_qs);
    ASSERT_TRUE(SaveKeptSgfInfo(KeptSgfInfoPath(ip(), kYamada, u"02"_qs), info).ok());
    // Gives no values where nothing is kept, so the same call checks both that the information
    // arrived and that it left.
    const auto infoIn = [&](const QString& folder) {
        return KeptSgfInfoOf(folder, kYamada, u"02"_qs).values;
    };
    ASSERT_TRUE(MoveGame(ArchiveDirection::Archive, ip(), ar(), kYamada, u"02"_qs).done());
    EXPECT_TRUE(infoIn(ip()).empty());
    EXPECT_EQ(infoIn(ar()), info.values);
    ASSERT_TRUE(MoveGame(ArchiveDirection::Restore, ar(), ip(), kYamada, u"02"_qs).done());
    EXPECT_TRUE(infoIn(ar()).empty());
    EXPECT_EQ(infoIn(ip()), info.values);
    ASSERT_TRUE(DeleteGame(ip(), kYamada, u"02"_qs).done());
    EXPECT_TRUE(infoIn(ip()).empty());
    EXPECT_FALSE(QFileInfo::exists(OpponentKeptSgfInfoFolder(ip(), kYamada))) << "its empty folder goes too";
}

TEST_F(ArchiveOperationsTest, ARecordOfTheSameNameInTheTargetIsNeverReplaced) {
    // Other bytes than the 01 in progress has, so a replacement would show in the snapshot.
    home.writeBytes(kAR + u"/山田/01.txt"_qs, "archived earlier");
    before = now();
    const ArchiveResult r = MoveGame(ArchiveDirection::Archive, ip(), ar(), kYamada, u"01"_qs);
    EXPECT_EQ(r.status, Status::Refused);
    EXPECT_EQ(r.notice.title, u"退避できません。"_qs);
    EXPECT_TRUE(r.notice.prompt.contains(ar() + u"/山田/01.txt"_qs));
    EXPECT_TRUE(r.notice.prompt.contains(u"何も変更していません。"_qs));
    EXPECT_EQ(now(), before);
}

TEST_F(ArchiveOperationsTest, SourceAndTargetTheSameFolderIsRefused) {
    for (auto d : {ArchiveDirection::Archive, ArchiveDirection::Restore}) {
        // The slash makes the two paths differ as text, yet they are one folder. 田中's 05 is in it,
        // so the refusal cannot come from a missing game.
        EXPECT_EQ(MoveGame(d, ar(), ar() + u"/"_qs, u"田中"_qs, u"05"_qs).status, Status::Refused);
        // 山田 has games, which would stop the move of the opponent too; the notice must still be
        // the one about the folders.
        EXPECT_EQ(MoveOpponent(d, ip(), ip(), kYamada).notice, SameFolderNotice(d));
    }
    EXPECT_EQ(SameFolderNotice(ArchiveDirection::Archive).title, u"退避できません。"_qs);
    EXPECT_EQ(now(), before);
}

TEST_F(ArchiveOperationsTest, ATargetFolderThatIsAFileIsToldAndNothingChanges) {
    // A file takes the name of the folder that the move needs, so the folder cannot be made and
    // the record has to stay.
    home.writeBytes(kAR + u"/山田"_qs, "a file");
    before = now();
    const ArchiveResult r = MoveGame(ArchiveDirection::Archive, ip(), ar(), kYamada, u"01"_qs);
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_TRUE(r.notice.prompt.contains(u"何も変更していません。"_qs));
    EXPECT_EQ(now(), before);
}

TEST_F(ArchiveOperationsTest, AnOpponentWithoutGamesMovesAsItsFolder) {
    QDir().mkpath(home.file(kAR + u"/佐藤"_qs));
    before = now();
    const ArchiveResult r = MoveOpponent(ArchiveDirection::Restore, ar(), ip(), u"佐藤"_qs);
    EXPECT_EQ(r.notice, (Notice{u"佐藤 さんを復帰しました。"_qs, u"対局者を復帰しました。"_qs}));
    // An empty folder is a single "/" entry, so its move is that entry under another path.
    EXPECT_EQ(now(), moved(kAR + u"/佐藤"_qs, kIP + u"/佐藤"_qs));

    // Into a folder the opponent has there already.
    QDir().mkpath(home.file(kAR + u"/佐藤"_qs));
    EXPECT_EQ(MoveOpponent(ArchiveDirection::Archive, ip(), ar(), u"佐藤"_qs).status, Status::Done);
    // The folder among the games in progress is gone and the one in the archive stays, which is
    // the picture taken at the start.
    EXPECT_EQ(now(), before);
}

TEST_F(ArchiveOperationsTest, AnOpponentWhoseFolderIsNotEmptyStaysWhereItWas) {
    // Moving an opponent does not take games along: a record that turned up in the folder stops
    // the move.
    home.writeBytes(kIP + u"/佐藤/added meanwhile.txt"_qs, "a game");
    before = now();
    const ArchiveResult r = MoveOpponent(ArchiveDirection::Archive, ip(), ar(), u"佐藤"_qs);
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_EQ(r.notice.title, u"退避できませんでした。"_qs);
    EXPECT_TRUE(r.notice.prompt.contains(ip() + u"/佐藤"_qs));
    EXPECT_TRUE(r.notice.prompt.contains(u"フォルダーが空ではありません。"_qs));
    EXPECT_EQ(now(), before) << "the folder made among the archived games is removed again";
}

// These functions put texts together and touch no files, so the test does without the fixture and
// its folder.
TEST(ArchiveNotices, QuestionsAndAnswersAsTheWindowShowsThem) {
    const QString o = u"A"_qs, g = u"01"_qs;
    // The notice as made comes first and the one expected second, each with its prompt before its
    // title. A plain number gets its counter: "01" becomes "01 局".
    const std::pair<Notice, Notice> cases[] = {
        {NoOpponentChosenNotice(), {u"対局者を選択してください。"_qs, u"対局者が指定されていません。"_qs}},
        {NoGameChosenNotice(), {u"対局名を選択してください。"_qs, u"対局名が指定されていません。"_qs}},
        {DeleteGameQuestion(o, g),
         {u"A さんの 01 局を消去します。よろしいですか？"_qs, u"棋譜データ消去の確認"_qs}},
        {DeleteOpponentQuestion(o),
         {u"A さんを消去します。フォルダーは空で、消去されるファイルはありません（0 個）。消去は元に戻せませ"
          u"ん。よろしいですか？"_qs,
          u"対局者消去の確認"_qs}},
        {MoveGameQuestion(ArchiveDirection::Archive, o, g),
         {u"A さんの 01 局を退避します。よろしいですか？"_qs, u"棋譜データ退避の確認"_qs}},
        {MoveGameQuestion(ArchiveDirection::Restore, o, g),
         {u"A さんの 01 局を復帰します。よろしいですか？"_qs, u"棋譜データ復帰の確認"_qs}},
        {MoveOpponentQuestion(ArchiveDirection::Archive, o),
         {u"A さんを退避します。よろしいですか？"_qs, u"対局者退避の確認"_qs}},
        {MoveOpponentQuestion(ArchiveDirection::Restore, o),
         {u"A さんを復帰します。よろしいですか？"_qs, u"対局者復帰の確認"_qs}},
        {OpponentMovedNotice(ArchiveDirection::Archive, o),
         {u"A さんを退避しました。"_qs, u"対局者を退避しました。"_qs}},
        // A name that ends in 局 gets no second one.
        {DeleteGameQuestion(o, u"第３局"_qs),
         {u"A さんの 第３局を消去します。よろしいですか？"_qs, u"棋譜データ消去の確認"_qs}},
        {GameDeletedNotice(o, u"第３局"_qs),
         {u"A さんの 第３局を消去しました。"_qs, u"棋譜データを消去しました。"_qs}},
        {MoveGameQuestion(ArchiveDirection::Restore, o, u"第３局"_qs),
         {u"A さんの 第３局を復帰します。よろしいですか？"_qs, u"棋譜データ復帰の確認"_qs}},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected) << expected.prompt.toStdString();
}

} // namespace
