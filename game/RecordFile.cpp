/*
 * Turns a GameRecord into lines of text and back, and moves that text to and from a file.
 * FormatRecord and ParseRecord are two halves of one format: a version line, nine header lines in
 * fixed order, then turns and notes. A keyword, a position or a number range changed in one has to
 * change in the other. Parsing checks the form of each line and its place among the others, not
 * whether the moves obey the game. A LineReader made for every line carries the line number and
 * raises the complaints.
 */
#include "game/RecordFile.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "ai/ComputerPlayer.h"
#include "core/Cp1251.h"
#include "core/FileReplace.h"
#include "core/RegularFile.h"
#include "game/RecordLine.h"

namespace Tessarix {
namespace {

// Far beyond any real game's record; a bigger file is no record.
constexpr std::size_t kLargestRecord = 4 * 1024 * 1024;
// Upper limit for the "hand" line. The accepted hand then bounds the deals, the rack orders and
// the racks of the turns.
constexpr int kLargestHand = 25;

// Gives the keywords that ReadTurn compares against, so both lists must stay alike. Pass leaves
// the switch and shares the final return.
const char* KindName(TurnKind kind) {
    switch (kind) {
        case TurnKind::Move:
            return "move";
        case TurnKind::Exchange:
            return "exchange";
        case TurnKind::Pass:
            break;
    }
    return "pass";
}

// A name keeps its one line: cut at a line feed, without carriage returns (which a reader
// drops as well).
std::string OneLine(std::string text) {
    const std::size_t end = text.find('\n');
    if (end != std::string::npos) text.resize(end);
    std::erase(text, '\r');
    return text;
}

// Reads what follows the word "turn", which ParseRecord has already taken. The header must be in
// the record by then, because the tiles are read with its letters and the rack is measured against
// its hand.
RecordTurn ReadTurn(LineReader& reader, int number, const GameRecord& record) {
    const LetterSet& letters = record.Letters();
    RecordTurn turn;
    if (reader.Number(1, 1 << 20) != number)
        reader.Fail("turn " + std::to_string(number) + " expected");
    reader.Expect("seat");
    turn.seat = reader.Number(1, 2);
    // The word "pass" assigns nothing below, so RecordTurn has to start out as a pass.
    const std::string_view kind = reader.Word();
    if (kind == "move") {
        turn.kind = TurnKind::Move;
    } else if (kind == "exchange") {
        turn.kind = TurnKind::Exchange;
    } else if (kind != "pass") {
        reader.Fail("\"" + std::string(kind) + "\" is no kind of turn");
    }
    reader.Expect("rack");
    turn.rack = reader.Tiles(reader.Word(), letters, true);
    // The size must match exactly, not just stay within the hand: with a hand of 7, a rack of 5
    // tiles still needs its two empty slots written out.
    if (static_cast<int>(turn.rack.size()) != record.settings.hand) {
        reader.Fail("the rack does not have " + std::to_string(record.settings.hand) + " slots");
    }
    if (turn.kind == TurnKind::Move) {
        reader.Expect("place");
        // AtEnd is asked before Peek, so a line cut short in the middle of its placements ends the
        // loop and is refused by the checks after it.
        while (!reader.AtEnd() && reader.Peek() != "words") {
            turn.placements.push_back(ReadPlacement(reader, reader.Word(), letters));
        }
        if (turn.placements.empty()) reader.Fail("a move lays no tile");
        reader.Expect("words");
        // ReadWords is told the keyword that follows the list and must leave it unread, as the
        // Expect("score") below consumes it.
        turn.words = ReadWords(reader, "score");
    } else if (turn.kind == TurnKind::Exchange) {
        reader.Expect("give");
        turn.given = reader.Tiles(reader.Word(), letters, false);
        if (turn.given.empty()) reader.Fail("an exchange gives nothing back");
    }
    reader.Expect("score");
    // Only ranges are checked here: up to 1048576 for one score and 16777216 for a total. Whether
    // the totals add up is not looked at.
    turn.score = reader.Number(0, 1 << 20);
    reader.Expect("total");
    turn.totals[0] = reader.Number(0, 1 << 24);
    turn.totals[1] = reader.Number(0, 1 << 24);
    reader.Expect("drew");
    turn.drawn = reader.Tiles(reader.Word(), letters, false);
    reader.End();
    return turn;
}

}  // namespace

// Builds the whole text in memory. The header is written in the order of ParseRecord's kHeader,
// and empty notes (no hints, no rack order) get no line at all.
std::string FormatRecord(const GameRecord& record) {
    const RecordSettings& s = record.settings;
    const LetterSet& letters = record.Letters();
    std::ostringstream out;
    out << kRecordVersionLine << '\n'
        << "language " << s.language << '\n'
        << "table " << OneLine(s.table) << '\n'
        << "bag " << s.bag << '\n'
        << "hand " << s.hand << '\n';
    // Seats are 0 and 1 in memory but 1 and 2 in the file. The name is cut to one line while still
    // in CP1251 and converted to UTF-8 afterwards; ParseRecord converts it back.
    for (int seat = 0; seat < 2; ++seat) {
        out << "seat " << seat + 1 << ' ' << NameOf(s.seats[seat].type) << ' '
            << s.seats[seat].level << ' ' << Cp1251ToUtf8(OneLine(s.seats[seat].name)) << '\n';
    }
    out << "seed " << record.seed << '\n';
    for (int seat = 0; seat < 2; ++seat) {
        out << "deal " << seat + 1 << ' ' << TilesText(letters, record.deal[seat]) << '\n';
    }
    if (record.hints[0] != 0 || record.hints[1] != 0)
        out << "hints " << record.hints[0] << ' ' << record.hints[1] << '\n';
    // This index only moves forward, so the take-backs must be sorted by turn: the loop stops at
    // the first one that belongs after a later turn.
    std::size_t takeBack = 0;
    const auto takeBacksAfter = [&](int turns) {
        for (; takeBack < record.takeBacks.size() && record.takeBacks[takeBack].turn <= turns;
             ++takeBack) {
            const RecordTakeBack& t = record.takeBacks[takeBack];
            out << "takeback after " << t.turn << " seat " << t.seat << " undid " << t.undone
                << '\n';
        }
    };
    int number = 0;
    for (const RecordTurn& turn : record.turns) {
        // At this point `number` still counts the turns already written. A take-back with turn 3
        // is thus written when number is 3, between turn 3 and turn 4, which is where ParseRecord
        // demands it.
        takeBacksAfter(number);
        out << "turn " << ++number << " seat " << turn.seat << ' ' << KindName(turn.kind)
            << " rack " << TilesText(letters, turn.rack);
        if (turn.kind == TurnKind::Move) {
            out << " place";
            for (const RecordPlacement& p : turn.placements) {
                out << ' ' << PlacementText(letters, p);
            }
            out << " words" << WordsText(turn.words);
        } else if (turn.kind == TurnKind::Exchange) {
            out << " give " << TilesText(letters, turn.given);
        }
        out << " score " << turn.score << " total " << turn.totals[0] << ' ' << turn.totals[1]
            << " drew " << TilesText(letters, turn.drawn) << '\n';
    }
    // The last call in the loop passes one less than the number of turns, so with 5 turns a
    // take-back after turn 5 is still waiting and is written here.
    takeBacksAfter(std::numeric_limits<int>::max());
    for (int seat = 0; seat < 2; ++seat) {
        if (!record.rackOrders[seat].empty())
            out << "order " << seat + 1 << ' ' << TilesText(letters, record.rackOrders[seat])
                << '\n';
    }
    // Must remain the last line, since ParseRecord refuses anything but a final blank line after
    // it.
    if (record.finished) out << "finished\n";
    return out.str();
}

// Goes through the text line by line in three stages: the version, the header counted by
// headerLine, then lines told apart by their keyword. A record that stops right after its deals is
// valid and has no turns.
GameRecord ParseRecord(std::string_view text) {
    GameRecord record;
    RecordSettings& s = record.settings;
    int number = 0;
    bool versionSeen = false;
    std::size_t headerLine = 0;  // the header lines after the version, in order
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a line feed, `end` is npos: substr has taken all the rest and the text becomes
        // empty, so the last line needs no line feed.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        LineReader reader(++number, line);
        if (!versionSeen) {
            if (line != kRecordVersionLine) reader.Fail("not a game record of this version");
            versionSeen = true;
            continue;
        }
        // Stands before the test for "finished" so that one blank line at the very end passes. A
        // blank line with more text behind it, even another blank one, is refused.
        if (line.empty() && text.empty()) break;  // the last line's end
        if (record.finished) reader.Fail("a line after \"finished\"");
        const std::string_view keyword = reader.Word();
        static constexpr std::string_view kHeader[] = {"language", "table", "bag",  "hand", "seat",
                                                       "seat",     "seed",  "deal", "deal"};
        if (headerLine < std::size(kHeader)) {
            if (keyword != kHeader[headerLine]) {
                reader.Fail("\"" + std::string(kHeader[headerLine]) + "\" expected");
            }
            // The switch sees the old index, the cases the raised one. Hence the subtractions: the
            // seat lines, cases 4 and 5, find headerLine at 5 and 6 and get seats 0 and 1; the
            // deals find it at 8 and 9 and subtract 8.
            switch (headerLine++) {
                case 0: {
                    const std::string_view language = reader.Word();
                    if (language != "english" && language != "russian") {
                        reader.Fail("the language is neither english nor russian");
                    }
                    s.language = std::string(language);
                    break;
                }
                case 1:
                    s.table = std::string(reader.Rest());
                    std::erase(s.table, '\r');
                    if (s.table.empty() || s.table.find('/') != std::string::npos) {
                        reader.Fail("the table is no file name");
                    }
                    break;
                case 2:
                    s.bag = reader.Number(0, LetterSet::kPoolSizes - 1);
                    break;
                case 3:
                    s.hand = reader.Number(1, kLargestHand);
                    break;
                case 4:
                case 5: {
                    const int seat = static_cast<int>(headerLine) - 5;
                    if (reader.Number(1, 2) != seat + 1) reader.Fail("the seats are out of order");
                    const SeatSetting type = SeatSetting::Read(reader.Word());
                    if (type == SeatKind::Unknown) reader.Fail("a seat is no human or computer");
                    const int level = reader.Number(1, kTopScoreLevel);
                    // Levels 1 to 4 suit either kind of seat. Above that, only the three named
                    // levels pass, and only for a computer: 6 is refused for both, 8 for a human.
                    if (level > 4 && ((level != kTopScoreLevel && level != kOneLineExpertLevel &&
                                       level != kTwoPartExpertLevel) ||
                                      type != SeatKind::Computer)) {
                        reader.Fail(
                            "a computer's level is 1 to 4, 7 for the expert of two-part moves, 8 "
                            "for the expert of one-line moves or 9 for the highest score");
                    }
                    std::string name = Utf8ToCp1251(reader.Rest());
                    std::erase(name, '\r');
                    // The type is stored as plain Computer or Human, whatever else
                    // SeatSetting::Read may have kept of the word.
                    s.seats[seat] = {
                        type == SeatKind::Computer ? SeatKind::Computer : SeatKind::Human, level,
                        std::move(name)};
                    continue;
                }
                case 6: {
                    const std::string_view seed = reader.Word();
                    const auto [end, error] =
                        std::from_chars(seed.data(), seed.data() + seed.size(), record.seed);
                    // from_chars stops quietly at the first character that is no digit, so the end
                    // is compared too: "12x" would otherwise be read as 12. A number too big for
                    // the seed comes back as an error.
                    if (error != std::errc() || end != seed.data() + seed.size()) {
                        reader.Fail("the seed is no 32-bit number");
                    }
                    break;
                }
                default: {
                    const int seat = static_cast<int>(headerLine) - 8;
                    if (reader.Number(1, 2) != seat + 1) reader.Fail("the deals are out of order");
                    record.deal[seat] = reader.Tiles(reader.Word(), record.Letters(), false);
                    // A deal may be smaller than the hand, unlike the rack of a turn, which must
                    // fill every slot.
                    if (static_cast<int>(record.deal[seat].size()) > s.hand) {
                        reader.Fail("more tiles dealt than a rack holds");
                    }
                    break;
                }
            }
            reader.End();
            continue;
        }
        if (keyword == "finished") {
            reader.End();
            record.finished = true;
            continue;
        }
        if (keyword == "hints") {
            // Hints are recognised as already read by a count other than zero.
            if (!record.turns.empty() || !record.takeBacks.empty() || record.hints[0] != 0 ||
                record.hints[1] != 0) {
                reader.Fail("\"hints\" belongs once before the turns");
            }
            record.hints[0] = reader.Number(0, 1 << 20);
            record.hints[1] = reader.Number(0, 1 << 20);
            reader.End();
            continue;
        }
        // FormatRecord writes these after the turns, but they are accepted anywhere after the
        // header. A second line for the same seat replaces the first.
        if (keyword == "order") {
            const int seat = reader.Number(1, 2) - 1;
            std::vector<int> order = reader.Tiles(reader.Word(), record.Letters(), false);
            if (static_cast<int>(order.size()) > s.hand)
                reader.Fail("more tiles than a rack holds");
            reader.End();
            record.rackOrders[seat] = std::move(order);
            continue;
        }
        if (keyword == "takeback") {
            RecordTakeBack takeBack;
            reader.Expect("after");
            takeBack.turn = reader.Number(0, 1 << 20);
            // Ties the number to the line's place: "after 3" is accepted only when exactly three
            // turns have been read.
            if (takeBack.turn != static_cast<int>(record.turns.size()))
                reader.Fail("a take-back stands after the turn it keeps");
            reader.Expect("seat");
            takeBack.seat = reader.Number(1, 2);
            reader.Expect("undid");
            takeBack.undone = reader.Number(1, 1 << 20);
            reader.End();
            record.takeBacks.push_back(takeBack);
            continue;
        }
        if (keyword != "turn") reader.Fail("\"turn\" or \"finished\" expected");
        // The expected number is one more than the turns kept so far, so a missing, repeated or
        // misplaced turn is refused.
        record.turns.push_back(ReadTurn(reader, static_cast<int>(record.turns.size()) + 1, record));
    }
    if (!versionSeen) throw ERecord("the record is empty");
    // The 9 is the length of kHeader and has to follow it if a header line is added.
    if (headerLine < 9) throw ERecord("the record ends before its deal");
    return record;
}

// The text is complete before the file is touched, so an exception while formatting leaves the old
// file as it was. The result of the replacement is handed on to the caller.
bool WriteRecordFile(const std::string& path, const GameRecord& record) {
    return ReplaceFileContents(path, FormatRecord(record));
}

GameRecord ReadRecordFile(const std::string& path) {
    std::error_code error;
    const std::optional<std::string> text = ReadRegularFile(path, kLargestRecord, error);
    // Tested ahead of the missing text so that an oversized file gets its own message instead of
    // the system's. Errors from ParseRecord pass through unchanged.
    if (error == std::errc::file_too_large) throw ERecord("too large for a game record");
    if (!text) throw ERecord("cannot be read: " + error.message());
    return ParseRecord(*text);
}

}  // namespace Tessarix
