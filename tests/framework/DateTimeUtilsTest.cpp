// Unix time stamps and trimming times to whole units.
#include "framework/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/core/Errors.h"

using Platform::DateTime;
using Platform::DateTimeKind;
using Wendax::DateTimeUtils;

namespace {
constexpr std::int64_t TicksPerSecond = Platform::TimeSpan::TicksPerSecond;
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
}  // namespace

TEST(DateTimeUtils, FromUnixTimestampRoundTrips) {
    for (std::int32_t seconds : {0, 1, 59, 1'700'000'000, Int32Max, -1, Int32Min}) {
        SCOPED_TRACE(seconds);
        DateTime date = DateTimeUtils::FromUnixTimestamp(seconds);
        EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(date), seconds);
    }
    EXPECT_EQ(DateTimeUtils::FromUnixTimestamp(86'400), DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
}

TEST(DateTimeUtils, ToUnixTimestampTruncatesTowardZeroIgnoresKindAndSaturates) {
    const DateTime epoch = DateTimeUtils::Epoch();
    struct Case {
        const char* name;
        DateTime date;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"just under two seconds", epoch.AddTicks(2 * TicksPerSecond - 1), 1},
        {"just under two seconds before", epoch.AddTicks(-2 * TicksPerSecond + 1), -1},
        {"half a second before", epoch.AddTicks(-TicksPerSecond / 2), 0},
        {"local kind read by ticks", DateTime(1970, 1, 1, 0, 1, 0, DateTimeKind::Local), 60},
        {"unspecified kind", DateTime(2026, 1, 1), 1'767'225'600},
        {"past the 32-bit range", DateTime(2100, 1, 1, DateTimeKind::Utc), Int32Max},
        {"before the 32-bit range", DateTime(1800, 1, 1, DateTimeKind::Utc), Int32Min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateTimeUtils::ToUnixTimestamp(c.date), c.expected);
    }
}

TEST(DateTimeUtils, TrimCutsTicksToAMultipleAndKeepsTheKind) {
    constexpr std::int64_t Minute = 600'000'000;
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        SCOPED_TRACE(static_cast<int>(kind));
        DateTime trimmed = DateTimeUtils::Trim(DateTime(2026, 3, 14, 12, 34, 56, 789, kind), Minute);
        EXPECT_EQ(trimmed, DateTime(2026, 3, 14, 12, 34, 0, kind));
        EXPECT_EQ(trimmed.Kind(), kind);
    }
    DateTime whole(2026, 3, 14, 12, 34, 0);
    EXPECT_EQ(DateTimeUtils::Trim(whole, Minute), whole);
    EXPECT_EQ(DateTimeUtils::Trim(whole.AddTicks(7), 1), whole.AddTicks(7));
}

TEST(DateTimeUtils, TrimRefusesATickCountThatIsNotPositive) {
    for (std::int64_t ticks : {std::int64_t{0}, std::int64_t{-600'000'000}}) {
        SCOPED_TRACE(ticks);
        try {
            DateTimeUtils::Trim(DateTime(2026, 1, 1), ticks);
            FAIL() << "no error";
        } catch (const Platform::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "ticks");
        }
    }
}
