#pragma once
// The windows of the game screen that handle tiles, and what they share. Every tile window gets
// the one ScreenParts of its game screen, so that after an edit of the turn it can bring the
// others up to date; the game screen fills it before any window is created.

#include <functional>

namespace Tessarix {

class Board;
class DragObject;
class FieldTable;
class RecyclePanel;
class Selection;
class TurnEditor;
class WordPanel;

struct ScreenParts {
    // The turn's tiles and the rules that move them; the windows only draw them.
    TurnEditor* turn = nullptr;
    Selection* selection = nullptr;
    DragObject* drag = nullptr;
    WordPanel* rack = nullptr;
    RecyclePanel* exchange = nullptr;
    FieldTable* board = nullptr;
    // The board of the games (not owned): the board view paints it.
    Board* gameBoard = nullptr;
    // After the windows were brought up to date: what shows the turn elsewhere (the move's
    // score, the count on the exchange button) follows. Empty: nothing.
    std::function<void()> turnShown;
};

// After the turn's tiles moved: the drag window is hidden unless it still carries a tile, and
// the rack, the exchange panel and the board view are repainted, then turnShown runs.
void ShowTurnTiles(ScreenParts& parts);

// A dragged tile that no window took goes back to the end of the rack, and no tile stays
// picked up; the drag window is hidden either way.
void ReturnUnclaimedTile(ScreenParts& parts);

}  // namespace Tessarix
