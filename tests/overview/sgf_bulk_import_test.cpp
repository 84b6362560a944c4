// A bulk import says, file by file, what a single import says: the komi as taken, what was left out, the
// file's names and result.
#include "overview/sgf_bulk_import.h"

#include <QDir>
#include <gtest/gtest.h>

#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

TEST(SgfBulkImport, EachFileSaysWhatItsSingleImportWouldSay) {
    test::TempHome home;
    ASSERT_TRUE(QDir().mkpath(home.file(u"対局中棋譜/山田"_qs)));
    home.writeBytes(u"dl/server.sgf"_qs,
                    QByteArrayLiteral("(;GM[1]FF[4]CA[UTF-8]SZ[19]KM[650]PB[Kuro]PW[Shiro]RE[W+R]"
                                      ";B[pd];W[dp];B[];W[])"));
    home.writeBytes(u"dl/plain.sgf"_qs, QByteArrayLiteral("(;GM[1]FF[4]SZ[19];B[pd])"));
    const auto lines = ImportSgfFiles(home.file(u"対局中棋譜"_qs), u"山田"_qs,
                                      {home.file(u"dl/server.sgf"_qs), home.file(u"dl/plain.sgf"_qs)},
                                      QDate(2024, 5, 1), u"黒"_qs);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_TRUE(lines[0].refusal.isEmpty()) << lines[0].refusal.toStdString();
    const QString server = lines[0].notes.join(u'\n');
    EXPECT_TRUE(server.contains(u"KM[650]"_qs)) << server.toStdString();
    EXPECT_TRUE(server.contains(u"終局のパス 2 回"_qs)) << server.toStdString();
    EXPECT_TRUE(server.contains(u"黒（PB）: Kuro"_qs)) << server.toStdString();
    EXPECT_TRUE(server.contains(u"結果（RE）: W+R"_qs)) << server.toStdString();
    EXPECT_TRUE(lines[1].notes.isEmpty());

    const QString prompt = BulkImportNotice(u"山田"_qs, lines).prompt;
    // The files are counted, not the lines that tell of them.
    EXPECT_TRUE(prompt.startsWith(u"2 個のファイルのうち 2 個を 山田 さんの対局として読み込みました。"_qs))
        << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(u"  server.sgf → 「server」（2 手）\n      "_qs)) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(u"\n      結果（RE）: W+R\n      これらは対局の情報として棋譜とは別に保存し、"
                                u"SGF に書き出すときに戻します。\n  plain.sgf → 「plain」（1 手）"_qs))
        << prompt.toStdString();
}
