/*
 * Builds rows of key definitions for a language and key set, makes one button for each, and turns
 * clicks into key events for the focused widget. SetLayout() fills rows_ and Rebuild() mirrors it
 * in buttons_; PlaceKeys() and SetShift() then walk both with the same indices, so the two must
 * keep the same shape. A click goes through Press(), which asks for the focus widget at that
 * moment instead of remembering a target. Raise() sets the layout before the device frame brings
 * the keyboard up.
 */
#include "dialogs/SoftKeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

#include "gui/DeviceFrame.h"
#include "gui/GradientBar.h"

namespace Tessarix {
namespace {

// Widths count in half letters, so a key one and a half letters wide stays a whole number.
constexpr int kLetterUnits = 2;
constexpr int kWideUnits = 3;
constexpr const char* kClear = "\u2327";

const QStringList& LetterRows(const std::string& language) {
    static const QStringList english = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    static const QStringList russian = {QString::fromUtf8("ЙЦУКЕНГШЩЗХЪ"),
                                        QString::fromUtf8("ФЫВАПРОЛДЖЭ"),
                                        QString::fromUtf8("ЯЧСМИТЬБЮ")};
    return language == "english" ? english : russian;
}

// What a Latin keyboard prints at the places of the Russian rows' keys, row for row.
const QStringList& LatinPlaces() {
    // Row and index here select the letter in the Russian rows, so both tables need the same row
    // lengths: 12, 11 and 9.
    static const QStringList places = {"QWERTYUIOP[]", "ASDFGHJKL;'", "ZXCVBNM,."};
    return places;
}

void SendKey(QWidget* target, int key, const QString& text) {
    // sendEvent() delivers before it returns and does not take ownership, so the events can live
    // on the stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

}  // namespace

SoftKeyboard::SoftKeyboard(QWidget* parent) : QWidget(parent) {
    setObjectName("SoftKeyboard");
    setFocusPolicy(Qt::NoFocus);
    SetLayout("english", Keys::Letters);
}

void SoftKeyboard::SetLayout(const std::string& language, Keys keys) {
    const std::string chosen = language == "english" ? "english" : "russian";
    // The same layout asked for again keeps its buttons; only a shift left on is released.
    if (chosen == language_ && keys == keys_ && !rows_.empty()) {
        SetShift(false);
        return;
    }
    language_ = chosen;
    keys_ = keys;
    shift_ = false;
    rows_.clear();
    const QStringList& letters = LetterRows(language_);
    // The digits become row 0 on screen, but r below still counts letter rows, so shift joins the
    // second letter row in either language.
    if (keys_ == Keys::Names) {
        std::vector<KeyDef> digits;
        for (const QChar c : QString("1234567890."))
            digits.push_back({QString(c), KeyKind::Character, kLetterUnits});
        rows_.push_back(std::move(digits));
    }
    for (int r = 0; r < letters.size(); ++r) {
        std::vector<KeyDef> row;
        // The shift key stands where a keyboard's caps lock does.
        if (keys_ == Keys::Names && r == 1) row.push_back({kShift, KeyKind::Shift, kWideUnits});
        for (const QChar c : letters[r])
            row.push_back({QString(c), KeyKind::Character, kLetterUnits});
        if (r == letters.size() - 1) {
            row.push_back({kBackspace, KeyKind::Backspace, kWideUnits});
            row.push_back({kClear, KeyKind::Clear, kWideUnits});
        }
        rows_.push_back(std::move(row));
    }
    Rebuild();
}

QString SoftKeyboard::Labels() const {
    QStringList rows;
    for (const auto& row : buttons_) {
        QString text;
        for (const QToolButton* button : row)
            text += button->text();
        rows << text;
    }
    return rows.join("/");
}

// Compares with the text now on the button, whose case follows the shift state in the Names
// layout.
QToolButton* SoftKeyboard::Key(const QString& label) const {
    for (const auto& row : buttons_) {
        for (QToolButton* button : row) {
            if (button->text().compare(label, Qt::CaseInsensitive) == 0) return button;
        }
    }
    return nullptr;
}

// The widest row in units, at least 1 so that callers can divide by it. English letters give 20,
// 18 and 20 (seven letters plus two wide keys), hence 20; Russian names give 22, 24, 25 and 24,
// hence 25.
int SoftKeyboard::Columns() const {
    int widest = 1;
    for (const auto& row : rows_) {
        int units = 0;
        for (const KeyDef& key : row)
            units += key.widthUnits;
        widest = std::max(widest, units);
    }
    return widest;
}

// Keys are a fifth taller than wide, with a quarter row to spare. English letters at width 480:
// keys 48 wide, rows 57 high, 3 * 57 + 14 = 185.
int SoftKeyboard::heightForWidth(int width) const {
    const int keyWidth = width * kLetterUnits / Columns();
    const int rowHeight = keyWidth * 6 / 5;
    return static_cast<int>(rows_.size()) * rowHeight + rowHeight / 4;
}

void SoftKeyboard::Rebuild() {
    for (auto& row : buttons_) {
        for (QToolButton* button : row)
            delete button;
    }
    buttons_.clear();
    for (const auto& row : rows_) {
        std::vector<QToolButton*> made;
        for (const KeyDef& key : row) {
            auto* button = new QToolButton(this);
            // A key that took the focus would itself become the target that Press() looks up.
            button->setFocusPolicy(Qt::NoFocus);
            button->setText(key.label);
            button->setObjectName(key.kind == KeyKind::Character ? "LetterKey" : "ControlKey");
            // The key is captured by value, because rows_ is refilled on a layout change.
            QObject::connect(button, &QToolButton::clicked, this, [this, key] { Press(key); });
            // Children added to a parent that is already visible stay hidden until shown.
            button->show();
            made.push_back(button);
        }
        buttons_.push_back(std::move(made));
    }
    // Needs the finished buttons_: it makes the shift key checkable and puts name letters in small
    // case.
    SetShift(false);
    PlaceKeys();
    // The number of rows may have changed, and with it the height for a given width.
    updateGeometry();
}

void SoftKeyboard::PlaceKeys() {
    if (rows_.empty()) return;
    const int columns = Columns();
    const int rowCount = static_cast<int>(rows_.size());
    const int gap = std::max(2, width() / 160);
    const int top = gap;
    const int rowHeight = std::max(8, (height() - gap) / rowCount);
    const double unit = static_cast<double>(width() - gap) / columns;
    const int font = std::max(8, rowHeight * 9 / 20);
    // Font and corner sizes follow the row height, so the style is made anew at every placing.
    const QString style =
        QString(
            "QToolButton { color: #1b2f55; font-size: %1px; border: 1px solid #8ea2c2;"
            " border-radius: %2px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
            " stop:0 #ffffff, stop:1 #e3e9f3); }"
            "QToolButton#ControlKey { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
            " stop:0 #d9e2f0, stop:1 #c1cee3); }"
            "QToolButton:pressed, QToolButton:checked { color: white; background: #2f6dc4;"
            " border-color: #17407f; }")
            .arg(font)
            .arg(std::max(2, rowHeight / 8));
    for (int r = 0; r < rowCount; ++r) {
        int units = 0;
        for (const KeyDef& key : rows_[r])
            units += key.widthUnits;
        // Centres a row narrower than the widest. At width 480 with English letters, gap is 3 and
        // unit 23.85, so the 18-unit row starts at 3 + 2 * 23.85 / 2 = 26.85.
        double x = gap + (columns - units) * unit / 2;
        const int y = top + r * rowHeight;
        for (std::size_t k = 0; k < rows_[r].size(); ++k) {
            // x stays fractional and only the edges are cut to whole pixels, so rounding does not
            // add up along a row. A key from 26.85 to 74.55 covers 26 to 74 less the gap, 45
            // pixels, and the next begins at 74.
            const double w = rows_[r][k].widthUnits * unit;
            QToolButton* button = buttons_[r][k];
            button->setStyleSheet(style);
            button->setGeometry(static_cast<int>(x), y,
                                static_cast<int>(x + w) - static_cast<int>(x) - gap,
                                rowHeight - gap);
            x += w;
        }
    }
}

void SoftKeyboard::Press(const KeyDef& key) {
    QWidget* target = QApplication::focusWidget();
    // Shift changes only the keyboard itself, so it works even when nothing has the focus.
    if (key.kind == KeyKind::Shift) {
        SetShift(!shift_);
        return;
    }
    if (!target) return;
    switch (key.kind) {
        case KeyKind::Character: {
            // Names are typed in small letters unless shifted; the game's letters are capitals.
            const bool small = keys_ == Keys::Names && !shift_;
            const QString text = small ? key.label.toLower() : key.label;
            // The key code is taken from the capital, as Qt's codes for Latin letters are, while
            // the text carries the case: an unshifted Q in a name sends code Q with text "q".
            SendKey(target, key.label.at(0).toUpper().unicode(), text);
            // Shift holds for one character, digits and the full stop included.
            if (shift_) SetShift(false);
            break;
        }
        case KeyKind::Backspace:
            SendKey(target, Qt::Key_Backspace, QString());
            break;
        case KeyKind::Clear:
            // Deleting the selection by a key press counts as the user's edit, so QLineEdit emits
            // textEdited, which it does not for a change made by code. Other kinds of widget
            // ignore Clear.
            if (auto* edit = qobject_cast<QLineEdit*>(target)) {
                edit->selectAll();
                SendKey(target, Qt::Key_Backspace, QString());
            }
            break;
        case KeyKind::Shift:
            break;
    }
}

void SoftKeyboard::SetShift(bool on) {
    shift_ = on;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        for (std::size_t k = 0; k < rows_[r].size(); ++k) {
            const KeyDef& key = rows_[r][k];
            QToolButton* button = buttons_[r][k];
            if (key.kind == KeyKind::Shift) {
                button->setCheckable(true);
                // A click has already toggled the checkable button; setting it from shift_ keeps
                // the two in step, also when typing a character releases shift.
                button->setChecked(on);
            } else if (key.kind == KeyKind::Character && keys_ == Keys::Names) {
                button->setText(on ? key.label.toUpper() : key.label.toLower());
            }
        }
    }
}

void SoftKeyboard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    GuiPrimitives::PaintGradientBar(
        painter, rect(),
        {QColor(0xe9, 0xee, 0xf6), QColor(0xc9, 0xd4, 0xe6), QColor(0x7d, 0x93, 0xb8)});
}

