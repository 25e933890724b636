#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

using Tovik::Event;

TEST(Event, RaisesInOrderAndRemovesById) {
    Event<int> event;
    std::vector<int> calls;
    const auto first = event.Add([&](int v) { calls.push_back(v); });
    event.Add([&](int v) { calls.push_back(v * 10); });
    EXPECT_EQ(event.Add({}), 0u);
    event.Raise(1);
    event.Remove(first);
    event.Remove(12345);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextOne) {
    Event<> event;
    std::vector<char> calls;
    Event<>::ListenerId second = 0;
    event.Add([&] {
        calls.push_back('a');
        event.Remove(second);
        event.Add([&] { calls.push_back('c'); });
    });
    second = event.Add([&] { calls.push_back('b'); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a'}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'c'}));
}
