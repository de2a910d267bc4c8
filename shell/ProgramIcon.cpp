/*
 * Renders one SVG resource into a pixmap per icon size, so that small and large icons are each
 * drawn from the vector shape instead of being scaled from one another.
 */
#include "shell/ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

#include "core/Exceptions.h"

namespace Tessarix {

QIcon ProgramIcon() {
    QSvgRenderer renderer(QStringLiteral(":/icons/tessarix.svg"));
    if (!renderer.isValid()) throw GuiPrimitives::ECreateResource("Can't load the program icon");
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined; without this the see-through parts could show
        // stray pixels.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace Tessarix