void SoftKeyboard::resizeEvent(QResizeEvent*) {
    PlaceKeys();
}

QChar SoftKeyboard::RussianAtLatinKey(QChar typed) {
    // The same keys with Shift held.
    static const QString shifted = "{}:\"<>";
    static const QString unshifted = "[];',.";
    // Both strings pair up by index: "<" becomes ",", which is index 7 of the third Latin row and
    // so gives "Б". The result is always a capital.
    if (const qsizetype at = shifted.indexOf(typed); at >= 0) typed = unshifted.at(at);
    typed = typed.toUpper();
    const QStringList& russian = LetterRows("russian");
    for (qsizetype row = 0; row < LatinPlaces().size(); ++row) {
        const qsizetype at = LatinPlaces().at(row).indexOf(typed);
        if (at >= 0 && at < russian.at(row).size()) return russian.at(row).at(at);
    }
    return {};
}

SoftKeyboard* SoftKeyboard::OfFrame() {
    GuiPrimitives::DeviceFrame* frame = GuiPrimitives::DeviceFrame::Current();
    // Null without a frame, and also when its keyboard slot holds some other widget.
    return frame ? dynamic_cast<SoftKeyboard*>(frame->Keyboard()) : nullptr;
}

void SoftKeyboard::Raise(const std::string& language, Keys keys) {
    SoftKeyboard* keyboard = OfFrame();
    if (!keyboard) return;
    keyboard->SetLayout(language, keys);
    GuiPrimitives::DeviceFrame::Current()->RaiseKeyboard();
}

void SoftKeyboard::Lower() {
    if (GuiPrimitives::DeviceFrame* frame = GuiPrimitives::DeviceFrame::Current()) {
        frame->LowerKeyboard();
    }
}

}  // namespace Tessarix
