#pragma once
// The Glicko-2 rating system, from Glickman's published description ("Example of the Glicko-2
// system"): a rating, its deviation (how uncertain it is) and its volatility (how much it is
// expected to move), updated once per rating period from the games of the period against
// opponents of known rating and deviation.

#include <vector>

namespace Tessarix {

struct Glicko2Rating {
    double rating = 1500.0;
    double deviation = 350.0;
    double volatility = 0.06;
};

struct Glicko2Result {
    double opponentRating = 1500.0;
    double opponentDeviation = 350.0;
    double score = 0.5;  // 1 a win, 0.5 a draw, 0 a loss
};

// The system constant: how far the volatility may move in one period.
inline constexpr double kGlicko2Tau = 0.5;

// The rating after one period with these results (none: only the deviation grows).
Glicko2Rating UpdateRating(const Glicko2Rating& player, const std::vector<Glicko2Result>& results,
                           double tau = kGlicko2Tau);

}  // namespace Tessarix
