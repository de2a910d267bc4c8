#pragma once
// The words already on the board, read as the game reads them: every run of two or more
// occupied squares down a column or across a row. A word lying twice is listed twice.

#include <string>
#include <string_view>
#include <vector>

#include "ai/SearchBoard.h"

namespace Tessarix {

class BoardWordList {
public:
    void Add(std::string word);
    bool Contains(std::string_view word) const;
    // In collection order: rows top to bottom, columns left to right, a down word before the
    // across word that starts on the same square.
    const std::vector<std::string>& Words() const { return words_; }

private:
    std::vector<std::string> words_;
    std::vector<std::string> sorted_;
};

BoardWordList CollectBoardWords(const SearchBoard& board);

}  // namespace Tessarix
