#pragma once
// Modal message boxes with a Japanese prompt and title.
#include <QString>

namespace rupora {

enum class MsgButtons { Ok, OkCancel, OkPdfCancel }; // OkPdfCancel: OK, "PDF に保存", Cancel
enum class MsgIcon { None, Warning };
enum class MsgAnswer { Ok, Cancel, Pdf };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer show(const QString& prompt, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                           MsgIcon icon = MsgIcon::None) = 0;
};

} // namespace rupora
