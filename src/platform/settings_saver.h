#pragma once
// Writes the settings file whole after a setting changed. When the file cannot be written the user is
// told once; later failures in a row stay quiet until a save succeeds again. The values in memory stay
// in force either way.
#include "platform/message_boxes.h"
#include "store/program_state.h"

namespace rupora {

class SettingsSaver {
public:
    SettingsSaver(ProgramState& state, MessageBoxes& boxes) : state_(state), boxes_(boxes) {}
    // Whether the file now holds the values in memory.
    bool save();

private:
    ProgramState& state_;
    MessageBoxes& boxes_;
    bool failureTold_ = false;
};

} // namespace rupora
