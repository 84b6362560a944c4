// Typing through an input method into every field that checks what it is given: the reading is
// composed (preedit), then the converted text is committed. A refused commit gives one message, shown
// after the commit's event has returned, and leaves the field as it was; the input method delivering the
// same commit again while the message is on the screen changes nothing.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "address/form5_fixture.h"
#include "mainwin/comment_text.h"
#include "mainwin/form1_fixture.h"
#include "reply/form4_fixture.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::Form4Test;
using rupora::test::Form5Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

// The event carries preedit text and no commit string, so the field may display the reading but
// its text() must not contain it.
void Compose(QWidget* field, const QString& reading) {
    QInputMethodEvent preedit(reading, {});
    QCoreApplication::sendEvent(field, &preedit);
}

// The event's preedit text is empty, so it also ends any composition in progress. sendEvent
// returns only after the field has handled it, which lets a test look at the field before anything
// postponed has run.
void Commit(QWidget* field, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(field, &commit);
}

struct RefusedCommit {
    const char* name;
    QString before;  // the field's text when the user starts composing
    QString reading; // composed first; empty: committed directly
    QString commit;
    QString told; // a part of the one message
};

// googletest finds this overload through the namespace of the type and prints the case's name in
// place of the raw bytes of the struct.
void PrintTo(const RefusedCommit& c, std::ostream* out) {
    *out << c.name;
}

QString Repeated(const QString& text, int times) {
    QString out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// 26 characters and the 5 of the commit make 31, one past the limit of 30. The heart fails for its
// character, not its length, as its box holds only four. Each refusal is tried both after
// composing and as a direct commit.
const RefusedCommit kCommentCases[] = {
    {"PastTheLimit", Repeated(u"あ"_qs, 26), u"やまだたろう"_qs, u"ヤマダ太郎"_qs, u"30文字まで"_qs},
    {"PastTheLimitDirect", Repeated(u"あ"_qs, 26), QString(), u"ヤマダ太郎"_qs, u"30文字まで"_qs},
    {"NotInCodePage932", u"左上隅星"_qs, u"はーと"_qs, u"♡"_qs, u"「♡」"_qs},
    {"NotInCodePage932Direct", u"左上隅星"_qs, QString(), u"♡"_qs, u"「♡」"_qs},
};

class CommentCommit : public Form1Test, public ::testing::WithParamInterface<RefusedCommit> {
protected:
    void SetUp() override {
        // One recorded move, so that the click at the end of the set-up makes move 2.
        writeGame(u"山田"_qs, u"第１局"_qs,
                  RecordText({u"2024/01/05, 0 , 1 , 33 ,黒"_qs,
                              RecordLine(u"01-10-2024"_qs, 1, 16, 4, u"右上隅星"_qs)}));
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        clickBoard(4, 4); // move 2, not saved: its comment is the box's
    }
};

TEST_P(CommentCommit, IsRefusedOnceAndTheBoxKeepsItsText) {
    const RefusedCommit& c = GetParam();
    QLineEdit* box = form->Text3;
    box->setFocus();
    box->setText(c.before);
    // The cursor stands inside the text, not at its end, so a refusal that restored the text but
    // not the cursor would be noticed.
    box->setCursorPosition(2);
    // A copy, not a reference: the move's text is compared with it after the refusal, when the
    // board's own row could have changed.
    const MoveRow row = form->board().moves()[2];
    // The move holds the box's text at a fixed width. This confirms that setText has reached the
    // move before the commit is tried.
    ASSERT_EQ(row.text, fixedWidth(c.before, kTextWidth));
    int again = 0;
    // Runs while a message is on the screen and delivers the same commit again. The counter stops
    // it after three times; without that, a box that answered each delivery with a new message
    // would keep the test going for ever.
    boxes.whileShown = [&] {
        if (again++ < 3) Commit(box, c.commit);
    };

    if (!c.reading.isEmpty()) {
        Compose(box, c.reading);
        EXPECT_EQ(box->text(), c.before) << "text being composed is not the box's yet";
        EXPECT_TRUE(boxes.shown.empty()) << "nor is it checked";
    }
    Commit(box, c.commit);
    EXPECT_EQ(box->text(), c.before) << "put back at once";
    EXPECT_TRUE(boxes.shown.empty()) << "no message inside the input method's event";
    // The message is postponed until the commit's event has returned, so it appears, and
    // whileShown runs, only here.
    afterTheEvent();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(c.told)) << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(box->text(), c.before) << "the commit delivered again is not taken in";
    EXPECT_EQ(box->cursorPosition(), 2);
    EXPECT_EQ(form->board().moves()[2].text, row.text);

    // The box goes on taking what fits.
    boxes.whileShown = nullptr;
    // Two characters more fit in every case: 26 + 2 = 28 is within 30, and 左上隅星 becomes 左上ツケ隅星.
    Commit(box, u"ツケ"_qs);
    afterTheEvent();
    // The list of messages was not cleared, so a count still at 1 means that this commit caused
    // none.
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(box->text(), c.before.left(2) + u"ツケ"_qs + c.before.mid(2));
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(InputMethod, CommentCommit, ::testing::ValuesIn(kCommentCases),
                         [](const auto& test) { return std::string(test.param.name); });

class ReplyCommit : public Form4Test {};

TEST_F(ReplyCommit, CharacterCodePage932LacksIsRefusedOnce) {
    writeGames();
    Form4& f = openReply();
    const QString before = f.Text1->toPlainText();
    // With an empty text, a refusal that wiped the whole reply would go unnoticed.
    ASSERT_FALSE(before.isEmpty());
    f.Text1->setFocus();
    f.Text1->moveCursor(QTextCursor::End);
    int again = 0;
    boxes.whileShown = [&] {
        if (again++ < 3) Commit(f.Text1, u"♡"_qs);
    };
    Compose(f.Text1, u"はーと"_qs);
    Commit(f.Text1, u"♡"_qs);
    EXPECT_TRUE(boxes.shown.empty());
    afterTheEvent();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"「♡」"_qs));
    EXPECT_EQ(f.Text1->toPlainText(), before);
    // The cursor was at the end before the commit, so its position equals the length of the text.
    EXPECT_EQ(f.Text1->textCursor().position(), int(before.size()));

    boxes.whileShown = nullptr;
    // Text that is accepted goes in during the event itself, so no afterTheEvent() is needed
    // before the check.
    Commit(f.Text1, u"よろしく"_qs);
    EXPECT_EQ(f.Text1->toPlainText(), before + u"よろしく"_qs);
}

