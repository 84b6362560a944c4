// The reasons of failed file operations, told in Japanese.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include "store/system_reason.h"

using namespace rupora;

namespace {

const QRegularExpression kLatin(QStringLiteral("[A-Za-z]"));

TEST(SystemReasonTest, TheCommonErrorsHaveAJapanesePhraseEachAndNoEnglish) {
    const int common[] = {ENOENT, EACCES, EPERM,  EISDIR, ENOTDIR, ENOSPC, EDQUOT,      EROFS,
                          EIO,    ELOOP,  EMFILE, EFBIG,  EEXIST,  EBUSY,  ENAMETOOLONG};
    QStringList phrases;
    for (int error : common) {
        const QString reason = SystemReason(error);
        EXPECT_FALSE(reason.isEmpty()) << std::strerror(error);
        EXPECT_FALSE(reason.contains(kLatin)) << reason.toStdString();
        EXPECT_FALSE(phrases.contains(reason)) << reason.toStdString(); // none taken for another
        phrases << reason;
    }
}

TEST(SystemReasonTest, AnotherErrorKeepsTheSystemsTextAfterAJapaneseLead) {
    const QString reason = SystemReason(EPROTO);
    EXPECT_TRUE(reason.startsWith(QStringLiteral("システムのエラー: "))) << reason.toStdString();
    EXPECT_TRUE(reason.endsWith(QString::fromLocal8Bit(std::strerror(EPROTO)))) << reason.toStdString();
}

// QFile words a failed call in its own English; the reason is the one of the errno behind it.
TEST(SystemReasonTest, AFilesFailureIsToldAsItsSystemError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        QString path;
        int error;
    };
    const std::vector<Case> cases = {
        {dir.filePath(QStringLiteral("ない.txt")), ENOENT},
        {plain + QStringLiteral("/x.txt"), ENOTDIR},
        {dir.path(), EISDIR}, // Qt opens a folder, then refuses it in words of its own
        {dir.filePath(QString(300, u'a')), ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        QFile file(c.path);
        ASSERT_FALSE(file.open(QIODevice::ReadOnly)) << c.path.toStdString();
        EXPECT_EQ(FileDeviceReason(file).toStdString(), SystemReason(c.error).toStdString())
            << file.errorString().toStdString();
    }
}

} // namespace
