/*
 * Builds small random positions and lists their legal moves by brute force, so that a move
 * generator's list can be held against that result. MakeDictionary, MakeEmptyBoard and MakeRack
 * draw from the random stream they are handed, so the order of the calls decides what a seed
 * produces. Reference tries words square by square and lets MoveChecker accept and score them,
 * while KeyOf turns a generator's Placement into the same sorted Key. ListsAgree compares the two
 * Listings and reports differences through Show and Describe, and Lay settles a move so that
 * another position can follow from it.
 */
#pragma once
// Moves judged by the game's own move checker, for the tests of the expert's move lists: a move
// is known by its set of new tiles, and the reference lists are enumerated slowly, straight from
// the rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "TestBoards.h"
#include "ai/LetterCounts.h"
#include "ai/PlacementGenerator.h"
#include "core/Board.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "game/MoveChecker.h"
#include "settings/TextTable.h"

namespace Tessarix::CheckedMoves {

// A placement as a set of tiles: (row, column, letter code, joker).
using Tile = std::tuple<int, int, int, bool>;
using Key = std::vector<Tile>;
using Listing = std::map<Key, int>;

// Writes a key tile by tile in key order: an English Z at row 0, column 1 comes out as (0,1 Z),
// and as (0,1 Z*) when a joker shows it.
inline std::string Show(const Key& key, const LetterSet& letters) {
    std::ostringstream out;
    for (const auto& [r, c, code, joker] : key) {
        out << "(" << r << "," << c << " "
            << Cp1251ToUtf8(std::string(1, letters.ShownLetter(code))) << (joker ? "*" : "") << ")";
    }
    return out.str();
}

// The rack is printed from counts, so its letters come in code order, not in the order they were
// drawn. On the board # is a square without a premium value (a hole), * a start square, and a tile
// hides whatever lies under it.
inline std::string Describe(const BoardGrid& board, const LetterSet& letters,
                            const LetterCounts& rack, bool firstMove) {
    std::ostringstream out;
    out << (firstMove ? "first move, " : "") << "rack ";
    for (int code = 0; code < static_cast<int>(rack.size()); ++code) {
        for (int n = 0; n < rack[code]; ++n)
            out << Cp1251ToUtf8(std::string(1, letters.ShownLetter(code)));
    }
    out << "\n";
    for (unsigned r = 0; r < board.Rows(); ++r) {
        for (unsigned c = 0; c < board.Columns(); ++c) {
            const int cell = board.Cell(r, c);
            std::string shown = board.Premium(r, c) == 0 ? "#" : ".";
            if (board.Premium(r, c) == static_cast<int>(PremiumKind::Start)) shown = "*";
            if (cell != EmptyCell) {
                shown = std::string(1, letters.ShownLetter(CellLetter(cell)));
                // Adding 32 turns a capital into its small letter both in ASCII and for А to Я in
                // CP1251, so this must happen before the conversion to UTF-8, while the letter is
                // still one byte.
                if (StateOf(cell) == CellState::SettledJoker)
                    shown[0] = static_cast<char>(shown[0] + 32);
                shown = Cp1251ToUtf8(shown);
            }
            out << shown;
        }
        out << "\n";
    }
    return out.str();
}

// Every placement in one line, judged by the move checker.
inline Listing Reference(const BoardGrid& grid, const Dictionary& dictionary,
                         const LetterSet& letters, const LetterCounts& rack, bool firstMove,
                         const TextTable& texts) {
    Listing listing;
    Board board;
    const int rows = static_cast<int>(grid.Rows());
    const int columns = static_cast<int>(grid.Columns());
    // Squares off the board count as not occupied, so a word may begin or end at the edge. The
    // signed parameters let the square before column 0 arrive as -1 instead of wrapping round.
    auto occupied = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < rows && c < columns && !grid.IsEmpty(r, c);
    };
    const int joker = letters.JokerCode();
    for (const bool down : {false, true}) {
        const int dr = down ? 1 : 0;
        const int dc = down ? 0 : 1;
        for (int length = Dictionary::kShortestWord; length <= Dictionary::kLongestWord; ++length) {
            for (int w = 0; w < dictionary.WordCount(length); ++w) {
                const std::string_view word = dictionary.WordAt(length, w);
                std::vector<int> codes;
                for (char ch : word)
                    codes.push_back(letters.LetterCode(ch));
                // A character without a tile of its own, such as the hyphen MakeDictionary puts
                // into one word, rules the word out. This also keeps the codes valid as indexes
                // into the rack counts below.
                if (std::any_of(codes.begin(), codes.end(),
                                [&](int code) { return code < 0 || code >= joker; })) {
                    continue;
                }
                for (int row = 0; row < rows; ++row) {
                    for (int column = 0; column < columns; ++column) {
                        // A tile directly before or after the word would lengthen it, so the word
                        // actually formed would be a different one; that longer word gets its own
                        // turn in the loops.
                        if (occupied(row - dr, column - dc) ||
                            occupied(row + dr * length, column + dc * length)) {
                            continue;
                        }
                        std::vector<int> empty;
                        bool fits = true;
                        for (int p = 0; p < length && fits; ++p) {
                            const int r = row + dr * p;
                            const int c = column + dc * p;
                            if (r >= rows || c >= columns || grid.Premium(r, c) <= 0) {
                                fits = false;
                            } else if (grid.IsEmpty(r, c)) {
                                // Positions within the word are kept, not squares: for a
                                // three-letter word whose first letter already lies on the board,
                                // the list is 1, 2.
                                empty.push_back(p);
                            } else if (CellLetter(grid.Cell(r, c)) != codes[p]) {
                                // The comparison ignores the state of the cell, so a joker on the
                                // board serves as the letter it shows.
                                fits = false;
                            }
                        }
                        if (!fits || empty.empty()) continue;
                        // Every way of filling the empty squares from the rack.
                        LetterCounts left = rack;
                        Key key;
                        BoardGrid laid = grid;
                        // The lambda receives itself as a parameter because it has no name to call
                        // itself by. Each level fills one empty square, and the level past the
                        // last one judges the finished board.
                        auto fill = [&](auto& self, std::size_t i) -> void {
                            if (i == empty.size()) {
                                board.Assign(laid);
                                MoveChecker checker(board, dictionary, letters, texts);
                                try {
                                    checker.Validate(firstMove);
                                } catch (const Exception&) {
                                    // A refusal by the checker arrives as an exception and merely
                                    // means that this filling is not listed; the search goes on
                                    // with the next one.
                                    return;
                                }
                                Key sorted = key;
                                // Sorting makes the key independent of how the tiles were found. A
                                // single tile that forms words both ways is reached in the across
                                // and the down pass, and both land on one entry.
                                std::sort(sorted.begin(), sorted.end());
                                listing[sorted] = checker.Score();
                                return;
                            }
                            const int p = empty[i];
                            const int r = row + dr * p;
                            const int c = column + dc * p;
                            // Tile and joker are both tried, even when the rack holds the letter.
                            // With one A and one joker, the word AA on two empty squares gives two
                            // different keys: the joker second, then the joker first.
                            for (const bool useJoker : {false, true}) {
                                int& count = useJoker ? left[joker] : left[codes[p]];
                                if (count == 0) continue;
                                --count;
                                laid.SetCell(r, c,
                                             MakeCell(codes[p], useJoker ? CellState::FreshJoker
                                                                         : CellState::Fresh));
                                key.emplace_back(r, c, codes[p], useJoker);
                                self(self, i + 1);
                                key.pop_back();
                                laid.SetCell(r, c, EmptyCell);
                                // Count, key and board are all put back before the other choice is
                                // tried; a leftover from one branch would corrupt the fillings
                                // after it.
                                ++count;
                            }
                        };
                        fill(fill, 0);
                    }
                }
            }
        }
    }
    return listing;
}

