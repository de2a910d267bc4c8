/*
 * Answers questions about a recorded game and shortens it when turns are taken back. MoveWords
 * lays a move's tiles on a copy of the board through WithFreshTiles, finds where words start and
 * lets WordPoints read and score each one. BagCount and LastMove work from the turns alone,
 * without replaying them. TakeBackTurns is the one function here that changes a record.
 */
#include "game/GameRecord.h"

#include <algorithm>

namespace Tessarix {
namespace {

bool Occupied(const BoardGrid& grid, unsigned row, unsigned column) {
    return !grid.IsEmpty(row, column);
}

// The points of one word of fresh and settled squares; premiums count under fresh squares only.
int WordPoints(const BoardGrid& grid, unsigned row, unsigned column, bool down,
               const LetterSet& letters, std::string& text, bool& fresh) {
    int sum = 0;
    int factor = 1;
    for (; Occupied(grid, row, column); down ? ++row : ++column) {
        const int cell = grid.Cell(row, column);
        const int value = letters.SquareValue(cell);
        text += letters.ShownLetter(CellLetter(cell));
        sum += value;
        if (!IsFreshState(StateOf(cell))) continue;
        fresh = true;
        switch (static_cast<PremiumKind>(grid.Premium(row, column))) {
            case PremiumKind::DoubleLetter:
                sum += value;
                break;
            case PremiumKind::TripleLetter:
                sum += 2 * value;
                break;
            case PremiumKind::DoubleWord:
                factor *= 2;
                break;
            case PremiumKind::TripleWord:
                factor *= 3;
                break;
            default:
                break;
        }
    }
    return sum * factor;
}

}  // namespace

const LetterSet& LettersOf(const std::string& language) {
    return language == "russian" ? LetterSet::Russian() : LetterSet::English();
}

const LetterSet& GameRecord::Letters() const {
    return LettersOf(settings.language);
}

int BagCount(const GameRecord& record) {
    int count = 0;
    for (const int tiles : record.Letters().TileCounts(record.settings.bag))
        count += tiles;
    count -= static_cast<int>(record.deal[0].size() + record.deal[1].size());
    // An exchange that gives 3 and draws 3 changes nothing; a move that draws 5 lowers the count
    // by 5.
    for (const RecordTurn& turn : record.turns)
        count += static_cast<int>(turn.given.size()) - static_cast<int>(turn.drawn.size());
    return count;
}

std::vector<RecordPlacement> LastMove(const GameRecord& record) {
    for (auto turn = record.turns.rbegin(); turn != record.turns.rend(); ++turn) {
        if (turn->kind == TurnKind::Move) return turn->placements;
    }
    return {};
}

TilePlacement ToTilePlacement(const RecordPlacement& placement) {
    // The added stride marks a joker; LayTile in the hint code tells jokers by the same test.
    return {placement.letter + (placement.joker ? CellStateStride : 0), placement.row,
            placement.column};
}

BoardGrid WithFreshTiles(const BoardGrid& before, const std::vector<RecordPlacement>& placements) {
    BoardGrid grid = before;
    for (const RecordPlacement& p : placements) {
        // Taking a joker back is tested first, so it decides the state even when the joker flag is
        // set too.
        const CellState state = p.takesJoker ? CellState::Swapped
                                : p.joker    ? CellState::FreshJoker
                                             : CellState::Fresh;
        grid.SetCell(static_cast<unsigned>(p.row), static_cast<unsigned>(p.column),
                     MakeCell(p.letter, state));
    }
    return grid;
}

std::vector<RecordWord> MoveWords(const BoardGrid& before,
                                  const std::vector<RecordPlacement>& placements,
                                  const LetterSet& letters) {
    const BoardGrid grid = WithFreshTiles(before, placements);
    std::vector<RecordWord> words;
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            if (!Occupied(grid, row, column)) continue;
            // A word starts only where no tile precedes it, so each is read once. Testing for row
            // 0 first keeps the unsigned row - 1 from wrapping.
            const bool startsDown = row == 0 || !Occupied(grid, row - 1, column);
            const bool startsAcross = column == 0 || !Occupied(grid, row, column - 1);
            for (const bool down : {true, false}) {
                if (down ? !startsDown : !startsAcross) continue;
                std::string text;
                bool fresh = false;
                const int points = WordPoints(grid, row, column, down, letters, text, fresh);
                // A lone tile is no word in that direction, and a word without a fresh tile was
                // there before the move.
                if (text.size() >= 2 && fresh) words.push_back({std::move(text), points});
            }
        }
    }
    return words;
}

void TakeBackTurns(GameRecord& record, int seat, int undone) {
    const int turns = static_cast<int>(record.turns.size());
    undone = std::clamp(undone, 0, turns);
    if (undone == 0) return;
    const int kept = turns - undone;
    record.turns.resize(static_cast<std::size_t>(kept));
    // With 10 turns and 3 undone, 7 are kept and an earlier note at turn 9 drops to 7. Lowering
    // these before the new note is added keeps the list in rising order.
    for (RecordTakeBack& earlier : record.takeBacks)
        earlier.turn = std::min(earlier.turn, kept);
    record.takeBacks.push_back({kept, seat, undone});
    record.finished = false;
}

}  // namespace Tessarix
