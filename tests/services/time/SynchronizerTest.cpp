/*
 * Checks when a synchronizer calls its function, which receives the current time and sets the
 * delay until its next run. Sync runs the function at once, within the call, and a later run comes
 * from the frame loop once the delay has passed. The tests therefore move the loop to just before
 * and just after a due time and count the recorded runs.
 */
#include "services/time/Synchronizer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "services/time/TimeManager.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using Wendax::Timing::Synchronizer;

class SynchronizerTest : public TestSupport::FrameLoopTest {
protected:
    /// A synchronizer whose function records each run's real time and asks for `delay` again.
    std::unique_ptr<Synchronizer> Make(double delay) {
        // Both lists grow together, so one index describes the same run in each. The function
        // writes to the fixture, which must outlive the synchronizer.
        return std::make_unique<Synchronizer>([this, delay](Platform::DateTime now, double& next) {
            runs.push_back(Loop().RealtimeSinceStartup());
            clock.push_back(now);
            next = delay;
        });
    }

    TestSupport::TempDataFolder data;
    std::vector<double> runs;
    std::vector<Platform::DateTime> clock;
};

TEST_F(SynchronizerTest, DelaysThatAreNoTimeScheduleNothing) {
    for (double delay : {std::numeric_limits<double>::max(), 0.0, -1.0}) {
        SCOPED_TRACE(delay);
        // The list is shared by all three delays, so each must start from an empty one.
        runs.clear();
        auto synchronizer = Make(delay);
        EXPECT_TRUE(runs.empty()) << "made, not run";
        synchronizer->Sync();
        Loop().RunFor(10000);
        EXPECT_EQ(runs.size(), 1u);
    }
}

// Real time: the time scale does not stop it. The function sees the game clock.
TEST_F(SynchronizerTest, RunsAgainAfterItsDelayOfRealTimeEvenAtTimeScaleZero) {
    Loop().SetTimeScale(0);
    auto synchronizer = Make(2.5);
    const double start = Loop().RealtimeSinceStartup();
    synchronizer->Sync();
    // Runs fall due at 0, 2.5 and 5 s; the stops at 2.4, 2.6 and 5.1 s lie on either side of them.
    Loop().RunFor(2400);
    ASSERT_EQ(runs.size(), 1u);
    Loop().RunFor(200);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[1] - start, 2.5, 0.05);
    Loop().RunFor(2500);
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_NEAR((clock[1] - clock[0]).TotalSeconds(), 2.5, 0.05) << "the game clock runs on real time";
}

TEST_F(SynchronizerTest, AnInterruptCancelsThePendingWaitAndDisposeEndsThemAll) {
    auto synchronizer = Make(2.0);
    synchronizer->Sync();
    Loop().RunFor(1000);
    // Runs at 1 s and moves the next run from 2 s to 3 s. The stop at 2.5 s would show a leftover
    // first wait, and the one at 3.1 s shows the new wait.
    synchronizer->Sync(true);
    Loop().RunFor(1500);
    EXPECT_EQ(runs.size(), 2u) << "the first wait would have run at 2 s";
    Loop().RunFor(600);
    EXPECT_EQ(runs.size(), 3u) << "the new one at 1 + 2 s";

    synchronizer->Sync();
    EXPECT_EQ(runs.size(), 4u);
    Loop().RunFor(1000);
    synchronizer->Dispose();
    Loop().RunFor(5000);
    EXPECT_EQ(runs.size(), 4u);
    synchronizer.reset();
    RunFrames(2);
}

}  // namespace
