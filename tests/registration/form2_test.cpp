/*
 * Drives the registration window Form2 with mouse and key events and compares what it shows, what
 * it writes and what it leaves in the shared state. Records and state are prepared before open(),
 * because showing the window fills the lists and repeats the remembered choice. The message boxes
 * raised gather in boxes.shown, so a test that clicks the button again either clears it or expects
 * the whole sequence. One rule runs through the registration tests: with an opponent and a game
 * chosen in List1 and List2, Command1 changes that game's registration, and with no game chosen it
 * registers a new one.
 */
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest/qtestspontaneevent.h>

#include "drawing/picture_box.h"
#include "registration/form2_fixture.h"
#include "registration/form2_guides.h"

using namespace rupora;
using rupora::test::Form2Test;

namespace {

// Spelled out as bytes so that expected records can be joined and compared byte for byte, with no
// text decoding in between that could hide a wrong encoding.
const QByteArray kBlackBytes = QByteArrayLiteral("\x8d\x95"); // 黒 in code page 932
const QByteArray kWhiteBytes = QByteArrayLiteral("\x94\x92"); // 白

// A point near the lower or the upper end of a vertical scroll bar: its arrows.
QPoint LowerArrow(const QScrollBar* bar) {
    // Taken from the bar's current size, so the window must be laid out first. For the 37 by 33
    // pixel bars of this window the point is (18, 30), two rows above the last one, inside the
    // lower arrow.
    return {bar->width() / 2, bar->height() - 3};
}
QPoint UpperArrow(const QScrollBar* bar) {
    // For the same 37 by 33 pixel bar this is (18, 2), just inside the upper arrow.
    return {bar->width() / 2, 2};
}

} // namespace

TEST_F(Form2Test, OpensWithTheNewGameDefaults) {
    Form2& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("対局の登録／変更"));
    // 12000 twips wide; 9255 high on a screen more than 600 pixels high, else 9000.
    const bool tall = f.screen()->geometry().height() > 600;
    EXPECT_EQ(f.size(), QSize(800, tall ? 617 : 600));
    EXPECT_EQ(f.VScroll1->value(), 1);
    // Komi codes count half points from 20, which means none: 31 is (31 - 20) / 2 = 5.5 points
    // given by Black, 26 is 3 points, and 1 lies 9.5 points to the other side, given by White.
    EXPECT_EQ(f.VScroll2->value(), 31);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("互先"));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("コミ黒５目半"))
        << "the full komi name until the bar is moved";
    EXPECT_EQ(texts(f.List3), (QStringList{QStringLiteral("黒"), QStringLiteral("白")}));
    // Row 0 is 黒 and row 1 is 白; the tests below choose the colour by these row numbers.
    EXPECT_EQ(chosenRow(f.List3), 0);
    EXPECT_TRUE(f.List1->count() == 0 && f.List2->count() == 0);
    EXPECT_TRUE(boxes.shown.empty()) << "no opponent registered is no error";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.Label1[i]->text(),
                  QString::fromUtf16(std::array{u"対局者", u"対局名", u"手合割", u"コミ出し", u"手　番"}[i]));
}

TEST_F(Form2Test, ScrollBarArrowsSetTheConditionsAndTheirNames) {
    Form2& f = open();
    // Each arrow click moves the value by one, so the code runs 1, 2, 3 and back to 2 through
    // these three clicks.
    QTest::mouseClick(f.VScroll1, Qt::LeftButton, {}, LowerArrow(f.VScroll1));
    EXPECT_EQ(f.VScroll1->value(), 2) << "the lower arrow raises the code";
    EXPECT_EQ(f.Label2->text(), QStringLiteral("先番または白番"));
    QTest::mouseClick(f.VScroll1, Qt::LeftButton, {}, LowerArrow(f.VScroll1));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("２子"));
    QTest::mouseClick(f.VScroll1, Qt::LeftButton, {}, UpperArrow(f.VScroll1));
    EXPECT_EQ(f.VScroll1->value(), 2) << "the upper arrow lowers it";

    QTest::mouseClick(f.VScroll2, Qt::LeftButton, {}, UpperArrow(f.VScroll2));
    EXPECT_EQ(f.VScroll2->value(), 30);
    EXPECT_EQ(f.Label5->text(), QStringLiteral("黒５目")) << "the short komi name once the bar is moved";
    // Setting the value without the mouse must rename the komi too: the label follows the value,
    // whatever moved it.
    f.VScroll2->setValue(20);
    EXPECT_EQ(f.Label5->text(), QStringLiteral("コミなし"));
    f.VScroll2->setValue(1);
    EXPECT_EQ(f.Label5->text(), QStringLiteral("白９目半"));
    // The bar already stands at its minimum, so the click must leave the value at 1 and not wrap
    // round or reach 0.
    QTest::mouseClick(f.VScroll2, Qt::LeftButton, {}, UpperArrow(f.VScroll2));
    EXPECT_EQ(f.VScroll2->value(), 1) << "1 is the lowest komi code";
}

