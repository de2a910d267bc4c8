#pragma once
// The one look of the dialogs' controls (buttons, combo boxes and their lists, edit fields, the
// word list, check boxes), in the colours of the title strip and the menu bar, at a font size
// that follows the screen so that the controls stay comfortable to hit with a finger or stylus.

#include <QString>

namespace Tessarix::DialogLook {

// Dark blue of the texts drawn on the pictures.
constexpr unsigned kTextColour = 0x1b2f55;

// The style sheet for the controls of one window, with text `fontPixels` high.
QString ControlStyle(int fontPixels);

}  // namespace Tessarix::DialogLook
