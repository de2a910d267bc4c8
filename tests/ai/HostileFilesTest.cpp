// Each of the player's and the installation's files replaced by something hostile: a FIFO, a
// folder, a damaged, cut or foreign file. Every reader refuses it or falls back as its comment
// says, and none waits: each case runs in a child with a deadline, so that a reader that waits
// again fails its case instead of holding up the suite.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "TestBoards.h"
#include "ai/LeaveValues.h"
#include "ai/WordIndex.h"
#include "core/BoardTableFile.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "dictionary/UserWords.h"
#include "game/RecordFile.h"
#include "settings/SettingsFile.h"
#include "support/ChildWithDeadline.h"
#include "support/SmallGame.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

using TestSupport::TempDir;

const std::vector<std::string> kWords = {"AT", "CAT", "CATS", "CAT", "SCAT", "TA", "ZA", "TAX"};

std::string SourceFile(const std::string& name) {
    std::ifstream in(std::string(TESSARIX_SOURCE_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kRecord =
    "Tessarix game record 1\nlanguage english\ntable Classic.tbl\nbag 1\nhand 7\n"
    "seat 1 human 2 Ann\nseat 2 computer 3 Bob\nseed 5\ndeal 1 EEIRST*\ndeal 2 ACDLNOU\n";

// The good contents of each file, before the damage.
std::string GoodContents(const std::string& file) {
    if (file == "lastgame.rec") return kRecord;
    if (file == "english.leaves") return SourceFile("data/english.leaves");
    if (file == "Small.tbl") return TestSupport::kSmallTable;
    if (file == "english.dic") return TestSupport::DictionaryOf({"AT", "CAT"});
    if (file == "english.cus") return "CAT\n";
    if (file == "settings.ini") return "Language=english\n";
    // english.dic.index: as the game writes it.
    TempDir folder;
    const Dictionary words = Testing::MakeDictionary(kWords);
    WordIndex::Cached(words, LetterSet::English(), folder.File(file));
    return folder.Read(file);
}

// The same tree: every node alike, and every twin list.
bool SameTree(const WordIndex& a, const WordIndex& b) {
    if (a.NodeCount() != b.NodeCount()) return false;
    for (std::uint32_t n = 0; n < a.NodeCount(); ++n) {
        const WordIndex::Node& x = a.At(n);
        const WordIndex::Node& y = b.At(n);
        if (std::memcmp(&x, &y, sizeof x) != 0) return false;
        if (x.word & WordIndex::kTwins) {
            const auto p = a.Twins(x.word & ~WordIndex::kTwins);
            const auto q = b.Twins(y.word & ~WordIndex::kTwins);
            if (!std::equal(p.begin(), p.end(), q.begin(), q.end())) return false;
        }
    }
    return true;
}

// What the game makes of the file in `folder`, in a few words.
std::string Outcome(const std::string& file, const TempDir& folder) {
    const std::string path = folder.File(file);
    try {
        if (file == "lastgame.rec") {
            ReadRecordFile(path);
        } else if (file == "english.leaves") {
            LeaveValues::Read(path, LetterSet::English());
        } else if (file == "Small.tbl") {
            ReadBoardTable(path);
        } else if (file == "english.dic") {
            Dictionary().Load(path, LetterSet::English());
        } else if (file == "settings.ini") {
            ReadSettingsFile(path);
        } else if (file == "english.cus") {
            std::error_code error;
            const bool appended = AppendUserWord(path, "TAX", error);
            return std::to_string(ReadUserWords(path).size()) + " words, append " +
                   (appended ? "done" : "refused: " + error.message());
        } else {
            // Read when sound; else built again, and the file written anew.
            const Dictionary words = Testing::MakeDictionary(kWords);
            const auto index = WordIndex::Cached(words, LetterSet::English(), path);
            const bool sound = SameTree(*index, WordIndex(words, LetterSet::English()));
            const bool soundFile =
                std::filesystem::is_regular_file(path) && folder.Read(file) == GoodContents(file);
            return std::string(sound ? "sound tree" : "WRONG TREE") +
                   (soundFile ? ", sound file" : ", no sound file");
        }
        return "read";
    } catch (const Exception& e) {
        return "refused: " + e.Message();
    }
}

struct HostileCase {
    const char* name;
    const char* file;
    // Turns the good contents into the hostile file at the path.
    std::function<void(const std::string& path, const std::string& good)> make;
    std::string expected;  // or its start, when it ends with "..."
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

void Fifo(const std::string& path, const std::string&) {
    ::mkfifo(path.c_str(), 0644);
}
void Folder(const std::string& path, const std::string&) {
    std::filesystem::create_directory(path);
}
void Write(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}
// The good contents with one bit flipped at `at` (from the end when negative).
auto FlipBit(long at, int bit = 0) {
    return [at, bit](const std::string& path, std::string good) {
        const std::size_t place =
            at < 0 ? good.size() - static_cast<std::size_t>(-at) : static_cast<std::size_t>(at);
        good[place] = static_cast<char>(good[place] ^ (1 << bit));
        Write(path, good);
    };
}
auto CutTo(double share) {
    return [share](const std::string& path, const std::string& good) {
        Write(path, good.substr(0, static_cast<std::size_t>(good.size() * share)));
    };
}
auto Contents(std::string text) {
    return [text](const std::string& path, const std::string&) { Write(path, text); };
}

constexpr const char* kRebuilt = "sound tree, sound file";
// The index file's header: magic, key, node count, twin count, sum; 8 bytes each.
constexpr long kNodes = 40;

const HostileCase kCases[] = {
    // Not a regular file.
    {"RecordFifo", "lastgame.rec", Fifo, "refused: cannot be read: not a regular file"},
    {"RecordFolder", "lastgame.rec", Folder, "refused: cannot be read: not a regular file"},
    {"IndexFifo", "english.dic.index", Fifo, kRebuilt},
    {"IndexFolder", "english.dic.index", Folder, "sound tree, no sound file"},
    {"LeavesFifo", "english.leaves", Fifo, "refused: Cannot open ...: not a regular file"},
    {"TableFifo", "Small.tbl", Fifo, "refused: Can't open map file: ..."},
    {"DictionaryFifo", "english.dic", Fifo, "refused: Can't open the dictionary file ..."},
    {"SettingsFifo", "settings.ini", Fifo, "refused: ..."},
    {"UserWordsFifo", "english.cus", Fifo, "0 words, append refused: ..."},
    // The record: damaged, cut, foreign.
    {"RecordFlippedVersion", "lastgame.rec", FlipBit(9),
     "refused: line 1: not a game record of this version"},
    {"RecordCutInTheHeader", "lastgame.rec", CutTo(0.5), "refused: line 6: \"seat\" expected"},
    {"RecordForeign", "lastgame.rec", Contents(SourceFile("data/Classic.tbl")),
     "refused: line 1: not a game record of this version"},
    // The word index: a flipped bit anywhere is found by the sum over the whole file.
    {"IndexFlippedKey", "english.dic.index", FlipBit(8, 3), kRebuilt},
    {"IndexFlippedNodeCount", "english.dic.index", FlipBit(16), kRebuilt},
    {"IndexFlippedSum", "english.dic.index", FlipBit(32, 7), kRebuilt},
    {"IndexFlippedChildMask", "english.dic.index", FlipBit(kNodes, 2), kRebuilt},
    {"IndexFlippedFirstChild", "english.dic.index", FlipBit(kNodes + 16 + 4), kRebuilt},
    {"IndexFlippedLengths", "english.dic.index", FlipBit(kNodes + 16 + 8, 4), kRebuilt},
    {"IndexFlippedWord", "english.dic.index", FlipBit(kNodes + 16 * 5 + 12, 1), kRebuilt},
    {"IndexFlippedLastTwin", "english.dic.index", FlipBit(-1), kRebuilt},
    {"IndexCut", "english.dic.index", CutTo(0.9), kRebuilt},
    {"IndexGrown", "english.dic.index",
     [](const std::string& path, const std::string& good) { Write(path, good + "extra"); },
     kRebuilt},
    {"IndexForeign", "english.dic.index", Contents(SourceFile("data/english.leaves")), kRebuilt},
    // The expert's tile values: damaged, cut, foreign, absurd.
    {"LeavesFlippedKeyword", "english.leaves", FlipBit(-13), "refused: ...: line ... is damaged"},
    {"LeavesCutInALine", "english.leaves",
     [](const std::string& path, const std::string& good) {
         Write(path, good.substr(0, good.find("tile E") + 8));
     },
     "refused: ...: line ... is damaged"},
    {"LeavesForeign", "english.leaves", Contents(SourceFile("data/russian.leaves")),
     "refused: ...: line ... is damaged"},
    {"LeavesAbsurdValue", "english.leaves", Contents("pool 1\ntile Q -800000 0\n"),
     "refused: ...: line 2 is damaged"},
};

// `shown` matches `expected`, where "..." stands for any text.
bool Matches(const std::string& shown, const std::string& expected) {
    std::size_t at = 0;
    std::size_t from = 0;
    bool first = true;
    while (from <= expected.size()) {
        const std::size_t dots = expected.find("...", from);
        const std::string piece = expected.substr(from, dots - from);
        if (first) {
            if (shown.compare(0, piece.size(), piece) != 0) return false;
            at = piece.size();
        } else if (dots == std::string::npos) {
            return shown.size() >= at + piece.size() &&
                   shown.compare(shown.size() - piece.size(), piece.size(), piece) == 0;
        } else {
            at = shown.find(piece, at);
            if (at == std::string::npos) return false;
            at += piece.size();
        }
        if (dots == std::string::npos) return at == shown.size();
        first = false;
        from = dots + 3;
    }
    return true;
}

class HostileFile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFile, IsRefusedOrReplacedAndNeverWaitedFor) {
    const HostileCase& c = GetParam();
    TempDir folder;
    c.make(folder.File(c.file), GoodContents(c.file));
    const std::optional<std::string> outcome =
        TestSupport::RunInChild([&] { return Outcome(c.file, folder); });
    ASSERT_TRUE(outcome.has_value()) << "waited on " << c.file;
    EXPECT_TRUE(Matches(*outcome, c.expected)) << *outcome;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFile, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The table's good contents are read as they are, so that a refusal above is the damage's.
TEST(HostileFile, TheGoodContentsAreRead) {
    for (const char* file : {"lastgame.rec", "english.leaves", "Small.tbl", "english.dic",
                             "settings.ini", "english.cus"}) {
        TempDir folder;
        folder.Write(file, GoodContents(file));
        const std::string outcome = Outcome(file, folder);
        EXPECT_TRUE(outcome == "read" || outcome == "2 words, append done") << file << outcome;
    }
    TempDir folder;
    folder.Write("english.dic.index", GoodContents("english.dic.index"));
    EXPECT_EQ(Outcome("english.dic.index", folder), kRebuilt);
}

}  // namespace
}  // namespace Tessarix
