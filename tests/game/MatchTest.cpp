// The passive game: Match's calls on a small board with every two-letter word, and whole games
// of two computer seats on a shipped board and dictionary.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BoardTableFile.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "game/ComputerSeat.h"
#include "game/Match.h"
#include "game/SilentScreen.h"
#include "game/TileBag.h"
#include "settings/TextTable.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

// The 7 x 7 board of the game tests: the star at (3, 3), a double word at (3, 4), a double
// letter at (2, 3).
BoardGrid SmallBoard() {
    // Rows come before columns and both count from 0, so the last square is (6, 6) and column 7 is
    // already off the board, which a refused move below relies on.
    BoardGrid board(7, 7);
    board.SetPremium(3, 3, PremiumKind::Start);
    board.SetPremium(3, 4, PremiumKind::DoubleWord);
    board.SetPremium(2, 3, PremiumKind::DoubleLetter);
    return board;
}

// Holds all 26 x 26 = 676 pairs of letters and nothing longer. A test can therefore lay any two
// letters of whatever rack the seed deals, while a line of three letters is always a missing word.
// The dictionary is built on the first call and shared by the tests after that.
const Dictionary& TwoLetterWords() {
    static const Dictionary words = [] {
        Dictionary dictionary;
        for (const char a : LetterSet::English().Alphabet()) {
            for (const char b : LetterSet::English().Alphabet())
                dictionary.AddWord(std::string{a, b});
        }
        return dictionary;
    }();
    return words;
}

// Settings for two human seats with racks of seven. The tests that need jokers in the deal pass
// bag 1 or 2 and then search for a fitting seed.
RecordSettings TwoHumans(int bag = 0) {
    RecordSettings settings;
    settings.table = "Small.tbl";
    settings.bag = bag;
    settings.hand = 7;
    settings.seats[0] = {SeatKind::Human, 2, "Ann"};
    settings.seats[1] = {SeatKind::Human, 2, "Bob"};
    return settings;
}

const LetterSet& English() {
    return LetterSet::English();
}

int Code(char letter) {
    return English().LetterCode(letter);
}

// One tile of a move. With joker set, the tile laid is a joker and the code is the letter it
// shows; with takesJoker set, an ordinary letter goes onto a board joker showing that same letter
// and frees the joker.
RecordPlacement Tile(int row, int column, int code, bool joker = false, bool takesJoker = false) {
    return {row, column, code, joker, takesJoker};
}

// The letters of a rack that are no joker, in slot order.
std::vector<int> Letters(const std::vector<int>& rack) {
    std::vector<int> letters;
    for (const int code : rack) {
        if (code >= 0 && code != English().JokerCode()) letters.push_back(code);
    }
    return letters;
}

// Counts the tiles of the bag, both racks and the board; a negative code in a rack is an empty
// slot. A legal turn only moves tiles between these places, so the sum before and after must
// agree, and a lost or doubled tile shows up as a difference.
int TilesInPlay(const Match& match) {
    const ReplayPosition& p = match.Position();
    int count = static_cast<int>(match.Bag().Tiles().size());
    for (const auto& rack : p.racks)
        count +=
            static_cast<int>(std::count_if(rack.begin(), rack.end(), [](int c) { return c >= 0; }));
    for (unsigned row = 0; row < p.board.Rows(); ++row) {
        for (unsigned column = 0; column < p.board.Columns(); ++column)
            count += p.board.IsEmpty(row, column) ? 0 : 1;
    }
    return count;
}

// Compares everything a later turn depends on, not only what a player sees: the bag is compared
// tile by tile, since its order decides the next draws, and the record as well. The checks do not
// stop at the first difference, so one failure lists all that differ.
void ExpectSame(const Match& rebuilt, const Match& played) {
    const ReplayPosition& a = rebuilt.Position();
    const ReplayPosition& b = played.Position();
    EXPECT_TRUE(a.board == b.board);
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(a.racks[seat], b.racks[seat]) << "seat " << seat + 1;
        EXPECT_EQ(a.scores[seat], b.scores[seat]) << "seat " << seat + 1;
    }
    EXPECT_EQ(a.turn, b.turn);
    EXPECT_EQ(a.current, b.current);
    EXPECT_EQ(a.firstMove, b.firstMove);
    EXPECT_EQ(a.passCount, b.passCount);
    EXPECT_EQ(a.over, b.over);
    EXPECT_EQ(rebuilt.Bag().Tiles(), played.Bag().Tiles());
    EXPECT_EQ(rebuilt.Record(), played.Record());
}

