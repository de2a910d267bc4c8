// Every picture the windows load by number is compiled in, readable, drawn at the size the
// windows expect, and transparent or opaque where the drawing code relies on it.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <ostream>
#include <vector>

#include "resources/PictureNumbers.h"

namespace {

enum class Background {
    Opaque,       // copied or stretched over what lies below: no pixel may be see-through
    Transparent,  // drawn with the transparent draw: the corners show what lies below
};

struct Picture {
    int number;
    int width;
    int height;
    Background background;
};

using namespace Tessarix::Pictures;

constexpr Picture kPictures[] = {
    {kMainBackground, 480, 540, Background::Opaque},
    {kMainTitle, 480, 540, Background::Transparent},
    {kPlainSquare, 32, 32, Background::Opaque},
    {kDoubleLetter, 32, 32, Background::Opaque},
    {kTripleLetter, 32, 32, Background::Opaque},
    {kDoubleWord, 32, 32, Background::Opaque},
    {kTripleWord, 32, 32, Background::Opaque},
    {kStartSquare, 32, 32, Background::Opaque},
    {kSettledTile, 32, 32, Background::Opaque},
    {kSettledJoker, 32, 32, Background::Opaque},
    {kSelectedTile, 32, 32, Background::Opaque},
    {kFreshTile, 32, 32, Background::Opaque},
    {kFreshJoker, 32, 32, Background::Opaque},
    {kStatusBar, 480, 31, Background::Opaque},
    {kTurnMarkerLeft, 30, 23, Background::Transparent},
    {kTurnMarkerRight, 30, 23, Background::Transparent},
    {kRack, 282, 46, Background::Opaque},
    {kExchangePanel, 45, 300, Background::Opaque},
    {kExchangeButton, 52, 65, Background::Transparent},
    {kExchangeButtonPressed, 52, 65, Background::Transparent},
    {kDoneButton, 70, 68, Background::Transparent},
    {kDoneButtonPressed, 70, 68, Background::Transparent},
    {kWinnerBoard, 480, 540, Background::Opaque},
    {kSheetBackground, 480, 540, Background::Opaque},
    {kAbout, 480, 540, Background::Opaque},
    {kProgramIcon, 256, 256, Background::Transparent},
    {kProgramIconOtherLanguage, 256, 256, Background::Transparent},
};

void PrintTo(const Picture& p, std::ostream* os) {
    *os << "picture " << p.number;
}

QString PathOf(int number) {
    return QStringLiteral(":/pictures/%1").arg(number);
}

QImage RenderAt(const QString& path, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(path).render(&painter);
    return image;
}

// Image plugins and icons need the application object; it lives until the process ends.
void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "resources_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

class PicturesTest : public ::testing::TestWithParam<Picture> {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }
};

// Collects what Qt reports while it lives (the SVG reader warns about what it cannot draw).
class QtMessages {
public:
    QtMessages() { previous_ = qInstallMessageHandler(&QtMessages::Collect); }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    static QStringList& Collected() {
        static QStringList messages;
        return messages;
    }

private:
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        Collected().append(message);
    }
    QtMessageHandler previous_;
};

TEST_P(PicturesTest, LoadsByNumberAtItsDesignSizeWithoutWarnings) {
    const Picture& p = GetParam();
    QtMessages::Collected().clear();
    QtMessages messages;
    QSvgRenderer renderer(PathOf(p.number));
    ASSERT_TRUE(renderer.isValid()) << p.number;
    EXPECT_EQ(renderer.defaultSize(), QSize(p.width, p.height)) << p.number;
    RenderAt(PathOf(p.number), renderer.defaultSize());
    EXPECT_TRUE(QtMessages::Collected().isEmpty())
        << p.number << ": " << QtMessages::Collected().join(QLatin1Char('\n')).toStdString();
}

