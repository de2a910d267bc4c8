#pragma once
// What the board view needs of the joker letter box: the box that asks which letter a joker laid
// on the board stands for. ChooseSymbolDlg implements it here; the game screen above makes the
// box and hands it to the board view. The board view opens it for a square; the box answers through
// the window procedure, with the message sent to its own handle:
//
//   JokerChosen     wParam: the chosen letter (UTF-16, upper case, a letter of the game)
//   JokerCancelled  the joker goes back to the rack
//
// While it is open the game screen beneath takes no stylus input. It is asked first by the board
// view's HitTest and FindByHandle.

#include "gui/WindowBase.h"

namespace Tessarix {

class JokerLetterBox : public GuiPrimitives::WindowBase {
public:
    using WindowBase::WindowBase;

    // Shows the box for the joker on (row, column); `letter` is what the joker shows ("*").
    virtual void OpenFor(int row, int column, char16_t letter) = 0;
    virtual bool IsOpen() const = 0;
    // An open box closes as its Cancel button closes it.
    virtual void CancelChoice() = 0;

    // The part of the screen the next box leaves uncovered when it can, in global coordinates:
    // the squares of the word being laid. An empty rectangle: none.
    void KeepClear(const QRect& area) { keepClear_ = area; }
    const QRect& KeepClearArea() const { return keepClear_; }

private:
    QRect keepClear_;
};

}  // namespace Tessarix
