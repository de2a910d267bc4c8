/*
 * Finds the numbered SVG pictures in the Qt resources and turns them into images. PathOf maps a
 * number to its resource path, and the size, title and rendering functions each open that path
 * anew, so nothing is cached between calls. Draw goes through Render.
 */
#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>

namespace RenderPictures {

namespace {

QString PathOf(int number) {
    return QStringLiteral(":/pictures/%1").arg(number);
}

}  // namespace

QList<int> PictureNumbers() {
    QList<int> numbers;
    for (const QString& name : QDir(QStringLiteral(":/pictures")).entryList(QDir::Files)) {
        bool ok = false;
        const int number = name.toInt(&ok);
        // Files whose names are not whole numbers are skipped.
        if (ok) numbers.append(number);
    }
    // The listing is ordered as text, with "10" before "9", so it is sorted again by value.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QSize NominalSize(int number) {
    return QSvgRenderer(PathOf(number)).defaultSize();
}

QString Title(int number) {
    QFile file(PathOf(number));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto match =
        QRegularExpression(QStringLiteral("<title>([^<]*)</title>")).match(file.readAll());
    return match.hasMatch() ? match.captured(1) : QString();
}

QImage Render(int number, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(PathOf(number)).render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// The target grows to the whole pixels around it: 10.5 to 42.5 becomes 10 to 43.
void Draw(QPainter& painter, int number, const QRectF& target) {
    // Render at the exact pixel size first, as the game will, then copy.
    const QRect pixels = target.toAlignedRect();
    painter.drawImage(pixels.topLeft(), Render(number, pixels.size()));
}

}  // namespace RenderPictures
