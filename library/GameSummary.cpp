/*
 * Condenses a game record into one GameSummary: the settings are copied per seat, then one pass
 * over the turns counts and finds each seat's best move. The final scores come from the last
 * turn's totals and decide the winner.
 */
#include "library/GameSummary.h"

#include <algorithm>

namespace Tessarix {

GameSummary SummarizeGame(const GameRecord& record, const std::string& file) {
    GameSummary summary;
    summary.file = file;
    summary.stamp = file.substr(0, std::min<std::size_t>(file.size(), 15));
    summary.language = record.settings.language;
    summary.table = record.settings.table;
    summary.turns = static_cast<int>(record.turns.size());
    for (int seat = 0; seat < 2; ++seat) {
        SeatSummary& s = summary.seats[seat];
        const RecordSeat& recorded = record.settings.seats[seat];
        s.name = recorded.name;
        s.kind = recorded.type;
        s.level = recorded.level;
        s.hints = record.hints[seat];
    }
    for (const RecordTurn& turn : record.turns) {
        // Turns number the seats 1 and 2, the array 0 and 1.
        SeatSummary& s = summary.seats[turn.seat - 1];
        ++s.turns;
        if (turn.kind == TurnKind::Exchange) ++s.exchanges;
        if (turn.kind != TurnKind::Move) continue;
        if (static_cast<int>(turn.placements.size()) >= record.settings.hand) ++s.allTiles;
        // Empty bestWords means no move has been taken yet, so a first move scoring 0 still
        // counts. On a tie the earlier move stays.
        if (!s.bestWords.empty() && turn.score <= s.bestMove) continue;
        s.bestMove = turn.score;
        s.bestWords.clear();
        for (const RecordWord& word : turn.words) {
            if (!s.bestWords.empty()) s.bestWords += '+';
            s.bestWords += word.text;
        }
    }
    // Without turns both scores stay 0 and the game is a draw.
    if (!record.turns.empty()) {
        summary.seats[0].score = record.turns.back().totals[0];
        summary.seats[1].score = record.turns.back().totals[1];
    }
    const int first = summary.seats[0].score;
    const int second = summary.seats[1].score;
    summary.winner = first > second ? 1 : second > first ? 2 : 0;
    return summary;
}

std::string StampText(const std::string& stamp) {
    // The text uses characters 0 to 12 and leaves out the seconds; a shorter stamp is returned as
    // it is.
    if (stamp.size() < 13) return stamp;
    return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2) + " " +
           stamp.substr(9, 2) + ":" + stamp.substr(11, 2);
}

}  // namespace Tessarix
