#pragma once
// The one way the program shows a message box.
//
//   Show()         user-interface thread: shows the box and returns the answer.
//   ShowAndWait()  any thread. On the user-interface thread it is Show(); on another thread
//                  (the game thread) the box is queued to the user-interface thread and the
//                  caller waits for the answer. CancelWaiting() releases every waiting caller
//                  at once with AnswerCancel and closes the open boxes, so that a game stopping
//                  while its thread waits for the player never deadlocks.
//
// The service behind the boxes is Qt's (QtMessageBoxService) unless SetService() put another in,
// which is how tests answer boxes and read what they said.

#include <memory>

#include "gui/MessageBoxService.h"

namespace GuiPrimitives {

class MessageBoxes {
public:
    static int Show(WindowHandle owner, const QString& text, const QString& caption, unsigned style,
                    const QRect& keepClear = QRect());
    static int ShowAndWait(WindowHandle owner, const QString& text, const QString& caption,
                           unsigned style);
    // User-interface thread.
    static void CancelWaiting();

    // Null puts Qt's boxes back.
    static void SetService(std::unique_ptr<MessageBoxService> service);
    static MessageBoxService& Service();
};

}  // namespace GuiPrimitives
