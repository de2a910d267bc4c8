// Plays real games against the computer on the game screen and writes screenshots of them for a
// developer to look at (not a test): in each interface and game language a game in progress
// with fresh tiles, a selected tile and the exchange panel (the last move framed, the bag's count
// and the premium labels on every game screen), the same screen at other sizes up to
// 2560 x 1440 (the wide ones in the desktop layout, the hint list too), the scoresheet
// (again after Ctrl+Z took back a turn and its reply, also wide), and the winner board at the end
// of the game. Also the guards against slips: the score of the tiles laid in the status bar (and
// "not a move yet" for one tile far from the words), the count on the exchange button with the
// panel hidden, the hint list and its move laid, and the boxes that Done with nothing laid and
// Play during a game ask (drawn as the real box would be), and the box of a wrong move, also
// over the board where it stands beside the tile laid.
//
//   screen_screenshots OUTPUT_FOLDER

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <fstream>
#include <memory>

#include "game/Game.h"
#include "gui/Application.h"
#include "gui/MessageBoxes.h"
#include "gui/QtMessageBoxService.h"
#include "gui/WideText.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"
#include "shell/CommandIds.h"
#include "shell/ControllerGameControl.h"
#include "shell/Startup.h"
#include "shell/UserInterface.h"
#include "support/FakeMessageBoxes.h"
#include "support/ScreenshotTool.h"

