/*
 * Builds one style sheet in which every size is derived from the font height, so that the controls
 * keep their proportions at any scale.
 */
#include "dialogs/DialogLook.h"

#include <algorithm>

namespace Tessarix::DialogLook {

QString ControlStyle(int fontPixels) {
    // The floor of 8 matters on small windows, where the caller's scaled size can fall to a few
    // pixels; it also keeps the radius and padding at 2 or more.
    const int font = std::max(8, fontPixels);
    const int radius = std::max(2, font / 4);
    const int pad = std::max(2, font / 4);
    // Each arg() fills every occurrence of the lowest marker left, so the calls must stay in the
    // order %1 to %5: font, radius, padding, width of the arrow's column, arrow size. A font of 20
    // gives 5, 5, 30 and 16. The last two multiply before dividing, because 3 / 2 alone would be 1
    // and 4 / 5 would be 0. DictionaryEditor measures its combo box under this sheet, so changing
    // the padding or column width also changes that box's width.
    return QString(
               "QPushButton { color: #1b2f55; font-size: %1px; border: 1px solid #7d93b8;"
               " border-radius: %2px; padding: 0 %3px;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff,"
               " stop:1 #dde6f3); }"
               "QPushButton:pressed { color: white; background: #2f6dc4; border-color: #17407f; }"
               "QPushButton:disabled { color: #8a96ab; }"
               "QComboBox { color: #1b2f55; font-size: %1px; border: 1px solid #7d93b8;"
               " border-radius: %2px; padding: 0 %3px; background: white; }"
               "QComboBox:disabled { color: #8a96ab; background: #eef2f8; }"
               "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: right;"
               " width: %4px; border: none; border-left: 1px solid #b7c4d9; }"
               "QComboBox::down-arrow { image: url(:/controls/down-arrow.svg); width: %5px;"
               " height: %5px; }"
               "QComboBox QAbstractItemView { font-size: %1px; color: #1b2f55; background: white;"
               " selection-background-color: #2f6dc4; selection-color: white;"
               " border: 1px solid #7d93b8; }"
               "QLineEdit { color: #1b2f55; font-size: %1px; border: 1px solid #7d93b8;"
               " border-radius: %2px; padding: 0 %3px; background: white;"
               " selection-background-color: #2f6dc4; selection-color: white; }"
               "QLineEdit:disabled { color: #6c7a92; background: #e6ecf5; }"
               "QListWidget { color: #1b2f55; font-size: %1px; border: 1px solid #7d93b8;"
               " background: rgba(255, 255, 255, 225); outline: 0; }"
               "QListWidget::item { padding: %3px; border: none; }"
               "QListWidget::item:selected { padding: %3px; border: none; background: #2f6dc4;"
               " color: white; }")
        .arg(font)
        .arg(radius)
        .arg(pad)
        .arg(font * 3 / 2)
        .arg(font * 4 / 5);
}

}  // namespace Tessarix::DialogLook
