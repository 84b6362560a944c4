// Saving into a record that could not be read whole: what the user is told and asked, and what is written.
#include <QPushButton>

#include "form1_fixture.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

const QString kOpponent = u"山田太郎"_qs;
const QString kGame = u"第１局"_qs;
const QString kHeader = u"2024/03/02, 0 , 1 , 31 ,黒"_qs;

class DamagedRecord : public Form1Test {
protected:
    void open(const QByteArray& bytes) {
        home.writeBytes(gameFile(kOpponent, kGame), bytes);
        startShown();
        chooseOpponent(0);
        chooseGame(0);
    }
    QByteArray savedBytes() const { return home.bytes(gameFile(kOpponent, kGame)); }
};

} // namespace

// New moves after a line that stops the reading would vanish from the board at once: they are not
// saved; the user learns which line stops the reading and may open the file to mend it.
TEST_F(DamagedRecord, ALineThatStopsTheReadingIsNamedAndTheFileOfferedToTheEditor) {
    const QByteArray bytes =
        encodeCp932(RecordText({kHeader, RecordLine(u"03-09-2024"_qs, 1, 16, 4), u"03-09-2024, 2 , 4"_qs,
                                RecordLine(u"03-09-2024"_qs, 3, 4, 4)}))
            .value();
    open(bytes);
    ASSERT_EQ(boxes.shown.size(), 1u) << "told once when the game is chosen";
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"3行目を読めませんでした"_qs));
    boxes.shown.clear();

    clickBoard(10, 10);
    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u) << prompts().join(u'\n').toStdString();
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"3行目から先を読めません"_qs));
    EXPECT_EQ(editor.opened, QStringList{home.file(gameFile(kOpponent, kGame))});
    EXPECT_EQ(savedBytes(), bytes);
    EXPECT_FALSE(home.exists(u"Tmp.txt"_qs));
    EXPECT_EQ(form->board().board().at(10, 10), 2) << "the entry stays on the board";

    // Cancel: nothing opened, nothing written.
    boxes.shown.clear();
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(editor.opened.size(), 1);
    EXPECT_EQ(savedBytes(), bytes);
}

// After a line that was only skipped the user may still agree to save, and the new move reads back.
TEST_F(DamagedRecord, AfterASkippedLineTheSaveWithConsentReadsBack) {
    open(encodeCp932(RecordText({kHeader, RecordLine(u"03-09-2024"_qs, 1, 16, 4),
                                 RecordLine(u"03-09-2024"_qs, 2, 4, 25)}))
             .value());
    boxes.shown.clear();
    clickBoard(10, 10);
    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.endsWith(u"記録してよろしいですか？"_qs));
    EXPECT_EQ(form->board().board().at(10, 10), 2) << "read back after the save";
    EXPECT_TRUE(editor.opened.isEmpty());
}

// A record in another encoding is told once when it is chosen and never written over without consent.
TEST_F(DamagedRecord, UndecodableCharactersAreToldWhenTheGameIsChosen) {
    const QByteArray bytes =
        RecordText({kHeader, RecordLine(u"03-09-2024"_qs, 1, 16, 4, u"右上隅小目"_qs)}).toUtf8();
    open(bytes);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"読み取れない文字"_qs))
        << prompts().join(u'\n').toStdString();
    boxes.shown.clear();
    clickBoard(10, 10);
    boxes.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.endsWith(u"記録してよろしいですか？"_qs));
    EXPECT_EQ(savedBytes(), bytes);
}

// A header line that cannot be read leaves no colour, handicap or komi to show: the game's label says
// that the header cannot be read and the other two stay empty, also after a game whose header was shown.
TEST_F(DamagedRecord, AnUnreadableHeaderIsSaidSoInTheGamesLabel) {
    const struct {
        const char* what;
        QString firstLine;
    } cases[] = {
        {"one word", u"見出し"_qs},
        {"four fields", u"2024/03/02, 0 , 1 , 31"_qs},
        {"six fields", u"2024/03/02, 0 , 1 , 31 ,黒, 余り"_qs},
        {"stone-number offset out of range", u"2024/03/02,-20 , 1 , 31 ,黒"_qs},
        {"no line at all", QString()},
    };
    home.write(gameFile(kOpponent, u"第０局"_qs),
               RecordText({kHeader, RecordLine(u"03-09-2024"_qs, 1, 4, 4)}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        home.writeBytes(
            gameFile(kOpponent, kGame),
            c.firstLine.isEmpty()
                ? QByteArray()
                : encodeCp932(RecordText({c.firstLine, RecordLine(u"03-09-2024"_qs, 1, 16, 4)})).value());
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        ASSERT_EQ(form->Label14[0]->text(), u"第０局 (黒) 24/3/2"_qs);
        boxes.shown.clear();
        chooseGame(1);
        EXPECT_EQ(form->Label14[0]->text(), u"（見出しを読めません）"_qs);
        EXPECT_LE(form->Label14[0]->fontMetrics().horizontalAdvance(form->Label14[0]->text()),
                  form->Label14[0]->width())
            << "read whole, not cut at the label's end";
        EXPECT_EQ(form->Label14[1]->text(), QString());
        EXPECT_EQ(form->Label14[2]->text(), QString());
        ASSERT_EQ(boxes.shown.size(), 1u) << "the reading is told as well";
        EXPECT_TRUE(boxes.shown[0].prompt.contains(u"1行目"_qs)) << boxes.shown[0].prompt.toStdString();
        EXPECT_EQ(state.GameUserColour, QString()) << "nothing of the game before";

        QTest::mouseClick(form->Command1[0], Qt::LeftButton); // 再表示
        EXPECT_EQ(form->Label14[0]->text(), u"（見出しを読めません）"_qs);
        EXPECT_EQ(form->Label14[1]->text(), QString());
    }
}