TEST_F(Form2Test, RegistersANewOpponentWithAGame) {
    Form2& f = open();
    type(f.Text1, QStringLiteral("山田"));
    type(f.Text2, QStringLiteral("01"));
    f.VScroll1->setValue(5);
    f.VScroll2->setValue(20);
    clickRow(f.List3, 1);
    QTest::mouseClick(f.Command1, Qt::LeftButton);

    EXPECT_EQ(shown(),
              QStringList{QStringLiteral("山田 さんの 01 局を登録しました。 / 対局の登録をしました。")});
    // The second field follows from the handicap code: 5 is stored with -4, 3 with -2 and 1 with
    // 0. A number that is not negative has a blank where the minus would stand, and each number is
    // followed by a blank before its comma. The colour is stored as its two code page 932 bytes,
    // hence the comparison of bytes.
    EXPECT_EQ(home.bytes(recordName(QStringLiteral("山田"), QStringLiteral("01"))),
              QByteArrayLiteral("2002/07/13,-4 , 5 , 20 ,") + kWhiteBytes + "\r\n");
    // A new opponent also gets an address file: four empty lines, the name with 様 added, and one
    // more empty line.
    EXPECT_EQ(home.text(QStringLiteral("Address/山田.txt")),
              QStringLiteral("\r\n\r\n\r\n\r\n山田様\r\n\r\n"));

    // The lists are filled again with nothing chosen; the fields keep their values.
    EXPECT_EQ(texts(f.List1), QStringList{QStringLiteral("山田")});
    // With the choice dropped, a second click on the button counts as a new registration and not
    // as a change of the game just made.
    EXPECT_EQ(chosenRow(f.List1), -1);
    EXPECT_EQ(f.List2->count(), 0);
    EXPECT_EQ(f.Text1->text(), QStringLiteral("山田"));
    EXPECT_EQ(f.Text2->text(), QStringLiteral("01"));
    EXPECT_EQ(f.VScroll1->value(), 5);
    EXPECT_EQ(chosenRow(f.List3), 1);
}

// Blanks at the start or the end of a name stay in the folder and file names, and the game can be chosen
// again by those names.
TEST_F(Form2Test, NamesWithOuterBlanksAreKeptAsTyped) {
    Form2& f = open();
    type(f.Text1, QStringLiteral(" 山田"));
    type(f.Text2, QStringLiteral("01 "));
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    // Two blanks stand before 局: one belongs to the name "01 ", the other to the message itself.
    EXPECT_EQ(shown(),
              QStringList{QStringLiteral(" 山田 さんの 01  局を登録しました。 / 対局の登録をしました。")});
    EXPECT_TRUE(home.exists(recordName(QStringLiteral(" 山田"), QStringLiteral("01 "))));
    // A trimmed name would have made this folder, so its absence shows that the leading blank
    // reached the disk.
    EXPECT_FALSE(home.exists(QStringLiteral("対局中棋譜/山田")));

    EXPECT_EQ(texts(f.List1), QStringList{QStringLiteral(" 山田")});
    clickRow(f.List1, 0);
    EXPECT_EQ(f.Text1->text(), QStringLiteral(" 山田"));
    EXPECT_EQ(texts(f.List2), QStringList{QStringLiteral("01 ")});
}

