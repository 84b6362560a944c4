#pragma once
// What a window test gives a window: a program folder of its own, the program-wide state, and the
// platform's test doubles with a fixed date.
#include <QDate>

#include "platform/platform.h"
#include "store/program_state.h"
#include "support/fakes.h"
#include "support/temp_home.h"

namespace rupora::test {

struct ProgramWorld {
    TempHome home;
    ProgramState state;
    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock;
    FakePrinter printer;
    FakeFileDialogs files;
    Platform platform{boxes, editor, clock, printer, files};

    explicit ProgramWorld(QDate today) : clock(today) {}
};

} // namespace rupora::test
