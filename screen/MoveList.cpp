/*
 * Puts a game record into words, either one turn as a line of text or the whole game as rows of a
 * tree widget. TurnInWords and ShowRecord share the helpers for seat names and turn texts, so both
 * describe a turn alike. ShowRecord keeps no state between calls: it rebuilds the rows from the
 * record, walking turns and take-backs side by side.
 */
#include "screen/MoveList.h"

#include <QHeaderView>

#include "gui/WideText.h"
#include "screen/ScoresheetHtml.h"
#include "settings/SeatNames.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using GuiPrimitives::Wide;

namespace {

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

// Seats count from 1 and the settings from 0. Seat 2 reads entry 1 and any other value entry 0, so
// the index stays in range.
QString SeatName(const GameRecord& record, int seat) {
    return Wide(
        ShownSeatName(record.settings.seats[seat == 2 ? 1 : 0].name, TextTable::Instance()));
}

// The words of a move with their points, the exchange or the pass.
QString TurnText(const RecordTurn& turn) {
    switch (turn.kind) {
        case TurnKind::Move: {
            QStringList words;
            for (const RecordWord& word : turn.words)
                words << Wide(word.text) + ' ' + QString::number(word.points);
            return words.join(", ");
        }
        case TurnKind::Exchange:
            return TextOf(Text::ExchangedTiles) + QString::number(turn.given.size());
        case TurnKind::Pass:
            return TextOf(Text::Passed);
    }
    // Reached only by a kind outside the three cases.
    return {};
}

}  // namespace

QString TurnInWords(const GameRecord& record, std::size_t index) {
    // An index past the last turn, or an empty record, gives an empty text.
    if (index >= record.turns.size()) return {};
    const RecordTurn& turn = record.turns[index];
    QString text = SeatName(record, turn.seat) + ": " + TurnText(turn);
    // A move of several words adds up to more than any one of them says.
    if (turn.kind == TurnKind::Move && turn.words.size() > 1) {
        // The total is the turn's recorded score, not a sum made here.
        text += " = " + QString::number(turn.score);
    }
    return text;
}

MoveList::MoveList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(Columns);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Read, never typed into: the keys stay with the board.
    setFocusPolicy(Qt::ClickFocus);
    setWordWrap(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // After the call for all columns, which would otherwise set this one back to its contents.
    header()->setSectionResizeMode(Move, QHeaderView::Stretch);
    header()->setSectionsMovable(false);
}

// Take-backs must stand in the record in the order of their turns, since mark only moves forward.
void MoveList::ShowRecord(const GameRecord& record) {
    setHeaderLabels({"#", TextOf(Text::PanelPlayer), TextOf(Text::PanelMove), "+",
                     SeatName(record, 1), SeatName(record, 2)});
    for (const int column : {Number, Score, FirstTotal, SecondTotal})
        headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    clear();
    auto mark = record.takeBacks.begin();
    int number = 0;
    // The take-backs made after the turns listed so far, each on a row of its own.
    const auto addMarks = [&] {
        // A take-back with turn 2 is listed when number is 2, so below row 2 and above row 3; one
        // with turn 0 comes before the first row.
        for (; mark != record.takeBacks.end() && mark->turn <= number; ++mark) {
            auto* row = new QTreeWidgetItem(this);
            // Both values go into one arg call, so a "%2" inside a player's name is not taken for
            // the second place.
            row->setText(0, TextOf(TakeBackForm(mark->undone))
                                .arg(SeatName(record, mark->seat), QString::number(mark->undone)));
            QFont italic = row->font(0);
            italic.setItalic(true);
            row->setFont(0, italic);
            // The item must already be in the tree for this to work, which its constructor saw to.
            // Without the span the sentence would be squeezed into the number column.
            row->setFirstColumnSpanned(true);
        }
    };
    for (const RecordTurn& turn : record.turns) {
        addMarks();
        ++number;
        auto* row = new QTreeWidgetItem(this);
        row->setText(Number, QString::number(number));
        row->setText(Player, SeatName(record, turn.seat));
        row->setText(Move, TurnText(turn));
        // Rows do not wrap, so a long move can be cut off; the tooltip has it whole.
        row->setToolTip(Move, TurnText(turn));
        row->setText(Score, QString::number(turn.score));
        row->setText(FirstTotal, QString::number(turn.totals[0]));
        row->setText(SecondTotal, QString::number(turn.totals[1]));
        for (const int column : {Number, Score, FirstTotal, SecondTotal})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Take-backs after the last turn have no further turn to bring them out.
    addMarks();
    if (topLevelItemCount() > 0) scrollToItem(topLevelItem(topLevelItemCount() - 1));
}

}  // namespace Tessarix
