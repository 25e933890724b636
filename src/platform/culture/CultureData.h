#pragma once
// Number and date conventions of one culture, read from ICU. Internal to the culture library: the
// formatters of this folder read it through CultureInfo::Data().
#include <array>
#include <mutex>
#include <string>
#include <string_view>

#include <unicode/locid.h>

namespace Platform {

/// Date and time patterns of a culture in ICU's pattern syntax, as the standard date formats use them.
struct DatePatterns {
    std::string ShortDate;      // "d"
    std::string LongDate;       // "D"
    std::string ShortTime;      // "t"
    std::string LongTime;       // "T"
    std::string FullShortTime;  // "f"
    std::string FullLongTime;   // "F"
    std::string ShortDateShortTime;  // "g"
    std::string ShortDateLongTime;   // "G", and the format of a date without a format
    std::string MonthDay;       // "M"
    std::string YearMonth;      // "Y"
    std::string DateSeparator;  // what "/" stands for in custom patterns
    std::string TimeSeparator;  // what ":" stands for in custom patterns
};

/// Symbols and patterns of one culture. Built once per culture and immutable afterwards except for
/// the date patterns, which are built on first use under a once-flag; safe from any thread.
class CultureData {
public:
    /// An ICU locale id ("de_DE"); the empty id is the invariant culture.
    explicit CultureData(const std::string& icuLocaleId);

    bool IsInvariant() const { return _isInvariant; }
    const icu::Locale& NumberLocale() const { return _numberLocale; }
    const icu::Locale& DateLocale() const { return _dateLocale; }

    // Number symbols, UTF-8 (they may carry bidirectional marks, as the minus sign of "ar" does).
    const std::string& DecimalSeparator() const { return _decimalSeparator; }
    const std::string& GroupSeparator() const { return _groupSeparator; }
    const std::string& MinusSign() const { return _minusSign; }
    const std::string& PlusSign() const { return _plusSign; }
    const std::string& PercentSymbol() const { return _percentSymbol; }
    const std::string& PerMilleSymbol() const { return _perMilleSymbol; }
    const std::string& NaNSymbol() const { return _nanSymbol; }
    const std::string& InfinitySymbol() const { return _infinitySymbol; }
    /// Digits counted from the decimal point up to the first group separator, and between the
    /// later ones (3 and 2 in "hi-IN": 12,34,567); 0 means no grouping.
    int PrimaryGroupSize() const { return _primaryGroupSize; }
    int SecondaryGroupSize() const { return _secondaryGroupSize; }
    /// ASCII digits replaced by the culture's own digits ("٣" for '3' in "ar"); other text kept.
    std::string LocalizeDigits(std::string_view asciiDigits) const;

    const DatePatterns& Dates() const;

private:
    void ReadNumberSymbols();
    void ReadDatePatterns() const;

    bool _isInvariant;
    icu::Locale _numberLocale;
    icu::Locale _dateLocale;
    std::string _decimalSeparator, _groupSeparator, _minusSign, _plusSign, _percentSymbol, _perMilleSymbol;
    std::string _nanSymbol, _infinitySymbol;
    std::array<std::string, 10> _digits;
    bool _asciiDigits = true;
    int _primaryGroupSize = 3;
    int _secondaryGroupSize = 3;
    mutable std::once_flag _datesOnce;
    mutable DatePatterns _dates;
};

}  // namespace Platform
