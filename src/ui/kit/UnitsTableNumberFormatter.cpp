/*
 * Scales a number by a unit from a sorted table and appends the unit's symbol. The constructor
 * sorts the records and counts those below one; GetRecord relies on both to search either the
 * fractional or the whole part of the table. FormatNumber asks it for a record, then divides,
 * rounds and writes, or writes the plain number when no record fits.
 */
#include "ui/kit/UnitsTableNumberFormatter.h"

#include <algorithm>
#include <cmath>

#include "platform/culture/CultureCatalog.h"
#include "platform/culture/FormatArgument.h"

namespace Wendax::UI {

UnitsTableNumberFormatter::UnitsTableNumberFormatter(std::vector<UnitsTableRecord> records) : _table(std::move(records)) {
    std::stable_sort(_table.begin(), _table.end(), [](const UnitsTableRecord& a, const UnitsTableRecord& b) {
        return a.DecimalMultiplier < b.DecimalMultiplier;
    });
    // After the sort the multipliers below one fill the indices from 0 to the count, so the count
    // is also the index of the first multiplier of 1 or more.
    _fractionalCount = static_cast<std::int32_t>(
        std::count_if(_table.begin(), _table.end(), [](const UnitsTableRecord& r) { return r.DecimalMultiplier < 1.0; }));
}

bool UnitsTableNumberFormatter::GetRecord(double value, const UnitsTableRecord*& record) const {
    record = nullptr;
    const double magnitude = std::fabs(value);
    // The sign plays no part in the choice of record. Zero takes the lower branch, where a first
    // multiplier above it means no record.
    if (magnitude > 0.0 && magnitude < 1.0) {
        if (_fractionalCount == 0) return false;
        // Walks down from the largest fractional multiplier: with the metric table 0.005 stops at
        // 1e-3 and becomes 5 m.
        for (std::int32_t i = _fractionalCount - 1; i >= 0; --i)
            if (_table[i].DecimalMultiplier <= magnitude) {
                record = &_table[i];
                return true;
            }
        // Below the smallest multiplier the smallest still serves: 5e-25 is written as 0.5 y.
        record = &_table.front();
        return true;
    }
    const auto first = static_cast<std::size_t>(_fractionalCount);
    // A gap between the fractional records and the first whole one stays uncovered: 250 lies below
    // 1e3, so it gets no record.
    if (first >= _table.size() || _table[first].DecimalMultiplier > magnitude) return false;
    std::size_t index = first;
    while (index + 1 < _table.size() && !(_table[index + 1].DecimalMultiplier > magnitude)) ++index;
    record = &_table[index];
    return true;
}

std::string UnitsTableNumberFormatter::FormatNumber(double value, std::int32_t fractionalDigits) const {
    const auto& culture = Platform::CultureCatalog::CurrentCulture();
    const UnitsTableRecord* record = nullptr;
    if (!GetRecord(value, record)) return Platform::FormatArgument(value).ToString(culture);
    const int digits = std::clamp(fractionalDigits < 0 ? FractionalDigits : fractionalDigits, 0, 15);
    // The power of ten moves the wanted digits before the point for rounding: 1234567 with 3
    // digits gives 1.234567, then 1234.567, 1235 and at last 1.235 M.
    const double scale = std::pow(10.0, digits);
    // nearbyint rounds ties to even in the default rounding mode.
    const double quotient = std::nearbyint(value / record->DecimalMultiplier * scale) / scale;
    return Platform::FormatArgument(quotient).ToString(culture) + record->Symbol;
}

SINumberFormatter::SINumberFormatter()
    : UnitsTableNumberFormatter({{1e-24, "y"}, {1e-21, "z"}, {1e-18, "a"}, {1e-15, "f"}, {1e-12, "p"}, {1e-9, "n"},
                                 {1e-6, "\u03bc"}, {1e-3, "m"}, {1e3, "k"}, {1e6, "M"}, {1e9, "G"}, {1e12, "T"},
                                 {1e15, "P"}, {1e18, "E"}, {1e21, "Z"}, {1e24, "Y"}}) {}

const SINumberFormatter& SINumberFormatter::Default() {
    // Built on the first call, and the language makes that initialization thread-safe.
    static const SINumberFormatter instance;
    return instance;
}

}  // namespace Wendax::UI
