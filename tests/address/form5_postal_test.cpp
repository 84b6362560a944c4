// The postal look-up on the address window: the town from the code typed into the boxes, a short list
// when a code has several towns, nothing typed ever overwritten without the user's word, a code that does
// not exist said quietly, and the code from the first address line.
#include "address/form5_fixture.h"

using namespace rupora;
using namespace rupora::test;

namespace {

class Form5Postal : public Form5Test {
protected:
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

TEST_F(Form5Postal, TypedAddressIsNeverOverwrittenWithoutTheButton) {
    Form5& f = openForTanaka();
    f.Text2[0]->setFocus();
    typeInto(f.Text2[0], u"自分で書いた住所"_qs);
    typeCode(f, u"1000001"_qs);
    EXPECT_EQ(f.Text2[0]->text(), u"自分で書いた住所"_qs);
    f.CommandAddressOfCode->click();
    EXPECT_EQ(f.Text2[0]->text(), u"東京都千代田区千代田"_qs);
}

TEST_F(Form5Postal, ACodeThatDoesNotExistIsSaidQuietly) {
    Form5& f = openForTanaka();
    typeCode(f, u"0000000"_qs);
    EXPECT_EQ(f.PostalNote->text(), u"郵便番号 000-0000 は見つかりません。"_qs);
    EXPECT_EQ(boxTexts(f), QStringList({u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs}));
    EXPECT_TRUE(f.Text2[0]->text().isEmpty());
    EXPECT_TRUE(boxes.shown.empty()) << "no message box";
}

TEST_F(Form5Postal, TheCodeOfTheFirstLine) {
    Form5& f = openForTanaka();
    f.Text2[0]->setFocus();
    typeInto(f.Text2[0], u"大阪府大阪市北区梅田１丁目"_qs);
    f.CommandCodeOfAddress->click();
    EXPECT_EQ(boxTexts(f).join(QString()), u"5300001"_qs);
    EXPECT_EQ(f.Text2[0]->text(), u"大阪府大阪市北区梅田１丁目"_qs);
    // Only the start of a town: each town it can be, with its code.
    f.Text2[0]->clear();
    typeInto(f.Text2[0], u"愛知県新城市大"_qs);
    f.CommandCodeOfAddress->click();
    ASSERT_TRUE(f.PostalChoices->isVisible());
    EXPECT_EQ(f.PostalChoices->count(), 3); // 大宮, 大海, 大野
    EXPECT_EQ(f.PostalChoices->item(0)->text(), u"〒441-1304  愛知県新城市大宮"_qs);
    clickRow(f.PostalChoices, 2);
    EXPECT_EQ(boxTexts(f).join(QString()), u"4411615"_qs);
    EXPECT_EQ(f.Text2[0]->text(), u"愛知県新城市大"_qs) << "the line stays as typed";
    f.Text2[0]->setText(u"どこでもない所"_qs);
    f.CommandCodeOfAddress->click();
    EXPECT_EQ(f.PostalNote->text(), u"住所の 1 行目から郵便番号が見つかりません。"_qs);
}
