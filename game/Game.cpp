#include "game/Game.h"

#include <system_error>
#include <utility>

#include "ai/OffensiveWords.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "dictionary/UserWords.h"
#include "game/PlayerFactory.h"
#include "game/ScreenLink.h"
#include "game/SilentScreen.h"
#include "game/TileBag.h"
#include "game/TurnMove.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

// The game thread of the Game running on this thread, if any.
thread_local const Game* currentGameThread = nullptr;

// Stands in for the screen while none is bound.
SilentScreen& NoScreenInstance() {
    static SilentScreen none;
    return none;
}

}  // namespace

Game& Game::Instance() {
    static Board board;
    static Game game(board, Settings::Instance(), TextTable::Instance());
    return game;
}

Game::Game(Board& board, Settings& settings, const TextTable& texts, GameOptions options)
    : board_(board), settings_(settings), texts_(texts), options_(std::move(options)) {
    threadIdle_.Set();  // no game thread yet
}

Game::~Game() {
    StopGame();
    ResetGame();
}

void Game::SetScreen(ScreenLink* screen) {
    screen_ = screen;
}

ScreenLink& Game::Screen() const {
    ScreenLink* screen = screen_;
    return screen ? *screen : NoScreenInstance();
}

std::string Game::TextOf(int number) const {
    return texts_.GetText(number);
}

Player* Game::PlayerAt(int index) {
    return index == 1 ? first_.get() : second_.get();
}

void Game::MoveReady() {
    signals_.moveReady.Set();
}

void Game::ResultsClosed() {
    resultsClosed_.Set();
}

void Game::StartGame() {
    StopGame();
    Screen().ResumeWaits();
    gameEnded_.Reset();
    threadIdle_.Reset();
    // Set here rather than on the new thread, so that a stop coming while the game is still
    // being prepared is never lost.
    signals_.stopRequested = false;
    running_ = true;
    try {
        thread_ = std::thread(&Game::ThreadProcedure, this);
    } catch (const std::system_error&) {
        running_ = false;
        gameEnded_.Set();
        threadIdle_.Set();
        throw EThread();
    }
}

void Game::StopGame() {
    if (currentGameThread == this) {
        // The fatal path on the game thread itself: nothing to wait for, the thread is leaving.
        if (running_.exchange(false)) {
            signals_.stopRequested = true;
            signals_.moveReady.Set();
            ResetGame();
            Screen().DisableInput();
        }
        return;
    }
    if (!thread_.joinable()) return;
    const bool wasRunning = running_.exchange(false);
    signals_.stopRequested = true;
    signals_.moveReady.Set();
    resultsClosed_.Set();
    Screen().AbandonWaits();
    gameEnded_.Wait();
    thread_.join();
    takenBack_.reset();
    if (wasRunning) {
        ResetGame();
        Screen().DisableInput();
    }
}

void Game::ThreadProcedure() {
    currentGameThread = this;
    RunGame();
    threadIdle_.Set();
}

void Game::RunGame() {
    try {
        if (!PrepareGame()) {
            running_ = false;
            gameEnded_.Set();
            Screen().RestoreCursor();
            return;
        }
        while (!gameOver_ && !signals_.stopRequested) {
            turnFinished_ = false;
            PlayTurn();
            if (passCount_ == Match::kPassesToEnd) gameOver_ = true;
            if (turnFinished_) SaveRecord();
        }
        Screen().ReleaseExchange();
        if (gameOver_ && !signals_.stopRequested) ShowResults();
        gameEnded_.Set();
        Screen().RestoreCursor();
        return;
    } catch (const EDictFile& e) {
        GameFileError(e.Message());
    } catch (const EMapFile& e) {
        GameFileError(e.Message());
    } catch (const ETableFile&) {
        GameFileError(TextOf(Text::NoTableFiles));
    } catch (const std::exception& e) {
        // Nothing else is expected here; end the program the way a failure report would.
        FatalError(e.what() + TextOf(Text::WillBeClosed), TextOf(Text::UnexpectedError));
    } catch (...) {
        FatalError(TextOf(Text::WillBeClosed), TextOf(Text::UnexpectedError));
    }
    gameEnded_.Set();
}

void Game::FatalError(const std::string& text, const std::string& caption) {
    try {
        ScreenLink& screen = Screen();
        screen.RestoreCursor();
        screen.ShowMessageBox(text, caption, ScreenLink::Buttons::Ok);
        StopGame();
        screen.EndProgram();
    } catch (...) {
        // The screen failed while reporting a failure: the thread must still end cleanly.
    }
}

void Game::GameFileError(const std::string& text) {
    try {
        ScreenLink& screen = Screen();
        screen.RestoreCursor();
        screen.ShowMessageBox(text + TextOf(Text::ChooseOtherSettings), TextOf(Text::Warning),
                              ScreenLink::Buttons::Ok);
        // A stop from outside (the window closing) meanwhile wants no sheet.
        const bool stopped = signals_.stopRequested;
        StopGame();
        if (!stopped) screen.OfferSettings();
    } catch (...) {
        // The screen failed while reporting: the thread must still end cleanly.
    }
}