TEST_F(Form2Test, FurtherGameForAChosenOpponent) {
    // The last line deliberately has no line end and the date is older than the one new
    // registrations get, so rewriting this file while registering game 02 would show in the
    // comparison at the end of the test.
    home.writeBytes(recordName(QStringLiteral("山田"), QStringLiteral("01")),
                    QByteArrayLiteral("2002/07/01, 0 , 1 , 31 ,") + kBlackBytes +
                        "\r\n07-02-2002, 1 , 16 , 4 ,");
    // Content that the program would not write itself: if the address file were made again for a
    // known opponent, this word would be lost.
    home.writeBytes(QStringLiteral("Address/山田.txt"), "kept");
    Form2& f = open();
    clickRow(f.List1, 0);
    EXPECT_EQ(f.Text1->text(), QStringLiteral("山田"));
    // Choosing an opponent fills in only the opponent's name. The game name stays empty, so a new
    // one can be typed, and no game is chosen, so the button registers instead of changing.
    EXPECT_EQ(f.Text2->text(), QString());
    EXPECT_EQ(texts(f.List2), QStringList{QStringLiteral("01")});
    EXPECT_EQ(state.SelectedOpponentIndex, 0);

    type(f.Text2, QStringLiteral("02"));
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    EXPECT_EQ(shown(),
              QStringList{QStringLiteral("山田 さんの 02 局を登録しました。 / 対局の登録をしました。")});
    EXPECT_EQ(home.bytes(recordName(QStringLiteral("山田"), QStringLiteral("02"))),
              QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlackBytes + "\r\n");
    EXPECT_EQ(home.bytes(QStringLiteral("Address/山田.txt")), QByteArrayLiteral("kept"));
    EXPECT_EQ(home.bytes(recordName(QStringLiteral("山田"), QStringLiteral("01"))),
              QByteArrayLiteral("2002/07/01, 0 , 1 , 31 ,") + kBlackBytes + "\r\n07-02-2002, 1 , 16 , 4 ,");
}

TEST_F(Form2Test, ChoosingAGameShowsItsConditionsAndAChangeKeepsItsMoves) {
    // The two lines differ on purpose: one is padded with blanks, the other has no blanks and an
    // extra field. A change that parsed the moves and wrote them again would alter at least one of
    // them, so equal bytes afterwards mean that the text after the header was carried over as it
    // stood.
    const QByteArray entries =
        "\r\n07-14-2002, 1 , 16 , 4 ,                              \r\n07-21-2002,2,4,16,x\r\n";
    home.writeBytes(recordName(QStringLiteral("佐藤"), QStringLiteral("01")),
                    QByteArrayLiteral("2002/07/01,-2 , 3 , 26 ,") + kWhiteBytes + entries);
    home.writeBytes(recordName(QStringLiteral("山田"), QStringLiteral("01")),
                    QByteArrayLiteral("2002/07/01, 0 , 1 , 31 ,") + kBlackBytes + "\r\n");
    state.SelectedOpponentIndex = 0; // 佐藤 comes before 山田
    state.SelectedGameIndex = 0;
    Form2& f = open();

    // The showing chose the remembered opponent and game, as clicks on them would.
    EXPECT_EQ(chosenRow(f.List1), 0);
    EXPECT_EQ(chosenRow(f.List2), 0);
    EXPECT_EQ(f.Text1->text(), QStringLiteral("佐藤"));
    EXPECT_EQ(f.Text2->text(), QStringLiteral("01"));
    EXPECT_EQ(f.VScroll1->value(), 3);
    EXPECT_EQ(f.VScroll2->value(), 26);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("２子"));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("コミ黒３目")) << "the full name after a game is chosen";
    EXPECT_EQ(chosenRow(f.List3), 1);
    // Two lines follow the header in the record, and the move table counts both as saved.
    EXPECT_EQ(f.moveTable().lastSavedRow, 2);

    f.VScroll2->setValue(27);
    clickRow(f.List3, 0);
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{QStringLiteral(
                           "佐藤 さんの 01 局を登録変更しました。 / 対局の登録変更をしました。")});
    // Only the header is new: the date moves from 2002/07/01 to 2002/07/13, the komi from 26 to 27
    // and the colour from 白 to 黒, while the handicap fields keep their values.
    EXPECT_EQ(home.bytes(recordName(QStringLiteral("佐藤"), QStringLiteral("01"))),
              QByteArrayLiteral("2002/07/13,-2 , 3 , 27 ,") + kBlackBytes + entries);
    // The folder must hold the record alone, so a change may leave no backup or temporary file
    // beside it.
    EXPECT_EQ(QDir(home.file(QStringLiteral("対局中棋譜/佐藤"))).entryList(QDir::Files),
              QStringList{QStringLiteral("01.txt")});
    EXPECT_EQ(chosenRow(f.List1), -1);
}

