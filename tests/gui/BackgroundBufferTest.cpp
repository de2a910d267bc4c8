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
