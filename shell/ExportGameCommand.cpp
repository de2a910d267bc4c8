/*
 * Exports a game record in three stages, each usable by itself: Execute takes the record from the
 * scoresheet, Export asks for a path, and ExportTo writes the file. Failures end in a message box
 * rather than an exception to the caller, as far as they are of the program's own exception type.
 */
#include "shell/ExportGameCommand.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "game/RecordRestore.h"
#include "gui/FileChooser.h"
#include "gui/MessageBoxService.h"
#include "records/GcgWriter.h"
#include "screen/ScoresheetWindow.h"
#include "screen/TileHooks.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "shell/InterfaceText.h"
#include "shell/MainWindow.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

// A game counts as present once the first entry of its deal is filled.
bool HasGame(const GameRecord& record) {
    return !record.deal[0].empty();
}

}  // namespace

void ExportGameCommand::Execute() {
    hooks_.EndTileMove();
    if (!HasGame(sheet_.Record())) {
        mainWindow_.ShowMessage(InterfaceText(Text::GcgNoGame), InterfaceText(Text::GcgExportTitle),
                                BoxOk | BoxIconInformation);
        return;
    }
    Export(sheet_.Record());
}

void ExportGameCommand::Export(const GameRecord& record) {
    FileChoice choice;
    choice.save = true;
    choice.title = InterfaceText(Text::GcgExportTitle);
    choice.filter = InterfaceText(Text::GcgFileFilter);
    choice.suggested =
        QDir::home().filePath("vellora-" + QDate::currentDate().toString(Qt::ISODate) + ".gcg");
    // An empty path means that no file was chosen, and the export ends without a box.
    QString path = ChooseFile(mainWindow_.GetHandle(), choice);
    if (path.isEmpty()) return;
    // Only a name without a suffix gets one: "final" becomes "final.gcg", while "final.txt" stays
    // as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += ".gcg";
    ExportTo(record, path);
}

// The board table is loaded anew from the settings kept in the record, so it fits the recorded
// game and not the current settings. A load that throws leaves written false and so leads to the
// same box as a failed write.
bool ExportGameCommand::ExportTo(const GameRecord& record, const QString& path) {
    bool written = false;
    try {
        const BoardGrid table =
            LoadRecordFiles(record.settings, Settings::Instance().InstallFolder()).table;
        // The path is turned into the 8-bit form the system uses for file names, so names outside
        // ASCII reach the writer correctly.
        written = WriteGcgFile(QFile::encodeName(path).toStdString(), record, table);
    } catch (const Exception&) {
        // The table file is gone: nothing is written, as when the file cannot be.
    }
    if (!written) {
        mainWindow_.ShowMessage(InterfaceText(Text::GcgCannotWrite).arg(path),
                                InterfaceText(Text::GcgExportTitle), BoxOk | BoxIconWarning);
    }
    return written;
}

}  // namespace Tessarix