// While the records folder in use is the archived games (chosen on the main window or the archive
// window), the title and "登録の実行" say so, and the message of a registration or a change names them:
// a game registered there is not among the games in progress.
TEST_F(Form2Test, AmongTheArchivedGamesTheWindowAndItsMessagesSaySo) {
    const QString archiveLine = QStringLiteral("\n登録先は 退避後棋譜（退避した対局）です。");
    struct Case {
        const char* name;
        bool archive;
        QString folder;
    };
    for (const Case& c : {Case{"games in progress", false, QStringLiteral("対局中棋譜")},
                          Case{"archived games", true, QStringLiteral("退避後棋譜")}}) {
        SCOPED_TRACE(c.name);
        // Set before the window opens, because its title and button text are checked straight
        // afterwards and depend on the folder in use.
        state.RecordsFolder = c.archive ? state.ArchiveFolder : state.InProgressFolder;
        // Both rounds share one list of recorded boxes; without this the second round would also
        // find the messages of the first.
        boxes.shown.clear();
        Form2& f = open();
        EXPECT_EQ(f.windowTitle(), c.archive ? QStringLiteral("対局の登録／変更　［退避後棋譜］")
                                             : QStringLiteral("対局の登録／変更"));
        EXPECT_EQ(f.Command1->text(),
                  c.archive ? QStringLiteral("登録の実行\n（退避後棋譜）") : QStringLiteral("登録の実行"));
        const QString tail = c.archive ? archiveLine : QString();

        type(f.Text1, QStringLiteral("研究"));
        type(f.Text2, QStringLiteral("メモ"));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        EXPECT_TRUE(home.exists(c.folder + QStringLiteral("/研究/メモ.txt")));
        // Chosen in the lists, the game's registration is changed.
        clickRow(f.List1, 0);
        // Both clicks are needed. The registration just made dropped the choice, and the same
        // names without a chosen game would be refused as already registered.
        clickRow(f.List2, 0);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        EXPECT_EQ(shown(), (QStringList{QStringLiteral("研究 さんの メモ 局を登録しました。") + tail +
                                            QStringLiteral(" / 対局の登録をしました。"),
                                        QStringLiteral("研究 さんの メモ 局を登録変更しました。") + tail +
                                            QStringLiteral(" / 対局の登録変更をしました。")}));
    }
}

TEST_F(Form2Test, RefusedNamesAreToldAndNothingIsWritten) {
    struct Case {
        QString opponent, game;
        QString message;
        bool opponentBox;  // the focus goes to the opponent's box, else to the game's
        // Blank names and names with a forbidden character are emptied from the box, whereas a
        // leading dot or a character that cannot be saved leaves the text there to be corrected.
        QString leftInBox; // what the box holds afterwards
    };
    const QString bad = QStringLiteral("使えない文字があります。");
    // Each row has one faulty name and one good one, so the message and the focus can be put down
    // to a single cause. A name of blanks alone counts as missing. The name ".." matters most for
    // an opponent, since names become folders and that one means the parent folder.
    const Case cases[] = {
        {QStringLiteral("  "), QStringLiteral("01"),
         QStringLiteral("「対局者」を入力してください。 / 「対局者」が入力されていません。"), true,
         QString()},
        {QStringLiteral("山/田"), QStringLiteral("01"),
         QStringLiteral("対局相手に「/」の文字は使用できません。 / ") + bad, true, QString()},
        {QStringLiteral("山田"), QString(),
         QStringLiteral("「対局名」を入力してください。 / 「対局名」が入力されていません。"), false,
         QString()},
        {QStringLiteral("山田"), QStringLiteral("0,1"),
         QStringLiteral("対局名に「,」の文字は使用できません。 / ") + bad, false, QString()},
        {QStringLiteral(".."), QStringLiteral("01"),
         QStringLiteral("対局相手の最初に「.」の文字は使用できません。 / ") + bad, true,
         QStringLiteral("..")},
        {QStringLiteral("山田"), QStringLiteral("."),
         QStringLiteral("対局名の最初に「.」の文字は使用できません。 / ") + bad, false, QStringLiteral(".")},
        {QStringLiteral("山田"), QStringLiteral("01☺"),
         QStringLiteral("「☺」はファイルに保存できない文字です。別の文字に置き換えてください。 / ") + bad,
         false, QStringLiteral("01☺")},
    };
    Form2& f = open();
    for (const Case& c : cases) {
        boxes.shown.clear();
        // The window stays open for the whole table and some rows leave their text behind, such as
        // "..", so both boxes must be replaced and not added to.
        retype(f.Text1, c.opponent);
        retype(f.Text2, c.game);
        QTest::mouseClick(f.Command1, Qt::LeftButton);
        const std::string what = (c.opponent + u'|' + c.game).toStdString();
        EXPECT_EQ(shown(), QStringList{c.message}) << what;
        QLineEdit* box = c.opponentBox ? f.Text1 : f.Text2;
        EXPECT_EQ(f.focusWidget(), box) << what;
        EXPECT_EQ(box->text(), c.leftInBox) << what;
    }
    // Checked once after the last row, so it covers all seven: no refused name may have left even
    // an empty opponent folder or an address file.
    EXPECT_TRUE(QDir(state.RecordsFolder).isEmpty());
    EXPECT_TRUE(QDir(home.file(QStringLiteral("Address"))).isEmpty());
}

