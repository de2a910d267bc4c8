/*
 * Lets the player type one letter for a joker and answers with a message. Create builds the hidden
 * box once; OpenFor clears it, disables the root window and shows it. Confirm checks the letter,
 * while Cancel gives none; both hand input back to the root window and hide the box before they
 * send their answer. SetActive keeps the root window and the box in opposite states, so every way
 * out has to pass through it.
 */
#include "screen/PlainJokerBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "game/Cp1251.h"
#include "gui/Application.h"
#include "gui/DeviceFrame.h"
#include "gui/HelpLauncher.h"
#include "gui/MessageBoxes.h"
#include "gui/ScreenMetrics.h"
#include "gui/WideText.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

constexpr int kDesignWidth = 200;
constexpr int kDesignHeight = 140;

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

// Does nothing while there is no application, root window or handle.
void EnableRoot(bool enabled) {
    const Application* application = Application::Current();
    if (!application || !application->Root()) return;
    if (WindowHandle root = application->Root()->GetHandle()) root->setEnabled(enabled);
}

// Escape in the edit field is Cancel.
class EscapeFilter : public QObject {
public:
    EscapeFilter(QObject* parent, QPushButton* cancel) : QObject(parent), cancel_(cancel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && cancel_) {
            // Clicking the button sends Escape down the same path as a tap on Cancel, and
            // returning true keeps the key from going further.
            cancel_->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QPushButton> cancel_;
};

}  // namespace

PlainJokerBox::PlainJokerBox(Window* boardView)
    : JokerLetterBox(boardView, "TessarixChooseSymbolDlg", "Vellora",
                     QRect(0, 0, kDesignWidth, kDesignHeight)) {}

QRect PlainJokerBox::ComputePixelRect() const {
    const ScreenMetrics& metrics = CurrentMetrics();
    // Both sides scale by the screen's width, so the box keeps its shape. On a screen 240 wide it
    // is 100 by 70 with its left edge at 70. Multiplying before dividing keeps the fraction from
    // being lost.
    const int width = kDesignWidth * metrics.screenWidth / 480;
    const int height = kDesignHeight * metrics.screenWidth / 480;
    // Centred across the screen, over the upper part of the board.
    return QRect((metrics.screenWidth - width) / 2, metrics.workAreaTop + ScaleY(70), width,
                 height);
}

void PlainJokerBox::Create() {
    WindowBase::Create(DeviceFrame::Current());
    edit_ = new QLineEdit(GetHandle());
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setMaxLength(1);
    ok_ = MakeButton(kOkButton);
    ok_->setText("OK");
    cancel_ = MakeButton(kCancelButton);
    edit_->installEventFilter(new EscapeFilter(edit_, cancel_));
    // textEdited reports typing but not setText, so putting the upper-case letter back does not
    // call this again.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [edit = edit_.data()](const QString& t) {
        // One letter, shown as it will be taken.
        const QString upper = t.left(1).toUpper();
        if (upper != t) edit->setText(upper);
    });
    QObject::connect(edit_, &QLineEdit::returnPressed, ok_, [ok = ok_.data()] { ok->click(); });
    // Hidden and disabled until OpenFor, so the controls cannot take keys or taps before then.
    GetHandle()->hide();
    GetHandle()->setEnabled(false);
    PlaceControls();
}

// A click becomes a Command message sent to the button itself, with the command's number and the
// button's handle.
QPushButton* PlainJokerBox::MakeButton(int command) {
    auto* button = new QPushButton(GetHandle());
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [button, command] {
        if (Application* application = Application::Current()) {
            application->Send(button, Message::Command, command, HandleParam(button));
        }
    });
    return button;
}

// A third of the height is caption, and the rest is halved between the field and the buttons. In a
// box of 100 by 70, caption and row are both 23: the field starts at 25 and the buttons at 47,
// each 17 high. The buttons are 41 wide, at 6 and 53, which leaves 6 between them and at either
// side.
void PlainJokerBox::PlaceControls() {
    QWidget* handle = GetHandle();
    // A Relayout ahead of Create finds no window or field to place.
    if (!handle || !edit_) return;
    const int w = handle->width();
    const int h = handle->height();
    const int caption = h / 3;
    const int row = (h - caption) / 2;
    edit_->setGeometry(6, caption + 2, w - 12, row - 6);
    QFont font = edit_->font();
    font.setPixelSize(std::max(10, row * 3 / 5));
    font.setBold(true);
    edit_->setFont(font);
    const int buttonWidth = (w - 18) / 2;
    ok_->setGeometry(6, caption + row + 1, buttonWidth, row - 6);
    cancel_->setGeometry(12 + buttonWidth, caption + row + 1, buttonWidth, row - 6);
}

