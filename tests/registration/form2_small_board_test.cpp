// The registration window's small board: the chosen game's final position, drawn when a game is chosen,
// emptied when an opponent is chosen, drawn again at an option click.
#include <QCheckBox>
#include <QListWidget>

#include "drawing/picture_box.h"
#include "registration/form2_fixture.h"
#include "store/cp932.h"
#include "support/record_builder.h"
#include "window_kit/entry_mark.h"

using namespace rupora;
using rupora::test::Form2Test;

namespace {

const QColor kBoard(230, 180, 90);

using rupora::test::Entry;

QByteArray Record(int offset, const std::vector<Entry>& entries) {
    return *encodeCp932(rupora::test::RecordText(offset, entries));
}

class Form2SmallBoard : public Form2Test {
protected:
    Form2SmallBoard() { state.BoardColour = Colour{230, 180, 90}.stored(); }

    // The colour of the small board's picture at (x, y) twips.
    QColor pixel(double x, double y) const {
        return form->Picture1->pixmap().toImage().pixelColor(qRound(x / 15), qRound(y / 15));
    }
    // Inside the stone on point (x, y), left of where its number is written.
    QColor stoneAt(int x, int y) const {
        const BoardGeometry& g = form->smallBoard().geometry();
        return pixel(g.px(x) - 90, g.py(y) - 30);
    }
    // Between the grid lines, just up and left of point (x, y).
    QColor besideOf(int x, int y) const {
        const BoardGeometry& g = form->smallBoard().geometry();
        return pixel(g.px(x) - 135, g.py(y) - 135);
    }
    // On the red bar of the stone on point (x, y).
    QColor markAt(int x, int y) const {
        const BoardGeometry& g = form->smallBoard().geometry();
        return pixel(g.px(x), g.py(y) + 80);
    }
};

TEST_F(Form2SmallBoard, ShowsTheEmptyBoardWhenLoaded) {
    Form2& f = open();
    EXPECT_EQ(f.Picture1->size(), QSize(345, 345)) << "5175 twips square";
    EXPECT_EQ(pixel(148, 148), QColor(Qt::black)) << "the grid's top-left corner";
    EXPECT_EQ(pixel(5008, 5008), QColor(Qt::black)) << "and its bottom-right one";
    EXPECT_EQ(besideOf(4, 4), kBoard);
    EXPECT_EQ(pixel(5150, 5150), kBoard) << "the board colour reaches the picture's edge";
}

TEST_F(Form2SmallBoard, ChoosingAGameShowsItsFinalPositionAndChoosingAnOpponentEmptiesIt) {
    // Black 3 at (5, 4) is taken off; white 4 at (5, 5) is the last move.
    home.writeBytes(recordName(u"山田"_qs, u"01"_qs),
                    Record(0, {{1, 4, 4}, {2, 16, 16}, {3, 5, 4}, {4, 5, 5}, {3, 5, 4}}));
    home.writeBytes(recordName(u"山田"_qs, u"02"_qs), Record(-2, {{-1, 16, 4}, {0, 4, 16}, {1, 10, 10}}));
    home.writeBytes(recordName(u"佐藤"_qs, u"01"_qs), Record(0, {}));
    Form2& f = open();
    clickRow(f.List1, 1); // 佐藤 comes before 山田
    clickRow(f.List2, 0);

    EXPECT_EQ(f.moveTable().lastSavedRow, 5);
    EXPECT_EQ(stoneAt(4, 4), QColor(Qt::black)) << "black 1";
    EXPECT_EQ(stoneAt(16, 16), QColor(Qt::white)) << "white 2";
    EXPECT_EQ(besideOf(5, 4), kBoard) << "black 3 was taken off";
    EXPECT_EQ(stoneAt(5, 5), QColor(Qt::white)) << "white 4";
    EXPECT_EQ(markAt(5, 5), QColor(Qt::red)) << "the last move's mark";
    EXPECT_NE(markAt(4, 4), QColor(Qt::red));

    clickRow(f.List2, 1);
    EXPECT_EQ(stoneAt(16, 4), QColor(Qt::black)) << "handicap stone";
    EXPECT_EQ(stoneAt(4, 16), QColor(Qt::black)) << "handicap stone";
    EXPECT_EQ(stoneAt(10, 10), QColor(Qt::white)) << "White makes move 1 of a handicap game";
    EXPECT_EQ(markAt(10, 10), QColor(Qt::red));
    EXPECT_EQ(besideOf(16, 16), kBoard) << "nothing of the other game is left";

    clickRow(f.List1, 0);
    EXPECT_EQ(f.Text1->text(), u"佐藤"_qs);
    EXPECT_EQ(besideOf(10, 10), kBoard);
    EXPECT_EQ(stoneAt(10, 10), kBoard) << "an opponent's click empties the board";
}

TEST_F(Form2SmallBoard, AJustRegisteredGameShowsTheEmptyBoard) {
    home.writeBytes(recordName(u"山田"_qs, u"01"_qs), Record(0, {}));
    Form2& f = open();
    clickRow(f.List1, 0);
    clickRow(f.List2, 0);
    EXPECT_EQ(f.moveTable().lastSavedRow, 0);
    EXPECT_EQ(stoneAt(10, 10), kBoard);
    EXPECT_NE(markAt(10, 10), QColor(Qt::red));
}

TEST_F(Form2SmallBoard, AnOptionClickReadsTheChosenGameAgain) {
    const QString name = recordName(u"山田"_qs, u"01"_qs);
    home.writeBytes(name, Record(0, {{1, 4, 4}}));
    home.writeBytes(recordName(u"佐藤"_qs, u"01"_qs), Record(0, {}));
    Form2& f = open();
    clickRow(f.List1, 1);
    clickRow(f.List2, 0);
    EXPECT_EQ(stoneAt(16, 16), kBoard);

    home.writeBytes(name, Record(0, {{1, 4, 4}, {2, 16, 16}}));
    QTest::mouseClick(f.Check2, Qt::LeftButton, {}, QPoint(8, f.Check2->height() / 2));
    EXPECT_EQ(stoneAt(16, 16), QColor(Qt::white)) << "the move recorded since is shown";
    EXPECT_EQ(markAt(16, 16), QColor(Qt::red));
    EXPECT_NE(markAt(4, 4), QColor(Qt::red));

    // With no game chosen the board stays empty.
    clickRow(f.List1, 0);
    ASSERT_EQ(f.chosenGame(), QString());
    QTest::mouseClick(f.Check2, Qt::LeftButton, {}, QPoint(8, f.Check2->height() / 2));
    EXPECT_EQ(stoneAt(16, 16), kBoard);
}

} // namespace

