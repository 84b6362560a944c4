#pragma once
// The real main window over a program folder of its own, with the platform's test doubles.
#include <QSize>
#include <gtest/gtest.h>
#include <memory>

#include "mainwin/click_label.h"
#include "mainwin/form1.h"
#include "platform/fakes.h"
#include "platform/picture_box.h"
#include "store/program_state.h"
#include "support/temp_home.h"

namespace rupora::test {

class Form1Test : public ::testing::Test {
protected:
    TempHome home;
    ProgramState state;
    FakeMessageBoxes boxes;
    FakeTextEditor editor;
    FixedClock clock{QDate(2024, 5, 1)};
    Platform platform{boxes, editor, clock};
    std::unique_ptr<Form1> form;

    // Starts the program in `home` on a screen of the given size.
    Form1& start(QSize screen = QSize(1024, 768)) {
        state.AppFolder = home.path();
        form = std::make_unique<Form1>(state, platform, screen);
        return *form;
    }
};

} // namespace rupora::test
