// The main background rendered once for the windows that lie on it; the tile-value font.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include "TestWindows.h"
#include "gui/Application.h"
#include "gui/BackgroundBuffer.h"
#include "gui/ImageStrip.h"
#include "gui/ScreenMetrics.h"
#include "gui/ValueFont.h"

namespace GuiPrimitives {
namespace {

TEST(BackgroundBufferTest, HoldsTheBackgroundAtTheRootsSizeForOtherWindowsToCopy) {
    ResourceBitmap::SetPictureFolder(":/test-pictures/");
    Application application;
    TestSupport::TestRoot root(QRect(0, 0, 480, 540));
    application.SetRoot(&root);
    root.Create(nullptr);
    ImageStrip strip(40, 20);  // magenta, blue in the middle half
    strip.Add(9001);
    BackgroundBuffer& buffer = BackgroundBuffer::Instance();
    buffer.SetStrip(&strip);
    buffer.Rebuild();
    EXPECT_EQ(buffer.Pixmap().deviceIndependentSize().toSize(), QSize(480, 540));

    QImage window(20, 10, QImage::Format_ARGB32);
    window.fill(Qt::white);
    QPainter painter(&window);
    buffer.CopyTo(painter, QPoint(0, 0), QRect(235, 265, 10, 10));  // the middle
    buffer.CopyTo(painter, QPoint(10, 0), QRect(0, 0, 10, 10));     // the corner
    painter.end();
    EXPECT_EQ(window.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(window.pixelColor(15, 5), QColor(255, 0, 255));

    buffer.SetStrip(nullptr);
    EXPECT_TRUE(buffer.Pixmap().isNull());
    ResourceBitmap::SetPictureFolder(":/pictures/");
}

// The background keeps the canvas's proportions on a root of any shape: at its design size on
// the canvas, repeated mirrored beside it, its top row carried up above it; the title (picture 1)
// once, in the middle of the canvas.
TEST(BackgroundBufferTest, ARootOfAnyShapeGetsTheBackgroundUndistortedAndTheTitleOnce) {
    ResourceBitmap::SetPictureFolder(":/test-pictures/");
    Application application;
    ImageStrip strip(40, 20);
    strip.Add(9001);  // magenta, blue in the middle half: x 120..360, y 135..405 on the canvas
    strip.Add(9002);  // a red disc in the middle, nothing around it
    BackgroundBuffer& buffer = BackgroundBuffer::Instance();
    buffer.SetStrip(&strip);
    const QColor magenta(255, 0, 255);
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    struct Case {
        QSize root;
        QPoint point;
        QColor colour;
    };
    const Case cases[] = {
        // 1280 x 540: the canvas is 480 x 540 at x 400, not stretched to 1280.
        {{1280, 540}, {515, 150}, magenta},
        {{1280, 540}, {525, 150}, blue},
        {{1280, 540}, {640, 270}, red},
        // The mirrored copies beside it have their middles at 160 and 1120, without the title.
        {{1280, 540}, {160, 270}, blue},
        {{1280, 540}, {1120, 270}, blue},
        {{1280, 540}, {5, 5}, magenta},
        // 480 x 900: the background's bottom on the root's, magenta carried up; the title in
        // the middle of the canvas centred in the height.
        {{480, 900}, {240, 630}, blue},
        {{480, 900}, {240, 100}, magenta},
        {{480, 900}, {240, 450}, red},
    };
    for (const Case& c : cases) {
        TestSupport::TestRoot root(QRect(0, 0, c.root.width(), c.root.height()));
        application.SetRoot(&root);
        root.Create(nullptr);
        root.GetHandle()->resize(c.root);
        buffer.Rebuild();
        ASSERT_EQ(buffer.Pixmap().deviceIndependentSize().toSize(), c.root);
        const QImage image = buffer.Pixmap().toImage();
        const qreal ratio = buffer.Pixmap().devicePixelRatio();
        EXPECT_EQ(image.pixelColor((QPointF(c.point) * ratio).toPoint()), c.colour)
            << c.root.width() << "x" << c.root.height() << " at " << c.point.x() << ","
            << c.point.y();
        application.SetRoot(nullptr);
    }
    buffer.SetStrip(nullptr);
    ResourceBitmap::SetPictureFolder(":/pictures/");
}

TEST(ValueFontTest, TheValuesFitTheirCellOnEveryScreen) {
    for (const QSize screen : {QSize(240, 320), QSize(480, 640), QSize(720, 960)}) {
        SetCurrentMetrics(MetricsForClientSize(screen.width(), screen.height()));
        const int cell = ScaleY(24);
        const QFontMetrics metrics(ValueFont());
        EXPECT_LE(metrics.height(), cell) << screen.width();
        EXPECT_GE(metrics.height(), cell * 3 / 4) << screen.width();
    }
    SetCurrentMetrics(ScreenMetrics{});
}

}  // namespace
}  // namespace GuiPrimitives
