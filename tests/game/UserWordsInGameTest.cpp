// My dictionary's OK during a game: the game reads its language's word list again, so that a
// word kept counts from then on (for the move of a human turn that waits, too) and a word
// deleted no longer does; the game goes on all the while.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"
#include "game/GameFixture.h"

namespace Tessarix {
namespace {

class UserWordsInGameTest : public TestSupport::GameFixture {
protected:
    UserWordsInGameTest() {
        WriteDictionary("english.dic",
                        TestSupport::TwoLetterWords(LetterSet::English().Alphabet()));
    }

    // The first three tiles of the rack of the seat to play, a joker showing E: a word of three
    // letters, which the test's dictionary lacks.
    std::vector<std::pair<char, bool>> FirstThreeTiles() {
        const LetterSet& letters = LetterSet::English();
        std::vector<std::pair<char, bool>> tiles;
        for (const int code : game->PlayerAt(game->CurrentIndex())->Rack()) {
            if (code < 0 || tiles.size() == 3) continue;
            const bool joker = code == letters.JokerCode();
            tiles.emplace_back(joker ? 'E' : letters.ShownLetter(code), joker);
        }
        return tiles;
    }
    static std::string Word(const std::vector<std::pair<char, bool>>& tiles) {
        std::string word;
        for (const auto& tile : tiles)
            word += tile.first;
        return word;
    }
};

TEST_F(UserWordsInGameTest, WordsKeptCountFromThenOnAndWordsDeletedGo) {
    dir.Write("english.cus", "QQQ\n");
    Configure(TwoHumans());
    game->StartGame();
    AwaitHuman();  // Ann's first turn
    const Dictionary& dictionary = *game->CurrentDictionary();
    const std::vector<std::pair<char, bool>> tiles = FirstThreeTiles();
    const std::string word = Word(tiles);
    ASSERT_EQ(word.size(), 3u);
    EXPECT_TRUE(dictionary.Contains("QQQ"));
    ASSERT_FALSE(dictionary.Contains(word));

    // While Ann's turn waits: her move is checked with the words kept.
    dir.Write("english.cus", word + "\n");
    game->UserWordsChanged();
    EXPECT_TRUE(dictionary.Contains(word));
    EXPECT_FALSE(dictionary.Contains("QQQ"));
    for (unsigned i = 0; i < tiles.size(); ++i)
        link->Lay(3, 3 + i, ToWide(tiles[i].first), tiles[i].second);
    link->PressDone();
    // Right after Done the game thread may be busy: the words wait for the next turn.
    dir.Write("english.cus", "QQQ\n");
    game->UserWordsChanged();
    AwaitHuman();  // Bob's turn
    const GameRecord record = game->Record();
    ASSERT_EQ(record.turns.size(), 1u);
    EXPECT_EQ(record.turns[0].kind, TurnKind::Move);
    ASSERT_FALSE(record.turns[0].words.empty());
    EXPECT_EQ(record.turns[0].words[0].text, word);
    EXPECT_TRUE(dictionary.Contains("QQQ"));
    EXPECT_FALSE(dictionary.Contains(word));
    EXPECT_TRUE(game->IsRunning());
    // The other language's list is no word of this game.
    dir.Write("russian.cus", Utf8ToCp1251("ЖЖЖ\n"));
    game->UserWordsChanged();
    EXPECT_FALSE(dictionary.Contains(Utf8ToCp1251("ЖЖЖ")));
}

}  // namespace
}  // namespace Tessarix