class MatchTest : public ::testing::Test {
protected:
    // The seed and settings fix the whole deal, so two calls with the same arguments give equal
    // matches. The tests use this to get an untouched match to compare with, or to start again
    // from a seed they have searched for.
    Match NewMatch(std::uint32_t seed = 5, RecordSettings settings = TwoHumans()) {
        return Match(settings, seed, SmallBoard(), TwoLetterWords(), texts);
    }
    // The first two letters of seat 1's rack across the star.
    TurnMove OpeningMove(const Match& match) const {
        // Needs at least two letters besides jokers in the rack. Any pair is a word here, so the
        // move is legal as the first one of a match whatever the letters are; its second tile lies
        // on the double word square.
        const std::vector<int> letters = Letters(match.Position().racks[0]);
        return TurnMove::Move({Tile(3, 3, letters[0]), Tile(3, 4, letters[1])});
    }

    // Handed to every match built or rebuilt in a test. As a member of the fixture it outlives the
    // matches that are local to the test body.
    TextTable texts{"english"};
};

TEST_F(MatchTest, ANewMatchDealsBothRacksFromTheSeededBag) {
    const Match a = NewMatch(5);
    const Match b = NewMatch(5);
    EXPECT_EQ(a.Record().deal[0], a.Position().racks[0]);
    EXPECT_EQ(a.Record().deal[1], a.Position().racks[1]);
    EXPECT_EQ(a.Record().deal[0], b.Record().deal[0]);
    EXPECT_EQ(a.Bag().Tiles(), b.Bag().Tiles());
    // Another seed must change the bag, or the equal deals above would prove nothing about the
    // seed.
    EXPECT_NE(NewMatch(6).Bag().Tiles(), a.Bag().Tiles());
    EXPECT_EQ(a.Current(), 1);
    EXPECT_TRUE(a.Position().firstMove);
    EXPECT_EQ(a.Position().racks[0].size(), 7u);
}

TEST_F(MatchTest, AMoveReturnsItsScoreWordsAndDrawsAndPassesTheTurn) {
    Match match = NewMatch();
    // Copied, because Play refills the rack; the turn that comes back must hold the rack as it was
    // before the move.
    const std::vector<int> rackBefore = match.Position().racks[0];
    const int tiles = TilesInPlay(match);
    const TurnMove move = OpeningMove(match);
    const TurnOutcome out = match.Play(1, move);

    const int a = move.placements[0].letter;
    // Both letters are counted and the sum is doubled once; the star under the first tile adds
    // nothing. A Q and a D, for example, would give 2 * (10 + 2) = 24.
    const int b = move.placements[1].letter;
    // The word's letters, doubled by the double word square under the second tile.
    const int points = 2 * (English().LetterValue(English().ShownLetter(a)) +
                            English().LetterValue(English().ShownLetter(b)));
    EXPECT_EQ(out.turn.score, points);
    ASSERT_EQ(out.turn.words.size(), 1u);
    EXPECT_EQ(out.turn.words[0].points, points);
    const std::string word{English().ShownLetter(a), English().ShownLetter(b)};
    EXPECT_EQ(out.turn.words[0].text, word);
    EXPECT_EQ(out.turn.rack, rackBefore);
    EXPECT_EQ(out.turn.drawn.size(), 2u);
    EXPECT_EQ(out.turn.totals[0], points);
    EXPECT_FALSE(out.over);
    EXPECT_EQ(match.Current(), 2);
    EXPECT_FALSE(match.Position().firstMove);
    EXPECT_EQ(match.Position().scores[0], points);
    EXPECT_EQ(CellLetter(match.Position().board.Cell(3, 3)), a);
    // The slots of the two tiles laid are filled again by the two drawn, so no -1 is left in the
    // rack.
    EXPECT_EQ(std::count(match.Position().racks[0].begin(), match.Position().racks[0].end(), -1),
              0);
    EXPECT_EQ(TilesInPlay(match), tiles);
    ASSERT_EQ(match.Record().turns.size(), 1u);
    EXPECT_EQ(match.Record().turns[0], out.turn);
}

