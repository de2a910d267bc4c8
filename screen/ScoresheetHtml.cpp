/*
 * Builds one HTML string from a game record: a table with a row for each turn, then the hint line
 * and the unseen tiles when there are any to show. Turns and take-backs are two separate lists in
 * the record, merged here in a single pass by turn number. Names, words and letters go through
 * Escaped before they join the markup.
 */
#include "screen/ScoresheetHtml.h"

#include "game/HintCounts.h"
#include "gui/WideText.h"
#include "screen/HtmlCells.h"
#include "settings/SeatNames.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

using HtmlCells::Cell;
using HtmlCells::Escaped;
using HtmlCells::TextOf;

// "Ann took back 2 turns".
QString TakeBackMark(const std::string& name, int undone) {
    // The two-argument arg fills both places in one pass, so a name that itself contains "%2" is
    // left as it is.
    return TextOf(TakeBackForm(undone)).arg(Escaped(name), QString::number(undone));
}

}  // namespace

// Picks the form by the last digits, with 11 to 14 as exceptions: 1 gives TookBackOne, 21 and 101
// TookBackEndsInOne, 3 and 22 TookBackFew, and 0, 5, 11, 12 and 111 TookBackMany. `tens` holds the
// last two digits, so tens / 10 is the tens digit itself.
int TakeBackForm(int undone) {
    const int tens = undone % 100;
    const int units = undone % 10;
    return undone == 1                                  ? Text::TookBackOne
           : units == 1 && tens != 11                   ? Text::TookBackEndsInOne
           : units >= 2 && units <= 4 && tens / 10 != 1 ? Text::TookBackFew
                                                        : Text::TookBackMany;
}

QString ScoresheetHtml(const GameRecord& record, const std::vector<int>* unseen, int marked) {
    const RecordSettings& s = record.settings;
    const LetterSet& letters = record.Letters();
    QString html = "<h3>" + TextOf(Text::ScoresheetTitle) + "</h3>";
    html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">";
    html +=
        "<tr><th align=\"right\">#</th><th align=\"left\"></th><th align=\"left\"></th>"
        "<th align=\"right\">+</th><th align=\"right\">" +
        Escaped(ShownSeatName(s.seats[0].name, TextTable::Instance())) +
        "</th><th align=\"right\">" +
        Escaped(ShownSeatName(s.seats[1].name, TextTable::Instance())) + "</th></tr>";
    int number = 0;
    // Moves forward only, so each take-back appears at most once; this relies on takeBacks being
    // in order of turn.
    auto mark = record.takeBacks.begin();
    // The take-backs made after the turns shown so far.
    const auto addMarks = [&] {
        // `number` is the count of rows already written. A take-back with turn 0 comes above the
        // first row, one with turn 3 between rows 3 and 4.
        for (; mark != record.takeBacks.end() && mark->turn <= number; ++mark) {
            const int seat = mark->seat == 2 ? 2 : 1;
            html += "<tr><td></td><td colspan=\"5\"><i>" +
                    TakeBackMark(ShownSeatName(s.seats[seat - 1].name, TextTable::Instance()),
                                 mark->undone) +
                    "</i></td></tr>";
        }
    };
    for (const RecordTurn& turn : record.turns) {
        addMarks();
        QString what;
        switch (turn.kind) {
            case TurnKind::Move:
                for (const RecordWord& word : turn.words) {
                    if (!what.isEmpty()) what += ", ";
                    what += Escaped(word.text) + QString(" %1").arg(word.points);
                }
                break;
            case TurnKind::Exchange:
                what = TextOf(Text::ExchangedTiles) + QString::number(turn.given.size());
                break;
            case TurnKind::Pass:
                what = TextOf(Text::Passed);
                break;
        }
        ++number;
        // Rows count from 1, so the default `marked` of 0 highlights none. The mark wins over the
        // alternating white and green.
        const char* colour = number == marked ? "#ffe680" : number % 2 ? "#ffffff" : "#eef4ea";
        // arg replaces both occurrences of %1, giving the anchor and the visible number from one
        // value.
        html += QString("<tr bgcolor=\"%1\">").arg(colour) +
                Cell(QString("<a name=\"turn%1\"></a>%1").arg(number), "right") +
                Cell(Escaped(ShownSeatName(s.seats[turn.seat - 1].name, TextTable::Instance()))) +
                Cell(what) + Cell(QString::number(turn.score), "right") +
                Cell(QString::number(turn.totals[0]), "right") +
                Cell(QString::number(turn.totals[1]), "right") + "</tr>";
    }
    // Take-backs made after the last turn have no following row to bring them out.
    addMarks();
    html += "</table>";
    if (const std::string hints = HintCountLine(record); !hints.empty()) {
        html += "<p>" + TextOf(Text::HintsUsed) + " " + Escaped(hints) + "</p>";
    }
    if (unseen == nullptr) return html;
    html += "<h4>" + TextOf(Text::UnseenTiles) + "</h4><p>";
    // The index is the letter's code and the value its count; letters with none left are skipped.
    for (std::size_t code = 0; code < unseen->size(); ++code) {
        if ((*unseen)[code] <= 0) continue;
        const std::string letter(1, letters.ShownLetter(static_cast<int>(code)));
        html +=
            "<b>" + Escaped(letter) + "</b>&nbsp;" + QString::number((*unseen)[code]) + " &nbsp; ";
    }
    html += "</p>";
    return html;
}

}  // namespace Tessarix
