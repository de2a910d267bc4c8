// A word of the offensive-word list is never what the computer plays (at any level) or what the
// hint list offers, even where it is the best move there is, as a main word or as a cross word;
// without the list the same positions do choose it, so each case shows the list at work.

#include "ai/OffensiveWords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestBoards.h"
#include "ai/ComputerPlayer.h"
#include "game/HintList.h"

namespace Tessarix {
namespace {

using Testing::MakeBoard;
using Testing::MakeDictionary;
using Testing::MakeRack;

struct OffensiveCase {
    const char* name;
    bool russian;
    std::vector<std::string> cells;  // UTF-8 rows
    const char* rack;
    std::vector<std::string> words;  // the dictionary
    const char* offensive;
    // A square that only the offensive word's placement covers.
    int row;
    int column;
};

void PrintTo(const OffensiveCase& c, std::ostream* out) {
    *out << c.name;
}

const OffensiveCase kCases[] = {
    // MONG is longer and scores more than MO, so every level would take it.
    {"EnglishMainWord", false, {"M......"}, "ONG", {"MO", "MONG"}, "MONG", 0, 3},
    // The Y of YO, across through the board's O, makes PIKEY down: as a cross word, or as the
    // main word when the search reads the column.
    {"EnglishCrossWord",
     false,
     {"P.", "I.", "K.", "E.", ".O"},
     "Y",
     {"PIKE", "PIKEY", "YO"},
     "PIKEY",
     4,
     0},
    {"RussianMainWord", true, {"Ж......"}, "ОПАР", {"ЖАР", "ЖОПА"}, "ЖОПА", 0, 3},
    {"RussianCrossWord", true, {"Ж.", "И.", ".А"}, "Д", {"ДА", "ЖИД"}, "ЖИД", 2, 0},
};

const LetterSet& LettersOf(const OffensiveCase& c) {
    return c.russian ? LetterSet::Russian() : LetterSet::English();
}

std::shared_ptr<const OffensiveWords> ListOf(const OffensiveCase& c) {
    return std::make_shared<const OffensiveWords>(
        std::vector<std::string>{Utf8ToCp1251(c.offensive)});
}

// Whether the computer of that level, with or without the list, lays a tile on the case's square.
bool ComputerCoversSquare(const OffensiveCase& c, int level, bool avoid) {
    const LetterSet& letters = LettersOf(c);
    Board board;
    board.Assign(MakeBoard(c.cells, letters));
    Dictionary dictionary = MakeDictionary(c.words);
    TurnSignals signals;
    ComputerOptions options;
    options.difficult = level;
    options.pause = std::chrono::milliseconds(0);
    if (avoid) options.avoided = ListOf(c);
    const std::vector<int> rack = MakeRack(c.rack, letters);
    ComputerPlayer computer("computer", board, dictionary, letters, static_cast<int>(rack.size()),
                            signals, options);
    computer.Rack() = rack;
    computer.TakeTurn(false);
    for (const TilePlacement& tile : computer.LastMove()) {
        if (tile.row == c.row && tile.column == c.column) return true;
    }
    return false;
}

class OffensiveWordTest : public ::testing::TestWithParam<OffensiveCase> {};

TEST_P(OffensiveWordTest, NoLevelOfTheComputerPlaysIt) {
    const OffensiveCase& c = GetParam();
    for (const int level : {1, 2, 3, 4, kTopScoreLevel}) {
        EXPECT_TRUE(ComputerCoversSquare(c, level, false)) << "level " << level;
        EXPECT_FALSE(ComputerCoversSquare(c, level, true)) << "level " << level;
    }
}

TEST_P(OffensiveWordTest, TheHintListNeverOffersIt) {
    const OffensiveCase& c = GetParam();
    const LetterSet& letters = LettersOf(c);
    HintPosition position;
    position.valid = true;
    position.board = MakeBoard(c.cells, letters);
    position.rack = MakeRack(c.rack, letters);
    position.handSize = static_cast<int>(position.rack.size());
    position.letters = &letters;
    position.dictionary = std::make_shared<const Dictionary>(MakeDictionary(c.words));
    const auto offers = [&](const std::vector<HintRow>& rows) {
        for (const HintRow& row : rows) {
            if (row.exchange) continue;
            for (const TilePlacement& tile : row.tiles) {
                if (tile.row == c.row && tile.column == c.column) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(offers(RankHints(position, 10)));
    position.avoided = ListOf(c);
    EXPECT_FALSE(offers(RankHints(position, 10)));
}

INSTANTIATE_TEST_SUITE_P(Cases, OffensiveWordTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OffensiveWords, TheListBesideADictionaryIsReadAsThePlayersListsAre) {
    const OffensiveWords words({"PIKEY", "MONG", "PIKEY"});
    EXPECT_TRUE(words.Contains("MONG"));
    EXPECT_TRUE(words.Contains("PIKEY"));
    EXPECT_FALSE(words.Contains("MON"));
    EXPECT_EQ(words.Words().size(), 2u);
    EXPECT_EQ(words.Key(), OffensiveWords({"MONG", "PIKEY"}).Key());
    EXPECT_NE(words.Key(), OffensiveWords({"MONG"}).Key());
    EXPECT_EQ(KeyOf(nullptr), 0u);
    EXPECT_EQ(OffensiveWords::PathBeside("/x/english.dic"), "/x/english.offensive");
    // No file beside the dictionary: nothing is left out.
    EXPECT_TRUE(OffensiveWords::Beside("/nonexistent/english.dic")->Empty());
}

}  // namespace
}  // namespace Tessarix