// The window layer may also load a picture as an image, without knowing it is an SVG.
TEST_P(PicturesTest, ReadsAsAnImageWithTheDesignAspectRatio) {
    const Picture& p = GetParam();
    QImageReader reader(PathOf(p.number));
    reader.setScaledSize(QSize(p.width, p.height) * 2);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << p.number << ": " << reader.errorString().toStdString();
    const QImage natural(PathOf(p.number));
    ASSERT_FALSE(natural.isNull()) << p.number;
    EXPECT_NEAR(double(natural.width()) / natural.height(), double(p.width) / p.height, 0.01)
        << p.number;
}

TEST_P(PicturesTest, CornersMatchHowThePictureIsDrawn) {
    const Picture& p = GetParam();
    const QSize size(p.width * 2, p.height * 2);
    const QImage image = RenderAt(PathOf(p.number), size);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
          QPoint(size.width() - 1, size.height() - 1)}) {
        const int alpha = qAlpha(image.pixel(corner));
        if (p.background == Background::Opaque) {
            EXPECT_EQ(alpha, 255) << p.number << " corner " << corner.x() << "," << corner.y();
        } else {
            EXPECT_EQ(alpha, 0) << p.number << " corner " << corner.x() << "," << corner.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PicturesTest, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::to_string(info.param.number); });

std::vector<Picture> OpaquePictures() {
    std::vector<Picture> opaque;
    for (const Picture& p : kPictures) {
        if (p.background == Background::Opaque) opaque.push_back(p);
    }
    return opaque;
}

// Copied or stretched over the window with no transparency: a see-through pixel would show
// whatever the copy leaves there (black, with an opaque back buffer).
using OpaquePicturesTest = PicturesTest;

TEST_P(OpaquePicturesTest, HaveNoSeeThroughPixels) {
    const Picture& p = GetParam();
    const QImage image = RenderAt(PathOf(p.number), QSize(p.width, p.height) * 3);
    int seeThrough = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < 255) ++seeThrough;
        }
    }
    EXPECT_EQ(seeThrough, 0) << p.number;
}

INSTANTIATE_TEST_SUITE_P(Opaque, OpaquePicturesTest, ::testing::ValuesIn(OpaquePictures()),
                         [](const auto& info) { return std::to_string(info.param.number); });

// A joker on the board is told from a real tile at a glance: its face has another colour than
// the tile of the same kind (settled or laid this turn), not only a mark in a corner.
TEST(JokerPicturesTest, AJokersFaceDiffersFromTheTileOfItsKind) {
    EnsureGuiApplication();
    // The mean colour of the face, the middle 16 x 16 of the 32 x 32 tile.
    const auto face = [](int number) {
        const QImage image = RenderAt(PathOf(number), QSize(32, 32));
        double r = 0, g = 0, b = 0;
        for (int y = 8; y < 24; ++y) {
            for (int x = 8; x < 24; ++x) {
                const QColor c = image.pixelColor(x, y);
                r += c.red();
                g += c.green();
                b += c.blue();
            }
        }
        return std::array<double, 3>{r / 256, g / 256, b / 256};
    };
    for (const auto& [joker, tile] :
         {std::pair{kSettledJoker, kSettledTile}, std::pair{kFreshJoker, kFreshTile}}) {
        const auto a = face(joker);
        const auto b = face(tile);
        const double distance =
            std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                      (a[2] - b[2]) * (a[2] - b[2]));
        EXPECT_GT(distance, 80) << "joker " << joker << " against tile " << tile;
    }
    // The two jokers still differ from each other as settled and fresh tiles do, by their rims.
    const QImage settled = RenderAt(PathOf(kSettledJoker), QSize(32, 32));
    const QImage fresh = RenderAt(PathOf(kFreshJoker), QSize(32, 32));
    EXPECT_NE(settled.pixelColor(1, 16), fresh.pixelColor(1, 16));
}

TEST(ProgramIconTest, IsOneSquarePictureAtEveryIconSize) {
    EnsureGuiApplication();
    QSvgRenderer renderer(QStringLiteral(":/icons/tessarix.svg"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize().width(), renderer.defaultSize().height());
    const QIcon icon(QStringLiteral(":/icons/tessarix.svg"));
    for (int side : {16, 32, 48, 256}) {
        EXPECT_EQ(icon.pixmap(side, side).size(), QSize(side, side)) << side;
    }
}

}  // namespace
