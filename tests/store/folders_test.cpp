#include "store/folders.h"
#include "store/program_state.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

using namespace rupora;

TEST(Folders, RupOraHomeWinsOverTheExecutableFolder) {
    test::TempHome home;
    qputenv("RUPORA_HOME", home.path().toUtf8() + QByteArray("/sub/"));
    EXPECT_EQ(ResolveAppFolder(u"/usr/bin"_qs), home.path() + u"/sub"_qs);
    qputenv("RUPORA_HOME", "");
    EXPECT_EQ(ResolveAppFolder(u"/usr/bin"_qs), u"/usr/bin"_qs);
    qunsetenv("RUPORA_HOME");
}

TEST(Folders, MakesTheThreeDataFoldersAndKeepsWhatIsThere) {
    test::TempHome home;
    const QString app = home.path() + u"/新しい"_qs;
    MakeDataFolders(app);
    for (const char16_t* name : {u"対局中棋譜", u"退避後棋譜", u"Address"})
        EXPECT_TRUE(QFileInfo(app + u'/' + QString::fromUtf16(name)).isDir());
    home.write(u"新しい/対局中棋譜/山田/第１局.txt"_qs, u"x"_qs);
    MakeDataFolders(app);
    EXPECT_TRUE(home.exists(u"新しい/対局中棋譜/山田/第１局.txt"_qs));

    ProgramState state;
    state.setFolders(app);
    EXPECT_EQ(state.InProgressFolder, app + u"/対局中棋譜"_qs);
    EXPECT_EQ(state.ArchiveFolder, app + u"/退避後棋譜"_qs);
    EXPECT_EQ(state.RecordsFolder, state.InProgressFolder);
    EXPECT_EQ(state.settingsPath(), app + u"/NetoraSet.dat"_qs);
}
