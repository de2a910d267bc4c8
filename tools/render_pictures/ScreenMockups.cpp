/*
 * Composes still images of the game's screens at a chosen scale. The game, winner and about
 * screens are painted on a Canvas, which turns design coordinates into pixels, with helpers that
 * each add one part over what is already there. The settings sheet and the dictionary editor
 * instead place real Qt controls on a Backdrop widget and grab it, so they need a running
 * QApplication. Names, scores, tiles and words are fixed samples; only the board's shape is read
 * from a file.
 */
#include "ScreenMockups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>
#include <map>
#include <utility>

#include "Pictures.h"
#include "core/BoardTableFile.h"
#include "resources/PictureNumbers.h"

namespace RenderPictures {

namespace {

using namespace Tessarix::Pictures;

constexpr int kWidth = 480;
constexpr int kHeight = 540;

// The image being painted together with its scale. Design keeps fractions, and rounding to whole
// pixels is left to whoever draws, so that errors do not add up.
struct Canvas {
    explicit Canvas(double s)
        : scale(s), image(int(kWidth * s), int(kHeight * s), QImage::Format_ARGB32_Premultiplied) {
        // Black shows wherever the pictures drawn later are transparent or do not reach.
        image.fill(Qt::black);
    }
    QRectF Design(double x, double y, double w, double h) const {
        return {x * scale, y * scale, w * scale, h * scale};
    }
    double scale;
    QImage image;
};

// The size is cut to whole pixels: 17 at scale 1.5 is 25.5 and becomes 25.
QFont Font(double pixels, double scale, bool bold = false) {
    QFont font;
    font.setPixelSize(int(pixels * scale));
    font.setBold(bold);
    return font;
}

// A loose tile as the rack draws it: face, letter centred above the value, value bottom right.
void LooseTile(QPainter& p, const QRectF& slot, QChar letter, int value, bool selected,
               double scale) {
    Draw(p, selected ? kSelectedTile : kPlainSquare, slot);
    p.setPen(Qt::black);
    // A joker shows just a centred star; returning here keeps its value from being drawn.
    if (letter == QLatin1Char('*')) {
        p.setFont(Font(20, scale, true));
        p.drawText(slot, Qt::AlignCenter, letter);
        return;
    }
    const double f = scale;
    p.setFont(Font(19, scale, true));
    // Trimming 6 from the right and 8 from the bottom, then moving 2 down, puts the letter's
    // centre 3 left of and 2 above the tile's, which leaves the corner free for the value.
    p.drawText(QRectF(slot.left(), slot.top(), slot.width() - 6 * f, slot.height() - 8 * f)
                   .adjusted(0, 2 * f, 0, 2 * f),
               Qt::AlignCenter, letter);
    p.setFont(Font(9, scale, true));
    // The box ends 2.5 design pixels before the tile's right edge and 2 above its bottom, and the
    // digits align to that corner, so a two-digit value grows leftwards.
    p.drawText(QRectF(slot.right() - 22 * f, slot.bottom() - 18 * f, 19.5 * f, 16 * f),
               Qt::AlignRight | Qt::AlignBottom, QString::number(value));
}

struct RackTile {
    QChar letter;
    int value;
};

// Tiles at the rack's slots: slot i is centred at (w * (i + 1) / 8, h / 2).
void Rack(QPainter& p, const Canvas& c, const QList<RackTile>& tiles, int selected) {
    // Subtracting 141, half of the width 282, from 240 centres the rack on the canvas.
    const QRectF rack = c.Design(240 - 141, 480, 282, 46);
    Draw(p, kRack, rack);
    // Dividing by 8 leaves equal margins around seven slots. At scale 1 the centres are 282 / 8 =
    // 35.25 apart, so tiles 32 wide have gaps of 3.25.
    for (int i = 0; i < tiles.size(); ++i) {
        const QPointF centre(rack.left() + rack.width() * (i + 1) / 8, rack.center().y());
        const double t = 32 * c.scale;
        // A selected index of -1 equals no i, so no tile is highlighted.
        LooseTile(p, QRectF(centre.x() - t / 2, centre.y() - t / 2, t, t), tiles[i].letter,
                  tiles[i].value, i == selected, c.scale);
    }
}

// Stacks the tiles downwards with the rack's spacing rule: at scale 1 the centres lie 300 / 8 =
// 37.5 apart, the first at y 197.5. None is ever shown selected.
void ExchangePanel(QPainter& p, const Canvas& c, const QList<RackTile>& tiles) {
    const QRectF panel = c.Design(10, 160, 45, 300);
    Draw(p, kExchangePanel, panel);
    for (int i = 0; i < tiles.size(); ++i) {
        const QPointF centre(panel.center().x(), panel.top() + panel.height() * (i + 1) / 8);
        const double t = 32 * c.scale;
        LooseTile(p, QRectF(centre.x() - t / 2, centre.y() - t / 2, t, t), tiles[i].letter,
                  tiles[i].value, false, c.scale);
    }
}

void StatusBar(QPainter& p, const Canvas& c, bool gameShown, bool secondPlayersTurn) {
    // The picture is 31 rows high; the bar shows its top 30.
    p.save();
    p.setClipRect(c.Design(0, 0, 480, 30));
    // Drawing at the full 31 rows keeps the picture from being squeezed, while the clip hides the
    // last one. The clip has to be dropped afterwards because the same painter goes on to draw the
    // board below the bar.
    Draw(p, kStatusBar, c.Design(0, 0, 480, 31));
    p.restore();
    if (!gameShown) return;
    p.setPen(Qt::black);
    p.setFont(Font(15, c.scale, true));
    const QRectF text = c.Design(6, 0, 468, 30);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Anna : 124"));
    // A height of 23 starting at 3.5 is centred in the bar's 30 rows.
    Draw(p, secondPlayersTurn ? kTurnMarkerRight : kTurnMarkerLeft, c.Design(240, 3.5, 30, 23));
    p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("computer2 : 97"));
}

// Letters laid on the board: (row, column) -> (letter, picture).
using Laid = std::map<std::pair<int, int>, std::pair<QChar, int>>;

Laid SampleBoard() {
    Laid laid;
    // Writes one letter per cell, down or across, and replaces what an earlier word put there.
    // Crossing words must therefore agree: VELLORA and TIME both put E at (7, 5).
    const auto word = [&](int row, int column, bool across, const QString& letters, int picture) {
        for (int i = 0; i < letters.size(); ++i) {
            laid[{row + (across ? 0 : i), column + (across ? i : 0)}] = {letters[i], picture};
        }
    };
    word(7, 4, true, QStringLiteral("VELLORA"), kSettledTile);
    word(4, 5, false, QStringLiteral("TIME"), kSettledTile);
    word(7, 9, false, QStringLiteral("ROUND"), kSettledTile);
    word(2, 5, true, QStringLiteral("QUIT"), kSettledTile);
    // This replaces the U that ROUND laid at (9, 9), so it has to come after the words.
    laid[{9, 9}] = {QLatin1Char('U'), kSettledJoker};    // a settled joker
    // The three fresh letters continue row 11 from the D of ROUND at (11, 9), making DEWS.
    laid[{11, 10}] = {QLatin1Char('E'), kSelectedTile};  // fresh and selected
    laid[{11, 11}] = {QLatin1Char('W'), kFreshJoker};    // a fresh joker
    laid[{11, 12}] = {QLatin1Char('S'), kFreshTile};
    return laid;
}

void Board(QPainter& p, const Canvas& c, const QString& tablePath, const Laid& laid) {
    const Tessarix::BoardGrid grid = Tessarix::ReadBoardTable(tablePath.toStdString());
    // One whole-pixel cell size is used for all squares, so neighbours meet without gaps or
    // overlaps: at scale 1.3 it is 36, cut from 36.4.
    const int cell = int(28 * c.scale);
    const int width = cell * int(grid.Columns());
    const int height = cell * int(grid.Rows());
    const int statusBottom = int(30 * c.scale);
    const int exchangeTop = int(470 * c.scale);
    const int x0 = c.image.width() / 2 - width / 2;
    // Centres the board between the status bar and design row 470. At scale 1, 15 rows are 420
    // high, so y0 = 220 - 210 + 30 = 40.
    const int y0 = (exchangeTop - statusBottom) / 2 - height / 2 + statusBottom;
    // Premium kind 1..6 -> picture
    const int squares[] = {0,           kPlainSquare, kDoubleLetter, kTripleLetter,
                           kDoubleWord, kTripleWord,  kStartSquare};
    // Set once for the whole board, since Draw only copies an image and leaves the painter's font
    // and pen alone.
    p.setFont(Font(17, c.scale, true));
    p.setPen(Qt::black);
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            const int kind = grid.Premium(row, column);
            // Kind 0 is a hole: the background stays visible and a letter laid there is not shown.
            // It also means that entry 0 of squares is never drawn; other kinds index that array
            // directly and must not exceed 6.
            if (kind == 0) continue;
            // The casts keep the sums signed, because x0 is negative when the board is wider than
            // the image.
            const QRectF target(x0 + int(column) * cell, y0 + int(row) * cell, cell, cell);
            const auto tile = laid.find({int(row), int(column)});
            if (tile == laid.end()) {
                Draw(p, squares[kind], target);
                continue;
            }
            // The laid tile's picture replaces the premium square instead of being drawn over it.
            Draw(p, tile->second.second, target);
            p.drawText(target.adjusted(0, 1 * c.scale, 0, 1 * c.scale), Qt::AlignCenter,
                       tile->second.first);
        }
    }
}

}  // namespace

