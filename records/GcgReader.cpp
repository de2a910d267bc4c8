#include "records/GcgReader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "core/Cp1251.h"
#include "game/RecordFile.h"
#include "records/GcgText.h"

namespace Tessarix {
namespace {

// Far beyond any real game's file.
constexpr std::size_t kLargestFile = 4 * 1024 * 1024;
constexpr int kLargestNumber = 1000000;
// Yo and Ye in the 8-bit Cyrillic code page; Yo is turned into Ye before a letter is looked up.
constexpr char kYo = '\xA8';
constexpr char kSmallYo = '\xB8';
constexpr char kYe = '\xC5';
constexpr char kSmallYe = '\xE5';

[[noreturn]] void Fail(int line, const std::string& what) {
    throw ERecord("line " + std::to_string(line) + ": " + what);
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (true) {
        text = Trim(text);
        if (text.empty()) return words;
        const std::size_t end = text.find_first_of(" \t");
        words.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }
}

// Checks lead bytes and the continuation bytes they call for. C3 A9 passes; C3 at the end of a
// line fails, since its second byte is missing.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80             ? 0
                          : (lead & 0xE0) == 0xC0 ? 1
                          : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3
                                                  : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0))
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
                return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string Latin1ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Latin-1 bytes equal their Unicode code points. The cast to unsigned char keeps E9 at 00E9; a
    // signed char would widen it to FFE9.
    for (const char c : text)
        out += ToNarrow(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return out;
}

// A signed number such as "+24", "-10" or "366".
std::optional<int> Number(std::string_view text, bool signRequired) {
    // from_chars takes no plus, so the sign is cut off here and applied at the return. With
    // signRequired "+24" gives 24 and "366" gives nothing, which tells a turn's points from its
    // total.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (signRequired) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value > kLargestNumber) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

class Reader {
public:
    ImportedGame Read(std::string_view bytes);

private:
    void ReadLine(std::string_view line);
    void ReadTurn(std::string_view line);
    void ReadMove(ImportedTurn& turn, std::string_view square, std::string_view word);
    int SeatOf(const std::string& nick);
    // The code of a capital letter of the game; the language follows the first letter read.
    int LetterCode(char letter);
    std::string ReadRack(std::string_view text);
    void CheckRecord();

    int line_ = 0;
    bool utf8_ = false;
    bool languageKnown_ = false;
    bool inNote_ = false;
    std::string nicks_[2];
    ImportedGame game_;
    std::string record_;
    int recordLine_ = 0;
};

ImportedGame Reader::Read(std::string_view bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    bool first = true;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view raw = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        ++line_;
        if (first && StartsWith(raw, "#character-encoding")) {
            std::string name(Trim(raw.substr(19)));
            std::transform(name.begin(), name.end(), name.begin(),
                           [](char c) { return static_cast<char>(std::toupper(c)); });
            if (name == "UTF-8" || name == "UTF8") {
                utf8_ = true;
            } else if (name != "ISO-8859-1" && name != "LATIN1" && name != "LATIN-1") {
                Fail(line_, "the encoding " + std::string(Trim(raw.substr(19))) +
                                " is not UTF-8 or ISO-8859-1");
            }
            first = false;
            continue;
        }
        first = false;
        if (utf8_ && !IsUtf8(raw)) Fail(line_, "is not UTF-8 text");
        // The converted line is a temporary that ends with this statement; the methods below hold
        // views into it while they work but store only copies.
        ReadLine(utf8_ ? Utf8ToCp1251(raw) : Latin1ToCp1251(raw));
    }
    // Waits for the last line, since the record may stand before or after the turns it is checked
    // against.
    if (!record_.empty()) CheckRecord();
    for (int seat = 0; seat < 2; ++seat) {
        if (game_.names[seat].empty()) game_.names[seat] = nicks_[seat];
    }
    return std::move(game_);
}

void Reader::ReadLine(std::string_view line) {
    if (Trim(line).empty()) return;
    if (line.front() == '>') {
        inNote_ = false;
        ReadTurn(line.substr(1));
        return;
    }
    if (line.front() != '#') {
        if (!inNote_) Fail(line_, "is neither a turn (\">\") nor a pragma (\"#\")");
        // A turn line clears inNote_, so the list chosen here is the one the #note line added to,
        // and back() exists.
        std::vector<std::string>& notes =
            game_.turns.empty() ? game_.notes : game_.turns.back().notes;
        notes.back() += "\n" + std::string(Trim(line));
        return;
    }
    inNote_ = false;
    const std::vector<std::string_view> words = Words(line);
    const std::string_view pragma = words.front();
    if (pragma == "#player1" || pragma == "#player2") {
        if (words.size() < 2) Fail(line_, "names no player");
        const int seat = pragma.back() - '1';
        nicks_[seat] = std::string(words[1]);
        const std::size_t nick = line.find(words[1]);
        game_.names[seat] = std::string(Trim(line.substr(nick + words[1].size())));
        if (game_.names[seat].empty()) game_.names[seat] = nicks_[seat];
    } else if (pragma == "#note") {
        std::vector<std::string>& notes =
            game_.turns.empty() ? game_.notes : game_.turns.back().notes;
        notes.emplace_back(Trim(line.substr(5)));
        inNote_ = true;
    } else if (pragma == "#tessarix-record") {
        if (record_.empty()) recordLine_ = line_;
        record_ += Cp1251ToUtf8(line.size() > 17 ? line.substr(17) : std::string_view{});
        record_ += '\n';
    }
}

