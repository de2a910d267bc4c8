// Moves of two one-line parts against a reference enumerated slowly from the rules: every
// one-line move the move checker accepts, then every one-line move it accepts on the board with
// that one laid (the two sharing a word), and every two accepted one-line moves that share no
// word; the checker judges the whole move and gives its points. Then every crossing shape: a
// tile on an empty square with board tiles beside it across and down, a line across and a line
// down through it, each one word with the board's tiles, that is neither of the above. What the
// checker accepts must be exactly what TwoPartMoves lists, each move once, none of them a move of
// one line.
//
// Positions as in the one-line generator's test: small generated dictionaries, boards with
// holes, premiums, several stars and settled jokers, racks with jokers, first moves included.
// TESSARIX_TWO_PART_WORLDS sets the number of worlds per language (ten positions each); the
// suite runs 8 (4 under the sanitizers), a full run 220.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "CheckedMoves.h"
#include "TestBoards.h"
#include "ai/ExpertSearch.h"
#include "ai/PlacementGenerator.h"
#include "ai/TwoPartMoves.h"
#include "ai/WordIndex.h"

namespace Tessarix {
namespace {

using namespace CheckedMoves;

// The points the checker gives these new tiles, or -1 when it refuses them.
int Judge(const BoardGrid& grid, const Key& tiles, const Dictionary& dictionary,
          const LetterSet& letters, bool firstMove, const TextTable& texts) {
    // The tiles go on a copy, so the caller's position is unchanged for the next candidate. Fresh
    // and FreshJoker mark them as the move to be judged, apart from the tiles already lying there.
    BoardGrid laid = grid;
    for (const auto& [r, c, code, joker] : tiles)
        laid.SetCell(r, c, MakeCell(code, joker ? CellState::FreshJoker : CellState::Fresh));
    Board board;
    board.Assign(laid);
    MoveChecker checker(board, dictionary, letters, texts);
    try {
        // The checker refuses a move by throwing. That becomes -1 and not 0, so an accepted move
        // without points would still be told from a refused one; callers test the sign.
        checker.Validate(firstMove);
    } catch (const Exception&) {
        return -1;
    }
    return checker.Score();
}

// Whether some word of the board with both sets laid holds a tile of each.
bool ShareAWord(const BoardGrid& grid, const Key& a, const Key& b) {
    const int rows = static_cast<int>(grid.Rows());
    const int columns = static_cast<int>(grid.Columns());
    // One mark per square, row after row: 0 for no new tile, 1 for a tile of a, 2 for a tile of b.
    // The two sets must not share a square, since the second mark would replace the first.
    std::vector<int> owner(static_cast<std::size_t>(rows * columns), 0);
    for (const auto& [r, c, code, joker] : a)
        owner[static_cast<std::size_t>(r * columns + c)] = 1;
    for (const auto& [r, c, code, joker] : b)
        owner[static_cast<std::size_t>(r * columns + c)] = 2;
    auto occupied = [&](int r, int c) {
        return !grid.IsEmpty(r, c) || owner[static_cast<std::size_t>(r * columns + c)] != 0;
    };
    for (int d = 0; d < 2; ++d) {
        const int outer = d == 0 ? rows : columns;
        const int inner = d == 0 ? columns : rows;
        for (int o = 0; o < outer; ++o) {
            int seen = 0;
            int length = 0;
            // The index runs one past the last square, so a word that ends at the edge is closed
            // and tested like one that ends before an empty square.
            for (int i = 0; i <= inner; ++i) {
                const int r = d == 0 ? o : i;
                const int c = d == 0 ? i : o;
                if (i < inner && occupied(r, c)) {
                    // The marks combine as bits. With a's tile in column 4, a board tile in 5 and
                    // b's tile in 6, seen goes 1, 1, 3, and the run joins both moves. Were column
                    // 5 empty, two runs would end with 1 and 2 and nothing would be shared.
                    seen |= owner[static_cast<std::size_t>(r * columns + c)];
                    ++length;
                    continue;
                }
                if (length >= 2 && seen == 3) return true;
                seen = 0;
                length = 0;
            }
        }
    }
    return false;
}

// Whether the rack can pay for both sets together. Two moves may each fit alone and still need the
// same tile: with a single A in the rack, the second A brings the count to -1. A joker is charged
// to the joker count, not to the letter it shows.
bool Fits(const Key& a, const Key& b, const LetterCounts& rack, const LetterSet& letters) {
    LetterCounts left = rack;
    for (const Key* key : {&a, &b}) {
        for (const auto& [r, c, code, joker] : *key) {
            if (--left[joker ? letters.JokerCode() : code] < 0) return false;
        }
    }
    return true;
}

// Builds the expected list in three passes: second moves that lean on the first, pairs of
// independent moves, then crossings. The passes only propose sets of tiles; Judge decides on each
// whole move and gives its points. The one-line moves come from the caller, which takes them from
// PlacementGenerator, so this list is no better than that generator's. Accepted crossings are
// added to the caller's running count.
Listing Reference(const BoardGrid& board, const Dictionary& dictionary, const LetterSet& letters,
                  const LetterCounts& rack, bool firstMove, const TextTable& texts,
                  const Listing& oneLine, int& crossings) {
    Listing listing;
    // Sorting makes the key independent of how the tiles were split into a and b, so a move
    // reached by several splits is listed once. The lookups come before Judge because a check of
    // the whole board is the slow part.
    auto add = [&](const Key& a, const Key& b) {
        Key both = a;
        both.insert(both.end(), b.begin(), b.end());
        std::sort(both.begin(), both.end());
        if (oneLine.count(both) != 0 || listing.count(both) != 0) return;
        const int score = Judge(board, both, dictionary, letters, firstMove, texts);
        if (score >= 0) listing[both] = score;
    };
    for (const auto& [a, score] : oneLine) {
        // The first move is laid as settled tiles, so the second is judged alone against them,
        // with what is left of the rack.
        BoardGrid laid = board;
        LetterCounts rest = rack;
        for (const auto& [r, c, code, joker] : a) {
            laid.SetCell(r, c,
                         MakeCell(code, joker ? CellState::SettledJoker : CellState::Settled));
            --rest[joker ? letters.JokerCode() : code];
        }
        // The first-move flag is false here even on an opening turn, since the first part already
        // lies on this board. The points of the second part alone are dropped: add judges both
        // parts again on the original board with the real flag.
        for (const auto& [b, points] :
             CheckedMoves::Reference(laid, dictionary, letters, rest, false, texts)) {
            // Pairs without a common word are left to the next loop, which finds them among the
            // moves legal on the original board.
            if (ShareAWord(board, a, b)) add(a, b);
        }
    }
    // On an opening turn the board holds no tile that could connect two moves without a common
    // word.
    if (!firstMove) {
        for (auto a = oneLine.begin(); a != oneLine.end(); ++a) {
            // Starting after a takes each pair once. The order of the two does not matter, as both
            // come from the list for the same board.
            for (auto b = std::next(a); b != oneLine.end(); ++b) {
                if (!Fits(a->first, b->first, rack, letters)) continue;
                bool overlap = false;
                for (const auto& [r, c, code, joker] : a->first) {
                    for (const auto& [r2, c2, code2, joker2] : b->first)
                        overlap = overlap || (r == r2 && c == c2);
                }
                // The overlap test must come first: ShareAWord keeps one mark per square and could
                // not see both owners.
                if (overlap || ShareAWord(board, a->first, b->first)) continue;
                add(a->first, b->first);
            }
        }
    }
    // Crossing moves: a tile on an empty square, a line of new tiles across and one down
    // through it, each making one word with the board's tiles; legal together, and neither a
    // move of one line nor of two one-line parts.
    const Listing twoParts = listing;
    const int rows = static_cast<int>(board.Rows());
    const int columns = static_cast<int>(board.Columns());
    const int joker = letters.JokerCode();
    const auto filled = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < rows && c < columns && !board.IsEmpty(r, c);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A premium of 0 or less is a square where no tile can lie.
            if (!board.IsEmpty(row, column) || board.Premium(row, column) <= 0) continue;
            // Board tiles beside it across and down.
            if (!(filled(row - 1, column) || filled(row + 1, column)) ||
                !(filled(row, column - 1) || filled(row, column + 1))) {
                continue;
            }
            // Letter codes lie below the joker's code, so this tries each letter on the crossing
            // square, once as its own tile and once as a joker.
            for (int code = 0; code < joker; ++code) {
                for (const bool useJoker : {false, true}) {
                    LetterCounts rest = rack;
                    // The crossing tile is paid for here, once, though both words use it. The
                    // checks against rest below therefore leave it out.
                    if (--rest[useJoker ? joker : code] < 0) continue;
                    // Lines across in lines[0], lines down in lines[1], each holding its new tiles
                    // without the crossing one.
                    std::vector<Key> lines[2];
                    for (int d = 0; d < 2; ++d) {
                        const int at = d == 0 ? column : row;
                        const int size = d == 0 ? columns : rows;
                        const auto square = [&](int i) {
                            return d == 0 ? std::make_pair(row, i) : std::make_pair(i, column);
                        };
                        // Positions off the board count as not filled, so a word may begin or end
                        // at the edge.
                        const auto filled = [&](int i) {
                            return i >= 0 && i < size && i != at &&
                                   !board.IsEmpty(square(i).first, square(i).second);
                        };
                        for (int length = 2; length <= Dictionary::kLongestWord; ++length) {
                            for (int w = 0; w < dictionary.WordCount(length); ++w) {
                                const std::string_view word = dictionary.WordAt(length, w);
                                // These starts are the ones that make the word cover the crossing
                                // square: with at = 5 and length = 3 they are 3, 4 and 5.
                                for (int from = at - length + 1; from <= at; ++from) {
                                    if (from < 0 || from + length > size) continue;
                                    // A board tile right before or after would make the real word
                                    // longer than the dictionary word tried here.
                                    if (filled(from - 1) || filled(from + length)) continue;
                                    if (letters.LetterCode(word[at - from]) != code) continue;
                                    std::vector<std::pair<int, int>> empty;  // (position, code)
                                    bool fits = true;
                                    for (int i = from; i < from + length && fits; ++i) {
                                        const auto [r, c] = square(i);
                                        const int want = letters.LetterCode(word[i - from]);
                                        // Fails for a character that is no letter of the set and
                                        // for a square that takes no tile.
                                        if (want < 0 || want >= joker || board.Premium(r, c) <= 0) {
                                            fits = false;
                                        } else if (i == at) {
                                        } else if (board.IsEmpty(r, c)) {
                                            // The crossing square never gets here, although it is
                                            // empty: the branch before this one passes over it, as
                                            // its letter was compared above.
                                            empty.emplace_back(i, want);
                                        } else if (CellLetter(board.Cell(r, c)) != want) {
                                            fits = false;
                                        }
                                    }
                                    // A line with no new tile besides the crossing one adds
                                    // nothing, and the whole move would then lie in a single line.
                                    if (!fits || empty.empty()) continue;
                                    // Every way of laying the empty squares, jokers included.
                                    const int n = static_cast<int>(empty.size());
                                    // Bit k of the mask says whether the k-th empty square gets a
                                    // joker. Two empty squares give four ways: 0 for two letter
                                    // tiles, 1 and 2 for one joker, 3 for two.
                                    for (int mask = 0; mask < (1 << n); ++mask) {
                                        Key line;
                                        for (int k = 0; k < n; ++k) {
                                            const auto [r, c] = square(empty[k].first);
                                            line.emplace_back(r, c, empty[k].second,
                                                              ((mask >> k) & 1) != 0);
                                        }
                                        // Lines the rack cannot pay for alone are dropped early,
                                        // which keeps the pairing below small.
                                        if (Fits(line, {}, rest, letters)) lines[d].push_back(line);
                                    }
                                }
                            }
                        }
                    }
                    for (const Key& a : lines[0]) {
                        for (const Key& b : lines[1]) {
                            // Each line fits alone, but the two draw on the same rest of the rack.
                            // They cannot collide on a square, as a row and a column meet just at
                            // the crossing, which neither key holds.
                            if (!Fits(a, b, rest, letters)) continue;
                            Key all = a;
                            all.insert(all.end(), b.begin(), b.end());
                            all.emplace_back(row, column, code, useJoker);
                            std::sort(all.begin(), all.end());
                            // The sorted key is looked up among the one-line moves and the moves
                            // already listed, so what is counted as a crossing is a move the first
                            // two passes did not reach.
                            if (oneLine.count(all) != 0 || twoParts.count(all) != 0 ||
                                listing.count(all) != 0) {
                                continue;
                            }
                            const int score =
                                Judge(board, all, dictionary, letters, firstMove, texts);
                            if (score < 0) continue;
                            listing[all] = score;
                            ++crossings;
                        }
                    }
                }
            }
        }
    }
    return listing;
}

