/*
 * Reads the input as a GCG file, checks the order and the seats of its turns, and then uses the
 * game twice more. If it carries a record, that record is written and read again, and in any case
 * the turns are replayed on a fixed board. A refusal by ERecord is accepted for the input and for
 * the replay, but not for a record written here.
 */
#include "dictionary/Dictionary.h"
#include "fuzz/FuzzEntries.h"
#include "records/GcgReader.h"
#include "records/GcgWriter.h"
#include "records/ImportedReplay.h"

namespace Tessarix::Fuzz {
namespace {

// A 15 x 15 board with the star in the middle and a premium of each kind.
BoardGrid FifteenSquares() {
    BoardGrid board(15, 15);
    for (unsigned row = 0; row < 15; ++row) {
        for (unsigned column = 0; column < 15; ++column)
            board.SetPremium(row, column, PremiumKind::Plain);
    }
    // Rows and columns count from 0, so 7 is the middle of 15.
    board.SetPremium(7, 7, PremiumKind::Start);
    board.SetPremium(0, 0, PremiumKind::TripleWord);
    board.SetPremium(1, 1, PremiumKind::DoubleWord);
    board.SetPremium(5, 5, PremiumKind::TripleLetter);
    board.SetPremium(7, 3, PremiumKind::DoubleLetter);
    return board;
}

}  // namespace

std::string GcgFile(std::string_view input) {
    ImportedGame game;
    try {
        game = ReadGcg(input);
    } catch (const ERecord& e) {
        return e.Message().empty() ? "a refusal without a message" : "";
    }
    int line = 0;
    for (const ImportedTurn& turn : game.turns) {
        if (turn.seat != 1 && turn.seat != 2) return "a turn of a third seat";
        if (turn.line <= line) return "turns out of the file's order";
        line = turn.line;
        if (turn.kind == ImportedKind::Move && turn.placements.empty()) return "a move of no tile";
    }
    if (game.record) {
        // Our own record, written again, reads back the same.
        try {
            const ImportedGame again = ReadGcg(WriteGcg(*game.record, FifteenSquares()));
            if (!again.record || !(*again.record == *game.record)) {
                return "our record reads back differently";
            }
        } catch (const ERecord& e) {
            return "our record as written is refused: " + e.Message();
        }
    }
    try {
        const Dictionary dictionary;
        const std::vector<ImportedPosition> positions =
            ReplayImported(game, FifteenSquares(), dictionary);
        // The position before the first turn counts too: three turns give four positions.
        if (positions.size() != game.turns.size() + 1) return "a position missing";
    } catch (const ERecord& e) {
        // Searching backwards from index 0 can match only at the very start, which makes this a
        // test for the prefix.
        if (e.Message().rfind("line ", 0) != 0) return "a replay refused without its line";
    }
    return {};
}

}  // namespace Tessarix::Fuzz
