#include "services/haptics/CommonHapticService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HapticsTestSupport.h"
#include "services/haptics/HapticServiceExtensions.h"

namespace {

using namespace Wendax;
using HapticsTests::CountingEmphasisModule;
using HapticsTests::RecordingModule;
using Kinds = std::vector<HapticFeedbackType>;

class CommonHapticServiceTest : public HapticsTests::HapticsTest {
protected:
    // Held by the fixture as well as the service, so the recorded list can still be read after a
    // service is gone.
    std::shared_ptr<RecordingModule> module = std::make_shared<RecordingModule>();
};

TEST_F(CommonHapticServiceTest, KindsOnlyEmphasisCanGiveAreDegradedWithoutIt) {
    struct Case {
        HapticFeedbackType kind;
        bool emphasis;
        Kinds played;
    };
    // Without emphasis a rigid impact becomes a medium one and a soft light impact a light one,
    // while SoftNoneImpact has no substitute and is dropped. Warning is a plain kind and passes
    // unchanged. None plays nothing even with emphasis.
    const Case cases[] = {
        {HapticFeedbackType::SoftNoneImpact, false, {}},
        {HapticFeedbackType::SoftNoneImpact, true, {HapticFeedbackType::SoftNoneImpact}},
        {HapticFeedbackType::RigidImpact, false, {HapticFeedbackType::MediumImpact}},
        {HapticFeedbackType::RigidImpact, true, {HapticFeedbackType::RigidImpact}},
        {HapticFeedbackType::SoftLightImpact, false, {HapticFeedbackType::LightImpact}},
        {HapticFeedbackType::SoftLightImpact, true, {HapticFeedbackType::SoftLightImpact}},
        {HapticFeedbackType::Warning, false, {HapticFeedbackType::Warning}},
        {HapticFeedbackType::None, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (c.emphasis ? " with emphasis" : " without emphasis"));
        auto recording = std::make_shared<RecordingModule>();
        // A lock duration of zero keeps the rate limit out of these cases.
        auto service = MakeService(recording, 0.0f, c.emphasis ? std::make_shared<CountingEmphasisModule>() : nullptr);
        service->DoFeedback(c.kind);
        EXPECT_EQ(c.played, recording->played);
    }
}

TEST_F(CommonHapticServiceTest, AnEmphasisBackendThatReportsNoSupportCountsAsNone) {
    auto emphasis = std::make_shared<CountingEmphasisModule>();
    // The backend is present but says it cannot play, so presence alone must not be enough for the
    // service to use it.
    emphasis->supported = false;
    auto service = MakeService(module, 0.0f, emphasis);
    EXPECT_FALSE(service->IsEmphasisSupported());
    service->DoFeedback(HapticFeedbackType::RigidImpact);
    service->DoCustomFeedback({0.5f, 0.5f}, HapticFeedbackType::Failure);
    service->StartContinuousFeedback({1, 1, 1});
    // Two of the three calls leave a trace: the rigid impact is degraded, and the custom feedback
    // falls back to the kind passed with it. Continuous feedback has no plain substitute and plays
    // nothing.
    EXPECT_EQ((Kinds{HapticFeedbackType::MediumImpact, HapticFeedbackType::Failure}), module->played);
    EXPECT_EQ(0, emphasis->custom + emphasis->started);
}

TEST_F(CommonHapticServiceTest, TheRateLockIsTakenBeforeDegrading) {
    struct Step {
        double atMs;
        HapticFeedbackType kind;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Kinds played;
    };
    const auto light = HapticFeedbackType::LightImpact;
    // The lock lasts 500 ms. In the first case the call at 200 ms is dropped and does not prolong
    // the lock; if it did, the lock would last until 700 ms and the call at 600 ms would be lost
    // too. In the second, SoftNoneImpact plays nothing at 0 ms yet still blocks the call at 200
    // ms, leaving only the one at 600 ms. In the third, a call at exactly 500 ms already passes.
    const Case cases[] = {
        {"a second feedback inside the lock is dropped", {{0, light}, {200, light}, {600, light}}, {light, light}},
        {"a feedback the device cannot give still takes the lock",
         {{0, HapticFeedbackType::SoftNoneImpact}, {200, light}, {600, light}},
         {light}},
        {"the lock ends exactly at its duration", {{0, light}, {500, light}}, {light, light}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts its times from zero, so the clock must not carry over from the one
        // before.
        Platform::FrameLoop::Reset();
        auto recording = std::make_shared<RecordingModule>();
        auto service = MakeService(recording, 0.5f);
        double now = 0;
        for (const Step& step : c.steps) {
            // Steps hold absolute times while Advance takes a span: 0, 200 and 600 become advances
            // of 200 and 400.
            if (step.atMs > now) Advance(step.atMs - now);
            now = step.atMs;
            service->DoFeedback(step.kind);
        }
        EXPECT_EQ(c.played, recording->played);
    }
}

TEST_F(CommonHapticServiceTest, WhileDisabledNothingPlaysAndNoLockIsTaken) {
    auto service = MakeService(module, 0.5f);
    service->SetIsEnabled(false);
    EXPECT_FALSE(module->enabled) << "the switch reaches the backend";
    service->DoFeedback(HapticFeedbackType::Success);
    service->DoCustomFeedback({1, 1}, HapticFeedbackType::Success);
    EXPECT_TRUE(module->played.empty());
    service->SetIsEnabled(true);
    // No time has passed since the disabled calls, so this would be dropped by the 500 ms lock had
    // either of them taken it.
    service->DoFeedback(HapticFeedbackType::Success);
    EXPECT_EQ(Kinds{HapticFeedbackType::Success}, module->played);
}

TEST_F(CommonHapticServiceTest, WithoutABackendTheServiceIsUnsupportedAndSilent) {
    auto service = std::make_shared<CommonHapticService>();
    service->Run(HapticServiceConfig{}, nullptr, std::make_shared<CountingEmphasisModule>());
    // Enabling cannot make up for the missing backend, and the working emphasis module does not
    // stand in for it either.
    service->SetIsEnabled(true);
    EXPECT_FALSE(service->IsSupported());
    EXPECT_FALSE(service->IsEmphasisSupported()) << "no emphasis without a plain backend";
    service->DoMultipleFeedback({HapticFeedbackType::Selection, 3, 0.1f, "t"});
    // The options are valid in themselves, so it is the lack of support that keeps an entry from
    // being created.
    EXPECT_EQ(0u, service->ActiveMultipleFeedbackCount());
}

TEST_F(CommonHapticServiceTest, EmphasisCallsReachTheEmphasisBackendOnlyWhenEnabled) {
    auto emphasis = std::make_shared<CountingEmphasisModule>();
    auto service = MakeService(module, 0.0f, emphasis);
    HapticServiceExtensions::DoCustomFeedback(*service, 0.5f, 0.5f, HapticFeedbackType::Failure);
    HapticServiceExtensions::StartContinuousFeedback(*service, 1, 1, 2);
    HapticServiceExtensions::UpdateContinuousFeedback(*service, 0.5f, 1);
    EXPECT_EQ(1, emphasis->custom);
    EXPECT_EQ(1, emphasis->started);
    EXPECT_EQ(1, emphasis->updated);
    EXPECT_TRUE(module->played.empty()) << "no fallback when emphasis is supported";
    // Switched off while continuous feedback is running, so the service itself has to stop it.
    service->SetIsEnabled(false);
    EXPECT_EQ(1, emphasis->stopped) << "turning haptics off stops continuous feedback";
    service->StartContinuousFeedback({1, 1, 1});
    // While disabled, neither start nor stop is passed on, so both counters keep their values.
    service->StopContinuousFeedback();
    EXPECT_EQ(1, emphasis->started);
    EXPECT_EQ(1, emphasis->stopped);
}

TEST_F(CommonHapticServiceTest, RepetitionsThatCouldNeverPlayAreRejected) {
    // Comparisons with NaN are false, so a test such as "interval <= 0" would let it through; it
    // needs a case of its own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        HapticMultipleFeedbackOptions options;
    };
    const Case cases[] = {
        {"interval 0", {HapticFeedbackType::Selection, 3, 0.0f, "t"}},
        {"negative interval", {HapticFeedbackType::Selection, 3, -0.1f, "t"}},
        {"interval not a number", {HapticFeedbackType::Selection, 3, nan, "t"}},
        {"count 0", {HapticFeedbackType::Selection, 0, 0.1f, "t"}},
        {"kind None", {HapticFeedbackType::None, 3, 0.1f, "t"}},
    };
    auto service = MakeService(module);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service->DoMultipleFeedback(c.options);
        // Rejected means that no entry is created at all, not one that is dropped on a later
        // frame.
        EXPECT_EQ(0u, service->ActiveMultipleFeedbackCount());
    }
    HapticServiceExtensions::DoInfiniteFeedback(*service, HapticFeedbackType::Selection, "t");
    HapticServiceExtensions::DoMultipleFeedback(*service, HapticFeedbackType::Selection, 2, "t");
    EXPECT_EQ(0u, service->ActiveMultipleFeedbackCount()) << "the shortcuts without interval play nothing";
    // Frames are run before looking at the recorder, because a repetition started by mistake would
    // play from the loop.
    RunFrames(5);
    EXPECT_TRUE(module->played.empty());
}

