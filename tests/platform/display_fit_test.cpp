// The display size that fits: the stored size multiplies the desktop's and the user's scaling, and the
// largest size up to it whose main window fits the screen's available area is used.
#include <gtest/gtest.h>

#include "platform/display_fit.h"

using namespace rupora;

namespace {

struct Case {
    const char* screen;
    QSize available; // device pixels, without the desktop's panels
    double desktop, user;
    std::optional<int> stored;
    int used, largest;
};

// Screens people run, with a panel of about 30 pixels at the desktop's scaling.
const Case kCases[] = {
    {"1280x1024", {1280, 994}, 1, 1, 200, 150, 150},
    {"1280x1024", {1280, 994}, 1, 1, 150, 150, 150},
    {"1280x1024 nothing stored", {1280, 994}, 1, 1, std::nullopt, 100, 150},
    {"1366x768", {1366, 736}, 1, 1, 125, 100, 100},
    {"1280x800", {1280, 770}, 1, 1, 100, 100, 100},
    {"1920x1080", {1920, 1048}, 1, 1, 150, 150, 150},
    {"1920x1080 at desktop 150 %", {1920, 1032}, 1.5, 1, 125, 100, 100},
    {"2560x1440", {2560, 1410}, 1, 1, 200, 200, 200},
    {"3840x2160 at desktop 200 %", {3840, 2096}, 2, 1, 200, 150, 150},
    {"3840x2160 at desktop 200 %", {3840, 2096}, 2, 1, 125, 125, 150},
    {"3840x2160 with QT_SCALE_FACTOR=2", {3840, 2128}, 1, 2, 125, 125, 150},
    {"3840x2160 with QT_SCALE_FACTOR=2", {3840, 2128}, 1, 2, 200, 150, 150},
    {"2560x1600 Wayland output scale 2", {2560, 1536}, 2, 1, 200, 100, 100},
    {"800x600: nothing fits", {800, 570}, 1, 1, 150, 100, 100},
};

} // namespace

TEST(DisplayFit, LargestStoredOrSmallerSizeThatFits) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.screen << ", stored " << c.stored.value_or(0));
        const ScreenRoom screen{c.available, c.desktop, c.user};
        const DisplayFit fit = FitDisplaySize(screen, c.stored);
        EXPECT_EQ(fit.used, c.used);
        EXPECT_EQ(fit.largest, c.largest);
        EXPECT_EQ(fit.lowered(), c.stored.value_or(100) > c.used)
            << "said once when the stored size is not used";
        EXPECT_EQ(LoweredDisplaySizeText(fit).isEmpty(), !fit.lowered());
        if (fit.used > 100) {
            EXPECT_TRUE(MainWindowFits(screen, fit.used));
            // The logical screen at the size used keeps the full layout (more than 600 pixels high).
            EXPECT_GT(c.available.height() / (c.desktop * c.user * fit.used / 100.0), 600);
        }
    }
}

TEST(DisplayFit, WindowMeasuredWithEveryFactorAndItsFrame) {
    // 800 x 621 pixels at 100 %, and 16 x 48 pixels at the desktop's scaling for the frame.
    EXPECT_TRUE(MainWindowFits({{816, 669}, 1, 1}, 100));
    EXPECT_FALSE(MainWindowFits({{816, 668}, 1, 1}, 100));
    EXPECT_FALSE(MainWindowFits({{815, 669}, 1, 1}, 100));
    EXPECT_TRUE(MainWindowFits({{1632, 1338}, 2, 1}, 100));
    EXPECT_FALSE(MainWindowFits({{1632, 1337}, 2, 1}, 100));
    EXPECT_TRUE(MainWindowFits({{1616, 1290}, 1, 2}, 100)) << "the user's factor does not scale the frame";
    EXPECT_TRUE(MainWindowFits({{1216, 980}, 1, 1}, 150));
    EXPECT_FALSE(MainWindowFits({{1216, 979}, 1, 1}, 150));
}

TEST(DisplayFit, LoweredSizeIsToldInJapanese) {
    EXPECT_EQ(LoweredDisplaySizeText({150, 150, 200}),
              u"画面の大きさ 200 % ではウィンドウが画面に収まらないため、150 % で表示しています。"_qs);
    EXPECT_EQ(LoweredDisplaySizeText({150, 200, 150}), QString());
    EXPECT_EQ(LoweredDisplaySizeText({100, 150, std::nullopt}), QString());
}
