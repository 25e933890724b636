// A contest read back from the save keeps the state it was saved in, each of them.
#include <gtest/gtest.h>

#include <string>

#include "contests/liveops/LiveOpsModel.h"
#include "platform/core/Console.h"
#include "state/LiveOpsSaveData.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::Contests::State;

class LiveOpsSavedStateTest : public TestSupport::FrameLoopTest {};

TEST_F(LiveOpsSavedStateTest, EverySavedContestStateIsRestoredAsItself) {
    Platform::ConsoleCapture console;
    // The save holds the state as a plain integer, so the loop walks 1 to 8 and casts each value
    // back to State; 0 is not tried.
    for (std::int32_t value = 1; value <= 8; ++value) {
        SCOPED_TRACE("saved state " + std::to_string(value));
        Game::LiveOpsEventData saved;
        saved.State = value;
        saved.RoomName = "Kitchen_M_Contest";
        const Game::Contests::LiveOpsEvent contest(nullptr, saved);
        EXPECT_EQ(static_cast<State>(value), contest.CurrentState());
        EXPECT_EQ(static_cast<State>(value), contest.PreviousUIState);
    }
    // The capture spans the whole loop, so a single "is unknown" message from any of the eight
    // restores fails the test.
    EXPECT_EQ(0u, console.Count("is unknown")) << "no known state is taken for a damaged one";
}

}  // namespace
