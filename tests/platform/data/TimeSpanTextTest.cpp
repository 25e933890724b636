/*
 * Checks TimeSpanText by parsing back what ToString prints, by comparing short forms with known
 * spans, and by expecting malformed text to give an empty TryParse result or a FormatException
 * from Parse.
 */
#include "platform/data/TimeSpanText.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Errors.h"

using Platform::TimeSpan;
using Platform::TimeSpanText;

namespace {

TEST(TimeSpanText, ReadsWhatToStringWrites) {
    // INT64_MIN has no positive counterpart, so it catches a parser that builds a signed magnitude
    // first and negates it afterwards.
    const TimeSpan cases[] = {TimeSpan::Zero(),
                              TimeSpan::FromSeconds(90.5),
                              TimeSpan::FromDays(3) + TimeSpan::FromHours(4) + TimeSpan::FromTicks(1),
                              -TimeSpan::FromMinutes(61),
                              TimeSpan::FromTicks(INT64_MAX),
                              TimeSpan::FromTicks(INT64_MIN)};
    for (TimeSpan value : cases) {
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(TimeSpanText::Parse(value.ToString()), value);
    }
}

TEST(TimeSpanText, ReadsShortForms) {
    struct Case {
        const char* text;
        TimeSpan expected;
    };
    // A lone number counts days, and two fields are hours and minutes. The minus covers the whole
    // text: "-1.02:03" is minus 26 hours 3 minutes.
    const Case cases[] = {
        {"2", TimeSpan::FromDays(2)},
        {"01:30", TimeSpan::FromMinutes(90)},
        {"-1.02:03", -(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3))},
        {" 00:00:01.5 ", TimeSpan::FromMilliseconds(1500)},
        {"00:00:00.0000001", TimeSpan::FromTicks(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeSpanText::Parse(c.text), c.expected);
    }
}

TEST(TimeSpanText, RefusesMalformedText) {
    // The two long day counts overflow 64-bit ticks; the second is 9223372036854775808, just one
    // past the maximum.
    const char* cases[] = {"", "-", "1:2:3:4", "24:00:00", "00:60:00", "00:00:60", "00:00:00.12345678", "1.",
                           "abc", "00:00:00.", "10675200", "10675199.02:48:05.4775808", "+1"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TimeSpanText::TryParse(text).has_value());
    }
    EXPECT_THROW(TimeSpanText::Parse("soon"), Platform::FormatException);
}

}  // namespace
