/*
 * Turns the expert search's ranking of a position into the rows of a hint list. RankHints gets the
 * word index and leave values, asks the search for more options than wanted, and builds one row
 * per move or exchange. Varied then cuts these rows down so that one word does not crowd out the
 * others. A stop flag is checked between the slow steps, and a stopped run gives an empty list.
 * SettledBoard stands apart: it strips this turn's tiles from a board.
 */
#include "game/HintList.h"

#include <algorithm>
#include <map>
#include <set>

#include "ai/ExpertSearch.h"
#include "ai/LeaveValues.h"
#include "ai/WordIndex.h"
#include "dictionary/Dictionary.h"
#include "game/GameRecord.h"

namespace Tessarix {
namespace {

// Writes the tiles in code order, each repeated as often as it is counted; a count below zero
// writes nothing.
std::string Shown(const LetterCounts& counts, const LetterSet& letters) {
    std::string text;
    for (int code = 0; code < static_cast<int>(counts.size()); ++code) {
        const char shown = code == letters.JokerCode() ? '*' : letters.ShownLetter(code);
        text.append(static_cast<std::size_t>(std::max(counts[code], 0)), shown);
    }
    return text;
}

// The tiles kept are worked out by taking each laid tile off a copy of the rack's counts, and the
// words come from the same placements, judged against the board before the move.
HintRow MoveRow(const ExpertOption& option, const HintPosition& position,
                const LetterCounts& rack) {
    const LetterSet& letters = *position.letters;
    const Placement& p = option.placement;
    HintRow row;
    row.row = p.row;
    row.column = p.column;
    row.down = p.direction == Direction::Down;
    row.score = option.score;
    row.equity = option.equity;
    row.tiles = TilesOf(option, position.board, letters);

    LetterCounts kept = rack;
    std::vector<RecordPlacement> placements;
    for (const TilePlacement& tile : row.tiles) {
        RecordPlacement placement;
        placement.row = tile.row;
        placement.column = tile.column;
        placement.letter = CellLetter(tile.cellValue);
        placement.joker = tile.cellValue >= CellStateStride;
        placement.takesJoker =
            !placement.joker && position.board.IsJoker(static_cast<unsigned>(tile.row),
                                                       static_cast<unsigned>(tile.column));
        // A joker costs the rack a joker, whatever letter it stands for. Laying E on a board joker
        // and that joker elsewhere takes one E and one joker off here; the swap added below brings
        // the joker count back to where it was.
        --kept[placement.joker ? letters.JokerCode() : placement.letter];
        placements.push_back(placement);
    }
    // Each joker taken back was laid again by this move, not taken from the rack.
    kept[letters.JokerCode()] += static_cast<int>(option.swaps.size());
    row.kept = Shown(kept, letters);

    // The main word first; a move that only takes a joker back names the word it lies in.
    std::vector<RecordWord> words = MoveWords(position.board, placements, letters);
    // MoveWords may form several words, so the main one is found by its text. If none matches, the
    // first formed word stands in, and the placement's own word is used only when no word was
    // formed.
    auto main = std::find_if(words.begin(), words.end(),
                             [&p](const RecordWord& word) { return word.text == p.Word(); });
    if (main == words.end()) main = words.begin();
    row.word = main == words.end() ? p.Word() : main->text;
    // This runs after row.word has its copy, because the texts are moved out here; the main word
    // is skipped by iterator, so another word with the same text is still listed.
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (word != main) row.others.push_back(std::move(word->text));
    }
    return row;
}

// Rows best first, with at most kPlacesOfOneWord placements of one word while other words are
// there (the same word at the next square is no news to the player); the placements left out
// come back, best first, only when nothing else fills the list.
constexpr int kPlacesOfOneWord = 3;

// Choosing only marks rows in `taken`, and the list is built afterwards in ranked order. With
// count 5 and the words A A A A B, the first pass takes three A and B, the second adds the fourth
// A, and the result is A A A A B again, not A A A B A.
std::vector<HintRow> Varied(std::vector<HintRow> ranked, int count) {
    std::set<std::string> words;
    for (const HintRow& row : ranked) {
        if (!row.exchange) words.insert(row.word);
    }
    // With a single word in the ranking there is nothing to make room for, so the cap is off.
    // Exchanges are neither counted here nor capped below.
    const bool capped = words.size() > 1;
    std::vector<bool> taken(ranked.size(), false);
    std::map<std::string, int> places;
    int chosen = 0;
    for (std::size_t i = 0; i < ranked.size() && chosen < count; ++i) {
        if (capped && !ranked[i].exchange && ++places[ranked[i].word] > kPlacesOfOneWord) continue;
        taken[i] = true;
        ++chosen;
    }
    for (std::size_t i = 0; i < ranked.size() && chosen < count; ++i) {
        if (taken[i]) continue;
        taken[i] = true;
        ++chosen;
    }
    std::vector<HintRow> rows;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (taken[i]) rows.push_back(std::move(ranked[i]));
    }
    return rows;
}