TEST_F(CommonHapticServiceTest, ARepetitionPlaysItsCountIntervalApartThenDropsItsEntry) {
    auto service = MakeService(module);
    HapticServiceExtensions::DoMultipleFeedback(*service, HapticFeedbackType::Selection, 3, 0.1f, "t");
    EXPECT_EQ(1u, service->ActiveMultipleFeedbackCount());
    // Plays fall at about 0, 100 and 200 ms. The checks at 50, 150 and 250 ms lie midway between
    // them, so they do not depend on which frame a play lands in. The last 200 ms would reveal a
    // fourth play.
    Loop().RunFor(50);
    EXPECT_EQ(1u, module->played.size()) << "the first plays as the repetition starts";
    Loop().RunFor(100);
    EXPECT_EQ(2u, module->played.size());
    Loop().RunFor(100);
    EXPECT_EQ(3u, module->played.size());
    Loop().RunFor(200);
    EXPECT_EQ((Kinds(3, HapticFeedbackType::Selection)), module->played);
    EXPECT_EQ(0u, service->ActiveMultipleFeedbackCount());
}

TEST_F(CommonHapticServiceTest, StoppingByTagStopsOnlyThatTag) {
    auto service = MakeService(module);
    HapticServiceExtensions::DoMultipleFeedback(*service, HapticFeedbackType::Selection, 3, 0.1f, "t");
    HapticServiceExtensions::DoInfiniteFeedback(*service, HapticFeedbackType::Success, 0.1f, "other");
    Loop().RunFor(50);
    service->StopMultipleFeedback("T");
    EXPECT_EQ(2u, service->ActiveMultipleFeedbackCount()) << "tags compare case-sensitively";
    // The "t" entry was started with a count and is stopped through the infinite variant, so both
    // kinds of repetition share one set of tags.
    HapticServiceExtensions::StopInfiniteFeedback(*service, "t");
    EXPECT_EQ(1u, service->ActiveMultipleFeedbackCount());
    // Brings the total to 550 ms. The selection was stopped at 50 ms, before its second play at
    // 100 ms, while the other repetition has room for plays at 0, 100 and so on up to 500 ms; the
    // check asks for at least five of these six.
    Loop().RunFor(500);
    const auto selections = std::count(module->played.begin(), module->played.end(), HapticFeedbackType::Selection);
    EXPECT_EQ(1, selections) << "only the first selection played";
    EXPECT_GE(std::count(module->played.begin(), module->played.end(), HapticFeedbackType::Success), 5);
    service->StopMultipleFeedback("");
    EXPECT_EQ(0u, service->ActiveMultipleFeedbackCount());
}

