#pragma once
// The computer's move judged as a human's is, before it is played: its tiles must come from the
// rack (a letter laid on a board joker frees that joker for the same move) and the move checker
// must accept the board it leaves. A search over a damaged word index could otherwise lay
// non-words or tiles the computer does not hold.

#include <string>
#include <vector>

#include "core/Board.h"
#include "core/Cell.h"
#include "core/LetterSet.h"

namespace Tessarix {

class Dictionary;
class TextTable;

// Empty when the move may be played; otherwise why not, for the log.
std::string ComputerMoveRefusal(const Board& board, const Dictionary& dictionary,
                                const LetterSet& letters, const TextTable& texts,
                                const std::vector<TilePlacement>& move,
                                const std::vector<int>& rack, bool firstMove);

}  // namespace Tessarix
