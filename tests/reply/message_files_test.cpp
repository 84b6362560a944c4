// Filing a printed reply: the message history, the reuse file and the send log, newest first, lines kept
// exactly as typed, the older part limited where it must be.
#include "reply/message_files.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

namespace {

const QString kOpponent = QStringLiteral("山田");
const QString kHistory = QStringLiteral("Message/山田.txt");

const QString kReply = u"発信 2002/07/13\r\n\r\nNo.第一局\r\n●37:１６・四(右上隅星)\r\n○38:３・十七\r\n\r\n"
                       u"  お元気ですか, 暑いですね  \r\nNext time\r\n\r\n"_qs;

QString Numbered(int from, int count) {
    QString text;
    for (int i = from; i < from + count; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    return text;
}

} // namespace

TEST(MessageFiles, HistoryNewestFirstAndTheFolderMade) {
    test::TempHome home;
    ASSERT_TRUE(FileMessageHistory(home.path(), kOpponent, u"first\r\n"_qs).ok());
    EXPECT_EQ(home.text(kHistory), u"first\r\n\r\n"_qs);
    ASSERT_TRUE(FileMessageHistory(home.path(), kOpponent, kReply).ok());
    EXPECT_EQ(home.text(kHistory),
              u"発信 2002/07/13\r\n\r\nNo.第一局\r\n●37:１６・四(右上隅星)\r\n○38:３・十七\r\n\r\n"
              u"  お元気ですか, 暑いですね  \r\nNext time\r\n\r\nfirst\r\n"_qs);
    // No working files are left beside the user's files.
    for (const char16_t* name : {u"Backup.txt", u"Add.txt"})
        EXPECT_FALSE(home.exists(QString::fromUtf16(name)));
}

TEST(MessageFiles, OlderLinesAreKeptByteForByte) {
    test::TempHome home;
    // LF line ends and a character of two bytes (ソ, whose second byte is a backslash) in a history
    // written by hand.
    home.writeBytes(kHistory, QByteArrayLiteral("old \x83\x5c line\nsecond,x\n\n\n"));
    ASSERT_TRUE(FileMessageHistory(home.path(), kOpponent, u"new"_qs).ok());
    EXPECT_EQ(home.bytes(kHistory), QByteArrayLiteral("new\r\n\r\nold \x83\x5c line\r\nsecond,x\r\n"));
}

// A file another editor saved as UTF-16, or one holding bytes that are not code page 932, would come
// back changed: filing into it is refused, and it stays byte for byte.
TEST(MessageFiles, AFileThatIsNotCodePage932IsNeverRewritten) {
    const QByteArray utf16 =
        QByteArrayLiteral("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u"お元気で\r\n"), 12);
    struct Content {
        const char* what;
        QByteArray bytes;
    };
    const Content contents[] = {
        {"UTF-16 with its mark", utf16},
        {"UTF-16 without a mark", utf16.mid(2)},
        {"UTF-8 with its mark", QByteArrayLiteral("\xEF\xBB\xBF") + QStringLiteral("お元気で\r\n").toUtf8()},
        {"a byte that is not code page 932", QByteArrayLiteral("old \xFF line\r\n")},
    };
    struct Filing {
        const char* what;
        QString file;
        std::function<SaveResult(const QString& home)> file_;
    };
    const Filing filings[] = {
        {"history", kHistory, [](const QString& h) { return FileMessageHistory(h, kOpponent, u"new"_qs); }},
        {"reuse file", kReuseFileName, [](const QString& h) { return AddToReuseFile(h, u"new"_qs); }},
        {"send log", kSendLogFileName,
         [](const QString& h) { return AppendSendLog(h, QDate(2002, 7, 3), kOpponent); }},
    };
    for (const Filing& filing : filings)
        for (const Content& content : contents) {
            SCOPED_TRACE(std::string(filing.what) + ", " + content.what);
            test::TempHome home;
            home.writeBytes(filing.file, content.bytes);
            const SaveResult r = filing.file_(home.path());
            EXPECT_FALSE(r.ok());
            EXPECT_TRUE(r.message().contains(home.file(filing.file))) << r.message().toStdString();
            EXPECT_EQ(home.bytes(filing.file), content.bytes);
        }
}

TEST(MessageFiles, ReuseFileTakesTheFreeTextOnly) {
    test::TempHome home;
    ASSERT_TRUE(AddToReuseFile(home.path(), kReply).ok());
    EXPECT_EQ(home.text(kReuseFileName), u"発信 2002/07/13\r\n  お元気ですか, 暑いですね  \r\n\r\n\r\n"_qs);
    EXPECT_EQ(home.text(kLastMessageFileName), kReply.chopped(2));
    ASSERT_TRUE(AddToReuseFile(home.path(), u"発信 2002/07/20\r\nNo.02\r\n●1:４・四\r\n"_qs).ok());
    EXPECT_EQ(home.text(kReuseFileName),
              u"発信 2002/07/20\r\n\r\n発信 2002/07/13\r\n  お元気ですか, 暑いですね  \r\n\r\n"_qs);
}

TEST(MessageFiles, ReuseFileKeepsAtMost1000OlderLines) {
    test::TempHome home;
    home.write(kReuseFileName, Numbered(1, 1001));
    ASSERT_TRUE(AddToReuseFile(home.path(), u"new"_qs).ok());
    EXPECT_EQ(home.text(kReuseFileName), u"new\r\n\r\n"_qs + Numbered(1, 1000) + u"\r\n"_qs);
}

TEST(MessageFiles, SendLogNewestFirstAtMost500Lines) {
    test::TempHome home;
    ASSERT_TRUE(AppendSendLog(home.path(), QDate(2002, 7, 3), kOpponent).ok());
    EXPECT_EQ(home.text(kSendLogFileName), u"07-03-2002:山田\r\n"_qs);

    home.write(kSendLogFileName, Numbered(1, 500));
    ASSERT_TRUE(AppendSendLog(home.path(), QDate(2002, 12, 24), u"a,b"_qs).ok());
    EXPECT_EQ(home.text(kSendLogFileName), u"12-24-2002:a,b\r\n"_qs + Numbered(1, 499));
}

TEST(MessageFiles, AFileThatCannotBeReadIsNotReplaced) {
    test::TempHome home;
    // A folder where the send log should be: there, but it cannot be read as a file.
    ASSERT_TRUE(QDir(home.path()).mkdir(kSendLogFileName));
    const SaveResult r = AppendSendLog(home.path(), QDate(2002, 7, 3), kOpponent);
    EXPECT_EQ(r.status, SaveResult::Status::IoError);
    EXPECT_TRUE(QFileInfo(home.file(kSendLogFileName)).isDir());
}

TEST(MessageFiles, ATextThatCannotBeStoredIsRefused) {
    test::TempHome home;
    const SaveResult r = FileMessageHistory(home.path(), kOpponent, u"絵文字😀\r\n"_qs);
    EXPECT_EQ(r.status, SaveResult::Status::Unencodable);
    EXPECT_FALSE(home.exists(kHistory));
}
