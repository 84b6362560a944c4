// The registration window's options: loading them from the settings, saving at each click, the guide
// switched on, and the board colour window opened over the main window.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "registration/form2_fixture.h"
#include "review_print/form3.h"
#include "store/display_size.h"

using namespace rupora;
using rupora::test::Form2Test;

namespace {

// A settings file as a hand or another program may have written it: right values, not the program's
// number form, no empty lines at the end. A rewrite by the program changes its bytes.
QByteArray HandWritten(int stoneNumbers, int boardNumbers, int altPitch, int guide) {
    return QByteArray::number(7) + "\r\n" + QByteArray::number(stoneNumbers) + "\r\n" +
           QByteArray::number(boardNumbers) + "\r\n" + QByteArray::number(altPitch) + "\r\n" +
           QByteArray::number(guide) + "\r\n0\r\n230,180,90\r\n5944550\r\n20\r\n35";
}
// The same values in the program's form.
QByteArray Rewritten(int stoneNumbers, int boardNumbers, int altPitch, int guide) {
    // Each number gets a space on both sides: n(7) gives " 7 \r\n".
    auto n = [](int v) { return " " + QByteArray::number(v) + " \r\n"; };
    // Ten value lines and five empty ones make 15. Every value equals that of HandWritten for the
    // same arguments, so a byte comparison tells a save from no save even when no setting changed.
    return n(7) + n(stoneNumbers) + n(boardNumbers) + n(altPitch) + n(guide) +
           " 0 \r\n 230 , 180 , 90 \r\n 5944550 \r\n 20 \r\n 35 \r\n\r\n\r\n\r\n\r\n\r\n";
}

// Line `line` (1 to 15) of the settings file.
QByteArray SettingsLine(const QByteArray& file, int line) {
    return file.split('\n').value(line - 1).chopped(1);
}

void Click(QCheckBox* box) {
    // A check box reacts only over its indicator and caption, so the click goes near the left
    // edge; the middle of a wide box could lie beyond a short caption.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

class Form2Options : public Form2Test {
protected:
    // The settings file, read as the main window reads it at start.
    void settingsFile(const QByteArray& bytes) {
        // Call this before open(). It replaces the settings in memory as well as the file, which
        // also puts back a guide that an earlier window switched on.
        home.writeBytes(kSettingsFileName, bytes);
        state.settings() = ReadSettings(state.settingsPath());
    }
    // Read from disk at each call, so it shows what was really saved and not what the state holds.
    QByteArray settingsBytes() const { return home.bytes(kSettingsFileName); }
};

TEST_F(Form2Options, LoadingTicksTheBoxesAndRewritesTheFileOnlyForOptionsThatAreOne) {
    // No option on, each one alone, then all three: a single 1 is enough to cause the rewrite, and
    // only the all-zero file keeps its bytes.
    const struct {
        int stoneNumbers, boardNumbers, altPitch;
        bool rewritten;
    } cases[] = {{0, 0, 0, false}, {1, 0, 0, true}, {0, 1, 0, true}, {0, 0, 1, true}, {1, 1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stoneNumbers << c.boardNumbers << c.altPitch);
        settingsFile(HandWritten(c.stoneNumbers, c.boardNumbers, c.altPitch, 0));
        Form2& f = open();
        EXPECT_EQ(f.Check2->isChecked(), c.stoneNumbers == 1);
        EXPECT_EQ(f.Check3->isChecked(), c.boardNumbers == 1);
        EXPECT_EQ(f.Check4->isChecked(), c.altPitch == 1);
        EXPECT_TRUE(f.Check5->isChecked()) << "ticked when the window is made";
        EXPECT_EQ(state.ShowGuide, 1) << "the guide comes on at the first opening";
        // The rewrite happens before the guide comes on: the file still holds the guide off.
        EXPECT_EQ(settingsBytes(), c.rewritten ? Rewritten(c.stoneNumbers, c.boardNumbers, c.altPitch, 0)
                                               : HandWritten(0, 0, 0, 0));
        EXPECT_EQ(state.ShowStoneNumbers, c.stoneNumbers);
        EXPECT_EQ(state.ShowBoardNumbers, c.boardNumbers);
        EXPECT_EQ(state.AltTopPitch, c.altPitch);
        // open() builds the new window before it lets go of the old one. Closing here keeps the
        // old window from being alive while the next case replaces the file and the settings.
        form.reset();
    }
}

TEST_F(Form2Options, TheGuideReachesTheFileWithTheNextSave) {
    settingsFile(HandWritten(0, 0, 0, 0));
    Form2& f = open();
    EXPECT_EQ(settingsBytes(), HandWritten(0, 0, 0, 0));
    Click(f.Check3);
    EXPECT_EQ(settingsBytes(), Rewritten(0, 1, 0, 1));
}

TEST_F(Form2Options, EachBoxClickSavesItsSetting) {
    settingsFile(HandWritten(0, 0, 0, 0));
    Form2& f = open();
    const struct {
        QCheckBox* box;
        // Points into the live state, so the value read after a click is the new one.
        qint16* setting;
        int line;
    } checks[] = {{f.Check2, &state.ShowStoneNumbers, 2},
                  {f.Check3, &state.ShowBoardNumbers, 3},
                  {f.Check4, &state.AltTopPitch, 4},
                  {f.Check5, &state.ShowGuide, 5}};
    for (const auto& b : checks) {
        SCOPED_TRACE(b.line);
        // A copy, because the click changes what the pointer reads. Check5 starts at 1, since
        // opening the window switched the guide on, and goes 1, 0, 1; the others go 0, 1, 0.
        const int before = *b.setting;
        Click(b.box);
        EXPECT_EQ(*b.setting, 1 - before);
        EXPECT_EQ(SettingsLine(settingsBytes(), b.line), " " + QByteArray::number(1 - before) + " ");
        Click(b.box);
        EXPECT_EQ(*b.setting, before);
        EXPECT_EQ(SettingsLine(settingsBytes(), b.line), " " + QByteArray::number(before) + " ");
    }
    // Two clicks put each setting back, so the guide's 1 is the only value that differs from the
    // file at the start.
    EXPECT_EQ(settingsBytes(), Rewritten(0, 0, 0, 1));
}

TEST_F(Form2Options, CaptionsOfTheOptionFrame) {
    Form2& f = open();
    EXPECT_EQ(f.Frame3->title(), QStringLiteral("オプション設定"));
    EXPECT_EQ(f.Check2->text(), QStringLiteral("「着手」画面で石の数字を表示する"));
    EXPECT_EQ(f.Check3->text(), QStringLiteral("盤の上端と左側に数字を表示する"));
    EXPECT_EQ(f.Check4->text(), QStringLiteral("盤上側の数字のピッチを変える\n(画面が８００×６００の場合)"));
    EXPECT_EQ(f.Check5->text(), QStringLiteral("操作ガイドを表示する"));
    EXPECT_EQ(f.Command3->text(), QStringLiteral("碁盤色設定"));
    // In twips inside Frame3: 480, 360 / 720 / 1080 / 1680, and the button at 480, 2100.
    EXPECT_EQ(f.Check2->geometry(), QRect(32, 24, 237, 19));
    // At 15 twips to the pixel, 480 and 1080 give 32 and 72. This box is taller than Check2
    // because its caption has two lines.
    EXPECT_EQ(f.Check4->geometry(), QRect(32, 72, 293, 31));
    EXPECT_EQ(f.Command3->geometry(), QRect(32, 140, 89, 25));
}

TEST_F(Form2Options, BoardColourWindowOpensOverTheMainWindowAndTellsWhatHappened) {
    QWidget mainWindow;
    mainWindow.setFixedSize(800, 621);
    // A place away from the screen's corner, so that the position check below cannot pass by a
    // default of 0, 0.
    mainWindow.move(41, 23);
    mainWindow.show();
    state.BoardColourParts = {230, 180, 90};
    state.BoardColour = Colour{230, 180, 90}.stored();
    // Made here and not by open(), which passes no main window.
    form = std::make_unique<Form2>(state, platform, &mainWindow);
    Form2& f = *form;
    f.show();
    // A spy counts only signals sent after it is made, so both come before the first click.
    QSignalSpy registered(&f, &Form2::boardColourRegistered);
    QSignalSpy returned(&f, &Form2::boardColourReturned);

    EXPECT_EQ(f.boardColourWindow(), nullptr) << "made at its first showing";
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    Form3* f3 = f.boardColourWindow();
    ASSERT_NE(f3, nullptr);
    EXPECT_TRUE(f3->isVisible());
    EXPECT_TRUE(f.isVisible()) << "the registration window stays open";
    EXPECT_EQ(f3->pos(), mainWindow.pos());

    // Bar 2 is the blue part: 230, 180, 90 becomes 230, 180, 0. Blue then adds nothing to the
    // packed number, which is saved as 180 * 256 + 230 = 46310.
    f3->HScroll1[2]->setValue(0);
    QTest::mouseClick(f3->Command1, Qt::LeftButton);
    EXPECT_EQ(registered.count(), 1);
    EXPECT_EQ(state.BoardColour, (Colour{230, 180, 0}).stored());
    EXPECT_EQ(SettingsLine(home.bytes(kSettingsFileName), 8),
              " " + QByteArray::number(180 * 256 + 230) + " ");

    QTest::mouseClick(f3->Command2, Qt::LeftButton);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_FALSE(f3->isVisible());

    QTest::mouseClick(f.Command3, Qt::LeftButton);
    EXPECT_EQ(f.boardColourWindow(), f3) << "the same window, shown again";
    EXPECT_TRUE(f3->isVisible());
    // The form belongs to the fixture and would outlive mainWindow, a local it holds a pointer to,
    // so it has to go first.
    form.reset();
}

} // namespace

namespace {
// Chooses as a user does. setCurrentIndex() alone does not send activated(), and does nothing if
// the size is already shown, so the signal is sent by hand. A failed ASSERT leaves only this
// helper; the calling test goes on.
void Choose(QComboBox* box, int percent) {
    const int index = box->findData(percent);
    ASSERT_GE(index, 0) << percent;
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}
} // namespace

// The display size: shown as stored, kept in its own file at once, told to take effect at the next start;
// the settings file is never touched by it.
TEST_F(Form2Options, DisplaySizeIsKeptInItsOwnFile) {
    settingsFile(HandWritten(0, 0, 0, 0));
    // Written before open(), because the window takes the stored size when it is made.
    home.writeBytes(kDisplaySizeFileName, "150\r\n");
    Form2& f = open();
    EXPECT_EQ(f.DisplaySizeLabel->text(), QStringLiteral("画面の大きさ"));
    EXPECT_EQ(f.DisplaySize->currentText(), QStringLiteral("150 %"));
    QStringList items;
    for (int i = 0; i < f.DisplaySize->count(); ++i)
        items << f.DisplaySize->itemText(i);
    EXPECT_EQ(items, (QStringList{u"100 %"_qs, u"125 %"_qs, u"150 %"_qs, u"200 %"_qs}));

    Choose(f.DisplaySize, 200);
    EXPECT_EQ(home.bytes(kDisplaySizeFileName), QByteArrayLiteral("200\r\n"));
    EXPECT_EQ(shown(), QStringList{u"画面の大きさを 200 % にしました。 / 画面の大きさ"_qs});
    EXPECT_EQ(settingsBytes(), HandWritten(0, 0, 0, 0));

    // Emptied so that the next check sees only messages from the second choice.
    boxes.shown.clear();
    Choose(f.DisplaySize, 200);
    EXPECT_TRUE(boxes.shown.empty()) << "the same size again says nothing";
    SetDisplayZoom(1);
}

// Only the sizes whose main window fits the screen are offered; a stored size that does not fit shows as
// the size in use, and choosing it stores it.
TEST_F(Form2Options, DisplaySizeOffersOnlySizesThatFitTheScreen) {
    const struct {
        int largest;
        QByteArray stored;
        QStringList offered;
        QString shown;
    } cases[] = {
        {200, "200\r\n", {u"100 %"_qs, u"125 %"_qs, u"150 %"_qs, u"200 %"_qs}, u"200 %"_qs},
        {150, "200\r\n", {u"100 %"_qs, u"125 %"_qs, u"150 %"_qs}, u"150 %"_qs},
        {150, "125\r\n", {u"100 %"_qs, u"125 %"_qs, u"150 %"_qs}, u"125 %"_qs},
        {100, "150\r\n", {u"100 %"_qs}, u"100 %"_qs},
    };
    // With 150 as the largest and 200 stored, the list ends at 150 and shows 150, while the file
    // must still say 200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.largest);
        home.writeBytes(kDisplaySizeFileName, c.stored);
        platform.displaySize.largest = c.largest;
        Form2& f = open();
        QStringList items;
        for (int i = 0; i < f.DisplaySize->count(); ++i)
            items << f.DisplaySize->itemText(i);
        EXPECT_EQ(items, c.offered);
        EXPECT_EQ(f.DisplaySize->currentText(), c.shown);
        EXPECT_EQ(home.bytes(kDisplaySizeFileName), c.stored) << "opening the window stores nothing";
        form.reset();
    }
    // The last case still holds: the largest is 100 and the file says 150. 100 is already shown,
    // so choosing it changes no index, and the store has to come from activated() alone.
    Form2& f = open();
    Choose(f.DisplaySize, 100);
    EXPECT_EQ(home.bytes(kDisplaySizeFileName), QByteArrayLiteral("100\r\n"));
}

