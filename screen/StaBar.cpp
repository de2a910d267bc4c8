/*
 * Keeps the captions, the turn, the bag's count and the move preview as plain values, and draws
 * the whole bar from them on each paint. The setters store a value and ask for a repaint; those
 * for captions, turn, bag and game showing also call the changed handler, so that another view can
 * follow. NoteText decides which text stands beside the arrow, and Paint measures that text first
 * because the left caption gets only the room it leaves. Create must run before the first paint,
 * as it loads the pictures that Paint picks by index.
 */
#include "screen/StaBar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "gui/ScreenMetrics.h"
#include "gui/WideText.h"
#include "resources/PictureNumbers.h"
#include "settings/SeatNames.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kBackground = Pictures::kStatusBar;
constexpr int kLeftArrow = Pictures::kTurnMarkerLeft;
constexpr int kRightArrow = Pictures::kTurnMarkerRight;
// The arrows are 30 x 23 pictures; they are drawn at their own size, centred in the bar's
// height, their left edge at the middle of the bar.
constexpr int kMarkerWidth = 30;
constexpr int kMarkerHeight = 23;
// A caption that fits `width`: a long player's name is shortened with "...", the score after
// the last " : " is kept.
QString Fitted(const QString& caption, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(caption) <= width) return caption;
    // The last separator is taken, so a name that itself contains " : " stays whole: "Anna : 124"
    // splits at 4 into "Anna" and " : 124".
    const qsizetype split = caption.lastIndexOf(" : ");
    if (split < 0) return metrics.elidedText(caption, Qt::ElideRight, width);
    const QString score = caption.mid(split);
    // A score wider than the whole width would make the room negative; it is held at 0.
    const int room = std::max(0, width - metrics.horizontalAdvance(score));
    return metrics.elidedText(caption.left(split), Qt::ElideRight, room) + score;
}

}  // namespace

StaBar::StaBar(Window* mainWindow, ScreenParts& parts)
    : WindowBase(mainWindow, "StaBar", "", QRect(0, 0, 480, 30)),
      parts_(parts),
      background_(480, 30),
      markers_(kMarkerWidth, kMarkerHeight) {}

void StaBar::Create(QWidget* mainHandle) {
    background_.Add(kBackground);
    // The order fixes the indexes: 0 is the left arrow, 1 the right one, and Paint draws 1 when
    // the turn flag is set.
    markers_.Add(kLeftArrow);
    markers_.Add(kRightArrow);
    WindowBase::Create(mainHandle);
}

void StaBar::SetCaptions(const std::string& left, const std::string& right) {
    left_ = left;
    right_ = right;
    Invalidate();
    if (changed_) changed_();
}

QString StaBar::LeftCaption() const {
    // The caption is converted at each call and not when it is set, so it follows the text table
    // without new captions.
    return Wide(ShownCaption(left_, TextTable::Instance()));
}

QString StaBar::RightCaption() const {
    return Wide(ShownCaption(right_, TextTable::Instance()));
}

void StaBar::ToggleTurn() {
    turn_ = !turn_;
    Invalidate();
    if (changed_) changed_();
}

void StaBar::SetGameShown(bool shown) {
    gameShown_ = shown;
    Invalidate();
    if (changed_) changed_();
}

void StaBar::SetTurnFlag(bool second) {
    turn_ = second;
    Invalidate();
    if (changed_) changed_();
}

