#pragma once
// What the player at the device sees while a human turn waits for Done: the board, the first
// seat's rack and both captions of the status bar; for the sessions that leave a position and
// must find it again (a restart, a take-back).

#include <gtest/gtest.h>

#include <QString>

#include <vector>

#include "core/BoardGrid.h"
#include "game/Game.h"
#include "screen/StaBar.h"
#include "shell/UserInterface.h"

namespace TestSupport {

struct PlayedPosition {
    Tessarix::BoardGrid board;
    std::vector<int> rack;
    QString left;
    QString right;
};

// Read while the human turn waits for Done (the game thread changes nothing then).
inline PlayedPosition Now(Tessarix::UserInterface& ui) {
    Tessarix::Game& game = Tessarix::Game::Instance();
    return {game.GameBoard().Snapshot(), game.PlayerAt(1)->Rack(),
            ui.Screen().StatusBar().LeftCaption(), ui.Screen().StatusBar().RightCaption()};
}

inline void ExpectSame(const PlayedPosition& after, const PlayedPosition& before) {
    EXPECT_TRUE(after.board == before.board);
    EXPECT_EQ(after.rack, before.rack);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);
}

}  // namespace TestSupport
