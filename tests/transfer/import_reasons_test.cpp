// The reasons an import gives are Japanese: the system's (errno) and libarchive's come in English, and
// appeared so inside the Japanese messages (「（No such file or directory）」).
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include "store/system_reason.h"
#include "transfer/import_reasons.h"
#include "transfer/import_source.h"
#include "transfer/old_data_folder.h"

using namespace rupora;
using namespace rupora::test;

namespace {

// A reason for the user: Japanese, without a word of English in it (but for ZIP and USB).
bool Japanese(const QString& text) {
    // Cut from a copy: QString::remove changes the string in place, and the callers still print
    // the text they passed when a check fails.
    QString words = text;
    words.remove(QStringLiteral("ZIP")).remove(QStringLiteral("USB"));
    // An empty text fails too, so a reason that was never filled in cannot pass. Three Latin
    // letters in a row make a word: "No" alone would go through, "such" or "file" would not.
    return !text.isEmpty() && !words.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}")));
}

} // namespace

TEST(ImportReasons, TheSystemsCommonReasonsAreJapaneseAndAnyOtherKeepsItsWordsAfterAJapaneseLead) {
    for (const int error : {ENOENT, EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EIO, ENOTDIR, EISDIR, EEXIST,
                            ENAMETOOLONG, ELOOP, EMFILE, ENOMEM, EBUSY, EINVAL, EILSEQ})
        EXPECT_TRUE(Japanese(SystemReason(error))) << error << ": " << SystemReason(error).toStdString();
    // EPROTO stands for the errors without a Japanese text of their own. What follows the lead is
    // compared with strerror, since the wording depends on the C library and the locale.
    const QString other = SystemReason(EPROTO);
    EXPECT_TRUE(other.startsWith(QStringLiteral("システムのエラー: "))) << other.toStdString();
    EXPECT_TRUE(other.contains(QString::fromLocal8Bit(std::strerror(EPROTO)))) << other.toStdString();
}

TEST(ImportReasons, LibarchivesFailuresAreToldInJapanese) {
    // The number alone cannot choose the reason: EILSEQ comes with two different failures here,
    // and -1 with four texts that lead to three reasons. Each row holds only a fragment of the
    // Japanese expected.
    const struct {
        int error;
        const char* text;
        const char16_t* reason;
    } cases[] = {
        {EILSEQ, "Unrecognized archive format", u"ZIP ファイルの形をしていません"},
        {EILSEQ, "Truncated ZIP file header", u"途中で切れています"},
        {-1, "ZIP bad CRC: 0x1234 should be 0x5678", u"壊れています"},
        {-1, "Incorrect passphrase", u"パスワード"},
        {-1, "Encrypted file is unsupported", u"パスワード"},
        {ENOMEM, "No memory for ZIP decryption", u"メモリーが足りません"},
        {-1, "Unsupported ZIP compression method (9: deflate64)", u"圧縮の方式"},
        {ENOENT, "Failed to open '/nowhere/old.zip'", u"見つかりません"},
        {EACCES, "Failed to open 'old.zip'", u"権限"},
    };
    for (const auto& c : cases) {
        // The fragment shows that the right reason was chosen, the second check that nothing
        // English hangs on to it. Passing on "Failed to open 'old.zip'" would fail at "Failed".
        const QString reason = ImportArchiveReason(c.error, c.text);
        EXPECT_TRUE(reason.contains(QString::fromUtf16(c.reason))) << c.text << ": " << reason.toStdString();
        EXPECT_TRUE(Japanese(reason)) << c.text << ": " << reason.toStdString();
    }
    // A text that fits no known reason is kept word for word after the Japanese lead, so the user
    // can still quote it. That is why Japanese() is not asked of this one.
    const QString unknown = ImportArchiveReason(-1, "Something libarchive says one day");
    EXPECT_TRUE(unknown.startsWith(QStringLiteral("ZIP ファイルを読めませんでした")))
        << unknown.toStdString();
    EXPECT_TRUE(unknown.contains(QStringLiteral("Something libarchive says one day")));
}

// What the window shows for a source it cannot read.
TEST(ImportReasons, ASourceThatCannotBeReadIsToldInJapanese) {
    QTemporaryDir outside;
    // Gives back the full path. The QFile closes as the lambda returns, so the bytes are on disk
    // before a reader opens them.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(outside.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // A whole, valid zip; the last case below takes its first half, which lacks the end record
    // that closes a zip.
    const QByteArray zip =
        ZipBytes({{"ルポラ/対局中棋譜/山田/01.txt", QByteArray(4000, 'x'), true, false, true}});
    // The sources are read while this array is built, each from a file name of its own, so no case
    // disturbs another.
    const struct {
        const char* name;
        ImportSource source;
        const char16_t* reason;
    } cases[] = {
        {"no zip", ReadZipSource(write(QStringLiteral("a.zip"), "not a zip at all")),
         u"ZIP ファイルの形をしていません"},
        {"missing zip", ReadZipSource(outside.filePath(QStringLiteral("none.zip"))), u"見つかりません"},
        {"missing folder", ReadFolderSource(outside.filePath(QStringLiteral("none")), QString()),
         u"見つかりません"},
        {"a file for a folder", ReadFolderSource(write(QStringLiteral("f"), "x"), QString()),
         u"フォルダではありません"},
        {"cut-off zip", ReadZipSource(write(QStringLiteral("cut.zip"), zip.left(zip.size() / 2))),
         u"ZIP ファイル"},
    };
    for (const auto& c : cases) {
        // For the cut-off zip it is enough that the message speaks of a ZIP file; which failure is
        // named is left open.
        EXPECT_TRUE(c.source.error.contains(QString::fromUtf16(c.reason)))
            << c.name << ": " << c.source.error.toStdString();
        // A message that quoted the path would fail here: "none" in "none.zip" already counts as a
        // word.
        EXPECT_TRUE(Japanese(c.source.error)) << c.name << ": " << c.source.error.toStdString();
    }
}
