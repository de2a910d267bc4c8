// The controller's record of its game: noted after every turn, written into the player's
// folder, and read back when the program starts again after a game was left unfinished.

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "core/Cp1251.h"
#include "core/FileReplace.h"
#include "dictionary/Dictionary.h"
#include "game/Game.h"
#include "game/KeptGames.h"
#include "game/PlayerFactory.h"
#include "game/RecordFile.h"
#include "game/RecordRestore.h"
#include "game/ScreenLink.h"
#include "game/TileBag.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"

namespace Tessarix {

GameRecord Game::Record() const {
    std::lock_guard lock(recordMutex_);
    return match_ ? match_->Record() : GameRecord{};
}

void Game::ResumeLastGame() {
    const std::string folder = settings_.PlayerFolder();
    if (!options_.keepRecord || folder.empty()) return;
    // Only whether there is something in the record's place: opening a FIFO there would wait.
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(folder + kRecordFileName, error)))
        return;
    resume_ = true;
    try {
        StartGame();
    } catch (...) {
        resume_ = false;
        throw;
    }
}

bool Game::RestoreLastGame() {
    ScreenLink& screen = Screen();
    const std::string path = settings_.PlayerFolder() + kRecordFileName;
    RestoredMatch restored;
    try {
        restored = RestoreMatch(ReadRecordFile(path), settings_.InstallFolder());
    } catch (const Exception& e) {
        std::error_code error;
        const std::string said =
            SetRecordAside(path, error)
                ? TextOf(Text::GameNotRestored)
                : TextOf(Text::RecordNotSetAside) + Utf8ToCp1251(error.message()) + ".";
        screen.RestoreCursor();
        screen.ShowMessageBox(said + "\n(" + e.Message() + ")", TextOf(Text::Warning),
                              ScreenLink::Buttons::Ok);
        return false;
    }
    if (restored.match->Over()) {
        screen.RestoreCursor();
        return false;
    }
    TakeOver(std::move(restored));
    return true;
}

void Game::TakeOver(RestoredMatch&& restored) {
    ScreenLink& screen = Screen();
    // The game goes on with the settings it was started with.
    const RecordSettings recorded = restored.match->Record().settings;
    GameSettings pending = settings_.Pending();
    pending.firstPlayer = recorded.seats[0].type;
    pending.firstPlayerName = recorded.seats[0].name;
    pending.secondPlayer = recorded.seats[1].type;
    pending.secondPlayerName = recorded.seats[1].name;
    pending.language = LanguageSetting::Read(recorded.language);
    pending.bagSize = recorded.bag;
    pending.table = recorded.table;
    // The settings hold one level: the computer's, the second seat's when both are computers;
    // the measuring seat's level is no choice of the settings sheet and stays out of them.
    const int level = recorded.seats[recorded.seats[1].type == SeatKind::Computer ? 1 : 0].level;
    if (level >= static_cast<int>(Level::Easy) && level <= static_cast<int>(Level::Expert))
        pending.level = static_cast<Level>(level);
    pending.rackSize = recorded.hand;
    settings_.SetPending(pending);
    settings_.ApplyPendingSettings();

    // The dictionary first: the match plays with it.
    dictionary_ = std::move(restored.dictionary);
    {
        std::lock_guard lock(recordMutex_);
        match_ = std::move(restored.match);
        dealt_ = true;
        finishedKept_ = false;
    }
    const ReplayPosition& position = match_->Position();
    board_.Assign(position.board);
    screen.RelayoutBoard();
    // The settings now hold the record's hand and bag sizes.
    SeatContext seats = Seats();
    seats.level = static_cast<Level>(recorded.seats[0].level);
    first_ = MakePlayer(recorded.seats[0].type, recorded.seats[0].name, seats);
    seats.level = static_cast<Level>(recorded.seats[1].level);
    second_ = MakePlayer(recorded.seats[1].type, recorded.seats[1].name, seats);
    first_->Restore(position.racks[0], position.scores[0]);
    second_->Restore(position.racks[1], position.scores[1]);
    currentIndex_ = position.current;
    current_ = currentIndex_ == 1 ? first_.get() : second_.get();
    firstMove_ = position.firstMove;
    passCount_ = position.passCount;
    gameOver_ = false;

    screen.ReleaseExchange();
    screen.SetGameShown(true);
    screen.SetTurnFlag(currentIndex_ == 2);
    screen.SetCaptions(Caption(*first_), Caption(*second_));
    screen.ClearRackTiles();
    screen.ClearExchangeTiles();
    screen.ClearSelection();
    // The last move's frame, the bag's count and the racks as their players left them.
    screen.ShowRecord(Record(), Unseen());
    screen.RestoreCursor();
}

SeatContext Game::AtLevel(const SeatContext& seats, int index) const {
    SeatContext seat = seats;
    seat.level = static_cast<Level>(SeatLevel(index));
    return seat;
}

