/*
 * Replays a recorded game and sets each human turn against the best-scoring placement for the same
 * position. ReviewRecordIn loads the files and the word index, ReviewGame steps through the turns
 * and adds up the summaries, and BestPlacementFor runs the search for one rack. The stop flag is
 * handed down to the search, and a review stopped there gives no result instead of a partial one.
 */
#include "game/GameReview.h"

#include <algorithm>

#include "ai/ExpertSearch.h"
#include "ai/LetterCounts.h"
#include "ai/OffensiveWords.h"
#include "ai/WordIndex.h"
#include "dictionary/Dictionary.h"
#include "game/RecordReplay.h"
#include "game/RecordRestore.h"

namespace Tessarix {
namespace {

// A null flag means that the caller never stops the work.
bool Stopped(const std::atomic<bool>* stop) {
    return stop != nullptr && stop->load();
}

ReviewBest BestPlacement(const ReplayPosition& position, const GameRecord& record,
                         const std::shared_ptr<const WordIndex>& index, int seat,
                         const std::atomic<bool>* stop) {
    return BestPlacementFor(position.board, position.racks[seat - 1], position.firstMove,
                            record.settings.hand, record.settings.bag, record.Letters(), index,
                            stop);
}

}  // namespace

ReviewBest BestPlacementFor(const BoardGrid& board, const std::vector<int>& rack, bool firstMove,
                            int hand, int pool, const LetterSet& letters,
                            const std::shared_ptr<const WordIndex>& index,
                            const std::atomic<bool>* stop) {
    ExpertSettings settings;
    settings.handSize = hand;
    settings.pool = pool;
    settings.stop = stop;
    // Ranks by points, since the review compares the result with the turn's score.
    settings.byScore = true;
    ExpertSearch search(board, index, settings);
    ReviewBest best;
    for (const ExpertOption& option : search.Rank(CountLetters(rack, letters), firstMove, 1)) {
        // Options that are not moves are passed over; if no move is left, found stays false and
        // the score 0.
        if (option.kind != ExpertOption::Kind::Move) continue;
        const Placement& p = option.placement;
        best.found = true;
        best.score = option.score;
        best.row = p.row;
        best.column = p.column;
        best.across = p.direction == Direction::Across;
        // Each move option replaces the one before, so the word starts afresh.
        best.word.clear();
        for (int i = 0; i < p.length; ++i)
            best.word += letters.ShownLetter(letters.LetterCode(p.word[i]));
        // A move of two parts: the other part's word after a plus.
        const Placement& q = option.second;
        if (q.length > 0) best.word += '+';
        for (int i = 0; i < q.length; ++i)
            best.word += letters.ShownLetter(letters.LetterCode(q.word[i]));
    }
    return best;
}

std::optional<GameReview> ReviewGame(const GameRecord& record, BoardGrid table,
                                     const Dictionary& dictionary,
                                     std::shared_ptr<const WordIndex> index,
                                     const std::atomic<bool>* stop) {
    GameReview review;
    RecordReplay replay(record, std::move(table), dictionary);
    while (!replay.AtEnd()) {
        const ReplayPosition& position = replay.Position();
        // The position's turn counts from 0 and names the turn about to be played, so board and
        // rack are still those the player faced.
        const RecordTurn& turn = record.turns[static_cast<std::size_t>(position.turn)];
        if (record.settings.seats[turn.seat - 1].type == SeatKind::Human) {
            ReviewRow row;
            row.turn = position.turn + 1;
            row.seat = turn.seat;
            row.kind = turn.kind;
            row.words = turn.words;
            row.given = static_cast<int>(turn.given.size());
            row.played = turn.score;
            row.best = BestPlacement(position, record, index, turn.seat, stop);
            // Checked straight after the search, because a stopped search may not have reached the
            // best placement and its row must not count.
            if (Stopped(stop)) return std::nullopt;
            // Best 30 against 24 played misses 6. When no placement is found the best score is 0,
            // so a turn that scored 0 misses nothing and counts as best played.
            row.missed = std::max(0, row.best.score - row.played);
            ReviewSummary& summary = review.seats[turn.seat - 1];
            ++summary.turns;
            if (row.missed == 0) ++summary.bestPlayed;
            summary.missed += row.missed;
            review.rows.push_back(std::move(row));
        }
        // Computer turns get no row but are stepped through as well, or the next human turn would
        // be judged on the wrong position.
        replay.Step();
    }
    return review;
}

std::optional<GameReview> ReviewRecordIn(const GameRecord& record, const std::string& folder,
                                         const std::atomic<bool>* stop, bool avoidOffensive) {
    // The files as a resumed game loads them.
    RecordFiles files = LoadRecordFiles(record.settings, folder);
    // Asked between the two loading steps, so a stop during the first spares fetching the index.
    if (Stopped(stop)) return std::nullopt;
    // Refers into files, which therefore has to outlive the review; only its table is moved out
    // below.
    const Dictionary& dictionary = *files.dictionary;
    // The same cache file the computer player reads, made from the same words.
    const std::shared_ptr<const WordIndex> index =
        WordIndex::Cached(dictionary, record.Letters(), WordIndex::CachePathFor(dictionary.Path()),
                          avoidOffensive ? OffensiveWords::Beside(dictionary.Path()) : nullptr);
    return ReviewGame(record, std::move(files.table), dictionary, index, stop);
}

}  // namespace Tessarix
