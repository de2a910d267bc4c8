/*
 * Turns a position into one line of text and back. Both directions work on 8-bit text, where one
 * char is one letter and so one square, and convert from or to UTF-8 only at the outer edge.
 * ReadCgp splits the line into four fields and fills the given board row by row through ReadRow;
 * Halves cuts the racks and the scores in two for ReadRack and ReadNumber. Fail throws, so a
 * position given up midway is not returned.
 */
#include "records/CgpPosition.h"

#include <charconv>

#include "core/Cp1251.h"
#include "game/GameRecord.h"
#include "records/GcgText.h"

namespace Tessarix {
namespace {

constexpr int kLargestScore = 1000000;

[[noreturn]] void Fail(const std::string& what) {
    throw ERecord("CGP: " + what);
}

std::string RackText(const std::string& rack) {
    std::string text;
    for (const char letter : rack)
        text += letter == '*' ? '?' : letter;
    return text;
}

// The reverse of RackText. "*" is refused although it is the joker inside the program: on the line
// only "?" stands for one.
std::string ReadRack(std::string_view text, const LetterSet& letters) {
    std::string rack;
    for (const char letter : text) {
        if (letter == '?') {
            rack += '*';
        } else if (letters.LetterCode(letter) >= 0 && letter != '*') {
            rack += letter;
        } else {
            Fail("\"" + std::string(1, letter) + "\" on a rack is not a letter of the game");
        }
    }
    return rack;
}

// The whole text must be the number: "12x" stops before the end and fails, as do an empty text, a
// value too large for an int and one beyond kLargestScore either way. A minus is taken, a plus is
// not.
int ReadNumber(std::string_view text, const char* what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < -kLargestScore || value > kLargestScore) {
        Fail(std::string(what) + " \"" + std::string(text) + "\" is not a number");
    }
    return value;
}

// "A/B" as its two halves.
std::pair<std::string_view, std::string_view> Halves(std::string_view text, const char* what) {
    // Exactly one slash. Either half may be empty, as in "/DEQ" for an empty first rack.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos || text.find('/', slash + 1) != std::string_view::npos) {
        Fail(std::string(what) + " must be two, split by \"/\"");
    }
    return {text.substr(0, slash), text.substr(slash + 1)};
}

// Walks the row with column as the next square to fill. "5CAt7" on 15 columns skips 5, lays C, A
// and the joker t on columns 5 to 7, and the run of 7 brings column to 15.
void ReadRow(std::string_view text, unsigned row, BoardGrid& board, const LetterSet& letters) {
    unsigned column = 0;
    const std::string name = "row " + std::to_string(row + 1);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] >= '0' && text[i] <= '9') {
            // The run stops growing once it exceeds the width, so a long string of digits cannot
            // overflow it: on 15 columns "99999" is left at 99, and the row fails.
            unsigned run = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9' && run <= board.Columns())
                run = run * 10 + static_cast<unsigned>(text[i++] - '0');
            if (run == 0) Fail(name + " holds a run of no squares");
            column += run;
            if (column > board.Columns()) break;
            continue;
        }
        const char letter = text[i++];
        const bool joker = Gcg::IsSmallLetter(letter);
        const int code = letters.LetterCode(joker ? Gcg::CapitalLetter(letter) : letter);
        if (code < 0 || code == letters.JokerCode()) {
            Fail(name + ": \"" + std::string(1, letter) + "\" is not a letter of the game");
        }
        if (column >= board.Columns()) break;
        if (board.Premium(row, column) <= static_cast<int>(PremiumKind::NoSquare)) {
            Fail(name + " lays a tile on a hole of the board");
        }
        board.SetCell(row, column,
                      MakeCell(code, joker ? CellState::SettledJoker : CellState::Settled));
        ++column;
    }
    if (column != board.Columns()) {
        Fail(name + " is not " + std::to_string(board.Columns()) + " squares long");
    }
}

}  // namespace

std::string WriteCgp(const CgpPosition& position, const LetterSet& letters) {
    std::string text;
    const BoardGrid& board = position.board;
    for (unsigned row = 0; row < board.Rows(); ++row) {
        if (row > 0) text += '/';
        // Empty squares are only counted; the count is written before the next tile or at the
        // row's end, and not when it is 0, which ReadRow would refuse.
        unsigned empty = 0;
        for (unsigned column = 0; column < board.Columns(); ++column) {
            const int cell = board.Cell(row, column);
            if (cell == EmptyCell) {
                ++empty;
                continue;
            }
            if (empty > 0) text += std::to_string(empty);
            empty = 0;
            const char shown = letters.ShownLetter(CellLetter(cell));
            text += IsJokerState(StateOf(cell)) ? Gcg::SmallLetter(shown) : shown;
        }
        if (empty > 0) text += std::to_string(empty);
    }
    text += ' ' + RackText(position.racks[0]) + '/' + RackText(position.racks[1]) + ' ' +
            std::to_string(position.scores[0]) + '/' + std::to_string(position.scores[1]) + ' ' +
            std::to_string(position.scorelessTurns);
    return Cp1251ToUtf8(text);
}

CgpPosition ReadCgp(std::string_view utf8, BoardGrid table, const LetterSet& letters) {
    // The fields are views into this string, so it must live until the last of them is read.
    const std::string line = Utf8ToCp1251(utf8);
    std::vector<std::string_view> fields;
    std::string_view rest = line;
    while (fields.size() < 4) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        if (rest.empty()) break;
        const std::size_t end = rest.find_first_of(" \t");
        fields.push_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
    if (fields.size() < 4) {
        Fail("a position is the board, the racks, the scores and the scoreless turns");
    }
    CgpPosition position;
    position.board = std::move(table);
    std::string_view rows = fields[0];
    for (unsigned row = 0; row < position.board.Rows(); ++row) {
        const std::size_t end = rows.find('/');
        const bool last = row + 1 == position.board.Rows();
        // A slash must follow each row but the last. With 15 rows, none left before row 15 means
        // too few rows, and one after row 15 too many.
        if ((end == std::string_view::npos) != last) {
            Fail("the board must have " + std::to_string(position.board.Rows()) + " rows");
        }
        ReadRow(rows.substr(0, end), row, position.board, letters);
        rows.remove_prefix(last ? rows.size() : end + 1);
    }
    const auto [first, second] = Halves(fields[1], "the racks");
    position.racks[0] = ReadRack(first, letters);
    position.racks[1] = ReadRack(second, letters);
    const auto [a, b] = Halves(fields[2], "the scores");
    position.scores[0] = ReadNumber(a, "the score");
    position.scores[1] = ReadNumber(b, "the score");
    position.scorelessTurns = ReadNumber(fields[3], "the count of scoreless turns");
    // ReadNumber lets negative numbers through for the scores; a count cannot be one.
    if (position.scorelessTurns < 0) Fail("the count of scoreless turns is below 0");
    return position;
}

}  // namespace Tessarix
