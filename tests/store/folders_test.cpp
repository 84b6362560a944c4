/*
 * Checks where the program keeps its data, where its starter files come from and which folders it
 * makes. The first test builds an installed layout and a build tree under one temporary folder and
 * runs both lookups over the same cases, steering them through environment variables. The second
 * makes the data folders twice and then compares the paths ProgramState derives from the same
 * folder.
 */
#include "store/folders.h"
#include "store/program_state.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

using namespace rupora;

// A program started from its build tree keeps its data beside the executable, an installed one (with
// ../share/rupora/starter beside its folder) in the user's data folder; RUPORA_HOME wins over both.
TEST(Folders, AppFolderFollowsRupOraHomeThenTheInstalledPlace) {
    test::TempHome root;
    QDir().mkpath(root.file(u"usr/bin"_qs));
    QDir().mkpath(root.file(u"usr/share/rupora/starter"_qs));
    QDir().mkpath(root.file(u"build/src"_qs));
    QDir().mkpath(root.file(u"build/share/rupora"_qs)); // no starter/: not an installed layout
    const QString installed = root.file(u"usr/bin"_qs), built = root.file(u"build/src"_qs);
    const QString dataHome = root.file(u"data"_qs), rupOraHome = root.file(u"ルポラ"_qs);
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());

    // RUPORA_HOME moves the data folder but not the starter folder, which depends on the
    // executable's place alone. An empty value counts as unset, and a slash at the end of either
    // path is dropped.
    struct Case {
        QByteArray home;
        QString executableFolder, appFolder, starterFolder;
    } const cases[] = {
        {rupOraHome.toUtf8() + "/sub/", installed, rupOraHome + u"/sub"_qs,
         root.file(u"usr/share/rupora/starter"_qs)},
        {rupOraHome.toUtf8(), built, rupOraHome, u":/starter"_qs},
        {"", installed, dataHome + u"/rupora"_qs, root.file(u"usr/share/rupora/starter"_qs)},
        {"", built, built, u":/starter"_qs},
        {"", root.file(u"build/src/"_qs), built, u":/starter"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.executableFolder + u" RUPORA_HOME="_qs + QString::fromUtf8(c.home)));
        qputenv("RUPORA_HOME", c.home);
        EXPECT_EQ(ResolveAppFolder(c.executableFolder), c.appFolder);
        EXPECT_EQ(StarterSourceFolder(c.executableFolder), c.starterFolder);
    }
    // The environment belongs to the whole process, so values left here would reach later tests.
    qunsetenv("RUPORA_HOME");
    qunsetenv("XDG_DATA_HOME");
}

TEST(Folders, MakesTheThreeDataFoldersAndKeepsWhatIsThere) {
    test::TempHome home;
    // This folder does not exist yet, so MakeDataFolders has to create it along with the three
    // inside it.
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