TEST_F(CommonHapticServiceTest, TurningHapticsOffStopsEveryRepetition) {
    auto service = MakeService(module);
    HapticServiceExtensions::DoInfiniteFeedback(*service, HapticFeedbackType::Selection, 0.1f, "a");
    HapticServiceExtensions::DoInfiniteFeedback(*service, HapticFeedbackType::Success, 0.2f, "b");
    Loop().RunFor(300);
    service->SetIsEnabled(false);
    EXPECT_EQ(0u, service->ActiveMultipleFeedbackCount());
    // Taken after switching off, so that plays from the first 300 ms are not mistaken for new
    // ones.
    const auto playedBefore = module->played.size();
    service->SetIsEnabled(true);
    // Long enough for about ten more plays at 0.1 s and five at 0.2 s, had either entry survived
    // or been resumed.
    Loop().RunFor(1000);
    EXPECT_EQ(playedBefore, module->played.size()) << "nothing comes back when haptics are on again";
}

TEST_F(CommonHapticServiceTest, ARepetitionOutlivingItsServiceStopsPlaying) {
    auto service = MakeService(module);
    HapticServiceExtensions::DoInfiniteFeedback(*service, HapticFeedbackType::Selection, 0.1f, "a");
    Loop().RunFor(50);
    // Releases the test's own reference while the repetition is still pending in the loop. The
    // pending work must cope with the service being gone and not play through the module, which
    // lives on.
    service.reset();
    const auto playedBefore = module->played.size();
    // Five intervals, so a repetition still running would show up in the count.
    Loop().RunFor(500);
    EXPECT_EQ(playedBefore, module->played.size());
}

}  // namespace
