/*
 * Works out one computer turn in a slow, direct way and records the steps along with the result.
 * Rack letters are first exchanged for jokers on the board, then each row and column is cut into
 * segments, matched against the dictionary and scored, and the chosen word is taken from the rack.
 * The rack, its counts per tile and the Turn are shared by all steps, so their order matters:
 * swaps before the search, board words before scoring, the move before unused swaps are undone. An
 * opening turn skips swaps and segments and tries words through the start squares.
 */
#include "ReferenceTurn.h"

#include <algorithm>

namespace Tessarix::Reference {
namespace {

// Words run down or across; these values are also stored as the direction in the segments and the
// best move.
constexpr int kDown = 1;
constexpr int kAcross = 2;

// A run of neighbouring board letters within a segment. The start counts from the segment's first
// square, not from the board's edge.
struct Group {
    int start = 0;
    int length = 0;
    std::string text;
};

// How far a word through a start square may stretch each way. All four numbers include the start
// square itself, so 1 means there is no room on that side.
struct StartSquareReach {
    int row, column, leftLimit, rightReach, upLimit, downReach;
};

// Serves a single turn: counts_ and turn_ gather state while Run works. The rack is held by
// reference and changed in place, so it must outlive the object.
class Search {
public:
    Search(const BoardGrid& board, const Dictionary& dictionary, const LetterSet& letters,
           std::vector<int>& rack, int level)
        : board_(board), dictionary_(dictionary), letters_(letters), rack_(rack), level_(level) {}

    Turn Run(bool firstMove);

private:
    // Callers step past the edge without a check, and -1 becomes a huge unsigned number here. The
    // scans rely on Cell giving EmptyCell for such squares, or they would not stop at the edge.
    bool Occupied(int row, int column) const {
        return board_.Cell(static_cast<unsigned>(row), static_cast<unsigned>(column)) != EmptyCell;
    }
    // Positive for a square that can take a tile. FindStartSquares walks until this is 0 or less,
    // so that must also hold beyond the edge.
    int Premium(int row, int column) const {
        return board_.Premium(static_cast<unsigned>(row), static_cast<unsigned>(column));
    }
    char Shown(int row, int column) const {
        return letters_.ShownLetter(
            CellLetter(board_.Cell(static_cast<unsigned>(row), static_cast<unsigned>(column))));
    }
    // Takes the whole cell and not just its letter, so that the tile's state, joker or not, can
    // count.
    int SquareValue(int row, int column) const {
        return letters_.SquareValue(
            board_.Cell(static_cast<unsigned>(row), static_cast<unsigned>(column)));
    }
    // The list is made before the move, so this tells whether a word was already on the board when
    // the turn began.
    bool InBoardWords(const std::string& word) const {
        return std::find(turn_.boardWords.begin(), turn_.boardWords.end(), word) !=
               turn_.boardWords.end();
    }
    static bool AllLetters(const std::string& word, const LetterSet& letters) {
        for (char c : word) {
            const int code = letters.LetterCode(c);
            if (code < 0 || code >= letters.Length()) return false;
        }
        return true;
    }

    void PrepareJokerSwaps();
    void CollectBoardWords();
    void ScanLines();
    void ScanLine(int direction, int line, int length);
    void ScanSegment(int direction, const std::string& pattern, int start, int line);
    std::vector<Candidate> GenerateCandidates(const std::string& pattern) const;
    bool RackCovers(const std::string& letters) const;
    void SearchFirstMove();
    std::vector<StartSquareReach> FindStartSquares() const;
    int ScoreMove(const std::string& word, int row, int column, int direction) const;
    void ConsiderCandidate(int row, int column, int score, int direction, const std::string& word);
    void ApplyBestMove();
    void UndoJokerSwaps();