// Paints from back to front: background, title, status bar, board, rack, panel and buttons. The
// order matters, as each layer covers what lies beneath it.
QImage GameScreen(double scale, const QString& tablePath, GameScene scene) {
    Canvas c(scale);
    // Declared after the canvas, so the painter is destroyed before the image it paints on.
    QPainter p(&c.image);
    p.setRenderHint(QPainter::TextAntialiasing);
    Draw(p, kMainBackground, c.Design(0, 0, 480, 540));
    Draw(p, kMainTitle, c.Design(0, 0, 480, 540));
    const bool playing = scene != GameScene::Empty;
    StatusBar(p, c, playing, scene == GameScene::Exchange);
    if (playing) {
        // The table file is read only for scenes with a game, so the empty scene works without it.
        // The exchange scene shows the bare board.
        Board(p, c, tablePath, scene == GameScene::Playing ? SampleBoard() : Laid{});
        if (scene == GameScene::Playing) {
            Rack(p, c, {{'S', 1}, {'T', 1}, {'A', 1}, {'R', 1}, {'*', 0}, {'K', 5}, {'Q', 10}}, -1);
        } else {
            // Q and K have moved from the rack to the panel, leaving five of the seven sample
            // tiles; index 2 highlights the A.
            Rack(p, c, {{'S', 1}, {'T', 1}, {'A', 1}, {'R', 1}, {'*', 0}}, 2);
            ExchangePanel(p, c, {{'Q', 10}, {'K', 5}});
        }
    } else {
        Draw(p, kRack, c.Design(240 - 141, 480, 282, 46));
    }
    const bool exchange = scene == GameScene::Exchange;
    Draw(p, exchange ? kExchangeButtonPressed : kExchangeButton, c.Design(10, 470, 52, 65));
    Draw(p, exchange ? kDoneButtonPressed : kDoneButton, c.Design(400, 465, 70, 68));
    return c.image;
}

