/*
 * Drives a Match through a recorded game and stops at the first difference between the two. The
 * constructors set up the match from the record's settings and seed and compare the deals; Step
 * checks seat and rack before a turn, plays it, then compares words, drawn tiles and totals.
 * Position().turn is the shared cursor: it indexes record_.turns and ends PlayTo. TakeBag and
 * TakeMatch move the result out and set taken_, so they come after the last Step.
 */
#include "game/RecordReplay.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "settings/TextTable.h"

namespace Tessarix {

namespace {

// Built at the first call and kept until the program ends, so it outlives a match taken out of the
// replay.
const TextTable& EnglishTexts() {
    static const TextTable english("english");
    return english;
}

}  // namespace

RecordReplay::RecordReplay(const GameRecord& record, BoardGrid table, const Dictionary& dictionary)
    : RecordReplay(record, std::move(table), dictionary, EnglishTexts()) {}

RecordReplay::RecordReplay(const GameRecord& record, BoardGrid table, const Dictionary& dictionary,
                           const TextTable& texts)
    : record_(record) {
    match_.emplace(record.settings, record.seed, std::move(table), dictionary, texts);
    for (int seat = 0; seat < 2; ++seat) {
        if (match_->Record().deal[seat] != record.deal[seat]) {
            throw ERecord("the deal of seat " + std::to_string(seat + 1) +
                          " is not what the seed deals");
        }
    }
}

RecordReplay::~RecordReplay() = default;

// Position().turn counts the turns already played, so with 3 played the complaint names turn 4. It
// fits only until the match has moved on; failAfter serves after that.
void RecordReplay::Fail(const std::string& what) const {
    throw ERecord("turn " + std::to_string(Position().turn + 1) + ": " + what);
}

bool RecordReplay::MayLoseAJoker(const RecordTurn& turn) const {
    const int joker = record_.Letters().JokerCode();
    const auto& rack = turn.rack;
    return record_.settings.seats[turn.seat - 1].type != SeatKind::Computer &&
           turn.kind == TurnKind::Move &&
           std::find(rack.begin(), rack.end(), joker) != rack.end() &&
           std::any_of(turn.placements.begin(), turn.placements.end(),
                       [](const RecordPlacement& p) { return p.takesJoker; }) &&
           std::any_of(turn.placements.begin(), turn.placements.end(),
                       [](const RecordPlacement& p) { return p.joker; });
}

void RecordReplay::PlayTo(int turn) {
    while (!AtEnd() && Position().turn < turn)
        Step();
}

void RecordReplay::Step() {
    if (AtEnd() || taken_) Fail("is not in the record");
    const int number = Position().turn;
    const RecordTurn& turn = record_.turns[static_cast<std::size_t>(number)];
    if (Position().over) Fail("comes after the end of the game");
    if (turn.seat != Position().current) Fail("is played by the wrong seat");
    if (turn.rack != Position().racks[turn.seat - 1]) Fail("starts from another rack");

    const auto play = [&](Match& match, bool ownJokersFirst) {
        match.ownJokersFirst_ = ownJokersFirst;
        TurnOutcome outcome;
        try {
            outcome = match.Play(turn.seat, MoveOf(turn));
        } catch (const ECheckWord& word) {
            Fail("the word " + word.Message() + " is not in the dictionary");
        } catch (const ECheck& rule) {
            Fail(rule.Message());
        }
        match.ownJokersFirst_ = false;
        return outcome;
    };
    TurnOutcome outcome;
    if (MayLoseAJoker(turn)) {
        // Records of the program that lost the joker taken back draw one tile more, or show the
        // seat's rack without it at its next turn: replayed as that program played.
        Match trial = *match_;
        // The trial runs on a copy, so a misfit leaves match_ at the start of the turn; its
        // ERecord is swallowed below and the second reading reports its own.
        bool fits = false;
        try {
            outcome = play(trial, false);
            fits = outcome.turn.drawn == turn.drawn;
            // Looks for the same seat's next turn: after turn 3 of seat 1 it skips seat 2's turn 4
            // and compares the rack recorded at turn 5. With no later turn of that seat, the drawn
            // tiles alone decide.
            for (std::size_t next = static_cast<std::size_t>(number) + 1;
                 fits && next < record_.turns.size(); ++next) {
                if (record_.turns[next].seat != turn.seat) continue;
                fits = record_.turns[next].rack == trial.Position().racks[turn.seat - 1];
                break;
            }
        } catch (const ERecord&) {
        }
        if (fits) {
            *match_ = std::move(trial);
        } else {
            outcome = play(*match_, true);
        }
    } else {
        outcome = play(*match_, false);
    }
    const auto failAfter = [number](const std::string& what) {
        throw ERecord("turn " + std::to_string(number + 1) + ": " + what);
    };
    if (outcome.turn.words != turn.words) failAfter("forms other words than the record says");
    if (outcome.turn.drawn != turn.drawn) failAfter("draws other tiles than the bag gives");
    if (outcome.turn.totals[0] != turn.totals[0] || outcome.turn.totals[1] != turn.totals[1]) {
        failAfter("has other totals than its moves give");
    }
}

std::unique_ptr<TileBag> RecordReplay::TakeBag() {
    taken_ = true;
    return std::move(match_->bag_);
}

Match RecordReplay::TakeMatch() {
    taken_ = true;
    Match match = std::move(*match_);
    GameRecord& kept = match.record_;
    const int turns = match.position_.turn;
    kept.hints[0] = record_.hints[0];
    kept.hints[1] = record_.hints[1];
    kept.rackOrders[0] = record_.rackOrders[0];
    kept.rackOrders[1] = record_.rackOrders[1];
    kept.takeBacks.clear();
    // After 4 turns a take-back noted at turn 4 stays and one at turn 5 goes.
    for (const RecordTakeBack& t : record_.takeBacks) {
        if (t.turn <= turns) kept.takeBacks.push_back(t);
    }
    // Taken from the position reached, not from the record: a replay stopped early yields an
    // unfinished game.
    kept.finished = match.position_.over;
    return match;
}

std::vector<int> UnseenTiles(const ReplayPosition& position, const TileBag& bag, int seat,
                             const LetterSet& letters) {
    std::vector<int> counts(static_cast<std::size_t>(letters.TileKinds()), 0);
    for (const int code : bag.Tiles())
        ++counts[static_cast<std::size_t>(code)];
    // Seats count from 1: seat 1 reads racks[1] and seat 2 racks[0]. Empty slots are negative and
    // must be skipped, as the cast would turn them into huge indices.
    for (const int code : position.racks[2 - seat]) {
        if (code >= 0) ++counts[static_cast<std::size_t>(code)];
    }
    return counts;
}

}  // namespace Tessarix
