#pragma once
// A board drawn small and still, for the replay of a game: the premium squares in their colours,
// the tiles with their letters (a joker's letter in red), holes left blank, the tiles of the turn
// shown framed. It keeps its squares square in whatever room it is given.

#include <QWidget>

#include <vector>

#include "core/BoardGrid.h"
#include "game/GameRecord.h"

namespace Tessarix {

class BoardPicture : public QWidget {
public:
    explicit BoardPicture(QWidget* parent = nullptr);

    void SetBoard(BoardGrid board, const LetterSet& letters,
                  std::vector<RecordPlacement> lastMove = {});
    const BoardGrid& Board() const { return board_; }

    QSize sizeHint() const override { return {300, 300}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoardGrid board_;
    const LetterSet* letters_ = nullptr;
    std::vector<RecordPlacement> lastMove_;
};

}  // namespace Tessarix
