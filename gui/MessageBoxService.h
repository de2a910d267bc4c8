#pragma once
// Message boxes: the styles and answers of the handheld's message box, and the service that
// shows them. The program shows boxes only through MessageBoxes (MessageBoxes.h); the service
// behind it is Qt's QMessageBox, and tests put in one that answers by itself.

#include <QRect>
#include <QString>

#include "gui/Messages.h"

namespace GuiPrimitives {

// Buttons and icon, combined with |.
enum BoxStyle : unsigned {
    BoxOk = 0x0,
    BoxOkCancel = 0x1,
    BoxYesNoCancel = 0x3,
    BoxYesNo = 0x4,
    BoxIconError = 0x10,
    BoxIconQuestion = 0x20,
    BoxIconWarning = 0x30,
    BoxIconInformation = 0x40,
};
constexpr unsigned kBoxButtonsMask = 0x0F;
constexpr unsigned kBoxIconMask = 0xF0;

// The button the user chose.
enum BoxAnswer : int { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

struct MessageBoxRequest {
    WindowHandle owner = nullptr;  // null: a box without owner
    QString text;
    QString caption;
    unsigned style = BoxOk;
    // In global coordinates: what the box talks about (the tiles of a move it refuses), left
    // uncovered when the owner's window has room for that; empty: the box goes over the middle.
    QRect keepClear;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box modally and returns the answer (user-interface thread).
    virtual int Ask(const MessageBoxRequest& request) = 0;
    // Closes the boxes that are open, each answering AnswerCancel.
    virtual void CloseOpenBoxes() {}
};

}  // namespace GuiPrimitives
