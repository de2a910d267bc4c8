#pragma once
// A game read from a GCG file: the players, each turn as the file gives it (with the line it
// came from), and, for a file we wrote ourselves, our own record of the game, which restores it
// exactly. Text is 8-bit (Windows-1251), as everywhere in the game logic.

#include <optional>
#include <string>
#include <vector>

#include "game/GameRecord.h"

namespace Tessarix {

enum class ImportedKind {
    Move,         // tiles laid
    Exchange,     // tiles given back (the letters, or only their count)
    Pass,         // "-"
    Withdrawn,    // "--": the seat's move before was challenged off the board
    Challenge,    // "(challenge)": points for a challenge of a valid word
    TimePenalty,  // "(time)"
    EndRack,      // "(TILES)": points for the tiles left on a rack at the end
};

struct ImportedTurn {
    int line = 0;  // the file's line, from 1
    int seat = 1;  // 1 or 2
    ImportedKind kind = ImportedKind::Pass;
    std::string rack;  // the rack before the turn, "*" a joker; empty when the file gives none
    // A move: its first square, direction and tiles laid (only the new ones).
    int row = 0;
    int column = 0;
    bool across = true;
    int length = 0;  // the squares of the word, the tiles already there included
    std::vector<RecordPlacement> placements;
    std::string tiles;  // an exchange's letters or an end rack's tiles; empty for a count
    int count = 0;      // an exchange's tiles
    int fileScore = 0;  // the turn's points as the file gives them
    int fileTotal = 0;  // the seat's total after the turn, as the file gives it
    std::vector<std::string> notes;
};

struct ImportedGame {
    std::string language = "english";  // from the letters of the moves
    std::string names[2];              // 8-bit
    std::vector<ImportedTurn> turns;
    std::vector<std::string> notes;  // before the first turn
    // The exact game, when the file carries our own record of it.
    std::optional<GameRecord> record;
};

}  // namespace Tessarix