    const BoardGrid& board_;
    const Dictionary& dictionary_;
    const LetterSet& letters_;
    std::vector<int>& rack_;
    int level_;
    std::vector<int> counts_;
    Turn turn_;
};

// searchedRack is copied after the swaps, so it shows the jokers gained from the board; an opening
// turn has none to gain. A best score of 0 means no move was found. Undoing comes after
// ApplyBestMove, which removes the swaps it used from the list.
Turn Search::Run(bool firstMove) {
    counts_.assign(static_cast<std::size_t>(letters_.JokerCode()) + 1, 0);
    for (int code : rack_) {
        // Empty slots hold -1 and must not be used as an index.
        if (code >= 0) ++counts_[code];
    }
    if (firstMove) {
        turn_.searchedRack = rack_;
        SearchFirstMove();
    } else {
        PrepareJokerSwaps();
        turn_.searchedRack = rack_;
        CollectBoardWords();
        ScanLines();
    }
    if (turn_.best.score != 0) ApplyBestMove();
    UndoJokerSwaps();
    turn_.rackAfter = rack_;
    return turn_;
}

// Takes back, on trial, each board joker whose letter is in the rack. With a joker shown as E at
// (4,7) and one E in the rack, that slot becomes a joker, E goes from 1 to 0, the joker count
// rises by one and (4,7) is noted. The board itself is not changed.
void Search::PrepareJokerSwaps() {
    for (int row = 0; row < static_cast<int>(board_.Rows()); ++row) {
        for (int column = 0; column < static_cast<int>(board_.Columns()); ++column) {
            if (!board_.IsJoker(row, column)) continue;
            const int letter = CellLetter(board_.Cell(row, column));
            for (int& slot : rack_) {
                if (slot == letter) {
                    turn_.swaps.emplace_back(row, column);
                    --counts_[letter];
                    slot = letters_.JokerCode();
                    ++counts_[letters_.JokerCode()];
                    // One letter pays for one joker. A second E joker on the board needs another E
                    // in the rack.
                    break;
                }
            }
        }
    }
}

void Search::CollectBoardWords() {
    const int rows = static_cast<int>(board_.Rows());
    const int columns = static_cast<int>(board_.Columns());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!Occupied(row, column)) continue;
            // A word begins where the square before is empty and the one after is filled. Each run
            // of two or more letters is thus taken once, and a lone letter is not.
            if (!Occupied(row - 1, column) && Occupied(row + 1, column)) {
                std::string word;
                for (int r = row; Occupied(r, column); ++r)
                    word += Shown(r, column);
                turn_.boardWords.push_back(word);
            }
            if (!Occupied(row, column - 1) && Occupied(row, column + 1)) {
                std::string word;
                for (int c = column; Occupied(row, c); ++c)
                    word += Shown(row, c);
                turn_.boardWords.push_back(word);
            }
        }
    }
}

// Rows come before columns. The order decides ties, as a later candidate with the same score and
// length does not replace the best one.
void Search::ScanLines() {
    for (int row = 0; row < static_cast<int>(board_.Rows()); ++row) {
        ScanLine(kAcross, row, static_cast<int>(board_.Columns()));
    }
    for (int column = 0; column < static_cast<int>(board_.Columns()); ++column) {
        ScanLine(kDown, column, static_cast<int>(board_.Rows()));
    }
}

void Search::ScanLine(int direction, int line, int length) {
    std::string pattern;
    int start = 0;
    // One step past the end closes the last segment, as a hole does for the others.
    for (int i = 0; i <= length; ++i) {
        const int row = direction == kAcross ? line : i;
        const int column = direction == kAcross ? i : line;
        if (i < length && Premium(row, column) > 0) {
            pattern += Occupied(row, column) ? Shown(row, column) : '-';
            continue;
        }
        // A segment needs two squares and a board letter: a word must touch the tiles already
        // there.
        if (pattern.size() > 1 && pattern.find_first_not_of('-') != std::string::npos) {
            ScanSegment(direction, pattern, start, line);
        }
        pattern.clear();
        start = i + 1;
    }
}

// Turns pattern offsets into board squares and scores each candidate. Those scored 0 were refused
// for a cross word; they stay in the segment's list but are not considered for the move.
void Search::ScanSegment(int direction, const std::string& pattern, int start, int line) {
    Segment segment{direction, line, start, pattern, GenerateCandidates(pattern)};
    for (Candidate& candidate : segment.candidates) {
        const int along = start + static_cast<int>(candidate.offset);
        candidate.row = direction == kAcross ? line : along;
        candidate.column = direction == kAcross ? along : line;
        candidate.score = ScoreMove(candidate.word, candidate.row, candidate.column, direction);
        if (candidate.score != 0) {
            ConsiderCandidate(candidate.row, candidate.column, candidate.score, direction,
                              candidate.word);
        }
    }
    turn_.segments.push_back(std::move(segment));
}

