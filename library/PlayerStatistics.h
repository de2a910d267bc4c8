#pragma once
// A human player's figures over the kept games, all together and per game language, the scores
// over time for the chart, and the rating against the computer's levels: the player starts at
// Glicko-2's defaults and every finished game against a level with a rating is one rating
// period, in the order the games were played.

#include <map>
#include <string>
#include <vector>

#include "library/GameSummary.h"
#include "library/Glicko2.h"

namespace Tessarix {

struct StatisticsLine {
    int games = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    long long points = 0;
    int turns = 0;
    int bestGame = 0;
    std::string bestGameStamp;
    int bestMove = 0;
    std::string bestMoveWords;  // 8-bit
    int allTiles = 0;
    int exchanges = 0;
    int hints = 0;
    int reviewedTurns = 0;
    int missed = 0;

    double AverageScore() const;
    double AveragePerTurn() const;
    // Of the reviewed turns; negative when none was reviewed.
    double MissedPerTurn() const;
};

struct ScorePoint {
    std::string stamp;  // the game's
    int score = 0;
    int opponent = 0;
};

struct PlayerStatistics {
    std::string name;  // 8-bit
    StatisticsLine all;
    std::map<std::string, StatisticsLine> languages;  // "english", "russian"
    std::vector<ScorePoint> scores;                   // oldest first
    Glicko2Rating rating;
    int ratedGames = 0;
};

// The names of the human players of the games, sorted, each once.
std::vector<std::string> HumanPlayers(const std::vector<GameSummary>& games);

// Every seat of `name` played by a human counts (a game of two humans of one name counts
// twice). The games come newest first, as the library lists them.
PlayerStatistics StatisticsOf(const std::vector<GameSummary>& games, const std::string& name);

// The same for every human player at once, in one pass over the games.
std::map<std::string, PlayerStatistics> AllStatistics(const std::vector<GameSummary>& games);

}  // namespace Tessarix
