// The design canvas scaled to the screen.

#include <gtest/gtest.h>

#include "gui/ScreenMetrics.h"

namespace GuiPrimitives {
namespace {

// One client size in pixels and the factors expected for it against the 480 by 640 canvas. For 320
// by 240, horizontal is 320/480 = 0.6667, fit is the smaller of that and 240/640 = 0.375, and
// longSide is 320/640 = 0.5.
struct ScaleCase {
    int width;
    int height;
    float horizontal;
    float fit;
    float longSide;
};

TEST(ScreenMetricsTest, ScaleFactorsOfTheHandheldScreens) {
    const ScaleCase cases[] = {
        {240, 320, 0.5f, 0.5f, 0.5f},
        {480, 640, 1.0f, 1.0f, 1.0f},
        {320, 240, 0.6667f, 0.375f, 0.5f},
        {480, 480, 1.0f, 0.75f, 1.0f},
    };
    for (const ScaleCase& c : cases) {
        const ScreenMetrics metrics = MetricsForClientSize(c.width, c.height);
        // 0.6667 is a rounded 2/3, so this factor needs a tolerance; the other two columns hold
        // exact binary fractions.
        EXPECT_NEAR(HorizontalScale(metrics), c.horizontal, 1e-4) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(FitScale(metrics), c.fit) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(LongSideScale(metrics), c.longSide) << c.width << "x" << c.height;
    }
}

TEST(ScreenMetricsTest, TheDefaultDeviceLeaves540PixelsBetweenTitleAndMenuBar) {
    const ScreenMetrics metrics = MetricsForClientSize(480, 640);
    // A default-constructed ScreenMetrics must already describe the 480 by 640 screen.
    EXPECT_EQ(metrics, ScreenMetrics{});
    EXPECT_EQ(metrics.fullScreenHeight, 540);
    EXPECT_EQ(metrics.workAreaTop, 50);
    // At 1.5 times the default size the parts still add up to the screen: 75 + 810 + 75 = 960.
    const ScreenMetrics large = MetricsForClientSize(720, 960);
    EXPECT_EQ(large.workAreaTop, 75);
    EXPECT_EQ(large.fullScreenHeight, 810);
    EXPECT_EQ(large.menuBarHeight, 75);
}

TEST(ScreenMetricsTest, DesignRectanglesBecomePixelsTruncated) {
    // The exchange button, the status bar and the Done button of the game screen.
    EXPECT_EQ(DesignToPixels(QRect(10, 470, 52, 65), MetricsForClientSize(480, 640)),
              QRect(10, 470, 52, 65));
    EXPECT_EQ(DesignToPixels(QRect(0, 0, 480, 30), MetricsForClientSize(720, 960)),
              QRect(0, 0, 720, 45));
    const ScreenMetrics small = MetricsForClientSize(240, 320);  // work area 270 high
    // At half scale 465 gives 232.5, which is cut to 232.
    EXPECT_EQ(DesignToPixels(QRect(400, 465, 70, 68), small), QRect(200, 232, 35, 34));
}

}  // namespace
}  // namespace GuiPrimitives
