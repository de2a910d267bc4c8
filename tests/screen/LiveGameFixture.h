#pragma once
// A real game on the screen: the controller with its game thread, the real screen link and the
// whole user interface on the offscreen platform. The installation holds a 7 x 7 board and an
// English dictionary made for the test; the game is started with the settings sheet's "Play",
// as a player starts it. The bag is seeded with a fixed time, so every game deals the same.

#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

#include "ScreenFixture.h"
#include "core/Player.h"
#include "game/Game.h"
#include "settings/SettingKeys.h"
#include "shell/ControllerGameControl.h"
#include "support/SmallGame.h"

namespace TestSupport {

// The first line of the settings.ini that the fixture writes.
inline constexpr const char* kTestSettingsMark = "; the test's seats";

// A guard against a hang, never a measure of speed.
inline constexpr int kHangGuardMs = 60000;

class LiveGameFixture : public ScreenFixture {
public:
    // Installs the board and a dictionary of `words` (8-bit), builds the screen over a new game
    // controller and starts a game with `seats`.
    // No words: no dictionary file at all.
    void Play(Tessarix::GameSettings seats, std::vector<std::string> words) {
        Install("english");
        installed = true;
        install.Write("Small.tbl", kSmallTable);
        if (!words.empty()) install.Write("english.dic", DictionaryOf(std::move(words)));
        // The settings sheet plays with its own copy of the settings, taken from settings.ini
        // when the interface is built: the seats go there first.
        seats.table = "Small.tbl";
        seats.language = Tessarix::LanguageKind::English;
        install.Write("settings.ini", SettingsText(seats));

        live =
            std::make_unique<Tessarix::Game>(board, Tessarix::Settings::Instance(),
                                             Tessarix::TextTable::Instance(), SeededGameOptions());
        liveControl = std::make_unique<Tessarix::ControllerGameControl>(*live);
        Start("english", liveControl.get());
        ui->SettingsSheet().Open();
        QTest::mouseClick(ui->SettingsSheet().PlayButton(0), Qt::LeftButton);
    }
    static std::string SettingsText(const Tessarix::GameSettings& s) {
        // The comment goes when the program saves the settings, which shows that it did.
        return std::string(kTestSettingsMark) + "\n" +
               Tessarix::WriteSettingKeys(s, Tessarix::LanguageKind::English);
    }
    void TearDown() override {
        ui.reset();
        live.reset();
        ScreenFixture::TearDown();
    }

    static Tessarix::GameSettings Seats(const std::string& second) {
        Tessarix::GameSettings seats;
        seats.firstPlayer = Tessarix::SeatKind::Human;
        seats.firstPlayerName = "Ann";
        seats.secondPlayer = Tessarix::SeatSetting::Read(second);
        // The settings sheet names a computer after its seat.
        seats.secondPlayerName = second == "human" ? "Bob" : "computer2";
        seats.bagSize = 0;
        seats.rackSize = 7;
        return seats;
    }
    // Every word of two letters, so that any two tiles side by side are a word.
    static std::vector<std::string> TwoLetterWords() {
        return TestSupport::TwoLetterWords("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    }

    // Until a human turn waits for Done with the screen taking input.
    bool AwaitHumanTurn() {
        return QTest::qWaitFor(
            [this] { return live->IsAwaitingMove() && RackWidget()->isEnabled(); }, kHangGuardMs);
    }
    bool AwaitResults() {
        return QTest::qWaitFor([this] { return Screen().Winner().IsOpen(); }, kHangGuardMs);
    }
    void PressDone() { Tap(Screen().DoneButton().GetHandle(), QPoint(30, 30)); }
    // The first rack slot holding a letter (not a joker), from `after` on.
    int LetterSlot(int after = 0) {
        const std::vector<Tessarix::TileToken> tiles = Screen().Rack().Tiles();
        for (int i = after; i < static_cast<int>(tiles.size()); ++i) {
            if (!tiles[static_cast<std::size_t>(i)].IsJoker()) return i;
        }
        return -1;
    }
    static int Value(char16_t letter) {
        return Tessarix::LetterSet::English().LetterValue(Tessarix::ToNarrow(letter));
    }
    std::string Caption(bool left) {
        return (left ? Screen().StatusBar().LeftCaption() : Screen().StatusBar().RightCaption())
            .toStdString();
    }

    Tessarix::Board board;
    std::unique_ptr<Tessarix::Game> live;
    std::unique_ptr<Tessarix::ControllerGameControl> liveControl;
};

}  // namespace TestSupport
