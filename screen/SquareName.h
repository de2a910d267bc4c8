#pragma once
// A word's first square as the board names it (the column's letter, the row's number) with an
// arrow for the way the word goes: → across, ↓ down. The space before the arrow does not break.

#include <QChar>
#include <QString>

namespace Tessarix {

inline QString SquareName(int row, int column, bool down) {
    return QString("%1%2%3%4")
        .arg(QChar(u'A' + column))
        .arg(row + 1)
        .arg(QChar(0x00A0))
        .arg(down ? QChar(0x2193) : QChar(0x2192));
}

}  // namespace Tessarix
