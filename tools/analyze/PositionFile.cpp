/*
 * Reads the text forms of a board and a rack into cell values and tile codes. The text is first
 * converted from UTF-8 to Windows-1251, where each letter is one byte, so a token is one letter
 * byte plus at most one mark byte. ReadPosition splits lines into tokens and has CellOf turn each
 * into a cell, while ReadRack takes its letters one by one; both look letters up in capitals
 * through LetterOf. Errors leave as PositionError.
 */
#include "analyze/PositionFile.h"

#include <sstream>
#include <vector>

#include "core/Cell.h"
#include "core/Cp1251.h"

namespace Analyze {
namespace {

using Tessarix::CellState;
using Tessarix::LetterSet;

// Lower case in ASCII and in Windows-1251 (0xE0 to 0xFF are the small Cyrillic letters).
bool IsLower(char c) {
    // Where char is signed, the Cyrillic bytes are negative and the comparison with 0xE0 would
    // fail without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || byte >= 0xE0;
}

// Valid only after IsLower: in both ranges the capitals lie 0x20 lower, as 'a' 0x61 gives 0x41 and
// 0xE0 gives 0xC0. Other characters would turn into something else.
char ToUpper(char c) {
    return static_cast<char>(static_cast<unsigned char>(c) - 0x20);
}

// Narrows any code outside the letters to -1, so callers need only test for a negative result.
int LetterOf(char c, const LetterSet& letters) {
    const int code = letters.LetterCode(c);
    return code >= 0 && code < letters.Length() ? code : -1;
}

// The cell value of a token, or -2 when it is no token of a position.
int CellOf(const std::string& token, bool freshAllowed, const LetterSet& letters) {
    if (token == ".") return Tessarix::EmptyCell;
    if (token.empty() || token.size() > 2) return -2;
    const char mark = token.size() == 2 ? token[1] : '\0';
    // Without freshAllowed every two-byte token fails here; ReadPosition looks at the mark again
    // to choose its message.
    if (mark != '\0' && (!freshAllowed || (mark != '+' && mark != '!'))) return -2;
    const bool joker = IsLower(token[0]);
    const int code = LetterOf(joker ? ToUpper(token[0]) : token[0], letters);
    if (code < 0) return -2;
    CellState state = joker ? CellState::SettledJoker : CellState::Settled;
    if (mark == '+') state = joker ? CellState::FreshJoker : CellState::Fresh;
    if (mark == '!') {
        if (joker) return -2;  // a letter laid on a joker is a real letter
        state = CellState::Swapped;
    }
    return Tessarix::MakeCell(code, state);
}

}  // namespace

// Cells are written as they are read, so after an exception the board may be partly filled and
// should be dropped.
void ReadPosition(const std::string& utf8Text, bool freshAllowed, const LetterSet& letters,
                  Tessarix::BoardGrid& board) {
    std::istringstream text(Tessarix::Utf8ToCp1251(utf8Text));
    std::string line;
    unsigned row = 0;
    unsigned number = 0;
    while (std::getline(text, line)) {
        // Counts blank lines too, so messages match the line in an editor; `row` advances only on
        // lines with squares.
        ++number;
        std::istringstream tokens(line);
        std::vector<std::string> squares;
        // Splitting at white space also drops the '\r' of Windows line ends.
        for (std::string token; tokens >> token;)
            squares.push_back(token);
        if (squares.empty()) continue;  // blank lines
        // Tested before any cell is written, so SetCell never gets a row beyond the board.
        if (row >= board.Rows()) {
            throw PositionError("line " + std::to_string(number) + ": the board has only " +
                                std::to_string(board.Rows()) + " rows");
        }
        if (squares.size() != board.Columns()) {
            throw PositionError("line " + std::to_string(number) + ": " +
                                std::to_string(squares.size()) + " squares, the board has " +
                                std::to_string(board.Columns()) + " columns");
        }
        for (unsigned column = 0; column < board.Columns(); ++column) {
            const std::string& token = squares[column];
            const int cell = CellOf(token, freshAllowed, letters);
            const std::string where =
                "line " + std::to_string(number) + ", square " + std::to_string(column + 1) + ": ";
            if (cell == -2) {
                const bool marked = token.size() == 2 && (token[1] == '+' || token[1] == '!');
                throw PositionError(where + "\"" + Tessarix::Cp1251ToUtf8(token) + "\" is " +
                                    (marked && !freshAllowed ? "a tile of this turn (use --check)"
                                                             : "not a square of the position"));
            }
            // A premium of 0 marks a hole, which accepts only ".".
            if (cell != Tessarix::EmptyCell && board.Premium(row, column) == 0) {
                throw PositionError(where + "a tile on a hole of the board");
            }
            board.SetCell(row, column, cell);
        }
        ++row;
    }
    // Too many rows were refused in the loop, so this catches a position that ends early.
    if (row != board.Rows()) {
        throw PositionError(std::to_string(row) + " rows, the board has " +
                            std::to_string(board.Rows()));
    }
}

// Case carries no meaning here, unlike in a position: "q" and "Q" are the same tile, and a joker
// is written only as "*".
std::vector<int> ReadRack(const std::string& utf8Letters, const LetterSet& letters) {
    std::vector<int> rack;
    for (const char c : Tessarix::Utf8ToCp1251(utf8Letters)) {
        const int code =
            c == '*' ? letters.JokerCode() : LetterOf(IsLower(c) ? ToUpper(c) : c, letters);
        if (code < 0) {
            throw PositionError("the rack holds \"" + Tessarix::Cp1251ToUtf8(std::string(1, c)) +
                                "\", which is no tile of the game");
        }
        rack.push_back(code);
    }
    // Counts tiles rather than UTF-8 bytes, so Cyrillic racks have the same limit.
    if (rack.empty() || rack.size() > 25) {
        throw PositionError("a rack holds 1 to 25 tiles");
    }
    return rack;
}

}  // namespace Analyze
