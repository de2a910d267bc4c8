// Games exported as GCG and read back: our reader restores the very record from our pragmas,
// and the turn lines alone, as another program reads them, replay to the same board and totals.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/BoardTableFile.h"
#include "dictionary/Dictionary.h"
#include "game/RecordFile.h"
#include "game/RecordReplay.h"
#include "game/RecordRestore.h"
#include "records/GcgReader.h"
#include "records/GcgText.h"
#include "records/GcgWriter.h"
#include "records/ImportedReplay.h"
#include "support/TempDir.h"

namespace {

using namespace Tessarix;

// The seeds per language; TESSARIX_GCG_SEEDS runs more by hand.
int Seeds() {
    const char* seeds = std::getenv("TESSARIX_GCG_SEEDS");
    return seeds != nullptr ? std::atoi(seeds) : 20;
}

// Only the lines another program understands: our pragmas dropped.
std::string WithoutOurPragmas(const std::string& gcg) {
    std::istringstream in(gcg);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#tessarix-", 0) != 0) kept += line + "\n";
    }
    return kept;
}

// A GCG move line holds one word's tiles: a game whose moves all lie so, with no joker taken
// back, on a board GCG can describe.
bool KeepsToOneLine(const GameRecord& record, const BoardGrid& table,
                    const Dictionary& dictionary) {
    if (table.Rows() != 15 || table.Columns() != 15) return false;
    RecordReplay replay(record, table, dictionary);
    for (; !replay.AtEnd(); replay.Step()) {
        const ReplayPosition& position = replay.Position();
        const RecordTurn& turn = record.turns[static_cast<std::size_t>(position.turn)];
        for (const RecordPlacement& p : turn.placements) {
            if (p.takesJoker) return false;
        }
        if (turn.kind == TurnKind::Move &&
            !Gcg::DescribeMove(position.board, turn.placements, record.Letters()).inLine) {
            return false;
        }
    }
    return true;
}

class GcgRoundTrip : public ::testing::TestWithParam<const char*> {
protected:
    GcgRoundTrip() {
        for (const char* name : {"Classic.tbl", "Diamond.tbl", "Grand.tbl", "Twin.tbl",
                                 "english.dic", "russian.dic"}) {
            std::filesystem::copy_file(std::filesystem::path(TESSARIX_SOURCE_DIR) / "data" / name,
                                       folder_.Path() / name);
        }
    }

    GameRecord Play(const std::string& arguments) {
        const std::string command = std::string("'") + TESSARIX_PLAY + "' --folder '" +
                                    folder_.Folder() + "' " + arguments + " --record '" +
                                    folder_.File("game.rec") + "' >/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return ReadRecordFile(folder_.File("game.rec"));
    }

    TestSupport::TempDir folder_;
};

