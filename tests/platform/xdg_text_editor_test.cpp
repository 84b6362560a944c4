#include "platform/xdg_text_editor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/fakes.h"
#include "support/temp_home.h"

using namespace rupora;

namespace {

// A fake xdg-open first on PATH: it writes each argument it gets as one line of a log.
struct FakeXdgOpen {
    QTemporaryDir bin;
    QByteArray oldPath = qgetenv("PATH");
    QString log = bin.filePath(QStringLiteral("opened.log"));

    explicit FakeXdgOpen(bool installed = true) {
        if (installed) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + QFile::encodeName(log) + "'\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Without the fake, nothing else on PATH may stand in for it.
        qputenv("PATH", QFile::encodeName(bin.path()) + (installed ? ":" + oldPath : QByteArray()));
    }
    ~FakeXdgOpen() { qputenv("PATH", oldPath); }

    // The lines logged so far, waiting a few seconds at most for the detached process.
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

} // namespace

TEST(XdgTextEditor, StartsXdgOpenOnTheFile) {
    test::TempHome home;
    home.write(QStringLiteral("着手説明 (1).txt"), QStringLiteral("説明"));
    FakeXdgOpen fake;
    FakeMessageBoxes boxes;
    XdgTextEditor(boxes).open(home.file(QStringLiteral("着手説明 (1).txt")));
    EXPECT_EQ(fake.logged(1), QStringList{home.file(QStringLiteral("着手説明 (1).txt"))});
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
    EXPECT_EQ(fake.logged(1), QStringList{home.file(QStringLiteral("用語.txt"))});
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST(XdgTextEditor, EditorThatCannotStartIsTold) {
    test::TempHome home;
    home.write(QStringLiteral("用語.txt"), QStringLiteral("ツケ"));
    FakeXdgOpen noEditor(false);
    FakeMessageBoxes boxes;
    XdgTextEditor(boxes).open(home.file(QStringLiteral("用語.txt")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(QStringLiteral("起動できませんでした")));
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Warning);
}
