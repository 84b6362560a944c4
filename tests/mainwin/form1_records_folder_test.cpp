// The windows the main window opens, seen from the game in hand: 消去 opens on the game the main window
// shows, and every window says when the records folder in use is the archived games.
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "archive/form6.h"
#include "form1_fixture.h"
#include "registration/form2.h"
#include "secondary_windows.h"
#include "window_kit/list_choice.h"

using namespace rupora;
using namespace rupora::test;

namespace {

const QString kHeader = u"2024/01/05, 0 , 1 , 33 ,黒"_qs;

class RecordsFolderTest : public Form1Test {
protected:
    void SetUp() override {
        const QString oneMove = RecordText({kHeader, RecordLine(u"01-10-2024"_qs, 1, 16, 4)});
        // Listed in the order of their names' code units: 佐藤, 鈴木, 高橋.
        for (const QString& opponent : {u"佐藤"_qs, u"鈴木"_qs, u"高橋"_qs}) {
            writeGame(opponent, u"第１局"_qs, oneMove);
            writeGame(opponent, u"第２局"_qs, oneMove);
        }
        home.write(u"退避後棋譜/研究/メモ.txt"_qs, RecordText({kHeader}));
        home.write(u"退避後棋譜/研究/定石.txt"_qs, RecordText({kHeader}));
        startShown();
    }
    Form6* openArchiveWindow() {
        QTest::mouseClick(form->Label1[Form1::MenuArchive], Qt::LeftButton);
        Form6* archive = form->archiveWindow();
        EXPECT_TRUE(archive && archive->isVisible());
        return archive;
    }
    // Every file of the program folder with its bytes.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> all;
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            all.insert(path, home.bytes(QDir(home.path()).relativeFilePath(path)));
        }
        return all;
    }
    bool archiveSignShown() const {
        return form->RecordsFolderSign->isVisibleTo(form.get()) &&
               form->RecordsFolderSign->text().contains(u"退避後棋譜"_qs) &&
               form->windowTitle().contains(u"退避後棋譜"_qs);
    }
};

} // namespace

// The user chooses a game in the main window and opens 消去 to delete it: the window shows that game,
// not the first opponent, and a stray Enter deletes nothing.
TEST_F(RecordsFolderTest, TheArchiveWindowOpensOnTheGameTheMainWindowShowsWithTheFocusOnTheLists) {
    struct Case {
        const char* name;
        bool archive;                   // the main window lists the archived games
        int opponent, game;             // chosen in the main window; game −1: none
        QString wantOpponent, wantGame; // chosen in the archive window
    };
    const Case cases[] = {
        {"the second opponent's second game", false, 1, 1, u"鈴木"_qs, u"第２局"_qs},
        {"an opponent without a chosen game", false, 2, -1, u"高橋"_qs, QString()},
        {"an archived game", true, 0, 1, u"研究"_qs, u"定石"_qs},
        {"the first game again", false, 0, 0, u"佐藤"_qs, u"第１局"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(c.archive ? form->Option2 : form->Option1, Qt::LeftButton);
        chooseOpponent(c.opponent);
        if (c.game >= 0) chooseGame(c.game);
        ASSERT_EQ(form->chosenOpponent(), c.wantOpponent);

        Form6* archive = openArchiveWindow();
        EXPECT_EQ(ChosenText(archive->List1), c.wantOpponent);
        EXPECT_EQ(ChosenText(archive->List2), c.wantGame);
        EXPECT_EQ(archive->Text1->text(), c.wantOpponent);
        EXPECT_EQ(archive->Text2->text(), c.wantGame) << "no game name left from an earlier visit";
        EXPECT_EQ(archive->Option2->isChecked(), c.archive) << "the folder the lists show";
        EXPECT_EQ(archive->Command3->isEnabled(), !c.archive);
        // The control that takes the keys once the window is active.
        QWidget* focus = archive->focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus == archive->List1 || focus == archive->List2)
            << focus->accessibleName().toStdString();

        // Enter, even with OK ready for a question, asks nothing and deletes nothing.
        const auto before = files();
        boxes.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
        EXPECT_EQ(files(), before);
        boxes.answers.clear();

        QTest::mouseClick(archive->Command2, Qt::LeftButton); // 戻　る
        ASSERT_FALSE(archive->isVisible());
    }
}

