/*
 * Builds the frames a replay steps through from an imported game. A game that carries the
 * program's own record is replayed from that record; any other is played through on the classic
 * board with the dictionary of its language. Each position becomes a frame with the board, the
 * newly laid squares, both sets of totals and an HTML line about the turn. Text from the file is
 * escaped before it enters that HTML.
 */
#include "shell/GameFileReplay.h"

#include "dictionary/Dictionary.h"
#include "game/RecordRestore.h"
#include "gui/WideText.h"
#include "records/ImportedReplay.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

using GuiPrimitives::Wide;

// The board of another program's game.
constexpr const char* kClassicTable = "Classic.tbl";

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

QString Escaped(const std::string& narrow) {
    return Wide(narrow).toHtmlEscaped();
}

// Joins words and points with commas: CAT for 5 and AT for 2 give "CAT 5, AT 2".
QString Words(const std::vector<RecordWord>& words) {
    QString text;
    for (const RecordWord& word : words) {
        if (!text.isEmpty()) text += ", ";
        text += Escaped(word.text) + QString(" %1").arg(word.points);
    }
    return text;
}

QString Tiles(const std::string& tiles) {
    return Escaped(tiles.empty() ? std::string("-") : tiles);
}

// The tiles a turn laid: the squares empty before it and covered after.
std::vector<RecordPlacement> Placed(const BoardGrid& before, const BoardGrid& after) {
    // The result runs row by row. The size is taken from the later board, so both boards must have
    // the same dimensions. Squares that became empty are not listed, so a turn that only takes
    // tiles off gives an empty list.
    std::vector<RecordPlacement> placed;
    for (unsigned row = 0; row < after.Rows(); ++row) {
        for (unsigned column = 0; column < after.Columns(); ++column) {
            if (before.IsEmpty(row, column) && !after.IsEmpty(row, column))
                placed.push_back({static_cast<int>(row), static_cast<int>(column)});
        }
    }
    return placed;
}

// Builds the line from the player's name, what the turn did, the file's score, the rack and then
// any remarks, each on a line of its own. Names and texts are escaped, while the tags around them
// are literal.
QString ImportedTurnText(const ImportedTurn& turn, const ImportedPosition& position,
                         const QString& name) {
    QString what = "<b>" + name.toHtmlEscaped() + "</b>: ";
    switch (turn.kind) {
        case ImportedKind::Move:
            what += Words(position.words) + " &nbsp;+" + QString::number(position.ourScore);
            break;
        case ImportedKind::Exchange:
            what += TextOf(Text::ExchangedTiles).toHtmlEscaped() + QString::number(turn.count);
            break;
        case ImportedKind::Pass:
            what += TextOf(Text::Passed).toHtmlEscaped();
            break;
        case ImportedKind::Withdrawn:
            // The score is printed without an added plus, so a negative one shows just its own
            // sign.
            what += TextOf(Text::ReplayWithdrawn).toHtmlEscaped() + " " +
                    QString::number(position.ourScore);
            break;
        case ImportedKind::Challenge:
            what += TextOf(Text::ReplayChallenge).toHtmlEscaped();
            break;
        case ImportedKind::TimePenalty:
            what += TextOf(Text::ReplayTimePenalty).toHtmlEscaped();
            break;
        case ImportedKind::EndRack:
            what += TextOf(Text::ReplayEndRack).arg(Wide(turn.tiles)).toHtmlEscaped();
            break;
    }
    // The file's own score stands beside ours, with a plus put in front unless it is negative: 24
    // reads (+24), 0 reads (+0) and -18 reads (-18).
    what += " &nbsp;<i>(" +
            QString("%1%2").arg(turn.fileScore >= 0 ? "+" : "").arg(turn.fileScore) + ")</i>";
    if (!turn.rack.empty()) what += " &nbsp;[" + Tiles(turn.rack) + "]";
    if (!position.unknownWords.empty()) {
        QString words;
        // Joined unescaped, because the finished sentence is escaped as a whole below; escaping
        // here too would show an ampersand as "&amp;".
        for (const std::string& word : position.unknownWords)
            words += (words.isEmpty() ? "" : ", ") + Wide(word);
        what += "<br><font color=\"#b03a1a\">" +
                TextOf(Text::ReplayUnknownWords).arg(words).toHtmlEscaped() + "</font>";
    }
    if (!position.beyondBag.empty()) {
        what += "<br><font color=\"#b03a1a\">" +
                TextOf(Text::ReplayBeyondBag).arg(Wide(position.beyondBag)).toHtmlEscaped() +
                "</font>";
    }
    for (const std::string& note : turn.notes) {
        what += "<br><i>" + TextOf(Text::ReplayNote).arg(Wide(note)).toHtmlEscaped() + "</i>";
    }
    return what;
}

ReplayGame OtherProgramsGame(const ImportedGame& imported, const std::string& folder) {
    ReplayGame game;
    game.letters = &LettersOf(imported.language);
    game.note = TextOf(Text::ReplayOtherProgram);
    for (int seat = 0; seat < 2; ++seat)
        game.names[seat] = Wide(imported.names[seat]);
    RecordSettings settings;
    settings.language = imported.language;
    settings.table = kClassicTable;
    RecordFiles files = LoadRecordFiles(settings, folder);
    // The table is moved into the replay, so files.table must not be read after this call.
    const std::vector<ImportedPosition> positions =
        ReplayImported(imported, std::move(files.table), *files.dictionary);
    // Position 0 is the start and has no turn or laid tiles. Position i follows turn i - 1, so
    // three turns go with four positions.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const ImportedPosition& position = positions[i];
        ReplayFrame frame;
        frame.board = position.board;
        if (i > 0) frame.placed = Placed(positions[i - 1].board, position.board);
        for (int seat = 0; seat < 2; ++seat) {
            frame.scores[seat] = position.ourTotals[seat];
            frame.fileScores[seat] = position.fileTotals[seat];
            // Gathered over both seats: totals of 30 and 24 against the file's 30 and 20 set the
            // flag at the second seat.
            frame.fileScoresDiffer |= position.fileTotals[seat] != position.ourTotals[seat];
        }
        if (i > 0) {
            const ImportedTurn& turn = imported.turns[i - 1];
            // Turns number their seats 1 and 2, while the names are indexed 0 and 1.
            frame.turn = ImportedTurnText(turn, position, game.names[turn.seat - 1]);
        }
        game.frames.push_back(std::move(frame));
    }
    return game;
}

}  // namespace

ReplayGame BuildReplay(const ImportedGame& game, const std::string& folder) {
    return game.record ? ReplayOfRecord(*game.record, folder) : OtherProgramsGame(game, folder);
}

}  // namespace Tessarix
