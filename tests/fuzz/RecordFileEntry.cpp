/*
 * Feeds arbitrary text to the record parser and checks a record that parses in two ways. Formatted
 * and parsed again, it must equal itself; replayed on a small board, it must keep its tile counts
 * after each step. The result is empty when nothing is wrong, and a refusal by the parser or the
 * replay is accepted if it carries a message.
 */
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFile.h"
#include "fuzz/FuzzEntries.h"
#include "game/RecordFile.h"
#include "game/RecordReplay.h"

namespace Tessarix::Fuzz {
namespace {

// The 7 x 7 board of the game tests: the star at (3, 3), a double word at (3, 4), a double
// letter at (2, 3).
BoardGrid SmallBoard() {
    BoardGrid board(7, 7);
    board.SetPremium(3, 3, PremiumKind::Start);
    board.SetPremium(3, 4, PremiumKind::DoubleWord);
    board.SetPremium(2, 3, PremiumKind::DoubleLetter);
    return board;
}

// Every two-letter word of the language, so that a replay can get past a move.
const Dictionary& TwoLetterWords(const LetterSet& letters) {
    // The dictionaries outlive the call, so the pairs are added on first use only: 26 x 26 = 676
    // words for English. The choice is by address, so a copy of the English set would get the
    // Russian words.
    static Dictionary english;
    static Dictionary russian;
    Dictionary& dictionary = &letters == &LetterSet::English() ? english : russian;
    if (dictionary.WordCount(2) == 0) {
        for (const char a : letters.Alphabet()) {
            for (const char b : letters.Alphabet())
                dictionary.AddWord(std::string{a, b});
        }
    }
    return dictionary;
}

// Tiles are neither made nor lost: the bag, the racks and the board hold the bag size's pool.
std::string CheckTiles(const RecordReplay& replay, const GameRecord& record) {
    const LetterSet& letters = record.Letters();
    std::vector<int> counts(static_cast<std::size_t>(letters.TileKinds()), 0);
    for (const int code : replay.Bag().Tiles())
        ++counts[static_cast<std::size_t>(code)];
    for (const auto& rack : replay.Position().racks) {
        for (const int code : rack) {
            // A negative code is an empty slot and would index before the vector.
            if (code >= 0) ++counts[static_cast<std::size_t>(code)];
        }
    }
    const BoardGrid& board = replay.Position().board;
    for (unsigned row = 0; row < board.Rows(); ++row) {
        for (unsigned column = 0; column < board.Columns(); ++column) {
            const int value = board.Cell(row, column);
            if (value == EmptyCell) continue;
            if (!IsSettledState(StateOf(value))) return "a replayed board holds a fresh tile";
            // A joker on the board carries the letter it stands for, but it left the pool as a
            // joker. With states 34 apart, value 50 is letter 16 as a joker and counts under
            // JokerCode.
            ++counts[static_cast<std::size_t>(IsJokerState(StateOf(value)) ? letters.JokerCode()
                                                                           : CellLetter(value))];
        }
    }
    if (counts != letters.TileCounts(record.settings.bag)) return "a replay made or lost tiles";
    return {};
}

}  // namespace

std::string RecordFile(std::string_view input) {
    GameRecord record;
    try {
        record = ParseRecord(input);
    } catch (const ERecord& e) {
        return e.Message().empty() ? "a refusal without a message" : "";
    }
    const std::string written = FormatRecord(record);
    try {
        // Records are compared, not texts, as the input may be laid out differently from
        // FormatRecord's output.
        if (!(ParseRecord(written) == record)) return "the record reads back differently";
    } catch (const ERecord& e) {
        return "a record as written is refused: " + e.Message();
    }
    try {
        RecordReplay replay(record, SmallBoard(), TwoLetterWords(record.Letters()));
        while (!replay.AtEnd()) {
            replay.Step();
            if (std::string fault = CheckTiles(replay, record); !fault.empty()) return fault;
        }
    } catch (const ERecord& e) {
        // A record that parses may still be impossible on this board or with these words, so a
        // refusal ends the run normally.
        if (e.Message().empty()) return "a replay refused without a message";
    }
    return {};
}

}  // namespace Tessarix::Fuzz
