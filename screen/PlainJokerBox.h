#pragma once
// A plain joker letter box: a small box over the board with a caption ("choose symbol"), an
// edit field for one letter, OK and Cancel. OK (or Enter) accepts a letter of the game's
// alphabet, typed in either case, and answers JokerChosen with it in upper case; anything else
// is refused with "Incorrect letter" and the box stays open. Cancel (or Escape) answers
// JokerCancelled. While it is open the main window is disabled.
//
// It lies on the device frame rather than inside the board view, so that disabling the main
// window (and with it the whole game screen) leaves the box itself usable.

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "screen/JokerLetterBox.h"

namespace Tessarix {

class PlainJokerBox : public JokerLetterBox {
public:
    static constexpr int kOkButton = 1001;
    static constexpr int kCancelButton = 1002;

    explicit PlainJokerBox(GuiPrimitives::Window* boardView);

    // Creates the box on the device frame, hidden.
    void Create();

    void OpenFor(int row, int column, char16_t letter) override;
    bool IsOpen() const override;
    void CancelChoice() override;

    int Row() const { return row_; }
    int Column() const { return column_; }
    char16_t Chosen() const { return chosen_; }
    QLineEdit* Edit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    void Show() override;
    void Paint(QPainter& painter, const QRect& invalid) override;
    GuiPrimitives::Window* HitTest() override;
    GuiPrimitives::Window* FindByHandle(GuiPrimitives::WindowHandle handle) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    void Relayout() override;

protected:
    QRect ComputePixelRect() const override;

private:
    QPushButton* MakeButton(int command);
    void PlaceControls();
    void SetActive(bool active);
    void Confirm();
    void Cancel();

    QPointer<QLineEdit> edit_;
    QPointer<QPushButton> ok_;
    QPointer<QPushButton> cancel_;
    int row_ = 0;
    int column_ = 0;
    char16_t chosen_ = 0;
};

}  // namespace Tessarix
