#pragma once
// How the program works out the review of a game: with the installation folder's table file,
// dictionary and the player's own words, as a resumed game loads them.

#include "screen/ReviewWindow.h"

namespace Tessarix {

// Reads the installation folder now, on the calling thread; the maker only reads files.
ReviewWindow::Maker InstalledReview();

}  // namespace Tessarix
