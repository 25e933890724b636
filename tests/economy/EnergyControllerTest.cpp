// Energy on the manual clock: the new game's fill, spending, restoring whole intervals, unlimited
// periods, offline and online synchronisations, and tear-down.
#include "economy/EnergyController.h"

#include <gtest/gtest.h>

#include "economy/EconomyTestSupport.h"
#include "platform/core/Clock.h"

namespace {

using EconomyTests::EconomyTest;

constexpr std::int64_t TicksPerSecond = Platform::TimeSpan::TicksPerSecond;

// Tests build their controller over `_data`, which it updates in place, so they can read the saved
// record directly.
class EnergyControllerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Ten energy at most, one per level and one back every 600 s; the expected counts below
        // follow from these numbers.
        _settings._isEnergyEnabled = true;
        _settings._energyMaxCount = 10;
        _settings._levelEnergyCost = 1;
        _settings._restoreEnergyCount = 1;
        _settings._restoreIntervalSeconds = 600;
        _settings._ftueFreeEnergyLevels = 0;
        _settings._energyOffersScreensAvailableAfterLevel = -1;
        // Offline synchronisations give up after this wait, which is why tests wait 3.2 s before
        // looking at the result.
        _settings._remoteTimeSynchronizationMaxWait = 3.0f;
    }
    /// One frame after a jump of `seconds`.
    void AdvanceSeconds(double seconds) { Advance(seconds * 1000.0); }
    /// Frames of 0.1 s until `seconds` of frame time have passed (a wait on frame time).
    void WaitSeconds(double seconds) {
        // Many short frames instead of one jump: 3.2 s takes 32 of them, or one more if the
        // rounded sum falls just short.
        for (double waited = 0.0; waited < seconds; waited += 0.1) Advance(100.0);
    }
    static std::int64_t Now() { return Platform::Clock::UtcNowTicks(); }

    Game::EnergySaveData _data;
    Game::EnergySettings _settings;
};

