#pragma once
// The pictures of the resource file, by number, rendered from their SVG sources.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace RenderPictures {

// Every picture number under ":/pictures", ascending.
QList<int> PictureNumbers();

// The design size written in the picture (its nominal size in design pixels).
QSize NominalSize(int number);

// The picture's own title, for labels.
QString Title(int number);

// The picture rendered into a transparent image of the given pixel size (stretched).
QImage Render(int number, QSize size);

// Draws the picture stretched into `target` (device coordinates of the painter).
void Draw(QPainter& painter, int number, const QRectF& target);

}  // namespace RenderPictures
