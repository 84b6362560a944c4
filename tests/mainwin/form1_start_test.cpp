// What starting the program does to the program folder and the shared state.
#include <QComboBox>
#include <QDir>
#include <QScrollBar>

#include "board/edge_numbers.h"
#include "form1_fixture.h"
#include "mainwin/terms_list.h"
#include "store/display_size.h"

using namespace rupora;
using rupora::test::Form1Test;

namespace {
// Every value 0 but the board colour, RGB(220, 179, 92) stored as 220 + 256 × 179 + 65536 × 92, and the
// print position that puts the game figure in the middle of an A4 sheet, 18 and 64 mm.
const QByteArray kFirstStartSettings =
    " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 220 , 179 , 92 \r\n 6075356 \r\n"
    " 18 \r\n 64 \r\n\r\n\r\n\r\n\r\n\r\n";
// Unlike the first-start text, this has black as the colour and 20 for both print positions. The
// packed number on the eighth line agrees with the three parts: 0 + 256 × 0 + 65536 × 0 = 0.
const QByteArray kBlackBoardSettings =
    " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 , 0 , 0 \r\n 0 \r\n 20 \r\n 20 \r\n\r\n\r\n\r\n\r\n\r\n";
} // namespace

TEST_F(Form1Test, FirstStartInAnEmptyFolderMakesTheFoldersAndASettingsFileWithAWoodBoard) {
    start();
    for (const char16_t* name : {u"対局中棋譜", u"退避後棋譜", u"Address"})
        EXPECT_TRUE(QFileInfo(home.file(QString::fromUtf16(name))).isDir())
            << QString::fromUtf16(name).toStdString();
    // Both bars moved from 20 to the first print position, and each change saved the file.
    EXPECT_EQ(home.bytes(u"NetoraSet.dat"_qs), kFirstStartSettings);
    // The packed value is 220 + 45824 + 6029312 = 6075356, the same number as on the eighth line
    // of the settings file.
    EXPECT_EQ(state.BoardColour, (Colour{220, 179, 92}.stored()));
    EXPECT_EQ(form->Picture1->pixmap().toImage().pixelColor(3, 3), QColor(220, 179, 92));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1Test, ASettingsFileThatExistsKeepsItsBlackBoard) {
    // The file has to be in place before start(), which reads it; otherwise this would be one more
    // first start.
    home.writeBytes(u"NetoraSet.dat"_qs, kBlackBoardSettings);
    start();
    // 0 is a real colour here, not a missing value. A start that took 0 for "not set" would
    // replace the user's black with wood.
    EXPECT_EQ(state.BoardColour, 0);
    EXPECT_EQ(state.BoardColourParts, (std::array<qint32, 3>{0, 0, 0}));
    EXPECT_EQ(form->Picture1->pixmap().toImage().pixelColor(3, 3), QColor(Qt::black));
    // The value must differ from the 20 in the file, because a scroll bar reports only a change of
    // value and no save would follow.
    form->HScroll1->setValue(21); // any save writes the colour back as it was
    EXPECT_TRUE(home.bytes(u"NetoraSet.dat"_qs).contains("\r\n 0 , 0 , 0 \r\n 0 \r\n 21 \r\n"));
}

TEST_F(Form1Test, StartMakesAMissingProgramFolderToo) {
    // Two folder levels are missing, so making just the last one would not be enough.
    state.AppFolder = home.file(u"ルポラ/データ"_qs);
    // The constructor alone does the start work: the folders and the settings file are checked
    // without the window being shown.
    form = std::make_unique<Form1>(state, platform, QSize(1024, 768));
    EXPECT_TRUE(QFileInfo(home.file(u"ルポラ/データ/対局中棋譜"_qs)).isDir());
    EXPECT_EQ(home.bytes(u"ルポラ/データ/NetoraSet.dat"_qs), kFirstStartSettings);
}

TEST_F(Form1Test, StartSetsThePathsAndTheSharedChoices) {
    home.write(u"対局中棋譜/山田/第１局.txt"_qs, u"2002/07/13, 0 , 1 , 13 ,黒\r\n"_qs);
    // This index and the flag below are set to values a start must not keep, so the checks for -1
    // and false cannot pass by default.
    state.SelectedGameIndex = 3;
    state.ReplyNeedsRebuild = true;
    start();
    EXPECT_EQ(state.InProgressFolder, home.path() + u"/対局中棋譜"_qs);
    EXPECT_EQ(state.ArchiveFolder, home.path() + u"/退避後棋譜"_qs);
    EXPECT_EQ(state.RecordsFolder, state.InProgressFolder);
    EXPECT_EQ(state.SelectedGameIndex, -1);
    EXPECT_FALSE(state.ReplyNeedsRebuild);
    EXPECT_EQ(form->screenMode(), ScreenMode::Recording);
    EXPECT_TRUE(home.exists(u"対局中棋譜/山田/第１局.txt"_qs)) << "existing records are left alone";
}

