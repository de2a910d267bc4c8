/*
 * Computes the points of laying a word on the board, or 0 when a cross word rules it out.
 * ScoreMove walks the word's squares once and sums the main word and the cross word of each new
 * tile; a cross word must be accepted by the dictionary, not be among the board's words and not
 * repeat another word of the move. The main word itself is not looked up. Verdicts are remembered
 * per direction, square and letter, and hold only while the board and its word list stay
 * unchanged.
 */
#include "ai/MoveScorer.h"

#include <algorithm>
#include <string>

#include "core/PremiumFactors.h"

namespace Tessarix {
namespace {

// Size of the buffer in LookUp; a longer cross word is cut to fit and then refused for its length.
constexpr int kMaxCrossWord = 64;

}  // namespace

MoveScorer::MoveScorer(const SearchBoard& board, const Dictionary& dictionary,
                       const BoardWordList& boardWords, const LetterSet& letters,
                       const OffensiveWords* avoided)
    : board_(board),
      dictionary_(dictionary),
      boardWords_(boardWords),
      letters_(letters),
      avoided_(avoided) {
    for (int c = 0; c < 256; ++c) {
        valueOf_[c] = letters.LetterValue(static_cast<char>(c));
        const int code = letters.LetterCode(static_cast<char>(c));
        // The verdict masks have 32 bits, so a letter with code 32 or above gets -1 and is looked
        // up anew each time.
        codeOf_[c] = code >= 0 && code < letters.Length() && code < 32 ? code : -1;
    }
    const std::size_t squares = static_cast<std::size_t>(board.Rows()) * board.Columns();
    for (int d = 0; d < 2; ++d) {
        // Two masks per square, because a clear accepted bit alone could not tell a refused letter
        // from one not yet asked about.
        known_[d].assign(squares, 0);
        accepted_[d].assign(squares, 0);
    }
}

// Letter i of the cross word, counted from its start. A word laid across (d 0) is crossed
// downwards, hence the step of a whole row. With 2 tiles before the square, i = 0 is two steps
// back and i = 2 is the new letter, which is not on the board yet.
char MoveScorer::CrossLetter(int d, int square, char letter, int i) const {
    const SearchBoard::CrossRun& run =
        board_.Cross(d == 0 ? Direction::Across : Direction::Down, square);
    const int step = d == 0 ? board_.Columns() : 1;
    if (i == run.before) return letter;
    return board_.Shown(square + (i - run.before) * step);
}

bool MoveScorer::Accepted(int d, int square, char letter) {
    const int code = codeOf_[static_cast<unsigned char>(letter)];
    const std::uint32_t bit = code >= 0 ? 1u << code : 0u;
    // A bit of 0 never matches, which sends letters without a code to LookUp.
    if (known_[d][square] & bit) return (accepted_[d][square] & bit) != 0;
    return LookUp(d, square, letter, bit);
}

bool MoveScorer::LookUp(int d, int square, char letter, std::uint32_t bit) {
    const SearchBoard::CrossRun& run =
        board_.Cross(d == 0 ? Direction::Across : Direction::Down, square);
    const int length = run.before + run.after + 1;
    char text[kMaxCrossWord];
    for (int i = 0; i < length && i < kMaxCrossWord; ++i)
        text[i] = CrossLetter(d, square, letter, i);
    const std::string_view word(text, static_cast<std::size_t>(std::min(length, kMaxCrossWord)));
    const bool accepted =
        length <= kMaxCrossWord && !boardWords_.Contains(word) && InDictionary(word);
    if (bit != 0) {
        known_[d][square] |= bit;
        if (accepted) accepted_[d][square] |= bit;
    }
    return accepted;
}

bool MoveScorer::SameCross(int d, const CrossWord& a, const CrossWord& b) const {
    // Equal lengths also keep i within both words in the loop below.
    if (a.length != b.length) return false;
    for (int i = 0; i < a.length; ++i) {
        if (CrossLetter(d, a.square, a.letter, i) != CrossLetter(d, b.square, b.letter, i)) {
            return false;
        }
    }
    return true;
}

int MoveScorer::ScoreMove(std::string_view word, int row, int column, Direction direction) {
    const int length = static_cast<int>(word.size());
    const int lastRow = direction == Direction::Down ? row + length - 1 : row;
    const int lastColumn = direction == Direction::Across ? column + length - 1 : column;
    // The word is straight, so its two ends settle whether all of it is inside. The slower path
    // also takes words over the length limit.
    if (!board_.Inside(row, column) || !board_.Inside(lastRow, lastColumn) ||
        length > Dictionary::kLongestWord) {
        return ScoreOffBoard(word, row, column, direction);
    }
    const int d = direction == Direction::Across ? 0 : 1;
    const int step = board_.Step(direction);
    int index = board_.Index(row, column);
    int mainSum = 0;
    int mainMultiplier = 1;
    int crossTotal = 0;
    int crosses = 0;
    for (int p = 0; p < length; ++p, index += step) {
        const SearchBoard::Square& square = board_.At(index);
        // A tile already there counts its plain value: premiums apply to newly laid tiles only.
        // The word's letter is not compared with it, so the caller must pass a word that fits.
        if (square.letter >= 0) {
            mainSum += square.value;
            continue;
        }
        const char letter = word[p];
        const int tile = valueOf_[static_cast<unsigned char>(letter)] * square.letterTimes;
        const SearchBoard::CrossRun& run = square.cross[d];
        if (run.before + run.after > 0) {
            if (!Accepted(d, index, letter)) return 0;
            const CrossWord cross{index, letter, run.before + run.after + 1};
            // A cross word equal to the main word would form the same word twice in one move.
            if (cross.length == length) {
                int i = 0;
                while (i < length && CrossLetter(d, index, letter, i) == word[i])
                    ++i;
                if (i == length) return 0;
            }
            for (int c = 0; c < crosses; ++c) {
                if (SameCross(d, crosses_[c], cross)) return 0;
            }
            crosses_[crosses++] = cross;
            // A tile worth 4 beside tiles worth 5 on a square that doubles the word adds (4 + 5) *
            // 2 = 18. The same tile counts again in the main word.
            crossTotal += (tile + run.sum) * square.wordTimes;
        }
        mainSum += tile;
        // Word premiums multiply each other, two doublings giving 4, and are applied after the
        // loop because they cover tiles still to come.
        mainMultiplier *= square.wordTimes;
    }
    return crossTotal + mainSum * mainMultiplier;
}

// A placement that leaves the board: squares outside count as empty and plain. The search never
// asks for one; this keeps the estimate defined for every input.
int MoveScorer::ScoreOffBoard(std::string_view word, int row, int column, Direction direction) {
    const int dr = direction == Direction::Down ? 1 : 0;
    const int dc = direction == Direction::Across ? 1 : 0;
    auto occupied = [&](int r, int c) {
        return board_.Inside(r, c) && board_.Occupied(board_.Index(r, c));
    };
    int mainSum = 0;
    int mainMultiplier = 1;
    int crossTotal = 0;
    // Holds the main word from the start, so a single search catches a repeat of it or of an
    // earlier cross word.
    std::vector<std::string> words{std::string(word)};
    for (int p = 0; p < static_cast<int>(word.size()); ++p) {
        const int r = row + dr * p;
        const int c = column + dc * p;
        if (occupied(r, c)) {
            mainSum += board_.Value(board_.Index(r, c));
            continue;
        }
        const int premium = board_.Inside(r, c) ? board_.Premium(board_.Index(r, c)) : -1;
        const int tile = valueOf_[static_cast<unsigned char>(word[p])] * LetterFactor(premium);
        const int multiplier = WordFactor(premium);
        std::string cross(1, word[p]);
        int existing = 0;
        // dr and dc change places to walk at right angles to the word; the walk ends at a gap or
        // the board's edge.
        for (int rr = r - dc, cc = c - dr; occupied(rr, cc); rr -= dc, cc -= dr) {
            cross.insert(cross.begin(), board_.Shown(board_.Index(rr, cc)));
            existing += board_.Value(board_.Index(rr, cc));
        }
        for (int rr = r + dc, cc = c + dr; occupied(rr, cc); rr += dc, cc += dr) {
            cross += board_.Shown(board_.Index(rr, cc));
            existing += board_.Value(board_.Index(rr, cc));
        }
        // A single letter has no neighbours and forms no cross word.
        if (cross.size() >= 2) {
            if (boardWords_.Contains(cross) || !InDictionary(cross) ||
                std::find(words.begin(), words.end(), cross) != words.end()) {
                return 0;
            }
            crossTotal += (tile + existing) * multiplier;
            words.push_back(cross);
        }
        mainSum += tile;
        mainMultiplier *= multiplier;
    }
    return crossTotal + mainSum * mainMultiplier;
}

}  // namespace Tessarix
