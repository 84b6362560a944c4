/*
 * Exports move tables, parsed from short record texts, into a temporary home folder and compares
 * the resulting files byte by byte in code page 932. A successful export leaves two identical
 * copies, one in the opponent's folder and one in the ﾊﾞｯｸﾃﾞｰﾀ folder below it. ExportForNetora
 * returns an empty optional for success and a Notice for the user otherwise, so ASSERT_FALSE on
 * its result means that the files were written. The failure tests then look at the disk as well,
 * for files or folders left behind.
 */
#include "registration/netora_export.h"

#include <QDir>
#include <gtest/gtest.h>

#include "store/record_file.h"
#include "support/child_process.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;
using rupora::test::TempHome;

namespace {

const QByteArray kBlack = QByteArrayLiteral("\x8d\x95"); // 黒 in code page 932
// The last field is padded to 30 characters, not bytes: 黒 is one character of two bytes and takes
// 29 spaces, the five characters of 右上隅小目 take 25, and an empty field takes all 30. The lines
// therefore differ in byte length.
const QByteArray kSpaces29(29, ' ');
const QByteArray kSpaces30(30, ' ');

MoveTable Parsed(const QString& record) {
    MoveTable table;
    ParseRecord(record, table, 0, true);
    return table;
}

struct ExportHome : TempHome {
    QString netora() const { return file(QStringLiteral("_1ネトラ棋譜")); }
    QByteArray exported(const QString& opponent, const QString& game) const {
        return bytes(QStringLiteral("_1ネトラ棋譜/") + opponent + u'/' + game + QStringLiteral(".txt"));
    }
    QByteArray backup(const QString& opponent, const QString& game) const {
        return bytes(QStringLiteral("_1ネトラ棋譜/") + opponent + QStringLiteral("/ﾊﾞｯｸﾃﾞｰﾀ/") + game +
                     QStringLiteral(".txt"));
    }
};

} // namespace

TEST(NetoraExport, BlackGameWithItsEntriesInFullWidths) {
    ExportHome home;
    const MoveTable table = Parsed(QStringLiteral("2002/07/13, 0 , 1 , 31 ,黒\r\n"
                                                  "07-14-2002, 1 , 16 , 4 ,右上隅小目\r\n"
                                                  "07-20-2002,2,4,16,\r\n"
                                                  "07-20-2002, 1 , 16 , 4 ,取り\r\n"));
    // Row 0 is the game's header and the moves follow from row 1, so four lines end at row 3.
    ASSERT_EQ(table.lastSavedRow, 3);
    ASSERT_FALSE(ExportForNetora(home.netora(), QStringLiteral("山田"), QStringLiteral("01"), table,
                                 table.lastSavedRow));

    // The third line is read as "2,4,16," without spaces and written as " 2 , 4 , 16 ," with them,
    // so the export builds its lines from the parsed fields and doesn't copy the source text.
    const QByteArray expected =
        QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlack + kSpaces29 + "\r\n" +
        QByteArrayLiteral("07-14-2002, 1 , 16 , 4 ,\x89\x45\x8f\xe3\x8b\xf7\x8f\xac\x96\xda") +
        QByteArray(25, ' ') + "\r\n" + QByteArrayLiteral("07-20-2002, 2 , 4 , 16 ,") + kSpaces30 + "\r\n" +
        QByteArrayLiteral("07-20-2002, 1 , 16 , 4 ,\x8e\xe6\x82\xe8") + QByteArray(28, ' ') + "\r\n";
    EXPECT_EQ(home.exported(QStringLiteral("山田"), QStringLiteral("01")), expected);
    EXPECT_EQ(home.backup(QStringLiteral("山田"), QStringLiteral("01")), expected);
}

