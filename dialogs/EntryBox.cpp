/*
 * Runs one small modal entry box that is built once and then shown and hidden many times. Create
 * makes the controls on the window's handle and wires them, so that clicks and edits travel as
 * commands to the owning window, which calls back into Close, Refuse and KeepLength. Open records
 * in disabled_ which widgets it disabled, and Close enables just those again, so the two calls
 * must come in pairs. Paint and PlaceControls split the height by the same formula and have to be
 * changed together.
 */
#include "dialogs/EntryBox.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "dialogs/ControlCommands.h"
#include "dialogs/DialogLook.h"
#include "dialogs/SoftKeyboard.h"
#include "gui/MessageBoxes.h"
#include "gui/ScreenMetrics.h"
#include "gui/WideText.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

// Design height on a screen 480 wide; EntryBoxWindow passes the same 140 in its design rectangle.
constexpr int kDesignHeight = 140;

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

// Escape in the edit field is Cancel and Enter OK, as on a dialog; both keys end there, so
// that they do not go on to a window beneath the box.
class BoxKeys : public QObject {
public:
    // Made a child of the edit field, so the filter goes when the field goes. The buttons are held
    // weakly, because either may be destroyed while the filter still exists.
    BoxKeys(QObject* parent, QPushButton* ok, QPushButton* cancel)
        : QObject(parent), ok_(ok), cancel_(cancel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Enter keys, main and keypad, count as OK. A null result, for another key or a
        // button already gone, leaves the key to the edit field.
        QPushButton* button = key == Qt::Key_Escape                           ? cancel_.data()
                              : key == Qt::Key_Return || key == Qt::Key_Enter ? ok_.data()
                                                                              : nullptr;
        if (!button) return QObject::eventFilter(watched, event);
        // A click rather than a direct call: the key then takes the same command path as a tap on
        // the button.
        button->click();
        return true;
    }

private:
    QPointer<QPushButton> ok_;
    QPointer<QPushButton> cancel_;
};

}  // namespace

EntryBox::EntryBox(WindowBase& window, int designWidth, int editLimit, int longest)
    : window_(window), designWidth_(designWidth), longest_(longest), editLimit_(editLimit) {}

// A 250 wide box on a 480 x 800 screen: 800 * 480 / 540 = 711, so 480 is the smaller and the box
// is 250 x 140 at y 103. On 800 x 480 the height gives 426, and the box is 221 x 124 at y 62.
QRect EntryBox::PixelRect() const {
    const ScreenMetrics& metrics = CurrentMetrics();
    // Sized by the screen's width; on a screen wider than tall, by its height instead, so that
    // the box stays clear of the keyboard.
    const int scaleBy = std::min(metrics.screenWidth, metrics.fullScreenHeight * 480 / 540);
    const int width = designWidth_ * scaleBy / 480;
    const int height = kDesignHeight * scaleBy / 480;
    return QRect(50, 70 * metrics.fullScreenHeight / 540, width, height);
}

void EntryBox::Create() {
    QWidget* handle = window_.GetHandle();
    edit_ = new QLineEdit(handle);
    edit_->setAlignment(Qt::AlignCenter);
    // The field may take more than the accepted length (16 against 15 for the word box);
    // KeepLength then cuts the surplus.
    edit_->setMaxLength(editLimit_);
    ok_ = new QPushButton("OK", handle);
    // Without a text here; Open sets it from the text table each time.
    cancel_ = new QPushButton(handle);
    // Enter presses the button that has the focus.
    for (QPushButton* button : {ok_.data(), cancel_.data()})
        button->setAutoDefault(true);
    Notify::ReportClicks(ok_, kOkButton);
    Notify::ReportClicks(cancel_, kCancelButton);
    Notify::ReportChanges(edit_, kEdit);
    edit_->installEventFilter(new BoxKeys(edit_, ok_, cancel_));
    // Hidden and disabled is the resting state that Close restores as well.
    handle->hide();
    handle->setEnabled(false);
    PlaceControls();
}

void EntryBox::Open(const QString& caption, const QString& text, int selected,
                    const std::string& language, std::vector<QWidget*> beneath) {
    QWidget* handle = window_.GetHandle();
    if (!handle) return;
    // A second Open without a Close would forget the widgets recorded here, and they would stay
    // disabled.
    disabled_.clear();
    for (QWidget* widget : beneath) {
        // Recording only widgets that were enabled keeps Close from enabling one that was disabled
        // for another reason. A widget listed twice is recorded once.
        if (widget && widget->isEnabled()) {
            widget->setEnabled(false);
            disabled_.emplace_back(widget);
        }
    }
    handle->setEnabled(true);
    caption_ = caption;
    language_ = language;
    cancel_->setText(TextOf(Text::Cancel));
    edit_->setText(text);
    window_.Relayout();
    handle->show();
    handle->raise();
    edit_->setFocus();
    SoftKeyboard::Raise(language_, SoftKeyboard::Keys::Letters);
    // The length is read back from the field, because its limit may have shortened `text`; a
    // larger `selected` selects everything.
    edit_->setSelection(0, std::min(selected, static_cast<int>(edit_->text().size())));
    handle->update();
}

