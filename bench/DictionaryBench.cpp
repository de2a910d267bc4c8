// dictionary_bench: load time of each shipped dictionary (as tools load it, and checked as a game
// loads it) and the cost of one lookup, for words
// that are there and words that are not; and the player's word list merged in at the start of a
// game, from ten thousand to a million eight-letter words, and a list of one 50 MB line.
//
//   dictionary_bench [--data DIR] [benchmark options]
//
// DIR holds english.dic and russian.dic (default: the source tree's data/), so that two word
// lists can be measured with the same command.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "dictionary/Dictionary.h"
#include "dictionary/UserWords.h"
#include "support/TempDir.h"

namespace {

std::string& DataFolder() {
    static std::string folder = TESSARIX_DATA_DIR;
    return folder;
}

std::string DictionaryPath(const std::string& language) {
    return DataFolder() + "/" + language + ".dic";
}

const Tessarix::Dictionary& Loaded(const std::string& language) {
    static Tessarix::Dictionary english;
    static Tessarix::Dictionary russian;
    Tessarix::Dictionary& dictionary = language == "english" ? english : russian;
    if (dictionary.Path().empty()) dictionary.Load(DictionaryPath(language));
    return dictionary;
}

// Every word of lengths 2 to 15, in a fixed random order, so that lookups do not walk the
// buckets in memory order.
std::vector<std::string> Present(const Tessarix::Dictionary& dictionary) {
    std::vector<std::string> words;
    for (int length = 2; length <= 15; ++length) {
        for (int i = 0; i < dictionary.WordCount(length); ++i) {
            words.emplace_back(dictionary.WordAt(length, i));
        }
    }
    std::shuffle(words.begin(), words.end(), std::mt19937(1));
    return words;
}

// The same words with one letter changed to another of the alphabet, kept only when absent.
std::vector<std::string> Absent(const Tessarix::Dictionary& dictionary, char first, int letters) {
    std::vector<std::string> words;
    std::mt19937 random(2);
    for (std::string word : Present(dictionary)) {
        const std::size_t at = random() % word.size();
        word[at] =
            static_cast<char>(first + (word[at] - first + 1 + random() % (letters - 1)) % letters);
        if (!dictionary.Contains(word)) words.push_back(std::move(word));
    }
    return words;
}

void Load(benchmark::State& state, const std::string& language) {
    const std::string path = DictionaryPath(language);
    for (auto _ : state) {
        Tessarix::Dictionary dictionary;
        dictionary.Load(path);
        benchmark::DoNotOptimize(dictionary.WordCount(5));
    }
}

// As a game loads it: checked against the language's letters first.
void LoadChecked(benchmark::State& state, const std::string& language) {
    const std::string path = DictionaryPath(language);
    const Tessarix::LetterSet& letters =
        language == "english" ? Tessarix::LetterSet::English() : Tessarix::LetterSet::Russian();
    for (auto _ : state) {
        Tessarix::Dictionary dictionary;
        dictionary.Load(path, letters);
        benchmark::DoNotOptimize(dictionary.WordCount(5));
    }
}

void Lookup(benchmark::State& state, const Tessarix::Dictionary& dictionary,
            const std::vector<std::string>& words) {
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        found += dictionary.Contains(words[next]);
        if (++next == words.size()) next = 0;
    }
    benchmark::DoNotOptimize(found);
    state.counters["words"] = static_cast<double>(words.size());
}

void ContainsPresent(benchmark::State& state, const std::string& language) {
    const Tessarix::Dictionary& dictionary = Loaded(language);
    static const auto english = Present(Loaded("english"));
    static const auto russian = Present(Loaded("russian"));
    Lookup(state, dictionary, language == "english" ? english : russian);
}

void ContainsAbsent(benchmark::State& state, const std::string& language) {
    const Tessarix::Dictionary& dictionary = Loaded(language);
    static const auto english = Absent(Loaded("english"), 'A', 26);
    static const auto russian = Absent(Loaded("russian"), static_cast<char>(0xC0), 32);
    Lookup(state, dictionary, language == "english" ? english : russian);
}

// A folder of its own for the generated word lists, removed when the program ends.
TestSupport::TempDir& Scratch() {
    static TestSupport::TempDir folder;
    return folder;
}

// A list of `count` random eight-letter words, unsorted as words added during games are.
std::string UserList(std::size_t count) {
    const std::string path = Scratch().File("english-" + std::to_string(count) + ".cus");
    if (!std::filesystem::exists(path)) {
        std::mt19937 random(3);
        std::string text;
        text.reserve(count * 9);
        for (std::size_t i = 0; i < count; ++i) {
            for (int letter = 0; letter < 8; ++letter)
                text += static_cast<char>('A' + random() % 26);
            text += '\n';
        }
        std::ofstream(path, std::ios::binary) << text;
    }
    return path;
}

// What a game of the player's list does at its start: the dictionary, then the list merged in.
void LoadWithUserList(benchmark::State& state) {
    const std::string dictionary = DictionaryPath("english");
    const std::string list = UserList(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Tessarix::Dictionary loaded;
        loaded.Load(dictionary, Tessarix::LetterSet::English());
        Tessarix::LoadUserWords(loaded, list);
        benchmark::DoNotOptimize(loaded.WordCount(8));
    }
}

// A list that is one line of 50 MB, as a damaged or foreign file can be.
void ReadOneHugeLine(benchmark::State& state) {
    const std::string path = Scratch().File("huge.cus");
    if (!std::filesystem::exists(path)) {
        std::ofstream(path, std::ios::binary) << std::string(50 << 20, 'A');
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tessarix::ReadUserWords(path).size());
    }
}

BENCHMARK(LoadWithUserList)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadOneHugeLine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, english, std::string("english"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, russian, std::string("russian"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadChecked, english, std::string("english"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadChecked, russian, std::string("russian"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ContainsPresent, english, std::string("english"));
BENCHMARK_CAPTURE(ContainsPresent, russian, std::string("russian"));
BENCHMARK_CAPTURE(ContainsAbsent, english, std::string("english"));
BENCHMARK_CAPTURE(ContainsAbsent, russian, std::string("russian"));

}  // namespace

int main(int argc, char** argv) {
    // Takes --data DIR out of the arguments before the library reads its own.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            DataFolder() = argv[++i];
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
