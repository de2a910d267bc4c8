/*
 * Loads one numbered picture and hands out pixmaps of it at the requested pixel sizes. The
 * constructor fills either svg_ or raster_, and Rendered branches on svg_ to draw or scale, keys
 * out the background if asked, and stores the result in cache_. The picture folder is shared by
 * the whole process and read at construction, so changing it affects only bitmaps built
 * afterwards.
 */
#include "gui/ResourceBitmap.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "core/Exceptions.h"

namespace GuiPrimitives {
namespace {

constexpr std::size_t kCachedSizes = 16;

QString& Folder() {
    static QString folder = QStringLiteral(":/pictures/");
    return folder;
}

}  // namespace

ResourceBitmap::ResourceBitmap(int number) : number_(number) {
    const QString path = PictureFolder() + QString::number(number);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ECreateResource("Can't load picture " + std::to_string(number) + ": " +
                              file.errorString().toStdString());
    }
    const QByteArray bytes = file.readAll();
    auto svg = std::make_unique<QSvgRenderer>();
    // A failed SVG load falls through to the raster decoders, which get the same bytes.
    if (bytes.trimmed().startsWith('<') && svg->load(bytes) && svg->isValid()) {
        natural_ = svg->viewBoxF().size();
        svg_ = std::move(svg);
    } else if (raster_.loadFromData(bytes)) {
        raster_ = raster_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        natural_ = raster_.size();
    }
    // natural_ keeps QSizeF's invalid default when neither decoder accepted the bytes, so this one
    // test covers that case as well as an SVG with an empty view box.
    if (natural_.isEmpty()) {
        throw ECreateResource("Can't load picture " + std::to_string(number) +
                              ": the file is not a picture");
    }
}

ResourceBitmap::~ResourceBitmap() = default;

QPixmap ResourceBitmap::Rendered(const QSizeF& source, const QSize& pixels, bool keyed,
                                 qreal ratio) {
    if (pixels.isEmpty()) return {};
    // The ratio is part of the key because the stored pixmap carries it: equal pixel sizes at
    // ratios 1 and 2 are separate entries.
    const auto key = std::make_tuple(source.width(), source.height(), pixels.width(),
                                     pixels.height(), keyed, ratio);
    const auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;

    QImage image;
    if (svg_) {
        image = Render(source, pixels);
        if (keyed) image = KeyOutTopLeftColour(std::move(image));
    } else {
        // Key at the picture's own size, then scale: the smooth scaling blends the edges with
        // transparency instead of with the key colour.
        const QRect part(QPoint(0, 0), source.toSize().boundedTo(raster_.size()));
        QImage own = raster_.copy(part);
        if (keyed) own = KeyOutTopLeftColour(std::move(own));
        image = own.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    // The cache is emptied as a whole: a 17th distinct key drops the 16 before it. Pixmaps already
    // returned stay valid, since QPixmap shares its data by reference count.
    if (cache_.size() >= kCachedSizes) cache_.clear();
    return cache_[key] = pixmap;
}

QImage ResourceBitmap::Render(const QSizeF& source, const QSize& pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRectF box = svg_->viewBoxF();
    const QRectF part(box.topLeft(), source.boundedTo(box.size()));
    // Narrowing the view box makes the requested part fill the image: 50 x 100 units onto 200 x
    // 400 pixels draws at four times the size. The full box must be put back afterwards, because
    // the next call clamps its source against it.
    svg_->setViewBox(part);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg_->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    svg_->setViewBox(box);
    return image;
}

void ResourceBitmap::SetPictureFolder(const QString& folder) {
    Folder() = folder;
}

QString ResourceBitmap::PictureFolder() {
    return Folder();
}

QImage KeyOutTopLeftColour(QImage image) {
    if (image.isNull()) return image;
    // In this format a scan line holds the same unpremultiplied values that pixel() returns, so
    // the exact comparison below works.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, 0);
    // Even a partly transparent corner, say alpha 254, turns keying off.
    if (qAlpha(key) < 255) return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

}  // namespace GuiPrimitives
