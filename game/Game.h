#pragma once
// The one game controller of the program. It runs a whole game on a thread of its own (the game
// thread); the user-interface thread starts and stops games and hands over the human's moves.
// The two threads meet only through the controller's events and flags and the screen link.
//
// Order of calls and waits:
//
//   user-interface thread              game thread
//   StartGame: StopGame, then
//     running, a new thread  -------->  RunGame: prepare (settings, bag, board, dictionary,
//                                         players, racks), then PlayTurn until the game is over
//                                         PlayTurn, human seat: reset MoveReady, EnableInput,
//   Done button: MoveReady  -------->      wait MoveReady; check the board; commit, refill
//                                         PlayTurn, computer seat: search, commit, refill
//                                         game over: reset ResultsClosed, SetResults,
//                                         ShowResults (waits for the screen),
//   winner board OK: ResultsClosed --->     wait ResultsClosed
//                                         GameEnded set, ThreadIdle set, thread returns
//   StopGame: stopRequested, MoveReady, ResultsClosed set, the screen's waits abandoned, then
//   wait GameEnded and join the thread; ResetGame.
//   TakeBack (a human turn waits): StopGame, the record shortened, then a new thread whose
//     prepare restores the shortened record (as a resumed game) in place of the deal.
//
// Every wait of the game thread is woken by StopGame, so StopGame never deadlocks: a human turn
// and the results wait on events that StopGame sets (each checks the stop flag after the event
// was reset and before it waits), the computer search polls the stop flag, and the screen
// link's waiting calls return once StopGame abandons them. No game thread outlives the Game: a
// new game, StopGame and the destructor join the previous thread.
//
// Files of the installation: a Table that is not a table file of the folder is replaced by the
// first one, and a box says so; a table or dictionary that cannot be read or is damaged stops
// the start with a box naming it, and the screen offers the settings sheet (the program goes on).

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "core/Board.h"
#include "core/Clock.h"
#include "core/ManualResetEvent.h"
#include "core/Player.h"
#include "core/TurnSignals.h"
#include "game/GameRecord.h"
#include "game/Match.h"
#include "game/TakeBack.h"
#include "settings/SettingKinds.h"

namespace Tessarix {

class Dictionary;
class OffensiveWords;
class ScreenLink;
class Settings;
class TextTable;
class TileBag;
struct HintPosition;
struct RestoredMatch;
struct SeatContext;

// What the process-wide controller takes from the system and a test replaces.
struct GameOptions {
    std::chrono::milliseconds computerPause{100};  // after every computer turn
    SecondsClock bagClock = SystemSeconds;         // seeds the bag's shuffle
    SecondsClock exchangeClock = SystemSeconds;    // seeds the computer's exchange draw
    // Writes the game's record into the installation folder after every turn.
    bool keepRecord = true;
    // The level of each seat's computer in place of the settings' one; 0 keeps the settings'.
    int seatLevels[2] = {0, 0};
};

class Game {
public:
    // The process-wide controller with the process-wide board, settings and texts, created on
    // first use.
    static Game& Instance();

    Game(Board& board, Settings& settings, const TextTable& texts, GameOptions options = {});
    // Stops a running game and joins its thread. The screen must have been unbound (or still
    // be alive) by then.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The screen that the next games drive; set by the user interface at start-up and set to
    // null before the screen goes away. Without a screen nothing is shown and boxes answer Ok.
    void SetScreen(ScreenLink* screen);
    // The board of the games, which the board view paints and lays fresh tiles into.
    Board& GameBoard() { return board_; }

    // "New game" confirmed: stops a running game, then starts a new game thread with the
    // pending settings. Throws EThread when the thread cannot be started.
    void StartGame();
    // Stops a running game and waits until its thread has left; never deadlocks with a game
    // thread that is waiting for the screen. Also ends a game thread that still waits for the
    // winner board to be closed. Does nothing when no game thread exists.
    void StopGame();
    // A game is being prepared or played (not when its results are shown).
    bool IsRunning() const { return running_; }
    // A human turn is waiting for the Done button.
    bool IsAwaitingMove() const { return signals_.awaitingMove; }

    // Program start: when the last game's record (kRecordFileName in the player's folder)
    // says it was not finished, a game thread continues it where it stopped. A record that
    // cannot be restored is set aside, and the game thread says so in a message box.
    void ResumeLastGame();
    // The record of the current or last game, up to its last finished turn.
    GameRecord Record() const;

    // Take back (user-interface thread): whether it is possible now, or why not; it is only
    // while a human turn waits for the Done button.
    TakeBackState CanTakeBack() const;
    // Stops the game thread and starts it again on the record without the turns taken back,
    // restored the way a resumed game is, and written at once. False when not possible now.
    bool TakeBack();

    // The Done button: the human's move (or exchange, or pass) is ready.
    void MoveReady();

    // User-interface thread: the player's own word lists were rewritten (My dictionary's OK).
    // A running game reads its language's list again, with the words deleted gone: at once
    // while a human turn waits for Done (its move is checked with them), else before the next
    // turn, so that the computer and the move checker use them from then on.
    void UserWordsChanged();

