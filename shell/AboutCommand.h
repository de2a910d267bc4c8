#pragma once
// About (40002): ends a tile drag and the selection, then opens the about window over the main
// window, with the title strip's OK button that closes it.

#include "screen/CommandHandler.h"

namespace Tessarix {

class AboutWindow;
struct TileHooks;

class AboutCommand : public CommandHandler {
public:
    AboutCommand(const TileHooks& hooks, AboutWindow& about) : hooks_(hooks), about_(about) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    AboutWindow& about_;
};

}  // namespace Tessarix
