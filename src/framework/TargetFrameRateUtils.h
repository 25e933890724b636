#pragma once
// The target frame rate from the display's refresh rates.
#include "framework/TargetFrameRateMode.h"
#include "platform/device/Resolution.h"

namespace Wendax {

/// Reads the display modes from Platform::Screen and sets the frame loop's target. Main thread.
class TargetFrameRateUtils {
public:
    /// The mode's refresh ratio rounded to the nearest integer, halves to even; 0 for a mode
    /// that reports no rate (zero denominator).
    static int GetRefreshRate(const Platform::Resolution& resolution);
    /// The highest refresh rate among the display's modes; 60 when that is below 1 or there is
    /// no mode.
    static int GetMaxSupportedFrameRate();
    /// The display rate nearest to `value` (ties to the lower), taken only when it is closer to
    /// `value` than `value` is to 0; 60 when none qualifies.
    static int GetNearestFrameRate(int value);
    /// Throws NotImplementedException("mode") for a value outside the enumeration.
    static int GetTargetFrameRate(TargetFrameRateMode mode);
    static void SetTargetFrameRate(int frameRate);
    static void SetTargetFrameRate(TargetFrameRateMode mode);
};

}  // namespace Wendax
