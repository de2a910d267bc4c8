#pragma once
// The joker letter box: which letter a joker laid on the board stands for. The board view opens
// it for the joker's square; the player types one letter of the game's alphabet (on the
// on-screen keyboard of the game language, or the physical keys), in either case. OK answers
// JokerChosen with the letter in capitals (wParam), sent to the box's own handle; "*", a digit
// or a letter of the other alphabet is refused with "Incorrect letter" and the box stays open.
// Cancel answers JokerCancelled: the joker goes back to the rack. The field keeps one character:
// a second one typed or pasted is cut off. The field keeps the last letter chosen, selected, so
// that typing replaces it.

#include <functional>

#include "dialogs/EntryBoxWindow.h"
#include "dialogs/JokerLetterBox.h"

namespace Tessarix {

class ChooseSymbolDlg : public EntryBoxWindow<JokerLetterBox> {
public:
    static constexpr int kDesignWidth = 200;
    static constexpr int kEditLimit = 2;
    static constexpr int kLongest = 1;

    // `boardView`: the window that opens the box.
    explicit ChooseSymbolDlg(GuiPrimitives::Window* boardView);

    // What a tile dropped on the open box does: it goes back to the rack.
    void SetDropHandler(std::function<void()> handler) { dropHandler_ = std::move(handler); }

    void OpenFor(int row, int column, char16_t letter) override;
    bool IsOpen() const override;
    void CancelChoice() override;

    // The square asked for, the answer and the box's controls, for the tests.
    int Row() const { return row_; }
    int Column() const { return column_; }
    // The letter chosen last, 0 after Cancel.
    char16_t Chosen() const { return chosen_; }
    QLineEdit* Edit() const { return box_.Edit(); }
    QPushButton* OkButton() const { return box_.OkButton(); }
    QPushButton* CancelButton() const { return box_.CancelButton(); }

    bool Drop(GuiPrimitives::WindowHandle dragWindow) override;

protected:
    // At its usual place unless that covers the word being laid (KeepClear); above the keyboard.
    QRect ComputePixelRect() const override;

private:
    void Confirm() override;
    void Cancel() override;

    std::function<void()> dropHandler_;
    int row_ = 0;
    int column_ = 0;
    char16_t chosen_ = 0;
};

}  // namespace Tessarix
