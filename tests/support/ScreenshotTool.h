#pragma once
// What the screenshot tools (programs for a developer to look at, not tests) have in common: the
// start of main() over a fresh installation, a game controller with no game, and the frame
// grabbed with its open pop-ups and written to a file.

#include <QImage>
#include <QString>

#include <functional>
#include <initializer_list>

#include "core/Board.h"
#include "dialogs/GameControl.h"
#include "support/TempDir.h"

class QWidget;

namespace TestSupport {

// The windows over an empty board, with no game ever running.
class IdleGameControl : public Tessarix::GameControl {
public:
    bool IsRunning() const override { return false; }
    void StartGame() override {}
    void StopGame() override {}
    void MoveReady() override {}
    void ResultsClosed() override {}
    bool IsAwaitingMove() const override { return false; }
    Tessarix::Board& GameBoard() override { return board; }
    void BindScreen(Tessarix::ScreenLink*) override {}

    Tessarix::Board board;
};

// The folder to write the screenshots to, and the installation to write settings.ini and word
// lists into before each user interface is built.
using ShootScreens = std::function<void(const QString& out, const TempDir& install)>;

// The whole main() of a screenshot tool `name` called as "name OUTPUT_FOLDER": the offscreen
// platform unless another is asked for, the output folder made, the user's settings and the
// installation in temporary folders with `dataFiles` copied from data/, then `shoot`. Returns
// the exit code.
int RunScreenshotTool(int argc, char** argv, const char* name,
                      std::initializer_list<const char*> dataFiles, const ShootScreens& shoot);

// The frame as it stands on the screen, with the open pop-ups (menus, a combo box's list)
// painted over it; pending events are handled first.
QImage GrabWithPopups(QWidget& frame);

// Writes the frame as GrabWithPopups sees it and prints the file's path.
void SaveScreenshot(QWidget& frame, const QString& path);

}  // namespace TestSupport
