/*
 * Checks how frame rates are counted into a histogram of twelve bins and how named segments
 * collect and send it. The first tests feed a sampler directly. The later ones open a segment, run
 * frames of a known length and end it, then read the performance event that the end sends. The
 * last test reaches the same segments through the level, stage and chunk tracking calls, which
 * also open and close performance tags.
 */
#include "sdk/ZTPerformanceTrackerService.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "PerformanceTestSupport.h"
#include "sdk/Zentrik.h"

namespace {

using namespace ZentrikSdk;
using Sampler = ZTPerformanceTrackerService::SegmentSampler;

class ZTPerformanceTrackerServiceTest : public SdkTests::PerformanceTest {
protected:
    void SetUp() override {
        PerformanceTest::SetUp();
        // Segments open only while this switch is on, so it is set for every test after the base
        // set-up. The test of the switched-off state sets it back to 0.
        Runtime().zt_performance_service_enabled = 1;
    }
};

// A rate is divided by ten and the result is held within bins 0 to 11. So 59.9 falls into bin 5,
// 120 would be bin 12 but stays in 11, and -5 lands in 0. An infinite rate, as a zero frame time
// gives, also counts in the last bin.
TEST_F(ZTPerformanceTrackerServiceTest, EachRateFallsIntoItsBinOfTen) {
    struct Case {
        const char* name;
        float fps;
        std::size_t bin;
    };
    const Case cases[] = {
        {"negative", -5.0f, 0},
        {"zero", 0.0f, 0},
        {"just below ten", 9.99f, 0},
        {"ten", 10.0f, 1},
        {"59.9", 59.9f, 5},
        {"119.9", 119.9f, 11},
        {"120", 120.0f, 11},
        {"a zero frame time", std::numeric_limits<float>::infinity(), 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sampler for each case, so the whole histogram can be compared with a single 1 in
        // the expected bin.
        Sampler sampler;
        sampler.Update(c.fps);
        std::array<std::int32_t, 12> expected{};
        expected[c.bin] = 1;
        EXPECT_EQ(expected, sampler.GetFpsHistogram());
    }
}

// Unlike infinity, NaN has no bin to fall into. The update must leave the histogram untouched and
// raise one report instead.
TEST_F(ZTPerformanceTrackerServiceTest, ARateThatIsNoNumberIsReportedAndNotCounted) {
    Sampler sampler;
    sampler.Update(std::nanf(""));
    EXPECT_EQ((std::array<std::int32_t, 12>{}), sampler.GetFpsHistogram());
    auto reports = Events("zt_engine_exception");
    ASSERT_EQ(1u, reports.size());
    EXPECT_TRUE(reports[0].Text(5).starts_with("[FPSTracker]: Update ")) << reports[0].Text(5);
}

TEST_F(ZTPerformanceTrackerServiceTest, AnEndedSegmentSendsItsHistogramWithItsTwoTags) {
    // This target rate is expected back as the first number checked in the event.
    Loop().SetTargetFrameRate(60);
    ZTPerformanceTrackerService::Start("level", "level_started");
    // Three frames at 64 a second count in bin 6, and the two at 16 count in bin 1. That gives the
    // 3 and the 2 in the histogram text below.
    RunFramesOf(3, PerSecond(64));
    RunFramesOf(2, PerSecond(16));
    ZTPerformanceTrackerService::End("level", "level_completed");
    auto events = Events("zt_fps_performance");
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(60, events[0].Int(1));
    EXPECT_EQ(R"({"fps":[0,2,0,0,0,0,3,0,0,0,0,0]})", events[0].Text(5));
    EXPECT_EQ("[level_started - level_completed]", events[0].Text(6));
    EXPECT_EQ(0u, ZTPerformanceTrackerService::OpenSegmentCount());
}

TEST_F(ZTPerformanceTrackerServiceTest, ASegmentStartedTwiceKeepsCountingAndAnUnknownEndIsIgnored) {
    ZTPerformanceTrackerService::Start("stage", "stage_started");
    RunFramesOf(2, PerSecond(64));
    // The segment is already open, so this start changes nothing: the first tag stays and the
    // count goes on from 2 to 3.
    ZTPerformanceTrackerService::Start("stage", "again");
    RunFramesOf(1, PerSecond(64));
    ASSERT_NE(nullptr, ZTPerformanceTrackerService::FindSegment("stage"));
    EXPECT_EQ("stage_started", ZTPerformanceTrackerService::FindSegment("stage")->Tag);
    EXPECT_EQ(3, ZTPerformanceTrackerService::FindSegment("stage")->fpsBins[6]);
    // Ending a name that was never started sends no event and must not close the open "stage"
    // segment.
    ZTPerformanceTrackerService::End("chunk", "chunk_completed");
    EXPECT_TRUE(Events("zt_fps_performance").empty());
    EXPECT_EQ(1u, ZTPerformanceTrackerService::OpenSegmentCount());
}

// With the switch off the start opens nothing, so the matching end has nothing to send and the
// frames in between leave no trace.
TEST_F(ZTPerformanceTrackerServiceTest, SwitchedOffByTheRemoteConfigurationNothingOpens) {
    Runtime().zt_performance_service_enabled = 0;
    ZTPerformanceTrackerService::Start("level", "level_started");
    RunFramesOf(2, PerSecond(64));
    ZTPerformanceTrackerService::End("level", "level_completed");
    EXPECT_EQ(0u, ZTPerformanceTrackerService::OpenSegmentCount());
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(ZTPerformanceTrackerServiceTest, LevelStageAndChunkEventsOpenAndEndTagsAndSegments) {
    StartSampling();
    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<void()> end;
        // The tag and its extra text are looked up in the tag list, while the segment is looked up
        // by its own name. The two can differ: an extra level is tagged "level" with "extraLevel"
        // but its segment is "extra", and stage 3 is tagged "level" with "stage_3".
        const char* tag;
        const char* tagExtra;
        const char* segment;
        const char* range;
    };
    const Case cases[] = {
        {"level", [] { Zentrik::trackLevelStarted(7); }, [] { Zentrik::trackLevelCompleted(7, 100); }, "level", "7",
         "level", "[level_started - level_completed]"},
        {"failed level", [] { Zentrik::trackLevelStarted("tag", 8); }, [] { Zentrik::trackLevelFailed(8, 0); },
         "level", "8", "level", "[level_started - level_failed]"},
        {"extra level", [] { Zentrik::trackLevelExtraStarted(); }, [] { Zentrik::trackLevelExtraCompleted(5); },
         "level", "extraLevel", "extra", "[extra_started - extra_completed]"},
        {"stage", [] { Zentrik::trackLevelStageStarted(3); }, [] { Zentrik::trackLevelStageFailed(3, 0); }, "level",
         "stage_3", "stage", "[stage_started - stage_failed]"},
        {"chunk", [] { Zentrik::trackChunkStarted("room", 2); }, [] { Zentrik::trackChunkCompleted(); }, "chunk",
         "room|2", "chunk", "[chunk_started - chunk_completed]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        ASSERT_EQ(1u, PerfomanceManager::Tags().size());
        EXPECT_EQ(c.tag, PerfomanceManager::Tags()[0].Name);
        EXPECT_EQ(c.tagExtra, PerfomanceManager::Tags()[0].Extra);
        EXPECT_NE(nullptr, ZTPerformanceTrackerService::FindSegment(c.segment));
        RunFramesOf(1, PerSecond(64));
        c.end();
        // The end must clear both the tag and the segment. Anything left open would break the next
        // case, which expects exactly one tag after its start.
        EXPECT_TRUE(PerfomanceManager::Tags().empty());
        EXPECT_EQ(0u, ZTPerformanceTrackerService::OpenSegmentCount());
        auto events = Events("zt_fps_performance");
        ASSERT_FALSE(events.empty());
        // The native side is not restarted between cases, so events pile up and only the last one
        // belongs to this case.
        EXPECT_EQ(c.range, events.back().Text(6));
    }
}

}  // namespace
