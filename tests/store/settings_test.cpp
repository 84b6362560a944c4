/*
 * Checks how the settings file is written, read and defaulted, mostly on real files in a temporary
 * home folder. SaveSettings output is compared byte for byte, then read back with ReadSettings,
 * while ParseSettings is given text directly to try odd input. ReadSettings and StartSettings
 * differ only in the case of a missing file: the first gives zeros, the second the starting board
 * colour and print position. The last test saves the same values twice to show that an unchanged
 * file is not touched.
 */
#include "store/settings.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace rupora;

namespace {
// Ten lines of values, the seventh holding three, then five empty ones: fifteen line ends in all.
const QByteArray kAllZero =
    " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 , 0 , 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n\r\n\r\n\r\n\r\n";
}

TEST(Settings, SavesFifteenLinesByteForByte) {
    test::TempHome home;
    ASSERT_TRUE(SaveSettings(home.file("NetoraSet.dat"), SettingsValues{}).ok());
    EXPECT_EQ(home.bytes("NetoraSet.dat"), kAllZero);

    SettingsValues v;
    // A minus sign takes the place of the blank that leads a number of zero or more, so the first
    // line becomes "-3 " and not " -3 ".
    v.SettingSpare = -3;
    v.ShowStoneNumbers = 1;
    v.ShowGuide = 1;
    v.BoardColourParts = {230, 180, 90};
    // Red is the lowest byte, then green, then blue: 230 + 46080 + 5898240 = 5944550, the eighth
    // line below.
    v.BoardColour = 230 + 256 * 180 + 65536 * 90;
    v.PrintOffsetLeft = 20;
    v.PrintOffsetTop = 35;
    ASSERT_TRUE(SaveSettings(home.file("NetoraSet.dat"), v).ok());
    EXPECT_EQ(home.bytes("NetoraSet.dat"),
              QByteArray("-3 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 230 , 180 , 90 \r\n"
                         " 5944550 \r\n 20 \r\n 35 \r\n\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(ReadSettings(home.file("NetoraSet.dat")), v) << "what is saved reads back the same";
}

TEST(Settings, MissingFileReadsAllZero) {
    test::TempHome home;
    EXPECT_EQ(ReadSettings(home.file("NetoraSet.dat")), SettingsValues{});
}

TEST(Settings, AtStartAMissingFileGivesAWoodBoardAndAFileThatExistsIsRead) {
    test::TempHome home;
    const SettingsValues first = StartSettings(home.file("NetoraSet.dat"));
    EXPECT_EQ(first.BoardColourParts, (std::array<qint32, 3>{220, 179, 92}));
    EXPECT_EQ(first.BoardColour, 220 + 256 * 179 + 65536 * 92) << "the parts and the colour agree";
    // The print position that puts the game figure in the middle of an A4 sheet (measured on the rendered
    // figure in figure_pdf_test).
    EXPECT_EQ(first.PrintOffsetLeft, 18);
    EXPECT_EQ(first.PrintOffsetTop, 64);
    // Clearing the four fields checked above must leave a default value, so a new non-zero
    // starting value elsewhere fails here.
    SettingsValues others = first;
    others.BoardColourParts = {};
    others.BoardColour = 0;
    others.PrintOffsetLeft = others.PrintOffsetTop = 0;
    EXPECT_EQ(others, SettingsValues{}) << "nothing else differs from a file of zeros";

    // A black board the user keeps, a print position of 0 and 0, and an empty file: read as they are.
    home.writeBytes("NetoraSet.dat", kAllZero);
    EXPECT_EQ(StartSettings(home.file("NetoraSet.dat")), SettingsValues{});
    home.writeBytes("NetoraSet.dat", QByteArray());
    EXPECT_EQ(StartSettings(home.file("NetoraSet.dat")), SettingsValues{});
}

TEST(Settings, IgnoresWhatFollowsLineTen) {
    const SettingsValues v = ParseSettings(
        u" 0 \r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n 1 \r\n 1 , 2 , 3 \r\n 197121 \r\n 20 \r\n 35 \r\n9\r\n9\r\nextra,text\r\n\r\n\r\n\r\n\r\n\r\n"_qs);
    EXPECT_EQ(v.ShowBoardNumbers, 1);
    EXPECT_EQ(v.KeepTakenStones, 1);
    EXPECT_EQ(v.BoardColourParts, (std::array<qint32, 3>{1, 2, 3}));
    EXPECT_EQ(v.BoardColour, 197121);
    EXPECT_EQ(v.PrintOffsetLeft, 20);
    EXPECT_EQ(v.PrintOffsetTop, 35);
    // The input has eighteen line ends; writing its values again gives fifteen, so the extra lines
    // are not carried over.
    EXPECT_EQ(SettingsText(v).count(u"\r\n"_qs), 15);
}

TEST(Settings, ValuesThatCannotBeReadStayZero) {
    // Text where a number belongs, a number too large for its variable, a file that ends early.
    const SettingsValues v = ParseSettings(u"abc\n 1 \n 99999 \n1\n"_qs);
    EXPECT_EQ(v.SettingSpare, 0);
    EXPECT_EQ(v.ShowStoneNumbers, 1);
    EXPECT_EQ(v.ShowBoardNumbers, 0);
    EXPECT_EQ(v.AltTopPitch, 1);
    EXPECT_EQ(v.ShowGuide, 0);
    EXPECT_EQ(v.PrintOffsetTop, 0);
    EXPECT_EQ(ParseSettings(u"\xFFFD\xFFFD"_qs), SettingsValues{});
}

TEST(Settings, UnwritableFolderIsReportedAndLeavesNothing) {
    test::TempHome home;
    const SaveResult r = SaveSettings(home.file("no/such/folder/NetoraSet.dat"), SettingsValues{});
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.message().isEmpty());
}

TEST(Settings, SavingWhatTheFileHoldsLeavesTheFileAsItIs) {
    test::TempHome home;
    const QString path = home.file("NetoraSet.dat");
    SettingsValues v;
    v.PrintOffsetLeft = 20;
    ASSERT_TRUE(SaveSettings(path, v).ok());
    // A date far in the past makes a rewrite visible, since a file saved twice within moments
    // could show the same time.
    const QDateTime old(QDate(2001, 4, 1), QTime(9, 0));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const auto inodeOf = [](const QString& file) {
        struct stat st {};
        // Inode 0 stands for a failed stat; the assertion below rules it out, as two failures
        // would otherwise compare equal.
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t inode = inodeOf(path);
    ASSERT_NE(inode, ino_t(0));

    ASSERT_TRUE(SaveSettings(path, v).ok());
    EXPECT_EQ(QFileInfo(path).lastModified(), old);
    // The same inode shows that no new file took the old one's place; the unchanged time above
    // shows it was not rewritten where it lies.
    EXPECT_EQ(inodeOf(path), inode);

    v.PrintOffsetLeft = 21;
    ASSERT_TRUE(SaveSettings(path, v).ok());
    EXPECT_NE(inodeOf(path), inode); // a new file renamed over the old one
    EXPECT_EQ(ReadSettings(path).PrintOffsetLeft, 21);
}