int Reader::SeatOf(const std::string& nick) {
    for (int seat = 0; seat < 2; ++seat) {
        if (nicks_[seat] == nick) return seat + 1;
    }
    // A file without player pragmas: the seats in the order their first turns come.
    for (int seat = 0; seat < 2; ++seat) {
        if (nicks_[seat].empty()) {
            nicks_[seat] = nick;
            return seat + 1;
        }
    }
    Fail(line_, "the player " + nick + " is neither of the two");
}

int Reader::LetterCode(char letter) {
    // Comes before the Cyrillic test: kYo is A8, below C0, and would make a game that starts with
    // it English.
    if (letter == kYo) letter = kYe;
    const bool cyrillic = static_cast<unsigned char>(letter) >= 0xC0;
    if (!languageKnown_) {
        languageKnown_ = true;
        game_.language = cyrillic ? "russian" : "english";
    }
    const int code = LettersOf(game_.language).LetterCode(letter);
    if (code < 0 || letter == '*') {
        Fail(line_, "\"" + std::string(1, letter) + "\" is not a letter of the game");
    }
    return code;
}

// Capitals and small letters count alike here, unlike in ReadMove, where a small one is a joker. A
// "?" does not go through LetterCode, so it leaves the language open.
std::string Reader::ReadRack(std::string_view text) {
    std::string rack;
    for (char letter : text) {
        if (letter == '?') {
            rack += '*';
            continue;
        }
        if (letter == kSmallYo) letter = kSmallYe;
        if (Gcg::IsSmallLetter(letter)) letter = Gcg::CapitalLetter(letter);
        // The code first: the first letter read decides the language.
        const int code = LetterCode(letter);
        rack += LettersOf(game_.language).ShownLetter(code);
    }
    return rack;
}

// Takes the words from both ends: total and points off the back, then the rack off the front, and
// what remains tells the kind. "Ann: AEIRST 8H STAR +10 10" leaves 8H and STAR, two words and so a
// move.
void Reader::ReadTurn(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) Fail(line_, "has no \":\" after the player");
    ImportedTurn turn;
    turn.line = line_;
    turn.seat = SeatOf(std::string(Trim(line.substr(0, colon))));
    std::vector<std::string_view> words = Words(line.substr(colon + 1));
    if (words.size() < 2) Fail(line_, "ends too early");

    const auto total = Number(words.back(), false);
    if (!total) Fail(line_, "ends without the player's total");
    turn.fileTotal = *total;
    words.pop_back();
    const auto score = Number(words.back(), true);
    if (!score) Fail(line_, "has no points (\"+N\" or \"-N\") before the total");
    turn.fileScore = *score;
    words.pop_back();
    if (words.empty()) Fail(line_, "says nothing of the turn");

    // The rack comes first, unless the turn begins at once (an end rack, a penalty).
    const std::string_view action = words.front();
    const bool rackFirst = !(action.front() == '(' || action.front() == '-' ||
                             Gcg::ReadSquareName(action).has_value());
    if (rackFirst) {
        turn.rack = ReadRack(action);
        words.erase(words.begin());
    }
    if (words.empty()) Fail(line_, "gives a rack and nothing it did");
    // The order of the tests counts: "-" and "--" must come before the exchange, which also begins
    // with "-", and "(challenge)" and "(time)" before the end rack, or their letters would be read
    // as tiles.
    const std::string_view what = words.front();
    if (words.size() == 2) {
        turn.kind = ImportedKind::Move;
        ReadMove(turn, words[0], words[1]);
    } else if (words.size() != 1) {
        Fail(line_, "has more than a turn's words");
    } else if (what == "-") {
        turn.kind = ImportedKind::Pass;
    } else if (what == "--") {
        turn.kind = ImportedKind::Withdrawn;
    } else if (what == "(challenge)") {
        turn.kind = ImportedKind::Challenge;
    } else if (what == "(time)") {
        turn.kind = ImportedKind::TimePenalty;
    } else if (what.front() == '(' && what.back() == ')' && what.size() > 2) {
        turn.kind = ImportedKind::EndRack;
        turn.tiles = ReadRack(what.substr(1, what.size() - 2));
    } else if (what.front() == '-' && what.size() > 1) {
        turn.kind = ImportedKind::Exchange;
        // "-3" gives only a count of 3 and no tiles; "-AEI" gives the tiles, and the count 3 from
        // them.
        if (const auto count = Number(what.substr(1), false)) {
            if (*count <= 0) Fail(line_, "exchanges no tiles");
            turn.count = *count;
        } else {
            turn.tiles = ReadRack(what.substr(1));
            turn.count = static_cast<int>(turn.tiles.size());
        }
    } else {
        Fail(line_, "\"" + std::string(what) + "\" is no turn");
    }
    game_.turns.push_back(std::move(turn));
}

