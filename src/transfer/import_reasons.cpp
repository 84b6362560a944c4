#include "transfer/import_reasons.h"

#include "store/system_reason.h"

#include <cerrno>
#include <cstring>

namespace rupora {

namespace {

struct ArchiveText {
    const char* contains; // a part of libarchive's message
    const char16_t* text;
};

// libarchive's messages for a zip, by a part that stays the same whatever the numbers in them. The
// first that matches gives the reason ("No memory for ZIP decryption" is about memory).
constexpr ArchiveText kArchiveTexts[] = {
    {"emory", u"メモリーが足りません"},
    {"Unrecognized archive format", u"ZIP ファイルの形をしていません"},
    {"assphrase", u"パスワードのかかった ZIP ファイルは読めません"},
    {"ncrypt", u"パスワードのかかった ZIP ファイルは読めません"},
    {"ecryption", u"パスワードのかかった ZIP ファイルは読めません"},
    {"Authentication code", u"パスワードのかかった ZIP ファイルは読めません"},
    {"Truncated",
     u"ZIP ファイルが途中で切れています（コピーやダウンロードが終わっていないのかもしれません）"},
    {"Premature end",
     u"ZIP ファイルが途中で切れています（コピーやダウンロードが終わっていないのかもしれません）"},
    {"Unsupported ZIP compression method", u"ルポラでは展開できない圧縮の方式です"},
    {"bad CRC", u"ZIP ファイルが壊れています（中身の検査が合いません）"},
    {"CRC32", u"ZIP ファイルが壊れています（中身の検査が合いません）"},
    {"wrong size", u"ZIP ファイルが壊れています（大きさが合いません）"},
    {"Inconsistent", u"ZIP ファイルが壊れています（大きさが合いません）"},
    {"Damaged", u"ZIP ファイルが壊れています"},
    {"Corrupted", u"ZIP ファイルが壊れています"},
    {"Malformed", u"ZIP ファイルが壊れています"},
    {"Invalid", u"ZIP ファイルが壊れています"},
    {"decompression failed", u"ZIP ファイルが壊れていて展開できません"},
};

} // namespace

QString ImportArchiveReason(int error, const char* text) {
    const char* message = text ? text : "";
    for (const ArchiveText& known : kArchiveTexts)
        if (std::strstr(message, known.contains)) return QString::fromUtf16(known.text);
    // libarchive passes the system's errno on when a read or an open failed ("Failed to open '…'"); its
    // own failures carry EILSEQ, EINVAL or -1.
    if (error > 0 && error != EILSEQ && error != EINVAL) return SystemReason(error);
    return QStringLiteral("ZIP ファイルを読めませんでした（libarchive: %1）")
        .arg(QString::fromLocal8Bit(message));
}

} // namespace rupora