// Bit i of fresh and of jokers belongs to letter i of the word. With length 3 and fresh 0b110,
// letters 1 and 2 enter the key and letter 0 is left out as already on the board.
inline Key KeyOf(const Placement& p, const LetterSet& letters) {
    Key key;
    for (int i = 0; i < p.length; ++i) {
        if ((p.fresh >> i) & 1u) {
            key.emplace_back(p.Row(i), p.Column(i), letters.LetterCode(p.word[i]),
                             ((p.jokers >> i) & 1u) != 0);
        }
    }
    std::sort(key.begin(), key.end());
    return key;
}

// The positions: small generated dictionaries over a few letters (so that words cross and lie
// side by side a lot), boards with premiums, holes and one to three stars, racks of one to seven
// tiles with up to two jokers.
inline Dictionary MakeDictionary(std::mt19937& random, const std::string& alphabet) {
    std::vector<std::string> words;
    const int count = std::uniform_int_distribution(60, 300)(random);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    // The index is the word length and the value its weight, so lengths run from 2 to 7, with 2
    // and 3 drawn 10 times in 34 each.
    std::discrete_distribution<int> length({0, 0, 10, 10, 7, 4, 2, 1});
    Dictionary dictionary;
    for (int i = 0; i < count; ++i) {
        std::string word;
        for (int n = length(random); n > 0; --n)
            word += alphabet[letter(random)];
        dictionary.AddWord(word);
    }
    // A word no tile can show stays out of every move.
    dictionary.AddWord(std::string(1, alphabet[0]) + "-" + alphabet[1]);
    return dictionary;
}

