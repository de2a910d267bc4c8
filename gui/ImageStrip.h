#pragma once
// An ordered list of pictures that share one nominal size in design pixels, indexed from 0 in the
// order they were added. A window draws its pictures from its strips in one of three ways:
//
//   DrawStretched   the nominal part of the picture stretched over a pixel rectangle
//   DrawDesign      the same at the design size scaled to the screen (ScaleX / ScaleY)
//   DrawTransparent at the design size times FitScale(), the colour of the picture's top-left
//                   pixel left out (the pictures use magenta); a picture with a transparent
//                   background is drawn with its own alpha
//
// The nominal part is the rectangle (0, 0, nominal width, nominal height) of the picture, so a
// picture larger than the strip's size gives only its top-left part. An index outside the list
// is a programming error (std::out_of_range).

#include <memory>
#include <vector>

#include "gui/ResourceBitmap.h"

class QPainter;

namespace GuiPrimitives {

class ImageStrip {
public:
    ImageStrip(int width, int height);
    ~ImageStrip();
    ImageStrip(const ImageStrip&) = delete;
    ImageStrip& operator=(const ImageStrip&) = delete;

    // Raises ECreateResource when the picture cannot be loaded.
    void Add(int resourceNumber);

    int Count() const { return static_cast<int>(bitmaps_.size()); }

    void DrawStretched(int index, QPainter& painter, int x, int y, int width, int height);
    void DrawDesign(int index, QPainter& painter, int x, int y);
    void DrawTransparent(int index, QPainter& painter, int x, int y);

private:
    void Draw(int index, QPainter& painter, const QRect& target, bool keyed);

    int width_;
    int height_;
    std::vector<std::unique_ptr<ResourceBitmap>> bitmaps_;
};

}  // namespace GuiPrimitives
