// The atomic writer's temporary file and the permission bits of what it writes: a new file is readable
// by its user alone, a replaced file keeps its mode, and the temporary file carries a name only this
// program makes, beside the file, until the commit.
#include "store/text_file.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace rupora;

namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

// Every name in the folder but `except`.
QStringList namesBeside(const QString& folder, const QString& except) {
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(except);
    return names;
}

// The mask of a desktop session: files would be 0644 without the writer's own mode.
struct UsualMask {
    mode_t before = umask(022);
    ~UsualMask() { umask(before); }
};

} // namespace

TEST(PendingSave, ANewFileIsReadableByItsUserAlone) {
    const UsualMask mask;
    test::TempHome home;
    ASSERT_TRUE(saveFileBytes(home.file(u"対戦記録.txt"_qs), "new\r\n").ok());
    EXPECT_EQ(modeOf(home.file(u"対戦記録.txt"_qs)), mode_t(0600));
}

TEST(PendingSave, AReplacedFileKeepsItsMode) {
    const UsualMask mask;
    for (const mode_t mode : {0644, 0640, 0604, 0660, 0400}) {
        test::TempHome home;
        const QString path = home.file(u"NetoraSet.dat"_qs);
        ASSERT_TRUE(saveFileBytes(path, "old\r\n").ok());
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0);
        ASSERT_TRUE(saveFileBytes(path, "new\r\n").ok());
        EXPECT_EQ(home.bytes(u"NetoraSet.dat"_qs), "new\r\n");
        EXPECT_EQ(modeOf(path), mode) << std::oct << mode;
    }
}

TEST(PendingSave, UntilTheCommitOnlyItsOwnTemporaryFileIsBesideTheFile) {
    const UsualMask mask;
    test::TempHome home;
    home.writeBytes(u"対局中棋譜/山田/第１局.txt"_qs, "old\r\n");
    const QString folder = home.file(u"対局中棋譜/山田"_qs);
    {
        PendingSave save(home.file(u"対局中棋譜/山田/第１局.txt"_qs));
        ASSERT_TRUE(save.write("new\r\n").ok());
        const QStringList beside = namesBeside(folder, u"第１局.txt"_qs);
        ASSERT_EQ(beside.size(), 1) << beside.join(u' ').toStdString();
        EXPECT_TRUE(IsTemporarySaveName(beside[0])) << beside[0].toStdString();
        EXPECT_TRUE(QRegularExpression(u"^\\.第１局\\.txt\\.rupora-save-[A-Za-z0-9]{6}$"_qs)
                        .match(beside[0])
                        .hasMatch())
            << beside[0].toStdString();
        EXPECT_EQ(readFileBytes(folder + u'/' + beside[0]).value_or("<gone>"), "new\r\n");
        EXPECT_EQ(modeOf(folder + u'/' + beside[0]), mode_t(0600));
        EXPECT_EQ(home.bytes(u"対局中棋譜/山田/第１局.txt"_qs), "old\r\n")
            << "the old file stays until the commit";
    } // dropped without a commit
    EXPECT_EQ(namesBeside(folder, u"第１局.txt"_qs), QStringList()) << "a dropped save leaves no trace";
    EXPECT_EQ(home.bytes(u"対局中棋譜/山田/第１局.txt"_qs), "old\r\n");
}

TEST(PendingSave, AFileOfTheLongestNameIsSavedToo) {
    test::TempHome home;
    // 83 characters of three bytes each and "ab.txt": 255 bytes, the longest name Linux file systems take.
    const QString name = QString(83, QChar(u'碁')) + u"ab.txt"_qs;
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    ASSERT_TRUE(saveFileBytes(home.file(name), "first\r\n").ok());
    ASSERT_TRUE(saveFileBytes(home.file(name), "second\r\n").ok());
    EXPECT_EQ(home.bytes(name), "second\r\n");
    EXPECT_EQ(namesBeside(home.path(), name), QStringList());
}

TEST(PendingSave, TheTemporaryNameIsOneNoUserFileHas) {
    struct Case {
        const char* name;
        bool temporary;
    };
    const Case cases[] = {
        {".第１局.txt.rupora-save-AbC12z", true},
        {".NetoraSet.dat.rupora-save-qwerty", true},
        {".rupora-save-XyZ789", true},              // the short form, for a file of a long name
        {"第１局.txt.rupora-save-AbC12z", false},   // no leading dot
        {".第１局.txt.rupora-save-AbC12", false},   // five
        {".第１局.txt.rupora-save-AbC12zz", false}, // seven
        {".第１局.txt.rupora-save-AbC1-z", false},
        {".第１局.txt.rupora-save-AbC1２z", false}, // a full-width digit
        {".第１局.txt-rupora-save-AbC12z", false},
        {"01.txt.Backup", false},
        {"01.TXT.OldVer", false},
        {"対戦記録.txt.QwErTy", false}, // the shape of an earlier writer: left to the user
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsTemporarySaveName(QString::fromUtf8(c.name)), c.temporary) << c.name;
}
