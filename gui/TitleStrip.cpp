/*
 * Paints the title over a gradient bar and lays out two buttons at the right end, all sized from
 * the strip's height. Resizing and SetOkVisible both lead to PlaceButtons, because the help
 * button's place depends on whether OK is hidden. The strip connects no clicks itself; callers
 * reach the buttons through the accessors.
 */
#include "gui/TitleStrip.h"

#include <QPainter>
#include <QToolButton>

#include "gui/GradientBar.h"

namespace GuiPrimitives {
namespace {

QString ButtonStyle(int height) {
    // For a 32-pixel button this gives a 14-pixel font, with radius 5 and side padding 6.
    const int font = std::max(8, height * 46 / 100);
    return QString(
               "QToolButton { color: white; background: rgba(255,255,255,40);"
               " border: 1px solid rgba(255,255,255,150); border-radius: %1px;"
               " font-weight: bold; font-size: %2px; padding: 0 %3px; }"
               "QToolButton:pressed { background: rgba(255,255,255,110); }")
        .arg(height / 6)
        .arg(font)
        .arg(height / 5);
}

}  // namespace

TitleStrip::TitleStrip(const QString& title, QWidget* parent)
    : QWidget(parent), title_(title), ok_(new QToolButton(this)), help_(new QToolButton(this)) {
    setObjectName("TitleStrip");
    ok_->setObjectName("TitleOkButton");
    ok_->setText("OK");
    ok_->setFocusPolicy(Qt::NoFocus);
    // The explicit hide makes isHidden() true from the start, so PlaceButtons reserves no room for
    // OK.
    ok_->hide();
    help_->setObjectName("TitleHelpButton");
    help_->setText("?");
    help_->setToolTip("Help (F1)");
    help_->setFocusPolicy(Qt::NoFocus);
}

void TitleStrip::SetTitle(const QString& title) {
    title_ = title;
    update();
}

void TitleStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintGradientBar(painter, rect(),
                     {QColor(0x2f, 0x6d, 0xc4), QColor(0x17, 0x3f, 0x80), QColor(0x0e, 0x2a, 0x58),
                      GradientBarLook::Edge::Bottom});

    QFont font = painter.font();
    font.setBold(true);
    // The floor of 8 also keeps the size positive for a strip of no height, as setPixelSize
    // requires.
    font.setPixelSize(std::max(8, height() * 46 / 100));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const int margin = height() / 3;
    painter.drawText(QRect(margin, 0, width() - 2 * margin, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title_);
}

void TitleStrip::resizeEvent(QResizeEvent*) {
    PlaceButtons();
}

// At 480 x 50 the buttons are 32 high with a margin of 12: OK spans 404 to 468 and help starts at
// 360, or at 436 when OK is hidden.
void TitleStrip::PlaceButtons() {
    const int h = height();
    const int buttonHeight = h * 64 / 100;
    const int top = (h - buttonHeight) / 2;
    const int margin = h / 4;
    const QString style = ButtonStyle(buttonHeight);
    ok_->setStyleSheet(style);
    help_->setStyleSheet(style);
    // The OK button takes the right end, as on the handheld; help stands left of it.
    int right = width() - margin;
    // isHidden() reflects the button's own state; isVisible() would also be false while the strip
    // itself is not yet shown.
    if (!ok_->isHidden()) {
        const int okWidth = buttonHeight * 2;
        ok_->setGeometry(right - okWidth, top, okWidth, buttonHeight);
        right -= okWidth + margin;
    }
    help_->setGeometry(right - buttonHeight, top, buttonHeight, buttonHeight);
}

void TitleStrip::SetOkVisible(bool visible) {
    // Visibility must change first, since PlaceButtons reads it.
    ok_->setVisible(visible);
    PlaceButtons();
}

}  // namespace GuiPrimitives
