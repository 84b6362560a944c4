// The archive window driven through its controls under the offscreen platform: its layout, the records
// folder options, and deleting, archiving and restoring with their messages.
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

#include "archive/data_folder.h"
#include "archive/form6.h"
#include "board/small_board.h"
#include "drawing/picture_box.h"
#include "support/program_world.h"
#include "support/qt_print.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// Drives a real window with mouse and key events, while message boxes, editor, clock, printer and
// file dialogs are fakes that the tests can question afterwards. The order of the members matters:
// `platform` is built from the fakes above it, and `form`, declared last, is destroyed first,
// while the state and platform it was given still exist.
class Form6Test : public ::testing::Test, protected DataFolder {
protected:
    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock{QDate(2024, 5, 1)};
    FakePrinter printer;
    FakeFileDialogs files;
    Platform platform{boxes, editor, clock, printer, files};
    ProgramState state;
    std::unique_ptr<Form6> form;

    // Points the shared state at the temporary program folder before a window exists. The window
    // itself is made later, in open(), so that a test can first set the state or add files.
    Form6Test() { state.setFolders(home.path()); }

    // Makes the window and waits until it is on the screen, so that the work done at the showing
    // is behind it and clicks reach the controls. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    Form6& open() {
        form = std::make_unique<Form6>(state, platform);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // An item view takes its mouse events on the viewport, hence the click there, in the middle of
    // the row. A row of -1, from a text that was not found, has no item and fails the ASSERT.
    static void clickRow(QListWidget* list, int row) {
        ASSERT_NE(list->item(row), nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    static QStringList texts(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Goes by the selection and not by the current row, which can differ. Gives an empty text when
    // nothing is selected.
    static QString chosen(const QListWidget* list) {
        const auto items = list->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
    // The prompts and titles shown so far, "prompt / title" each; forgotten once read.
    QStringList shown() {
        QStringList out;
        for (const auto& s : boxes.shown)
            out << s.prompt + u" / "_qs + s.title;
        // Since this empties the record, a check of a box's icon or buttons has to come before the
        // call of shown().
        boxes.shown.clear();
        return out;
    }
    // A real mouse click, so a disabled button does not react to it, as it would not for the user.
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Chooses opponent and game by clicking them.
    void choose(const QString& opponent, const QString& game = {}) {
        // The opponent comes first, because choosing one is what fills List2 with the games. A
        // name not in the list gives row -1, and clickRow() reports it.
        clickRow(form->List1, int(texts(form->List1).indexOf(opponent)));
        if (!game.isEmpty()) clickRow(form->List2, int(texts(form->List2).indexOf(game)));
    }
};

TEST_F(Form6Test, OpensOnTheGamesInProgressWithTheChosenGameShown) {
    state.SelectedOpponentIndex = 0; // 山田 (U+5C71) before 鈴木 (U+9234)
    // Counted from 0, so this is the second game, 02; the texts, the handicap, the komi and the 手番
    // expected below belong to 山田/02.txt.
    state.SelectedGameIndex = 1;
    Form6& f = open();
    EXPECT_EQ(f.windowTitle(), u"対局の消去／退避／復帰"_qs);
    EXPECT_EQ(f.width(), 800);
    EXPECT_EQ(texts(f.List1), (QStringList{u"山田"_qs, u"鈴木"_qs}));
    EXPECT_EQ(texts(f.List2), (QStringList{u"01"_qs, u"02"_qs}));
    EXPECT_EQ(f.Text1->text(), u"山田"_qs);
    EXPECT_EQ(f.Text2->text(), u"02"_qs);
    EXPECT_EQ(f.Label2->text(), u"互先"_qs);
    EXPECT_EQ(f.Label5->text(), u"コミ黒５目半"_qs);
    EXPECT_EQ(chosen(f.List3), u"白"_qs);
    // Text1 and List3 show the chosen game and take no input.
    EXPECT_FALSE(f.Text1->isEnabled());
    EXPECT_FALSE(f.List3->isEnabled());
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_TRUE(f.Command3->isEnabled());
    EXPECT_FALSE(f.Command4->isEnabled());
    EXPECT_EQ(f.Label7->text(), u"１．「退避の実行」は対局または対局者を退避します。\n\n"
                                u"２．「退避の実行」は「対局中の棋譜」を退避します。\n\n"
                                u"３．「復帰の実行」は「退避後の棋譜」を復帰します。"_qs);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Form6Test, ControlsStandWhereTheLayoutPutsThem) {
    Form6& f = open();
    // Twips to pixels at 15 twips a pixel, rounded to the nearest in whole numbers: 540 gives 1095
    // / 30 = 36, and 548 would give 1111 / 30 = 37.
    auto px = [](int twips) { return (2 * twips + 15) / 30; };
    struct Case {
        const char* name;
        QWidget* control;
        int x, y, width, height;
    };
    // Places are in twips and relative to the control's parent, as geometry() gives them: Text1 at
    // 1500, 420 is counted from the corner of Frame1, not of the window.
    const Case cases[] = {
        {"Frame1", f.Frame1, 540, 180, 5355, 3675},
        {"Picture2(0)", f.Picture2[0], 420, 420, 1035, 360},
        {"Picture2(4)", f.Picture2[4], 420, 2820, 1035, 360},
        {"Text1", f.Text1, 1500, 420, 2955, 360},
        {"Text2", f.Text2, 1500, 1020, 2955, 360},
        {"Label2", f.Label2, 1500, 1620, 2955, 360},
        {"Label5", f.Label5, 1500, 2220, 2955, 360},
        {"Command1", f.Command1, 540, 4200, 1755, 1455},
        {"Command3", f.Command3, 2340, 4200, 1755, 1455},
        {"Command4", f.Command4, 4140, 4200, 1755, 1455},
        {"Frame2", f.Frame2, 540, 5940, 5355, 1575},
        {"Label7", f.Label7, 240, 300, 4875, 1155},
        {"Picture4", f.Picture4, 6240, 180, 2985, 3195},
        {"List1", f.List1, 120, 120, 1905, 2955},
        {"List2", f.List2, 2100, 120, 735, 2955},
        {"Picture1", static_cast<QWidget*>(f.Picture1), 6240, 3480, 5175, 5175},
        {"Option1", f.Option1, 9360, 240, 2055, 375},
        {"Option2", f.Option2, 9360, 600, 2055, 375},
        {"Command2", f.Command2, 9360, 1140, 2055, 1275},
        {"Command6", f.Command6, 9360, 2460, 2055, 915},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.control->geometry(), QRect(px(c.x), px(c.y), px(c.width), px(c.height))) << c.name;
    // 手番 at its place, as high as designed or as its two rows in this desktop's font.
    EXPECT_EQ(f.List3->geometry().topLeft(), QPoint(px(2100), px(2760)));
    EXPECT_EQ(f.List3->width(), px(675));
    EXPECT_GE(f.List3->height(), px(510));
    // The height may grow with the font, so what is checked is that the second row lies wholly
    // inside the visible part of the list.
    EXPECT_TRUE(f.List3->viewport()->rect().contains(f.List3->visualItemRect(f.List3->item(1))))
        << "白 whole";
    EXPECT_EQ(f.Label6->pos(), QPoint(px(1560), px(2910)));
    const QStringList captions{u"対局者"_qs, u"対局名"_qs, u"手合割"_qs, u"コミ出し"_qs, u"手　番"_qs};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.Label1[i]->text(), captions[i]);
    EXPECT_EQ(f.Label6->text(), u"私が"_qs);
    EXPECT_EQ(f.Frame1->title(), u"登録の内容表示"_qs);
    EXPECT_EQ(f.Frame2->title(), u"メモ"_qs);
    EXPECT_EQ(f.Command1->text(), u"消去の実行"_qs);
    EXPECT_EQ(f.Command2->text(), u"戻　る"_qs);
    EXPECT_EQ(f.Command6->text(), u"操作説明"_qs);
    // The expected family goes through ToQFont() as well, so the test does not depend on which
    // family that function gives for the name on this desktop.
    EXPECT_EQ(f.Command1->font().family(), ToQFont({u"ＭＳ ゴシック"_qs, 11.25, true}).family());
    EXPECT_TRUE(f.Command1->font().bold());
    EXPECT_EQ(f.Command6->font().family(), ToQFont({u"ＭＳ Ｐゴシック"_qs, 11.25, true}).family());
    EXPECT_EQ(f.Label7->font().pointSizeF(), 9.75);
}

TEST_F(Form6Test, LooksAsDesigned) {
    // A colour that none of the other checks expects, so that the pixel of the board cannot be
    // mistaken for a background. It is set before the window opens.
    state.BoardColour = Colour{230, 180, 90}.stored();
    state.SelectedGameIndex = 0;
    Form6& f = open();
    const QImage image = f.grab().toImage();
    // With RUPORA_SHOT_DIR set, the picture is also saved there for looking at; unset or empty,
    // nothing is written. The checks below run either way.
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        image.save(QString::fromLocal8Bit(where) + u"/form6.png"_qs);
    // Takes window coordinates in twips, so a control inside a frame needs the frame's place
    // added. The caption box of 対局者 is read at 540 + 420 + 30 = 990 and 180 + 420 + 30 = 630,
    // which is pixel 66, 42; the extra 30 steps inside its edge.
    auto at = [&](int xTwips, int yTwips) { return image.pixelColor(xTwips / 15, yTwips / 15); };
    EXPECT_EQ(at(200, 100), QColor(192, 192, 255)) << "window background";
    EXPECT_EQ(at(540 + 120, 180 + 3500), QColor(224, 224, 224)) << "Frame1";
    EXPECT_EQ(at(540 + 420 + 30, 180 + 420 + 30), QColor(128, 0, 0)) << "caption box of 対局者";
    EXPECT_EQ(at(540 + 1500 + 2900, 180 + 1620 + 300), QColor(255, 255, 255)) << "Label2";
    EXPECT_EQ(at(540 + 100, 5940 + 1400), QColor(255, 255, 255)) << "Frame2";
    EXPECT_EQ(at(9360 + 1900, 240 + 180), QColor(0, 0, 128)) << "Option1 chosen";
    EXPECT_EQ(at(9360 + 1900, 600 + 180), QColor(224, 224, 224)) << "Option2";
    EXPECT_EQ(at(6240 + 60, 180 + 3100), QColor(224, 224, 224)) << "Picture4";
    EXPECT_EQ(at(6240 + 2500, 3480 + 2500), QColor(230, 180, 90)) << "the small board";
    EXPECT_EQ(f.Label2->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_EQ(f.Label7->palette().color(QPalette::WindowText), QColor(0, 0, 192));
}

TEST_F(Form6Test, TheOptionsChooseTheRecordsFolderForTheWholeProgram) {
    Form6& f = open();
    choose(u"山田"_qs, u"01"_qs);
    click(f.Option2);
    // The choice is written to the state that the whole program shares, not kept in the window;
    // the lists and the two move buttons follow from it.
    EXPECT_EQ(state.RecordsFolder, state.ArchiveFolder);
    EXPECT_EQ(texts(f.List1), QStringList{u"田中"_qs});
    EXPECT_TRUE(f.List2->count() == 0);
    EXPECT_FALSE(f.Command3->isEnabled());
    EXPECT_TRUE(f.Command4->isEnabled());
    EXPECT_EQ(f.Option2->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(f.Option2->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(f.Option1->palette().color(QPalette::WindowText), QColor(64, 64, 64));
    // 山田's 01, chosen before the switch, has one move line after its heading. That row is still
    // held although the lists now show the archive.
    EXPECT_EQ(f.smallBoard().moves().lastSavedRow, 1) << "the small board is only cleared";
    click(f.Option1);
    EXPECT_EQ(state.RecordsFolder, state.InProgressFolder);
    EXPECT_TRUE(f.Command3->isEnabled());
    EXPECT_FALSE(f.Command4->isEnabled());

    // Leaving does not set it back.
    click(f.Option2);
    // The spy has to be connected before the click, as it counts just the signals sent from then
    // on.
    QSignalSpy returned(form.get(), &Form6::returned);
    click(f.Command2);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(state.RecordsFolder, state.ArchiveFolder);
}

TEST_F(Form6Test, DeletingAGameAsksAndThenTellsAndEmptiesTheTexts) {
    Form6& f = open();
    // Taken before a game is chosen, to be compared with the board after the deletion.
    const QImage emptyBoard = f.Picture1->pixmap().toImage();
    choose(u"山田"_qs);
    click(f.Command1);
    // 山田 has games, so with no game chosen the button asks for one instead of offering to delete
    // the opponent.
    EXPECT_EQ(shown(), QStringList{u"対局名を選択してください。 / 対局名が指定されていません。"_qs});

    clickRow(f.List2, 0);
    boxes.answers = {MsgAnswer::Cancel};
    click(f.Command1);
    // The size is asserted first so that the access to the first box is valid, and the buttons are
    // read before shown() empties the record.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancelSafe) << "Enter deletes nothing";
    EXPECT_EQ(shown(),
              QStringList{u"山田 さんの 01 局を消去します。よろしいですか？ / 棋譜データ消去の確認"_qs});
    EXPECT_TRUE(home.exists(kIP + u"/山田/01.txt"_qs)) << "Cancel changes nothing";

    // Kept to show that the neighbouring record comes through the deletion with the same bytes.
    const QByteArray other = home.bytes(kIP + u"/山田/02.txt"_qs);
    boxes.answers = {MsgAnswer::Ok};
    click(f.Command1);
    EXPECT_EQ(shown(),
              (QStringList{u"山田 さんの 01 局を消去します。よろしいですか？ / 棋譜データ消去の確認"_qs,
                           u"山田 さんの 01 局を消去しました。 / 棋譜データを消去しました。"_qs}));
    EXPECT_FALSE(home.exists(kIP + u"/山田/01.txt"_qs));
    EXPECT_EQ(home.bytes(kIP + u"/山田/02.txt"_qs), other);
    // The four texts all describe the deleted game, so they have to go together; a name left in
    // them would still point at a record that no longer exists.
    EXPECT_TRUE(f.Text1->text().isEmpty() && f.Text2->text().isEmpty() && f.Label2->text().isEmpty() &&
                f.Label5->text().isEmpty());
    EXPECT_TRUE(f.List3->selectedItems().isEmpty());
    EXPECT_EQ(chosen(f.List1), QString()) << "the lists are filled again, nothing chosen";
    EXPECT_TRUE(f.Picture1->pixmap().toImage() == emptyBoard) << "nor is the deleted game drawn";
}

TEST_F(Form6Test, DeletingAnOpponentWithoutGamesAsksWithAWarning) {
    // Made before the window opens, so that the first listing already has this opponent, who has
    // no games.
    QDir().mkpath(home.file(kIP + u"/佐藤"_qs));
    state.SelectedOpponentIndex = -1; // nothing chosen at the showing
    Form6& f = open();
    click(f.Command1);
    EXPECT_EQ(shown(), QStringList{u"対局者を選択してください。 / 対局者が指定されていません。"_qs});
    choose(u"佐藤"_qs);
    boxes.answers = {MsgAnswer::Ok};
    click(f.Command1);
    // Two boxes, the question and then the notice. The first is the one with the warning icon,
    // since an opponent is about to go and not just a game.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancelSafe);
    EXPECT_EQ(shown(), (QStringList{u"佐藤 さんを消去します。フォルダーは空で、消去されるファイルはありません"
                                    u"（0 個）。消去は元に戻せません。よろしいですか？ / 対局者消去の確認"_qs,
                                    u"佐藤 さんを消去しました。 / 対局者を消去しました。"_qs}));
    EXPECT_FALSE(home.exists(kIP + u"/佐藤"_qs));
    EXPECT_EQ(texts(f.List1), (QStringList{u"山田"_qs, u"鈴木"_qs}));
}

// A record copied from elsewhere with an upper-case extension is a game in the list, and the opponent
// is not deleted with it; a file that is no record is named, and nothing is asked or deleted.
TEST_F(Form6Test, AnOpponentWithRecordsOrOtherFilesIsNotDeleted) {
    home.writeBytes(kIP + u"/佐藤/第１局.TXT"_qs, "2002/07/13, 0 , 1 , 31 ,\x8d\x95\r\n");
    Form6& f = open();
    choose(u"佐藤"_qs);
    EXPECT_EQ(texts(f.List2), QStringList{u"第１局"_qs});
    click(f.Command1);
    EXPECT_EQ(shown(), QStringList{u"対局名を選択してください。 / 対局名が指定されていません。"_qs});
    EXPECT_TRUE(home.exists(kIP + u"/佐藤/第１局.TXT"_qs));

    boxes.shown.clear();
    // Changes the folder behind the window's back. The list does not learn of it by itself, so
    // ListGames() is called to read the folder again; with no games left, the button now concerns
    // the opponent.
    QFile::rename(home.file(kIP + u"/佐藤/第１局.TXT"_qs), home.file(kIP + u"/佐藤/memo.doc"_qs));
    f.ListGames();
    ASSERT_EQ(f.List2->count(), 0);
    click(f.Command1);
    // A single box: the refusal comes in place of the question, so the user is not asked to agree
    // to something that cannot be done.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, u"対局者を消去できません。"_qs);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"memo.doc"_qs));
    EXPECT_TRUE(home.exists(kIP + u"/佐藤/memo.doc"_qs));
}

// A move cut off between its two steps left 田中's game under both records folders: the showing puts it
// among the games in progress before listing, and tells so once the window is up.
TEST_F(Form6Test, AGameLeftInBothFoldersIsMendedWhenTheWindowOpens) {
    QDir().mkpath(home.file(kIP + u"/田中"_qs));
    // A hard link puts one and the same file under both names, with no second copy of its bytes.
    // 田中 has no folder among the games in progress, so it is made first.
    ASSERT_EQ(::link(QFile::encodeName(home.file(kAR + u"/田中/05.txt"_qs)).constData(),
                     QFile::encodeName(home.file(kIP + u"/田中/05.txt"_qs)).constData()),
              0);
    // Read before the window opens, because the mending removes the name under the archive.
    const QByteArray record = home.bytes(kAR + u"/田中/05.txt"_qs);
    Form6& f = open();
    // Lets the event loop run once, so that a message put off until after the showing is there to
    // be checked.
    QTest::qWait(0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, u"棋譜を一か所にまとめました。"_qs);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"田中 さんの 05 局"_qs));
    EXPECT_FALSE(home.exists(kAR + u"/田中/05.txt"_qs));
    EXPECT_EQ(home.bytes(kIP + u"/田中/05.txt"_qs), record);
    choose(u"田中"_qs);
    EXPECT_EQ(texts(f.List2), QStringList{u"05"_qs});
}

TEST_F(Form6Test, ArchivingTheLastGameAndThenTheOpponent) {
    Form6& f = open();
    const QByteArray record = home.bytes(kIP + u"/鈴木/01.txt"_qs);
    choose(u"鈴木"_qs, u"01"_qs);
    // No answer was put into boxes.answers, and the move is expected to go ahead, so the fake's
    // own answer to a question counts as agreement.
    click(f.Command3);
    EXPECT_EQ(shown(),
              (QStringList{u"鈴木 さんの 01 局を退避します。よろしいですか？ / 棋譜データ退避の確認"_qs,
                           u"鈴木 さんの 01 局を退避しました。 / 棋譜データを退避しました。"_qs}));
    EXPECT_EQ(home.bytes(kAR + u"/鈴木/01.txt"_qs), record);
    EXPECT_FALSE(home.exists(kIP + u"/鈴木/01.txt"_qs));
    EXPECT_TRUE(f.Text1->text().isEmpty());

    // 鈴木's one game has gone to the archive, but the emptied folder is still listed. With no game
    // to choose, the same button now moves the opponent.
    choose(u"鈴木"_qs);
    EXPECT_EQ(f.List2->count(), 0);
    click(f.Command3);
    // The icon is read from the question, the first box, while the record is still full; shown()
    // on the next line empties it.
    EXPECT_EQ(boxes.shown.front().icon, MsgIcon::Warning);
    EXPECT_EQ(shown(), (QStringList{u"鈴木 さんを退避します。よろしいですか？ / 対局者退避の確認"_qs,
                                    u"鈴木 さんを退避しました。 / 対局者を退避しました。"_qs}));
    EXPECT_FALSE(home.exists(kIP + u"/鈴木"_qs));
    // The archive already had a 鈴木 folder from the game's own move, and the record in it must come
    // through the opponent's move unchanged.
    EXPECT_EQ(home.bytes(kAR + u"/鈴木/01.txt"_qs), record);

    // Restoring it from the archived games keeps the texts.
    click(f.Option2);
    choose(u"鈴木"_qs, u"01"_qs);
    click(f.Command4);
    EXPECT_EQ(shown(),
              (QStringList{u"鈴木 さんの 01 局を復帰します。よろしいですか？ / 棋譜データ復帰の確認"_qs,
                           u"鈴木 さんの 01 局を復帰しました。 / 棋譜データを復帰しました。"_qs}));
    EXPECT_EQ(home.bytes(kIP + u"/鈴木/01.txt"_qs), record);
    EXPECT_EQ(f.Text1->text(), u"鈴木"_qs);
    EXPECT_EQ(f.Text2->text(), u"01"_qs);
    EXPECT_EQ(f.Label2->text(), u"互先"_qs);
}

TEST_F(Form6Test, AnotherOpponentKeepsTheGameNameAndTheArchiveLooksForItThere) {
    Form6& f = open();
    choose(u"山田"_qs, u"02"_qs);
    choose(u"鈴木"_qs);
    EXPECT_EQ(f.Text1->text(), u"鈴木"_qs);
    // 02 was 山田's game and stays in the text, although 鈴木 has just 01. The button goes by the two
    // texts, so it asks about 鈴木's 02 and the search for the record then finds nothing.
    EXPECT_EQ(f.Text2->text(), u"02"_qs);
    const auto before = Snapshot(home.path());
    click(f.Command3);
    const QStringList told = shown();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], u"鈴木 さんの 02 局を退避します。よろしいですか？ / 棋譜データ退避の確認"_qs);
    // Just the end is compared, that is the title; the prompt is added to the output if it does
    // not fit.
    EXPECT_TRUE(told[1].endsWith(u" / 棋譜が見つかりません。"_qs)) << told[1].toStdString();
    EXPECT_EQ(Snapshot(home.path()), before);
}

TEST_F(Form6Test, NamesRemovedMeanwhileAreToldAndTheListsRefilled) {
    Form6& f = open();
    choose(u"山田"_qs, u"01"_qs);
    // The list still shows 山田, since nothing tells the window of the removal. The deletion itself
    // has to notice that the opponent is gone.
    QDir(home.file(kIP + u"/山田"_qs)).removeRecursively();
    boxes.answers = {MsgAnswer::Ok};
    click(f.Command1);
    const QStringList told = shown();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].endsWith(u" / 対局者が見つかりません。"_qs));
    // The answer that something was out of date also leads to a new listing, in which 山田 no longer
    // stands.
    EXPECT_EQ(texts(f.List1), QStringList{u"鈴木"_qs});
    EXPECT_EQ(f.Text1->text(), u"山田"_qs) << "nothing else changes";
}

