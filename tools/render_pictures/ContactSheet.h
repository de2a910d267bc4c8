#pragma once
// One image that shows every picture with its number and title, over a checkerboard so that
// transparent parts are visible.

#include <QImage>

namespace RenderPictures {

QImage ContactSheet(double scale);

// The program icon at 16, 32, 48 and 256 pixels, each also enlarged with hard pixel edges so
// that its fit to the pixel grid shows.
QImage IconSizes();

}  // namespace RenderPictures
