/*
 * Checks how the engine finds, ends and frees tweens, mostly while their own callbacks are
 * changing the set. The tests create linear tweens on local floats, give them ids or targets,
 * advance time in 250 ms frames and then look at the values, the returned counts and the order of
 * logged events. Tweens play in creation order within a frame, and several tests depend on that.
 * The lambdas hold references to locals, so a case that repeats in a loop resets the frame loop
 * before it makes new owners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenSupport.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"

using namespace Platform;
using namespace Platform::Tweening;
using TweenTests::EventLog;

namespace {

struct Owner {
    float value = 0;
};

// Supplies linear tweens so that expected values follow directly from time: a move to 10 over one
// second stands at 2.5 after 250 ms.
class TweenEngineControl : public TweenTests::TweenTest {
protected:
    Tween Move(Owner& owner, float end, float duration = 1) { return Move(owner.value, end, duration); }
    Tween Move(float& value, float end, float duration = 1) {
        // Captures the float by reference, so it must outlive every frame in which the tween
        // plays.
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

}  // namespace

TEST_F(TweenEngineControl, KillFindsTweensByIdOrTarget) {
    struct Case {
        const char* name;
        bool complete;
        float a, b, c;  // values of the three owners after the kill and a second of frames
    };
    // Tweens: a by target, b by pointer id, c by text id "c" (each to 10 over 1 s, killed at 0.25 s).
    const std::vector<Case> cases = {
        {"kill", false, 2.5f, 2.5f, 2.5f},
        {"kill and complete", true, 10, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the tweens of the previous case, whose owners no longer exist, before any frame
        // can run them.
        FrameLoop::Reset();
        Owner a, b, other;
        float text = 0;
        int completed = 0;
        auto count = [&] { ++completed; };
        Move(a, 10).SetTarget(&a).OnComplete(count);
        Move(b, 10).SetId(&b).OnComplete(count);
        Move(text, 10).SetId("c").OnComplete(count);
        // An id that merely begins with the one being killed; ids match as whole texts, so this
        // tween must run on to 10.
        Move(other, 10).SetId("cc");
        Step(250);

        EXPECT_EQ(Tweens::Kill(&a, c.complete), 1);
        EXPECT_EQ(Tweens::Kill(&b, c.complete), 1);
        EXPECT_EQ(Tweens::Kill(std::string("c"), c.complete), 1);
        // The tween with this id was killed just above, so nothing is left to count; a null key
        // matches nothing either.
        EXPECT_EQ(Tweens::Kill("c"), 0);
        EXPECT_EQ(Tweens::Kill(nullptr), 0);
        EXPECT_EQ(completed, c.complete ? 3 : 0);
        // Another second brings the untouched tween past its end at 1 s and would move the killed
        // ones if they were still playing.
        Step(250, 4);
        EXPECT_FLOAT_EQ(a.value, c.a);
        EXPECT_FLOAT_EQ(b.value, c.b);
        EXPECT_FLOAT_EQ(text, c.c);
        EXPECT_EQ(other.value, 10);
    }
}

TEST_F(TweenEngineControl, TextIdsAndAddressesNeverMatchEachOther) {
    static const char text[] = "same";
    Owner owner;
    // The cast selects the id by address. The array holds the same characters as the text searched
    // for, yet the two kinds of key stay apart.
    Move(owner, 1).SetId(static_cast<const void*>(text));
    EXPECT_FALSE(Tweens::IsTweening("same"));
    EXPECT_TRUE(Tweens::IsTweening(static_cast<const void*>(text)));
}

TEST_F(TweenEngineControl, CompleteCountsOnlyTweensThatCanEnd) {
    Owner owner;
    Move(owner, 5).SetId(&owner);
    Move(owner, 5).SetId(&owner).SetLoops(-1);
    // Both tweens match, but the endless one has no end to jump to, so it is neither counted nor
    // removed.
    EXPECT_EQ(Tweens::Complete(&owner), 1);
    EXPECT_TRUE(Tweens::IsTweening(&owner));
    // Unlike Complete, a kill that asks for completion does remove an endless tween, and counts
    // it.
    EXPECT_EQ(Tweens::Kill(&owner, true), 1);
    EXPECT_FALSE(Tweens::IsTweening(&owner));
}

// The time left is the remaining delay plus the remaining run. The first tween ends at 1.5 s and
// the waiting one at 11 s; the endless one has no end, so it never qualifies.
TEST_F(TweenEngineControl, IsEndingWithinCountsOnlyTweensThatEndInTime) {
    Owner shown, looping, waiting, other;
    Move(shown, 1).SetId(&shown).SetDelay(0.5f);
    Move(looping, 1).SetId(&looping).SetLoops(-1);
    Move(waiting, 1).SetId(&waiting).SetDelay(10);
    const auto& engine = TweenEngine::Instance();
    EXPECT_TRUE(engine.IsEndingWithin(&shown, 4)) << "delay and run end in 1.5 s";
    EXPECT_FALSE(engine.IsEndingWithin(&shown, 1)) << "not within a second";
    EXPECT_FALSE(engine.IsEndingWithin(&looping, 4)) << "an endless loop never ends";
    EXPECT_FALSE(engine.IsEndingWithin(&waiting, 4)) << "a long wait is not a show";
    EXPECT_FALSE(engine.IsEndingWithin(&other, 4));
    // Now at 1 s, which leaves 0.5 s of the first tween.
    Step(250, 4);
    EXPECT_TRUE(engine.IsEndingWithin(&shown, 1)) << "half a second left";
    Step(250, 3);
    EXPECT_FALSE(engine.IsEndingWithin(&shown, 4)) << "over";
    // Now at 9.75 s: the delayed tween ends in 1.25 s, inside the window that was too short for it
    // at the start.
    Step(250, 32);
    EXPECT_TRUE(engine.IsEndingWithin(&waiting, 4)) << "the wait comes near its end";
}

TEST_F(TweenEngineControl, IsTweeningSeesPausedAndWaitingTweens) {
    Owner owner;
    Tween tween = Move(owner, 1).SetTarget(&owner).SetDelay(5);
    EXPECT_TRUE(Tweens::IsTweening(&owner));
    tween.Pause();
    EXPECT_TRUE(Tweens::IsTweening(&owner));
    tween.Kill();
    EXPECT_FALSE(Tweens::IsTweening(&owner));
}

TEST_F(TweenEngineControl, KillAllRemovesEveryTween) {
    Owner a, b;
    Move(a, 1);
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Move(b, 1));
    // Counts the plain tween, the sequence and the tween nested in the sequence.
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 3u);
    // Returns 2, not 3, because the nested tween goes with its sequence and isn't counted by
    // itself. Completing still carries both values to their ends.
    EXPECT_EQ(Tweens::KillAll(true), 2);
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(b.value, 1);
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0u);
}

TEST_F(TweenEngineControl, ATweenMayKillItselfFromItsUpdate) {
    Owner owner;
    EventLog log;
    Tween tween = Move(owner, 10).OnComplete(log.Record("complete")).OnKill(log.Record("kill"));
    int updates = 0;
    // Set after the handle exists, because the callback uses that handle. The kill on the second
    // update leaves the value at 5 after 500 ms, and the two later frames change nothing.
    tween.OnUpdate([&] {
        if (++updates == 2) tween.Kill();
    });
    Step(250, 4);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(owner.value, 5);
    EXPECT_EQ(log.Events(), std::vector<std::string>{"kill"});
}

TEST_F(TweenEngineControl, ATweenMayCompleteItselfFromItsUpdate) {
    Owner owner;
    EventLog log;
    Tween tween = Move(owner, 10).OnComplete(log.Record("complete")).OnKill(log.Record("kill"));
    // The completion happens inside the tween's own update, yet complete and kill must each be
    // reported exactly once and in that order.
    tween.OnUpdate([&] { tween.Complete(); });
    Step(250);
    EXPECT_EQ(owner.value, 10);
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenEngineControl, ASequenceCallbackMayCompleteOrKillItsSequence) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "kill");
        FrameLoop::Reset();
        Owner owner;
        EventLog log;
        Sequence sequence = Tweens::CreateSequence();
        // The callback stands at time zero, before the move. A plain kill there must keep the move
        // from starting, although the frame is 250 ms long; a completing kill runs the move
        // through its start to 4 and then completes the sequence.
        sequence.AppendCallback([&] { sequence.Kill(complete); })
            .Append(Move(owner, 4).OnStart(log.Record("start")))
            .OnComplete(log.Record("complete"));
        Step(250);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_EQ(owner.value, complete ? 4 : 0);
        EXPECT_EQ(log.Events(), complete ? (std::vector<std::string>{"start", "complete"}) : std::vector<std::string>{});
    }
}

TEST_F(TweenEngineControl, TweensCreatedByCallbacksPlayFromTheNextFrame) {
    Owner first, second;
    Tween follow;
    // The new tween is made during the frame in which the first one ends. It must not use up that
    // frame's time, so it stays at 0 now and shows 2.5 one frame later.
    Move(first, 1, 0.25f).OnComplete([&] { follow = Move(second, 10).SetId("follow"); });
    Step(250);
    EXPECT_EQ(first.value, 1);
    EXPECT_TRUE(follow.IsActive());
    EXPECT_EQ(second.value, 0);
    Step(250);
    EXPECT_FLOAT_EQ(second.value, 2.5f);
}

TEST_F(TweenEngineControl, AKilledTweenDoesNotPlayLaterInTheSameFrame) {
    Owner a, b;
    // This tween was created first and so updates first, which kills the other before its turn;
    // the victim's setter is never called.
    Move(a, 1).OnUpdate([&] { Tweens::Kill(&b); });
    Tween victim = Move(b, 1).SetId(&b);
    Step(250);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(b.value, 0);
}

// The first update kills the whole group, including the tween whose callback is running. Each
// tween reports its kill once, so the total is 3 even though each has an update that would kill
// the group.
TEST_F(TweenEngineControl, KillingByIdFromACallbackOfAMatchingTweenIsSafe) {
    Owner owner;
    int kills = 0;
    for (int i = 0; i < 3; ++i)
        Move(owner, 1).SetId("group").OnKill([&] { ++kills; }).OnUpdate([] { Tweens::Kill("group"); });
    Step(250);
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0u);
}

TEST_F(TweenEngineControl, OnKillMayKillOrCreateOtherTweens) {
    Owner a, b, c;
    Move(b, 1).SetId("b");
    Tween replacement;
    // The kill callback changes the set of tweens while the outer kill is still at work on it.
    Move(a, 1).SetId("a").OnKill([&] {
        Tweens::Kill("b");
        replacement = Move(c, 1);
    });
    // Counts only the tween matching its own key; the one killed from the callback isn't added.
    EXPECT_EQ(Tweens::Kill("a"), 1);
    EXPECT_FALSE(Tweens::IsTweening("b"));
    EXPECT_TRUE(replacement.IsActive());
    Step(250);
    EXPECT_FLOAT_EQ(c.value, 0.25f);
}

TEST_F(TweenEngineControl, ACallbackMayReplaceItself) {
    Owner owner;
    EventLog log;
    Tween tween = Move(owner, 1);
    tween.OnUpdate([&] {
        log.Add("first");
        // Replaces the function that is running at this moment, so the engine has to keep it alive
        // until it returns. The new one takes over from the next frame, which gives one "first"
        // and two "second" in three frames.
        tween.OnUpdate(log.Record("second"));
    });
    Step(250, 3);
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(TweenEngineControl, AnOldHandleStaysInertWhenItsSlotIsReused) {
    Owner owner;
    Tween old = Move(owner, 1);
    old.Kill();
    Step(125);  // the slot is freed once nothing runs
    Tween fresh = Move(owner, 1).SetId("fresh");
    EXPECT_FALSE(old.IsActive());
    // A stale handle must do nothing here; if it acted on the slot alone, it would rename and kill
    // the new tween.
    old.SetId("old").Kill();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(Tweens::IsTweening("fresh"));
    EXPECT_FALSE(old == fresh);
}

TEST_F(TweenEngineControl, CapturesFreedWithATweenMayUseTheEngine) {
    // A capture whose destructor kills tweens, as an owner's RAII guard would.
    struct KillOnDestroy {
        // Runs while the engine is releasing the tween that owned the capture, so this call enters
        // the engine again in the middle of its clean-up.
        ~KillOnDestroy() { Tweens::Kill("other"); }
    };
    Owner a, b;
    auto guard = std::make_shared<KillOnDestroy>();
    Move(a, 1, 0.25f).OnComplete([guard] {});
    // Leaves the callback's capture as the last owner, so the destructor runs when the finished
    // tween is freed and not at the end of the test.
    guard.reset();
    Move(b, 1).SetId("other");
    Step(250);
    EXPECT_FALSE(Tweens::IsTweening("other"));
    EXPECT_EQ(TweenEngine::Instance().ActiveCount(), 0u);
}

TEST_F(TweenEngineControl, KillByKeyFollowsIdsAndTargetsSetLater) {
    Owner a, b, owner;
    Tween first = Move(a, 1).SetId("old");
    Tween second = Move(b, 1).SetTarget(&owner);
    first.SetId("new");
    // Takes the owner away as target and gives it back as id, so a stale target entry can't be
    // what makes the later lookup succeed.
    second.SetTarget(nullptr).SetId(&owner);
    // Renaming drops the earlier key at once, so the old name finds nothing.
    EXPECT_EQ(Tweens::Kill("old"), 0);
    EXPECT_TRUE(Tweens::IsTweening(&owner));  // now by its id
    EXPECT_EQ(Tweens::Kill("new"), 1);
    EXPECT_EQ(Tweens::Kill(&owner), 1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    // A freed tween's key finds nothing, and its slot's next tween is found by its own key only.
    Step(125);
    Move(a, 1).SetId("fresh");
    // The id that the killed tween held must not lead to the tween created after it.
    EXPECT_FALSE(Tweens::IsTweening("new"));
    EXPECT_EQ(Tweens::Kill("fresh"), 1);
}

TEST_F(TweenEngineControl, KillByKeyGoesInCreationOrderAndSeesRenamesOfItsCallbacks) {
    Owner owner;
    EventLog log;
    Tween t1 = Move(owner, 1).OnKill(log.Record("1"));
    Tween t2 = Move(owner, 1).SetId("k");
    Tween t3 = Move(owner, 1).OnKill(log.Record("3"));
    Tween t4 = Move(owner, 1).SetId("k").OnKill(log.Record("4"));
    Tween created;
    // Given the key after later tweens: still killed first, as it was created first.
    t1.SetId("k");
    // Changes the keys halfway through the kill. Whether a tween is killed depends on the key it
    // has when its turn comes, and a tween created during the kill is not reached.
    t2.OnKill([&] {
        log.Add("2");
        t3.SetId("k");      // later in the order: killed in its turn
        t4.SetId("spared");  // renamed away before its turn
        t1.SetId("k");      // already passed
        created = Move(owner, 1).SetId("k");  // created during the kill: left alone
    });
    // Tweens 1, 2 and 3 are counted; 4 gave up the key in time.
    EXPECT_EQ(Tweens::Kill("k"), 3);
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(t4.IsActive());
    EXPECT_TRUE(created.IsActive());
    EXPECT_TRUE(Tweens::IsTweening("spared"));
    // The tween created inside the callback is now the only one with this key, so exactly one
    // completes.
    EXPECT_EQ(Tweens::Complete("k"), 1);
}