// Each refused move leaves the match exactly as it was, with the error the holder shows.
TEST_F(MatchTest, RefusedMovesChangeNothing) {
    // The three kinds of refusal: a rule of laying tiles is broken (ECheck), a word is not in the
    // dictionary (ECheckWord), or the move does not fit the match, such as a wrong seat, a tile
    // not held or a false score (ERecord).
    enum class Error { Rule, Word, Record };
    struct Case {
        const char* name;
        int seat;
        std::function<TurnMove(const Match&)> move;
        Error error;
    };
    const auto letters = [](const Match& m) { return Letters(m.Position().racks[0]); };
    // Gives the first letter of the alphabet that seat 1 does not hold. A rack of seven cannot
    // hold all 26 letters, so the -1 at the end is not reached.
    const auto absent = [](const Match& m) {
        for (const char c : English().Alphabet()) {
            const auto& rack = m.Position().racks[0];
            if (std::find(rack.begin(), rack.end(), Code(c)) == rack.end()) return Code(c);
        }
        return -1;
    };
    const std::vector<Case> cases = {
        {"NotItsTurn", 2,
         [](const Match& m) {
             // The tiles are from seat 2's own rack and the squares are good, so the turn is the
             // only thing wrong with this move.
             const std::vector<int> l = Letters(m.Position().racks[1]);
             return TurnMove::Move({Tile(3, 3, l[0]), Tile(3, 4, l[1])});
         },
         Error::Record},
        {"OffTheStar", 1,
         [&](const Match& m) {
             // The squares are in line and on the board, but the first word of a match has to
             // cover the star at (3, 3).
             return TurnMove::Move({Tile(0, 0, letters(m)[0]), Tile(0, 1, letters(m)[1])});
         },
         Error::Rule},
        {"ATileNotInTheRack", 1,
         [&](const Match& m) {
             return TurnMove::Move({Tile(3, 3, letters(m)[0]), Tile(3, 4, absent(m))});
         },
         Error::Record},
        {"OffTheBoard", 1,
         [&](const Match& m) {
             // Columns run from 0 to 6, so the second tile is one square past the edge.
             return TurnMove::Move({Tile(3, 6, letters(m)[0]), Tile(3, 7, letters(m)[1])});
         },
         Error::Record},
        {"TwoTilesOnOneSquare", 1,
         [&](const Match& m) {
             return TurnMove::Move({Tile(3, 3, letters(m)[0]), Tile(3, 3, letters(m)[1])});
         },
         Error::Record},
        {"NotInALine", 1,
         [&](const Match& m) {
             return TurnMove::Move({Tile(3, 3, letters(m)[0]), Tile(4, 4, letters(m)[1])});
         },
         Error::Rule},
        {"AWordMissing", 1,
         [&](const Match& m) {
             // The line covers the star and the rack holds the tiles, so only the dictionary can
             // refuse it: it has no word of three letters.
             return TurnMove::Move(
                 {Tile(3, 2, letters(m)[0]), Tile(3, 3, letters(m)[1]), Tile(3, 4, letters(m)[2])});
         },
         Error::Word},
        {"AScoreOtherThanTheRules", 1,
         [&](const Match& m) {
             TurnMove move = TurnMove::Move({Tile(3, 3, letters(m)[0]), Tile(3, 4, letters(m)[1])});
             // A move may carry the score its sender worked out. Play compares it with its own
             // count and refuses the move when they differ.
             move.score = 999;
             return move;
         },
         Error::Record},
        {"AJokerNotInTheRack", 1,
         [&](const Match& m) {
             const auto& rack = m.Position().racks[0];
             const auto jokers = std::count(rack.begin(), rack.end(), English().JokerCode());
             std::vector<RecordPlacement> tiles = {Tile(3, 3, letters(m)[0])};
             // Lays one joker more than the rack holds, so the case fails whatever the deal: with
             // no joker in the rack one is laid at column 4, with one joker two are laid at
             // columns 4 and 5. The missing tile must be reported even where the line is also no
             // word.
             for (int n = 0; n <= jokers; ++n)
                 tiles.push_back(Tile(3, 4 + n, Code('E'), true));
             return TurnMove::Move(tiles);
         },
         Error::Record},
        {"ExchangingATileNotInTheRack", 1,
         [&](const Match& m) { return TurnMove::Exchange({absent(m)}); }, Error::Record},
        {"ExchangingNoTile", 1, [](const Match&) { return TurnMove::Exchange({-1}); },
         Error::Record},
        {"APassThatScores", 1,
         [](const Match&) {
             TurnMove pass;
             pass.score = 3;
             return pass;
         },
         Error::Record},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match match = NewMatch();
        // Dealt from the same seed as the match under test and never played on, so it shows what
        // the match must still look like after the refusal.
        const Match before = NewMatch();
        const TurnMove move = c.move(match);
        // The first handler that fits is the one that runs, so keep the word error ahead of
        // ECheck; otherwise the two kinds might not be told apart. ADD_FAILURE is reached only if
        // Play accepts the move.
        try {
            match.Play(c.seat, move);
            ADD_FAILURE() << "played";
        } catch (const ECheckWord&) {
            EXPECT_EQ(c.error, Error::Word);
        } catch (const ECheck& e) {
            EXPECT_EQ(c.error, Error::Rule) << e.Message();
            EXPECT_FALSE(e.Message().empty());
        } catch (const ERecord& e) {
            EXPECT_EQ(c.error, Error::Record) << e.Message();
            // The search is limited to position 0, so this asks whether the message starts with
            // the turn's number. Turns are numbered from 1 here, and none has been played yet.
            EXPECT_EQ(e.Message().rfind("turn 1: ", 0), 0u) << e.Message();
        }
        // Runs after any of the handlers, so each kind of refusal is held to the same promise:
        // board, racks, bag, turn and record untouched.
        ExpectSame(match, before);
    }
}

