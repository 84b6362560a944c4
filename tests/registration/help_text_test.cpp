#include <QDir>
#include <gtest/gtest.h>

#include "store/starter_files.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

// The registration window's help text comes with the program and is stored as code page 932; a
// character that code page lacks would keep it from being installed.
TEST(RegistrationHelpText, InstallsIntoTheProgramFolder) {
    test::TempHome home;
    const QStringList written = InstallStarterFiles(home.path(), QStringLiteral(RUPORA_SOURCE_DIR) +
                                                                     QStringLiteral("/resources/starter"));
    ASSERT_TRUE(written.contains(QStringLiteral("登録説明.txt")));
    const QString text = home.text(QStringLiteral("登録説明.txt"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("対局の登録／変更　操作説明\r\n")));
    for (const char16_t* mentioned :
         {u"「登録の実行」", u"「戻　る」", u"_1ネトラ棋譜", u"ﾊﾞｯｸﾃﾞｰﾀ", u"\\ / : , ; * ? \" < > |"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(mentioned)))
            << QString::fromUtf16(mentioned).toStdString();
}
