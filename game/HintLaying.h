#pragma once
// Lays a hint's tiles as this turn's tiles, through the turn editor's own rules, as if the
// player had dragged each one from the rack: first every tile of the turn goes back to the rack
// (a joker taken back returns to its square), then each tile is picked up from the rack and
// dropped on its square; a joker gets its letter as the joker letter box would give it, and a
// letter dropped on a board joker takes that joker back. An exchange puts its tiles on the
// exchange list instead. The player can still change the tiles, or press Done.

#include "game/HintList.h"

namespace Tessarix {

class LetterSet;
class TurnEditor;

// False, with every tile of the turn back on the rack, when the rack lacks a tile or a square
// refuses it (the hint was not made for this rack and board).
bool LayHint(TurnEditor& turn, const HintRow& hint, const LetterSet& letters);

}  // namespace Tessarix
