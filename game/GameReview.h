#pragma once
// The review of a finished game: every human turn beside the highest-scoring placement that the
// expert's generator finds for the same board and rack, with the points the turn left on the
// board, and per seat the points missed and how often the best score was played. It is worked
// out from the game's record alone (replayed turn by turn), so a game resumed from its file
// reviews the same as one played through.

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BoardGrid.h"
#include "game/GameRecord.h"

namespace Tessarix {

class Dictionary;
class OffensiveWords;
class WordIndex;

// The highest-scoring placement; none when the rack lays no word at all.
struct ReviewBest {
    bool found = false;
    std::string word;  // 8-bit, as the tiles show it; a move of two parts: "FIRST+SECOND"
    int row = 0;       // the word's first square
    int column = 0;
    bool across = true;
    int score = 0;
    bool operator==(const ReviewBest&) const = default;
};

struct ReviewRow {
    int turn = 0;  // the turn's number in the record, from 1
    int seat = 1;
    TurnKind kind = TurnKind::Pass;
    std::vector<RecordWord> words;  // a move's
    int given = 0;                  // an exchange's tiles
    int played = 0;                 // the turn's score
    ReviewBest best;
    int missed = 0;  // best less played, never below 0
    bool operator==(const ReviewRow&) const = default;
};

struct ReviewSummary {
    int turns = 0;       // the seat's human turns
    int bestPlayed = 0;  // of them, those that scored as much as the best placement
    int missed = 0;
    bool operator==(const ReviewSummary&) const = default;
};

struct GameReview {
    std::vector<ReviewRow> rows;
    ReviewSummary seats[2];
    bool operator==(const GameReview&) const = default;
};

// The highest-scoring placement of `rack` (tile codes, -1 an empty slot) on `board`, found by
// the expert's generator for a game of that hand and bag size; not found when stopped.
ReviewBest BestPlacementFor(const BoardGrid& board, const std::vector<int>& rack, bool firstMove,
                            int hand, int pool, const LetterSet& letters,
                            const std::shared_ptr<const WordIndex>& index,
                            const std::atomic<bool>* stop);

// `table` is the empty board of the record's table file, the dictionary the game's with the
// player's own words, the index made from it. Nothing when stopped; throws ERecord when the
// record does not replay.
std::optional<GameReview> ReviewGame(const GameRecord& record, BoardGrid table,
                                     const Dictionary& dictionary,
                                     std::shared_ptr<const WordIndex> index,
                                     const std::atomic<bool>* stop = nullptr);

// The same with the installation folder's files (ending with "/"), loaded as a resumed game
// loads them; with `avoidOffensive`, the best placements leave out the offensive-word list
// beside the dictionary. Throws ERecord for anything that stops it.
std::optional<GameReview> ReviewRecordIn(const GameRecord& record, const std::string& folder,
                                         const std::atomic<bool>* stop = nullptr,
                                         bool avoidOffensive = true);

}  // namespace Tessarix
