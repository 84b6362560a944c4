// The recording screen's 座標入力: a point typed as the card writes it and Enter act as a click there.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "form1_fixture.h"
#include "support/corner_game.h"

using namespace rupora;
using rupora::test::CornerGameLines;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

const QString kOpponent = u"山田太郎"_qs;
const QString kGame = u"第１局"_qs;

// Black stone 2 in the corner at (1, 1) has one liberty left, at (1, 2).
const QString kSaved = RecordText(CornerGameLines(17, 3) << RecordLine(u"03-23-2024"_qs, 4, 16, 5));

class TypedPoints : public Form1Test {
protected:
    void SetUp() override {
        home.write(u"AutoCapture.dat"_qs, u"0\r\n"_qs); // stones are taken off by typing their points
        writeGame(kOpponent, kGame, kSaved);
        startShown();
        chooseOpponent(0);
        chooseGame(0);
        boxes.shown.clear();
    }
    // The entry as a screen reader or a tool finds it: by its accessible name.
    QLineEdit* entry() const {
        for (QLineEdit* box : form->findChildren<QLineEdit*>())
            if (box->accessibleName() == u"座標入力"_qs) return box;
        return nullptr;
    }
    void type(const QString& text) {
        QLineEdit* box = entry();
        box->setFocus();
        box->clear();
        QInputMethodEvent commit; // typed through the input method, as Japanese is
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

} // namespace

TEST_F(TypedPoints, EnterPlacesTheNextStoneAsAClickWould) {
    ASSERT_NE(entry(), nullptr);
    EXPECT_TRUE(entry()->isVisible());
    type(u"1二"_qs);
    EXPECT_EQ(form->board().board().at(1, 2), 5);
    EXPECT_EQ(form->Text3->text(), u"2の下"_qs) << "described as after a click";
    EXPECT_TRUE(entry()->text().isEmpty()) << "emptied for the next point";
    EXPECT_TRUE(boxes.shown.empty());

    // Full-width digits and the card's middle dot; a stone there is taken off, as a click does, on the
    // user's word: a card's point is a move, and a typing slip must not take a stone silently.
    boxes.answers = {MsgAnswer::Cancel};
    type(u"１・一"_qs);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(u"１・一 には石があります。"_qs))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(form->board().board().at(1, 1), 2) << "キャンセル: the stone stays";
    boxes.answers = {MsgAnswer::Ok};
    type(u"１・一"_qs);
    EXPECT_EQ(boxes.shown.back().buttons, MsgButtons::OkCancelSafe) << "キャンセル is the default";
    EXPECT_EQ(form->board().board().at(1, 1), kEmptyPoint);
    type(u"３－２"_qs);
    EXPECT_EQ(form->board().board().at(3, 2), 6);
    // Enter on an empty entry does nothing.
    boxes.shown.clear();
    type(QString());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(form->board().currentRow(), 9);
}

TEST_F(TypedPoints, TextThatIsNoPointIsToldAndPlacesNothing) {
    for (const QString& text : {u"abc"_qs, u"20四"_qs, u"164"_qs}) {
        boxes.shown.clear();
        type(text);
        EXPECT_EQ(form->board().currentRow(), 6) << text.toStdString();
        ASSERT_EQ(boxes.shown.size(), 1u) << text.toStdString();
        EXPECT_EQ(boxes.shown[0].title, u"座標入力"_qs);
        EXPECT_EQ(entry()->text(), text) << "kept for mending";
        EXPECT_EQ(entry()->selectedText(), text) << "and chosen whole: the next typing replaces it";
    }
}

// With the input method on, "4-3" is composed as "４ー３" and "4 3" as "４　３" before Enter commits them;
// the Enter that commits is the input method's, the next one the field's.
TEST_F(TypedPoints, APointComposedWithTheInputMethodOnIsPlaced) {
    const struct {
        const char16_t* composed;
        int x, y;
    } cases[] = {{u"１ー二", 1, 2}, {u"３‐２", 3, 2}, {u"５　１", 5, 1}};
    int row = 6;
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.composed);
        QLineEdit* box = entry();
        box->setFocus();
        box->clear();
        QInputMethodEvent preedit(text, {});
        QApplication::sendEvent(box, &preedit);
        EXPECT_TRUE(box->text().isEmpty()) << "composing: nothing typed yet";
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        EXPECT_EQ(box->text(), text);
        QTest::keyClick(box, Qt::Key_Return);
        for (const auto& shown : boxes.shown)
            ADD_FAILURE() << text.toStdString() << ": " << shown.prompt.toStdString();
        boxes.shown.clear();
        EXPECT_EQ(form->board().board().at(c.x, c.y), row - 1) << text.toStdString();
        EXPECT_EQ(form->board().currentRow(), ++row) << text.toStdString();
    }
}

TEST_F(TypedPoints, OnlyOnTheRecordingScreen) {
    form->Label1_Click(1); // 検討
    EXPECT_FALSE(entry()->isVisible());
    form->Label1_Click(0); // 着手
    EXPECT_TRUE(entry()->isVisible());
    EXPECT_LE(entry()->geometry().bottom(), form->height()) << "inside the window";
    EXPECT_FALSE(entry()->geometry().intersects(form->Label2->geometry())) << "beside the guide, not over it";
}
