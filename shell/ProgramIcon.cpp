#include "shell/ProgramIcon.h"

#include "gui/ResourceBitmap.h"

namespace Tessarix {

QIcon ProgramIcon() {
    GuiPrimitives::ResourceBitmap picture(227);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(picture.Rendered(picture.NaturalSize(), QSize(size, size), false));
    }
    return icon;
}

}  // namespace Tessarix
