/*
 * Checks the frame-rate sampling and what is built on it: spike counts for named tags and screens,
 * and the sample text that the "fps" report carries. The routine takes one smoothed sample a
 * second and adds a spike to what is open when the sample is at or below the threshold. Tests
 * choose a frame rate on either side of it, 8 or 64 a second against the default 20. Sampling has
 * to be started first, because tags and screens are ignored while it is off.
 */
#include "sdk/PerfomanceManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PerformanceTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/data/DateTime.h"
#include "sdk/Zentrik.h"

namespace {

using namespace ZentrikSdk;

class PerfomanceManagerTest : public SdkTests::PerformanceTest {
protected:
    /// Seconds sampled as spikes (8 frames a second: every sample at or below 20).
    void SpikeSeconds(int seconds) { RunSeconds(seconds, 8); }
    /// Seconds sampled well above the threshold.
    void SmoothSeconds(int seconds) { RunSeconds(seconds, 64); }
    // Gives the first tag of that name in list order, or null when none is open. A plain and a
    // timed tag can share a name, so the order matters.
    const TagItem* OpenTag(const std::string& name) {
        for (const auto& tag : PerfomanceManager::Tags())
            if (tag.Name == name) return &tag;
        return nullptr;
    }
};

TEST_F(PerfomanceManagerTest, TheFirstSampleSmoothsFromZeroAndAZeroFrameTimeGivesNone) {
    StartSampling();
    // A frame of 1/30 s is a tick short of it: the seconds sampled are the 31st and 62nd frames.
    RunSeconds(3, 30);
    // The smoothed frame time climbs from zero, so it is too short at first and the rate reads
    // high: 31, then 30. A third sample would need frame 93, and only 90 run.
    EXPECT_EQ("31,30", PerfomanceManager::GetLastFPS());
    EXPECT_EQ("", PerfomanceManager::GetLastFPS()) << "taken";
}

TEST_F(PerfomanceManagerTest, ASecondWithoutAFrameTimeHasNoSampleAndNoSpike) {
    // With the steps off the smoothed frame time stays at zero while the routine goes on checking.
    _host->runSteps = false;
    StartSampling();
    Zentrik::startFPSTag("t");
    Advance(1000);
    Advance(1000);
    EXPECT_EQ("", PerfomanceManager::GetLastFPS());
    ASSERT_NE(nullptr, OpenTag("t"));
    EXPECT_EQ(0, OpenTag("t")->Spikes) << "an infinite rate is no spike";
}

TEST_F(PerfomanceManagerTest, ASampleAtTheThresholdIsASpike) {
    struct Case {
        const char* name;
        int framesPerSecond;
        std::string samples;
        int spikes;
    };
    // 20 a second converges to 20 from its second sample on; 25 stays above.
    const Case cases[] = {{"at 20", 20, "23,20,20", 2}, {"at 25", 25, "27,25,25", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Smoothing has to begin at zero again, or the second case would not start with 27.
        Platform::ProcessState::ResetForTests();
        SetUp();
        StartSampling();
        Zentrik::startFPSTag("t");
        RunSeconds(3, c.framesPerSecond);
        EXPECT_EQ(c.samples, PerfomanceManager::GetLastFPS());
        ASSERT_NE(nullptr, OpenTag("t"));
        EXPECT_EQ(c.spikes, OpenTag("t")->Spikes);
    }
}

TEST_F(PerfomanceManagerTest, APlainTagIsReportedOnlyAboveTheSpikeLimitWithADebugLine) {
    Runtime().debug = 1;
    // With the offset at zero and the clock pinned, the time in the debug line can be compared as
    // text.
    Platform::Clock::SetLocalUtcOffset(Platform::TimeSpan::Zero());
    Platform::Clock::SetDeviceUtcTicks(Platform::DateTime(2026, 12, 26, 13, 5, 2, Platform::DateTimeKind::Utc).Ticks());
    StartSampling();
    Zentrik::startFPSTag("four");
    SpikeSeconds(4);
    Zentrik::endFPSTag("four");
    EXPECT_TRUE(Events("fps_tag").empty()) << "4 spikes are not above the limit of 4";
    EXPECT_EQ(nullptr, OpenTag("four")) << "ended all the same";

    // Set back because the first tag has moved the clock on. The second tag lasts 5 + 2 = 7 s, so
    // it ends at 13:05:09, which the line writes on a 12-hour clock as 01:05:09.
    Platform::Clock::SetDeviceUtcTicks(Platform::DateTime(2026, 12, 26, 13, 5, 2, Platform::DateTimeKind::Utc).Ticks());
    Zentrik::startFPSTag("t");
    SpikeSeconds(5);
    // Smooth seconds lengthen the tag without adding spikes: 5 spikes in a duration of 7.
    SmoothSeconds(2);
    Zentrik::endFPSTag("t");
    auto events = Events("fps_tag");
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(5, events[0].Int(1));
    EXPECT_EQ(7, events[0].Int(2));
    EXPECT_EQ("t", events[0].Text(5));
    EXPECT_EQ(std::vector<std::string>{"Tag: t; extra: manual; spikes: 5; duration: 7; time: 2026-12-26 01:05:09"},
              PerfomanceManager::LastTrackedTags());
}

TEST_F(PerfomanceManagerTest, OnlyDebugUsersKeepTagLines) {
    StartSampling();
    Zentrik::startFPSTag("t");
    SpikeSeconds(5);
    Zentrik::endFPSTag("t");
    // The event does not depend on the debug switch; only the kept line does.
    EXPECT_EQ(1u, Events("fps_tag").size());
    EXPECT_TRUE(PerfomanceManager::LastTrackedTags().empty());
}

TEST_F(PerfomanceManagerTest, ATimedTagWithASpikeIsReportedWhenItRunsOut) {
    StartSampling();
    // The three tags run side by side and see the same samples: "now" closes at the first check,
    // "quiet" after two smooth seconds, and "burst" gets its spike in its third and last second.
    Zentrik::startTimeFPSTag("quiet", 2);
    Zentrik::startTimeFPSTag("burst", 3);
    Zentrik::startTimeFPSTag("now", 0);
    SmoothSeconds(1);
    EXPECT_EQ(nullptr, OpenTag("now")) << "a timed tag of 0 seconds runs out at the next check";
    SmoothSeconds(1);
    EXPECT_EQ(nullptr, OpenTag("quiet")) << "run out without a spike: closed, not reported";
    SpikeSeconds(1);
    EXPECT_EQ(nullptr, OpenTag("burst"));
    auto events = Events("fps_tag");
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ("burst", events[0].Text(5));
    // A plain tag needs more than 4 spikes for the same event.
    EXPECT_EQ(1, events[0].Int(1)) << "one spike is enough for a timed tag";
    EXPECT_EQ(3, events[0].Int(2));
    EXPECT_TRUE(PerfomanceManager::Tags().empty());
}

TEST_F(PerfomanceManagerTest, OpeningAnOpenTagEndsItFirst) {
    StartSampling();
    Zentrik::startFPSTag("t");
    SpikeSeconds(5);
    Zentrik::startFPSTag("t");
    EXPECT_EQ(1u, Events("fps_tag").size()) << "the old tag is reported";
    ASSERT_EQ(1u, PerfomanceManager::Tags().size());
    // The new tag counts from zero; the five spikes left with the old one.
    EXPECT_EQ(0, OpenTag("t")->Spikes);

    Zentrik::startTimeFPSTag("t", 10);
    EXPECT_EQ(2u, PerfomanceManager::Tags().size()) << "a timed tag opens beside a plain one";
    // Both open tags are named "t". The plain one was opened first and is the one that ends.
    Zentrik::endFPSTag("t");
    ASSERT_EQ(1u, PerfomanceManager::Tags().size());
    EXPECT_TRUE(PerfomanceManager::Tags()[0].IsTimeTag) << "the first in order was ended";
    Zentrik::endFPSTag("unknown");
}

TEST_F(PerfomanceManagerTest, AScreenWithTooManySpikesIsReportedWhenTheScreenChanges) {
    StartSampling();
    Zentrik::trackScreen("map");
    SpikeSeconds(5);
    // The change of screen closes "map" with its 5 spikes in 5 s and opens "level".
    Zentrik::trackScreen("level");
    auto events = Events("fps_screen");
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(5, events[0].Int(1));
    EXPECT_EQ(5, events[0].Int(2));
    EXPECT_EQ("map", events[0].Text(5));

    // The count starts anew for each screen: carried over, it would be 9 here and "level" would be
    // reported.
    SpikeSeconds(4);
    Zentrik::trackScreen("map");
    EXPECT_EQ(1u, Events("fps_screen").size()) << "4 spikes are not above the limit";
}

TEST_F(PerfomanceManagerTest, TheRoutineStartsOnlyBelowTheAppFrameRate) {
    struct Case {
        const char* name;
        int targetFrameRate;
        int minRate;
        const char* event;
        std::vector<int> params;
    };
    // The three numbers are the app's rate, the threshold in use and the spike limit. A minimum of
    // 0 stands for the default 20. A threshold of 60 at a rate of 60 would make every normal
    // sample a spike, so the routine refuses it and reports 0 as the limit.
    const Case cases[] = {
        {"threshold below the rate", 60, 25, "fps_routine", {60, 25, 6}},
        {"no target counts as 60", -1, 0, "fps_routine", {60, 20, 6}},
        {"threshold at the rate", 60, 60, "fps_error", {60, 60, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::ProcessState::ResetForTests();
        SetUp();
        Loop().SetTargetFrameRate(c.targetFrameRate);
        PerfomanceManager::StartFPSRoutine(*_host, 1, c.minRate, 6);
        EXPECT_EQ(std::vector<std::string>{c.event}, EventNames());
        auto events = Events(c.event);
        ASSERT_EQ(1u, events.size());
        EXPECT_EQ(c.params, (std::vector<int>{events[0].Int(1), events[0].Int(2), events[0].Int(3)}));
        Zentrik::startFPSTag("t");
        // Compared through std::string, since two char pointers would compare addresses and not
        // the text.
        EXPECT_EQ(c.event == std::string("fps_routine"), PerfomanceManager::IsEnabled());
        EXPECT_EQ(PerfomanceManager::IsEnabled() ? 1u : 0u, PerfomanceManager::Tags().size());
    }
}

TEST_F(PerfomanceManagerTest, WhileDisabledTagsAndScreensAreIgnored) {
    // The first argument is the switch; the threshold and the limit are valid, so nothing else
    // keeps the routine from starting.
    PerfomanceManager::StartFPSRoutine(*_host, 0, 20, 4);
    Zentrik::startFPSTag("t");
    Zentrik::startTimeFPSTag("timed", 5);
    Zentrik::trackScreen("map");
    RunSeconds(3, 8);
    EXPECT_TRUE(PerfomanceManager::Tags().empty());
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(PerfomanceManagerTest, TheSamplesAreDroppedOncePastAThousandCharacters) {
    // "100" and 249 times ",100": 999 characters.
    for (int i = 0; i < 250; ++i) PerfomanceManager::SaveFPS(100);
    // One more ",100" would make 1003 characters. The whole text goes, the new sample included.
    PerfomanceManager::SaveFPS(100);
    EXPECT_EQ("", PerfomanceManager::GetLastFPS());
    // Collecting goes on from empty, and 999 characters are still kept.
    for (int i = 0; i < 250; ++i) PerfomanceManager::SaveFPS(100);
    EXPECT_EQ(999u, PerfomanceManager::GetLastFPS().size());
}

TEST_F(PerfomanceManagerTest, TheFpsReportCarriesTheSamplesSinceTheLastOne) {
    StartSampling();
    FpsCounter::ReportFpsRoutine(*_host);
    RunSeconds(20, 64);
    auto events = Events("fps");
    ASSERT_EQ(1u, events.size());
    const auto samples = events[0].Text(5);
    // 19 commas separate 20 samples, so the sample of the twentieth second is already in the
    // report sent in that second.
    EXPECT_EQ(19, std::count(samples.begin(), samples.end(), ',')) << samples;
    EXPECT_EQ("", PerfomanceManager::GetLastFPS());
}

}  // namespace
