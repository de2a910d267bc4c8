#pragma once
// The kept games of a folder read into summaries, newest first. A file that is no finished
// record (damaged, cut short, hand-edited) is skipped with a note naming it and why; a review
// note that cannot be read only loses the game its review.

#include <string>
#include <vector>

#include "library/GameSummary.h"

namespace Tessarix {

struct LibraryIndex {
    std::vector<GameSummary> games;  // newest first
    std::vector<std::string> notes;  // "NAME: why", 8-bit
};

// `folder` ends with "/"; a missing folder is an empty library.
LibraryIndex ReadLibrary(const std::string& folder);

}  // namespace Tessarix