// The letter passed in is not used: the field opens empty. The square is only kept for Row and
// Column.
void PlainJokerBox::OpenFor(int row, int column, char16_t) {
    row_ = row;
    column_ = column;
    chosen_ = 0;
    // Set at each opening, so it follows the interface language of the moment.
    cancel_->setText(TextOf(Text::Cancel));
    edit_->clear();
    Relayout();
    // Before setFocus, because a disabled widget cannot take the focus.
    SetActive(true);
    GetHandle()->show();
    GetHandle()->raise();
    edit_->setFocus();
}

bool PlainJokerBox::IsOpen() const {
    return GetHandle() && !GetHandle()->isHidden();
}

void PlainJokerBox::CancelChoice() {
    // A closed box sends no JokerCancelled.
    if (IsOpen()) Cancel();
}

void PlainJokerBox::SetActive(bool active) {
    EnableRoot(!active);
    GetHandle()->setEnabled(active);
}

void PlainJokerBox::Confirm() {
    const QString text = edit_->text();
    // OK on an empty field does nothing, and the box stays open without a warning.
    if (text.isEmpty()) return;
    const QChar letter = text.at(0).toUpper();
    const char narrow = ToNarrow(letter.unicode());
    // The star is refused by itself, whatever LetterCode says of it; a negative code means that
    // the letter is not in the alphabet.
    if (letter == QChar(u'*') || Settings::Instance().LetterCode(narrow) < 0) {
        MessageBoxes::Show(GetHandle(), TextOf(Text::IncorrectLetter), TextOf(Text::Warning),
                           BoxOk | BoxIconWarning);
        edit_->setFocus();
        edit_->selectAll();
        return;
    }
    // Stored before the message goes out, so Chosen agrees with it. The box is hidden and the root
    // window enabled by then too, so whoever handles the answer finds the box closed.
    chosen_ = letter.unicode();
    SetActive(false);
    GetHandle()->hide();
    Application::Current()->Send(GetHandle(), Message::JokerChosen, chosen_);
}

void PlainJokerBox::Cancel() {
    // Zero is no letter, so an earlier choice cannot be read after a cancel.
    chosen_ = 0;
    SetActive(false);
    GetHandle()->hide();
    Application::Current()->Send(GetHandle(), Message::JokerCancelled);
}

// Hides the window despite its name; OpenFor makes the box visible through the handle.
void PlainJokerBox::Show() {
    if (GetHandle()) GetHandle()->hide();
}

void PlainJokerBox::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    const QRect all = handle->rect();
    // The same third as in PlaceControls; the two must change together, or the field will overlap
    // the caption.
    const int caption = all.height() / 3;
    painter.fillRect(all, QColor(0xf4, 0xf7, 0xfb));
    painter.fillRect(QRect(0, 0, all.width(), caption), QColor(0x24, 0x52, 0x8f));
    painter.setPen(QColor(0x0d, 0x2b, 0x55));
    // A one-pixel outline reaches one pixel past its rectangle to the right and below, hence the
    // -1.
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(9, caption * 2 / 5));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, all.width(), caption), Qt::AlignCenter,
                     TextOf(Text::ChooseSymbol));
}

Window* PlainJokerBox::HitTest() {
    return IsOpen() && StylusOver(GetHandle()) ? this : nullptr;
}

Window* PlainJokerBox::FindByHandle(WindowHandle handle) {
    // The null test is needed: a control already destroyed leaves a null pointer, which a null
    // handle would match.
    if (!IsOpen() || !handle) return nullptr;
    if (handle == GetHandle() || handle == edit_ || handle == ok_ || handle == cancel_) return this;
    return nullptr;
}

void PlainJokerBox::HandleMessage(int code, WParam, LParam) {
    if (code == kOkButton) {
        Confirm();
    } else if (code == kCancelButton) {
        Cancel();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::JokerDescription);
    }
}

void PlainJokerBox::Relayout() {
    // First the window's own size, since PlaceControls measures the handle.
    WindowBase::Relayout();
    PlaceControls();
}

}  // namespace Tessarix
