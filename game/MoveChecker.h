#pragma once
// Judges a human move. The board already holds it as fresh cells; the checker reads the whole
// board, applies the start, joker, connectivity and word rules in that order and scores every
// word that holds a fresh square. It only reads: a failed check changes nothing.

#include <string>
#include <vector>

#include "core/Board.h"
#include "core/BoardGrid.h"
#include "core/LetterSet.h"

namespace Tessarix {

class Dictionary;
class TextTable;

class MoveChecker {
public:
    MoveChecker(const Board& board, const Dictionary& dictionary, const LetterSet& letters,
                const TextTable& texts);

    // Throws ECheck (a rule, with the player's message in the interface language) or
    // ECheckWord (the first word missing from the dictionary, the word alone).
    void Validate(bool firstMove);
    // Points of the last validated move.
    int Score() const { return score_; }

private:
    struct Square {
        unsigned row;
        unsigned column;
    };

    // Each rule reads the one snapshot taken by Validate.
    void StartRule(const BoardGrid& grid);
    void JokerRule(const BoardGrid& grid) const;
    void ConnectivityRule(const BoardGrid& grid);
    // Returns the points of the move.
    int WordRule(const BoardGrid& grid) const;
    // The run of occupied squares from (row, column) downwards or to the right.
    static std::vector<Square> ReadWord(const BoardGrid& grid, unsigned row, unsigned column,
                                        bool down);
    std::string WordText(const BoardGrid& grid, const std::vector<Square>& word) const;
    // The points of one word, 0 when it holds no fresh square.
    int WordScore(const BoardGrid& grid, const std::vector<Square>& word) const;
    // "Word " + word + ending, in the interface language.
    std::string WordMessage(const std::string& word, int ending) const;

    int score_ = 0;
    int anchorRow_ = -1;
    int anchorColumn_ = -1;
    const Board& board_;
    const Dictionary& dictionary_;
    const LetterSet& letters_;
    const TextTable& texts_;
};

}  // namespace Tessarix
