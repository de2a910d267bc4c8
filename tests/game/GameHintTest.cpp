// The game's side of the hint: the position it hands out during a human turn, and the hints
// counted per player in the record, which is saved at once.

#include <gtest/gtest.h>

#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"
#include "game/GameFixture.h"
#include "game/HintList.h"
#include "game/RecordFile.h"
#include "game/RecordRestore.h"

namespace Tessarix {
namespace {

using TestSupport::kHangGuard;

class GameHintTest : public TestSupport::GameFixture {
protected:
    GameRecord WrittenRecord() const { return ReadRecordFile(dir.File(kRecordFileName)); }
};

TEST_F(GameHintTest, AHintCountsForThePlayerOnTurnAndReachesTheRecordFile) {
    Configure(TwoHumans());
    WriteDictionary("english.dic", TestSupport::TwoLetterWords(LetterSet::English().Alphabet()));
    EXPECT_FALSE(game->HintStart().valid);  // before a game
    game->StartGame();
    AwaitHuman();

    // Ann has laid a tile already: the position is the turn's start all the same.
    const std::vector<int> rack = game->PlayerAt(1)->Rack();
    const LetterSet& letters = LetterSet::English();
    link->Lay(3, 3, ToWide(letters.ShownLetter(rack[0] == letters.JokerCode() ? 0 : rack[0])),
              rack[0] == letters.JokerCode());
    const HintPosition position = game->HintStart();
    ASSERT_TRUE(position.valid);
    EXPECT_EQ(position.seat, 1);
    EXPECT_EQ(position.turn, 0u);
    EXPECT_TRUE(position.firstMove);
    EXPECT_EQ(position.rack, rack);
    EXPECT_EQ(position.board.Cell(3, 3), EmptyCell);
    EXPECT_EQ(position.pool, 0);
    EXPECT_EQ(position.handSize, 7);
    ASSERT_TRUE(position.dictionary);
    EXPECT_TRUE(position.dictionary->Contains("AB"));
    EXPECT_FALSE(RankHints(position, 10).empty());

    EXPECT_FALSE(game->NoteHint(2, 0));  // not Bob's turn
    EXPECT_FALSE(game->NoteHint(1, 1));  // not this turn
    EXPECT_TRUE(game->NoteHint(1, 0));
    EXPECT_TRUE(game->NoteHint(1, 0));
    EXPECT_EQ(game->Record().hints[0], 2);
    EXPECT_EQ(WrittenRecord().hints[0], 2);
    EXPECT_EQ(WrittenRecord().hints[1], 0);

    // Ann's tile goes back and she passes; on Bob's turn Ann's old list counts no more.
    link->PutCell(3, 3, EmptyCell);
    game->MoveReady();
    AwaitHuman();
    EXPECT_FALSE(game->NoteHint(1, 0));
    const HintPosition bob = game->HintStart();
    ASSERT_TRUE(bob.valid);
    EXPECT_EQ(bob.seat, 2);
    EXPECT_EQ(bob.turn, 1u);
    EXPECT_TRUE(game->NoteHint(2, 1));
    const GameRecord written = WrittenRecord();
    EXPECT_EQ(written.hints[0], 2);
    EXPECT_EQ(written.hints[1], 1);
    EXPECT_EQ(written.turns.size(), 1u);

    game->StopGame();
    EXPECT_FALSE(game->HintStart().valid);
    EXPECT_FALSE(game->NoteHint(2, 1));
}

}  // namespace
}  // namespace Tessarix
