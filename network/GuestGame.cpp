/*
 * Keeps the guest's side of a network game: the start read from the host's lines, the public turns
 * so far and the board they produce. Apply checks and adds a turn, and Rewind rebuilds the board
 * by applying the kept turns again. View derives what the guest's seat can see, CheckFinal
 * compares the host's full record with the turns held, and Text writes the game out as lines.
 */
#include "network/GuestGame.h"

#include "core/Cp1251.h"
#include "game/RecordLine.h"
#include "network/NetworkErrors.h"

namespace Tessarix::Net {
namespace {

// These are the two words ReadStartLine accepts for a seat.
const char* KindName(SeatKind kind) {
    return kind == SeatKind::Computer ? "computer" : "human";
}

}  // namespace

// Writes one game line and two seat lines in the field order ReadStartLine expects. Only the deal
// of the given seat goes in. The table and the names stand last on their lines because they are
// read as the rest of the line.
std::vector<std::string> StartLines(const GameRecord& record, int seat) {
    const RecordSettings& s = record.settings;
    std::vector<std::string> lines;
    lines.push_back("game " + s.language + ' ' + std::to_string(s.bag) + ' ' +
                    std::to_string(s.hand) + ' ' + std::to_string(seat) + ' ' +
                    TilesText(record.Letters(), record.deal[seat - 1]) + ' ' + s.table);
    for (int i = 0; i < 2; ++i) {
        lines.push_back("seat " + std::to_string(i + 1) + ' ' + KindName(s.seats[i].type) + ' ' +
                        std::to_string(s.seats[i].level) + ' ' + Cp1251ToUtf8(s.seats[i].name));
    }
    return lines;
}

// Takes one line per call; the caller keeps gameSeen and seatsSeen between calls, starting from
// false and 0. A throw can leave start partly filled, so it is not to be used after one.
void ReadStartLine(std::string_view line, GuestStart& start, bool& gameSeen, int& seatsSeen) {
    try {
        LineReader reader(std::string("the game's start"), line);
        const std::string_view what = reader.Word();
        if (what == "game" && !gameSeen) {
            const std::string_view language = reader.Word();
            if (language != "english" && language != "russian") reader.Fail("no such language");
            start.settings.language = std::string(language);
            start.settings.bag = reader.Number(0, 2);
            start.settings.hand = reader.Number(1, 25);
            start.seat = reader.Number(1, 2);
            // The language comes earlier in the line because it selects the letters the tiles are
            // read with.
            start.deal = reader.Tiles(reader.Word(), LettersOf(start.settings.language), false);
            if (static_cast<int>(start.deal.size()) > start.settings.hand)
                reader.Fail("a deal too large");
            const std::string_view table = reader.Rest();
            // Accepts a bare name of 5 to 255 bytes: "a.tbl" passes, while ".tbl" and "../a.tbl"
            // are refused.
            if (table.empty() || table.find('/') != std::string_view::npos ||
                table.front() == '.' || table.size() < 5 || table.size() > 255 ||
                table.substr(table.size() - 4) != ".tbl") {
                reader.Fail("the table is no file name ending in .tbl");
            }
            start.settings.table = std::string(table);
            gameSeen = true;
        } else if (what == "seat" && seatsSeen < 2) {
            // With no seat read yet the number must be 1, after that 2, so seatsSeen can serve as
            // the array index.
            if (reader.Number(1, 2) != seatsSeen + 1) reader.Fail("the seats out of order");
            RecordSeat& seat = start.settings.seats[seatsSeen];
            const std::string_view kind = reader.Word();
            if (kind != "human" && kind != "computer") reader.Fail("no such kind of seat");
            seat.type = kind == "computer" ? SeatKind::Computer : SeatKind::Human;
            seat.level = reader.Number(1, 9);
            seat.name = Utf8ToCp1251(reader.Rest());
            ++seatsSeen;
        } else {
            reader.Fail("\"" + std::string(what) + "\" is not expected here");
        }
    } catch (const ERecord& e) {
        // Callers of the network code get the reader's errors as ENetwork, with the message kept.
        throw ENetwork(e.Message());
    }
}

// board_ is copied from the member table_, as the parameter has been moved from; table_ must
// therefore be declared before board_. It keeps the starting board for Rewind.
GuestGame::GuestGame(GuestStart start, BoardGrid table)
    : start_(std::move(start)), table_(std::move(table)), board_(table_) {}

void GuestGame::Apply(const PublicTurn& turn) {
    // Seat 1 begins, and 3 - seat swaps 1 and 2.
    const int current = turns_.empty() ? 1 : 3 - turns_.back().seat;
    if (Over()) throw ENetwork("a turn after the end of the game");
    if (turn.seat != current) throw ENetwork("a turn of the seat whose turn it was not");
    // A separate loop ahead of the writes, so that a turn refused for one tile has changed no
    // cell.
    for (const RecordPlacement& p : turn.placements) {
        if (p.row >= static_cast<int>(board_.Rows()) ||
            p.column >= static_cast<int>(board_.Columns())) {
            throw ENetwork("a tile off the board");
        }
    }
    for (const RecordPlacement& p : turn.placements) {
        const TilePlacement placed = ToTilePlacement(p);
        board_.SetCell(static_cast<unsigned>(placed.row), static_cast<unsigned>(placed.column),
                       placed.cellValue);
    }
    turns_.push_back(turn);
}

void GuestGame::Rewind(int turns) {
    if (turns < 0 || turns > Turns()) throw ENetwork("a rewind beyond the turns held");
    // Copied out because Apply appends to turns_ and takes the seat to move from its last entry,
    // so the list must be empty when the replay starts. With 5 turns held, Rewind(3) applies the
    // first 3 to a fresh board.
    std::vector<PublicTurn> kept(turns_.begin(), turns_.begin() + turns);
    turns_.clear();
    board_ = table_;
    for (const PublicTurn& turn : kept)
        Apply(turn);
}

// Works everything out anew from the start and the turns, so nothing has to be kept in step after
// Apply or Rewind.
SeatView GuestGame::View() const {
    const LetterSet& letters = LettersOf(start_.settings.language);
    SeatView view;
    view.seat = start_.seat;
    view.board = board_;
    // -1 marks an empty place. The deal must not be longer than the hand, which ReadStartLine
    // checks.
    view.rack.assign(static_cast<std::size_t>(start_.settings.hand), -1);
    std::copy(start_.deal.begin(), start_.deal.end(), view.rack.begin());
    view.turn = Turns();
    view.current = turns_.empty() ? 1 : 3 - turns_.back().seat;
    view.firstMove = true;
    std::vector<int> counts = letters.TileCounts(start_.settings.bag);
    int pool = 0;
    for (const int count : counts)
        pool += count;
    // Holds only until the first turn, whose own bag count replaces it: a pool of 100 with hands
    // of 7 gives 86.
    view.bagCount = pool - 2 * start_.settings.hand;
    for (const PublicTurn& turn : turns_) {
        view.rack = turn.rack;
        view.scores[0] = turn.totals[0];
        view.scores[1] = turn.totals[1];
        view.bagCount = turn.bag;
        // A move clears the count of passes; any other kind of turn, an exchange included, raises
        // it.
        if (turn.kind == TurnKind::Move) {
            view.firstMove = false;
            view.passCount = 0;
        } else {
            ++view.passCount;
        }
        view.over = turn.over;
    }
    // Unseen: the pool less the board and the guest's own rack.
    for (unsigned row = 0; row < board_.Rows(); ++row) {
        for (unsigned column = 0; column < board_.Columns(); ++column) {
            const int value = board_.Cell(row, column);
            if (value == EmptyCell) continue;
            // A joker on the board is taken off the jokers, not off the letter it stands for.
            const int code = IsJokerState(StateOf(value)) ? letters.JokerCode() : CellLetter(value);
            if (counts[static_cast<std::size_t>(code)] > 0)
                --counts[static_cast<std::size_t>(code)];
        }
    }
    for (const int code : view.rack) {
        if (code >= 0 && counts[static_cast<std::size_t>(code)] > 0)
            --counts[static_cast<std::size_t>(code)];
    }
    view.unseen = std::move(counts);
    return view;
}

void GuestGame::CheckFinal(const GameRecord& record) const {
    GuestStart seen;
    // The seat is copied from start_, so only the settings and this seat's deal can make the two
    // starts differ.
    seen.settings = record.settings;
    seen.seat = start_.seat;
    seen.deal = record.deal[start_.seat - 1];
    if (!(seen == start_)) throw ENetwork("the host's record starts another game");
    // Compared before the loop, which indexes the record's turns by the guest's count.
    if (record.turns.size() != turns_.size()) {
        throw ENetwork("the host's record has " + std::to_string(record.turns.size()) +
                       " turns, the game seen " + std::to_string(turns_.size()));
    }
    for (std::size_t i = 0; i < turns_.size(); ++i) {
        const PublicTurn& had = turns_[i];
        // The record's turn is put into the guest's public form first, so that like is compared
        // with like.
        const PublicTurn from = PublicOf(record.turns[i], start_.seat, had.rack, had.bag, had.over);
        if (!(from == had)) {
            throw ENetwork("turn " + std::to_string(i + 1) + " of the host's record differs");
        }
    }
}

std::string GuestGame::Text() const {
    GameRecord header;
    header.settings = start_.settings;
    // Only the guest's own deal is filled in; StartLines reads no other.
    header.deal[start_.seat - 1] = start_.deal;
    std::string text;
    for (const std::string& line : StartLines(header, start_.seat))
        text += line + '\n';
    for (std::size_t i = 0; i < turns_.size(); ++i) {
        text += "turn " + std::to_string(i + 1) + ' ' +
                FormatPublicTurn(turns_[i], start_.seat, LettersOf(start_.settings.language)) +
                '\n';
    }
    return text;
}

}  // namespace Tessarix::Net
