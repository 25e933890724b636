/*
 * Checks how calendar fields become text through FormatArgument, with the culture and the pattern
 * as the two inputs. The tables feed the FormatDate helper, which looks up the culture by name and
 * formats one value, and the result is compared as UTF-8 text. Standard one-letter formats, custom
 * patterns, years far before 1582, malformed patterns and out-of-range fields have separate tests.
 * The error tests also pin down exception types and, for bad patterns, the exact message.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/culture/FormatArgument.h"

using namespace Platform;

namespace {

// The fields run year, month, day, hour, minute, second, millisecond. Month, day, minute and
// second have one digit and the hour is past noon, so missing zero padding or a mixed-up 12-hour
// clock shows in the output: 14 must become "2" with PM.
const DateTimeFields Afternoon{2024, 3, 5, 14, 7, 9, 120};

// An empty culture name is a valid lookup here and yields the invariant forms, such as
// "03/05/2024".
std::string FormatDate(const char* culture, const char* format, const DateTimeFields& value = Afternoon) {
    return FormatArgument(value).ToString(CultureCatalog::GetCulture(culture), format);
}

// An empty format means date plus long time, the same shape that "G" gives. The formats "s", "u",
// "o" and "r" ignore the culture: "ar" still gets ASCII digits and "de-DE" still gets English
// names, because such text is meant for machines.
TEST(DateFormatter, StandardFormatsFollowTheCulture) {
    const struct {
        const char* culture;
        const char* format;
        const char* expected;
    } cases[] = {
        {"en-US", "d", "3/5/2024"},
        {"en-US", "D", "Tuesday, March 5, 2024"},
        {"en-US", "t", "2:07 PM"},
        {"en-US", "T", "2:07:09 PM"},
        {"en-US", "g", "3/5/2024 2:07 PM"},
        {"en-US", "", "3/5/2024 2:07:09 PM"},
        {"en-US", "M", "March 5"},
        {"en-US", "Y", "March 2024"},
        {"de-DE", "d", "05.03.2024"},
        {"de-DE", "D", "Dienstag, 5. März 2024"},
        {"de-DE", "G", "05.03.2024 14:07:09"},
        {"fr-FR", "D", "mardi 5 mars 2024"},
        {"", "d", "03/05/2024"},
        {"", "D", "Tuesday, 05 March 2024"},
        {"", "G", "03/05/2024 14:07:09"},
        {"de-DE", "s", "2024-03-05T14:07:09"},
        {"ar", "s", "2024-03-05T14:07:09"},
        {"de-DE", "u", "2024-03-05 14:07:09Z"},
        {"de-DE", "o", "2024-03-05T14:07:09.1200000"},
        {"de-DE", "r", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"ar", "d", "٥\u200F/٣\u200F/٢٠٢٤"},
        // The culture's own calendar: the Thai solar year is the Gregorian year + 543.
        {"th-TH", "d", "5/3/2567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " \"" + c.format + "\"");
        EXPECT_EQ(FormatDate(c.culture, c.format), c.expected);
    }
}

// A slash stands for the culture's date separator, so "dd/MM/yyyy" gives dots in German. The
// percent sign marks a lone letter as a custom pattern, since "d" by itself would be the short
// date. FFF drops trailing zeros and even the point: 500 ms gives "09.5", 0 ms gives "09". Russian
// month names change case when a day stands beside them.
TEST(DateFormatter, CustomPatterns) {
    const struct {
        const char* culture;
        const char* format;
        DateTimeFields value;
        const char* expected;
    } cases[] = {
        {"en-US", "yyyy-MM-dd HH:mm:ss.fff", Afternoon, "2024-03-05 14:07:09.120"},
        {"en-US", "ddd d MMM yy, h:mm tt", Afternoon, "Tue 5 Mar 24, 2:07 PM"},
        {"en-US", "dddd, MMMM dd", Afternoon, "Tuesday, March 05"},
        {"de-DE", "dd.MM.yyyy", Afternoon, "05.03.2024"},
        {"de-DE", "dd/MM/yyyy", Afternoon, "05.03.2024"},
        {"en-US", "%d", Afternoon, "5"},
        {"en-US", "%y", DateTimeFields{2009, 1, 1}, "9"},
        {"en-US", "yyyy", DateTimeFields{5, 1, 1}, "0005"},
        {"en-US", "H \"o'clock\" 'at' \\h", Afternoon, "14 o'clock at h"},
        {"en-US", "ss.FFF", DateTimeFields{2024, 1, 1, 0, 0, 9, 0}, "09"},
        {"en-US", "ss.FFF", DateTimeFields{2024, 1, 1, 0, 0, 9, 500}, "09.5"},
        {"en-US", "h:mm t", Afternoon, "2:07 p"},
        {"ru-RU", "d MMMM", DateTimeFields{2024, 1, 5}, "5 января"},
        {"ru-RU", "MMMM yyyy", DateTimeFields{2024, 1, 5}, "январь 2024"},
        {"en-US", "yyyy-MM-ddK", Afternoon, "2024-03-05"},
        {"en-US", "MM/dd/yyyy", DateTimeFields{1600, 2, 29}, "02/29/1600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " \"" + c.format + "\"");
        EXPECT_EQ(FormatDate(c.culture, c.format, c.value), c.expected);
    }
}

// The weekday proves the calendar: 1 January 1000 is a Wednesday in the Gregorian count extended
// backwards, but a Monday in the Julian one.
TEST(DateFormatter, EarlyDatesStayGregorian) {
    // No switch to the Julian calendar before 1582.
    EXPECT_EQ(FormatDate("en-US", "yyyy-MM-dd dddd", DateTimeFields{1000, 1, 1}), "1000-01-01 Wednesday");
    EXPECT_EQ(FormatDate("en-US", "yyyy-MM-dd", DateTimeFields{1, 1, 1}), "0001-01-01");
}

TEST(DateFormatter, MalformedPatternsAreRejected) {
    // These are an unknown single letter, a percent sign with no usable letter after it, a
    // backslash with nothing to escape, and a run of nine f's, which is too long.
    for (const char* format : {"Q", "%", "%%", "dd\\", "fffffffff"}) {
        SCOPED_TRACE(format);
        // The message is checked as well as the type, hence the try block. ADD_FAILURE lets the
        // loop go on to the next pattern.
        try {
            FormatDate("en-US", format);
            ADD_FAILURE() << "no error";
        } catch (const FormatException& error) {
            EXPECT_STREQ(error.what(), "Input string was not in a correct format.");
        }
    }
    try {
        FormatDate("en-US", "dd 'MM");
        ADD_FAILURE() << "no error";
    } catch (const FormatException& error) {
        EXPECT_STREQ(error.what(), "Cannot find a matching quote character for the character '''.");
    }
    // The offset specifier is refused with another exception type than a malformed pattern.
    EXPECT_THROW(FormatDate("en-US", "HH:mm zzz"), NotSupportedException);
}

TEST(DateFormatter, FieldsOutsideTheirRangesAreRejected) {
    // A single field is wrong in each row. 1900 is no leap year, being divisible by 100 but not by
    // 400, whereas 29 February 1600 formats normally above.
    const DateTimeFields cases[] = {
        {0, 1, 1},          {10000, 1, 1},        {2024, 13, 1},       {2024, 0, 1},
        {2023, 2, 29},      {1900, 2, 29},        {2024, 4, 31},        {2024, 1, 1, 24},    {2024, 1, 1, 0, 60},
        {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, -1},
    };
    for (const DateTimeFields& value : cases) {
        // The label holds the date alone, so the rows that differ in their time fields all show as
        // "2024-1-1".
        SCOPED_TRACE(std::to_string(value.Year) + "-" + std::to_string(value.Month) + "-" + std::to_string(value.Day));
        EXPECT_THROW(FormatDate("en-US", "", value), ArgumentOutOfRangeException);
    }
    // The largest valid time on a leap day guards against limits that are off by one.
    EXPECT_NO_THROW(FormatDate("en-US", "", DateTimeFields{2024, 2, 29, 23, 59, 59, 999}));
}

}  // namespace
