#pragma once
// Short forms from a table of multipliers and symbols, and its metric-prefix table.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/BaseNumberFormatter.h"

namespace Wendax::UI {

struct UnitsTableRecord {
    UnitsTableRecord() = default;
    UnitsTableRecord(double decimalMultiplier, std::string symbol)
        : DecimalMultiplier(decimalMultiplier), Symbol(std::move(symbol)) {}
    double DecimalMultiplier = 0;
    std::string Symbol;
};

/// Divides by the largest multiplier not above the value (the smallest fractional one for tiny
/// values) and appends its symbol; values no record covers are written unrounded. The current
/// culture writes the numbers. Any thread.
class UnitsTableNumberFormatter : public BaseNumberFormatter {
public:
    /// Keeps the records sorted by multiplier, stable for equal ones.
    explicit UnitsTableNumberFormatter(std::vector<UnitsTableRecord> records);

    using BaseNumberFormatter::FormatNumber;
    /// Rounds the quotient to `fractionalDigits` (0 … 15; negative takes FractionalDigits), ties to even.
    std::string FormatNumber(double value, std::int32_t fractionalDigits = -1) const override;

    std::int32_t FractionalDigits = 3;

private:
    bool GetRecord(double value, const UnitsTableRecord*& record) const;

    std::vector<UnitsTableRecord> _table;
    std::int32_t _fractionalCount = 0;
};

/// The metric prefixes from y (10^-24) to Y (10^24), none for 1 … 1000.
class SINumberFormatter : public UnitsTableNumberFormatter {
public:
    SINumberFormatter();
    /// The same object on every call.
    static const SINumberFormatter& Default();
};

}  // namespace Wendax::UI
