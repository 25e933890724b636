/*
 * Checks how a single tween plays: its easing, delay, loops, clock, pausing, completion, errors
 * and value types. Most tests tween the fixture's float through a getter and a setter, advance the
 * loop in 250 ms frames and compare the value with one worked out by hand. The start value is read
 * when the delay is over, the setter runs during frames or on Complete, and a finished tween
 * leaves an inert handle behind. Frames of a quarter second are exact in binary, so ends and loop
 * borders fall exactly on a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "TweenSupport.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using namespace Platform::Tweening;
using TweenTests::EventLog;

namespace {

class TweenPlayback : public TweenTests::TweenTest {
protected:
    // Leaves the ease at its default, so tests that expect straight-line values set a linear one
    // themselves.
    Tween To(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    float value = 0;
};

}  // namespace

TEST_F(TweenPlayback, ReachesItsEndExactlyAndCompletesOnce) {
    int completed = 0, killed = 0;
    Tween tween = To(0.7f, 1.0f).SetEase(Ease::InOutSine).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });

    Step(250);
    EXPECT_FLOAT_EQ(value, 0.7f * Evaluate(Ease::InOutSine, 0.25f));
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    Step(250, 3);
    // An exact comparison: the last frame must deliver the requested end itself, not a value that
    // easing brought close to it.
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween.IsActive());

    // A write from outside after the end must survive, which shows that the setter is no longer
    // called.
    value = 3;
    Step(250, 4);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenPlayback, DefaultsToOutQuadOnScaledTime) {
    To(10, 1);
    Step(250);
    // The default ease gives 1 - (1 - t)^2, so a quarter of the way through the value is 4.375.
    EXPECT_FLOAT_EQ(value, 10 * (1 - 0.75f * 0.75f));
}

// At 500 ms the delay has just run out, but nothing has started and the elapsed time is 0. The
// next frame starts from 4, the value held then, and reaches 4 + 6 * 0.25 = 5.5. Elapsed time and
// duration both leave the delay out.
TEST_F(TweenPlayback, WaitsForItsDelayAndStartsFromTheValueThen) {
    EventLog log;
    Tween tween = To(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(log.RecordTimed("start"));
    value = 4;  // changed while the tween waits
    Step(250, 2);
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(log.Events().empty());
    EXPECT_EQ(tween.Elapsed(), 0);

    Step(250);
    EXPECT_FLOAT_EQ(value, 5.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
    Step(250, 4);
    EXPECT_EQ(log.Events(), std::vector<std::string>{"start@750"});
    EXPECT_EQ(value, 10);
}

// Each loop type is sampled inside a later loop, where they differ. At 1250 ms, a quarter into the
// second loop, restart gives 2.5, yoyo runs backwards to 7.5 and incremental adds to the first
// loop's end for 12.5. A yoyo with two loops finishes at its start.
TEST_F(TweenPlayback, LoopsRestartYoyoOrContinue) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        // Times count from the start of the case, must rise and must be multiples of 250, because
        // the step count comes from an integer division.
        std::vector<std::pair<int, float>> samples;  // ms, value
    };
    const std::vector<Case> cases = {
        {"restart", LoopType::Restart, 3, {{250, 2.5f}, {1250, 2.5f}, {2500, 5}, {3000, 10}}},
        {"yoyo", LoopType::Yoyo, 3, {{250, 2.5f}, {1250, 7.5f}, {2500, 5}, {3000, 10}}},
        {"yoyo back home", LoopType::Yoyo, 2, {{750, 7.5f}, {1750, 2.5f}, {2000, 0}}},
        {"incremental", LoopType::Incremental, 3, {{250, 2.5f}, {1250, 12.5f}, {2500, 25}, {3000, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases of the shared float need a clean start: the old tween is dropped before the
        // value is set back.
        FrameLoop::Reset();
        value = 0;
        int completed = 0;
        Tween tween = To(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
        // The duration covers all loops unless false is passed, which gives that of one loop.
        EXPECT_FLOAT_EQ(tween.Duration(), static_cast<float>(c.loops));
        EXPECT_FLOAT_EQ(tween.Duration(false), 1.0f);
        int now = 0;
        for (auto [ms, expected] : c.samples) {
            // From 250 to 1250 ms this runs four frames.
            Step(250, (ms - now) / 250);
            now = ms;
            SCOPED_TRACE(ms);
            EXPECT_FLOAT_EQ(value, expected);
        }
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenPlayback, EndlessLoopsNeverCompleteAndIgnoreComplete) {
    int completed = 0;
    Tween tween = To(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    EXPECT_TRUE(std::isinf(tween.Duration()));
    // Stops at 10.25 s: ten loops are over, so the eleventh runs forwards again and is a quarter
    // done.
    Step(250, 41);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(false), 0.25f);

    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    // Asking for completion can't complete an endless tween; it is removed and the complete
    // callback stays silent.
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenPlayback, UnscaledTimeIgnoresATimeScaleOfZero) {
    float unscaled = 0;
    To(10, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Stops scaled time only: in 500 ms the unscaled tween gets to 5 while the other doesn't move.
    Loop().SetTimeScale(0);
    Step(250, 2);
    EXPECT_EQ(value, 0);
    EXPECT_FLOAT_EQ(unscaled, 5);

    // At half speed, 500 ms of real time give the scaled tween 250 ms, so it reaches 2.5 as the
    // unscaled one ends.
    Loop().SetTimeScale(0.5f);
    Step(250, 2);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(unscaled, 10);
}

TEST_F(TweenPlayback, PausedTweenHoldsUntilPlayed) {
    Tween tween = To(10, 1).SetEase(Ease::Linear);
    Step(250);
    tween.Pause();
    // A whole second passes while paused, enough to finish the tween if the pause were ignored.
    // After Play it goes on from 2.5 and doesn't catch up.
    Step(250, 4);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());

    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    Step(250);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenPlayback, ZeroDurationJumpsToTheEndOnTheFirstFrame) {
    int completed = 0;
    To(5, 0).OnComplete([&] { ++completed; });
    // Creating the tween must not call the setter, even with no time to wait; the first frame does
    // that.
    EXPECT_EQ(value, 0);
    RunFrames(1);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenPlayback, CompleteJumpsToTheEndEvenBeforeTheDelay) {
    EventLog log;
    Tween tween = To(8, 1).SetDelay(2).OnStart(log.Record("start")).OnComplete(log.Record("complete"))
                      .OnKill(log.Record("kill"));
    Step(250);
    // Called at 250 ms of a 2 s delay. The start callback still comes first, so what it prepares
    // is ready before the tween completes.
    tween.Complete();
    EXPECT_EQ(value, 8);
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenPlayback, InertHandlesIgnoreEveryCall) {
    Tween none;
    Tween done = To(1, 0);
    RunFrames(1);
    // One handle never had a tween and the other's tween has finished; both must ignore the same
    // calls and still return something that can be chained.
    for (Tween* handle : {&none, &done}) {
        EXPECT_FALSE(handle->IsActive());
        EXPECT_FALSE(handle->IsPlaying());
        EXPECT_EQ(handle->Elapsed(), 0);
        handle->SetEase(Ease::InBack).SetDelay(1).SetLoops(2).SetId("x").OnComplete([] { FAIL(); }).Play();
        handle->Complete();
        handle->Kill(true);
    }
    // Setting an id through an inert handle must not register that id either.
    EXPECT_FALSE(Tweens::IsTweening("x"));
}

TEST_F(TweenPlayback, LoopResetDropsTweensWithoutCallbacks) {
    int calls = 0;
    Tween tween = To(10, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Step(250);
    float before = value;
    // A reset forgets the tweens without ending them, so neither callback runs and the value stays
    // where the last frame put it.
    FrameLoop::Reset();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0u);
    Step(250, 8);
    EXPECT_EQ(value, before);
    EXPECT_EQ(calls, 0);
}

// NaN has cases of its own because a check like "less than zero" is false for it. For loops only
// -1 and positive counts are accepted, which makes 0 and -2 the nearest wrong values on either
// side of -1.
TEST_F(TweenPlayback, ABadArgumentIsRefused) {
    struct Case {
        const char* name;
        std::function<void()> action;
        std::string paramName;
        std::string_view typeName;
    };
    // The null getter and setter cases name float explicitly, as the value type can't be deduced
    // from nullptr.
    const std::vector<Case> cases = {
        {"negative duration", [&] { To(1, -1); }, "duration", "System.ArgumentOutOfRangeException"},
        {"NaN duration", [&] { To(1, std::nanf("")); }, "duration", "System.ArgumentOutOfRangeException"},
        {"no getter", [&] { Tweens::To<float>(nullptr, [](float) {}, 1.0f, 1.0f); }, "getter",
         "System.ArgumentNullException"},
        {"no setter", [&] { Tweens::To<float>([] { return 0.0f; }, nullptr, 1.0f, 1.0f); }, "setter",
         "System.ArgumentNullException"},
        {"zero loops", [&] { To(1, 1).SetLoops(0); }, "loops", "System.ArgumentOutOfRangeException"},
        {"loops below -1", [&] { To(1, 1).SetLoops(-2); }, "loops", "System.ArgumentOutOfRangeException"},
        {"NaN delay", [&] { To(1, 1).SetDelay(std::nanf("")); }, "delay", "System.ArgumentOutOfRangeException"},
        {"no delayed callback", [&] { Tweens::DelayedCall(1, nullptr); }, "callback", "System.ArgumentNullException"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.action();
            ADD_FAILURE() << "no error";
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.ParamName(), c.paramName);
            EXPECT_EQ(error.TypeName(), c.typeName);
        }
    }
}

TEST_F(TweenPlayback, AThrowingSetterIsLoggedAndOnlyItsTweenStops) {
    ConsoleCapture console;
    int kills = 0;
    // The setter throws on the first of two frames. One logged message shows that it wasn't called
    // again, and the kill callback still runs so that owners can clean up.
    Tween broken = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("target gone"); }, 1.0f, 1.0f)
                       .OnKill([&] { ++kills; });
    Tween healthy = To(10, 1).SetEase(Ease::Linear);
    Step(250, 2);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(console.Count("target gone"), 1u);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_TRUE(healthy.IsActive());
}

TEST_F(TweenPlayback, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    ConsoleCapture console;
    int completed = 0;
    To(10, 1).OnUpdate([] { throw InvalidOperationException("handler failed"); }).OnComplete([&] { ++completed; });
    // The update callback throws on all four frames, including the one that ends the tween, and
    // must hold up neither the value nor the completion.
    Step(250, 4);
    EXPECT_EQ(console.Count("handler failed"), 4u);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenPlayback, VirtualTweenHandsOutValuesFromItsOwnStart) {
    std::vector<float> seen;
    Tweens::Virtual(100.0f, 200.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Step(250, 4);
    // The start value, 100, isn't handed out: the first call comes after the first frame, with
    // 125.
    EXPECT_EQ(seen, (std::vector<float>{125, 150, 175, 200}));
}

TEST_F(TweenPlayback, VectorsColoursAndRotationsInterpolate) {
    Vector2 v2;
    Vector3 v3;
    Color color = Color::white;
    Quaternion rotation = Quaternion::identity;
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(4, -2), 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(2, 4, 6), 1).SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::clear, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, turned, 1).SetEase(Ease::Linear);

    // Halfway through the second, so components stand at half their way and the rotation at 45 of
    // its 90 degrees. The angle gets a tolerance because it comes from trigonometry.
    Step(250, 2);
    EXPECT_EQ(v2, Vector2(2, -1));
    EXPECT_EQ(v3, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, rotation), 45.0f, 0.01f);

    Step(250, 2);
    EXPECT_EQ(v3.z, 6.0f);
    EXPECT_EQ(color.a, 0.0f);
    // As with floats, the end is the given rotation itself, so an exact comparison holds.
    EXPECT_EQ(rotation, turned);
}

TEST_F(TweenPlayback, IncrementalRotationKeepsTurning) {
    Quaternion rotation = Quaternion::identity;
    Tweens::To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Quaternion::Euler(0, 90, 0), 1)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    Step(250, 6);
    // One and a half loops of 90 degrees make 135. The result is compared with the expected
    // rotation and not with the start, since an angle between rotations is at most 180 degrees and
    // a turn of 270 would read as 90.
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 135, 0)), 0.0f, 0.05f);
    Step(250, 6);
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 270, 0)), 0.0f, 0.05f);
}
