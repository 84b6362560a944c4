// A data folder that other accounts can open is told once at start, with the offer to make it the
// user's alone; nothing changes without the user's OK, and a "no" is not asked again.
#include "mainwin/private_data_folder.h"
#include "support/fakes.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace rupora;

namespace {

// The 07777 mask drops the file type bits that stat puts in st_mode, so a folder's result compares
// directly with 0700. If stat fails, the test is marked failed and the zeroed struct gives 0.
mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 07777;
}

// chmod ignores the umask, so the folder gets exactly this mode. A failed ASSERT here returns from
// this helper only; the calling test runs on.
void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0);
}

struct Open {
    mode_t mode;
    const char* shown; // as the question gives it
};

} // namespace

TEST(PrivateDataFolder, AnOpenFolderIsOfferedAndMadePrivateOnOk) {
    // 0750 and 0770 open the folder to its group alone. 0701 gives others just the search bit,
    // without leave to list names, and still counts as open.
    for (const Open open : {Open{0755, "755"}, Open{0750, "750"}, Open{0770, "770"}, Open{0701, "701"},
                            Open{0711, "711"}, Open{0777, "777"}}) {
        // A new home for each mode, so that nothing left by one round can silence the question in
        // the next.
        test::TempHome home;
        setMode(home.path(), open.mode);
        FakeMessageBoxes boxes;
        boxes.answers = {MsgAnswer::Ok};
        OfferPrivateDataFolder(home.path(), boxes);
        ASSERT_EQ(boxes.shown.size(), 1u) << open.shown;
        const QString prompt = boxes.shown[0].prompt;
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancel);
        EXPECT_TRUE(prompt.contains(u"ほかのアカウント"_qs)) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(home.path())) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(u"権限 "_qs + QString::fromLatin1(open.shown))) << prompt.toStdString();
        EXPECT_EQ(modeOf(home.path()), mode_t(0700)) << open.shown;
        // OK leaves no such file; it appears only after Cancel, as the next test shows.
        EXPECT_FALSE(home.exists(kFolderAccessFileName));

        // With no file in the folder, it is the mode, now 0700, that keeps this second call
        // silent.
        FakeMessageBoxes next;
        OfferPrivateDataFolder(home.path(), next);
        EXPECT_TRUE(next.shown.empty()) << "a private folder is not asked about";
    }
}

TEST(PrivateDataFolder, CancelKeepsTheFolderAndIsNotAskedAgain) {
    test::TempHome home;
    home.write(u"対戦記録.txt"_qs, u"山田 1局 [黒中押し勝ち]\r\n"_qs);
    setMode(home.path(), 0755);
    FakeMessageBoxes boxes;
    boxes.answers = {MsgAnswer::Cancel};
    OfferPrivateDataFolder(home.path(), boxes);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(modeOf(home.path()), mode_t(0755)) << "never changed without the user's OK";
    EXPECT_TRUE(home.exists(kFolderAccessFileName));

    // Each round has fresh message boxes and the folder is still 0755, so the silence cannot come
    // from the mode.
    for (int start = 0; start < 3; ++start) {
        FakeMessageBoxes later;
        OfferPrivateDataFolder(home.path(), later);
        EXPECT_TRUE(later.shown.empty()) << "asked again at start " << start;
    }
    EXPECT_EQ(modeOf(home.path()), mode_t(0755));
    EXPECT_EQ(home.text(u"対戦記録.txt"_qs), u"山田 1局 [黒中押し勝ち]\r\n"_qs);
}

TEST(PrivateDataFolder, APrivateFolderIsNotAskedAbout) {
    test::TempHome home; // QTemporaryDir makes it 0700
    FakeMessageBoxes boxes;
    OfferPrivateDataFolder(home.path(), boxes);
    EXPECT_TRUE(boxes.shown.empty());
    // Finding nothing to ask about must not be recorded as a refusal.
    EXPECT_FALSE(home.exists(kFolderAccessFileName));
}
