#pragma once
// What the record tests share: the live state of a game as the controller holds it after a
// turn, and its comparison with a replayed position.

#include <gtest/gtest.h>

#include <vector>

#include "game/Game.h"
#include "game/RecordReplay.h"
#include "game/TileBag.h"

namespace TestSupport {

struct LiveState {
    Tessarix::BoardGrid board;
    std::vector<int> racks[2];
    std::vector<int> bag;
    int scores[2] = {0, 0};
};

// On the game thread, or while it waits.
inline LiveState CaptureState(Tessarix::Game& game) {
    LiveState state;
    state.board = game.GameBoard().Snapshot();
    for (int seat = 0; seat < 2; ++seat) {
        state.racks[seat] = game.PlayerAt(seat + 1)->Rack();
        state.scores[seat] = game.PlayerAt(seat + 1)->Score();
    }
    state.bag = game.Bag()->Tiles();
    return state;
}

inline void ExpectSamePosition(const Tessarix::ReplayPosition& replayed,
                               const Tessarix::TileBag& bag, const LiveState& live, int turn) {
    EXPECT_TRUE(replayed.board == live.board) << "board after turn " << turn;
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(replayed.racks[seat], live.racks[seat])
            << "rack " << seat + 1 << " after turn " << turn;
        EXPECT_EQ(replayed.scores[seat], live.scores[seat])
            << "score " << seat + 1 << " after turn " << turn;
    }
    EXPECT_EQ(bag.Tiles(), live.bag) << "bag after turn " << turn;
}

}  // namespace TestSupport
