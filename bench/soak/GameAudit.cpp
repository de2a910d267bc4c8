/*
 * Follows a running game from outside and checks it against its own copy of the board and its own
 * sums of the scores. AfterMove judges the tiles just laid and adds the points gained; AfterTurn
 * then checks tiles, scores, captions and words, and makes the present board the base for the next
 * turn. Within a turn AfterMove has to come first, because it needs the board from before the move
 * and AfterTurn relies on the new sum. Findings gather in one record per game, guarded by mutex_.
 */
#include "soak/GameAudit.h"

#include <numeric>

#include "core/Exceptions.h"
#include "game/MoveChecker.h"
#include "game/TileBag.h"
#include "settings/Settings.h"
#include "soak/BoardAudit.h"

namespace Tessarix::Soak {
namespace {

// Exchanges count towards this run as well as passes; a turn that changes the board sets it back
// to 0.
constexpr int kPassesToEnd = 6;

// Negative codes are empty slots, so the size of the rack is not its number of tiles.
int Tiles(const std::vector<int>& rack) {
    int tiles = 0;
    for (const int code : rack)
        tiles += code >= 0 ? 1 : 0;
    return tiles;
}

bool HasTiles(const BoardGrid& grid) {
    for (unsigned r = 0; r < grid.Rows(); ++r) {
        for (unsigned c = 0; c < grid.Columns(); ++c) {
            if (!grid.IsEmpty(r, c)) return true;
        }
    }
    return false;
}

}  // namespace

GameAudit::GameAudit(Game& game, Settings& settings, TestSupport::FakeScreenLink& link,
                     const std::map<std::string, Dictionary>& dictionaries)
    : game_(game), settings_(settings), link_(link), dictionaries_(dictionaries) {}

std::vector<GameRecord> GameAudit::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::size_t GameAudit::Games() const {
    std::lock_guard lock(mutex_);
    return records_.size();
}

// Takes the lock itself, unlike Fault. A blank record is added when no game has been set up yet,
// so that the fault has a place; Games() then counts that record too.
void GameAudit::AddFault(const std::string& fault) {
    std::lock_guard lock(mutex_);
    if (records_.empty()) records_.emplace_back();
    Current().faults.push_back(fault);
}

// The caller must already hold mutex_ and a record must exist. The turn counter rises only in
// AfterTurn, so a fault found by AfterMove in the opening turn reads "turn 0", and one found by
// AfterTurn in that same turn reads "turn 1".
void GameAudit::Fault(const std::string& what) {
    Current().faults.push_back("turn " + std::to_string(Current().turns) + ": " + what);
}

// An empty board alone is not enough: after an opening pass it is still empty, and the game would
// be taken for a new one.
bool GameAudit::IsSetUp(const BoardGrid& now) const {
    // The racks are dealt by then; no turn is recorded yet.
    return !HasTiles(now) && game_.Record().turns.empty();
}

void GameAudit::AfterMove() {
    std::lock_guard lock(mutex_);
    if (records_.empty()) return;
    const int index = game_.CurrentIndex();
    Player& mover = *game_.PlayerAt(index);
    const BoardGrid now = game_.GameBoard().Snapshot();
    const std::vector<TilePlacement>& move = mover.LastMove();
    if (move.empty()) Fault("a redraw without a move");

    int changed = 0;
    for (unsigned r = 0; r < now.Rows(); ++r) {
        for (unsigned c = 0; c < now.Columns(); ++c) {
            if (now.Cell(r, c) != before_.Cell(r, c)) ++changed;
        }
    }
    // Each placement changes one square, also where it replaces a joker, so four placements must
    // give four differences from the board before the move.
    if (changed != static_cast<int>(move.size())) Fault("squares outside the move changed");

    // The move laid again as fresh tiles, as a human's would be.
    BoardGrid fresh = before_;
    // Set when a placement lands on a joker that shows the same letter; it decides below which way
    // of scoring applies.
    bool regainsJoker = false;
    for (const TilePlacement& p : move) {
        const auto r = static_cast<unsigned>(p.row);
        const auto c = static_cast<unsigned>(p.column);
        if (now.Cell(r, c) != p.cellValue) Fault("a placement is not on the board");
        if (before_.IsEmpty(r, c)) {
            fresh.SetCell(r, c, p.cellValue + 2 * CellStateStride);
        } else if (before_.IsJoker(r, c) && CellLetter(before_.Cell(r, c)) == p.cellValue) {
            fresh.SetCell(r, c, p.cellValue + 4 * CellStateStride);
            regainsJoker = true;
        } else {
            Fault("a tile was laid over a tile that is not its joker");
        }
    }
    Board check;
    check.Assign(fresh);
    const LetterSet& letters = settings_.Letters();
    const Dictionary& dictionary = dictionaries_.at(Current().language);
    MoveChecker checker(check, dictionary, letters, texts_);
    try {
        // The check runs on the rebuilt board, not the live one, where the tiles are already
        // settled and could not be told from older ones.
        checker.Validate(firstMove_);
    } catch (const Exception& e) {
        Fault("an illegal move: " + e.Message());
    }
    int expected = checker.Score();
    if (regainsJoker) ++Current().jokerRegains;
    if (regainsJoker && Current().level != static_cast<int>(Level::Expert)) {
        // The computer below the expert counts the square of a joker it takes back as a settled
        // tile: the letter laid there scores at face value, without the square's premium, and
        // only in words that hold another new tile. The expert scores the move by the rules.
        BoardGrid settled = fresh;
        for (unsigned r = 0; r < settled.Rows(); ++r) {
            for (unsigned c = 0; c < settled.Columns(); ++c) {
                // CellLetter drops the state, which leaves the plain value of a settled tile.
                if (settled.IsSwapped(r, c)) settled.SetCell(r, c, CellLetter(settled.Cell(r, c)));
            }
        }
        Board scoring;
        scoring.Assign(settled);
        MoveChecker asSettled(scoring, dictionary, letters, texts_);
        try {
            asSettled.Validate(firstMove_);
            // Replaces the score by the rules; if Validate throws, that score stays as the
            // expected one and the fault is noted.
            expected = asSettled.Score();
        } catch (const Exception& e) {
            Fault("a move taking a joker back cannot be scored: " + e.Message());
        }
    }
    // Points since the last move: with a sum of 20 and a score now of 34, the move gained 14.
    const int gained = mover.Score() - sums_[index];
    if (gained <= 0) Fault("a move gained nothing");
    if (gained != expected) {
        Fault("a move scored " + std::to_string(gained) + ", the rules give " +
              std::to_string(expected) + (regainsJoker ? " (a joker taken back)" : ""));
    }
    // The points really given are added, not the expected ones, so a wrongly scored move is
    // reported once and not again on each later turn.
    sums_[index] += gained;
    // Cleared only by a move, so passes before it leave the opening rules in force.
    firstMove_ = false;
    ++Current().moves;
}

void GameAudit::AfterTurn() {
    // The release of a game (a stop, a new game) clears the captions first: not a turn.
    if (link_.Captions().first.empty()) return;
    std::lock_guard lock(mutex_);
    Player* first = game_.PlayerAt(1);
    Player* second = game_.PlayerAt(2);
    // Without both players and a bag there is no game to check.
    if (!first || !second || !game_.Bag()) return;
    const BoardGrid now = game_.GameBoard().Snapshot();

    // A fresh deal opens a new record and resets the board, sums and pass run; it returns early
    // because no turn has been played.
    if (IsSetUp(now)) {
        const GameSettings active = settings_.Active();
        GameRecord record;
        record.language = active.language.Text();
        record.table = active.table;
        record.level = static_cast<int>(active.level);
        record.pool = active.bagSize;
        record.hand = active.rackSize;
        records_.push_back(record);
        before_ = now;
        firstMove_ = true;
        sums_[1] = sums_[2] = 0;
        passRun_ = 0;
        return;
    }
    if (records_.empty()) return;
    GameRecord& game = Current();
    if (game.over) Fault("a turn was played after the game had ended");
    ++game.turns;

    Player& mover = *game_.PlayerAt(game_.CurrentIndex());
    // An unchanged board means a pass or an exchange, and the mover's exchange list tells which
    // counter rises.
    if (now != before_) {
        passRun_ = 0;
    } else {
        ++passRun_;
        ++(mover.ExchangeList().empty() ? game.passes : game.exchanges);
    }

    // Tiles: bag + racks + board = the bag size's tiles, kind by kind.
    const LetterSet& letters = settings_.Letters();
    std::vector<int> counts(static_cast<std::size_t>(letters.TileKinds()), 0);
    bool codesInRange = true;
    // A code outside the range is only flagged, since it would index past the counts.
    const auto count = [&](int code) {
        if (code < 0 || code >= letters.TileKinds()) {
            codesInRange = false;
            return;
        }
        ++counts[static_cast<std::size_t>(code)];
    };
    for (const int code : game_.Bag()->Tiles())
        count(code);
    for (Player* player : {first, second}) {
        if (Tiles(player->Rack()) > game.hand) Fault("a rack holds more than the hand");
        for (const int code : player->Rack()) {
            // Empty slots are skipped here, or they would be flagged as bad codes.
            if (code >= 0) count(code);
        }
    }
    for (unsigned r = 0; r < now.Rows(); ++r) {
        for (unsigned c = 0; c < now.Columns(); ++c) {
            const int value = now.Cell(r, c);
            if (value == EmptyCell) continue;
            // A joker on the board shows a letter but came out of the bag as a joker, so it is
            // counted under the joker's code.
            count(IsJokerState(StateOf(value)) ? letters.JokerCode() : CellLetter(value));
        }
    }
    if (!codesInRange) Fault("a tile code outside the letter set");
    if (counts != settings_.TileCounts()) Fault("tiles were made or lost");

    // Scores: the sums of the moves, as the captions show them.
    for (const int index : {1, 2}) {
        Player& player = *game_.PlayerAt(index);
        // The sums grow only in AfterMove, so a score changed by a pass or an exchange shows up
        // here.
        if (player.Score() != sums_[index]) Fault("a score is not the sum of its moves");
        game.scores[index] = player.Score();
    }
    const auto caption = [](Player& player) {
        return player.Name() + " : " + std::to_string(player.Score());
    };
    if (link_.Captions() != std::make_pair(caption(*first), caption(*second))) {
        Fault("the captions do not show the scores");
    }

    for (const std::string& fault : CheckBoard(now, letters, dictionaries_.at(game.language))) {
        Fault(fault);
    }

    const int hand = game.hand;
    // The second way to end: the bag is empty and every slot of both racks is empty.
    const bool emptied = game_.Bag()->IsEmpty() && first->EmptySlotCount() == hand &&
                         second->EmptySlotCount() == hand;
    game.over = passRun_ == kPassesToEnd || emptied;
    game.endedByPasses = passRun_ == kPassesToEnd;
    game.bagLeft = static_cast<int>(game_.Bag()->Tiles().size());
    game.rackTiles = Tiles(first->Rack()) + Tiles(second->Rack());
    // Must come last: the test for a pass above and the next AfterMove both compare with this
    // board.
    before_ = now;
}

}  // namespace Tessarix::Soak
