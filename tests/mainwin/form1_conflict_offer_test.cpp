// A game with a sync client's conflict copy on the main window: listed once with the mark, the offer to
// compare told once when the game is chosen, and the game shown again after the user's choice.
#include <QPushButton>

#include "form1_fixture.h"
#include "sync_conflicts/conflict_window.h"
#include "window_kit/entry_mark.h"

using namespace rupora;
using rupora::test::Form1Test;
using rupora::test::RecordLine;
using rupora::test::RecordText;

namespace {

const QString kHeader = u"2024/01/05, 0 , 1 , 33 ,黒"_qs;
const QString kCopy = u"01 (山田's conflicted copy 2024-05-01)"_qs;

class ConflictOffer : public Form1Test {
protected:
    void SetUp() override {
        const QString one = RecordLine(u"01-10-2024"_qs, 1, 16, 4),
                      two = RecordLine(u"01-20-2024"_qs, 2, 4, 16);
        writeGame(u"山田"_qs, u"01"_qs, RecordText({kHeader, one, two}));
        writeGame(u"山田"_qs, kCopy,
                  RecordText({kHeader, one, two, RecordLine(u"02-01-2024"_qs, 3, 16, 16),
                              RecordLine(u"02-10-2024"_qs, 4, 3, 3)}));
        writeGame(u"山田"_qs, u"02"_qs, RecordText({kHeader}));
        copyBytes = home.bytes(gameFile(u"山田"_qs, kCopy));
        startShown();
    }
    QStringList offers() const {
        QStringList titles;
        for (const auto& shown : boxes.shown)
            if (shown.title == kConflictTitle) titles << shown.prompt;
        return titles;
    }
    QByteArray copyBytes;
};

} // namespace

TEST_F(ConflictOffer, TheGameIsListedOnceWithTheMarkAndTheOfferComesOnce) {
    ASSERT_EQ(form->List2->count(), 2);
    EXPECT_EQ(form->List2->item(0)->text(), u"01"_qs) << "the entry's text stays the game's name";
    EXPECT_EQ(EntryMark(form->List2->item(0)), u"（競合）"_qs);
    EXPECT_EQ(form->List2->item(0)->data(Qt::AccessibleTextRole).toString(), u"01（競合）"_qs);
    EXPECT_TRUE(EntryMark(form->List2->item(1)).isEmpty());
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        form->grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/conflict_list.png"));

    boxes.answers = {MsgAnswer::Cancel};
    chooseGame(0);
    ASSERT_EQ(offers().size(), 1);
    EXPECT_TRUE(offers()[0].contains(kCopy + u".txt"_qs)) << offers()[0].toStdString();
    EXPECT_TRUE(offers()[0].contains(u"\n2 台のパソコンで"_qs)) << offers()[0].toStdString();
    EXPECT_EQ(form->findChild<ConflictWindow*>(), nullptr);
    EXPECT_EQ(form->chosenGame(), u"01"_qs);
    EXPECT_EQ(form->board().board().at(4, 16), 2) << "the game is shown as its record holds it";
    // Chosen again, the game is not offered again in this run; the mark stays.
    chooseGame(1);
    chooseGame(0);
    EXPECT_EQ(offers().size(), 1);
    EXPECT_EQ(EntryMark(form->List2->item(0)), u"（競合）"_qs);
    EXPECT_TRUE(home.exists(gameFile(u"山田"_qs, kCopy)));
}

TEST_F(ConflictOffer, OkOpensTheComparisonAndTheChosenVersionIsShown) {
    boxes.answers = {MsgAnswer::Ok};
    chooseGame(0);
    auto* window = form->findChild<ConflictWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    boxes.answers = {MsgAnswer::Ok};
    window->KeepCopyButton->click();
    EXPECT_EQ(home.bytes(gameFile(u"山田"_qs, u"01"_qs)), copyBytes);
    EXPECT_FALSE(home.exists(gameFile(u"山田"_qs, kCopy)));
    // The game is chosen again and read from its new record; its mark is gone.
    EXPECT_EQ(form->chosenGame(), u"01"_qs);
    EXPECT_TRUE(EntryMark(form->List2->currentItem()).isEmpty());
    EXPECT_EQ(form->board().board().at(3, 3), 4);
}

// Two copies: one offer for both; after the first is resolved the game is chosen again and offers the
// second.
TEST_F(ConflictOffer, ASecondCopyIsOfferedAfterTheFirstIsResolved) {
    const QString second = u"01.sync-conflict-20240502-101010-ABCDEFG"_qs;
    writeGame(u"山田"_qs, second, RecordText({kHeader, RecordLine(u"01-10-2024"_qs, 1, 3, 3)}));
    chooseOpponent(0);
    boxes.answers = {MsgAnswer::Ok};
    chooseGame(0);
    ASSERT_EQ(offers().size(), 1);
    EXPECT_TRUE(offers()[0].contains(u"ほかにも 1 つあります"_qs)) << offers()[0].toStdString();
    auto* window = form->findChild<ConflictWindow*>();
    ASSERT_NE(window, nullptr);
    boxes.answers = {MsgAnswer::Ok, MsgAnswer::Cancel}; // remove the first copy; not now for the second
    window->KeepRecordButton->click();
    EXPECT_FALSE(home.exists(gameFile(u"山田"_qs, kCopy)));
    ASSERT_EQ(offers().size(), 3); // the first offer, the removal's question, the second offer
    EXPECT_TRUE(offers()[2].contains(second + u".txt"_qs)) << offers()[2].toStdString();
    EXPECT_EQ(EntryMark(form->List2->currentItem()), u"（競合）"_qs);
    EXPECT_TRUE(home.exists(gameFile(u"山田"_qs, second)));
}
