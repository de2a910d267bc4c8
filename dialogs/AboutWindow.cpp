/*
 * Draws the about picture with the version text over it, both sized from the window at each paint,
 * so no layout is kept between paints.
 */
#include "dialogs/AboutWindow.h"

#include <QPainter>
#include <QWidget>

#include "gui/HelpLauncher.h"
#include "resources/PictureNumbers.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kPicture = Pictures::kAbout;
constexpr int kVersion[] = {TESSARIX_VERSION_MAJOR, TESSARIX_VERSION_MINOR, TESSARIX_VERSION_PATCH};
}  // namespace

AboutWindow::AboutWindow(Window* mainWindow)
    : FullScreenWindow(mainWindow, "TessarixWinnerBoard", "Vellora"), picture_(480, 540) {}

void AboutWindow::Create() {
    picture_.Add(kPicture);
    CreateOnFrame();
}

QString AboutWindow::VersionText() {
    return QString("%1.%2.%3").arg(kVersion[0]).arg(kVersion[1]).arg(kVersion[2]);
}

void AboutWindow::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    const int width = handle->width();
    // The picture covers the whole window, so the text is placed on the window's height.
    const int height = handle->height();
    picture_.DrawStretched(0, painter, 0, 0, width, height);

    // The vertical places are given for a height of 540 and scaled: at 540 the line runs from 250
    // to 290, at 270 from 125 to 145. The width stays about 400 pixels around the middle.
    const QRect line(QPoint(width / 2 - 200, 250 * height / 540),
                     QPoint(width / 2 + 200, 290 * height / 540));
    QFont font = painter.font();
    // The letters shrink with the window, 24 pixels at a height of 540 and 12 at 270, but never
    // below 8.
    font.setPixelSize(std::max(8, 24 * height / 540));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x1b, 0x2f, 0x55));
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, VersionText());
}

void AboutWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Command && ClosesWindow(wParam)) {
        Close();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::MainContents);
    }
}

}  // namespace Tessarix