// Fits dictionary words onto each group of letters in the pattern. A word may not reach back to
// the group before, so one that spans several groups is found once, from its leftmost group.
std::vector<Candidate> Search::GenerateCandidates(const std::string& pattern) const {
    const int size = static_cast<int>(pattern.size());
    std::vector<Group> groups;
    for (int i = 0; i < size;) {
        if (pattern[i] == '-') {
            ++i;
            continue;
        }
        Group group;
        group.start = i;
        while (i < size && pattern[i] != '-')
            group.text += pattern[i++];
        group.length = static_cast<int>(group.text.size());
        groups.push_back(group);
    }
    const int count = static_cast<int>(groups.size());
    // before and after count the free squares beside a group, less one next to a neighbouring
    // group so the word does not touch it; room counts all squares to the end. For "-A--BC-", A
    // has before 1, after 1 and room 5, while BC has 1, 1 and 1.
    std::vector<int> before(count), after(count), room(count);
    for (int t = 0; t < count; ++t) {
        const int end = groups[t].start + groups[t].length;
        before[t] = t == 0 ? groups[t].start
                           : groups[t].start - (groups[t - 1].start + groups[t - 1].length) - 1;
        after[t] = t + 1 < count ? groups[t + 1].start - end - 1 : size - end;
        room[t] = size - end;
    }

    std::vector<Candidate> candidates;
    for (int t = 0; t < count; ++t) {
        const Group& g = groups[t];
        // A group that shows no letter of the alphabet matches no word.
        if (!AllLetters(g.text, letters_)) continue;
        const int longest = before[t] + g.length + room[t];
        // Starting one above the group's length makes sure at least one new tile is laid.
        for (int j = g.length + 1; j <= longest; ++j) {
            for (int index = 0; index < dictionary_.WordCount(j); ++index) {
                const std::string word(dictionary_.WordAt(j, index));
                // No tile can show a character outside the alphabet.
                if (!AllLetters(word, letters_)) continue;
                std::size_t found = word.find(g.text);
                // found is the number of letters before the group, so it may not exceed the free
                // squares there. The search goes on from the next character because a word can
                // hold the group more than once: ANNA holds A at 0 and 3.
                while (found != std::string::npos && static_cast<int>(found) <= before[t]) {
                    const int J = static_cast<int>(found);
                    const int suffix = j - J - g.length;
                    std::string covered(static_cast<std::size_t>(j), ' ');  // 'g' where a group is
                    for (int p = J; p < J + g.length; ++p)
                        covered[p] = 'g';
                    bool keep = true;
                    // The word runs into the next group, so it must also spell the letters lying
                    // there. For the last group after equals room, and such a word is refused at
                    // once.
                    if (suffix > after[t]) {
                        if (suffix > room[t]) {
                            keep = false;
                        } else {
                            int position = J;
                            for (int l = t + 1; l < count; ++l) {
                                // The sum is the distance between the two group starts. In
                                // "-A--BC-" a word beginning on A must show BC from its letter 3
                                // on. It is long enough for that position to be no further than
                                // its end, so compare does not throw.
                                position +=
                                    groups[l - 1].length +
                                    (groups[l].start - groups[l - 1].start - groups[l - 1].length);
                                if (word.compare(position, groups[l].length, groups[l].text) != 0 ||
                                    position + groups[l].length > j) {
                                    keep = false;
                                    break;
                                }
                                for (int p = position; p < position + groups[l].length; ++p)
                                    covered[p] = 'g';
                                const int behind = j - position - groups[l].length;
                                // The rest of the word ends before the next group, or there is
                                // none left to match.
                                if (!(behind > after[l] && l + 1 < count)) break;
                            }
                        }
                    }
                    if (keep) {
                        std::string needed;
                        for (int p = 0; p < j; ++p) {
                            // Letters already on the board are free; the rack pays for the others.
                            if (covered[p] != 'g') needed += word[p];
                        }
                        if (RackCovers(needed) && !InBoardWords(word)) {
                            // J is at most before[t], which is at most g.start, so the offset
                            // cannot be negative.
                            candidates.push_back({static_cast<unsigned>(g.start - J), word});
                        }
                    }
                    found = word.find(g.text, found + 1);
                }
            }
        }
    }
    return candidates;
}

bool Search::RackCovers(const std::string& letters) const {
    return Reference::RackCovers(counts_, letters, letters_);
}

