#include "shell/OpenGameCommand.h"

#include <QDir>
#include <QFile>

#include "game/base/Exceptions.h"
#include "gui/FileChooser.h"
#include "gui/MessageBoxService.h"
#include "gui/WideText.h"
#include "records/GcgReader.h"
#include "screen/ReplayWindow.h"
#include "screen/ReviewWindow.h"
#include "screen/TileHooks.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "shell/GameFileReplay.h"
#include "shell/InstalledReview.h"
#include "shell/InterfaceText.h"
#include "shell/MainWindow.h"

namespace Tessarix {

using namespace GuiPrimitives;

void OpenGameCommand::Execute() {
    hooks_.EndTileMove();
    FileChoice choice;
    choice.title = InterfaceText(Text::GcgOpenTitle);
    choice.filter = InterfaceText(Text::GcgFileFilter);
    choice.suggested = QDir::homePath();
    const QString path = ChooseFile(mainWindow_.GetHandle(), choice);
    if (!path.isEmpty()) OpenFile(path);
}

bool OpenGameCommand::OpenFile(const QString& path) {
    ReplayGame game;
    ImportedGame imported;
    try {
        imported = ReadGcgFile(QFile::encodeName(path).toStdString());
        game = BuildReplay(imported, Settings::Instance().InstallFolder());
    } catch (const Exception& error) {
        mainWindow_.ShowMessage(InterfaceText(Text::GcgCannotRead).arg(path, Wide(error.Message())),
                                InterfaceText(Text::GcgOpenTitle), BoxOk | BoxIconWarning);
        return false;
    }
    std::function<void(std::function<void()>)> review;
    if (imported.record) {
        review = [this, record = *imported.record](std::function<void()> back) {
            review_.OpenReview(record, InstalledReview(), std::move(back));
        };
    }
    replay_.OpenReplay(std::move(game), std::move(review));
    return true;
}

}  // namespace Tessarix
