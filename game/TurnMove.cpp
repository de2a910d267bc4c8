/*
 * Turns a seat's turn into a TurnMove value and that value into one line of text and back. The
 * value is built from the tiles left on the board or from a record's turn. FormatMove and
 * ParseMove share one grammar, so a change to what one writes must be matched in what the other
 * reads.
 */
#include "game/TurnMove.h"

#include "game/RecordLine.h"

namespace Tessarix {

TurnMove TurnMove::Exchange(std::vector<int> given) {
    TurnMove move;
    move.kind = TurnKind::Exchange;
    move.given = std::move(given);
    return move;
}

TurnMove TurnMove::Move(std::vector<RecordPlacement> placements) {
    TurnMove move;
    move.kind = TurnKind::Move;
    move.placements = std::move(placements);
    return move;
}

TurnMove MoveOfTiles(const std::vector<TilePlacement>& laid, const std::vector<int>& given,
                     const BoardGrid& before) {
    // Laid tiles decide the kind: when there are any, the tiles in given are ignored.
    if (laid.empty()) return given.empty() ? TurnMove::Pass() : TurnMove::Exchange(given);
    std::vector<RecordPlacement> placements;
    for (const TilePlacement& placement : laid) {
        RecordPlacement p;
        p.row = placement.row;
        p.column = placement.column;
        // The cell value holds letter and state together, so the letter is split off here; a value
        // of CellStateStride or more is a joker showing that letter.
        p.letter = CellLetter(placement.cellValue);
        p.joker = placement.cellValue >= CellStateStride;
        // A letter on a square whose joker it takes back: settled there for the computer, laid
        // over it (swapped) by a human.
        const int cell = before.Cell(static_cast<unsigned>(p.row), static_cast<unsigned>(p.column));
        // A joker never takes back a joker, and an empty cell is ruled out before its state is
        // asked for.
        p.takesJoker =
            !p.joker && cell != EmptyCell &&
            (StateOf(cell) == CellState::SettledJoker || StateOf(cell) == CellState::Swapped);
        placements.push_back(p);
    }
    return TurnMove::Move(std::move(placements));
}

TurnMove MoveOf(const RecordTurn& turn) {
    TurnMove move;
    move.kind = turn.kind;
    move.placements = turn.placements;
    move.given = turn.given;
    move.score = turn.score;
    return move;
}

std::string FormatMove(const TurnMove& move, const LetterSet& letters) {
    std::string text;
    switch (move.kind) {
        case TurnKind::Move:
            text = "move";
            for (const RecordPlacement& p : move.placements)
                text += ' ' + PlacementText(letters, p);
            break;
        case TurnKind::Exchange:
            text = "exchange " + TilesText(letters, move.given);
            break;
        case TurnKind::Pass:
            text = "pass";
            break;
    }
    // Tests whether a score is present, not its value, so a reckoned 0 is still written as "score
    // 0".
    if (move.score) text += " score " + std::to_string(*move.score);
    return text;
}

TurnMove ParseMove(std::string_view text, const LetterSet& letters) {
    // The reader gets only the first 2048 characters, while the length check below looks at the
    // whole text: 2048 pass, 2049 are refused.
    LineReader reader("move", text.substr(0, kLongestMoveText));
    if (text.size() > kLongestMoveText) reader.Fail("longer than any move");
    if (text.find_first_of("\r\n\t") != std::string_view::npos) reader.Fail("not one line");
    TurnMove move;
    const std::string_view kind = reader.Word();
    if (kind == "move") {
        move.kind = TurnKind::Move;
        // Stopping at "score" means that "move score 5" leaves the loop without a placement and is
        // refused below.
        while (!reader.AtEnd() && reader.Peek() != "score") {
            // Checked before the next word is read, so a 65th tile is refused without being
            // parsed.
            if (move.placements.size() == kMostMoveTiles) reader.Fail("lays too many tiles");
            move.placements.push_back(ReadPlacement(reader, reader.Word(), letters));
        }
        if (move.placements.empty()) reader.Fail("a move lays no tile");
    } else if (kind == "exchange") {
        move.kind = TurnKind::Exchange;
        move.given = reader.Tiles(reader.Word(), letters, false);
        if (move.given.empty()) reader.Fail("an exchange gives nothing back");
        if (move.given.size() > kMostMoveTiles) reader.Fail("gives too many tiles");
    } else if (kind != "pass") {
        // "pass" needs no branch of its own, as a new TurnMove is already a pass.
        reader.Fail("\"" + std::string(kind) + "\" is no kind of turn");
    }
    if (!reader.AtEnd()) {
        reader.Expect("score");
        move.score = reader.Number(0, 1 << 20);
    }
    reader.End();
    return move;
}

}  // namespace Tessarix
