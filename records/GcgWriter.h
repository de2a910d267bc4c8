#pragma once
// A game record written as GCG, the plain-text record that crossword-game programs share:
//
//   #character-encoding UTF-8
//   #player1 Ann Ann
//   #player2 Computer Computer
//   #tessarix-rules jokers-score-their-letter words-once no-rack-bonus no-end-rack-points
//   #tessarix-board 15 15 511211151112115...
//   #tessarix-record Tessarix game record 1
//   #tessarix-record language english
//   ...
//   >Ann: EEIRST? 8H TIe +6 6
//   #tessarix-record turn 1 seat 1 move rack EEIRST* place 7,7=T 7,8=I 7,9=E* ...
//   >Computer: ACDLNOU -QX +0 0
//   >Ann: ABEIRS - +0 6
//
// Each turn is one GCG line (a move as the one line of tiles it lies in, "." for a square
// already covered, small letters for jokers; "-LETTERS" an exchange; "-" a pass), which other
// programs read. What GCG cannot say of our games follows in pragmas of our own, which other
// programs skip: every line of our own record (RecordFile), so that our reader restores the game
// exactly (a move in more than one line, a joker taken back, the seed and the draws); the board
// ("#tessarix-board ROWS COLUMNS DIGITS", the table file's digits: holes, other sizes, several
// stars); and the rules a reader must not assume. docs/gcg.md describes the pragmas.

#include <string>

#include "core/BoardGrid.h"
#include "game/GameRecord.h"

namespace Tessarix {

// UTF-8 text. `table` is the record's board table, all empty.
std::string WriteGcg(const GameRecord& record, const BoardGrid& table);

// Through the write-beside-and-rename of the user's files; false when it could not be written.
bool WriteGcgFile(const std::string& path, const GameRecord& record, const BoardGrid& table);

}  // namespace Tessarix
