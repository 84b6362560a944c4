// The reply layout file "ReplyValue.dat": six lines in print form, read back as written; bad values keep
// their defaults or are brought into range.
#include "reply/reply_values.h"

#include <QFile>
#include <gtest/gtest.h>

#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

TEST(ReplyValues, DefaultFileText) {
    // Numbers are written with a blank on both sides, texts without; an empty text leaves a bare
    // line end, so the lines keep their places.
    EXPECT_EQ(ReplyValuesText(ReplyValues()), u"\r\n 13 \r\n\r\n 0 \r\n 0 \r\n 10 \r\n"_qs);
}

TEST(ReplyValues, RoundTrip) {
    test::TempHome home;
    const QString path = home.file(kReplyValuesFileName);
    // Every field differs from its default and from the others, so a line that is dropped or
    // swapped shows up when the file is read back. 18 and 50 are also the upper limits and must
    // pass unchanged.
    const ReplyValues v{u"IPAPMincho"_qs, 18, u"本日発信"_qs, 50, 7, 25};
    ASSERT_TRUE(SaveReplyValues(path, v).ok());
    EXPECT_EQ(home.bytes(kReplyValuesFileName),
              encodeCp932(u"IPAPMincho\r\n 18 \r\n本日発信\r\n 50 \r\n 7 \r\n 25 \r\n"_qs).value());
    const ReplyValuesFile read = ReadReplyValues(path);
    EXPECT_EQ(read.status, ReplyValuesFile::Status::Read);
    EXPECT_EQ(read.values, v);
}

// A readable number outside its range moves to the nearest limit: 99 becomes 18, -3 becomes 0, 51
// becomes 50 and 5 becomes 10. Text that is no whole number, or a number too large to read, gives
// the default instead, so the huge size ends as 13 and not as 18. An unknown send choice falls
// back to the empty one.
TEST(ReplyValues, BadFiles) {
    struct Case {
        const char* what;
        QString text;
        ReplyValues expected;
    } cases[] = {
        {"empty file", {}, {}},
        {"garbage keeps the defaults", u"\r\nabc\r\n昨日発信\r\nx\r\n\r\n1.5\r\n"_qs, {}},
        {"out of range is clamped",
         u"F\r\n 99 \r\n明日発信\r\n-3 \r\n 51 \r\n 5 \r\n"_qs,
         {u"F"_qs, 18, u"明日発信"_qs, 0, 50, 10}},
        {"a short file: what is there is taken",
         u"ＭＳ 明朝\r\n 8 \r\n"_qs,
         {u"ＭＳ 明朝"_qs, 8, {}, 0, 0, 10}},
        {"a number too large for any integer", u"\r\n 99999999999999999999 \r\n"_qs, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseReplyValues(c.text), c.expected) << c.what;
}

// A bad first line costs only the font name: the size on the next line is still taken, and the
// file counts as read.
TEST(ReplyValues, UndecodableFontNameIsNoChoice) {
    test::TempHome home;
    home.writeBytes(kReplyValuesFileName, QByteArrayLiteral("\xFF\xFE\r\n 9 \r\n"));
    const ReplyValuesFile read = ReadReplyValues(home.file(kReplyValuesFileName));
    EXPECT_EQ(read.status, ReplyValuesFile::Status::Read);
    EXPECT_EQ(read.values.fontName, QString());
    EXPECT_EQ(read.values.fontSize, 9);
}

TEST(ReplyValues, MissingAndUnreadable) {
    test::TempHome home;
    EXPECT_EQ(ReadReplyValues(home.file(kReplyValuesFileName)).status, ReplyValuesFile::Status::Missing);
    // A folder where the file should be cannot be read as a file.
    ASSERT_TRUE(QDir(home.path()).mkdir(kReplyValuesFileName));
    const ReplyValuesFile read = ReadReplyValues(home.file(kReplyValuesFileName));
    EXPECT_EQ(read.status, ReplyValuesFile::Status::Unreadable);
    // The values are usable defaults even when the file could not be read; only the status tells
    // the two apart.
    EXPECT_EQ(read.values, ReplyValues());
}

// The spacing is held in tenths, so 23 reads "2.3"; whole values drop the decimal part, and 10
// reads "1".
TEST(ReplyValues, LineSpacingText) {
    EXPECT_EQ(LineSpacingText(10), u"1"_qs);
    EXPECT_EQ(LineSpacingText(15), u"1.5"_qs);
    EXPECT_EQ(LineSpacingText(30), u"3"_qs);
    EXPECT_EQ(LineSpacingText(23), u"2.3"_qs);
}
