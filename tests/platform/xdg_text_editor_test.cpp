#include "platform/xdg_text_editor.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "mainwin/results_log.h"
#include "reply/message_files.h"
#include "store/cp932.h"
#include "support/fakes.h"
#include "support/temp_home.h"

using namespace rupora;

namespace {

// A fake xdg-open first on PATH: it writes each argument it gets as one line of a log and ends with
// `exitCode` (xdg-open ends with 3 when no program handles the file).
struct FakeXdgOpen {
    QTemporaryDir bin;
    QByteArray oldPath = qgetenv("PATH");
    QString log = bin.filePath(QStringLiteral("opened.log"));

    explicit FakeXdgOpen(bool installed = true, int exitCode = 0) {
        if (installed) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + QFile::encodeName(log) + "'\nexit " +
                         QByteArray::number(exitCode) + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Without the fake, nothing else on PATH may stand in for it.
        qputenv("PATH", QFile::encodeName(bin.path()) + (installed ? ":" + oldPath : QByteArray()));
    }
    ~FakeXdgOpen() { qputenv("PATH", oldPath); }

    // The lines logged so far, waiting a few seconds at most for the process.
    QStringList logged(int expectedLines) const {
        QStringList lines;
        for (int i = 0; i < 100; ++i) {
            QFile f(log);
            if (f.open(QIODevice::ReadOnly))
                lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
            if (lines.size() >= expectedLines) break;
            QTest::qWait(50);
        }
        return lines;
    }
};

// Waits until the editor has said how `open` ended; whether the file went to the program's own window.
std::optional<bool> WaitForOpened(XdgTextEditor& editor) {
    QSignalSpy spy(&editor, &XdgTextEditor::opened);
    if (spy.isEmpty() && !spy.wait(10000)) return std::nullopt;
    return spy.first().at(1).toBool();
}

QByteArray Cp932(const QString& text) {
    return encodeCp932(text).value_or(QByteArray());
}

// A file's text as the window shows it: line ends as LF.
QString WindowTextOf(const QByteArray& bytes) {
    return decodeCp932(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

TEST(XdgTextEditor, StartsXdgOpenOnTheFile) {
    test::TempHome home;
    home.write(QStringLiteral("着手説明 (1).txt"), QStringLiteral("説明"));
    FakeXdgOpen fake;
    FakeMessageBoxes boxes;
    XdgTextEditor editor(boxes);
    QSignalSpy opened(&editor, &XdgTextEditor::opened);
    editor.open(home.file(QStringLiteral("着手説明 (1).txt")));
    EXPECT_EQ(fake.logged(1), QStringList{home.file(QStringLiteral("着手説明 (1).txt"))});
    ASSERT_TRUE(!opened.isEmpty() || opened.wait(10000));
    EXPECT_FALSE(opened.first().at(1).toBool()) << "xdg-open succeeded: no window of ours";
    EXPECT_EQ(editor.windowOf(home.file(QStringLiteral("着手説明 (1).txt"))), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(XdgTextEditor, MissingFileIsToldAndNotOpened) {
    test::TempHome home;
    home.write(QStringLiteral("用語.txt"), QStringLiteral("ツケ"));
    FakeXdgOpen fake;
    FakeMessageBoxes boxes;
    XdgTextEditor editor(boxes);
    editor.open(home.file(QStringLiteral("印刷説明.txt")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(QStringLiteral("見つかりません")));
    EXPECT_TRUE(boxes.shown[0].prompt.contains(home.file(QStringLiteral("印刷説明.txt"))));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);

    // A folder is not a file to edit either.
    editor.open(home.path());
    EXPECT_EQ(boxes.shown.size(), 2u);

    // Only the file that exists reached xdg-open.
    editor.open(home.file(QStringLiteral("用語.txt")));
    EXPECT_EQ(WaitForOpened(editor), std::optional<bool>(false));
    EXPECT_EQ(fake.logged(1), QStringList{home.file(QStringLiteral("用語.txt"))});
    EXPECT_EQ(boxes.shown.size(), 2u);
}

// xdg-open missing, or ending with a failure: the file is shown in the program's own window, which says
// why. Both opener results lead there.
TEST(XdgTextEditor, OpenerThatFailsOpensTheOwnWindow) {
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "xdg-open ends with 3" : "no xdg-open");
        test::TempHome home;
        home.writeBytes(QStringLiteral("用語.txt"), Cp932(QStringLiteral("ツケ\r\nハネ\r\n")));
        FakeXdgOpen opener(installed, 3);
        FakeMessageBoxes boxes;
        XdgTextEditor editor(boxes);
        editor.open(home.file(QStringLiteral("用語.txt")));
        EXPECT_EQ(WaitForOpened(editor), std::optional<bool>(true));
        TextFileWindow* window = editor.windowOf(home.file(QStringLiteral("用語.txt")));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->Text->toPlainText(), QStringLiteral("ツケ\nハネ\n"));
        EXPECT_TRUE(window->Note->text().contains(QStringLiteral("ルポラの画面で開きました。")));
        EXPECT_TRUE(window->Note->text().contains(home.file(QStringLiteral("用語.txt"))));
        EXPECT_FALSE(window->readOnly());
        EXPECT_TRUE(boxes.shown.empty());
        // Within the screen's free area, whatever its height.
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(free.contains(window->geometry())) << window->geometry().y() << "+" << window->height();
    }
}

// The own window edits the file in code page 932 with CRLF line ends, written whole or not at all.
TEST(TextFileWindow, SavesCp932AndRefusesWhatTheFileCannotHold) {
    test::TempHome home;
    const QByteArray old = Cp932(QStringLiteral("ツケ\r\n"));
    home.writeBytes(QStringLiteral("用語.txt"), old);
    FakeMessageBoxes boxes;
    TextFileWindow window(boxes, home.file(QStringLiteral("用語.txt")), QStringLiteral("理由"));
    EXPECT_FALSE(window.Save->isEnabled()) << "nothing to save yet";

    window.Text->moveCursor(QTextCursor::End);
    window.Text->insertPlainText(QStringLiteral("ハネ☺")); // as an input method commits it
    EXPECT_TRUE(window.Save->isEnabled());
    EXPECT_FALSE(window.save());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(QStringLiteral("☺"))) << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(home.bytes(QStringLiteral("用語.txt")), old) << "the file is left as it was";

    QTest::keyClick(window.Text, Qt::Key_Backspace);
    QTest::mouseClick(window.Save, Qt::LeftButton);
    EXPECT_EQ(home.bytes(QStringLiteral("用語.txt")), Cp932(QStringLiteral("ツケ\r\nハネ\r\n")));
    EXPECT_FALSE(window.Save->isEnabled());
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("用語.txt")})
        << "no temporary file left";
}

