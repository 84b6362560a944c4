// The comment box, the phrase lists and the comma.
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include "form1_fixture.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

// Checks how text put into the comment box Text3 reaches the move list in memory and, after a
// press on Command1[1], the record file. A test clicks the board to open a new row, changes the
// box by typing, pasting or choosing a term, then compares the box with row(n).text and looks in
// boxes.shown for what the user was told. Row 0 is the header and row 1 the saved move, so the
// first new stone lands in row 2.
const QString kHeader = u"2024/01/05, 0 , 1 , 33 ,黒"_qs;
const QString kOneMove = RecordText({kHeader, RecordLine(u"01-10-2024"_qs, 1, 16, 4, u"右上隅星"_qs)});

class Comments : public Form1Test {
protected:
    void SetUp() override {
        // The phrases stand in one comma-separated line, and a term's place in it is the index the
        // tests pass to Combo3: 0 gives 取り, 1 gives ツケ.
        home.write(u"用語.txt"_qs, u"取り,ツケ\r\n"_qs);
        writeGame(u"山田"_qs, u"第１局"_qs, kOneMove);
        writeGame(u"山田"_qs, u"第２局"_qs, RecordText({kHeader}));
        startShown();
        chooseOpponent(0);
        chooseGame(0);
    }
    // Sends the event straight to the box, so no other widget has to take the focus and the test
    // picks the reason itself.
    void loseFocus(Qt::FocusReason reason = Qt::TabFocusReason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(form->Text3, &out);
    }
    const MoveRow& row(int r) const { return form->board().moves()[r]; }
};

TEST_F(Comments, CommaWarnsOncePerFocusLossAndIsSavedFullWidth) {
    clickBoard(4, 4);
    form->Text3->clear();
    form->Text3->insert(u"ツケ,ハネ,ノビ"_qs); // typed
    loseFocus();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, u"コメントにカンマ「，」は使用できません。"_qs);
    EXPECT_EQ(boxes.shown[0].title, u"カンマは使用できない文字です。"_qs);
    EXPECT_EQ(form->Text3->text(), u"ツケ,ハネ,ノビ"_qs) << "the box keeps its text";
    loseFocus();
    EXPECT_EQ(boxes.shown.size(), 2u);
    loseFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(boxes.shown.size(), 2u) << "another window taking the focus is no focus loss here";
    // The typed ASCII commas become full-width ones in the row only, and the text is padded to
    // kTextWidth.
    EXPECT_EQ(row(2).text, fixedWidth(u"ツケ，ハネ，ノビ"_qs, kTextWidth));

    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    const QStringList lines = gameText(u"山田"_qs, u"第１局"_qs).split(u"\r\n"_qs);
    EXPECT_EQ(lines.value(2), RecordLine(u"05-01-2024"_qs, 2, 4, 4, u"ツケ，ハネ，ノビ"_qs));
    // Four commas part the five fields of a line; the two typed ones would make six and split the
    // comment into extra fields.
    EXPECT_EQ(lines.value(2).count(u','), 4);
}

TEST_F(Comments, FullWidthCommaWarnsToo) {
    clickBoard(4, 4);
    form->Text3->setText(u"ツケ，ハネ"_qs);
    loseFocus();
    EXPECT_EQ(boxes.shown.size(), 1u);
    // This is the half-width ideographic comma that joins terms, a different character, so the
    // second focus loss adds no warning.
    form->Text3->setText(u"ツケ､ハネ"_qs);
    loseFocus();
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(Comments, CharacterThatCannotBeStoredIsRefusedAsItIsTyped) {
    clickBoard(4, 4);
    ASSERT_EQ(form->Text3->text(), u"左上隅星"_qs);
    form->Text3->insert(u"😀"_qs);
    // Lets the work left over from the edit run, so that the message and the restored text are
    // there to check.
    afterTheEvent();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"「😀」"_qs)) << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(form->Text3->text(), u"左上隅星"_qs);
    EXPECT_EQ(row(2).text, fixedWidth(u"左上隅星"_qs, kTextWidth));
    // What an input method types for the wave dash is stored as code page 932 has it.
    form->Text3->insert(u"〜"_qs);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// The record keeps 30 characters of a comment. A change that would make the comment longer, typed,
