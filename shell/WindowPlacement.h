#pragma once
// The frame's size and place on the desktop, kept between runs in window.ini beside settings.ini
// in the game's folder: the player's file, rewritten whole through a temporary file beside it at
// each exit. It is a file of its own rather than keys of settings.ini because it is the desktop's
// business, not the game's: settings.ini is read by the game's Qt-free settings, which take every
// default when a key is missing, and its keys are the settings sheet's. One line:
//
//   Geometry=<QWidget::saveGeometry(), base64>
//
// A missing or damaged file leaves the frame at its default size; Qt's restore keeps a window
// saved on a screen that is gone on one that is there, and a size saved on a larger screen is
// fitted into the screen the frame opens on.

#include <string>

class QWidget;

namespace Tessarix {

// "window.ini" in `folder` (ending with "/").
std::string WindowPlacementPath(const std::string& folder);
// Restores the frame from the file; false when there was nothing to restore. Removes what a
// killed save left beside it.
bool RestoreWindowPlacement(QWidget& frame, const std::string& folder);
// Writes the file; false when it could not be written (the old one then stays as it was).
bool SaveWindowPlacement(const QWidget& frame, const std::string& folder);

}  // namespace Tessarix
