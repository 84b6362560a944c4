#pragma once
// Message boxes on screen: QMessageBox over the window that asks (else the active one), buttons in
// Japanese (the Qt translation loaded at start-up); once a box is left, that window has the keyboard again.
#include "platform/message_boxes.h"

namespace rupora {

class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const QString& prompt, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                   MsgIcon icon = MsgIcon::None, const QObject* asker = nullptr) override;
};

} // namespace rupora
