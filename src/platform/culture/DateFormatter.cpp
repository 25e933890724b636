#include "platform/culture/DateFormatter.h"

#include <limits>
#include <memory>

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "platform/culture/CultureCatalog.h"
#include "platform/culture/CultureData.h"
#include "platform/culture/DateTimeFields.h"
#include "platform/culture/FormatErrors.h"
#include "platform/culture/IcuSupport.h"

namespace Platform {
namespace {

std::size_t RunLength(std::string_view pattern, std::size_t at) {
    const std::size_t end = pattern.find_first_not_of(pattern[at], at);
    return (end == std::string_view::npos ? pattern.size() : end) - at;
}

// Month names take their genitive form ("5 января") when the day of the month is shown too.
bool ShowsDayOfMonth(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            i = close == std::string_view::npos ? pattern.size() : close + 1;
            continue;
        }
        const std::size_t count = c == '\\' ? 2 : RunLength(pattern, i);
        if (c == 'd' && count <= 2) return true;
        i += count;
    }
    return false;
}

std::size_t ClosingQuote(std::string_view pattern, std::size_t open) {
    for (std::size_t i = open + 1; i < pattern.size(); ++i) {
        if (pattern[i] == '\\')
            ++i;
        else if (pattern[i] == pattern[open])
            return i;
    }
    throw FormatException(std::string("Cannot find a matching quote character for the character '") + pattern[open] +
                          "'.");
}

// Rewrites a custom date pattern in ICU's syntax. Fields ICU writes differently (the one-digit
// year, the trimmed fraction "F") become literals computed from the value.
class PatternTranslator {
public:
    PatternTranslator(const DateTimeFields& value, const CultureData& culture, std::string_view pattern)
        : _value(value), _culture(culture), _pattern(pattern) {
        _withDay = ShowsDayOfMonth(pattern);
    }

    std::string Translate() {
        for (std::size_t i = 0; i < _pattern.size();) i += TranslateAt(i);
        Flush();
        return std::move(_icu);
    }

private:
    std::size_t TranslateAt(std::size_t at) {
        const char c = _pattern[at];
        const std::size_t count = RunLength(_pattern, at);
        switch (c) {
            case 'd': Field(count <= 2 ? std::string(count, 'd') : std::string(count == 3 ? 3 : 4, 'E')); return count;
            case 'f': Field(std::string(CheckFraction(count), 'S')); return count;
            case 'F': TrimmedFraction(CheckFraction(count)); return count;
            case 'g': Field("G"); return count;
            case 'h':
            case 'H':
            case 'm':
            case 's': Field(std::string(std::min<std::size_t>(count, 2), c)); return count;
            case 'K': return count;  // no zone, as for a date of unspecified kind
            case 'z': throw NotSupportedException("Time zone offsets are not supported by dates without a time zone.");
            case 'M': Month(count); return count;
            case 't': Field(count == 1 ? "aaaaa" : "a"); return count;
            case 'y': Year(count); return count;
            case ':': _literal += _culture.Dates().TimeSeparator; return 1;
            case '/': _literal += _culture.Dates().DateSeparator; return 1;
            case '\'':
            case '"': return QuotedText(at);
            case '%':
                if (at + 1 >= _pattern.size() || _pattern[at + 1] == '%') throw FormatErrors::BadFormatString();
                return 1;
            case '\\':
                if (at + 1 >= _pattern.size()) throw FormatErrors::BadFormatString();
                _literal += _pattern[at + 1];
                return 2;
            default: _literal += c; return 1;
        }
    }

    static std::size_t CheckFraction(std::size_t count) {
        if (count > 7) throw FormatErrors::BadFormatString();
        return count;
    }

    void Month(std::size_t count) {
        if (count <= 2)
            Field(std::string(count, 'M'));
        else
            Field(std::string(count == 3 ? 3 : 4, _withDay ? 'M' : 'L'));  // "L": the stand-alone name
    }

    void Year(std::size_t count) {
        if (count == 1)
            _literal += _culture.LocalizeDigits(std::to_string(_value.Year % 100));
        else
            Field(std::string(count, 'y'));
    }

