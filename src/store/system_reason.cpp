#include "store/system_reason.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace rupora {

namespace {

struct Reason {
    int error;
    const char16_t* text;
};

// The errors a file operation of this program meets, each with its phrase.
constexpr Reason kReasons[] = {
    {ENOENT, u"ファイルまたはフォルダがありません"},
    {EACCES, u"アクセスする権限がありません"},
    {EPERM, u"この操作は許されていません"},
    {EISDIR, u"フォルダです"},
    {ENOTDIR, u"パスの途中にフォルダでないものがあります"},
    {ENOSPC, u"ディスクに空きがありません"},
    {EDQUOT, u"ディスクの使用量の上限を超えています"},
    {EROFS, u"読み取り専用のファイルシステムです"},
    {EIO, u"ディスクの読み書きでエラーが起きました"},
    {ENAMETOOLONG, u"名前が長すぎます"},
    {ELOOP, u"シンボリックリンクをたどりきれません"},
    {EMFILE, u"開いているファイルが多すぎます"},
    {ENFILE, u"システム全体で開いているファイルが多すぎます"},
    {EFBIG, u"ファイルが大きすぎます"},
    {EEXIST, u"すでにあります"},
    {ENOTEMPTY, u"フォルダが空ではありません"},
    {EBUSY, u"使用中です"},
    {ETXTBSY, u"実行中のプログラムのファイルです"},
    {EXDEV, u"別のファイルシステムへは移せません"},
    {ENXIO, u"デバイスがありません"},
    {ENODEV, u"デバイスがありません"},
    {ENOMEM, u"メモリが足りません"},
    {EAGAIN, u"いまは使えません。しばらくしてからもう一度試してください"},
    {EINTR, u"途中で中断されました"},
    {ESTALE, u"ネットワーク上のファイルが見失われました"},
};

QString withLead(const QString& systemText) {
    return QStringLiteral("システムのエラー: %1").arg(systemText);
}

} // namespace

QString SystemReason(int error) {
    for (const Reason& reason : kReasons)
        if (reason.error == error) return QString::fromUtf16(reason.text);
    return withLead(QString::fromLocal8Bit(std::strerror(error)));
}

QString FileDeviceReason(const QFileDevice& file) {
    const QString text = file.errorString();
    for (const Reason& reason : kReasons)
        if (text == qt_error_string(reason.error)) return QString::fromUtf16(reason.text);
    // QFile opens a folder and then refuses it with a text of its own.
    if (text == QCoreApplication::translate("QIODevice", "file to open is a directory"))
        return SystemReason(EISDIR);
    return withLead(text);
}

} // namespace rupora
