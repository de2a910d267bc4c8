#pragma once
// What a screen reader is told about the game screen, always as it is at the moment it asks:
//
//   board view     a table of its squares, each named "row 8, column H, double word, empty"
//                  or "row 8, column H, E, joker, laid this turn"; its value and focus are the
//                  keyboard's cursor square
//   rack, exchange "rack: E, A, T, joker"
//   status bar     both captions, whose turn it is and the tiles in the bag
//
// The interfaces come from a factory of Qt's accessibility for the widgets registered here.

#include <QAccessible>
#include <QString>

#include <functional>
#include <vector>

#include "game/TileToken.h"

class QWidget;

namespace Tessarix {

class FieldTable;
struct ScreenParts;

// The widget is told to screen readers with this role, and a name and a value computed when
// asked (an empty function gives no value).
void DescribeForScreenReaders(QWidget* widget, QAccessible::Role role,
                              std::function<QString()> name, std::function<QString()> value = {});
// The board view's widget as a table of squares.
void MakeBoardAccessible(QWidget* widget, const FieldTable& view, const ScreenParts& parts);

QString SquareDescription(const ScreenParts& parts, int row, int column);
// "rack: E, A, T, joker" for the label's text number.
QString TilesDescription(int labelText, const std::vector<TileToken>& tiles);

}  // namespace Tessarix
