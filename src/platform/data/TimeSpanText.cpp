/*
 * Parses durations of the form "[-]d", "[-]hh:mm[:ss[.fffffff]]" or "[-]d.hh:mm[:ss[.fffffff]]"
 * into ticks. Small helpers each consume the front of a shared string_view, and TryParse accepts
 * the text only when nothing is left over. Parse turns a refusal into a FormatException.
 */
#include "platform/data/TimeSpanText.h"

#include <charconv>
#include <string>

#include "platform/core/Errors.h"

namespace Platform {
namespace {

// On failure the text is left unconsumed. The digit limit counts leading zeros too, so "012" is
// refused as hours.
bool ReadNumber(std::string_view& text, std::int64_t& value, std::size_t maxDigits) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    std::size_t used = static_cast<std::size_t>(end - text.data());
    if (error != std::errc() || used == 0 || used > maxDigits || value < 0) return false;
    text.remove_prefix(used);
    return true;
}

bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// Each digit adds a tenth of the previous digit's weight: "25" gives 2/10 plus 5/100 of a second.
// An eighth digit is refused, not rounded.
bool ReadFraction(std::string_view& text, std::int64_t& ticks) {
    std::size_t digits = 0;
    std::int64_t scale = TimeSpan::TicksPerSecond;
    ticks = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        if (++digits > 7) return false;
        scale /= 10;
        ticks += (text.front() - '0') * scale;
        text.remove_prefix(1);
    }
    return digits > 0;
}

// "hh:mm[:ss[.fffffff]]" after the optional days.
bool ReadClock(std::string_view& text, std::int64_t& ticks) {
    std::int64_t hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (!ReadNumber(text, hours, 2) || !Take(text, ':') || !ReadNumber(text, minutes, 2)) return false;
    if (Take(text, ':')) {
        if (!ReadNumber(text, seconds, 2)) return false;
        if (Take(text, '.') && !ReadFraction(text, fraction)) return false;
    }
    // Values do not carry over: "24:00" is refused, and a full day must be written "1.00:00".
    if (hours > 23 || minutes > 59 || seconds > 59) return false;
    ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<TimeSpan> TimeSpanText::TryParse(std::string_view text) {
    text = Trim(text);
    bool negative = Take(text, '-');
    std::int64_t first = 0, days = 0, clock = 0;
    // Reading ahead on a copy keeps `text` at the leading number, so in "12:30" ReadClock reads
    // the 12 again as hours. In "1.02:03" `text` moves on to "02:03".
    std::string_view rest = text;
    if (!ReadNumber(rest, first, 8)) return std::nullopt;
    // A bare number is days: "10" means ten days.
    if (rest.empty()) {
        days = first;
    } else {
        // With a '.' first the leading number is days; otherwise it is the hours of the clock part.
        if (Take(rest, '.')) {
            days = first;
            text = rest;
        }
        if (!ReadClock(text, clock) || !text.empty()) return std::nullopt;
    }
    // Magnitude in unsigned arithmetic so the most negative duration reads back too.
    std::uint64_t limit = negative ? std::uint64_t(INT64_MAX) + 1 : std::uint64_t(INT64_MAX);
    // Taking the clock part off the limit before dividing tests the range without computing a
    // product that could overflow.
    if (std::uint64_t(days) > (limit - std::uint64_t(clock)) / TimeSpan::TicksPerDay) return std::nullopt;
    std::uint64_t magnitude = std::uint64_t(days) * TimeSpan::TicksPerDay + std::uint64_t(clock);
    // For a magnitude of 2^63 the unsigned subtraction wraps to the bit pattern of INT64_MIN;
    // negating a signed value could not produce it without overflow.
    return TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
}

TimeSpan TimeSpanText::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
}

}  // namespace Platform
