// The game clock across launches: the first value, the resumption from the last save after time
// offline, re-basing at every save, and the stored text of whole Unix seconds.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/data/DateTime.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/time/TimeManager.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace {

using Platform::Clock;
using Platform::DateTime;
using Platform::TimeSpan;
using Wendax::TimeManager;

class TimeManagerTest : public TestSupport::FrameLoopTest {
protected:
    // The clock saves into the preferences: they go to a folder of the test's own.
    TestSupport::TempDataFolder _folder{TestSupport::TestContent::None};
    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::PlayerPrefs::DeleteAll();
        TimeManager::ResetForTests();
    }
    static DateTime Device() { return DateTime::UtcNow(); }
    static DateTime WholeSeconds(DateTime t) { return DateTime::FromUnixTimeSeconds(t.ToUnixTimeSeconds()); }
    /// What a new run of the game finds: the preferences from disk, the clock unloaded.
    static void Relaunch() {
        Platform::PlayerPrefs::Reload();
        TimeManager::ResetForTests();
    }
};

TEST_F(TimeManagerTest, FirstLaunchOfflineStartsFromTheDeviceTimeInWholeSeconds) {
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(TimeManager::UTS));
    const auto start = Device();
    TimeManager::Initialize();
    const auto text = Platform::PlayerPrefs::GetString(TimeManager::UTS);
    EXPECT_EQ(text, std::to_string(start.ToUnixTimeSeconds())) << "whole Unix seconds as text";
    EXPECT_EQ(TimeManager::UtcNow(), WholeSeconds(start));
}

TEST_F(TimeManagerTest, RelaunchAfterTwoDaysOfflineContinuesFromTheLastSave) {
    TimeManager::Initialize();
    const auto base = TimeManager::UtcNow();
    Advance(100000);
    TimeManager::SaveTime();  // the pause after 100 s of play
    EXPECT_EQ(TimeManager::UnixTimestamp(), (base + TimeSpan::FromSeconds(100)).ToUnixTimeSeconds());
    Advance(5000);
    EXPECT_EQ(TimeManager::UtcNow(), base + TimeSpan::FromSeconds(105)) << "re-based, running on";

    Clock::SetDeviceUtcTicks((Device() + TimeSpan::FromDays(2)).Ticks());
    Relaunch();
    TimeManager::Initialize();
    EXPECT_EQ(TimeManager::UtcNow(), base + TimeSpan::FromSeconds(100)) << "the saved value, not the device's";
    Advance(30000);
    EXPECT_EQ(TimeManager::UtcNow(), base + TimeSpan::FromSeconds(130)) << "only this run's real time";
}

TEST_F(TimeManagerTest, UnreadableOrFutureProofValuesOfTheStoredSeconds) {
    struct Case {
        const char* stored;
        std::int64_t reads;
    } cases[] = {{"", 0}, {"soon", 0}, {"12x", 0}, {"4102444800", 4102444800}};  // the last is 2100
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Platform::PlayerPrefs::SetString(TimeManager::UTS, c.stored);
        EXPECT_EQ(TimeManager::UnixTimestamp(), c.reads);
    }
    Platform::PlayerPrefs::SetString(TimeManager::UTS, "garbage");
    TimeManager::Initialize();
    EXPECT_EQ(TimeManager::UnixTimestamp(), Device().ToUnixTimeSeconds()) << "an unreadable value is replaced";

    TimeManager::SaveTime(DateTime::FromUnixTimeSeconds(4102444800));
    Relaunch();
    TimeManager::Initialize();
    EXPECT_EQ(TimeManager::UtcNow().ToUnixTimeSeconds(), 4102444800) << "past 2038";
}

TEST_F(TimeManagerTest, NothingIsSavedBeforeTheClockHasABase) {
    TimeManager::SaveTime();
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(TimeManager::UTS));
    EXPECT_EQ(TimeManager::UtcNow(), Device()) << "the device time stands in until then";
}

}  // namespace
