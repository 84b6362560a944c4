// The display size put into force on real Qt screens (the offscreen platform with a screen of its own
// size and device-pixel ratio, in a process for each case): it multiplies the desktop's scaling
// (QT_SCREEN_SCALE_FACTORS, the platform's ratio as on Wayland) and the user's QT_SCALE_FACTOR, and the
// stored size is lowered until the main window fits.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Case {
    int width, height;       // the screen as the platform reports it: in device pixels, or, where the
    int platformRatio;       // platform has a ratio of its own (a Wayland output scale), in its units
    const char* screenScale; // QT_SCREEN_SCALE_FACTORS, or nullptr
    const char* userScale;   // QT_SCALE_FACTOR, or nullptr
    int stored;              // 0: no DisplaySize.dat
    int used;
    double ratio; // every factor together
};

const Case kCases[] = {
    {1280, 1024, 1, nullptr, nullptr, 200, 150, 1.5}, {1280, 1024, 1, nullptr, nullptr, 125, 125, 1.25},
    {1366, 768, 1, nullptr, nullptr, 125, 100, 1},    {1366, 768, 1, nullptr, nullptr, 0, 100, 1},
    {3840, 2160, 1, "2", nullptr, 200, 150, 3},       {3840, 2160, 1, nullptr, "2", 200, 150, 3},
    {3840, 2160, 1, nullptr, "2", 125, 125, 2.5},     {3840, 2160, 1, nullptr, "2", 0, 100, 2},
    {1920, 1080, 1, "1.5", nullptr, 125, 100, 1.5},   {1920, 1080, 2, nullptr, nullptr, 200, 150, 3},
    {1280, 800, 2, nullptr, nullptr, 200, 100, 2},
};

} // namespace

TEST(DisplayScale, StoredSizeOnTopOfTheDesktopAndTheUserLoweredUntilTheWindowFits) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " ratio " << c.platformRatio
                                        << " screen " << (c.screenScale ? c.screenScale : "-") << " user "
                                        << (c.userScale ? c.userScale : "-") << " stored " << c.stored);
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
                       .arg(c.width)
                       .arg(c.height)
                       .arg(c.platformRatio)
                       .toUtf8());
        file.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        if (c.screenScale)
            env.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QString::fromLatin1(c.screenScale));
        if (c.userScale) env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(c.userScale));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(RUPORA_DISPLAY_SIZE_PROBE), {QString::number(c.stored)});
        ASSERT_TRUE(probe.waitForFinished(30000));
        ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        const QStringList seen = QString::fromLatin1(probe.readAllStandardOutput()).split(u' ');
        ASSERT_EQ(seen.size(), 6) << seen.join(u' ').toStdString();
        EXPECT_EQ(seen[0].toInt(), c.used);
        EXPECT_DOUBLE_EQ(seen[2].toDouble(), c.ratio);
        EXPECT_EQ(seen[5].trimmed(), QStringLiteral("1")) << "the main window fits the logical screen";
        if (c.used > 100) {
            EXPECT_GT(seen[4].toInt(), 600) << "the full layout is kept";
        }
    }
}
