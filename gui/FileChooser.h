#pragma once
// The file dialog of Open… and Export…: Qt's own file dialog, or, in tests, a replaceable
// chooser that answers at once (a modal dialog would wait for a person).

#include <QString>

#include <functional>

class QWidget;

namespace GuiPrimitives {

struct FileChoice {
    bool save = false;
    QString title;
    QString filter;     // "Records (*.gcg);;All files (*)"
    QString suggested;  // a save's file name, or the folder an open starts in
};

// The chosen path; empty when the player cancelled.
QString ChooseFile(QWidget* parent, const FileChoice& choice);

// Replaces the dialog; an empty function puts it back.
using FileChooser = std::function<QString(const FileChoice&)>;
void SetFileChooser(FileChooser chooser);

}  // namespace GuiPrimitives
