#include "server/ServerClock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using Server::ServerClock;

ServerClock::TimePoint At(int y, unsigned m, unsigned d, int h, int min, int s, int ms) {
    return sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min) + seconds(s) + milliseconds(ms);
}

TEST(ServerClock, FormatsIso8601UtcWithMilliseconds) {
    struct Case {
        const char* name;
        ServerClock::TimePoint time;
        const char* expected;
    };
    const Case cases[] = {
        {"epoch", ServerClock::TimePoint{}, "1970-01-01T00:00:00.000Z"},
        {"leap day", At(2024, 2, 29, 23, 59, 59, 999), "2024-02-29T23:59:59.999Z"},
        {"new year", At(2026, 1, 1, 0, 0, 0, 5), "2026-01-01T00:00:00.005Z"},
        {"before the epoch", At(1969, 12, 31, 23, 59, 59, 500), "1969-12-31T23:59:59.500Z"},
        {"sub-millisecond dropped", At(2025, 6, 1, 12, 0, 0, 0) + microseconds(999), "2025-06-01T12:00:00.000Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ServerClock::ToIso8601(c.time), c.expected);
    }
}

TEST(ServerClock, SetFreezesAndAdvanceMovesIt) {
    ServerClock clock;
    auto start = At(2026, 1, 1, 0, 0, 0, 0);
    clock.Set(start);
    EXPECT_EQ(clock.Now(), start);
    EXPECT_EQ(clock.Now(), start);
    clock.Advance(milliseconds(1500));
    EXPECT_EQ(clock.Now(), start + milliseconds(1500));
}

TEST(ServerClock, OffsetsTheSystemTimeUntilReset) {
    ServerClock clock;
    clock.Advance(hours(24 * 365));
    EXPECT_GT(clock.Now(), system_clock::now() + hours(24 * 364));
    clock.UseSystemTime();
    EXPECT_LT(clock.Now(), system_clock::now() + hours(1));
}

}  // namespace
