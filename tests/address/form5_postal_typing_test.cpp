// A postal code typed into boxes that hold one already: the digits of the old code and the new make a
// complete code after the first key, but the town is looked up only when the seventh box is typed (or the
// focus leaves the boxes), and the focus never leaves the boxes while the digits are typed, by the keyboard
// or by an input method committing them one or several at a time.
#include <QInputMethodEvent>
#include <algorithm>

#include "address/form5_fixture.h"

using namespace rupora;
using namespace rupora::test;

namespace {

enum class Typed { Keys, Commits };

struct NewCode {
    const char* name;
    Typed how;
    QStringList pieces; // each a key or an input method's commit into the box that has the focus
};

int DigitsIn(const QString& piece) {
    return int(std::ranges::count_if(piece, [](QChar c) { return c.isDigit(); }));
}

void PrintTo(const NewCode& c, std::ostream* out) {
    *out << c.name;
}

const NewCode kNewCodes[] = {
    {"Keys", Typed::Keys, {u"1"_qs, u"5"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"1"_qs}},
    {"CommitsOneByOne",
     Typed::Commits,
     {u"１"_qs, u"５"_qs, u"０"_qs, u"０"_qs, u"０"_qs, u"０"_qs, u"１"_qs}},
    {"OneCommitThenTheRest", Typed::Commits, {u"１"_qs, u"５００００１"_qs}},
    {"WithHyphen", Typed::Commits, {u"１５"_qs, u"０－"_qs, u"０００１"_qs}},
};

class Form5PostalTyping : public Form5Test {
protected:
    // 田中's card holds `code` and no address yet; the window opens with the focus in the first box.
    Form5& openForTanaka(const QString& code = u"1000001"_qs) {
        writeOpponents();
        home.write(u"Address/田中.txt"_qs, code + u"\r\n\r\n\r\n\r\n田中様\r\n\r\n"_qs);
        startShown();
        chooseOpponent(1);
        QTest::mouseClick(form->Label1[5], Qt::LeftButton);
        Form5* address = form->addressWindow();
        EXPECT_NE(address, nullptr);
        // Active, as under the user's hands: the focus moves (and is told) only in the active window.
        address->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(address));
        EXPECT_EQ(QApplication::focusWidget(), address->Text1[0]);
        return *address;
    }
    // One piece into the box that has the focus, as the keyboard or the input method sends it.
    static void typePiece(Form5& f, Typed how, const QString& piece) {
        QWidget* box = f.focusWidget();
        if (how == Typed::Keys) {
            QTest::keyClicks(box, piece);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(piece);
        QCoreApplication::sendEvent(box, &commit);
        afterTheEvent();
    }
    static int boxWithFocus(const Form5& f) {
        for (int i = 0; i < 7; ++i)
            if (f.focusWidget() == f.Text1[i]) return i;
        return -1;
    }
};

class NewCodeOverAnOld : public Form5PostalTyping, public ::testing::WithParamInterface<NewCode> {};

TEST_P(NewCodeOverAnOld, IsLookedUpWhenTheSeventhBoxIsTyped) {
    const NewCode& c = GetParam();
    Form5& f = openForTanaka();
    int typed = 0;
    for (qsizetype i = 0; i + 1 < c.pieces.size(); ++i) {
        typePiece(f, c.how, c.pieces[i]);
        typed += DigitsIn(c.pieces[i]);
        EXPECT_EQ(boxWithFocus(f), typed) << "the focus stays in the boxes after piece " << i;
        EXPECT_TRUE(f.Text2[0]->text().isEmpty()) << "nothing looked up after piece " << i;
    }
    typePiece(f, c.how, c.pieces.back());
    EXPECT_EQ(boxTexts(f).join(QString()), u"1500001"_qs);
    EXPECT_EQ(f.Text2[0]->text(), u"東京都渋谷区神宮前"_qs);
    EXPECT_EQ(f.focusWidget(), f.Text2[0]) << "the user goes on with the block number";
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Form5PostalTyping, NewCodeOverAnOld, ::testing::ValuesIn(kNewCodes),
                         [](const auto& test) { return std::string(test.param.name); });

// A digit changed in the middle: looked up once the focus goes on to another field, and the focus stays
// where the user put it. Moving among the boxes, or to a button (which acts on the card as it is shown),
// looks nothing up.
TEST_F(Form5PostalTyping, ACodeChangedInTheMiddleIsLookedUpWhenTheFocusLeavesTheBoxes) {
    Form5& f = openForTanaka();
    f.Text1[5]->setFocus();
    QTest::keyClicks(f.Text1[5], u"1"_qs); // 〒100-0011
    EXPECT_EQ(f.focusWidget(), f.Text1[6]);
    f.Text1[2]->setFocus();
    EXPECT_TRUE(f.Text2[0]->text().isEmpty());
    f.Command3->setFocus();
    EXPECT_TRUE(f.Text2[0]->text().isEmpty());
    f.Text1[6]->setFocus();
    f.Text2[1]->setFocus();
    EXPECT_EQ(f.Text2[0]->text(), u"東京都千代田区内幸町"_qs);
    EXPECT_EQ(f.focusWidget(), f.Text2[1]);
    EXPECT_TRUE(boxes.shown.empty());
}

// Several towns: the list is offered beside, and the focus stays in the field the user went to.
TEST_F(Form5PostalTyping, TheTownsOfACodeChangedInTheMiddleAreOfferedWithoutTakingTheFocus) {
    Form5& f = openForTanaka(u"4411304"_qs);
    f.Text1[5]->setFocus();
    QTest::keyClicks(f.Text1[5], u"2"_qs); // 〒441-1324
    f.Text2[1]->setFocus();
    ASSERT_TRUE(f.PostalChoices->isVisible());
    EXPECT_EQ(f.PostalChoices->count(), 3);
    EXPECT_EQ(f.focusWidget(), f.Text2[1]);
    EXPECT_TRUE(f.Text2[0]->text().isEmpty());
    clickRow(f.PostalChoices, 0);
    EXPECT_EQ(f.Text2[0]->text(), u"愛知県新城市井道"_qs);
}

} // namespace
