#include "game/RecordReplay.h"

#include <algorithm>
#include <functional>

#include "ai/ComputerPlayer.h"
#include "ai/JokerSwaps.h"
#include "ai/LetterCounts.h"
#include "core/Board.h"
#include "game/MoveChecker.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

constexpr int kPassesToEnd = 6;

// The first slot holding the code becomes empty; false when none holds it.
bool Take(std::vector<int>& rack, int code) {
    const auto found = std::find(rack.begin(), rack.end(), code);
    if (found == rack.end()) return false;
    *found = -1;
    return true;
}

int EmptySlots(const std::vector<int>& rack) {
    return static_cast<int>(std::count(rack.begin(), rack.end(), -1));
}

std::string TurnName(int number) {
    return "turn " + std::to_string(number);
}

}  // namespace

RecordReplay::RecordReplay(const GameRecord& record, BoardGrid table, const Dictionary& dictionary)
    : record_(record), dictionary_(dictionary), letters_(record.Letters()) {
    const std::uint32_t seed = record.seed;
    bag_ = std::make_unique<TileBag>([seed] { return seed; });
    bag_->Fill(letters_.TileCounts(record.settings.bag));
    bag_->Shuffle();
    position_.board = std::move(table);
    for (int seat = 0; seat < 2; ++seat) {
        std::vector<int>& rack = position_.racks[seat];
        rack.assign(static_cast<std::size_t>(record.settings.hand), -1);
        const std::vector<int> dealt = bag_->Draw(record.settings.hand);
        std::copy(dealt.begin(), dealt.end(), rack.begin());
        if (dealt != record.deal[seat]) {
            throw ERecord("the deal of seat " + std::to_string(seat + 1) +
                          " is not what the seed deals");
        }
    }
}

RecordReplay::~RecordReplay() = default;

void RecordReplay::Fail(const std::string& what) const {
    throw ERecord(TurnName(position_.turn + 1) + ": " + what);
}

void RecordReplay::PlayTo(int turn) {
    while (!AtEnd() && position_.turn < turn)
        Step();
}

void RecordReplay::Step() {
    if (AtEnd() || !bag_) Fail("is not in the record");
    const RecordTurn& turn = record_.turns[static_cast<std::size_t>(position_.turn)];
    if (position_.over) Fail("comes after the end of the game");
    if (turn.seat != position_.current) Fail("is played by the wrong seat");
    std::vector<int>& rack = position_.racks[turn.seat - 1];
    if (turn.rack != rack) Fail("starts from another rack");

    switch (turn.kind) {
        case TurnKind::Move:
            PlayMove(turn, rack);
            position_.scores[turn.seat - 1] += turn.score;
            position_.firstMove = false;
            position_.passCount = 0;
            break;
        case TurnKind::Exchange:
            for (const int code : turn.given) {
                if (!Take(rack, code)) Fail("gives back a tile the rack does not hold");
            }
            bag_->ReturnTiles(turn.given);
            ++position_.passCount;
            break;
        case TurnKind::Pass:
            ++position_.passCount;
            break;
    }
    if (turn.kind != TurnKind::Move && turn.score != 0) Fail("scores without a move");
    Refill(turn, rack);
    if (position_.passCount == kPassesToEnd) position_.over = true;
    if (turn.totals[0] != position_.scores[0] || turn.totals[1] != position_.scores[1]) {
        Fail("has other totals than its moves give");
    }
    position_.current = 3 - position_.current;
    ++position_.turn;
}

void RecordReplay::PlayMove(const RecordTurn& turn, std::vector<int>& rack) {
    BoardGrid& board = position_.board;
    std::vector<std::pair<int, int>> squares;
    bool takesJoker = false;
    for (const RecordPlacement& p : turn.placements) {
        const auto row = static_cast<unsigned>(p.row);
        const auto column = static_cast<unsigned>(p.column);
        if (board.Premium(row, column) <= static_cast<int>(PremiumKind::NoSquare)) {
            Fail("lays a tile off the board");
        }
        if (std::find(squares.begin(), squares.end(), std::pair{p.row, p.column}) !=
            squares.end()) {
            Fail("lays two tiles on one square");
        }
        squares.emplace_back(p.row, p.column);
        const int cell = board.Cell(row, column);
        if (p.takesJoker) {
            takesJoker = true;
            if (cell == EmptyCell || !IsJokerState(StateOf(cell)) || CellLetter(cell) != p.letter) {
                Fail("takes back a joker that is not there");
            }
        } else if (cell != EmptyCell) {
            Fail("lays a tile on an occupied square");
        }
    }

    Board checked;
    checked.Assign(WithFreshTiles(board, turn.placements));
    const TextTable texts("english");
    MoveChecker checker(checked, dictionary_, letters_, texts);
    try {
        checker.Validate(position_.firstMove);
    } catch (const ECheckWord& word) {
        Fail("the word " + word.Message() + " is not in the dictionary");
    } catch (const ECheck& rule) {
        Fail(rule.Message());
    }
    const std::vector<RecordWord> words = MoveWords(board, turn.placements, letters_);
    if (words != turn.words) Fail("forms other words than the record says");
    // The computer leaves the words through a square whose joker it takes back out of its
    // score, so only its other moves must score exactly what the rules give.
    const bool computer = record_.settings.seats[turn.seat - 1].type == SeatKind::Computer;
    if (turn.score != checker.Score() && !(computer && takesJoker)) {
        Fail("scores " + std::to_string(turn.score) + " where the rules give " +
             std::to_string(checker.Score()));
    }

    TakeTiles(turn, rack);
    for (const RecordPlacement& p : turn.placements) {
        const TilePlacement placed = ToTilePlacement(p);
        board.SetCell(static_cast<unsigned>(placed.row), static_cast<unsigned>(placed.column),
                      placed.cellValue);
    }
}

