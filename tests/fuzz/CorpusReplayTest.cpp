// Every input kept under tests/fuzz/corpus/<target>/ (examples and the inputs that once found a
// fault) goes through the same entry as the fuzzer, so that a fault found once stays fixed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzEntries.h"
#ifdef TESSARIX_FUZZ_COMMAND_LINE
#include "fuzz/CommandLineEntry.h"
#include "fuzz/NetworkMessageEntry.h"
#endif

namespace {

// One reader under test: the name of its corpus folder, which also becomes the name of the test,
// and its entry, which returns an empty string when the input passes.
struct Target {
    const char* folder;
    std::string (*entry)(std::string_view);
};

// gtest finds this by the argument's type and prints the folder instead of the bytes of the
// struct.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.folder;
}

std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode hands the entry the bytes as stored, with no line ending converted.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CorpusReplay : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusReplay, EveryKeptInputKeepsItsProperties) {
    const std::filesystem::path folder =
        std::filesystem::path(TESSARIX_SOURCE_DIR) / "tests/fuzz/corpus" / GetParam().folder;
    // Counted because an empty folder would otherwise pass without a single check.
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++inputs;
        EXPECT_EQ(GetParam().entry(ReadAll(entry.path())), "") << entry.path().filename();
    }
    EXPECT_GT(inputs, 0) << "no inputs kept in " << folder;
}

const Target kTargets[] = {
    {"board_table", &Tessarix::Fuzz::BoardTable},
    {"dictionary_file", &Tessarix::Fuzz::DictionaryFile},
    {"settings_file", &Tessarix::Fuzz::SettingsFile},
    {"user_words", &Tessarix::Fuzz::UserWords},
    {"position_file", &Tessarix::Fuzz::PositionFile},
    {"record_file", &Tessarix::Fuzz::RecordFile},
    {"gcg_file", &Tessarix::Fuzz::GcgFile},
#ifdef TESSARIX_FUZZ_COMMAND_LINE
    {"command_line", &Run::Fuzz::CommandLine},
    {"network_messages", &Tessarix::Fuzz::NetworkMessages},
#endif
};

INSTANTIATE_TEST_SUITE_P(Readers, CorpusReplay, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             // gtest accepts only letters, digits and underscores here, and each
                             // name once, so a new folder must be named accordingly.
                             return std::string(info.param.folder);
                         });

}  // namespace