TEST_P(GcgRoundTrip, PlayedGamesComeBackAsTheSameRecord) {
    const std::string language = GetParam();
    const char* tables[] = {"Classic.tbl", "Diamond.tbl", "Grand.tbl", "Twin.tbl"};
    const char* seats[] = {"computer:1,computer:2", "computer:3,computer:4",
                           "computer:4,computer:2"};
    for (int seed = 1; seed <= Seeds(); ++seed) {
        // Every fourth game on the classic board; the others on boards GCG cannot describe.
        const std::string table = tables[seed % 4];
        const GameRecord record =
            Play("--language " + language + " --table " + table + " --seats " + seats[seed % 3] +
                 " --bag " + std::to_string(seed % 3) + " --seed " + std::to_string(seed));
        SCOPED_TRACE(language + " seed " + std::to_string(seed) + " on " + table);
        const RecordFiles files = LoadRecordFiles(record.settings, folder_.Folder());
        const std::string gcg = WriteGcg(record, files.table);

        const ImportedGame ours = ReadGcg(gcg);
        ASSERT_TRUE(ours.record.has_value());
        EXPECT_EQ(*ours.record, record) << gcg;
        EXPECT_EQ(ours.turns.size(), record.turns.size());

        // As another program reads it: the same board and, on the classic board, the same
        // scores (nothing there scores otherwise than our rules).
        const ImportedGame theirs = ReadGcg(WithoutOurPragmas(gcg));
        ASSERT_FALSE(theirs.record.has_value());
        EXPECT_EQ(theirs.language, language);
        if (!KeepsToOneLine(record, files.table, *files.dictionary)) continue;
        const std::vector<ImportedPosition> positions =
            ReplayImported(theirs, files.table, *files.dictionary);
        const RestoredGame restored = RestoreRecord(record, folder_.Folder());
        EXPECT_TRUE(positions.back().board == restored.position.board) << gcg;
        EXPECT_EQ(positions.back().ourTotals[0], restored.position.scores[0]);
        EXPECT_EQ(positions.back().ourTotals[1], restored.position.scores[1]);
        EXPECT_EQ(positions.back().fileTotals[0], restored.position.scores[0]);
        for (const ImportedPosition& position : positions)
            EXPECT_TRUE(position.unknownWords.empty()) << "turn " << position.turn;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GcgRoundTrip, ::testing::Values("english", "russian"));

// What a computer game never holds: human seats with names GCG must quote, a move in more
// than one line, a joker taken back, hints, take-backs, an unfinished game.
TEST(GcgRoundTripRecord, EverythingOurRecordSaysComesBack) {
    GameRecord record;
    record.settings.language = "russian";
    record.settings.table = "Twin.tbl";
    record.settings.bag = 2;
    record.settings.hand = 8;
    record.settings.seats[0] = {SeatKind::Human, 2, "\xC0\xED\xFF \xCF."};  // "Аня П."
    record.settings.seats[1] = {SeatKind::Human, 3, "\xC0\xED\xFF \xCF."};
    record.seed = 77;
    record.deal[0] = {0, 1, 2, 32, 4, 5, 6, 7};
    record.deal[1] = {8, 9, 10, 11, 12, 13, 14, 15};
    RecordTurn move;
    move.seat = 1;
    move.kind = TurnKind::Move;
    move.rack = record.deal[0];
    move.placements = {{6, 6, 0, false, false}, {6, 7, 1, true, false}, {7, 6, 2, false, false}};
    move.words = {{"\xC0\xC1", 4}, {"\xC0\xC2", 5}};
    move.score = 9;
    move.totals[0] = 9;
    move.drawn = {16, 17, 18};
    RecordTurn exchange;
    exchange.seat = 2;
    exchange.kind = TurnKind::Exchange;
    exchange.rack = record.deal[1];
    exchange.given = {8, 9};
    exchange.totals[0] = 9;
    exchange.drawn = {20, 21};
    RecordTurn takesJoker = move;
    takesJoker.rack = {3, -1, 4, 5, 6, 7, -1, 16};
    takesJoker.placements = {{6, 7, 1, false, true}, {5, 7, 3, false, false}};
    takesJoker.words = {{"\xC3\xC1", 3}};
    takesJoker.score = 3;
    takesJoker.totals[0] = 12;
    takesJoker.drawn = {};
    RecordTurn pass;
    pass.seat = 2;
    pass.rack = {10, 11, 12, 13, 14, 15, 20, 21};
    pass.totals[0] = 12;
    record.turns = {move, exchange, takesJoker, pass};
    record.hints[0] = 2;
    record.hints[1] = 1;
    record.takeBacks = {{2, 1, 1}};

    BoardGrid twin(13, 13);
    twin.SetPremium(6, 6, PremiumKind::Start);
    twin.SetPremium(0, 0, PremiumKind::NoSquare);
    const std::string gcg = WriteGcg(record, twin);
    EXPECT_NE(gcg.find("#player1 Аня_П._1 Аня П.\n#player2 Аня_П._2 Аня П.\n"), std::string::npos)
        << gcg;
    const ImportedGame read = ReadGcg(gcg);
    ASSERT_TRUE(read.record.has_value()) << gcg;
    EXPECT_EQ(*read.record, record) << gcg;
    EXPECT_EQ(read.names[0], record.settings.seats[0].name);

    // A turn line changed since: the file is no longer the game our record says.
    std::string edited = gcg;
    const std::size_t points = edited.find(" +9 9\n");
    ASSERT_NE(points, std::string::npos);
    edited.replace(points, 6, " +10 10\n");
    const int line = static_cast<int>(std::count(gcg.begin(), gcg.begin() + points, '\n')) + 1;
    try {
        ReadGcg(edited);
        ADD_FAILURE() << "read";
    } catch (const ERecord& error) {
        EXPECT_EQ(error.Message(),
                  "line " + std::to_string(line) + ": does not agree with the game's own record");
    }
}

}  // namespace
