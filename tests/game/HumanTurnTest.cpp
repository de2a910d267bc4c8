// Human turns through the whole controller: two humans on the 7 x 7 board, the moves laid by
// the fake screen the way the board view lays them.

#include <gtest/gtest.h>

#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"
#include "dictionary/UserWords.h"
#include "game/GameFixture.h"
#include "game/HintList.h"
#include "game/Match.h"
#include "game/TileBag.h"
#include "support/FileSizeLimit.h"

namespace Tessarix {
namespace {

using TestSupport::FakeScreenLink;
using Square = std::pair<unsigned, unsigned>;
using Buttons = ScreenLink::Buttons;
using Answer = ScreenLink::Answer;

// A rack tile as it went onto the board; a joker is laid as an E.
struct LaidTile {
    char16_t letter;
    bool joker;
    // A joker counts as the letter it stands for, so one laid as an E has the value of E.
    int value;    // what it scores
    int settled;  // the cell value once committed
    char shown;   // the letter it shows
};

// Each queued script plays one human attempt, laying tiles and then pressing Done. AwaitHuman
// returns when a human waits and no script is left, so the checks after it see a game at rest.
class HumanTurnTest : public TestSupport::GameFixture {
protected:
    HumanTurnTest() {
        Configure(TwoHumans());
        // Every pair of letters is a word, so any two rack tiles make a valid move whatever was
        // dealt. Longer words are absent, which the missing-word tests rely on.
        WriteDictionary("english.dic", TestSupport::TwoLetterWords(Letters().Alphabet()));
    }

    static const LetterSet& Letters() { return LetterSet::English(); }

    // The number of tiles in a game with bag setting 0, the one these tests play unless they set
    // bagSize themselves.
    static int PoolSize() {
        int total = 0;
        for (const int count : Letters().TileCounts(0))
            total += count;
        return total;
    }

    // Lays the first tiles of the mover's rack on the squares, in rack order.
    std::vector<LaidTile> LayFromRack(FakeScreenLink& screen, const std::vector<Square>& squares) {
        // Takes the rack of whoever is to move, so call it only while that player's turn is on.
        // Laying tiles changes the screen's side only; the rack keeps its codes until the move is
        // accepted.
        const std::vector<int> rack = game->PlayerAt(game->CurrentIndex())->Rack();
        std::vector<LaidTile> laid;
        std::size_t slot = 0;
        for (const auto& [row, column] : squares) {
            // Negative codes are empty slots. The search has no end check, so the rack must hold
            // at least as many tiles as there are squares.
            while (rack[slot] < 0)
                ++slot;
            const int code = rack[slot++];
            LaidTile tile{};
            // A settled joker is the code of the letter it shows plus one CellStateStride, while a
            // plain tile settles as its bare code.
            if (code == Letters().JokerCode()) {
                tile = {u'E', true, Letters().LetterValue('E'),
                        Letters().LetterCode('E') + CellStateStride, 'E'};
            } else {
                const char letter = Letters().ShownLetter(code);
                tile = {ToWide(letter), false, Letters().LetterValue(letter), code, letter};
            }
            screen.Lay(row, column, tile.letter, tile.joker);
            laid.push_back(tile);
        }
        return laid;
    }

