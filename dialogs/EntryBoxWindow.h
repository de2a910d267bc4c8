#pragma once
// A window that is an EntryBox (the joker letter box, the word box): the box's window
// operations, OK and Cancel to the window's Confirm and Cancel, the edit field's changes cut to
// the longest text, and Help at the window's own topic. `Base` is WindowBase or an interface
// derived from it (the board view's JokerLetterBox).

#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>

#include "dialogs/ControlCommands.h"
#include "dialogs/EntryBox.h"
#include "gui/DeviceFrame.h"
#include "gui/HelpLauncher.h"
#include "gui/Messages.h"

namespace Tessarix {

template <class Base>
class EntryBoxWindow : public Base {
public:
    // Creates the box on the device frame, hidden.
    void Create() {
        Base::Create(GuiPrimitives::DeviceFrame::Current());
        box_.Create();
    }
    // For the tests, which type into the box and press its buttons.
    EntryBox& Box() { return box_; }

    // Hidden until opened.
    void Show() override {
        if (this->GetHandle()) this->GetHandle()->hide();
    }
    void Paint(QPainter& painter, const QRect&) override { box_.Paint(painter); }
    GuiPrimitives::Window* HitTest() override { return box_.HitTest(); }
    GuiPrimitives::Window* FindByHandle(GuiPrimitives::WindowHandle handle) override {
        return box_.Owns(handle) ? this : nullptr;
    }
    void HandleMessage(int code, GuiPrimitives::WParam wParam, GuiPrimitives::LParam) override {
        switch (code) {
            case EntryBox::kOkButton:
                Confirm();
                break;
            case EntryBox::kCancelButton:
                Cancel();
                break;
            case EntryBox::kEdit:
                if (Notify::HighWord(wParam) == Notify::Changed) box_.KeepLength();
                break;
            case GuiPrimitives::Message::Help:
                GuiPrimitives::HelpLauncher(helpAnchor_);
                break;
            default:
                break;
        }
    }
    void Relayout() override {
        Base::Relayout();
        box_.PlaceControls();
    }

protected:
    // `editLimit`: the characters the edit field takes; `longest`: the longest text accepted;
    // `helpAnchor`: the window's topic in the help file.
    EntryBoxWindow(GuiPrimitives::Window* parent, QString className, int designWidth, int editLimit,
                   int longest, const char* helpAnchor)
        : Base(parent, std::move(className), "Vellora", QRect(0, 0, designWidth, 140)),
          box_(*this, designWidth, editLimit, longest),
          helpAnchor_(helpAnchor) {}

    QRect ComputePixelRect() const override { return box_.PixelRect(); }

    // OK: the text is checked and, when accepted, the box closes with it.
    virtual void Confirm() = 0;
    // Cancel: the box closes.
    virtual void Cancel() = 0;

    EntryBox box_;

private:
    const char* helpAnchor_;
};

}  // namespace Tessarix
