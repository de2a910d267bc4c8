// The game record: written by the controller after every turn, replayed through the rules to
// the same position at every turn, and read back only when it is whole.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/BoardTableFile.h"
#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"
#include "game/GameFixture.h"
#include "game/RecordFile.h"
#include "game/RecordRestore.h"
#include "game/RecordTestSupport.h"

namespace Tessarix {
namespace {

using TestSupport::FakeScreenLink;
using TestSupport::kHangGuard;
using TestSupport::LiveState;

// The first seed from `from` on whose deal the first seat holds a joker.
std::uint32_t SeedDealingAJoker(const LetterSet& letters, int bag, int hand, std::uint32_t from) {
    for (std::uint32_t seed = from;; ++seed) {
        TileBag tiles([seed] { return seed; });
        tiles.Fill(letters.TileCounts(bag));
        tiles.Shuffle();
        const std::vector<int> rack = tiles.Draw(hand);
        if (std::find(rack.begin(), rack.end(), letters.JokerCode()) != rack.end()) return seed;
    }
}

class GameRecordTest : public TestSupport::GameFixture {
protected:
    static GameSettings TwoComputers(const std::string& language, int level) {
        GameSettings s;
        s.firstPlayer = SeatKind::Computer;
        s.firstPlayerName = "North";
        s.secondPlayer = SeatKind::Computer;
        s.secondPlayerName = Utf8ToCp1251("Юг");
        s.language = LanguageSetting::Read(language);
        s.bagSize = 0;
        s.table = "Classic.tbl";
        s.level = static_cast<Level>(level);
        s.rackSize = 7;
        return s;
    }

    // The live state after every turn, taken on the game thread as the captions change.
    void CaptureEveryTurn() {
        link->onCaptions = [this] {
            if (!game->PlayerAt(1) || !game->Bag()) return;
            if (!setUp_) {
                setUp_ = true;  // the captions of the set-up, before the deal
                return;
            }
            states_.push_back(TestSupport::CaptureState(*game));
        };
    }

    GameRecord WrittenRecord() const { return ReadRecordFile(dir.File(kRecordFileName)); }
    std::vector<std::string> KeptFiles() const {
        std::vector<std::string> files;
        std::error_code error;
        for (std::filesystem::directory_iterator it(dir.Path() / "games", error), end;
             !error && it != end; it.increment(error)) {
            files.push_back(it->path().string());
        }
        return files;
    }

    // Replays the record turn by turn against the states the live game went through.
    void ExpectReplayMatches(const GameRecord& record) {
        Dictionary dictionary;
        dictionary.Load(dir.File(record.settings.language + ".dic"));
        RecordReplay replay(record, ReadBoardTable(dir.File(record.settings.table)), dictionary);
        ASSERT_EQ(record.turns.size(), states_.size());
        for (std::size_t turn = 0; turn < states_.size(); ++turn) {
            ASSERT_NO_THROW(replay.Step());
            // What the screen shows of the record so far: the bag's count and the last move.
            GameRecord sofar = record;
            sofar.turns.resize(turn + 1);
            EXPECT_EQ(BagCount(sofar), static_cast<int>(states_[turn].bag.size()));
            const auto laid = LastMove(sofar);
            for (const RecordPlacement& p : laid) {
                EXPECT_NE(states_[turn].board.Cell(static_cast<unsigned>(p.row),
                                                   static_cast<unsigned>(p.column)),
                          EmptyCell);
            }
            if (record.turns[turn].kind == TurnKind::Move) {
                EXPECT_EQ(laid, record.turns[turn].placements);
            }
            TestSupport::ExpectSamePosition(replay.Position(), replay.Bag(), states_[turn],
                                            static_cast<int>(turn + 1));
        }
        EXPECT_TRUE(replay.AtEnd());
    }

    void Unhook() {
        game->StopGame();
        link->onCaptions = nullptr;
    }