TEST_F(MatchTest, AnExchangeGivesTilesBackAndDrawsAsMany) {
    Match match = NewMatch();
    // Takes the first two slots as they come, which a full new rack is sure to have filled.
    const std::vector<int> given = {match.Position().racks[0][0], match.Position().racks[0][1]};
    const std::size_t bag = match.Bag().Tiles().size();
    const int tiles = TilesInPlay(match);
    const TurnOutcome out = match.Play(1, TurnMove::Exchange(given));
    EXPECT_EQ(out.turn.kind, TurnKind::Exchange);
    EXPECT_EQ(out.turn.given, given);
    EXPECT_EQ(out.turn.score, 0);
    EXPECT_EQ(out.turn.drawn.size(), 2u);
    // Two tiles go into the bag and two come out, so its size stays the same.
    EXPECT_EQ(match.Bag().Tiles().size(), bag);
    EXPECT_EQ(TilesInPlay(match), tiles);
    // An exchange lays no tile, so it adds to the run of passes that can end the game, and the
    // next move is still the first and has to cover the star.
    EXPECT_EQ(match.Position().passCount, 1);
    EXPECT_TRUE(match.Position().firstMove);
}

TEST_F(MatchTest, SixTurnsWithoutATileEndTheGame) {
    Match match = NewMatch();
    // A tile is laid first, so the run of turns without one is counted in a match already under
    // way, starting with seat 2.
    match.Play(1, OpeningMove(match));
    for (int n = 0; n < Match::kPassesToEnd; ++n) {
        EXPECT_FALSE(match.Over()) << n;
        const int seat = match.Current();
        // The third turn of the run is an exchange instead of a pass, to show that both count
        // towards the end alike. Seats are numbered from 1 and the racks from 0, hence seat - 1.
        const TurnMove move =
            n == 2 ? TurnMove::Exchange({Letters(match.Position().racks[seat - 1])[0]})
                   : TurnMove::Pass();
        const TurnOutcome out = match.Play(seat, move);
        EXPECT_EQ(out.over, n + 1 == Match::kPassesToEnd);
    }
    EXPECT_TRUE(match.Over());
    EXPECT_TRUE(match.Record().finished);
    // Once the match is over, even a pass by the seat whose turn it would be is refused.
    EXPECT_THROW(match.Play(match.Current(), TurnMove::Pass()), ERecord);
}

