#pragma once
// One picture of the program's resources, found by its number: the file compiled in as
// ":/pictures/<number>" (SVG, or any image format Qt reads). SVG pictures are rendered at the
// pixel size they are drawn at, so they stay crisp when the window is larger; raster pictures
// are scaled smoothly. Rendered pixmaps are kept for the sizes in use.

#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QString>

#include <map>
#include <memory>
#include <tuple>

class QSvgRenderer;

namespace GuiPrimitives {

class ResourceBitmap {
public:
    // Loads the picture; raises ECreateResource when it is missing or unreadable.
    explicit ResourceBitmap(int number);
    ~ResourceBitmap();
    ResourceBitmap(const ResourceBitmap&) = delete;
    ResourceBitmap& operator=(const ResourceBitmap&) = delete;

    int Number() const { return number_; }

    // The part (0, 0, source) of the picture rendered to `pixels` device pixels. Keyed: pixels
    // of the colour of the rendered picture's top-left pixel become transparent, unless that
    // pixel is itself transparent (the picture then brings its own alpha). The pixmap carries
    // the device pixel ratio it is drawn at.
    QPixmap Rendered(const QSizeF& source, const QSize& pixels, bool keyed, qreal ratio = 1.0);

    // Where pictures are looked up; ":/pictures/" unless a test points elsewhere.
    static void SetPictureFolder(const QString& folder);
    static QString PictureFolder();

private:
    QImage Render(const QSizeF& source, const QSize& pixels) const;

    int number_;
    QSizeF natural_;
    std::unique_ptr<QSvgRenderer> svg_;
    QImage raster_;
    std::map<std::tuple<qreal, qreal, int, int, bool, qreal>, QPixmap> cache_;
};

// Makes pixels of the colour of the top-left pixel transparent; an image whose top-left pixel
// is already transparent is returned unchanged.
QImage KeyOutTopLeftColour(QImage image);

}  // namespace GuiPrimitives