TEST_F(Form2Test, NormalisesWhatTheInputMethodTypes) {
    Form2& f = open();
    type(f.Text1, QStringLiteral("山田〜")); // U+301C wave dash, typed by Linux input methods
    type(f.Text2, QStringLiteral("01"));
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    // The wave dash has no place in code page 932 as Windows maps it, while the fullwidth tilde
    // U+FF5E has. The replacement shows in the box itself, and the record, the folder and the
    // address file all use the replaced name.
    EXPECT_EQ(f.Text1->text(), QStringLiteral("山田～"));
    EXPECT_TRUE(home.exists(recordName(QStringLiteral("山田～"), QStringLiteral("01"))));
    EXPECT_EQ(home.text(QStringLiteral("Address/山田～.txt")),
              QStringLiteral("\r\n\r\n\r\n\r\n山田～様\r\n\r\n"));
}

TEST_F(Form2Test, SameNamesAgainDoNotWipeTheRecordedMoves) {
    const QByteArray record =
        QByteArrayLiteral("2002/07/01, 0 , 1 , 31 ,") + kBlackBytes + "\r\n07-02-2002, 1 , 16 , 4 ,\r\n";
    home.writeBytes(recordName(QStringLiteral("山田"), QStringLiteral("01")), record);
    state.SelectedGameIndex = 0;
    Form2& f = open();
    // Stops here if no game was chosen at opening, since the first click would then not be the
    // change that the rest of the test builds on.
    ASSERT_EQ(f.Text2->text(), QStringLiteral("01"));
    QTest::mouseClick(f.Command1, Qt::LeftButton); // a change: both lists list the names
    boxes.shown.clear();
    // The lists now have nothing chosen, so the same names count as a new game: refused.
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    EXPECT_EQ(
        shown(),
        QStringList{QStringLiteral(
            "山田 さんの 01 局はすでに登録されています。登録を変更するときは、「リスト」で対局者と対局名を"
            "選んでから「登録の実行」をクリックしてください。 / 登録済みの対局です。")});
    // Only the end is compared, because the first click was a real change and gave the header a
    // new date. The recorded move must survive both clicks.
    EXPECT_TRUE(home.bytes(recordName(QStringLiteral("山田"), QStringLiteral("01")))
                    .endsWith("\r\n07-02-2002, 1 , 16 , 4 ,\r\n"));
}

TEST_F(Form2Test, ChangeOfAGameTheTypedOpponentLacksIsRefused) {
    home.writeBytes(recordName(QStringLiteral("佐藤"), QStringLiteral("01")),
                    QByteArrayLiteral("2002/07/01, 0 , 1 , 31 ,") + kBlackBytes + "\r\n");
    // An opponent folder without games: the name 山田 is known, yet it has no game 01 to change.
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("対局中棋譜/山田"))));
    state.SelectedGameIndex = 0;
    Form2& f = open(); // 佐藤 and its game 01 chosen
    // The lists still have 佐藤 and 01 chosen, which makes the click a change, but the typed name
    // decides whose record is meant. Going on would create a record for 山田 out of a change, so it
    // is refused.
    retype(f.Text1, QStringLiteral("山田"));
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    EXPECT_EQ(shown(),
              QStringList{QStringLiteral(
                  "山田 さんの 01 局は登録されていません。「リスト」で対局者と対局名を選び直してください。"
                  " / 登録されていない対局です。")});
    EXPECT_TRUE(QDir(home.file(QStringLiteral("対局中棋譜/山田"))).isEmpty());
}

