// A record changed on disk while the window shows it: another computer's moves brought in by a sync
// client, a line cut off by a sync that stopped, a file rewritten or shortened there. No button writes
// over what the user has not seen.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "form1_fixture.h"
#include "store/game_backup.h"
#include "support/temp_home.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

const QString kOpponent = u"山田"_qs;
const QString kGame = u"第１局"_qs;
const QString kHeader = u"2027/01/01, 0 , 1 , 33 ,黒"_qs;
const QStringList kSavedLines = {
    kHeader,
    RecordLine(u"01-02-2027"_qs, 1, 4, 4),
    RecordLine(u"01-02-2027"_qs, 2, 16, 16),
};

// What the other side did to the file, given the number of the last stone it holds.
enum class Change { AppendedWholeLines, CutOffLine, Rewritten, Shorter };

QString Changed(Change change, const QString& text, int lastStone) {
    switch (change) {
    case Change::AppendedWholeLines:
        return text + RecordText({RecordLine(u"01-06-2027"_qs, lastStone + 1, 16, 4),
                                  RecordLine(u"01-06-2027"_qs, lastStone + 2, 4, 16)});
    case Change::CutOffLine:
        return text + u"01-06-2027, "_qs + QString::number(lastStone + 1) + u" , 16"_qs;
    case Change::Rewritten:
        return QString(text).replace(u" 4 , 4 "_qs, u" 3 , 3 "_qs);
    case Change::Shorter:
        return RecordText(kSavedLines.mid(0, 2));
    }
    return text;
}

enum class Press { SaveMoves, OneMove, EraseFrom, Restore };

struct Case {
    Change change;
    Press press;
    const char* name;
};

class OtherWriter : public Form1Test, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        home.write(u"AutoCapture.dat"_qs, u"0\r\n"_qs);
        writeGame(kOpponent, kGame, RecordText(kSavedLines));
        startShown();
        chooseOpponent(0);
        chooseGame(0);
    }
    QString record() const { return gameText(kOpponent, kGame); }
    void change(Change c, int lastStone) { writeGame(kOpponent, kGame, Changed(c, record(), lastStone)); }
    void press(int index) { QTest::mouseClick(form->Command1[index], Qt::LeftButton); }
};

TEST_P(OtherWriter, NothingIsWrittenOverWhatTheUserHasNotSeen) {
    const Case c = GetParam();
    if (c.press == Press::Restore) {
        // The user's own save, then the other computer's change: 復 元 would take the change away.
        clickBoard(10, 10);
        press(1);
        ASSERT_EQ(form->board().moves().lastSavedRow, 3);
        change(c.change, 3);
    } else {
        if (c.press == Press::SaveMoves) {
            clickBoard(10, 10); // black 3
            clickBoard(3, 3);   // white 4
        }
        change(c.change, 2);
    }
    const QString onDisk = record();
    const QByteArray backupBefore = home.bytes(u"Tmp.txt"_qs);
    boxes.answers = {MsgAnswer::Cancel}; // a question, should one be asked, is declined
    switch (c.press) {
    case Press::SaveMoves:
        press(1);
        break;
    case Press::OneMove:
        press(3);
        break;
    case Press::EraseFrom:
        press(4);
        clickBoard(16, 16); // stone 2, as the board shows it
        break;
    case Press::Restore:
        press(5);
        break;
    }
    EXPECT_EQ(record(), onDisk) << "the file is as the other side left it";
    EXPECT_EQ(home.bytes(u"Tmp.txt"_qs), backupBefore) << "the backup copy is kept as it was";
    if (c.press == Press::OneMove) {
        EXPECT_TRUE(boxes.shown.empty());
        return;
    }
    ASSERT_EQ(boxes.shown.size(), 1u) << "the user is told";
    const QString prompt = boxes.shown.front().prompt;
    if (c.change == Change::AppendedWholeLines) {
        EXPECT_TRUE(prompt.contains(u"ほかで 2 手が加わりました"_qs)) << prompt.toStdString();
    }
    if (c.press == Press::SaveMoves) {
        EXPECT_EQ(form->board().currentRow(), form->board().moves().lastSavedRow + 2)
            << "the user's two entries are still on the board";
    }
}

std::vector<Case> AllCases() {
    const std::pair<Change, const char*> changes[] = {{Change::AppendedWholeLines, "AppendedWholeLines"},
                                                      {Change::CutOffLine, "CutOffLine"},
                                                      {Change::Rewritten, "Rewritten"},
                                                      {Change::Shorter, "Shorter"}};
    const std::pair<Press, const char*> presses[] = {{Press::SaveMoves, "SaveMoves"},
                                                     {Press::OneMove, "OneMove"},
                                                     {Press::EraseFrom, "EraseFrom"},
                                                     {Press::Restore, "Restore"}};
    static std::vector<std::string> names;
    std::vector<Case> cases;
    for (const auto& [change, changeName] : changes)
        for (const auto& [press, pressName] : presses) {
            names.push_back(std::string(changeName) + "_" + pressName);
            cases.push_back({change, press, nullptr});
        }
    for (size_t i = 0; i < cases.size(); ++i)
        cases[i].name = names[i].c_str();
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Form1, OtherWriter, ::testing::ValuesIn(AllCases()),
                         [](const auto& test) { return std::string(test.param.name); });

class SaveAfterOtherMoves : public OtherWriter {};

