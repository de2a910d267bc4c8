#pragma once
// A game as the replay window shows it, position by position: a kept game or a game of ours
// read from a GCG file (its record, played through the rules), or another program's game
// (played through our board, with the file's scores and its marks).

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "core/BoardGrid.h"
#include "core/LetterSet.h"
#include "game/GameRecord.h"

namespace Tessarix {

// The game after one turn (the first: before any).
struct ReplayFrame {
    BoardGrid board;
    int scores[2] = {0, 0};
    bool fileScoresDiffer = false;
    int fileScores[2] = {0, 0};
    std::vector<RecordPlacement> placed;  // the tiles the turn laid, framed on the board
    QString turn;  // what the turn did, as rich text; empty where the scoresheet says it
};

struct ReplayGame {
    QString names[2];
    const LetterSet* letters = &LetterSet::English();
    // Our own game: its scoresheet is shown with the turn marked, and it can be reviewed and
    // exported.
    std::optional<GameRecord> record;
    QString note;     // shown under the turn, e.g. that the file's scores are shown beside ours
    QString failure;  // why the game stops replaying before its end; empty when it does not
    std::vector<ReplayFrame> frames;
};

// Our record played through with the table file, dictionary and own words of `folder` (ending
// with "/"). A record that stops replaying (a word since taken out of the player's own list, a
// table file gone) keeps its positions up to there and says why.
ReplayGame ReplayOfRecord(const GameRecord& record, const std::string& folder);

}  // namespace Tessarix
