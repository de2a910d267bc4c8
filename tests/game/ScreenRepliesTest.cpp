/*
 * Checks how integer answers pass between threads: a waiter blocks on a ticket it opened until
 * that ticket is answered or all waits are abandoned. An answer may come before its wait and is
 * handed out once; a used ticket gives nullopt. Abandon lasts until Resume, so the calls around it
 * depend on their order.
 */
#include "game/ScreenReplies.h"

#include <gtest/gtest.h>

#include <thread>

namespace Tessarix {
namespace {

TEST(ScreenRepliesTest, AWaitGetsTheAnswerToItsOwnTicketBeforeOrAfterItStarts) {
    ScreenReplies replies;
    const auto early = replies.Open();
    const auto late = replies.Open();
    replies.Answer(early, 7);
    EXPECT_EQ(replies.Wait(early), 7);

    // Answer and the Wait below can run in either order, and both must give 2.
    std::thread screen([&] { replies.Answer(late, 2); });
    EXPECT_EQ(replies.Wait(late), 2);
    screen.join();
}

TEST(ScreenRepliesTest, AnAnswerToATicketNobodyWaitsForIsDropped) {
    ScreenReplies replies;
    const auto first = replies.Open();
    replies.Answer(first, 1);
    EXPECT_EQ(replies.Wait(first), 1);
    replies.Answer(first, 5);  // late duplicate
    const auto second = replies.Open();
    replies.Answer(second, 3);
    EXPECT_EQ(replies.Wait(second), 3);
    EXPECT_EQ(replies.Wait(first), std::nullopt);
}

TEST(ScreenRepliesTest, AbandonWakesAWaiterAndLaterWaitsUntilResume) {
    ScreenReplies replies;
    const auto ticket = replies.Open();
    std::thread stopper([&] { replies.Abandon(); });
    EXPECT_EQ(replies.Wait(ticket), std::nullopt);  // would block for ever without the stop
    stopper.join();

    EXPECT_TRUE(replies.IsAbandoned());
    // Open still gives a ticket while abandoned, and the wait returns without blocking.
    EXPECT_EQ(replies.Wait(replies.Open()), std::nullopt);

    replies.Resume();
    EXPECT_FALSE(replies.IsAbandoned());
    const auto next = replies.Open();
    replies.Answer(next, 4);
    EXPECT_EQ(replies.Wait(next), 4);
}

TEST(ScreenRepliesTest, AnAnswerGivenBeforeTheStopStillCounts) {
    ScreenReplies replies;
    const auto ticket = replies.Open();
    replies.Answer(ticket, 9);
    replies.Abandon();
    EXPECT_EQ(replies.Wait(ticket), 9);
}

}  // namespace
}  // namespace Tessarix
