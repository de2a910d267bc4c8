#pragma once
// Open… (40014, Game menu): a GCG file chosen in the file dialog is read and shown in the
// replay window, turn by turn; a game we wrote ourselves is restored exactly and can be
// reviewed. A file that cannot be read gives a box naming the file and the line; nothing else
// changes (the game in progress goes on under the replay).

#include <QString>

#include "screen/CommandHandler.h"

namespace Tessarix {

class MainWindow;
class ReplayWindow;
class ReviewWindow;
struct TileHooks;

class OpenGameCommand : public CommandHandler {
public:
    OpenGameCommand(const TileHooks& hooks, MainWindow& mainWindow, ReplayWindow& replay,
                    ReviewWindow& review)
        : hooks_(hooks), mainWindow_(mainWindow), replay_(replay), review_(review) {}
    void Execute() override;
    // Reads the file and opens its replay; false (after the box) when it cannot be read.
    bool OpenFile(const QString& path);

private:
    const TileHooks& hooks_;
    MainWindow& mainWindow_;
    ReplayWindow& replay_;
    ReviewWindow& review_;
};

}  // namespace Tessarix
