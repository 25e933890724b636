/*
 * Reads a locale's number symbols, digits, group sizes and date patterns from ICU and keeps them
 * for formatting. The constructor reads the number side at once, while the date patterns wait for
 * the first call of Dates(). An empty locale id selects the invariant culture, which takes its
 * numbers from ICU's root locale and its date patterns from fixed strings. For other locales the
 * helpers tidy ICU's patterns and derive the separators from them. ICU status codes are passed to
 * IcuSupport::ThrowIfFailed.
 */
#include "platform/culture/CultureData.h"

#include <memory>

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include "platform/culture/IcuSupport.h"

namespace Platform {
namespace {

using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;

bool IsPatternLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// ICU 72 puts a narrow no-break space before the day period ("3:04 PM"); game fonts rarely
// have that glyph, so times use a plain space.
std::string NormalizeSpaces(std::string pattern) {
    static constexpr std::string_view narrowNoBreakSpace = "\xE2\x80\xAF";
    // Each search resumes at the replaced spot, so the text already handled is not scanned again.
    for (auto at = pattern.find(narrowNoBreakSpace); at != std::string::npos; at = pattern.find(narrowNoBreakSpace, at))
        pattern.replace(at, narrowNoBreakSpace.size(), " ");
    return pattern;
}

// Short dates of many cultures carry a two-digit year ("M/d/yy"); ours show the full year, as the
// game's date texts always have.
std::string WidenTwoDigitYear(const std::string& pattern) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Quoted text in a pattern is literal, so a "y" inside it must not be widened. A doubled
        // quote toggles twice and leaves the state as it was.
        if (c == '\'') quoted = !quoted;
        if (quoted || c != 'y') {
            out += c;
            ++i;
            continue;
        }
        std::size_t run = pattern.find_first_not_of('y', i);
        if (run == std::string::npos) run = pattern.size();
        // Only a run of exactly two is widened: "M/d/yy" becomes "M/d/yyyy", while "y" and "yyyy"
        // stay as they are.
        out += (run - i == 2) ? std::string("yyyy") : pattern.substr(i, run - i);
        i = run;
    }
    return out;
}

// The literal text between the first two fields of a pattern ("/" in "M/d/y", ":" in "h:mm a").
std::string FirstSeparator(const std::string& pattern, const char* fallback) {
    std::string separator;
    bool seenField = false;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'') {
            // A doubled quote stands for one literal apostrophe; a single one opens or closes
            // quoted text and is not part of the separator.
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                separator += '\'';
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        if (!quoted && IsPatternLetter(c)) {
            // An empty separator means the letter still belongs to the same run, as in "MM". In
            // "h:mm a" the "h" marks the first field, ":" is collected, and the first "m" returns
            // it.
            if (seenField && !separator.empty()) return separator;
            seenField = true;
            continue;
        }
        if (seenField) separator += c;
    }
    // Reached when the pattern has no second field set apart by literal text, for example when it
    // is empty.
    return fallback;
}

std::string PatternOf(icu::DateFormat* created) {
    // Takes ownership at once, so the format is freed on every path out.
    std::unique_ptr<icu::DateFormat> format(created);
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    // Also covers a null argument, since casting null gives null. The caller then gets an empty
    // pattern.
    if (simple == nullptr) return {};
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return NormalizeSpaces(IcuSupport::ToUtf8(pattern));
}

std::string BestPattern(icu::DateTimePatternGenerator& generator, const char* skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString pattern = generator.getBestPattern(icu::UnicodeString(skeleton), status);
    IcuSupport::ThrowIfFailed(status, "Reading date patterns");
    return NormalizeSpaces(IcuSupport::ToUtf8(pattern));
}

// Fixed patterns of the invariant culture (ICU's root locale has no dates a player could read).
// Date-and-time formats are the date and the time side by side, as the game lays them out.
void JoinDateAndTime(DatePatterns& p) {
    // Reads the four single patterns, so they must be filled in before this is called. The
    // invariant short pair becomes "MM/dd/yyyy HH:mm".
    p.FullShortTime = p.LongDate + " " + p.ShortTime;
    p.FullLongTime = p.LongDate + " " + p.LongTime;
    p.ShortDateShortTime = p.ShortDate + " " + p.ShortTime;
    p.ShortDateLongTime = p.ShortDate + " " + p.LongTime;
}

// Fixed patterns of the invariant culture (ICU's root locale has no dates a player could read).
DatePatterns InvariantPatterns() {
    DatePatterns p;
    p.ShortDate = "MM/dd/yyyy";
    p.LongDate = "EEEE, dd MMMM yyyy";
    p.ShortTime = "HH:mm";
    p.LongTime = "HH:mm:ss";
    JoinDateAndTime(p);
    p.MonthDay = "MMMM dd";
    p.YearMonth = "yyyy MMMM";
    p.DateSeparator = "/";
    p.TimeSeparator = ":";
    return p;
}

}  // namespace