class AddressCommit : public Form5Test {};

TEST_F(AddressCommit, CharacterCodePage932LacksIsRefusedOnceInALine) {
    writeOpponents();
    Form5& f = openAddress();
    QLineEdit* line = f.Text2[1];
    const QString before = line->text();
    line->setFocus();
    // After the first character, so that both the text and a cursor inside it have to be restored.
    line->setCursorPosition(1);
    int again = 0;
    boxes.whileShown = [&] {
        if (again++ < 3) Commit(line, u"♡"_qs);
    };
    Compose(line, u"はーと"_qs);
    Commit(line, u"♡"_qs);
    EXPECT_TRUE(boxes.shown.empty());
    afterTheEvent();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"「♡」"_qs));
    EXPECT_EQ(line->text(), before);
    EXPECT_EQ(line->cursorPosition(), 1);
}

struct PostalCommit {
    const char* name;
    int box;         // the box that has the focus
    QString reading; // composed first
    QString commit;
    QStringList boxes; // the seven boxes after it
    int focus;         // the box with the focus after it; 7: the first address line
    QString told;      // a part of the one message, or empty for none
};

// Digits go one to a box from the focused box on, as ASCII, and the hyphen takes no box. Starting
// from 1000005, 99 committed in box 2 fills boxes 2 and 3, giving 1099005 with the focus on box 4.
// In box 5, 1 and 2 fill the last two boxes, and the 3 left over is named in the message.
const PostalCommit kPostalCases[] = {
    {"FullWidth",
     0,
     u"１０００００１"_qs,
     u"１０００００１"_qs,
     {u"1"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"1"_qs},
     7,
     QString()},
    {"Ascii",
     0,
     u"1000001"_qs,
     u"1000001"_qs,
     {u"1"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"1"_qs},
     7,
     QString()},
    {"WithHyphen",
     0,
     QString(),
     u"５３０－０００１"_qs,
     {u"5"_qs, u"3"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"1"_qs},
     7,
     QString()},
    {"FromTheThirdBox",
     2,
     QString(),
     u"９９"_qs,
     {u"1"_qs, u"0"_qs, u"9"_qs, u"9"_qs, u"0"_qs, u"0"_qs, u"5"_qs},
     4,
     QString()},
    {"MoreThanFits",
     5,
     QString(),
     u"１２３"_qs,
     {u"1"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"1"_qs, u"2"_qs},
     7,
     u"「3」"_qs},
    {"OneFullWidthDigit",
     1,
     u"７"_qs,
     u"７"_qs,
     {u"1"_qs, u"7"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"5"_qs},
     2,
     QString()},
};

