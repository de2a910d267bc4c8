#pragma once
// What the library and the statistics need of one kept game, taken from its record (and its
// review, when it has one) once, so that ten thousand games are held in little memory.

#include <optional>
#include <string>
#include <vector>

#include "game/GameRecord.h"
#include "game/GameReview.h"

namespace Tessarix {

struct SeatSummary {
    std::string name;  // 8-bit
    SeatKind kind = SeatKind::Human;
    int level = 2;
    int score = 0;
    int turns = 0;
    int bestMove = 0;       // the highest score of one of the seat's turns
    std::string bestWords;  // its words, "WORD+WORD", 8-bit
    int allTiles = 0;       // moves laying every tile of a full rack
    int exchanges = 0;
    int hints = 0;
    std::optional<ReviewSummary> review;
};

struct GameSummary {
    std::string file;   // the kept game's name in its folder
    std::string stamp;  // "20261218-082100", local time
    std::string language;
    std::string table;
    SeatSummary seats[2];
    int winner = 0;  // 1 or 2; 0 a draw
    int turns = 0;
};

// The summary of a finished record kept as `file` (its name gives the date).
GameSummary SummarizeGame(const GameRecord& record, const std::string& file);

// "2026-12-18 08:21" of a stamp.
std::string StampText(const std::string& stamp);

}  // namespace Tessarix