void StaBar::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    const int width = handle->width();
    const int height = handle->height();
    background_.DrawStretched(0, painter, 0, 0, width, height);

    const float scale = CanvasScale();
    QFont font = painter.font();
    font.setBold(true);
    // The type grows with the bar, 15 pixels for a height of 30: a bar 45 high gives 22.5, rounded
    // to 23. It never falls below 7.
    font.setPixelSize(std::max(7, static_cast<int>(std::lround(15.0 * height / 30.0))));
    painter.setFont(font);
    painter.setPen(QColor(0x10, 0x2a, 0x10));
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int margin = static_cast<int>(6.0f * scale);
    const float fit = FitScale();
    const int markerWidth = static_cast<int>(kMarkerWidth * fit);
    const int markerHeight = static_cast<int>(kMarkerHeight * fit);
    // The bag's count, or the move's score, sits just left of the arrow in a smaller type.
    int bagWidth = 0;
    const QString note = NoteText();
    if (!note.isEmpty()) {
        QFont small = font;
        small.setBold(preview_.state == MovePreview::State::Valid);
        small.setPixelSize(std::max(6, font.pixelSize() * 3 / 4));
        // The note's width includes one margin, split into gaps on both sides. With a bar 480
        // wide, a margin of 6 and a note of 60, this is 66: the note's box runs from 174 to 237, 3
        // short of the arrow, and the left caption ends at 168.
        bagWidth = QFontMetrics(small).horizontalAdvance(note) + margin;
        painter.setFont(small);
        if (preview_.state == MovePreview::State::Invalid) painter.setPen(QColor(0x90, 0x18, 0x10));
        painter.drawText(QRect(width / 2 - bagWidth, 0, bagWidth - margin / 2, height),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, note);
        // The captions below use the bold font and the dark pen again, whatever the note needed.
        painter.setFont(font);
        painter.setPen(QColor(0x10, 0x2a, 0x10));
    }
    // Each caption keeps to its side of the arrow; a long name is shortened with "...".
    const QRect left(margin, 0, width / 2 - 2 * margin - bagWidth, height);
    // The arrow's room is kept free even while no game is shown, so the caption does not jump when
    // the arrow appears.
    const QRect right(width / 2 + markerWidth + margin, 0,
                      width - (width / 2 + markerWidth + margin) - margin, height);
    const QFontMetrics metrics(font);
    painter.drawText(left, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     Fitted(LeftCaption(), metrics, left.width()));
    if (gameShown_) {
        markers_.DrawTransparent(turn_ ? 1 : 0, painter, width / 2,
                                 std::max(0, (height - markerHeight) / 2));
    }
    painter.drawText(right, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     Fitted(RightCaption(), metrics, right.width()));
}

void StaBar::SetBagCount(int count) {
    // An unchanged count neither repaints nor calls the handler.
    if (count == bag_) return;
    bag_ = count;
    if (GetHandle()) GetHandle()->update();
    if (changed_) changed_();
}

void StaBar::SetMovePreview(const MovePreview& preview) {
    // Only state and score are compared. The changed handler is not called here, since the preview
    // is not among the things it reports.
    if (preview.state == preview_.state && preview.score == preview_.score) return;
    preview_ = preview;
    if (GetHandle()) GetHandle()->update();
}

QString StaBar::NoteText() const {
    // With a game shown, a valid or invalid preview goes before the bag's count. A negative count,
    // the value before the first SetBagCount, gives no text, while 0 is shown as a number.
    if (!gameShown_) return {};
    const TextTable& texts = TextTable::Instance();
    switch (preview_.state) {
        case MovePreview::State::Valid:
            return Wide(texts.GetText(Text::MoveScoreLabel)) + ' ' +
                   QString::number(preview_.score);
        case MovePreview::State::Invalid:
            return Wide(texts.GetText(Text::NotAMoveYet));
        case MovePreview::State::NoTiles:
            break;
    }
    if (bag_ < 0) return {};
    return Wide(texts.GetText(Text::BagLabel)) + ' ' + QString::number(bag_);
}

QRect StaBar::ComputePixelRect() const {
    return CanvasToPixels(DesignRect(), Anchor::Top);
}

bool StaBar::Drop(WindowHandle) {
    // False leaves the tile to be offered elsewhere; true reports it as taken, after it went back
    // to the rack.
    if (HitTest() != this) return false;
    ReturnUnclaimedTile(parts_);
    return true;
}

}  // namespace Tessarix