namespace {

using namespace Tessarix;

constexpr int kGuardMs = 600000;

void Tap(QWidget* widget, const QPoint& at) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void Drag(QWidget* from, const QPoint& start, QWidget* to, const QPoint& end) {
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    QTest::mouseMove(to, end);
    QTest::mouseRelease(to, Qt::LeftButton, {}, end);
}

// A square next to a settled tile: empty, with a settled neighbour to its left.
bool FreeSquareBesideWord(const Board& board, int& row, int& column) {
    const BoardGrid grid = board.Snapshot();
    for (unsigned r = 0; r < grid.Rows(); ++r) {
        for (unsigned c = 1; c + 1 < grid.Columns(); ++c) {
            if (grid.Cell(r, c) == EmptyCell && grid.Cell(r, c + 1) == EmptyCell &&
                grid.Cell(r, c - 1) != EmptyCell) {
                row = static_cast<int>(r);
                column = static_cast<int>(c);
                return true;
            }
        }
    }
    return false;
}

// Tries each rack tile on each empty square beside a tile until the status bar shows a score.
bool LayScoringTile(GameScreen& screen, const Board& board) {
    QWidget* boardWidget = screen.BoardView().GetHandle();
    QWidget* rack = screen.Rack().GetHandle();
    const int cell = screen.BoardView().CellSize();
    const BoardGrid grid = board.Snapshot();
    for (unsigned r = 0; r < grid.Rows(); ++r) {
        for (unsigned c = 0; c < grid.Columns(); ++c) {
            const bool beside = (c > 0 && grid.Cell(r, c - 1) != EmptyCell) ||
                                (r > 0 && grid.Cell(r - 1, c) != EmptyCell) ||
                                (c + 1 < grid.Columns() && grid.Cell(r, c + 1) != EmptyCell) ||
                                (r + 1 < grid.Rows() && grid.Cell(r + 1, c) != EmptyCell);
            if (grid.Cell(r, c) != EmptyCell || !beside) continue;
            const QPoint square(static_cast<int>(c) * cell + cell / 2,
                                static_cast<int>(r) * cell + cell / 2);
            for (int slot = 0; slot < screen.Rack().Count(); ++slot) {
                if (screen.Rack().Tiles()[static_cast<std::size_t>(slot)].IsJoker()) continue;
                Drag(rack, screen.Rack().SlotRect(slot).center(), boardWidget, square);
                if (screen.StatusBar().ShownPreview().state == MovePreview::State::Valid) {
                    return true;
                }
                Drag(boardWidget, square, rack, screen.Rack().SlotRect(slot).center());
            }
        }
    }
    return false;
}

// The first box of each caption the game asks, drawn as Qt's box draws it.
void ShootBoxes(const QString& name) {
    auto& fake = TestSupport::FakeMessageBoxes::Install();
    fake.onAsk = [name, shot = std::make_shared<QStringList>()](
                     const GuiPrimitives::MessageBoxRequest& request) {
        const QString caption = request.caption;
        const QString file =
            caption == GuiPrimitives::Wide(TextTable::Instance().GetText(Text::PassCaption))
                ? "pass"
            : caption == GuiPrimitives::Wide(TextTable::Instance().GetText(Text::NewGameCaption))
                ? "newgame"
            : caption == GuiPrimitives::Wide(TextTable::Instance().GetText(Text::WrongMove))
                ? "wrongmove"
                : QString();
        if (file.isEmpty() || shot->contains(file)) return;
        shot->append(file);
        const auto box = GuiPrimitives::QtMessageBoxService::MakeBox(request);
        box->show();
        TestSupport::SaveScreenshot(*box, name + "-box-" + file + ".png");
        if (request.owner) {
            // Over its window, where it stands beside the tiles it talks about.
            QWidget* window = request.owner->window();
            QPixmap over = window->grab();
            QPainter painter(&over);
            painter.drawPixmap(box->geometry().topLeft() - window->geometry().topLeft(),
                               box->grab());
            painter.end();
            over.save(name + "-box-" + file + "-over.png");
        }
        box->close();
    };
}

void PlayOneGame(const std::string& language, const QString& out,
                 const TestSupport::TempDir& install) {
    Settings::DestroyInstance();
    std::ofstream(install.File("settings.ini"))
        << "FirstPlayer=human\nFirstPlayerName="
        // A long name in one language, to see how it is shortened.
        << (language == "russian" ? "\xC0\xED\xED\xE0" : "Anna-Maria Alexandrovna")
        << "\nSecondPlayer=computer\nSecondPlayerName="
        << (language == "russian" ? "\xCA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0" : "Computer")
        << "\nLanguage=" << language << "\nInterfaceLanguage=" << language
        << "\nAmountLettersInPool=1\nTable=Classic.tbl\nDifficult=2\n"
           "AmountLettersInHand=7\nUseCustomDictionary=0\n";

    GuiPrimitives::Application windows;
    Board board;
    GameOptions options;
    options.computerPause = std::chrono::milliseconds(0);
    options.bagClock = [] { return 20240611u; };
    Game game(board, Settings::Instance(), TextTable::Instance(), options);
    Tessarix::ControllerGameControl control(game);
    auto ui = UserInterface::Build(windows, control);
    ui->Show();
    GameScreen& screen = ui->Screen();
    const auto humanTurn = [&] {
        return QTest::qWaitFor(
            [&] {
                return screen.Winner().IsOpen() ||
                       (game.IsAwaitingMove() && screen.Rack().GetHandle()->isEnabled());
            },
            kGuardMs);
    };
    const auto done = [&] { Tap(screen.DoneButton().GetHandle(), QPoint(30, 30)); };
    const QString name = QString("%1/%2-game").arg(out, QString::fromStdString(language));
    ShootBoxes(name);

    ui->SettingsSheet().Open();
    QTest::mouseClick(ui->SettingsSheet().PlayButton(0), Qt::LeftButton);
    // The human passes while the computer fills the board a little.
    for (int turn = 0; turn < 5 && humanTurn(); ++turn)
        done();
    humanTurn();

    // Two tiles laid beside a word, one of them selected; one tile on the exchange panel.
    QWidget* boardWidget = screen.BoardView().GetHandle();
    QWidget* rack = screen.Rack().GetHandle();
    const int cell = screen.BoardView().CellSize();
    int row = 0;
    int column = 0;
    if (FreeSquareBesideWord(board, row, column)) {
        const QPoint square(column * cell + cell / 2, row * cell + cell / 2);
        // One tile far from the words: no move yet.
        Drag(rack, screen.Rack().SlotRect(0).center(), boardWidget,
             QPoint(cell / 2, 14 * cell + cell / 2));
        TestSupport::SaveScreenshot(ui->Frame(), name + "-notmove.png");
        // Done: the box saying why stands beside the tile.
        done();
        humanTurn();
        Drag(boardWidget, QPoint(cell / 2, 14 * cell + cell / 2), rack, QPoint(5, 5));
        // One rack tile that makes a word beside the words there: its score in the status bar.
        if (LayScoringTile(screen, board)) {
            TestSupport::SaveScreenshot(ui->Frame(), name + "-score.png");
            ui->Hooks().EndTileMove();
            screen.Turn().ReturnAllToRack();
            screen.BoardView().Relayout();
        }
        Drag(rack, screen.Rack().SlotRect(0).center(), boardWidget, square);
        Drag(rack, screen.Rack().SlotRect(0).center(), boardWidget, square + QPoint(cell, 0));
    }
    TestSupport::SaveScreenshot(ui->Frame(), name + ".png");
    // A settled tile of the computer's made a joker, for the picture only.
    for (unsigned r = 0; r < board.Rows(); ++r) {
        bool made = false;
        for (unsigned c = 0; c < board.Columns() && !made; ++c) {
            const int value = board.Cell(r, c);
            if (value != EmptyCell && StateOf(value) == CellState::Settled) {
                board.SetCell(r, c, MakeCell(CellLetter(value), CellState::SettledJoker));
                made = true;
            }
        }
        if (made) break;
    }
    screen.BoardView().RebuildBackBuffer();
    for (const QSize size : {QSize(720, 960), QSize(800, 600), QSize(1280, 720), QSize(480, 900),
                             QSize(1920, 1080), QSize(2560, 1440)}) {
        ui->Frame().resize(size);
        TestSupport::SaveScreenshot(
            ui->Frame(), name + QString("-%1x%2.png").arg(size.width()).arg(size.height()));
    }
    ui->Frame().resize(480, 640);

    // A tile on its way, under the stylus.
    QTest::mousePress(rack, Qt::LeftButton, {}, screen.Rack().SlotRect(2).center());
    QTest::mouseMove(boardWidget, QPoint(3 * cell, 12 * cell));
    TestSupport::SaveScreenshot(ui->Frame(), name + "-drag.png");
    QTest::mouseRelease(boardWidget, Qt::LeftButton, {}, QPoint(3 * cell, 12 * cell));
    // The joker letter box, for a joker put on the rack for the picture only.
    screen.Rack().AddTile(u'*', true);
    Drag(rack, screen.Rack().SlotRect(screen.Rack().Count() - 1).center(), boardWidget,
         QPoint(7 * cell + cell / 2, 12 * cell + cell / 2));
    TestSupport::SaveScreenshot(ui->Frame(), name + "-joker.png");
    // The joker laid as a letter beside the word, and the same at a wide size.
    screen.JokerBox().Edit()->setText(language == "russian" ? QString::fromUtf8("Я")
                                                            : QString("Q"));
    QTest::mouseClick(screen.JokerBox().OkButton(), Qt::LeftButton);
    TestSupport::SaveScreenshot(ui->Frame(), name + "-joker-laid.png");
    ui->Frame().resize(1280, 720);
    TestSupport::SaveScreenshot(ui->Frame(), name + "-joker-laid-1280x720.png");
    ui->Frame().resize(480, 640);
    ui->Hooks().EndTileMove();

    // A tile on the exchange panel takes back the tiles laid on the board.
    Tap(screen.ExchangeButton().GetHandle(), QPoint(25, 30));
    Drag(rack, screen.Rack().SlotRect(1).center(), screen.ExchangePanel().GetHandle(),
         screen.ExchangePanel().SlotRect(0).center());
    Tap(rack, screen.Rack().SlotRect(0).center());
    TestSupport::SaveScreenshot(ui->Frame(), name + "-exchange.png");
    // The panel hidden with its tile: the button counts it.
    Tap(screen.ExchangeButton().GetHandle(), QPoint(25, 30));
    TestSupport::SaveScreenshot(ui->Frame(), name + "-exchange-hidden.png");
    Tap(screen.ExchangeButton().GetHandle(), QPoint(25, 30));
    // Back to a pass: the panel's tile to the rack, the panel closed.
    Drag(screen.ExchangePanel().GetHandle(), screen.ExchangePanel().SlotRect(0).center(), rack,
         QPoint(5, 5));
    Tap(screen.ExchangeButton().GetHandle(), QPoint(25, 30));
    // Play on the settings sheet during the game asks first; the answer here keeps the game.
    ui->SettingsSheet().Open();
    TestSupport::FakeMessageBoxes* boxes =
        dynamic_cast<TestSupport::FakeMessageBoxes*>(&GuiPrimitives::MessageBoxes::Service());
    if (boxes) boxes->answers.push_back(GuiPrimitives::AnswerCancel);
    QTest::mouseClick(ui->SettingsSheet().PlayButton(0), Qt::LeftButton);
    ui->SettingsSheet().Cancel();
    // The hint list, as the Game menu opens it, at the phone's size and a wide one; then its
    // best move laid on the board.
    windows.Send(ui->Main().GetHandle(), GuiPrimitives::Message::Command, Command::Hint, 0);
    TestSupport::SaveScreenshot(ui->Frame(), name + "-hint-thinking.png");
    if (!QTest::qWaitFor([&] { return !ui->Hints().IsThinking(); }, kGuardMs))
        qWarning("the hint list was still thinking when its screenshot was taken");
    TestSupport::SaveScreenshot(ui->Frame(), name + "-hint.png");
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080), QSize(2560, 1440)}) {
        ui->Frame().resize(size);
        TestSupport::SaveScreenshot(
            ui->Frame(), name + QString("-hint-%1x%2.png").arg(size.width()).arg(size.height()));
    }
    ui->Frame().resize(480, 640);
    ui->Hints().Choose(0);
    TestSupport::SaveScreenshot(ui->Frame(), name + "-hint-laid.png");
    // The scoresheet of the game so far, as the Game menu opens it.
    ui->Scoresheet().OpenSheet();
    TestSupport::SaveScreenshot(ui->Frame(), name + "-scoresheet.png");
    ui->Scoresheet().Close();
    // Ctrl+Z takes back the human's last turn and the computer's reply: the scoresheet marks it.
    windows.SetAccelerators(ProgramAccelerators());
    QTest::keyClick(ui->Main().GetHandle(), Qt::Key_Z, Qt::ControlModifier);
    humanTurn();
    TestSupport::SaveScreenshot(ui->Frame(), name + "-takeback.png");
    ui->Scoresheet().OpenSheet();
    TestSupport::SaveScreenshot(ui->Frame(), name + "-scoresheet-takeback.png");
    ui->Frame().resize(1280, 720);
    QTest::qWait(300);  // the list lays itself out again for the new width
    TestSupport::SaveScreenshot(ui->Frame(), name + "-scoresheet-takeback-1280x720.png");
    ui->Frame().resize(480, 640);
    ui->Scoresheet().Close();

    for (int turn = 0; turn < 200 && !screen.Winner().IsOpen(); ++turn) {
        done();
        if (!humanTurn()) break;
    }
    TestSupport::SaveScreenshot(
        ui->Frame(), QString("%1/%2-winner.png").arg(out, QString::fromStdString(language)));
    ui->Frame().resize(1280, 720);
    TestSupport::SaveScreenshot(
        ui->Frame(),
        QString("%1/%2-winner-1280x720.png").arg(out, QString::fromStdString(language)));
    ui.reset();
}

}  // namespace

int main(int argc, char** argv) {
    return TestSupport::RunScreenshotTool(
        argc, argv, "screen_screenshots", {"Classic.tbl", "english.dic", "russian.dic"},
        [](const QString& out, const TestSupport::TempDir& install) {
            // The boxes between turns answer by themselves.
            for (const std::string language : {"english", "russian"})
                PlayOneGame(language, out, install);
            TestSupport::FakeMessageBoxes::Uninstall();
        });
}