// A file with bytes that are not code page 932 is shown, never saved over; one saved as UTF-16 (the
// reuse file edited elsewhere, say) is shown as it reads there.
TEST(TextFileWindow, FileWithForeignBytesIsOnlyShown) {
    const QByteArray utf16 =
        QByteArrayLiteral("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u"ツケ\n"), 6);
    struct Case {
        const char* what;
        QByteArray bytes;
        QString shown; // empty: not looked at
    } cases[] = {
        {"UTF-8", QStringLiteral("ツケ\n").toUtf8(), QString()},
        {"UTF-16 with its mark", utf16, QStringLiteral("ツケ\n")},
        {"UTF-16 without a mark", utf16.mid(2), QStringLiteral("ツケ\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempHome home;
        home.writeBytes(kReuseFileName, c.bytes);
        FakeMessageBoxes boxes;
        TextFileWindow window(boxes, home.file(kReuseFileName), QStringLiteral("理由"));
        EXPECT_TRUE(window.readOnly());
        EXPECT_TRUE(window.Text->isReadOnly());
        EXPECT_TRUE(window.Save->isHidden());
        EXPECT_TRUE(window.Note->text().contains(QStringLiteral("保存はできません")));
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(window.Text->toPlainText(), c.shown);
        }
        EXPECT_FALSE(window.save());
        EXPECT_EQ(home.bytes(kReuseFileName), c.bytes);
    }
}

// Closing with changes not saved asks; Cancel keeps the window and the text, OK drops the changes, and
// opening the file again reads it afresh.
TEST(TextFileWindow, ClosingWithChangesAsksFirst) {
    test::TempHome home;
    home.writeBytes(QStringLiteral("用語.txt"), Cp932(QStringLiteral("ツケ\r\n")));
    FakeXdgOpen opener(true, 3);
    FakeMessageBoxes boxes;
    XdgTextEditor editor(boxes);
    const QString file = home.file(QStringLiteral("用語.txt"));
    editor.open(file);
    ASSERT_EQ(WaitForOpened(editor), std::optional<bool>(true));
    TextFileWindow* window = editor.windowOf(file);
    ASSERT_NE(window, nullptr);
    window->Text->insertPlainText(QStringLiteral("コウ"));

    boxes.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, QStringLiteral("変更が保存されていません。保存せずに閉じますか？"));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancelSafe) << "Enter keeps the changes";

    boxes.answers = {MsgAnswer::Ok};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(editor.windowOf(file), nullptr);
    EXPECT_EQ(home.bytes(QStringLiteral("用語.txt")), Cp932(QStringLiteral("ツケ\r\n")));

    editor.open(file);
    ASSERT_EQ(WaitForOpened(editor), std::optional<bool>(true));
    ASSERT_NE(editor.windowOf(file), nullptr);
    EXPECT_EQ(editor.windowOf(file)->Text->toPlainText(), QStringLiteral("ツケ\n"));
}

namespace {

// The program's writers of files the own window may show, each adding one line the way the program does.
struct ProgramWriter {
    const char* what;
    QString file;
    std::function<SaveResult(const test::TempHome&, const QString& line)> add;
};

std::vector<ProgramWriter> ProgramWriters() {
    return {
        {"results log", kResultsLogName,
         [](const test::TempHome& home, const QString& line) {
             return AppendResultLine(home.file(kResultsLogName), line);
         }},
        {"reuse file", kReuseFileName,
         [](const test::TempHome& home, const QString& line) { return AddToReuseFile(home.path(), line); }},
    };
}

} // namespace

