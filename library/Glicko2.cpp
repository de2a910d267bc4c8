/*
 * Computes one rating period. UpdateRating moves the player to the internal scale, sums what each
 * result adds to the precision and to the surprise, has NewVolatility solve for the new
 * volatility, and converts back.
 */
#include "library/Glicko2.h"

#include <cmath>
#include <numbers>

namespace Tessarix {
namespace {

constexpr double kScale = 173.7178;  // 400 / ln 10
constexpr double kBase = 1500.0;
constexpr double kConvergence = 0.000001;
constexpr int kMostIterations = 200;  // the iteration converges in a handful; this only bounds it

// Weighs an opponent by certainty: 1 at deviation 0, and less as phi grows.
double G(double phi) {
    return 1.0 / std::sqrt(1.0 + 3.0 * phi * phi / (std::numbers::pi * std::numbers::pi));
}

double Expected(double mu, double muJ, double phiJ) {
    return 1.0 / (1.0 + std::exp(-G(phiJ) * (mu - muJ)));
}

// Step 5: the new volatility, by the Illinois variant of regula falsi.
double NewVolatility(double sigma, double phi, double v, double delta, double tau) {
    const double a = std::log(sigma * sigma);
    // The root of f is the logarithm of the new squared volatility; A and B are to enclose it.
    const auto f = [&](double x) {
        const double ex = std::exp(x);
        const double denominator = phi * phi + v + ex;
        return ex * (delta * delta - phi * phi - v - ex) / (2.0 * denominator * denominator) -
               (x - a) / (tau * tau);
    };
    double A = a;
    double B = 0.0;
    if (delta * delta > phi * phi + v) {
        B = std::log(delta * delta - phi * phi - v);
    } else {
        int k = 1;
        // Steps down from a by tau until f is no longer negative, which gives the other end of the
        // bracket.
        while (f(a - k * tau) < 0.0 && k < kMostIterations)
            ++k;
        B = a - k * tau;
    }
    double fA = f(A);
    double fB = f(B);
    for (int i = 0; i < kMostIterations && std::fabs(B - A) > kConvergence; ++i) {
        const double C = A + (A - B) * fA / (fB - fA);
        const double fC = f(C);
        if (fC * fB <= 0.0) {
            A = B;
            fA = fB;
        } else {
            // The root lies on the same side again, so A stays and its value is halved; otherwise
            // a fixed end would slow the iteration down.
            fA /= 2.0;
        }
        B = C;
        fB = fC;
    }
    return std::exp(A / 2.0);
}

}  // namespace

Glicko2Rating UpdateRating(const Glicko2Rating& player, const std::vector<Glicko2Result>& results,
                           double tau) {
    const double mu = (player.rating - kBase) / kScale;
    const double phi = player.deviation / kScale;
    const double sigma = player.volatility;
    // With no results inverseV would be 0 and its reciprocal infinite, hence the early return.
    if (results.empty()) {
        return {player.rating, kScale * std::sqrt(phi * phi + sigma * sigma), sigma};
    }
    double inverseV = 0.0;
    double sum = 0.0;
    for (const Glicko2Result& result : results) {
        const double muJ = (result.opponentRating - kBase) / kScale;
        const double phiJ = result.opponentDeviation / kScale;
        const double e = Expected(mu, muJ, phiJ);
        inverseV += G(phiJ) * G(phiJ) * e * (1.0 - e);
        sum += G(phiJ) * (result.score - e);
    }
    const double v = 1.0 / inverseV;
    const double delta = v * sum;
    const double newSigma = NewVolatility(sigma, phi, v, delta, tau);
    const double phiStar = std::sqrt(phi * phi + newSigma * newSigma);
    const double newPhi = 1.0 / std::sqrt(1.0 / (phiStar * phiStar) + 1.0 / v);
    // A new player (1500, deviation 350) beating an opponent of 1500 and deviation 30 has e = 0.5,
    // sum about 0.498 and newPhi about 1.423, so newMu is about 1.008: a rating near 1675 with
    // deviation near 247.
    const double newMu = mu + newPhi * newPhi * sum;
    return {kScale * newMu + kBase, kScale * newPhi, newSigma};
}

}  // namespace Tessarix