// A letter laid on the board joker showing it takes the joker back, which is laid again in the
// same move; a joker taken back and not laid again breaks the rule.
TEST_F(MatchTest, ABoardJokerTakenBackIsLaidAgain) {
    const int joker = English().JokerCode();
    // A deal of seat 1 with one joker, an E and another letter, and after the joker's move a
    // rack with an E and no joker.
    const auto jokerMove = [&](const Match& m) {
        const auto& rack = m.Position().racks[0];
        const auto other = std::find_if(rack.begin(), rack.end(), [&](int c) {
            return c >= 0 && c != joker && c != Code('E');
        });
        return TurnMove::Move({Tile(3, 3, Code('E'), true), Tile(3, 4, *other)});
    };
    // Plays the joker's move on a trial match of its own and looks at the rack after the draw. Two
    // Es are asked for because one has to be there for taking the joker back. No joker may be
    // drawn, so the joker laid later can only be the one taken from the board.
    const auto fits = [&](std::uint32_t seed) {
        Match m = NewMatch(seed, TwoHumans(1));
        const auto count = [&](int code) {
            const auto& rack = m.Position().racks[0];
            return std::count(rack.begin(), rack.end(), code);
        };
        if (count(joker) != 1 || count(Code('E')) < 2 || Letters(m.Position().racks[0]).size() < 3)
            return false;
        m.Play(1, jokerMove(m));
        return count(joker) == 0 && count(Code('E')) >= 1;
    };
    // Tries seeds from 1 upwards. The limit makes the test fail, not run forever, if a change in
    // the dealing leaves no seed that fits.
    std::uint32_t seed = 1;
    while (!fits(seed))
        ASSERT_LT(++seed, 20000u);
    // The search played on its own match, so the deal is made afresh from the seed it found.
    Match match = NewMatch(seed, TwoHumans(1));
    const int tiles = TilesInPlay(match);
    match.Play(1, jokerMove(match));
    EXPECT_TRUE(IsJokerState(StateOf(match.Position().board.Cell(3, 3))));
    match.Play(2, TurnMove::Pass());

    // A copy taken before the refused move, to compare with after it. That move puts the E on the
    // joker's square but lays the joker nowhere, which breaks a rule of laying tiles and so must
    // throw ECheck.
    const Match before = match;
    EXPECT_THROW(match.Play(1, TurnMove::Move({Tile(3, 3, Code('E'), false, true)})), ECheck);
    ExpectSame(match, before);

    // The same E, now with the freed joker laid as a B on the square above it. The rack holds no
    // joker, so this can only work if the one taken back counts as a tile to lay.
    const TurnOutcome out = match.Play(
        1, TurnMove::Move({Tile(3, 3, Code('E'), false, true), Tile(2, 3, Code('B'), true)}));
    EXPECT_TRUE(out.turn.placements[0].takesJoker);
    // The cell equals the bare letter code, with no joker state added: the square now holds an
    // ordinary E.
    EXPECT_EQ(match.Position().board.Cell(3, 3), Code('E'));
    EXPECT_TRUE(IsJokerState(StateOf(match.Position().board.Cell(2, 3))));
    EXPECT_EQ(TilesInPlay(match), tiles);
    // The words down (the joker's B and the E) and across (the E and the tile beside it).
    ASSERT_EQ(out.turn.words.size(), 2u);
    EXPECT_EQ(out.turn.words[0].text.substr(0, 2), "BE");
    EXPECT_EQ(out.turn.score, out.turn.words[0].points + out.turn.words[1].points);
}

