#include "screen/WinnerBoard.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

#include "dialogs/GameControl.h"
#include "gui/HelpLauncher.h"
#include "gui/ScreenMetrics.h"
#include "gui/WideText.h"
#include "resources/PictureNumbers.h"
#include "settings/SeatNames.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kPicture = Pictures::kWinnerBoard;

// A name as the screen shows it (a computer's default name in the interface language).
QString Shown(const std::string& name) {
    return Wide(ShownSeatName(name, TextTable::Instance()));
}
}  // namespace

WinnerBoard::WinnerBoard(Window* mainWindow, GameControl& game)
    : FullScreenWindow(mainWindow, "TessarixWinnerBoard", "Vellora"),
      game_(game),
      picture_(480, 540) {}

void WinnerBoard::Create() {
    picture_.Add(kPicture);
    CreateOnFrame();
    auto* layout = new QVBoxLayout(GetHandle());
    layout->addStretch();
    layout->setContentsMargins(0, 0, 0, 18);
    scoresheetButton_ = new QPushButton(GetHandle());
    reviewButton_ = new QPushButton(GetHandle());
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    for (QPushButton* button : {scoresheetButton_, reviewButton_}) {
        // In the colours of the board's result cards.
        button->setStyleSheet(
            "QPushButton { font-weight: bold; padding: 6px 22px; color: #1b2f55;"
            " background: white; border: 2px solid #5b8fd0; border-radius: 10px; }"
            "QPushButton:pressed { background: #dce9f8; }");
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    layout->setAlignment(buttons, Qt::AlignHCenter | Qt::AlignBottom);
    QObject::connect(scoresheetButton_, &QPushButton::clicked, [this] {
        if (scoresheetAction_) scoresheetAction_();
    });
    QObject::connect(reviewButton_, &QPushButton::clicked, [this] {
        if (reviewAction_) reviewAction_();
    });
}

void WinnerBoard::SetResults(const std::string& winner, const std::string& firstName,
                             const std::string& secondName, const std::string& firstScore,
                             const std::string& secondScore) {
    results_ = {winner, firstName, secondName, firstScore, secondScore};
}

void WinnerBoard::ShowResults() {
    if (scoresheetButton_) {
        scoresheetButton_->setText(Wide(TextTable::Instance().GetText(Text::ScoresheetTitle)));
        reviewButton_->setText(Wide(TextTable::Instance().GetText(Text::ReviewTitle)));
    }
    Open(true);
    GetHandle()->update();
}

void WinnerBoard::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    const int width = handle->width();
    // The picture covers the whole window, so the texts are placed on the window's height and
    // stay on the picture's panels.
    const int height = handle->height();
    // On a window wider than the picture's shape the picture keeps it, in the middle, and its
    // edges are carried out to the sides (sky, bunting line and sea, not its trophy or cards).
    const int fitted = static_cast<int>(static_cast<float>(height) * 480.0f / 540.0f);
    const int pictureWidth = std::min(width, fitted);
    const int pictureLeft = (width - pictureWidth) / 2;
    if (pictureLeft > 0) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        QPixmap rendered(qRound(pictureWidth * ratio), qRound(height * ratio));
        rendered.setDevicePixelRatio(ratio);
        {
            QPainter picture(&rendered);
            picture_.DrawStretched(0, picture, 0, 0, pictureWidth, height);
        }
        // Each edge averaged over a band and softened up and down, so that a piece of confetti
        // on it leaves no streak: the sides get the picture's colours, not its things.
        const QImage image = rendered.toImage();
        const int band = std::max(1, image.width() / 15);
        const auto edge = [&](int x) {
            return image.copy(x, 0, band, image.height())
                .scaled(1, std::max(1, image.height() / 24), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
        };
        const int right = pictureLeft + pictureWidth;
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, pictureLeft, height), edge(0));
        painter.drawImage(QRect(right, 0, width - right, height), edge(image.width() - band));
        painter.restore();
        painter.drawPixmap(pictureLeft, 0, rendered);
    } else {
        picture_.DrawStretched(0, painter, 0, 0, width, height);
    }

    const float s = static_cast<float>(pictureWidth) / 480.0f;
    const auto y = [height](int design) { return static_cast<int>(height * design / 540.0f); };
    const auto x = [s](int design) { return static_cast<int>(static_cast<float>(design) * s); };
    const auto font = [&](int pixels) {
        QFont f = painter.font();
        f.setBold(true);
        f.setPixelSize(std::max(8, y(pixels)));
        return f;
    };
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(0x1b, 0x2f, 0x55));
    const int middle = width / 2;

    // The heading and the winner, under the trophy.
    const int left = middle - x(120);
    int top = y(320);
    painter.setFont(font(17));
    painter.drawText(QRect(left, top, x(240), y(40)), Qt::AlignCenter | Qt::TextSingleLine,
                     Wide(TextTable::Instance().GetText(Text::WinnerIs)));
    top += y(42);
    painter.setFont(font(20));
    painter.drawText(
        QRect(left, top, x(240), y(40)), Qt::AlignCenter | Qt::TextSingleLine,
        QFontMetrics(painter.font()).elidedText(Shown(results_[Winner]), Qt::ElideRight, x(240)));

    // Names and scores: the first player's column at the left, the second's ending 210 design
    // pixels right of the middle.
    painter.setFont(font(17));
    const QRect firstColumn(middle - x(210), 0, x(240), 0);
    const QRect secondColumn(middle - x(30), 0, x(240), 0);
    top = y(80);
    for (const auto& [first, second] :
         {std::pair{FirstName, SecondName}, std::pair{FirstScore, SecondScore}}) {
        // The columns overlap in the middle: each text keeps to its own half.
        const int half = middle - firstColumn.x() - x(10);
        const QFontMetrics metrics(painter.font());
        painter.drawText(QRect(firstColumn.x(), top, firstColumn.width(), y(40)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(Shown(results_[first]), Qt::ElideRight, half));
        painter.drawText(QRect(secondColumn.x(), top, secondColumn.width(), y(40)),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(Shown(results_[second]), Qt::ElideRight, half));
        top += y(44);
    }
    if (!hintLine_.empty()) {
        // Small, inside the card's lower edge, under the scores.
        painter.setFont(font(11));
        const QString line = Wide(TextTable::Instance().GetText(Text::HintsUsed) + " " + hintLine_);
        painter.drawText(QRect(firstColumn.x(), top - y(17), x(420), y(18)),
                         Qt::AlignCenter | Qt::TextSingleLine,
                         QFontMetrics(painter.font()).elidedText(line, Qt::ElideRight, x(420)));
    }
}

void WinnerBoard::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Help) {
        HelpLauncher(HelpAnchor::MainContents);
    } else if (code == Message::Command && ClosesWindow(wParam)) {
        Close();
        game_.ResultsClosed();
    }
}

}  // namespace Tessarix
