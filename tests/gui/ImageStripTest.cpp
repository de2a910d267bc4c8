// Pictures by number and the three ways of drawing them.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/Exceptions.h"
#include "gui/ImageStrip.h"
#include "gui/ScreenMetrics.h"

namespace GuiPrimitives {
namespace {

const QColor kWhite(Qt::white);
const QColor kMagenta(255, 0, 255);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

class ImageStripTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResourceBitmap::SetPictureFolder(":/test-pictures/");
        // White is the colour that no test picture uses here, so a white pixel means that nothing
        // was drawn there.
        canvas.fill(Qt::white);
    }
    void TearDown() override {
        // The picture folder and the metrics are shared state; left changed, they would alter the
        // pictures and scales of later tests.
        ResourceBitmap::SetPictureFolder(":/pictures/");
        SetCurrentMetrics(ScreenMetrics{});
    }
    QColor At(int x, int y) const { return canvas.pixelColor(x, y); }

    QImage canvas{200, 100, QImage::Format_ARGB32};
};

// 9001: 40 x 20, magenta, with a blue square from (10, 5) to (30, 15).
TEST_F(ImageStripTest, DrawStretchedCoversTheRectangleWithTheNominalPart) {
    ImageStrip strip(40, 20);
    strip.Add(9001);
    QPainter painter(&canvas);
    // 40 x 20 drawn as 80 x 40 doubles everything: the blue part runs from (20, 10) to (60, 30),
    // and x 85 is already outside.
    strip.DrawStretched(0, painter, 0, 0, 80, 40);
    painter.end();
    EXPECT_EQ(At(2, 2), kMagenta);
    EXPECT_EQ(At(40, 20), kBlue);
    EXPECT_EQ(At(78, 38), kMagenta);
    EXPECT_EQ(At(85, 20), kWhite);
}

TEST_F(ImageStripTest, ANominalSizeSmallerThanThePictureTakesItsTopLeftPart) {
    ImageStrip strip(20, 20);
    strip.Add(9001);
    QPainter painter(&canvas);
    strip.DrawStretched(0, painter, 0, 0, 40, 40);
    painter.end();
    // The left half of the picture, doubled: blue from x 20; the whole picture would be magenta
    // at x 36.
    EXPECT_EQ(At(10, 20), kMagenta);
    EXPECT_EQ(At(36, 20), kBlue);
}

TEST_F(ImageStripTest, DrawDesignScalesTheNominalSizeToTheScreen) {
    SetCurrentMetrics(MetricsForClientSize(240, 320));  // half size, work area 270
    ImageStrip strip(40, 20);
    strip.Add(9001);
    QPainter painter(&canvas);
    // At half size the picture takes 20 x 10 pixels with blue from x 5 to 15. The last two points
    // lie just past its right and its bottom edge.
    strip.DrawDesign(0, painter, 0, 0);
    painter.end();
    EXPECT_EQ(At(10, 5), kBlue);
    EXPECT_EQ(At(1, 1), kMagenta);
    EXPECT_EQ(At(25, 5), kWhite);
    EXPECT_EQ(At(5, 12), kWhite);
}

TEST_F(ImageStripTest, DrawTransparentLeavesOutTheTopLeftColour) {
    SetCurrentMetrics(MetricsForClientSize(960, 1280));  // FitScale 2
    ImageStrip strip(40, 20);
    strip.Add(9001);
    strip.Add(9003);
    QPainter painter(&canvas);
    // Only the size is scaled, to 80 x 40; the position is in canvas pixels. The second picture at
    // x 100 therefore spans 100 to 180, with its middle at (140, 20).
    strip.DrawTransparent(0, painter, 0, 0);
    strip.DrawTransparent(1, painter, 100, 0);  // the 4 x 4 raster picture, 40 x 20 nominal
    painter.end();
    EXPECT_EQ(At(4, 4), kWhite);
    EXPECT_EQ(At(40, 20), kBlue);
    EXPECT_EQ(At(78, 38), kWhite);
    EXPECT_EQ(At(85, 20), kWhite);  // beyond 40 x 2
    // Raster: the nominal part (the whole 4 x 4) stretched to 80 x 40, green in the middle.
    EXPECT_EQ(At(102, 2), kWhite);
    EXPECT_EQ(At(140, 20), kGreen);
}

TEST_F(ImageStripTest, APictureWithItsOwnTransparencyIsDrawnWithIt) {
    ImageStrip strip(20, 20);
    strip.Add(9002);
    QPainter painter(&canvas);
    // At the default metrics the nominal 20 x 20 is drawn in 20 x 20 pixels, so the same offsets
    // check both ways of drawing.
    strip.DrawTransparent(0, painter, 0, 0);
    strip.DrawStretched(0, painter, 50, 0, 20, 20);
    painter.end();
    for (int x : {0, 50}) {
        EXPECT_EQ(At(x + 1, 1), kWhite) << x;
        EXPECT_EQ(At(x + 10, 10), kRed) << x;
    }
}

// One number stands for a broken picture and one for a missing one; both must give the same code
// and name the number in the text.
TEST_F(ImageStripTest, AMissingOrBrokenPictureRaisesECreateResource) {
    ImageStrip strip(20, 20);
    for (int number : {9004, 12345}) {
        try {
            strip.Add(number);
            ADD_FAILURE() << number << " loaded";
        } catch (const ECreateResource& failure) {
            EXPECT_EQ(failure.Code(), -204);
            EXPECT_NE(failure.Message().find(std::to_string(number)), std::string::npos);
        }
    }
    // A failed Add leaves no empty entry behind, which would shift the index of every picture
    // added later.
    EXPECT_EQ(strip.Count(), 0);
}

TEST_F(ImageStripTest, AnIndexOutsideTheStripIsAProgrammingError) {
    ImageStrip strip(20, 20);
    strip.Add(9002);
    QPainter painter(&canvas);
    // With one picture only index 0 exists, so 1 is the first bad one. It raises
    // std::out_of_range, not the ECreateResource of a picture that cannot be loaded.
    EXPECT_THROW(strip.DrawStretched(1, painter, 0, 0, 10, 10), std::out_of_range);
}

}  // namespace
}  // namespace GuiPrimitives