// Keeps the placements in the order given, because TwoPartMoves takes this same list as its input.
class Collect : public PlacementSink {
public:
    void Take(const Placement& p) override { placements.push_back(p); }
    std::vector<Placement> placements;
};

// Joins the two parts into one sorted key, the form Reference uses, so the split chosen by
// TwoPartMoves does not affect the comparison. The moves stay in a vector, not a map, so that
// RunWorlds can still see one that was listed twice.
class CollectPairs : public TwoPartSink {
public:
    explicit CollectPairs(const LetterSet& letters) : letters_(letters) {}
    void Take(const Placement& first, const Placement& second, int score) override {
        Key both = KeyOf(first, letters_);
        const Key other = KeyOf(second, letters_);
        both.insert(both.end(), other.begin(), other.end());
        std::sort(both.begin(), both.end());
        moves.emplace_back(both, score);
    }
    std::vector<std::pair<Key, int>> moves;

private:
    const LetterSet& letters_;
};

// Fewer long racks and jokers than the one-line test: the reference pairs every two moves.
LetterCounts MakePairRack(std::mt19937& random, const LetterSet& letters,
                          const std::string& alphabet) {
    LetterCounts rack(static_cast<std::size_t>(letters.TileKinds()), 0);
    // The weights stand for 0 to 7 tiles and add up to 16: no rack is empty, and 3 to 5 tiles come
    // up 9 times in 16.
    const int tiles = std::discrete_distribution<int>({0, 1, 2, 3, 3, 3, 2, 2})(random);
    // Jokers are part of the tile count, not extra. If two are drawn for a rack of one tile, min
    // leaves one.
    const int jokers = std::min(tiles, std::discrete_distribution<int>({10, 3, 1})(random));
    rack[letters.JokerCode()] = jokers;
    for (int i = jokers; i < tiles; ++i)
        ++rack[letters.LetterCode(alphabet[random() % alphabet.size()])];
    return rack;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kWorlds = 4;  // the checkers make every position several times slower
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The inner #if is needed because a preprocessor without __has_feature cannot parse the call, even
// behind a defined() test in the same condition.
constexpr int kWorlds = 4;
#else
constexpr int kWorlds = 8;
#endif
#else
constexpr int kWorlds = 8;
#endif

// Text without a leading number reads as 0. No world is then played, and the tests fail because
// they require some moves to be listed.
int Worlds() {
    const char* worlds = std::getenv("TESSARIX_TWO_PART_WORLDS");
    return worlds != nullptr ? std::atoi(worlds) : kWorlds;
}

// Plays each world from an empty board and compares the two lists at each step before the board
// grows. The counters are added to, not reset, so the caller starts them at 0.
void RunWorlds(const LetterSet& letters, const char* alphabetUtf8, std::uint32_t seed,
               int& compared, int& listed, int& crossings) {
    const std::string full = Utf8ToCp1251(alphabetUtf8);
    const TextTable texts(std::string("english"));
    const int worlds = Worlds();
    for (int world = 0; world < worlds && !::testing::Test::HasFailure(); ++world) {
        // Each world has its own seed, so a failing one does not depend on how many ran before it.
        // The shuffle and the distributions may differ between standard libraries, and the worlds
        // with them.
        std::mt19937 random(seed + static_cast<std::uint32_t>(world));
        std::string alphabet = full;
        std::shuffle(alphabet.begin(), alphabet.end(), random);
        alphabet.resize(std::uniform_int_distribution<std::size_t>(4, 8)(random));
        const Dictionary dictionary = MakeDictionary(random, alphabet);
        const WordIndex index(dictionary, letters);
        BoardGrid board = MakeEmptyBoard(random);
        bool firstMove = true;
        for (int step = 0; step < 10 && !::testing::Test::HasFailure(); ++step) {
            const LetterCounts rack = MakePairRack(random, letters, alphabet);
            Collect collect;
            PlacementGenerator(board, index).Generate(rack, firstMove, collect);
            Listing oneLine;
            for (const Placement& p : collect.placements)
                oneLine[KeyOf(p, letters)] = p.score;
            CollectPairs pairs(letters);
            // The one-line list must belong to the same board, rack and first-move flag as this
            // call.
            TwoPartMoves(board, index).Generate(rack, firstMove, collect.placements, pairs);
            Listing mine;
            for (const auto& [key, score] : pairs.moves) {
                EXPECT_EQ(mine.count(key), 0u) << "listed twice: " << Show(key, letters) << "\n"
                                               << Describe(board, letters, rack, firstMove);
                EXPECT_EQ(oneLine.count(key), 0u)
                    << "a move of one line: " << Show(key, letters) << "\n"
                    << Describe(board, letters, rack, firstMove);
                mine[key] = score;
            }
            const Listing expected =
                Reference(board, dictionary, letters, rack, firstMove, texts, oneLine, crossings);
            if (!ListsAgree(mine, expected, board, letters, rack, firstMove)) return;
            ++compared;
            listed += static_cast<int>(mine.size());

            // Lay a random placement of a full rack for the next position.
            LetterCounts full7(rack.size(), 0);
            for (int i = 0; i < 7; ++i)
                ++full7[letters.LetterCode(alphabet[random() % alphabet.size()])];
            if (random() % 3 == 0) ++full7[letters.JokerCode()];
            Collect next;
            PlacementGenerator(board, index).Generate(full7, firstMove, next);
            // When nothing can be laid, the next step tries the same board with a new rack, and
            // firstMove stays as it is.
            if (next.placements.empty()) continue;
            Lay(board, next.placements[random() % next.placements.size()], letters);
            firstMove = false;
        }
    }
}

TEST(TwoPartMoves, EnglishListsMatchTheMoveChecker) {
    int compared = 0;
    int listed = 0;
    int crossings = 0;
    RunWorlds(LetterSet::English(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 700, compared, listed, crossings);
    std::printf("English: %d positions, %d moves of two parts, %d of them crossing\n", compared,
                listed, crossings);
    // Ten positions a world are compared unless something fails, so 8 worlds give 80 against the
    // 64 asked for. The second check keeps nearly empty lists from passing as agreement.
    EXPECT_GE(compared, Worlds() * 8);
    EXPECT_GT(listed, compared * 5);
}

TEST(TwoPartMoves, RussianListsMatchTheMoveChecker) {
    int compared = 0;
    int listed = 0;
    int crossings = 0;
    RunWorlds(LetterSet::Russian(), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", 9700, compared, listed,
              crossings);
    std::printf("Russian: %d positions, %d moves of two parts, %d of them crossing\n", compared,
                listed, crossings);
    // The bounds follow Worlds(), so they hold for a short run and a long one alike.
    EXPECT_GE(compared, Worlds() * 8);
    EXPECT_GT(listed, compared * 5);
}

}  // namespace
}  // namespace Tessarix
