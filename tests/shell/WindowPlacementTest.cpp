// The frame's size and place from window.ini: one saved on a screen of another size is fitted into
// the screen the frame opens on, never dropped for the default size.

#include <gtest/gtest.h>

#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QScreen>
#include <QWidget>

#include "shell/WindowPlacement.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

// A geometry in the layout QWidget::saveGeometry writes (version 3.0) for a frame that was
// `normal` (its client area) on a screen `screenWidth` wide.
QByteArray SavedGeometry(const QRect& normal, int screenWidth, bool maximized = false) {
    QByteArray saved;
    QDataStream stream(&saved, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    const QRect outer = normal.adjusted(-1, -30, 1, 1);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << outer << normal << qint32(0)
           << quint8(maximized ? 1 : 0) << quint8(0) << qint32(screenWidth) << normal;
    return saved;
}

TEST(WindowPlacement, ASizeFromAnotherScreenIsFittedIntoThisOne) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int wide = available.width() * 3;  // far more than a quarter wider: Qt's restore refuses
    const struct {
        const char* what;
        QRect saved;
        int screenWidth;
        QSize expected;
    } cases[] = {
        {"a size that fits", QRect(100, 80, 600, 500), wide, QSize(600, 500)},
        {"too wide and too high", QRect(200, 100, available.width() * 2, available.height() * 2),
         wide, (available - QMargins(1, 30, 1, 1)).size()},
        {"too high only", QRect(0, 40, 500, available.height() + 300), wide,
         QSize(500, available.height() - 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::TempDir folder;
        folder.Write(
            "window.ini",
            "Geometry=" + SavedGeometry(c.saved, c.screenWidth).toBase64().toStdString() + "\n");
        QWidget frame;
        frame.setMinimumSize(240, 320);
        frame.resize(480, 640);
        ASSERT_TRUE(RestoreWindowPlacement(frame, folder.Path().string() + "/"));
        EXPECT_EQ(frame.size(), c.expected);
        EXPECT_TRUE(available.contains(frame.geometry()));
    }
}

TEST(WindowPlacement, AForeignGeometryLeavesTheDefaultSize) {
    QByteArray foreign = SavedGeometry(QRect(0, 0, 600, 500), 5000);
    foreign[0] = 0x7F;
    TestSupport::TempDir folder;
    folder.Write("window.ini", "Geometry=" + foreign.toBase64().toStdString() + "\n");
    QWidget frame;
    frame.resize(480, 640);
    EXPECT_FALSE(RestoreWindowPlacement(frame, folder.Path().string() + "/"));
    EXPECT_EQ(frame.size(), QSize(480, 640));
}

}  // namespace
}  // namespace Tessarix