// Whichever window the user comes back from, the main window's folder options show the records folder
// in use, and while it is the archive a sign below the board and the title say so on every panel.
TEST_F(RecordsFolderTest, TheMainWindowShowsTheArchiveInUseAfterEveryWindowAndOnEveryPanel) {
    EXPECT_FALSE(form->RecordsFolderSign->isVisibleTo(form.get()));
    EXPECT_FALSE(form->windowTitle().contains(u"退避後棋譜"_qs));
    for (const auto& w : SecondaryWindowOpeners(*form)) {
        SCOPED_TRACE(w.name);
        for (const bool archive : {true, false}) {
            form->Label1_Click(Form1::MenuRecording);
            QWidget* window = w.open();
            ASSERT_NE(window, nullptr);
            // As the archive window's options set it.
            state.RecordsFolder = archive ? state.ArchiveFolder : state.InProgressFolder;
            QTest::keyClick(window, Qt::Key_Escape);
            ASSERT_FALSE(window->isVisible());
            EXPECT_EQ(form->Option2->isChecked(), archive);
            EXPECT_EQ(form->Option1->isChecked(), !archive);
            EXPECT_EQ(archiveSignShown(), archive);
            for (int panel : {Form1::MenuReview, Form1::MenuPrint}) {
                form->Label1_Click(panel);
                EXPECT_FALSE(form->Option2->isVisibleTo(form.get()))
                    << "the options are on the recording panel";
                EXPECT_EQ(archiveSignShown(), archive) << panel;
            }
        }
    }
}

// The road of the accident: 退避後の棋譜 chosen in 消去, then a new game registered. Every window on the
// way says that the archived games are in use, the registration's message too.
TEST_F(RecordsFolderTest, RegisteringAfterTheArchiveWasChosenSaysWhereTheGameGoes) {
    Form6* archive = openArchiveWindow();
    QTest::mouseClick(archive->Option2, Qt::LeftButton);
    QTest::mouseClick(archive->Command2, Qt::LeftButton);
    EXPECT_TRUE(form->Option2->isChecked());
    EXPECT_TRUE(archiveSignShown());

    QTest::mouseClick(form->Label1[Form1::MenuRegister], Qt::LeftButton);
    Form2* registration = form->registrationWindow();
    ASSERT_TRUE(registration && registration->isVisible());
    EXPECT_TRUE(registration->windowTitle().contains(u"退避後棋譜"_qs));
    EXPECT_TRUE(registration->Command1->text().contains(u"退避後棋譜"_qs));
    registration->Text1->setText(u"研究"_qs);
    registration->Text2->setText(u"布石"_qs);
    QTest::mouseClick(registration->Command1, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(u"退避後棋譜"_qs)) << boxes.shown[0].prompt.toStdString();
    EXPECT_TRUE(home.exists(u"退避後棋譜/研究/布石.txt"_qs));

    QTest::mouseClick(registration->Command2, Qt::LeftButton);
    EXPECT_TRUE(form->Option2->isChecked());
    EXPECT_TRUE(archiveSignShown());

    // Back to the games in progress: the registration window says nothing more of the archive.
    QTest::mouseClick(form->Option1, Qt::LeftButton);
    EXPECT_FALSE(archiveSignShown());
    QTest::mouseClick(form->Label1[Form1::MenuRegister], Qt::LeftButton);
    EXPECT_FALSE(registration->windowTitle().contains(u"退避後棋譜"_qs));
    EXPECT_EQ(registration->Command1->text(), u"登録の実行"_qs);
}

namespace {

// The game shown was archived in 消去 and the archive chosen there: back in the main window no game is
// chosen, so nothing of the archived game stays in the labels and 復 元 has nothing to undo.
TEST_F(RecordsFolderTest, AfterTheGameShownWasArchivedNoneOfItStays) {
    chooseOpponent(2); // 高橋
    chooseGame(0);
    ASSERT_FALSE(form->Label14[0]->text().isEmpty());
    Form6* archive = openArchiveWindow();
    boxes.answers = {MsgAnswer::Ok};
    QTest::mouseClick(archive->Command3, Qt::LeftButton); // 退避の実行
    ASSERT_TRUE(home.exists(u"退避後棋譜/高橋/第１局.txt"_qs));
    QTest::mouseClick(archive->Option2, Qt::LeftButton);
    QTest::mouseClick(archive->Command2, Qt::LeftButton);
    ASSERT_FALSE(form->gameChosen());
    for (const QLabel* label : form->Label14)
        EXPECT_TRUE(label->text().isEmpty()) << label->text().toStdString();
    EXPECT_FALSE(form->Command1[Form1::Restore]->isEnabled());
}

} // namespace
