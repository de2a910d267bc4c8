#include "game/Match.h"

#include <algorithm>
#include <functional>

#include "ai/ComputerPlayer.h"
#include "ai/JokerSwaps.h"
#include "ai/LetterCounts.h"
#include "core/Board.h"
#include "core/Exceptions.h"
#include "game/MoveChecker.h"
#include "game/RecordReplay.h"
#include "game/TileBag.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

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

}  // namespace

Match::Match(const RecordSettings& settings, std::uint32_t seed, BoardGrid table,
             const Dictionary& dictionary, const TextTable& texts)
    : table_(std::move(table)), dictionary_(&dictionary), texts_(&texts) {
    record_.settings = settings;
    record_.seed = seed;
    letters_ = &record_.Letters();
    bag_ = std::make_unique<TileBag>([seed] { return seed; });
    bag_->Fill(letters_->TileCounts(settings.bag));
    bag_->Shuffle();
    position_.board = table_;
    for (int seat = 0; seat < 2; ++seat) {
        std::vector<int>& rack = position_.racks[seat];
        rack.assign(static_cast<std::size_t>(settings.hand), -1);
        const std::vector<int> dealt = bag_->Draw(settings.hand);
        std::copy(dealt.begin(), dealt.end(), rack.begin());
        record_.deal[seat] = dealt;
    }
}

Match::Match(const Match& other)
    : record_(other.record_),
      table_(other.table_),
      dictionary_(other.dictionary_),
      texts_(other.texts_),
      letters_(other.letters_),
      bag_(std::make_unique<TileBag>(*other.bag_)),
      position_(other.position_),
      ownJokersFirst_(other.ownJokersFirst_) {}

Match& Match::operator=(const Match& other) {
    if (this != &other) *this = Match(other);
    return *this;
}

Match::Match(Match&&) noexcept = default;
Match& Match::operator=(Match&&) noexcept = default;
Match::~Match() = default;

Match Match::Rebuild(const GameRecord& record, BoardGrid table, const Dictionary& dictionary,
                     const TextTable& texts, int turn) {
    RecordReplay replay(record, std::move(table), dictionary, texts);
    replay.PlayTo(turn < 0 ? static_cast<int>(record.turns.size()) : turn);
    return replay.TakeMatch();
}

void Match::Fail(const std::string& what) const {
    throw ERecord("turn " + std::to_string(position_.turn + 1) + ": " + what);
}

TurnOutcome Match::Play(int seat, const TurnMove& move) {
    if (position_.over) Fail("comes after the end of the game");
    if (seat != position_.current) Fail("is played by the wrong seat");
    std::vector<int> rack = position_.racks[seat - 1];
    RecordTurn turn;
    turn.seat = seat;
    turn.kind = move.kind;
    turn.rack = rack;

    // Every check first: a refused move changes nothing.
    switch (move.kind) {
        case TurnKind::Move: {
            if (move.placements.empty()) Fail("a move lays no tile");
            CheckMove(move);
            TakeTiles(seat, move, rack);
            turn.score = JudgeMove(move);
            turn.words = MoveWords(position_.board, move.placements, *letters_);
            turn.placements = move.placements;
            break;
        }
        case TurnKind::Exchange:
            if (move.given.empty()) Fail("an exchange gives nothing back");
            for (const int code : move.given) {
                if (code < 0 || code >= letters_->TileKinds() || !Take(rack, code))
                    Fail("gives back a tile the rack does not hold");
            }
            turn.given = move.given;
            break;
        case TurnKind::Pass:
            break;
    }
    if (move.kind != TurnKind::Move && move.score.value_or(0) != 0) Fail("scores without a move");

    if (move.kind == TurnKind::Move) {
        for (const RecordPlacement& p : move.placements) {
            const TilePlacement placed = ToTilePlacement(p);
            position_.board.SetCell(static_cast<unsigned>(placed.row),
                                    static_cast<unsigned>(placed.column), placed.cellValue);
        }
        position_.scores[seat - 1] += turn.score;
        position_.firstMove = false;
        position_.passCount = 0;
    } else {
        if (move.kind == TurnKind::Exchange) bag_->ReturnTiles(move.given);
        ++position_.passCount;
    }
    position_.racks[seat - 1] = std::move(rack);
    turn.drawn = Refill(position_.racks[seat - 1]);
    if (position_.passCount == kPassesToEnd) position_.over = true;
    turn.totals[0] = position_.scores[0];
    turn.totals[1] = position_.scores[1];
    position_.current = 3 - seat;
    ++position_.turn;
    record_.turns.push_back(turn);
    record_.finished = position_.over;
    return {std::move(turn), position_.over};
}

void Match::CheckMove(const TurnMove& move) const {
    const BoardGrid& board = position_.board;
    std::vector<std::pair<int, int>> squares;
    for (const RecordPlacement& p : move.placements) {
        if (p.row < 0 || p.column < 0 || p.row >= static_cast<int>(board.Rows()) ||
            p.column >= static_cast<int>(board.Columns()) ||
            board.Premium(static_cast<unsigned>(p.row), static_cast<unsigned>(p.column)) <=
                static_cast<int>(PremiumKind::NoSquare)) {
            Fail("lays a tile off the board");
        }
        if (p.letter < 0 || p.letter >= letters_->TileKinds() || p.letter == letters_->JokerCode())
            Fail("lays no letter of the game");
        if (std::find(squares.begin(), squares.end(), std::pair{p.row, p.column}) !=
            squares.end()) {
            Fail("lays two tiles on one square");
        }
        squares.emplace_back(p.row, p.column);
        const int cell = board.Cell(static_cast<unsigned>(p.row), static_cast<unsigned>(p.column));
        if (p.takesJoker) {
            if (p.joker || cell == EmptyCell || !IsJokerState(StateOf(cell)) ||
                CellLetter(cell) != p.letter) {
                Fail("takes back a joker that is not there");
            }
        } else if (cell != EmptyCell) {
            Fail("lays a tile on an occupied square");
        }
    }
}

