#pragma once
// Why the system refused a file operation, in Japanese. The system's own texts (strerror, and
// QFile::errorString, which passes them on) are English here, and would stand in the middle of a Japanese
// message: 「ファイルを開けません（No such file or directory）」.
#include <QFileDevice>
#include <QString>

namespace rupora {

// The reason for the errno `error` of a failed call, a short phrase that fits in 「（…）」 after a
// message's lead: ENOENT 「ファイルまたはフォルダがありません」. An error without a phrase of its own
// keeps the system's text after a Japanese lead (「システムのエラー: …」).
QString SystemReason(int error);

// The reason a QFile or QSaveFile gives for its last failed call, as SystemReason gives it. Qt words a
// failed system call by its errno (qt_error_string), so the text is matched to the errno it stands for;
// a text that is none of those is kept after the same lead.
QString FileDeviceReason(const QFileDevice& file);

} // namespace rupora