// The window has no changes: each time the program writes the file (putting a new file in its place),
// the window shows the new text and says why.
TEST(TextFileWindow, ReadsAgainWhatTheProgramWrote) {
    for (const ProgramWriter& writer : ProgramWriters()) {
        SCOPED_TRACE(writer.what);
        test::TempHome home;
        home.writeBytes(writer.file, Cp932(QStringLiteral("最初の行\r\n")));
        FakeMessageBoxes boxes;
        TextFileWindow window(boxes, home.file(writer.file), QStringLiteral("理由"));
        window.show();
        for (const QString& line : {QStringLiteral("一つ目"), QStringLiteral("二つ目")}) {
            ASSERT_TRUE(writer.add(home, line).ok());
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return window.Text->toPlainText() == WindowTextOf(home.bytes(writer.file)); }, 10000));
            EXPECT_TRUE(window.Text->toPlainText().contains(line));
            EXPECT_TRUE(window.Note->text().contains(QStringLiteral("読み直しました")));
            EXPECT_FALSE(window.Save->isEnabled());
        }
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// The window has changes when the program writes the file: the window says so, and saving asks, naming
// the lines the program added. Cancel leaves the file as the program wrote it; OK saves the user's text
// with the program's lines in it, and nothing of either side is lost.
TEST(TextFileWindow, SavingOverLinesTheProgramWroteAsksAndKeepsThem) {
    for (const ProgramWriter& writer : ProgramWriters()) {
        SCOPED_TRACE(writer.what);
        test::TempHome home;
        home.writeBytes(writer.file, Cp932(QStringLiteral("一行目\r\n二行目\r\n")));
        FakeMessageBoxes boxes;
        TextFileWindow window(boxes, home.file(writer.file), QStringLiteral("理由"));
        window.show();
        window.Text->moveCursor(QTextCursor::Start);
        window.Text->moveCursor(QTextCursor::Down);
        window.Text->insertPlainText(QStringLiteral("書き足し\n")); // between the two lines
        ASSERT_TRUE(writer.add(home, QStringLiteral("対局の行")).ok());
        const QByteArray written = home.bytes(writer.file);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window.Note->text().contains(QStringLiteral("ほかで書き換えられました")); }, 10000));
        EXPECT_TRUE(window.changedOnDisk());
        EXPECT_TRUE(window.Text->toPlainText().contains(QStringLiteral("書き足し"))) << "the edit stays";

        boxes.answers = {MsgAnswer::Cancel};
        EXPECT_FALSE(window.save());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancel);
        EXPECT_TRUE(boxes.shown[0].prompt.contains(QStringLiteral("対局の行")))
            << boxes.shown[0].prompt.toStdString();
        EXPECT_EQ(home.bytes(writer.file), written);

        QTest::mouseClick(window.Save, Qt::LeftButton); // answered OK
        ASSERT_EQ(boxes.shown.size(), 2u);
        const QStringList saved = home.text(writer.file).split(QStringLiteral("\r\n"));
        for (const QString& line : WindowTextOf(written).split(u'\n'))
            EXPECT_TRUE(saved.contains(line)) << "the program's line " << line.toStdString();
        EXPECT_TRUE(saved.contains(QStringLiteral("書き足し")));
        EXPECT_EQ(saved.indexOf(QStringLiteral("書き足し")), saved.indexOf(QStringLiteral("一行目")) + 1);
        EXPECT_EQ(window.Text->toPlainText(), WindowTextOf(home.bytes(writer.file)));
        EXPECT_FALSE(window.changedOnDisk());
        EXPECT_FALSE(window.Save->isEnabled());

        // Saved once more without anything written meanwhile: no question.
        window.Text->moveCursor(QTextCursor::End);
        window.Text->insertPlainText(QStringLiteral("もう一行\n"));
        EXPECT_TRUE(window.save());
        EXPECT_EQ(boxes.shown.size(), 2u);

        // A last line saved without a line end (the file gets one), then the program writes again and the
        // user edits the top: the merge adds no line that neither side wrote.
        window.Text->moveCursor(QTextCursor::End);
        window.Text->insertPlainText(QStringLiteral("末尾"));
        EXPECT_TRUE(window.save());
        ASSERT_TRUE(writer.add(home, QStringLiteral("次の対局")).ok());
        const QString again = home.text(writer.file);
        window.Text->moveCursor(QTextCursor::Start);
        window.Text->insertPlainText(QStringLiteral("先頭\n"));
        EXPECT_TRUE(window.save());
        ASSERT_EQ(boxes.shown.size(), 3u);
        const QString merged = home.text(writer.file);
        EXPECT_TRUE(merged.contains(QStringLiteral("次の対局")) && merged.contains(QStringLiteral("先頭")));
        if (writer.file == kResultsLogName) {
            EXPECT_EQ(merged, QStringLiteral("先頭\r\n") + again);
        }
    }
}
