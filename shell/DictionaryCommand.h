#pragma once
// Dictionary (32812): ends a tile drag and the selection and opens the dictionary editor. A
// running game goes on under it: the words the editor's OK keeps count in that game from then
// on (the user interface tells the game), and its Cancel changes nothing.

#include "screen/CommandHandler.h"

namespace Tessarix {

class DictionaryEditor;
struct TileHooks;

class DictionaryCommand : public CommandHandler {
public:
    DictionaryCommand(const TileHooks& hooks, DictionaryEditor& editor)
        : hooks_(hooks), editor_(editor) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    DictionaryEditor& editor_;
};

}  // namespace Tessarix
