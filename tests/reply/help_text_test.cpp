#include <gtest/gtest.h>

#include "store/starter_files.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

using namespace rupora;

// The reply window's help text comes with the program and is stored as code page 932; a character that
// code page lacks would keep it from being installed.
TEST(ReplyHelpText, InstallsIntoTheProgramFolder) {
    test::TempHome home;
    const QStringList written = InstallStarterFiles(home.path(), QStringLiteral(RUPORA_SOURCE_DIR) +
                                                                     QStringLiteral("/resources/starter"));
    ASSERT_TRUE(written.contains(QStringLiteral("返信説明.txt")));
    const QString text = home.text(QStringLiteral("返信説明.txt"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("はがき返信　操作説明\r\n")));
    for (const char16_t* mentioned : {u"「印字実行」", u"「PDF に保存」", u"「レイアウトへ」", u"「戻　る」",
                                      u"通信文流用.txt", u"発信記録.txt", u"ReplyValue.dat", u"32行"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(mentioned)))
            << QString::fromUtf16(mentioned).toStdString();
}
