#pragma once
// Date format strings for the composite formatter. Internal to the culture library.
#include <string>
#include <string_view>

namespace Platform {

class CultureInfo;
struct DateTimeFields;

/// Formats a date with a standard format (one letter: "d" short date, "D" long date, "t"/"T" short
/// and long time, "f"/"F"/"g"/"G" date and time, "M" month and day, "Y" month and year, and the
/// culture-independent "s", "u", "o", "r") or a custom pattern ("dd.MM.yyyy HH:mm", "MMMM d",
/// "%d"). The empty format is "G". Names, digits and the calendar are the culture's: a culture
/// whose calendar is not Gregorian shows the date in its own calendar.
/// Throws FormatException for an unknown standard letter or a malformed pattern,
/// NotSupportedException for time-zone offsets ("z": the fields carry no zone) and
/// ArgumentOutOfRangeException for fields outside their ranges.
class DateFormatter {
public:
    static std::string Format(const DateTimeFields& value, std::string_view format, const CultureInfo& culture);
};

}  // namespace Platform
