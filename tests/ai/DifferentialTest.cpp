// The product's search against the reference search written straight from the rules: on
// generated positions both must list the same segments and candidates with the same estimates,
// keep the same move, and the computer's turn must lay exactly what the reference lays.
//
// Positions come from small generated dictionaries over a few letters (so that words cross a
// lot), on boards with premiums, several stars and holes, built by laying random candidates
// of the product's own search; racks with and without jokers, often holding the letter of a
// joker on the board; all three levels; first moves included. A few positions of the shipped
// dictionaries follow.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ReferenceTurn.h"
#include "SelfPlay.h"
#include "TestBoards.h"
#include "ai/ComputerPlayer.h"
#include "ai/JokerSwaps.h"
#include "ai/MoveSearch.h"
#include "core/BoardTableFile.h"
#include "core/Cp1251.h"
#include "dictionary/DictionaryFile.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

using Listed = std::tuple<unsigned, std::string, int, int, int>;
using SegmentKey = std::tuple<int, int, int, std::string>;

// Keeps what the search reports, in the order of the calls. The lists in candidates run parallel
// to segments: OnSegment opens an empty list and OnCandidate adds to the last one, so a segment
// must be reported before its candidates.
class Recorder : public SearchObserver {
public:
    void OnSegment(Direction direction, int line, int start, std::string_view pattern) override {
        segments.emplace_back(static_cast<int>(direction), line, start, std::string(pattern));
        candidates.emplace_back();
    }
    void OnCandidate(const Candidate& c, int row, int column, int score) override {
        candidates.back().emplace_back(c.offset, std::string(c.word), row, column, score);
        // Candidates with a positive score are also kept with their direction, as a pool from
        // which RunWorlds picks the word that leads to the next position.
        if (score > 0) scored.push_back({std::string(c.word), row, column, direction()});
    }
    void OnRackWords(const std::vector<Candidate>& list) override {
        for (const Candidate& c : list)
            rackWords.emplace_back(c.word);
    }
    // Taken from the latest segment, so it may be called only once a segment has been recorded.
    Direction direction() const { return static_cast<Direction>(std::get<0>(segments.back())); }

    struct Scored {
        std::string word;
        int row, column;
        Direction direction;
    };
    std::vector<SegmentKey> segments;
    std::vector<std::vector<Listed>> candidates;
    std::vector<std::string> rackWords;
    std::vector<Scored> scored;
};

// The letter set and the dictionary are borrowed and must outlive the scenario. Board and rack are
// copies, so laying a word for the next step does not change a position already described.
struct Scenario {
    const LetterSet* letters;
    const Dictionary* dictionary;
    BoardGrid board;
    std::vector<int> rack;
    int level;
    bool firstMove;
    std::string origin;
};