TEST_F(EnergyControllerTest, ANewGameStartsFullSpendsAndRestoresWholeIntervals) {
    // At 600 s per energy, 3000 s is five intervals, but two spent leave room for only two, so the
    // count stops at 10. With three spent, 7 are left and the two whole intervals in 1740 s make
    // 9.
    struct Case {
        const char* name;
        int spent;
        double secondsAfterTheFirstSpend;
        int restored;  // the count after the restoring frames
    } cases[] = {
        // 2.9 intervals: two batches; the 0.9 is lost.
        {"whole intervals", 2, 1740, 10},
        {"no more than the room left", 2, 3000, 10},
        {"part of the room", 3, 1740, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a save of its own, because the opening fill belongs to a new game.
        Game::EnergySaveData data;
        Game::EnergyController energy(data, _settings);
        EXPECT_EQ(energy.EnergyCount(), 10);
        EXPECT_EQ(energy.ActiveEnergyIAPOffer(), "free");
        RunFrames(2);
        EXPECT_EQ(energy.EnergyCount(), 10) << "the synchronisation of a full stock adds nothing";

        const auto firstSpend = Now();
        ASSERT_TRUE(energy.TryUseEnergy());
        AdvanceSeconds(60);
        // The remaining spends come 60 s after the first and must not move the start of the
        // interval.
        for (int i = 1; i < c.spent; ++i) ASSERT_TRUE(energy.TryUseEnergy());
        EXPECT_EQ(energy.EnergyCount(), 10 - c.spent);
        EXPECT_EQ(data.EnergyChangedTimeRemote, firstSpend) << "the interval runs from the first spend";

        // The 60 s already passed are taken off, so the jump ends at the case's time counted from
        // the first spend.
        AdvanceSeconds(c.secondsAfterTheFirstSpend - 60);
        RunFrames(2);
        EXPECT_EQ(energy.EnergyCount(), c.restored);
        // A lower bound rather than an exact time, as the synchronisation may land on a frame
        // after the jump.
        EXPECT_GE(data.EnergyChangedTimeRemote, firstSpend + static_cast<std::int64_t>(c.secondsAfterTheFirstSpend) * TicksPerSecond)
            << "the interval restarts at the synchronisation";
        energy.Dispose();
    }
}

TEST_F(EnergyControllerTest, UnlimitedPeriodsExtendFromTheirEndAndEndFree) {
    Game::EnergyController energy(_data, _settings);
    RunFrames(2);
    int changes = 0;
    auto changed = energy.EnergyChanged().Subscribe([&] { ++changes; });

    const auto start = Now();
    energy.SetEnergyUnlimited(120);
    EXPECT_EQ(energy.ActiveEnergyIAPOffer(), "vip2");
    EXPECT_EQ(_data.UnlimitedTimeEnded, start + 120 * Platform::TimeSpan::TicksPerMinute);
    EXPECT_TRUE(energy.IsUnlimited());
    EXPECT_TRUE(energy.TryUseEnergy());
    EXPECT_EQ(energy.EnergyCount(), 10) << "levels cost nothing while unlimited";

    // Leaves 10 of the 120 minutes. The next grant of 30 is added to the old end, not to the
    // present, which gives 40 minutes from `later`.
    AdvanceSeconds(110 * 60);
    const auto later = Now();
    energy.SetEnergyUnlimited(30);
    EXPECT_EQ(_data.UnlimitedTimeEnded, later + 40 * Platform::TimeSpan::TicksPerMinute) << "10 minutes left plus 30";
    EXPECT_EQ(energy.ActiveEnergyIAPOffer(), "vip0");

    // One minute past the extended end; the extra frame lets the controller notice it.
    AdvanceSeconds(41 * 60);
    RunFrames(1);
    EXPECT_FALSE(energy.IsUnlimited());
    EXPECT_EQ(energy.ActiveEnergyIAPOffer(), "free");
    // Three also means that the free TryUseEnergy above raised no change.
    EXPECT_EQ(changes, 3) << "two grants and the end";
}

TEST_F(EnergyControllerTest, SpendingWhenShortOpensThePopupAndChangesNothing) {
    Game::EnergyController energy(_data, _settings);
    RunFrames(2);
    // Leaves exactly 1, the cost of a level: the next use succeeds and the one after it is
    // refused.
    energy.ChangeEnergy(-9);
    ASSERT_TRUE(energy.TryUseEnergy()) << "exactly the cost";
    EXPECT_EQ(energy.EnergyCount(), 0);
    EXPECT_FALSE(energy.TryUseEnergy());
    EXPECT_EQ(energy.EnergyCount(), 0);
    EXPECT_EQ(_neighbours->calls.back(), "not enough energy popup");
}

TEST_F(EnergyControllerTest, OfflineAfterOnlineRecordsTheAttemptAndCountsLocallyAfterwards) {
    Game::EnergyController energy(_data, _settings);
    RunFrames(2);
    energy.ChangeEnergy(-5);
    _clock->synchronized = false;
    energy.SyncEnergy();
    // Outlasts the 3 s wait for network time, after which the synchronisation settles as offline.
    WaitSeconds(3.2);
    EXPECT_FALSE(_data.LastSynchronizationResult);
    EXPECT_EQ(energy.EnergyCount(), 5) << "the first offline synchronisation adds nothing";
    const auto attempt = _data.LastRemoteAttemptTime;
    EXPECT_GT(attempt, 0);

    // 1300 s holds two whole intervals of 600 s, so 5 becomes 7.
    AdvanceSeconds(1300);  // the restore timer ends and synchronises offline, from the local start
    WaitSeconds(3.2);
    EXPECT_EQ(energy.EnergyCount(), 7) << "two whole intervals of local time since the offline synchronisation";
    // Only the first offline synchronisation after an online one records the attempt; this second
    // one leaves its time alone.
    EXPECT_EQ(_data.LastRemoteAttemptTime, attempt);
}

TEST_F(EnergyControllerTest, AFirstStartOfflineThenOnlineGetsNoFreeRefill) {
    _clock->synchronized = false;
    Game::EnergyController energy(_data, _settings);
    WaitSeconds(3.2);
    energy.ChangeEnergy(-3);
    ASSERT_EQ(_data.EnergyChangedTimeRemote, 0) << "never written while offline";

    _clock->synchronized = true;
    AdvanceSeconds(100);
    // The remote time is still 0 here. Counting from it would give far more intervals than the 3
    // missing energy, so staying at 7 shows that the local time was used.
    energy.SyncEnergy();
    RunFrames(2);
    EXPECT_EQ(energy.EnergyCount(), 7) << "100 s of local time: no interval, and no refill from year 1";
    EXPECT_TRUE(_data.LastSynchronizationResult);
}

TEST_F(EnergyControllerTest, DisposeCancelsEveryWaitingSynchronisation) {
    _clock->synchronized = false;
    // Marks the opening fill as done, so the controller keeps the stored 4 instead of filling up
    // to 10.
    _data.IsNewGameEnergyAdded = true;
    _data.EnergyCount = 4;
    Game::EnergyController energy(_data, _settings);
    energy.SyncEnergy();
    energy.SyncEnergy();
    const auto local = _data.EnergyChangedTimeLocal;
    energy.Dispose();
    // Longer than the 3 s wait, so a synchronisation that survived Dispose would have finished and
    // set the result to false.
    WaitSeconds(5);
    EXPECT_TRUE(_data.LastSynchronizationResult) << "no synchronisation wrote the record";
    EXPECT_EQ(_data.EnergyChangedTimeLocal, local);
    EXPECT_EQ(_data.EnergyCount, 4);
}

TEST_F(EnergyControllerTest, SumsAndConversionsSaturate) {
    Game::EnergyController energy(_data, _settings);
    // Added to the 10 of a new game this would overflow, so the sum stops at the largest value. It
    // also shows that ChangeEnergy isn't held to the maximum of 10.
    energy.ChangeEnergy(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(energy.EnergyCount(), std::numeric_limits<std::int32_t>::max());
    struct Case {
        double seconds, interval;
        std::int32_t intervals;
    };
    // Fractions are cut towards zero: -1740 / 600 is -2.9 and gives -2, not -3. Finite quotients
    // out of range stop at the nearer limit, while infinity and NaN both give the minimum, even
    // though the infinity is positive.
    const Case cases[] = {
        {1740, 600, 2},
        {-1740, 600, -2},
        {1.0, 0.0, std::numeric_limits<std::int32_t>::min()},  // +infinity, as the game always did
        {0.0, 0.0, std::numeric_limits<std::int32_t>::min()},  // NaN
        {1e300, 1.0, std::numeric_limits<std::int32_t>::max()},
        {-1e300, 1.0, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " / " + std::to_string(c.interval));
        EXPECT_EQ(Game::EnergyController::WholeIntervals(c.seconds, c.interval), c.intervals);
    }
}

TEST_F(EnergyControllerTest, UnlimitedTextJoinsHoursAndMinutes) {
    // A part that is zero is left out along with its unit, so 120 gives "2h" and 45 gives "45m";
    // zero and negative minutes give an empty text.
    const std::pair<int, const char*> cases[] = {{90, "1h 30m"}, {120, "2h"}, {45, "45m"}, {60, "1h"}, {59, "59m"}, {0, ""}, {-5, ""}};
    for (const auto& [minutes, text] : cases) {
        SCOPED_TRACE(minutes);
        EXPECT_EQ(Game::EnergyController::CreateUnlimitedEnergyStringUI(minutes, "h", "m"), text);
    }
}

}  // namespace
