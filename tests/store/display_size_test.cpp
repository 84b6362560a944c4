// The display size file: read back as stored, anything else ignored and left alone.
#include <gtest/gtest.h>

#include "store/display_size.h"
#include "support/temp_home.h"

using namespace rupora;

TEST(DisplaySize, StoredAsOneCrlfLineAndReadBack) {
    test::TempHome home;
    EXPECT_EQ(ReadDisplaySize(home.path()), std::nullopt) << "no file: the program's own size";
    // Each save replaces the one before, so every size is read back from the same file.
    for (int percent : kDisplaySizes) {
        ASSERT_TRUE(SaveDisplaySize(home.path(), percent).ok());
        EXPECT_EQ(ReadDisplaySize(home.path()), percent);
    }
    // The loop's last save is what remains, so this holds only while 200 is the last of
    // kDisplaySizes.
    EXPECT_EQ(home.bytes(kDisplaySizeFileName), QByteArrayLiteral("200\r\n"));
    EXPECT_FALSE(home.exists(QStringLiteral("NetoraSet.dat"))) << "never written into the settings file";
}

TEST(DisplaySize, UnusableFileIsIgnoredAndKept) {
    // 175 is a plain number and still refused, so being numeric is not enough; a minus or a
    // percent sign spoils the line as well.
    const QByteArray contents[] = {"", "abc\r\n", "175\r\n", "-150", "150%\r\n", "\xff\xfe"};
    for (const QByteArray& bytes : contents) {
        test::TempHome home;
        home.writeBytes(kDisplaySizeFileName, bytes);
        EXPECT_EQ(ReadDisplaySize(home.path()), std::nullopt) << bytes.toStdString();
        // The read leaves the bytes alone, even when it ignores them.
        EXPECT_EQ(home.bytes(kDisplaySizeFileName), bytes);
    }
    test::TempHome home;
    home.writeBytes(kDisplaySizeFileName, " 125 \r\n");
    EXPECT_EQ(ReadDisplaySize(home.path()), 125) << "blanks around the number are allowed";
}
