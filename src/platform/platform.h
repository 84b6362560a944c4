#pragma once
// The platform services a window uses, handed over together.
#include "platform/clock.h"
#include "platform/display_fit.h"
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
    // The display size in force in this run and the sizes that fit the screen (set once at start).
    DisplayFit displaySize{};
};

} // namespace rupora
