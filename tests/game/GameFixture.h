#pragma once
// A whole game on its own thread, driven headless: an installation folder with a board table
// and dictionaries made for the test, the settings read from it, the controller and a fake
// screen. The bag and the computer's exchange draw are seeded with a fixed time.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"
#include "support/FakeScreenLink.h"
#include "support/SmallGame.h"
#include "support/TempDir.h"

namespace TestSupport {

// A guard against a hang, never a measure of speed.
inline constexpr std::chrono::seconds kHangGuard{120};

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        dir.Write("Small.tbl", kSmallTable);
        settings = std::make_unique<Tessarix::Settings>(
            Tessarix::InstallRegistry{true, dir.Path().string()});
        game = std::make_unique<Tessarix::Game>(board, *settings, texts, SeededGameOptions());
        link = std::make_unique<FakeScreenLink>(*game, *settings);
        game->SetScreen(link.get());
    }

    // Two humans on the small board, English, the smallest bag.
    static Tessarix::GameSettings TwoHumans() {
        Tessarix::GameSettings s;
        s.firstPlayer = Tessarix::SeatKind::Human;
        s.firstPlayerName = "Ann";
        s.secondPlayer = Tessarix::SeatKind::Human;
        s.secondPlayerName = "Bob";
        s.language = Tessarix::LanguageKind::English;
        s.bagSize = 0;
        s.table = "Small.tbl";
        s.rackSize = 7;
        s.useCustomDictionary = true;
        return s;
    }

    void Configure(const Tessarix::GameSettings& s) { settings->SetPending(s); }

    void WriteDictionary(const std::string& file, std::vector<std::string> words) {
        dir.Write(file, DictionaryOf(std::move(words)));
    }

    void CopyDataFile(const std::string& name) {
        std::filesystem::copy_file(std::filesystem::path(TESSARIX_SOURCE_DIR) / "data" / name,
                                   dir.Path() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Waits until a human turn waits with nothing scripted; the game thread then sits in
    // that wait, so the test may read the game's state.
    void AwaitHuman() {
        ASSERT_TRUE(link->humanWaiting.WaitFor(kHangGuard));
        link->humanWaiting.Reset();
    }

    TempDir dir;
    std::unique_ptr<Tessarix::Settings> settings;
    Tessarix::TextTable texts{"english"};
    Tessarix::Board board;
    std::unique_ptr<FakeScreenLink> link;
    std::unique_ptr<Tessarix::Game> game;  // goes before the screen it drives
};

// The program started again over the same folder: new settings read from it, a new controller
// and screen.
struct SecondRun {
    explicit SecondRun(const TempDir& dir)
        : settings(Tessarix::InstallRegistry{true, dir.Path().string()}),
          game(board, settings, texts, SeededGameOptions()),
          link(game, settings) {
        game.SetScreen(&link);
    }
    ~SecondRun() {
        game.StopGame();
        game.SetScreen(nullptr);  // the screen goes first
    }

    void AwaitHuman() {
        ASSERT_TRUE(link.humanWaiting.WaitFor(kHangGuard));
        link.humanWaiting.Reset();
    }

    Tessarix::Settings settings;
    Tessarix::TextTable texts{"english"};
    Tessarix::Board board;
    Tessarix::Game game;
    FakeScreenLink link;
};

}  // namespace TestSupport