TEST_F(Form2Test, EnterMovesFromOpponentToGameNameToTheButton) {
    Form2& f = open();
    f.activateWindow();
    type(f.Text1, QStringLiteral("山田"));
    QTest::keyClick(f.Text1, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.Text2);
    type(f.Text2, QStringLiteral("01"));
    QTest::keyClick(f.Text2, Qt::Key_Enter); // the keypad's Enter as well
    EXPECT_EQ(f.focusWidget(), f.Command1);
    // The two keys may only move the focus. Had either of them also pressed the button, a box
    // would have been recorded by now.
    EXPECT_TRUE(boxes.shown.empty()) << "Enter does not register";
    EXPECT_EQ(f.Text1->text(), QStringLiteral("山田"));
    EXPECT_EQ(f.Text2->text(), QStringLiteral("01"));
    // The next Enter, on the button, registers.
    QTest::keyClick(f.Command1, Qt::Key_Return);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(home.exists(recordName(QStringLiteral("山田"), QStringLiteral("01"))));
    // Other keys still type.
    f.Text1->setFocus();
    // setFocus() without a reason does not select the text of a line edit, as tabbing into it
    // would, so the letter is added at the end and does not replace the name.
    QTest::keyClick(f.Text1, Qt::Key_A);
    EXPECT_EQ(f.Text1->text(), QStringLiteral("山田a"));
}

TEST_F(Form2Test, GuideExplainsTheControlUnderTheMouse) {
    Form2& f = open();
    // The list is entered through its viewport, the child widget that receives the mouse events
    // over the rows.
    const std::pair<QWidget*, QString> cases[] = {
        {f.Text1, kGuideOpponent}, {f.Text2, kGuideGameName},           {f.Label2, kGuideHandicap},
        {f.Label5, kGuideKomi},    {f.List3->viewport(), kGuideColour},
    };
    for (const auto& [control, guide] : cases) {
        QTest::mouseMove(control, QPoint(control->width() / 2, control->height() / 2));
        EXPECT_EQ(f.Label9->text(), guide);
        // The frame's empty area clears the guide.
        QTest::mouseMove(f.Frame1, QPoint(f.Frame1->width() - 10, f.Frame1->height() - 10));
        EXPECT_EQ(f.Label9->text(), QString());
    }
    EXPECT_EQ(
        kGuideGameName,
        QStringLiteral(
            "対局名は 01, 02 "
            "など半角で４文字以内としてください\uFF61複数局の登録をしたいときは最初の一局を「登録の実行」後"
            "次の対局名および必要な箇所を訂正して再度「登録の実行」をしてください。"));
}

TEST_F(Form2Test, HelpOpensInTheTextEditor) {
    Form2& f = open();
    QTest::mouseClick(f.Command6, Qt::LeftButton);
    EXPECT_EQ(editor.opened, QStringList{home.path() + QStringLiteral("/登録説明.txt")});
}

TEST_F(Form2Test, CopyForNetoraOfTheChosenGame) {
    home.writeBytes(recordName(QStringLiteral("山田"), QStringLiteral("01")),
                    QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlackBytes +
                        "\r\n07-14-2002, 1 , 16 , 4 ,\r\n");
    Form2& f = open();
    EXPECT_EQ(chosenRow(f.List2), -1);
    // Pressed first with no game chosen: the window must ask for one and must not create the
    // target folder.
    QTest::mouseClick(f.Command7, Qt::LeftButton);
    EXPECT_EQ(shown(),
              QStringList{QStringLiteral(
                  "ネトラへコピーする対局を「リスト」で選んでください。 / 対局が選ばれていません。")});
    EXPECT_FALSE(home.exists(QStringLiteral("_1ネトラ棋譜")));

    boxes.shown.clear();
    clickRow(f.List1, 0);
    clickRow(f.List2, 0);
    QTest::mouseClick(f.Command7, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("ネトラ用の棋譜データを作成しました。\n保存先：") +
                                   QDir::toNativeSeparators(home.file(QStringLiteral("_1ネトラ棋譜/山田"))) +
                                   QStringLiteral(" / ルポラ")});
    const QByteArray expected = QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlackBytes +
                                QByteArray(29, ' ') + "\r\n07-14-2002, 1 , 16 , 4 ," + QByteArray(30, ' ') +
                                "\r\n";
    EXPECT_EQ(home.bytes(QStringLiteral("_1ネトラ棋譜/山田/01.txt")), expected);
    // The same content is written twice, once in the opponent's folder and once in its ﾊﾞｯｸﾃﾞｰﾀ
    // subfolder.
    EXPECT_EQ(home.bytes(QStringLiteral("_1ネトラ棋譜/山田/ﾊﾞｯｸﾃﾞｰﾀ/01.txt")), expected);
}