TEST_F(Form2Options, DisplaySizeThatCannotBeSavedIsToldAndShownAsBefore) {
    // A folder of that name makes writing the file fail whatever rights the test runs with.
    ASSERT_TRUE(QDir().mkpath(home.file(kDisplaySizeFileName))); // a folder where the file would go
    Form2& f = open();
    EXPECT_EQ(f.DisplaySize->currentText(), QStringLiteral("100 %"));
    Choose(f.DisplaySize, 150);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("画面の大きさを保存できませんでした。"));
    // Choose() had already moved the list to 150, so the window itself must have set it back.
    EXPECT_EQ(f.DisplaySize->currentText(), QStringLiteral("100 %"));
}

TEST_F(Form2Options, AutomaticTakingOffIsOnByDefaultAndKeptInItsOwnFile) {
    settingsFile(HandWritten(0, 0, 0, 0));
    Form2& f = open();
    EXPECT_EQ(f.AutoCaptureBox->text(), u"取った石を自動で取り上げる"_qs);
    EXPECT_TRUE(f.AutoCaptureBox->isChecked()) << "on without a file";
    EXPECT_TRUE(f.AutoCaptureBox->isVisible());
    // geometry() is relative to the parent, hence the comparison with the frame's rect(), which
    // starts at 0, 0, and not with its geometry().
    EXPECT_TRUE(f.Frame3->rect().contains(f.AutoCaptureBox->geometry())) << "inside the options frame";
    EXPECT_FALSE(f.AutoCaptureBox->geometry().intersects(f.Command3->geometry()));

    Click(f.AutoCaptureBox);
    EXPECT_FALSE(f.AutoCaptureBox->isChecked());
    EXPECT_EQ(home.bytes(u"AutoCapture.dat"_qs), QByteArrayLiteral("0\r\n"));
    // A save with unchanged values would show here too, as it would put the file into the
    // program's number form.
    EXPECT_EQ(settingsBytes(), HandWritten(0, 0, 0, 0)) << "never in the settings file";

    // This replaces the window, so f is no longer valid from here on.
    Form2& again = open();
    EXPECT_FALSE(again.AutoCaptureBox->isChecked()) << "read back when the window opens";
}

TEST_F(Form2Options, TheHandicapAndKomiBarsAreReachedByTab) {
    Form2& f = open();
    for (QScrollBar* bar : {f.VScroll1, f.VScroll2})
        EXPECT_TRUE(bar->focusPolicy() & Qt::TabFocus);
    // The bar must start below its maximum, or the down key could not raise it.
    f.VScroll1->setFocus();
    const int before = f.VScroll1->value();
    QTest::keyClick(f.VScroll1, Qt::Key_Down);
    EXPECT_EQ(f.VScroll1->value(), before + 1) << "the down key raises it, as the lower arrow does";
}
