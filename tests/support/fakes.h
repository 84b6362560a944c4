#pragma once
// Test doubles of the platform services, all of them: they answer and remember instead of showing
// anything. The printer needs Qt Gui, which the core's tests do without.
#include "support/fake_file_dialogs.h"
#include "support/fake_message_boxes.h"
#include "support/fake_text_editor.h"
#include "support/fixed_clock.h"
#include "support/recording_surface.h"
#ifdef QT_GUI_LIB
#include "support/fake_printer.h"
#endif
