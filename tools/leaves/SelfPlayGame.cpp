/*
 * Plays one whole game between two computer seats and returns the scores and the number of turns.
 * PlayGame owns the bag and the board and runs the turns; a player only chooses, updating its own
 * rack and score and leaving its move or exchange in lists. PlayGame then lays the tiles or
 * returns them to the bag, reports the turn and refills the rack. One seed drives the shuffles and
 * gives each seat its own number.
 */
#include "SelfPlayGame.h"

#include <algorithm>
#include <random>

#include "ai/ComputerPlayer.h"
#include "ai/ExchangeChoice.h"
#include "ai/LetterCounts.h"
#include "ai/PlacementGenerator.h"
#include "core/Board.h"
#include "core/TurnSignals.h"

namespace Tessarix::SelfPlay {
namespace {

// Always the highest-scoring placement; when none, a random exchange as the game's computer
// makes it. For measuring only.
class TopPlayer : public Player {
public:
    TopPlayer(Board& board, Dictionary& dictionary, const LetterSet& letters, int handSize,
              std::shared_ptr<const WordIndex> index, std::uint32_t seed)
        : Player("top", board, dictionary, letters, handSize),
          index_(std::move(index)),
          random_(seed) {}

    // Both lists are cleared first because PlayGame reads an empty move as an exchange or a pass.
    void TakeTurn(bool firstMove) override {
        move_.clear();
        exchange_.clear();
        struct Top : PlacementSink {
            Placement best;
            void Take(const Placement& p) override {
                // Strictly greater, so among equal scores the first one generated stays.
                if (p.score > best.score) best = p;
            }
        } top;
        const BoardGrid grid = board_.Snapshot();
        PlacementGenerator(grid, *index_).Generate(CountLetters(rack_, letters_), firstMove, top);
        const Placement& p = top.best;
        // A best score of 0 counts as nothing to play.
        if (p.score == 0) {
            exchange_ = ChooseExchange(rack_, letters_.JokerCode(), random_());
            return;
        }
        score_ += p.score;
        for (int i = 0; i < p.length; ++i) {
            // Bit i of `fresh` is set where the turn lays a tile. With length 4 and fresh 1011 in
            // binary, square 2 already holds its letter and takes nothing from the rack.
            if (!((p.fresh >> i) & 1u)) continue;
            const int code = letters_.LetterCode(p.word[i]);
            const bool joker = ((p.jokers >> i) & 1u) != 0;
            // A joker leaves the rack under the joker's code, while its cell keeps the letter it
            // shows, raised by CellStateStride.
            TakeFromRack(joker ? letters_.JokerCode() : code);
            move_.push_back({joker ? code + CellStateStride : code, p.Row(i), p.Column(i)});
        }
    }

private:
    std::shared_ptr<const WordIndex> index_;
    std::mt19937 random_;
};

}  // namespace

GameResult PlayGame(const GameSetup& setup, const Seat seats[2], std::uint32_t seed,
                    const std::function<void(const TurnRecord&)>& onTurn) {
    const LetterSet& letters = *setup.letters;
    std::mt19937 random(seed);
    std::vector<int> bag;
    const std::vector<int>& counts = letters.TileCounts(setup.pool);
    // The index is the tile code and the value the number of copies: a count of 9 at index 0 puts
    // nine 0s in the bag.
    for (int code = 0; code < static_cast<int>(counts.size()); ++code)
        bag.insert(bag.end(), static_cast<std::size_t>(counts[code]), code);
    std::shuffle(bag.begin(), bag.end(), random);
    // Gives fewer than n tiles when the bag runs out: asked for 5 with 2 left, it returns 2.
    auto draw = [&](int n) {
        std::vector<int> tiles;
        for (; n > 0 && !bag.empty(); --n) {
            tiles.push_back(bag.back());
            bag.pop_back();
        }
        return tiles;
    };

    Board board;
    board.Assign(*setup.emptyBoard);
    TurnSignals signals;
    std::unique_ptr<Player> players[2];
    for (int s = 0; s < 2; ++s) {
        if (seats[s].level == 0) {
            players[s] = std::make_unique<TopPlayer>(board, *setup.dictionary, letters,
                                                     setup.handSize, setup.index, seed * 2 + s);
            continue;
        }
        ComputerOptions options;
        options.difficult = seats[s].level;
        options.pause = std::chrono::milliseconds(0);
        options.pool = setup.pool;
        options.leaves = seats[s].leaves;
        options.index = setup.index;
        // Seed 7 gives the seats 14 and 15, seed 8 gives 16 and 17, so neighbouring games share no
        // number. The lambda copies the value, as it is called long after this loop step.
        const std::uint32_t clock = seed * 2 + static_cast<std::uint32_t>(s);
        options.clock = [clock] { return clock; };
        players[s] =
            std::make_unique<ComputerPlayer>(s == 0 ? "first" : "second", board, *setup.dictionary,
                                             letters, setup.handSize, signals, options);
    }
    players[0]->AddTiles(draw(setup.handSize));
    players[1]->AddTiles(draw(setup.handSize));

    GameResult result;
    bool firstMove = true;
    int passes = 0;
    for (int current = 0;; current = 1 - current) {
        Player& player = *players[current];
        const int before = player.Score();
        // Noted before the turn, since an exchange puts tiles back and would change the answer.
        const bool bagHadTiles = !bag.empty();
        player.TakeTurn(firstMove);
        ++result.turns;
        std::vector<TilePlacement>& move = player.LastMove();
        if (move.empty()) {
            ++passes;
            // Given tiles return before the refill below, so the player may draw them again. An
            // exchange counts towards `passes` just like a true pass.
            std::vector<int>& given = player.ExchangeList();
            bag.insert(bag.end(), given.begin(), given.end());
            std::shuffle(bag.begin(), bag.end(), random);
        } else {
            passes = 0;
            // Stays true through opening exchanges and passes until tiles are really laid.
            firstMove = false;
            for (const TilePlacement& p : move)
                board.SetCell(p.row, p.column, p.cellValue);
            move.clear();
        }
        // Comes before the refill, so `kept` holds what the turn left in the rack without the new
        // tiles.
        if (onTurn) {
            TurnRecord record;
            record.seat = current;
            record.kept = CountLetters(player.Rack(), letters);
            record.points = player.Score() - before;
            record.bagHadTiles = bagHadTiles;
            onTurn(record);
        }
        // Six turns in a row without a tile laid, three for each seat, end the game. Otherwise it
        // ends when the bag and both racks are empty; one empty rack is not enough.
        bool over = passes >= 6;
        if (bag.empty()) {
            over = over || (players[0]->EmptySlotCount() == setup.handSize &&
                            players[1]->EmptySlotCount() == setup.handSize);
        } else {
            player.AddTiles(draw(player.EmptySlotCount()));
        }
        if (over) break;
    }
    // Scores are taken as the players hold them; tiles left in a rack change nothing here.
    result.score[0] = players[0]->Score();
    result.score[1] = players[1]->Score();
    return result;
}

}  // namespace Tessarix::SelfPlay