bool Game::PrepareGame() {
    ScreenLink& screen = Screen();
    ReleaseGame();
    screen.EnableInput();
    screen.ShowWaitCursor();

    // The seed is read once, so that the record holds exactly what ordered the bag.
    const std::uint32_t seed = options_.bagClock();
    if (resume_.exchange(false)) return RestoreLastGame();
    if (takenBack_) return RestoreTakenBack(*std::exchange(takenBack_, std::nullopt));
    settings_.ApplyPendingSettings();
    screen.ReleaseExchange();

    const std::string missingTable = settings_.ReplaceMissingTable();
    if (!missingTable.empty()) {
        screen.ShowMessageBox(TextOf(Text::TableMissing) + missingTable +
                                  TextOf(Text::TableInstead) + settings_.Table() + ".",
                              TextOf(Text::Warning), ScreenLink::Buttons::Ok);
    }
    board_.Load(settings_.TablePath());
    screen.RelayoutBoard();

    dictionary_ = std::make_unique<Dictionary>();
    dictionary_->Load(settings_.DictionaryPath(), settings_.Letters());
    LoadUserWords(*dictionary_, settings_.UserWordsPath());

    const SeatContext seats = Seats();
    first_ = MakePlayer(settings_.FirstPlayer(), settings_.FirstPlayerName(), AtLevel(seats, 1));
    second_ = MakePlayer(settings_.SecondPlayer(), settings_.SecondPlayerName(), AtLevel(seats, 2));
    StartMatch(seed);

    screen.SetGameShown(true);
    screen.SetTurnFlag(false);
    screen.SetCaptions(first_->Name() + " : 0", second_->Name() + " : 0");

    currentIndex_ = 1;
    current_ = first_.get();
    firstMove_ = true;
    passCount_ = 0;
    gameOver_ = false;

    screen.ClearRackTiles();
    screen.ClearExchangeTiles();
    screen.ClearSelection();
    screen.RestoreCursor();

    SaveRecord();
    return true;
}

SeatContext Game::Seats() {
    avoided_ =
        settings_.AvoidOffensiveWords() ? OffensiveWords::Beside(dictionary_->Path()) : nullptr;
    return {board_,
            *dictionary_,
            settings_.Letters(),
            settings_.RackSize(),
            settings_.ComputerLevel(),
            texts_,
            signals_,
            Screen(),
            options_.computerPause,
            options_.exchangeClock,
            settings_.BagSize(),
            avoided_};
}

void Game::PlayTurn() {
    ScreenLink& screen = Screen();
    if (SeatType(currentIndex_) != SeatKind::Computer) ShowRack(*current_);
    rackBefore_ = current_->Rack();
    scoreBefore_ = current_->Score();

    bool recheck = false;
    while (!signals_.stopRequested) {
        ReloadUserWords();
        screen.DisableInput();
        // After a word was added, the same board is checked again without a new Done.
        if (!recheck) signals_.moveReady.Reset();
        recheck = false;
        try {
            current_->TakeTurn(firstMove_);
        } catch (const ECheckWord& e) {
            recheck = OfferMissingWord(e.Message());
            continue;
        } catch (const ECheck& e) {
            screen.ShowMessageBox(e.Message(), TextOf(Text::WrongMove), ScreenLink::Buttons::Ok);
            continue;
        }
        screen.EnableInput();
        if (signals_.stopRequested) return;
        FinishTurn();
        return;
    }
}

bool Game::OfferMissingWord(const std::string& word) {
    ScreenLink& screen = Screen();
    std::string text = TextOf(Text::WordPrefix) + word + TextOf(Text::IsAbsent);
    if (!settings_.UseCustomDictionary()) {
        screen.ShowMessageBox(text, TextOf(Text::WrongMove), ScreenLink::Buttons::Ok);
        return false;
    }
    text += TextOf(Text::AddWordQuestion);
    const auto answer =
        screen.ShowMessageBox(text, TextOf(Text::WrongMove), ScreenLink::Buttons::OkCancel);
    if (answer != ScreenLink::Answer::Ok || signals_.stopRequested) return false;
    dictionary_->AddWord(word);
    const std::string path = settings_.UserWordsPath();
    if (std::error_code error; !AppendUserWord(path, word, error)) {
        // The word counts in this game all the same; the player learns that it was not kept.
        screen.ShowMessageBox(
            TextOf(Text::CantSaveFile) + Utf8ToCp1251(path) + ": " + error.message() + ".",
            TextOf(Text::Warning), ScreenLink::Buttons::Ok);
    }
    // A word the dictionary cannot hold (too long) would be asked about for ever.
    return dictionary_->Contains(word);
}

