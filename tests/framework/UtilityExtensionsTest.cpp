// Pure helpers: numbers, colours, plural strings, timer texts and vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "framework/ColorExtensions.h"
#include "framework/NumericExtensions.h"
#include "framework/StringExtensions.h"
#include "framework/TimeSpanExtensions.h"
#include "framework/VectorExtensions.h"

using namespace Tovik;
using Platform::TimeSpan;
using Platform::Vector2;
using Platform::Vector3;

// Both bounds are inclusive. Values on a bound come back unchanged and those outside take the
// nearer bound.
TEST(NumericExtensions, ClampKeepsOrLimitsTheValue) {
    struct Case {
        const char* name;
        int value, min, max, expected;
    };
    const Case cases[] = {
        {"below", -5, 0, 10, 0}, {"at min", 0, 0, 10, 0}, {"inside", 4, 0, 10, 4},
        {"at max", 10, 0, 10, 10}, {"above", 11, 0, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumericExtensions::Clamp(c.value, c.min, c.max), c.expected);
    }
    // Clamping relies on ordering and not on arithmetic, so strings work too: "m" sorts after "k"
    // and is cut to it.
    EXPECT_EQ(NumericExtensions::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");
    EXPECT_EQ(NumericExtensions::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(NumericExtensions::Clamp01(-0.5), 0.0);
    EXPECT_EQ(NumericExtensions::Clamp01(0.25f), 0.25f);
}

// The value's share of the source range is applied to the destination range. For 15 in 10..20 that
// is 5/10, giving 0.5 in 0..1; for 2 in 1..3 it is one half, and a destination running from 10
// down to 0 gives 5. The empty range with value 0 must give 0, where a plain 0/0 would be NaN.
TEST(NumericExtensions, MapScalesBetweenRanges) {
    struct Case {
        const char* name;
        float value, sourceFrom, sourceTo, destFrom, destTo, expected;
    };
    const Case cases[] = {
        {"zero-based shortcut", 5, 0, 10, 0, 100, 50},
        {"zero value on empty range", 0, 0, 0, 0, 1, 0},
        {"offset source", 15, 10, 20, 0, 1, 0.5f},
        {"offset destination", 5, 0, 10, 100, 200, 150},
        {"reversed destination", 2, 1, 3, 10, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(NumericExtensions::Map(c.value, c.sourceFrom, c.sourceTo, c.destFrom, c.destTo), c.expected);
    }
}

// A sum outside the 32-bit range stays at the limit it crossed. The far case adds 1073741833 to
// INT32_MAX, well past the edge rather than by one, and sums landing exactly on a limit are kept.
TEST(NumericExtensions, SafePlusSaturatesInsteadOfWrapping) {
    struct Case {
        const char* name;
        std::int32_t value, add, expected;
    };
    const Case cases[] = {
        {"plain", 5, 7, 12},
        {"negative add", 5, -7, -2},
        {"to max exactly", INT32_MAX - 1, 1, INT32_MAX},
        {"over max", INT32_MAX, 1, INT32_MAX},
        {"far over max", INT32_MAX / 2 + 10, INT32_MAX, INT32_MAX},
        {"under min", INT32_MIN, -1, INT32_MIN},
        {"to min exactly", INT32_MIN + 1, -1, INT32_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumericExtensions::SafePlus(c.value, c.add), c.expected);
    }
}

TEST(NumericExtensions, ToVector2RepeatsTheValue) {
    const Vector2 v = NumericExtensions::ToVector2(2.5f);
    EXPECT_EQ(v.x, 2.5f);
    EXPECT_EQ(v.y, 2.5f);
}

TEST(ColorExtensions, SetAChangesOnlyAlpha) {
    const Platform::Color c = ColorExtensions::SetA(Platform::Color(0.1f, 0.2f, 0.3f, 1.0f), 0.4f);
    EXPECT_EQ(c, Platform::Color(0.1f, 0.2f, 0.3f, 0.4f));
}

// The form depends on the last two digits. A final 1 gives "one" and a final 2 to 4 gives "many",
// except that 11 to 14 take "more": 21 is "one", 111 is "more", 22 is "many". Zero and the
// remaining endings take "more", and so do negative counts, whose sign is not dropped first.
TEST(StringExtensions, GetCountedStringPicksThePluralForm) {
    struct Case {
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {1, "one"}, {2, "many"}, {24, "many"}, {5, "more"}, {11, "more"}, {12, "more"}, {14, "more"},
        {111, "more"}, {21, "one"}, {22, "many"}, {0, "more"}, {101, "one"}, {119, "more"}, {120, "more"},
        {-1, "more"}, {-2, "more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(StringExtensions::GetCountedString(c.count, "one", "many", "more"), c.expected);
    }
}

// The leading unit grows instead of wrapping. 25 h 3 min 4 s shows 25 hours, or 25 * 60 + 3 = 1503
// minutes, and 100 hours make 6000 minutes. Parts of a second are cut off, so 999 ms is still
// zero, and negative spans show as zero.
TEST(TimeSpanExtensions, TimerTexts) {
    struct Case {
        const char* name;
        TimeSpan span;
        const char* hhmmss;
        const char* mmss;
    };
    const TimeSpan hms = TimeSpan::FromHours(25) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4);
    const TimeSpan hourish = TimeSpan::FromHours(1) + TimeSpan::FromMinutes(2) + TimeSpan::FromSeconds(3);
    const Case cases[] = {
        {"over a day", hms, "25:03:04", "1503:04"},
        {"over an hour", hourish, "01:02:03", "62:03"},
        {"zero", TimeSpan(), "00:00:00", "00:00"},
        {"negative", TimeSpan::FromSeconds(-30), "00:00:00", "00:00"},
        {"fraction of a second", TimeSpan::FromMilliseconds(999), "00:00:00", "00:00"},
        {"hundreds of hours", TimeSpan::FromHours(100) + TimeSpan::FromSeconds(9), "100:00:09", "6000:09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeSpanExtensions::ToHHMMSS(c.span), c.hhmmss);
        EXPECT_EQ(TimeSpanExtensions::ToMMSS(c.span), c.mmss);
    }
}

// The edits return new vectors and leave v as it was, which is why it can be reused from line to
// line. AddZ fills in 0 unless a depth is given, and Divide works per component: 2/2, 9/3, -8/4.
TEST(VectorExtensions, ComponentEdits) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(VectorExtensions::SetX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(VectorExtensions::SetY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(VectorExtensions::SetZ(v, 9), Vector3(1, 2, 9));
    EXPECT_EQ(VectorExtensions::SetX(Vector2(1, 2), 9), Vector2(9, 2));
    EXPECT_EQ(VectorExtensions::SetY(Vector2(1, 2), 9), Vector2(1, 9));
    EXPECT_EQ(VectorExtensions::AddZ(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(VectorExtensions::AddZ(Vector2(1, 2), 5), Vector3(1, 2, 5));
    EXPECT_EQ(VectorExtensions::Translate(v, Vector3(1, 1, 1)), Vector3(2, 3, 4));
    EXPECT_EQ(VectorExtensions::Divide(Vector3(2, 9, -8), Vector3(2, 3, 4)), Vector3(1, 3, -2));
}

// The point is projected onto the line and its position limited to 0..1 along the segment. For the
// diagonal case the dot product is 4 and the squared length 8, so the position is 0.5 and the
// result (1, 1, 0). A point at x = -4 would land at -0.4 and is held at the start. When both ends
// coincide the squared length is 0, and the result must be that end rather than a division by
// zero.
TEST(VectorExtensions, ClosestPointOnLineClampsToTheSegment) {
    struct Case {
        const char* name;
        Vector3 point, a, b, expected;
    };
    const Case cases[] = {
        {"inside", {3, 5, 0}, {0, 0, 0}, {10, 0, 0}, {3, 0, 0}},
        {"before start", {-4, 1, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
        {"after end", {14, 1, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}},
        {"at end exactly", {10, 3, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}},
        {"degenerate segment", {4, 4, 4}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
        {"diagonal", {0, 2, 0}, {0, 0, 0}, {2, 2, 0}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 result = VectorExtensions::ClosestPointOnLine(c.point, c.a, c.b);
        // A small tolerance per component absorbs the rounding of the float projection.
        EXPECT_NEAR(result.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(result.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(result.z, c.expected.z, 1e-5f);
    }
}
