// The record of the game in play cannot always be written (a full disk, a read-only folder):
// the player is told once, with the file and the reason, the game goes on and the record is
// written again after the next turn; a finished game whose record cannot be written does not
// come back as unfinished; a record that cannot be set aside stays, and the player is told so.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "game/GameFixture.h"
#include "game/RecordFile.h"
#include "game/RecordRestore.h"
#include "settings/TextIds.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"

namespace Tessarix {
namespace {

using TestSupport::FakeScreenLink;
using TestSupport::kHangGuard;
using TestSupport::SecondRun;

class RecordSaveFailure : public TestSupport::GameFixture {
protected:
    RecordSaveFailure() {
        WriteDictionary("english.dic", TestSupport::TwoLetterWords(Letters().Alphabet()));
    }
    const LetterSet& Letters() const { return LetterSet::English(); }

    // The box that tells of the record's failed save, with the note after it.
    std::string NotSavedBox(const std::string& reason, int note) const {
        return "Can't save the file " + dir.File(kRecordFileName) + ": " + reason + "." +
               texts.GetText(note);
    }
    std::size_t TurnsWritten() const {
        return ReadRecordFile(dir.File(kRecordFileName)).turns.size();
    }
    // Two computers play a whole game to the winner board.
    static void PlayComputersToTheEnd(Game& game, FakeScreenLink& link, Settings& settings) {
        GameSettings s = TwoHumans();
        s.firstPlayer = s.secondPlayer = SeatKind::Computer;
        link.BlockResults(true);
        settings.SetPending(s);
        game.StartGame();
        ASSERT_TRUE(link.resultsPending.WaitFor(kHangGuard));
        game.StopGame();
    }
};

TEST_F(RecordSaveFailure, OnAFullDiskIsToldOnceAndTriedAgainAfterEachTurn) {
    Configure(TwoHumans());
    link->QueueHumanTurn([](FakeScreenLink&) {});  // Ann passes
    {
        const TestSupport::FileSizeLimit fullDisk(5);
        ASSERT_TRUE(fullDisk.Active());
        game->StartGame();  // the deal is not written
        AwaitHuman();       // Ann passed, not written either; Bob's turn
    }
    EXPECT_TRUE(game->IsRunning());
    auto boxes = link->Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, NotSavedBox("File too large", Text::RecordSavedNextTurn));
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[1].text, "Bob's turn");
    EXPECT_FALSE(std::filesystem::exists(dir.File(kRecordFileName)));

    // The disk has room again: Bob's pass writes the whole record.
    link->PressDone();
    AwaitHuman();
    EXPECT_EQ(TurnsWritten(), 2u);
    EXPECT_EQ(link->Boxes().size(), 3u);  // "Ann's turn", and no failure

    // Full once more: told again, since a save succeeded in between.
    {
        const TestSupport::FileSizeLimit fullDisk(5);
        link->PressDone();
        AwaitHuman();
    }
    boxes = link->Boxes();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[3].text, "Bob's turn");  // shown as the turn ends, before it is written
    EXPECT_EQ(boxes[4].text, NotSavedBox("File too large", Text::RecordSavedNextTurn));
    EXPECT_EQ(TurnsWritten(), 2u);  // the earlier turn stays whole
}

TEST_F(RecordSaveFailure, InAReadOnlyFolderIsToldWithTheReasonAndTheGameGoesOn) {
    Configure(TwoHumans());
    link->QueueHumanTurn([](FakeScreenLink&) {});  // Ann passes
    {
        // The game's thread is made by this one and writes with its rights.
        const TestSupport::ReadOnlyFolder readOnly(dir.Path());
        ASSERT_TRUE(readOnly.Active());
        game->StartGame();
        AwaitHuman();
        game->StopGame();
    }
    const auto boxes = link->Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, NotSavedBox("Permission denied", Text::RecordSavedNextTurn));
    EXPECT_EQ(boxes[1].text, "Bob's turn");
    EXPECT_FALSE(std::filesystem::exists(dir.File(kRecordFileName)));
}

TEST_F(RecordSaveFailure, AFinishedGameThatCannotBeWrittenIsNotBroughtBack) {
    // The same game played twice: the second time the disk fills just before its last record.
    PlayComputersToTheEnd(*game, *link, *settings);
    const std::string finished = dir.Read(kRecordFileName);
    ASSERT_TRUE(ReadRecordFile(dir.File(kRecordFileName)).finished);
    {
        SecondRun second(dir);
        const TestSupport::FileSizeLimit fullDisk(finished.size() - 1);
        ASSERT_TRUE(fullDisk.Active());
        PlayComputersToTheEnd(second.game, second.link, second.settings);
        const auto boxes = second.link.Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, NotSavedBox("File too large", Text::FinishedRecordRemoved));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File(kRecordFileName)));
    SecondRun third(dir);
    third.game.ResumeLastGame();
    ASSERT_TRUE(third.game.ThreadIdleEvent().WaitFor(kHangGuard));
    EXPECT_FALSE(third.game.IsRunning());
    EXPECT_TRUE(third.link.Boxes().empty());
}

// A record that does not replay, and whose setting aside fails: it stays as it was, and the
// box says so with the reason.
struct AsideCase {
    const char* name;
    bool readOnly;
    const char* reason;
};

class RecordNotSetAside : public RecordSaveFailure,
                          public ::testing::WithParamInterface<AsideCase> {};

TEST_P(RecordNotSetAside, StaysAndTheBoxSaysSo) {
    const std::string damaged = "Tessarix game record 1\nlanguage klingon\n";
    dir.Write(kRecordFileName, damaged);
    // In a writable folder: a folder in the way of the rename.
    if (!GetParam().readOnly) {
        std::filesystem::create_directories(dir.Path() / "lastgame.rec.bad" / "x");
    }
    std::vector<FakeScreenLink::Box> boxes;
    {
        std::optional<TestSupport::ReadOnlyFolder> readOnly;
        if (GetParam().readOnly) {
            readOnly.emplace(dir.Path());
            ASSERT_TRUE(readOnly->Active());
        }
        SecondRun second(dir);
        second.game.ResumeLastGame();
        ASSERT_TRUE(second.game.ThreadIdleEvent().WaitFor(kHangGuard));
        EXPECT_FALSE(second.game.IsRunning());
        boxes = second.link.Boxes();
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, texts.GetText(Text::RecordNotSetAside) + GetParam().reason +
                                 ".\n(line 2: the language is neither english nor russian)");
    EXPECT_EQ(dir.Read(kRecordFileName), damaged);
}

const AsideCase kAsideCases[] = {
    {"ReadOnlyFolder", true, "Permission denied"},
    {"AFolderInTheWay", false, "Is a directory"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RecordNotSetAside, ::testing::ValuesIn(kAsideCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tessarix
