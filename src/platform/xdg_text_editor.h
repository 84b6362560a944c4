#pragma once
// The desktop's text editor through xdg-open, started without waiting for it.
#include "platform/message_boxes.h"
#include "platform/text_editor.h"

namespace rupora {

class XdgTextEditor : public TextEditor {
public:
    explicit XdgTextEditor(MessageBoxes& boxes) : boxes_(boxes) {}
    // A missing file, or an editor that cannot be started, is told in a message box.
    void open(const QString& path) override;

private:
    MessageBoxes& boxes_;
};

} // namespace rupora
