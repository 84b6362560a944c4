/*
 * Installs the shipped starter files into a data folder, first beside a file the user already has
 * and then into an empty folder, and reads the results back as text and as fields.
 */
#include "store/field_reader.h"
#include "store/starter_files.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

using namespace rupora;

TEST(StarterFiles, WrittenAsCodePage932OnlyWhereMissing) {
    test::TempHome home;
    home.write(u"用語.txt"_qs, u"自分の用語\r\n"_qs);
    const QString source = QStringLiteral(RUPORA_SOURCE_DIR "/resources/starter");
    const QStringList written = InstallStarterFiles(home.path(), source);
    EXPECT_TRUE(written.contains(u"着手説明.txt"_qs));
    EXPECT_TRUE(written.contains(u"検討説明.txt"_qs));
    EXPECT_FALSE(written.contains(u"用語.txt"_qs));
    EXPECT_EQ(home.text(u"用語.txt"_qs), u"自分の用語\r\n"_qs) << "the user's own file is kept";
    const QString help = home.text(u"着手説明.txt"_qs);
    EXPECT_TRUE(help.contains(u"着手記録"_qs));
    // U+FFFD is what a decoder puts in place of bytes it cannot read.
    EXPECT_FALSE(help.contains(QChar(0xFFFD)));
    EXPECT_TRUE(help.contains(u"\r\n"_qs));

    // Every shipped file can be stored in code page 932, and the terms are one per field.
    test::TempHome fresh;
    EXPECT_EQ(InstallStarterFiles(fresh.path(), source).size(), QDir(source).entryList(QDir::Files).size());
    FieldReader terms(fresh.text(u"用語.txt"_qs));
    QStringList values;
    // An empty field is still a value and does not end the loop, so the last check below can find
    // one.
    while (auto v = terms.next())
        values << *v;
    EXPECT_TRUE(values.contains(u"アタリ"_qs));
    EXPECT_TRUE(values.contains(u"ケイマ"_qs));
    EXPECT_FALSE(values.contains(QString()));
}