// A joker taken back and laid again in the same move is the one laid: a joker of the rack stays
// in the rack, and no tile is lost. The records of the program that lost it still replay as it
// played them.
TEST_F(MatchTest, AJokerOfTheRackStaysWhenTheJokerTakenBackIsLaidAgain) {
    const int joker = English().JokerCode();
    const auto count = [](const std::vector<int>& rack, int code) {
        return std::count(rack.begin(), rack.end(), code);
    };
    // Needs a tile in the rack that is neither a joker nor an E. The deal searched for below
    // leaves three: 7 - 2 jokers - 2 Es.
    const auto other = [&](const std::vector<int>& rack) {
        return *std::find_if(rack.begin(), rack.end(),
                             [&](int c) { return c >= 0 && c != joker && c != Code('E'); });
    };
    // Seat 1 is dealt two jokers and two Es.
    std::uint32_t seed = 1;
    // Counts exactly two of each: one joker goes on the board and the other stays in the rack,
    // which is the case where the two could be mixed up.
    for (;; ++seed) {
        ASSERT_LT(seed, 50000u);
        const Match dealt = NewMatch(seed, TwoHumans(2));
        const auto& rack = dealt.Position().racks[0];
        if (count(rack, joker) == 2 && count(rack, Code('E')) == 2) break;
    }
    Match match = NewMatch(seed, TwoHumans(2));
    const int tiles = TilesInPlay(match);
    match.Play(1, TurnMove::Move(
                      {Tile(3, 3, Code('E'), true), Tile(3, 4, other(match.Position().racks[0]))}));
    match.Play(2, TurnMove::Pass());
    const std::vector<int> rack = match.Position().racks[0];
    // The search looked only at the deal, not at the two tiles drawn after the first move. These
    // checks stop the test if a draw brought another joker, since the counts below would then mean
    // something else.
    ASSERT_EQ(count(rack, joker), 1);
    ASSERT_GE(count(rack, Code('E')), 1);
    const Match before = match;

    const TurnMove takeBack =
        TurnMove::Move({Tile(3, 3, Code('E'), false, true), Tile(2, 3, Code('B'), true)});
    const TurnOutcome out = match.Play(1, takeBack);
    // The board gains one tile, the B, as the E only replaces the joker on its square; the rack
    // gives the E and draws one; the bag loses one. The sum stays as it was.
    EXPECT_EQ(TilesInPlay(match), tiles);
    EXPECT_EQ(count(match.Position().racks[0], joker), 1);
    EXPECT_EQ(out.turn.drawn.size(), 1u);  // the E's place only
    ExpectSame(Match::Rebuild(match.Record(), SmallBoard(), TwoLetterWords(), texts), match);

    // As the program played it before: the rack's joker laid, the joker taken back lost, and
    // one tile more drawn, the next from the bag.
    GameRecord lost = match.Record();
    // Index 2 is the take-back, after the opening move and the pass. Tiles are drawn from the end
    // of the bag: the last one already replaced the E, so the next is the one before it, at size -
    // 2.
    lost.turns[2].drawn.push_back(before.Bag().Tiles()[before.Bag().Tiles().size() - 2]);
    const Match replayed = Match::Rebuild(lost, SmallBoard(), TwoLetterWords(), texts);
    // With two tiles drawn, the replay takes the joker from the rack as well as the E. The bag
    // then loses two tiles, the rack stays full and the board gains one, which leaves the sum one
    // short: the joker taken back is gone.
    EXPECT_EQ(count(replayed.Position().racks[0], joker), 0);
    EXPECT_EQ(TilesInPlay(replayed), tiles - 1);
}