namespace {

TEST_F(Form2SmallBoard, AGameOfOneHundredAndTwentyMovesAsItLooks) {
    // Moves spiral out from the centre; a few stones are taken off. Saved as a picture for a person's look
    // when RUPORA_SHOT_DIR is set.
    std::vector<Entry> entries;
    int x = 10, y = 10, dx = 1, dy = 0, run = 1, done = 0, n = 0;
    while (n < 120) {
        entries.push_back({++n, x, y});
        x += dx;
        y += dy;
        if (++done == run) {
            done = 0;
            std::swap(dx, dy);
            dx = -dx;
            if (dy == 0) ++run;
        }
    }
    entries.push_back({2, 11, 10}); // white 2 taken off
    entries.push_back({121, 3, 3});
    home.writeBytes(recordName(u"山田"_qs, u"01"_qs), Record(0, entries));
    state.SelectedOpponentIndex = 0;
    state.SelectedGameIndex = 0;
    Form2& f = open();
    const QImage image = f.grab().toImage();
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        image.save(QString::fromLocal8Bit(where) + QStringLiteral("/form2_game.png"));

    EXPECT_EQ(stoneAt(10, 10), QColor(Qt::black)) << "move 1";
    EXPECT_EQ(besideOf(11, 10), kBoard) << "white 2 taken off";
    EXPECT_EQ(markAt(3, 3), QColor(Qt::red)) << "move 121";
    // Nothing of the board reaches beyond its picture: the window's blue is there all round it.
    for (QPoint p : {QPoint(6240 / 15 - 2, 3480 / 15 + 100), QPoint(6240 / 15 + 100, (3480 + 5175) / 15 + 2),
                     QPoint((6240 + 5175) / 15 + 2, 3480 / 15 + 100)})
        EXPECT_EQ(image.pixelColor(p), QColor(128, 128, 255)) << p.x() << "," << p.y();
}

} // namespace

namespace {

// The game list is about 49 pixels wide: 第１局 and 第２局 are shown whole, told apart; a longer name is
// cut in its middle, whole in its tooltip and for assistive technology.
TEST_F(Form2SmallBoard, GameNamesUseTheListsRoomAndAreToldApart) {
    home.writeBytes(recordName(u"山田"_qs, u"第１局"_qs), Record(0, {}));
    home.writeBytes(recordName(u"山田"_qs, u"第２局"_qs), Record(0, {}));
    home.writeBytes(recordName(u"山田"_qs, u"春の大会第１局"_qs), Record(0, {}));
    Form2& f = open();
    clickRow(f.List1, 0);
    ASSERT_EQ(f.List2->count(), 3);
    const QFontMetrics metrics(f.List2->font());
    const int room = f.List2->viewport()->width() - 2;
    for (const QString& name : {u"第１局"_qs, u"第２局"_qs}) {
        ASSERT_FALSE(f.List2->findItems(name, Qt::MatchExactly).isEmpty());
        EXPECT_EQ(FittedEntryText(metrics, name, QString(), room), name) << name.toStdString();
    }
    const QListWidgetItem* longer = f.List2->findItems(u"春の大会第１局"_qs, Qt::MatchExactly).value(0);
    ASSERT_NE(longer, nullptr);
    const QString shown = FittedEntryText(metrics, longer->text(), QString(), room);
    EXPECT_TRUE(shown.startsWith(u'春') && shown.endsWith(u'局') && shown.contains(u'…'))
        << shown.toStdString();
    EXPECT_EQ(longer->toolTip(), longer->text());
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        f.grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/form2_game_names.png"));
}

TEST(FittedEntryText, NameFirstThenTheMarkThenTheMiddleCut) {
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(15);
    const QFontMetrics m(font);
    const QString name = u"第１局"_qs, mark = u"（競合）"_qs;
    EXPECT_EQ(FittedEntryText(m, name, mark, 1000), name + mark);
    const QString cutMark = FittedEntryText(m, name, mark, m.horizontalAdvance(name) + 2);
    EXPECT_TRUE(cutMark.startsWith(name)) << cutMark.toStdString();
    const QString cutName = FittedEntryText(m, u"春の大会第１局"_qs, QString(), m.horizontalAdvance(name));
    EXPECT_TRUE(cutName.contains(u'…') && cutName.endsWith(u'局')) << cutName.toStdString();
}

} // namespace