void PrintTo(const PostalCommit& c, std::ostream* out) {
    *out << c.name;
}

class PostalBoxCommit : public Form5Test, public ::testing::WithParamInterface<PostalCommit> {};

TEST_P(PostalBoxCommit, SpreadsOneDigitPerBox) {
    const PostalCommit& c = GetParam();
    writeOpponents(); // 1000005
    Form5& f = openAddress();
    f.Text1[c.box]->setFocus();
    if (!c.reading.isEmpty()) Compose(f.Text1[c.box], c.reading);
    Commit(f.Text1[c.box], c.commit);
    // Lets a postponed message appear before the boxes, the focus and the messages are checked.
    afterTheEvent();
    EXPECT_EQ(boxTexts(f), c.boxes);
    // Index 7 is one past the last postal box and stands for the first address line. The cast
    // gives both branches the type QWidget*.
    QWidget* focus = c.focus < 7 ? static_cast<QWidget*>(f.Text1[c.focus]) : f.Text2[0];
    // The window's focusWidget() names the child that would have the focus even when the desktop
    // has not made the window active, where hasFocus() would be false.
    EXPECT_EQ(f.focusWidget(), focus);
    if (c.told.isEmpty()) {
        EXPECT_TRUE(boxes.shown.empty());
    } else {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].prompt.contains(c.told)) << boxes.shown[0].prompt.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(InputMethod, PostalBoxCommit, ::testing::ValuesIn(kPostalCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The move number of the review and print panels, typed with the input method on.
struct StartFieldCommit {
    const char* name;
    int panel; // the menu item: 1 review, 2 print
    QString commit;
    QString field; // the field's text after it
    int stone;     // the stone whose position is shown; 0: the field was refused
};

// A full-width 2 ends up in the field as an ASCII 2. The kanji for two is a numeral but not a
// digit, so it is refused like letters, and a refused field is left empty.
const StartFieldCommit kStartCases[] = {
    {"ReviewFullWidth", 1, u"２"_qs, u"2"_qs, 2}, {"PrintFullWidth", 2, u"２"_qs, u"2"_qs, 2},
    {"ReviewAscii", 1, u"3"_qs, u"3"_qs, 3},      {"ReviewKanji", 1, u"二"_qs, QString(), 0},
    {"PrintLetters", 2, u"ab"_qs, QString(), 0},
};

void PrintTo(const StartFieldCommit& c, std::ostream* out) {
    *out << c.name;
}

class StartField : public Form1Test, public ::testing::WithParamInterface<StartFieldCommit> {};

TEST_P(StartField, FullWidthDigitsAreDigitsAndOtherTextIsRefused) {
    const StartFieldCommit& c = GetParam();
    // Three stones on different points, so that both numbers the cases ask for, 2 and 3, exist in
    // the game.
    writeGame(u"山田"_qs, u"第１局"_qs,
              RecordText({u"2024/01/05, 0 , 1 , 33 ,黒"_qs, RecordLine(u"01-10-2024"_qs, 1, 4, 4),
                          RecordLine(u"01-10-2024"_qs, 2, 16, 4), RecordLine(u"01-17-2024"_qs, 3, 4, 16)}));
    startShown();
    chooseOpponent(0);
    QTest::mouseClick(form->Label1[c.panel], Qt::LeftButton);
    chooseGame(0);
    QLineEdit* field = c.panel == 1 ? form->Text1 : form->Text2;
    // Stops the test here if the click on the menu did not open the panel that holds this field.
    ASSERT_TRUE(field->isVisible());
    const int rowBefore = form->board().currentRow();
    field->setFocus();
    Compose(field, c.commit);
    Commit(field, c.commit);
    afterTheEvent();
    EXPECT_EQ(field->text(), c.field);
    if (c.stone > 0) {
        EXPECT_TRUE(boxes.shown.empty());
        // currentRow() is a row of the move list, not a stone number, so the stone is looked up
        // first. The result is dereferenced, which requires the stone to be in the game.
        EXPECT_EQ(form->board().currentRow(), *form->board().SearchStoneNoRow(c.stone));
    } else {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].prompt.contains(u"数字"_qs)) << boxes.shown[0].prompt.toStdString();
        EXPECT_EQ(form->board().currentRow(), rowBefore) << "the position shown stays";
    }
}

INSTANTIATE_TEST_SUITE_P(InputMethod, StartField, ::testing::ValuesIn(kStartCases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