TEST_F(MatchTest, TakingBackAndRebuildingGiveThePositionsPlayed) {
    Match match = NewMatch();
    std::vector<Match> after;  // after each turn
    // The deal itself goes in first, so after[n] is the match with n turns played.
    after.push_back(match);
    match.Play(1, OpeningMove(match));
    after.push_back(match);
    match.Play(2, TurnMove::Exchange({match.Position().racks[1][0]}));
    after.push_back(match);
    match.Play(1, TurnMove::Pass());
    after.push_back(match);

    // The last argument of Rebuild is the number of turns to replay, and 0 gives just the deal.
    // ExpectSame compares the records too, so a match rebuilt to turn 1 must hold only that turn,
    // although it was given the record of all three.
    for (int turn = 0; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        ExpectSame(Match::Rebuild(match.Record(), SmallBoard(), TwoLetterWords(), texts, turn),
                   after[static_cast<std::size_t>(turn)]);
    }

    // Taking back two of the three turns leaves one, so seat 2 is to move again.
    match.TakeBack(2, 2);
    EXPECT_EQ(match.Position().turn, 1);
    EXPECT_EQ(match.Current(), 2);
    ASSERT_EQ(match.Record().takeBacks.size(), 1u);
    EXPECT_EQ(match.Record().takeBacks[0], (RecordTakeBack{1, 2, 2}));
    // The parts are compared one by one because ExpectSame would fail here: the record now holds
    // the take-back, which the copy saved after turn 1 does not.
    EXPECT_TRUE(match.Position().board == after[1].Position().board);
    EXPECT_EQ(match.Bag().Tiles(), after[1].Bag().Tiles());
    EXPECT_EQ(match.Position().racks[1], after[1].Position().racks[1]);
}

TEST_F(MatchTest, ARecordThatDoesNotReplayIsRefusedNamingTheTurn) {
    Match match = NewMatch();
    match.Play(1, OpeningMove(match));
    match.Play(2, TurnMove::Pass());
    GameRecord record = match.Record();
    // Puts a drawn tile into the record of a pass. A pass draws nothing, so the replay cannot
    // agree with it, and the error must name that turn: index 1 is turn 2.
    record.turns[1].drawn.push_back(Code('Q'));
    try {
        Match::Rebuild(record, SmallBoard(), TwoLetterWords(), texts);
        ADD_FAILURE() << "rebuilt";
    } catch (const ERecord& e) {
        EXPECT_EQ(e.Message().rfind("turn 2: ", 0), 0u) << e.Message();
    }
}

TEST(TurnMoveText, MovesGoOutAndComeBackTheSame) {
    const LetterSet& letters = LetterSet::English();
    // Covers the three ways a tile can be laid. In the text a plain letter stands alone, * marks a
    // joker showing the letter, and ! marks a letter that takes a joker back.
    TurnMove move = TurnMove::Move(
        {Tile(7, 7, Code('T')), Tile(7, 8, Code('E'), true), Tile(7, 9, Code('A'), false, true)});
    move.score = 12;
    const std::vector<TurnMove> moves = {move, TurnMove::Exchange({Code('Q'), letters.JokerCode()}),
                                         TurnMove::Pass()};
    EXPECT_EQ(FormatMove(move, letters), "move 7,7=T 7,8=E* 7,9=A! score 12");
    for (const TurnMove& m : moves)
        EXPECT_EQ(ParseMove(FormatMove(m, letters), letters), m) << FormatMove(m, letters);
    // In an exchange the letters stand together and * is a joker itself, not a mark on the letter
    // before it: Q* means two tiles.
    EXPECT_EQ(ParseMove("exchange Q*", letters), moves[1]);
}

TEST(TurnMoveText, AnythingElseIsRefused) {
    const LetterSet& letters = LetterSet::English();
    const std::string tooMany = [] {
        std::string text = "move";
        for (int n = 0; n < 65; ++n)
            text += " 1,1=A";
        return text;
    }();
    // Among these are a move or exchange with nothing to lay or give, a square without a letter,
    // two letters on one square, a joker with no letter to show, a letter outside the alphabet,
    // and a tab or line end, which are not taken for a space.
    for (const std::string& text :
         {std::string(), std::string("jump"), std::string("move"), std::string("move 7,7"),
          std::string("move 7,7=TT"), std::string("move 7,7=*"), std::string("move -1,7=T"),
          std::string("move 7,7=Ж"), std::string("exchange"), std::string("exchange -"),
          std::string("pass score"), std::string("pass score -1"), std::string("pass again"),
          std::string("pass\tscore 1"), std::string("pass\n"), std::string(3000, 'x'), tooMany}) {
        EXPECT_THROW(ParseMove(text, letters), ERecord) << text;
    }
}