// The tiles of a move leave the rack the way the seat's own turn takes them: a human's board
// is read square by square, each letter and joker from its first slot. The expert (and the
// measuring seat) lays its tiles in the record's order: a letter laid on a board joker takes
// that joker back, and the joker laid next is that one, never one of the rack. The other levels
// turn the letters of board jokers into jokers for their search, take the last of those swaps
// first and give back the ones they did not use.
void RecordReplay::TakeTiles(const RecordTurn& turn, std::vector<int>& rack) const {
    const int joker = letters_.JokerCode();
    const RecordSeat& seat = record_.settings.seats[turn.seat - 1];
    if (seat.type != SeatKind::Computer) {
        int regained = 0;
        for (const RecordPlacement& p : turn.placements) {
            if (p.takesJoker) ++regained;
        }
        for (const RecordPlacement& p : turn.placements) {
            if (p.joker) {
                if (Take(rack, joker)) continue;
                if (regained-- > 0) continue;
                Fail("lays a joker the rack does not hold");
            }
            if (!Take(rack, p.letter)) Fail("lays a letter the rack does not hold");
        }
        return;
    }
    if (seat.level == 4 || seat.level == kOneLineExpertLevel || seat.level == kTwoPartExpertLevel ||
        seat.level == kTopScoreLevel) {
        int freed = 0;
        for (const RecordPlacement& p : turn.placements) {
            if (p.joker && freed > 0) {
                --freed;
                continue;
            }
            if (p.takesJoker) ++freed;
            if (!Take(rack, p.joker ? joker : p.letter)) Fail("lays a tile the rack does not hold");
        }
        if (freed > 0) Fail("takes back a joker it does not lay again");
        return;
    }
    LetterCounts counts = CountLetters(rack, letters_);
    JokerSwapList swaps;
    if (!position_.firstMove) swaps = PrepareJokerSwaps(position_.board, rack, counts, letters_);
    for (const RecordPlacement& p : turn.placements) {
        if (p.takesJoker) {
            if (swaps.empty() || swaps.back().row != p.row || swaps.back().column != p.column) {
                Fail("takes back a joker the computer could not take");
            }
            swaps.pop_back();
            continue;
        }
        if (!Take(rack, p.joker ? joker : p.letter)) Fail("lays a tile the rack does not hold");
    }
    UndoJokerSwaps(swaps, position_.board, rack, letters_);
}

void RecordReplay::Refill(const RecordTurn& turn, std::vector<int>& rack) {
    std::vector<int> drawn;
    if (bag_->IsEmpty()) {
        const int hand = record_.settings.hand;
        if (EmptySlots(position_.racks[0]) == hand && EmptySlots(position_.racks[1]) == hand) {
            position_.over = true;
        }
    } else {
        drawn = bag_->Draw(EmptySlots(rack));
        // As a player keeps its tiles: the ones held, highest code first, then the new ones.
        std::sort(rack.begin(), rack.end(), std::greater<>());
        std::copy(drawn.begin(), drawn.end(), std::find(rack.begin(), rack.end(), -1));
    }
    if (drawn != turn.drawn) Fail("draws other tiles than the bag gives");
}

std::vector<int> UnseenTiles(const ReplayPosition& position, const TileBag& bag, int seat,
                             const LetterSet& letters) {
    std::vector<int> counts(static_cast<std::size_t>(letters.TileKinds()), 0);
    for (const int code : bag.Tiles())
        ++counts[static_cast<std::size_t>(code)];
    for (const int code : position.racks[2 - seat]) {
        if (code >= 0) ++counts[static_cast<std::size_t>(code)];
    }
    return counts;
}

}  // namespace Tessarix