// Picks the highest score whatever the level is. Longer words are tried first and a later one must
// score strictly more, so among equals the first start square wins, then the longer word.
void Search::SearchFirstMove() {
    std::vector<std::string> words;
    for (int j = static_cast<int>(rack_.size()); j >= 2; --j) {
        for (int index = 0; index < dictionary_.WordCount(j); ++index) {
            const std::string word(dictionary_.WordAt(j, index));
            if (AllLetters(word, letters_) && RackCovers(word)) words.push_back(word);
        }
    }
    turn_.firstMoveWords = words;
    for (const StartSquareReach& s : FindStartSquares()) {
        for (const std::string& word : words) {
            const int length = static_cast<int>(word.size());
            for (int k = 0; k < s.leftLimit && k < length; ++k) {
                // k letters lie before the start square, and rightReach counts that square too. A
                // word of 5 with k = 2 fits when rightReach is 3 or more.
                if (k + s.rightReach < length) continue;
                const int estimate = ScoreMove(word, s.row, s.column - k, kAcross);
                if (estimate > turn_.best.score) {
                    turn_.best = {s.row, s.column - k, estimate, kAcross, word};
                }
            }
            for (int k = 0; k < s.upLimit && k < length; ++k) {
                if (k + s.downReach < length) continue;
                const int estimate = ScoreMove(word, s.row - k, s.column, kDown);
                if (estimate > turn_.best.score) {
                    turn_.best = {s.row - k, s.column, estimate, kDown, word};
                }
            }
        }
    }
}

// Squares are visited column by column, which settles ties in SearchFirstMove. The reach to the
// left and up is capped at 7, to the right and down it is not.
std::vector<StartSquareReach> Search::FindStartSquares() const {
    std::vector<StartSquareReach> found;
    const int rows = static_cast<int>(board_.Rows());
    const int columns = static_cast<int>(board_.Columns());
    auto run = [&](int row, int column, int dr, int dc) {
        int n = 0;
        for (int r = row + dr, c = column + dc; Premium(r, c) > 0; r += dr, c += dc)
            ++n;
        return n;
    };
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (Premium(row, column) != static_cast<int>(PremiumKind::Start)) continue;
            found.push_back({row, column, std::min(7, 1 + run(row, column, 0, -1)),
                             1 + run(row, column, 0, 1), std::min(7, 1 + run(row, column, -1, 0)),
                             1 + run(row, column, 1, 0)});
        }
    }
    return found;
}

// Gives the points of a word laid here, or 0 when one of its cross words is not allowed. New
// letters count at full value even where a joker will be laid, as the choice between tile and
// joker is made later, in ApplyBestMove.
int Search::ScoreMove(const std::string& word, int row, int column, int direction) const {
    int mainSum = 0;
    int mainMultiplier = 1;
    int crossTotal = 0;
    std::vector<std::string> moveWords{word};
    for (int p = 0; p < static_cast<int>(word.size()); ++p) {
        const int r = direction == kAcross ? row : row + p;
        const int c = direction == kAcross ? column + p : column;
        if (Occupied(r, c)) {
            // A premium counts for new tiles only; a board tile adds its plain value and forms no
            // new cross word.
            mainSum += SquareValue(r, c);
            continue;
        }
        const int kind = Premium(r, c);
        const int value = letters_.LetterValue(word[p]);
        int tile = value;
        if (kind == static_cast<int>(PremiumKind::DoubleLetter)) tile += value;
        if (kind == static_cast<int>(PremiumKind::TripleLetter)) tile += 2 * value;
        int squareMultiplier = 1;
        if (kind == static_cast<int>(PremiumKind::DoubleWord)) squareMultiplier = 2;
        if (kind == static_cast<int>(PremiumKind::TripleWord)) squareMultiplier = 3;

        const int dr = direction == kAcross ? 1 : 0;
        const int dc = direction == kAcross ? 0 : 1;
        std::string cross(1, word[p]);
        int existing = 0;
        for (int rr = r - dr, cc = c - dc; Occupied(rr, cc); rr -= dr, cc -= dc) {
            cross.insert(cross.begin(), Shown(rr, cc));
            existing += SquareValue(rr, cc);
        }
        for (int rr = r + dr, cc = c + dc; Occupied(rr, cc); rr += dr, cc += dc) {
            cross += Shown(rr, cc);
            existing += SquareValue(rr, cc);
        }
        if (cross.size() >= 2) {
            // A cross word must be new to the board, be in the dictionary and differ from the
            // other words of this move, the main word included.
            if (InBoardWords(cross)) return 0;
            if (!dictionary_.Contains(cross)) return 0;
            if (std::find(moveWords.begin(), moveWords.end(), cross) != moveWords.end()) return 0;
            // The square's word premium also applies to the cross word, but not the premiums of
            // the main word's other squares.
            crossTotal += (tile + existing) * squareMultiplier;
            moveWords.push_back(cross);
        }
        mainSum += tile;
        mainMultiplier *= squareMultiplier;
    }
    // With letters worth 1 on a double word square and 3 on a double letter square, the main word
    // gives (1 + 6) * 2 = 14; cross words are added after that.
    return crossTotal + mainSum * mainMultiplier;
}

