// The hint's rows, laid on the board through the turn editor's rules, are moves the game's own
// checker accepts with the points the list showed, and they leave on the rack the tiles the
// list said were kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"
#include "game/HintLaying.h"
#include "game/HintList.h"
#include "game/MoveChecker.h"
#include "game/TurnEditor.h"
#include "settings/TextTable.h"
#include "support/BoardFixture.h"

namespace Tessarix {
namespace {

using TestSupport::BoardRows;
using TestSupport::MakeBoard;

// One case for HintMoves. Board rows are tokens parted by spaces: "." is an empty square and a
// lower-case letter is a joker showing that letter. The premiums hold one digit per square, so
// each string is as long as its board row.
struct HintCase {
    const char* name;
    bool russian;
    std::vector<std::string> board;  // UTF-8 rows
    std::vector<std::string> premiums;
    const char* rack;  // UTF-8, "*" a joker
    std::vector<std::string> words;
    // Goes into the position and later to the checker, so both judge the move by the same rule.
    bool firstMove;
    bool takesJokerBack;  // the best move takes a board joker back
};

// googletest finds this by its name and prints the case's name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const HintCase& c, std::ostream* out) {
    *out << c.name;
}

const LetterSet& LettersOf(const HintCase& c) {
    return c.russian ? LetterSet::Russian() : LetterSet::English();
}

// Turns the readable case into what RankHints takes. The position holds a pointer to the letter
// set but shares ownership of the dictionary, which therefore outlives this function.
HintPosition PositionOf(const HintCase& c) {
    const LetterSet& letters = LettersOf(c);
    HintPosition position;
    position.valid = true;
    position.board = MakeBoard(c.board, letters, c.premiums);
    // The rack is narrowed first so that one char is one tile: "АЫ" is four bytes in UTF-8 but two
    // tiles here.
    for (const char tile : Utf8ToCp1251(c.rack))
        position.rack.push_back(letters.LetterCode(tile));
    position.rack.push_back(-1);  // an empty slot counts for nothing
    position.firstMove = c.firstMove;
    position.letters = &letters;
    auto dictionary = std::make_shared<Dictionary>();
    for (const std::string& word : c.words)
        dictionary->AddWord(Utf8ToCp1251(word));
    position.dictionary = dictionary;
    return position;
}

// Rack and hint may name the same tiles in a different order, so both sides are sorted before they
// are compared.
std::string Sorted(std::string text) {
    std::sort(text.begin(), text.end());
    return text;
}

// The rack as the turn editor holds it, 8-bit, "*" a joker.
std::string RackLeft(const TurnEditor& turn) {
    std::u16string wide;
    for (const TileToken& tile : turn.Tiles(TileSpot::Rack)) {
        // A joker is written as the joker letter whatever its token carries, to match the way the
        // hint's kept tiles are written.
        wide += tile.IsJoker() ? kJokerLetter : tile.letter;
    }
    return ToNarrow(wide);
}

// A swapped square is a board joker with its own letter laid over it, which frees the joker for
// the same move.
bool HasSwappedSquare(const BoardGrid& grid) {
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            if (grid.IsSwapped(row, column)) return true;
        }
    }
    return false;
}

