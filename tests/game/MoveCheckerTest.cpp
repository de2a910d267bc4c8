/*
 * Pins down which moves are accepted, what they score and how the others are refused. Small boards
 * written as text tokens become grids through MakeBoard, are assigned to a Board and judged by
 * MoveChecker::Validate, which either returns and leaves a score or throws an exception whose code
 * and message are compared. The table run builds a new board and checker for each case and
 * language, while the retry test keeps one checker over three boards to show that nothing carries
 * over. The last test fixes the token notation itself, on which the boards of the other two rest.
 */
#include "game/MoveChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "settings/TextTable.h"
#include "support/BoardFixture.h"

namespace Tessarix {
namespace {

using TestSupport::BoardRows;
using TestSupport::MakeBoard;

// Marks a case where Validate must return; a throw there fails because the exception's code is
// compared with this 0.
constexpr int kAccepted = 0;
constexpr int kRule = -3;          // ECheck
// Kept apart from kRule because the message is then the bare word, such as OZ, and so reads the
// same in both languages.
constexpr int kAbsentWord = -307;  // ECheckWord

// Premium digits: 1 plain, 2 double letter, 3 triple letter, 4 double word, 5 triple word,
// 6 star.
struct Case {
    const char* rule;
    // One string per row, tokens split by any run of spaces. A capital is a tile already on the
    // board, a small letter a joker showing that letter, + marks a tile laid in this move, ! a
    // square whose joker was taken back, and a dot an empty square.
    std::vector<std::string> cells;
    std::vector<std::string> premiums;
    // Passed to Validate. With false the star rule is not applied, so a board with no 6 at all can
    // pass.
    bool firstMove;
    int code;             // kAccepted, or the exception's code
    // The first case gives (3 * 2 + 1 + 1) * 2 = 16: the letter premium acts on C alone, the star
    // adds nothing, and the double word then multiplies the sum.
    int score;            // when accepted
    const char* english;  // the message, in the English interface
    const char* russian;  // the message, in the Russian interface (UTF-8 here)
    const LetterSet* letters = &LetterSet::English();
};

// The cases depend on what is absent as much as on what is present. OZ, ZY and ТОК must stay out
// to be reported; ZX too, or the Down before Across case would no longer show the order; and CA,
// or the repeat case would not show that repeats are found before the lookup.
Dictionary SmallDictionary() {
    Dictionary dictionary;
    for (const char* word : {"AT", "TA", "TO", "OX", "XI", "QI", "CAT", "CATS", "TAX"}) {
        dictionary.AddWord(word);
    }
    // The dictionary takes the game's 8-bit letters while this source is UTF-8, so Cyrillic is
    // converted first; the ASCII words above are the same in both.
    dictionary.AddWord(Utf8ToCp1251("КОТ"));
    return dictionary;
}

// clang-format off
const Case kCases[] = {
    // Scoring.
    {"CAT on an empty board: C on double letter, A on the star, T on double word",
     {". .  .  .  .", ". C+ A+ T+ .", ". .  .  .  ."}, {"11111", "12641", "11111"},
     true, kAccepted, 16, nullptr, nullptr},
    {"Fresh tiles on a double and a triple word multiply by 6; a settled premium is ignored",
     {".  . .", "C+ A T+", ".  . ."}, {"111", "455", "111"},
     false, kAccepted, (3 + 1 + 1) * 6, nullptr, nullptr},
    {"A fresh joker showing Q on a triple letter counts 10 + 20",
     {"q+ I"}, {"31"},
     false, kAccepted, 30 + 1, nullptr, nullptr},
    {"Both words through a fresh square count its premium",
     {"C A T  .", ". . A  .", ". . X+ I+"}, {"1151", "1111", "1141"},
     false, kAccepted, (1 + 1 + 8) * 2 + (8 + 1) * 2, nullptr, nullptr},
    {"Words of settled tiles score nothing, even on premium squares",
     {"C A T", ". . A", ". . X+"}, {"555", "444", "111"},
     false, kAccepted, 1 + 1 + 8, nullptr, nullptr},
    {"New tiles in different rows, each extending another word, all score",
     {"C A T S+", ". . A .", ". . X+ ."}, {"1111", "1111", "1111"},
     false, kAccepted, (3 + 1 + 1 + 1) + (1 + 1 + 8), nullptr, nullptr},
    {"Swap and relay: the word through the swapped square and the regained joker's word score",
     {"C A! T", ". t+ ."}, {"121", "111"},
     false, kAccepted, (3 + 1 * 2 + 1) + (1 * 2 + 1), nullptr, nullptr},
    {"Pressing done on an unchanged board",
     {"C A T", ". . A"}, {"555", "444"},
     false, kAccepted, 0, nullptr, nullptr},
    {"An empty board on the first move",
     {". . .", ". . ."}, {"111", "161"},
     true, kAccepted, 0, nullptr, nullptr},
    {"A Russian word with a fresh joker",
     {"к+ О+ Т+"}, {"362"},
     true, kAccepted, 2 * 3 + 1 + 2 * 2, nullptr, nullptr, &LetterSet::Russian()},

    // Start rule.
    {"The first word must cover the star",
     {". .  .  .  .", "C+ A+ T+ . ."}, {"11111", "11161"},
     true, kRule, 0, "The first word must be placed on a star",
     "Первое слово должно проходить через клетку, отмеченную звездочкой"},
    {"A first word may cover both stars",
     {". .  .  .  .", ". C+ A+ T+ ."}, {"11111", "16161"},
     true, kAccepted, 5, nullptr, nullptr},
    {"A first word may cover only the later of two stars",
     {". .  .  .  .", ". C+ A+ T+ ."}, {"61111", "11161"},
     true, kAccepted, 5, nullptr, nullptr},
    {"A first word that covers neither of two stars",
     {". .  .  .  .", ". C+ A+ T+ ."}, {"61116", "11111"},
     true, kRule, 0, "The first word must be placed on a star",
     "Первое слово должно проходить через клетку, отмеченную звездочкой"},

    // Joker rule.
    {"A board joker taken back must be laid again in the same move",
     {"C A! T"}, {"111"},
     false, kRule, 0, "Incorrect use of joker", "Неверное использование джокера"},

    // Connectivity.
    {"New tiles touching the board only at a corner are not joined",
     {"C A T .  .", ". . . A+ T+"}, {"11111", "11111"},
     false, kRule, 0, "Words don't tie together", "Слова на поле должны пересекаться"},

    // Word rule.
    {"A word already on the board is a repeat, found before any dictionary lookup",
     {"C  A T", "A+ T ."}, {"111", "111"},
     false, kRule, 0, "Word AT is repeated", "Слово AT повторяется"},
    {"A single tile on the star is not a word",
     {". .  .", ". X+ .", ". .  ."}, {"111", "161", "111"},
     true, kRule, 0, "Word X is absent in dictionary", "Слово X отсутствует в словаре"},
    {"The first absent word is reported, valid words before it pass",
     {"C A T  .", ". . O+ Z+"}, {"1111", "1111"},
     false, kAbsentWord, 0, "OZ", "OZ"},
    {"Down before Across where both start on one square",
     {". .  .  .", ". Z+ X+ .", ". Y+ .  ."}, {"1111", "1111", "1111"},
     false, kAbsentWord, 0, "ZY", "ZY"},
    {"An absent Russian word comes back alone, in the game's 8-bit letters",
     {".  .  .", "Т+ О+ К+"}, {"111", "161"},
     true, kAbsentWord, 0, "ТОК", "ТОК", &LetterSet::Russian()},
};
// clang-format on

TEST(MoveChecker, RulesAndScoresInBothInterfaceLanguages) {
    const Dictionary dictionary = SmallDictionary();
    for (const Case& c : kCases) {
        for (const char* language : {"english", "russian"}) {
            SCOPED_TRACE(std::string(c.rule) + " [" + language + "]");
            Board board;
            board.Assign(MakeBoard(c.cells, *c.letters, c.premiums));
            // Compared after the try block, so the board must come through unchanged whether the
            // move was accepted or refused.
            const BoardGrid before = board.Snapshot();
            const TextTable texts(language);
            MoveChecker checker(board, dictionary, *c.letters, texts);
            try {
                checker.Validate(c.firstMove);
                EXPECT_EQ(c.code, kAccepted) << "accepted with score " << checker.Score();
                EXPECT_EQ(checker.Score(), c.score);
            } catch (const Exception& e) {
                EXPECT_EQ(e.Code(), c.code) << e.Message();
                // Checked both ways: an absent word must arrive as ECheckWord, and a rule refusal
                // must not, even the single tile whose message also speaks of the dictionary.
                EXPECT_EQ(dynamic_cast<const ECheckWord*>(&e) != nullptr, c.code == kAbsentWord);
                const char* expected = std::string(language) == "english" ? c.english : c.russian;
                // The texts are null in accepted cases; should such a case throw, the empty string
                // is used so that a null pointer is never converted.
                EXPECT_EQ(e.Message(), Utf8ToCp1251(expected ? expected : ""));
                EXPECT_EQ(checker.Score(), 0);  // no points of a rejected move linger
            }
            EXPECT_EQ(board.Snapshot(), before) << "the checker changed the board";
        }
    }
}

// A human turn retries with the same checker until the move passes: each Validate judges the
// board as it is then, with nothing left over from the attempt before.
TEST(MoveChecker, EachAttemptJudgesTheBoardAfresh) {
    const Dictionary dictionary = SmallDictionary();
    const LetterSet& en = LetterSet::English();
    const TextTable texts("english");
    const std::vector<std::string> premiums = {"11111", "11264"};
    Board board;
    board.Assign(MakeBoard({". . . . .", "C+ A+ T+ . ."}, en, premiums));
    // Built once for all three attempts, so it must see each later Assign through the board it was
    // given.
    MoveChecker checker(board, dictionary, en, texts);
    // The word covers columns 0 to 2 and the star is at column 3, so the start rule refuses it.
    EXPECT_THROW(checker.Validate(true), ECheck);

    // The player slides the word two squares right, onto the star.
    board.Assign(MakeBoard({". . . . .", ". . C+ A+ T+"}, en, premiums));
    // Now C is on the double letter, A on the star and T on the double word: (3 * 2 + 1 + 1) * 2 =
    // 16.
    checker.Validate(true);
    EXPECT_EQ(checker.Score(), 16);

    // A lone tile elsewhere: the message names it, not the star square of the attempt before.
    board.Assign(MakeBoard({"X+ . . . .", ". . . . ."}, en, premiums));
    try {
        // Passing false keeps the star rule out, so the refusal can only come from the tile
        // standing alone.
        checker.Validate(false);
        ADD_FAILURE() << "a single tile was accepted";
    } catch (const ECheck& e) {
        EXPECT_EQ(e.Message(), "Word X is absent in dictionary");
    }
    EXPECT_EQ(checker.Score(), 0);
}

TEST(BoardFixture, TokensBecomeCellValuesAndBack) {
    const LetterSet& en = LetterSet::English();
    const BoardGrid grid = MakeBoard({"C a+ Q!", ". c T+"}, en, {"123", "456"});
    // A cell packs the letter's index, from A = 0, with its state in steps of 34: nothing added
    // for a settled letter, 34 for a settled joker, 68 for a laid letter, 102 for a laid joker,
    // 136 for a joker taken back. So T+ is 19 + 68 = 87.
    EXPECT_EQ(grid.Cell(0, 0), 2);
    EXPECT_EQ(grid.Cell(0, 1), 0 + 102);
    EXPECT_EQ(grid.Cell(0, 2), 16 + 136);
    EXPECT_EQ(grid.Cell(1, 0), EmptyCell);
    EXPECT_EQ(grid.Cell(1, 1), 2 + 34);
    EXPECT_EQ(grid.Cell(1, 2), 19 + 68);
    EXPECT_EQ(grid.Premium(1, 2), static_cast<int>(PremiumKind::Start));
    EXPECT_EQ(BoardRows(grid, en), (std::vector<std::string>{"C a+ Q!", ". c T+"}));

    // Left-out premium rows mean plain squares. The indexes count the alphabet without Ё, which
    // makes Ж 6 and Я 31.
    const BoardGrid russian = MakeBoard({"Яж+"}, LetterSet::Russian());
    EXPECT_EQ(russian.Cell(0, 0), 31);
    EXPECT_EQ(russian.Cell(0, 1), 6 + 102);
    EXPECT_EQ(russian.Premium(0, 0), static_cast<int>(PremiumKind::Plain));

    // Malformed input throws: rows of unequal length, a token that is no letter, a premium digit
    // above 6.
    EXPECT_THROW(MakeBoard({"C A", "T"}, en), std::invalid_argument);
    EXPECT_THROW(MakeBoard({"C *"}, en), std::invalid_argument);
    EXPECT_THROW(MakeBoard({"C A"}, en, {"17"}), std::invalid_argument);
}

}  // namespace
}  // namespace Tessarix