// An exchange has no squares, so each given tile becomes an entry at row 0, column 0 with its
// plain code; a tile given twice appears twice.
HintRow ExchangeRow(const ExpertOption& option, const HintPosition& position,
                    const LetterCounts& rack) {
    const LetterSet& letters = *position.letters;
    HintRow row;
    row.exchange = true;
    row.equity = option.equity;
    row.word = Shown(option.given, letters);
    LetterCounts kept = rack;
    for (int code = 0; code < static_cast<int>(option.given.size()); ++code) {
        kept[code] -= option.given[code];
        for (int n = 0; n < option.given[code]; ++n)
            row.tiles.push_back({code, 0, 0});
    }
    row.kept = Shown(kept, letters);
    return row;
}

}  // namespace

// Reads the original and changes only the copy. A swapped joker keeps its letter and goes back to
// the settled joker state, while cells in other states stay as they are.
BoardGrid SettledBoard(const BoardGrid& board) {
    BoardGrid settled = board;
    for (unsigned row = 0; row < board.Rows(); ++row) {
        for (unsigned column = 0; column < board.Columns(); ++column) {
            const int value = board.Cell(row, column);
            if (value == EmptyCell) continue;
            switch (StateOf(value)) {
                case CellState::Fresh:
                case CellState::FreshJoker:
                    settled.SetCell(row, column, EmptyCell);
                    break;
                case CellState::Swapped:
                    settled.SetCell(row, column,
                                    MakeCell(CellLetter(value), CellState::SettledJoker));
                    break;
                default:
                    break;
            }
        }
    }
    return settled;
}

// Returns an empty list when the position is not valid or lacks its dictionary or letters. The
// avoided words are passed to the index, so they are left out before the search rather than
// filtered from its rows.
std::vector<HintRow> RankHints(const HintPosition& position, int count,
                               const std::atomic<bool>* stop) {
    if (!position.valid || !position.dictionary || position.letters == nullptr) return {};
    const Dictionary& dictionary = *position.dictionary;
    const LetterSet& letters = *position.letters;
    const std::string& path = dictionary.Path();
    // A dictionary without a path has no file to keep a cache or leave values beside, so its index
    // is made without a cache file and the search gets null leaves.
    const std::shared_ptr<const WordIndex> index =
        path.empty() ? WordIndex::For(dictionary, letters, position.avoided)
                     : WordIndex::Cached(dictionary, letters, WordIndex::CachePathFor(path),
                                         position.avoided);
    // Getting the index takes no stop flag, so a stop asked for meanwhile is noticed here, before
    // the search begins.
    if (stop != nullptr && stop->load()) return {};
    const std::shared_ptr<const LeaveValues> leaves =
        path.empty() ? nullptr : LeaveValues::Beside(path, letters);

    ExpertSettings settings;
    settings.handSize = position.handSize;
    settings.pool = position.pool;
    // The settings hold only a raw pointer, so `leaves` must stay alive until the ranking is done.
    settings.leaves = leaves.get();
    settings.stop = stop;
    ExpertSearch search(position.board, index, settings);
    const LetterCounts rack = CountLetters(position.rack, letters);
    // More than `count`, so that other words can stand in for further placements of one word
    // (and a pass among them leaves enough).
    const int wanted = count * kPlacesOfOneWord + 1;
    // For a count of 5 this asks for 16 options; if one of them is a pass, 15 remain for Varied to
    // choose from.
    const std::vector<ExpertOption> ranked = search.Rank(rack, position.firstMove, wanted);
    // A search that was stopped may have ranked only part of the moves, so its options are dropped
    // rather than shown as the best.
    if (stop != nullptr && stop->load()) return {};

    std::vector<HintRow> rows;
    for (const ExpertOption& option : ranked) {
        // A pass matches neither branch and gets no row, so the list can end up empty even though
        // the ranking was not.
        if (option.kind == ExpertOption::Kind::Move) {
            rows.push_back(MoveRow(option, position, rack));
        } else if (option.kind == ExpertOption::Kind::Exchange) {
            rows.push_back(ExchangeRow(option, position, rack));
        }
    }
    return Varied(std::move(rows), count);
}

}  // namespace Tessarix