TEST_F(Form1Test, TermsFileFillsThePhraseListFieldByField) {
    // Commas and line ends separate entries, spaces around an entry are dropped, quotes keep a
    // comma inside one entry, and the blank line adds none. That makes four entries.
    home.write(u"用語.txt"_qs, u"ツケ,ハネ\r\n  キリ  \r\n\"ノビ,サガリ\"\r\n\r\n"_qs);
    start();
    QStringList entries;
    for (int i = 0; i < form->Combo3->count(); ++i)
        entries << form->Combo3->itemText(i);
    EXPECT_EQ(entries, (QStringList{u"ツケ"_qs, u"ハネ"_qs, u"キリ"_qs, u"ノビ,サガリ"_qs}));
    EXPECT_EQ(form->Combo3->currentText(), QString()) << "the list's own text starts empty";
}

TEST_F(Form1Test, FirstStartInstallsTheStarterFilesAndListsTheStarterTerms) {
    start();
    EXPECT_TRUE(home.exists(u"着手説明.txt"_qs));
    const QStringList terms = ReadTermsList(home.file(u"用語.txt"_qs));
    // Without this, two empty lists would compare equal below and the test would prove nothing.
    ASSERT_FALSE(terms.isEmpty());
    QStringList entries;
    for (int i = 0; i < form->Combo3->count(); ++i)
        entries << form->Combo3->itemText(i);
    EXPECT_EQ(entries, terms);
}

TEST_F(Form1Test, UnreadableTermsFileLeavesThePhraseListEmpty) {
    // A folder takes the file's name, so the name exists but cannot be read as a text file.
    ASSERT_TRUE(QDir().mkdir(home.file(u"用語.txt"_qs)));
    start();
    EXPECT_EQ(form->Combo3->count(), 0);
    EXPECT_TRUE(boxes.shown.empty());
    // A name that does not exist gives an empty list as well, by a different route than the folder
    // above.
    EXPECT_TRUE(ReadTermsList(home.file(u"無い.txt"_qs)).isEmpty());
}

TEST_F(Form1Test, CaptionAndStripsFollowTheEdgeNumberSettings) {
    struct Case {
        QSize screen;
        const char* settings; // lines 3 and 4: ShowBoardNumbers, AltTopPitch
        bool top, left;
    };
    // The left strip follows ShowBoardNumbers alone. The top strip also needs the taller screen:
    // at 800 × 600 with numbers on, top is false and left is true.
    const Case cases[] = {
        {QSize(1024, 768), " 1 \r\n 0 ", true, true},  {QSize(1024, 768), " 0 \r\n 1 ", false, false},
        {QSize(800, 600), " 1 \r\n 0 ", false, true},  {QSize(800, 600), " 1 \r\n 1 ", false, true},
        {QSize(800, 600), " 0 \r\n 0 ", false, false},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder and state, so nothing one window saves can reach the next.
        test::TempHome caseHome;
        caseHome.write(u"NetoraSet.dat"_qs,
                       u" 0 \r\n 0 \r\n"_qs + QString::fromLatin1(c.settings) +
                           u"\r\n 0 \r\n 0 \r\n 0 , 0 , 0 \r\n 0 \r\n 20 \r\n 20 \r\n"_qs);
        ProgramState caseState;
        caseState.AppFolder = caseHome.path();
        Form1 window(caseState, platform, c.screen);
        // This must come after the window is built, since its constructor reads the case's
        // settings into caseState. The height test gives true for 768 and false for 600.
        const EdgeNumbersLayout expected =
            EdgeNumbers(c.screen.height() > 600, caseState.ShowBoardNumbers, caseState.AltTopPitch);
        SCOPED_TRACE(c.settings);
        EXPECT_EQ(window.windowTitle(), expected.caption);
        // The window is never shown, so isVisible() would be false for both strips in every case;
        // isHidden() tells what was set on the strip itself.
        EXPECT_EQ(!window.Picture6->isHidden(), c.top);
        EXPECT_EQ(!window.Picture2->isHidden(), c.left);
    }
}

// A display size lowered to fit the screen is told once, in the guide label, and the stored size stays.
TEST_F(Form1Test, LoweredDisplaySizeIsToldInTheGuideLabel) {
    home.writeBytes(kDisplaySizeFileName, "200\r\n");
    platform.displaySize = {150, 150, 200};
    start();
    EXPECT_EQ(form->Label2->text(),
              u"画面の大きさ 200 % ではウィンドウが画面に収まらないため、150 % で表示しています。"_qs);
    EXPECT_EQ(home.bytes(kDisplaySizeFileName), QByteArrayLiteral("200\r\n"));
    EXPECT_TRUE(boxes.shown.empty()) << "quietly, without a message box";
    // The first window is destroyed before the next start, so the empty label below belongs to a
    // new window.
    form.reset();

    platform.displaySize = {200, 200, 200};
    start();
    EXPECT_EQ(form->Label2->text(), QString());
}