    bool setUp_ = false;
    std::vector<LiveState> states_;
};

struct WholeGameCase {
    const char* language;
    int level;
};

void PrintTo(const WholeGameCase& c, std::ostream* out) {
    *out << c.language << " level " << c.level;
}

class WholeComputerGame : public GameRecordTest,
                          public ::testing::WithParamInterface<WholeGameCase> {};

// Each game is written turn by turn, ends as finished, and its replay rebuilds the board, both
// racks, the bag and the scores of the live game after every turn.
TEST_P(WholeComputerGame, ReplaysToTheSamePositionAtEveryTurn) {
    const WholeGameCase& c = GetParam();
    CopyDataFile("Classic.tbl");
    CopyDataFile(std::string(c.language) + ".dic");
    Configure(TwoComputers(c.language, c.level));
    CaptureEveryTurn();
    game->StartGame();
    ASSERT_TRUE(game->ThreadIdleEvent().WaitFor(kHangGuard));
    Unhook();

    const GameRecord record = WrittenRecord();
    EXPECT_TRUE(record.finished);
    EXPECT_EQ(record, game->Record());
    EXPECT_EQ(record.seed, 1234567u);
    EXPECT_EQ(record.settings.seats[1].name, Utf8ToCp1251("Юг"));
    EXPECT_GT(record.turns.size(), 10u);
    ExpectReplayMatches(record);
    // The file reads back as it was written.
    EXPECT_EQ(FormatRecord(ParseRecord(FormatRecord(record))), FormatRecord(record));
    // The finished game is kept once, beside the settings.
    const std::vector<std::string> kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadRecordFile(kept[0]), record);
}

TEST_F(GameRecordTest, WithKeepingOffAFinishedGameIsNotKept) {
    CopyDataFile("Classic.tbl");
    CopyDataFile("english.dic");
    Configure(TwoComputers("english", 1));
    settings->SetKeepGames(false);
    game->StartGame();
    ASSERT_TRUE(game->ThreadIdleEvent().WaitFor(kHangGuard));
    EXPECT_TRUE(WrittenRecord().finished);
    EXPECT_TRUE(KeptFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeComputerGame,
                         ::testing::Values(WholeGameCase{"english", 3}, WholeGameCase{"english", 1},
                                           WholeGameCase{"russian", 3},
                                           WholeGameCase{"russian", 2}),
                         [](const auto& info) {
                             return std::string(info.param.language) +
                                    std::to_string(info.param.level);
                         });

// Ann lays a joker; Bob takes it back by laying its letter on it and lays it again elsewhere.
TEST_F(GameRecordTest, AHumanTakingBackAJokerReplaysExactly) {
    const LetterSet& letters = LetterSet::English();
    GameOptions options = TestSupport::SeededGameOptions();
    const std::uint32_t seed = SeedDealingAJoker(letters, 0, 7, 1);
    options.bagClock = [seed] { return seed; };
    game.reset();
    link.reset();
    game = std::make_unique<Game>(board, *settings, texts, options);
    link = std::make_unique<FakeScreenLink>(*game, *settings);
    game->SetScreen(link.get());
    Configure(TwoHumans());
    WriteDictionary("english.dic", TestSupport::TwoLetterWords(letters.Alphabet()));

    int shown = -1;  // the letter the joker shows: one that Bob holds
    link->QueueHumanTurn([&](FakeScreenLink& screen) {
        const std::vector<int> ann = game->PlayerAt(1)->Rack();
        for (const int code : game->PlayerAt(2)->Rack()) {
            if (code >= 0 && code < letters.JokerCode()) shown = code;
        }
        int other = -1;
        for (const int code : ann) {
            if (code >= 0 && code < letters.JokerCode()) other = code;
        }
        screen.Lay(3, 3, ToWide(letters.ShownLetter(shown)), true);
        screen.Lay(3, 4, ToWide(letters.ShownLetter(other)), false);
    });
    link->QueueHumanTurn([&](FakeScreenLink& screen) {
        screen.PutCell(3, 3, MakeCell(shown, CellState::Swapped));
        screen.Lay(4, 3, u'A', true);
    });
    CaptureEveryTurn();
    game->StartGame();
    AwaitHuman();  // Ann's second turn

    const GameRecord record = game->Record();
    ASSERT_EQ(record.turns.size(), 2u);
    const RecordTurn& taking = record.turns[1];
    EXPECT_EQ(taking.kind, TurnKind::Move);
    EXPECT_EQ(taking.placements,
              (std::vector<RecordPlacement>{{3, 3, shown, false, true},
                                            {4, 3, letters.LetterCode('A'), true, false}}));
    EXPECT_EQ(taking.score, record.turns[1].totals[1]);
    EXPECT_EQ(WrittenRecord(), record);
    EXPECT_NE(FormatRecord(record).find("3,3=" + std::string(1, letters.ShownLetter(shown)) + "!"),
              std::string::npos);
    ExpectReplayMatches(record);
    Unhook();
}

TEST(GameRecordFile, ReadsBackWhatItWrites) {
    GameRecord record;
    record.settings = {
        "russian",
        "Twin.tbl",
        2,
        5,
        {{SeatKind::Human, 1, Utf8ToCp1251("Аня")}, {SeatKind::Computer, 3, "2.computer"}}};
    record.seed = 4000000000u;
    const LetterSet& letters = LetterSet::Russian();
    record.deal[0] = {0, 1, 2, 32, 31};
    record.deal[1] = {5, 5, 6, 7, 8};
    RecordTurn move;
    move.seat = 1;
    move.kind = TurnKind::Move;
    move.rack = {32, 31, 2, 1, 0};
    move.placements = {{7, 7, 31, false, false}, {7, 8, 3, true, false}, {6, 6, 4, false, true}};
    move.words = {{Utf8ToCp1251("ЯГ"), 6}};
    move.score = 6;
    move.totals[0] = 6;
    move.drawn = {9, 10};
    RecordTurn exchange;
    exchange.seat = 2;
    exchange.kind = TurnKind::Exchange;
    exchange.rack = {8, 7, -1, 6, 5};
    exchange.given = {8, 6};
    exchange.totals[0] = 6;
    exchange.drawn = {};
    record.turns = {move, exchange};
    record.finished = true;
    const std::string text = FormatRecord(record);
    EXPECT_EQ(ParseRecord(text), record);
    EXPECT_NE(text.find("turn 1 seat 1 move rack *ЯВБА place 7,7=Я 7,8=Г* 6,6=Д! words ЯГ=6 "
                        "score 6 total 6 0 drew ЙК\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("turn 2 seat 2 exchange rack ИЗ.ЖЕ give ИЖ score 0 total 6 0 drew -\n"),
              std::string::npos)
        << text;
    (void)letters;
}

// Hints and take-backs ride along in the file and are written only when there are any, so a
// game played without them keeps the record it always had.
TEST(GameRecordFile, KeepsHintsAndTakeBacksInTheirPlaces) {
    GameRecord record;
    record.settings.table = "Classic.tbl";
    record.settings.hand = 2;
    record.deal[0] = {0, 1};
    record.deal[1] = {2, 3};
    for (int seat : {1, 2, 1, 2}) {
        RecordTurn pass;
        pass.seat = seat;
        pass.rack = record.deal[seat - 1];
        record.turns.push_back(pass);
    }
    const std::string plain = FormatRecord(record);
    EXPECT_EQ(plain.find("hints"), std::string::npos);
    EXPECT_EQ(plain.find("takeback"), std::string::npos);

    record.hints[0] = 3;
    TakeBackTurns(record, 1, 2);  // two turns off: two kept
    ASSERT_EQ(record.turns.size(), 2u);
    record.turns.push_back(record.turns[0]);
    TakeBackTurns(record, 1, 2);  // one kept; the first take-back's turns are gone too
    EXPECT_EQ(record.takeBacks, (std::vector<RecordTakeBack>{{1, 1, 2}, {1, 1, 2}}));
    record.turns.push_back(record.turns[0]);
    record.turns.back().seat = 2;
    TakeBackTurns(record, 2, 5);  // more than there are: all of them
    EXPECT_TRUE(record.turns.empty());
    EXPECT_EQ(record.takeBacks.back(), (RecordTakeBack{0, 2, 2}));
    record.turns.push_back(RecordTurn{});
    record.turns.back().rack = record.deal[0];

    const std::string text = FormatRecord(record);
    EXPECT_EQ(ParseRecord(text), record) << text;
    EXPECT_NE(text.find("deal 2 CD\nhints 3 0\ntakeback after 0 seat 1 undid 2\n"
                        "takeback after 0 seat 1 undid 2\ntakeback after 0 seat 2 undid 2\n"
                        "turn 1 "),
              std::string::npos)
        << text;

    // A take-back is read only where it stands: after the turns it kept.
    for (const char* wrong :
         {"takeback after 1 seat 1 undid 2\n", "takeback after 0 seat 3 undid 1\n",
          "takeback after 0 seat 1 undid 0\n", "hints 1\n"}) {
        std::string bad = plain;
        bad.insert(bad.find("turn 1 "), wrong);
        EXPECT_THROW(ParseRecord(bad), ERecord) << wrong;
    }
    std::string late = plain;
    late.insert(late.find("turn 2 "), "hints 1 1\n");
    EXPECT_THROW(ParseRecord(late), ERecord);
}

// Names are the rest of their line, blanks and all: a table file or a player named with a
// leading or trailing blank is the same name when read back.
TEST(GameRecordFile, NamesWithBlanksReadBackWhole) {
    for (const char* name : {" Classic.tbl", "  two.tbl", "end .tbl ", "a  b.tbl"}) {
        GameRecord record;
        record.settings.table = name;
        record.settings.seats[0].name = std::string(" ") + name;
        record.settings.seats[1].name = "";
        const GameRecord read = ParseRecord(FormatRecord(record));
        EXPECT_EQ(read.settings.table, name);
        EXPECT_EQ(read.settings.seats[0].name, std::string(" ") + name);
        EXPECT_EQ(read.settings.seats[1].name, "");
    }
}

// A seat is a human or a computer, at a level the sheet offers (1 to 4); only a computer may
// take the measuring level 9. Anything else is refused like any damaged line.
TEST(GameRecordFile, RefusesASeatOfNoKindOrLevel) {
    GameRecord record;
    record.settings.table = "Classic.tbl";
    record.settings.seats[0].name = "Ann";
    const std::string text = FormatRecord(record);
    const std::string line = "seat 1 human 2 Ann\n";
    ASSERT_NE(text.find(line), std::string::npos) << text;
    struct Case {
        const char* seat;
        bool read;
    };
    for (const Case& c : std::initializer_list<Case>{{"seat 1 human 1 Ann", true},
                                                     {"seat 1 computer 4 Ann", true},
                                                     {"seat 1 computer 9 Ann", true},
                                                     {"seat 1 human 9 Ann", false},
                                                     {"seat 1 human 0 Ann", false},
                                                     {"seat 1 computer 5 Ann", false},
                                                     {"seat 1 computer -1 Ann", false},
                                                     {"seat 1 robot 2 Ann", false},
                                                     {"seat 1 Human 2 Ann", false},
                                                     {"seat 1 computer", false}}) {
        std::string changed = text;
        changed.replace(changed.find(line), line.size(), std::string(c.seat) + "\n");
        if (c.read) {
            EXPECT_NO_THROW(ParseRecord(changed)) << c.seat;
        } else {
            EXPECT_THROW(ParseRecord(changed), ERecord) << c.seat;
        }
    }
}

// The rack order a player left is kept after the turns; a record without it (as every record
// written before it was kept) reads with none, and a line that is no rack is refused.
TEST(GameRecordFile, KeepsTheRackOrderThePlayersLeft) {
    GameRecord record;
    record.settings.table = "Classic.tbl";
    record.settings.hand = 3;
    record.deal[0] = {0, 1, 26};
    record.deal[1] = {2, 3, 4};
    const std::string plain = FormatRecord(record);
    EXPECT_EQ(plain.find("order"), std::string::npos);
    EXPECT_EQ(ParseRecord(plain), record);

    record.rackOrders[0] = {26, 1, 0};
    record.finished = true;
    const std::string text = FormatRecord(record);
    EXPECT_NE(text.find("deal 2 CDE\norder 1 *BA\nfinished\n"), std::string::npos) << text;
    EXPECT_EQ(ParseRecord(text), record);

    for (const char* wrong :
         {"order 3 AB\n", "order 1 A.B\n", "order 1 ABCD\n", "order 1\n", "order 1 AB C\n"}) {
        std::string bad = plain;
        bad.insert(bad.size(), wrong);
        EXPECT_THROW(ParseRecord(bad), ERecord) << wrong;
    }
}

}  // namespace
}  // namespace Tessarix
