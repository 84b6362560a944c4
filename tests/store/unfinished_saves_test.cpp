// The temporary files that a save cut off at its rename leaves beside the file are removed; nothing else.
#include "store/unfinished_saves.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

using namespace rupora;

TEST(UnfinishedSaves, OnlyTheWritersTemporaryFilesAreRemoved) {
    test::TempHome home;
    const QStringList leftovers = {
        u"対戦記録.txt.QwErTy"_qs,
        u"NetoraSet.dat.aBcDeF"_qs,
        u"対局中棋譜/山田/第１局.txt.XyZabc"_qs,
        u"対局中棋譜/山田/第２局.TXT.Abcdef"_qs,
        u"Message/山田.txt.kLmNoP"_qs,
        u"export/山田/ﾊﾞｯｸﾃﾞｰﾀ/第１局.txt.RsTuVw"_qs,
    };
    const QStringList kept = {
        u"対戦記録.txt"_qs,
        u"対局中棋譜/山田/第１局.txt.backup"_qs, // one case: a name the user gave
        u"対局中棋譜/山田/第１局.txt.BACKUP"_qs,
        u"対局中棋譜/山田/第１局.txt.AbCdE"_qs,   // five letters
        u"対局中棋譜/山田/第１局.txt.AbCdEfG"_qs, // seven
        u"対局中棋譜/山田/第１局.txt.AbCd12"_qs,  // digits
        u"対局中棋譜/山田/memo.doc.AbCdEf"_qs,    // not a file this program stores
        u"対局中棋譜/山田/.txt.AbCdEf"_qs,
        u"a/b/c/d/第１局.txt.AbCdEf"_qs, // deeper than any folder of the program
    };
    for (const QString& name : leftovers + kept)
        home.write(name, u"bytes\r\n"_qs);
    ASSERT_TRUE(QFile::link(home.file(u"対戦記録.txt"_qs), home.file(u"対戦記録.txt.LiNkEd"_qs)));
    ASSERT_TRUE(QDir().mkpath(home.file(u"対局中棋譜/山田.txt.FoLdEr"_qs)));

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
    EXPECT_TRUE(QFileInfo(home.file(u"対戦記録.txt.LiNkEd"_qs)).isSymLink()) << "a link is not a save's file";
    EXPECT_TRUE(QFileInfo(home.file(u"対局中棋譜/山田.txt.FoLdEr"_qs)).isDir());
}