// The main window may have chosen the archived games, or the games in progress again, since the last
// showing: every showing marks the folder the lists show, so that 退避の実行 never offers to archive the
// archived games themselves.
TEST_F(Form6Test, EveryShowingMarksTheRecordsFolderInUse) {
    state.RecordsFolder = state.ArchiveFolder; // chosen on the main window
    Form6& f = open();
    EXPECT_TRUE(f.Option2->isChecked());
    EXPECT_EQ(f.Option2->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(texts(f.List1), QStringList{u"田中"_qs});
    EXPECT_FALSE(f.Command3->isEnabled());
    EXPECT_TRUE(f.Command4->isEnabled());
    choose(u"田中"_qs, u"05"_qs);
    const auto before = Snapshot(home.path());
    // The button is disabled, so the click must bring neither a question nor a move, although an
    // archived game is chosen.
    click(f.Command3);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(Snapshot(home.path()), before);

    // The same window is hidden and shown again, not made anew, so the marking has to happen at
    // the showing; done just once when the window is made, it would still name the archive here.
    f.hide();
    state.RecordsFolder = state.InProgressFolder; // the main window's 対局中棋譜
    f.show();
    EXPECT_TRUE(f.Option1->isChecked());
    EXPECT_EQ(f.Option1->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(texts(f.List1), (QStringList{u"山田"_qs, u"鈴木"_qs}));
    EXPECT_TRUE(f.Command3->isEnabled());
    EXPECT_FALSE(f.Command4->isEnabled());
}

TEST_F(Form6Test, ARecordOfTheSameNameAmongTheArchivedGamesIsNotReplaced) {
    // An archived record with the same name as 山田's 01 but other bytes, so a replacement would
    // show in the snapshot.
    home.writeBytes(kAR + u"/山田/01.txt"_qs, "archived before");
    Form6& f = open();
    choose(u"山田"_qs, u"01"_qs);
    const auto before = Snapshot(home.path());
    click(f.Command3);
    const QStringList told = shown();
    // The question is asked first and the refusal follows it: the record in the way comes to light
    // when the move is tried.
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].endsWith(u" / 退避できません。"_qs));
    EXPECT_EQ(Snapshot(home.path()), before);
    EXPECT_EQ(f.Text2->text(), u"01"_qs) << "a refusal changes nothing on the window either";
}

