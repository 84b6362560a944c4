// The automatic taking-off option's file: on unless it says 0; an unusable file leaves it on and is kept.
#include <gtest/gtest.h>

#include "store/auto_capture.h"
#include "support/temp_home.h"

using namespace rupora;

// Neither test needs a file to start with, because a missing file already reads as on.
TEST(AutoCaptureFile, OnByDefaultStoredAsOneCrlfLine) {
    test::TempHome home;
    EXPECT_TRUE(ReadAutoCapture(home.path())) << "no file: on";
    ASSERT_TRUE(SaveAutoCapture(home.path(), false).ok());
    EXPECT_FALSE(ReadAutoCapture(home.path()));
    EXPECT_EQ(home.bytes(kAutoCaptureFileName), QByteArrayLiteral("0\r\n"));
    // Reading on after this proves that the save replaced the stored 0.
    ASSERT_TRUE(SaveAutoCapture(home.path(), true).ok());
    EXPECT_TRUE(ReadAutoCapture(home.path()));
    EXPECT_FALSE(home.exists(QStringLiteral("NetoraSet.dat"))) << "never written into the settings file";
}

TEST(AutoCaptureFile, AnUnusableFileLeavesTheOptionOnAndIsKept) {
    // Empty, not a number, a number other than 0, and bytes that are no text: none of them may
    // switch the option off.
    const QByteArray contents[] = {"", "abc\r\n", "2\r\n", "\xff\xfe"};
    for (const QByteArray& bytes : contents) {
        test::TempHome home;
        home.writeBytes(kAutoCaptureFileName, bytes);
        EXPECT_TRUE(ReadAutoCapture(home.path())) << bytes.toStdString();
        // Reading must not repair or replace what it could not use.
        EXPECT_EQ(home.bytes(kAutoCaptureFileName), bytes);
    }
}