// Whole games of two computer seats on a shipped board: every move the seats work out is played,
// the game ends by the rules, and the record rebuilds every position.
TEST(MatchGames, ComputerSeatsPlayWholeGamesThatRebuild) {
    // A folder of its own: the computer caches its word index beside the dictionary.
    TestSupport::TempDir folder;
    for (const char* name : {"english.dic", "english.leaves", "Classic.tbl"}) {
        std::filesystem::copy_file(std::filesystem::path(TESSARIX_SOURCE_DIR) / "data" / name,
                                   folder.Path() / name);
    }
    Dictionary dictionary;
    dictionary.Load(folder.Folder() + "english.dic", LetterSet::English());
    const BoardGrid table = ReadBoardTable(folder.Folder() + "Classic.tbl");
    const TextTable texts("english");
    SilentScreen screen;
    for (const int level : {1, 4}) {
        SCOPED_TRACE(level);
        RecordSettings settings;
        settings.table = "Classic.tbl";
        settings.seats[0] = {SeatKind::Computer, level, "A"};
        settings.seats[1] = {SeatKind::Computer, 2, "B"};
        Match match(settings, 77, table, dictionary, texts);
        ComputerSeatOptions options;
        // A fixed value in place of a running clock, so that whatever the seats take from it is
        // the same in every run. Both seats get it, as the options are reused and only the level
        // changes.
        options.exchangeClock = [] { return 3u; };
        options.level = level;
        ComputerSeat first("A", dictionary, settings, texts, screen, options);
        options.level = 2;
        ComputerSeat second("B", dictionary, settings, texts, screen, options);
        // Keeps a copy of the match after each turn, so played[n] has n + 1 turns behind it.
        std::vector<Match> played;
        while (!match.Over()) {
            // Ends the test if the seats never bring the game to its end, for instance if the run
            // of passes were no longer counted.
            ASSERT_LT(match.Position().turn, 200);
            const int seat = match.Current();
            const auto move = (seat == 1 ? first : second).Move(match.Position(), seat);
            // A seat that works out nothing gives back no value; a seat still running must give
            // one, even if it is a pass. Play then checks the move like a human's and throws if it
            // is refused, which fails the test.
            ASSERT_TRUE(move.has_value());
            match.Play(seat, *move);
            played.push_back(match);
        }
        const ReplayPosition& end = match.Position();
        const auto empty = [](const std::vector<int>& rack) {
            return std::all_of(rack.begin(), rack.end(), [](int c) { return c < 0; });
        };
        // Either the tiles have run out altogether, in the bag and in both racks, or the run of
        // passes has reached its limit. One empty rack alone does not satisfy this.
        EXPECT_TRUE((match.Bag().IsEmpty() && empty(end.racks[0]) && empty(end.racks[1])) ||
                    end.passCount == Match::kPassesToEnd);
        // Rebuilds the positions at indices 0, 7, 14 and so on. The argument is one higher than
        // the index: played[7] is compared with a replay of 8 turns.
        for (std::size_t turn = 0; turn < played.size(); turn += 7) {
            ExpectSame(Match::Rebuild(match.Record(), table, dictionary, texts,
                                      static_cast<int>(turn) + 1),
                       played[turn]);
        }
        // A stopped seat works out nothing.
        first.Stop();
        // The position after the first turn has seat 2 to move and the game still open, so there
        // would be a move to work out; the empty result comes from Stop.
        EXPECT_FALSE(first.Move(played.front().Position(), 2).has_value());
    }
}

}  // namespace
}  // namespace Tessarix