inline BoardGrid MakeEmptyBoard(std::mt19937& random) {
    return Testing::MakeRandomEmptyBoard(random, 4u, 9u, 3);
}

inline LetterCounts MakeRack(std::mt19937& random, const LetterSet& letters,
                             const std::string& alphabet) {
    LetterCounts rack(static_cast<std::size_t>(letters.TileKinds()), 0);
    const int tiles = std::discrete_distribution<int>({0, 1, 1, 2, 2, 3, 4, 8})(random);
    // Capped by the number of tiles: a rack of one tile that draws two jokers becomes a single
    // joker. The loop below then fills up with letters only.
    const int jokers = std::min(tiles, std::discrete_distribution<int>({6, 3, 2})(random));
    rack[letters.JokerCode()] = jokers;
    for (int i = jokers; i < tiles; ++i)
        ++rack[letters.LetterCode(alphabet[random() % alphabet.size()])];
    return rack;
}

// Lays a placement as a settled move.
inline void Lay(BoardGrid& board, const Placement& p, const LetterSet& letters) {
    for (int i = 0; i < p.length; ++i) {
        // Letters already on the board are left alone; writing them again could turn a settled
        // joker into an ordinary tile.
        if (!((p.fresh >> i) & 1u)) continue;
        const bool joker = ((p.jokers >> i) & 1u) != 0;
        board.SetCell(p.Row(i), p.Column(i),
                      MakeCell(letters.LetterCode(p.word[i]),
                               joker ? CellState::SettledJoker : CellState::Settled));
    }
}

// Whether a generator's list is the reference list; every move missing, scored otherwise or not
// legal is reported with the position.
inline bool ListsAgree(const Listing& mine, const Listing& expected, const BoardGrid& board,
                       const LetterSet& letters, const LetterCounts& rack, bool firstMove) {
    if (mine == expected) return true;
    for (const auto& [key, score] : expected) {
        const auto found = mine.find(key);
        EXPECT_TRUE(found != mine.end() && found->second == score)
            << "missing or misscored " << Show(key, letters) << " " << score << "\n"
            << Describe(board, letters, rack, firstMove);
    }
    // The first loop has found missing moves and wrong scores, so this one needs to look only for
    // keys the reference lacks.
    for (const auto& [key, score] : mine) {
        EXPECT_TRUE(expected.count(key))
            << "not legal " << Show(key, letters) << " " << score << "\n"
            << Describe(board, letters, rack, firstMove);
    }
    return false;
}

}  // namespace Tessarix::CheckedMoves