QImage WinnerBoard(double scale) {
    Canvas c(scale);
    QPainter p(&c.image);
    Draw(p, kWinnerBoard, c.Design(0, 0, 480, 540));
    p.setPen(Qt::black);
    p.setFont(Font(17, scale, true));
    // Names at y 80..120 and scores at 124..164: left column from x 30, right column to x 450.
    const auto row = [&](double top, const QString& left, const QString& right) {
        p.drawText(c.Design(30, top, 240, 40), Qt::AlignLeft | Qt::AlignVCenter, left);
        p.drawText(c.Design(210, top, 240, 40), Qt::AlignRight | Qt::AlignVCenter, right);
    };
    row(80, QStringLiteral("Anna"), QStringLiteral("computer2"));
    row(124, QStringLiteral("312"), QStringLiteral("287"));
    p.drawText(c.Design(120, 320, 240, 40), Qt::AlignCenter, QStringLiteral("The winner is"));
    p.setFont(Font(20, scale, true));
    p.drawText(c.Design(120, 362, 240, 40), Qt::AlignCenter, QStringLiteral("Anna"));
    return c.image;
}

QImage AboutWindow(double scale) {
    Canvas c(scale);
    QPainter p(&c.image);
    Draw(p, kAbout, c.Design(0, 0, 480, 540));
    p.setPen(Qt::black);
    p.setFont(Font(17, scale, true));
    p.drawText(c.Design(40, 250, 400, 40), Qt::AlignCenter, QStringLiteral("1.0.87"));
    return c.image;
}