    // "F": fraction digits without trailing zeros; nothing at all, and no separator before it, when zero.
    void TrimmedFraction(std::size_t count) {
        std::string digits = std::to_string(_value.Millisecond * 10000 + 10'000'000).substr(1, count);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty() && !_literal.empty() && _literal.back() == '.') _literal.pop_back();
        _literal += _culture.LocalizeDigits(digits);
    }

    std::size_t QuotedText(std::size_t open) {
        const std::size_t close = ClosingQuote(_pattern, open);
        for (std::size_t i = open + 1; i < close; ++i) {
            if (_pattern[i] == '\\') ++i;
            _literal += _pattern[i];
        }
        return close + 1 - open;
    }

    void Field(const std::string& letters) {
        Flush();
        _icu += letters;
    }

    // Literal text goes out as one quoted run, quotes doubled.
    void Flush() {
        if (_literal.empty()) return;
        _icu += '\'';
        for (char c : _literal) _icu += (c == '\'') ? std::string("''") : std::string(1, c);
        _icu += '\'';
        _literal.clear();
    }

    const DateTimeFields& _value;
    const CultureData& _culture;
    std::string_view _pattern;
    bool _withDay = false;
    std::string _literal;
    std::string _icu;
};

// Culture-independent standard formats, written in ICU's syntax.
const char* FixedPattern(char letter) {
    switch (letter) {
        case 's': return "yyyy-MM-dd'T'HH:mm:ss";
        case 'u': return "yyyy-MM-dd HH:mm:ss'Z'";
        case 'o':
        case 'O': return "yyyy-MM-dd'T'HH:mm:ss.SSSSSSS";
        case 'r':
        case 'R': return "EEE, dd MMM yyyy HH:mm:ss 'GMT'";
        default: return nullptr;
    }
}

const std::string& CulturePattern(char letter, const DatePatterns& patterns) {
    switch (letter) {
        case 'd': return patterns.ShortDate;
        case 'D': return patterns.LongDate;
        case 'f': return patterns.FullShortTime;
        case 'F': return patterns.FullLongTime;
        case 'g': return patterns.ShortDateShortTime;
        case 'G': return patterns.ShortDateLongTime;
        case 'M':
        case 'm': return patterns.MonthDay;
        case 'Y':
        case 'y': return patterns.YearMonth;
        case 't': return patterns.ShortTime;
        case 'T': return patterns.LongTime;
        default: throw FormatErrors::BadFormatString();
    }
}

std::string FormatWithIcu(double unixMilliseconds, const std::string& pattern, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    // Fields are zone-less: format them in GMT so no offset shifts them.
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
    IcuSupport::ThrowIfFailed(status, "Creating a calendar");
    // Our dates are proleptic Gregorian: no switch to the Julian calendar before 1582.
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get()))
        gregorian->setGregorianChange(-std::numeric_limits<double>::max(), status);
    icu::SimpleDateFormat formatter(IcuSupport::FromUtf8(pattern), locale, status);
    IcuSupport::ThrowIfFailed(status, "Date formatting");
    formatter.adoptCalendar(calendar.release());
    icu::UnicodeString text;
    formatter.format(unixMilliseconds, text);
    return IcuSupport::ToUtf8(text);
}

}  // namespace

std::string DateFormatter::Format(const DateTimeFields& value, std::string_view format, const CultureInfo& culture) {
    value.Validate();
    const double instant = value.ToUnixMilliseconds();
    if (format.size() <= 1) {
        const char letter = format.empty() ? 'G' : format[0];
        if (const char* fixed = FixedPattern(letter))
            return FormatWithIcu(instant, fixed, CultureCatalog::InvariantCulture().Data().DateLocale());
        return FormatWithIcu(instant, CulturePattern(letter, culture.Data().Dates()), culture.Data().DateLocale());
    }
    const std::string pattern = PatternTranslator(value, culture.Data(), format).Translate();
    return FormatWithIcu(instant, pattern, culture.Data().DateLocale());
}

}  // namespace Platform
