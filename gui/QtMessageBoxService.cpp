#include "gui/QtMessageBoxService.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

#include "gui/BoxPlacement.h"

namespace GuiPrimitives {
namespace {

QMessageBox::Icon IconOf(unsigned style) {
    switch (style & kBoxIconMask) {
        case BoxIconError:
            return QMessageBox::Critical;
        case BoxIconQuestion:
            return QMessageBox::Question;
        case BoxIconWarning:
            return QMessageBox::Warning;
        case BoxIconInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(unsigned style) {
    switch (style & kBoxButtonsMask) {
        case BoxOkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case BoxYesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case BoxYesNo:
            return QMessageBox::Yes | QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

int AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Ok:
            return AnswerOk;
        case QMessageBox::Yes:
            return AnswerYes;
        case QMessageBox::No:
            return AnswerNo;
        default:
            return AnswerCancel;
    }
}

// A desktop draws the caption in the box's title bar beside an icon and up to three buttons; a
// box only as wide as a short text ("Anna's turn") would cut the caption off there. The room
// counts the caption in the bold title font and two lines' height for each of those four.
int WidthForCaption(const QString& caption) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(caption) + 8 * metrics.height();
}

// A box that, once it has its final size (as it is shown), moves off the area to keep clear if
// the middle of its window covers it.
class PlacedBox : public QMessageBox {
public:
    PlacedBox(const MessageBoxRequest& request, QWidget* window)
        : QMessageBox(IconOf(request.style), request.caption, request.text,
                      ButtonsOf(request.style), window),
          window_(window),
          keepClear_(request.keepClear) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!window_ || keepClear_.isEmpty()) return;
        const QRect bounds = window_->geometry();
        QRect preferred(QPoint(), frameGeometry().size());
        preferred.moveCenter(bounds.center());
        move(PlaceClear(preferred, bounds, keepClear_).topLeft());
    }

private:
    QPointer<QWidget> window_;
    QRect keepClear_;
};

}  // namespace

std::unique_ptr<QMessageBox> QtMessageBoxService::MakeBox(const MessageBoxRequest& request) {
    QWidget* parent = request.owner ? request.owner->window() : nullptr;
    std::unique_ptr<QMessageBox> box = std::make_unique<PlacedBox>(request, parent);
    box->setWindowModality(Qt::ApplicationModal);
    // The box sizes itself to its layout's minimum, which this strut widens.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(WidthForCaption(request.caption), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

int QtMessageBoxService::Ask(const MessageBoxRequest& request) {
    const std::unique_ptr<QMessageBox> shown = MakeBox(request);
    QMessageBox& box = *shown;
    open_.emplace_back(&box);
    box.exec();
    open_.erase(std::remove(open_.begin(), open_.end(), QPointer<QMessageBox>(&box)), open_.end());
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? AnswerOf(box.standardButton(clicked)) : AnswerCancel;
}

void QtMessageBoxService::CloseOpenBoxes() {
    for (const QPointer<QMessageBox>& box : open_) {
        if (box) box->done(QMessageBox::Cancel);
    }
}

}  // namespace GuiPrimitives
