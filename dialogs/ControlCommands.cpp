/*
 * Turns Qt signals into Command messages. Each connection has its control as context, so it ends
 * with the control and the captured pointer cannot outlive it.
 */
#include "dialogs/ControlCommands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "gui/Application.h"

namespace Tessarix::Notify {

using namespace GuiPrimitives;

void SendCommand(QWidget* control, int id, int notification) {
    if (Application* application = Application::Current()) {
        // For example, id 1101 with SelectionDone (9) travels as 0x0009044D.
        application->Send(control, Message::Command, MakeWParam(id, notification),
                          HandleParam(control));
    }
}

void ReportClicks(QAbstractButton* button, int id) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, id] { SendCommand(button, id, Clicked); });
}

void ReportSelections(QComboBox* combo, int id) {
    // Unlike currentIndexChanged, activated stays silent when code fills the box or sets its
    // index.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [combo, id] { SendCommand(combo, id, SelectionDone); });
}

void ReportChanges(QLineEdit* edit, int id) {
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, id] { SendCommand(edit, id, Changed); });
}

}  // namespace Tessarix::Notify
