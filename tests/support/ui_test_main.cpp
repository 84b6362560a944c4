// main() of the window tests: the offscreen platform is chosen before the QApplication is made, and the
// user's cache folder is a temporary one, so that no test writes into the cache of the user running it.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "mainwin/startup.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    rupora::PrepareApplication(app);
    return RUN_ALL_TESTS();
}