std::vector<int> Game::Unseen() {
    // The player at the device: the one human, or with two humans the one to play next; with
    // two computers the first.
    int side = currentIndex_;
    const bool firstComputer = SeatType(1) == SeatKind::Computer;
    const bool secondComputer = SeatType(2) == SeatKind::Computer;
    if (firstComputer || secondComputer) side = !firstComputer ? 1 : !secondComputer ? 2 : 1;
    Player* other = side == 1 ? second_.get() : first_.get();
    std::vector<int> counts(static_cast<std::size_t>(settings_.Letters().TileKinds()), 0);
    const auto add = [&counts](int code) {
        if (code >= 0 && code < static_cast<int>(counts.size())) ++counts[code];
    };
    if (dealt_) {
        for (const int code : match_->Bag().Tiles())
            add(code);
    }
    if (other) {
        for (const int code : other->Rack())
            add(code);
    }
    return counts;
}

int Game::SeatLevel(int index) const {
    const int level = options_.seatLevels[index - 1];
    if (level > 0) return level;
    // settings.ini may hold any number: below 1 plays as easy, above 4 as normal, and the record
    // keeps the level played.
    const Level set = settings_.ComputerLevel();
    if (set < Level::Easy) return static_cast<int>(Level::Easy);
    return static_cast<int>(set > Level::Expert ? Level::Normal : set);
}

void Game::SaveRecord() {
    bool justFinished = false;
    {
        // The screen learns of the end with the last turn (the scoresheet then offers more).
        std::lock_guard lock(recordMutex_);
        justFinished = gameOver_ && !finishedKept_;
        finishedKept_ = gameOver_;
    }
    Screen().ShowRecord(Record(), Unseen());
    const std::string folder = settings_.PlayerFolder();
    if (!options_.keepRecord || folder.empty()) return;
    // A game that cannot be kept is still played to its end; only the library lacks it.
    if (justFinished && settings_.KeepGames()) {
        KeepGame(settings_.KeptGamesFolder(), Record(), std::time(nullptr));
    }
    std::lock_guard file(recordFileMutex_);
    std::string text;
    {
        std::lock_guard lock(recordMutex_);
        text = FormatRecord(match_->Record());
    }
    // A record that cannot be written must not go unnoticed: the file would hold an earlier
    // turn, and the next start would bring back a stale game. The game itself goes on.
    const std::string path = folder + kRecordFileName;
    std::error_code error;
    if (ReplaceFileContents(path, text, error)) {
        recordSaveReported_ = false;
        return;
    }
    ReportRecordNotSaved(path, error);
}

void Game::ReportRecordNotSaved(const std::string& path, const std::error_code& error) {
    int note = Text::RecordSavedNextTurn;
    if (gameOver_) {
        // Nothing is left to resume of a finished game, so its older record goes: kept, it would
        // bring the game back as unfinished. Should even that fail, the player must know.
        std::error_code removeError;
        std::filesystem::remove(path, removeError);
        note = removeError ? Text::FinishedRecordStays : Text::FinishedRecordRemoved;
        if (note == Text::FinishedRecordRemoved && recordSaveReported_) return;
    } else if (recordSaveReported_.exchange(true)) {
        return;
    }
    recordSaveReported_ = true;
    ScreenLink& screen = Screen();
    screen.ShowMessageBox(TextOf(Text::CantSaveFile) + Utf8ToCp1251(path) + ": " +
                              Utf8ToCp1251(error.message()) + "." + TextOf(note),
                          TextOf(Text::Warning), ScreenLink::Buttons::Ok);
}

void Game::NoteRackOrder(int seat, const std::u16string& rack, bool write) {
    if (seat < 1 || seat > 2 || !signals_.awaitingMove || !running_) return;
    const LetterSet& letters = settings_.Letters();
    std::vector<int> order;
    for (const char16_t letter : rack) {
        const int code = letters.LetterCode(ToNarrow(letter));
        if (code >= 0) order.push_back(code);
    }
    const std::string folder = settings_.InstallFolder();
    std::lock_guard file(recordFileMutex_);
    std::string text;
    {
        std::lock_guard lock(recordMutex_);
        if (!match_ || match_->Record().rackOrders[seat - 1] == order) return;
        match_->NoteRackOrder(seat, std::move(order));
        text = FormatRecord(match_->Record());
    }
    // A rack that cannot be written now is written with the next turn.
    if (write && options_.keepRecord && !folder.empty())
        ReplaceFileContents(folder + kRecordFileName, text);
}

void Game::StartMatch(std::uint32_t seed) {
    RecordSettings recorded;
    recorded.language = settings_.Language() == LanguageKind::Russian ? "russian" : "english";
    recorded.table = settings_.Table();
    recorded.bag = settings_.BagSize();
    recorded.hand = settings_.RackSize();
    for (int index = 1; index <= 2; ++index) {
        recorded.seats[index - 1] = {
            SeatType(index) == SeatKind::Computer ? SeatKind::Computer : SeatKind::Human,
            SeatLevel(index), PlayerAt(index)->Name()};
    }
    {
        std::lock_guard lock(recordMutex_);
        match_.emplace(recorded, seed, board_.Snapshot(), *dictionary_, texts_);
        dealt_ = true;
        finishedKept_ = false;
        recordSaveReported_ = false;
    }
    const ReplayPosition& position = match_->Position();
    first_->Restore(position.racks[0], 0);
    second_->Restore(position.racks[1], 0);
}

}  // namespace Tessarix
