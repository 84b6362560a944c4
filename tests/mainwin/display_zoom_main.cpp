// main() of the display-size tests: the window tests' main on a 3840 × 2160 screen, where the main window
// fits at every display size (the program never zooms a window past its screen).
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "mainwin/startup.h"

int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 3840, "height": 2160,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    rupora::PrepareApplication(app);
    return RUN_ALL_TESTS();
}
