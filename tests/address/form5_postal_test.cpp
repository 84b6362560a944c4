// The postal look-up on the address window: the town from the code typed into the boxes, a short list
// when a code has several towns, nothing typed ever overwritten without the user's word (and Ctrl+Z
// bringing it back), a code that does not exist said quietly, and the code from the first address line.
#include <optional>

#include "address/form5_fixture.h"

using namespace rupora;
using namespace rupora::test;

namespace {

class Form5Postal : public Form5Test {
protected:
    // The quiet note is one line under the buttons: what it says must fit there whole.
    static void expectNote(const Form5& f, const QString& part) {
        const QString note = f.PostalNote->text();
        EXPECT_TRUE(note.contains(part)) << note.toStdString();
        EXPECT_LE(f.PostalNote->fontMetrics().horizontalAdvance(note), f.PostalNote->width())
            << note.toStdString();
    }
    // 田中, who has no address yet, chosen before the address window opens.
    Form5& openForTanaka() {
        writeOpponents();
        startShown();
        chooseOpponent(1); // 田中, after 山田
        QTest::mouseClick(form->Label1[5], Qt::LeftButton);
        Form5* address = form->addressWindow();
        EXPECT_NE(address, nullptr);
        return *address;
    }
    static void typeCode(Form5& f, const QString& digits) {
        for (int i = 0; i < 7; ++i) {
            f.Text1[i]->setFocus();
            typeInto(f.Text1[i], digits.mid(i, 1));
        }
    }
};

} // namespace

TEST_F(Form5Postal, SevenDigitsFillAnEmptyFirstLineWithTheirTown) {
    Form5& f = openForTanaka();
    ASSERT_TRUE(f.Text2[0]->text().isEmpty());
    typeCode(f, u"1000001"_qs);
    EXPECT_EQ(f.Text2[0]->text(), u"東京都千代田区千代田"_qs);
    EXPECT_EQ(f.focusWidget(), f.Text2[0]) << "the user goes on with the block number";
    EXPECT_TRUE(f.PostalNote->text().isEmpty());
    // Registered as typed: the line is the user's now.
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    EXPECT_TRUE(home.text(u"Address/田中.txt"_qs).contains(u"東京都千代田区千代田"_qs));
}

TEST_F(Form5Postal, SeveralTownsAreOfferedInAShortList) {
    Form5& f = openForTanaka();
    typeCode(f, u"4411324"_qs);
    ASSERT_TRUE(f.PostalChoices->isVisible());
    ASSERT_EQ(f.PostalChoices->count(), 3);
    EXPECT_EQ(f.PostalChoices->item(1)->text(), u"愛知県新城市奥井道"_qs);
    EXPECT_TRUE(f.Text2[0]->text().isEmpty()) << "nothing is filled before the user chooses";
    clickRow(f.PostalChoices, 1);
    EXPECT_EQ(f.Text2[0]->text(), u"愛知県新城市奥井道"_qs);
    EXPECT_FALSE(f.PostalChoices->isVisible());
    // Esc closes the list without choosing.
    f.Text2[0]->clear();
    f.CommandAddressOfCode->click();
    ASSERT_TRUE(f.PostalChoices->isVisible());
    QTest::keyClick(f.PostalChoices, Qt::Key_Escape);
    EXPECT_FALSE(f.PostalChoices->isVisible());
    EXPECT_TRUE(f.Text2[0]->text().isEmpty());
}

TEST_F(Form5Postal, TypedAddressIsNeverOverwrittenByTyping) {
    Form5& f = openForTanaka();
    f.Text2[0]->setFocus();
    typeInto(f.Text2[0], u"自分で書いた住所"_qs);
    typeCode(f, u"1000001"_qs);
    EXPECT_EQ(f.Text2[0]->text(), u"自分で書いた住所"_qs);
    EXPECT_TRUE(boxes.shown.empty()) << "typing asks nothing";
}

// "住所を引く" over a first line the user wrote: a line that names the town already stays (the block
// number after it is the user's), one that is only the town's start is filled, anything else is replaced
// only on the user's word, and Ctrl+Z in the line brings back what was written.
struct OverTypedLine {
    const char* name;
    QString typed;
    std::optional<MsgAnswer> answer; // none: not asked
    QString line;                    // after the click
    QString note;                    // a part of the quiet note
};

void PrintTo(const OverTypedLine& c, std::ostream* out) {
    *out << c.name;
}

