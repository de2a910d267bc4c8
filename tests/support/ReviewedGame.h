#pragma once
// A short recorded game whose review is worked out by hand, for the review's tests and
// screenshots. English, the smallest bag, seven tiles, seed 5: Ann (human) is dealt AEFEXER,
// Bob (computer) NIBOVGO, and the bag's top reads MTZEE... Bob passes every turn. On a plain
// 7 x 7 board (the star in the middle, no premium squares) with the words FAX, FEE, OX and BOX,
// and ZEE among Ann's own words, a word scores its letters: F 4, A 1, X 8, E 1, Z 10.
//
//   turn  Ann's rack  played               best                       missed
//   1     AEFEXER     FEE across 3,1:  6   FAX on the star 13 + FEE down
//                                          from its F 6: 19                 13
//   3     XREAMTZ     FAX down 3,1:   13   FAX 13 + ZEE 12: 25              12   (the F on the
//   board) 5     ZTRMEEE     pass             0   ZEE 12                           12   (through an
//   E on the board) 7     ZTRMEEE     exchange Z       0   ZEE 12                           12
//
// Ann: 49 points missed, the best score played on none of 4 turns. Bob's turns are not
// reviewed.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/GameRecord.h"
#include "game/TileBag.h"
#include "support/SmallGame.h"
#include "support/TempDir.h"

namespace TestSupport {

// Keeps racks, bag and totals as the game would, so that a test writes only the turns.
class RecordBuilder {
public:
    RecordBuilder(Tessarix::RecordSettings settings, std::uint32_t seed)
        : bag_([seed] { return seed; }) {
        record_.settings = std::move(settings);
        record_.seed = seed;
        bag_.Fill(record_.Letters().TileCounts(record_.settings.bag));
        bag_.Shuffle();
        for (int seat = 0; seat < 2; ++seat) {
            record_.deal[seat] = bag_.Draw(record_.settings.hand);
            racks_[seat] = record_.deal[seat];
        }
    }

    // Letters by their shown form ("FEE"), laid from (row, column) on.
    void Move(int seat, const std::string& word, int row, int column, bool across,
              std::vector<Tessarix::RecordWord> words, int score) {
        Tessarix::RecordTurn turn = Begin(seat, Tessarix::TurnKind::Move);
        for (std::size_t i = 0; i < word.size(); ++i) {
            const int r = across ? row : row + static_cast<int>(i);
            const int c = across ? column + static_cast<int>(i) : column;
            if (word[i] == '.') continue;  // a board tile
            const int code = record_.Letters().LetterCode(word[i]);
            turn.placements.push_back({r, c, code, false, false});
            Take(seat, code);
        }
        turn.words = std::move(words);
        turn.score = score;
        scores_[seat - 1] += score;
        Finish(seat, turn);
    }
    void Exchange(int seat, const std::string& letters) {
        Tessarix::RecordTurn turn = Begin(seat, Tessarix::TurnKind::Exchange);
        for (const char letter : letters) {
            const int code = record_.Letters().LetterCode(letter);
            turn.given.push_back(code);
            Take(seat, code);
        }
        bag_.ReturnTiles(turn.given);
        Finish(seat, turn);
    }
    void Pass(int seat) { Finish(seat, Begin(seat, Tessarix::TurnKind::Pass)); }

    const Tessarix::GameRecord& Record() const { return record_; }

private:
    Tessarix::RecordTurn Begin(int seat, Tessarix::TurnKind kind) const {
        Tessarix::RecordTurn turn;
        turn.seat = seat;
        turn.kind = kind;
        turn.rack = racks_[seat - 1];
        return turn;
    }
    void Take(int seat, int code) {
        std::vector<int>& rack = racks_[seat - 1];
        *std::find(rack.begin(), rack.end(), code) = -1;
    }
    // Refills the rack as the game does: the tiles held, highest code first, then the draw.
    void Finish(int seat, Tessarix::RecordTurn turn) {
        std::vector<int>& rack = racks_[seat - 1];
        if (!bag_.IsEmpty()) {
            turn.drawn = bag_.Draw(static_cast<int>(std::count(rack.begin(), rack.end(), -1)));
            std::sort(rack.begin(), rack.end(), std::greater<>());
            std::copy(turn.drawn.begin(), turn.drawn.end(),
                      std::find(rack.begin(), rack.end(), -1));
        }
        turn.totals[0] = scores_[0];
        turn.totals[1] = scores_[1];
        record_.turns.push_back(std::move(turn));
    }

    Tessarix::GameRecord record_;
    Tessarix::TileBag bag_;
    std::vector<int> racks_[2];
    int scores_[2] = {0, 0};
};

// 7 x 7, plain but for the star in the middle.
inline const char* const kPlainTable =
    "7\n7\n"
    "1111111\n"
    "1111111\n"
    "1111111\n"
    "1116111\n"
    "1111111\n"
    "1111111\n"
    "1111111\n";

inline Tessarix::GameRecord ReviewedGame() {
    Tessarix::RecordSettings settings;
    settings.language = "english";
    settings.table = "Plain.tbl";
    settings.bag = 0;
    settings.hand = 7;
    settings.seats[0] = {Tessarix::SeatKind::Human, 2, "Ann"};
    settings.seats[1] = {Tessarix::SeatKind::Computer, 2, "Bob"};
    RecordBuilder game(settings, 5);
    game.Move(1, "FEE", 3, 1, true, {{"FEE", 6}}, 6);
    game.Pass(2);
    game.Move(1, ".AX", 3, 1, false, {{"FAX", 13}}, 13);
    game.Pass(2);
    game.Pass(1);
    game.Pass(2);
    game.Exchange(1, "Z");
    return game.Record();
}

// The installation folder's files the game above was played with.
inline void WriteReviewedGameFiles(const TempDir& dir) {
    dir.Write("Plain.tbl", kPlainTable);
    dir.Write("english.dic", DictionaryOf({"FAX", "FEE", "OX", "BOX"}));
    dir.Write("english.cus", "ZEE\n");
}

}  // namespace TestSupport
