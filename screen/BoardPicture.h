#pragma once
// A board drawn small and read-only: premium squares in their colours, tiles with their letters
// (a joker's letter in red), holes left blank. Used by the replay of a game.

#include <QWidget>

#include "game/base/BoardGrid.h"
#include "game/base/LetterSet.h"

namespace Tessarix {

class BoardPicture : public QWidget {
public:
    explicit BoardPicture(QWidget* parent);

    void SetBoard(const BoardGrid& board, const LetterSet& letters);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {300, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoardGrid board_;
    const LetterSet* letters_ = &LetterSet::English();
};

}  // namespace Tessarix