class HintMoves : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintMoves, EveryRowLaidIsAcceptedWithItsPointsAndKeepsWhatItSays) {
    const HintCase& c = GetParam();
    const LetterSet& letters = LettersOf(c);
    const HintPosition position = PositionOf(c);
    const std::vector<HintRow> rows = RankHints(position, 10);
    ASSERT_FALSE(rows.empty());
    // The best row must be a move: the loop skips exchanges, and the joker check for row 0 would
    // then be passed over unnoticed.
    ASSERT_FALSE(rows.front().exchange);
    const TextTable texts(c.russian ? "russian" : "english");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HintRow& hint = rows[i];
        if (hint.exchange) continue;
        SCOPED_TRACE(::testing::Message() << "row " << i << " " << hint.word);
        if (i > 0) {
            EXPECT_GE(rows[i - 1].equity, hint.equity);
        }
        // Each row gets a fresh board and editor, since laying a hint changes both and the next
        // row was ranked for the untouched position.
        Board board;
        board.Assign(position.board);
        // The return type is spelled out because a lambda without it would return a copy of the
        // letter set, not a reference.
        TurnEditor turn{board, [&letters]() -> const LetterSet& { return letters; }};
        // A tile laid before the hint goes back to the rack first.
        for (const char tile : Utf8ToCp1251(c.rack)) {
            turn.AddTile(TileSpot::Rack,
                         tile == '*' ? TileToken{kJokerLetter, 1} : TileToken{ToWide(tile), 0});
        }
        // Picks up the first rack tile and puts it back, so LayHint starts with an empty hand and
        // the whole rack.
        ASSERT_EQ(turn.TapList(TileSpot::Rack, 0), TurnEditor::Outcome::PickedUp);
        turn.ReturnHandToRack();

        ASSERT_TRUE(LayHint(turn, hint, letters));
        EXPECT_EQ(Sorted(RackLeft(turn)), Sorted(hint.kept));
        MoveChecker checker(board, *position.dictionary, letters, texts);
        // Validate throws when a rule is broken, and the score is read only after it has passed.
        ASSERT_NO_THROW(checker.Validate(c.firstMove))
            << ::testing::PrintToString(BoardRows(board.Snapshot(), letters));
        EXPECT_EQ(checker.Score(), hint.score);
        // The case states this for the best row only; lower rows may use the board joker
        // differently.
        if (i == 0) {
            EXPECT_EQ(HasSwappedSquare(board.Snapshot()), c.takesJokerBack);
        }
    }
}

