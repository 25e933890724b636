/*
 * Checks DateTime from its calendar parts through arithmetic, Unix time and kind conversion to ISO
 * text. The fixture puts the clock on manual time and sets a two-hour local offset before each
 * test body, so the expected results of Now and of local conversions are fixed numbers. Equality
 * compares the time and not the kind, so tests that care about the kind check it in a separate
 * expectation. Many expected values are built from calendar parts, so they lean on the constructor
 * that the first tests check.
 */
#include "platform/data/DateTime.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"

using Platform::Clock;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DayOfWeek;
using Platform::TimeSpan;

namespace {

// Every test runs on the manual device clock with a known offset, and leaves real time behind it.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::UseManualTime();
        // Set again before each test, so a test may change the offset, as the ISO round trip does,
        // without affecting the next one.
        Clock::SetLocalUtcOffset(TimeSpan::FromHours(2));
    }
    void TearDown() override { Clock::UseRealTime(); }
};

TEST_F(DateTimeTest, CalendarPartsMatchTheGregorianCalendar) {
    struct Case {
        const char* name;
        DateTime value;
        int year, month, day, dayOfYear;
        DayOfWeek dayOfWeek;
    };
    // Day 60 falls on 29 February in the leap year 2000 (31 + 29) but on 1 March in 1900 (31 + 28
    // + 1), because a century is a leap year only when 400 divides it. The zero date and the last
    // day pin both ends of the range.
    const Case cases[] = {
        {"zero date", DateTime(), 1, 1, 1, 1, DayOfWeek::Monday},
        {"unix epoch", DateTime(1970, 1, 1), 1970, 1, 1, 1, DayOfWeek::Thursday},
        {"leap day of a 400-year", DateTime(2000, 2, 29), 2000, 2, 29, 60, DayOfWeek::Tuesday},
        {"end of a leap year", DateTime(2024, 12, 31), 2024, 12, 31, 366, DayOfWeek::Tuesday},
        {"century without leap day", DateTime(1900, 3, 1), 1900, 3, 1, 60, DayOfWeek::Thursday},
        {"game default clock", DateTime(Clock::DefaultManualUtcTicks), 2026, 1, 1, 1, DayOfWeek::Thursday},
        {"last day", DateTime::MaxValue(), 9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.Year(), c.year);
        EXPECT_EQ(c.value.Month(), c.month);
        EXPECT_EQ(c.value.Day(), c.day);
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek);
    }
}

