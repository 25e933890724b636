/*
 * Works out a frame rate from the display's modes and passes it to the frame loop. A mode setting
 * is first turned into a number, either a fixed one or one searched for among the display's
 * rounded refresh rates. Both searches fall back to the same constant when no usable rate is
 * found.
 */
#include "framework/TargetFrameRateUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/core/Errors.h"
#include "platform/device/Screen.h"
#include "platform/runtime/FrameLoop.h"

namespace Wendax {

namespace {
constexpr int FallbackFrameRate = 60;
}  // namespace

int TargetFrameRateUtils::GetRefreshRate(const Platform::Resolution& resolution) {
    // nearbyint rounds halves to even in the default rounding mode; a ratio of two 32-bit
    // values can exceed int, so it is capped rather than overflowing.
    double rounded = std::nearbyint(resolution.refreshRateRatio.Value());
    // The cap is tested on the double, because converting an out-of-range double to int is
    // undefined.
    return rounded >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(rounded);
}

int TargetFrameRateUtils::GetMaxSupportedFrameRate() {
    int best = 0;
    for (const auto& resolution : Platform::Screen::Resolutions()) best = std::max(best, GetRefreshRate(resolution));
    // Zero covers both an empty list and modes that all report no rate.
    return best < 1 ? FallbackFrameRate : best;
}

int TargetFrameRateUtils::GetNearestFrameRate(int value) {
    // 64-bit distances: a rate minus a very negative target does not fit in int.
    std::int64_t best = -1;
    // Starting from the target's own distance to 0 limits how far a rate may lie: for 60, a lone
    // 144 Hz mode is 84 away and is refused, giving the fallback. A target of 0 or less accepts no
    // rate.
    std::int64_t bestDistance = value;
    for (const auto& resolution : Platform::Screen::Resolutions()) {
        std::int64_t rate = GetRefreshRate(resolution);
        std::int64_t distance = std::llabs(rate - value);
        // The tie rule makes the result independent of the order of modes: for 60, rates 50 and 70
        // are both 10 away and 50 wins.
        if (distance < bestDistance || (distance == bestDistance && rate < best)) {
            best = rate;
            bestDistance = distance;
        }
    }
    return best >= 1 ? static_cast<int>(best) : FallbackFrameRate;
}

int TargetFrameRateUtils::GetTargetFrameRate(TargetFrameRateMode mode) {
    switch (mode) {
        case TargetFrameRateMode::ClosedTo60Hz: return GetNearestFrameRate(60);
        case TargetFrameRateMode::ClosedTo90Hz: return GetNearestFrameRate(90);
        case TargetFrameRateMode::ClosedTo120Hz: return GetNearestFrameRate(120);
        case TargetFrameRateMode::LimitedTo60Hz: return 60;
        case TargetFrameRateMode::LimitedTo90Hz: return 90;
        case TargetFrameRateMode::LimitedTo120Hz: return 120;
        case TargetFrameRateMode::MaxSupported: return GetMaxSupportedFrameRate();
    }
    // Reached only by a number cast to the enumeration, as each named mode returns above.
    throw Platform::NotImplementedException("mode");
}

void TargetFrameRateUtils::SetTargetFrameRate(int frameRate) { Platform::FrameLoop::Instance().SetTargetFrameRate(frameRate); }

void TargetFrameRateUtils::SetTargetFrameRate(TargetFrameRateMode mode) { SetTargetFrameRate(GetTargetFrameRate(mode)); }

}  // namespace Wendax