    // What the tiles laid this turn would score, judged by the game's own checker on a copy of
    // the board. User-interface thread, while a human turn waits for the Done button (the game
    // thread waits then, and only that thread changes the dictionary); NoTiles at any other time.
    struct MovePreview {
        enum class State { NoTiles, Invalid, Valid };
        State state = State::NoTiles;
        int score = 0;
    };
    MovePreview PreviewMove() const;
    // The winner board's OK: the game thread may finish the game.
    void ResultsClosed();
    // The hint's copy of the position at the start of the human turn waiting for its move (not
    // valid at any other time). User-interface thread, as PreviewMove.
    HintPosition HintStart() const;
    // The player was shown a hint made from HintStart's position: counted in the record, which
    // is saved as after a turn. False, and nothing counted, when that turn is no longer waiting.
    bool NoteHint(int seat, std::size_t turn);
    // That turn still waits for its move (a take-back since makes it another).
    bool HintTurnWaiting(int seat, std::size_t turn) const;
    // User-interface thread, while a human turn waits: the rack as its player arranged it on
    // the screen (a shuffle, a drag, Done), kept in the record so that a resumed game shows it
    // again; written at once when `write` (a turn's end writes the record anyway).
    // The rack is the letters shown, "*" a joker (never a letter in the rack).
    void NoteRackOrder(int seat, const std::u16string& rack, bool write);

    // The state of the current game, for readers that have waited for the game thread to be
    // idle: the tests and the soak's audit (bench/soak), which check every turn against it.
    Player* PlayerAt(int index);  // 1 or 2; null when no game has been set up
    int CurrentIndex() const { return currentIndex_; }
    const TileBag* Bag() const { return dealt_ ? &match_->Bag() : nullptr; }
    Dictionary* CurrentDictionary() { return dictionary_.get(); }
    bool FirstMove() const { return firstMove_; }
    const TurnSignals& Signals() const { return signals_; }
    // Set when the game thread has left RunGame / is about to end; reset when a game starts.
    const ManualResetEvent& GameEndedEvent() const { return gameEnded_; }
    const ManualResetEvent& ThreadIdleEvent() const { return threadIdle_; }

private:
    void ThreadProcedure();
    void RunGame();
    // False when no game is to be played (a resumed record that was finished or set aside).
    bool PrepareGame();
    // The resumed game's position in place of the deal; false when there is none.
    bool RestoreLastGame();
    // The game thread's part of a take-back: the position of the shortened record.
    bool RestoreTakenBack(GameRecord record);
    // Players, match, board and screen from a restored record.
    void TakeOver(RestoredMatch&& restored);
    void PlayTurn();
    // The dictionary with the player's words as the lists now hold them, when they changed; a
    // dictionary that can no longer be read leaves the game with the words it had.
    void ReloadUserWords();
    void FinishTurn();
    // A new game's match, both racks dealt from the seeded bag.
    void StartMatch(std::uint32_t seed);
    // Writes the record; a failure is told once (until a save succeeds again) and tried again
    // after the next turn.
    void SaveRecord();
    // The player learns that the record could not be written, with what became of the file.
    void ReportRecordNotSaved(const std::string& path, const std::error_code& error);
    // Asks whether to add a word missing from the dictionary; true when it was added.
    bool OfferMissingWord(const std::string& word);
    void ShowResults();
    void FatalError(const std::string& text, const std::string& caption);
    // A file of the installation kept the game from starting: reported with the text, the game
    // stopped and the settings sheet offered; the program goes on.
    void GameFileError(const std::string& text);
    // Clears the flags, then what ReleaseGame clears.
    void ResetGame();
    // Releases the game's objects and empties the board and the screen's game parts.
    void ReleaseGame();
    void ShowRack(Player& player);
    SeatSetting SeatType(int index) const;
    int SeatLevel(int index) const;
    // The tiles the player at the device has not seen, counted by tile code.
    std::vector<int> Unseen();
    // The context the seats of this game are made with, from the settings applied and the
    // game's board, dictionary and screen; reads the offensive-word list beside the dictionary
    // when the setting asks for it.
    SeatContext Seats();
    // The seat's context with its computer's level.
    SeatContext AtLevel(const SeatContext& seats, int index) const;
    std::string Caption(const Player& player) const;
    std::string TextOf(int number) const;
    ScreenLink& Screen() const;

    std::unique_ptr<Player> first_;
    std::unique_ptr<Player> second_;
    Player* current_ = nullptr;
    bool firstMove_ = true;
    int currentIndex_ = 1;
    Board& board_;
    std::unique_ptr<Dictionary> dictionary_;
    // The words the computer and the hint list leave out in this game; none when the setting
    // is off.
    std::shared_ptr<const OffensiveWords> avoided_;
    int passCount_ = 0;
    std::atomic<bool> resume_{false};
    std::atomic<bool> userWordsChanged_{false};
    // Set by TakeBack before the game thread starts, taken by that thread; cleared by StopGame
    // once the thread is joined, so a new game never finds it.
    std::optional<GameRecord> takenBack_;
    bool turnFinished_ = false;
    std::vector<int> rackBefore_;  // the current player's rack when its turn began
    int scoreBefore_ = 0;
    // The game's state and record: the game thread plays its turns into it, the user-interface
    // thread reads the record and adds its notes (hints, rack orders), each under recordMutex_.
    // Kept after the game is released, for Record; a new game replaces it.
    mutable std::mutex recordMutex_;
    std::optional<Match> match_;
    bool dealt_ = false;         // match_ is the game set up now (not one released)
    bool finishedKept_ = false;  // the game's end was saved (and the game kept) already
    std::atomic<bool> recordSaveReported_{false};  // a failed save told, none succeeded since
    // One writer of the record file at a time (the game thread after a turn, the user-interface
    // thread for a rack arranged), each writing the record as it then stands.
    std::mutex recordFileMutex_;
    TurnSignals signals_;  // stopRequested and MoveReadyEvent
    std::atomic<bool> gameOver_{false};
    std::atomic<bool> running_{false};

    Settings& settings_;
    const TextTable& texts_;
    GameOptions options_;
    std::atomic<ScreenLink*> screen_{nullptr};

    ManualResetEvent gameEnded_;
    ManualResetEvent threadIdle_;
    ManualResetEvent resultsClosed_;
    std::thread thread_;
};

}  // namespace Tessarix
