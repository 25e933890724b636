/*
 * Checks how sequences place tweens, intervals and callbacks on a timeline and play them back,
 * with loops, nesting, completion and refusals. Tests build a sequence first and then step frames,
 * because a sequence that has started takes no more items. Most of them read the outcome from one
 * shared value and an event log, whose timed entries carry the frame's time and not the planned
 * time. Delayed calls, which run on the same engine, are covered last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenSupport.h"
#include "platform/core/Errors.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using namespace Platform::Tweening;
using TweenTests::EventLog;

namespace {

class SequenceTimeline : public TweenTests::TweenTest {
protected:
    /// A linear tween of `value` to `end` whose start and completion are logged with their time.
    Tween Logged(const std::string& name, float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart(log.RecordTimed(name + "+"))
            .OnComplete(log.RecordTimed(name + "-"));
    }
    Tween Silent(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
    std::vector<std::string> Events() const { return log.Events(); }

    float value = 0;
    EventLog log;
};

}  // namespace

TEST_F(SequenceTimeline, PlacesItemsByAppendJoinInsertIntervalAndCallback) {
    float other = 0;
    // B drives its own variable because it overlaps A, and two tweens writing one value would hide
    // each other's result.
    Tween joined = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f)
                       .OnStart(log.RecordTimed("B+"))
                       .OnComplete(log.RecordTimed("B-"));
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Logged("A", 1, 1))         // 0 .. 1
        .Join(joined)                          // 0 .. 0.5
        .AppendInterval(0.5f)                  // 1 .. 1.5
        .AppendCallback(log.RecordTimed("c"))  // 1.5
        .Append(Logged("D", 3, 1))             // 1.5 .. 2.5
        .InsertCallback(0.25f, log.RecordTimed("early"))
        .Join(Logged("E", 0, 0.25f).SetDelay(2));  // joins the callback: 0.25, playing 2.25 .. 2.5
    sequence.OnComplete(log.RecordTimed("S-"));
    // D ends at 1.5 + 1 and E at 0.25 + 2 + 0.25, so both close the timeline at 2.5.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    Step(125, 20);
    // A tween starts on the first frame past its place, so D, placed at 1.5 s, logs 1625. A
    // callback fires on the frame that reaches it, so c logs 1500.
    EXPECT_EQ(Events(), (std::vector<std::string>{"A+@125", "B+@125", "early@250", "B-@500", "A-@1000", "c@1500",
                                                  "D+@1625", "E+@2375", "E-@2500", "D-@2500", "S-@2500"}));
    EXPECT_FALSE(sequence.IsActive());
    // E's delay is part of its place, so it sits before D and D has the last word at their shared end.
    EXPECT_EQ(value, 3);
    EXPECT_EQ(other, 1);
}

TEST_F(SequenceTimeline, ALongFrameRunsEverythingInTimelineOrder) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Logged("A", 1, 0.1f))
        .AppendCallback(log.Record("c1"))
        .Append(Logged("B", 2, 0.1f))
        .AppendCallback(log.Record("c2"));
    // One frame of 250 ms covers the whole 0.2 s timeline, so all timed entries share one time and
    // only their order tells them apart.
    Step(250);
    EXPECT_EQ(Events(), (std::vector<std::string>{"A+@250", "A-@250", "c1", "B+@250", "B-@250", "c2"}));
    EXPECT_EQ(value, 2);
}

TEST_F(SequenceTimeline, EachTweenStartsFromWhereThePreviousOneLeftTheValue) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Silent(10, 1)).Append(Silent(-10, 1));
    Step(250, 4);
    EXPECT_EQ(value, 10);
    Step(250, 2);
    // The second tween runs from 10 to -10 and is at 0 half way. Had it taken its start when it
    // was created, at 0, it would be at -5 here.
    EXPECT_FLOAT_EQ(value, 0);
    Step(250, 2);
    EXPECT_EQ(value, -10);
}

TEST_F(SequenceTimeline, LoopsReplayItemsAndCallbacks) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> values;  // every 250 ms over three 1 s loops
    };
    // On the very boundary of two loops the next loop has begun.
    const std::vector<Case> cases = {
        {"restart", LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}},
        {"yoyo", LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop, the log and the value are put back so that the cases start alike.
        FrameLoop::Reset();
        log.Clear();
        value = 0;
        Sequence sequence = Tweens::CreateSequence();
        sequence.Append(Silent(10, 1)).InsertCallback(0.5f, log.Record("half"));
        sequence.SetLoops(3, c.type).OnComplete(log.Record("done"));
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Step(250);
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(value, c.values[i]);
        }
        // The yoyo case passes 0.5 s backwards in its second loop, and the callback fires on that
        // pass too, so both loop types log it three times.
        EXPECT_EQ(Events(), (std::vector<std::string>{"half", "half", "half", "done"}));
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTimeline, NestedSequencePlaysInsideItsParent) {
    Sequence inner = Tweens::CreateSequence();
    inner.AppendCallback(log.RecordTimed("inner start")).Append(Logged("A", 5, 0.5f));
    Sequence outer = Tweens::CreateSequence();
    outer.AppendInterval(0.25f).Append(inner).Append(Logged("B", 0, 0.25f));
    outer.SetLoops(2, LoopType::Yoyo);
    Step(125, 8);
    // The inner sequence covers 0.25 to 0.75 s of its parent. A callback at its very start waits
    // until the inner sequence itself starts, on the frame after 250.
    EXPECT_EQ(Events(), (std::vector<std::string>{"inner start@375", "A+@375", "A-@750", "B+@875", "B-@1000"}));
    EXPECT_EQ(value, 0);
    log.Clear();
    Step(125, 8);
    // Backwards: B shows its start (A's end), A runs back to 0; the start callback is passed again.
    EXPECT_EQ(value, 0);
    // The second loop begins at 1000 and runs back from 1 s, so it reaches the inner start at 0.25
    // s after 750 ms. The start and completion callbacks of A and B do not fire again.
    EXPECT_EQ(Events(), (std::vector<std::string>{"inner start@1750"}));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTimeline, NestedTweensFollowTheirSequence) {
    Tween child = Silent(10, 1);
    int childKilled = 0;
    child.OnKill([&] { ++childKilled; });
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(child).SetId("seq");

    // A nested tween leaves control to its sequence: these three calls have no effect, and the
    // next frame still moves the value a quarter of the way.
    child.Pause();
    child.Kill();
    child.Complete();
    Step(250);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(child.IsPlaying());
    sequence.Pause();
    EXPECT_FALSE(child.IsPlaying());
    // Only roots are found by id.
    child.SetId("child");
    EXPECT_FALSE(Tweens::IsTweening("child"));

    // One root is counted, though its child ends with it. A child kill count of 1 also shows that
    // the earlier direct call did not fire the callback.
    EXPECT_EQ(Tweens::Kill("seq"), 1);
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(childKilled, 1);
}

TEST_F(SequenceTimeline, CompletingASequenceRunsWhatIsLeftOfIt) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Logged("A", 1, 1)).AppendCallback(log.Record("c")).Append(Logged("B", 7, 1));
    Step(250);
    sequence.Complete();
    // Completing takes no frame time, so the remaining entries keep the time 250, and the callback
    // between the tweens runs in its place.
    EXPECT_EQ(Events(), (std::vector<std::string>{"A+@250", "A-@250", "c", "B+@250", "B-@250"}));
    EXPECT_EQ(value, 7);
}

TEST_F(SequenceTimeline, RefusesItemsItCannotPlay) {
    struct Case {
        const char* name;
        std::function<void(Sequence&)> action;
        std::string_view typeName;
    };
    Tween started = Silent(1, 1);
    Sequence other = Tweens::CreateSequence();
    Tween nested = Silent(1, 1);
    other.Append(nested);
    // This frame makes the first tween one that has played. The nested one stays owned by the
    // other sequence, so both are ready to be refused below.
    Step(125);
    const std::vector<Case> cases = {
        {"a tween that already played", [&](Sequence& s) { s.Append(started); }, "System.InvalidOperationException"},
        {"a tween nested elsewhere", [&](Sequence& s) { s.Append(nested); }, "System.InvalidOperationException"},
        {"itself", [&](Sequence& s) { s.Append(s); }, "System.InvalidOperationException"},
        {"its own parent",
         [&](Sequence& s) {
             Sequence parent = Tweens::CreateSequence();
             parent.Append(s);
             // The first append is allowed; this one would make each sequence contain the other.
             s.Append(parent);
         },
         "System.InvalidOperationException"},
        {"an endless tween", [&](Sequence& s) { s.Append(Silent(1, 1).SetLoops(-1)); }, "System.InvalidOperationException"},
        {"an inert tween", [&](Sequence& s) { s.Append(Tween()); }, "System.ArgumentNullException"},
        {"an empty callback", [&](Sequence& s) { s.AppendCallback(nullptr); }, "System.ArgumentNullException"},
        {"a negative time", [&](Sequence& s) { s.Insert(-1, Silent(1, 1)); }, "System.ArgumentOutOfRangeException"},
        {"a negative interval", [&](Sequence& s) { s.AppendInterval(-1); }, "System.ArgumentOutOfRangeException"},
        {"the delay of a nested tween",
         [&](Sequence& s) {
             Tween t = Silent(1, 1);
             s.Append(t);
             // The delay counts towards the place an item gets when it is added, so it has to be
             // set before that.
             t.SetDelay(1);
         },
         "System.InvalidOperationException"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sequence sequence = Tweens::CreateSequence();
        try {
            c.action(sequence);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            // Comparing the type name lets one table hold cases with different exception types.
            EXPECT_EQ(error.TypeName(), c.typeName);
        }
    }
}

TEST_F(SequenceTimeline, CannotChangeOnceItHasStarted) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Silent(1, 1));
    Step(125);
    EXPECT_THROW(sequence.Append(Silent(2, 1)), InvalidOperationException);
    // The callback is a real one, so the refusal comes from the started sequence and not from an
    // empty argument.
    EXPECT_THROW(sequence.AppendCallback([] {}), InvalidOperationException);
    EXPECT_THROW(sequence.AppendInterval(1), InvalidOperationException);
}

TEST_F(SequenceTimeline, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Step(250);
    EXPECT_EQ(calls, 0);
    // The call is due on the first of these four frames; the other three show that it does not
    // repeat. The engine then holds no active tween.
    Step(250, 4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0u);
}

TEST_F(SequenceTimeline, DelayedCallIsCancelledOrHurriedByItsId) {
    int calls = 0;
    const int owner = 0;
    Tweens::DelayedCall(1, [&] { ++calls; }).SetId(&owner);
    Tweens::DelayedCall(1, [&] { calls += 10; }).SetId("hurry");
    // The last argument makes this call ignore the time scale, so it alone runs while the scale is
    // 0.
    Tweens::DelayedCall(0, [&] { calls += 100; }, true);
    Loop().SetTimeScale(0);
    Step(250);
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(Tweens::Kill(&owner), 1);
    // With true the call is completed before it is removed, which adds its 10; the kill by owner
    // above adds nothing.
    EXPECT_EQ(Tweens::Kill("hurry", true), 1);
    EXPECT_EQ(calls, 110);
    Loop().SetTimeScale(1);
    // Two seconds at normal speed go past both original due times, so a call that was still
    // waiting would show up in the count.
    Step(250, 8);
    EXPECT_EQ(calls, 110);
}