std::string Describe(const Scenario& s) {
    std::ostringstream out;
    out << s.origin << ", level " << s.level << (s.firstMove ? ", first move" : "") << ", rack ";
    // Slots are printed in rack order with _ for an empty one, since the position of a tile
    // matters when racks are compared slot by slot.
    for (int code : s.rack)
        out << (code >= 0 ? Cp1251ToUtf8(std::string(1, s.letters->ShownLetter(code))) : "_");
    out << "\n";
    for (unsigned r = 0; r < s.board.Rows(); ++r) {
        for (unsigned c = 0; c < s.board.Columns(); ++c) {
            const int cell = s.board.Cell(r, c);
            std::string shown = s.board.Premium(r, c) == 0 ? "#" : ".";
            if (cell != EmptyCell) {
                shown = std::string(1, s.letters->ShownLetter(CellLetter(cell)));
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

// Compares one position; returns false (after reporting) on the first difference.
bool Compare(const Scenario& s) {
    const LetterSet& letters = *s.letters;
    const Reference::Turn expected =
        Reference::ReferenceTurn(s.board, *s.dictionary, letters, s.rack, s.level, s.firstMove);

    std::vector<int> rack = s.rack;
    LetterCounts counts = CountLetters(rack, letters);
    // The swaps change the rack and the counts together, and the search must start from the
    // changed counts. Working on a copy keeps s.rack as dealt for the full turn further down.
    if (!s.firstMove) PrepareJokerSwaps(s.board, rack, counts, letters);
    Recorder recorder;
    SearchSettings settings;
    // Empty slots count towards the hand size: a rack of seven with one slot at -1 still gives 7.
    settings.handSize = static_cast<int>(s.rack.size());
    settings.level = s.level;
    settings.observer = &recorder;
    MoveSearch search(s.board, *s.dictionary, letters, counts, settings);
    const BestMove best = search.Run(s.firstMove);

    EXPECT_EQ(rack, expected.searchedRack) << Describe(s);
    EXPECT_EQ(search.BoardWords().Words(), expected.boardWords) << Describe(s);
    EXPECT_EQ(recorder.rackWords, expected.firstMoveWords) << Describe(s);
    EXPECT_EQ(recorder.segments.size(), expected.segments.size()) << Describe(s);
    // The size check above does not stop the test, so the loop is bounded by the shorter list and
    // a difference in length cannot run it past either end.
    for (std::size_t i = 0; i < std::min(recorder.segments.size(), expected.segments.size()); ++i) {
        const Reference::Segment& e = expected.segments[i];
        EXPECT_EQ(recorder.segments[i], SegmentKey(e.direction, e.line, e.start, e.pattern))
            << Describe(s);
        std::vector<Listed> listed;
        for (const Reference::Candidate& c : e.candidates) {
            listed.emplace_back(c.offset, c.word, c.row, c.column, c.score);
        }
        EXPECT_EQ(recorder.candidates[i], listed) << "segment " << e.pattern << "\n" << Describe(s);
        // One differing segment is enough; going on would print the whole board again for each
        // segment after it.
        if (recorder.candidates[i] != listed) break;
    }
    EXPECT_EQ(best.word, expected.best.word) << Describe(s);
    EXPECT_EQ(best.score, expected.best.score) << Describe(s);
    // Without a scoring move there is no placement to compare, so row, column and direction are
    // checked only for a real one.
    if (best.score > 0) {
        EXPECT_EQ(best.row, expected.best.row) << Describe(s);
        EXPECT_EQ(best.column, expected.best.column) << Describe(s);
        EXPECT_EQ(static_cast<int>(best.direction), expected.best.direction) << Describe(s);
    }

    // The whole turn, as the controller sees it.
    Board board;
    board.Assign(s.board);
    TurnSignals signals;
    ComputerOptions options;
    options.difficult = s.level;
    options.pause = std::chrono::milliseconds(0);
    // A constant clock makes the turn repeatable, because the player's random draw of tiles to
    // give back is seeded from it.
    options.clock = [] { return 7u; };
    Dictionary& dictionary = const_cast<Dictionary&>(*s.dictionary);
    ComputerPlayer player("computer", board, dictionary, letters, static_cast<int>(s.rack.size()),
                          signals, options);
    // The player gets the rack as dealt, not the swapped copy, because it prepares the joker swaps
    // itself during its turn.
    player.Rack() = s.rack;
    player.TakeTurn(s.firstMove);
    if (expected.best.score > 0) {
        EXPECT_EQ(player.LastMove(), expected.move) << Describe(s);
        EXPECT_EQ(player.Rack(), expected.rackAfter) << Describe(s);
        EXPECT_EQ(player.Score(), expected.best.score) << Describe(s);
    } else {
        EXPECT_TRUE(player.LastMove().empty()) << Describe(s);
        EXPECT_EQ(player.Score(), 0) << Describe(s);
    }
    // HasFailure looks at the whole running test, so a failure from before this call gives false
    // as well.
    return !::testing::Test::HasFailure();
}

// A dictionary of random words over a few letters, with twins and a word that no tile can
// show. Half of them are read from a file whose header promises fewer words of one length
// than it holds, so that only the promised ones may be searched.
Dictionary MakeDictionary(std::mt19937& random, const LetterSet& letters,
                          const std::string& alphabet, const TestSupport::TempDir& folder,
                          int number) {
    std::vector<std::string> words;
    const int count = std::uniform_int_distribution(120, 500)(random);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    // Weights by length: 0 and 1 never occur, 2 to 8 do, and 3 is the likeliest with 10 in 37.
    std::discrete_distribution<int> length({0, 0, 8, 10, 8, 5, 3, 2, 1});
    for (int i = 0; i < count; ++i) {
        std::string word;
        for (int n = length(random); n > 0; --n)
            word += alphabet[letter(random)];
        words.push_back(word);
        if (i % 40 == 0) words.push_back(word);  // a twin
    }
    words.push_back(std::string(1, alphabet[0]) + "-" + alphabet[1]);
    // Shorter words first, then alphabetical order. Words of one length thus lie together,
    // matching a header that counts words per length, and twins end up side by side.
    std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    Dictionary dictionary;
    // Even worlds search words added in memory, odd worlds go on to the file with the shortened
    // header, so both ways of filling a dictionary are covered.
    if (number % 2 == 0) {
        for (const std::string& word : words)
            dictionary.AddWord(word);
        return dictionary;
    }
    std::string file = EncodeDictionaryFile(words);
    const int shortened = std::uniform_int_distribution(2, 5)(random);
    // The header holds two bytes per length, low byte first, beginning with length 2. For length 4
    // the count is therefore at offset 4, and the bytes 0x2C 0x01 there would mean 300.
    const std::size_t at = static_cast<std::size_t>(shortened - 2) * 2;
    const int promised =
        static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8;
    // Promises three words fewer, but never less than none: 40 becomes 37 and 2 becomes 0. The
    // words themselves stay in the file beyond the promised count.
    file[at] = static_cast<char>(std::max(0, promised - 3));
    file[at + 1] = 0;
    const std::string name = "d" + std::to_string(number) + ".dic";
    folder.Write(name, file);
    dictionary.Load(folder.File(name));
    (void)letters;
    return dictionary;
}

BoardGrid MakeEmptyBoard(std::mt19937& random) {
    return Testing::MakeRandomEmptyBoard(random, 5u, 10u, 2);
}

std::vector<int> MakeRack(std::mt19937& random, const LetterSet& letters,
                          const std::string& alphabet, const BoardGrid& board) {
    // At least five slots, so the jokers in slots 0 and 1, the emptied middle slot (2 or 3) and
    // the last slot never overwrite one another.
    std::vector<int> rack(static_cast<std::size_t>(std::uniform_int_distribution(5, 7)(random)));
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    for (int& code : rack)
        code = letters.LetterCode(alphabet[letter(random)]);
    const int jokers = std::discrete_distribution<int>({6, 3, 2})(random);
    for (int i = 0; i < jokers; ++i)
        rack[i] = letters.JokerCode();
    // Often the letter of a joker on the board, so that the search may take it back.
    for (unsigned r = 0; r < board.Rows(); ++r) {
        for (unsigned c = 0; c < board.Columns(); ++c) {
            // Each joker on the board has an even chance of putting its letter into the last slot.
            // When several do, the last one in reading order stays.
            if (board.IsJoker(r, c) && random() % 2 == 0)
                rack.back() = CellLetter(board.Cell(r, c));
        }
    }
    if (random() % 8 == 0) rack[rack.size() / 2] = -1;  // an empty slot
    return rack;
}

// Each world has a seed of its own, so a failing one can be repeated without those before it. The
// world number also decides how its dictionary is built. The count in compared lets the caller
// check that enough positions were really reached.
void RunWorlds(const LetterSet& letters, const std::string& alphabetUtf8, int worlds,
               std::uint32_t seed, int& compared) {
    // In CP1251 each letter is one byte, which the shuffling and cutting below rely on; in UTF-8
    // they would tear Cyrillic letters apart.
    const std::string full = Utf8ToCp1251(alphabetUtf8);
    TestSupport::TempDir folder;
    for (int world = 0; world < worlds && !::testing::Test::HasFailure(); ++world) {
        std::mt19937 random(seed + static_cast<std::uint32_t>(world));
        std::string alphabet = full;
        std::shuffle(alphabet.begin(), alphabet.end(), random);
        alphabet.resize(std::uniform_int_distribution<std::size_t>(5, 8)(random));
        const Dictionary dictionary = MakeDictionary(random, letters, alphabet, folder, world);
        BoardGrid board = MakeEmptyBoard(random);
        bool firstMove = true;
        for (int step = 0; step < 9 && !::testing::Test::HasFailure(); ++step) {
            Scenario scenario{&letters,
                              &dictionary,
                              board,
                              MakeRack(random, letters, alphabet, board),
                              std::uniform_int_distribution(1, 3)(random),
                              firstMove,
                              "world " + std::to_string(world) + " step " + std::to_string(step)};
            if (!Compare(scenario)) return;
            ++compared;

            // Lay a random candidate that scores, for the next position.
            std::vector<int> rack(7, -1);
            // A fresh rack, independent of the one just compared, finds the word to lay, so the
            // board can grow even when the compared rack had no move.
            for (int& code : rack)
                code = letters.LetterCode(alphabet[random() % alphabet.size()]);
            if (random() % 3 == 0) rack[0] = letters.JokerCode();
            Recorder recorder;
            SearchSettings settings;
            settings.observer = &recorder;
            MoveSearch search(board, dictionary, letters, CountLetters(rack, letters), settings);
            const BestMove best = search.Run(firstMove);
            // The first word is the best move found. If none scores or it cannot be laid,
            // firstMove stays true and the next step tries another opening.
            if (firstMove) {
                if (best.score > 0 && Testing::LayWord(board, rack, letters, best.word, best.row,
                                                       best.column, best.direction)) {
                    firstMove = false;
                }
                continue;
            }
            // Nothing scored with this rack: the board stays as it is, and the next step compares
            // it with a new rack and level.
            if (recorder.scored.empty()) continue;
            const Recorder::Scored& pick = recorder.scored[random() % recorder.scored.size()];
            Testing::LayWord(board, rack, letters, pick.word, pick.row, pick.column,
                             pick.direction);
        }
    }
}

TEST(Differential, EnglishPositionsOfSmallDictionaries) {
    int compared = 0;
    RunWorlds(LetterSet::English(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 130, 1000, compared);
    // 130 worlds of 9 steps make 1170 positions when nothing fails, so a run that ends early or
    // skips many steps does not pass unnoticed.
    EXPECT_GT(compared, 1000);
}

TEST(Differential, RussianPositionsOfSmallDictionaries) {
    int compared = 0;
    // Starting at 5000 keeps these seeds apart from the English ones, which run from 1000 to 1129.
    RunWorlds(LetterSet::Russian(), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", 130, 5000, compared);
    EXPECT_GT(compared, 1000);
}

TEST(Differential, PositionsOfTheShippedDictionaries) {
    const std::string data = std::string(TESSARIX_SOURCE_DIR) + "/data/";
    const BoardGrid empty = ReadBoardTable(data + "Classic.tbl");
    const struct {
        const char* file;
        const LetterSet& letters;
    } languages[] = {{"english.dic", LetterSet::English()}, {"russian.dic", LetterSet::Russian()}};
    for (const auto& language : languages) {
        Dictionary dictionary;
        dictionary.Load(data + language.file);
        // Set anew for each language and raised before use, so both languages play with seed 41
        // for the opening and 42 for the position after 12 words.
        std::uint32_t seed = 40;
        for (const int words : {0, 12}) {
            const Testing::Position position = Testing::SelfPlay(
                empty, dictionary, language.letters, words, ++seed, Testing::Choice::Random);
            std::vector<int> rack = position.rack;
            // Replacing the last tile guarantees a joker in the rack, whatever the self-play has
            // dealt.
            rack.back() = language.letters.JokerCode();
            const Scenario scenario{
                &language.letters,
                &dictionary,
                position.board,
                rack,
                2,
                position.firstMove,
                std::string(language.file) + " after " + std::to_string(words) + " words"};
            ASSERT_TRUE(Compare(scenario));
        }
    }
}

}  // namespace
}  // namespace Tessarix
