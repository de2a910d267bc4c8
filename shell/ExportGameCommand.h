#pragma once
// Export… (40015, Game menu): the game on the scoresheet (the one in progress, or the last one
// played) is written as a GCG file chosen in the file dialog, beside and renamed as every file
// of the player's. Without a game yet, or when the file cannot be written, a box says so. The
// replay window's Export… writes the game it shows the same way.

#include <QString>

#include "game/GameRecord.h"
#include "screen/CommandHandler.h"

namespace Tessarix {

class MainWindow;
class ScoresheetWindow;
struct TileHooks;

class ExportGameCommand : public CommandHandler {
public:
    ExportGameCommand(const TileHooks& hooks, MainWindow& mainWindow, const ScoresheetWindow& sheet)
        : hooks_(hooks), mainWindow_(mainWindow), sheet_(sheet) {}
    void Execute() override;
    // Asks for the file and writes `record` to it.
    void Export(const GameRecord& record);
    // Writes `record` to `path`; false (after the box) when it could not.
    bool ExportTo(const GameRecord& record, const QString& path);

private:
    const TileHooks& hooks_;
    MainWindow& mainWindow_;
    const ScoresheetWindow& sheet_;
};

}  // namespace Tessarix
