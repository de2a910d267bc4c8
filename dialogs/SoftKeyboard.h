#pragma once
// The on-screen keyboard: a row of keys per line of the language's usual layout, in the device
// frame's keyboard slot over the bottom of the work area. A key types into the widget that has
// the keyboard focus exactly as the physical key would (a key press and release with its text),
// so the edit field's own limits and notifications apply; the keys never take the focus.
//
//   english   Q W E R T Y U I O P / A S D F G H J K L / Z X C V B N M  ⌫ Clear
//   russian   Й Ц У К Е Н Г Ш Щ З Х Ъ / Ф Ы В А П Р О Л Д Ж Э / Я Ч С М И Т Ь Б Ю  ⌫ Clear
//             (the 32 letters of the game, without Ё)
//
// For names the keyboard adds a row of digits and a full stop, types small letters, and has a
// shift key that makes the next letter a capital. ⌫ deletes the character before the caret (or
// the selection); Clear empties the field.
//
// The dialogs raise and lower it through Raise() and Lower(), which find the keyboard of the
// current device frame (nothing happens without one).

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QToolButton;

namespace Tessarix {

class SoftKeyboard : public QWidget {
public:
    enum class Keys { Letters, Names };

    explicit SoftKeyboard(QWidget* parent = nullptr);

    // Shows the keys of "english" or "russian" (any other value: russian, as the text table).
    void SetLayout(const std::string& language, Keys keys);
    // Every key's label, row by row, rows separated by "/" (for tests and screenshots).
    QString Labels() const;
    // The key with this label in either case, or null.
    QToolButton* Key(const QString& label) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // The keyboard of the current device frame, set up and raised over the bottom of the screen.
    static void Raise(const std::string& language, Keys keys);
    static void Lower();
    static SoftKeyboard* OfFrame();

    // The Russian letter printed on this keyboard at the place of a Latin keyboard's key, from
    // the character that key types (either case, shifted or not); a null QChar for other keys.
    // A player whose system layout is Latin types Russian words this way.
    static QChar RussianAtLatinKey(QChar typed);

    static constexpr const char* kBackspace = "\u232B";
    static constexpr const char* kShift = "\u21E7";

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class KeyKind { Character, Backspace, Clear, Shift };
    struct KeyDef {
        QString label;
        KeyKind kind;
        int widthUnits;  // in halves of a letter key
    };

    void Rebuild();
    void PlaceKeys();
    void Press(const KeyDef& key);
    void SetShift(bool on);
    int Columns() const;

    std::vector<std::vector<KeyDef>> rows_;
    std::vector<std::vector<QToolButton*>> buttons_;
    std::string language_;
    Keys keys_ = Keys::Letters;
    bool shift_ = false;
};

}  // namespace Tessarix
