// tessarix-leaves: learns the expert level's leave values by self-play and writes them beside
// the dictionaries (english.leaves, russian.leaves).
//
//   tessarix-leaves --data DIR --language english|russian [--games N] [--rounds R] [--seed S]
//                   [--threads T] [--out FILE]
//
// For each bag size, R rounds of N games of the expert against itself on DIR's Classic.tbl with
// DIR's dictionary, the first round valuing every leave at 0 and each later one with the values
// of the round before. After every turn taken while the bag held tiles, the tiles kept and the
// points of the same seat's next turn are a sample; the values are the least-squares fit (with
// a little ridge) of those points on the count of each kind kept, the copies beyond the first,
// and the vowel balance. The same arguments give the same file: game g of a round is seeded
// with S + g, and the samples are fitted in game order whatever the threads.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SelfPlayGame.h"
#include "ai/LeaveValues.h"
#include "core/BoardTableFile.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"

namespace {

using namespace Tessarix;

struct Sample {
    std::vector<int> kept;
    int points;
};

constexpr double kVowelShare = 0.4;
constexpr double kRidge = 5.0;

// Solves (A + ridge) x = b in place by Gaussian elimination with partial pivoting.
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t i = 0; i < n; ++i)
        a[i][i] += kRidge;
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        }
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        if (std::fabs(a[col][col]) < 1e-12) continue;
        for (std::size_t r = 0; r < n; ++r) {
            if (r == col) continue;
            const double f = a[r][col] / a[col][col];
            for (std::size_t c = col; c < n; ++c)
                a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = std::fabs(a[i][i]) < 1e-12 ? 0.0 : b[i] / a[i][i];
    return x;
}

// Features: per kind its count and its copies beyond the first, the vowel imbalance, then 1.
void Fit(const std::vector<Sample>& samples, LeaveValues& values, int pool) {
    const LetterSet& letters = values.Letters();
    const int kinds = letters.TileKinds();
    const std::size_t n = static_cast<std::size_t>(2 * kinds + 2);
    std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
    std::vector<double> b(n, 0.0);
    std::vector<double> x(n);
    double mean = 0;
    for (const Sample& s : samples)
        mean += s.points;
    mean /= std::max<std::size_t>(1, samples.size());
    for (const Sample& s : samples) {
        std::fill(x.begin(), x.end(), 0.0);
        int vowels = 0;
        int count = 0;
        for (int c = 0; c < kinds; ++c) {
            x[c] = s.kept[c];
            x[kinds + c] = std::max(0, s.kept[c] - 1);
            if (c == letters.JokerCode()) continue;
            count += s.kept[c];
            if (values.IsVowel(c)) vowels += s.kept[c];
        }
        x[2 * kinds] = std::fabs(vowels - kVowelShare * count);
        x[2 * kinds + 1] = 1.0;
        for (std::size_t i = 0; i < n; ++i) {
            if (x[i] == 0) continue;
            for (std::size_t j = 0; j < n; ++j)
                a[i][j] += x[i] * x[j];
            b[i] += x[i] * (s.points - mean);
        }
    }
    const std::vector<double> w = Solve(a, b);
    LeaveValues::Pool& p = values.At(pool);
    for (int c = 0; c < kinds; ++c) {
        p.value[c] = w[c];
        p.further[c] = w[kinds + c];
    }
    p.balance = w[2 * kinds];
}

int Number(const std::string& text, const char* name) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 1000000) {
        std::cerr << "tessarix-leaves: " << name << " must be a number\n";
        std::exit(2);
    }
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    std::string data;
    std::string language;
    std::string out;
    int games = 150;
    int rounds = 2;
    int seed = 1;
    int threads = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--data")
            data = value;
        else if (arg == "--language")
            language = value;
        else if (arg == "--out")
            out = value;
        else if (arg == "--games")
            games = Number(value, "--games");
        else if (arg == "--rounds")
            rounds = Number(value, "--rounds");
        else if (arg == "--seed")
            seed = Number(value, "--seed");
        else if (arg == "--threads")
            threads = std::max(1, Number(value, "--threads"));
        else {
            std::cerr << "tessarix-leaves: unknown argument " << arg << "\n";
            return 2;
        }
        ++i;
    }
    if (data.empty() || (language != "english" && language != "russian")) {
        std::cerr << "usage: tessarix-leaves --data DIR --language english|russian [--games N] "
                     "[--rounds R] [--seed S] [--threads T] [--out FILE]\n";
        return 2;
    }
    if (out.empty()) out = data + "/" + language + ".leaves";
    const LetterSet& letters = language == "english" ? LetterSet::English() : LetterSet::Russian();
    try {
        const BoardGrid empty = ReadBoardTable(data + "/Classic.tbl");
        Dictionary dictionary;
        dictionary.Load(data + "/" + language + ".dic", letters);
        SelfPlay::GameSetup setup;
        setup.emptyBoard = &empty;
        setup.dictionary = &dictionary;
        setup.letters = &letters;
        setup.index = WordIndex::For(dictionary, letters);

        LeaveValues values(letters);
        values.SetVowels(Utf8ToCp1251(language == "english" ? "AEIOU" : "АЕИОУЫЭЮЯ"));
        for (int pool = 0; pool < LetterSet::kPoolSizes; ++pool) {
            setup.pool = pool;
            for (int round = 0; round < rounds; ++round) {
                auto current = std::make_shared<const LeaveValues>(values);
                std::vector<std::vector<Sample>> perGame(static_cast<std::size_t>(games));
                std::atomic<int> next{0};
                auto work = [&] {
                    for (int g = next++; g < games; g = next++) {
                        SelfPlay::Seat seats[2] = {{4, current}, {4, current}};
                        std::vector<int> pending[2];
                        std::vector<Sample>& samples = perGame[static_cast<std::size_t>(g)];
                        SelfPlay::PlayGame(setup, seats, static_cast<std::uint32_t>(seed + g),
                                           [&](const SelfPlay::TurnRecord& t) {
                                               if (!pending[t.seat].empty()) {
                                                   samples.push_back({pending[t.seat], t.points});
                                               }
                                               pending[t.seat] =
                                                   t.bagHadTiles ? t.kept : std::vector<int>{};
                                           });
                    }
                };
                std::vector<std::thread> pool_threads;
                for (int t = 0; t < threads; ++t)
                    pool_threads.emplace_back(work);
                for (std::thread& t : pool_threads)
                    t.join();
                std::vector<Sample> samples;
                for (const auto& g : perGame)
                    samples.insert(samples.end(), g.begin(), g.end());
                Fit(samples, values, pool);
                std::cerr << language << " bag size " << pool << " round " << round + 1 << ": "
                          << samples.size() << " samples\n";
            }
        }
        const std::string header =
            "# Leave values of the expert level, learned by self-play:\n"
            "#   tessarix-leaves --data DIR --language " +
            language + " --games " + std::to_string(games) + " --rounds " + std::to_string(rounds) +
            " --seed " + std::to_string(seed) + "\n";
        values.Write(out, header);
    } catch (const Exception& e) {
        std::cerr << "tessarix-leaves: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
