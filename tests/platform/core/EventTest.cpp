/*
 * Exercises events whose listeners are held by Subscription objects: resetting, overwriting or
 * destroying the handle removes the listener. Many tests record calls in a vector, so that the
 * order of calls and a missing call both show. The harder cases change the listener list from
 * inside a raise, free the event or a handle's holder while it is in use, or move the event.
 * Others cover listeners kept without a handle, copies of records, raising without allocation and
 * use from two threads.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/CountingAllocator.h"

using Platform::ConcurrentEvent;
using Platform::Event;
using Platform::Subscription;

namespace {

using TestSupport::AllocationsDuring;

TEST(Event, CallsListenersInOrderUntilTheirSubscriptionGoes) {
    Event<int> event;
    std::vector<int> calls;
    auto first = event.Subscribe([&](int v) { calls.push_back(v); });
    auto second = event.Subscribe([&](int v) { calls.push_back(v * 10); });
    {
        auto third = event.Subscribe([&](int v) { calls.push_back(v * 100); });
        event.Raise(1);
    }
    first.Reset();
    // A second reset must do nothing; if it removed another listener, the count of 1 below would
    // fail.
    first.Reset();
    event.Raise(2);
    // Raise(1) reaches all three listeners as 1, 10 and 100. The third handle ended with its block
    // and the first was reset, so Raise(2) reaches the second alone: 2 * 10 = 20.
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 100, 20}));
    EXPECT_EQ(event.ListenerCount(), 1u);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());

    auto empty = event.Subscribe({});
    EXPECT_FALSE(empty.IsActive()) << "an empty function is not added";
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, ListenersMayChangeTheListWhileItRaises) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one captures all three by reference and
    // changes them during the raise.
    Subscription first, third, late;
    first = event.Subscribe([&] {
        calls.push_back("first");
        // The running function has to stay alive after this, as the next two statements still use
        // its captures.
        first.Reset();  // itself
        third.Reset();  // one still to come in this raise
        late = event.Subscribe([&] { calls.push_back("late"); });
    });
    auto second = event.Subscribe([&] { calls.push_back("second"); });
    third = event.Subscribe([&] { calls.push_back("third"); });

    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}))
        << "a removed listener is skipped at once; an added one waits for the next raise";
    calls.clear();
    event.Raise();
    // The new listener runs after "second" because it was added last, even though the listener
    // that added it stood first.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "late"}));
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST(Event, ANestedRaiseSeesListenersAddedBeforeIt) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription added;
    auto outer = event.Subscribe([&](int depth) {
        calls.push_back("outer " + std::to_string(depth));
        // Ends the recursion: only the raise with depth 0 adds a listener and raises again.
        if (depth > 0) return;
        added = event.Subscribe([&](int d) { calls.push_back("added " + std::to_string(d)); });
        event.Raise(1);
    });
    event.Raise(0);
    // The nested raise began after the new listener was added and calls it; the outer raise began
    // before and passes it over, so there is no "added 0".
    EXPECT_EQ(calls, (std::vector<std::string>{"outer 0", "outer 1", "added 1"}));
}

TEST(Event, RemovingEveryListenerDuringARaiseSkipsTheRest) {
    Event<> event;
    std::vector<std::string> calls;
    auto clear = event.Subscribe([&] {
        calls.push_back("clear");
        event.RemoveAllListeners();
    });
    auto after = event.Subscribe([&] { calls.push_back("after"); });
    event.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"clear"});
    EXPECT_EQ(event.ListenerCount(), 0u);
    // Both handles are still held, yet they report inactive because their listeners were removed
    // from the event's side.
    EXPECT_FALSE(clear.IsActive());
    EXPECT_FALSE(after.IsActive());
}

TEST(Event, AListenerMayDestroyTheEventsOwner) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    std::vector<std::string> calls;
    auto destroy = owner->changed.Subscribe([&] {
        calls.push_back("destroy");
        // Frees the event whose Raise is calling this very function. From here on Raise can no
        // longer rely on the event object, and the second listener must not run.
        owner.reset();
    });
    auto never = owner->changed.Subscribe([&] { calls.push_back("never"); });
    owner->changed.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"destroy"}) << "the event's end skips the remaining listeners";
    EXPECT_FALSE(destroy.IsActive());
    destroy.Reset();  // the event is gone: nothing to do
}

TEST(Event, ASubscriptionMayOutliveItsEvent) {
    Subscription kept;
    int calls = 0;
    {
        Event<> event;
        kept = event.Subscribe([&] { ++calls; });
        event.Raise();
    }
    // The handle turns inactive through the event's end alone, before any reset; the reset below
    // then has nothing to remove.
    EXPECT_FALSE(kept.IsActive());
    kept.Reset();
    EXPECT_EQ(calls, 1);
}

TEST(Event, AMovedSubscriptionKeepsTheListener) {
    Event<> event;
    std::vector<std::string> calls;
    auto a = event.Subscribe([&] { calls.push_back("a"); });
    // The listener now belongs to the new handle. If the old one still held it, the reset below
    // would remove it and the raise would record nothing.
    Subscription moved(std::move(a));
    a.Reset();  // moved from: does nothing
    event.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_TRUE(moved.IsActive());

    // Assigning over a subscription removes the listener it held.
    moved = event.Subscribe([&] { calls.push_back("b"); });
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, AMovedEventTakesItsListenersAndSubscriptionsAlong) {
    Event<> source;
    int calls = 0;
    auto subscription = source.Subscribe([&] { ++calls; });
    // The subscription was made on the source but must follow the listeners: resetting it further
    // down brings the target's count to 0.
    Event<> target = std::move(source);
    target.Raise();
    source.Raise();  // empty now
    EXPECT_EQ(calls, 1);
    subscription.Reset();
    EXPECT_EQ(target.ListenerCount(), 0u);

    auto again = source.Subscribe([&] { calls += 10; });  // a moved-from event is usable again
    source.Raise();
    // 1 from the target's raise plus 10 from the new listener. The first listener adds nothing
    // here, as it moved away and was then removed.
    EXPECT_EQ(calls, 11);
}

TEST(Event, AListenerErrorLeavesTheRaiseAndKeepsTheEventUsable) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription self;
    auto before = event.Subscribe([&] { calls.push_back("before"); });
    self = event.Subscribe([&] {
        // Unsubscribing just before the throw means the raise is abandoned right after its list
        // changed. The count of 2 and the second raise show that the removal still took effect.
        self.Reset();
        throw std::runtime_error("broken listener");
    });
    auto after = event.Subscribe([&] { calls.push_back("after"); });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    // The error ends the raise at the throwing listener, so "after" is not reached this time.
    EXPECT_EQ(calls, std::vector<std::string>{"before"});
    EXPECT_EQ(event.ListenerCount(), 2u);
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
}

TEST(Event, FreeingAListenerMayChangeTheListAndFreeTheSubscriptionsHolder) {
    // A listener owns the holder of another listener's subscription: freeing it unsubscribes
    // that one, from inside the event's clean-up.
    Event<> event;
    struct Holder {
        Subscription other;
    };
    int otherCalls = 0;
    auto holder = std::make_shared<Holder>();
    holder->other = event.Subscribe([&] { ++otherCalls; });
    auto owning = event.Subscribe([holder] {});
    // The listener's captured copy is now the sole owner of the Holder. Resetting the handle frees
    // the function, then the Holder, then the other subscription, which is why one reset brings
    // the count to 0.
    holder.reset();
    owning.Reset();
    EXPECT_EQ(event.ListenerCount(), 0u);
    event.Raise();
    EXPECT_EQ(otherCalls, 0);

    // The listener's captures own the very object whose subscription is being reset.
    struct Self {
        Subscription mine;
    };
    auto self = std::make_shared<Self>();
    auto* raw = self.get();
    // Makes a cycle: the object holds the subscription and the listener holds the object. Once the
    // local pointer is dropped, the listener alone keeps the object alive, and the raw pointer is
    // valid only until the subscription is reset.
    raw->mine = event.Subscribe([self] {});
    self.reset();
    raw->mine.Reset();  // frees `raw` while it runs
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, ListenersForTheEventsLifetimeStayUntilItGoes) {
    Event<int> event;
    int total = 0;
    // No handle is kept here. With Subscribe, a discarded handle would end at once and take its
    // listener along.
    event.SubscribeForever([&](int v) { total += v; });
    event.Raise(2);
    event.Raise(3);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(event.ListenerCount(), 1u);
    // Removes these listeners as well, so raising 4 leaves the total at 2 + 3 = 5.
    event.RemoveAllListeners();
    event.Raise(4);
    EXPECT_EQ(total, 5);
}

TEST(RecordEvent, ListenersStayWithTheirRecordWhenRecordsAreCopied) {
    struct Save {
        int coins = 0;
        Platform::RecordEvent<int> changed;
    };
    Save live;
    std::vector<std::string> calls;
    auto subscription = live.changed.Subscribe([&](int v) { calls.push_back("live " + std::to_string(v)); });

    Save copy = live;
    copy.changed.Raise(1);
    EXPECT_TRUE(calls.empty()) << "a copy starts with no listeners";
    // Assigns once from a temporary and once from a named record; neither may replace the
    // listeners that the target already has.
    live = Save{5, {}};
    live = copy;
    live.changed.Raise(2);
    EXPECT_EQ(calls, std::vector<std::string>{"live 2"}) << "assigning a value keeps the record's listeners";
    EXPECT_TRUE(subscription.IsActive());
}

TEST(Event, RaisingAllocatesNothing) {
    // Two strings of 64 characters are too long for the inline storage of the common standard
    // libraries, so copying a listener during a raise would allocate and be counted.
    struct Big {
        std::string a = std::string(64, 'a'), b = std::string(64, 'b');
    };
    Event<const std::string&> event;
    ConcurrentEvent<int> concurrent;
    int calls = 0;
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 8; ++i)
        subscriptions.push_back(event.Subscribe([&calls, big = Big()](const std::string&) { ++calls; }));
    // Added after the eight others, so in the first raise it removes the front listener when that
    // one has already been called. Its later resets do nothing.
    Subscription removedDuringRaise = event.Subscribe([&](const std::string&) { subscriptions.front().Reset(); });
    auto concurrentListener = concurrent.Subscribe([&](int) { ++calls; });
    const std::string text = "text";

    EXPECT_EQ(0, AllocationsDuring([&] {
                  for (int i = 0; i < 100; ++i) event.Raise(text);
                  for (int i = 0; i < 100; ++i) concurrent.Raise(i);
              }));
    // The first raise counts 8, the other 99 count 7 each, and the concurrent event adds 100: 8 +
    // 693 + 100 = 801.
    EXPECT_EQ(calls, 8 + 99 * 7 + 100);
}

TEST(ConcurrentEvent, ListenersComeAndGoOnTwoThreadsWhileBothRaise) {
    ConcurrentEvent<> event;
    // Stays subscribed throughout, which leaves a count of 1 once both threads have removed their
    // own listeners.
    auto shared = event.Subscribe([] {});
    constexpr int rounds = 2000;
    auto work = [&event](std::atomic<int>& failures) {
        for (int i = 0; i < rounds; ++i) {
            // Shared: a raise the other thread began before the reset may still call it afterwards.
            auto own = std::make_shared<std::atomic<int>>(0);
            // Raises from both threads may call this listener, so its counter is atomic and may
            // pass 1; the check below asks for at least one call.
            auto subscription = event.Subscribe([own] { ++*own; });
            event.Raise();
            // Subscribed before and removed after this thread's raise: that raise must reach it.
            if (own->load() < 1) ++failures;
            subscription.Reset();
        }
    };
    // One counter per thread, checked after both joins, so that the expectations run on the test's
    // own thread.
    std::atomic<int> failuresA{0}, failuresB{0};
    std::thread a(work, std::ref(failuresA));
    std::thread b(work, std::ref(failuresB));
    a.join();
    b.join();
    EXPECT_EQ(failuresA.load(), 0);
    EXPECT_EQ(failuresB.load(), 0);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

}  // namespace
