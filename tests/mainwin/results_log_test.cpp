// The results log: its line, appended in code page 932 with every byte before it kept.
#include <gtest/gtest.h>

#include "mainwin/results_log.h"
#include "support/child_process.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;
using rupora::test::TempHome;

namespace {

const QString kLog = u"対戦記録.txt"_qs;

TEST(ResultLogLine, PiecesJoinedAsTheLogKeepsThem) {
    EXPECT_EQ(ResultLogLine(u"A"_qs, u"01"_qs, 1, u"黒"_qs, 33, u"黒3目半勝ち"_qs, QDate(2002, 7, 13)),
              u"A 01局 互先(黒) コミ黒６目半 [黒3目半勝ち] 2002/07/13"_qs);
    EXPECT_EQ(ResultLogLine(u"山田"_qs, u"02"_qs, 4, u" 白 "_qs, 20, u"白半目負け"_qs, QDate(2024, 1, 5)),
              u"山田 02局 ３子(白) コミなし [白半目負け] 2024/01/05"_qs)
        << "the colour trimmed, the date with leading zeros";
    EXPECT_EQ(ResultLogLine(u"高橋"_qs, u"第３局"_qs, 1, u"白"_qs, 33, u"白中押し勝ち"_qs, QDate(2024, 1, 5)),
              u"高橋 第３局 互先(白) コミ黒６目半 [白中押し勝ち] 2024/01/05"_qs)
        << "a game whose name ends in 局 gets no second one";
}

TEST(AppendResultLine, MakesTheLogAndAppendsEachLineWithCrlf) {
    TempHome home;
    const QString path = home.file(kLog);
    ASSERT_TRUE(AppendResultLine(path, u"A 01局 [黒3目半勝ち] 2002/07/13"_qs).ok());
    ASSERT_TRUE(AppendResultLine(path, u"A 01局 [黒3目半勝ち] 2002/07/13"_qs).ok());
    const QByteArray line = QByteArrayLiteral("A 01\x8b\xc7 [\x8d\x95"
                                              "3\x96\xda\x94\xbc\x8f\x9f\x82\xbf] 2002/07/13\r\n");
    EXPECT_EQ(home.bytes(kLog), line + line);
}

TEST(AppendResultLine, KeepsEveryByteAlreadyInTheLog) {
    TempHome home;
    // A line the user typed without its end, and a byte that is not code page 932.
    const QByteArray before = QByteArrayLiteral("old \xff line\r\nlast");
    home.writeBytes(kLog, before);
    ASSERT_TRUE(AppendResultLine(home.file(kLog), u"new"_qs).ok());
    EXPECT_EQ(home.bytes(kLog), before + "\r\nnew\r\n");
}

TEST(AppendResultLine, ALogThatCannotBeWrittenStaysAsItWas) {
    TempHome home;
    home.writeBytes(kLog, "kept\r\n");
    const SaveResult unencodable = AppendResultLine(home.file(kLog), u"Zoë"_qs);
    EXPECT_EQ(unencodable.status, SaveResult::Status::Unencodable);
    EXPECT_EQ(unencodable.detail, u"ë"_qs);
    EXPECT_EQ(home.bytes(kLog), "kept\r\n");

    // A full disk, for real: no file may grow past the bytes already there.
    const int status = test::runWithFileSizeLimit(6, [&] {
        return AppendResultLine(home.file(kLog), u"lost"_qs).status == SaveResult::Status::IoError ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(home.bytes(kLog), "kept\r\n");

    // A folder where the log should be.
    QDir(home.path()).mkdir(u"sub"_qs);
    QDir(home.file(u"sub"_qs)).mkdir(kLog);
    EXPECT_EQ(AppendResultLine(home.file(u"sub/"_qs + kLog), u"x"_qs).status, SaveResult::Status::IoError);
}

} // namespace
