#pragma once
// The move list of the desktop layout's side panel: every turn of the game so far, one row each
// (number, who, the words with their points or the exchange or the pass, the move's score and
// both running totals), the take-backs between them, newest at the bottom and kept in sight.

#include <QString>
#include <QTreeWidget>

#include "game/GameRecord.h"

namespace Tessarix {

// One turn said in words: "computer: BIRETTA 36", "Ann: exchanged 3", "Ann: passed"; several
// words are listed with their own points, "Ann: CAT 10, AT 4 = 14". `turn` counts from 0.
QString TurnInWords(const GameRecord& record, std::size_t turn);

class MoveList : public QTreeWidget {
public:
    enum Column { Number, Player, Move, Score, FirstTotal, SecondTotal, Columns };

    explicit MoveList(QWidget* parent = nullptr);

    // The rows of the record's turns, in the interface language.
    void ShowRecord(const GameRecord& record);
};

}  // namespace Tessarix
