/*
 * Looks up Japanese phrases in one table, kReasons, by two routes. SystemReason has the errno and
 * compares numbers; FileDeviceReason has only Qt's text, so it compares that with the text Qt
 * gives for each row's errno. What has no row goes through withLead, which keeps the system's
 * wording.
 */
#include "store/system_reason.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace rupora {

namespace {

// The text is a string literal, which ends in a zero as QString::fromUtf16 needs when no length is
// given.
struct Reason {
    int error;
    const char16_t* text;
};

// The errors a file operation of this program meets, each with its phrase.
constexpr Reason kReasons[] = {
    {ENOENT, u"ファイルかフォルダが見つかりません"},
    {EACCES, u"読み書きする権限がありません"},
    {EPERM, u"その操作は許されていません"},
    {EROFS, u"書き込めないディスク（読み取り専用）です"},
    {ENOSPC, u"ディスクの空きがありません"},
    {EDQUOT, u"ディスクを使える量の上限を超えました"},
    {EIO, u"ディスクの読み書きに失敗しました（ディスクの傷みか、取り外されたためかもしれません）"},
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

QString withLead(const QString& systemText) {
    return QStringLiteral("システムのエラー: %1").arg(systemText);
}

} // namespace

// FileDeviceReason counts on the EISDIR row being found here; without it a folder would get the
// strerror text.
QString SystemReason(int error) {
    for (const Reason& reason : kReasons)
        if (reason.error == error) return QString::fromUtf16(reason.text);
    // strerror gives bytes in the locale's encoding, hence fromLocal8Bit.
    return withLead(QString::fromLocal8Bit(std::strerror(error)));
}

QString FileDeviceReason(const QFileDevice& file) {
    const QString text = file.errorString();
    // A missing file carries Qt's text for ENOENT, which equals qt_error_string(ENOENT) at the
    // first row, so that row's phrase is returned.
    for (const Reason& reason : kReasons)
        if (text == qt_error_string(reason.error)) return QString::fromUtf16(reason.text);
    // QFile opens a folder and then refuses it with a text of its own.
    if (text == QCoreApplication::translate("QIODevice", "file to open is a directory"))
        return SystemReason(EISDIR);
    return withLead(text);
}

} // namespace rupora
