#pragma once
// Dictionary (32812): ends a tile drag and the selection. While a game runs, asks first ("The
// game will be finished. Do you want to edit dictionary anyway?", OK / Cancel, owned by the main
// window); on OK opens the dictionary editor and then stops the game, on Cancel does nothing.
// With no game running it opens the editor at once.

#include "screen/CommandHandler.h"

namespace Tessarix {

class DictionaryEditor;
class GameControl;
class MainWindow;
struct TileHooks;

class DictionaryCommand : public CommandHandler {
public:
    DictionaryCommand(const TileHooks& hooks, GameControl& game, MainWindow& mainWindow,
                      DictionaryEditor& editor)
        : hooks_(hooks), game_(game), mainWindow_(mainWindow), editor_(editor) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    GameControl& game_;
    MainWindow& mainWindow_;
    DictionaryEditor& editor_;
};

}  // namespace Tessarix
