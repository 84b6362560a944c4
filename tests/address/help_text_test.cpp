#include <gtest/gtest.h>

#include "store/starter_files.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

// The address window's help text comes with the program and is stored as code page 932; a character that
// code page lacks would keep it from being installed.
TEST(AddressHelpText, InstallsIntoTheProgramFolder) {
    test::TempHome home;
    const QStringList written = InstallStarterFiles(home.path(), QStringLiteral(RUPORA_SOURCE_DIR) +
                                                                     QStringLiteral("/resources/starter"));
    ASSERT_TRUE(written.contains(QStringLiteral("宛名説明.txt")));
    const QString text = home.text(QStringLiteral("宛名説明.txt"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("はがき宛名　操作説明\r\n")));
    for (const char16_t* mentioned :
         {u"「印字実行」", u"「PDF に保存」", u"「設定登録／変更」", u"「戻　る」", u"MyAddress.txt",
          u"AddressSet.dat", u"TextPos0.dat", u"100×148ミリ", u"〒No.枠あり", u"はがき用紙がないときは",
          u"PDF に保存したものと同じ", u"「住所を引く」", u"「〒を引く」", u"Ctrl+Z"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(mentioned)))
            << QString::fromUtf16(mentioned).toStdString();
    // A print is the card's page as the PDF is: nothing is shifted by a printer's margin.
    EXPECT_FALSE(text.contains(QStringLiteral("ずらして")));
}
