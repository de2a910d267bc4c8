#pragma once
// The side panel of the desktop layout, beside the board: both players (name, score, whose turn,
// the tiles left in the bag), the last move in words, the move list and the tiles the player at
// the device has not seen yet, letter by letter. It shows what the status bar and the scoresheet
// are given (ShowStatus, ShowRecord); it never asks the game. The hint list and the review open
// over it (FullScreenWindow::SetBesideBoard).

#include <QWidget>

#include <functional>
#include <vector>

#include "game/GameRecord.h"

class QLabel;

namespace Tessarix {

class MoveList;

class DesktopPanel : public QWidget {
public:
    // What the status bar shows.
    struct Status {
        QString first;  // "Ann : 124"
        QString second;
        bool gameShown = false;
        bool secondToMove = false;
        int bag = -1;  // none shown below 0
    };

    explicit DesktopPanel(QWidget* parent = nullptr);

    // Where ShowStatus reads the status bar.
    void SetStatusSource(std::function<Status()> source) { statusSource_ = std::move(source); }
    // The players' lines follow the status bar.
    void ShowStatus();
    // The last move, the move list and the unseen tiles follow the record.
    void ShowRecord(const GameRecord& record, const std::vector<int>& unseen);

    // For the tests and the screen readers.
    MoveList* Moves() const { return moves_; }
    QString LastMoveText() const;
    QString PlayersText() const;
    QString UnseenText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();

    std::function<Status()> statusSource_;
    GameRecord record_;
    std::vector<int> unseen_;
    QLabel* players_[2] = {nullptr, nullptr};
    QLabel* scores_[2] = {nullptr, nullptr};
    QLabel* bag_ = nullptr;
    QLabel* lastMoveTitle_ = nullptr;
    QLabel* lastMove_ = nullptr;
    QLabel* movesTitle_ = nullptr;
    MoveList* moves_ = nullptr;
    QLabel* unseenTitle_ = nullptr;
    QLabel* unseenTiles_ = nullptr;
};

}  // namespace Tessarix