// In ABoardJokerTakenBack the rack's A goes onto the joker in C a T, and the freed joker becomes
// the Z below it, spelling AZ down. In ARussianWordExtended the А makes КОТА along the row, while
// the Ы makes ТЫ down from the Т.
INSTANTIATE_TEST_SUITE_P(
    Positions, HintMoves,
    ::testing::Values(HintCase{"FirstMoveOverTheStar",
                               false,
                               {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."},
                               {"11111", "12141", "11611", "14121", "11111"},
                               "CATSQ",
                               {"CAT", "CATS", "ACT", "ACTS", "AT", "TA", "SAT", "CAST", "SCAT"},
                               true,
                               false},
                      HintCase{"AJokerOnTheRack",
                               false,
                               {". . . . .", ". C A T .", ". . . . .", ". . . . ."},
                               {"11111", "11111", "13121", "11111"},
                               "*S",
                               {"CAT", "CATS", "SCAT", "AS", "ZA", "TO", "AT"},
                               false,
                               false},
                      HintCase{"ABoardJokerTakenBack",
                               false,
                               {"C a T", ". . ."},
                               {"121", "111"},
                               "A",
                               {"CAT", "AZ"},
                               false,
                               true},
                      HintCase{"ARussianWordExtended",
                               true,
                               {". . . . .", ". К О Т .", ". . . . ."},
                               {"11111", "11112", "11111"},
                               "АЫ",
                               {"КОТ", "КОТА", "ТЫ"},
                               false,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// The only word is CAT and the rack QXZ has none of its letters and no joker, so every row has to
// be an exchange.
TEST(HintExchange, ARackWithoutAMoveIsAdvisedToExchangeAndTheTilesGoToTheExchangeList) {
    const HintCase c{
        "NoWord", false, {". . .", ". . .", ". . ."}, {"111", "161", "111"}, "QXZ", {"CAT"},
        true,     false};
    const LetterSet& letters = LetterSet::English();
    HintPosition position = PositionOf(c);
    const std::vector<HintRow> rows = RankHints(position, 10);
    ASSERT_FALSE(rows.empty());
    for (const HintRow& hint : rows) {
        EXPECT_TRUE(hint.exchange);
        // On an exchange row, word holds the tiles to give away and kept the rest, so together
        // they must be the whole rack, with nothing lost or doubled.
        EXPECT_EQ(Sorted(hint.word + hint.kept), Sorted("QXZ"));
    }
    Board board;
    board.Assign(position.board);
    TurnEditor turn{board, [&letters]() -> const LetterSet& { return letters; }};
    for (const char tile : std::string("QXZ"))
        turn.AddTile(TileSpot::Rack, {ToWide(tile), 0});
    ASSERT_TRUE(LayHint(turn, rows.front(), letters));
    EXPECT_EQ(Sorted(ToNarrow(turn.ExchangeList())), Sorted(rows.front().word));
    EXPECT_EQ(Sorted(RackLeft(turn)), Sorted(rows.front().kept));
}

// One word at many squares would fill the list: at most three placements of a word while other
// words are there, more only when nothing else is left.
TEST(HintVariety, AWordTakesAtMostThreeRowsUnlessNothingElseIsLeft) {
    // A first word has to cross (3, 3). CATS can start in columns 0 to 2 across or rows 0 to 2
    // down, which makes six placements; AT has two each way, four in all.
    const std::vector<std::string> rows6 = {". . . . . .", ". . . . . .", ". . . . . .",
                                            ". . . . . .", ". . . . . .", ". . . . . ."};
    const std::vector<std::string> premiums = {"111111", "111111", "111111",
                                               "111611", "111111", "111111"};
    // In the last case CATS and AT still have four unused placements (6 - 3 and 4 - 3), yet the
    // two places left go to exchanges.
    const struct {
        const char* name;
        std::vector<std::string> words;
        int count;
        std::map<std::string, int> expected;  // rows per word ("" the exchanges)
    } cases[] = {
        // CATS lies at six squares and outscores CAT (six too), which outscores AT (four).
        {"other words take the places",
         {"CATS", "CAT", "AT"},
         8,
         {{"CATS", 3}, {"CAT", 3}, {"AT", 2}}},
        {"a short list", {"CATS", "CAT", "AT"}, 4, {{"CATS", 3}, {"CAT", 1}}},
        {"one word alone fills the list", {"CATS"}, 5, {{"CATS", 5}}},
        {"then the exchanges", {"CATS"}, 8, {{"CATS", 6}, {"", 2}}},
        {"too few other words", {"CATS", "AT"}, 8, {{"CATS", 3}, {"AT", 3}, {"", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HintCase hint{c.name, false, rows6, premiums, "CATS", c.words, true, false};
        const std::vector<HintRow> rows = RankHints(PositionOf(hint), c.count);
        std::map<std::string, int> perWord;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Exchanges are counted together under the empty key. As whole maps are compared, an
            // unexpected word fails the case as well as a wrong count.
            ++perWord[rows[i].exchange ? std::string() : rows[i].word];
            if (i > 0) {
                EXPECT_GE(rows[i - 1].equity, rows[i].equity);
            }
        }
        EXPECT_EQ(perWord, c.expected);
    }
}

// "A!" is a letter laid on a board joker, so settling brings the joker back as "a". "T+" and "z+"
// were laid this turn and leave empty squares.
TEST(HintPositionBoard, TheTurnsOwnTilesAreNotPartOfThePosition) {
    const LetterSet& en = LetterSet::English();
    const BoardGrid settled = SettledBoard(MakeBoard({"C A! T+ z+ ."}, en));
    EXPECT_EQ(BoardRows(settled, en), BoardRows(MakeBoard({"C a . . ."}, en), en));
}

TEST(HintStop, AStoppedSearchGivesNothing) {
    const HintCase c{
        "Stopped", false, {". . .", ". . .", ". . ."}, {"111", "161", "111"}, "CAT", {"CAT", "AT"},
        true,      false};
    // The flag is set before the search starts. The second call, on the same position without a
    // flag, proves that the empty list comes from the stop and not from a lack of moves.
    const std::atomic<bool> stop{true};
    EXPECT_TRUE(RankHints(PositionOf(c), 10, &stop).empty());
    EXPECT_FALSE(RankHints(PositionOf(c), 10).empty());
}

}  // namespace
}  // namespace Tessarix