void EntryBox::Close() {
    QWidget* handle = window_.GetHandle();
    if (!handle) return;
    // A widget destroyed while the box was open has become null and is skipped.
    for (const QPointer<QWidget>& widget : disabled_) {
        if (widget) widget->setEnabled(true);
    }
    disabled_.clear();
    handle->setEnabled(false);
    SoftKeyboard::Lower();
    handle->hide();
}

bool EntryBox::IsOpen() const {
    // Asks whether the box itself was hidden, not whether it can be seen: it still counts as open
    // while a parent is hidden.
    return window_.GetHandle() && !window_.GetHandle()->isHidden();
}

void EntryBox::Refuse(const QString& text) {
    SoftKeyboard::Lower();
    MessageBoxes::Show(window_.GetHandle(), text, TextOf(Text::Warning), BoxOk | BoxIconWarning);
    SoftKeyboard::Raise(language_, SoftKeyboard::Keys::Letters);
    edit_->setFocus();
}

// Typing in the middle of a full 15 letter word pushes out its last letter and moves the caret to
// the end. The shortened text passes the length test, so a change reported by setText cuts nothing
// more.
void EntryBox::KeepLength() {
    const QString text = edit_->text();
    if (text.size() <= longest_) return;
    edit_->setText(text.left(longest_));
    edit_->setCursorPosition(longest_);
}

QString EntryBox::Text() const {
    // Cut here too, so the caller gets an accepted length even before KeepLength has handled the
    // latest change.
    return edit_->text().left(longest_);
}

Window* EntryBox::HitTest() {
    return IsOpen() && WindowBase::StylusOver(window_.GetHandle()) ? &window_ : nullptr;
}

bool EntryBox::Owns(WindowHandle handle) const {
    QWidget* own = window_.GetHandle();
    // isAncestorOf is false for the widget itself, hence the separate comparison with the box's
    // own handle.
    return IsOpen() && handle && (handle == own || own->isAncestorOf(handle));
}

void EntryBox::Paint(QPainter& painter) {
    const QRect all = window_.GetHandle()->rect();
    const int h = all.height();
    // The caption takes what two thirds, rounded down, leave over: a height of 140 gives 140 - 2 *
    // 46 = 48.
    const int caption = h - 2 * (h / 3);
    painter.fillRect(all, QColor(0xf4, 0xf7, 0xfb));
    QLinearGradient gradient(0, 0, 0, caption);
    gradient.setColorAt(0.0, QColor(0x2f, 0x6d, 0xc4));
    gradient.setColorAt(1.0, QColor(0x17, 0x3f, 0x80));
    painter.fillRect(QRect(0, 0, all.width(), caption), gradient);
    painter.setPen(QColor(0x0e, 0x2a, 0x58));
    // One pixel less on each axis, because a one pixel outline is drawn just past the rectangle's
    // right and bottom edges.
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    QFont font = painter.font();
    font.setBold(true);
    const int margin = caption / 4;
    // A long caption ("выберите символ" on the narrow joker box) shrinks to fit the box.
    int pixels = std::max(9, caption * 9 / 20);
    font.setPixelSize(pixels);
    // Stops at 8 pixels even when the caption is still too wide.
    while (pixels > 8 &&
           QFontMetrics(font).horizontalAdvance(caption_) > all.width() - 2 * margin) {
        font.setPixelSize(--pixels);
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(margin, 0, all.width() - 2 * margin, caption),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

void EntryBox::PlaceControls() {
    QWidget* handle = window_.GetHandle();
    // The window may be laid out before Create has made the controls.
    if (!handle || !edit_) return;
    const int w = handle->width();
    const int h = handle->height();
    // The client area lies below the caption; the controls keep the template's proportions.
    const int top = h - 2 * (h / 3);
    // For a box of 250 x 140 the caption ends at 48 and a row is 44 high: the edit field is 246
    // wide at y 49, and the buttons are 122 wide at y 94, with x 1 and 124.
    const int row = h / 3 - 2;
    const int half = (w - 4) / 2 - 1;
    edit_->setGeometry(1, top + 1, w - 4, row);
    ok_->setGeometry(1, top + h / 3, half, row);
    cancel_->setGeometry((w - 4) / 2 + 1, top + h / 3, half, row);
    handle->setStyleSheet(DialogLook::ControlStyle(std::max(9, row * 9 / 20)) +
                          "QLineEdit { font-weight: bold; }");
}

}  // namespace Tessarix
