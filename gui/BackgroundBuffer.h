#pragma once
// The main window's background picture, rendered once at the size of the main window's client
// area. Windows that lie on the background (the board, the buttons) copy their part from here,
// so that their transparent parts match the main window exactly. One process-wide buffer: the
// main window gives it its strip and rebuilds it after creation and on every Relayout().

#include <QPixmap>

class QPainter;

namespace GuiPrimitives {

class ImageStrip;

class BackgroundBuffer {
public:
    static BackgroundBuffer& Instance();

    // The strip whose picture 0 is the background and picture 1, when there is one, the title
    // over its middle (not owned); null clears the buffer.
    void SetStrip(ImageStrip* strip);
    // Renders the pictures over the root window's client area (Application::Root()) without
    // distortion, at the design canvas's scale: the background with its bottom edge on the
    // window's, repeated mirrored to the left and the right so that the joins match, its top
    // row carried up to the window's top; the title once, on the canvas (DesignCanvas), where
    // the board covers it.
    void Rebuild();
    // Copies the part of the background at `source` (in the main window's client coordinates)
    // to `target` of the painter.
    void CopyTo(QPainter& painter, const QPoint& target, const QRect& source) const;
    // What CopyTo copies from, for the tests.
    const QPixmap& Pixmap() const { return pixmap_; }

private:
    ImageStrip* strip_ = nullptr;
    QPixmap pixmap_;
};

}  // namespace GuiPrimitives