const OverTypedLine kOverTypedLine[] = {
    {"NamesTheTownAlready", u"東京都千代田区千代田１－１　皇居内"_qs, std::nullopt,
     u"東京都千代田区千代田１－１　皇居内"_qs, u"すでに"_qs},
    {"WithoutThePrefecture", u"千代田区千代田１－１"_qs, std::nullopt, u"千代田区千代田１－１"_qs,
     u"すでに"_qs},
    {"OnlyTheStartOfTheTown", u"東京都千代田区"_qs, std::nullopt, u"東京都千代田区千代田"_qs, QString()},
    {"AnotherAddressKeptByEnter", u"大阪府大阪市北区梅田１丁目"_qs, MsgAnswer::Cancel,
     u"大阪府大阪市北区梅田１丁目"_qs, QString()},
    {"AnotherAddressReplaced", u"大阪府大阪市北区梅田１丁目"_qs, MsgAnswer::Ok, u"東京都千代田区千代田"_qs,
     QString()},
};

class AddressOverTypedLine : public Form5Postal, public ::testing::WithParamInterface<OverTypedLine> {};

TEST_P(AddressOverTypedLine, AsksBeforeReplacing) {
    const OverTypedLine& c = GetParam();
    Form5& f = openForTanaka();
    f.Text2[0]->setFocus();
    typeInto(f.Text2[0], c.typed);
    typeCode(f, u"1000001"_qs);
    // Cancel is what Enter answers: the fake answers so when given no answer.
    if (c.answer == MsgAnswer::Ok) boxes.answers.push_back(MsgAnswer::Ok);
    f.CommandAddressOfCode->click();
    EXPECT_EQ(f.Text2[0]->text(), c.line);
    if (!c.note.isEmpty()) expectNote(f, c.note);
    if (!c.answer) {
        EXPECT_TRUE(boxes.shown.empty());
        return;
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    const auto& asked = boxes.shown[0];
    EXPECT_EQ(asked.buttons, MsgButtons::OkCancelSafe) << "Enter keeps what was written";
    EXPECT_EQ(asked.asker, &f);
    EXPECT_TRUE(asked.prompt.contains(c.typed)) << asked.prompt.toStdString();
    EXPECT_TRUE(asked.prompt.contains(u"東京都千代田区千代田"_qs)) << asked.prompt.toStdString();
    if (c.answer == MsgAnswer::Cancel) return;

    EXPECT_EQ(f.focusWidget(), f.Text2[0]) << "the user goes on with the block number";
    QTest::keyClick(f.Text2[0], Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Text2[0]->text(), c.typed) << "Ctrl+Z brings back what was written";
    QTest::keyClick(f.Text2[0], Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.Text2[0]->text(), c.line);
}

INSTANTIATE_TEST_SUITE_P(Form5Postal, AddressOverTypedLine, ::testing::ValuesIn(kOverTypedLine),
                         [](const auto& test) { return std::string(test.param.name); });

// A town chosen from the list is put over a written line on the user's word too; a line that names one of
// the code's towns already is left without a list.
TEST_F(Form5Postal, ATownChosenFromTheListAsksToo) {
    Form5& f = openForTanaka();
    f.Text2[0]->setFocus();
    typeInto(f.Text2[0], u"大阪府大阪市北区梅田１丁目"_qs);
    typeCode(f, u"4411324"_qs);
    f.CommandAddressOfCode->click();
    ASSERT_TRUE(f.PostalChoices->isVisible());
    EXPECT_TRUE(boxes.shown.empty()) << "asked once the town is chosen";
    boxes.answers.push_back(MsgAnswer::Cancel);
    clickRow(f.PostalChoices, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"愛知県新城市奥井道"_qs))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(f.Text2[0]->text(), u"大阪府大阪市北区梅田１丁目"_qs);
    f.CommandAddressOfCode->click();
    boxes.answers.push_back(MsgAnswer::Ok);
    clickRow(f.PostalChoices, 1);
    EXPECT_EQ(f.Text2[0]->text(), u"愛知県新城市奥井道"_qs);

    typeInto(f.Text2[0], u"２"_qs);
    f.CommandAddressOfCode->click();
    EXPECT_FALSE(f.PostalChoices->isVisible());
    expectNote(f, u"すでに"_qs);
    EXPECT_EQ(f.Text2[0]->text(), u"愛知県新城市奥井道２"_qs);
    EXPECT_EQ(boxes.shown.size(), 2u);
}

