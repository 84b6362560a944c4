// The settings read at start and handed to the print panel, and the saving of its controls.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "form1_fixture.h"

using namespace rupora;
using rupora::test::Form1Test;

namespace {

// Lines 1 to 8 of a settings file, then the two print offsets.
QByteArray Settings(const char* keepTaken, const char* left, const char* top,
                    const char* rest = "\r\n\r\n\r\n\r\n\r\n") {
    return QByteArray(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n") + keepTaken + "\r\n 0 , 0 , 0 \r\n 0 \r\n" +
           left + "\r\n" + top + "\r\n" + rest;
}

} // namespace

TEST_F(Form1Test, SettingsAreHandedToThePrintPanel) {
    struct Case {
        const char* name;
        QByteArray file;
        bool ticked;
        QString left, top;
        QByteArray after; // the file after start
    };
    const QByteArray many = "\r\n\r\n\r\n\r\nextra,text\r\n\r\n\r\n9\r\n";
    // Both bars are designed at 20 and a scroll bar reports only real changes. An offset of 20
    // therefore saves nothing, while 35 moves the bar and rewrites the file. Offsets 150 and -5
    // are not put into the bars, so these stay at 20 and the file stays as it was. "0" without
    // spaces comes back as " 0 ", which also shows a rewrite.
    const Case cases[] = {
        {"offsets 20 and 35: the second bar changes, the content stays", Settings(" 0 ", " 20 ", " 35 "),
         false, u"20"_qs, u"35"_qs, Settings(" 0 ", " 20 ", " 35 ")},
        {"a change rewrites a longer file to 15 lines", Settings(" 0 ", " 20 ", " 35 ", many), false,
         u"20"_qs, u"35"_qs, Settings(" 0 ", " 20 ", " 35 ")},
        {"nothing changes: the file is not touched", Settings(" 0 ", " 20 ", " 20 ", many), false, u"20"_qs,
         u"20"_qs, Settings(" 0 ", " 20 ", " 20 ", many)},
        {"KeepTakenStones 1 ticks the box, which saves", Settings(" 1 ", " 20 ", " 20 ", many), true,
         u"20"_qs, u"20"_qs, Settings(" 1 ", " 20 ", " 20 ")},
        {"both offsets change", Settings(" 0 ", "0", "100"), false, u"0"_qs, u"100"_qs,
         Settings(" 0 ", " 0 ", " 100 ")},
        {"offsets the bars cannot take leave them as designed", Settings(" 0 ", " 150 ", " -5 ", many), false,
         u"20"_qs, u"20"_qs, Settings(" 0 ", " 150 ", " -5 ", many)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder and state, so a file saved by one cannot reach the next.
        // AppFolder is set before the window is built, because the constructor already reads the
        // settings.
        test::TempHome caseHome;
        caseHome.writeBytes(u"NetoraSet.dat"_qs, c.file);
        ProgramState caseState;
        caseState.AppFolder = caseHome.path();
        Form1 window(caseState, platform, QSize(1024, 768));
        EXPECT_EQ(window.Check4->isChecked(), c.ticked);
        EXPECT_EQ(window.Label9->text(), c.left);
        EXPECT_EQ(window.Label10->text(), c.top);
        EXPECT_EQ(caseHome.bytes(u"NetoraSet.dat"_qs), c.after);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1Test, OffsetsTheBarsCannotTakeStayInForce) {
    home.writeBytes(u"NetoraSet.dat"_qs, Settings(" 0 ", " 150 ", " -5 "));
    start();
    // The bar and the state disagree on purpose: the bar keeps its designed 20, while the state
    // holds the 150 from the file, which a later save would write back.
    EXPECT_EQ(form->HScroll1->value(), 20);
    EXPECT_EQ(state.PrintOffsetLeft, 150);
    EXPECT_EQ(state.PrintOffsetTop, -5);
}

TEST_F(Form1Test, UserChangesOnThePrintPanelAreSavedWithEveryValueInMemory) {
    // Offsets equal to the designed 20 move no bar, so starting saves nothing and the file changes
    // only through the clicks below.
    home.writeBytes(u"NetoraSet.dat"_qs, Settings(" 0 ", " 20 ", " 20 "));
    start();
    form->show();
    QTest::mouseClick(form->Label1[2], Qt::LeftButton);
    ASSERT_TRUE(form->Check4->isVisible());

    // Changed elsewhere without saving; the next save takes it along.
    state.ShowStoneNumbers = 1;
    QTest::mouseClick(form->Check4, Qt::LeftButton);
    EXPECT_EQ(state.KeepTakenStones, 1);
    EXPECT_EQ(home.bytes(u"NetoraSet.dat"_qs), " 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 , 0 , 0 \r\n 0 "
                                               "\r\n 20 \r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n");

    // One key press is one step of the bar, 20 to 21 here and 20 to 19 on the other bar. Each step
    // updates its label, the state and the file.
    QTest::keyClick(form->HScroll1, Qt::Key_Right);
    EXPECT_EQ(form->Label9->text(), u"21"_qs);
    EXPECT_EQ(state.PrintOffsetLeft, 21);
    QTest::keyClick(form->HScroll2, Qt::Key_Left);
    EXPECT_EQ(form->Label10->text(), u"19"_qs);
    EXPECT_EQ(home.bytes(u"NetoraSet.dat"_qs), " 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 , 0 , 0 \r\n 0 "
                                               "\r\n 21 \r\n 19 \r\n\r\n\r\n\r\n\r\n\r\n");

    QTest::mouseClick(form->Check4, Qt::LeftButton);
    EXPECT_EQ(state.KeepTakenStones, 0);
    EXPECT_EQ(home.bytes(u"NetoraSet.dat"_qs).mid(25, 5), " 0 \r\n") << "line 6 back to 0";
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1Test, SettingsThatCannotBeSavedAreToldOnceWhileTheFailuresLast) {
    // A folder where the file should be: it can be neither read nor written.
    ASSERT_TRUE(QDir().mkdir(home.file(u"NetoraSet.dat"_qs)));
    // With nothing readable both offsets are 0, so both bars move from 20 to 0 and each move tries
    // to save.
    start();
    ASSERT_EQ(boxes.shown.size(), 1u) << "two failed saves at start, one message";
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"設定を保存できませんでした"_qs));
    EXPECT_TRUE(boxes.shown[0].prompt.contains(home.file(u"NetoraSet.dat"_qs)));
    EXPECT_EQ(form->Label9->text(), u"0"_qs) << "the values stay in force";

    form->Check4->click();
    EXPECT_EQ(state.KeepTakenStones, 1);
    EXPECT_EQ(boxes.shown.size(), 1u) << "a failure in a row is not told again";

    ASSERT_TRUE(QDir().rmdir(home.file(u"NetoraSet.dat"_qs)));
    // The first save that works also writes the KeepTakenStones 1 that failed above, and it ends
    // the run of failures. The colour is 0 , 0 , 0, unlike after a start in an empty folder, where
    // the wood colour is filled in.
    form->HScroll1->setValue(5);
    EXPECT_EQ(
        home.bytes(u"NetoraSet.dat"_qs),
        " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 , 0 , 0 \r\n 0 \r\n 5 \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(boxes.shown.size(), 1u);

    // The file has to go first, since a folder cannot be made under a name that is taken.
    ASSERT_TRUE(QFile::remove(home.file(u"NetoraSet.dat"_qs)));
    ASSERT_TRUE(QDir().mkdir(home.file(u"NetoraSet.dat"_qs)));
    form->HScroll2->setValue(7);
    EXPECT_EQ(boxes.shown.size(), 2u) << "a new run of failures is told again";
}
