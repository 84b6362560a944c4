// main() of the window tests: the offscreen platform is chosen before the QApplication is made.
#include <QApplication>
#include <gtest/gtest.h>

#include "mainwin/startup.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    rupora::PrepareApplication(app);
    return RUN_ALL_TESTS();
}