void Game::UserWordsChanged() {
    userWordsChanged_ = true;
    // While a human turn waits for Done, the game thread reads no word until this thread sets
    // MoveReady.
    if (running_ && signals_.awaitingMove && !signals_.moveReady.IsSet()) ReloadUserWords();
}

void Game::ReloadUserWords() {
    if (!userWordsChanged_.exchange(false) || !dictionary_) return;
    try {
        Dictionary fresh;
        fresh.Load(dictionary_->Path(), settings_.Letters());
        LoadUserWords(fresh, settings_.UserWordsPath());
        // In place: the players and the move checker hold this dictionary.
        *dictionary_ = std::move(fresh);
    } catch (const Exception&) {
        // The game's words stay as they were.
    }
}

void Game::FinishTurn() {
    ScreenLink& screen = Screen();
    auto& laid = current_->LastMove();
    TurnMove move = MoveOfTiles(laid, current_->ExchangeList(), board_.Snapshot());
    // A computer's own reckoning of its move; a human's move scores what the rules give.
    if (move.kind == TurnKind::Move && SeatType(currentIndex_) == SeatKind::Computer) {
        move.score = current_->Score() - scoreBefore_;
    }
    TurnOutcome outcome;
    {
        std::lock_guard lock(recordMutex_);
        outcome = match_->Play(currentIndex_, move);
    }
    if (!laid.empty()) {
        for (const TilePlacement& placement : laid) {
            board_.SetCell(static_cast<unsigned>(placement.row),
                           static_cast<unsigned>(placement.column), placement.cellValue);
        }
        screen.RedrawBoard();
        laid.clear();
    }
    const ReplayPosition& position = match_->Position();
    current_->Restore(position.racks[currentIndex_ - 1], position.scores[currentIndex_ - 1]);
    firstMove_ = position.firstMove;
    passCount_ = position.passCount;
    // Six turns without a tile end the game once the turn is saved (RunGame).
    if (outcome.over && passCount_ != Match::kPassesToEnd) gameOver_ = true;
    turnFinished_ = true;

    screen.ToggleTurn();
    screen.SetCaptions(Caption(*first_), Caption(*second_));

    if (currentIndex_ == 1) {
        currentIndex_ = 2;
        current_ = second_.get();
    } else {
        currentIndex_ = 1;
        current_ = first_.get();
    }

    screen.ClearRackTiles();
    screen.ReleaseExchange();
    screen.ClearExchangeTiles();

    // Any seat that is not the computer's is a human's, as the player factory decides.
    if (SeatType(1) != SeatKind::Computer && SeatType(2) != SeatKind::Computer) {
        screen.ShowMessageBox(current_->Name() + TextOf(Text::Turn), "Vellora",
                              ScreenLink::Buttons::Ok);
    }
}

void Game::ShowResults() {
    ScreenLink& screen = Screen();
    resultsClosed_.Reset();
    running_ = false;
    const int firstScore = first_->Score();
    const int secondScore = second_->Score();
    std::string winner = TextOf(Text::Friendship);
    if (firstScore > secondScore) winner = first_->Name();
    if (secondScore > firstScore) winner = second_->Name();
    screen.SetResults(winner, first_->Name(), second_->Name(), std::to_string(firstScore),
                      std::to_string(secondScore));
    screen.CancelDrag();
    screen.ClearSelection();
    screen.SetGameShown(false);
    screen.SetTurnFlag(false);
    screen.ShowResults();
    // A stop that came before the reset above is seen here; a later one sets the event.
    if (!signals_.stopRequested) resultsClosed_.Wait();
}

void Game::ResetGame() {
    running_ = false;
    signals_.stopRequested = true;
    ReleaseGame();
}

void Game::ReleaseGame() {
    ScreenLink& screen = Screen();
    screen.SetCaptions("", "");
    screen.SetGameShown(false);
    screen.SetTurnFlag(false);
    {
        std::lock_guard lock(recordMutex_);
        dealt_ = false;
    }
    board_.Clear();
    screen.RelayoutBoard();
    screen.ClearRackTiles();
    // The players hold the dictionary, so they go first.
    current_ = nullptr;
    first_.reset();
    second_.reset();
    dictionary_.reset();
    avoided_.reset();
}

void Game::ShowRack(Player& player) {
    ScreenLink& screen = Screen();
    const LetterSet& letters = settings_.Letters();
    screen.ClearRackTiles();
    for (const int code : player.Rack()) {
        if (code < 0) continue;
        screen.AddRackTile(ToWide(letters.ShownLetter(code)), code == letters.JokerCode());
    }
}

SeatSetting Game::SeatType(int index) const {
    return index == 1 ? settings_.FirstPlayer() : settings_.SecondPlayer();
}

std::string Game::Caption(const Player& player) const {
    return player.Name() + " : " + std::to_string(player.Score());
}

}  // namespace Tessarix