// The other computer recorded the opponent's 3 and the user's reply 4; here the user enters 5 and 6 on
// the board read before that: they follow as 5 and 6 after the file's 3 and 4, on the user's word.
TEST_F(SaveAfterOtherMoves, TheUsersEntriesFollowTheAddedOnesOnTheirWord) {
    clickBoard(10, 10);
    clickBoard(3, 3);
    change(Change::AppendedWholeLines, 2);
    const QString theirs = record();
    press(1); // OK, the default
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"3 黒 １６・四、4 白 ４・十六"_qs))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"5 黒 １０・十、6 白 ３・三"_qs))
        << boxes.shown[0].prompt.toStdString();
    const QStringList lines = record().split(u"\r\n"_qs, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(record().startsWith(theirs)) << "their lines stay as they are";
    EXPECT_TRUE(lines[5].startsWith(u"05-01-2024, 5 , 10 , 10 ,"_qs)) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].startsWith(u"05-01-2024, 6 , 3 , 3 ,"_qs)) << lines[6].toStdString();
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), theirs) << "復 元 goes back to the file as the other side left it";
    EXPECT_EQ(form->board().moves().lastSavedRow, 6);
    EXPECT_EQ(form->board().currentRow(), 6);
}

// The same card was recorded on the other computer: nothing more is written.
TEST_F(SaveAfterOtherMoves, TheUsersOwnEntriesAlreadyThereAreNotWrittenTwice) {
    clickBoard(16, 4);
    clickBoard(4, 16);
    change(Change::AppendedWholeLines, 2);
    const QString theirs = record();
    press(1);
    EXPECT_EQ(record(), theirs);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"書き足しはしませんでした"_qs));
    EXPECT_EQ(form->board().moves().lastSavedRow, 4);
    EXPECT_EQ(form->board().currentRow(), 4) << "the board shows the record";
}

// One stone came in: the user's stones would change colour. Nothing is written, the board shows the
// record, and the user's entries are named.
TEST_F(SaveAfterOtherMoves, EntriesWhoseColoursWouldTurnAreNamedAndNotWritten) {
    clickBoard(10, 10);
    writeGame(kOpponent, kGame, record() + RecordText({RecordLine(u"01-06-2027"_qs, 3, 16, 4)}));
    const QString theirs = record();
    press(1);
    EXPECT_EQ(record(), theirs);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"3 黒 １０・十"_qs)) << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(form->board().moves().lastSavedRow, 3);
    EXPECT_EQ(form->board().board().at(16, 4), 3) << "the new position is shown";
}

// A stone of the user's on a point the other side has played: not written either.
TEST_F(SaveAfterOtherMoves, AnEntryOnAPointTakenMeanwhileIsNotWritten) {
    clickBoard(16, 4);
    clickBoard(3, 3);
    writeGame(kOpponent, kGame,
              record() + RecordText({RecordLine(u"01-06-2027"_qs, 3, 17, 17),
                                     RecordLine(u"01-06-2027"_qs, 4, 16, 4)}));
    const QString theirs = record();
    press(1);
    EXPECT_EQ(record(), theirs);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"記録しませんでした"_qs));
}

} // namespace

namespace {

// A sync client brought another computer's backup copy, of another game: 復 元 never puts it over this
// game. The game's own backup of its last change undoes that change instead.
TEST_F(SaveAfterOtherMoves, ABackupCopyThatIsNotThisWindowsIsNeverPutBack) {
    clickBoard(10, 10);
    press(1);
    const QString saved = record();
    const QString otherGame =
        RecordText({u"2027/01/02, 0 , 1 , 33 ,白"_qs, RecordLine(u"01-03-2027"_qs, 1, 17, 4)});
    home.write(u"Tmp.txt"_qs, otherGame);
    press(5);
    EXPECT_NE(record(), otherGame);
    EXPECT_EQ(record(), RecordText(kSavedLines)) << "the game's own backup undid the save of black 3";
    EXPECT_EQ(home.text(u"Tmp.txt"_qs), otherGame) << "the other computer's copy is left alone";
    EXPECT_NE(saved, record());
}

} // namespace

namespace {

// The backups travel with a synced data folder: another computer's backup of its change to this game is
// never put back here, which would take that computer's move away without a word.
TEST_F(SaveAfterOtherMoves, AnotherComputersBackupOfTheGameIsNotRestoredHere) {
    // The other computer recorded black 3; its backup of that change came here with the record.
    const QByteArray before = home.bytes(gameFile(kOpponent, kGame));
    writeGame(kOpponent, kGame, record() + RecordText({RecordLine(u"01-06-2027"_qs, 3, 16, 4)}));
    const QString withTheirMove = record();
    test::TempHome other;
    const QString theirs = GameBackupPath(other.file(u"対局中棋譜"_qs), kOpponent, kGame);
    ASSERT_TRUE(SaveGameBackup(theirs, before, home.bytes(gameFile(kOpponent, kGame))).ok());
    const QString here = GameBackupPath(home.file(u"対局中棋譜"_qs), kOpponent, kGame);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(here).path()));
    ASSERT_TRUE(QFile::copy(theirs, here));
    chooseGame(0);
    EXPECT_FALSE(form->Command1[5]->isEnabled());
    form->recordingPanel().Command1_Click(Form1::Restore);
    EXPECT_EQ(record(), withTheirMove);
}

} // namespace
