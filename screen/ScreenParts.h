#pragma once
// The windows of the game screen that handle tiles, and what they share. Every tile window gets
// the one ScreenParts of its game screen, so that a window that gives up or takes a tile can
// reach the others; the game screen fills it before any window is created.

namespace Tessarix {

class Board;
class DragObject;
class FieldTable;
class RecyclePanel;
class Selection;
class WordPanel;

struct ScreenParts {
    Selection* selection = nullptr;
    DragObject* drag = nullptr;
    WordPanel* rack = nullptr;
    RecyclePanel* exchange = nullptr;
    FieldTable* board = nullptr;
    // The board of the games (not owned): the board view paints it and lays fresh tiles into it.
    Board* gameBoard = nullptr;
};

// A dragged tile that no window took goes back to the end of the rack, and no tile stays
// picked up; the drag window is hidden either way.
void ReturnUnclaimedTile(ScreenParts& parts);

}  // namespace Tessarix