int Match::JudgeMove(const TurnMove& move) const {
    Board checked;
    checked.Assign(WithFreshTiles(position_.board, move.placements));
    MoveChecker checker(checked, *dictionary_, *letters_, *texts_);
    checker.Validate(position_.firstMove);
    const int rules = checker.Score();
    if (!move.score || *move.score == rules) return rules;
    // The computer leaves the words through a square whose joker it takes back out of its
    // score, so only its other moves must score exactly what the rules give.
    const int seat = position_.current;
    const bool computer = record_.settings.seats[seat - 1].type == SeatKind::Computer;
    const bool takesJoker = std::any_of(move.placements.begin(), move.placements.end(),
                                        [](const RecordPlacement& p) { return p.takesJoker; });
    if (computer && takesJoker) return *move.score;
    Fail("scores " + std::to_string(*move.score) + " where the rules give " +
         std::to_string(rules));
}

// The tiles of a move leave the rack the way the seat's own turn takes them: a human's board
// is read square by square, each letter from its first slot, a joker first from the jokers the
// move takes back, then from the rack. The expert (and the
// measuring seat) lays its tiles in the move's order: a letter laid on a board joker takes
// that joker back, and the joker laid next is that one, never one of the rack. The other levels
// turn the letters of board jokers into jokers for their search, take the last of those swaps
// first and give back the ones they did not use.
void Match::TakeTiles(int seat, const TurnMove& move, std::vector<int>& rack) const {
    const int joker = letters_->JokerCode();
    const RecordSeat& who = record_.settings.seats[seat - 1];
    if (who.type != SeatKind::Computer) {
        int regained = 0;
        for (const RecordPlacement& p : move.placements) {
            if (p.takesJoker) ++regained;
        }
        for (const RecordPlacement& p : move.placements) {
            if (p.joker) {
                // A joker taken back is laid again before one of the rack; records of the
                // program that laid the rack's first (and lost the one taken back) replay so.
                if (!ownJokersFirst_ && regained > 0) {
                    --regained;
                    continue;
                }
                if (Take(rack, joker)) continue;
                if (regained-- > 0) continue;
                Fail("lays a joker the rack does not hold");
            }
            if (!Take(rack, p.letter)) Fail("lays a letter the rack does not hold");
        }
        return;
    }
    if (who.level == static_cast<int>(Level::Expert) || who.level == kOneLineExpertLevel ||
        who.level == kTopScoreLevel) {
        int freed = 0;
        for (const RecordPlacement& p : move.placements) {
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
    LetterCounts counts = CountLetters(rack, *letters_);
    JokerSwapList swaps;
    if (!position_.firstMove) swaps = PrepareJokerSwaps(position_.board, rack, counts, *letters_);
    for (const RecordPlacement& p : move.placements) {
        if (p.takesJoker) {
            if (swaps.empty() || swaps.back().row != p.row || swaps.back().column != p.column) {
                Fail("takes back a joker the computer could not take");
            }
            swaps.pop_back();
            continue;
        }
        if (!Take(rack, p.joker ? joker : p.letter)) Fail("lays a tile the rack does not hold");
    }
    UndoJokerSwaps(swaps, position_.board, rack, *letters_);
}

std::vector<int> Match::Refill(std::vector<int>& rack) {
    std::vector<int> drawn;
    if (bag_->IsEmpty()) {
        const int hand = record_.settings.hand;
        if (EmptySlots(position_.racks[0]) == hand && EmptySlots(position_.racks[1]) == hand) {
            position_.over = true;
        }
        return drawn;
    }
    drawn = bag_->Draw(EmptySlots(rack));
    // As a player keeps its tiles: the ones held, highest code first, then the new ones.
    std::sort(rack.begin(), rack.end(), std::greater<>());
    std::copy(drawn.begin(), drawn.end(), std::find(rack.begin(), rack.end(), -1));
    return drawn;
}

void Match::TakeBack(int seat, int undone) {
    GameRecord record = record_;
    TakeBackTurns(record, seat, undone);
    *this = Rebuild(record, table_, *dictionary_, *texts_);
}

SeatView Match::View(int seat) const {
    SeatView view;
    view.seat = seat;
    view.board = position_.board;
    view.rack = position_.racks[seat - 1];
    view.scores[0] = position_.scores[0];
    view.scores[1] = position_.scores[1];
    view.turn = position_.turn;
    view.current = position_.current;
    view.firstMove = position_.firstMove;
    view.passCount = position_.passCount;
    view.over = position_.over;
    view.bagCount = static_cast<int>(bag_->Tiles().size());
    view.unseen = UnseenTiles(position_, *bag_, seat, *letters_);
    return view;
}

void Match::NoteHint(int seat) {
    ++record_.hints[seat - 1];
}

void Match::NoteRackOrder(int seat, std::vector<int> order) {
    record_.rackOrders[seat - 1] = std::move(order);
}

}  // namespace Tessarix
