#pragma once
// The replay of a game read from a GCG file, for the replay window: our own record played
// through the rules turn by turn as a kept game is, or another program's game played through
// our board and letters with its marks and the file's scores beside ours.

#include <string>

#include "records/ImportedGame.h"
#include "screen/ReplayGame.h"

namespace Tessarix {

// With the table and dictionary of `folder` (ending with "/"). Throws ERecord when another
// program's game does not go on our board.
ReplayGame BuildReplay(const ImportedGame& game, const std::string& folder);

}  // namespace Tessarix