    // Spells a word from indexes into the laid tiles, so a tile where two words cross can be used
    // in both.
    static std::string Word(const std::vector<LaidTile>& tiles, std::vector<int> order) {
        std::string word;
        for (const int i : order)
            word += tiles[i].shown;
        return word;
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void AwaitEnd() { ASSERT_TRUE(game->ThreadIdleEvent().WaitFor(TestSupport::kHangGuard)); }
};

TEST_F(HumanTurnTest, AValidMoveIsScoredCommittedAndTheRackRefilled) {
    std::vector<LaidTile> laid;
    // The script fills laid while the game is running, so laid is declared outside it and read
    // only after AwaitHuman.
    link->QueueHumanTurn([&](FakeScreenLink& s) { laid = LayFromRack(s, {{3, 3}, {3, 4}}); });
    game->StartGame();
    AwaitHuman();

    Player& ann = *game->PlayerAt(1);
    // With tiles worth 1 and 3 this gives (1 + 3) * 2 = 8.
    const int score = (laid[0].value + laid[1].value) * 2;  // the double word at (3, 4)
    EXPECT_EQ(ann.Score(), score);
    EXPECT_EQ(board.Cell(3, 3), laid[0].settled);
    EXPECT_EQ(board.Cell(3, 4), laid[1].settled);
    EXPECT_TRUE(ann.LastMove().empty());
    EXPECT_EQ(ann.EmptySlotCount(), 0);
    // Two racks of seven were dealt, and Ann drew two more to replace the tiles she laid.
    EXPECT_EQ(static_cast<int>(game->Bag()->Tiles().size()), PoolSize() - 14 - 2);
    EXPECT_FALSE(game->FirstMove());
    EXPECT_EQ(link->Captions(),
              std::make_pair("Ann : " + std::to_string(score), std::string("Bob : 0")));
    EXPECT_EQ(link->Count("ToggleTurn"), 1);

    // Bob is to move: his rack is on the panel, after the box that announced him.
    EXPECT_EQ(game->CurrentIndex(), 2);
    // Builds the expected panel from Bob's rack codes, with the joker flag kept apart from the
    // letter shown.
    std::vector<FakeScreenLink::RackTile> shown;
    for (const int code : game->PlayerAt(2)->Rack()) {
        shown.push_back({ToWide(Letters().ShownLetter(code)), code == Letters().JokerCode()});
    }
    EXPECT_EQ(link->Rack(), shown);
    const auto boxes = link->Boxes();
    // A single box means that Ann's opening turn was not announced.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Bob's turn");
    EXPECT_EQ(boxes[0].caption, "Vellora");
    EXPECT_EQ(boxes[0].buttons, Buttons::Ok);
    EXPECT_TRUE(link->InputEnabled());
}

// An empty type and the word "Human" both have to give a human seat. Ann passes by script, and the
// game must then stop and wait for Bob instead of playing for him.
TEST_F(HumanTurnTest, ASeatOfAnyTypeButComputerIsAHumanAndIsAnnounced) {
    auto s = TwoHumans();
    s.firstPlayer = SeatSetting::Read("");
    s.secondPlayer = SeatSetting::Read("Human");
    Configure(s);
    link->QueueHumanTurn([](FakeScreenLink&) {});
    game->StartGame();
    AwaitHuman();
    EXPECT_EQ(game->CurrentIndex(), 2);
    EXPECT_EQ(link->Rack().size(), 7u);
    const auto boxes = link->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Bob's turn");
}

TEST_F(HumanTurnTest, AViolationIsShownAndTheSamePlayerTriesAgain) {
    std::vector<LaidTile> laid;
    link->QueueHumanTurn([](FakeScreenLink&) {});  // Ann passes: the next move is still the first
    link->QueueHumanTurn([&](FakeScreenLink& s) { laid = LayFromRack(s, {{0, 0}, {0, 1}}); });
    // A refused move stays on the board, so the script clears both corner squares before it lays
    // the same two tiles across the star.
    link->QueueHumanTurn([&](FakeScreenLink& s) {
        s.PutCell(0, 0, EmptyCell);
        s.PutCell(0, 1, EmptyCell);
        s.Lay(3, 3, laid[0].letter, laid[0].joker);
        s.Lay(3, 4, laid[1].letter, laid[1].joker);
    });
    game->StartGame();
    AwaitHuman();

    const auto boxes = link->Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Bob's turn");
    EXPECT_EQ(boxes[1].caption, "Wrong move");
    EXPECT_EQ(boxes[1].text, "The first word must be placed on a star");
    EXPECT_EQ(boxes[1].buttons, Buttons::Ok);
    // Ann's box follows the violation directly: Bob's second attempt is not announced again.
    EXPECT_EQ(boxes[2].text, "Ann's turn");

    EXPECT_EQ(game->CurrentIndex(), 1);
    EXPECT_EQ(game->PlayerAt(2)->Score(), (laid[0].value + laid[1].value) * 2);
    EXPECT_EQ(game->PlayerAt(2)->EmptySlotCount(), 0);
    EXPECT_EQ(board.Cell(0, 0), EmptyCell);
    EXPECT_EQ(board.Cell(3, 3), laid[0].settled);
}

TEST_F(HumanTurnTest, MissingWordsAddedWithOkAreCheckedAgainWithoutANewDone) {
    // An L: across on row 3 from (3, 2), down column 2 from (3, 2). Neither three-letter word
    // is in the dictionary; the down word comes first in board order.
    std::vector<LaidTile> laid;
    // Tile 0 is the corner of the L, tiles 1 and 2 go across and tiles 3 and 4 down. Word and the
    // score below use these indexes.
    link->QueueHumanTurn([&](FakeScreenLink& s) {
        laid = LayFromRack(s, {{3, 2}, {3, 3}, {3, 4}, {4, 2}, {5, 2}});
    });
    game->StartGame();
    AwaitHuman();

    const std::string down = Word(laid, {0, 3, 4});
    const std::string across = Word(laid, {0, 1, 2});
    const auto boxes = link->Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    // Each missing word gets a question of its own. No answer was queued, and the fake screen's
    // default accepts the offer.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(boxes[i].caption, "Wrong move");
        EXPECT_EQ(boxes[i].buttons, Buttons::OkCancel);
    }
    EXPECT_EQ(boxes[0].text, "Word " + down +
                                 " is absent in dictionary\nDo you want to add this word to the "
                                 "dictionary?");
    EXPECT_EQ(boxes[1].text, "Word " + across +
                                 " is absent in dictionary\nDo you want to add this word to the "
                                 "dictionary?");
    EXPECT_EQ(boxes[2].text, "Bob's turn");

