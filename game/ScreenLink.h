#pragma once
// Everything the game asks of the game screen. The game calls these operations from the game
// thread; the screen implements them on the user-interface thread and answers the game only
// through Game's entry points (MoveReady, ResultsClosed, StartGame, StopGame) and by laying
// fresh tiles into the Board while a human turn waits.
//
// Threads:
//  - Operations marked "waits" return only after the user-interface thread has done them (or
//    after AbandonWaits); all the others may be queued and return at once, in call order.
//  - While stopping (StopGame, the destructor of Game) the game also calls the non-waiting
//    operations from the user-interface thread itself: they must then take effect without
//    waiting for anything.
//  - A waiting operation must never keep the game thread waiting once AbandonWaits has been
//    called: StopGame runs on the user-interface thread and waits for the game thread, so a
//    message box that the user-interface thread has not shown yet, or is showing, would
//    otherwise never be answered. ScreenReplies does this bookkeeping for an implementation.
//
// Texts cross as 8-bit Windows-1251 (Cp1251.h converts); letters of tiles as UTF-16, with "*"
// for a joker whose letter is not chosen.

#include <string>
#include <vector>

#include "core/CursorControl.h"
#include "game/GameRecord.h"

namespace Tessarix {

// As a CursorControl it shows the wait cursor while a game is prepared and while the computer
// searches.
class ScreenLink : public CursorControl {
public:
    enum class Buttons { Ok, OkCancel };
    enum class Answer { Ok, Cancel };

    // Main window: whether the user can touch the game screen. Input is disabled before every
    // attempt of a turn; a human turn enables it while it waits for the Done button.
    virtual void DisableInput() = 0;
    virtual void EnableInput() = 0;

    // Board view: after a new board was loaded (or the board was cleared), take its dimensions,
    // rebuild the back buffer and repaint.
    virtual void RelayoutBoard() = 0;
    // Board view: after a move was written into the board, rebuild the back buffer and repaint.
    virtual void RedrawBoard() = 0;
    // A tile being dragged goes back to the rack and the drag window is hidden.
    virtual void CancelDrag() = 0;
    // No tile stays picked up; the window that held the selection is repainted.
    virtual void ClearSelection() = 0;

    // Rack panel: shows no tiles.
    virtual void ClearRackTiles() = 0;
    // Rack panel: appends one tile and shows it; letter 0 is ignored.
    virtual void AddRackTile(char16_t letter, bool joker) = 0;

    // Exchange panel: a copy of the letters dropped on it, in drop order ("*" for a joker). Read
    // by a human turn after the Done button; the screen does not change the list meanwhile. Best
    // kept readable from the game thread (under a lock); an implementation that asks the
    // user-interface thread instead must treat it as a waiting operation (empty when abandoned).
    virtual std::u16string ExchangeTileList() = 0;
    // Exchange panel: its list becomes empty.
    virtual void ClearExchangeTiles() = 0;
    // Exchange panel hidden (its visibility flag cleared), the exchange button released and
    // repainted: the state at the start and end of every turn.
    virtual void ReleaseExchange() = 0;

    // Status bar (it repaints itself after each of these): both captions, the first player's at
    // the left, 8-bit texts.
    virtual void SetCaptions(const std::string& first, const std::string& second) = 0;
    // Status bar: whether the turn marker is shown at all.
    virtual void SetGameShown(bool shown) = 0;
    // Status bar: the marker points at the first (false) or the second (true) player.
    virtual void SetTurnFlag(bool second) = 0;
    virtual void ToggleTurn() = 0;

    // Board view, status bar and scoresheet: the game's record as it stands, at the deal and
    // after every turn, and the tiles the player at the device has not seen (the bag and the
    // other seat's rack, counted by tile code); the last move is marked on the board, the bag's
    // count shown and the scoresheet filled. Optional.
    virtual void ShowRecord(const GameRecord&, const std::vector<int>& /*unseen*/) {}

    // Winner board: the five strings stored for its next showing (scores as decimal text).
    virtual void SetResults(const std::string& winner, const std::string& firstName,
                            const std::string& secondName, const std::string& firstScore,
                            const std::string& secondScore) = 0;
    // Waits: the winner board is on screen and the main window disabled when this returns.
    // Its OK button later calls Game::ResultsClosed.
    virtual void ShowResults() = 0;

    // Waits: a modal box owned by the main window, with the text, the caption and the
    // buttons; returns the button pressed. Abandoned boxes answer Cancel (Ok when it is the
    // only button).
    virtual Answer ShowMessageBox(const std::string& text, const std::string& caption,
                                  Buttons buttons) = 0;

    // After a fatal error: the program ends normally (status 0) once the game thread has
    // returned. Must not wait for the game thread.
    virtual void EndProgram() = 0;
    // After a game could not start for a file of the installation (a dictionary or table that
    // is missing or damaged, already reported): the settings sheet opens, so that the player
    // can choose again. Must not wait for the game thread.
    virtual void OfferSettings() = 0;

    // Any thread: every waiting operation now pending returns at once, and later ones return
    // at once without showing anything, until ResumeWaits. Called by StopGame before it waits
    // for the game thread; the screen may close a box it is showing for the game.
    virtual void AbandonWaits() = 0;
    // User-interface thread, before a new game thread starts: waiting operations wait again.
    virtual void ResumeWaits() = 0;
};

}  // namespace Tessarix