// Here at counts squares from the start, brackets left out. "(CA)TS" across from column 4 skips
// columns 4 and 5, lays T on 6 and S on 7, and has length 4 with two placements.
void Reader::ReadMove(ImportedTurn& turn, std::string_view square, std::string_view word) {
    const auto start = Gcg::ReadSquareName(square);
    if (!start) Fail(line_, "\"" + std::string(square) + "\" names no square");
    turn.row = start->row;
    turn.column = start->column;
    turn.across = start->across;
    int at = 0;
    bool through = false;  // inside "(...)": letters already on the board
    for (char letter : word) {
        if (letter == '(' || letter == ')') {
            // True for "(" outside and for ")" inside brackets, the two cases that flip the state;
            // a nested "(" or a stray ")" fails.
            if (through == (letter == ')')) {
                through = !through;
                continue;
            }
            Fail(line_, "the tiles' brackets do not pair");
        }
        const int row = turn.row + (turn.across ? 0 : at);
        const int column = turn.column + (turn.across ? at : 0);
        ++at;
        // These squares count in the length, as at has moved on already, but their letters are not
        // looked up and cannot decide the language.
        if (letter == '.' || through) continue;
        if (letter == kSmallYo) letter = kSmallYe;
        const bool joker = Gcg::IsSmallLetter(letter);
        const int code = LetterCode(joker ? Gcg::CapitalLetter(letter) : letter);
        turn.placements.push_back({row, column, code, joker, false});
    }
    if (through) Fail(line_, "the tiles' brackets do not pair");
    turn.length = at;
    if (turn.placements.empty()) Fail(line_, "lays no tile");
}

// Our own record must say what the turn lines say: a file edited since it was written is not
// ours any more.
void Reader::CheckRecord() {
    GameRecord record;
    try {
        record = ParseRecord(record_);
    } catch (const ERecord& error) {
        Fail(recordLine_, "the game's own record: " + error.Message());
    }
    // Pairs the turn lines with the record's turns one for one, in order; a surplus on either side
    // fails.
    std::size_t next = 0;
    for (const ImportedTurn& turn : game_.turns) {
        if (next == record.turns.size()) Fail(turn.line, "is a turn the game's record lacks");
        const RecordTurn& kept = record.turns[next++];
        const bool sameKind =
            (kept.kind == TurnKind::Move && turn.kind == ImportedKind::Move) ||
            (kept.kind == TurnKind::Exchange && turn.kind == ImportedKind::Exchange) ||
            (kept.kind == TurnKind::Pass && turn.kind == ImportedKind::Pass);
        // The seat is compared before totals is indexed: SeatOf gave turn.seat as 1 or 2, so an
        // equal kept.seat gives index 0 or 1.
        if (!sameKind || kept.seat != turn.seat || kept.score != turn.fileScore ||
            kept.totals[kept.seat - 1] != turn.fileTotal) {
            Fail(turn.line, "does not agree with the game's own record");
        }
    }
    if (next != record.turns.size()) Fail(recordLine_, "the game's own record has more turns");
    // Replaces the language taken from the first letter; a file of passes without racks has given
    // none.
    game_.language = record.settings.language;
    game_.record = std::move(record);
}

}  // namespace

ImportedGame ReadGcg(std::string_view bytes) {
    if (bytes.size() > kLargestFile) throw ERecord("the file is larger than any game's record");
    return Reader().Read(bytes);
}

ImportedGame ReadGcgFile(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // A directory can open as a stream on Linux, so it is asked for separately; the error argument
    // keeps that test from throwing.
    if (!file || std::filesystem::is_directory(path, error)) {
        throw ERecord("the file cannot be read");
    }
    // One byte more than the limit, so that a larger file still shows as too large in ReadGcg
    // without being read whole. A shorter file ends the read early, and gcount gives the size it
    // had.
    std::string text(kLargestFile + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return ReadGcg(text);
}

}  // namespace Tessarix