TEST_F(Form6Test, HelpOpensItsTextInTheEditor) {
    Form6& f = open();
    click(f.Command6);
    // The fake editor notes the path it is given, which must be that of the help text directly in
    // the program folder.
    EXPECT_EQ(editor.opened, QStringList{home.file(u"消去説明.txt"_qs)});
}

} // namespace

// From the keyboard: the arrow keys in the lists choose an opponent and a game, as clicks do.
TEST_F(Form6Test, TheArrowKeysChooseInTheLists) {
    Form6& f = open();
    f.activateWindow();
    // Keyboard focus goes to a widget of the active window, so the test waits for the window to
    // become active before setting it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.List1->setFocus(Qt::TabFocusReason);
    // Takes away whatever row the showing left current or selected, so that the texts checked
    // below can come from the key alone.
    f.List1->setCurrentRow(-1);
    f.List1->clearSelection();
    QTest::keyClick(f.List1, Qt::Key_Down);
    // Which row the first press reaches is left open; what counts is that a row is current and
    // that Text1 names the same opponent.
    ASSERT_GE(f.List1->currentRow(), 0);
    EXPECT_EQ(f.Text1->text(), f.List1->currentItem()->text());
    // The key press must also have filled the list of games, or there would be nothing for the
    // second list to choose.
    ASSERT_GT(f.List2->count(), 0);
    f.List2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.List2, Qt::Key_Down);
    ASSERT_GE(f.List2->currentRow(), 0);
    EXPECT_EQ(f.Text2->text(), f.List2->currentItem()->text());
}