TEST_F(Form2Test, BackHidesEmitsAndTheNextShowingChoosesAgain) {
    home.writeBytes(recordName(QStringLiteral("山田"), QStringLiteral("01")),
                    QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlackBytes + "\r\n");
    home.writeBytes(recordName(QStringLiteral("山田"), QStringLiteral("02")),
                    QByteArrayLiteral("2002/07/13, 0 , 1 , 22 ,") + kWhiteBytes + "\r\n");
    Form2& f = open();
    // Connected before the button is pressed, since a spy counts only signals emitted after it was
    // made.
    QSignalSpy returned(&f, &Form2::returned);
    clickRow(f.List1, 0);
    clickRow(f.List2, 1);
    EXPECT_EQ(state.SelectedGameIndex, 1);
    retype(f.Text2, QStringLiteral("typed"));

    QTest::mouseClick(f.Command2, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(returned.count(), 1);

    // The same window is shown again, not a new one: the choice comes back from the indexes in the
    // shared state and is applied like clicks, which reloads the name and the conditions.
    f.show();
    EXPECT_EQ(chosenRow(f.List1), 0);
    EXPECT_EQ(chosenRow(f.List2), 1);
    EXPECT_EQ(f.Text2->text(), QStringLiteral("02")) << "the list click overwrites the typed text";
    EXPECT_EQ(f.Label5->text(), QStringLiteral("コミ黒１目"));
}

TEST_F(Form2Test, LooksAsDesigned) {
    home.writeBytes(recordName(QStringLiteral("山田"), QStringLiteral("01")),
                    QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlackBytes + "\r\n");
    home.writeBytes(recordName(QStringLiteral("佐藤"), QStringLiteral("01")),
                    QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlackBytes + "\r\n");
    state.BoardColour = Colour{230, 180, 90}.stored();
    // The list is sorted with 佐藤 first, so index 1 is 山田.
    state.SelectedOpponentIndex = 1;
    state.SelectedGameIndex = 0;
    Form2& f = open();
    QTest::mouseMove(f.Text2, QPoint(5, 5));
    const QImage image = f.grab().toImage();
    // A picture is saved only when this variable names a folder; ordinary runs write nothing.
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        image.save(QString::fromLocal8Bit(where) + QStringLiteral("/form2.png"));

    // Takes twips from the window's corner, so a point in a control is the sum of its container's
    // offset, its own and the distance inside it. For Label2 that is 420 + 1500 + 2900 = 4820
    // across, which is pixel 321. This holds while one image pixel is one widget pixel.
    auto at = [&](int xTwips, int yTwips) { return image.pixelColor(xTwips / 15, yTwips / 15); };
    EXPECT_EQ(at(200, 100), QColor(128, 128, 255)) << "window background";
    EXPECT_EQ(at(420 + 120, 180 + 4000), QColor(224, 224, 224)) << "Frame1";
    EXPECT_EQ(at(420 + 420 + 30, 180 + 420 + 30), QColor(128, 0, 0)) << "caption box of 対局者";
    EXPECT_EQ(at(420 + 1500 + 2900, 180 + 1500 + 300), QColor(192, 255, 255)) << "Label2";
    EXPECT_EQ(at(6240 + 60, 180 + 3100), QColor(224, 224, 224)) << "Picture4";
    EXPECT_EQ(at(6240 + 2500, 3480 + 2500), QColor(230, 180, 90)) << "the small board in the board colour";
    EXPECT_EQ(f.Label9->text(), kGuideGameName);
}

TEST_F(Form2Test, ClosingTheFrameLeavesAsBackDoesAndTheProgramsCloseGoesThrough) {
    Form2& f = open();
    QSignalSpy returned(&f, &Form2::returned);
    QCloseEvent byUser;
    QSpontaneKeyEvent::setSpontaneous(&byUser);
    qApp->notify(&f, &byUser); // as the desktop delivers it (sendEvent would make it the program's own)
    // A close event starts out accepted, so this shows that the window itself refused it.
    EXPECT_FALSE(byUser.isAccepted()) << "the window stays, only hidden";
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(returned.count(), 1);

    f.show();
    EXPECT_TRUE(f.close()) << "the program's own close at its end";
    // Still one: the program's own close must not report a return, or the end of the program would
    // look like the user going back.
    EXPECT_EQ(returned.count(), 1);
}

TEST_F(Form2Test, TheColourListShowsBothRowsWhicheverIsChosen) {
    Form2& f = open();
    // Must hold before the rows are measured, because item() gives a null pointer for a row that
    // does not exist.
    ASSERT_EQ(f.List3->count(), 2);
    auto bothInView = [&f] {
        const QRect view = f.List3->viewport()->rect();
        return view.contains(f.List3->visualItemRect(f.List3->item(0))) &&
               view.contains(f.List3->visualItemRect(f.List3->item(1)));
    };
    EXPECT_TRUE(bothInView()) << "at opening, 黒 chosen";
    // The order covers a change of row in both directions and a repeated click on the row already
    // chosen, for each row.
    const int clicks[] = {1, 1, 0, 1, 0, 0};
    for (int row : clicks) {
        clickRow(f.List3, row);
        EXPECT_EQ(chosenRow(f.List3), row);
        EXPECT_TRUE(bothInView()) << "after a click on row " << row;
        EXPECT_EQ(f.List3->verticalScrollBar()->maximum(), 0) << "nothing to scroll";
    }
    EXPECT_LE(f.List3->geometry().bottom(), f.Label10->geometry().top()) << "above 【入力ガイド】";
}

// Every control of the layout table at its place (twips, 15 to a pixel, in its container) and in its font.
TEST_F(Form2Test, ControlsStandWhereTheLayoutPutsThem) {
    Form2& f = open();
    // Rounds to the nearest pixel in whole numbers, for values from zero up: 22 twips give 59 / 30
    // = 1 and 23 give 61 / 30 = 2. The values in the table are multiples of 15 and convert
    // exactly, such as 495 to 33.
    auto px = [](int twips) { return (2 * twips + 15) / 30; };
    struct Case {
        const char* name;
        QWidget* control;
        int x, y, width, height;
    };
    const Case cases[] = {
        {"Frame1", f.Frame1, 420, 180, 5535, 4815},
        {"Text1", f.Text1, 1500, 420, 2955, 360},
        {"Text2", f.Text2, 1500, 960, 2955, 360},
        {"Label2", f.Label2, 1500, 1500, 2955, 360},
        {"VScroll1", f.VScroll1, 4560, 1320, 555, 495},
        {"Label5", f.Label5, 1500, 2040, 2955, 360},
        {"VScroll2", f.VScroll2, 4560, 1920, 555, 495},
        {"Label9", f.Label9, 360, 3540, 4635, 1035},
        {"Frame3", f.Frame3, 420, 5100, 5535, 3135},
        {"Picture4", f.Picture4, 6240, 180, 2985, 3195},
        {"List1", f.List1, 120, 120, 1905, 2955},
        {"List2", f.List2, 2100, 120, 735, 2955},
        {"Picture1", static_cast<QWidget*>(f.Picture1), 6240, 3480, 5175, 5175},
        {"Command1", f.Command1, 9300, 180, 2115, 1095},
        {"Command2", f.Command2, 9300, 1320, 2115, 735},
        {"Command6", f.Command6, 9300, 2160, 2115, 555},
        {"Command7", f.Command7, 9300, 2760, 2115, 555},
    };
    for (const Case& c : cases) {
        // Ends the test with the control's name, where the next line would otherwise follow a null
        // pointer.
        ASSERT_NE(c.control, nullptr) << c.name;
        EXPECT_EQ(c.control->geometry(), QRect(px(c.x), px(c.y), px(c.width), px(c.height))) << c.name;
    }
    // The colour list keeps its top left and width; its height fits both rows (the test below), at least
    // the designed 540 twips.
    EXPECT_EQ(f.List3->pos(), QPoint(px(2100), px(2460)));
    EXPECT_EQ(f.List3->width(), px(435));
    EXPECT_GE(f.List3->height(), px(540));
    // Compared with what ToQFont yields for the same description, not with a fixed family name, so
    // the check follows whatever family that conversion chooses.
    EXPECT_EQ(f.Text1->font().family(), ToQFont({QStringLiteral("ＭＳ Ｐゴシック"), 12, true}).family());
    EXPECT_TRUE(f.Text1->font().bold());
    EXPECT_TRUE(f.List2->font().bold());
    EXPECT_EQ(f.List2->font().family(), ToQFont({QStringLiteral("ＭＳ ゴシック"), 11.25, true}).family());
    EXPECT_EQ(f.Command1->text(), QStringLiteral("登録の実行"));
    EXPECT_EQ(f.Command2->text(), QStringLiteral("戻　る"));
    EXPECT_EQ(f.Command6->text(), QStringLiteral("操作説明"));
}