// pasted or a term chosen, is refused whole with a word, and the box and the row keep the comment before.
TEST_F(Comments, NothingBeyondWhatTheRecordKeepsIsTakenSilently) {
    enum class Way { Typed, Pasted, Term };
    // Room left is 30 less the length before: 25 characters leave 5, so a paste of 5 fits and one
    // of 6 is refused. A term added to a non-empty box also costs its joining comma: ､取り is 3
    // characters, so 27 + 3 = 30 fits and 28 + 3 = 31 does not, though 2 are left.
    const struct {
        const char* what;
        QString before;
        Way way;
        QString input; // typed or pasted; the first term ("取り") for Way::Term
        QString after;
        const char16_t* roomLeft; // in the message; none when nothing is refused
    } cases[] = {
        {"the 30th character typed", QString(29, u'あ'), Way::Typed, u"い"_qs, QString(29, u'あ') + u'い',
         nullptr},
        {"the 31st character typed", QString(30, u'あ'), Way::Typed, u"い"_qs, QString(30, u'あ'),
         u"あと0文字"},
        {"a paste that fits", QString(25, u'あ'), Way::Pasted, QString(5, u'い'),
         QString(25, u'あ') + QString(5, u'い'), nullptr},
        {"a paste one too long", QString(25, u'あ'), Way::Pasted, QString(6, u'い'), QString(25, u'あ'),
         u"あと5文字"},
        {"a paste longer than the box", u"ツケ"_qs, Way::Pasted, QString(100, u'い'), u"ツケ"_qs,
         u"あと28文字"},
        {"a term that fits", QString(27, u'あ'), Way::Term, {}, QString(27, u'あ') + u"､取り"_qs, nullptr},
        {"a term one too long", QString(28, u'あ'), Way::Term, {}, QString(28, u'あ'), u"あと2文字"},
    };
    clickBoard(4, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Row 2 serves for the whole table, so the starting text is set and checked in both places
        // before the change is made.
        form->Text3->setText(c.before);
        ASSERT_EQ(row(2).text, fixedWidth(c.before, kTextWidth));
        boxes.shown.clear();
        switch (c.way) {
        case Way::Typed:
            form->Text3->insert(c.input);
            break;
        case Way::Pasted:
            QGuiApplication::clipboard()->setText(c.input);
            form->Text3->paste();
            break;
        case Way::Term:
            Q_EMIT form->Combo3->activated(0);
            break;
        }
        afterTheEvent();
        EXPECT_EQ(form->Text3->text(), c.after);
        EXPECT_EQ(row(2).text, fixedWidth(c.after, kTextWidth)) << "the row holds what the box shows";
        if (!c.roomLeft) {
            EXPECT_TRUE(boxes.shown.empty()) << prompts().join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, u"コメントの文字数"_qs);
        EXPECT_TRUE(boxes.shown[0].prompt.startsWith(u"コメントは30文字までしか記録できません。"_qs));
        EXPECT_TRUE(boxes.shown[0].prompt.contains(QString::fromUtf16(c.roomLeft)))
            << boxes.shown[0].prompt.toStdString();
    }

    // What the box shows is what the record gets.
    form->Text3->setText(QString(29, u'あ') + u'い');
    form->Text3->insert(u"う"_qs);
    QTest::mouseClick(form->Command1[1], Qt::LeftButton);
    const QStringList lines = gameText(u"山田"_qs, u"第１局"_qs).split(u"\r\n"_qs);
    EXPECT_EQ(lines.value(2), RecordLine(u"05-01-2024"_qs, 2, 4, 4, QString(29, u'あ') + u'い'));
}

TEST_F(Comments, TermIsAddedWithTheHalfWidthComma) {
    clickBoard(4, 4);
    form->Text3->setText(u"右上星"_qs);
    Q_EMIT form->Combo3->activated(0);
    EXPECT_EQ(form->Text3->text(), u"右上星､取り"_qs);
    EXPECT_EQ(row(2).text, fixedWidth(u"右上星､取り"_qs, kTextWidth));
    // With an empty box there is nothing to join to, so the term goes in without a comma.
    form->Text3->clear();
    Q_EMIT form->Combo3->activated(1);
    EXPECT_EQ(form->Text3->text(), u"ツケ"_qs);
}

TEST_F(Comments, DescriptionOfAMoveWithoutAnyPhraseEmptiesTheComment) {
    clickBoard(4, 4);
    ASSERT_FALSE(form->Text3->text().isEmpty());
    clickBoard(9, 1); // no stone within reach, no named point
    EXPECT_EQ(form->Combo2->count(), 0);
    // The previous stone's comment must not linger in the box, or it would seem to belong to this
    // move.
    EXPECT_EQ(form->Text3->text(), QString());
    EXPECT_EQ(row(3).text, QString(kTextWidth, u' '));
}

TEST_F(Comments, SameDescriptionTwiceStillGoesIntoTheNewRow) {
    clickBoard(9, 9);
    ASSERT_EQ(form->Text3->text(), u"天元の左上"_qs);
    clickBoard(9, 9); // dropped
    QTest::mouseClick(form->Picture1, Qt::RightButton, {}, PixelOf(9, 9));
    // QLineEdit emits textChanged only when the text differs, so a row filled from that signal
    // alone would stay blank when the box already holds this description.
    clickBoard(9, 9);
    EXPECT_EQ(row(2).text, fixedWidth(u"天元の左上"_qs, kTextWidth));
}

TEST_F(Comments, SavedCommentsAndTheHeaderAreNotWrittenByTheBox) {
    // Shown again: the box is emptied, the last saved comment stays.
    EXPECT_EQ(form->Text3->text(), QString());
    EXPECT_EQ(row(1).text, fixedWidth(u"右上隅星"_qs, kTextWidth));
    // No new stone has been entered yet, so there is no row the box may write to.
    form->Text3->insert(u"あ"_qs); // typed
    EXPECT_EQ(row(1).text, fixedWidth(u"右上隅星"_qs, kTextWidth));

    chooseGame(1);                   // header only: the current row is row 0
    form->Text3->insert(u"メモ"_qs); // typed
    // Row 0 keeps the user's colour in its text field, so a comment written there would replace 黒
    // in the header.
    EXPECT_EQ(row(0).text, fixedWidth(u"黒"_qs, kTextWidth));
    EXPECT_EQ(state.GameUserColour, u"黒"_qs);
}

} // namespace