TEST(NetoraExport, WhiteIsLeftOutOfTheHeader) {
    ExportHome home;
    MoveTable table = Parsed(QStringLiteral("2002/07/13,-4 , 5 , 20 ,白\r\n"));
    // The table holds the header alone, so its last row is 0. The minus sign of -4 takes the place
    // of the space that stands before a number that isn't negative, which keeps the columns in
    // step.
    ASSERT_FALSE(ExportForNetora(home.netora(), QStringLiteral("山田"), QStringLiteral("02"), table, 0));
    EXPECT_EQ(home.exported(QStringLiteral("山田"), QStringLiteral("02")),
              QByteArrayLiteral("2002/07/13,-4 , 5 , 20 ,") + kSpaces30 + "\r\n");
    EXPECT_EQ(table.userColour(), QStringLiteral("白")) << "the window's move table is left as it was";
}

TEST(NetoraExport, FurtherGameGoesBesideTheFirstAndAgainReplaces) {
    ExportHome home;
    const MoveTable first =
        Parsed(QStringLiteral("2002/07/13, 0 , 1 , 31 ,黒\r\n07-14-2002, 1 , 16 , 4 ,\r\n"));
    const MoveTable second = Parsed(QStringLiteral("2002/07/13, 0 , 1 , 31 ,黒\r\n"));
    ASSERT_FALSE(ExportForNetora(home.netora(), QStringLiteral("山田"), QStringLiteral("01"), first, 1));
    ASSERT_FALSE(ExportForNetora(home.netora(), QStringLiteral("山田"), QStringLiteral("02"), second, 0));
    // The exact list makes the test fail on a visible leftover, such as a temporary file, as well
    // as on a missing copy.
    EXPECT_EQ(QDir(home.file(QStringLiteral("_1ネトラ棋譜/山田")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("01.txt"), QStringLiteral("02.txt"), QStringLiteral("ﾊﾞｯｸﾃﾞｰﾀ")}));
    EXPECT_EQ(
        QDir(home.file(QStringLiteral("_1ネトラ棋譜/山田/ﾊﾞｯｸﾃﾞｰﾀ"))).entryList(QDir::Files, QDir::Name),
        (QStringList{QStringLiteral("01.txt"), QStringLiteral("02.txt")}));

    // Exporting the first game again with fewer rows replaces both files.
    ASSERT_FALSE(ExportForNetora(home.netora(), QStringLiteral("山田"), QStringLiteral("01"), second, 0));
    // The table now has one row fewer, so bytes of the earlier, longer file would show up after
    // the header if it were written over without being cut.
    const QByteArray header = QByteArrayLiteral("2002/07/13, 0 , 1 , 31 ,") + kBlack + kSpaces29 + "\r\n";
    EXPECT_EQ(home.exported(QStringLiteral("山田"), QStringLiteral("01")), header);
    EXPECT_EQ(home.backup(QStringLiteral("山田"), QStringLiteral("01")), header);
}

TEST(NetoraExport, RefusesWithoutAGameAndWritesNothing) {
    ExportHome home;
    const MoveTable table = Parsed(QStringLiteral("2002/07/13, 0 , 1 , 31 ,黒\r\n"));
    for (const auto& [opponent, game] :
         {std::pair{QStringLiteral("山田"), QString()}, std::pair{QString(), QStringLiteral("01")}}) {
        const auto refused = ExportForNetora(home.netora(), opponent, game, table, 0);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(*refused, NoGameToExportNotice());
    }
    EXPECT_EQ(NoGameToExportNotice().prompt,
              QStringLiteral("ネトラへコピーする対局を「リスト」で選んでください。"));
    EXPECT_FALSE(QFileInfo::exists(home.netora()));
}

TEST(NetoraExport, UnreadableCharacterIsReportedNotWritten) {
    ExportHome home;
    // U+FFFD has no code in code page 932, so encoding row 1 fails. The header before it is valid,
    // and the test shows that it isn't written on its own.
    MoveTable table =
        Parsed(QStringLiteral("2002/07/13, 0 , 1 , 31 ,黒\r\n07-14-2002, 1 , 16 , 4 ,\uFFFD\r\n"));
    const auto failed =
        ExportForNetora(home.netora(), QStringLiteral("山田"), QStringLiteral("01"), table, 1);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->title, QStringLiteral("ネトラ用の棋譜データを作成できませんでした。"));
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("_1ネトラ棋譜/山田/01.txt"))));
}

