#pragma once
// The words of one line of a game record, read strictly and named by the line in every
// complaint (ERecord); the record's file and a move's text share them.

#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Cp1251.h"
#include "game/GameRecord.h"

namespace Tessarix {

inline std::string LetterText(const LetterSet& letters, int code) {
    if (code < 0) return ".";
    return Cp1251ToUtf8(std::string(1, letters.ShownLetter(code)));
}

inline std::string TilesText(const LetterSet& letters, const std::vector<int>& tiles) {
    if (tiles.empty()) return "-";
    std::string text;
    for (const int code : tiles)
        text += LetterText(letters, code);
    return text;
}

// A tile of a move as a record's line writes it: ROW,COLUMN=LETTER, with "*" after a joker's
// letter and "!" after a letter that takes back the board joker under it.
inline std::string PlacementText(const LetterSet& letters, const RecordPlacement& p) {
    return std::to_string(p.row) + ',' + std::to_string(p.column) + '=' +
           LetterText(letters, p.letter) +
           (p.joker        ? "*"
            : p.takesJoker ? "!"
                           : "");
}

// Reads one line's words, naming the line in every complaint.
class LineReader {
public:
    LineReader(int number, std::string_view line)
        : where_("line " + std::to_string(number)), line_(line) {}
    // `where` names the text in complaints.
    LineReader(std::string where, std::string_view line) : where_(std::move(where)), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const { throw ERecord(where_ + ": " + what); }
    bool AtEnd() {
        SkipBlanks();
        return line_.empty();
    }
    std::string_view Word() {
        SkipBlanks();
        const std::size_t end = line_.find(' ');
        const std::string_view word = line_.substr(0, end);
        line_.remove_prefix(end == std::string_view::npos ? line_.size() : end);
        if (word.empty()) Fail("ends too early");
        return word;
    }
    // The rest of the line after the one blank that follows the word before it: a name keeps
    // its own leading and trailing blanks.
    std::string_view Rest() {
        if (!line_.empty() && line_.front() == ' ') line_.remove_prefix(1);
        const std::string_view rest = line_;
        line_ = {};
        return rest;
    }
    std::string_view Peek() {
        SkipBlanks();
        return line_.substr(0, line_.find(' '));
    }
    void Expect(std::string_view keyword) {
        if (Word() != keyword) Fail("\"" + std::string(keyword) + "\" expected");
    }
    int Number(std::string_view text, int low, int high) const {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < low ||
            value > high) {
            Fail("\"" + std::string(text) + "\" is not a number from " + std::to_string(low) +
                 " to " + std::to_string(high));
        }
        return value;
    }
    int Number(int low, int high) { return Number(Word(), low, high); }
    void End() {
        if (!AtEnd()) Fail("\"" + std::string(Peek()) + "\" is left over");
    }
    // Tile codes of UTF-8 letters; "*" a joker, "." an empty slot where allowed.
    std::vector<int> Tiles(std::string_view utf8, const LetterSet& letters, bool emptySlots) const {
        std::vector<int> tiles;
        if (utf8 == "-") return tiles;
        for (const char c : Utf8ToCp1251(utf8)) {
            if (c == '.' && emptySlots) {
                tiles.push_back(-1);
                continue;
            }
            const int code = letters.LetterCode(c);
            if (code < 0) Fail("\"" + std::string(utf8) + "\" holds a character that is no tile");
            tiles.push_back(code);
        }
        return tiles;
    }

private:
    void SkipBlanks() {
        while (!line_.empty() && line_.front() == ' ')
            line_.remove_prefix(1);
    }

    std::string where_;
    std::string_view line_;
};

inline RecordPlacement ReadPlacement(LineReader& reader, std::string_view token,
                                     const LetterSet& letters) {
    RecordPlacement placement;
    const std::size_t comma = token.find(',');
    const std::size_t equals = token.find('=');
    if (comma == std::string_view::npos || equals == std::string_view::npos || equals < comma) {
        reader.Fail("\"" + std::string(token) + "\" is no tile (ROW,COLUMN=LETTER)");
    }
    placement.row = reader.Number(token.substr(0, comma), 0, 255);
    placement.column = reader.Number(token.substr(comma + 1, equals - comma - 1), 0, 255);
    std::string_view letter = token.substr(equals + 1);
    if (!letter.empty() && letter.back() == '*') {
        placement.joker = true;
        letter.remove_suffix(1);
    } else if (!letter.empty() && letter.back() == '!') {
        placement.takesJoker = true;
        letter.remove_suffix(1);
    }
    const std::vector<int> codes = reader.Tiles(letter, letters, false);
    if (codes.size() != 1 || codes.front() == letters.JokerCode()) {
        reader.Fail("\"" + std::string(token) + "\" does not lay one letter");
    }
    placement.letter = codes.front();
    return placement;
}

// A move's words as a line writes them after "words": WORD=POINTS for each, blank first.
inline std::string WordsText(const std::vector<RecordWord>& words) {
    std::string text;
    for (const RecordWord& word : words)
        text += ' ' + Cp1251ToUtf8(word.text) + '=' + std::to_string(word.points);
    return text;
}

// Reads WORD=POINTS words up to the word `stop` (or the line's end).
inline std::vector<RecordWord> ReadWords(LineReader& reader, std::string_view stop) {
    std::vector<RecordWord> words;
    while (!reader.AtEnd() && reader.Peek() != stop) {
        const std::string_view token = reader.Word();
        const std::size_t equals = token.rfind('=');
        if (equals == std::string_view::npos || equals == 0)
            reader.Fail("\"" + std::string(token) + "\" is no WORD=POINTS");
        words.push_back({Utf8ToCp1251(token.substr(0, equals)),
                         reader.Number(token.substr(equals + 1), 0, 1 << 20)});
    }
    return words;
}

}  // namespace Tessarix