TEST_F(DateTimeTest, TimeOfDayPartsAndDate) {
    DateTime t(2026, 3, 14, 15, 9, 26, 535, DateTimeKind::Utc);
    EXPECT_EQ(t.Hour(), 15);
    EXPECT_EQ(t.Minute(), 9);
    EXPECT_EQ(t.Second(), 26);
    EXPECT_EQ(t.Millisecond(), 535);
    // Passes although the right side has no kind, so the kind that Date() carries over needs the
    // next check.
    EXPECT_EQ(t.Date(), DateTime(2026, 3, 14));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    // The 26,535 milliseconds hold both the 26 seconds and the 535 milliseconds of the value.
    EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromHours(15) + TimeSpan::FromMinutes(9) + TimeSpan::FromMilliseconds(26'535));
    EXPECT_EQ(DateTime(Clock::DefaultManualUtcTicks).Ticks(), DateTime(2026, 1, 1).Ticks());
}

TEST_F(DateTimeTest, InvalidPartsAndTicksAreRefused) {
    EXPECT_THROW(DateTime(2023, 2, 29), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2026, 13, 1), Platform::ArgumentOutOfRangeException);
    // Hours end at 23 and milliseconds at 999; a larger part is refused and does not carry into
    // the next day or second.
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2026, 1, 1, 0, 0, 0, 1000), Platform::ArgumentOutOfRangeException);
    // Ticks run from 0 to MaxTicks inclusive, so these two values lie one step outside either end.
    EXPECT_THROW(DateTime(-1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), Platform::ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, ArithmeticAndComparison) {
    DateTime a(2026, 1, 31, 12, 0, 0, DateTimeKind::Utc);
    // Noon on 31 January plus 12 hours is midnight on 1 February, and the other 24 hours lead to 2
    // February, so the sum crosses a month end.
    DateTime b = a + TimeSpan::FromHours(36);
    EXPECT_EQ(b, DateTime(2026, 2, 2));
    EXPECT_EQ(b.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(b - a, TimeSpan::FromHours(36));
    EXPECT_EQ(a - b, -TimeSpan::FromHours(36));
    EXPECT_LT(a, b);
    // Equality ignores the kind, as the stored records compare times.
    EXPECT_EQ(a, a.WithKind(DateTimeKind::Local));
    // Fractions of a second count: 1.5 must not be cut to a whole second.
    EXPECT_EQ(a.AddSeconds(1.5) - a, TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(a.AddDays(-31), DateTime(2025, 12, 31, 12, 0, 0));
    // A day the target month lacks becomes that month's last day, so 31 January plus one month is
    // 28 February and does not spill into March.
    EXPECT_EQ(a.AddMonths(1), DateTime(2026, 2, 28, 12, 0, 0));
    // Thirteen months back from January 2026 passes two year boundaries to December 2024, which
    // has a 31st, so the day stays.
    EXPECT_EQ(a.AddMonths(-13), DateTime(2024, 12, 31, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // The range is checked on results too: one tick past the last value, one tick before the zero
    // date and a year before year 1 all throw.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime().Add(-TimeSpan::FromTicks(1)), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime().AddYears(-1), Platform::ArgumentOutOfRangeException);
    // This many days is far beyond what a 64-bit tick count holds, and converting such a double to
    // an integer is undefined in C++, so the range has to be checked before the conversion.
    EXPECT_THROW(a.AddDays(1e300), Platform::ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, UnixTimeRoundTripsAndRoundsDown) {
    struct Case {
        const char* name;
        std::int64_t milliseconds;
    };
    // The last two entries are the first and last whole milliseconds of the calendar, and the
    // negative ones show that times before 1970 survive the round trip.
    const Case cases[] = {{"epoch", 0}, {"game clock", 1'767'225'600'000}, {"before 1970", -1'500},
                          {"zero date", -62'135'596'800'000}, {"last millisecond", 253'402'300'799'999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DateTime t = DateTime::FromUnixTimeMilliseconds(c.milliseconds);
        EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(t.ToUnixTimeMilliseconds(), c.milliseconds);
    }
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-62'135'596'800'000), DateTime());
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'767'225'600), DateTime(2026, 1, 1));
    // Rounding goes down and not toward zero: -1.5 seconds gives -2, where plain integer division
    // would give -1.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1'500).ToUnixTimeSeconds(), -2);
    // One millisecond before the epoch plus 5 ticks is -9,995 ticks at 10,000 ticks per
    // millisecond. Rounded down that is -1; cut toward zero it would be 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 999).AddTicks(5).ToUnixTimeMilliseconds(), -1);
    // One second past the last representable second, and below it one millisecond before the zero
    // date.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253'402'300'800), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(-62'135'596'800'001), Platform::ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, KindConversionsUseTheDeviceOffset) {
    DateTime utc(2026, 1, 1, 10, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 12);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // A local value is taken back to UTC before counting, so both forms of one instant give the
    // same Unix time.
    EXPECT_EQ(local.ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
    // Unspecified values are taken as UTC, so the zero date never moves.
    EXPECT_EQ(DateTime().ToUniversalTime(), DateTime());
    EXPECT_EQ(DateTime(2026, 1, 1, 10, 0, 0).ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
    // Beyond the calendar's ends conversions clamp.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    // Read as local time, the zero date would become two hours before the calendar starts in UTC,
    // so it stays at the start.
    EXPECT_EQ(DateTime().WithKind(DateTimeKind::Local).ToUniversalTime(), DateTime());
}

TEST_F(DateTimeTest, NowFollowsTheDeviceClock) {
    // Relies on manual time starting at midnight UTC on 1 January 2026, which no earlier step here
    // sets explicitly.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    Clock::Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 1, 30, 0));
    // 90 minutes past midnight is 01:30 UTC, and the two-hour offset makes it 03:30 local.
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1, 3, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 1));
}

TEST_F(DateTimeTest, IsoTextRoundTripsWithItsKind) {
    struct Case {
        const char* name;
        DateTime value;
        const char* text;
    };
    // The kind decides the ending: Z for UTC, nothing for unspecified and the device offset for
    // local. The fraction is written with seven digits, one per power of ten of a tick, even when
    // it is zero.
    const Case cases[] = {
        {"utc", DateTime(2026, 1, 1, DateTimeKind::Utc), "2026-01-01T00:00:00.0000000Z"},
        {"zero date", DateTime(), "0001-01-01T00:00:00.0000000"},
        {"ticks", DateTime(2026, 5, 6, 7, 8, 9, DateTimeKind::Utc).AddTicks(1234567), "2026-05-06T07:08:09.1234567Z"},
        {"local", DateTime(2026, 5, 6, 7, 8, 9, DateTimeKind::Local), "2026-05-06T07:08:09.0000000+02:00"},
        {"last tick", DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.ToIsoString(), c.text);
        DateTime back = DateTime::ParseIso(c.text);
        // Ticks and kind are compared apart because equality of the values would not notice a lost
        // kind.
        EXPECT_EQ(back.Ticks(), c.value.Ticks());
        EXPECT_EQ(back.Kind(), c.value.Kind());
    }
    // 330 minutes is 5 hours 30, so this covers a negative offset whose minutes are not zero.
    Clock::SetLocalUtcOffset(-TimeSpan::FromMinutes(330));
    EXPECT_EQ(DateTime(2026, 1, 1, DateTimeKind::Local).ToIsoString(), "2026-01-01T00:00:00.0000000-05:30");
}

TEST_F(DateTimeTest, ParsesCommonIsoForms) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    // Nine fraction digits are cut to seven: .123456789 gives 123 milliseconds and 4,567 ticks,
    // and the final 89 is dropped without rounding up. For an offset, 03:04:05-01:30 is 04:34:05
    // UTC and so 06:34:05 on this device.
    const Case cases[] = {
        {"2026-01-02", DateTime(2026, 1, 2), DateTimeKind::Unspecified},
        {"2026-01-02T03:04", DateTime(2026, 1, 2, 3, 4, 0), DateTimeKind::Unspecified},
        {"2026-01-02 03:04:05", DateTime(2026, 1, 2, 3, 4, 5), DateTimeKind::Unspecified},
        {"2026-01-02T03:04:05Z", DateTime(2026, 1, 2, 3, 4, 5), DateTimeKind::Utc},
        {"2026-01-02T03:04:05.5z", DateTime(2026, 1, 2, 3, 4, 5, 500), DateTimeKind::Utc},
        {"2026-01-02T03:04:05.123Z", DateTime(2026, 1, 2, 3, 4, 5, 123), DateTimeKind::Utc},
        {"2026-01-02T03:04:05.123456789Z", DateTime(2026, 1, 2, 3, 4, 5, 123).AddTicks(4567), DateTimeKind::Utc},
        // Offsets name an instant, which is read as device-local time (UTC+2 here).
        {"2026-01-02T03:04:05+01:00", DateTime(2026, 1, 2, 4, 4, 5), DateTimeKind::Local},
        {"2026-01-02T03:04:05-0130", DateTime(2026, 1, 2, 6, 34, 5), DateTimeKind::Local},
        {"2026-01-02T03:04:05+00", DateTime(2026, 1, 2, 5, 4, 5), DateTimeKind::Local},
        {"  2026-01-02T03:04:05Z\n", DateTime(2026, 1, 2, 3, 4, 5), DateTimeKind::Utc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::TryParseIso(c.text);
        // Stops here on a failed parse, since the lines below dereference the result.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
        EXPECT_EQ(parsed->Kind(), c.kind);
    }
}

TEST_F(DateTimeTest, RefusesMalformedIsoText) {
    // The last text is well formed but names an instant one hour before the calendar begins, so
    // the range is checked after the offset is applied as well.
    const char* cases[] = {"",
                           "2026",
                           "2026-1-02",
                           "2026-02-30",
                           "0000-01-01",
                           "2026-01-02T",
                           "2026-01-02T3:04",
                           "2026-01-02T24:00",
                           "2026-01-02T03:60",
                           "2026-01-02T03:04:05.",
                           "2026-01-02T03:04:05ZZ",
                           "2026-01-02T03:04:05+15:00",
                           "2026-01-02T03:04:05+01:",
                           "2026-01-02x",
                           "0001-01-01T00:00:00+01:00"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::TryParseIso(text).has_value());
    }
    // ParseIso reports by exception what TryParseIso reports by an empty result.
    EXPECT_THROW(DateTime::ParseIso("yesterday"), Platform::FormatException);
}

}  // namespace
