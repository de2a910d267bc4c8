/*
 * Answers a request for a file path through the installed chooser if there is one, otherwise
 * through Qt's modal open or save dialog.
 */
#include "gui/FileChooser.h"

#include <QFileDialog>

namespace GuiPrimitives {
namespace {

// Empty until SetFileChooser() fills it; an empty std::function tests false, which selects Qt's
// dialog.
FileChooser& Replacement() {
    static FileChooser chooser;
    return chooser;
}

}  // namespace

QString ChooseFile(QWidget* parent, const FileChoice& choice) {
    if (Replacement()) return Replacement()(choice);
    return choice.save
               ? QFileDialog::getSaveFileName(parent, choice.title, choice.suggested, choice.filter)
               : QFileDialog::getOpenFileName(parent, choice.title, choice.suggested,
                                              choice.filter);
}

void SetFileChooser(FileChooser chooser) {
    Replacement() = std::move(chooser);
}

}  // namespace GuiPrimitives