TEST(NetoraExport, DefaultFolderIsInTheHomeFolder) {
    EXPECT_EQ(DefaultNetoraFolder(), QDir::homePath() + QStringLiteral("/_1ネトラ棋譜"));
    EXPECT_EQ(
        ExportedNotice(QStringLiteral("/home/u/_1ネトラ棋譜"), QStringLiteral("山田")),
        (Notice{QStringLiteral("ネトラ用の棋譜データを作成しました。\n保存先：/home/u/_1ネトラ棋譜/山田"),
                QStringLiteral("ルポラ")}));
}

// Both copies or neither: when the second cannot be put in place (a folder stands at its name) or its
// folder cannot be made (a file stands there), the first is as it was before, and so are the folders.
TEST(NetoraExport, WritesBothCopiesOrNeither) {
    struct Case {
        const char* what;
        bool earlierExport;      // the first copy is there from an earlier export
        const char16_t* blocker; // what stands in the way of the second copy
        bool blockerIsFolder;
    };
    const Case cases[] = {
        {"second copy's name taken by a folder", false, u"山田/ﾊﾞｯｸﾃﾞｰﾀ/01.txt", true},
        {"the same over an earlier export", true, u"山田/ﾊﾞｯｸﾃﾞｰﾀ/01.txt", true},
        {"second copy's folder cannot be made", false, u"山田/ﾊﾞｯｸﾃﾞｰﾀ", false},
    };
    const MoveTable table = Parsed(QStringLiteral("2002/07/13, 0 , 1 , 31 ,黒\r\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExportHome home;
        const QString blocker = home.netora() + u'/' + QString::fromUtf16(c.blocker);
        // The inner folder keeps the blocker from being empty, so a plain directory removal can't
        // clear it away. Making it also makes 山田, so that folder is already there before the
        // export.
        if (c.blockerIsFolder)
            ASSERT_TRUE(QDir().mkpath(blocker + QStringLiteral("/inside")));
        else
            home.writeBytes(QStringLiteral("_1ネトラ棋譜/") + QString::fromUtf16(c.blocker), "a file");
        if (c.earlierExport) home.writeBytes(QStringLiteral("_1ネトラ棋譜/山田/01.txt"), "earlier export");
        // Hidden entries are listed too, so a temporary file with a leading dot that stays behind
        // after the failure changes the list.
        const QStringList before = QDir(home.netora() + QStringLiteral("/山田"))
                                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        const auto failed =
            ExportForNetora(home.netora(), QStringLiteral("山田"), QStringLiteral("01"), table, 0);
        ASSERT_TRUE(failed.has_value());
        EXPECT_EQ(failed->title, QStringLiteral("ネトラ用の棋譜データを作成できませんでした。"));
        EXPECT_EQ(home.exported(QStringLiteral("山田"), QStringLiteral("01")),
                  c.earlierExport ? QByteArray("earlier export") : QByteArray());
        EXPECT_EQ(QDir(home.netora() + QStringLiteral("/山田"))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  before);
    }
}

// Folders made for copies that could not be written go again.
TEST(NetoraExport, FoldersMadeForNothingGoAgain) {
    ExportHome home;
    const MoveTable table = Parsed(QStringLiteral("2002/07/13, 0 , 1 , 31 ,黒\r\n"));
    // The limit makes the writing fail once the folders are there. The lambda turns the optional
    // into a number, 1 for a reported failure, so that it can be handed back as an int.
    const int failed = rupora::test::runWithFileSizeLimit(4, [&] {
        return ExportForNetora(home.netora(), QStringLiteral("山田"), QStringLiteral("01"), table, 0) ? 1 : 0;
    });
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(QFileInfo::exists(home.netora()));
}