// Up to level 1 only length counts. Above it a higher score wins, but so does a longer word: 5
// letters for 12 points replace 4 letters for 20.
void Search::ConsiderCandidate(int row, int column, int score, int direction,
                               const std::string& word) {
    const bool longer = word.size() > turn_.best.word.size();
    const bool replace = level_ <= 1 ? longer : (score > turn_.best.score || longer);
    if (replace) turn_.best = {row, column, score, direction, word};
}

// Takes the tiles for the best word from the rack, a letter tile where one is left and a joker
// otherwise. The search has already checked that the jokers suffice.
void Search::ApplyBestMove() {
    const BestMove& best = turn_.best;
    const int joker = letters_.JokerCode();
    auto takeFromRack = [this](int code) {
        for (int& slot : rack_) {
            if (slot == code) {
                slot = -1;
                return;
            }
        }
    };
    for (int p = 0; p < static_cast<int>(best.word.size()); ++p) {
        const int row = best.direction == kDown ? best.row + p : best.row;
        const int column = best.direction == kDown ? best.column : best.column + p;
        if (Occupied(row, column)) continue;
        const int code = letters_.LetterCode(best.word[p]);
        if (counts_[code] > 0) {
            --counts_[code];
            takeFromRack(code);
            turn_.move.push_back({code, row, column});
            continue;
        }
        --counts_[joker];
        // Jokers won from the board are spent first, the latest swap first. The letter is put on
        // the joker's old square as an earlier step of the same move, before the joker is laid.
        if (!turn_.swaps.empty()) {
            const auto [rs, cs] = turn_.swaps.back();
            turn_.move.push_back({board_.Cell(rs, cs) - CellStateStride, rs, cs});
            turn_.swaps.pop_back();
        }
        takeFromRack(joker);
        turn_.move.push_back({code + CellStateStride, row, column});
    }
}

// Gives back the letters of swaps the move did not use. The first joker slot gets the letter, so
// the order may change: joker, E becomes two jokers and then E, joker. counts_ is not restored, as
// nothing reads it after this.
void Search::UndoJokerSwaps() {
    for (const auto& [row, column] : turn_.swaps) {
        for (int& slot : rack_) {
            if (slot == letters_.JokerCode()) {
                slot = CellLetter(board_.Cell(row, column));
                break;
            }
        }
    }
    turn_.swaps.clear();
}

}  // namespace

// Missing letters are added up and jokers must cover the sum. For AAB with one A, no B and two
// jokers, A and B each end at -1, the shortfall is 2 and the rack covers it. A character outside
// the set fails at once; counts must reach up to the joker's code.
bool RackCovers(const std::vector<int>& counts, std::string_view letters, const LetterSet& set) {
    std::vector<int> left = counts;
    for (char c : letters) {
        const int code = set.LetterCode(c);
        if (code < 0) return false;
        --left[code];
    }
    int shortfall = 0;
    for (int code = 0; code < set.JokerCode(); ++code) {
        if (left[code] < 0) shortfall -= left[code];
    }
    return left[set.JokerCode()] >= shortfall;
}

// The rack is passed by value, so the search changes this copy and the caller reads the result
// from rackAfter.
Turn ReferenceTurn(const BoardGrid& board, const Dictionary& dictionary, const LetterSet& letters,
                   std::vector<int> rack, int level, bool firstMove) {
    return Search(board, dictionary, letters, rack, level).Run(firstMove);
}

}  // namespace Tessarix::Reference
