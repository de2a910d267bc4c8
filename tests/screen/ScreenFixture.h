#pragma once
// The whole user interface on the offscreen platform with a game controller that only records,
// a board written as text (support/BoardFixture.h) and tiles put on the rack, driven with the
// stylus as a player would: presses, moves and releases on the real widgets.

#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "core/LetterSet.h"
#include "gui/Application.h"
#include "shell/ShellFixture.h"
#include "shell/UserInterface.h"
#include "support/BoardFixture.h"

namespace TestSupport {

class ScreenFixture : public ShellFixture {
public:
    // The user interface over `controller`, the recording one unless told otherwise; the
    // installation is made first unless it was.
    void Start(const std::string& interfaceLanguage = "english",
               Tessarix::GameControl* controller = nullptr) {
        if (!installed) Install(interfaceLanguage);
        installed = true;
        if (controller) control = controller;
        application.SetFailureHandler(
            [this](const Exception& failure) { failures.push_back(failure.Message()); });
        ui = Tessarix::UserInterface::Build(application, *control);
        ui->Show();
    }
    void TearDown() override {
        ui.reset();
        ShellFixture::TearDown();
    }

    Tessarix::GameScreen& Screen() { return ui->Screen(); }

    // The board of the game, laid out on the screen.
    void SetBoard(const std::vector<std::string>& rows,
                  const std::vector<std::string>& premiums = {}) {
        control->GameBoard().Assign(MakeBoard(rows, Tessarix::LetterSet::English(), premiums));
        Screen().BoardView().Relayout();
    }
    std::vector<std::string> Board() {
        return BoardRows(control->GameBoard().Snapshot(), Tessarix::LetterSet::English());
    }
    // The rack's tiles, "*" for a joker: "CAT*".
    void SetRack(const std::string& letters) {
        Screen().Rack().ClearTiles();
        for (const char letter : letters)
            Screen().Rack().AddTile(Tessarix::ToWide(letter), letter == '*');
    }
    static std::string Letters(const std::vector<Tessarix::TileToken>& tiles) {
        std::string letters;
        for (const Tessarix::TileToken& tile : tiles)
            letters += Tessarix::ToNarrow(tile.letter);
        return letters;
    }
    std::string Rack() { return Letters(Screen().Rack().Tiles()); }
    std::string ExchangePanel() { return Letters(Screen().ExchangePanel().Tiles()); }

    // Points of the screen, in their widget's coordinates.
    QWidget* BoardWidget() { return Screen().BoardView().GetHandle(); }
    QPoint Square(int row, int column) {
        const int cell = Screen().BoardView().CellSize();
        return QPoint(column * cell + cell / 2, row * cell + cell / 2);
    }
    QWidget* RackWidget() { return Screen().Rack().GetHandle(); }
    QPoint RackSlot(int slot) { return Screen().Rack().SlotRect(slot).center(); }
    QWidget* PanelWidget() { return Screen().ExchangePanel().GetHandle(); }
    QPoint PanelSlot(int slot) { return Screen().ExchangePanel().SlotRect(slot).center(); }

    // A tap: the stylus goes down and comes up at the same point.
    static void Tap(QWidget* widget, const QPoint& at) {
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
    // The stylus goes down at one point, moves to another (of any widget) and comes up there.
    static void Drag(QWidget* from, const QPoint& start, QWidget* to, const QPoint& end) {
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        QTest::mouseMove(to, end);
        QTest::mouseRelease(to, Qt::LeftButton, {}, end);
    }

    GuiPrimitives::Application application;
    Tessarix::GameControl* control = &game;
    bool installed = false;
    std::unique_ptr<Tessarix::UserInterface> ui;
    std::vector<std::string> failures;
};

}  // namespace TestSupport