    // Ann moved with the one Done the script pressed.
    EXPECT_EQ(game->CurrentIndex(), 2);
    // The across word reaches the double word at (3, 4) and the down word does not; the corner
    // counts in both. With every tile worth 1 that is 3 * 2 + 3 = 9.
    const int score = (laid[0].value + laid[1].value + laid[2].value) * 2 + laid[0].value +
                      laid[3].value + laid[4].value;
    EXPECT_EQ(game->PlayerAt(1)->Score(), score);
    EXPECT_TRUE(game->CurrentDictionary()->Contains(down));
    EXPECT_TRUE(game->CurrentDictionary()->Contains(across));
    // Reading the file into a new dictionary shows that the words were saved, not just added to
    // the dictionary in memory.
    Dictionary later;
    LoadUserWords(later, dir.File("english.cus"));
    EXPECT_TRUE(later.Contains(down));
    EXPECT_TRUE(later.Contains(across));
}

TEST_F(HumanTurnTest, AMissingWordThatCannotBeKeptIsSaidAndStillCountsForTheGame) {
    // These five bytes fill the limit of 5 set below exactly, so not one more byte can be added to
    // the list.
    dir.Write("english.cus", "QOPH\n");
    std::vector<LaidTile> laid;
    link->QueueHumanTurn([&](FakeScreenLink& s) {
        laid = LayFromRack(s, {{3, 2}, {3, 3}, {3, 4}});
    });
    {
        // A full disk: the whole process may write nothing more to the list.
        const TestSupport::FileSizeLimit fullDisk(5);
        // Without this check the test could run with no limit in force and say nothing about a
        // failed save.
        ASSERT_TRUE(fullDisk.Active());
        game->StartGame();
        AwaitHuman();
    }
    const std::string word = Word(laid, {0, 1, 2});
    const auto boxes = link->Boxes();
    // The game's record cannot be written either, and says so first, at the deal.
    ASSERT_EQ(boxes.size(), 4u);
    // rfind with position 0 tests for a prefix, so the reason after the file name is left open
    // here.
    EXPECT_EQ(boxes[0].text.rfind("Can't save the file " + dir.File("lastgame.rec"), 0), 0u);
    EXPECT_EQ(boxes[2].text,
              "Can't save the file " + dir.File("english.cus") + ": File too large.");
    EXPECT_EQ(boxes[2].caption, "Warning");
    EXPECT_EQ(boxes[3].text, "Bob's turn");
    // The failed save costs only the file: the word is in the game's dictionary, the move scores,
    // and the list keeps its old content with no partial line.
    EXPECT_TRUE(game->CurrentDictionary()->Contains(word));
    EXPECT_EQ(game->PlayerAt(1)->Score(), (laid[0].value + laid[1].value + laid[2].value) * 2);
    EXPECT_EQ(dir.Read("english.cus"), "QOPH\n");
}

// One way for a missing word to stay out of the dictionary: the player declines the offer, or the
// setting is off and no offer is made. The question is the tail of the box's text, empty when
// nothing is offered.
struct RefusedCase {
    const char* name;
    bool useCustomDictionary;
    Answer answer;
    Buttons buttons;
    const char* question;
};

class MissingWordRefused : public HumanTurnTest,
                           public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(MissingWordRefused, TheNextAttemptWaitsForANewMove) {
    const RefusedCase& c = GetParam();
    auto s = TwoHumans();
    s.useCustomDictionary = c.useCustomDictionary;
    Configure(s);
    // In the second case the answer is Ok, which must not add the word because the box offered
    // nothing.
    link->QueueAnswer(c.answer);
    std::vector<LaidTile> laid;
    link->QueueHumanTurn([&](FakeScreenLink& screen) {
        laid = LayFromRack(screen, {{3, 2}, {3, 3}, {3, 4}});
    });
    // Taking away the first tile leaves those at (3, 3) and (3, 4), a two-letter word that the
    // dictionary has.
    link->QueueHumanTurn([](FakeScreenLink& screen) { screen.PutCell(3, 2, EmptyCell); });
    game->StartGame();
    AwaitHuman();

    const std::string word = Word(laid, {0, 1, 2});
    const auto boxes = link->Boxes();
    // One refusal and Bob's announcement. A check repeated before the new Done would have shown a
    // second refusal.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Wrong move");
    EXPECT_EQ(boxes[0].text, "Word " + word + " is absent in dictionary" + c.question);
    EXPECT_EQ(boxes[0].buttons, c.buttons);
    EXPECT_FALSE(game->CurrentDictionary()->Contains(word));
    EXPECT_FALSE(std::filesystem::exists(dir.File("english.cus")));
    EXPECT_EQ(game->PlayerAt(1)->Score(), (laid[1].value + laid[2].value) * 2);
    EXPECT_EQ(board.Cell(3, 2), EmptyCell);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingWordRefused,
    ::testing::Values(RefusedCase{"Cancel", true, Answer::Cancel, Buttons::OkCancel,
                                  "\nDo you want to add this word to the dictionary?"},
                      RefusedCase{"NoOfferWhenMyDictionaryIsOff", false, Answer::Ok, Buttons::Ok,
                                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A player who takes a board joker back by laying its letter on it and lays a joker holds one of
// their own: the joker laid is the one taken back, and the rack keeps its own (it was lost).
TEST_F(HumanTurnTest, TakingBackABoardJokerKeepsTheRacksOwnJoker) {
    // The end of the test counts every tile in bag, racks and board, so a joker that is lost or
    // doubled shows up even if Ann's rack looks right.
    const int joker = Letters().JokerCode();
    const int e = Letters().LetterCode('E');
    const auto count = [](const std::vector<int>& rack, int code) {
        return std::count(rack.begin(), rack.end(), code);
    };
    GameSettings s = TwoHumans();
    s.bagSize = 2;
    Configure(s);
    RecordSettings recorded;
    recorded.table = "Small.tbl";
    recorded.bag = 2;
    // A bag whose first deal holds two jokers and two Es.
    const Dictionary noWords;
    // Tries seeds until a Match deals the first rack exactly two jokers and two Es. Its table and
    // bag size match the game's settings, so the same seed gives the game the same deal. The bound
    // makes the test fail instead of searching for ever.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        ASSERT_LT(seed, 50000u);
        const Match dealt(recorded, seed, BoardGrid(7, 7), noWords, texts);
        const auto& rack = dealt.Position().racks[0];
        if (count(rack, joker) == 2 && count(rack, e) == 2) break;
    }
    Tessarix::GameOptions options = TestSupport::SeededGameOptions();
    options.bagClock = [seed] { return seed; };
    // The link refers to the game, so it is detached and destroyed before the game is replaced;
    // the new link is then built on the new game.
    game->SetScreen(nullptr);
    link.reset();
    game = std::make_unique<Game>(board, *settings, texts, options);
    link = std::make_unique<FakeScreenLink>(*game, *settings);
    game->SetScreen(link.get());

    game->StartGame();
    AwaitHuman();
    const std::vector<int> dealt = game->PlayerAt(1)->Rack();
    // Two jokers and two Es leave three other tiles in a rack of seven, so the search cannot come
    // up empty.
    const int other =
        *std::find_if(dealt.begin(), dealt.end(), [&](int c) { return c != joker && c != e; });
    link->Lay(3, 3, u'E', true);
    link->Lay(3, 4, ToWide(Letters().ShownLetter(other)));
    link->PressDone();
    AwaitHuman();
    link->PressDone();  // Bob passes
    AwaitHuman();
    // Ann laid one of her two jokers and drew two tiles. The rest of the test needs exactly one
    // joker on her rack, so the draw must not have brought another.
    ASSERT_EQ(count(game->PlayerAt(1)->Rack(), joker), 1);
    link->PutCell(3, 3, e + 4 * CellStateStride);  // the E laid on the joker: swapped
    // The joker just freed goes above the E as a B, making BE down.
    link->Lay(2, 3, u'B', true);
    link->PressDone();
    AwaitHuman();

    EXPECT_EQ(count(game->PlayerAt(1)->Rack(), joker), 1);
    const GameRecord record = game->Record();
    ASSERT_EQ(record.turns.size(), 3u);
    EXPECT_EQ(record.turns[2].kind, TurnKind::Move);
    // Only the E left the rack, so one tile is drawn. Two would mean that Ann's own joker had been
    // spent as well.
    EXPECT_EQ(record.turns[2].drawn.size(), 1u);
    std::vector<int> counts(Letters().TileKinds(), 0);
    for (const int code : game->Bag()->Tiles())
        ++counts[code];
    for (const int index : {1, 2}) {
        for (const int code : game->PlayerAt(index)->Rack()) {
            if (code >= 0) ++counts[code];
        }
    }
    const BoardGrid now = game->GameBoard().Snapshot();
    for (unsigned r = 0; r < now.Rows(); ++r) {
        for (unsigned c = 0; c < now.Columns(); ++c) {
            // A joker's square counts as a joker, not as the letter it shows; for other squares
            // CellLetter gives the letter to count.
            if (!now.IsEmpty(r, c))
                ++counts[now.IsJoker(r, c) ? joker : CellLetter(now.Cell(r, c))];
        }
    }
    EXPECT_EQ(counts, Letters().TileCounts(2));
}

TEST_F(HumanTurnTest, AnExchangeGivesTilesBackAndRefillsTheRack) {
    std::vector<int> given;
    link->QueueHumanTurn([&](FakeScreenLink& s) {
        const std::vector<int> rack = game->PlayerAt(1)->Rack();
        given = {rack[0], rack[1]};
        // The tiles are dropped as shown letters, and the player has to turn them back into the
        // rack codes saved in given.
        s.DropForExchange(
            {ToWide(Letters().ShownLetter(rack[0])), ToWide(Letters().ShownLetter(rack[1]))});
    });
    game->StartGame();
    AwaitHuman();

    Player& ann = *game->PlayerAt(1);
    EXPECT_EQ(ann.ExchangeList(), given);
    EXPECT_EQ(ann.EmptySlotCount(), 0);
    EXPECT_EQ(ann.Score(), 0);
    // Two tiles went back and two were drawn, so the bag is as full as after the deal.
    EXPECT_EQ(static_cast<int>(game->Bag()->Tiles().size()), PoolSize() - 14);
    EXPECT_TRUE(game->FirstMove());
    EXPECT_TRUE(link->ExchangeTileList().empty());  // emptied after the turn
    // No tile was made or lost.
    std::vector<int> counts(Letters().TileKinds(), 0);
    for (const int code : game->Bag()->Tiles())
        ++counts[code];
    for (const int index : {1, 2}) {
        // Both racks are full at this point, so no slot is negative and each code can be used as
        // an index.
        for (const int code : game->PlayerAt(index)->Rack())
            ++counts[code];
    }
    EXPECT_EQ(counts, Letters().TileCounts(0));
}

// Ann and Bob alternate, so the sixth script, the one with the tiles, is Bob's. If his move did
// not reset the count, the next pass would already be the sixth and end the game.
TEST_F(HumanTurnTest, SixTurnsWithoutATileEndTheGameAndATileResetsTheCount) {
    std::vector<LaidTile> laid;
    for (int i = 0; i < 5; ++i)
        link->QueueHumanTurn([](FakeScreenLink&) {});
    link->QueueHumanTurn([&](FakeScreenLink& s) { laid = LayFromRack(s, {{3, 3}, {3, 4}}); });
    for (int i = 0; i < 5; ++i)
        link->QueueHumanTurn([](FakeScreenLink&) {});
    game->StartGame();
    AwaitHuman();  // five passes after Bob's move: still playing, Bob to move
    EXPECT_EQ(game->CurrentIndex(), 2);
    EXPECT_FALSE(link->resultsSet.IsSet());
    EXPECT_TRUE(game->IsRunning());

    link->PressDone();  // the sixth pass
    AwaitEnd();
    const int bob = (laid[0].value + laid[1].value) * 2;
    // The winner comes first, then the two names in seat order and their scores.
    EXPECT_EQ(link->LastResults(),
              (FakeScreenLink::Results{"Bob", "Ann", "Bob", "0", std::to_string(bob)}));
    EXPECT_FALSE(game->IsRunning());
    EXPECT_TRUE(game->GameEndedEvent().IsSet());
    const auto calls = link->Calls();
    // Finds the first SetResults and compares the six calls from there, because their order
    // matters: the drag and selection are cleared and the game hidden before the results appear.
    const auto results = std::find(calls.begin(), calls.end(), "SetResults");
    ASSERT_NE(results, calls.end());
    EXPECT_EQ(
        std::vector<std::string>(results, results + 6),
        (std::vector<std::string>{"SetResults", "CancelDrag", "ClearSelection",
                                  "SetGameShown(false)", "SetTurnFlag(false)", "ShowResults"}));
    // The board stays on screen until the next game.
    EXPECT_EQ(board.Cell(3, 3), laid[0].settled);
}

class EqualScores : public HumanTurnTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EqualScores, NameNoWinner) {
    // Only the texts change language. Both players pass until the game ends at 0 : 0, so the
    // winner's place holds a word from the text table instead of a name.
    texts.SetLanguage(LanguageSetting::Read(GetParam()));
    for (int i = 0; i < 6; ++i)
        link->QueueHumanTurn([](FakeScreenLink&) {});
    game->StartGame();
    AwaitEnd();
    const auto results = link->LastResults();
    // Stops the test before results is dereferenced if the game ended without setting any.
    ASSERT_TRUE(results);
    EXPECT_EQ(Cp1251ToUtf8(results->winner),
              std::string(GetParam()) == "english" ? "friendship" : "дружба");
    EXPECT_EQ(results->firstScore, "0");
    EXPECT_EQ(results->secondScore, "0");
}

INSTANTIATE_TEST_SUITE_P(Languages, EqualScores, ::testing::Values("english", "russian"));

// The offensive-word list beside the dictionary holds every word of it: the player may still lay
// one, the computer (at any level) and the hint list find none while the setting is on, and
// both find words again with it off.
struct OffensiveCase {
    int level;
    bool avoid;
};

class OffensiveWordsInAGame : public HumanTurnTest,
                              public ::testing::WithParamInterface<OffensiveCase> {};

TEST_P(OffensiveWordsInAGame, ThePlayerLaysThemAndTheComputerOnlyWhenTheSettingIsOff) {
    const OffensiveCase& c = GetParam();
    auto s = TwoHumans();
    s.secondPlayer = SeatKind::Computer;
    s.level = static_cast<Level>(c.level);
    s.avoidOffensiveWords = c.avoid;
    Configure(s);
    // The list repeats the whole dictionary, one word per line, so with the setting on there is no
    // word left for the computer or the hints to use.
    std::string list;
    for (const std::string& word : TestSupport::TwoLetterWords(Letters().Alphabet()))
        list += word + "\n";
    dir.Write("english.offensive", list);
    game->StartGame();
    AwaitHuman();

    // Ann's first turn: any two tiles make a word, and the hint lists one unless it avoids them.
    bool hintsAMove = false;
    // Exchange rows are still offered when words are avoided, so only a row that lays tiles counts
    // as a move.
    for (const HintRow& row : RankHints(game->HintStart(), 10))
        hintsAMove = hintsAMove || !row.exchange;
    EXPECT_EQ(hintsAMove, !c.avoid);
    const std::vector<LaidTile> laid = LayFromRack(*link, {{3, 3}, {3, 4}});
    game->MoveReady();
    // Returns at Ann's second turn, when the computer has finished its own.
    AwaitHuman();

    // Checked with the setting on and off: the list never limits what the player may lay.
    EXPECT_EQ(game->PlayerAt(1)->Score(), (laid[0].value + laid[1].value) * 2);
    EXPECT_EQ(game->PlayerAt(2)->Score() > 0, !c.avoid);
}

INSTANTIATE_TEST_SUITE_P(Levels, OffensiveWordsInAGame,
                         ::testing::Values(OffensiveCase{1, true}, OffensiveCase{2, true},
                                           OffensiveCase{3, true}, OffensiveCase{4, true},
                                           OffensiveCase{2, false}, OffensiveCase{4, false}),
                         [](const auto& info) {
                             // Levels 2 and 4 appear with both settings, so the level alone would
                             // give two cases the same name, which googletest does not accept.
                             return "Level" + std::to_string(info.param.level) +
                                    (info.param.avoid ? "Avoids" : "Allows");
                         });

}  // namespace
}  // namespace Tessarix
