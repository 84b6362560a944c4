// The temporary files that a save cut off at its rename leaves beside the file are removed; nothing else.
#include "store/unfinished_saves.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

using namespace rupora;

TEST(UnfinishedSaves, OnlyTheWritersTemporaryFilesAreRemoved) {
    test::TempHome home;
    const QStringList leftovers = {
        u".対戦記録.txt.rupora-save-QwErTy"_qs,
        u".NetoraSet.dat.rupora-save-abc123"_qs,
        u"対局中棋譜/山田/.第１局.txt.rupora-save-XyZabc"_qs,
        u"Message/.山田.txt.rupora-save-kLmNoP"_qs,
        u"export/山田/ﾊﾞｯｸﾃﾞｰﾀ/.第１局.txt.rupora-save-RsTuVw"_qs,
        u"対局中棋譜/山田/.rupora-save-ABCDEF"_qs, // the short form, for a file of a long name
    };
    const QStringList kept = {
        u"対戦記録.txt"_qs,
        // Names of the user's own: a stored kind, a dot and six letters of mixed case.
        u"01.txt.Backup"_qs, u"対局中棋譜/山田/01.TXT.OldVer"_qs, u"資料/用語.txt.Sicher"_qs,
        u"資料/棋譜/古い/棋譜.pdf.Drafts"_qs, u"対局中棋譜/山田/第１局.txt.backup"_qs,
        // The shape of the temporary files of an earlier writer: the same as the user's names above.
        u"対戦記録.txt.QwErTy"_qs, u"対局中棋譜/山田/第２局.TXT.Abcdef"_qs,
        // Near the writer's shape, but not it.
        u"対局中棋譜/山田/第１局.txt.rupora-save-AbCdEf"_qs,   // no leading dot
        u"対局中棋譜/山田/.第１局.txt.rupora-save-AbCdE"_qs,   // five
        u"対局中棋譜/山田/.第１局.txt.rupora-save-AbCdEfG"_qs, // seven
        u"対局中棋譜/山田/.第１局.txt.rupora-save.AbCdEf"_qs,
        u"a/b/c/d/.第１局.txt.rupora-save-AbCdEf"_qs, // deeper than any folder of the program
    };
    for (const QString& name : leftovers + kept)
        home.write(name, u"bytes\r\n"_qs);
    ASSERT_TRUE(
        QFile::link(home.file(u"対戦記録.txt"_qs), home.file(u".対戦記録.txt.rupora-save-LiNkEd"_qs)));
    ASSERT_TRUE(QDir().mkpath(home.file(u"対局中棋譜/.山田.txt.rupora-save-FoLdEr"_qs)));

    QStringList removed = RemoveUnfinishedSaves(home.path());
    removed.sort();
    QStringList expected;
    for (const QString& name : leftovers)
        expected << home.file(name);
    expected.sort();
    EXPECT_EQ(removed, expected);
    for (const QString& name : leftovers)
        EXPECT_FALSE(home.exists(name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_EQ(home.text(name), u"bytes\r\n"_qs) << name.toStdString();
    EXPECT_TRUE(QFileInfo(home.file(u".対戦記録.txt.rupora-save-LiNkEd"_qs)).isSymLink())
        << "a link is not a save's file";
    EXPECT_TRUE(QFileInfo(home.file(u"対局中棋譜/.山田.txt.rupora-save-FoLdEr"_qs)).isDir());
}