// "〒を引く" fills empty boxes; over digits typed there it asks, naming both codes; boxes that hold the
// line's code already are left. Ctrl+Z in a box brings back its digit.
TEST_F(Form5Postal, TheCodeOfTheFirstLineOverTypedDigits) {
    Form5& f = openForTanaka();
    f.Text2[0]->setFocus();
    typeInto(f.Text2[0], u"大阪府大阪市北区梅田１丁目"_qs);
    typeCode(f, u"1000001"_qs);
    f.CommandCodeOfAddress->click(); // answered as Enter answers it
    ASSERT_EQ(boxes.shown.size(), 1u);
    const auto& asked = boxes.shown[0];
    EXPECT_EQ(asked.buttons, MsgButtons::OkCancelSafe);
    EXPECT_TRUE(asked.prompt.contains(u"100-0001"_qs)) << asked.prompt.toStdString();
    EXPECT_TRUE(asked.prompt.contains(u"530-0001"_qs)) << asked.prompt.toStdString();
    EXPECT_EQ(boxTexts(f).join(QString()), u"1000001"_qs) << "Enter keeps the typed code";

    boxes.answers.push_back(MsgAnswer::Ok);
    f.CommandCodeOfAddress->click();
    EXPECT_EQ(boxTexts(f).join(QString()), u"5300001"_qs);
    // Ctrl+Z in each box from the first on: each digit comes back and passes the focus on.
    f.Text1[0]->setFocus();
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(f.focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boxTexts(f).join(QString()), u"1000001"_qs);
    EXPECT_EQ(f.Text2[0]->text(), u"大阪府大阪市北区梅田１丁目"_qs);

    // The line's own code: nothing to ask.
    typeCode(f, u"5300001"_qs);
    f.CommandCodeOfAddress->click();
    EXPECT_EQ(boxes.shown.size(), 2u);
    expectNote(f, u"すでに"_qs);
}

TEST_F(Form5Postal, ACodeThatDoesNotExistIsSaidQuietly) {
    Form5& f = openForTanaka();
    typeCode(f, u"0000000"_qs);
    EXPECT_EQ(f.PostalNote->text(), u"郵便番号 000-0000 は見つかりません。"_qs);
    expectNote(f, u"000-0000"_qs);
    EXPECT_EQ(boxTexts(f), QStringList({u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs}));
    EXPECT_TRUE(f.Text2[0]->text().isEmpty());
    EXPECT_TRUE(boxes.shown.empty()) << "no message box";
    // Six digits are no code.
    QTest::keyClick(f.Text1[6], Qt::Key_Backspace);
    f.CommandAddressOfCode->click();
    expectNote(f, u"7 桁"_qs);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form5Postal, TheCodeOfTheFirstLine) {
    Form5& f = openForTanaka();
    f.Text2[0]->setFocus();
    typeInto(f.Text2[0], u"大阪府大阪市北区梅田１丁目"_qs);
    f.CommandCodeOfAddress->click();
    EXPECT_EQ(boxTexts(f).join(QString()), u"5300001"_qs);
    EXPECT_TRUE(boxes.shown.empty()) << "empty boxes are filled without a question";
    EXPECT_EQ(f.Text2[0]->text(), u"大阪府大阪市北区梅田１丁目"_qs);
    // Only the start of a town: each town it can be, with its code.
    f.Text2[0]->clear();
    typeInto(f.Text2[0], u"愛知県新城市大"_qs);
    f.CommandCodeOfAddress->click();
    ASSERT_TRUE(f.PostalChoices->isVisible());
    EXPECT_EQ(f.PostalChoices->count(), 3); // 大宮, 大海, 大野
    EXPECT_EQ(f.PostalChoices->item(0)->text(), u"〒441-1304  愛知県新城市大宮"_qs);
    boxes.answers.push_back(MsgAnswer::Ok); // over 530-0001
    clickRow(f.PostalChoices, 2);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxTexts(f).join(QString()), u"4411615"_qs);
    EXPECT_EQ(f.Text2[0]->text(), u"愛知県新城市大"_qs) << "the line stays as typed";
    f.Text2[0]->setText(u"どこでもない所"_qs);
    f.CommandCodeOfAddress->click();
    EXPECT_EQ(f.PostalNote->text(), u"住所の 1 行目から郵便番号が見つかりません。"_qs);
    expectNote(f, u"見つかりません"_qs);
}
