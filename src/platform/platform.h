#pragma once
// The platform services a window uses, handed over together.
#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/message_boxes.h"
#include "platform/printer.h"
#include "platform/text_editor.h"

namespace rupora {

struct Platform {
    MessageBoxes& boxes;
    TextEditor& editor;
    Clock& clock;
    Printer& printer;
    FileDialogs& files;
};

} // namespace rupora
