/*
 * Builds the GCG text by walking the lines of FormatRecord and putting a readable turn line ahead
 * of the record's own line for that turn. A copy of the empty table is played forward alongside,
 * because DescribeMove needs the tiles of earlier turns to show them as ".". Names and letters
 * stay 8-bit until they are joined to a line, where Utf8 converts them. WriteGcgFile hands over
 * the finished text in one piece.
 */
#include "records/GcgWriter.h"

#include <sstream>

#include "core/Cp1251.h"
#include "core/FileReplace.h"
#include "game/RecordFile.h"
#include "records/GcgText.h"

namespace Tessarix {
namespace {

std::string Utf8(std::string_view text) {
    return Cp1251ToUtf8(text);
}

// A nickname is one word; the two must differ, as the move lines are told apart by them.
std::string Nickname(const std::string& name, int seat) {
    std::string nick;
    // Blanks and colons would break up the ">Nick:" prefix, so "Ann Lee" becomes "Ann_Lee". An
    // empty name falls back to the seat, as "player1".
    for (const char c : name)
        nick += c == ' ' || c == '\t' || c == ':' ? '_' : c;
    if (nick.empty()) nick = "player" + std::to_string(seat);
    return nick;
}

std::string RackText(const std::vector<int>& rack, const LetterSet& letters) {
    std::string text;
    for (const int code : rack) {
        // Negative codes are passed over, so the text can be shorter than the rack.
        if (code < 0) continue;
        text += code == letters.JokerCode() ? '?' : letters.ShownLetter(code);
    }
    return text;
}

std::string BoardDigits(const BoardGrid& table) {
    std::string digits;
    // One character per square, row by row without a separator, so the text can be cut into rows
    // only with the column count written before it. A premium must lie between 0 and 9 to give a
    // digit.
    for (unsigned row = 0; row < table.Rows(); ++row) {
        for (unsigned column = 0; column < table.Columns(); ++column)
            digits += static_cast<char>('0' + table.Premium(row, column));
    }
    return digits;
}

std::string TurnLine(const RecordTurn& turn, const std::string& nick, const BoardGrid& board,
                     const LetterSet& letters) {
    std::string line = ">" + Utf8(nick) + ": " + Utf8(RackText(turn.rack, letters)) + " ";
    switch (turn.kind) {
        case TurnKind::Move: {
            const Gcg::MoveLine move = Gcg::DescribeMove(board, turn.placements, letters);
            line += Gcg::SquareName(move.start.row, move.start.column, move.start.across) + " " +
                    Utf8(move.word);
            break;
        }
        case TurnKind::Exchange:
            line += "-" + Utf8(RackText(turn.given, letters));
            break;
        case TurnKind::Pass:
            line += "-";
            break;
    }
    // Seats count from 1, hence the -1 for the total. A pass at a total of 6 ends in "- +0 6".
    return line + " +" + std::to_string(turn.score) + " " +
           std::to_string(turn.totals[turn.seat - 1]);
}

}  // namespace

std::string WriteGcg(const GameRecord& record, const BoardGrid& table) {
    const LetterSet& letters = record.Letters();
    std::string nicks[2];
    for (int seat = 0; seat < 2; ++seat)
        nicks[seat] = Nickname(record.settings.seats[seat].name, seat + 1);
    // Two players called "Ann" become "Ann_1" and "Ann_2". This has to come before the #player
    // lines, which must carry the same nicknames as the moves.
    if (nicks[0] == nicks[1]) {
        nicks[0] += "_1";
        nicks[1] += "_2";
    }
    std::ostringstream out;
    out << "#character-encoding UTF-8\n";
    for (int seat = 0; seat < 2; ++seat) {
        out << "#player" << seat + 1 << ' ' << Utf8(nicks[seat]) << ' '
            << Utf8(record.settings.seats[seat].name) << '\n';
    }
    out << "#tessarix-rules jokers-score-their-letter words-once no-rack-bonus "
           "no-end-rack-points\n";
    out << "#tessarix-board " << table.Rows() << ' ' << table.Columns() << ' ' << BoardDigits(table)
        << '\n';

    BoardGrid board = table;
    std::size_t turn = 0;
    std::istringstream lines(FormatRecord(record));
    for (std::string line; std::getline(lines, line);) {
        // The lines starting with "turn " are matched to record.turns by counting, so both must
        // run in the same order. The size test keeps a surplus line from reading past the end.
        if (line.rfind("turn ", 0) == 0 && turn < record.turns.size()) {
            const RecordTurn& played = record.turns[turn++];
            out << TurnLine(played, nicks[played.seat - 1], board, letters) << '\n';
            // The tiles go on the board once the turn's line is written; a later word that runs
            // through them then shows "." there.
            for (const RecordPlacement& p : played.placements) {
                const TilePlacement tile = ToTilePlacement(p);
                board.SetCell(static_cast<unsigned>(tile.row), static_cast<unsigned>(tile.column),
                              tile.cellValue);
            }
        }
        // Turn lines come here as well, so the record line directly follows the GCG line of its
        // turn and the record stays complete.
        out << "#tessarix-record " << line << '\n';
    }
    return out.str();
}

bool WriteGcgFile(const std::string& path, const GameRecord& record, const BoardGrid& table) {
    return ReplaceFileContents(path, WriteGcg(record, table));
}

}  // namespace Tessarix
