#pragma once
// The development build's clock: the production clock plus offsets a tester sets.
#include <optional>

#include "services/time/DateTimeDiscreteOffset.h"
#include "services/time/DateTimeService_Runtime.h"

namespace Wendax::Timing {

/// No visible difference from the production clock until the dev tools are switched on. The
/// offsets are not saved. Each setter raises DateTimeChanged only when it changes what UtcNow
/// shows (a new value while the tools are on, or the tools switched on with an offset present).
class DateTimeService_Dev : public DateTimeService_Runtime {
public:
    bool DevToolsEnabled() const { return _devToolsEnabled; }
    void SetDevToolsEnabled(bool enabled);
    const std::optional<DateTimeDiscreteOffset>& DiscreteOffset() const { return _discreteOffset; }
    void SetDiscreteOffset(std::optional<DateTimeDiscreteOffset> offset);
    const std::optional<Platform::TimeSpan>& IntervalOffset() const { return _intervalOffset; }
    void SetIntervalOffset(std::optional<Platform::TimeSpan> offset);

    /// The corrected time, plus the discrete and then the interval offset while the tools are on.
    Platform::DateTime UtcNow() const override;

    /// Adds years, months, days, hours, minutes and seconds in that order, skipping zeros, with
    /// calendar arithmetic: a day of month past the end of the target month is clamped to it.
    static Platform::DateTime AddDisctreteOffset(Platform::DateTime date, const DateTimeDiscreteOffset& offset);

private:
    std::optional<DateTimeDiscreteOffset> _discreteOffset;
    std::optional<Platform::TimeSpan> _intervalOffset;
    bool _devToolsEnabled = false;
};

}  // namespace Wendax::Timing