// Members are initialised in the order the class declares them, so _isInvariant must be declared
// before both locales, and _numberLocale before _dateLocale, which copies it.
CultureData::CultureData(const std::string& icuLocaleId)
    : _isInvariant(icuLocaleId.empty()),
      _numberLocale(_isInvariant ? icu::Locale::getRoot() : icu::Locale(icuLocaleId.c_str())),
      // The invariant culture names months and days in English, as the POSIX locale does.
      _dateLocale(_isInvariant ? icu::Locale("en_US_POSIX") : _numberLocale) {
    ReadNumberSymbols();
}

void CultureData::ReadNumberSymbols() {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(_numberLocale, status);
    IcuSupport::ThrowIfFailed(status, "Reading number symbols");
    auto symbol = [&](Symbol which) { return IcuSupport::ToUtf8(symbols.getSymbol(which)); };
    _decimalSeparator = symbol(Symbol::kDecimalSeparatorSymbol);
    _groupSeparator = symbol(Symbol::kGroupingSeparatorSymbol);
    _minusSign = symbol(Symbol::kMinusSignSymbol);
    _plusSign = symbol(Symbol::kPlusSignSymbol);
    _percentSymbol = symbol(Symbol::kPercentSymbol);
    _perMilleSymbol = symbol(Symbol::kPerMillSymbol);
    _nanSymbol = symbol(Symbol::kNaNSymbol);
    _infinitySymbol = symbol(Symbol::kInfinitySymbol);
    _digits[0] = symbol(Symbol::kZeroDigitSymbol);
    // ICU numbers the symbols for one to nine consecutively but keeps zero apart, so zero is read
    // separately and the rest are counted from one.
    for (int d = 1; d <= 9; ++d) _digits[d] = symbol(static_cast<Symbol>(Symbol::kOneDigitSymbol + d - 1));
    for (int d = 0; d <= 9; ++d)
        _asciiDigits = _asciiDigits && _digits[d] == std::string(1, static_cast<char>('0' + d));

    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(_numberLocale, status));
    IcuSupport::ThrowIfFailed(status, "Reading number patterns");
    if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(format.get())) {
        // Zero stands for no grouping.
        _primaryGroupSize = decimal->isGroupingUsed() ? decimal->getGroupingSize() : 0;
        const int secondary = decimal->getSecondaryGroupingSize();
        // The secondary size applies to the groups left of the first one. With sizes 3 and 2, as
        // in Hindi, 1234567 is grouped 12,34,567; without a secondary size the primary one
        // repeats.
        _secondaryGroupSize = secondary > 0 ? secondary : _primaryGroupSize;
    }
}

std::string CultureData::LocalizeDigits(std::string_view asciiDigits) const {
    if (_asciiDigits) return std::string(asciiDigits);
    std::string out;
    out.reserve(asciiDigits.size() * 2);
    for (char c : asciiDigits) {
        // Only ASCII digits are replaced; signs, separators and other characters pass through, so
        // the caller has to supply those already localised.
        if (c >= '0' && c <= '9')
            out += _digits[c - '0'];
        else
            out += c;
    }
    return out;
}

const DatePatterns& CultureData::Dates() const {
    // Concurrent first callers wait for a single read. If the read throws, the flag stays unset
    // and the next call tries again.
    std::call_once(_datesOnce, [this] { ReadDatePatterns(); });
    return _dates;
}

void CultureData::ReadDatePatterns() const {
    if (_isInvariant) {
        _dates = InvariantPatterns();
        return;
    }
    using Style = icu::DateFormat::EStyle;
    const icu::Locale& locale = _dateLocale;
    DatePatterns p;
    p.ShortDate = WidenTwoDigitYear(PatternOf(icu::DateFormat::createDateInstance(Style::kShort, locale)));
    p.LongDate = PatternOf(icu::DateFormat::createDateInstance(Style::kFull, locale));
    p.ShortTime = PatternOf(icu::DateFormat::createTimeInstance(Style::kShort, locale));
    p.LongTime = PatternOf(icu::DateFormat::createTimeInstance(Style::kMedium, locale));
    // Has to follow the four assignments above, whose values it joins; the short date already has
    // its full year by now.
    JoinDateAndTime(p);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    IcuSupport::ThrowIfFailed(status, "Reading date patterns");
    // A skeleton names the wanted fields only; ICU picks their order and punctuation for the
    // locale.
    p.MonthDay = BestPattern(*generator, "MMMMd");
    p.YearMonth = BestPattern(*generator, "yMMMM");
    // Taken from the finished patterns, so the separators agree with them: "dd.MM.yyyy" gives ".".
    p.DateSeparator = FirstSeparator(p.ShortDate, "/");
    p.TimeSeparator = FirstSeparator(p.ShortTime, ":");
    // Assigned only when everything has succeeded, so a failure part-way leaves no half-filled
    // patterns behind.
    _dates = std::move(p);
}

}  // namespace Platform
