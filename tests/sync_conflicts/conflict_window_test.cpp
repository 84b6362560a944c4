// The window "同期の競合" on real files in a data folder of its own: what it shows, and the files after
// each of its three resolutions, after キャンセル, and when a file changed after it was shown.
#include "sync_conflicts/conflict_window.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "store/game_backup.h"
#include "support/program_world.h"
#include "support/qt_print.h"
#include "support/record_builder.h"

using namespace rupora;
using namespace rupora::test;

namespace {

const QString kCopy = u"01.sync-conflict-20270101-123456-ABCDEFG"_qs;

class ConflictWindowTest : public ::testing::Test, protected ProgramWorld {
protected:
    ConflictWindowTest() : ProgramWorld(QDate(2027, 1, 6)) {
        home.write(u"対局中棋譜/山田/01.txt"_qs, RecordText(0, {{1, 16, 4}, {2, 4, 16}}));
        home.write(u"対局中棋譜/山田/"_qs + kCopy + u".txt"_qs,
                   RecordText(0, {{1, 16, 4}, {2, 4, 16}, {3, 16, 16}, {4, 3, 3}}));
        home.write(u"対局中棋譜/山田/01-2.txt"_qs, RecordText(0, {{1, 10, 10}})); // a game of the user's
        record = home.bytes(u"対局中棋譜/山田/01.txt"_qs);
        copy = home.bytes(u"対局中棋譜/山田/"_qs + kCopy + u".txt"_qs);
        other = home.bytes(u"対局中棋譜/山田/01-2.txt"_qs);
    }
    std::unique_ptr<ConflictWindow> open() {
        auto window = std::make_unique<ConflictWindow>(platform, home.file(u"対局中棋譜"_qs), u"山田"_qs,
                                                       u"01"_qs, kCopy, nullptr);
        window->show();
        return window;
    }
    // Every file of the opponent's folder and its bytes.
    std::map<QString, QByteArray> files() const {
        std::map<QString, QByteArray> all;
        for (const QString& name : QDir(home.file(u"対局中棋譜/山田"_qs)).entryList(QDir::Files))
            all[name] = home.bytes(u"対局中棋譜/山田/"_qs + name);
        return all;
    }
    // The folder holds exactly `saved` again.
    void restore(const std::map<QString, QByteArray>& saved) const {
        for (const auto& [name, bytes] : files())
            QFile::remove(home.file(u"対局中棋譜/山田/"_qs + name));
        for (const auto& [name, bytes] : saved)
            home.writeBytes(u"対局中棋譜/山田/"_qs + name, bytes);
    }
    QByteArray record, copy, other;
};

QStringList Entries(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

TEST_F(ConflictWindowTest, ShowsBothFromWhereTheyPart) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), u"同期の競合"_qs);
    EXPECT_EQ(
        w->Summary->text(),
        u"3 件目の記入から違います（2 件目までは同じです）。この記録の記入は 2 件、もう一方は 4 件です。"_qs);
    EXPECT_EQ(w->RecordCaption->text(), u"この記録：01.txt（記入 2 件）"_qs);
    EXPECT_EQ(w->CopyCaption->text(), u"もう一方："_qs + kCopy + u".txt（記入 4 件）"_qs);
    EXPECT_EQ(Entries(w->RecordEntries), QStringList{u"（ここから先の記入はありません）"_qs});
    EXPECT_EQ(Entries(w->CopyEntries),
              (QStringList{u"3 黒 １６・十六　2002/07/13"_qs, u"4 白 ３・三　2002/07/13"_qs}));
    EXPECT_TRUE(w->CancelButton->isDefault());
    // Kept for looking at with $RUPORA_SHOT_DIR.
    if (const QByteArray where = qgetenv("RUPORA_SHOT_DIR"); !where.isEmpty())
        w->grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/conflict_window.png"));
}

TEST_F(ConflictWindowTest, EachResolutionLeavesTheFilesAsTheUserChose) {
    using Files = std::map<QString, QByteArray>;
    struct Case {
        const char* what;
        QPushButton* ConflictWindow::*button;
        bool asked; // a question that throws something away comes first
        Files after;
    } cases[] = {
        {"この記録を残す", &ConflictWindow::KeepRecordButton, true,
         Files{{u"01.txt"_qs, record}, {u"01-2.txt"_qs, other}}},
        {"もう一方を残す", &ConflictWindow::KeepCopyButton, true,
         Files{{u"01.txt"_qs, copy}, {u"01-2.txt"_qs, other}}},
        {"もう一方を別の対局として残す", &ConflictWindow::KeepBothButton, false,
         Files{{u"01.txt"_qs, record}, {u"01-2.txt"_qs, other}, {u"01-3.txt"_qs, copy}}},
    };
    const Files before = files();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restore(before);
        boxes.shown.clear();
        if (c.asked) {
            // キャンセル on the question changes nothing and leaves the window open.
            auto w = open();
            boxes.answers = {MsgAnswer::Cancel};
            (w.get()->*c.button)->click();
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancelSafe);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(files(), before);
        }
        auto w = open();
        boxes.answers = {MsgAnswer::Ok};
        (w.get()->*c.button)->click();
        EXPECT_EQ(files(), c.after);
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(boxes.shown.back().prompt,
              u"もう一方（"_qs + kCopy + u".txt）を、対局「01-3」として残しました。"_qs);
}

// Keeping the other one replaces this record: the game's backup of its last change keeps this record's
// entries, so that "復 元" brings them back.
TEST_F(ConflictWindowTest, KeepingTheOtherOneLeavesThisRecordForRestoring) {
    auto w = open();
    boxes.answers = {MsgAnswer::Ok};
    w->KeepCopyButton->click();
    const auto backup = ReadGameBackup(GameBackupPath(home.file(u"対局中棋譜"_qs), u"山田"_qs, u"01"_qs));
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->before, record);
    EXPECT_TRUE(backup->heldBy(copy));
}

TEST_F(ConflictWindowTest, CancelChangesNothing) {
    const auto before = files();
    auto w = open();
    w->CancelButton->click();
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(files(), before);
}

// A sync client changed the copy after the window read it: nothing is removed or written, the user is
// told, and the window compares the new bytes.
TEST_F(ConflictWindowTest, AFileChangedSinceItWasShownIsLeftAlone) {
    const auto before = files();
    for (QPushButton* ConflictWindow::*button :
         {&ConflictWindow::KeepRecordButton, &ConflictWindow::KeepCopyButton}) {
        restore(before);
        auto w = open();
        home.write(u"対局中棋譜/山田/"_qs + kCopy + u".txt"_qs,
                   RecordText(0, {{1, 16, 4}, {2, 4, 16}, {3, 5, 5}}));
        const auto changed = files();
        boxes.shown.clear();
        boxes.answers = {MsgAnswer::Ok};
        (w.get()->*button)->click();
        EXPECT_EQ(files(), changed);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_TRUE(boxes.shown[1].prompt.startsWith(kCopy + u".txt が、比べたあとで変わりました"_qs))
            << boxes.shown[1].prompt.toStdString();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Entries(w->CopyEntries), QStringList{u"3 黒 ５・五　2002/07/13"_qs});
    }
}