namespace {

// A widget that paints a picture as its background and holds real controls.
class Backdrop : public QWidget {
public:
    // Child controls inherit the font set here, so their text follows the scale. There is no
    // layout: each control gets its geometry through At.
    Backdrop(int picture, double scale) : picture_(picture) {
        resize(int(kWidth * scale), int(kHeight * scale));
        QFont f = font();
        f.setPixelSize(int(14 * scale));
        setFont(f);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        Draw(p, picture_, rect());
    }

private:
    int picture_;
};

// Widgets take whole-pixel geometry, so the scaled rectangle is rounded to the nearest pixels.
QRect At(double scale, double x, double y, double w, double h) {
    return QRectF(x * scale, y * scale, w * scale, h * scale).toRect();
}

}  // namespace

// The controls are created with the sheet as parent, which deletes them when it goes out of scope,
// so they must not be deleted here.
QImage SettingsSheet(double scale) {
    Backdrop sheet(kSheetBackground, scale);
    const auto label = [&](const QString& text, double y) {
        auto* l = new QLabel(text, &sheet);
        l->setGeometry(At(scale, 10, y, 240, 40));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    label(QStringLiteral("Chips in pool"), 35);
    label(QStringLiteral("Chips in hand"), 85);
    auto* pool = new QComboBox(&sheet);
    pool->addItems({QStringLiteral("many"), QStringLiteral("plenty")});
    pool->setGeometry(At(scale, 260, 30, 200, 30));
    auto* hand = new QComboBox(&sheet);
    hand->addItems({QStringLiteral("7")});
    hand->setGeometry(At(scale, 260, 80, 200, 30));
    auto* play = new QPushButton(QStringLiteral("Play"), &sheet);
    play->setGeometry(At(scale, 40, 150, 160, 36));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &sheet);
    cancel->setGeometry(At(scale, 220, 150, 160, 36));
    auto* tabs = new QTabBar(&sheet);
    // The South shape hangs the tabs below their page, to suit a bar at the bottom edge, y 510 to
    // 540.
    tabs->setShape(QTabBar::RoundedSouth);
    for (const char* title : {"Players", "Chips", "Dictionary", "Other"}) {
        tabs->addTab(QString::fromLatin1(title));
    }
    // The tabs have to be added before one can be made current; index 1 is "Chips".
    tabs->setCurrentIndex(1);
    tabs->setGeometry(At(scale, 0, 510, 480, 30));
    // Grabbing paints the backdrop and its children into a pixmap without the widget ever being
    // shown.
    return sheet.grab().toImage();
}

QImage DictionaryEditor(double scale) {
    Backdrop editor(kSheetBackground, scale);
    auto* title = new QLabel(QStringLiteral("My dictionary"), &editor);
    title->setGeometry(At(scale, 2, 5, 200, 40));
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* language = new QComboBox(&editor);
    language->addItems({QStringLiteral("english"), QStringLiteral("russian")});
    language->setGeometry(At(scale, 280, 5, 160, 30));
    auto* words = new QListWidget(&editor);
    words->addItems({QStringLiteral("AARDWOLF"), QStringLiteral("QUOKKA"),
                     QStringLiteral("TESSERA"), QStringLiteral("VELLORA"),
                     QStringLiteral("ZYZZYVA")});
    // Selects TESSERA, so that the highlight of a chosen row can be seen; the items must already
    // be in the list.
    words->setCurrentRow(2);
    words->setGeometry(At(scale, 5, 50, 440, 270));
    const char* buttons[] = {"Add", "Edit", "Delete"};
    const double xs[] = {5, 150, 300};
    // Names and x positions are matched by index. Widths of 140 give 5 to 145, 150 to 290 and 300
    // to 440.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(buttons[i]), &editor);
        b->setGeometry(At(scale, xs[i], 325, 140, 40));
    }
    return editor.grab().toImage();
}

}  // namespace RenderPictures
