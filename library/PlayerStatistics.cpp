/*
 * Builds the players' figures from game summaries. The games arrive newest first and are walked
 * backwards, and each human seat goes through AddSeat, which adds it to the overall line and the
 * language's line, appends a chart point and updates the rating. That update starts from the
 * rating left by the game before, so the order of the walk changes the result.
 */
#include "library/PlayerStatistics.h"

#include <algorithm>
#include <set>

#include "library/LevelRatings.h"

namespace Tessarix {
namespace {

void AddGame(StatisticsLine& line, const GameSummary& game, int seat) {
    const SeatSummary& own = game.seats[seat];
    const SeatSummary& other = game.seats[1 - seat];
    // Raised before the best game is looked at, because a count of 1 there marks the line's first
    // game, whose score is taken whatever it is.
    ++line.games;
    if (own.score > other.score) {
        ++line.wins;
    } else if (own.score < other.score) {
        ++line.losses;
    } else {
        ++line.draws;
    }
    line.points += own.score;
    line.turns += own.turns;
    // Games come oldest first: on a tie the earlier stays the best.
    if (line.games == 1 || own.score > line.bestGame) {
        line.bestGame = own.score;
        line.bestGameStamp = game.stamp;
    }
    // Empty words mean that no best move is held yet, so a first one scoring 0 is still taken.
    if (!own.bestWords.empty() && (line.bestMoveWords.empty() || own.bestMove > line.bestMove)) {
        line.bestMove = own.bestMove;
        line.bestMoveWords = own.bestWords;
    }
    line.allTiles += own.allTiles;
    line.exchanges += own.exchanges;
    line.hints += own.hints;
    // Reviewed turns have their own count, so that games without a review do not lower the share
    // of missed ones.
    if (own.review) {
        line.reviewedTurns += own.review->turns;
        line.missed += own.review->missed;
    }
}

void AddSeat(PlayerStatistics& player, const GameSummary& game, int seat) {
    AddGame(player.all, game, seat);
    // The language's line is created by its first game.
    AddGame(player.languages[game.language], game, seat);
    const SeatSummary& own = game.seats[seat];
    const SeatSummary& other = game.seats[1 - seat];
    player.scores.push_back({game.stamp, own.score, other.score});
    // The totals and the chart already include the game; from here on only the rating is
    // concerned, which games against humans or unrated levels leave alone.
    if (other.kind != SeatKind::Computer) return;
    const std::optional<Glicko2Rating> level = LevelRating(other.level);
    if (!level) return;
    const double score = own.score > other.score ? 1.0 : own.score < other.score ? 0.0 : 0.5;
    player.rating = UpdateRating(player.rating, {{level->rating, level->deviation, score}});
    ++player.ratedGames;
}

}  // namespace

double StatisticsLine::AverageScore() const {
    return games == 0 ? 0.0 : static_cast<double>(points) / games;
}

double StatisticsLine::AveragePerTurn() const {
    return turns == 0 ? 0.0 : static_cast<double>(points) / turns;
}

double StatisticsLine::MissedPerTurn() const {
    // 0 would read as a reviewed player who missed nothing, hence -1 for no reviewed turns.
    return reviewedTurns == 0 ? -1.0 : static_cast<double>(missed) / reviewedTurns;
}

std::vector<std::string> HumanPlayers(const std::vector<GameSummary>& games) {
    std::set<std::string> names;
    for (const GameSummary& game : games) {
        for (const SeatSummary& seat : game.seats) {
            if (seat.kind == SeatKind::Human) names.insert(seat.name);
        }
    }
    return {names.begin(), names.end()};
}

PlayerStatistics StatisticsOf(const std::vector<GameSummary>& games, const std::string& name) {
    PlayerStatistics player;
    player.name = name;
    // The rating moves in the order the games were played.
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        for (int seat = 0; seat < 2; ++seat) {
            // The kind is tested as well as the name, so a computer seat of the same name is not
            // counted.
            if (game->seats[seat].kind == SeatKind::Human && game->seats[seat].name == name) {
                AddSeat(player, *game, seat);
            }
        }
    }
    return player;
}

std::map<std::string, PlayerStatistics> AllStatistics(const std::vector<GameSummary>& games) {
    std::map<std::string, PlayerStatistics> players;
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        for (int seat = 0; seat < 2; ++seat) {
            const SeatSummary& own = game->seats[seat];
            if (own.kind != SeatKind::Human) continue;
            // The first game of a name creates its entry, with the default rating.
            PlayerStatistics& player = players[own.name];
            player.name = own.name;
            AddSeat(player, *game, seat);
        }
    }
    return players;
}

}  // namespace Tessarix
