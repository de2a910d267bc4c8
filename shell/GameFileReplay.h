#pragma once
// The replay of a game read from a GCG file, for the replay window: our own record played
// through the rules turn by turn, or another program's game played through our board and
// letters with its marks and the file's scores beside ours.

#include <string>

#include "records/ImportedGame.h"
#include "screen/ReplayWindow.h"

namespace Tessarix {

// With the table and dictionary of `folder` (ending with "/"). Throws ERecord when the game
// does not replay.
ReplayGame BuildReplay(const ImportedGame& game, const std::string& folder);

}  // namespace Tessarix
