#include "transfer/import_reasons.h"

#include <cerrno>
#include <cstring>

namespace rupora {

namespace {

struct ErrnoText {
    int error;
    const char16_t* text;
};

// The reasons a folder on a disk or a USB stick gives when it is read and written.
constexpr ErrnoText kErrnoTexts[] = {
    {ENOENT, u"ファイルかフォルダが見つかりません"},
    {EACCES, u"読み書きする権限がありません"},
    {EPERM, u"その操作は許されていません"},
    {EROFS, u"書き込めないディスク（読み取り専用）です"},
    {ENOSPC, u"ディスクの空きがありません"},
    {EDQUOT, u"ディスクを使える量の上限を超えました"},
    {EIO, u"ディスクの読み書きに失敗しました（ディスクや USB メモリーの傷みか、抜かれたためかもしれません）"},
    {ENXIO, u"装置が見つかりません（USB メモリーが抜かれたのかもしれません）"},
    {ENODEV, u"装置が見つかりません（USB メモリーが抜かれたのかもしれません）"},
    {ENOTDIR, u"途中の名前がフォルダではありません"},
    {EISDIR, u"ファイルではなくフォルダです"},
    {EEXIST, u"その名前がすでにあります"},
    {ENOTEMPTY, u"フォルダが空ではありません"},
    {ENAMETOOLONG, u"名前が長すぎます"},
    {ELOOP, u"シンボリックリンクです（またはリンクが多すぎます）"},
    {EMFILE, u"開いているファイルが多すぎます"},
    {ENFILE, u"開いているファイルが多すぎます"},
    {ENOMEM, u"メモリーが足りません"},
    {EFBIG, u"ファイルが大きすぎます"},
    {EBUSY, u"ほかのプログラムが使っています"},
    {ETXTBSY, u"ほかのプログラムが使っています"},
    {EXDEV, u"別のディスクへは名前の変更で移せません"},
    {EINVAL, u"このディスクでは使えない名前か操作です"},
    {EILSEQ, u"このディスクでは使えない文字が名前にあります"},
    {ESTALE, u"ネットワークのフォルダが見えなくなりました"},
    {ETIMEDOUT, u"ネットワークのフォルダが応答しません"},
    {EAGAIN, u"今は使えません。しばらくしてからもう一度試してください"},
    {EINTR, u"途中で止められました"},
};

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

QString ImportSystemReason(int error) {
    for (const ErrnoText& known : kErrnoTexts)
        if (known.error == error) return QString::fromUtf16(known.text);
    return QStringLiteral("システムのエラーです（%1: %2）")
        .arg(error)
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString ImportArchiveReason(int error, const char* text) {
    const char* message = text ? text : "";
    for (const ArchiveText& known : kArchiveTexts)
        if (std::strstr(message, known.contains)) return QString::fromUtf16(known.text);
    // libarchive passes the system's errno on when a read or an open failed ("Failed to open '…'"); its
    // own failures carry EILSEQ, EINVAL or -1.
    if (error > 0 && error != EILSEQ && error != EINVAL) return ImportSystemReason(error);
    return QStringLiteral("ZIP ファイルを読めませんでした（libarchive: %1）")
        .arg(QString::fromLocal8Bit(message));
}

} // namespace rupora
